#pragma once
// The gem maze's card-turn window's controller (message major 118).

#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/RewardItemBase.h"

class GemMazeTurnCardWndController : public ZR_Singleton<GemMazeTurnCardWndController> {
 public:
  // Opens the card turn over five options with the index of the awarded one; the callback
  // runs (with an empty list) when the turn is closed.
  virtual void ShowWnd(const std::vector<RewardItemBase>& optionItems, int rewardIndex, GLOBAL::Callback callback) {
    (void)optionItems;
    (void)rewardIndex;
    (void)callback;
  }
};
