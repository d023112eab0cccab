#pragma once
// The chat window's controller. Only what the lobby calls is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class AllChatWndController : public ZR_Singleton<AllChatWndController> {
 public:
  // Opens the chat window on its world sheet.
  virtual void ShowWordWnd(GLOBAL::Callback callback) { (void)callback; }
};
