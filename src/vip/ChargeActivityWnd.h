/*
 * Holds the widget handles and view state of the window: one item object per accumulated-charge
 * row, three tab items and two sheet panels that live inside the window object. Content arrives as
 * an update message from the controller, which carries separate parts for the tabs and for the two
 * sheets. Clicks go out through Notify, with one of the BUTTON_ constants as the command and up to
 * two integers as arguments. Amounts that name a charge row are 64-bit, so the rows go past Notify
 * and call the controller directly.
 */
#pragma once
// The charge activity window: a frame with a close button, three tabs on the side
// (accumulated charge, daily gift, sea-god reward) and the two sheet panels. It shows what
// ChargeActivityWndController pushes and reports clicks back as messages (major 95); the
// accumulated-charge rows call the controller directly.
//
// Layout "ChargeActivityWnd": everything under "AniMove": "CloseBtn", the tab groups
// "Sheet1" ... "Sheet3" (each "SheetNBtn" with "Normal" and "Selected", each with a
// "RedPoint"), and the sheet roots "Sheet1Info" and "Sheet2Info".

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "vip/ActivitysData.h"
#include "vip/ChargeActivityWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"

// A forward declaration is enough because the buttons are held by shared_ptr, which can hold and
// release a type that is incomplete here. A unique_ptr would need the full class wherever its
// owner is destroyed.
class ZR_Button;

// One accumulated-charge row (on the row template, so every row object has one).
class ZR_ChargeActivityWndSheetInfoItemData : public engine::Cloneable<ZR_ChargeActivityWndSheetInfoItemData> {
 public:
  class RewardItem {
   public:
    void Find(engine::GameObject* go);
    void Set(int itemType, std::int64_t itemNum);
    void Destroy();
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mNum;
  };

  ZR_ChargeActivityWndSheetInfoItemData() = default;
  // A copy finds its own objects again.
  ZR_ChargeActivityWndSheetInfoItemData(const ZR_ChargeActivityWndSheetInfoItemData&) {}

  // An item type of 0 with a number of 0 stands for an empty reward slot: the controller pushes
  // that for an option with fewer than two rewards, so both slots have to cope with it.
  void Show(std::int64_t targetValue, std::int64_t curValue, int itemType1, std::int64_t itemNum1, int itemType2,
            std::int64_t itemNum2, bool isGetted);
  // "[b]X{0}[/b]", for gold "[b]{0}[/b]" up to 100,000 and "[b]{0}Lakhs[/b]" above.
  static std::string NumText(int itemType, std::int64_t itemNum);

  // Names the row towards the controller: a claim passes this amount, and the update after a claim
  // says which row changed by amount, not by index.
  std::int64_t mTargetValue = 0;
  engine::Ref<widgets::UILabel> mTargetValueValue;
  engine::Ref<engine::GameObject> mTargetValueWord2;
  engine::Ref<widgets::UIProgressBar> mBar;
  engine::Ref<widgets::UILabel> mBarLabel;
  RewardItem mRewardItem1;
  RewardItem mRewardItem2;
  engine::Ref<engine::GameObject> mGotoChargeBtn;
  engine::Ref<engine::GameObject> mGetRewardBtn;
  engine::Ref<engine::GameObject> mGettedFlag;

 private:
  void Find();
  // The copy constructor copies no member, so a cloned row starts with this false and shares
  // neither widgets nor buttons with its source. A new member that must survive cloning has to be
  // copied there by hand.
  bool mFound = false;
  std::shared_ptr<ZR_Button> mGotoChargeButton;
  std::shared_ptr<ZR_Button> mGetRewardButton;
};

