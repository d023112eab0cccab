#pragma once
// The slot machine window's controller. Only what the lobby and its broadcasts call is here so
// far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class KingKongMainWndController : public ZR_Singleton<KingKongMainWndController> {
 public:
  // Redraws the head and the count while the window shows.
  virtual void UpdateBaseInfo() {}
  // Opens the slot machine for a bet item type (1 gold, 6 pearl).
  virtual void ShowWnd(int itemType, GLOBAL::Callback callback) {
    (void)itemType;
    (void)callback;
  }
  // Whether the slot-machine window shows and was opened for that bet item type (1 gold, 6 pearl).
  virtual bool IsShow(int itemType) {
    (void)itemType;
    return false;
  }
  // Closes the slot machine.
  virtual void HideWnd() {}
};
