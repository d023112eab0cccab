#pragma once
// The lucky-treasure raffle's list window (window 134, layer 3, message major 132): one entry
// per treasure in its preheat time or underway, side by side 356 apart. Each entry polls its
// period, counts a timed period down, reveals a drawn period's winning number digit by digit
// (or shows that nobody won), then moves on to the next period or leaves the list.
//
// Layout "LuckyTreasureWnd": "AniMove" holds "CloseBtn", "RuleBtn", "RecordBtn" and
// "SupperScrollView" with "Nothing" and "ScrollView" (scroll view and clipping panel) holding
// the entry template "Item". An entry holds "Icon"; "NameNode" ("Num", "Name");
// "OpenTimeTips"; "OverTimeNode" ("Num1" and "Num2" each with a "Bg" sprite, "Num1Label",
// "Num2Label", "LessLabel"); "BuyedCountNode" ("Num", "Label"); "Bar" (progress bar, "ShuZi");
// "LessCountNode" ("Num1", "Num1Label", "Num2", "Num2Label"); "ConsumeNode" ("Icon", "Num");
// "UpcomingTips"; "ResultShow" ("Num1".."Num8"); "DismissShow"; "ResultRoleShow" ("HeadIcon",
// "Name").

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebLuckyTreasureActions.h"
#include "rewards/LuckyTreasureTime.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class LuckyTreasureWndUpdateMsg : public Message {
 public:
  LuckyTreasureWndUpdateMsg();
  void Reset() {
    update = false;
    updateSingle = false;
  }
  bool update = false;        // rebuild the whole list
  bool updateSingle = false;  // one period reply
  WebResponse_GetLuckyTreasureNowData mSingleData;
};

class LuckyTreasureWnd : public Window, public ZR_Singleton<LuckyTreasureWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr float ENTRY_SPACING = 356;
  static constexpr const char* TEXT_OPEN_TIME = "{0} စတင္မည္";
  static constexpr const char* TEXT_PREHEAT_TAP = "မၾကာမီဖြင့္ေတာ့မည္၊ ခဏေစာင့္ပါ";
  static constexpr const char* LABEL_DAY = luckytreasure::LABEL_DAY;
  static constexpr const char* LABEL_HOUR = luckytreasure::LABEL_HOUR;
  static constexpr const char* LABEL_MINUTE = luckytreasure::LABEL_MINUTE;
  static constexpr const char* LABEL_SECOND = luckytreasure::LABEL_SECOND;

  // Entry states.
  static constexpr int STATU_FREE = 0;
  static constexpr int STATU_WAIT_POLL = 1;
  static constexpr int STATU_POLLED = 2;
  static constexpr int STATU_OVER = 100;
  static constexpr int STATU_DRAWN = 5000;
  static constexpr int STATU_PREHEAT = 8000;
  // Reveal states besides 1 to 8 (the digits).
  static constexpr int RESULT_NUMBER_SHOWN = 20;
  static constexpr int RESULT_WINNER_SHOWN = 9;
  static constexpr int RESULT_DONE = 10;
  static constexpr int RESULT_WAITING = 10000;
  static constexpr int RESULT_BLOCKED = 100000;

  class ScrollItem {
   public:
    explicit ScrollItem(LuckyTreasureWnd* owner) : mOwner(owner) {}
    void Bind(engine::GameObject* go);
    // Hidden, record dropped, states 0.
    void Reset();
    void Set(std::shared_ptr<DtoLuckyTreasureData> data);
    void Update();
    void UpdateSingleData(const DtoLuckyTreasureNowData& r);

    void UpdateOverTime(std::int64_t endTime);
    void UpdateLessCount(std::int64_t bought, std::int64_t total);
    void UpdateBuyedCount(std::int64_t n);
    void ShowDrawn(std::int32_t winner, std::int64_t prizeNumber, const std::string& nickname, std::int32_t faceID,
                   std::int64_t nextPeriodEndTime);
    void StartReveal(std::int64_t code);
    void StartWaiting();
    void StartDismiss();
    void NextPeriod(bool afterReveal);
    void HideAllInfo();
    void RevealStep();
    void PollAfter(double seconds);

    LuckyTreasureWnd* mOwner;
    engine::Ref<engine::GameObject> mGO;
    std::shared_ptr<DtoLuckyTreasureData> mData;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<engine::GameObject> mNameNode;
    engine::Ref<widgets::UILabel> mNameNum, mNameLabel;
    engine::Ref<engine::GameObject> mConsumeNode;
    engine::Ref<widgets::UISprite> mConsumeIcon;
    engine::Ref<widgets::UILabel> mConsumeNum;
    engine::Ref<engine::GameObject> mUpcomingTips;
    engine::Ref<widgets::UILabel> mOpenTimeTips;
    engine::Ref<engine::GameObject> mOverTimeNode;
    engine::Ref<widgets::UILabel> mOverTimeNode_Num1, mOverTimeNode_Num1Label, mOverTimeNode_Num2,
        mOverTimeNode_Num2Label, mOverTimeNode_LessLabel;
    engine::Ref<widgets::UISprite> mOverTimeNode_Num1Bg, mOverTimeNode_Num2Bg;
    engine::Ref<engine::GameObject> mBuyedCountNode;
    engine::Ref<widgets::UILabel> mBuyedCountNode_Num, mBuyedCountNode_Label;
    engine::Ref<widgets::UIProgressBar> mBar;
    engine::Ref<widgets::UILabel> mBar_ShuZi;
    engine::Ref<engine::GameObject> mLessCountNode;
    engine::Ref<widgets::UILabel> mLessCountNode_Num1, mLessCountNode_Num1Label, mLessCountNode_Num2,
        mLessCountNode_Num2Label;
    engine::Ref<engine::GameObject> mResultRoleShow;
    engine::Ref<widgets::UISprite> mResultRoleShowHeadIcon;
    engine::Ref<widgets::UILabel> mResultRoleShowName;
    engine::Ref<engine::GameObject> mResultShow;
    std::array<engine::Ref<widgets::UILabel>, 8> mResultShowNums;
    engine::Ref<engine::GameObject> mDismissShow;

    int mStatu = STATU_FREE;
    double mStatuTime = 0;
    int mResultShowStatu = 0;
    double mResultShowTime = 0;
    std::int64_t mResultShowCode = 0;
    std::int64_t mResultShowNextEndTime = 0;
    int mDismissShowState = 0;
    double mDismissShowTime = 0;
    std::shared_ptr<ZR_Button> mButton;
  };

  LuckyTreasureWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void UpdateList();
  // Closes the gaps left by entries whose treasure is over.
  void CompactList();
  // Any entry reveals a number or waits for a draw: the buttons do nothing.
  bool IsBlocked() const;
  void OnEntryTap(ScrollItem& item);

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mNothing;
  engine::Ref<widgets::UIScrollView> mListScrollView;
  engine::Ref<widgets::UIPanel> mListPanel;
  std::vector<std::unique_ptr<ScrollItem>> mScrollItems;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
