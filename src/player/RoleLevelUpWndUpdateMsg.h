#pragma once
// The level-up popup's update message: the level text and up to five reward rows.

#include <array>
#include <string>

#include "windows/Message.h"

class RoleLevelUpWndUpdateMsg : public Message {
 public:
  static constexpr int ITEM_MAX = 5;
  struct ItemInfo {
    int ID = 0;        // item type, or the cannon type of the cannon row
    int IconType = 0;  // 1 item icon, 2 cannon icon
    std::string Icon;
    std::string Num;  // empty for the cannon row
  };

  RoleLevelUpWndUpdateMsg();
  void Reset() {
    updateWnd = false;
    mItemInfoNum = 0;
  }

  bool updateWnd = false;
  std::string mLevel;
  int mItemInfoNum = 0;
  std::array<ItemInfo, ITEM_MAX> mItemInfos;
};
