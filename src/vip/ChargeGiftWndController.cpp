/*
 * Offers one gift at a time, either the next charge pack or the novice-task gift, and carries it
 * from opening through payment to the rewards popup. Both openers set the mode flag, hide, show
 * the window and then send it an update message; the window's clicks come back through
 * HandleMessage. An OK click checks the offer, lets the player pick a payment channel and starts
 * the payment, whose answer leads to the popup. The mode flag and mGiftID decide what is checked
 * and bought, so they must match what the window shows.
 */
#include "vip/ChargeGiftWndController.h"

#include <algorithm>
#include <any>
#include <typeinfo>
#include <utility>

#include "engine/Log.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "platform/ECashPay.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/CashPayDeal.h"
#include "shop/CashPayResidualWndController.h"
#include "shop/ThirdPayTypeChooseWndController.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "vip/ChargeGiftWnd.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ChargeGiftWnd);
constexpr int GOLD = static_cast<int>(EItemType::Gold);

void Answer(const GLOBAL::Callback& callback, bool flag) {
  if (callback) {
    GLOBAL::Callback keep = callback;  // the callback may open this window again
    keep(GLOBAL::Params{flag});
  }
}

// Reads one entry of a loosely typed answer. The pointer form of any_cast yields null instead of
// throwing, so a short list or an entry of another type gives the fallback. The type must match
// exactly: a long in the slot is not read as an int.
template <class T>
T ParamOr(const GLOBAL::Params& p, std::size_t i, T fallback) {
  if (i < p.size())
    if (const T* v = std::any_cast<T>(&p[i])) return *v;
  return fallback;
}

}  // namespace

ChargeGiftWndController::ChargeGiftWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &ChargeGiftWnd::Instance();
}

void ChargeGiftWndController::ShowWnd(GLOBAL::Callback callback) {
  // OfferBuyable, OnOK and OnCashPayCallback all branch on this flag, so each opener sets it
  // before anything else.
  mNoviceTaskGiftFlag = false;
  mChargeGiftConfig = PlayerDataGLOBAL::CurChargeGiftConfig();
  if (!mChargeGiftConfig) {
    mGiftID = 0;
    Answer(callback, false);
    return;
  }
  mGiftID = mChargeGiftConfig->GiftID;
  HideWnd();
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
  // Style indexes start at 0 and GiftIDs at 1: GiftID 1 gives index 0, the first pack's style, and
  // GiftID 4 gives index 3, which shows pack 4 in the later packs' style.
  RefreshShowTypes(mGiftID - 1);
}

// Leaves mGiftID as it was. In this mode the checks and the payment use NOVICE_TASK_GIFT_SHOP_ID
// instead, and the index -1 selects the third style.
void ChargeGiftWndController::ShowWndForNoviceTaskGift(GLOBAL::Callback callback) {
  mNoviceTaskGiftFlag = true;
  HideWnd();
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
  RefreshShowTypes(-1);
}

// Reset clears only the flag, so the index is written each time. The message goes straight to
// HandleMessage rather than through the message manager.
void ChargeGiftWndController::RefreshShowTypes(int index) {
  mMsg.Reset();
  mMsg.mShowIndex = index;
  mMsg.updateShowTypes = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void ChargeGiftWndController::HideWnd() { mWindow->Hide(); }

void ChargeGiftWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case ChargeGiftWnd::BUTTON_OK:
      OnOK();
      break;
    case ChargeGiftWnd::BUTTON_STARTCLOSE:
      OnStartClose(false);
      break;
    default:
      break;
  }
}

// Reached with false from the close button or an offer that can no longer be bought, and with true
// once the rewards popup closes.
void ChargeGiftWndController::OnStartClose(bool flag) {
  if (mCallback)
    Answer(mCallback, flag);
  else
    SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}

bool ChargeGiftWndController::OfferBuyable() const {
  return mNoviceTaskGiftFlag ? CashPayResidualWndController::CheckOrderCanGet_NoviceTaskGift(NOVICE_TASK_GIFT_SHOP_ID)
                             : CashPayResidualWndController::CheckOrderCanGet_ChargeGift(mGiftID);
}

