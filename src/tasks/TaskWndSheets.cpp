// The task window's controller: opening with a sync, the sheets, the day and main panels'
// lists, claims and their replies, go-to, the red points and close.

#include <algorithm>
#include <any>
#include <limits>
#include <typeinfo>
#include <optional>
#include <string>
#include <utility>

#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataJson.h"
#include "popups/WaitingWnd.h"
#include "rewards/BoxTipsWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/RedEnvelopesExchangeWndController.h"
#include "shop/ShopWndNewController.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_TaskConfig.h"
#include "tasks/SignIn7DayWndController.h"
#include "tasks/TaskWnd.h"
#include "tasks/TaskWndController.h"
#include "vip/MonthCardWndController.h"
#include "vip/VIPWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

// One slot shared by all syncs: if a second sync starts before the first is answered, both replies
// run the second callback.
GLOBAL::Callback TaskWndController::mSyncTaskDataCallback;

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::TaskWnd);
constexpr int STAGE_SHEETS = 4;
constexpr std::int64_t SECONDS_PER_DAY = 86400;

// The comma expression registers the reset during static initialization; the bool exists just to
// make that happen. The reset drops a callback left over from an unanswered sync.
[[maybe_unused]] const bool kSyncReset =
    (engine::Registry::AddReset("TaskWndController.sync", [] { TaskWndController::mSyncTaskDataCallback = nullptr; }),
     true);

// Web replies may come after the controller is gone, so their callbacks ask here and must handle
// null.
TaskWndController* Self() { return TaskWndController::HasInstance() ? &TaskWndController::Instance() : nullptr; }

// A table that is not loaded gives an empty list, so the loops over the rows need no null test.
const std::vector<ZR_TaskConfig>& Rows() {
  static const std::vector<ZR_TaskConfig> none;
  const std::vector<ZR_TaskConfig>* rows = ZR_TaskConfigManager::Instance().GetAllItem();
  return rows ? *rows : none;
}

bool IsType(const ZR_TaskConfig& row, ETaskType type) { return row.TaskType == static_cast<int>(type); }

PlayerData* Data() { return PlayerDataGLOBAL::mPlayerData.get(); }

// Without player data the reference goes to a static record, so callers can read and write without
// a test. Otherwise it points into the live player data, and changes made through it take effect
// there.
TaskData_New& Task() {
  static TaskData_New none;
  PlayerData* data = Data();
  return data ? data->mTaskData : none;
}

// Keeps a claimed list free of duplicates: adding 7 to {3, 7} changes nothing.
void AddOnce(std::vector<std::int32_t>& list, int id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

std::string Content(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// The range test comes before the narrowing cast, which could otherwise turn a huge level into a
// valid one: 4294967297 would become 1.
std::int64_t Coin(std::int64_t level) {
  if (level < 0 || level > std::numeric_limits<int>::max()) return 0;
  return ZR_CannonLevelConfigManager::Instance().GetCoin(static_cast<int>(level));
}

// Rows with this condition are measured in bets instead of raw values, so both ends of their bar
// must go through Coin.
bool IsCannonCondition(const ZR_TaskConfig& row) {
  return row.TaskConditionType == static_cast<int>(ETaskConditionType::Type6);
}

// The target of a row's bar: for the cannon-level condition, the bet of the target level.
std::int64_t Target(const ZR_TaskConfig& row) {
  return IsCannonCondition(row) ? Coin(row.TaskConditionValue) : row.TaskConditionValue;
}

// A reward as an item slot: id 0 and empty texts when there is none.
void SetItem(int type, std::int64_t num, int& id, std::string& icon, std::string& text) {
  // A missing type or a missing count is enough to empty the slot. All three outputs are cleared,
  // so a slot that held an earlier reward shows nothing of it.
  if (type < 1 || num < 1) {
    id = 0;
    icon.clear();
    text.clear();
    return;
  }
  id = type;
  icon = ZR_ItemTypeConfigManager::GetNormalIcon(type);
  text = ZR_ItemTypeConfigManager::GetNumString(type, num, false, false);
}

// Rows of all task types share one table, so the type is tested before the matching claim check is
// asked.
bool DayChestCanGet(const ZR_TaskConfig& row) {
  return (IsType(row, ETaskType::Type2) && PlayerDataGLOBAL::IsDayLivenessTaskCanGet(row.TaskID)) ||
         (IsType(row, ETaskType::Type3) && PlayerDataGLOBAL::IsWeekLivenessTaskCanGet(row.TaskID));
}

bool DaySheetCanGet(const ZR_TaskConfig& row) {
  return (IsType(row, ETaskType::Type1) && PlayerDataGLOBAL::IsDayTaskCanGet(row.TaskID)) || DayChestCanGet(row);
}

void ShowWaiting(float seconds) { WaitingWndController::Instance().ShowWnd(seconds, true, nullptr); }
void HideWaiting() { WaitingWndController::Instance().HideWnd(); }

// Callers have already made sure that there is something to claim. The waiting cover raised here
// is taken down in OnTaskGetRewardCallback, on each of its paths.
void SendClaim(std::vector<std::int32_t> ids) {
  ShowWaiting(TaskWndController::CLAIM_WAITING_SECONDS);
  WebRequest_RoleTaskGetReward request(std::move(ids));
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               if (TaskWndController* self = Self()) self->OnTaskGetRewardCallback(params);
                             });
}

}  // namespace

