// The rough key merge window on its shipped layout, driven by clicks against the local test
// server on loopback: one merge and the fast merge, the missing-piece tips, the state machine
// that admits clicks only when idle, the result list, a reply without keys, a lost reply, and
// the way back to the info window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RankFillKit.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "grounds/RoughInfoWndController.h"
#include "grounds/RoughMergeWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "tables/TableParser.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "popups/SysMessageWnd.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "windows/PanelPath.h"
#include "windows/WindowManager.h"

namespace rankfilltest {
namespace {

// Replaces the tips controller and writes a tip down as text, such as "tips 1 Piece141 is
// missing", so a case can compare its type and wording exactly. The base method is not called.
class RecTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override {
    Calls().push_back("tips " + std::to_string(type) + " " + content);
  }
};

// Keeps the waiting cover's time-out so that a case can let it pass.
class RecCover : public RecWaiting {
 public:
  // The callback goes to the base first and is moved into the member afterwards. The other way
  // round, the base would be handed a moved-from callback.
  void ShowWnd(float timeout, bool delayed, TimeOutCallback callback) override {
    RecWaiting::ShowWnd(timeout, delayed, callback);
    mTimeOut = std::move(callback);
  }
  // Overwritten by every ShowWnd, so it belongs to the latest cover. Calling it plays the time-out
  // at once, without running the clock.
  TimeOutCallback mTimeOut;
};

class RoughMergeWndTest : public RankFillTest {
 protected:
  void SetUp() override {
    RankFillTest::SetUp();
    widgets::InstallToolkit();
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    engine::Application::screenWidth = 1280;
    engine::Application::screenHeight = 720;
    // The text 3001 and the names of the three pieces (their name texts).
    std::vector<ZR_StringCfg> texts{{3001, "{0} is missing", "{0} is missing"}};
    // Text ids and item types run in step: i = 0 puts "Piece141" under 100032, i = 2 puts
    // "Piece143" under 100034.
    for (int i = 0; i < 3; ++i) {
      const std::string name = "Piece" + std::to_string(141 + i);
      texts.push_back({100032 + i, name, name});
    }
    // The rows go through the real schema encoding, so the managers load them by their normal path
    // and not from hand-made objects.
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(texts);
    std::vector<ZR_ItemTypeConfig> items;
    for (int type : {141, 142, 143}) {
      ZR_ItemTypeConfig row;
      row.ItemType = type;
      row.ItemName = "Piece" + std::to_string(type);
      items.push_back(row);
    }
    mTables[ZR_ItemTypeConfigManager::TABLE_NAME] = ZR_ItemTypeConfig::Schema().EncodeTable(items);
    // The source reads mTables through the captured fixture at load time, so both tables must be
    // in the map before the LoadTable calls below. A name that is not in the map gives nullopt.
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    ZR_StringCfgManager::Instance().LoadTable();
    ZR_ItemTypeConfigManager::Instance().LoadTable();
    RoleInfoTipsWndController::Install<RecTips>();
    // The pointer is kept because cases fire the stored time-out through it. The fixture does not
    // own the cover.
    mCover = &WaitingWndController::Install<RecCover>();
    // The server keeps its own item counts per user, and Pieces and ServerItem need this id to
    // reach them.
    mUser = mServer->Web().FindAccount("999RANKFILL")->player.mUserID;
    testserver::LobbyRoughPot pot;
    pot.Current.lPhase = 9;
    // Phase 9 starts with the single key 40, so the first merged key is expected to be 41.
    pot.Keys[9] = {{{}, 40, 0}};
    mServer->Web().SetRoughPot(pot);
    // Cleared last, so that nothing recorded during set-up counts in a case.
    Calls().clear();
  }

