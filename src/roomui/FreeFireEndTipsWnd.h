#pragma once
// The notice that today's free auto fire is used up: OK opens the month card window, cancel
// closes.
//
// Layout "FreeFireEndTipsWnd": the root panel; under "AniMove" the buttons "BtnOk" and
// "Cancel".

#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "roomui/FreeFireTipsWnd.h"

class FreeFireEndTipsWnd : public FreeFireTipsWnd, public ZR_Singleton<FreeFireEndTipsWnd> {
 public:
  static constexpr int BUTTON_CANCEL = BUTTON_SECOND;

  FreeFireEndTipsWnd();
};

class FreeFireEndTipsWndController : public ZR_Singleton<FreeFireEndTipsWndController>,
                                     public IMessageHandler {
 public:
  FreeFireEndTipsWndController();

  // Shows the notice with the open sound; the callback is not used.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  // Command 0 to the window; 2 OnOK; 3 OnCancel.
  void HandleMessage(Message* msg) override;
  // The month card window opens; this one hides.
  void OnOK();
  // Hidden, with the close sound.
  void OnCancel();

  FreeFireEndTipsWnd* mWindow = nullptr;
};
