#pragma once
// The lottery window's update: one part for the normal panel (tabs, progress, prizes) and one
// for the draw panel (the six cards and the revealed pick). A reset clears every flag; the
// six prize entries of each part are made once and reused.

#include <array>
#include <cstdint>
#include <string>

#include "windows/Message.h"

class LotteryWndUpdateMsg : public Message {
 public:
  static constexpr int ITEM_NUM = 6;

  struct ItemInfo {
    std::int32_t ItemType = 0;
    std::string Name;
    std::string Icon;
    std::string Num;
  };

  class NormalPanelUpdateMsg : public Message {
   public:
    void Reset() {
      updateSheet = false;
      updateBase = false;
      updateItems = false;
    }
    bool updateSheet = false;
    std::int32_t mSheet = 1;
    bool updateBase = false;
    std::string mJackpotValue;
    std::string mJackpotIcon;
    bool mActivedFlag = false;
    std::int32_t mActivedLotteryType = 0;
    float mBarProgress = 0;
    std::string mBarValue;
    bool updateItems = false;
    std::array<ItemInfo, ITEM_NUM> ItemInfos{};
  };

  class DrawPanelUpdateMsg : public Message {
   public:
    void Reset() {
      updateItems = false;
      updateResult = false;
    }
    bool updateItems = false;
    std::array<ItemInfo, ITEM_NUM> ItemInfos{};
    bool updateResult = false;
    std::int32_t mChooseIndex = 0;
  };

  LotteryWndUpdateMsg();
  void Reset() {
    mNormalPanelUpdateMsg.Reset();
    mDrawPanelUpdateMsg.Reset();
  }

  NormalPanelUpdateMsg mNormalPanelUpdateMsg;
  DrawPanelUpdateMsg mDrawPanelUpdateMsg;
};
