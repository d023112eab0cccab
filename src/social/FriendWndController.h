#pragma once
// The friend window's controller. Only what the friend-chat manager calls is here so far.

#include "core/ZR_Singleton.h"

class FriendWndController : public ZR_Singleton<FriendWndController> {
 public:
  // While shown: sets the request tab's red point from the pending friend requests.
  virtual void RefreshSheet2RedPoint() {}
  // While shown on the request tab: redraws the request list.
  virtual void ForceRefreshSheet2() {}
};
