#pragma once
// The novice task window's update message: every novice task row with its state.

#include <cstdint>
#include <string>
#include <vector>

#include "windows/Message.h"

class NoviceTaskWndUpdateMsg : public Message {
 public:
  struct ItemInfo {
    int ID = 0;
    std::int64_t CurProgress = 0;
    std::int64_t TargetProgress = 0;
    std::int64_t RewardItemNum = 0;
    bool GettedFlag = false;
    bool OpenedFlag = false;
    std::string Content;
    std::string Icon;
    int ConditionType = 0;
  };

  NoviceTaskWndUpdateMsg();
  void Reset() {
    updateItems = false;
    mItemNum = 0;
  }

  bool updateItems = false;
  int mItemNum = 0;  // entries of mItemInfos in use
  std::vector<ItemInfo> mItemInfos;
  bool mItemMoveFlag = false;
};
