/*
 * Lets the player step through ticket packages and pay for the one on display. The window owns the
 * displayed package id and reports clicks as messages carrying it; the controller receives them in
 * HandleMessage and calls the window directly. A purchase runs through OnGet, the channel choice,
 * CashPay and OnBuyCashOrderCallback, which shows the rewards, and closing that popup leads to
 * OnClose. Both classes have their own mShopID: the window's follows the add and subtract buttons,
 * the controller's is fixed when a purchase starts.
 */
#include "match/MatchTicketGetWndController.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "fx/SoundManager.h"
#include "platform/ECashPay.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/CashPayDeal.h"
#include "shop/ThirdPayTypeChooseWndController.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_ShopMatchTicketConfig.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MatchTicketGetWnd);
constexpr const char* LABEL = "ShuZi";

const std::vector<ZR_ShopMatchTicketConfig>* Packages() {
  return ZR_ShopMatchTicketConfigManager::Instance().GetAllItem();
}

}  // namespace

// Carries the same major id the controller registers for, so an update can be handed to the window
// directly or come in through HandleMessage.
MatchTicketGetWndUpdateMsg::MatchTicketGetWndUpdateMsg() { major = MSG; }

// --- MatchTicketGetWnd ---

MatchTicketGetWnd::MatchTicketGetWnd() : Window("MatchTicketGetWnd", EWindowId::MatchTicketGetWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void MatchTicketGetWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* move = Child("AniMove");
  mResetDepth2.Reset(move ? Child("TuPaoPaoYuDongHua", move) : nullptr);
  engine::GameObject* buy = move ? Child("HuoQuCanSaiQueDongHua", move) : nullptr;
  engine::GameObject* buyBtn = buy ? Child("BuyBtn", buy) : nullptr;
  engine::GameObject* count = buy ? Child("JiaJianShuZi", buy) : nullptr;
  mPrice.Reset(buyBtn ? Control<widgets::UILabel>(LABEL, buyBtn) : nullptr);
  mRewardNum.Reset(count ? Control<widgets::UILabel>(LABEL, count) : nullptr);
  // mShopID is read when the click happens, not when the button is set up, so the message names
  // the package on display at that moment.
  auto send = [this](int cmd) {
    return [this, cmd](engine::GameObject&) {
      mNotifyMsg.cmd = cmd;
      mNotifyMsg.arg1 = mShopID;
      SendMessage(&mNotifyMsg);
    };
  };
  engine::GameObject* close = move ? Child("CloseBtn", move) : nullptr;
  mButtons = {
      SetupClickButton(send(BUTTON_CLOSE), close ? Child("CloseBtn", close) : nullptr, true),
      SetupClickButton(send(BUTTON_GET), buyBtn, true),
      SetupClickButton([this](engine::GameObject&) { OnAdd(); }, buy ? Child("AddBtn", buy) : nullptr, true),
      SetupClickButton([this](engine::GameObject&) { OnSub(); }, buy ? Child("SubBtn", buy) : nullptr, true),
  };
}

void MatchTicketGetWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mPrice.Reset();
  mRewardNum.Reset();
  mButtons.clear();
}

void MatchTicketGetWnd::OnShow() {
  // A window at depth 4 puts its root panel at 400 and the panels inside the animation at 401,
  // which keeps the animation in front of the root.
  const int order = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(order);
  if (engine::GameObject* anim = mResetDepth2.Get())
    for (widgets::UIPanel* p : anim->GetComponentsInChildren<widgets::UIPanel>(true)) p->SetSortingOrder(order + 1);
  mShopID = 1;
  RefreshLabels();
}

void MatchTicketGetWnd::Refresh(Message* message) {
  auto* msg = dynamic_cast<MatchTicketGetWndUpdateMsg*>(message);
  // An update that finds the window hidden is dropped, which is why ShowWnd shows the window
  // before handing over its message.
  if (!msg || !isShow() || !msg->update) return;
  mShopID = 1;
  if (const auto* rows = Packages()) {
    for (const ZR_ShopMatchTicketConfig& row : *rows) {
      // With rows of 10, 50 and 100 tickets, a target of 30 stops at the 50 row. A target of 500
      // matches no row and leaves package 1 selected.
      if (row.RewardItemNum >= msg->mTargetMatchTicketNum) {
        mShopID = row.ShopID;
        break;
      }
    }
  }
  RefreshLabels();
}

void MatchTicketGetWnd::OnAdd() {
  ++mShopID;
  // Stepping past the last id wraps round: with ids 1 to 3, adding from 3 looks up 4, finds no row
  // and returns to 1.
  if (!ZR_ShopMatchTicketConfigManager::Instance().GetItem(mShopID)) mShopID = 1;
  RefreshLabels();
}

void MatchTicketGetWnd::OnSub() {
  --mShopID;
  if (mShopID <= 0) {
    const auto* rows = Packages();
    // The row count stands for the last id, so wrapping backwards relies on ids running from 1
    // without gaps. With no table the id becomes 0, which RefreshLabels logs as not found.
    mShopID = rows ? static_cast<std::int32_t>(rows->size()) : 0;
  }
  RefreshLabels();
}

