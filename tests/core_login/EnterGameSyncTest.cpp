// The enter-game data sync: the chain of seven fetches that follows the entry into Playing,
// with fetches answered by the test, one at a time.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "popups/WaitingWndController.h"
#include "windows/WindowManager.h"
#include "core_login/LoginTestKit.h"
#include "lobby/MainWndController.h"
#include "lobby/ZR_BroadCastManager.h"
#include "match/MatchManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/LuckyTreasureWndController.h"
#include "room/RoomPlayPhase.h"
#include "shop/ExchangeWndController.h"
#include "social/FriendChatManager.h"
#include "social/MailManager.h"
#include "tasks/FestivalActivityWndController.h"
#include "tasks/NoviceGuideManager.h"
#include "tasks/TaskWndController.h"
#include "vip/ChargeActivityWndController.h"

namespace logintest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The fetches asked for and not answered yet, by name.
std::map<std::string, GLOBAL::Callback>& Pending() {
  // Static, so it outlives a single test; the fixture empties it before and after each one.
  static std::map<std::string, GLOBAL::Callback> pending;
  return pending;
}
// Records the request as an event and parks its callback. Nothing answers by itself, so the chain
// stands still until the test calls Answer. A second request under the same name replaces the
// first callback.
void Ask(const std::string& name, GLOBAL::Callback callback) {
  Note(name);
  Pending()[name] = std::move(callback);
}

// This fake and those below replace a fetch with Ask and a plain call with Note, so the event list
// shows the order in which the game called them.
class FakeMail : public MailManager {
 public:
  void SyncMailInfoForFirstEnter(GLOBAL::Callback c) override { Ask("Mail", std::move(c)); }
  void StartCheckRedPoint() override { Note("Mail.StartCheckRedPoint"); }
};
class FakeExchange : public ExchangeWndController {
 public:
  void GetMallGoodsInfo(GLOBAL::Callback c) override { Ask("MallGoods", std::move(c)); }
};
class FakeCharge : public ChargeActivityWndController {
 public:
  void GetActivitysData(GLOBAL::Callback c) override { Ask("Activitys", std::move(c)); }
};
class FakeMatch : public MatchManager {
 public:
  void GetMatchAllData(GLOBAL::Callback c) override { Ask("Matches", std::move(c)); }
  void EnterGameSuccess() override { Note("Match.EnterGameSuccess"); }
};
class FakeLucky : public LuckyTreasureWndController {
 public:
  void GetLuckyTreasureData(GLOBAL::Callback c) override { Ask("LuckyTreasure", std::move(c)); }
};
// Serves two steps of the chain, each under its own name, so they can be answered separately.
class FakeFestival : public FestivalActivityWndController {
 public:
  void GetRewardVideoActivityData(GLOBAL::Callback c) override { Ask("RewardVideo", std::move(c)); }
  void GetHeroGameOpenActivityData(GLOBAL::Callback c) override { Ask("HeroGame", std::move(c)); }
};
class FakeNovice : public NoviceGuideManager {
 public:
  void Start() override { Note("Novice.Start"); }
  void Clear() override { Note("Novice.Clear"); }
};
class FakeBroadCast : public ZR_BroadCastManager {
 public:
  void Start() override { Note("BroadCast.Start"); }
  void Clear() override { Note("BroadCast.Clear"); }
};
class FakeFriendChat : public FriendChatManager {
 public:
  void Start() override { Note("FriendChat.Start"); }
  void Clear() override { Note("FriendChat.Clear"); }
};
// Drops the callback, so nothing follows the request to enter a ground; the ground number becomes
// part of the event.
class FakeTask : public TaskWndController {
 public:
  void GotoGround(int groundID, GLOBAL::Callback) override {
    Note("Task.GotoGround(" + std::to_string(groundID) + ")");
  }
};
// Writes the arguments into the event, with the timeout cut to whole seconds: 100 seconds, no
// delayed effect and no callback read "Waiting.ShowWnd(100,false,none)".
class FakeWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback callback) override {
    Note("Waiting.ShowWnd(" + std::to_string(static_cast<int>(timeout)) +
         (effectDelayShow ? ",true" : ",false") + (callback ? ",callback)" : ",none)"));
  }
};
// Unlike the other fakes it also runs the real method, so the active windows are hidden as well as
// the call noted.
class FakeWindows : public WindowManager {
 public:
  void HideActiveWnds() override {
    Note("Window.HideActiveWnds");
    WindowManager::HideActiveWnds();
  }
};

