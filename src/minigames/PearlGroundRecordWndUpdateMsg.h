#pragma once
// The pearl ground record window's update message: the boss kills of the last reply.

#include <cstdint>
#include <string>
#include <vector>

#include "windows/Message.h"

class PearlGroundRecordWndUpdateMsg : public Message {
 public:
  // One kill; an item type of 0 means no reward in that slot.
  struct ItemInfo {
    std::string mUserID;    // the killer's user id as text
    std::string mNickName;  // with the language tag of player-entered names
    std::int64_t mTime = 0;  // ms since 1970 UTC
    int mReward1ItemType = 0;
    std::int64_t mReward1ItemNum = 0;
    int mReward2ItemType = 0;
    std::int64_t mReward2ItemNum = 0;
  };

  PearlGroundRecordWndUpdateMsg();
  bool update = false;
  int mItemNum = 0;
  std::vector<ItemInfo> mItemInfos;  // only grows; mItemNum leading entries are valid
};
