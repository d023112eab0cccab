#pragma once
// The box gift window's update message (major 65, cmd 0): which ground's panel shows, and
// whether each of its two gifts was bought today.

#include "windows/Message.h"

class GroundBoxGiftWndUpdateMsg : public Message {
 public:
  GroundBoxGiftWndUpdateMsg();
  void Reset() {
    updateWnd = false;
    updateBuyFlag = false;
  }

  bool updateWnd = false;  // show the ground's panel
  int mGroundType = 0;     // ground number 1 ... 5
  bool updateBuyFlag = false;
  bool mLeftBuyed = false;   // gift 1 bought today
  bool mRightBuyed = false;  // gift 2 bought today
};
