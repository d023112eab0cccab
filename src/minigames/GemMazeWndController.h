#pragma once
// The controller of the gem-maze window. Only what the lobby's broadcasts ask is here so far.

#include "core/ZR_Singleton.h"

class GemMazeWndController : public ZR_Singleton<GemMazeWndController> {
 public:
  // Whether the gem-maze window shows and was opened for that bet item type (1 gold, 6 pearl).
  virtual bool IsShow(int itemType) {
    (void)itemType;
    return false;
  }
};
