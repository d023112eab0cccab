#pragma once
// The charge gift window's update message: which style shows.

#include "windows/Message.h"

class ChargeGiftWndUpdateMsg : public Message {
 public:
  ChargeGiftWndUpdateMsg();
  void Reset() { updateShowTypes = false; }

  bool updateShowTypes = false;
  // -1 the novice-task gift, 0 pack 1, n >= 1 pack n + 1.
  int mShowIndex = 0;
};
