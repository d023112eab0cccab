#pragma once
// The novice tasks' controller: the novice task window (every novice task row by stage, the
// window claim of the current stage's task, the go-to-ground button and the novice-task gift)
// and the class-wide one-tap claim the in-room HUD uses. Both claim with RoleTask_GetReward.

#include <cstdint>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/RewardItemBase.h"
#include "tasks/NoviceTaskWndUpdateMsg.h"
#include "windows/Message.h"

class NoviceTaskWnd;

class NoviceTaskWndController : public ZR_Singleton<NoviceTaskWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr int GOTO_GROUND_ID = 1;

  NoviceTaskWndController();

  // While the novice task window shows: its task rows again; moveFlag plays the change
  // animation.
  virtual void RefreshTaskDatas(bool moveFlag);
  // Opens the novice task window; with every novice task claimed only the callback runs.
  virtual void ShowWnd(GLOBAL::Callback callback);
  // The one-tap claim of the first claimable novice task; the callback gets [true] or
  // [false] after the reply, and nothing runs when no task is claimable.
  virtual void OnGet(GLOBAL::Callback callback);
  void HideWnd();
  bool IsShow() const;
  void HandleMessage(Message* msg) override;

  void OnClose();
  void OnAKeyToGet();
  // The window claim of that task.
  void OnGet(int taskID);

  // Rewards of one item type in one entry: counts added, bound when any is.
  static std::vector<RewardItemBase> MergeRewards(const std::vector<RewardItemBase>& rewards);
  // The row text and icon of a novice condition type.
  static std::string ConditionContent(int conditionType, std::int64_t target);
  static std::string ConditionIcon(int conditionType);

  GLOBAL::Callback mCallback;
  NoviceTaskWnd* mWindow = nullptr;
  NoviceTaskWndUpdateMsg mMsg;
  GLOBAL::Callback mOnGetCallback;

 private:
  void OnGetCallback(int requested, const GLOBAL::Params& Params);
  void OnOneTapCallback(int requested, const GLOBAL::Params& Params);
};
