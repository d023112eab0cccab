// The rough info window's jackpot sheet on its shipped layout, fed by the pot chain's refreshes
// from stored replies: the jackpot block, the history rows, the key tabs and the key list.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "grounds/RoughInfoWndController.h"
#include "grounds/RoughPotData.h"
#include "grounds/RoughInfoWndSheet1InfoPanel.h"
#include "player/PlayerDataGLOBAL.h"
#include "support/EngineTest.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"
#include "windows/MessageManager.h"
#include "windows/WindowManager.h"

namespace {

using Strings = std::vector<std::string>;

// Records the window's commands; the updates go on to the window.
class RecRoughInfo : public RoughInfoWndController {
 public:
  // Every message is forwarded, but only those with a nonzero cmd are recorded, as "cmd:arg1". The
  // record is made before forwarding, so commands stand in the order they arrived even if handling
  // one sends another.
  void HandleMessage(Message* msg) override {
    if (msg->cmd != 0) mCommands.push_back(std::to_string(msg->cmd) + ":" + std::to_string(msg->arg1));
    RoughInfoWndController::HandleMessage(msg);
  }
  Strings mCommands;
};

// Builds one stored history record. The time is phase minutes after a fixed base, so phase 5 gives
// 1700000300000. The tests use user 0 or 0xFFFFFFFF for a phase nobody won.
WebRoughPotHistoryRewardBase History(std::int64_t phase, std::uint32_t user, std::int32_t key, std::int64_t reward) {
  WebRoughPotHistoryRewardBase row;
  row.lPhase = phase;
  row.dwUserID = user;
  row.szNickName = "Ann|0";
  row.iRewardNum = key;
  row.lTime = 1700000000000 + phase * 60000;
  row.RewardItem = RewardItemBase(1, reward, false);
  return row;
}

// An empty list still gives a reply object, with no records in it. That differs from the nullptr
// the phase-one test passes for the previous phase.
std::shared_ptr<WebResponse_GetRoughPotRoleNumsData> Keys(std::initializer_list<std::int32_t> nums) {
  auto data = std::make_shared<WebResponse_GetRoughPotRoleNumsData>();
  for (std::int32_t n : nums) data->Records.push_back({{}, n, 1700000000000 + n * 60000});
  return data;
}

const std::string kSheet = "RoughInfoWnd/Sheet1Info/";

// Drives the real window without a server: SetUp shows it over a recording controller, Feed plants
// replies in that controller's pot chain, and the readers below look at the resulting widgets.
class RoughInfoSheetTest : public engine::testing::EngineTest {
 protected:
  // The order matters: the table is encoded and the source set before LoadTable asks for it, and
  // the recorder is installed before the window is shown. The constants come back in the jackpot
  // test as "5000" and "250,000".
  void SetUp() override {
    EngineTest::SetUp();
    widgets::InstallToolkit();
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    engine::Application::screenWidth = 1280;
    engine::Application::screenHeight = 720;
    MessageManager::Instance().Initialize();
    WindowManager::Instance().Initialize();
    ZR_ConstantConfig constants;
    constants.ID = 1;
    constants.RoughPotTargetNum = 5000;
    constants.RoughPotOpenRewardItemNum = 250000;
    mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({constants});
    // Answers from the fixture's own map at the time of the call, so a table has to be in mTables
    // before it is loaded. Any other name yields nullopt.
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    ZR_ConstantConfigManager::Instance().LoadTable();
    PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
    // One of each rough piece is held by default, which lights the merge highlight. A test that
    // wants it dark sets one of the three to 0 before Feed.
    for (int item : {141, 142, 143}) PlayerDataGLOBAL::SetItemNum(item, 1);
    mInfo = &RoughInfoWndController::Install<RecRoughInfo>();
    mInfo->mMainSheet = 1;
    RoughInfoWnd::Instance().Show();
    Frames(2);
  }
  void TearDown() override {
    PlayerDataGLOBAL::mPlayerData.reset();
    EngineTest::TearDown();
  }
  // Each step ticks the engine by a sixtieth of a second and then updates the windows.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Engine::Tick(1.0 / 60);
      WindowManager::Instance().Update();
    }
  }
  // Stores the replies and refreshes the four blocks as the chain's end does.
  void Feed(std::int64_t phase, std::vector<WebRoughPotHistoryRewardBase> history,
            std::shared_ptr<WebResponse_GetRoughPotRoleNumsData> cur,
            std::shared_ptr<WebResponse_GetRoughPotRoleNumsData> last, int sheet = 1) {
    // A reference, so the replies land in the controller's own chain, where a later tab click
    // finds them again.
    roughpot::Chain& chain = mInfo->mPotChain;
    chain.mCurRoughPotInfoData = std::make_shared<WebResponse_GetCurRoughPotInfoData>();
    chain.mCurRoughPotInfoData->lPhase = phase;
    chain.mCurRoughPotInfoData->TotalHaveKeyPlayerNum = 1234;
    chain.mCurRoughPotInfoData->TotalKeyNum = 56789;
    chain.mRoughPotHistoryRewardData = std::make_shared<WebResponse_GetRoughPotHistoryRewardData>();
    chain.mRoughPotHistoryRewardData->Records = std::move(history);
    chain.mCurRoughPotRoleNumsData = std::move(cur);
    chain.mLastRoughPotRoleNumsData = std::move(last);
    // Set on each feed, so a test that leaves out the argument is back on the first key tab even
    // after it clicked the second. It has to precede the refresh, which may override it, as in
    // phase 1.
    mInfo->mSheet1InfoSheet = sheet;
    // Called last, once all replies are in place, because this is what redraws the blocks from
    // them.
    chain.GetRoughPotInfosError();
    Frames(2);
  }
  // A missing object counts as not shown, so a false result alone does not tell a hidden widget
  // from a wrong path. An inactive parent also makes it false.
  static bool Shows(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(kSheet + path);
    return go && go->GetActiveInHierarchy();
  }
  static widgets::UILabel* Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(kSheet + path);
    return go ? go->GetComponent<widgets::UILabel>() : nullptr;
  }
  // A missing label gives a text naming its path, so the comparison fails with a readable message
  // instead of dereferencing null. Whether the label is visible is not checked.
  static std::string Text(const std::string& path) {
    widgets::UILabel* l = Label(path);
    return l ? l->GetText() : "<missing " + path + ">";
  }
  static RoughInfoWnd::Sheet1InfoPanel& Sheet() { return *RoughInfoWnd::Instance().mSheet1InfoPanel; }
  // The key rows on screen, top first, as "number look[ failed]".
  static Strings KeyRows() {
    // Follows the list's visible indices and, for each, searches the row objects for the one lying
    // at that index, since a row object's own number need not match the entry it shows.
    Strings rows;
    widgets::UIRecycleList* list = Sheet().wrapper.Get();
    for (int index : list->GetVisibleIndices())
      for (std::size_t i = 0; i < list->GetRowObjectCount(); ++i) {
        engine::GameObject* row = list->GetRowObject(static_cast<int>(i));
        auto* data = row ? row->GetComponent<ZR_RoughInfoWndSheet1MyKeyInfoScrollViewItemData>() : nullptr;
        // Rows run downwards, so -y divided by the item size is the row's position in the list,
        // and it must lie within half a row of the index. With an item size of 50, a row at y =
        // -100 has position 2: index 2 passes, index 1 fails because 1.5 > 1, and index 3 fails
        // because 2.5 < 3.
        if (!data || !row->GetActiveSelf() || -row->GetLocalPosition().y / list->GetItemSize() + 0.5f < index ||
            -row->GetLocalPosition().y / list->GetItemSize() - 0.5f > index)
          continue;
        // The two looks have separate number labels, so the active look decides which is read. The
        // failed flag is read only for the plain look.
        const bool win = data->mType2.Get()->GetActiveSelf();
        std::string text = (win ? data->mType2KeyNum : data->mType1KeyNum).Get()->GetText() + (win ? " win" : " plain");
        if (!win && data->mType1FailedFlag.Get()->GetActiveSelf()) text += " failed";
        rows.push_back(text);
      }
    return rows;
  }

  std::map<std::string, std::string> mTables;
  // Points at the installed controller; the fixture does not own it.
  RecRoughInfo* mInfo = nullptr;
};

