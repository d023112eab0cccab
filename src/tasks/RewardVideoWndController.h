#pragma once
// The reward-video window's controller: when the activity's next reward is due, the
// window shows that view's rewards and the views left; "GetBtn" plays a rewarded advert
// through the Android bridge, and an advert watched to the end claims the reward.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "tasks/RewardVideoWnd.h"
#include "windows/Message.h"

class RewardVideoWndController : public ZR_Singleton<RewardVideoWndController>, public IMessageHandler {
 public:
  static constexpr int TEXT_NOT_WATCHED = 10205;
  static constexpr float TIPS_SECONDS = 2;
  static constexpr int AD_WATCHED = 2;

  RewardVideoWndController();
  // Fetches the activity afresh and opens the window when its next reward is due.
  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void GetRewardVideoActivityDataCallback(const GLOBAL::Params& Params);
  void RefreshAniMove(bool isShow);
  void OnClose();
  void OnShowRewardVideo();
  // The advert's answer: {code, value}, or {false} when the bridge could not play one.
  void ShowRewardVideoGetCallback(const GLOBAL::Params& Params);

  RewardVideoWnd* mWindow = nullptr;
  RewardVideoWndUpdateMsg mMsg;
};
