// The arena entry window and the match remind banner against the test server: the arena
// refetches the matches when it opens and its two entries open the gold or grand-prix room
// only while a match of that type is on show; the banner fetches the matches, checks the
// reminder still applies, slides in, holds, slides out, and its button opens the match's room.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/StringFormat.h"
#include "match/ArenaRoomWndController.h"
#include "match/MatchGoldRoomWndController.h"
#include "match/MatchGrandPrixRoomWndController.h"
#include "match/MatchRemindWndController.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/KingKongMainWndController.h"
#include "net/web/EActionID.h"
#include "net/web/NetErrorCode.h"
#include "popups/WaitingWnd.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "widgets/UISprite.h"
#include "testserver/MatchWndFakes.h"
#include "testserver/MatchWndServerFixture.h"

namespace testservertest {
namespace {

// Drives the arena and banner windows against a running test server, with the slot machine and gem
// maze replaced by recorders. A test puts matches on the server, opens a window, runs frames until
// the fetch has ended and then reads the widgets by path. Sounds and hides land in one shared
// list, MatchCalls(), which TakeMatchCalls() empties; a test empties it just before the step whose
// calls it checks. Window controllers, the cannon level and the open flags are global, so SetUp
// and TearDown put them back between tests.
constexpr int kAllMatches = static_cast<int>(EActionID::GetAllMatchs);
const std::string kBox = "SysMessageWnd/MessageBox/NormalMsg1/";
const std::string kArena = "ArenaRoomWnd/";
const std::string kBanner = "MatchRemindWnd/AniMove/";

// The slot machine and the gem maze opened for one bet item type (0: closed).
int& SlotOpenFor() {
  // A function-local static gives the recorder and the tests one shared value. It outlives a
  // single test, which is why SetUp sets it back to 0.
  static int type = 0;
  return type;
}
int& MazeOpenFor() {
  static int type = 0;
  return type;
}
class RecSlot : public KingKongMainWndController {
 public:
  // The test for 0 matters because 0 means closed: without it, IsShow(0) on a closed window would
  // compare 0 with 0 and report it open.
  bool IsShow(int itemType) override { return SlotOpenFor() != 0 && SlotOpenFor() == itemType; }
  void HideWnd() override {
    MatchCalls().push_back("slot hide");
    SlotOpenFor() = 0;
  }
};
// The same scheme with its own flag, so slot and maze can be open for different item types at
// once.
class RecMaze : public GemMazeWndController {
 public:
  bool IsShow(int itemType) override { return MazeOpenFor() != 0 && MazeOpenFor() == itemType; }
  void HideWnd() override {
    MatchCalls().push_back("maze hide");
    MazeOpenFor() = 0;
  }
};

class ArenaRemindWndServerTest : public MatchWndServerFixture {
 protected:
  ArenaRemindWndServerTest() : MatchWndServerFixture("fisharena", "999ARENAREMIND") {}
  void SetUp() override {
    MatchWndServerFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be checked
    // here before the windows are touched.
    if (HasFatalFailure()) return;
    InstallMatchWndFakes();
    KingKongMainWndController::Install<RecSlot>();
    GemMazeWndController::Install<RecMaze>();
    SlotOpenFor() = 0;
    MazeOpenFor() = 0;
    mLimit = ZR_ConstantConfigManager::Instance().Const()->MatchCannonLevelLimit;
    // Exactly the limit is enough to pass; the tests use mLimit - 1 as the highest level that is
    // refused.
    CannonLevel(mLimit);
    // Day 0 at 02:45: round 1 (02:30 to 03:30) runs.
    At(mBase + 2 * kHour + 45 * kMinute);
  }
  void TearDown() override {
    // The room controllers are singletons, so a room left open by a test that stopped early would
    // still be open in the next one. They are hidden before the base fixture is taken down.
    for (MatchRoomWndControllerBase* room :
         {static_cast<MatchRoomWndControllerBase*>(&MatchGoldRoomWndController::Instance()),
          static_cast<MatchRoomWndControllerBase*>(&MatchGrandPrixRoomWndController::Instance())})
      if (room->IsShow()) room->HideWnd();
    MatchWndServerFixture::TearDown();
  }

