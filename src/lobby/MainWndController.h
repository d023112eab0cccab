#pragma once
// The lobby main window's controller.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class MainWndController : public ZR_Singleton<MainWndController> {
 public:
  // Recomputes the lobby's red points while the main window is shown.
  virtual void RefreshRedPoint() {}
  // Hides the lobby main window.
  virtual void HideWnd() {}
  // Opens the lobby.
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }

  // False: the lobby's once-per-entry popups are still due.
  static bool mOpenWndForEveryEnterGameFlag;
};
