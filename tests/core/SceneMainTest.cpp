/*
 * Drives the entry object through engine test frames and checks its status changes, the order of
 * its manager calls, its focus handling and its server clock. Recorders stand in for the managers
 * and append each call to one shared trace, so a test clears the trace, acts and compares what was
 * added. Boot builds the scene and runs the frame in which Start happens; ReachLogin and
 * ReachPlaying go on from there and rely on a Boot without the movie. Time moves only through
 * Frames, so a delay is counted in frames: one second is four of them.
 */
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Base_GameSDKProvider.h"
#include "foundation/GLOBAL.h"
#include "platform/PlatformManager.h"
#include "core/Recorders.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "engine/Engine.h"
#include "lobby/NoticeWndController.h"
#include "player/LoginWndController.h"
#include "support/EngineTest.h"
#include "support/TestSandbox.h"

using coretest::Trace;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Frames of a quarter second keep every clock reading exact.
constexpr double kDt = 0.25;

class SceneMainTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    coretest::InstallRecorders();
  }

  // Builds the start-up scene and runs the first frame, in which the entry object starts.
  void Boot(bool withMovie) {
    // Start picks the splash path by this flag, so it has to be set before the first frame runs.
    GLOBAL::ShowSplashCompeny = withMovie;
    scene = coretest::BuildStartScene();
    // The hook goes in between building the scene, which already runs Awake, and the first frame,
    // in which Start plays the movie. Set any later, it would miss the one call. The call is
    // flattened to text such as "openvideo.mp4 white nocontrols".
    scene.main->mMoviePlayer = [this](const std::string& file, engine::Color bg, bool controls) {
      movieCalls.push_back(file + (bg == engine::Color::White() ? " white" : " other") +
                           (controls ? " controls" : " nocontrols"));
    };
    Frames(1, kDt);
  }
  SceneMain& Main() { return *scene.main; }
  EGameStatus Status() { return Main().GameStatus(); }

  // Runs one frame and gives what the recorders saw in it.
  std::vector<std::string> Step() {
    // Clearing first limits the result to this one frame. The trace is returned by value, so a
    // later clear does not change what the caller holds.
    Trace().clear();
    Frames(1, kDt);
    return Trace();
  }
  void ReachLogin() {
    // Faking a finished update lets the next frame's version check move on to Login. This works
    // only from CheckVersion, where Boot(false) leaves the client, since the version manager is
    // not run in the splash.
    ZR_VersionManager::Instance().mStatus = ZR_VersionManager::UpdateStatus::Finish;
    Frames(1, kDt);
    // A fatal assertion leaves only this helper, not the calling test, which then goes on and
    // reports further failures of its own.
    ASSERT_EQ(Status(), EGameStatus::Login);
  }
  void ReachPlaying() {
    ReachLogin();
    Main().ChangeGameStatus(EGameStatus::Playing);
    ASSERT_EQ(Status(), EGameStatus::Playing);
  }
  coretest::RecRoomPlayPhase& Room() {
    // The cast holds only while the recorder from SetUp is the installed room phase. A test that
    // installs a different type must not use this accessor.
    return static_cast<coretest::RecRoomPlayPhase&>(RoomPlayPhase::Instance());
  }
  coretest::RecBackground& Background() {
    return static_cast<coretest::RecBackground&>(BackgroundWndController::Instance());
  }

  coretest::StartScene scene;
  std::vector<std::string> movieCalls;
};

// These four updates open the frame in each status tested here; the steps of the status itself
// come after them.
const std::vector<std::string> kAlways = {"Resource.Update", "Window.Update", "Network.Update",
                                          "Sound.Update"};

// The first list is taken by value, so the shared constants are extended in a copy and stay
// unchanged.
std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Compared as an exact sequence, so a step that is added, dropped or moved in the Login entry
// fails several tests. The login phase is initialised in the middle, after the match data is
// cleared and before the guide and the chats are.
const std::vector<std::string> kLoginEntry = {"Resource.ClearPreloadResourceList",
                                              "Resource.ManageResources(false)",
                                              "PlayerData.Clear",
                                              "BigTurntable.Clear",
                                              "Mail.Clear",
                                              "Match.Clear",
                                              "UserLoginPhase.Init",
                                              "NoviceGuide.Clear",
                                              "BroadCast.Clear",
                                              "FriendChat.Clear"};