// The order in which the steps must be asked for. The names have to match those the fakes pass to
// Ask, because Answer looks callbacks up by them.
const std::vector<std::string> kChain = {"Mail",          "MallGoods",   "Activitys", "Matches",
                                         "LuckyTreasure", "RewardVideo", "HeroGame"};

class EnterGameSyncTest : public LoginPhaseTest {
 protected:
  void SetUp() override {
    LoginPhaseTest::SetUp();
    Pending().clear();
    // The fakes go in before EnterPlaying boots the game, so that the chain finds them when it
    // starts.
    MailManager::Install<FakeMail>();
    ExchangeWndController::Install<FakeExchange>();
    ChargeActivityWndController::Install<FakeCharge>();
    MatchManager::Install<FakeMatch>();
    LuckyTreasureWndController::Install<FakeLucky>();
    FestivalActivityWndController::Install<FakeFestival>();
    NoviceGuideManager::Install<FakeNovice>();
    ZR_BroadCastManager::Install<FakeBroadCast>();
    FriendChatManager::Install<FakeFriendChat>();
    TaskWndController::Install<FakeTask>();
    WaitingWndController::Install<FakeWaiting>();
    WindowManager::Install<FakeWindows>();
    SceneMain::GetPopupHooks().ShowCenterWordTips = [](float seconds, int textId) {
      Note("Tips(" + std::to_string(static_cast<int>(seconds)) + "," + std::to_string(textId) + ")");
    };
    SetPlayer(2, 3);  // guide done, ground guide under way: the lobby
  }
  void TearDown() override {
    // Callbacks a case left unanswered are dropped here, before the base fixture takes its own
    // state down.
    Pending().clear();
    LoginPhaseTest::TearDown();
  }

  // Installs a new player record in place of the one from SetUp. A case that wants another
  // destination calls it before EnterPlaying. The bit of value 2 in stateFlag means the guide is
  // done.
  void SetPlayer(std::uint64_t stateFlag, int groundGuideStep) {
    auto player = std::make_shared<PlayerData>();
    player->mRoleBaseData.ulStateFlag = stateFlag;
    player->mRoleBaseData.iGroundGuideStep = groundGuideStep;
    PlayerDataGLOBAL::mPlayerData = player;
  }
  // Boots, runs the login phase and enters Playing; the events start afresh.
  void EnterPlaying() {
    Boot();
    EnterLogin();
    ASSERT_TRUE(RunToLoginWindow());
    Events().clear();
    Main().ChangeGameStatus(EGameStatus::Playing);
  }
  // Answers a pending fetch; the events of the answer are returned.
  std::vector<std::string> Answer(const std::string& name, GLOBAL::Params params) {
    // The callback is moved out and its entry erased before it runs, because it asks for the next
    // step synchronously and so changes the map. Events are cleared just before the call, which
    // makes the returned list hold what this answer caused. The early return is needed since
    // EXPECT_NE reports a missing step without stopping.
    auto it = Pending().find(name);
    EXPECT_NE(it, Pending().end()) << name << " was not asked for";
    if (it == Pending().end()) return {};
    GLOBAL::Callback callback = std::move(it->second);
    Pending().erase(it);
    Events().clear();
    callback(params);
    std::vector<std::string> out;
    for (const Event& e : Events()) out.push_back(e.what);
    return out;
  }
  std::vector<std::string> Answer(const std::string& name, bool ok) {
    return Answer(name, GLOBAL::Params{ok});
  }
  // Answers every step up to (not including) the named one with ok.
  void AnswerUpTo(const std::string& last) {
    // AnswerUpTo("Activitys") answers Mail and MallGoods and leaves Activitys pending; with "Mail"
    // it answers nothing.
    for (const std::string& step : kChain) {
      if (step == last) return;
      Answer(step, true);
    }
  }
};