  static void CannonLevel(int level) { PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = level; }
  // A match of the type: three one-hour rounds a day from 01:00, 30 minutes apart, for two
  // days; rank 1 wins 500 gold.
  static testserver::LobbyMatch Match(int id, EMatchType type) {
    testserver::LobbyMatch match;
    // The rounds of a day are 01:00 to 02:00, 02:30 to 03:30 and 04:00 to 05:00. Counted from 0,
    // the clock at 02:45 is inside round 1.
    match.Config = Config(id, 60, 3, 1, 30, 2);
    match.Config.MatchType = type;
    match.Config.GroundID = 3;
    match.Config.RankRewards = {{1, 1, RewardItemBase(1, 500, false)}, {2, 3, RewardItemBase(1, 100, false)}};
    return match;
  }
  // Searches the list without emptying it, so several checks can follow one step.
  bool Called(const std::string& what) {
    const std::vector<std::string>& calls = MatchCalls();
    return std::find(calls.begin(), calls.end(), what) != calls.end();
  }
  static bool CoverUp() { return WaitingWndController::Instance().mWindow->isShow(); }
  // Opens the arena as the lobby would and waits for the match list.
  void OpenArena(GLOBAL::Callback callback) {
    // Counted before the window opens, so that a fetch from an earlier opening in the same test is
    // not taken for this one.
    const std::size_t asked = Asked(kAllMatches).size();
    ArenaRoomWndController::Instance().ShowWnd(std::move(callback));
    ASSERT_TRUE(ArenaRoomWndController::Instance().IsShow());
    // The request being logged does not mean its reply has been handled, so the cover must have
    // lifted as well.
    ASSERT_TRUE(RunUntil([&] { return Asked(kAllMatches).size() > asked && !CoverUp(); }));
  }
  // Clicks the message box's OK once it shows, after checking its text.
  void ExpectBox(const std::string& text) {
    ASSERT_TRUE(RunUntil([&] { return Active(kBox + "BtnOk"); }));
    // The text is read before the click, while the box is certain to be up.
    EXPECT_EQ(Label(kBox + "Content"), text);
    ASSERT_TRUE(widgets::Click(kBox + "BtnOk"));
    Settle();
  }
  // A reminder for the match; true once its fetch has ended.
  bool Remind(int matchID) {
    // A true result says that the fetch is over, not that the banner is up: a reminder that no
    // longer applies clears the flag too. Callers check IsShow for themselves.
    MatchRemindWndController::Instance().ShowWnd(matchID);
    return RunUntil([] { return !MatchRemindWndController::Instance().mShowingFlag; });
  }
  static float BannerY() { return MatchRemindWnd::Instance().mAniMove->GetLocalPosition().y; }
  static float X(const std::string& path) { return widgets::FindUIObject(path)->GetLocalPosition().x; }
  static int Width(const std::string& path) {
    return widgets::FindUIObject(path)->GetComponent<widgets::UILabel>()->GetWidth();
  }

