#pragma once
// The cash pay records window: the player's real-money orders as the web server lists them
// (order id, goods, channel, price, time, paid or not) in a recycling list, read-only. A
// cover hides the list until the answer arrives.
//
// Layout "CashPayRecordWnd": under the root "AniMove" holding "CloseBtn" and
// "SupperScrollView" (with "NoRecordData", "ScrollView", a clipping UIPanel with a
// UIScrollView holding the UIRecycleList "Wrapper", and the row template "Item" with
// "Background", "Order", "Name", "PayType", "Price", "Time", "Statu1" and "Statu2");
// "Cover" under the root.

#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class CashPayRecordWndUpdateMsg : public Message {
 public:
  struct OrderInfo {
    int mIndex = 0;
    std::string mOrder;
    std::string mName;  // empty when no name is found
    std::string mPayType;
    std::string mPrice;
    std::string mTime;
    int mStatu = 0;
  };

  CashPayRecordWndUpdateMsg();

  bool update = false;
  int mOrderInfosCount = 0;
  std::vector<OrderInfo> mOrderInfos;  // only grows; mOrderInfosCount leading entries are valid
};

// One list row: its labels and background, found by child name on first fill.
class ZR_CashPayRecordWndScrollViewItem : public engine::Cloneable<ZR_CashPayRecordWndScrollViewItem> {
 public:
  ZR_CashPayRecordWndScrollViewItem() = default;
  // A copy finds its own children again.
  ZR_CashPayRecordWndScrollViewItem(const ZR_CashPayRecordWndScrollViewItem&) {}

  void SetData(const CashPayRecordWndUpdateMsg::OrderInfo& info);

  engine::Ref<widgets::UISprite> Background;
  engine::Ref<widgets::UILabel> Order;
  engine::Ref<widgets::UILabel> Name;
  engine::Ref<widgets::UILabel> PayType;
  engine::Ref<widgets::UILabel> Price;
  engine::Ref<widgets::UILabel> Time;
  engine::Ref<engine::GameObject> Statu1;
  engine::Ref<engine::GameObject> Statu2;

 private:
  void Find();
};

class CashPayRecordWnd : public Window, public ZR_Singleton<CashPayRecordWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int LIST_INITIAL_SIZE = 10;

  CashPayRecordWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void FillRow(engine::GameObject& row, int index);

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mCover;
  engine::Ref<engine::GameObject> mNoRecordData;
  engine::Ref<widgets::UIScrollView> mScrollView;
  engine::Ref<widgets::UIPanel> mScrollPanel;
  engine::Ref<widgets::UIRecycleList> mWrapper;
  engine::Ref<engine::GameObject> mItem;
  // The rows of the last update shown (a copy: the list fills rows later, as it scrolls).
  std::vector<CashPayRecordWndUpdateMsg::OrderInfo> mOrderInfos;
  int mOrderInfosCount = 0;
  engine::Ref<widgets::UIPanel> mRootPanel;

 private:
  void SetListShown(bool shown);
  std::shared_ptr<ZR_Button> mCloseButton;
};
