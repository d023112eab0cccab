#pragma once
// The raffle's detail window (window 136, layer 3, message major 134): one treasure in one
// period. Sheet 1 shows the period (sold and remaining codes with a bar, or a countdown to a
// timed draw), a count picker, the buy button with its cost and the player's codes button;
// it polls the period and closes once a reply says the period is no longer open. Sheet 2 shows
// the treasure's drawn periods.
//
// Layout "LuckyTreasureDetailWnd": "CloseBtn", "Sheet1Btn" and "Sheet2Btn" (each with "Normal"
// and "Selected", each with "RedPoint") and the content root "AniObj" with "Sheet1Panel" and
// "Sheet2Panel". Sheet 1: "Icon", "Name", "Period", "RewardTips", "BuyBtn" ("ConsumeIcon",
// "ConsumeNum"), "ExchangeNum" ("ShuZi"), "SubBtn", "AddBtn", "AddFiveBtn", "BuyedInfoBtn"
// ("Label"), "Type0TipsNode", "Type0LessCountNode" ("Num1", "Num1Label", "Num2", "Num2Label"),
// "Type0Bar" ("ShuZi"), "Type1OverTimeNode" ("Num1".."Num4" each with "Bg", "Num1Label"..
// "Num4Label", "LessLabel"), "Type1LessCountNode" ("Num1", "Num1Label", "Num2", "Num2Label").
// Sheet 2: "Nothing", "SupperScrollView" with "ScrollView" ("Wrapper") and "Item".

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebLuckyTreasureActions.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class LuckyTreasureDetailWndUpdateMsg : public Message {
 public:
  struct RecordInfo {
    int Period = 0;
    std::string PeriodStr, Icon, Name, BuyedCount, OpenTimeTips;
    std::array<std::string, 8> RewardNums;
  };
  class Sheet1UpdateMsg : public Message {
   public:
    bool updateBase = false;
    std::optional<DtoLuckyTreasureNowData> mData;
  };
  class Sheet2UpdateMsg : public Message {
   public:
    bool updateBase = false;
    int mRecordInfoNum = 0;
    std::vector<RecordInfo> mRecordInfos;  // only grows
  };

  LuckyTreasureDetailWndUpdateMsg();
  void Reset();

  bool updateData = false;
  bool updateSheet = false;
  int mSheet = 1;
  Sheet1UpdateMsg mSheet1UpdateMsg;
  Sheet2UpdateMsg mSheet2UpdateMsg;
};

// One history row, its labels found on first use.
class ZR_LuckyTreasureDetailWndScrollViewItemData
    : public engine::Cloneable<ZR_LuckyTreasureDetailWndScrollViewItemData> {
 public:
  static constexpr const char* KIND_NAME = "ZR_LuckyTreasureDetailWndScrollViewItemData";
  static void RegisterKind();
  ZR_LuckyTreasureDetailWndScrollViewItemData() = default;
  ZR_LuckyTreasureDetailWndScrollViewItemData(const ZR_LuckyTreasureDetailWndScrollViewItemData&) {}
  void Set(const LuckyTreasureDetailWndUpdateMsg::RecordInfo& info);

  engine::Ref<widgets::UILabel> mPeriod, mName, mBuyedCount, mBuyedCountLabel, mOpenTimeTips;
  engine::Ref<widgets::UISprite> mHeadIcon;
  std::array<engine::Ref<widgets::UILabel>, 8> mRewardCodes;

 private:
  bool mBound = false;
};

