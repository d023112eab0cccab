// The role level-up popup on its shipped layout and the manual clock: the reward rows and
// their places, the intro, count-down and closing states, back, share and a second level-up.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "fx/SoundManager.h"
#include "game/SceneMain.h"
#include "platform/PlatformManager.h"
#include "player/RoleLevelUpWnd.h"
#include "player/RoleLevelUpWndController.h"
#include "popups/SysMessageWnd.h"
#include "support/EngineTest.h"
#include "support/ClientKit.h"
#include "tables/TableParser.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_PlayerLevelConfig.h"
#include "tables/ZR_StringCfg.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace playertest {
namespace {

using V = std::vector<std::string>;

// The clicks find their targets by these object paths, so moving or renaming a node in the layout
// breaks the back and share tests even when the window still works.
constexpr const char* kBack = "RoleLevelUpWnd/zhu/AanNiu/AanNiu_huang/AanNiu_huang";
constexpr const char* kShare = "RoleLevelUpWnd/zhu/AanNiu/AanNiu_lan/AanNiu_lan";
constexpr const char* kZone = "RoleLevelUpWnd/Zone__";

// One list serves all tests in the process, which is why SetUp clears it before each of them.
std::vector<std::string>& Sounds() {
  static std::vector<std::string> sounds;
  return sounds;
}

// Takes the place of the sound manager and notes the sound's name instead of playing it, in the
// order of the calls.
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Sounds().push_back(SoundName); }
};

class LevelUpTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Sounds().clear();
    widgets::InstallToolkit();
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    SoundManager::Install<RecSound>();
    GLOBAL::ShowSplashCompeny = false;
    PlatformManager::Install<clientkit::QuietPlatform>();
    engine::GameObject& entry = engine::GameObject::Create("Main");
    entry.AddComponent<SceneMain>();
    Step();
    clientkit::ServeTables(mTables);
    RoleLevelUpWndController::Install<RoleLevelUpWndController>();
    ZR_StringCfg notOpen;
    notOpen.ID = 350;
    notOpen.Content_MW = "Not open yet";
    Table<ZR_StringCfg, ZR_StringCfgManager>({notOpen});
    ZR_CannonTypeConfig cannon;
    cannon.CannonType = 7;
    Table<ZR_CannonTypeConfig, ZR_CannonTypeConfigManager>({cannon});
    // Levels 2, 3 and 4 get a row. Level 9 has none, and one test relies on that.
    std::vector<ZR_PlayerLevelConfig> levels(3);
    levels[0].PlayerLv = 2;  // rewards 1 and 3
    levels[0].OpenReward1ItemType = 1;
    levels[0].OpenReward1ItemNum = 500;
    levels[0].OpenReward3ItemType = 2;
    levels[0].OpenReward3ItemNum = 5;
    levels[0].OpenReward4ItemType = 3;  // an amount of 0 shows nothing
    levels[1].PlayerLv = 3;  // four items and a cannon
    levels[1].OpenReward1ItemType = 1;
    levels[1].OpenReward1ItemNum = 1000;
    levels[1].OpenReward2ItemType = 2;
    levels[1].OpenReward2ItemNum = 10;
    levels[1].OpenReward3ItemType = 3;
    levels[1].OpenReward3ItemNum = 20;
    levels[1].OpenReward4ItemType = 101;
    levels[1].OpenReward4ItemNum = 1;
    levels[1].OpenRewardCannonType = 7;
    levels[2].PlayerLv = 4;  // a cannon type without a row
    levels[2].OpenReward1ItemType = 1;
    levels[2].OpenReward1ItemNum = 100;
    levels[2].OpenRewardCannonType = 99;
    Table<ZR_PlayerLevelConfig, ZR_PlayerLevelConfigManager>(levels);
  }
  // Stores the encoded rows under the manager's table name first and loads afterwards, so the load
  // comes after the new content is in the map. A second call for the same manager replaces the
  // whole table.
  template <class Row, class Manager>
  void Table(const std::vector<Row>& rows) {
    mTables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    Manager::Instance().LoadTable();
  }
  static void Step(double dt = 0.05) { engine::Engine::Tick(dt); }
  // Advances in ticks of 0.05, so Run(0.45) makes 9 of them and a length between two ticks is
  // rounded up. The small slack keeps the rounding error summed up in t from adding one tick too
  // many.
  static void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) Step(0.05);
  }
  RoleLevelUpWnd& Wnd() { return RoleLevelUpWnd::Instance(); }
  RoleLevelUpWndController& Ctl() { return RoleLevelUpWndController::Instance(); }
  // The shown rows: "x:icon(amount)" with the icon kind I or C.
  std::vector<std::string> Rows() {
    // Hidden rows are skipped, and a shown row must have exactly one of its two icons active. The
    // amount is added only if its label is active, so a full row reads "-75:I1(X500)" and one
    // without amount "300:C7".
    std::vector<std::string> out;
    for (const auto& row : Wnd().mItemInfos) {
      if (!row.mGO || !row.mGO->GetActiveSelf()) continue;
      const bool item = row.ItemIcon->GetGameObject().GetActiveSelf();
      EXPECT_NE(item, row.CannonIcon->GetGameObject().GetActiveSelf());
      std::string text = std::to_string(static_cast<int>(row.mGO->GetLocalPosition().x)) + ":" + (item ? "I" : "C") +
                         (item ? row.ItemIcon->GetSpriteName() : row.CannonIcon->GetSpriteName());
      if (row.mNum->GetGameObject().GetActiveSelf()) text += "(" + row.mNum->GetText() + ")";
      out.push_back(text);
    }
    return out;
  }
  std::string CountDown() { return Wnd().mCountDownTime->GetText(); }
  GLOBAL::Callback Into(const std::string& name) {
    // The callback writes into the fixture, so it must not outlive the test. A popup that reported
    // its closing twice would leave the name in the list twice.
    return [this, name](const GLOBAL::Params&) { mClosed.push_back(name); };
  }
  std::map<std::string, std::string> mTables;
  std::vector<std::string> mClosed;
};

