#pragma once
// The shop window: a column of payment-channel entries, five sheets (gift, gold, diamond,
// item, cannon) with one panel each, the gold and diamond balances with their add buttons,
// the VIP bar, the charge-record and close buttons. ShopWndNewController opens it, fills
// ShopWndNewUpdateMsg and runs every purchase; the window lays out what the message carries
// and turns clicks into commands on its notify message (major EGameMsg::ShopWndNew).
//
// Layout "ShopWnd": under the root "BackBtn" (holding the close button "BackBtn"), "Title",
// "Gold" and "Diamond" (each "AddBtn" and "Value"), "VIPInfo", "ThirdTypes" ("Sheet1" to
// "Sheet6": "SheetBtn" with "Normal" and "Selected", each with "ExtentGiftFlag"/"Value"),
// "ShopTypes" ("Sheet1" to "Sheet5": "SheetBtn" with "Normal" and "Selected", each with a
// "Label"), "ChargeRecordBtn", "BuySecondSurePanel", "Background" (with "haicai" holding
// the armatures "shanhu000002", "heisehaicao" and "shanhu000001") and the five panels
// "GiftPanel", "GoldPanel", "DiamondPanel", "ItemPanel" and "CannonPanel".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/Asset.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class ShopWndNewUpdateMsg;
struct ShopWndNewGoldPanelItemInfo;
struct ShopWndNewItemPanelItemInfo;
struct ShopWndNewCannonPanelItemInfo;

class ShopWndNew : public Window, public ZR_Singleton<ShopWndNew> {
 public:
  enum class SheetType { Gift = 1, Gold = 2, Diamond = 3, Item = 4, Cannon = 5 };

  static constexpr int WINDOW_LAYER = 3;

  static constexpr int GIFT_PANEL_ID = 2;
  static constexpr int GOLD_PANEL_ID = 3;
  static constexpr int DIAMOND_PANEL_ID = 4;
  static constexpr int ITEM_PANEL_ID = 5;
  static constexpr int CANNON_PANEL_ID = 6;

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

  // The channel column: the first open channel at y 240, each next one 100 lower.
  static constexpr float THIRDTYPE_TOP_Y = 240;
  static constexpr float THIRDTYPE_STEP_Y = 100;

  // The VIP bar: levels, progress and the line that tells how much more to charge.
  class VIPInfo {
   public:
    void Init(engine::GameObject* go);
    // vIPLevelTips is not shown.
    void Set(const std::string& curVIPLevel, const std::string& nextVIPLevel, float progressBar,
             const std::string& vIPLevelTips, const std::string& vIPEXPLebel, int vIPNextLevel,
             double vIPUpgradeRecharge);
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mVIPCheckBtn;
    engine::Ref<widgets::UISprite> mCurVIPLevel;
    engine::Ref<widgets::UISprite> mNextVIPLevel;
    engine::Ref<widgets::UIProgressBar> mVipExp;
    engine::Ref<widgets::UILabel> mVIPLevelTips1;
    engine::Ref<widgets::UILabel> mVIPLevelTips2;
    engine::Ref<widgets::UILabel> mVIPLevelTips3;
    engine::Ref<widgets::UISprite> mVIPLevelTipsIcon;
    engine::Ref<widgets::UILabel> mVIPLevelTips4;
    engine::Ref<widgets::UILabel> mVIPLevelTips5;
    engine::Ref<widgets::UILabel> mVIPEXPLabel;
    engine::Ref<engine::GameObject> mMaxLevelTips;
  };

  // One payment-channel entry (sheetIndex = the channel, EThirdPayType 1 to 6).
  class ThirdTypeItem {
   public:
    void Init(engine::GameObject* go, int sheetIndex);
    void Set(bool selected);
    // Below 1 hides both badges; otherwise both show "{0}%".
    void SetExtendGive(int value);
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    int mSheetIndex = 0;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
    engine::Ref<engine::GameObject> mNormalExtendGiveFlag;
    engine::Ref<widgets::UILabel> mNormalExtendGiveValue;
    engine::Ref<engine::GameObject> mSelectedExtendGiveFlag;
    engine::Ref<widgets::UILabel> mSelectedExtendGiveValue;
  };

