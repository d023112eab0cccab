/*
 * Offers one easy-upgrade gift by id and takes it through payment to the rewards popup. ShowWnd
 * stores the id and the opener's callback, shows the window and sends it the style; clicks return
 * through HandleMessage. OK leads through the channel chooser and the payment to
 * OnCashPayCallback, and the popup's closing to OnGiftGotCallback. The payment and popup callbacks
 * may arrive late, so they look the controller up again instead of holding a pointer.
 */
#include "vip/EasyUpGiftWndController.h"

#include <algorithm>
#include <any>
#include <typeinfo>
#include <utility>

#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"
#include "lobby/rooms/ClassicsRoomWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/CashPayDeal.h"
#include "shop/CashPayResidualWndController.h"
#include "platform/ECashPay.h"
#include "shop/ThirdPayTypeChooseWndController.h"
#include "vip/EasyUpGiftWnd.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::EasyUpGiftWnd);
constexpr int PERCENT_TIPS_TYPE = 1;

// Does nothing without a callback. The copy matters because the argument is usually mCallback
// itself, which a reopening would overwrite while it is still running.
void Answer(const GLOBAL::Callback& callback, bool bought) {
  if (callback) {
    GLOBAL::Callback keep = callback;  // the callback may open this window again
    keep(GLOBAL::Params{bought});
  }
}

}  // namespace

EasyUpGiftWndController::EasyUpGiftWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &EasyUpGiftWnd::Instance();
}

void EasyUpGiftWndController::ShowWnd(int easyGiftID, GLOBAL::Callback callback) {
  HideWnd();
  const ZR_EasyUpGiftConfig* row = ZR_EasyUpGiftConfigManager::Instance().GetItem(easyGiftID);
  // A level equal to the gift's already refuses it: for CannonLv 10, level 9 is offered the gift
  // and level 10 is not. A refusal answers the new callback and leaves the stored id and callback
  // untouched.
  if (!row || PlayerDataGLOBAL::ClassicCannonLevel() >= row->CannonLv) {
    Answer(callback, false);
    return;
  }
  SoundManager::Instance().PlayWndSound_Open2();
  // Set before RefreshShowTypes, which copies the id into the update message.
  mEasyGiftID = easyGiftID;
  mCallback = std::move(callback);
  mWindow->Show();
  RefreshShowTypes(easyGiftID - 1);
}

void EasyUpGiftWndController::HideWnd() { mWindow->Hide(); }

void EasyUpGiftWndController::OnClose() { HideWnd(); }

void EasyUpGiftWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    // Hides without answering the opener, unlike BUTTON_STARTCLOSE below.
    case EasyUpGiftWnd::BUTTON_CLOSE:
      HideWnd();
      break;
    case EasyUpGiftWnd::BUTTON_OK:
      OnOK();
      break;
    case EasyUpGiftWnd::BUTTON_STARTCLOSE:
      OnStartClose();
      break;
    default:
      break;
  }
}

void EasyUpGiftWndController::RefreshShowTypes(int index) {
  mMsg.Reset();
  // Only the style is clamped, not the gift: id 8 asks for index 7 and gets style 5, while the
  // rewards still come from row 8.
  mMsg.mShowIndex = std::clamp(index, 0, EasyUpGiftWnd::STYLE_COUNT - 1);
  mMsg.mGiftID = mEasyGiftID;
  mMsg.updateShowTypes = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void EasyUpGiftWndController::OnStartClose() {
  Answer(mCallback, false);
  SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}

void EasyUpGiftWndController::OnOK() {
  // Checked again at the click, since the gift may have stopped being available while the window
  // was open.
  if (!CashPayResidualWndController::CheckOrderCanGet_EasyUpGift(mEasyGiftID)) {
    OnStartClose();
    return;
  }
  const ZR_EasyUpGiftConfig* row = ZR_EasyUpGiftConfigManager::Instance().GetItem(mEasyGiftID);
  if (!row) return;  // the check above found it
  // Captured by value so that the payment is for the gift on offer at the click, whatever
  // mEasyGiftID holds by then.
  const int giftID = mEasyGiftID;
  ThirdPayTypeChooseWndController::Instance().ShowWnd(
      PERCENT_TIPS_TYPE, row->WayPayGoldPercent, row->CodaPayGoldPercent, row->KBZPayGoldPercent,
      row->BluePlanetGoldPercent, row->OKDollarGoldPercent, row->GooglePayGoldPercent,
      [giftID](bool OK, int ThirdPayType, const GLOBAL::Params&) {
        if (!HasInstance()) return;
        EasyUpGiftWndController& self = Instance();
        if (OK && ThirdPayType > 0) {
          CashPayDeal::CashPay(
              ECashPay::EasyUpGift, giftID,
              [](const GLOBAL::Params& p) {
                if (HasInstance()) Instance().OnCashPayCallback(p);
              },
              ThirdPayType);
          return;
        }
        // Reached when no channel was chosen. The window stays open if the gift now on offer, read
        // from mEasyGiftID, can still be bought.
        if (!CashPayResidualWndController::CheckOrderCanGet_EasyUpGift(self.mEasyGiftID)) self.OnStartClose();
      },
      GLOBAL::Params{});
}

// Moves the last entry to index 1 and shifts the others right: [A, B, gold] becomes [A, gold, B].
// Shorter lists, or those ending in another item, are returned unchanged.
std::vector<RewardItemBase> EasyUpGiftWndController::GoldSecond(std::vector<RewardItemBase> rewards) {
  if (rewards.size() > 2 && rewards.back().ItemType == static_cast<int>(EItemType::Gold))
    std::rotate(rewards.begin() + 1, rewards.end() - 1, rewards.end());
  return rewards;
}

void EasyUpGiftWndController::OnCashPayCallback(const GLOBAL::Params& Params) {
  // The value form of any_cast throws on a wrong type, so the list's length and the entry's type
  // are tested first, in that order.
  const bool ok = !Params.empty() && Params[0].type() == typeid(bool) && std::any_cast<bool>(Params[0]);
  if (!ok) return;
  std::vector<RewardItemBase> rewards;
  // Two things can be null here: the cast, if the entry has another type, and the list it holds.
  // Either way the popup gets an empty list.
  if (Params.size() > 3)
    if (const auto* list = std::any_cast<CashPayDeal::Rewards>(&Params[3]); list && *list) rewards = **list;
  RewardGettedWndController::Instance().ShowWndForEasyUpGiftReward(GoldSecond(std::move(rewards)),
                                                                   [](const GLOBAL::Params&) {
                                                                     if (HasInstance())
                                                                       Instance().OnGiftGotCallback();
                                                                   });
  // Runs as soon as the popup has been asked for, without waiting for it to close.
  ClassicsRoomWndController::Instance().RefreshLockFlag();
}

// The close sound plays only when there is no callback, whereas OnStartClose plays it in both
// cases.
void EasyUpGiftWndController::OnGiftGotCallback() {
  if (mCallback)
    Answer(mCallback, true);
  else
    SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}
