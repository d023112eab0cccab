#pragma once
// The hero-game reward window's controller. Only what the lobby calls is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class HeroGameRewardWndController : public ZR_Singleton<HeroGameRewardWndController> {
 public:
  // Reloads the hero-game record and opens the window.
  virtual void ShowWnd() {}
};
