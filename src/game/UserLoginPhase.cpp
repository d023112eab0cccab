/*
 * Takes the client from the game status Login to an open login window, as one chain of coroutine
 * tasks. Init starts LoadingTask on the entry object. While the static systemLoading is still
 * true, that task runs SystemLoading, which reads paths, bundles and tables one after another
 * through RunOnEntry. LoadingTask then checks the constant row, waits for the progress bar,
 * changes to the empty scene and calls ChangeStatus. The two task ids and mSystemLoadingRunning
 * let StopTasks cut this chain at a wait and have an unfinished system loading repeated. Update
 * only moves the bar while the state is SystemInit.
 */
#include "game/UserLoginPhase.h"

#include <string>

#include "foundation/GLOBAL.h"
#include "update/InitLoadingWnd.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "tables/BundleLinked.h"
#include "tables/TableCatalog.h"
#include "tables/ZR_ConstantConfig.h"
#include "resources/ResourceManager.h"
#include "popups/SysMessageWnd.h"
#include "windows/WindowManager.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Registry.h"
#include "lobby/BackgroundWnd.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/MainWndController.h"
#include "player/LoginWndController.h"
#include "room/fish/ZR_PathManager.h"

bool UserLoginPhase::systemLoading = true;

namespace {
// Registers the reset while static objects are initialised. The comma expression throws away the
// result of AddReset and yields true, which gives the constant its value. After a reset the next
// pass does the full system loading again.
[[maybe_unused]] const bool kLoginPhaseReset =
    (engine::Registry::AddReset("UserLoginPhase", [] { UserLoginPhase::systemLoading = true; }), true);
}  // namespace

// Each name must match an entry of the table catalog, since LoadTables looks it up by this text.
// The position counts too: the first 27 names end at ZR_MonthCardConfig, so a name added or
// removed before that point calls for a new TABLES_BEFORE_PROGRESS. The array size has to follow
// the list as well, because missing names would be left as empty views and looked up like the
// others.
const std::array<std::string_view, 61> UserLoginPhase::LOGIN_TABLES{
    // Up to the bar's 0.8.
    "BundleLink",
    "ZR_BuffCfg",
    "ZR_FishCfg",
    "ZR_FishTypeCfg",
    "ZR_GroupCfg",
    "ZR_PathEventCfg",
    "ZR_FishLaughSoundConfig",
    "ZR_ShoalCfg",
    "ZR_ItemTypeConfig",
    "ZR_FishShowCfg",
    "ZR_StringCfg",
    "ZR_ShopCannonConfig",
    "ZR_ShopDiamondConfig",
    "ZR_ShopGiftConfig",
    "ZR_ShopGoldConfig",
    "ZR_ShopItemConfig",
    "ZR_PayBaseConfig",
    "ZR_CannonTypeConfig",
    "ZR_VIPLevelConfig",
    "ZR_SkillConfig",
    "ZR_PlayerLevelConfig",
    "ZR_CannonLevelConfig",
    "ZR_ConstantConfig",
    "ZR_SigninConfig",
    "ZR_ChargeGiftConfig",
    "ZR_EasyUpGiftConfig",
    "ZR_MonthCardConfig",
    // After it.
    "ZR_LotteryConfig",
    "ZR_TaskConfig",
    "ZR_GroundCfg",
    "ZR_ItemToFishCoinConfig",
    "ZR_GroundShowConfig",
    "ZR_BigTurntableConfig",
    "ZR_SourceOfCostConfig",
    "ZR_GroundUnLockConfig",
    "ZR_BulletFieldRoomWndCfg",
    "ZR_MagicGoldExchangeConfig",
    "ZR_MagicHuntGiftConfig",
    "ZR_PearlGroundCannonLevelConfig",
    "ZR_PearlExchangeConfig",
    "ZR_BossSummonConfig",
    "ZR_ColorExchangeConfig",
    "ZR_ColorGiftConfig",
    "ZR_ColorExchangeConfig_A",
    "ZR_ColorGiftConfig_A",
    "ZR_RoughGiftConfig",
    "ZR_RoughKeyConfig",
    "ZR_GemStoneGiftConfig",
    "ZR_SeaRoverConfig",
    "ZR_FishEnterEffectConfig",
    "ZR_GroundFishTypeConfig",
    "ZR_NoviceGuideConfig",
    "ZR_ErrorCodeString",
    "ZR_CannonLevelTipsConfig",
    "ZR_GroundMusicConfig",
    "ZR_VIPPrivilegesConfig",
    "ZR_FacebookShareRewardConfig",
    "ZR_FacebookShareContentConfig",
    "ZR_ShopMatchTicketConfig",
    "ZR_GroundFaceConfig",
    "ZR_FastChatConfig",
};

