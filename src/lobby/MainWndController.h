#pragma once
// The lobby main window's controller.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class MainWndController : public ZR_Singleton<MainWndController> {
 public:
  // Recomputes the lobby's red points while the main window is shown.
  virtual void RefreshRedPoint() {}
  // Has every window that shows the player's currencies redraw them (the lobby's base panel
  // only while the main window is shown). Callers use it after changing the record locally.
  virtual void RefreshBase() {}
  // Hides the lobby main window.
  virtual void HideWnd() {}
  // Opens the lobby.
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }

  // The festival window's answer when the lobby comes up: the entry popups follow.
  static void CheckFestivalActivityCallback(const GLOBAL::Params& Params);

  // False: the lobby's once-per-entry popups are still due.
  static bool mOpenWndForEveryEnterGameFlag;
};