// Reward 2 is unset and reward 4 has the amount 0, so the two rows left close up without a gap.
// They stand 150 apart around the middle, which gives -75 and 75.
TEST_F(LevelUpTest, RewardsOneAndThreeMakeTwoRowsInOrder) {
  Ctl().ShowWnd(2);
  ASSERT_TRUE(Wnd().isShow());
  EXPECT_EQ(Rows(), (V{"-75:I1(X500)", "75:I2(X5)"}));
  EXPECT_EQ(Wnd().mLevel->GetText(), "2");
  EXPECT_EQ(CountDown(), "(6)");
  // Every row keeps the first row's height and depth.
  EXPECT_EQ(Wnd().mItemInfos[1].mGO->GetLocalPosition().y, Wnd().mItemInfos[0].mGO->GetLocalPosition().y);
  EXPECT_NE(widgets::DumpTree().find("RoleLevelUpWnd"), std::string::npos);
}

// Five rows at the same distance of 150 begin at -(5 - 1) * 150 / 2 = -300 and end at 300.
TEST_F(LevelUpTest, FourItemsAndACannonMakeFiveRowsTheCannonLastWithoutAmount) {
  Ctl().ShowWnd(3);
  EXPECT_EQ(Rows(), (V{"-300:I1(X1000)", "-150:I2(X10)", "0:I3(X20)", "150:I101(X1)", "300:C7"}));
}

TEST_F(LevelUpTest, ACannonWithoutItsRowAndALevelWithoutARowAreLeftOut) {
  Ctl().ShowWnd(4);
  EXPECT_EQ(Rows(), (V{"0:I1(X100)"}));
  // The popup is opened again without being closed, so the row shown for level 4 has to disappear
  // as well.
  Ctl().ShowWnd(9);
  EXPECT_EQ(Rows(), V{});
  EXPECT_EQ(Wnd().mLevel->GetText(), "9");
  EXPECT_TRUE(Wnd().mZHUObj->GetActiveSelf());
}

TEST_F(LevelUpTest, TheDrawingOrdersStandAboveTheWindowsBase) {
  Ctl().ShowWnd(2);
  // The base taken from the window's depth is subtracted, so the expected numbers hold at whatever
  // depth the window opens. Parts that share a name share one map entry, and the last one read
  // counts.
  const int d = Wnd().depth() * 100;
  std::map<std::string, int> orders;
  for (const auto& p : Wnd().mResetDepth) {
    if (p.mRenderer) orders[p.mName] = p.mRenderer->GetSortingOrder() - d;
    if (p.mArmature) orders[p.mName] = p.mArmature->GetSortingOrder() - d;
    if (p.mPanel) orders[p.mName] = p.mPanel->GetSortingOrder() - d;
  }
  EXPECT_EQ(orders, (std::map<std::string, int>{
                        {"baojinbi", 3}, {"baojinbi (1)", 3}, {"baojinbi (2)", 3}, {"SJ_shuipao1", 1},
                        {"SJ_shuipao2", 1}, {"SJ_shuipao1 (1)", 1}, {"SJ_shuipao2 (1)", 1}, {"SJ_guangxiao", 2},
                        {"shuizuo", 3}, {"shuiyou", 4}, {"BeiJingCao_you", 3}, {"BeiJingCao", 2},
                        {"XiaoCouYu", 5}, {"ziyu", 5}, {"ShenJiLaBiaoTi_panel", 3}, {"dejixingxing", 5},
                        {"light0066", 5}, {"kaikaichangbaozha", 5}, {"ItemPanel", 4}}));
}