TaskWndUpdateMsg::TaskWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// MSG is also the major number that TaskWndUpdateMsg carries, so the window's messages and the
// updates share one handler. The window is a singleton that this class points to but does not own.
TaskWndController::TaskWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &TaskWnd::Instance();
}

// --- opening, sync and close ---

void TaskWndController::ShowWnd(int sheet, int mainTaskSheet, GLOBAL::Callback callback) {
  const PlayerData* data = Data();
  const std::int64_t now = PlayerDataGLOBAL::ServerTimeStamp();
  const std::int64_t registered = data ? data->mRoleBaseData.lRegisterTime : 0;
  const ZR_ConstantConfig* constants =
      ZR_ConstantConfigManager::Instance().HasConst() ? ZR_ConstantConfigManager::Instance().Const() : nullptr;
  // Without constants the day count is 0, which leaves no time for the main sheet. The times are
  // in milliseconds: with 7 days the limit is 604800 seconds, so a player registered 604799999 ms
  // ago still gets the sheet and one registered 604800000 ms ago does not.
  const std::int64_t showDays = constants ? constants->MainTaskShowDay : 0;
  // Both times and the day count come from the server and the tables: any of them may be a limit.
  mMainTaskShowFlag = SaturatingSub(now, registered) / 1000 < SaturatingMul(showDays, SECONDS_PER_DAY);
  mCallback = std::move(callback);
  mCurSheet = mMainTaskShowFlag ? sheet : 1;
  // Taken unchecked; RefreshMainTaskSheet replaces a value outside 1 to 4 with the current stage's
  // tab.
  mMainTaskSheet = mainTaskSheet;
  SoundManager::Instance().PlayWndSound_Open2();
  // Hidden first, so a window that is already open is shown afresh.
  mWindow->Hide();
  mWindow->Show();
  ShowWaiting(static_cast<float>(WAITING_SECONDS));
  // The result is ignored on purpose of filling the window either way: after a failed sync it
  // shows the record already held. Of the two panel refreshes just one does work, since each
  // returns unless its sheet is the current one.
  SyncTaskData([](const GLOBAL::Params&) {
    HideWaiting();
    TaskWndController* self = Self();
    if (!self) return;
    self->RefreshSheet();
    self->RefreshDayTaskPanel(true);
    self->RefreshMainTaskPanel(true);
    self->RefreshRedPoint();
  });
}

void TaskWndController::HideWnd() { mWindow->Hide(); }

void TaskWndController::OnClose() { HideWnd(); }

// This way of closing answers the opener's callback, while HideWnd alone does not. OnTaskGoTo
// depends on that: it hides the window and hands the unanswered callback to the reopened one.
void TaskWndController::OnStartClose() {
  GLOBAL::AnswerClosed(mCallback);
  HideWnd();
}

