#pragma once
// The chest-opening window's update message: up to six reward slots, the cannon level whose
// chest is shown, and the fade-out request. The rewards popup copies its slots.

#include <array>
#include <string>

#include "windows/Message.h"

class BoxOpenWndUpdateMsg : public Message {
 public:
  static constexpr int ITEM_MAX = 6;

  struct ItemInfo {
    int ID = 0;        // item type or cannon type
    int IconType = 1;  // 1 item, 2 cannon
    std::string Icon;  // sprite name
    std::string Num;   // count text; empty for a cannon
  };

  BoxOpenWndUpdateMsg();
  void Reset() {
    updateWnd = false;
    updateMove2Hide = false;
  }

  bool updateWnd = false;
  int mItemInfoNum = 0;
  std::array<ItemInfo, ITEM_MAX> mItemInfos;
  int mCannonLv = 0;
  bool updateMove2Hide = false;
};