TEST_F(LevelUpTest, BackActsOnlyDuringTheCountDownAndClosesHalfASecondLater) {
  Ctl().ShowWnd(2, Into("room"));
  Run(1);
  // Click returning true shows that the press found its target, so the unchanged state comes from
  // the popup ignoring it and not from a missed button.
  EXPECT_TRUE(widgets::Click(kBack));  // the intro: ignored
  EXPECT_TRUE(widgets::Click(kZone));
  EXPECT_EQ(Wnd().mState, RoleLevelUpWnd::STATE_INTRO);
  // Together with the first second this makes 2.6 seconds, just past the end of the intro.
  Run(1.6);
  ASSERT_EQ(Wnd().mState, RoleLevelUpWnd::STATE_COUNTDOWN);
  ASSERT_TRUE(widgets::Click(kBack));
  EXPECT_EQ(Wnd().mState, RoleLevelUpWnd::STATE_CLOSING);
  EXPECT_EQ(Wnd().mZHUAnimator->GetCurrentStateName(), RoleLevelUpWnd::CLOSE_ANIMATION);
  // The popup must still stand after 0.45 seconds and be gone after 0.55, which brackets the half
  // second. The callback has to wait for the end of the closing too.
  Run(0.45);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_TRUE(mClosed.empty());
  Run(0.1);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(mClosed, V{"room"});
}

TEST_F(LevelUpTest, TheCountDownCountsFiveToZeroThenTheClosingStarts) {
  Ctl().ShowWnd(3);
  Run(2.5);
  Step();
  V seen;
  // The limit of 125 ticks, or 6.25 seconds, stops the loop if the closing never starts. Were the
  // intro still running here, the loop would end at once and the empty list would fail the
  // comparison.
  for (int i = 0; i < 125 && Wnd().mState == RoleLevelUpWnd::STATE_COUNTDOWN; ++i) {
    // The plain "(6)" is the text from the opening, not yet a counted second, so it is left out.
    // Repeats are dropped because one number stays up for many ticks.
    if (CountDown() != "(6)" && (seen.empty() || seen.back() != CountDown())) seen.push_back(CountDown());
    Step();
  }
  EXPECT_EQ(seen, (V{"[b][i](5)[/i][/b]", "[b][i](4)[/i][/b]", "[b][i](3)[/i][/b]", "[b][i](2)[/i][/b]",
                     "[b][i](1)[/i][/b]", "[b][i](0)[/i][/b]"}));
  EXPECT_EQ(Wnd().mState, RoleLevelUpWnd::STATE_CLOSING);
  EXPECT_TRUE(widgets::Click(kZone));  // ignored while closing
  EXPECT_EQ(Wnd().mState, RoleLevelUpWnd::STATE_CLOSING);
}

// About 2.5 seconds of intro, six of count-down and half a second of closing add up to 9, so the
// checks stand at 8.9 and 9.1.
TEST_F(LevelUpTest, AnUntouchedPopupClosesAboutNineSecondsAfterOpening) {
  Ctl().ShowWnd(2, Into("room"));
  Run(8.9);
  EXPECT_TRUE(Wnd().isShow());
  Run(0.2);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(mClosed, V{"room"});
}

TEST_F(LevelUpTest, ShareShowsTheNotOpenBoxAndLeavesThePopupRunning) {
  Ctl().ShowWnd(2);
  // Three seconds lead past the intro into the count-down, so the state compared below is that of
  // a running count.
  Run(3);
  const int state = Wnd().mState;
  ASSERT_TRUE(widgets::Click(kShare));
  EXPECT_EQ(Sounds(), (V{"open6", "open2"}));  // the box's own open sound follows
  EXPECT_NE(widgets::DumpTree().find("Not open yet"), std::string::npos) << widgets::DumpTree();
  EXPECT_EQ(Wnd().mState, state);
  EXPECT_TRUE(Wnd().isShow());
  // Share works in the intro too.
  Ctl().ShowWnd(3);
  // Cleared after the opening, so that the first sound in the list can only come from the share
  // press.
  Sounds().clear();
  Ctl().OnShare();
  EXPECT_EQ(Sounds().front(), "open6");
}

TEST_F(LevelUpTest, ASecondLevelUpReplacesTheFirst) {
  Ctl().ShowWnd(2, Into("first"));
  Run(3);
  // The first popup is in its count-down here, so state, count text and rows must all start
  // afresh.
  Ctl().ShowWnd(3, Into("second"));
  EXPECT_EQ(Wnd().mLevel->GetText(), "3");
  EXPECT_EQ(Wnd().mState, RoleLevelUpWnd::STATE_INTRO);
  EXPECT_EQ(CountDown(), "(6)");
  EXPECT_EQ(Rows().size(), 5u);
  // This is longer than a whole run of the popup, so the second callback has fired by now. The
  // first must not fire at all, neither at the replacement nor later.
  Run(9.2);
  EXPECT_EQ(mClosed, V{"second"});
}

}  // namespace
}  // namespace playertest
