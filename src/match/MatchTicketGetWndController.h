#pragma once
// The match-ticket shop: steps through the ticket packages of the ticket shop table and buys
// the shown one through the channel choice and the cash payment. Opened for a shortfall it
// starts on the first package, in table order, that covers it.
//
// Layout "MatchTicketGetWnd": the root panel; under "AniMove" the skeletal animation
// "TuPaoPaoYuDongHua", the close button "CloseBtn" › "CloseBtn" and, under
// "HuoQuCanSaiQueDongHua", the buttons "AddBtn", "SubBtn", "BuyBtn" (with the price label
// "ShuZi") and the count display "JiaJianShuZi" (with the label "ShuZi").

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/RewardItemBase.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class MatchTicketGetWndUpdateMsg : public Message {
 public:
  MatchTicketGetWndUpdateMsg();
  bool update = false;
  std::int64_t mTargetMatchTicketNum = 0;
};

class MatchTicketGetWnd : public Window, public ZR_Singleton<MatchTicketGetWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GET = 3;

  MatchTicketGetWnd();
  void OnInit() override;
  void OnDestroy() override;
  // Package 1; the root panel and the animation in the window's depth order.
  void OnShow() override;
  // The first package in table order holding at least the target, else package 1.
  void Refresh(Message* msg) override;
  void OnAdd();
  void OnSub();
  // The labels of the shown package; a missing row leaves them and is logged.
  void RefreshLabels();

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::GameObject> mResetDepth2;
  std::int32_t mShopID = 1;
  engine::Ref<widgets::UILabel> mPrice;
  engine::Ref<widgets::UILabel> mRewardNum;

 private:
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class MatchTicketGetWndController : public ZR_Singleton<MatchTicketGetWndController>, public IMessageHandler {
 public:
  MatchTicketGetWndController();

  // The daily reset, shown with the open sound, refreshed for the target (0: no wish).
  virtual void ShowWnd(std::int64_t targetMatchTicketNum, GLOBAL::Callback callback);
  virtual void HideWnd();
  // Command 0 update; 2 OnClose; 3 OnGet(arg1).
  void HandleMessage(Message* msg) override;
  // The callback with an empty list, hidden, "close1".
  void OnClose();
  // An unknown package shows the first one again; a known one opens the channel choice.
  void OnGet(int shopID);
  void ThirdPayTypeChooseCallback(bool OK, int ThirdPayType, const GLOBAL::Params& Params);
  // A bought package shows its rewards; their popup's close closes this window.
  void OnBuyCashOrderCallback(const GLOBAL::Params& Params);

  GLOBAL::Callback mCallback;
  MatchTicketGetWnd* mWindow = nullptr;
  MatchTicketGetWndUpdateMsg mMsg;
  std::int32_t mShopID = 0;

 protected:
  // The cash payment of the package (kind MatchTicket) on the channel.
  virtual void CashPay(int shopID, GLOBAL::Callback callback, int thirdPayType);
};
