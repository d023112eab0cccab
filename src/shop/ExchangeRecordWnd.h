#pragma once
// The exchange records window: two sheets, the player's own exchanges (goods, time, state,
// the phone number used) and the latest exchanges of all players (goods, time, nickname), in
// a recycling list, with a tips panel. It sends commands to ExchangeRecordWndController and
// shows what its update message carries.
//
// Layout "ExchangeRecordWnd": under the root "AniObj" holding "CloseBtn", "Sheet1Btn" and
// "Sheet2Btn" (each with "Normal" and "Selected"), "SupperScrollView" (with "ScrollView", a
// clipping UIPanel with a UIScrollView holding the UIRecycleList "Wrapper", and the row
// template "Item" with "Name", "Time", "Statu", "Order" and "Background"), "UpperPanel" (a
// UIPanel with "Nothing" and "TipsBtn"), "Menu" and "Menu2"; "TipsPanel" (a UIPanel whose
// "AniObj" holds its "CloseBtn").

#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class ExchangeRecordWndUpdateMsg : public Message {
 public:
  struct ScrollItemInfo {
    std::string ID;
    std::string Name;
    std::string Time;
    std::string Statu;
    std::string Order;
  };

  ExchangeRecordWndUpdateMsg();

  bool updateSheet = false;
  int mSheetType = 0;
  bool updateItems = false;
  int mItemNum = 0;
  std::vector<ScrollItemInfo> mItemInfos;  // only grows; mItemNum leading entries are valid
  int mSheet = 0;
};

// One list row: its labels and background, found by child name on first use.
class ZR_ExchangeRecordScrollViewItemData : public engine::Cloneable<ZR_ExchangeRecordScrollViewItemData> {
 public:
  ZR_ExchangeRecordScrollViewItemData() = default;
  // A copy finds its own children again.
  ZR_ExchangeRecordScrollViewItemData(const ZR_ExchangeRecordScrollViewItemData&) {}

  void SetData(const std::string& order, const std::string& time, const std::string& name,
               const std::string& statu, int index, int sheet);

  engine::Ref<widgets::UILabel> mName;
  engine::Ref<widgets::UILabel> mTime;
  engine::Ref<widgets::UILabel> mStatu;
  engine::Ref<widgets::UILabel> mOrder;
  engine::Ref<widgets::UISprite> mBackground;

 private:
  void Find();
  bool mFound = false;
};

class ExchangeRecordWnd : public Window, public ZR_Singleton<ExchangeRecordWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEET = 3;
  static constexpr int TIPS_PANEL_ID = 2;
  static constexpr int LIST_INITIAL_SIZE = 10;
  static constexpr int ORDER_DEPTH = 100;

  class SheetItem {
   public:
    void Init(ExchangeRecordWnd& owner, engine::GameObject* go, int sheet);
    void Drop();
    void SetSelected(bool selected);
    bool IsSelected() const;

    engine::Ref<engine::GameObject> mObj;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
  };

  class TipsPanel : public Panel {
   public:
    void OnInit() override;
    void OnDestroy() override { mCloseButton.reset(); }

   private:
    std::shared_ptr<ZR_Button> mCloseButton;
  };

  ExchangeRecordWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void Send(int cmd, int arg1 = 0);
  void OnClickTips();
  void FillRow(engine::GameObject& row, int index);

  SheetItem mSheet1;
  SheetItem mSheet2;
  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mNothing;
  TipsPanel mTipsPanel;
  engine::Ref<engine::GameObject> mMenu;
  engine::Ref<engine::GameObject> mMenu2;
  engine::Ref<widgets::UIScrollView> mScrollView;
  engine::Ref<widgets::UIPanel> mScrollPanel;
  int mItemSheet = 1;
  // The rows of the last update shown (a copy: the list fills rows later, as it scrolls).
  std::vector<ExchangeRecordWndUpdateMsg::ScrollItemInfo> mItemInfos;
  engine::Ref<widgets::UIRecycleList> mWrapper;
  engine::Ref<engine::GameObject> mItem;
  engine::Ref<widgets::UIPanel> mRootPanel;
  engine::Ref<widgets::UIPanel> mUpperPanel;
  engine::Ref<widgets::UIPanel> mTipsPanelPanel;

 private:
  void SetListShown(bool shown);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
