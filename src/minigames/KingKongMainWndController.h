#pragma once
// The controller of the slot-machine window. Only what the lobby's broadcasts ask is here so far.

#include "core/ZR_Singleton.h"

class KingKongMainWndController : public ZR_Singleton<KingKongMainWndController> {
 public:
  // Whether the slot-machine window shows and was opened for that bet item type (1 gold, 6 pearl).
  virtual bool IsShow(int itemType) {
    (void)itemType;
    return false;
  }
};
