#pragma once
// The shared rewards popup's controller. Only what the account windows call is here so far.

#include <vector>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "net/web/RewardItemBase.h"

class RewardGettedWndController : public ZR_Singleton<RewardGettedWndController> {
 public:
  // Shows the listed rewards (null entries, item types of 0 or less and negative counts are
  // skipped; an empty list shows nothing); callback (may be null) runs when the popup closes.
  virtual void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) {
    (void)itemBases;
    (void)callback;
  }
};