TEST_F(SceneMainTest, WakeAppliesTheEngineSettings) {
  scene = coretest::BuildStartScene();  // Awake runs as the component is added
  EXPECT_EQ(engine::Application::qualityLevel, 3);
  EXPECT_EQ(engine::Application::maximumLODLevel, 300);
  EXPECT_EQ(engine::Application::vSyncCount, 0);
  EXPECT_EQ(engine::Application::targetFrameRate, 60);
  EXPECT_TRUE(engine::Application::screenNeverSleeps);
  EXPECT_EQ(SceneMain::Instance(), nullptr);  // not before Start
}

TEST_F(SceneMainTest, StartInitialisesTheManagersInOrder) {
  Boot(true);
  const std::vector<std::string> order = {
      "Platform.Initialize",     "Version.Initialize",      "Sound.Initialize",
      "Resource.Initialize",     "Message.Initialize",      "Window.Initialize",
      "Network.Initialize",      "Fish.Initialize",         "Path.Initialize",
      "Shoal.Initialize",        "Buff.Initialize",         "PlayerData.Initialize",
      "BigTurntable.Initialize", "Mail.Initialize",         "NoviceGuide.Initialize",
      "DrillEffect.Initialize",  "BulletEffect.Initialize", "NoticeWndController.SysInit",
      "BroadCast.Initialize",    "Match.Initialize",        "FriendChat.Initialize",
      "Background.ShowWnd(1)"};
  // Guards the iterator range below, which would run past the end of a shorter trace. Only the
  // front is compared, because the same frame adds further calls after the start.
  ASSERT_GE(Trace().size(), order.size());
  EXPECT_EQ(std::vector<std::string>(Trace().begin(), Trace().begin() + order.size()), order);
  EXPECT_TRUE(NoticeWndController::mFirstFlag);
  EXPECT_EQ(SceneMain::Instance(), &Main());
  // Both the version manager and the resource manager mark the coarse phase as Init.
  EXPECT_EQ(SceneMain::XEGameStatus(), SceneMain::EXEGameStatus::Init);
}

TEST_F(SceneMainTest, StartKeepsTheSceneObjectsAcrossLoads) {
  // Loading this empty scene destroys the objects that were not marked to be kept, which is what
  // the checks after the load tell apart.
  engine::SceneManager::RegisterScene("Empty", [] {});
  Boot(true);
  EXPECT_FALSE(scene.movie->GetActiveSelf());
  EXPECT_FALSE(scene.ad->GetActiveSelf());
  engine::SceneManager::LoadScene("Empty");
  EXPECT_TRUE(scene.entry);
  EXPECT_TRUE(scene.movie);
  EXPECT_TRUE(scene.webView);
  EXPECT_TRUE(scene.ad);
  // The control case: it proves that the load does destroy objects, so the survivors above were
  // really kept by Start.
  EXPECT_FALSE(scene.other);
  EXPECT_EQ(SceneMain::Instance(), &Main());
}