  // Sets the client's and the server's counts together. The window checks the client's before it
  // asks and the server checks its own, so a case that wants them to differ changes one side
  // afterwards.
  void Pieces(std::int64_t a, std::int64_t b, std::int64_t c) {
    const std::int64_t n[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
      PlayerDataGLOBAL::SetItemNum(141 + i, n[i]);
      mServer->Web().SetItemCount(mUser, 141 + i, n[i]);
    }
  }
  // Opens the window and runs 1.2 s, long enough for the opening to reach idle, where clicks are
  // admitted. A failed assertion here leaves this helper but does not by itself stop the calling
  // case.
  void Open(GLOBAL::Callback callback = nullptr) {
    NoBoxes();
    RoughMergeWndController::Instance().ShowWnd(std::move(callback));
    Run(1.2);
    ASSERT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_IDLE);
    Calls().clear();
  }
  // The start-up's no-server boxes would cover the window's buttons.
  static void NoBoxes() {
    // Ten is a fixed number of passes; the loop does not look whether a box is left.
    for (int i = 0; i < 10; ++i) SysMessageWndController::Instance().HideWnd();
  }
  static RoughMergeWnd& Wnd() { return RoughMergeWnd::Instance(); }
  // Advances in steps of 0.05 s. Adding 0.5 before the cast rounds to the nearest frame, so 3.3 s
  // is 66 frames even if the division lands just below 66.
  static void Run(double seconds) {
    const int frames = static_cast<int>(seconds / 0.05 + 0.5);
    for (int i = 0; i < frames; ++i) Frames(1, 0.05);
  }
  // The result tells whether the click landed on the object, not whether the window acted on it:
  // clicks that the state machine ignores return true as well.
  static bool Click(const std::string& path) {
    NoBoxes();
    return widgets::Click("RoughMergeWnd/" + path);
  }
  static std::string Text(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject("RoughMergeWnd/" + path);
    auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<none>";
  }
  // Gives the three counts in one string, for example "X2 X0 X4".
  static std::string Counts() {
    return Text("CenterPanel/Item1/Num") + " " + Text("CenterPanel/Item2/Num") + " " + Text("CenterPanel/Item3/Num");
  }
  // The Count of every merge the server answered, with its error code.
  std::vector<std::string> Merges() {
    std::vector<std::string> out;
    for (const testserver::WebApi::Logged& l : mServer->Web().Log()) {
      if (l.actionId != 1017) continue;
      WebJson data = l.data;
      // The logged data may be an object or a string holding one. Parsing with exceptions off
      // turns bad text into a value that is not an object, which is then listed with a Count of
      // -1.
      if (data.is_string()) data = WebJson::parse(data.get<std::string>(), nullptr, false);
      out.push_back(std::to_string(data.is_object() ? data.value("Count", -1) : -1) + "/" +
                    std::to_string(l.errorCode));
    }
    return out;
  }
  std::string Animation() {
    engine::Animator* ani = Wnd().mWndAniCon.Get();
    return ani ? ani->GetCurrentStateName() : "<none>";
  }
  // Reads the server's own books, to be compared with what the client believes. An item without an
  // entry counts as 0, while the account itself must exist because it is used unchecked.
  std::int64_t ServerItem(int type) {
    auto account = mServer->Web().FindUser(mUser);
    auto it = account->player.mRoleItemPackage.drDatas.find(type);
    return it == account->player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }
  // True once one "unwait" stands in the recorded calls. An old one satisfies it immediately, so
  // Calls() has to be cleared between two requests that are both waited for this way.
  bool WaitReply() { return RunUntil([this] { return Count("unwait") >= 1; }); }

  std::map<std::string, std::string> mTables;
  RecCover* mCover = nullptr;
  std::uint32_t mUser = 0;
};

TEST_F(RoughMergeWndTest, FastMergeAsksForTheSmallestCountAtMostAThousand) {
  struct Case {
    std::int64_t a, b, c;
    int asked;
  };
  // The smallest of 5, 3 and 7 is 3; three times 2000 is cut to 1000. Both rounds use the same
  // server pot, so the first takes keys 41 to 43 and the second begins at 44.
  for (const Case& c : {Case{5, 3, 7, 3}, Case{2000, 2000, 2000, 1000}}) {
    SCOPED_TRACE(c.asked);
    Pieces(c.a, c.b, c.c);
    Open();
    // The log still holds the earlier round's merge, so growth by one is checked, not the total.
    const std::size_t before = Merges().size();
    ASSERT_TRUE(Click("FastMergeBtn/FastMergeBtn"));
    // The state changes within the click itself, before a frame runs, and this is what shuts out a
    // second click.
    EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_REQUEST);
    ASSERT_TRUE(WaitReply());
    Frames(2);
    ASSERT_EQ(Merges().size(), before + 1);
    EXPECT_EQ(Merges().back(), std::to_string(c.asked) + "/0");
    // Round one leaves 5 - 3 = 2, 3 - 3 = 0 and 7 - 3 = 4 on the client, booked as soon as the
    // reply is in and before the animation ends.
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(141), c.a - c.asked);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(142), c.b - c.asked);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(143), c.c - c.asked);
    EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_MERGING_SUCCESS);
    EXPECT_EQ(Animation(), "Merging");
    EXPECT_EQ(Wnd().wrapperCount, c.asked);
    // The keys follow the phase's last one (40) and are shown as they are.
    EXPECT_EQ(Wnd().wrapperMyKeyInfosItemInfos.front(), c.asked == 3 ? 41 : 44);
    // Runs past the end of the merging animation; the result state and the new counts on the
    // labels are checked after it.
    Run(3.3);
    EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_SUCCESS);
    EXPECT_EQ(Animation(), "Success1");
    EXPECT_EQ(Counts(), "X" + std::to_string(c.a - c.asked) + " X" + std::to_string(c.b - c.asked) + " X" +
                            std::to_string(c.c - c.asked));
    // The window is closed so that the next round's Open starts from a fresh opening.
    RoughMergeWndController::Instance().OnClose();
    Frames(2);
  }
}

