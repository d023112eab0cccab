#pragma once
// The saving pot window's update message: the texts of one refresh.

#include <string>

#include "windows/Message.h"

class PiggyBankWndUpdateMsg : public Message {
 public:
  PiggyBankWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  std::string mCurScore;      // the pot
  std::string mVipLevel;      // the own VIP level
  std::string mTips2;         // the day's additions against the daily bound
  std::string mTips4;         // the second bound
  std::string mConsumeValue;  // the collect fee, empty without one
  bool mIsCanGet = false;     // the pot holds something
};