TEST_F(RoughInfoSheetTest, TheJackpotBlockShowsTheTargetTheRewardAndTheCentredCounts) {
  Feed(3, {}, Keys({}), Keys({}));
  EXPECT_EQ(Text("JeckpotInfo/PotWordTips/Label2"), "5000");
  EXPECT_EQ(Text("JeckpotInfo/OpenRewardNum"), "250,000");
  EXPECT_EQ(Text("JeckpotInfo/CurKeyInfos/PlayerNum"), "1,234");
  EXPECT_EQ(Text("JeckpotInfo/CurKeyInfos/KeyNum"), "56,789");
  const char* names[] = {"Label2", "PlayerNum", "Label3", "KeyNum", "Label4"};
  // The five labels stand edge to edge, and the extra 8 moves the start 4 to the left of true
  // centre. If the widths add up to 292, total is 300, the first label starts at -150 and the last
  // one ends at 142.
  int total = 8;
  for (const char* n : names) total += Label(std::string("JeckpotInfo/CurKeyInfos/") + n)->GetWidth();
  int x = -(total / 2);
  for (const char* n : names) {
    widgets::UILabel* l = Label(std::string("JeckpotInfo/CurKeyInfos/") + n);
    EXPECT_EQ(l->GetGameObject().GetLocalPosition().x, static_cast<float>(x)) << n;
    x += l->GetWidth();
  }
  auto* sprite = widgets::FindUIObject(kSheet + "JeckpotInfo/CurKeyInfos/PlayerNum/Sprite")
                     ->GetComponent<widgets::UISprite>();
  EXPECT_EQ(sprite->GetWidth(), Label("JeckpotInfo/CurKeyInfos/PlayerNum")->GetWidth() + 4);
  EXPECT_TRUE(Shows("MyKeyInfo/MergeBtn/Active"));
  // Without the in-room function window the live figure reads 0.
  EXPECT_EQ(Text("JeckpotInfo/JackpotNum"), "0");
}