TEST_F(RoughMergeWndTest, TheResultListShowsTheKeysThemselvesAndClosesOnlyAfterItsSecond) {
  Pieces(1, 1, 1);
  Open();
  ASSERT_TRUE(Click("MergeBtn/MergeBtn"));
  ASSERT_TRUE(WaitReply());
  Frames(2);
  // The plain button asks for one merge.
  EXPECT_EQ(Merges(), std::vector<std::string>{"1/0"});
  // The first call since Open is the waiting cover. It must carry a callback, because the time-out
  // path back to idle depends on it.
  EXPECT_EQ(Calls().front(), "wait 100 delayed with callback");
  Run(3.3);
  ASSERT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_SUCCESS);
  const std::string row = "CenterPanel/MergeSuccess/Item1/RewardNumInfoPanel/ScrollView/Wrapper/";
  // Drops the trailing slash of the path to find the wrapper that holds the rows.
  engine::GameObject* wrapper = widgets::FindUIObject("RoughMergeWnd/" + row.substr(0, row.size() - 1));
  ASSERT_NE(wrapper, nullptr);
  bool found = false;
  for (const auto& childPtr : wrapper->GetChildren()) {
    engine::GameObject* child = childPtr.get();
    // Inactive rows are not on screen, so a matching number in one of them must not count.
    if (!child->GetActiveSelf()) continue;
    auto* key = panelpath::Under<widgets::UILabel>(panelpath::Under(child, "Type1", false), "KeyNum");
    // Key 41 is shown padded to six digits, with nothing added to it.
    if (key && key->GetText() == "000041") found = true;
  }
  EXPECT_TRUE(found);
  Calls().clear();
  const std::string close = "CenterPanel/MergeSuccess/Item1/RewardNumInfoPanel/AniMove/CloseBtn";
  ASSERT_TRUE(Click(close));  // within the "Success1" second
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_SUCCESS);
  // The click landed but was ignored: no sound, and the state above is unchanged.
  EXPECT_EQ(Count("sound close1"), 0);
  Run(1.0);
  ASSERT_TRUE(Click(close));
  // Closing the list does not close the window. It replays the opening, which has to run out
  // before the window is idle again.
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_OPEN);
  EXPECT_EQ(Animation(), "Open");
  EXPECT_EQ(Count("sound close1"), 1);
  Run(1.1);
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_IDLE);
}

TEST_F(RoughMergeWndTest, AMissingPieceIsNamedInTheCheckOrderAndNothingIsSent) {
  // Two pieces are missing, but just the first in the order 141, 142, 143 is named.
  Pieces(0, 0, 5);
  Open();
  for (const char* button : {"MergeBtn/MergeBtn", "FastMergeBtn/FastMergeBtn"}) {
    SCOPED_TRACE(button);
    Calls().clear();
    ASSERT_TRUE(Click(button));
    // Comparing the whole list also proves that no waiting cover was raised, so no request was
    // started.
    EXPECT_EQ(Calls(), std::vector<std::string>{"tips 1 Piece141 is missing"});
    EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_IDLE);
  }
  // The counts change while the window stays open. The next click already sees them, so the check
  // reads the player data at click time and not a copy taken on opening.
  Pieces(3, 3, 0);
  ASSERT_TRUE(Click("FastMergeBtn/FastMergeBtn"));
  EXPECT_EQ(Calls().back(), "tips 1 Piece143 is missing");
  EXPECT_TRUE(Merges().empty());
}

