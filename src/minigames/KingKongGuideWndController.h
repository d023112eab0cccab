#pragma once
// The slot game's first-entry guide. Only what the lobby calls is here so far.

#include "foundation/ZR_Singleton.h"

class KingKongGuideWndController : public ZR_Singleton<KingKongGuideWndController> {
 public:
  // Shows the guide once per player from the slot game's cannon level; whether it showed.
  virtual bool ShowWnd() { return false; }
};
