#pragma once
// The rewards popup's update message: up to seven slots, made once and reused for every popup.

#include <array>
#include <string>

#include "windows/Message.h"

class RewardGettedWndUpdateMsg : public Message {
 public:
  static constexpr int ITEM_MAX = 7;
  static constexpr int ICON_ITEM = 1;
  static constexpr int ICON_CANNON = 2;

  struct ItemInfo {
    int ID = 0;  // item type, cannon type, or 0 for the auto-fire entry
    int IconType = ICON_ITEM;
    std::string Icon;  // sprite name
    std::string Num;   // count text; empty for a cannon
    bool Presented = false;
    // Icon type, icon and count keep their old values: every filled slot writes them again.
    void Reset() {
      ID = 0;
      Presented = false;
    }
  };

  RewardGettedWndUpdateMsg();
  void Reset() {
    updateWnd = false;
    for (auto& info : mItemInfos) info.Reset();
  }

  bool updateWnd = false;
  bool mMaskFlag = false;
  int mItemInfoNum = 0;
  std::array<ItemInfo, ITEM_MAX> mItemInfos;
};