  int mLimit = 0;
};

TEST_F(ArenaRemindWndServerTest, TheLobbyButtonOpensTheArenaWhichRefetchesAndClosesBackToTheLobby) {
  mServer.Web().SetMatches({Match(7, EMatchType::Gold)});
  const std::size_t asked = Asked(kAllMatches).size();
  ASSERT_TRUE(ClickWhenShown("MainWnd/CenterCenter/AniMove/ArenaModel")) << widgets::DumpTree();
  ASSERT_TRUE(ArenaRoomWndController::Instance().IsShow());
  // Checked straight after the click, before further frames can bring in the reply and lift the
  // cover.
  EXPECT_TRUE(CoverUp()) << "the cover lies over the window while the list loads";
  EXPECT_TRUE(Called("sound open2"));
  ASSERT_TRUE(RunUntil([&] { return Asked(kAllMatches).size() > asked && !CoverUp(); }));
  ASSERT_NE(MatchManager::Instance().GetMatchData(7), nullptr);
  // Drops the opening sound, so the checks after the back button see what closing added.
  TakeMatchCalls();

  // The lobby's return callback runs in place of the close sound.
  ASSERT_TRUE(ClickWhenShown(kArena + "BackBtn/BackBtn"));
  EXPECT_FALSE(ArenaRoomWndController::Instance().IsShow());
  EXPECT_FALSE(Called("sound close1"));
  // The controller lets go of the callback once it has closed.
  EXPECT_FALSE(ArenaRoomWndController::Instance().mCallback);
}

TEST_F(ArenaRemindWndServerTest, ClosingWithoutACallbackPlaysTheCloseSound) {
  ServeMatches({});
  // An ASSERT inside a helper leaves only the helper; this wrapper makes its failure stop the test
  // as well.
  ASSERT_NO_FATAL_FAILURE(OpenArena(nullptr));
  TakeMatchCalls();
  ASSERT_TRUE(ClickWhenShown(kArena + "BackBtn/BackBtn"));
  EXPECT_FALSE(ArenaRoomWndController::Instance().IsShow());
  // The whole list is compared, so any additional recorded call would fail the test too.
  EXPECT_EQ(TakeMatchCalls(), std::vector<std::string>{"sound close1"});
}

TEST_F(ArenaRemindWndServerTest, EachEntryOpensItsRoomOnlyWhileAMatchOfItsTypeIsOnShow) {
  mServer.Web().SetMatches({Match(8, EMatchType::GrandPrix)});
  int calls = 0;
  // The callback is counted because opening a room from the arena must not run it: calls is still
  // 0 after the grand-prix room has opened.
  ASSERT_NO_FATAL_FAILURE(OpenArena([&](const GLOBAL::Params& p) {
    ++calls;
    EXPECT_TRUE(p.empty());
  }));
  // No gold match: the message, no room.
  ASSERT_TRUE(ClickWhenShown(kArena + "Item1/Button"));
  ASSERT_NO_FATAL_FAILURE(ExpectBox(ArenaRoomWndController::TEXT_NO_MATCH));
  EXPECT_FALSE(MatchGoldRoomWndController::Instance().IsShow());

  // A grand-prix match: its room opens over the arena, which stays.
  ASSERT_TRUE(ClickWhenShown(kArena + "Item2/Button"));
  EXPECT_TRUE(MatchGrandPrixRoomWndController::Instance().IsShow());
  EXPECT_TRUE(ArenaRoomWndController::Instance().IsShow());
  // The room is opened without a return callback, since the arena stays open beneath it.
  EXPECT_FALSE(MatchGrandPrixRoomWndController::Instance().mCallback);
  Settle();

  // Pressed again while the room is open: nothing, neither a second show nor a message.
  TakeMatchCalls();
  // Called directly, because the open room now lies over the arena's button.
  ArenaRoomWndController::Instance().OnItem2();
  Settle();
  EXPECT_FALSE(Called("sound open2"));
  EXPECT_FALSE(Active(kBox + "BtnOk"));
  EXPECT_EQ(calls, 0);

  // Opening again drops the cache and fetches: with no match left on the server both
  // entries answer with the message.
  MatchGrandPrixRoomWndController::Instance().HideWnd();
  mServer.Web().SetMatches({});
  ASSERT_NO_FATAL_FAILURE(OpenArena(nullptr));
  // The second entry can answer with the box because its room was hidden above; while that room
  // shows, pressing the entry does nothing.
  for (const char* item : {"Item1/Button", "Item2/Button"}) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(ClickWhenShown(kArena + item));
    ASSERT_NO_FATAL_FAILURE(ExpectBox(ArenaRoomWndController::TEXT_NO_MATCH));
  }
  EXPECT_FALSE(MatchGoldRoomWndController::Instance().IsShow());
  EXPECT_FALSE(MatchGrandPrixRoomWndController::Instance().IsShow());
  ArenaRoomWndController::Instance().HideWnd();
}

// The server fails the fetch once: the cover still lifts, the cache stays empty and both
// entries answer with the message although matches of both types are on show; the next
// opening fetches them.
TEST_F(ArenaRemindWndServerTest, AFailedFetchLeavesBothEntriesWithTheNoMatchMessage) {
  mServer.Web().SetMatches({Match(7, EMatchType::Gold), Match(8, EMatchType::GrandPrix)});
  // One request fails. OpenArena still returns, since it waits for the request and the lifted
  // cover, not for a filled cache.
  mServer.Web().FailNextMatchListRequest(NetErrorCode::ParError);
  ASSERT_NO_FATAL_FAILURE(OpenArena(nullptr));
  EXPECT_FALSE(MatchManager::Instance().mAllMatchsData);
  EXPECT_EQ(MatchManager::Instance().GetMatchData(7), nullptr);
  for (const char* item : {"Item1/Button", "Item2/Button"}) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(ClickWhenShown(kArena + item));
    ASSERT_NO_FATAL_FAILURE(ExpectBox(ArenaRoomWndController::TEXT_NO_MATCH));
  }
  EXPECT_FALSE(MatchGoldRoomWndController::Instance().IsShow());
  EXPECT_FALSE(MatchGrandPrixRoomWndController::Instance().IsShow());
  EXPECT_TRUE(ArenaRoomWndController::Instance().IsShow());