class LuckyTreasureDetailWnd : public Window, public ZR_Singleton<LuckyTreasureDetailWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int SHEET1_PANEL_ID = 2;
  static constexpr int SHEET2_PANEL_ID = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEETBTN = 3;
  static constexpr int BUTTON_BUYBTN = 4;
  static constexpr int MAX_COUNT = 99;

  struct SheetItem {
    engine::Ref<engine::GameObject> mGo, mNormal, mSelected, mRedpoint1, mRedpoint2;
    int mSheetIndex = 0;
    void Select(bool on);
  };

  class Sheet1Panel : public Panel {
   public:
    void OnInit() override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnUpdate() override;
    void OnRefresh() override;
    void RefreshCount();
    void ChangeCount(int delta);
    void UpdateOverTime();

    LuckyTreasureDetailWnd* mOwner = nullptr;
    int mStatu = 0;
    double mStatuTime = 0;
    std::optional<DtoLuckyTreasureNowData> mData;
    std::int64_t mBuyCount = 1;
    engine::Ref<widgets::UISprite> mIcon, mConsumeIcon;
    engine::Ref<widgets::UILabel> mName, mPeriod, mRewardTips, mConsumeNum, mShuZi, mBuyedInfoLabel;
    engine::Ref<engine::GameObject> mBuyedInfoBtn, mType0TipsNode, mType0LessCountNode, mType1OverTimeNode,
        mType1LessCountNode;
    engine::Ref<widgets::UIProgressBar> mType0Bar;
    engine::Ref<widgets::UILabel> mType0BarShuZi;
    engine::Ref<widgets::UILabel> mType0Num1, mType0Num1Label, mType0Num2, mType0Num2Label;
    std::array<engine::Ref<widgets::UILabel>, 4> mOverNums, mOverLabels;
    std::array<engine::Ref<widgets::UISprite>, 4> mOverBgs;
    engine::Ref<widgets::UILabel> mOverLessLabel;
    engine::Ref<widgets::UILabel> mType1Num1, mType1Num1Label, mType1Num2, mType1Num2Label;
    std::vector<std::shared_ptr<ZR_Button>> mButtons;
  };

  class Sheet2Panel : public Panel {
   public:
    void OnInit() override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnRefresh() override;
    void FillRow(engine::GameObject& row, int index);

    engine::Ref<engine::GameObject> mNothing, mItem;
    engine::Ref<widgets::UIScrollView> mScrollView;
    engine::Ref<widgets::UIPanel> mScrollPanel;
    int wrapperCount = 0;
    std::vector<LuckyTreasureDetailWndUpdateMsg::RecordInfo> mRecordInfos;
    engine::Ref<widgets::UIRecycleList> mWrapper;
  };

  LuckyTreasureDetailWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnRefresh() override;
  void SelectSheet(int sheet);

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mAniMove;
  std::array<SheetItem, 2> mSheetItems;
  Sheet1Panel mSheet1Panel;
  Sheet2Panel mSheet2Panel;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class LuckyTreasureDetailWndController : public ZR_Singleton<LuckyTreasureDetailWndController>,
                                         public IMessageHandler {
 public:
  static constexpr const char* TEXT_SOLD_OUT = "လက္ရွိ ရတနာကုဒ္ ကုန္သြားပါၿပီ";
  static constexpr const char* TEXT_CONFIRM =
      "{2} ရတနာကုဒ္ကို ဝယ္ရန္{0}{1} ကို သုံးစြဲပါမည္၊ ဤလုပ္ေဆာင္ခ်က္ကို အတည္ျပဳပါသလား။";
  static constexpr int TEXT_NOT_ENOUGH = 3001;

  LuckyTreasureDetailWndController();
  // Opens the window on a treasure's period.
  virtual void ShowWnd(std::int64_t treasureID, std::int32_t period);
  virtual void HideWnd();
  // Every successful period reply, whoever asked: {true, WebResponse_GetLuckyTreasureNowData}.
  virtual void GetLuckyTreasureNowDataCallback(const GLOBAL::Params& Params);
  void HandleMessage(Message* msg) override;
  void ChangeSheet(int sheet);
  void OnBuy(std::int64_t count);
  void OnBuySure(bool OK, const std::shared_ptr<GLOBAL::Params>& Params);
  void OnHistory(const GLOBAL::Params& Params);
  void BuildHistory();
  void AskPeriod();

  std::int64_t mTreasureID = 0;
  std::int32_t mPeriod = 0;
  std::optional<WebResponse_GetLuckyTreasureNowData> mData;
  std::optional<WebResponse_GetLuckyTreasureRewardHistoryData> mHistoryRewardData;
  int mCurSheet = 1;
  LuckyTreasureDetailWnd* mWindow = nullptr;
  LuckyTreasureDetailWndUpdateMsg mMsg;
};
