#pragma once
// The relief-fund window's controller. Only what the lobby and the seats call is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "player/PlayerDataGLOBAL.h"

class ReliefPaymentWndController : public ZR_Singleton<ReliefPaymentWndController> {
 public:
  // Opens the relief window.
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
  // Whether relief can be claimed now.
  virtual bool CheckRedPoint() { return PlayerDataGLOBAL::IsReliefPaymentCanGet(false); }
};
