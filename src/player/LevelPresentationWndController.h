#pragma once
// The level-reward window's controller. Only what the player info window calls is here so
// far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class LevelPresentationWndController : public ZR_Singleton<LevelPresentationWndController> {
 public:
  // Opens the list of player levels; the callback (may be null) learns when it closed.
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
};