void TaskWndController::SyncTaskData(GLOBAL::Callback callback) {
  mSyncTaskDataCallback = std::move(callback);
  WebRequest_RoleTaskSync request;
  if (const PlayerData* data = Data()) request.Data.iGameID = data->mRoleBaseData.iGameID;
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               // Read before the success test, but used only when both hold. The
                               // task record inside the reply is itself serialized and needs a
                               // second parse; if that fails, the old record stays.
                               std::optional<WebResponse_RoleTaskSyncData> reply =
                                   WebReplyRecord::ReadRecord<WebResponse_RoleTaskSyncData>(params);
                               const bool ok = WebReplyRecord::Succeeded(params);
                               if (ok && reply) {
                                 std::optional<TaskData_New> task = PlayerDataJson::Read<TaskData_New>(reply->TaskData);
                                 if (task)
                                   if (PlayerData* data = Data()) data->mTaskData = std::move(*task);
                               }
                               if (mSyncTaskDataCallback) {
                                 // Copied before the call, because the handler may start another
                                 // sync and so replace the static while it is still running.
                                 GLOBAL::Callback handler = mSyncTaskDataCallback;
                                 // The flag says that the request succeeded, not that the record
                                 // was replaced: an unreadable record still reports true.
                                 handler(GLOBAL::Params{ok});
                               }
                             });
}

// Serves both directions: the refresh methods pass their update through here to the window, and
// the other commands are the window's clicks.
void TaskWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case TaskWnd::BUTTON_CLOSE:
      HideWnd();
      break;
    case TaskWnd::BUTTON_SHEET:
      OnSheetChange(msg->arg1);
      break;
    case TaskWnd::BUTTON_MAINTASK_SHEET:
      OnMainTaskSheetChange(msg->arg1);
      break;
    case TaskWnd::BUTTON_MAINTASK_GET:
      OnMainTaskGet();
      break;
    case TaskWnd::BUTTON_MAINTASK_ITEM_GOTO:
    case TaskWnd::BUTTON_DAYTASK_ITEM_GOTO:
      OnTaskGoTo(msg->arg1);
      break;
    case TaskWnd::BUTTON_MAINTASK_ITEM_GET:
    case TaskWnd::BUTTON_DAYTASK_ITEM_GET:
      OnTaskGet(msg->arg1);
      break;
    case TaskWnd::BUTTON_DAYTASK_CHESTITEM: {
      // The pointer form of any_cast gives null for a missing or different type instead of
      // throwing; the position then falls back to the default vector.
      const auto* pos = std::any_cast<engine::Vector3>(&msg->arg3);
      OnDayTaskChestItem(msg->arg1, pos ? *pos : engine::Vector3{});
      break;
    }
    case TaskWnd::BUTTON_START_CLOSE:
      OnStartClose();
      break;
    case TaskWnd::BUTTON_DAYTASK_FASTGET:
      OnDayTaskFastGet();
      break;
    case TaskWnd::BUTTON_MAINTASK_FASTGET:
      OnMainTaskFastGet();
      break;
    default:  // 1 and 8 are ignored
      break;
  }
}

// --- sheets ---

