#pragma once
// The monthly sign-in window's update message: the chests, the day cells, the two totals and
// the chest tips. Entry lists are refilled from index 0, grow when needed and never shrink;
// the counts say how many entries are valid.

#include <cstdint>
#include <string>
#include <vector>

#include "windows/Message.h"
#include "engine/Math.h"

class BoxTipsPanelUpdateMsg : public Message {
 public:
  bool update = false;
  int mItem1Type = 0;
  std::int64_t mItem1Num = 0;
  int mItem2Type = 0;
  std::int64_t mItem2Num = 0;
  int mItem3Type = 0;
  std::int64_t mItem3Num = 0;
  engine::Vector3 mPos;  // screen position of the chest
};

class SinInWndUpdateMsg : public Message {
 public:
  struct ChestsInfo {
    int ID = 0;
    int Day = 0;  // signed days needed; 0 is every day of the month
    bool Getted = false;
    bool CanGetFlag = false;
  };
  struct DayRewardInfo {
    int ID = 0;
    int Day = 0;   // day of the month
    int Icon = 0;  // item type of the first reward
    std::int64_t Num = 0;
    bool IsCanSigned = false;
    bool IsSigned = false;
    bool IsRetroactive = false;
    int DoubleVIP = 0;
  };

  SinInWndUpdateMsg();

  // Clears the flags and the counts, and the tips' flag and items (not its position).
  void Reset() {
    updateChests = false;
    updateDayRewards = false;
    updateBase = false;
    updateBoxTipsPanel = false;
    mChestsInfoNum = 0;
    mDayRewardInfoNum = 0;
    mBoxTipsPanelUpdateMsg.update = false;
    mBoxTipsPanelUpdateMsg.mItem1Type = 0;
    mBoxTipsPanelUpdateMsg.mItem1Num = 0;
    mBoxTipsPanelUpdateMsg.mItem2Type = 0;
    mBoxTipsPanelUpdateMsg.mItem2Num = 0;
    mBoxTipsPanelUpdateMsg.mItem3Type = 0;
    mBoxTipsPanelUpdateMsg.mItem3Num = 0;
  }

  bool updateChests = false;
  int mChestsInfoNum = 0;
  std::vector<ChestsInfo> mChestsInfos;

  bool updateDayRewards = false;
  int mDayRewardInfoNum = 0;
  std::vector<DayRewardInfo> mDayRewardInfos;
  int mCurDay = 0;
  bool mDayRewardInfosResetPos = false;

  bool updateBase = false;
  std::string mTotalSignInDays;
  std::string mRetroactiveDays;

  bool updateBoxTipsPanel = false;
  BoxTipsPanelUpdateMsg mBoxTipsPanelUpdateMsg;
};
