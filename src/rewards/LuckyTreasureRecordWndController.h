#pragma once
// The lucky-treasure record window's controller.

#include "foundation/ZR_Singleton.h"

class LuckyTreasureRecordWndController : public ZR_Singleton<LuckyTreasureRecordWndController> {
 public:
  virtual ~LuckyTreasureRecordWndController() = default;
  // Opens the window on the player's records.
  virtual void ShowWnd() {}
};
