#pragma once
// The easy-upgrade window's update message: which of the six styles shows.

#include "windows/Message.h"

class EasyUpGiftWndUpdateMsg : public Message {
 public:
  EasyUpGiftWndUpdateMsg();
  void Reset() { updateShowTypes = false; }

  bool updateShowTypes = false;
  int mShowIndex = 0;  // 0 ... 5
  int mGiftID = 0;     // the gift whose rewards the items show
};
