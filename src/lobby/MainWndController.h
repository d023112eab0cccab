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
  // The friend-chat red points: the friend button's (friend window's red points first), the
  // chat button's, and the chat line with the newest world message.
  virtual void RefreshFriendRedPoint() {}
  virtual void RefreshChatRedPoint() {}
  virtual void RefreshChatInfoContent() {}

  // False: the lobby's once-per-entry popups are still due.
  static bool mOpenWndForEveryEnterGameFlag;
};