  // One sheet entry (sheetIndex = SheetType 1 to 5).
  class ShopTypeItem {
   public:
    void Init(engine::GameObject* go, int sheetIndex);
    void Set(bool selected);
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    int mSheetIndex = 0;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
  };

  // Sheet 1: two new-player gift cards (1, 2) and two daily gift cards (3, 4).
  class GiftPanel : public Panel {
   public:
    // One card: the gift it sells (0: none), its buy button (and for the daily cards the
    // greyed one), three reward slots and the two price labels.
    struct Card {
      engine::Ref<engine::GameObject> mItem;
      int mGiftID = 0;
      engine::Ref<engine::GameObject> mBuyBtn;
      engine::Ref<engine::GameObject> mBuyDisable;  // cards 3 and 4 only
      std::array<engine::Ref<engine::GameObject>, 3> mRewardObj;
      std::array<engine::Ref<widgets::UISprite>, 3> mRewardIcon;
      std::array<engine::Ref<widgets::UILabel>, 3> mRewardNum;
      engine::Ref<widgets::UILabel> mIconLabel;  // cards 1 and 2 only; text from the layout
      engine::Ref<widgets::UILabel> mOriginalPrice;
      engine::Ref<widgets::UILabel> mNowPrice;
    };

    explicit GiftPanel(ShopWndNew& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnRefresh() override;
    // Cards 1 to 4 in order; the buy click sends the card's gift when it has one.
    void OnBuyClick(engine::GameObject& go);

    engine::Ref<engine::Animator> mPanAniCon;
    std::array<Card, 4> mItems;

   private:
    // False (and the card hidden) when the gift row or its pay row is missing.
    bool FillCard(Card& card, int giftKey);
    ShopWndNew& mOwner;
  };

  // The gold and the diamond sheet: packs of gold or diamonds bought with real money.
  class PackPanel : public Panel {
   public:
    class ItemInfo {
     public:
      void Init(engine::GameObject* go);
      // Draws one entry; a null entry hides the row. Only gold rows use the warhead forms.
      void Set(const ShopWndNewGoldPanelItemInfo* info, bool goldRow);
      void Destroy();

      engine::Ref<engine::GameObject> mGO;
      int mID = 0;
      engine::Ref<widgets::UISprite> mIcon;
      engine::Ref<widgets::UILabel> mPrice;
      engine::Ref<engine::GameObject> mNumType1;
      engine::Ref<widgets::UILabel> mNumType1Value1;
      engine::Ref<widgets::UILabel> mNumType1Value2;
      engine::Ref<engine::GameObject> mNumType2;
      engine::Ref<widgets::UILabel> mNumType2Value;
      engine::Ref<engine::GameObject> mExtentGiftFlag;
      engine::Ref<widgets::UILabel> mExtentGiftFlagValue;
      engine::Ref<engine::GameObject> mFirstFlag;
      engine::Ref<engine::GameObject> mExtern;
      engine::Ref<widgets::UISprite> mExternBg;
      engine::Ref<widgets::UILabel> mExternDoubleAdd;
      engine::Ref<widgets::UILabel> mExternDoubleAddValue;
      engine::Ref<widgets::UILabel> mExternPercentAdd;
      engine::Ref<widgets::UILabel> mExternPercentAddValue;
      engine::Ref<widgets::UILabel> mExternInitNum;
    };

    PackPanel(ShopWndNew& owner, bool gold) : mOwner(owner), mGold(gold) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnRefresh() override;
    void OnItemClick(engine::GameObject& go);

    engine::Ref<widgets::UIPanel> mScrollViewPanel;
    engine::Ref<widgets::UIScrollView> mUIScrollView;
    std::vector<std::unique_ptr<ItemInfo>> mIteminfos;

   private:
    ShopWndNew& mOwner;
    bool mGold;
  };