UserLoginPhase::~UserLoginPhase() { StopTasks(); }

// Stops the inner task before the outer one that waits for it, then clears both ids; an id of 0
// means nothing is running. Calling it with no task running changes nothing.
void UserLoginPhase::StopTasks() {
  if (mInnerTaskId) engine::StopTask(mInnerTaskId);
  if (mTaskId) engine::StopTask(mTaskId);
  mInnerTaskId = 0;
  mTaskId = 0;
  // A system loading cut short is done again by the next pass.
  if (mSystemLoadingRunning) systemLoading = true;
  mSystemLoadingRunning = false;
}

// Without an entry object the state stays SystemInit and no task runs, so the login window is not
// opened until a later call of Init succeeds.
void UserLoginPhase::Init() {
  mState = EStatus::SystemInit;
  // One loading task at a time: two would both show the login window and close the screen.
  StopTasks();
  SceneMain* main = SceneMain::Instance();
  if (!main) {
    GLOBAL::LogError("UserLoginPhase: no entry object to run the loading on");
    return;
  }
  mTaskId = mTasks.Start(main->GetGameObject(), LoadingTask());
}

void UserLoginPhase::Update() {
  if (mState != EStatus::SystemInit) return;
  if (InitLoadingWnd* loadWnd = LoadWnd()) loadWnd->Update();
}

// Leaving SystemInit also ends the bar's movement, because Update returns early in any other
// state. Only Login has an effect on windows.
void UserLoginPhase::ChangeStatus(EStatus NewStatus) {
  mState = NewStatus;
  if (NewStatus == EStatus::Login) {
    LoginWndController::Instance().ShowWnd();
    MainWndController::Instance().HideWnd();
  }
}

// Returns null when the version manager does not exist or holds no loading screen. The tasks ask
// again after their waits instead of keeping the pointer, since the screen may be closed in
// between.
InitLoadingWnd* UserLoginPhase::LoadWnd() {
  return ZR_VersionManager::HasInstance() ? ZR_VersionManager::Instance().mLoadWnd.get() : nullptr;
}

// Keeps the id of the started task in mInnerTaskId so that StopTasks can reach it. The wait
// captures the id by value and so does not depend on the member. Without an entry object the task
// is awaited directly inside the caller, and no inner id is recorded.
engine::Task UserLoginPhase::RunOnEntry(engine::Task task) {
  SceneMain* main = SceneMain::Instance();
  if (!main) {
    co_await task;
    co_return;
  }
  const engine::TaskId id = mTasks.Start(main->GetGameObject(), std::move(task));
  mInnerTaskId = id;
  co_await engine::WaitUntil{[id] { return !engine::IsTaskRunning(id); }};
  mInnerTaskId = 0;
}

engine::Task UserLoginPhase::LoadingTask() {
  // Waiting a frame first makes sure that Init has stored the task id before this body can set
  // mTaskId back to 0.
  co_await engine::NextFrame{};

  if (InitLoadingWnd* loadWnd = LoadWnd()) loadWnd->SetTips(TIPS_LOADING);
  if (systemLoading) {
    co_await SystemLoading(LoadWnd());
  } else if (!ZR_PathManager::Instance().LoadPathDataSuccess()) {
    // A path file that failed to load is read again: without it no ground can be entered.
    co_await RunOnEntry(ZR_PathManager::Instance().LoadPathDataSync());
  }

  // Every subsystem reads the constant row; without it the client cannot be played, so the
  // phase stops here and says so instead of opening the login window.
  if (!ZR_ConstantConfigManager::Instance().HasConst()) {
    StopForMissingConstants();
    mTaskId = 0;
    co_return;
  }

  // With no loading screen the background window, the full bar and the wait for it are all
  // skipped.
  if (InitLoadingWnd* loadWnd = LoadWnd()) {
    BackgroundWndController::Instance().ShowWnd(1);
    if (!loadWnd->IsShow()) loadWnd->Show();
    loadWnd->SetProgress(PROGRESS_DONE);
    // The bar reaches its end within a second; the screen may be closed meanwhile.
    while (LoadWnd() && !LoadWnd()->IsFinished()) co_await engine::WaitForSeconds{FINISH_POLL_SECONDS};
  }
  co_await engine::WaitForEndOfFrame{};

  if (engine::SceneManager::GetActiveSceneName() != EMPTY_SCENE) {
    // An unknown scene is reported by the engine and not waited for.
    if (engine::SceneManager::LoadScene(EMPTY_SCENE))
      co_await engine::WaitUntil{[] { return engine::SceneManager::GetActiveSceneName() == EMPTY_SCENE; }};
  }
  co_await engine::WaitForSeconds{SCENE_SETTLE_SECONDS};

  // The login window is shown before the loading screen closes, so there is no moment with neither
  // of them.
  ChangeStatus(EStatus::Login);
  if (ZR_VersionManager::HasInstance()) ZR_VersionManager::Instance().closeLoadWnd();
  mTaskId = 0;
}

