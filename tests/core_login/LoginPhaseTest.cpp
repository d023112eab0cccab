#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/GLOBAL.h"
#include "game/UserLoginPhase.h"
#include "tables/TableCatalog.h"
#include "tables/ZR_ConstantConfig.h"
#include "resources/ResourceManager.h"
#include "popups/SysMessageWnd.h"
#include "windows/WindowManager.h"
#include "core_login/LoginTestKit.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "lobby/BackgroundWnd.h"

namespace logintest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

bool Has(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool AllPreloaded() {
  const auto& cached = WindowManager::Instance().mCachedObjMap;
  for (const auto& wnd : UserLoginPhase::PRELOAD_WINDOWS) {
    auto it = cached.find(wnd.id);
    if (it == cached.end() || !it->second) return false;
  }
  return true;
}

std::vector<std::string> Names(const std::vector<TableRead>& reads) {
  std::vector<std::string> names;
  for (const TableRead& r : reads) names.push_back(r.name);
  return names;
}

TEST(LoginTables, EveryTableOfTheLoginOrderIsInTheCatalogOnce) {
  for (std::string_view name : UserLoginPhase::LOGIN_TABLES) {
    EXPECT_NE(FindTableCatalogEntry(name), nullptr) << name;
    EXPECT_EQ(std::count(UserLoginPhase::LOGIN_TABLES.begin(), UserLoginPhase::LOGIN_TABLES.end(), name), 1)
        << name;
  }
  EXPECT_EQ(UserLoginPhase::LOGIN_TABLES[UserLoginPhase::TABLES_BEFORE_PROGRESS - 1], "ZR_MonthCardConfig");
  EXPECT_EQ(UserLoginPhase::LOGIN_TABLES[UserLoginPhase::TABLES_BEFORE_PROGRESS], "ZR_LotteryConfig");
}

TEST_F(LoginPhaseTest, FirstPassLoadsInOrderThenOpensTheLoginWindow) {
  Boot();
  ASSERT_NE(LoadWnd(), nullptr);
  EXPECT_TRUE(LoadWnd()->IsShow());  // since the splash
  engine::Ref<engine::GameObject> screen = LoadWnd()->WndNode();
  ASSERT_TRUE(screen);

  std::int64_t loginFrame = -1, uiOpenFrame = -1, preloadFrame = -1, emptyFrame = -1;
  double emptyTime = 0;
  float targetAtStep6 = 0;
  bool finishedBeforeLogin = false;
  mProbe = [&] {
    const std::int64_t f = Frame();
    if (loginFrame < 0 && Main().GameStatus() == EGameStatus::Login) loginFrame = f;
    if (uiOpenFrame < 0 && ResourceManager::Instance().uiAssetbundle) uiOpenFrame = f;
    if (preloadFrame < 0 && AllPreloaded()) preloadFrame = f;
    if (emptyFrame < 0 && engine::SceneManager::GetActiveSceneName() == UserLoginPhase::EMPTY_SCENE) {
      emptyFrame = f;
      emptyTime = engine::Time::time();
    }
    if (InitLoadingWnd* wnd = LoadWnd()) {
      if (Count("Background.ShowWnd(1)") == 2) targetAtStep6 = wnd->GetTargetProgress();
      finishedBeforeLogin = wnd->IsFinished();
      EXPECT_LE(wnd->GetProgress(), 1.0f);
    }
  };
  EnterLogin();
  ASSERT_TRUE(RunToLoginWindow());
  const std::int64_t shownFrame = FrameOf("Login.ShowWnd");
  const double shownTime = engine::Time::time();

  // Step 2 a frame after the entry: the tips, the bar's first target, the path data.
  EXPECT_EQ(FrameOf("Path.Start"), loginFrame + 1);
  // Step 3 once the path data is read: the UI bundle is static and opened.
  EXPECT_GT(uiOpenFrame, FrameOf("Path.End"));
  EXPECT_TRUE(Has(ResourceManager::Instance().mStaticAssetBundle, ResourceManager::UI_BUNDLE));

  // Step 5: every table once, in the login order, in one frame after the UI bundle opened;
  // the link table first, already read by step 3 for the UI bundle's folder.
  ASSERT_EQ(mTableReads.size(), UserLoginPhase::LOGIN_TABLES.size());
  EXPECT_THAT(Names(mTableReads), ElementsAreArray(UserLoginPhase::LOGIN_TABLES));
  const std::int64_t tableFrame = mTableReads.back().frame;
  EXPECT_GT(tableFrame, uiOpenFrame);
  EXPECT_GT(mTableReads[0].frame, FrameOf("Path.End"));
  EXPECT_LE(mTableReads[0].frame, uiOpenFrame);
  for (std::size_t i = 0; i < mTableReads.size(); ++i) {
    const TableRead& r = mTableReads[i];
    if (i > 0) {
      EXPECT_EQ(r.frame, tableFrame) << r.name;
    }
    EXPECT_FLOAT_EQ(r.targetProgress, i < UserLoginPhase::TABLES_BEFORE_PROGRESS ? 0.5f : 0.8f) << r.name;
    EXPECT_EQ(r.timeZone, 0) << r.name;
    EXPECT_FALSE(r.tableBundleBlocked) << r.name;
  }
  // ... then the zone offset (650 hundredths of an hour: 6 h 30 min), the black list and the
  // four layouts, in that same frame; the lobby's layout from the UI bundle.
  EXPECT_EQ(GLOBAL::s_lTimeZone, 23'400'000);
  EXPECT_TRUE(Has(ResourceManager::Instance().mBlackListAssetBundle, ResourceManager::TABLE_BUNDLE));
  EXPECT_EQ(preloadFrame, tableFrame);
  engine::GameObject* lobby = WindowManager::Instance().mCachedObjMap[EWindowId::MainWnd].Get();
  ASSERT_NE(lobby, nullptr);
  EXPECT_NE(lobby->FindChild("FromBundle"), nullptr);

  // Step 6: the background again, the bar sent to 100 and run to its end.
  ASSERT_EQ(Count("Background.ShowWnd(1)"), 2);
  EXPECT_GT(FramesOf("Background.ShowWnd(1)").back(), tableFrame);
  EXPECT_FLOAT_EQ(targetAtStep6, UserLoginPhase::PROGRESS_DONE);
  EXPECT_TRUE(finishedBeforeLogin);

  // Step 7: the old scene is gone, and a second passes before step 8.
  EXPECT_FALSE(mOldSceneObject);
  EXPECT_GT(emptyFrame, tableFrame);
  EXPECT_GE(shownTime - emptyTime, UserLoginPhase::SCENE_SETTLE_SECONDS - 1e-9);
  EXPECT_LT(shownTime - emptyTime, UserLoginPhase::SCENE_SETTLE_SECONDS + 2 * kDt);

  // Step 8: login window shown, lobby hidden, loading screen closed and destroyed.
  EXPECT_EQ(FrameOf("Main.HideWnd"), shownFrame);
  EXPECT_EQ(UserLoginPhase::Instance().mState, UserLoginPhase::EStatus::Login);
  EXPECT_FALSE(UserLoginPhase::systemLoading);
  EXPECT_EQ(LoadWnd(), nullptr);
  Step();
  EXPECT_FALSE(screen);
  EXPECT_EQ(Count("Login.ShowWnd"), 1);
}

TEST_F(LoginPhaseTest, LaterEntryLoadsNothingAndOpensTheLoginWindowAfterTheSceneCheckAndOneSecond) {
  Boot();
  EnterLogin();
  ASSERT_TRUE(RunToLoginWindow());
  const std::size_t tableReads = mTableReads.size();
  const std::size_t bundles = ResourceManager::Instance().mBundleList.size();
  const auto& path = static_cast<RecPath&>(ZR_PathManager::Instance());
  ASSERT_EQ(path.mStarted, 1);

  const double entered = engine::Time::time();
  Main().OnChangeAccount();
  EXPECT_EQ(UserLoginPhase::Instance().mState, UserLoginPhase::EStatus::SystemInit);
  ASSERT_TRUE(RunToLoginWindow(2));
  const double elapsed = engine::Time::time() - entered;

  EXPECT_EQ(mTableReads.size(), tableReads);
  EXPECT_EQ(path.mStarted, 1);
  EXPECT_EQ(ResourceManager::Instance().mBundleList.size(), bundles);
  EXPECT_EQ(Count("Background.ShowWnd(1)"), 2);  // no loading screen any more
  EXPECT_EQ(LoadWnd(), nullptr);
  // One frame to the first step, the end of that frame, then one second ("Empty" is active).
  EXPECT_GE(elapsed, kDt + UserLoginPhase::SCENE_SETTLE_SECONDS - 1e-9);
  EXPECT_LE(elapsed, 2 * kDt + UserLoginPhase::SCENE_SETTLE_SECONDS + 1e-9);
  EXPECT_EQ(UserLoginPhase::Instance().mState, UserLoginPhase::EStatus::Login);
}

TEST_F(LoginPhaseTest, LaterEntryReadsThePathFileAgainUntilItLoads) {
  auto& path = static_cast<RecPath&>(ZR_PathManager::Instance());
  path.mSucceeds = false;
  Boot();
  EnterLogin();
  ASSERT_TRUE(RunToLoginWindow());
  ASSERT_EQ(path.mStarted, 1);
  const std::size_t tableReads = mTableReads.size();

  // The failed file is read again on the next pass, alone: the tables stay as loaded.
  path.mSucceeds = true;
  Main().OnChangeAccount();
  ASSERT_TRUE(RunToLoginWindow(2));
  EXPECT_EQ(path.mStarted, 2);
  EXPECT_EQ(path.mFinished, 2);
  EXPECT_TRUE(path.LoadPathDataSuccess());
  EXPECT_EQ(mTableReads.size(), tableReads);

  // Loaded now: later passes leave it.
  Main().OnChangeAccount();
  ASSERT_TRUE(RunToLoginWindow(3));
  EXPECT_EQ(path.mStarted, 2);
}

struct FestivalCase {
  const char* name;
  bool festivalSwitch;
  bool linked;
  bool loaded;
};

class FestivalTest : public LoginPhaseTest, public ::testing::WithParamInterface<FestivalCase> {};

TEST_P(FestivalTest, FestivalBundleOnlyWithTheSwitchAndALinkedFolder) {
  const FestivalCase& c = GetParam();
  if (!c.linked) mLinks.pop_back();
  BackgroundWnd::IS_SHOW_FESTIVALEFFECT = c.festivalSwitch;
  Boot();
  EnterLogin();
  ASSERT_TRUE(RunToLoginWindow());
  const auto& bundles = ResourceManager::Instance().mBundleList;
  EXPECT_EQ(Has(bundles, UserLoginPhase::FESTIVAL_BUNDLE), c.loaded);
  EXPECT_EQ(ResourceManager::Instance().mFileMap.count("festival_fx"), c.loaded ? 1u : 0u);
  EXPECT_EQ(mTableReads.size(), UserLoginPhase::LOGIN_TABLES.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, FestivalTest,
                         ::testing::Values(FestivalCase{"Off", false, true, false},
                                           FestivalCase{"OnAndLinked", true, true, true},
                                           FestivalCase{"OnButNotLinked", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginPhaseTest, MissingUiBundleFolderIsReportedAndLoadingGoesOn) {
  mLinks = {};
  Boot();
  EnterLogin();
  ASSERT_TRUE(RunToLoginWindow());
  EXPECT_TRUE(Logged(UserLoginPhase::ERROR_NO_UI_BUNDLE_PATH));
  EXPECT_EQ(ResourceManager::Instance().uiAssetbundle, nullptr);
  EXPECT_EQ(mTableReads.size(), UserLoginPhase::LOGIN_TABLES.size());
  // The lobby's layout is in no bundle and not built in: it could not be preloaded.
  EXPECT_EQ(WindowManager::Instance().mCachedObjMap.count(EWindowId::MainWnd), 0u);
  EXPECT_EQ(WindowManager::Instance().mCachedObjMap.count(EWindowId::GemMazeWnd), 1u);
}

// Every subsystem reads the constant row: without it the phase stops with a message box
// instead of opening the login window, the zone offset stays, and the answer ends the client.
TEST_F(LoginPhaseTest, WithoutTheConstantRowThePhaseStopsWithAMessageBox) {
  mServeConstant = false;
  GLOBAL::s_lTimeZone = 12345;
  Boot();
  EnterLogin();
  ASSERT_TRUE(StepUntil([&] { return SysMessageWndController::Instance().IsAsking(); }));
  EXPECT_EQ(SysMessageWndController::Instance().mMsg.content, UserLoginPhase::TablesErrorText());
  EXPECT_TRUE(SysMessageWndController::Instance().mMsg.mask);
  EXPECT_EQ(LoadWnd()->GetTips(), UserLoginPhase::TablesErrorText());
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_EQ(Count("Login.ShowWnd"), 0);
  EXPECT_EQ(GLOBAL::s_lTimeZone, 12345);
  EXPECT_TRUE(Logged("no constant row"));
  // The rows of zeros stand in for whoever still asks, and the missing row is logged once.
  ASSERT_NE(ZR_ConstantConfigManager::Instance().Const(), nullptr);
  EXPECT_EQ(ZR_ConstantConfigManager::Instance().Const()->TimeZone, 0);
  EXPECT_FALSE(ZR_ConstantConfigManager::Instance().HasConst());
  EXPECT_EQ(std::count_if(mLogs.begin(), mLogs.end(),
                          [](const std::string& l) { return l == "ZR_ConstantConfig Not Found!ID:1"; }),
            1);

  SysMessageWndController::Instance().OnOK();
  EXPECT_TRUE(engine::Application::quitRequested);
  engine::Application::quitRequested = false;
}

// The client going back to login drops the questions that still wait for their turn.
TEST_F(LoginPhaseTest, BoxesStillWaitingWhenTheClientGoesBackToLoginAreDropped) {
  Boot();
  EnterLogin();
  ASSERT_TRUE(RunToLoginWindow());
  SysMessageWndController& box = SysMessageWndController::Instance();
  int asked = 0;
  auto count = [&](bool, std::shared_ptr<GLOBAL::Params>) { ++asked; };
  box.ShowNormalMsg1("first", count, true, nullptr);
  box.ShowNormalMsg1("second", count, true, nullptr);
  ASSERT_TRUE(box.IsAsking());
  ASSERT_EQ(box.mWaiting.size(), 1u);
  Main().OnChangeAccount();
  EXPECT_TRUE(box.mWaiting.empty());
  box.OnOK();  // the box on screen is still answered
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(box.mMsg.content, "first");
  EXPECT_FALSE(box.IsAsking());
}

TEST_F(LoginPhaseTest, WithoutAnEmptySceneTheLoginWindowStillOpens) {
  mRegisterEmptyScene = false;
  Boot();
  EnterLogin();
  ASSERT_TRUE(RunToLoginWindow());
  EXPECT_TRUE(Logged("no scene named Empty"));
  EXPECT_TRUE(mOldSceneObject);  // no scene was loaded
}

TEST_F(LoginPhaseTest, ReEntryDuringTheSystemLoadingRunsOneLoadingToItsEnd) {
  Boot();
  EnterLogin();
  ASSERT_TRUE(StepUntil([&] { return Count("Path.Start") == 1; }));
  // Back to Login while the path data is being read: the first task is dropped, the
  // system loading starts over in the new one.
  Main().OnChangeAccount();
  ASSERT_TRUE(RunToLoginWindow());
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_EQ(Count("Login.ShowWnd"), 1);
  EXPECT_EQ(Count("Path.Start"), 2);
  EXPECT_THAT(Names(mTableReads), ElementsAreArray(UserLoginPhase::LOGIN_TABLES));
  EXPECT_EQ(LoadWnd(), nullptr);
}

}  // namespace
}  // namespace logintest
