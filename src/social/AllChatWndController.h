#pragma once
// The chat window's controller. Only what other windows call is here so far.

#include <cstdint>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class AllChatWndController : public ZR_Singleton<AllChatWndController> {
 public:
  // Plays the open sound and opens the chat window on its friend sheet with that user
  // selected; keeps the callback (may be null).
  virtual void ShowFriendWnd(std::uint32_t userID, GLOBAL::Callback callback) {
    (void)userID;
    (void)callback;
  }
};