void MatchTicketGetWnd::RefreshLabels() {
  const ZR_ShopMatchTicketConfig* row = ZR_ShopMatchTicketConfigManager::Instance().GetItem(mShopID);
  if (!row) {
    engine::LogError("ZR_ShopMatchTicketConfig Not Found!ID:" + std::to_string(mShopID));
    return;
  }
  if (widgets::UILabel* label = mRewardNum.Get()) label->SetText(GLOBAL::NumToShowString(row->RewardItemNum));
  const ZR_PayBaseConfig* price = ZR_PayBaseConfigManager::Instance().GetItem(row->PayID);
  if (!price) {
    engine::LogError("ZR_PayBaseConfig Not Found!ID:" + std::to_string(row->PayID));
    return;
  }
  // The table holds a hundred times the displayed amount: a Price of 100000 is formatted as 1000,
  // followed by the unit.
  if (widgets::UILabel* label = mPrice.Get()) label->SetText(GLOBAL::NumToShowString(price->Price / 100) + "Ks");
}

// --- MatchTicketGetWndController ---

MatchTicketGetWndController::MatchTicketGetWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  // Taken from the singleton's reference, so mWindow is not null from here on and the methods
  // below use it unchecked.
  mWindow = &MatchTicketGetWnd::Instance();
}

void MatchTicketGetWndController::ShowWnd(std::int64_t targetMatchTicketNum, GLOBAL::Callback callback) {
  // Kept for OnClose to call; opening the window again replaces the callback of the earlier
  // opening.
  mCallback = std::move(callback);
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  mMsg.update = true;
  mMsg.mTargetMatchTicketNum = targetMatchTicketNum;
  // mMsg is a member, so the pointer given to the window stays valid after this call returns.
  mWindow->SetUpdateMsg(&mMsg);
}

void MatchTicketGetWndController::HideWnd() { mWindow->Hide(); }

void MatchTicketGetWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MatchTicketGetWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case MatchTicketGetWnd::BUTTON_GET:
      OnGet(msg->arg1);
      break;
    default:
      break;
  }
}

void MatchTicketGetWndController::OnClose() {
  if (mCallback) {
    // The copy keeps the function object alive while it runs: a callback that calls ShowWnd again
    // would otherwise overwrite the one being executed.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{std::vector<RewardItemBase>{}});
  }
  mWindow->Hide();
  SoundManager::Instance().PlayWndSound_Close1();
}

void MatchTicketGetWndController::OnGet(int shopID) {
  if (!ZR_ShopMatchTicketConfigManager::Instance().GetItem(shopID)) {
    mMsg.update = true;
    // A target of 0 makes Refresh settle on the first package again.
    mMsg.mTargetMatchTicketNum = 0;
    mWindow->SetUpdateMsg(&mMsg);
    return;
  }
  // The channel callback does not receive the package id, so it is remembered here. Stepping the
  // window to another package meanwhile does not change what is bought.
  mShopID = shopID;
  ThirdPayTypeChooseWndController::Instance().ShowWnd(
      2, 0, 0, 0, 0, 0, 0,
      [this](bool OK, int ThirdPayType, const GLOBAL::Params& Params) {
        ThirdPayTypeChooseCallback(OK, ThirdPayType, Params);
      },
      GLOBAL::Params{});
}

void MatchTicketGetWndController::ThirdPayTypeChooseCallback(bool OK, int ThirdPayType, const GLOBAL::Params&) {
  // A cancelled choice or a channel of 0 or less ends the purchase here, with the ticket window
  // still open and mCallback not called.
  if (!OK || ThirdPayType <= 0) return;
  CashPay(mShopID, [this](const GLOBAL::Params& Params) { OnBuyCashOrderCallback(Params); }, ThirdPayType);
}

void MatchTicketGetWndController::CashPay(int shopID, GLOBAL::Callback callback, int thirdPayType) {
  CashPayDeal::CashPay(ECashPay::MatchTicket, shopID, std::move(callback), thirdPayType);
}

void MatchTicketGetWndController::OnBuyCashOrderCallback(const GLOBAL::Params& Params) {
  // The pointer form of any_cast yields null on a type mismatch instead of throwing, so an empty
  // list, a first entry that is not a bool and a false one all end the same way.
  const bool* ok = Params.empty() ? nullptr : std::any_cast<bool>(&Params[0]);
  if (!ok || !*ok) return;
  std::vector<RewardItemBase> rewards;
  // The rewards sit at index 3, so at least four entries are needed. They may come as a plain
  // vector or as a shared pointer to one; anything else leaves the list empty, and the popup is
  // still shown.
  if (Params.size() > 3) {
    if (const auto* list = std::any_cast<std::vector<RewardItemBase>>(&Params[3]))
      rewards = *list;
    else if (const auto* shared = std::any_cast<CashPayDeal::Rewards>(&Params[3]); shared && *shared)
      rewards = **shared;
  }
  RewardGettedWndController::Instance().ShowWnd(rewards, [this](const GLOBAL::Params&) { OnClose(); });
}
