/*
 * Turns the task table and the player's stage into the rows of the novice task window, and claims
 * task rewards from the server. Button clicks come back from the window through HandleMessage as
 * commands. A claim starts either from a row's button or from the one-tap call, which picks the
 * task itself. Both put up the waiting window, send the same request and, when the reply comes,
 * write the rewards and the new stage into the player data. RefreshTaskDatas draws from that data,
 * so it has to be updated before a refresh.
 */
#include "tasks/NoviceTaskWndController.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_TaskConfig.h"
#include "tasks/NoviceTaskWnd.h"
#include "tasks/TaskWndController.h"
#include "vip/ChargeGiftWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::NoviceTaskWnd);
constexpr int NOVICE = ZR_TaskConfigManager::TASKTYPE_NOVICE;
constexpr int FINISHED = ZR_TaskConfigManager::NOVICE_STAGE_FINISHED;

// An id without a text gives an empty string, so callers can format or show the result without a
// check.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// The result is a reference and must outlive the call, so a table that isn't there is answered
// with a static empty vector. Loops over it then simply don't run.
const std::vector<ZR_TaskConfig>& TaskRows() {
  static const std::vector<ZR_TaskConfig> none;
  const std::vector<ZR_TaskConfig>* rows = ZR_TaskConfigManager::Instance().GetAllItem();
  return rows ? *rows : none;
}

// Null while there is no player data. Otherwise it points into the live player data, so a write
// through it changes the player's state at once.
TaskData_New* Tasks() {
  return PlayerDataGLOBAL::mPlayerData ? &PlayerDataGLOBAL::mPlayerData->mTaskData : nullptr;
}

// Keeps the list free of duplicates: the bulk pass at the end of OnOneTapCallback adds every
// novice id, including those claimed one by one before.
void AddGetted(TaskData_New& t, int id) {
  if (std::find(t.NoviceGettedIDs.begin(), t.NoviceGettedIDs.end(), id) == t.NoviceGettedIDs.end())
    t.NoviceGettedIDs.push_back(id);
}

void ShowWaiting() { WaitingWndController::Instance().ShowWnd(NoviceTaskWndController::WAITING_SECONDS, true, nullptr); }

void SendClaim(int taskID, GLOBAL::Callback callback) {
  WebRequest_RoleTaskGetReward request(taskID);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data, std::move(callback));
}

// The reply's first task id; an empty list counts as the requested one.
int FirstID(const WebResponse_RoleTaskGetRewardData& reply, int requested) {
  return reply.TaskID.empty() ? requested : reply.TaskID.front();
}

}  // namespace

NoviceTaskWndController::NoviceTaskWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &NoviceTaskWnd::Instance();
}

std::string NoviceTaskWndController::ConditionContent(int conditionType, std::int64_t target) {
  switch (conditionType) {
    case 6: {
      // The level table is asked with an int, so a target outside int's range skips the lookup.
      // The text then shows 0 instead of the coins of a truncated level.
      std::int64_t coin = 0;
      if (target >= std::numeric_limits<int>::min() && target <= std::numeric_limits<int>::max())
        coin = ZR_CannonLevelConfigManager::Instance().GetCoin(static_cast<int>(target));
      return engine::StringFormat::Format(Text(9003), coin);
    }
    case 12:
      return engine::StringFormat::Format(Text(9002), target);
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
      // The text ids run in step with the condition types: type 13 uses text 9004 and type 18 uses
      // 9009. A new type in this range needs its text at the matching id.
      return engine::StringFormat::Format(Text(9004 + conditionType - 13), target);
    default:
      return std::string();
  }
}

std::string NoviceTaskWndController::ConditionIcon(int conditionType) {
  switch (conditionType) {
    case 6:
      return "icon2";
    case 12:
      return "icon1";
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
      // Types 13 to 18 map to "icon3" to "icon8"; the first two icons are taken by types 12 and 6.
      return "icon" + std::to_string(conditionType - 10);
    default:
      return std::string();
  }
}