TEST_F(RoughInfoSheetTest, LackingOneRoughPieceHidesTheMergeHighlightButTheButtonStillWorks) {
  // Taken away before the feed, so that the refresh already sees the missing piece.
  PlayerDataGLOBAL::SetItemNum(143, 0);
  Feed(3, {}, Keys({}), Keys({}));
  EXPECT_FALSE(Shows("MyKeyInfo/MergeBtn/Active"));
  ASSERT_TRUE(widgets::Click(kSheet + "MyKeyInfo/MergeBtn"));
  EXPECT_EQ(mInfo->mCommands, (Strings{"5:0"}));
}

TEST_F(RoughInfoSheetTest, HistoryRowsShowWinnersInFullAndPhasesWithoutOneShort) {
  // Only the first record has a winner. The other two carry keys 3 and 9, which must not appear,
  // so the row has to go by the user and not by the key number.
  Feed(6, {History(5, 77, 12, 1500), History(4, 0, 3, 10), History(3, 0xFFFFFFFFu, 9, 10)}, Keys({}), Keys({}));
  EXPECT_FALSE(Shows("HistoryInfo/NoData"));
  // Held by reference across the later feeds. Rows are hidden rather than removed, which is why
  // rows[1] can still be read after the feed with a single record.
  const auto& rows = Sheet().mHistoryInfoItemInfos;
  ASSERT_EQ(rows.size(), 3u);
  const float y0 = rows[0].mGo.Get()->GetLocalPosition().y;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].mGo.Get()->GetLocalPosition().y, y0 - 66.0f * i);
    EXPECT_TRUE(rows[i].mGo.Get()->GetActiveInHierarchy());
  }
  EXPECT_EQ(rows[0].mUpPhase.Get()->GetText(), "5");
  EXPECT_EQ(rows[0].mUpKeyNum.Get()->GetText(), "100012");
  // The expected text goes through the same server-time conversion as the game's own times, so no
  // clock time is written out here.
  EXPECT_EQ(rows[0].mUpTime.Get()->GetText(), GLOBAL::ToServerTime(1700000000000 + 5 * 60000).ToString("MM-dd HH:mm"));
  EXPECT_EQ(rows[0].mDownRewardNum.Get()->GetText(), "1,500");
  EXPECT_TRUE(rows[0].mDownNickName.Get()->GetGameObject().GetActiveInHierarchy());
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].mUpKeyNum.Get()->GetText(), "");
    EXPECT_FALSE(rows[i].mUpTime.Get()->GetText().empty());
    // Checks each label's own flag, so a hidden parent cannot make this pass.
    for (auto* l : {&rows[i].mDownLabel1, &rows[i].mDownNickName, &rows[i].mDownRewardNum})
      EXPECT_FALSE(l->Get()->GetGameObject().GetActiveSelf());
  }
  // Fewer rows later: the extra rows hide; none: "NoData".
  Feed(6, {History(5, 77, 12, 1500)}, Keys({}), Keys({}));
  EXPECT_TRUE(rows[0].mGo.Get()->GetActiveInHierarchy());
  EXPECT_FALSE(rows[1].mGo.Get()->GetActiveInHierarchy());
  Feed(6, {}, Keys({}), Keys({}));
  EXPECT_TRUE(Shows("HistoryInfo/NoData"));
  EXPECT_FALSE(Shows("HistoryInfo/ScrollViewObj"));
}

