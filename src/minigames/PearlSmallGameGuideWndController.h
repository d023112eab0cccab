#pragma once
// The pearl small game's first-entry guide. Only what the lobby calls is here so far.

#include "foundation/ZR_Singleton.h"

class PearlSmallGameGuideWndController : public ZR_Singleton<PearlSmallGameGuideWndController> {
 public:
  // Shows the guide once per player from its cannon level; whether it showed.
  virtual bool ShowWnd() { return false; }
};
