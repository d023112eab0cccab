#pragma once
// The source-of-cost window's update message: the rows to list. The list only grows; the
// count says how many entries are valid.

#include <cstdint>
#include <string>
#include <vector>

#include "windows/Message.h"

class SourceOfCostWndUpdateMsg : public Message {
 public:
  struct ItemInfo {
    std::int32_t ID = 0;
    std::string Content;
    std::string Gotoword;
    bool Finished = false;
  };

  SourceOfCostWndUpdateMsg();
  void Reset() { updateItems = false; }

  bool updateItems = false;
  std::int32_t mItemNum = 0;
  std::vector<ItemInfo> mItemInfos;
};
