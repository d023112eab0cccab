#pragma once
// The shop window: its sheets, which callers open it on, and the commands its buttons send
// to the shop's controller. The frame and the goods panels live with the window's own work;
// until then the window loads its layout "ShopWnd" and shows what it is handed.
//
// ShopWndNewUpdateMsg is what the window shows, as the shop's controller works it out. A
// refresh resets the record, sets the flags of the parts it fills and hands it over; the
// window applies only the flagged parts. The record, its five panel records and their
// entries are made once and reused: the entry lists only grow, and mItemNum says how many
// leading entries are valid.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ZR_Singleton.h"
#include "core/ui/EGameMsg.h"
#include "core/ui/EWindowId.h"
#include "core/ui/Message.h"
#include "core/ui/Window.h"
#include "engine/Asset.h"

class ShopWndNew : public Window, public ZR_Singleton<ShopWndNew> {
 public:
  enum class SheetType { Gift = 1, Gold = 2, Diamond = 3, Item = 4, Cannon = 5 };

  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GOLDADD = 3;
  static constexpr int BUTTON_DIAMONDADD = 4;
  static constexpr int BUTTON_VIPCHECK = 5;
  static constexpr int BUTTON_THIRDTYPE = 6;
  static constexpr int BUTTON_SHOPTYPE = 7;
  static constexpr int BUTTON_GIFTBUY = 8;
  static constexpr int BUTTON_GOLDITEM = 9;
  static constexpr int BUTTON_DIAMONDITEM = 10;
  static constexpr int BUTTON_ITEMITEM = 11;
  static constexpr int BUTTON_CANNONITEM = 12;
  static constexpr int BUTTON_CANNONITEMBUY = 13;
  static constexpr int BUTTON_CANNONFIRE = 14;
  static constexpr int BUTTON_CHARGERECORD = 15;

  ShopWndNew() : Window("ShopWnd", EWindowId::ShopWndNew) {
    SetLayer(WINDOW_LAYER);
    mNotifyMsg.major = static_cast<int>(EGameMsg::ShopWndNew);
  }

  void OnInit() override {}
  void OnDestroy() override {}

  Message mNotifyMsg;
};

class ShopWndNewUpdateMsg : public Message {
 public:
  class GiftPanelUpdateMsg : public Message {
   public:
    void Reset() { updateAll = false; }

    bool updateAll = false;
    int mThirdType = 0;
    bool mNewFlag = false;         // the new-player gift is still unbought
    bool mTodayBuyedFlag = false;  // the daily gift was bought on the current server day
  };

  struct GoldPanelItemInfo {
    int ID = 0;
    std::string Icon;
    std::string Price;
    std::int64_t Num = 0;
    int ExtendGive = 0;
    bool FirstFlag = false;  // the first-purchase double is still open
    bool IsWarhead = false;  // the reward is a warhead (never on the diamond sheet)
  };

  // Serves the gold and the diamond sheet.
  class GoldPanelUpdateMsg : public Message {
   public:
    void Reset() {
      updateAll = false;
      mItemNum = 0;
    }

    bool updateAll = false;
    bool mResetPos = false;  // put the list back at its start
    int mItemNum = 0;
    std::vector<std::shared_ptr<GoldPanelItemInfo>> mItemInfos;
  };

  struct ItemPanelItemInfo {
    int ID = 0;
    std::string Icon;
    std::string Price;
    std::string Desc;
  };

  class ItemPanelUpdateMsg : public Message {
   public:
    void Reset() {
      updateAll = false;
      mItemNum = 0;
    }

    bool updateAll = false;
    int mItemNum = 0;
    std::vector<std::shared_ptr<ItemPanelItemInfo>> mItemInfos;
    bool mResetPos = false;
  };

  struct CannonPanelItemInfo {
    int ID = 0;
    bool IsGetted = false;     // the player owns this cannon type
    bool ForeverFlag = false;  // a permanent cannon
    bool Selected = false;
    std::string Icon;
    std::string Name;
    std::string Price;
    std::int64_t ExterGold = 0;
  };

  class CannonPanelUpdateMsg : public Message {
   public:
    void Reset() {
      updateAll = false;
      mItemNum = 0;
      updateSelectedInfo = false;
      updateModule = false;
    }

    bool updateAll = false;
    bool mResetPos = false;
    int mItemNum = 0;
    std::vector<std::shared_ptr<CannonPanelItemInfo>> mItemInfos;
    bool updateSelectedInfo = false;  // apply the three fields that follow
    int mSelectedID = 0;
    std::string mName;
    std::string mDesc;
    bool updateModule = false;  // apply mTexture
    std::shared_ptr<engine::Texture> mTexture;
  };

  ShopWndNewUpdateMsg();

  // Clears every flag and count; values, the mResetPos flags and the entry lists stay.
  void Reset();

  bool updateSheet = false;
  int mThirdType = 0;
  int mShopType = 0;

  bool updateThirdTypeExtendGive = false;
  int mWavePayExtendGive = 0;
  int mCodaPayExtendGive = 0;
  int mKBZPayExtendGive = 0;
  int mBluePlanetExtendGive = 0;
  int mOKDollarExtendGive = 0;
  int mGooglePayExtendGive = 0;

  bool updateBase = false;
  std::string mGoldValue;
  std::string mDiamondValue;
  std::string mCurVIPLevel;
  std::string mNextVIPLevel;
  float mProgressBar = 0;
  std::string mVIPLevelTips;  // never filled
  std::string mVIPEXPLebel;
  int mVIPNextLevel = 0;
  double mVIPUpgradeRecharge = 0;

  GiftPanelUpdateMsg mGiftPanelUpdateMsg;
  GoldPanelUpdateMsg mGoldPanelUpdateMsg;
  GoldPanelUpdateMsg mDiamondPanelUpdateMsg;
  ItemPanelUpdateMsg mItemPanelUpdateMsg;
  CannonPanelUpdateMsg mCannonPanelUpdateMsg;
};