TEST_F(EnterGameSyncTest, StepsRunStrictlyOneAfterTheOtherThenTheLobbyOpens) {
  // Raised beforehand so that finding it false at the end proves that opening the lobby lowered
  // it.
  MainWndController::mOpenWndForEveryEnterGameFlag = true;
  EnterPlaying();
  EXPECT_EQ(Main().GameStatus(), EGameStatus::Playing);
  EXPECT_EQ(Count("Mail"), 1);
  EXPECT_EQ(Pending().size(), 1u);
  // Covers the first six steps, each of which must cause exactly one event, the request for its
  // successor. The last step has no successor and is checked separately.
  for (std::size_t i = 0; i + 1 < kChain.size(); ++i)
    EXPECT_THAT(Answer(kChain[i], true), ElementsAre(kChain[i + 1])) << kChain[i];
  EXPECT_THAT(Answer("HeroGame", true),
              ElementsAre("Mail.StartCheckRedPoint", "Window.HideActiveWnds", "Main.ShowWnd",
                          "BroadCast.Start", "FriendChat.Start", "Match.EnterGameSuccess"));
  EXPECT_FALSE(MainWndController::mOpenWndForEveryEnterGameFlag);
  EXPECT_EQ(FestivalActivityWndController::mFestivalActivityData, nullptr);
  EXPECT_THAT(Pending(), IsEmpty());
  EXPECT_EQ(Main().GameStatus(), EGameStatus::Playing);
}

// The answer is a full parameter list rather than a bool, so a case can also describe a malformed
// reply.
struct FailCase {
  const char* name;
  const char* step;
  GLOBAL::Params answer;
};

class SyncFailTest : public EnterGameSyncTest, public ::testing::WithParamInterface<FailCase> {};

// In MallGoodsFails, Mail is answered with true and MallGoods with false. The fail ending clears
// the two pollers and shows the tip; the change to Login then clears them a second time, along
// with the novice guide, all within the same call.
TEST_P(SyncFailTest, RequiredStepFailingShowsTip2303AndGoesBackToLogin) {
  const FailCase& c = GetParam();
  EnterPlaying();
  AnswerUpTo(c.step);
  // Then the entry into Login clears its managers again.
  EXPECT_THAT(Answer(c.step, c.answer), ElementsAre("BroadCast.Clear", "FriendChat.Clear", "Tips(3,2303)",
                                                    "Novice.Clear", "BroadCast.Clear", "FriendChat.Clear"));
  EXPECT_EQ(Main().GameStatus(), EGameStatus::Login);
  EXPECT_THAT(Pending(), IsEmpty());  // nothing further asked
  // The login phase runs again and reopens the login window.
  ASSERT_TRUE(RunToLoginWindow());
  EXPECT_EQ(Count("Main.ShowWnd"), 0);
}

