#pragma once
// The VIP window's update message: every refresh clears the four flags and sets one.

#include <string>

#include "windows/Message.h"

class VIPWndUpdateMsg : public Message {
 public:
  VIPWndUpdateMsg();
  void Reset() {
    updateMyVIPInfo = false;
    updateVIPInfo = false;
    updateVIPInfoForGetLevelRewardSuccess = false;
    updateVIPInfoForGetDayRewardSuccess = false;
  }

  // The player's own bar.
  bool updateMyVIPInfo = false;
  std::string mCurVIPLevel;   // sprite name
  std::string mNextVIPLevel;  // sprite name
  float mProgressBar = 0;
  std::string mVIPLevelTips1;
  std::string mVIPLevelTips2;
  std::string mVIPEXPLebel;
  bool mMaxLevelFlag = false;

  // Pages around mVipLevel, or the claim of that level's level or day reward.
  bool updateVIPInfo = false;
  bool updateVIPInfoForGetLevelRewardSuccess = false;
  bool updateVIPInfoForGetDayRewardSuccess = false;
  int mVipLevel = 0;
};
