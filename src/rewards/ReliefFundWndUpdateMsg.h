#pragma once
// The relief fund window's update message: redraw from the player data.

#include "windows/Message.h"

class ReliefFundWndUpdateMsg : public Message {
 public:
  ReliefFundWndUpdateMsg();
  void Reset() { update = false; }
  bool update = false;
};
