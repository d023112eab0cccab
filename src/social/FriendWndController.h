#pragma once
// The friend window's controller. Only what the lobby and the friend-chat manager call is here
// so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class FriendWndController : public ZR_Singleton<FriendWndController> {
 public:
  // Opens the window on a sheet (1 friends, 2 requests).
  virtual void ShowWnd(int sheet, GLOBAL::Callback callback) {
    (void)sheet;
    (void)callback;
  }
  // The friend-list tab's red point and the rows' red points, while shown.
  virtual void RefreshSheet1RedPoint() {}
  virtual void RefreshSheet1ListRedPoint() {}
  // While shown: sets the request tab's red point from the pending friend requests.
  virtual void RefreshSheet2RedPoint() {}
  // While shown on the request tab: redraws the request list.
  virtual void ForceRefreshSheet2() {}
};