void NoviceTaskWndController::RefreshTaskDatas(bool moveFlag) {
  if (!IsShow()) return;
  const TaskData_New* t = Tasks();
  // The stored stage is the last one completed, so the stage being played is one higher; without
  // player data that is stage 1. The claims below can raise the stored stage to the int32 maximum,
  // so the sum is made in 64 bits to keep it from overflowing.
  const std::int64_t current = static_cast<std::int64_t>(t ? t->NoviceStage : 0) + 1;
  mMsg.Reset();
  int n = 0;
  for (const ZR_TaskConfig& row : TaskRows()) {
    if (row.TaskType != NOVICE) continue;
    // Entries are reused from one refresh to the next and the vector never shrinks; mItemNum tells
    // how many are current. Each field of an entry must therefore be set below, or it would keep
    // the value of an earlier row.
    if (static_cast<std::size_t>(n) >= mMsg.mItemInfos.size()) mMsg.mItemInfos.emplace_back();
    NoviceTaskWndUpdateMsg::ItemInfo& info = mMsg.mItemInfos[static_cast<std::size_t>(n++)];
    info.ID = row.TaskID;
    info.TargetProgress = row.TaskConditionValue;
    info.RewardItemNum = row.Reward1ItemNum;
    info.Content = ConditionContent(row.TaskConditionType, row.TaskConditionValue);
    info.Icon = ConditionIcon(row.TaskConditionType);
    info.ConditionType = row.TaskConditionType;
    // With a stored stage of 2, current is 3: rows of stages 1 and 2 show full and claimed, rows
    // of stage 3 show live progress, and rows from stage 4 on are locked at 0.
    if (row.Stage < current) {
      info.CurProgress = row.TaskConditionValue;
      info.GettedFlag = true;
      info.OpenedFlag = true;
    } else if (row.Stage == current) {
      info.CurProgress = PlayerDataGLOBAL::NoviceTaskProgress(row.TaskID);
      info.GettedFlag = false;
      info.OpenedFlag = true;
    } else {
      info.CurProgress = 0;
      info.GettedFlag = false;
      info.OpenedFlag = false;
    }
  }
  mMsg.mItemNum = n;
  mMsg.mItemMoveFlag = moveFlag;
  mMsg.updateItems = true;
  mMsg.cmd = Window::UPDATE_WND;
  // mMsg is a member and not a local, so the pointer given to the window stays valid after this
  // method returns.
  HandleMessage(&mMsg);
}

void NoviceTaskWndController::ShowWnd(GLOBAL::Callback callback) {
  // Stays true when the table has no novice rows, so in that case too the window doesn't open and
  // only the callback runs.
  bool allGetted = true;
  for (const ZR_TaskConfig& row : TaskRows())
    if (row.TaskType == NOVICE && !PlayerDataGLOBAL::IsNoviceTaskGetted(row.TaskID)) allGetted = false;
  if (allGetted) {
    if (callback) callback(GLOBAL::Params{});
    return;
  }
  mCallback = std::move(callback);
  mWindow->Show();
  // Has to come after Show, because RefreshTaskDatas returns at once while the window isn't
  // showing.
  RefreshTaskDatas(false);
  SoundManager::Instance().PlayWndSound_Open2();
}

void NoviceTaskWndController::HideWnd() { mWindow->Hide(); }

bool NoviceTaskWndController::IsShow() const { return mWindow && mWindow->isShow(); }

void NoviceTaskWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case NoviceTaskWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case NoviceTaskWnd::BUTTON_AKEYTOGET:
      OnAKeyToGet();
      break;
    case NoviceTaskWnd::BUTTON_GOTO:
      TaskWndController::Instance().GotoGround(GOTO_GROUND_ID, nullptr);
      break;
    case NoviceTaskWnd::BUTTON_GET:
      OnGet(msg->arg1);
      break;
    default:
      break;
  }
}

