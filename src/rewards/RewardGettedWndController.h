#pragma once
// The shared rewards popup's controller. Only what the account and payment windows call is
// here so far.

#include <cstdint>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/IWebRequestBase.h"
#include "net/web/RewardItemBase.h"

class RewardGettedWndController : public ZR_Singleton<RewardGettedWndController> {
 public:
  // Shows the listed rewards (null entries, item types of 0 or less and negative counts are
  // skipped; an empty list shows nothing); callback (may be null) runs when the popup closes.
  virtual void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) {
    (void)itemBases;
    (void)callback;
  }
  // The list form plus an auto-fire entry of autoFireDay days when it is above 0.
  virtual void ShowWnd(const std::vector<RewardItemBase>& itemBases, int autoFireDay, GLOBAL::Callback callback) {
    (void)itemBases;
    (void)autoFireDay;
    (void)callback;
  }
  // The six-item form: (item type, count, presented) six times; an item shows only when its
  // type and count are above 0, a presented one marked as a gift.
  virtual void ShowWnd(int itemType1, std::int64_t itemNum1, bool presented1, int itemType2, std::int64_t itemNum2,
                       bool presented2, int itemType3, std::int64_t itemNum3, bool presented3, int itemType4,
                       std::int64_t itemNum4, bool presented4, int itemType5, std::int64_t itemNum5,
                       bool presented5, int itemType6, std::int64_t itemNum6, bool presented6,
                       GLOBAL::Callback callback) {
    (void)itemType1, (void)itemNum1, (void)presented1, (void)itemType2, (void)itemNum2, (void)presented2;
    (void)itemType3, (void)itemNum3, (void)presented3, (void)itemType4, (void)itemNum4, (void)presented4;
    (void)itemType5, (void)itemNum5, (void)presented5, (void)itemType6, (void)itemNum6, (void)presented6;
    (void)callback;
  }
  // The charge-gift form: the list plus the auto-fire entry; gold after the first marked as a
  // gift, and with presented every entry from the second on.
  virtual void ShowWndForChargeGiftReward(const std::vector<RewardItemBase>& itemBases, int autoFireDay,
                                          bool presented, GLOBAL::Callback callback) {
    (void)itemBases;
    (void)autoFireDay;
    (void)presented;
    (void)callback;
  }
  // The list form with every gold entry after the first marked as a gift.
  virtual void ShowWndForEasyUpGiftReward(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) {
    (void)itemBases;
    (void)callback;
  }
  // The box-gift form for an item array (pseudo item types for the box's additions included).
  virtual void ShowWndForGroundBoxGiftReward(const std::vector<ItemBase>& itemBases, GLOBAL::Callback callback) {
    (void)itemBases;
    (void)callback;
  }
};
