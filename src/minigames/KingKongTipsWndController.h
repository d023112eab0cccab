#pragma once
// The slot machine's pay table. Only what the slot machine calls is here so far.

#include <cstdint>

#include "foundation/ZR_Singleton.h"

class KingKongTipsWndController : public ZR_Singleton<KingKongTipsWndController> {
 public:
  // Shows the pay table with every line win worked out for this bet.
  virtual void ShowWnd(std::int64_t bet) { (void)bet; }
};
