#pragma once
// The gem maze window's controller. Only what the lobby and its broadcasts call is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class GemMazeWndController : public ZR_Singleton<GemMazeWndController> {
 public:
  // Redraws the count while the window shows.
  virtual void RefreshGoldNum() {}
  // Opens the gem maze for a bet item type (1 gold, 6 pearl).
  virtual void ShowWnd(int itemType) { (void)itemType; }
  // Whether the gem-maze window shows and was opened for that bet item type (1 gold, 6 pearl).
  virtual bool IsShow(int itemType) {
    (void)itemType;
    return false;
  }
};