engine::Task UserLoginPhase::SystemLoading(InitLoadingWnd* loadWnd) {
  if (loadWnd) loadWnd->SetProgress(PROGRESS_PATHS);
  // Cleared before the first wait, together with setting the running flag. If StopTasks cuts the
  // loading at one of the waits below, it sees the flag and sets systemLoading back to true.
  systemLoading = false;
  mSystemLoadingRunning = true;
  co_await RunOnEntry(ZR_PathManager::Instance().LoadPathDataSync());

  ResourceManager& resources = ResourceManager::Instance();
  resources.LoadAllInitResource();
  const std::string uiPath =
      BundleLinkedManager::Instance().GetBundlePath_By_BundleName(ResourceManager::UI_BUNDLE);
  // An empty path is only logged; the load is still started with it, and the phase goes on to the
  // tables.
  if (uiPath.empty()) GLOBAL::LogError(ERROR_NO_UI_BUNDLE_PATH);
  co_await RunOnEntry(resources.LoadUIAssetbundleSync(uiPath, ResourceManager::UI_BUNDLE));

  if (BackgroundWnd::IS_SHOW_FESTIVALEFFECT) {
    const std::string festivalPath =
        BundleLinkedManager::Instance().GetBundlePath_By_BundleName(FESTIVAL_BUNDLE);
    if (!festivalPath.empty())
      co_await RunOnEntry(resources.LoadAssetbundleSync(festivalPath, FESTIVAL_BUNDLE));
  }

  // The loading screen is fetched again here because the waits above may have outlived the one
  // passed in.
  LoadTables(LoadWnd());
  mSystemLoadingRunning = false;
  co_await engine::NextFrame{};
}

void UserLoginPhase::StopForMissingConstants() {
  GLOBAL::LogError("UserLoginPhase: the constant table has no row 1; the login window is not opened");
  const std::string text = TablesErrorText();
  if (InitLoadingWnd* loadWnd = LoadWnd()) loadWnd->SetTips(text);
  // Nothing the player does can mend the tables: either answer ends the client.
  SysMessageWndController::Instance().ShowNormalMsg1(
      text, [](bool, std::shared_ptr<GLOBAL::Params>) { engine::DeviceServices::Quit(); }, true, nullptr);
}

std::string UserLoginPhase::TablesErrorText() {
  return std::string(ZR_VersionManager::TIPS_RESOURCE_ERROR) + std::to_string(TABLES_ERROR_NUMBER);
}

// Runs without a wait, so StopTasks cannot interrupt it between two tables.
void UserLoginPhase::LoadTables(InitLoadingWnd* loadWnd) {
  for (std::size_t i = 0; i < LOGIN_TABLES.size(); ++i) {
    // The check comes before the read: at index 27, with 27 tables done, the target becomes 0.8
    // and then ZR_LotteryConfig is read.
    if (i == TABLES_BEFORE_PROGRESS && loadWnd) loadWnd->SetProgress(PROGRESS_TABLES);
    // An unknown name is logged and skipped; the remaining tables are still read.
    if (const TableCatalogEntry* entry = FindTableCatalogEntry(LOGIN_TABLES[i]))
      entry->load();
    else
      GLOBAL::LogError("UserLoginPhase: no table named " + std::string(LOGIN_TABLES[i]));
  }

  // Without the constant row the zone offset stays as it is; the phase stops after the load.
  ZR_ConstantConfigManager& constants = ZR_ConstantConfigManager::Instance();
  // For example, a TimeZone of 650 gives 650 * 36000 = 23,400,000 ms, which is six and a half
  // hours.
  if (constants.HasConst())
    GLOBAL::s_lTimeZone = static_cast<std::int64_t>(constants.Const()->TimeZone) * TIME_ZONE_UNIT_MS;
  else
    GLOBAL::LogError("UserLoginPhase: no constant row; the server's zone offset is left unchanged");

  ResourceManager::Instance().AddBlackListAssetbundle(ResourceManager::TABLE_BUNDLE);

  for (const PreloadedWindow& wnd : PRELOAD_WINDOWS)
    WindowManager::Instance().PreLoadWindow(wnd.name, wnd.id);
}