// An empty list and the string "true" must count as a failure just as false does: a step passes on
// a real bool alone.
INSTANTIATE_TEST_SUITE_P(Cases, SyncFailTest,
                         ::testing::Values(FailCase{"MailFails", "Mail", {false}},
                                           FailCase{"MailAnswerMalformed", "Mail", {}},
                                           FailCase{"MailAnswerNotABool", "Mail", {std::string("true")}},
                                           FailCase{"MallGoodsFails", "MallGoods", {false}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mail and MallGoods are answered with true because they are required; the five steps after them
// are all refused, and each refusal must still lead to the next request.
TEST_F(EnterGameSyncTest, OptionalStepsFailingStillReachTheLobby) {
  EnterPlaying();
  AnswerUpTo("Activitys");
  EXPECT_THAT(Answer("Activitys", false), ElementsAre("Matches"));
  EXPECT_THAT(Answer("Matches", false), ElementsAre("LuckyTreasure"));
  EXPECT_THAT(Answer("LuckyTreasure", false), ElementsAre("RewardVideo"));
  EXPECT_THAT(Answer("RewardVideo", false), ElementsAre("HeroGame"));
  std::vector<std::string> end = Answer("HeroGame", false);
  EXPECT_THAT(end, ::testing::Contains("Main.ShowWnd"));
  EXPECT_EQ(Main().GameStatus(), EGameStatus::Playing);
}

struct DestinationCase {
  const char* name;
  std::uint64_t stateFlag;
  int groundGuideStep;
  std::vector<std::string> events;  // after the last answer
};

class SyncDestinationTest : public EnterGameSyncTest,
                            public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(SyncDestinationTest, PlayerRecordPicksTutorialLobbyOrFirstGround) {
  const DestinationCase& c = GetParam();
  SetPlayer(c.stateFlag, c.groundGuideStep);
  EnterPlaying();
  // A leftover ground number, so that the check for 0 below can tell a reset from a value that was
  // never set.
  RoomPlayPhase::Instance().mGroundID = 7;
  AnswerUpTo("HeroGame");
  EXPECT_THAT(Answer("HeroGame", true), ElementsAreArray(c.events));
  // Holds for StraightIntoGroundOne, where the step is 0 and the flag is 3, so 3 & 2 is not zero.
  // GuideNotFinished also has step 0, but 1 & 2 is 0, so it is left out.
  if (c.groundGuideStep == 0 && (c.stateFlag & 2)) {
    EXPECT_EQ(RoomPlayPhase::Instance().mGroundID, 0);
  }
}

const std::vector<std::string> kStartPollers = {"BroadCast.Start", "FriendChat.Start",
                                                "Match.EnterGameSuccess"};
// Puts a destination's own events between those common to all destinations. With({"Main.ShowWnd"})
// gives six: the red point check, the hiding of windows, the lobby, then the three pollers'
// events.
std::vector<std::string> With(std::vector<std::string> head) {
  head.insert(head.begin(), {"Mail.StartCheckRedPoint", "Window.HideActiveWnds"});
  head.insert(head.end(), kStartPollers.begin(), kStartPollers.end());
  return head;
}

// The guide bit is tested first: 0xFFFFFFFFFFFFFFFD has every bit set except the one of value 2,
// and it still leads to the tutorial although the ground step is 4. With the bit set, step 3 opens
// the lobby and step 0 goes straight to ground 1, which hides the windows a second time on its
// way.
INSTANTIATE_TEST_SUITE_P(
    Cases, SyncDestinationTest,
    ::testing::Values(
        // The tutorial; the pollers still start in the same call.
        DestinationCase{"GuideNotFinished", 1, 0, With({"Novice.Start"})},
        DestinationCase{"GuideNotFinishedGroundStepSet", 0xFFFFFFFFFFFFFFFDull, 4, With({"Novice.Start"})},
        DestinationCase{"GroundGuideUnderWay", 2, 3, With({"Main.ShowWnd"})},
        DestinationCase{"StraightIntoGroundOne", 2 | 1, 0,
                        With({"Novice.Clear", "Window.HideActiveWnds", "Background.ShowWnd(2)",
                              "Waiting.ShowWnd(100,false,none)", "Task.GotoGround(1)"})}),
    [](const auto& info) { return std::string(info.param.name); });

// Plays out two ways of abandoning a chain: a log-out in the middle of it, and a second entry into
// Playing while the first fetch is still open.
TEST_F(EnterGameSyncTest, LateAnswersOfAnAbandonedChainAreDropped) {
  EnterPlaying();
  Answer("Mail", true);
  // Forced log-out while the mall goods are on their way.
  Main().OnChangeAccount();
  EXPECT_THAT(Answer("MallGoods", true), IsEmpty());
  ASSERT_TRUE(RunToLoginWindow());

  // A new login: a new chain; an answer still owed to the old one changes nothing.
  Events().clear();
  Main().ChangeGameStatus(EGameStatus::Playing);
  EXPECT_THAT(Pending(), ::testing::SizeIs(1));
  // A copy is taken because the next entry asks for Mail again and overwrites this entry, which is
  // also why the map still holds one item afterwards.
  GLOBAL::Callback fresh = Pending()["Mail"];
  Main().ChangeGameStatus(EGameStatus::Playing);  // entered again: a third chain
  EXPECT_THAT(Pending(), ::testing::SizeIs(1));
  Events().clear();
  // The status is Playing at this point, so a check of the status alone would let this stale
  // answer through. It has to be recognised as belonging to the earlier chain; otherwise MallGoods
  // would be asked for here, ahead of the current chain's own Mail answer.
  fresh(GLOBAL::Params{true});
  EXPECT_THAT(Events(), IsEmpty());
  // The dropped answer must not have harmed the current chain, which still moves on when its own
  // answer comes.
  EXPECT_THAT(Answer("Mail", true), ElementsAre("MallGoods"));
}

}  // namespace
}  // namespace logintest