TEST_F(SceneMainTest, SplashWithMovieReachesInitSdkAfterOneSecondAndDropsTheMovieOneSecondLater) {
  Boot(true);  // started at 0.25 s
  EXPECT_EQ(Status(), EGameStatus::SplashCompany);
  EXPECT_THAT(movieCalls, ElementsAre("openvideo.mp4 white nocontrols"));
  // The background recorder took these readings inside ShowWnd, which shows that the loading
  // window was already up when the background appeared.
  EXPECT_EQ(Background().mStatusAtShow, EGameStatus::SplashCompany);
  EXPECT_TRUE(Background().mLoadingShownAtShow);
  InitLoadingWnd* loading = ZR_VersionManager::Instance().mLoadWnd.get();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->GetTips(), SceneMain::SPLASH_TIPS);

  EXPECT_EQ(Step(), kAlways);  // 0.5
  // Two quarter-second frames bring the clock to 1.0 s, only 0.75 s after the start at 0.25 s, so
  // the splash must still hold.
  Frames(2, kDt);              // 1.0
  EXPECT_EQ(Status(), EGameStatus::SplashCompany);
  // 1.25: one second after the start the platform init runs and the official provider
  // moves on to the version check inside it, so the version manager runs in this frame.
  EXPECT_EQ(Step(), Plus(kAlways, {"Version.Update"}));
  EXPECT_EQ(Status(), EGameStatus::CheckVersion);
  EXPECT_TRUE(scene.movie);
  // The movie's second is counted from 1.25 s, when the platform init ran. At 2.0 s only 0.75 s of
  // it have passed; the next frame completes it at 2.25 s.
  Frames(3, kDt);  // 2.0
  EXPECT_TRUE(scene.movie);
  Frames(1, kDt);  // 2.25
  EXPECT_FALSE(scene.movie);
  EXPECT_FALSE(Main().mOpenMovieObj);
}

// Without the movie there is no one-second wait: the splash, the platform init and the move to the
// version check all happen inside the first frame, before the background is shown.
TEST_F(SceneMainTest, SplashWithoutMovieIsAlreadyInCheckVersionWhenTheLoadingWindowShows) {
  Boot(false);
  EXPECT_THAT(movieCalls, IsEmpty());
  EXPECT_EQ(Status(), EGameStatus::CheckVersion);
  EXPECT_EQ(Background().mStatusAtShow, EGameStatus::CheckVersion);
  EXPECT_TRUE(Background().mLoadingShownAtShow);
  EXPECT_EQ(Background().mStyle, 1);
  EXPECT_FALSE(scene.movie);  // destroyed at once
  EXPECT_EQ(ZR_VersionManager::Instance().mLoadWnd->GetTips(), SceneMain::SPLASH_TIPS);
}

// A provider whose init phase fails leaves the client in InitSDK with the loading window up.
class FailingProvider : public Base_GameSDKProvider {
 public:
  // Reports the failure from inside the call, so the status is settled within the frame that
  // starts the platform init.
  void InitPhase() override { FinishInitPhase(EStatusCode::InitPhase_Failed); }
};
class FailingPlatform : public PlatformManager {
 public:
  void Initialize() override {
    mSDKProvider = std::make_unique<FailingProvider>();
    // The provider and its callback are set before the base Initialize runs. The lambda captures
    // this, which holds because the provider is a member of the same manager.
    mSDKProvider->SetCallback_FinishInitPhase([this](EStatusCode c) { FinishInitPhase(c); });
    PlatformManager::Initialize();
  }
};

TEST_F(SceneMainTest, FailedPlatformInitStaysInInitSdk) {
  // Replaces the recorder from SetUp and has to come before Boot, whose first frame initialises
  // the platform manager.
  PlatformManager::Install<FailingPlatform>();
  Boot(false);
  EXPECT_EQ(Status(), EGameStatus::InitSDK);
  EXPECT_TRUE(ZR_VersionManager::Instance().mLoadWnd->IsShow());
  EXPECT_EQ(Step(), kAlways);
  // Ten more seconds show that no timer or retry moves the client out of InitSDK.
  Frames(40, kDt);
  EXPECT_EQ(Status(), EGameStatus::InitSDK);
}

