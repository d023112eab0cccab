#pragma once
// The controller of the unfinished-order window. Only what the payment flow calls is here so
// far.

#include <vector>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "shop/CashPayResidualInfoBase.h"

class CashPayResidualWndController : public ZR_Singleton<CashPayResidualWndController> {
 public:
  // Shows the window when at least one record is collectable and answers the callback when
  // it closes; otherwise answers {true} at once. The window itself is not built yet: every
  // record is left on the server's list and the answer is {true}.
  virtual void ShowWnd(std::vector<CashPayResidualInfoBase> Records, GLOBAL::Callback callback) {
    (void)Records;
    if (callback) callback(GLOBAL::Params{true});
  }
};
