#pragma once
// The seven-day sign-in window's update message: the claim state and bar, the cumulative
// chests and the day cells. Entry lists are refilled from index 0, grow when needed and
// never shrink; the counts say how many entries are valid.

#include <string>
#include <vector>

#include "windows/Message.h"

class SignIn7DayWndUpdateMsg : public Message {
 public:
  struct ChestsInfo {
    int ID = 0;
    int DayNum = 0;    // signed days needed
    std::string Icon;  // sprite name
    std::string Num;   // amount text; empty for a cannon chest
    std::string Day;
    bool GettedFlag = false;
    bool CanGetFlag = false;
  };
  struct DayRewardInfo {
    int ID = 0;
    int IconType = 1;  // 1 an item icon, 2 the gold-and-diamond picture
    std::string Icon;
    std::string Num;
    std::string Num2;
    std::string Day;
    bool CanGetFlag = false;
    bool CoverFlag = false;
    bool GettedFlag = false;
    bool CurDay = false;
  };

  SignIn7DayWndUpdateMsg();

  // Clears the four update flags.
  void Reset() {
    updateBase = false;
    updateBaseForDayGetted = false;
    updateChests = false;
    updateDayRewards = false;
  }

  bool updateBase = false;
  bool updateBaseForDayGetted = false;
  bool mIsCurDayGetted = false;
  float mBarValue = 0;
  bool updateChests = false;
  int mChestsInfoNum = 0;
  std::vector<ChestsInfo> mChestsInfos;
  bool updateDayRewards = false;
  int mDayRewardInfoNum = 0;
  std::vector<DayRewardInfo> mDayRewardInfos;
};