TEST_F(SceneMainTest, EachStatusRunsItsFrameSteps) {
  Boot(false);
  EXPECT_EQ(Step(), Plus(kAlways, {"Version.Update"}));

  ZR_VersionManager::Instance().mStatus = ZR_VersionManager::UpdateStatus::Finish;
  // The switch happens within the frame: the version manager still updates, then the whole Login
  // entry runs. The login phase gets its first update only in the next frame.
  EXPECT_EQ(Step(), Plus(Plus(kAlways, {"Version.Update"}), kLoginEntry));
  EXPECT_EQ(Status(), EGameStatus::Login);
  // Entering Login leaves the coarse phase at Init; it changes with Playing.
  EXPECT_EQ(SceneMain::XEGameStatus(), SceneMain::EXEGameStatus::Init);

  EXPECT_EQ(Step(), Plus(kAlways, {"UserLoginPhase.Update"}));

  Main().ChangeGameStatus(EGameStatus::Playing);
  EXPECT_EQ(SceneMain::XEGameStatus(), SceneMain::EXEGameStatus::Playing);
  EXPECT_EQ(Step(),
            Plus(kAlways, {"RoomPlayPhase.Update", "ServerTime.Update", "Mail.Update", "NoviceGuide.Update",
                           "BroadCast.Update", "FriendChat.Update", "Match.Update"}));
}

TEST_F(SceneMainTest, LoginEntryResetsTheLoginFlowAndClearsInOrder) {
  Boot(false);
  // A value other than None, so that the reset by the Login entry can be seen.
  LoginWndController::mLoginStatu = ELoginStatus::Logining;
  Trace().clear();
  Main().ChangeGameStatus(EGameStatus::Login);
  EXPECT_EQ(Trace(), kLoginEntry);
  EXPECT_EQ(LoginWndController::mLoginStatu, ELoginStatus::None);
}

TEST_F(SceneMainTest, LoginWhileInLoginDoesNothing) {
  Boot(false);
  ReachLogin();
  // Left as a marker: if the repeated request ran the entry again, a login under way would be
  // thrown back to None.
  LoginWndController::mLoginStatu = ELoginStatus::Logining;
  Trace().clear();
  Main().ChangeGameStatus(EGameStatus::Login);
  EXPECT_THAT(Trace(), IsEmpty());
  EXPECT_EQ(LoginWndController::mLoginStatu, ELoginStatus::Logining);
}

TEST_F(SceneMainTest, RestartAndChangeAccountPassThroughNoneIntoAFreshLogin) {
  Boot(false);
  ReachLogin();
  Trace().clear();
  // The status is already Login, and a plain change to Login would be ignored here. The full entry
  // in the trace proves that the restart gets past that guard.
  Main().RestartGame();
  EXPECT_EQ(Trace(), Plus({"Window.HideActiveWnds"}, kLoginEntry));
  EXPECT_EQ(Status(), EGameStatus::Login);

  Main().ChangeGameStatus(EGameStatus::Playing);
  Trace().clear();
  Main().OnChangeAccount();
  EXPECT_EQ(Trace(), kLoginEntry);  // callers hide their own windows
  EXPECT_EQ(Status(), EGameStatus::Login);
}

TEST_F(SceneMainTest, PlayingHasNoGuardAndRepeatsItsEntry) {
  Boot(false);
  ReachLogin();
  // Must be in place before Playing is entered, so that the sync ends within the call and its
  // closing steps are in the trace without a frame being run.
  coretest::InstallAnsweringSync();
  Trace().clear();
  Main().ChangeGameStatus(EGameStatus::Playing);
  // A marker that the second entry must wipe: the room phase's init sets it back to 0.
  RoomPlayPhase::Instance().mGroundID = 7;
  Main().ChangeGameStatus(EGameStatus::Playing);
  // Each entry runs the room phase's init and the whole enter-game sync again (its fetches
  // answer at once here, so each sync ends by hiding every window, showing the lobby, which
  // puts up the lobby's background, and starting the friend-chat manager, whose start begins
  // with its clear).
  EXPECT_THAT(Trace(), ElementsAre("RoomPlayPhase.Init", "Window.HideActiveWnds", "Background.ShowWnd(2)",
                                   "FriendChat.Clear", "RoomPlayPhase.Init", "Window.HideActiveWnds",
                                   "Background.ShowWnd(2)", "FriendChat.Clear"));
  EXPECT_EQ(RoomPlayPhase::Instance().mGroundID, 0);
  EXPECT_EQ(LoginWndController::mLoginStatu, ELoginStatus::Logined);
}