  ArenaRoomWndController::Instance().HideWnd();
  // The injected failure was used up by the first opening, so the same matches now arrive.
  ASSERT_NO_FATAL_FAILURE(OpenArena(nullptr));
  ASSERT_NE(MatchManager::Instance().GetMatchData(7), nullptr);
  ASSERT_TRUE(ClickWhenShown(kArena + "Item1/Button"));
  EXPECT_TRUE(MatchGoldRoomWndController::Instance().IsShow());
}

TEST_F(ArenaRemindWndServerTest, TheBannerShowsTheRoundSlidesInHoldsAndSlidesAway) {
  mServer.Web().SetMatches({Match(7, EMatchType::Gold)});
  const std::size_t asked = Asked(kAllMatches).size();
  // ShowWnd is called directly instead of through Remind, which would run the fetch to its end
  // before the second reminder could be tried.
  MatchRemindWndController::Instance().ShowWnd(7);
  // A second reminder while the fetch runs is dropped.
  MatchRemindWndController::Instance().ShowWnd(7);
  ASSERT_TRUE(RunUntil([] { return !MatchRemindWndController::Instance().mShowingFlag; }));
  ASSERT_TRUE(MatchRemindWndController::Instance().IsShow());
  // Two reminders, one request: the second never reached the server.
  EXPECT_EQ(Asked(kAllMatches).size(), asked + 1);
  EXPECT_TRUE(Called("sound open2"));
  const MatchRemindWndUpdateMsg& msg = MatchRemindWndController::Instance().mMsg;
  EXPECT_EQ(msg.mMatchID, 7);
  // At 02:45 the running round is the one from 02:30 to 03:30, and the message carries its
  // absolute start and end.
  EXPECT_EQ(msg.mRoundStartTimestamp, mBase + 2 * kHour + 30 * kMinute);
  EXPECT_EQ(msg.mRoundEndTimestamp, mBase + 3 * kHour + 30 * kMinute);
  EXPECT_EQ(msg.mMatchName, "Cup|7");
  EXPECT_EQ(msg.mFirstRewardType, 1);
  // Taken from the reward range that holds rank 1; ranks 2 and 3 would give 100.
  EXPECT_EQ(msg.mFirstRewardNum, 500);

  EXPECT_EQ(Label(kBanner + "RecordTime"), "02:30~03:30");
  // The name "Cup|7" is split at the bar into two labels.
  EXPECT_EQ(Label(kBanner + "RecordTime/Label1"), "Cup");
  EXPECT_EQ(Label(kBanner + "RecordTime/Label2"), "7");
  EXPECT_EQ(widgets::FindUIObject(kBanner + "Reward/Icon")->GetComponent<widgets::UISprite>()->GetSpriteName(),
            ZR_ItemTypeConfigManager::GetNormalIcon(1));
  EXPECT_EQ(Label(kBanner + "Reward/Num"), GLOBAL::NumToShowString(500));
  // The labels follow the times; the line and the reward are centred 110 left.
  const float label1 = static_cast<float>(Width(kBanner + "RecordTime") + 10);
  const float label2 = label1 + static_cast<float>(Width(kBanner + "RecordTime/Label1") + 2);
  EXPECT_EQ(X(kBanner + "RecordTime/Label1"), label1);
  EXPECT_EQ(X(kBanner + "RecordTime/Label2"), label2);
  EXPECT_EQ(X(kBanner + "RecordTime"), -(label2 + static_cast<float>(Width(kBanner + "RecordTime/Label2"))) / 2 - 110);
  EXPECT_EQ(X(kBanner + "Reward"),
            -(X(kBanner + "Reward/Num") + static_cast<float>(Width(kBanner + "Reward/Num"))) / 2 - 110);
  // The sorting order follows the window's depth, so a depth of 3 would give 300.
  const int order = MatchRemindWnd::Instance().depth() * 100;
  EXPECT_EQ(MatchRemindWnd::Instance().mResetDepth1->GetSortingOrder(), order);

  // Sliding in from 500 down to 360.
  EXPECT_EQ(MatchRemindWnd::Instance().mAniMoveStatu, 1);
  EXPECT_TRUE(Active("MatchRemindWnd/AniMove"));
  // One frame is enough to leave 500 but not to arrive at 360, so both strict bounds hold.
  Tick();
  EXPECT_LT(BannerY(), 500);
  EXPECT_GT(BannerY(), 360);
  ASSERT_TRUE(RunUntil([] { return MatchRemindWnd::Instance().mAniMoveStatu == 2; }));
  EXPECT_EQ(BannerY(), 360);
  // Another reminder while the banner shows is dropped.
  MatchRemindWndController::Instance().ShowWnd(7);
  // Read straight after the call: a dropped reminder does not even begin a fetch.
  EXPECT_FALSE(MatchRemindWndController::Instance().mShowingFlag);
  // Held ten seconds (600 frames), then sliding out and closed.
  for (int i = 0; i < 590; ++i) Tick();
  EXPECT_EQ(MatchRemindWnd::Instance().mAniMoveStatu, 2);
  EXPECT_EQ(BannerY(), 360);
  TakeMatchCalls();
  ASSERT_TRUE(RunUntil([] { return !MatchRemindWndController::Instance().IsShow(); }));
  EXPECT_EQ(MatchRemindWnd::Instance().mAniMoveStatu, 0);
  EXPECT_EQ(BannerY(), 500);
  EXPECT_EQ(TakeMatchCalls(), std::vector<std::string>{"sound close1"});
  // Still one request in all, so the reminder during the hold did not fetch either.
  EXPECT_EQ(Asked(kAllMatches).size(), asked + 1);
}