void TaskWndController::RefreshSheet() {
  // The fills share this one message. Each resets it, raises the flag of its own part and delivers
  // it before the next fill starts.
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mSheet = mCurSheet;
  mMsg.mMainTaskShowFlag = mMainTaskShowFlag;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void TaskWndController::OnSheetChange(int sheet) {
  if (sheet == mCurSheet) return;
  // While the main sheet is hidden, a request for sheet 2 ends on sheet 1, which is then filled
  // again.
  mCurSheet = mMainTaskShowFlag ? sheet : 1;
  RefreshSheet();
  RefreshDayTaskPanel(true);
  RefreshMainTaskPanel(true);
}

void TaskWndController::OnMainTaskSheetChange(int sheet) {
  if (sheet == mMainTaskSheet) return;
  mMainTaskSheet = sheet;
  // Must run before the list is filled, since it may correct mMainTaskSheet, which the list fill
  // reads.
  RefreshMainTaskSheet();
  RefreshMainTasks(true);
}

void TaskWndController::TaskProssChange() {
  // Just the rows are refilled here, not the chests, tabs or totals.
  if (!mWindow->isShow()) return;
  if (mCurSheet == 1) RefreshDayTasks(false);
  if (mCurSheet == 2) RefreshMainTasks(false);
}

// --- the day panel ---

void TaskWndController::RefreshDayTaskPanel(bool posReset) {
  if (mCurSheet != 1) return;
  // Handles a change of day before the record is read, so that the fills below work on the result.
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  RefreshDayChests();
  RefreshWeekChests();
  RefreshDayTasks(posReset);
}

namespace {

// Fills the part for either kind of chest, in table order. The entry list grows when it is too
// short and is not shrunk here, so mChestsInfoNum and not the list's size says how many entries
// count.
void FillChests(TaskWndUpdateMsg::DayTaskPanelUpdateMsg& part, ETaskType type) {
  const bool day = type == ETaskType::Type2;
  int n = 0;
  std::int64_t max = 0;
  for (const ZR_TaskConfig& row : Rows()) {
    if (!IsType(row, type)) continue;
    if (static_cast<int>(part.mChestsInfos.size()) <= n) part.mChestsInfos.emplace_back();
    TaskWndUpdateMsg::DayTaskPanelChestsInfo& info = part.mChestsInfos[static_cast<std::size_t>(n++)];
    info.ID = row.TaskID;
    info.LiveNess = row.TaskConditionValue;
    info.GettedFlag = day ? PlayerDataGLOBAL::IsDayLivenessTaskGetted(row.TaskID)
                          : PlayerDataGLOBAL::IsWeekLivenessTaskGetted(row.TaskID);
    info.CanGetFlag = day ? PlayerDataGLOBAL::IsDayLivenessTaskCanGet(row.TaskID)
                          : PlayerDataGLOBAL::IsWeekLivenessTaskCanGet(row.TaskID);
    max = std::max(max, row.TaskConditionValue);
  }
  // The largest threshold, whatever the row order: rows of 50, 100 and 20 give 100. It stays 0
  // when the table has no row of this type.
  part.mMaxLiveness = max;
  part.mCurLiveNess = day ? Task().lDayLiveness : Task().lWeekLiveness;
  part.mChestsInfoNum = n;
}

}  // namespace

void TaskWndController::RefreshDayChests() {
  mMsg.Reset();
  FillChests(mMsg.mDayTaskPanelUpdateMsg, ETaskType::Type2);
  mMsg.mDayTaskPanelUpdateMsg.updateDayChests = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void TaskWndController::RefreshWeekChests() {
  // Writes into the same message part as the day chests, so that fill must be delivered before
  // this one overwrites it. The update flag tells the window which chests are meant.
  mMsg.Reset();
  FillChests(mMsg.mDayTaskPanelUpdateMsg, ETaskType::Type3);
  mMsg.mDayTaskPanelUpdateMsg.updateWeekChests = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void TaskWndController::RefreshDayTasks(bool posReset) {
  mMsg.Reset();
  TaskWndUpdateMsg::DayTaskPanelUpdateMsg& part = mMsg.mDayTaskPanelUpdateMsg;
  const std::int64_t playerCoin = Coin(PlayerDataGLOBAL::ClassicCannonLevel());
  int n = 0;
  // One pass for each group: claimable rows first, then unfinished ones, then claimed ones, with
  // table order kept inside a group. Rows A unfinished, B claimed and C claimable come out as C,
  // A, B.
  for (int pass = 0; pass < 3; ++pass) {
    for (const ZR_TaskConfig& row : Rows()) {
      if (!IsType(row, ETaskType::Type1)) continue;
      const bool canGet = PlayerDataGLOBAL::IsDayTaskCanGet(row.TaskID);
      const bool getted = PlayerDataGLOBAL::IsDayTaskGetted(row.TaskID);
      const bool open = !canGet && !getted;
      // Claimable wins over claimed, so a row that reports both is listed once, in the first pass.
      if ((pass == 0 && !canGet) || (pass == 1 && !open) || (pass == 2 && !(getted && !canGet))) continue;
      if (static_cast<int>(part.mTasksInfos.size()) <= n) part.mTasksInfos.emplace_back();
      TaskWndUpdateMsg::DayTaskPanelTasksInfo& info = part.mTasksInfos[static_cast<std::size_t>(n++)];
      std::int64_t T = row.TaskConditionValue;
      // Progress is read just for unfinished rows; the others count as having reached the target.
      // With a target of 10 and a progress of 4 an unfinished row shows 4 of 10, a claimable one
      // 10 of 10.
      std::int64_t P = pass == 1 ? PlayerDataGLOBAL::DayTaskProgress(row.TaskID) : T;
      // Both ends become bets here, replacing the raw level and progress, so the bar compares like
      // with like.
      if (IsCannonCondition(row)) {
        T = Coin(row.TaskConditionValue);
        P = playerCoin;
      }
      // Capped at the target, so a progress of 14 against 10 shows 10.
      info.mCurBarParma = std::min(T, P);
      info.mMaxBarParma = T;
      info.mCanGetFlag = pass == 0;
      info.mGettedFlag = pass == 2;
      info.mID = row.TaskID;
      info.mIcon = ZR_TaskConfigManager::GetTaskIcon(row.TaskID);
      info.mDesc = row.Desc;
      // The first slot of a day row shows its liveness, for example X10, and the item reward goes
      // into the second slot. Main rows use both slots for items.
      info.mItem1Num = engine::StringFormat::Format("X{0}", row.Liveness);
      SetItem(row.Reward1ItemType, row.Reward1ItemNum, info.mItem2ID, info.mItem2Icon, info.mItem2Num);
    }
  }
  part.mTasksInfoNum = n;
  part.updateTasks = true;
  part.mPosReset = posReset;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

// --- the main panel ---

void TaskWndController::RefreshMainTaskPanel(bool posReset) {
  if (mCurSheet != 2) return;
  // The tabs come before the list because RefreshMainTaskSheet settles which stage the list is
  // filled for.
  RefreshMainBaseInfo();
  RefreshMainTaskSheet();
  RefreshMainTasks(posReset);
}

void TaskWndController::RefreshMainBaseInfo() {
  mMsg.Reset();
  TaskWndUpdateMsg::MainTaskPanelUpdateMsg& part = mMsg.mMainTaskPanelUpdateMsg;
  part.mTotalNum = GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(4));
  part.mPriceValue = engine::StringFormat::Format(Content(TEXT_RED_ENVELOPES), {part.mTotalNum});
  part.updateBaseInfo = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void TaskWndController::RefreshMainTaskSheet() {
  const int stage = Task().Stage;
  // Tabs count from 1 and Stage from 0, so the current stage's tab is Stage + 1. Stage 0 gives tab
  // 1, and Stage 4 would give 5 but is capped at tab 4. The saturating add keeps an extreme stored
  // stage from overflowing.
  if (mMainTaskSheet < 1 || mMainTaskSheet > STAGE_SHEETS)
    mMainTaskSheet = std::min(SaturatingAdd(stage, 1), STAGE_SHEETS);
  mMsg.Reset();
  TaskWndUpdateMsg::MainTaskPanelUpdateMsg& part = mMsg.mMainTaskPanelUpdateMsg;
  part.mSheet = mMainTaskSheet;
  // Not capped like the tab: with all four stages done this is 5, above the last tab.
  part.mOpenedSheed = SaturatingAdd(stage, 1);
  part.updateSheet = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void TaskWndController::RefreshMainTasks(bool posReset) {
  mMsg.Reset();
  TaskWndUpdateMsg::MainTaskPanelUpdateMsg& part = mMsg.mMainTaskPanelUpdateMsg;
  // S is the stage being shown and C the one in progress. Below C all rows are shown as claimed,
  // above C all are locked, and when they are equal each row's own state counts.
  const int S = mMainTaskSheet;
  const int C = SaturatingAdd(Task().Stage, 1);
  const std::int64_t playerCoin = Coin(PlayerDataGLOBAL::ClassicCannonLevel());
  int n = 0;
  // Hands out the next entry, growing the list when needed. Growing may move the entries, so a
  // returned reference must not be used after the following call.
  auto next = [&]() -> TaskWndUpdateMsg::MainTaskPanelTasksInfo& {
    if (static_cast<int>(part.mTasksInfos.size()) <= n) part.mTasksInfos.emplace_back();
    return part.mTasksInfos[static_cast<std::size_t>(n++)];
  };
  // Runs before the case-specific lines, because the locked case then overwrites the description
  // and the locked flag set here.
  auto common = [](TaskWndUpdateMsg::MainTaskPanelTasksInfo& info, const ZR_TaskConfig& row) {
    info.mID = row.TaskID;
    info.mDesc = row.Desc;
    SetItem(row.Reward1ItemType, row.Reward1ItemNum, info.mItem1ID, info.mItem1Icon, info.mItem1Num);
    SetItem(row.Reward2ItemType, row.Reward2ItemNum, info.mItem2ID, info.mItem2Icon, info.mItem2Num);
    info.mLockedFlag = false;
  };
  // Sorting into groups matters just for the stage in progress. The other two cases add a row
  // without looking at the pass, so three passes would list it three times.
  const int passes = S == C ? 3 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (const ZR_TaskConfig& row : Rows()) {
      if (!IsType(row, ETaskType::Type4) || row.Stage != S) continue;
      if (S < C) {
        TaskWndUpdateMsg::MainTaskPanelTasksInfo& info = next();
        common(info, row);
        info.mCurBarParma = info.mMaxBarParma = Target(row);
        info.mGettedFlag = true;
        info.mCanGetFlag = false;
        continue;
      }
      if (S > C) {
        TaskWndUpdateMsg::MainTaskPanelTasksInfo& info = next();
        common(info, row);
        // 0 of 1 gives an empty bar with a maximum that is not zero.
        info.mCurBarParma = 0;
        info.mMaxBarParma = 1;
        // Every row of a locked stage shows the same text in place of its own: one text for stage
        // 2, another for later stages.
        info.mDesc = Content(row.Stage == 2 ? TEXT_LOCKED_STAGE2 : TEXT_LOCKED_LATER);
        info.mLockedFlag = true;
        info.mGettedFlag = info.mCanGetFlag = false;
        continue;
      }
      const bool canGet = PlayerDataGLOBAL::IsMainTaskCanGet(row.TaskID);
      const bool getted = PlayerDataGLOBAL::IsMainTaskGetted(row.TaskID);
      const bool open = !canGet && !getted;
      if ((pass == 0 && !canGet) || (pass == 1 && !open) || (pass == 2 && !(getted && !canGet))) continue;
      TaskWndUpdateMsg::MainTaskPanelTasksInfo& info = next();
      common(info, row);
      const std::int64_t T = Target(row);
      if (pass == 1) {
        const std::int64_t P = IsCannonCondition(row) ? playerCoin : PlayerDataGLOBAL::MainTaskProgress(row.TaskID);
        info.mCurBarParma = std::min(T, P);
      } else {
        // A finished row shows a full bar without reading its progress or the player's current
        // bet.
        info.mCurBarParma = T;
      }
      info.mMaxBarParma = T;
      info.mCanGetFlag = pass == 0;
      info.mGettedFlag = pass == 2;
    }
  }
  part.mTasksInfoNum = n;
  part.updateTasks = true;
  part.mPosReset = posReset;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

// --- claims ---

void TaskWndController::OnTaskGet(int taskID) {
  // A change of day is handled before the claim check, which depends on the record.
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  const ZR_TaskConfig* row = ZR_TaskConfigManager::Instance().GetItem(taskID);
  if (!row) {
    GLOBAL::LogError("ZR_TaskConfig Error!taskID:" + std::to_string(taskID));
    return;
  }
  bool canGet = false;
  switch (row->TaskType) {
    case 1:
      canGet = PlayerDataGLOBAL::IsDayTaskCanGet(taskID);
      break;
    case 2:
      canGet = PlayerDataGLOBAL::IsDayLivenessTaskCanGet(taskID);
      break;
    case 3:
      canGet = PlayerDataGLOBAL::IsWeekLivenessTaskCanGet(taskID);
      break;
    case 4:
      canGet = PlayerDataGLOBAL::IsMainTaskCanGet(taskID);
      break;
    default:
      // Other task types cannot be claimed here. Both refreshes are called, and the one for the
      // sheet that is not current returns at once.
      RefreshDayTaskPanel(false);
      RefreshMainTaskPanel(false);
      return;
  }
  // The click came from a row that no longer matches the record, so the list is refilled where it
  // stands and no request is sent.
  if (!canGet) {
    if (row->TaskType == 4)
      RefreshMainTaskPanel(false);
    else
      RefreshDayTaskPanel(false);
    return;
  }
  SendClaim({taskID});
}

void TaskWndController::OnDayTaskFastGet() {
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  std::vector<std::int32_t> ids;
  for (const ZR_TaskConfig& row : Rows())
    if (DaySheetCanGet(row)) ids.push_back(row.TaskID);
  if (ids.empty()) {
    RefreshDayTaskPanel(false);
    return;
  }
  SendClaim(std::move(ids));
}

void TaskWndController::OnMainTaskFastGet() {
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  std::vector<std::int32_t> ids;
  for (const ZR_TaskConfig& row : Rows())
    if (IsType(row, ETaskType::Type4) && PlayerDataGLOBAL::IsMainTaskCanGet(row.TaskID)) ids.push_back(row.TaskID);
  if (ids.empty()) {
    // Nothing to claim: the main list goes back to the top, whereas the day list keeps its
    // position in the same case.
    RefreshMainTaskPanel(true);
    return;
  }
  SendClaim(std::move(ids));
}

void TaskWndController::OnDayTaskChestItem(int taskID, engine::Vector3 screenPos) {
  const ZR_TaskConfig* row = ZR_TaskConfigManager::Instance().GetItem(taskID);
  if (!row) {
    GLOBAL::LogError("ZR_TaskConfig Error!taskID:" + std::to_string(taskID));
    return;
  }
  if (!IsType(*row, ETaskType::Type2) && !IsType(*row, ETaskType::Type3)) return;
  // A click on a chest has two meanings: it claims one that is ready, and otherwise shows the
  // contents at the clicked position, also for a chest already claimed.
  if (DayChestCanGet(*row)) {
    OnTaskGet(taskID);
    return;
  }
  BoxTipsWndController::Instance().ShowWnd(row->Reward1ItemType, row->Reward1ItemNum, row->Reward2ItemType,
                                           row->Reward2ItemNum, 0, 0, 0, 0, 0, 0, 0, 0, screenPos, nullptr);
}

bool TaskWndController::IsDayTaskCanGet() {
  for (const ZR_TaskConfig& row : Rows())
    if (DaySheetCanGet(row)) return true;
  return false;
}

std::vector<RewardItemBase> TaskWndController::MergeRewards(const std::vector<RewardItemBase>& rewards) {
  // For example, 5 of A, 1 of B and 3 of A become 8 of A and 1 of B. Claiming several day tasks at
  // once relies on this to show their liveness as one entry.
  std::vector<RewardItemBase> merged;
  for (const RewardItemBase& r : rewards) {
    auto it = std::find_if(merged.begin(), merged.end(),
                           [&](const RewardItemBase& m) { return m.ItemType == r.ItemType; });
    if (it == merged.end())
      merged.push_back(r);
    else
      it->ItemNum += r.ItemNum;
  }
  return merged;
}

void TaskWndController::OnTaskGetRewardCallback(const GLOBAL::Params& params) {
  // Has three outcomes: an unreadable reply just lifts the cover, a refusal fetches the server's
  // record again, and an accepted claim is written into the local record.
  std::optional<WebGLOBAL::Reply> raw = WebGLOBAL::ReadReply(params);
  if (!raw) {
    HideWaiting();
    return;
  }
  if (raw->ErrorCode != 0) {
    // Refused: the cover stays until the server's record is back.
    SyncTaskData([](const GLOBAL::Params& p) {
      HideWaiting();
      // The type is tested first because any_cast by value throws on a mismatch. Missing
      // parameters count as a failed sync, which leaves the panels as they are.
      const bool ok = !p.empty() && p[0].type() == typeid(bool) && std::any_cast<bool>(p[0]);
      TaskWndController* self = Self();
      if (!ok || !self) return;
      self->RefreshDayTaskPanel(false);
      self->RefreshMainTaskPanel(false);
      self->RefreshRedPoint();
    });
    return;
  }
  // Lifted before the record is parsed, so an unreadable record cannot leave the cover up.
  HideWaiting();
  std::optional<WebResponse_RoleTaskGetRewardData> reply =
      WebReplyRecord::Read<WebResponse_RoleTaskGetRewardData>(params);
  if (!reply) return;
  std::vector<RewardItemBase> rewards = reply->Rewards;
  // Books the server's rewards before the loop adds its liveness entries, so those appear in the
  // reward window but are not booked as items.
  PlayerDataGLOBAL::SetRewardInPlayerData(rewards);
  TaskData_New& task = Task();
  for (int id : reply->TaskID) {
    const ZR_TaskConfig* row = ZR_TaskConfigManager::Instance().GetItem(id);
    if (!row) {
      GLOBAL::LogError("ZR_TaskConfig Not Found!TaskID:" + std::to_string(id));
      return;
    }
    switch (row->TaskType) {
      case 1:
        rewards.emplace_back(LIVENESS_ITEM, row->Liveness, true);
        AddOnce(task.DayGettedIDs, id);
        // A task's liveness counts for the day and the week alike: with a value of 10, totals of
        // 40 and 200 become 50 and 210. That can open chests of both kinds, so both are refreshed
        // as well.
        task.lDayLiveness += row->Liveness;
        task.lWeekLiveness += row->Liveness;
        RefreshDayTasks(true);
        RefreshDayChests();
        RefreshWeekChests();
        break;
      case 2:
        AddOnce(task.DayLivenessGettedIDs, id);
        RefreshDayChests();
        break;
      case 3:
        AddOnce(task.WeekLivenessGettedIDs, id);
        RefreshWeekChests();
        break;
      case 4: {
        AddOnce(task.MainGettedIDs, id);
        // The stage before any rollover. The loop below looks for a row of this stage that is not
        // yet claimed, and the stage is finished when there is none.
        const int current = SaturatingAdd(task.Stage, 1);
        bool left = false;
        for (const ZR_TaskConfig& r : Rows())
          if (IsType(r, ETaskType::Type4) && r.Stage == current &&
              std::find(task.MainGettedIDs.begin(), task.MainGettedIDs.end(), r.TaskID) == task.MainGettedIDs.end())
            left = true;
        if (!left) PlayerDataGLOBAL::MainTaskStageRollover();
        // Read again because the rollover may have changed the record that task refers to. If
        // Stage goes from 0 to 1, opened is 2 and a window on tab 1 moves on to tab 2.
        const int opened = SaturatingAdd(task.Stage, 1);
        // Moves the tab forward, not back. After the last stage it can become 5, which
        // RefreshMainTaskSheet brings back to 4.
        if (mMainTaskSheet < opened) mMainTaskSheet = opened;
        RefreshMainTaskPanel(true);
        break;
      }
      default:
        break;
    }
  }
  // Called after the loop, so one window shows the rewards of all claimed tasks together.
  RewardGettedWndController::Instance().ShowWnd(MergeRewards(rewards), nullptr);
  RefreshRedPoint();
}

// --- go to, the red-envelope exchange and the red points ---

bool TaskWndController::TaskGoToFinish(int conditionType, GLOBAL::Callback callback) {
  // The result tells the caller whether to hide its own window. Going to a ground returns false,
  // since GotoGround hides the active windows itself once it accepts and a refusal leaves them
  // open; the callback is not used in those cases.
  switch (conditionType) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
      Instance().QuickInClassicsRoom();
      return false;
    case 2:
      SignIn7DayWndController::Instance().ShowWnd(std::move(callback));
      return true;
    case 7:
    case 9:
      ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Diamond, std::move(callback));
      return true;
    case 8:
      MonthCardWndController::Instance().ShowWnd(std::move(callback));
      return true;
    case 10:
      VIPWndController::Instance().ShowWnd(PlayerDataGLOBAL::VIPLevel(), std::move(callback), GLOBAL::Params{});
      return true;
    case 12:
      Instance().GotoGround(1, nullptr);
      return false;
    default:
      return false;
  }
}

void TaskWndController::OnTaskGoTo(int taskID) {
  const ZR_TaskConfig* row = ZR_TaskConfigManager::Instance().GetItem(taskID);
  if (!row) return;
  // When the other window closes, the task window is opened again on the sheet and tab it had,
  // with its original callback still to be answered. ShowWnd also syncs again, so progress made
  // meanwhile shows up.
  const bool opened = TaskGoToFinish(row->TaskConditionType, [](const GLOBAL::Params&) {
    TaskWndController* self = Self();
    if (self) self->ShowWnd(self->mCurSheet, self->mMainTaskSheet, self->mCallback);
  });
  if (opened) HideWnd();
}

void TaskWndController::OnMainTaskGet() {
  HideWnd();
  RedEnvelopesExchangeWndController::Instance().ShowWnd([](const GLOBAL::Params&) {});
}

void TaskWndController::RefreshRedPoint() {
  // A closed window needs no update, as ShowWnd computes the points again after its sync.
  if (!mWindow || !mWindow->isShow()) return;
  bool sheet1 = false;
  bool sheet2 = false;
  for (const ZR_TaskConfig& row : Rows()) {
    // Both answers are known, so the remaining rows cannot change anything.
    if (sheet1 && sheet2) break;
    if (IsType(row, ETaskType::Type5)) continue;
    if (DaySheetCanGet(row)) sheet1 = true;
    if (IsType(row, ETaskType::Type4) && PlayerDataGLOBAL::IsMainTaskCanGet(row.TaskID)) sheet2 = true;
  }
  mMsg.Reset();
  mMsg.mSheet1RedPoint = sheet1;
  mMsg.mSheet2RedPoint = sheet2;
  mMsg.updateSheetRedPoint = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}
