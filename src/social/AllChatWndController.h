#pragma once
// The chat window's controller. Only what the friend-chat manager calls is here so far.

#include "core/ZR_Singleton.h"

class AllChatWndController : public ZR_Singleton<AllChatWndController> {
 public:
  // Rebuilds the world chat list (new world records arrived).
  virtual void RefreshWordChatList() {}
  // While shown: re-arms the window's refresh tick.
  virtual void ResetRefreshNextTime() {}
  // While shown: sets the world tab's red point.
  virtual void RefreshSheet2RedPoint() {}
  // Looks for new messages of the selected friend (after a poll of the friends' last chat ids).
  virtual void CheckNewFriendChat() {}
};
