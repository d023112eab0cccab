#pragma once
// The shared rewards popup's controller. Every feature that grants something hands its rewards
// over in the shape it holds them, with a callback (may be null; it receives an empty list).
// The callback runs when the popup starts to close, or at once when there is nothing to show.
//
// The list rule (lists and arrays): entries with an item type of 0 or less or a negative count
// are skipped; a count of 0 stands for the cannon of that type; type 200000 with a count
// above 0 the cannon of type count; anything else an item. A cannon the cannon table does not
// know gives no slot. Seven slots at most.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "net/web/IWebRequestBase.h"
#include "net/web/RewardItemBase.h"
#include "rewards/BoxOpenWndUpdateMsg.h"
#include "rewards/RewardGettedWndUpdateMsg.h"

class RewardGettedWnd;

class RewardGettedWndController : public ZR_Singleton<RewardGettedWndController>, public IMessageHandler {
 public:
  RewardGettedWndController();

  // Shows the listed rewards by the list rule; an empty list shows nothing. A popup that is
  // up starts over with them.
  virtual void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback);
  virtual void ShowWnd(const std::vector<ItemBase>& itemBases, GLOBAL::Callback callback);
  // The list form plus an auto-fire entry of autoFireDay days when it is above 0 (shown for an
  // empty list too).
  virtual void ShowWnd(const std::vector<RewardItemBase>& itemBases, int autoFireDay,
                       GLOBAL::Callback callback);
  // Keys of 0 or less and negative counts are skipped; key 200000 is the cannon of type count,
  // every other key an item (a count of 0 included).
  virtual void ShowWnd(const std::map<int, RewardItemBase>& itemBases, GLOBAL::Callback callback);
  // Exactly one item slot, as it comes.
  virtual void ShowWnd(const RewardItemBase& itemBases, GLOBAL::Callback callback);
  // The six-item forms: an item shows only when its type and count are at least 1 (type
  // 200000 the cannon of type count). A popup that is up stays and takes the new slots.
  virtual void ShowWnd(int itemType1, std::int64_t itemNum1, int itemType2, std::int64_t itemNum2,
                       int itemType3, std::int64_t itemNum3, int itemType4, std::int64_t itemNum4,
                       int itemType5, std::int64_t itemNum5, int itemType6, std::int64_t itemNum6,
                       GLOBAL::Callback callback);
  // As above, a presented item marked as a gift.
  virtual void ShowWnd(int itemType1, std::int64_t itemNum1, bool presented1, int itemType2,
                       std::int64_t itemNum2, bool presented2, int itemType3, std::int64_t itemNum3,
                       bool presented3, int itemType4, std::int64_t itemNum4, bool presented4, int itemType5,
                       std::int64_t itemNum5, bool presented5, int itemType6, std::int64_t itemNum6,
                       bool presented6, GLOBAL::Callback callback);
  // The chest window's first itemInfoNum slots, over the chest's own mask (no mask here).
  virtual void ShowWnd(
      const std::array<BoxOpenWndUpdateMsg::ItemInfo, BoxOpenWndUpdateMsg::ITEM_MAX>& itemInfos,
      int itemInfoNum, GLOBAL::Callback callback);
  // The charge-gift form: the list plus the auto-fire entry; gold after the first marked as a
  // gift, and with presented every entry from the second on.
  virtual void ShowWndForChargeGiftReward(const std::vector<RewardItemBase>& itemBases, int autoFireDay,
                                          bool presented, GLOBAL::Callback callback);
  // The list form with every gold entry after the first marked as a gift.
  virtual void ShowWndForEasyUpGiftReward(const std::vector<RewardItemBase>& itemBases,
                                          GLOBAL::Callback callback);
  // The box-gift form for an item array (pseudo item types for the box's additions included).
  virtual void ShowWndForGroundBoxGiftReward(const std::vector<ItemBase>& itemBases,
                                             GLOBAL::Callback callback);

  // Hides the popup at once; the callback does not run.
  virtual void HideWnd();
  // Command 0 goes to the window; command 2 is OnClose.
  void HandleMessage(Message* msg) override;
  // Runs the kept callback (it stays kept).
  void OnClose();

  GLOBAL::Callback mCallback;
  RewardGettedWnd* mWindow = nullptr;
  RewardGettedWndUpdateMsg mMsg;

 private:
  // Fills the slots of a list by the list rule; goldMark marks every gold item after the first.
  template <class Item>
  int FillList(const std::vector<Item>& itemBases, bool goldMark);
  // One more slot: false when the seven are taken.
  bool AddItem(int& n, int itemType, std::int64_t num);
  bool AddCannon(int& n, int cannonType);
  int AddAutoFire(int n, int autoFireDay);
  // Shows the filled slots (restart: hide first), or runs callback at once when none is.
  void Present(int n, bool mask, bool restart, GLOBAL::Callback callback);
};