TEST_F(RoughInfoSheetTest, PhaseOneHidesThePreviousTabAndForcesTheFirst) {
  // Asks for the second tab with no previous reply at all. The refresh must survive the null and
  // fall back to the first tab.
  Feed(1, {}, Keys({5, 9}), nullptr, 2);
  EXPECT_TRUE(Shows("MyKeyInfo/Sheet1/SheetBtn/Selected"));
  EXPECT_FALSE(Shows("MyKeyInfo/Sheet1/SheetBtn/Normal"));
  EXPECT_FALSE(Shows("MyKeyInfo/Sheet2/SheetBtn"));
  EXPECT_EQ(Text("MyKeyInfo/Sheet1/SheetBtn/Selected/Phase"), "1");
}

TEST_F(RoughInfoSheetTest, AWonPreviousPhaseFlagsTheTabAndMarksTheWinningKey) {
  // The current phase is 5, so the previous tab stands for phase 4, whose history record names key
  // 12. That key is among the player's, which makes the tab a win.
  Feed(5, {History(4, 77, 12, 900)}, Keys({1}), Keys({3, 12, 7}), 2);
  EXPECT_TRUE(Shows("MyKeyInfo/Sheet2/SheetBtn/Selected"));
  EXPECT_TRUE(Shows("MyKeyInfo/Sheet2/SheetBtn/Selected/WinFlag"));
  EXPECT_FALSE(Shows("MyKeyInfo/Sheet2/SheetBtn/Selected/FailedFlag"));
  EXPECT_EQ(Text("MyKeyInfo/Sheet2/SheetBtn/Selected/Phase"), "4");
  EXPECT_EQ(Text("MyKeyInfo/Sheet1/SheetBtn/Normal/Phase"), "5");
  EXPECT_TRUE(Shows("MyKeyInfo/SupperScrollView/ScrollView"));
  EXPECT_FALSE(Shows("MyKeyInfo/NoData"));
  // The reply's order 3, 12, 7 is shown in descending order. The winning key is also the highest
  // here, so this does not settle whether a winner would be moved to the top.
  EXPECT_EQ(KeyRows(), (Strings{"100012 win", "100007 plain failed", "100003 plain failed"}));
}