  class GoldPanel : public PackPanel {
   public:
    explicit GoldPanel(ShopWndNew& owner) : PackPanel(owner, true) {}
  };
  class DiamondPanel : public PackPanel {
   public:
    explicit DiamondPanel(ShopWndNew& owner) : PackPanel(owner, false) {}
  };

  // The item sheet: items bought with other items.
  class ItemPanel : public Panel {
   public:
    class ItemInfo {
     public:
      void Init(engine::GameObject* go);
      void Set(const ShopWndNewItemPanelItemInfo* info);
      void Destroy();

      engine::Ref<engine::GameObject> mGO;
      int mID = 0;
      engine::Ref<widgets::UISprite> mIcon;
      engine::Ref<widgets::UILabel> mTips;
      engine::Ref<widgets::UILabel> mPrice;
      engine::Ref<widgets::UISprite> mPriceIcon;  // art from the layout
    };

    explicit ItemPanel(ShopWndNew& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnRefresh() override;
    void OnItemClick(engine::GameObject& go);

    engine::Ref<widgets::UIPanel> mScrollViewPanel;
    engine::Ref<widgets::UIScrollView> mUIScrollView;
    std::vector<std::unique_ptr<ItemInfo>> mIteminfos;

   private:
    ShopWndNew& mOwner;
  };

  // The cannon sheet: cannon skins, with a preview of the selected one that fires now and
  // then while the sheet is shown.
  class CannonPanel : public Panel {
   public:
    class ItemInfo {
     public:
      void Init(engine::GameObject* go);
      void Set(const ShopWndNewCannonPanelItemInfo* info);
      void Select(bool flag);
      void Destroy();

      engine::Ref<engine::GameObject> mGO;
      int mID = 0;
      engine::Ref<widgets::UISprite> mIcon;
      engine::Ref<widgets::UILabel> mName;
      engine::Ref<widgets::UILabel> mPrice;
      engine::Ref<engine::GameObject> mForeverFlag;
      engine::Ref<engine::GameObject> mBuyBtn;
      engine::Ref<engine::GameObject> mGettedFlag;
      engine::Ref<engine::GameObject> mSelected;
      engine::Ref<engine::GameObject> mExterGold;
      engine::Ref<widgets::UILabel> mExterGoldNum;
    };

    // The first idle fire comes 1 to 3 s after the picture, the next ones every 3 to 10 s.
    static constexpr float FIRST_FIRE_MIN = 1;
    static constexpr float FIRST_FIRE_MAX = 3;
    static constexpr float NEXT_FIRE_MIN = 3;
    static constexpr float NEXT_FIRE_MAX = 10;

    explicit CannonPanel(ShopWndNew& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnRefresh() override;
    void OnItemClick(engine::GameObject& go);
    void OnBuyClick(engine::GameObject& go);

    engine::Ref<engine::GameObject> mScrollViewObj;
    engine::Ref<widgets::UIPanel> mScrollViewPanel;
    engine::Ref<widgets::UIScrollView> mUIScrollView;
    std::vector<std::unique_ptr<ItemInfo>> mIteminfos;
    engine::Ref<engine::GameObject> mTips;
    engine::Ref<engine::Animator> mTipsAniCon;
    engine::Ref<widgets::UILabel> mTipsName;
    engine::Ref<widgets::UILabel> mTipsDesc;
    engine::Ref<widgets::UITexture> mModel;
    bool mFireFlag = false;
    float mFireTime = 0;

   private:
    void BindRow(ItemInfo& row);
    ShopWndNew& mOwner;
  };

  ShopWndNew();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override;
  void OnRefresh() override;

  // Sets the notify message's command (and arg1) and sends it to the controller.
  void Send(int cmd, int arg1 = 0);
  void OnThirdTypeClick(engine::GameObject& go);
  void OnShopTypeClick(engine::GameObject& go);