class ChargeActivityWnd : public Window, public ZR_Singleton<ChargeActivityWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int SHEET1INFO_PANEL_ID = 2;
  static constexpr int SHEET2INFO_PANEL_ID = 3;
  // These share one number space with Window::UPDATE_WND, since the controller's HandleMessage
  // switches over all of them; two equal values would not compile there. The tab click carries the
  // sheet number in arg1, the type click the shop ID, and the buy click the shop ID and the day.
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEETBTN = 3;
  static constexpr int BUTTON_SHEET2INFO_TYPE = 4;
  static constexpr int BUTTON_SHEET2INFO_BUY = 5;

  // One tab.
  struct SheetItem {
    void Find(Panel& owner, engine::GameObject* group, const char* buttonName);
    void Show(bool flag);
    void Set(bool selected);
    void SetRedPoint(bool flag);
    void Forget();
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mNormalRedPoint;
    engine::Ref<engine::GameObject> mSelected;
    engine::Ref<engine::GameObject> mSelectedRedPoint;
  };

  // The accumulated-charge sheet.
  class Sheet1InfoPanel : public Panel {
   public:
    void OnInit() override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnRefresh() override;
    void FillRow(engine::GameObject& row, int index);
    void SetProgress(int index, int count);

    engine::Ref<widgets::UILabel> mTimeStart1, mTimeStart2, mTimeTo, mTimeEnd1, mTimeEnd2;
    engine::Ref<widgets::UIScrollView> wrapperUIScrollView;
    engine::Ref<widgets::UIPanel> wrapperUIPanel;
    engine::Ref<widgets::UIRecycleList> wrapper;
    engine::Ref<engine::GameObject> mItem;
    // The rows shown: the controller's list of the last full update.
    std::vector<ChargeActivityWndUpdateMsg::Sheet1InfoItem>* wrapperMyKeyInfosItemInfos = nullptr;
    // Kept apart from the list's size because the controller reports the number of rows in use
    // separately and does not shrink the list when there are fewer options.
    int mShownCount = 0;

   private:
    std::shared_ptr<ZR_Button> mTipsBtn;
  };

  // The daily-gift sheet.
  class Sheet2InfoPanel : public Panel {
   public:
    static constexpr float MOVE_SPEED = 980;
    static constexpr float CARD_X = 490;
    static constexpr float DRAG_END = 400;
    static constexpr float ENTRY_PITCH = 80;

    struct PackEntry {
      void Set(int shopID, std::int64_t price);
      void SetSelected(bool selected);
      int mShopID = 0;
      engine::Ref<engine::GameObject> mGo;
      engine::Ref<engine::GameObject> mNormal;
      engine::Ref<widgets::UILabel> mNormalPrice;
      engine::Ref<engine::GameObject> mSelected;
      engine::Ref<widgets::UILabel> mSelectedPrice;
      std::shared_ptr<ZR_Button> mButton;
    };
    struct DayInfoItem {
      void Set(int itemType, std::int64_t itemNum);
      engine::Ref<engine::GameObject> mGo;
      engine::Ref<widgets::UISprite> mIcon;
      engine::Ref<widgets::UILabel> mNum;
    };
    struct DayInfo {
      void Find(engine::GameObject* go);
      void SetData(int shopID, int day);
      // Uses the numbers of the controller's GetDailyGiftState: 0 when the day has no reward
      // entry, 1 when it can be bought now, 2 when it is not the current day, 3 when it was bought
      // today. BuySuccess relies on that 3.
      void SetState(int state);
      void BuySuccess() { SetState(3); }
      int mShopID = 0;
      // The controller hands out a pointer into its cache, and each new fetch discards that cache,
      // so a kept pointer would dangle.
      std::optional<Activitys_DailyGiftOptionDayRewards> mData;  // a copy of the entry shown
      engine::Ref<engine::GameObject> mGo;
      engine::Ref<widgets::UILabel> mDayNum;
      engine::Ref<widgets::UILabel> mDayNumLabel;
      std::vector<DayInfoItem> mRewardItems;
      engine::Ref<engine::GameObject> mBuyBtn;
      engine::Ref<engine::GameObject> mBuyDisable;
      engine::Ref<engine::GameObject> mBuyed;
      std::shared_ptr<ZR_Button> mButton;
    };

    void OnInit() override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnRefresh() override;
    void OnUpdate() override;
    void RefreshDayInfos();

    void OnClickTypes(engine::GameObject& go);
    void OnClicDayInfoBuy(engine::GameObject& go);
    void OnClickFontBtn();
    void OnClickNextBtn();
    void OnDragStartDayInfo();
    void OnDragEndDayInfo();
    void DayInfoMoveUpdate();

    engine::Ref<widgets::UIPanel> mTypesScrollViewPanel;
    engine::Ref<widgets::UIScrollView> mTypesScrollView;
    std::vector<PackEntry> mPackEntries;
    int mShopID = 0;
    int mCurDay = 0;
    int mTotalDay = 0;
    engine::Ref<engine::GameObject> mDayInfoMoveObj;
    // There are three cards however many days the gift has, so the day a card stands for is not
    // its index here; SetData assigns it.
    std::array<DayInfo, 3> mDayInfos;
    int mDayInfoMoveStatu = 0;
    engine::Vector3 mDayInfoMoveStartPos;
    engine::Vector3 mDayInfoMoveEndPos;
    // A double, because a float clock gets coarse as it grows: above 131072 it can only advance in
    // steps of 1/64, which would make the slide jerky.
    double mDayInfoMoveStartTime = 0;
    float mDayInfoDragStartX = 0;
    engine::Ref<engine::GameObject> mFontBtn, mFontBtnFontBtnDisable;
    engine::Ref<engine::GameObject> mNextBtn, mNextBtnFontBtnDisable;

   private:
    void StartSlide(float endX, int state);
    std::shared_ptr<ZR_Button> mFontButton;
    std::shared_ptr<ZR_Button> mNextButton;
  };

  ChargeActivityWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnUpdate() override;

  void OnClickClose();
  void OnClickSheetBtn(engine::GameObject& go);
  // Sends a click message (cmd with its arguments) to the controller.
  void Notify(int cmd, int arg1 = 0, int arg2 = 0);

  Message mNotifyMsg;
  engine::Ref<engine::AudioSource> msound_bg;
  engine::Ref<engine::GameObject> mSheet1, mSheet2, mSheet3;
  SheetItem mSheetItem1, mSheetItem2, mSheetItem3;
  Sheet1InfoPanel mSheet1InfoPanel;
  Sheet2InfoPanel mSheet2InfoPanel;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2, mResetDepth3, mResetDepth4;

 private:
  std::shared_ptr<ZR_Button> mCloseBtn;
  std::array<std::shared_ptr<ZR_Button>, 3> mSheetBtns;
};
