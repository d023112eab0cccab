#pragma once
// The controller of the fish list window: opened by the function bar's system menu and by the
// lottery window; on close the close sound plays, or the opener's callback runs instead.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "roomui/FishShowWnd.h"

class FishShowWndController : public ZR_Singleton<FishShowWndController>, public IMessageHandler {
 public:
  FishShowWndController();

  // Plays the open sound, keeps the callback (may be null) and shows the window.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  // Command 0 hands msg to the window; 2 closes.
  void HandleMessage(Message* msg) override;
  // Hides the window; the callback with an empty list, or the close sound without one.
  void OnClose();

  FishShowWnd* mWindow = nullptr;
  GLOBAL::Callback mCallback;
};
