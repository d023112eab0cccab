#pragma once
// The backpack window: two sheets, the items the player owns (with the chosen item's details
// and, for warheads, the give button) and the cannon skins (with the days left, a preview of
// the chosen one that fires now and then, and the equip button); the gold and diamond counts
// with their add buttons and the back button. BackpackWndController fills
// BackpackWndUpdateMsg; the window turns clicks into commands on its notify message (major
// EGameMsg::BackpackWnd).
//
// Layout "BackpackWnd": "Title", "BackBtn", "Gold" and "Diamond" (each "Value" and "AddBtn"),
// "sound_bg", "Background" (with the armatures "shanhu000002", "heisehaicao" and
// "shanhu000001"), and under "UpLeft" the tabs "Sheet1" and "Sheet2" (each "Normal" and
// "Selected" with a "Label"), "ItemPanel" and "CannonPanel". Each sheet panel holds
// "ScrollView" under "ScrollViewObj" with the template row "Item", and "Tips". An item row
// holds "Icon", "Num" and "Selected"; its details "Name", "Icon", "PriceTips", "Desc",
// "GiveBtn" and "DisableGiveBtn". A cannon row holds "Icon", "Name", "Selected",
// "ForeverFlag" (with "Label") and "EquipFlag"; its details "Name", "Desc", "Model",
// "EquipBtn" and "DisableEquipBtn". The root's animator plays "SheetChange" and "ItemChange".

#include <array>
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
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class BackpackWndUpdateMsg : public Message {
 public:
  enum class SheetType { Item = 1, Fort = 2 };

  struct ItemPanelItemInfo {
    int ID = 0;  // item type
    std::string Icon;
    std::string Num;  // count text
    bool Selected = false;
  };

  struct FortPanelItemInfo {
    int ID = 0;  // cannon type
    std::string Icon;
    std::string Name;
    bool Selected = false;
    int TimeLimitDay = 0;  // days left; 0 shows none
    bool EquipFlag = false;
  };

  class ItemPanelUpdateMsg : public Message {
   public:
    void Reset() {
      updateAll = false;
      mItemNum = 0;
      updateSelectedInfo = false;
    }
    bool updateAll = false;
    int mItemNum = 0;                                            // entries in use
    std::vector<std::shared_ptr<ItemPanelItemInfo>> mItemInfos;  // grown as needed, reused
    bool updateSelectedInfo = false;
    int mSelectedID = 0;
    std::string mName;
    std::string mIcon;
    std::string mPriceTips;
    std::string mDesc;
    bool mCanGive = false;
    bool mCanGiveDisable = false;
  };

  class FortPanelUpdateMsg : public Message {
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
    std::vector<std::shared_ptr<FortPanelItemInfo>> mItemInfos;
    bool updateSelectedInfo = false;
    int mSelectedID = 0;
    std::string mName;
    std::string mDesc;
    bool mEquipFlag = false;  // the chosen cannon is the equipped one
    bool updateModule = false;
    std::shared_ptr<engine::Texture> mTexture;  // the preview's render texture
  };

  BackpackWndUpdateMsg();
  void Reset() {
    updateBase = false;
    updateSheetChange = false;
    mItemPanelUpdateMsg.Reset();
    mFortPanelUpdateMsg.Reset();
  }

  bool updateBase = false;
  std::string mGoldValue;
  std::string mDiamondValue;
  bool updateSheetChange = false;
  SheetType mSheetType = SheetType::Item;
  ItemPanelUpdateMsg mItemPanelUpdateMsg;
  FortPanelUpdateMsg mFortPanelUpdateMsg;
};

class BackpackWnd : public Window, public ZR_Singleton<BackpackWnd> {
 public:
  using SheetType = BackpackWndUpdateMsg::SheetType;

  static constexpr int WINDOW_LAYER = 3;
  static constexpr int ITEM_PANEL_ID = 2;
  static constexpr int FORT_PANEL_ID = 3;
  static constexpr int MAX_ITEM = 50;

  static constexpr int BUTTON_SHEET = 2;
  static constexpr int BUTTON_CLOSE = 3;
  static constexpr int BUTTON_GOLDADD = 4;
  static constexpr int BUTTON_DIAMONDADD = 5;
  static constexpr int BUTTON_ITEMITEM = 6;
  static constexpr int BUTTON_ITEMGIVE = 7;
  static constexpr int BUTTON_FORTITEM = 8;
  static constexpr int BUTTON_FORTEQUIP = 9;
  static constexpr int BUTTON_FORTFIRE = 10;

  static constexpr int STATU_OPENING = 1;
  static constexpr int STATU_READY = 2;
  static constexpr int STATU_SWITCHING = 10;
  static constexpr float STATU_SECONDS = 0.2f;

  static constexpr int TEXT_TITLE = 509;
  static constexpr int TEXT_ITEM_SHEET = 510;
  static constexpr int TEXT_FORT_SHEET = 511;
  static constexpr int TEXT_GIVE = 512;
  static constexpr int TEXT_EQUIP = 513;
  static constexpr int TEXT_DAYS = 514;
  static constexpr int TEXT_EQUIPPED = 515;
  static constexpr int TEXT_EQUIP_DISABLED = 516;

