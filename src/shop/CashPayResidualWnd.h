#pragma once
// The unfinished-order window: up to five paid but uncollected orders, one collected per click
// of Get. The cover over the rows blocks Get while a collection runs and after one succeeded
// (one order per opening); the close button stays usable above it.
//
// Layout "CashPayResidualWnd": "AniMove" with the buttons "CloseBtn" and "GetBtn" and
// "OrderInfos" holding the first row "Item" (labels "Time", "ShopName", "ThirdType" and the
// collected mark "GettedFlalg"); "Cover" under the root.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

class CashPayResidualWndUpdateMsg : public Message {
 public:
  struct OrderInf {
    std::string OrderInfo;
    std::int64_t Timestamp = 0;
    int CashPayType = 0;
    int ThirdType = 0;
    int ShopID = 0;
    std::string ShopName;
    std::int64_t Price = 0;
  };

  CashPayResidualWndUpdateMsg();

  bool update = false;
  int mOrderInfoNum = 0;
  std::vector<OrderInf> mOrderInfs;  // reused from one refresh to the next, never shrunk
  bool updateGetSuccess = false;
  std::string mGetSuccessOrderInfo;
};

class CashPayResidualWnd : public Window, public ZR_Singleton<CashPayResidualWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GET = 3;
  static constexpr int MAX_ROWS = 5;
  static constexpr float ROW_STEP_Y = 80;
  static constexpr const char* TIME_FORMAT = "yyyy.MM.dd HH:mm:ss";
  static constexpr const char* SHOP_NAME_FORMAT = "{0}Ks-{1}";
  static constexpr const char* DAILY_GIFT_NAME_FORMAT = "{0}Ks လက္ေဆာင္အိတ္";

  struct OrderInfo {
    std::string mOrderInfo;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mTime;
    engine::Ref<widgets::UILabel> mShopName;
    engine::Ref<widgets::UILabel> mThirdType;
    engine::Ref<engine::GameObject> mGettedFlag;
  };

  CashPayResidualWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void OnClickClose();
  void OnClickGet();

  // The channel's name as the row shows it; empty for channels without one.
  static std::string ThirdTypeText(int thirdType);
  // The row's shop-name text of an entry; nullopt leaves the label as it is.
  static std::optional<std::string> ShopNameText(const CashPayResidualWndUpdateMsg::OrderInf& info);

  engine::Ref<widgets::UIPanel> mResetDepth1;
  Message mNotifyMsg;
  std::vector<std::unique_ptr<OrderInfo>> mOrderInfos;
  engine::Ref<engine::GameObject> mCover;

 private:
  OrderInfo& Row(std::size_t index);
  void FillRow(OrderInfo& row, const CashPayResidualWndUpdateMsg::OrderInf& info);

  std::shared_ptr<ZR_Button> mCloseBtn;
  std::shared_ptr<ZR_Button> mGetBtn;
};