  // Render-order targets: the root panel, the four list panels, the second-confirmation
  // panel, the background and its three armatures (there is no mResetDepth7).
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  engine::Ref<widgets::UIPanel> mResetDepth3;
  engine::Ref<widgets::UIPanel> mResetDepth4;
  engine::Ref<widgets::UIPanel> mResetDepth5;
  engine::Ref<widgets::UIPanel> mResetDepth6;
  engine::Ref<widgets::UIPanel> mResetDepth8;
  engine::Ref<engine::Armature> mResetDepth9;
  engine::Ref<engine::Armature> mResetDepth10;
  engine::Ref<engine::Armature> mResetDepth11;
  Message mNotifyMsg;
  engine::Ref<widgets::UILabel> mGoldValue;
  engine::Ref<widgets::UILabel> mDiamondValue;
  VIPInfo mVIPInfo;
  std::array<ThirdTypeItem, 6> mThirdTypeItems;
  std::array<ShopTypeItem, 5> mShopTypeItems;
  GiftPanel mGiftPanel;
  GoldPanel mGoldPanel;
  DiamondPanel mDiamondPanel;
  ItemPanel mItemPanel;
  CannonPanel mCannonPanel;

 private:
  void ResetDepthInit();
  void ResetDepthShow();
  void HideAllPanels();
  void ApplySheet(int thirdType, int shopType);

  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

// What one gold or diamond row shows (ShopWndNewUpdateMsg::GoldPanelItemInfo).
struct ShopWndNewGoldPanelItemInfo {
  int ID = 0;
  std::string Icon;
  std::string Price;
  std::int64_t Num = 0;
  int ExtendGive = 0;
  bool FirstFlag = false;
  bool IsWarhead = false;
};

// What one item row shows (ShopWndNewUpdateMsg::ItemPanelItemInfo).
struct ShopWndNewItemPanelItemInfo {
  int ID = 0;
  std::string Icon;
  std::string Price;
  std::string Desc;
};

// What one cannon row shows (ShopWndNewUpdateMsg::CannonPanelItemInfo).
struct ShopWndNewCannonPanelItemInfo {
  int ID = 0;
  bool IsGetted = false;
  bool ForeverFlag = false;
  bool Selected = false;
  std::string Icon;
  std::string Name;
  std::string Price;
  std::int64_t ExterGold = 0;
};

// The controller's one update record and its five panel records. Reset clears every update
// flag and item count and leaves the values, the mResetPos flags and the entry lists (which
// only grow: the first mItemNum entries are valid, a null entry is skipped).
class ShopWndNewUpdateMsg : public Message {
 public:
  using GoldPanelItemInfo = ShopWndNewGoldPanelItemInfo;
  using ItemPanelItemInfo = ShopWndNewItemPanelItemInfo;
  using CannonPanelItemInfo = ShopWndNewCannonPanelItemInfo;

  class GiftPanelUpdateMsg : public Message {
   public:
    void Reset() { updateAll = false; }
    bool updateAll = false;
    int mThirdType = 0;
    bool mNewFlag = false;
    bool mTodayBuyedFlag = false;
  };

  // Serves the gold and the diamond sheet.
  class GoldPanelUpdateMsg : public Message {
   public:
    void Reset() {
      updateAll = false;
      mItemNum = 0;
    }
    bool updateAll = false;
    bool mResetPos = false;
    int mItemNum = 0;
    std::vector<std::shared_ptr<GoldPanelItemInfo>> mItemInfos;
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
    bool updateSelectedInfo = false;
    int mSelectedID = 0;
    std::string mName;
    std::string mDesc;
    bool updateModule = false;
    std::shared_ptr<engine::Texture> mTexture;  // the cannon preview's render texture
  };

  ShopWndNewUpdateMsg();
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
  std::string mVIPLevelTips;  // not filled, not shown
  std::string mVIPEXPLebel;
  int mVIPNextLevel = 0;
  double mVIPUpgradeRecharge = 0;
  GiftPanelUpdateMsg mGiftPanelUpdateMsg;
  GoldPanelUpdateMsg mGoldPanelUpdateMsg;
  GoldPanelUpdateMsg mDiamondPanelUpdateMsg;
  ItemPanelUpdateMsg mItemPanelUpdateMsg;
  CannonPanelUpdateMsg mCannonPanelUpdateMsg;
};