TEST_F(RoughMergeWndTest, ButtonsDoNothingWhileOpeningOrAnimating) {
  Pieces(2, 2, 2);
  NoBoxes();
  // Opens directly, because Open would wait until the window is idle.
  RoughMergeWndController::Instance().ShowWnd(nullptr);
  Frames(2);
  Calls().clear();
  for (const char* button : {"MergeBtn/MergeBtn", "FastMergeBtn/FastMergeBtn", "MyKeyBtn/MyKeyBtn", "BackBtn"})
    ASSERT_TRUE(Click(button)) << button;
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_OPEN);
  EXPECT_TRUE(Wnd().isShow());
  // No tip, sound or cover was recorded, and BackBtn did not close the window either.
  EXPECT_TRUE(Calls().empty());
  Run(1.2);
  ASSERT_TRUE(Click("MergeBtn/MergeBtn"));
  ASSERT_TRUE(WaitReply());
  Frames(2);
  ASSERT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_MERGING_SUCCESS);
  for (const char* button : {"MergeBtn/MergeBtn", "FastMergeBtn/FastMergeBtn", "BackBtn"}) ASSERT_TRUE(Click(button));
  // Still the one merge: the clicks during the animation sent nothing.
  EXPECT_EQ(Merges().size(), 1u);
  EXPECT_TRUE(Wnd().isShow());
}

TEST_F(RoughMergeWndTest, AReplyWithoutKeysTakesThePiecesAndFails) {
  Pieces(2, 2, 4);
  // The server still accepts the merge and takes the pieces, but its reply lists no keys.
  mServer->Web().SetRoughMergeNoKeys(true);
  Open();
  ASSERT_TRUE(Click("FastMergeBtn/FastMergeBtn"));
  ASSERT_TRUE(WaitReply());
  Frames(2);
  // The error code is 0, yet the window goes to its failed branch. The outcome depends on the keys
  // in the reply, not on the code alone.
  EXPECT_EQ(Merges(), std::vector<std::string>{"2/0"});
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(141), 0);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(143), 2);
  // The server's books agree with the client's: 4 - 2 = 2.
  EXPECT_EQ(ServerItem(143), 2);
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_MERGING_FAILED);
  Run(3.3);
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_FAILED);
  EXPECT_EQ(Animation(), "Failed");
  EXPECT_EQ(Counts(), "X0 X0 X2");
  // The failed state leaves by itself, without a click, and passes through the opening back to
  // idle.
  Run(2.1);
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_OPEN);
  EXPECT_EQ(Animation(), "Open");
  Run(1.1);
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_IDLE);
}

TEST_F(RoughMergeWndTest, AServerErrorAndALostReplyBothReturnToIdle) {
  Pieces(1, 1, 1);
  Open();
  // The server refuses: the pieces it sees are gone.
  mServer->Web().SetItemCount(mUser, 142, 0);
  // The client still counts one of every piece, so its own check passes and the refusal comes from
  // the server.
  ASSERT_TRUE(Click("MergeBtn/MergeBtn"));
  ASSERT_TRUE(WaitReply());
  Frames(2);
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_IDLE);
  // A refused merge books nothing on the client.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(141), 1);
  // The cover times out before the reply: idle at once; the late reply books the pieces only.
  mServer->Web().SetItemCount(mUser, 142, 1);
  Calls().clear();
  // The server's error text is up; it goes like a player's tap would take it.
  EXPECT_TRUE(RoleInfoTipsWnd::Instance().isShow());
  RoleInfoTipsWnd::Instance().Hide();
  ASSERT_TRUE(Click("MergeBtn/MergeBtn"));
  ASSERT_TRUE(mCover->mTimeOut);
  // No frame has run since the click, so the time-out comes before the reply is handled.
  mCover->mTimeOut();
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_IDLE);
  // Waits for the booking itself, since that is the one effect the late reply may have.
  ASSERT_TRUE(RunUntil([this] { return PlayerDataGLOBAL::ItemNum(141) == 0; }));
  Frames(2);
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_IDLE);
  EXPECT_EQ(Counts(), "X1 X1 X1");  // the late reply changed the data, not the idle window
}

