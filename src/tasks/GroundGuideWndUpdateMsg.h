#pragma once
// The ground guide window's update message: the first-finished-novice-task guide's numbers.

#include <cstdint>

#include "windows/Message.h"

class GroundGuideWndUpdateMsg : public Message {
 public:
  GroundGuideWndUpdateMsg();
  void Reset() { updateFirstNoviceTaskFinishGuide = false; }

  bool updateFirstNoviceTaskFinishGuide = false;
  bool mMyCostInfoFinished = false;
  std::int64_t mMyCostInfoCurNum = 0;
  std::int64_t mMyCostInfoMaxNum = 0;
  std::int64_t mNoviceTaskInfoRewardNum = 0;
};
