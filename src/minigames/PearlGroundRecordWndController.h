#pragma once
// The pearl ground record window's controller (message major 77): fetches the ground's boss
// kills each time the window opens and hands the reply to the window.

#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/PearlGroundRecordWnd.h"
#include "minigames/PearlGroundRecordWndUpdateMsg.h"
#include "windows/Message.h"

class PearlGroundRecordWndController : public ZR_Singleton<PearlGroundRecordWndController>,
                                       public IMessageHandler {
 public:
  static constexpr float WAITING_TIME = 100;
  static constexpr int PEARL_GROUND = 21;

  PearlGroundRecordWndController();

  // Keeps the callback (run on close), shows the window, fetches the list and plays "open2".
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  // The fetch behind the waiting cover.
  void Refresh();
  void HandleMessage(Message* msg) override;
  void OnClose();
  // The fetch's answer: only a reply of the pearl ground refills the list.
  void GetKillBossRecordsCallback(const GLOBAL::Params& Params);

  GLOBAL::Callback mCallback;
  PearlGroundRecordWnd* mWindow = nullptr;
  PearlGroundRecordWndUpdateMsg mMsg;
};