TEST_F(RoughMergeWndTest, AReplyLostOnTheWayGoesBackToIdleWithTheCountsItHas) {
  Pieces(1, 1, 1);
  Open();
  // The server merges, but its answer never reaches the client.
  mServer->DropNextWebAnswer(1017);
  ASSERT_TRUE(Click("MergeBtn/MergeBtn"));
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_REQUEST);
  ASSERT_TRUE(WaitReply());
  Frames(2);
  // The server logged the merge as done; just the answer was dropped.
  EXPECT_EQ(Merges(), std::vector<std::string>{"1/0"});
  EXPECT_EQ(ServerItem(141), 0);
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_IDLE);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(141), 1);  // nothing booked from an answer never read
  EXPECT_EQ(Counts(), "X1 X1 X1");
  // Idle means the buttons act again.
  mServer->Web().SetItemCount(mUser, 141, 1);
  // The client still counts one of every piece, so its check passes and the click leads to a new
  // request.
  ASSERT_TRUE(Click("MergeBtn/MergeBtn"));
  EXPECT_EQ(Wnd().mStatu, RoughMergeWnd::STATU_REQUEST);
}

TEST_F(RoughMergeWndTest, ClosingGoesBackToTheInfoWindowWhichReloadsFromTheStart) {
  Pieces(1, 1, 1);
  RoughInfoWndController& info = RoughInfoWndController::Instance();
  mRoughWnd->Show();
  info.mMainSheet = 1;
  // The lambda is called on the spot. Its message is static so that the returned pointer stays
  // valid during HandleMessage.
  info.HandleMessage([] {
    static Message m;
    m.cmd = RoughInfoWnd::BUTTON_SHEET1INFO_MERGE;
    return &m;
  }());
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_FALSE(mRoughWnd->isShow());
  Run(1.2);
  NoBoxes();
  Calls().clear();
  // Marks the log's present end, so that the steps checked below are the reads made after the
  // window closes.
  mLogBase = mServer->Web().Log().size();
  ASSERT_TRUE(Click("BackBtn"));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Count("sound close1"), 0);
  // The merge window hides within the click, while the info window appears later, so the case has
  // to wait for it.
  ASSERT_TRUE(WaitCall("show RoughInfoWnd"));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"config 15", "config 16"}));
  // The tab chosen before the merge survives the round trip.
  EXPECT_EQ(info.mMainSheet, 1);
}

TEST_F(RoughMergeWndTest, TheKeyPanelListsTheKeysThemselvesByTab) {
  testserver::LobbyRoughPot pot;
  pot.Current.lPhase = 9;
  pot.Keys[9] = {{{}, 40, 0}, {{}, 7, 0}};
  mServer->Web().SetRoughPot(pot);
  Pieces(1, 1, 1);
  Open();
  ASSERT_TRUE(Click("MyKeyBtn/MyKeyBtn"));
  EXPECT_EQ(Count("sound open2"), 1);
  // Four reads lie behind the panel: the pot, the history, and the keys of the running and of the
  // previous phase.
  ASSERT_TRUE(RunUntil([this] { return Count("unwait") >= 4; }));
  Frames(3);
  RoughMergeWnd::MyKeyInfoPanel& panel = *Wnd().mMyKeyInfoPanel;
  ASSERT_TRUE(panel.Shown());
  EXPECT_EQ(panel.wrapperCount, 2);
  bool found = false;
  engine::GameObject* wrapper = widgets::FindUIObject("RoughMergeWnd/MyKeyInfoPanel/SupperScrollView/ScrollView/Wrapper");
  ASSERT_NE(wrapper, nullptr);
  for (const auto& childPtr : wrapper->GetChildren()) {
    engine::GameObject* child = childPtr.get();
    auto* key = panelpath::Under<widgets::UILabel>(panelpath::Under(child, "Type1", false), "KeyNum");
    if (child->GetActiveSelf() && key && key->GetText() == "000040") found = true;
  }
  EXPECT_TRUE(found);
  // Taken before the tab click, so that one further request would show as a longer log.
  const std::size_t reads = mServer->Web().Log().size();
  ASSERT_TRUE(widgets::Click("RoughMergeWnd/MyKeyInfoPanel/AniMove/Sheet2/SheetBtn/Normal"));
  EXPECT_EQ(RoughMergeWndController::Instance().mMyKeyInfoPanelSheet, 2);
  EXPECT_EQ(mServer->Web().Log().size(), reads);  // rebuilt from the stored replies
  ASSERT_TRUE(widgets::Click("RoughMergeWnd/MyKeyInfoPanel/AniMove/CloseBtn"));
  // CloseBtn here belongs to the key panel and hides it.
  EXPECT_FALSE(panel.Shown());
}

}  // namespace
}  // namespace rankfilltest
