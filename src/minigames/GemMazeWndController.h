#pragma once
// The gem maze window's controller. Only what the lobby calls is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class GemMazeWndController : public ZR_Singleton<GemMazeWndController> {
 public:
  // Redraws the count while the window shows.
  virtual void RefreshGoldNum() {}
};
