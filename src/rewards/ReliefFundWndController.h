#pragma once
// The relief fund's controller: the window, the claim (1014) and the re-read of the relief
// record (1013) after a refused claim.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "rewards/ReliefFundWndUpdateMsg.h"
#include "windows/Message.h"

class ReliefFundWnd;

class ReliefFundWndController : public ZR_Singleton<ReliefFundWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;

  ReliefFundWndController();
  // Keeps the callback, runs the daily reset, shows the window and plays the open sound.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  // While the window is shown, redraws it from the player data.
  virtual void Refresh();
  void HandleMessage(Message* msg) override;

  void OnClose();
  void OnGet();
  // Replies: {transport ok, error code, data}.
  void OnGetCallback(const GLOBAL::Params& Params);
  void OnSyncCallback(const GLOBAL::Params& Params);

  GLOBAL::Callback mCallback;
  ReliefFundWnd* mWindow = nullptr;
  ReliefFundWndUpdateMsg mMsg;
};
