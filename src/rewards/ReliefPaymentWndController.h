#pragma once
// The entry other parts of the client use for the relief fund: opening its window and the
// lobby's red point.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"

class ReliefPaymentWndController : public ZR_Singleton<ReliefPaymentWndController>, public IMessageHandler {
 public:
  ReliefPaymentWndController();
  // Opens the relief fund window with the callback for its close.
  virtual void ShowWnd(GLOBAL::Callback callback);
  // Whether relief can be claimed now (no message).
  virtual bool CheckRedPoint();
  void HandleMessage(Message*) override {}
};