void ChargeGiftWndController::OnOK() {
  // The offer may have lapsed while the window was open, so it is checked again at the click; a
  // lapsed one closes the window as unbought.
  if (!OfferBuyable()) {
    OnStartClose(false);
    return;
  }
  // Stays all zero when the row is missing, and the chooser still opens. The order must match the
  // chooser's parameters: WayPay, CodaPay, KBZPay, BluePlanet, OKDollar, GooglePay.
  int percents[6] = {};
  if (mNoviceTaskGiftFlag) {
    const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().GetItem(1);
    if (c) {
      const int p[6] = {c->WayPayGoldPercent,     c->CodaPayGoldPercent,  c->KBZPayGoldPercent,
                        c->BluePlanetGoldPercent, c->OKDollarGoldPercent, c->GooglePayGoldPercent};
      std::copy_n(p, 6, percents);
    }
  } else if (const ZR_ChargeGiftConfig* row = ZR_ChargeGiftConfigManager::Instance().GetItem(mGiftID)) {
    const int p[6] = {row->WayPayGoldPercent,     row->CodaPayGoldPercent,  row->KBZPayGoldPercent,
                      row->BluePlanetGoldPercent, row->OKDollarGoldPercent, row->GooglePayGoldPercent};
    std::copy_n(p, 6, percents);
  }
  // Copied so that the payment is made for the gift on offer at the click, even if the members
  // change while the chooser is open.
  const bool novice = mNoviceTaskGiftFlag;
  const int giftID = mGiftID;
  ThirdPayTypeChooseWndController::Instance().ShowWnd(
      PERCENT_TIPS_TYPE, percents[0], percents[1], percents[2], percents[3], percents[4], percents[5],
      [novice, giftID](bool OK, int ThirdPayType, const GLOBAL::Params&) {
        // The chooser and the payment answer later, when the controller may be gone. The lambdas
        // therefore hold no pointer to it and look it up again.
        if (!HasInstance()) return;
        ChargeGiftWndController& self = Instance();
        if (OK && ThirdPayType > 0) {
          CashPayDeal::CashPay(
              novice ? ECashPay::NoviceTaskGift : ECashPay::ChargeGift, novice ? NOVICE_TASK_GIFT_SHOP_ID : giftID,
              [](const GLOBAL::Params& p) {
                if (HasInstance()) Instance().OnCashPayCallback(p);
              },
              ThirdPayType);
          return;
        }
        // Backing out of the chooser leaves the window open for another try, unless the offer has
        // lapsed meanwhile.
        if (!self.OfferBuyable()) self.OnStartClose(false);
      },
      GLOBAL::Params{});
}

// The rotation moves the last entry to index 1 and shifts the rest right: [A, B, C, gold] becomes
// [A, gold, B, C]. With two entries the last is already second.
std::vector<RewardItemBase> ChargeGiftWndController::PackOrder(std::vector<RewardItemBase> rewards) {
  if (rewards.size() > 2 && rewards.back().ItemType == GOLD)
    std::rotate(rewards.begin() + 1, rewards.end() - 1, rewards.end());
  return rewards;
}

std::vector<RewardItemBase> ChargeGiftWndController::NoviceGiftOrder(std::vector<RewardItemBase> rewards) {
  if (rewards.size() < 3) return rewards;
  auto first = std::find_if(rewards.begin(), rewards.end(), [](const RewardItemBase& r) { return r.ItemType == GOLD; });
  if (first == rewards.end()) return rewards;
  auto second = std::find_if(first + 1, rewards.end(), [](const RewardItemBase& r) { return r.ItemType == GOLD; });
  // Only the entries from index 1 up to the second gold move: [gold 5, A, gold 9] becomes [gold 5,
  // gold 9, A]. A second gold already at index 1 stays put.
  if (second != rewards.end()) std::rotate(rewards.begin() + 1, second, second + 1);
  return rewards;
}

void ChargeGiftWndController::OnCashPayCallback(const GLOBAL::Params& Params) {
  // A failed payment changes nothing here: the window stays open and the callback is kept.
  if (!ParamOr<bool>(Params, 0, false)) return;
  const int shopID = ParamOr<int>(Params, 2, 0);
  std::vector<RewardItemBase> rewards;
  if (const CashPayDeal::Rewards list = ParamOr<CashPayDeal::Rewards>(Params, 3, nullptr)) rewards = *list;

  auto popupClosed = [](const GLOBAL::Params&) {
    if (HasInstance()) Instance().OnStartClose(true);
  };
  if (mNoviceTaskGiftFlag) {
    GLOBAL::Callback callback = std::move(mCallback);
    // A move need not leave its source empty. Clearing it makes OnStartClose, run when the popup
    // closes, play the sound instead of answering a second time.
    mCallback = nullptr;
    if (callback) callback(GLOBAL::Params{true});
    rewards = NoviceGiftOrder(std::move(rewards));
    // The popup takes exactly six rewards, so missing ones are filled with type 0 and amount 0; a
    // list of two leaves four such fillers.
    auto at = [&rewards](std::size_t i) { return i < rewards.size() ? rewards[i] : RewardItemBase(0, 0, false); };
    const RewardItemBase r[6] = {at(0), at(1), at(2), at(3), at(4), at(5)};
    RewardGettedWndController::Instance().ShowWnd(
        r[0].ItemType, r[0].ItemNum, false, r[1].ItemType, r[1].ItemNum, r[1].ItemType == GOLD, r[2].ItemType,
        r[2].ItemNum, false, r[3].ItemType, r[3].ItemNum, false, r[4].ItemType, r[4].ItemNum, false, r[5].ItemType,
        r[5].ItemNum, false, popupClosed);
  } else if (const ZR_ChargeGiftConfig* row = ZR_ChargeGiftConfigManager::Instance().GetItem(shopID)) {
    RewardGettedWndController::Instance().ShowWndForChargeGiftReward(PackOrder(std::move(rewards)), row->AutoFireDay,
                                                                     shopID != 1, popupClosed);
  } else {
    engine::LogWarning("ChargeGiftWndController: no charge gift row for the paid shop id " + std::to_string(shopID));
  }
  MainWndController::Instance().RefreshBase();
}