  // One sheet tab (mSheetIndex 0 or 1).
  struct SheetItem {
    engine::Ref<engine::GameObject> mGo;
    int mSheetIndex = 0;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
    void Set(bool selected) const;
  };

  class ItemPanel : public Panel {
   public:
    // Rows four to a line; scrolling only above four lines.
    static constexpr int COLUMNS = 4;
    static constexpr float STEP_X = 140;
    static constexpr float STEP_Y = 136;
    static constexpr int VISIBLE = 16;

    class ItemInfo {
     public:
      void Init(engine::GameObject* go);
      void Set(const BackpackWndUpdateMsg::ItemPanelItemInfo& info);
      void Clear();
      engine::Ref<engine::GameObject> mGO;
      int mID = 0;
      engine::Ref<widgets::UISprite> mIcon;
      engine::Ref<widgets::UILabel> mNum;
      engine::Ref<engine::GameObject> mSelected;
    };

    explicit ItemPanel(BackpackWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnRefresh() override;

    engine::Ref<widgets::UIPanel> mScrollViewPanel;
    engine::Ref<widgets::UIScrollView> mScrollView;
    std::vector<std::unique_ptr<ItemInfo>> mItemInfos;  // entry 0 is the template row
    engine::Ref<engine::GameObject> mTips;
    engine::Ref<widgets::UILabel> mTipsName;
    engine::Ref<widgets::UISprite> mTipsIcon;
    engine::Ref<widgets::UILabel> mTipsPrice;
    engine::Ref<widgets::UILabel> mTipsDesc;
    engine::Ref<engine::GameObject> mGiveBtn;
    engine::Ref<engine::GameObject> mDisableGiveBtn;
    int mSelectedID = -1;

   private:
    void OnRowClick(engine::GameObject& go);
    BackpackWnd& mOwner;
  };

  class FortPanel : public Panel {
   public:
    static constexpr int COLUMNS = 3;
    static constexpr float STEP_X = 200;
    static constexpr float STEP_Y = 244;
    static constexpr int VISIBLE = 6;
    // The first fire 1 to 3 s after the preview arrives, the next ones every 3 to 10 s.
    static constexpr float FIRST_FIRE_MIN = 1;
    static constexpr float FIRST_FIRE_MAX = 3;
    static constexpr float NEXT_FIRE_MIN = 3;
    static constexpr float NEXT_FIRE_MAX = 10;

    class ItemInfo {
     public:
      void Init(engine::GameObject* go);
      void Set(const BackpackWndUpdateMsg::FortPanelItemInfo& info);
      void Clear();
      engine::Ref<engine::GameObject> mGO;
      int mID = 0;
      engine::Ref<widgets::UISprite> mIcon;
      engine::Ref<widgets::UILabel> mName;
      engine::Ref<engine::GameObject> mSelected;
      engine::Ref<engine::GameObject> mForeverFlag;
      engine::Ref<widgets::UILabel> mDays;
      engine::Ref<engine::GameObject> mEquipFlag;
    };

    explicit FortPanel(BackpackWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnRefresh() override;

    engine::Ref<engine::GameObject> mScrollViewObj;
    engine::Ref<widgets::UIPanel> mScrollViewPanel;
    engine::Ref<widgets::UIScrollView> mScrollView;
    std::vector<std::unique_ptr<ItemInfo>> mItemInfos;
    engine::Ref<engine::GameObject> mTips;
    engine::Ref<widgets::UILabel> mTipsName;
    engine::Ref<widgets::UILabel> mTipsDesc;
    engine::Ref<widgets::UITexture> mModel;
    engine::Ref<engine::GameObject> mEquipBtn;
    engine::Ref<engine::GameObject> mDisableEquipBtn;
    int mSelectedID = -1;
    bool mFireFlag = false;
    double mFireTime = 0;

   private:
    void OnRowClick(engine::GameObject& go);
    BackpackWnd& mOwner;
  };

  BackpackWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void Send(int cmd, int arg1 = 0);
  // A row of the sheet tapped: in state 2 and for a new type, the switch and its command.
  void OnRowChosen(int cmd, int type, int& currentChoice);

  engine::Ref<widgets::UIPanel> mResetDepth1;  // the window's panel
  engine::Ref<widgets::UIPanel> mResetDepth2;  // the item list
  engine::Ref<widgets::UIPanel> mResetDepth3;  // the cannon list
  engine::Ref<widgets::UIPanel> mResetDepth4;  // the background
  engine::Ref<engine::Armature> mResetDepth5;
  engine::Ref<engine::Armature> mResetDepth6;
  engine::Ref<engine::Armature> mResetDepth7;
  Message mNotifyMsg;
  int mStatu = 0;
  double mStatuEndTime = 0;
  std::array<SheetItem, 2> mSheetItems;
  engine::Ref<widgets::UILabel> mGoldValue;
  engine::Ref<widgets::UILabel> mDiamondValue;
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::AudioSource> mSoundBg;
  ItemPanel mItemPanel;
  FortPanel mFortPanel;

 private:
  void OnTabClick(engine::GameObject& go);
  void SetStatu(int statu);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
