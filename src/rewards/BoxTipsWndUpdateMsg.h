#pragma once
// The chest tips bubble's update message: where it stands and up to six slots.

#include <array>
#include <string>

#include "windows/Message.h"
#include "engine/Math.h"

class BoxTipsWndUpdateMsg : public Message {
 public:
  static constexpr int ITEM_MAX = 6;

  struct ItemInfo {
    int ID = 0;
    int IconType = 1;  // 1 item, 2 cannon
    std::string Icon;
    std::string Num;
  };

  BoxTipsWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  engine::Vector3 mPos;  // world position of the bubble
  int mItemInfoNum = 0;
  std::array<ItemInfo, ITEM_MAX> mItemInfos;
};