TEST_F(SceneMainTest, StatusesThatAreNeverEnteredChangeNothing) {
  Boot(false);
  ReachLogin();
  // The last two values lie outside the named statuses and must be ignored like the others. The
  // loop stays in Login throughout, so each value is tried from the same state.
  for (EGameStatus s : {EGameStatus::None, EGameStatus::ReConnect, EGameStatus::Waiting,
                        static_cast<EGameStatus>(42), static_cast<EGameStatus>(-1)}) {
    Trace().clear();
    Main().ChangeGameStatus(s);
    EXPECT_EQ(Status(), EGameStatus::Login) << static_cast<int>(s);
    EXPECT_THAT(Trace(), IsEmpty()) << static_cast<int>(s);
  }
}

TEST_F(SceneMainTest, CheckVersionIsNotReEnteredOnceTheUpdateFinished) {
  Boot(false);
  ReachLogin();
  // ReachLogin left the version manager at Finish, and with that the request is refused and Login
  // stays.
  Main().ChangeGameStatus(EGameStatus::CheckVersion);
  EXPECT_EQ(Status(), EGameStatus::Login);
}

struct FocusCase {
  const char* name;
  int groundId;
  RoomPlayPhase::PlayStatus roomStatus;
  // Passed as the length of one single frame between losing and regaining focus.
  double awaySeconds;
  int backToFront;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FocusCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class SceneMainFocusTest : public SceneMainTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(SceneMainFocusTest, FocusRegainedAfterMoreThanTwentySecondsWhilePlayingResyncsTheRoom) {
  const FocusCase& c = GetParam();
  Boot(false);
  ReachPlaying();
  // Set after ReachPlaying, because entering Playing runs the room phase's init, which resets the
  // ground id to 0 and would turn the case into the lobby one.
  Room().mGroundID = c.groundId;
  Room().mStatus = c.roomStatus;
  engine::Engine::SendApplicationFocus(false);
  Frames(1, c.awaySeconds);
  engine::Engine::SendApplicationFocus(true);
  EXPECT_EQ(Room().mBackToFontCount, c.backToFront);
}

// The limit is exclusive: 20.0 s gives no resync and 20.25 s gives one. The last two cases are
// away long enough but lack a room or are still syncing. The case names become test names, so they
// may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneMainFocusTest,
    ::testing::Values(FocusCase{"Away25sPlaying", 3, RoomPlayPhase::PlayStatus::PLAY_ROOM, 25.0, 1},
                      FocusCase{"AwayExactly20s", 3, RoomPlayPhase::PlayStatus::PLAY_ROOM, 20.0, 0},
                      FocusCase{"AwayJustOver20s", 3, RoomPlayPhase::PlayStatus::PLAY_ROOM, 20.25, 1},
                      FocusCase{"InTheLobby", 0, RoomPlayPhase::PlayStatus::PLAY_ROOM, 25.0, 0},
                      FocusCase{"StillSyncing", 3, RoomPlayPhase::PlayStatus::SYNC_ROOM, 25.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneMainTest, LosingFocusAlsoRestartsTheTwentySecondMeasure) {
  Boot(false);
  ReachPlaying();
  Room().mGroundID = 3;
  Room().mStatus = RoomPlayPhase::PlayStatus::PLAY_ROOM;
  engine::Engine::SendApplicationFocus(false);
  Frames(1, 15.0);
  engine::Engine::SendApplicationFocus(false);
  Frames(1, 15.0);
  engine::Engine::SendApplicationFocus(true);  // 30 s since the first loss, 15 s since the last
  EXPECT_EQ(Room().mBackToFontCount, 0);
}

TEST_F(SceneMainTest, QuitClearsTheNetworkManagerAndPauseDoesNothing) {
  Boot(false);
  // Drops the calls of the boot, so that what follows holds only the reactions to pause and quit.
  Trace().clear();
  engine::Engine::SendApplicationPause(true);
  engine::Engine::SendApplicationPause(false);
  EXPECT_THAT(Trace(), IsEmpty());
  engine::Engine::SendApplicationQuit();
  EXPECT_THAT(Trace(), ElementsAre("Network.Clear"));
}

TEST_F(SceneMainTest, ServerTimeStampAdvancesWithRealTime) {
  Boot(false);                               // real time 0.25 s
  EXPECT_EQ(Main().ServerTimeStamp(), 250);  // before any write: the time since start
  Main().SetServerTimeStamp(1'000'000);
  Frames(10, kDt);
  EXPECT_EQ(Main().ServerTimeStamp(), 1'002'500);
}

// The stamp is the server's, so it may sit at the end of its range: the clock stops there.
TEST_F(SceneMainTest, ServerTimeStampStopsAtTheLastStamp) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  Boot(false);
  // Ten frames add 2500 ms. From kMax - 1000 that would pass the end of the range by 1500, and
  // signed overflow is undefined, so the sum has to be limited before it is made.
  const struct {
    std::int64_t set, after;
  } cases[] = {{1'000'000, 1'002'500}, {kMax - 1000, kMax}, {kMax, kMax}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    // Each write starts the measure anew, so the 2.5 s of an earlier case do not count in the
    // next.
    Main().SetServerTimeStamp(c.set);
    Frames(10, kDt);
    EXPECT_EQ(Main().ServerTimeStamp(), c.after);
  }
}

TEST_F(SceneMainTest, ServerTimeStampStaysExactAfterALongRun) {
  Boot(false);
  Frames(1, 1e7);  // some 116 days: a single-precision clock would step by whole seconds
  Main().SetServerTimeStamp(1'000'000);
  Frames(1, 2.5);
  EXPECT_EQ(Main().ServerTimeStamp(), 1'002'500);
}

TEST_F(SceneMainTest, ServerTimeStampTruncatesToWholeMilliseconds) {
  Boot(false);
  Main().SetServerTimeStamp(5'000);
  constexpr double kStep = 1.0 / 1024;  // 0.9765625 ms, exact in binary
  Frames(1, kStep);
  EXPECT_EQ(Main().ServerTimeStamp(), 5'000);
  // Two steps make 1.953125 ms, which truncates to 1. Cutting each frame to whole milliseconds
  // would lose both parts and stay at 5'000, so the fraction must be carried.
  Frames(1, kStep);
  EXPECT_EQ(Main().ServerTimeStamp(), 5'001);
}

// The reference lives in the suspended coroutine, so the counter must outlive the task. In the
// test below it does, as the task ends before the function returns.
engine::Task WaitThenMark(int& marks) {
  co_await engine::WaitForSeconds{1.0};
  ++marks;
}

TEST_F(SceneMainTest, InnerTasksRunOnTheEntryObjectAndSurviveSceneLoads) {
  engine::SceneManager::RegisterScene("Empty", [] {});
  Boot(false);
  int marks = 0;
  EXPECT_NE(Main().StartInnerTask(WaitThenMark(marks)), 0u);
  engine::SceneManager::LoadScene("Empty");
  // Three frames are 0.75 s of the one-second wait; the fourth completes it. The scene load in
  // between must neither end the task nor restart its wait.
  Frames(3, kDt);
  EXPECT_EQ(marks, 0);
  Frames(1, kDt);
  EXPECT_EQ(marks, 1);
}

TEST_F(SceneMainTest, StartCopesWithAMissingSceneObject) {
  GLOBAL::ShowSplashCompeny = true;
  engine::testing::PointStartUpAtNoServer();  // its update reaches no server
  // Only the entry object exists, with no movie, web view or ad object for Start to find.
  engine::GameObject& entry = engine::GameObject::Create("Main");
  SceneMain& main = entry.AddComponent<SceneMain>();
  Frames(1, kDt);
  EXPECT_EQ(main.GameStatus(), EGameStatus::SplashCompany);
  // Runs to 2.25 s, past both the platform init at 1.25 s and the moment the movie would be
  // dropped, so both steps meet the missing object.
  Frames(8, kDt);
  EXPECT_EQ(main.GameStatus(), EGameStatus::CheckVersion);
}

}  // namespace
