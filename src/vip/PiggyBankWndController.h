#pragma once
// The piggy bank window's controller. Only what the lobby calls is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class PiggyBankWndController : public ZR_Singleton<PiggyBankWndController> {
 public:
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
  // The saving pot holds at least 1 and the diamonds reach the collect cost.
  virtual bool CheckRedPoint() { return false; }
};
