#pragma once
// The physical-goods delivery form: the good, what it costs and what the player keeps, the
// receiver's name and phone, an address of three levels picked from lists (province, city,
// area) and a typed detailed address; OK shows a confirmation panel with the six values.
// It sends its commands to EntityExctractWndController and shows its update message.
//
// Layout "EntityExctractWnd": under the root "AniObj" holding "CloseBtn", "OKBtn" (the
// button is the "OKBtn" inside it, with a "Label"), "Left" ("Item" with the sprite "Icon"
// and the labels "LessCount", "Name" and "Price", the price with its sprite "Icon") and
// "Right" (the labels "ConsumeValue" and "LessValue"; the rows "Name" and "Phone", each a
// caption label with an "Input"; "Address1" to "Address3", each a caption label with
// "DefaultLabel", "Label" and "DownBtn"; "Address4", a caption label with an "Input"). Beside
// "AniObj": the chooser "AddressChoosePanel" ("Zone__", "Background" with the scale tweener
// holding "ScrollViewObj" with the clipping "ScrollView" and its first row "Item" (label
// "Name"), and the panel "Bar"; "CoverObj" with "DefaultLabel" and "Label") and the
// confirmation "SecondSurePanel" ("AniObj" with "Title", "CloseBtn", "OKBtn" and "Infos"
// holding "Name", "Phone", "Address1" to "Address4", each a caption label with a "Value").

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/TweenScale.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class EntityExctractWndUpdateMsg : public Message {
 public:
  struct ItemInfo {
    int ID = 0;
    std::string Content;
  };
  class AddressChoosePanelUpdateMsg : public Message {
   public:
    void Reset() {
      updateItemInfos = false;
      mItemInfoNum = 0;
    }
    bool updateItemInfos = false;
    int mAddressType = 0;
    int mItemInfoNum = 0;
    std::vector<ItemInfo> mItemInfos;  // only grows; mItemInfoNum leading entries are valid
  };

  EntityExctractWndUpdateMsg();
  void Reset() {
    updateBase = false;
    mAddressChoosePanelUpdateMsg.Reset();
  }

  bool updateBase = false;
  int ItemID = 0;
  std::string ItemIcon;
  std::string ItemLessCount;
  std::string ItemName;
  std::string ItemPrice;
  std::string ItemPriceIcon;
  std::string ConsumeValue;
  std::string ConsumeIcon;
  std::string LessValue;
  std::string LessIcon;
  std::string Address1;
  std::string Address2;
  std::string Address3;
  AddressChoosePanelUpdateMsg mAddressChoosePanelUpdateMsg;
};

class EntityExctractWnd : public Window, public ZR_Singleton<EntityExctractWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int ADDRESSCHOOSE_PANEL_ID = 2;
  static constexpr int SECONDSURE_PANEL_ID = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_ADDRESSCHOOSE = 3;
  static constexpr int BUTTON_SURE = 5;
  static constexpr int BUTTON_SECONDSURE_OK = 6;
  static constexpr int PRICE_CENTRE_X = 60;
  static constexpr int PRICE_ICON_WIDTH = 60;

  class AddressChoosePanel : public Panel {
   public:
    static constexpr float ROW_STEP_Y = 48;
    static constexpr float BACKGROUND_Y = 86;
    static constexpr float COVER_Y = 104;
    static constexpr float LEVEL_STEP_Y = 50;

    struct ItemInfo {
      engine::Ref<engine::GameObject> mGo;
      int mID = 0;
      std::string mContent;
      engine::Ref<widgets::UILabel> mName;
    };

    explicit AddressChoosePanel(EntityExctractWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    // Opens: the list hidden, the background unfolding.
    void OnShow() override;
    void OnUpdate() override;
    void OnRefresh() override;
    void OnClickItem(std::size_t index);
    void OnPressZone();
    // Folds up; the panel hides when folded.
    void Fold();

    engine::Ref<widgets::TweenScale> mTweenScale;
    engine::Ref<widgets::UIPanel> mScrollViewPanel;
    engine::Ref<widgets::UIScrollView> mUIScrollView;
    std::vector<std::unique_ptr<ItemInfo>> mItemInfos;
    int mAddressType = 0;
    int mStatu = 0;  // 0 closed, 1 opening, 2 open, 3 closing
    float mStatuEndTime = 0;
    engine::Ref<engine::GameObject> mCoverObj;
    engine::Ref<engine::GameObject> mDefaultLabel;
    engine::Ref<widgets::UILabel> mAddressLabel;
    engine::Ref<widgets::UIPanel> mBarPanel;

   private:
    void StartTween(float fromY, float toY);
    ItemInfo& Row(std::size_t index);
    EntityExctractWnd& mOwner;
  };

  class SecondSurePanel : public Panel {
   public:
    explicit SecondSurePanel(EntityExctractWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    using Panel::Show;
    // Shows the six values, each as "[b]{0}[/b]".
    void Show(const std::string& name, const std::string& phone, const std::string& address1,
              const std::string& address2, const std::string& address3, const std::string& address4);

    engine::Ref<widgets::UILabel> mNameValue;
    engine::Ref<widgets::UILabel> mPhoneValue;
    engine::Ref<widgets::UILabel> mAddress1Value;
    engine::Ref<widgets::UILabel> mAddress2Value;
    engine::Ref<widgets::UILabel> mAddress3Value;
    engine::Ref<widgets::UILabel> mAddress4Value;

   private:
    EntityExctractWnd& mOwner;
    std::vector<std::shared_ptr<ZR_Button>> mButtons;
  };

  EntityExctractWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  // Runs the chooser's opening and folding.
  void OnUpdate() override { mAddressChoosePanel.Update(); }
  void OnRefresh() override;

  void Send(int cmd);
  // The drop-down of a level; a level whose upper level is unset opens that one instead.
  void OnClickDownBtn(int level);
  void OnClickOK();
  void ShowSecondSurePanel(const std::string& name, const std::string& phone, const std::string& address1,
                           const std::string& address2, const std::string& address3,
                           const std::string& address4);

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  engine::Ref<widgets::UIPanel> mResetDepth3;
  engine::Ref<widgets::UIPanel> mResetDepth4;
  engine::Ref<widgets::UIPanel> mResetDepth5;
  Message mNotifyMsg;
  int mItemID = 0;
  engine::Ref<widgets::UISprite> mItemIcon;
  engine::Ref<widgets::UILabel> mItemLessCount;
  engine::Ref<widgets::UILabel> mItemName;
  engine::Ref<widgets::UILabel> mItemPrice;
  engine::Ref<widgets::UISprite> mItemPriceIcon;
  engine::Ref<widgets::UILabel> mConsumeValue;
  engine::Ref<widgets::UILabel> mLessValue;
  engine::Ref<widgets::UIInput> mNameInput;
  engine::Ref<widgets::UIInput> mPhoneInput;
  std::array<engine::Ref<engine::GameObject>, 3> mAddressDefaultValues;
  std::array<engine::Ref<widgets::UILabel>, 3> mAddressValues;
  std::array<engine::Ref<engine::GameObject>, 3> mAddressChooseBtns;
  engine::Ref<widgets::UIInput> mAddress4Input;
  engine::Ref<engine::GameObject> mOKBtn;
  AddressChoosePanel mAddressChoosePanel;
  SecondSurePanel mSecondSurePanel;

 private:
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