void NoviceTaskWndController::OnClose() {
  HideWnd();
  if (mCallback) {
    // Runs a copy, because the callback may call ShowWnd again, which replaces mCallback while the
    // function is still executing.
    GLOBAL::Callback keep = mCallback;
    keep(GLOBAL::Params{});
  }
  SoundManager::Instance().PlayWndSound_Close1();
}

void NoviceTaskWndController::OnAKeyToGet() {
  if (PlayerDataGLOBAL::IsNoviceTaskAllFinished()) return;
  // The pointer form of any_cast gives null when the first value isn't a bool, so only a definite
  // true redraws the rows. The answer may come after the controller is gone, hence HasInstance.
  ChargeGiftWndController::Instance().ShowWndForNoviceTaskGift([](const GLOBAL::Params& p) {
    if (!p.empty())
      if (const bool* bought = std::any_cast<bool>(&p[0]); bought && *bought && HasInstance())
        Instance().RefreshTaskDatas(false);
  });
}

// Entries keep the order in which their type first appears: 5 of type 1, 3 of type 2 and 4 of type
// 1 become 9 of type 1 and 3 of type 2.
std::vector<RewardItemBase> NoviceTaskWndController::MergeRewards(const std::vector<RewardItemBase>& rewards) {
  std::vector<RewardItemBase> out;
  for (const RewardItemBase& r : rewards) {
    auto it = std::find_if(out.begin(), out.end(), [&r](const RewardItemBase& o) { return o.ItemType == r.ItemType; });
    if (it == out.end()) {
      out.push_back(r);
      continue;
    }
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    // Tests the room left before adding, since signed overflow is undefined. With max - 2 stored
    // and 5 to add, max - 2 is above max - 5, so the count stops at max. Negative counts stop at
    // min in the same way.
    if (r.ItemNum > 0 && it->ItemNum > max - r.ItemNum)
      it->ItemNum = max;
    else if (r.ItemNum < 0 && it->ItemNum < min - r.ItemNum)
      it->ItemNum = min;
    else
      it->ItemNum += r.ItemNum;
    it->BindFlag = it->BindFlag || r.BindFlag;
  }
  return out;
}

void NoviceTaskWndController::OnGet(int taskID) {
  // Checked again at the click, so a row whose task can't be claimed now sends no request.
  if (!PlayerDataGLOBAL::IsNoviceTaskCanGet(taskID)) return;
  ShowWaiting();
  // The task id is captured by value because the reply arrives later and may carry an empty id
  // list, which then counts as this task.
  SendClaim(taskID, [taskID](const GLOBAL::Params& p) {
    if (HasInstance()) Instance().OnGetCallback(taskID, p);
  });
}

void NoviceTaskWndController::OnGetCallback(int requested, const GLOBAL::Params& Params) {
  // Hidden before the reply is read, so a reply that can't be read doesn't leave the waiting
  // window up. Such a reply changes no player data.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebResponse_RoleTaskGetRewardData> reply = WebReplyRecord::Read<WebResponse_RoleTaskGetRewardData>(Params);
  if (!reply) return;
  const std::vector<RewardItemBase> merged = MergeRewards(reply->Rewards);
  if (!merged.empty()) {
    PlayerDataGLOBAL::SetRewardInPlayerData(merged);
    RewardGettedWndController::Instance().ShowWnd(merged, nullptr);
  }
  if (TaskData_New* t = Tasks()) {
    const int id = FirstID(*reply, requested);
    // The stage is stepped locally, not taken from the reply, and stops at the int32 maximum.
    if (t->NoviceStage < std::numeric_limits<std::int32_t>::max()) ++t->NoviceStage;
    AddGetted(*t, id);
    t->lGroundFire = 0;
    // The next task is looked up as id + 1, so novice ids must be consecutive in the table. If the
    // claimed id is 20 and 21 is absent or of another type, the novice tasks count as finished; a
    // gap would end them early.
    const ZR_TaskConfig* next =
        id < std::numeric_limits<int>::max() ? ZR_TaskConfigManager::Instance().GetItem(id + 1) : nullptr;
    if (!next || next->TaskType != NOVICE) t->NoviceStage = FINISHED;
  }
  RefreshTaskDatas(false);
  WaitingWndController::Instance().HideWnd();
  GroundBaseFunctionWndController& hud = GroundBaseFunctionWndController::Instance();
  hud.RefreshMyCostInfo();
  hud.RefreshNoviceTaskInfo();
}

