#pragma once
// The magic-hunt toplist window: today's or yesterday's places.

#include <cstdint>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class MagicHuntToplistWndUpdateMsg : public Message {
 public:
  struct ItemInfo : MagicHuntRankItemInfo {
    std::int64_t mAdditionScore = 0;
  };
  MagicHuntToplistWndUpdateMsg() { major = static_cast<int>(EGameMsg::MagicHuntToplistWnd); }
  void Reset() {
    update = false;
    mItemNum = 0;
    for (ItemInfo& item : mItemInfos) item.Reset();
  }
  bool update = false;
  std::int32_t mSheet = 0;  // 1 today, 2 yesterday
  std::int32_t mMyScore = 0;
  std::int32_t mMyRank = 0;
  std::int64_t mRankTime = 0;
  std::int32_t mItemNum = 0;
  std::vector<ItemInfo> mItemInfos;  // reused from fill to fill
};

class MagicHuntToplistWnd : public Window, public ZR_Singleton<MagicHuntToplistWnd> {
 public:
  MagicHuntToplistWnd() : Window("MagicHuntToplistWnd", EWindowId::MagicHuntToplistWnd) {
    SetLayer(3);
    mNotifyMsg.major = static_cast<int>(EGameMsg::MagicHuntToplistWnd);
  }
  // The layout's controls are bound by the window's own panels.
  void OnInit() override {}
  void OnDestroy() override {}
  Message mNotifyMsg;
};