TEST_F(RoughInfoSheetTest, APreviousPhaseWithoutAWinnerFlagsFailureButNoRow) {
  // User 0 means phase 4 had no winner. The tab then reports failure, while the rows stay plain
  // without the failed mark they get when another key won.
  Feed(5, {History(4, 0, 0, 900)}, Keys({1}), Keys({3, 8}), 2);
  EXPECT_TRUE(Shows("MyKeyInfo/Sheet2/SheetBtn/Selected/FailedFlag"));
  EXPECT_FALSE(Shows("MyKeyInfo/Sheet2/SheetBtn/Selected/WinFlag"));
  EXPECT_EQ(KeyRows(), (Strings{"100008 plain", "100003 plain"}));
}

TEST_F(RoughInfoSheetTest, TheKeyTabsSwitchTheListFromTheStoredReplies) {
  Feed(5, {History(4, 77, 12, 900)}, Keys({1, 2}), Keys({12}));
  EXPECT_EQ(KeyRows(), (Strings{"100002 plain", "100001 plain"}));
  // Nothing is fed between the two checks, so the new rows can come only from the previous-phase
  // reply already stored. The Normal look is clicked because it is the one an unselected tab
  // shows.
  ASSERT_TRUE(widgets::Click(kSheet + "MyKeyInfo/Sheet2/SheetBtn/Normal"));
  Frames(2);
  EXPECT_EQ(mInfo->mCommands, (Strings{"8:2"}));
  EXPECT_EQ(KeyRows(), (Strings{"100012 win"}));
  EXPECT_TRUE(Shows("MyKeyInfo/Sheet2/SheetBtn/Selected"));
  // No key at all: the list hides and "NoData" shows.
  Feed(5, {}, Keys({}), Keys({}));
  EXPECT_FALSE(Shows("MyKeyInfo/SupperScrollView/ScrollView"));
  EXPECT_TRUE(Shows("MyKeyInfo/NoData"));
}

TEST_F(RoughInfoSheetTest, ARowIndexPastTheListDrawsNothing) {
  Feed(5, {}, Keys({4}), Keys({}));
  engine::GameObject* row = Sheet().wrapper.Get()->GetRowObject(0);
  ASSERT_NE(row, nullptr);
  // The list holds one key, so index 99 is far past its end. Comparing dumps of the whole window
  // shows that the row keeps its old content and nothing else changes either.
  const std::string before = widgets::DumpTree(*RoughInfoWnd::Instance().wndNode());
  Sheet().OnSupperItemRefresh(*row, 99);
  EXPECT_EQ(widgets::DumpTree(*RoughInfoWnd::Instance().wndNode()), before);
}

// The shown key number is the server's plus 100000, six digits at least; a server number at
// the limit stays at the limit rather than wrapping to a negative key.
TEST(RoughPotShownKeyNumTest, AddsTheOffsetAndSaturatesAtTheLimit) {
  // The negative case sums to 0 and shows the zero padding. INT64_MAX - 100000 reaches the limit
  // exactly by plain addition, while INT64_MAX itself would overflow and has to be held there.
  const struct {
    std::int64_t server;
    const char* shown;
  } rows[] = {{0, "100000"}, {42, "100042"}, {-100000, "000000"},
              {INT64_MAX, "9223372036854775807"}, {INT64_MAX - 100000, "9223372036854775807"}};
  for (const auto& r : rows) EXPECT_EQ(roughpot::ShownKeyNum(r.server), r.shown) << r.server;
}

}  // namespace
