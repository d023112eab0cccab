#pragma once
// The controller of the ground rules and explanation popup: shows a page asked for by a
// window, and on close plays the close sound or, when the opener gave a callback, calls that
// instead.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "roomui/GroundInfoTipsWnd.h"

class GroundInfoTipsWndController : public ZR_Singleton<GroundInfoTipsWndController>, public IMessageHandler {
 public:
  GroundInfoTipsWndController();

  // Shows the popup on the page of tipsType (1 to 13; another type shows no page), keeps the
  // callback and plays the open sound.
  virtual void ShowWnd(int tipsType, GLOBAL::Callback callback);
  virtual void HideWnd();
  // While the popup shows: page 8's count read again.
  void CostExchangeCountChange();
  // Command 0 hands msg to the window; 2 closes.
  void HandleMessage(Message* msg) override;
  // Hides the popup; the callback with an empty list, or the close sound without one.
  void OnClose();

  GroundInfoTipsWnd* mWindow = nullptr;
  GroundInfoTipsWndUpdateMsg mMsg;
  GLOBAL::Callback mCallback;
};