TEST_F(ArenaRemindWndServerTest, AReminderThatNoLongerAppliesShowsNothing) {
  struct Case {
    const char* what;
    int matchID;
    // Taken off the limit, so 1 gives the highest level that is still too low.
    int cannonLevelBelowLimit;
    // A two-day match that started at -2 covered the days -2 and -1, so it was over when today
    // began.
    int startDayFromToday;
  };
  const std::vector<Case> cases = {
      {"cannon level below the limit", 7, 1, 0},
      {"an unknown match", 99, 0, 0},
      {"the match's two days are over", 7, 0, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testserver::LobbyMatch match = Match(7, EMatchType::Gold);
    match.StartDayFromToday = c.startDayFromToday;
    mServer.Web().SetMatches({match});
    CannonLevel(mLimit - c.cannonLevelBelowLimit);
    TakeMatchCalls();
    ASSERT_TRUE(Remind(c.matchID));
    // Match 7 is looked up even in the case that reminds of 99: it proves that the fetch worked,
    // so the missing banner comes from the check and not from an empty list.
    ASSERT_NE(MatchManager::Instance().GetMatchData(7), nullptr) << "the match is listed";
    // Gives a banner that opens late the frames to appear before its absence is checked.
    Settle();
    EXPECT_FALSE(MatchRemindWndController::Instance().IsShow());
    EXPECT_TRUE(MatchCalls().empty());
  }
}

TEST_F(ArenaRemindWndServerTest, ANameWithoutBarAndAMatchWithoutAChampionRewardShowBlanks) {
  testserver::LobbyMatch match = Match(7, EMatchType::Gold);
  // Without a bar the whole name goes to the first label and the second stays empty.
  match.Config.Name = "Weekend";
  // No range holds rank 1, so the reward type and number shown are both 0, and the ranks 2 to 3
  // are not used in its place.
  match.Config.RankRewards = {{2, 3, RewardItemBase(1, 100, false)}};
  mServer.Web().SetMatches({match});
  ASSERT_TRUE(Remind(7));
  ASSERT_TRUE(MatchRemindWndController::Instance().IsShow());
  EXPECT_EQ(Label(kBanner + "RecordTime/Label1"), "Weekend");
  EXPECT_EQ(Label(kBanner + "RecordTime/Label2"), "");
  EXPECT_EQ(widgets::FindUIObject(kBanner + "Reward/Icon")->GetComponent<widgets::UISprite>()->GetSpriteName(),
            ZR_ItemTypeConfigManager::GetNormalIcon(0));
  EXPECT_EQ(Label(kBanner + "Reward/Num"), GLOBAL::NumToShowString(0));
  MatchRemindWndController::Instance().HideWnd();
}

TEST_F(ArenaRemindWndServerTest, GoToOpensTheMatchRoomClosingTheSlotMachineOrGemMazeOfGoldOrPearls) {
  struct Case {
    EMatchType type;
    int slot;
    int maze;
    std::vector<std::string> hidden;
  };
  // Only item types 1 and 6 matter to the button: a slot machine open for 1 and a maze open for 6
  // are closed, while both stay as they are when open for 3.
  const std::vector<Case> cases = {
      {EMatchType::Gold, 1, 0, {"slot hide"}},
      {EMatchType::GrandPrix, 0, 6, {"maze hide"}},
      {EMatchType::Gold, 3, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.slot * 10 + c.maze);
    mServer.Web().SetMatches({Match(7, EMatchType::Gold), Match(8, EMatchType::GrandPrix)});
    const int id = c.type == EMatchType::Gold ? 7 : 8;
    ASSERT_TRUE(Remind(id));
    ASSERT_TRUE(MatchRemindWndController::Instance().IsShow());
    // Set after the banner is up and before the list is emptied, so what follows comes from the
    // button alone.
    SlotOpenFor() = c.slot;
    MazeOpenFor() = c.maze;
    TakeMatchCalls();
    ASSERT_TRUE(ClickWhenShown(kBanner + "GoToBtn"));
    // Other recorded calls, such as a sound from the room that opens, are left out of the
    // comparison.
    std::vector<std::string> hides;
    for (const std::string& call : MatchCalls())
      if (call == "slot hide" || call == "maze hide") hides.push_back(call);
    EXPECT_EQ(hides, c.hidden);
    EXPECT_FALSE(MatchRemindWndController::Instance().IsShow());
    EXPECT_FALSE(Called("sound close1")) << "the banner hides without a sound";
    // The two controllers are different types, so both branches are brought to their common base
    // to share one reference.
    MatchRoomWndControllerBase& room = c.type == EMatchType::Gold
                                           ? static_cast<MatchRoomWndControllerBase&>(MatchGoldRoomWndController::Instance())
                                           : MatchGrandPrixRoomWndController::Instance();
    ASSERT_TRUE(room.IsShow());
    // Waited for, because the room being shown does not yet mean that it has selected the banner's
    // match.
    ASSERT_TRUE(RunUntil([&] { return room.mSelectedMatchID == id; }));
    // Closed again so the next case starts without an open room.
    room.HideWnd();
    Settle();
  }
}

TEST_F(ArenaRemindWndServerTest, GoToBelowTheCannonLevelShowsTheLimitAndKeepsTheBanner) {
  mServer.Web().SetMatches({Match(7, EMatchType::Gold)});
  ASSERT_TRUE(Remind(7));
  ASSERT_TRUE(MatchRemindWndController::Instance().IsShow());
  // Lowered after the banner has appeared, so the refusal must come from a second check made when
  // the button is pressed.
  CannonLevel(mLimit - 1);
  // The message names the limit by the Coin value of that level's row, not by the level number.
  const ZR_CannonLevelConfig* row = ZR_CannonLevelConfigManager::Instance().GetItem(mLimit);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(ClickWhenShown(kBanner + "GoToBtn"));
  ASSERT_NO_FATAL_FAILURE(
      ExpectBox(engine::StringFormat::Format(MatchRemindWndController::TEXT_CANNON_LIMIT, {row->Coin})));
  EXPECT_TRUE(MatchRemindWndController::Instance().IsShow());
  EXPECT_FALSE(MatchGoldRoomWndController::Instance().IsShow());
  // It still slides out on its own.
  ASSERT_TRUE(RunUntil([] { return !MatchRemindWndController::Instance().IsShow(); }));
}

}  // namespace
}  // namespace testservertest
