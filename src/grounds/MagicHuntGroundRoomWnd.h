#pragma once
// The magic-hunt room window. Its update message carries the ranking panel's record.

#include <cstdint>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class MagicHuntGroundRoomWndUpdateMsg : public Message {
 public:
  class ToplistPanelUpdateMsg : public Message {
   public:
    using ItemInfo = MagicHuntRankItemInfo;
    void Reset() {
      update = false;
      mItemNum = 0;
      for (ItemInfo& item : mItemInfos) item.Reset();
    }
    bool update = false;
    std::int32_t mSheet = 0;  // 1 today, 2 yesterday
    std::int32_t mMyScore = 0;
    std::int32_t mMyRank = 0;
    std::int32_t mItemNum = 0;
    std::vector<ItemInfo> mItemInfos;  // reused from fill to fill
  };
  MagicHuntGroundRoomWndUpdateMsg() { major = static_cast<int>(EGameMsg::MagicHuntGroundRoomWnd); }
  ToplistPanelUpdateMsg mToplistPanelUpdateMsg;
};

class MagicHuntGroundRoomWnd : public Window, public ZR_Singleton<MagicHuntGroundRoomWnd> {
 public:
  MagicHuntGroundRoomWnd() : Window("MagicHuntGroundRoomWnd", EWindowId::MagicHuntGroundRoomWnd) {
    mNotifyMsg.major = static_cast<int>(EGameMsg::MagicHuntGroundRoomWnd);
  }
  // The layout's controls are bound by the window's own panels.
  void OnInit() override {}
  void OnDestroy() override {}
  Message mNotifyMsg;
};
