#pragma once
// The month-card window's update message: whether the card is active and the days left.

#include <string>

#include "windows/Message.h"

class MonthCardWndUpdateMsg : public Message {
 public:
  MonthCardWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  bool mIsActivated = false;
  std::string mLessDays;
};
