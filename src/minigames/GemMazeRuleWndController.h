#pragma once
// The gem maze's rule window's controller (message major 117).

#include "foundation/ZR_Singleton.h"

class GemMazeRuleWndController : public ZR_Singleton<GemMazeRuleWndController> {
 public:
  // Opens the rules for bet item 1 (gold) or 6 (pearls).
  virtual void ShowWnd(int itemType) { (void)itemType; }
};
