#pragma once
// The VIP window's controller: which page opens, the player's own VIP bar, the day and
// level reward claims, the lobby's VIP red point and the way to the shop.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "vip/VIPWndUpdateMsg.h"

class VIPWnd;

class VIPWndController : public ZR_Singleton<VIPWndController>, public IMessageHandler {
 public:
  // Seconds the waiting cover waits for a claim's reply.
  static constexpr float CLAIM_WAITING_SECONDS = 100;

  VIPWndController();

  // Opens on the page of vipLevel (below 2 page 1, above the highest the highest), keeping
  // callback and Params for the close.
  virtual void ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params Params);
  // Forgets callback and parameters and hides.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // Pages around mVIPLevel.
  void RefreshVIPInfo();
  // Recomputes the player's own bar while the window is shown or opening; the player data
  // store calls it after a level change.
  virtual void RefreshMyVIPInfo();
  void RefreshVIPInfoForGetLevelRewardSuccess();
  void RefreshVIPInfoForGetDayRewardSuccess();

  void OnClose();
  void OnGotoCharge();
  void OnDayRewardGet(int vipLevel);
  void OnLevelRewardGet(int vipLevel);
  // Claim replies: {transport ok, error code, reply data}.
  void OnDayRewardGetCallback(const GLOBAL::Params& Params);
  void OnLevelRewardGetCallback(const GLOBAL::Params& Params);

  // The lobby's VIP red point: a level of at least 1 with today's day reward or a level
  // reward of levels 1 ... own level not taken.
  virtual bool CheckRedPoint();
  // The highest VIP level: the VIPLv of the table's last row, read once (0 for no table).
  int MaxVIPLevel();

  VIPWnd* mWindow = nullptr;
  VIPWndUpdateMsg mMsg;
  int mVIPLevel = 0;
  int mMaxVIPLevel = 0;
  GLOBAL::Callback mCallback;
  GLOBAL::Params mParams;

 private:
  void Push();
};