void NoviceTaskWndController::OnGet(GLOBAL::Callback callback) {
  // 0 stands for no claimable task, so a table row with id 0 could not be claimed here. The first
  // match in table order wins.
  int taskID = 0;
  for (const ZR_TaskConfig& row : TaskRows())
    if (row.TaskType == NOVICE && PlayerDataGLOBAL::IsNoviceTaskCanGet(row.TaskID)) {
      taskID = row.TaskID;
      break;
    }
  if (taskID == 0) return;
  // Stored only once a task is found, so a call that finds none leaves the callback of an earlier
  // claim in place.
  mOnGetCallback = std::move(callback);
  ShowWaiting();
  SendClaim(taskID, [taskID](const GLOBAL::Params& p) {
    if (HasInstance()) Instance().OnOneTapCallback(taskID, p);
  });
}

void NoviceTaskWndController::OnOneTapCallback(int requested, const GLOBAL::Params& Params) {
  WaitingWndController::Instance().HideWnd();
  // Runs a copy of the callback, since it may start another one-tap claim and so replace
  // mOnGetCallback during the call.
  auto answer = [this](bool ok) {
    if (mOnGetCallback) {
      GLOBAL::Callback keep = mOnGetCallback;
      keep(GLOBAL::Params{ok});
    }
  };
  std::optional<WebResponse_RoleTaskGetRewardData> reply = WebReplyRecord::Read<WebResponse_RoleTaskGetRewardData>(Params);
  if (!reply) {
    answer(false);
    return;
  }
  TaskData_New* t = Tasks();
  const int stageBefore = t ? t->NoviceStage : 0;
  const int id = FirstID(*reply, requested);
  const std::vector<RewardItemBase> merged = MergeRewards(reply->Rewards);
  if (!merged.empty()) {
    PlayerDataGLOBAL::SetRewardInPlayerData(merged);
    // The reward window needs the novice window open. It is also skipped for a claim made at stage
    // 0, unless the reply's id is 0.
    if (IsShow() && (id == 0 || stageBefore != 0)) RewardGettedWndController::Instance().ShowWnd(merged, nullptr);
  }
  if (t) {
    if (id != 0) {
      if (t->NoviceStage < std::numeric_limits<std::int32_t>::max()) ++t->NoviceStage;
      AddGetted(*t, id);
      t->lGroundFire = 0;
      t->iLockUseCount = 0;
      t->iFrostUseCount = 0;
      t->iWildUseCount = 0;
      t->iShadowCopyUseCount = 0;
      t->lAccNoviceGoldFish = 0;
      t->lAccNoviceAllFish = 0;
      // Asked only after the stage and the claimed list have been updated, so that this claim is
      // counted.
      if (PlayerDataGLOBAL::IsNoviceTaskAllFinished()) t->NoviceStage = FINISHED;
    } else {
      // A first id of 0 closes all novice tasks at once: the stage jumps to the finished value and
      // every novice id is marked claimed. An empty id list doesn't lead here, because the
      // requested id replaces it and is not 0.
      t->NoviceStage = FINISHED;
      for (const ZR_TaskConfig& row : TaskRows())
        if (row.TaskType == NOVICE) AddGetted(*t, row.TaskID);
    }
  }
  WaitingWndController::Instance().HideWnd();
  // Answered last, so the callback sees the new stage and rewards.
  answer(true);
}
