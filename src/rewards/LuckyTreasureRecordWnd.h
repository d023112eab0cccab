#pragma once
// The raffle's record window (window 138, layer 3, message major 136). Sheet 1: every period in
// which the player holds codes, with its state (waiting, won, not won, lapsed) and a button to
// the player's codes. Sheet 2: the prizes handed out, at least eight striped lines.
//
// Layout "LuckyTreasureRecordWnd": "AniMove" holds "CloseBtn" (its child "CloseBtn" is the
// button), "Sheet1" with "Sheet1Btn", "Sheet2" with "Sheet2Btn" (each tab with "Normal" and
// "Selected", each with "RedPoint"), "Sheet1Info" and "Sheet2Info"; each sheet holds
// "SupperScrollView" with "ScrollView" ("Wrapper"), "Item" and "Nothing".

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
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class LuckyTreasureRecordWndUpdateMsg : public Message {
 public:
  struct Sheet1InfoItem {
    DtoLuckyTreasureRecordData mData;
  };
  struct Sheet2InfoItem {
    std::string mName, mNickName, mTime;
  };
  class Sheet1InfoUpdateMsg : public Message {
   public:
    bool updateAll = false;
    int mItemInfoNum = 0;
    std::vector<Sheet1InfoItem> mItemInfos;  // only grows
  };
  class Sheet2InfoUpdateMsg : public Message {
   public:
    bool updateAll = false;
    int mItemInfoNum = 0;
    bool mIsShowNothing = false;
    std::vector<Sheet2InfoItem> mItemInfos;  // only grows
  };

  LuckyTreasureRecordWndUpdateMsg();
  void Reset();

  bool updateSheetSelect = false;
  int mSelectedSheet = 1;
  Sheet1InfoUpdateMsg mSheet1InfoUpdateMsg;
  Sheet2InfoUpdateMsg mSheet2InfoUpdateMsg;
};

// A sheet-1 row: one period of the player's records.
class ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData
    : public engine::Cloneable<ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData> {
 public:
  static constexpr const char* KIND_NAME = "ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData";
  static void RegisterKind();
  ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData() = default;
  ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData(const ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData&) {}

  void Set(const DtoLuckyTreasureRecordData& data);
  // Redraws a waiting timed draw's countdown until its end.
  void UpdateCountdown();
  void OnBuyedInfo();

  std::optional<DtoLuckyTreasureRecordData> mData;
  engine::Ref<widgets::UISprite> mIcon, mStateIcon, mHeadIcon, mType1Num1Bg, mType1Num2Bg;
  engine::Ref<widgets::UILabel> mName, mPeriod, mBuyedInfoLabel;
  engine::Ref<engine::GameObject> mBuyedInfoBtn, mType0LessCountNode, mType1OverTimeNode, mType1LessCountNode,
      mWinnerTips, mPassTips;
  engine::Ref<widgets::UILabel> mType0Num1, mType0Num1Label, mType0Num2, mType0Num2Label;
  engine::Ref<widgets::UILabel> mType1Num1, mType1Num1Label, mType1Num2, mType1Num2Label, mType1LessLabel;
  engine::Ref<widgets::UILabel> mLessNum1, mLessNum1Label, mLessNum2, mLessNum2Label;
  engine::Ref<widgets::UILabel> mWinnerOpenTime, mWinnerSoldCount, mWinnerName, mPassOpenTime;
  std::array<engine::Ref<widgets::UILabel>, 8> mRewardCodes;

 private:
  void Bind();
  bool mBound = false;
};

// A sheet-2 line: a prize, its winner and when it was received.
class ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData
    : public engine::Cloneable<ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData> {
 public:
  static constexpr const char* KIND_NAME = "ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData";
  static void RegisterKind();
  ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData() = default;
  ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData(const ZR_LuckyTreasureRecordWndSheet2ScrollViewItemData&) {}
  void Set(const LuckyTreasureRecordWndUpdateMsg::Sheet2InfoItem& item, int index);

  engine::Ref<widgets::UISprite> mBackground;
  engine::Ref<widgets::UILabel> mName, mNickName, mTime;

 private:
  bool mBound = false;
};

class LuckyTreasureRecordWnd : public Window, public ZR_Singleton<LuckyTreasureRecordWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEETBTN = 3;
  static constexpr int SHEET1INFO_PANEL_ID = 2;
  static constexpr int SHEET2INFO_PANEL_ID = 3;
  static constexpr int LIST_INITIAL_ROWS = 5;

  struct SheetItem {
    engine::Ref<engine::GameObject> mGo, mNormal, mNormalRedPoint, mSelected, mSelectedRedPoint;
    void Select(bool on);
  };

  // What both sheets share: the list and its "Nothing" node.
  class SheetPanel : public Panel {
   public:
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    // Shows count rows, or hides the list when there are none.
    void ShowRows(int count, bool showNothingWhenEmpty);
    virtual void FillRow(engine::GameObject& row, int index) = 0;

    engine::Ref<engine::GameObject> mNothing, mItem;
    engine::Ref<widgets::UIScrollView> mScrollView;
    engine::Ref<widgets::UIPanel> mScrollPanel;
    engine::Ref<widgets::UIRecycleList> mWrapper;
  };
  class Sheet1InfoPanel : public SheetPanel {
   public:
    void OnRefresh() override;
    void OnUpdate() override;
    void FillRow(engine::GameObject& row, int index) override;
    std::vector<LuckyTreasureRecordWndUpdateMsg::Sheet1InfoItem> mItemInfos;
    int mItemInfoNum = 0;
  };
  class Sheet2InfoPanel : public SheetPanel {
   public:
    void OnRefresh() override;
    void FillRow(engine::GameObject& row, int index) override;
    std::vector<LuckyTreasureRecordWndUpdateMsg::Sheet2InfoItem> mItemInfos;
    int mItemInfoNum = 0;
  };

  LuckyTreasureRecordWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnRefresh() override;

  Message mNotifyMsg;
  std::array<SheetItem, 2> mSheetItems;
  Sheet1InfoPanel mSheet1InfoPanel;
  Sheet2InfoPanel mSheet2InfoPanel;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2, mResetDepth3, mResetDepth4;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class LuckyTreasureRecordWndController : public ZR_Singleton<LuckyTreasureRecordWndController>, public IMessageHandler {
 public:
  LuckyTreasureRecordWndController();
  // Opens on sheet 1 and asks for the player's records.
  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void ChangeSheet(int sheet);
  void OnRecords(const GLOBAL::Params& Params);
  void OnRewards(const GLOBAL::Params& Params);
  void BuildSheet1(const WebResponse_GetLuckyTreasureRecordData& data);
  void BuildSheet2();

  int mCurSheet = 1;
  std::optional<WebResponse_GetLuckyTreasureRewardData> mRewardData;
  LuckyTreasureRecordWnd* mWindow = nullptr;
  LuckyTreasureRecordWndUpdateMsg mMsg;
};
