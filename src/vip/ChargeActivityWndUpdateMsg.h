#pragma once
// The charge activity window's update message (major 95, cmd 0): tab visibility, the selected
// sheet and the tab red points, with one nested message per sheet. Reset clears only the
// update flags; the data members keep their values between pushes.

#include <cstdint>
#include <vector>

#include "windows/Message.h"

class ChargeActivityWndUpdateMsg : public Message {
 public:
  // One row of the accumulated-charge sheet. A new row is all zero.
  struct Sheet1InfoItem {
    std::int64_t TargetMoney = 0;
    std::int64_t CurMoney = 0;
    std::int32_t ItemType1 = 0;
    std::int64_t ItemNum1 = 0;
    std::int32_t ItemType2 = 0;
    std::int64_t ItemNum2 = 0;
    bool IsGetted = false;
  };

  // For the accumulated-charge sheet.
  class Sheet1InfoUpdateMsg : public Message {
   public:
    bool updateAll = false;  // period and rows are new
    std::int64_t mStartTimestamp = 0;
    std::int64_t mEndTimestamp = 0;  // the cycle's last millisecond
    std::int32_t mItemInfoNum = 0;   // rows valid in mItemInfos
    // Grows; rows are reused and never removed. The window shows this very list.
    std::vector<Sheet1InfoItem> mItemInfos;
    bool updateItemInfo = false;  // one row's claimed flag changed
    std::int64_t mTargetMoney = 0;
    bool mIsGetted = false;
    bool updateCurMoney = false;  // never set
    std::int64_t mCurMoney = 0;
  };

  // For the daily-gift sheet.
  class Sheet2InfoUpdateMsg : public Message {
   public:
    bool updateTypeSelected = false;
    std::int32_t mSelectedShopID = 0;  // gift id
    bool updateDayInfoState = false;   // redraw the day cards' states
  };

  ChargeActivityWndUpdateMsg();
  void Reset() {
    updateSheet = false;
    updateSheetSelect = false;
    updateSheetRedPoint = false;
    mSheet1InfoUpdateMsg.updateAll = false;
    mSheet1InfoUpdateMsg.updateItemInfo = false;
    mSheet1InfoUpdateMsg.updateCurMoney = false;
    mSheet2InfoUpdateMsg.updateTypeSelected = false;
    mSheet2InfoUpdateMsg.updateDayInfoState = false;
  }

  bool updateSheet = false;  // tab visibility is in mSheet1Show ... mSheet3Show
  bool mSheet1Show = false;
  bool mSheet2Show = false;
  bool mSheet3Show = false;
  bool updateSheetSelect = false;
  std::int32_t mSelectedSheet = 0;  // 1, 2 or 3
  bool updateSheetRedPoint = false;  // tab red points are in mSheet1Show ... mSheet3Show
  Sheet1InfoUpdateMsg mSheet1InfoUpdateMsg;
  Sheet2InfoUpdateMsg mSheet2InfoUpdateMsg;
};
