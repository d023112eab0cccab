#pragma once
// The chat window's controller. Only what other windows and the friend-chat manager call is
// here so far.

#include <cstdint>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class AllChatWndController : public ZR_Singleton<AllChatWndController> {
 public:
  // Opens the chat window on its world sheet.
  virtual void ShowWordWnd(GLOBAL::Callback callback) { (void)callback; }
  // Plays the open sound and opens the chat window on its friend sheet with that user
  // selected; keeps the callback (may be null).
  virtual void ShowFriendWnd(std::uint32_t userID, GLOBAL::Callback callback) {
    (void)userID;
    (void)callback;
  }
  // Rebuilds the world chat list (new world records arrived).
  virtual void RefreshWordChatList() {}
  // While shown: re-arms the window's refresh tick.
  virtual void ResetRefreshNextTime() {}
  // While shown: sets the world tab's red point.
  virtual void RefreshSheet2RedPoint() {}
  // Looks for new messages of the selected friend (after a poll of the friends' last chat ids).
  virtual void CheckNewFriendChat() {}
};
