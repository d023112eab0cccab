/*
 * Runs the purchase of a ground's box gift from opening the window to the rewards popup. ShowWnd
 * stores the ground and pushes its state to the window; the window's buttons come back through
 * HandleMessage. A buy goes from OnBuy to the channel chooser, on to ThirdPayTypeChooseCallback
 * and CashPay, and ends in OnPaid. The bought state is checked again at the steps before payment
 * because the answers arrive through callbacks. mMsg is one reused message, so its flags are
 * cleared before each new use.
 */
#include "vip/GroundBoxGiftWndController.h"

#include <any>
#include <limits>
#include <typeinfo>
#include <utility>

#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/CashPayDeal.h"
#include "shop/ThirdPayTypeChooseWndController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "vip/GroundBoxGiftRows.h"
#include "vip/GroundBoxGiftWnd.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundBoxGiftWnd);

template <class T>
const T* Arg(const GLOBAL::Params& p, std::size_t i) {
  // Null when the index is past the end or the stored type is not exactly T; a 64-bit integer, for
  // example, is not found as int. Callers must test the pointer.
  return i < p.size() ? std::any_cast<T>(&p[i]) : nullptr;
}

void LogMissingRow(int ground, int id) {
  GLOBAL::LogError(engine::StringFormat::Format(GroundBoxGiftRows::TableName(ground) + " Not Found!id:{0}", id));
}

}  // namespace

GroundBoxGiftWndUpdateMsg::GroundBoxGiftWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

GroundBoxGiftWndController::GroundBoxGiftWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GroundBoxGiftWnd::Instance();
}

// Goes through HandleMessage like a button message would, and hands over the address of mMsg
// itself. Set the flags before calling this.
void GroundBoxGiftWndController::Push() {
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void GroundBoxGiftWndController::ShowWnd(int groundType, GLOBAL::Callback callback) {
  mGroundType = groundType;
  mCallback = std::move(callback);
  // The window must be shown first, since its OnRefresh ignores messages while hidden.
  mWindow->Show();
  // Reset clears the two update flags and nothing else, so the ground number has to be written
  // anew here.
  mMsg.Reset();
  mMsg.mGroundType = groundType;
  mMsg.updateWnd = true;
  Push();
  RefreshBuyFlag();
  SoundManager::Instance().PlayWndSound_Open2();
}

void GroundBoxGiftWndController::HideWnd() { mWindow->Hide(); }

void GroundBoxGiftWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GroundBoxGiftWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case GroundBoxGiftWnd::BUTTON_BUY:
      OnBuy(msg->arg1);
      break;
    default:
      break;
  }
}

// Sends the bought flags without updateWnd, so the buttons change while the panel and any open
// tips stay. Gift 1 is the left side, gift 2 the right.
void GroundBoxGiftWndController::RefreshBuyFlag() {
  mMsg.Reset();
  if (GroundBoxGiftRows::IsGround(mGroundType)) {
    mMsg.mLeftBuyed = GroundBoxGiftRows::Bought(mGroundType, 1);
    mMsg.mRightBuyed = GroundBoxGiftRows::Bought(mGroundType, 2);
  }
  mMsg.updateBuyFlag = true;
  Push();
}

void GroundBoxGiftWndController::OnBuy(int id) {
  // Comes ahead of the Bought check because the bought list belongs to a day.
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  if (!GroundBoxGiftRows::IsGround(mGroundType) || GroundBoxGiftRows::Bought(mGroundType, id)) {
    RefreshBuyFlag();
    return;
  }
  const std::optional<GroundBoxGiftRows::Row> row = GroundBoxGiftRows::Find(mGroundType, id);
  if (!row) {
    LogMissingRow(mGroundType, id);
    return;
  }
  const auto& p = row->Percents;
  // The percents go in the channel order of Row::Percents. The gift id travels in Params and comes
  // back as entry 0 of the answer. The lambda holds no pointer to the controller and looks the
  // instance up again, so an answer after its end does nothing.
  ThirdPayTypeChooseWndController::Instance().ShowWnd(
      EXTRA_GOLD_TIPS_TYPE, p[0], p[1], p[2], p[3], p[4], p[5],
      [](bool OK, int ThirdPayType, const GLOBAL::Params& Params) {
        if (HasInstance()) Instance().ThirdPayTypeChooseCallback(OK, ThirdPayType, Params);
      },
      GLOBAL::Params{id});
}

void GroundBoxGiftWndController::ThirdPayTypeChooseCallback(bool OK, int ThirdPayType, const GLOBAL::Params& Params) {
  const int* idArg = Arg<int>(Params, 0);
  // A refusal, a channel below 1 or a missing id ends the purchase here; the refresh brings the
  // buttons back in line with the player data.
  if (!OK || ThirdPayType < 1 || !idArg) {
    RefreshBuyFlag();
    return;
  }
  const int id = *idArg;
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  const int ground = mGroundType;
  if (!GroundBoxGiftRows::IsGround(ground)) return;
  // The state is tested again as the gift may have been bought, or the day changed, while the
  // chooser was open.
  if (!GroundBoxGiftRows::CheckOrderCanGet(ground, id)) {
    RefreshBuyFlag();
    return;
  }
  const std::optional<GroundBoxGiftRows::Row> row = GroundBoxGiftRows::Find(ground, id);
  if (!row) {
    LogMissingRow(ground, id);
    return;
  }
  if (GroundBoxGiftRows::Bought(ground, row->ShopID)) {
    RefreshBuyFlag();
    return;
  }
  using Member = void (GroundBoxGiftWndController::*)(const GLOBAL::Params&);
  // The order must follow the ground numbers, as the index is ground - 1: ground 5 takes entry 4,
  // the colour A callback. The IsGround test above keeps the index within 0 to 4.
  static constexpr Member callbacks[] = {&GroundBoxGiftWndController::OnBuyColorBoxGiftCashOrderCallback,
                                         &GroundBoxGiftWndController::OnBuyRoughBoxGiftCashOrderCallback,
                                         &GroundBoxGiftWndController::OnBuyGemStoneBoxGiftCashOrderCallback,
                                         &GroundBoxGiftWndController::OnBuyMagicHuntBoxGiftCashOrderCallback,
                                         &GroundBoxGiftWndController::OnBuyColorBoxGiftCashOrderCallback_A};
  const Member callback = callbacks[ground - 1];
  // The chosen callback fixes the ground for this payment. If the window is opened for another
  // ground before the answer, OnPaid still reads the row from the table of the ground that was
  // paid for.
  CashPayDeal::CashPay(
      GroundBoxGiftRows::Kind(ground), row->ShopID,
      [callback](const GLOBAL::Params& p) {
        if (HasInstance()) (Instance().*callback)(p);
      },
      ThirdPayType);
}

void GroundBoxGiftWndController::OnBuyColorBoxGiftCashOrderCallback(const GLOBAL::Params& Params) { OnPaid(1, Params); }
void GroundBoxGiftWndController::OnBuyRoughBoxGiftCashOrderCallback(const GLOBAL::Params& Params) { OnPaid(2, Params); }
void GroundBoxGiftWndController::OnBuyGemStoneBoxGiftCashOrderCallback(const GLOBAL::Params& Params) {
  OnPaid(3, Params);
}
void GroundBoxGiftWndController::OnBuyMagicHuntBoxGiftCashOrderCallback(const GLOBAL::Params& Params) {
  OnPaid(4, Params);
}
void GroundBoxGiftWndController::OnBuyColorBoxGiftCashOrderCallback_A(const GLOBAL::Params& Params) {
  OnPaid(5, Params);
}

std::vector<ItemBase> GroundBoxGiftWndController::PaidList(const std::vector<ItemBase>& rowList, int percent) {
  std::vector<ItemBase> out = rowList;
  // Below 1 percent the row's list is returned unchanged, with no zero gold line.
  if (percent < 1) return out;
  // Example: gold 1000 at 15 percent gives 1000 * 15 / 100 = 150, inserted right behind the 1000;
  // the division drops fractions. The break is needed: the inserted line is gold too, and without
  // it the loop would find that line next and add a bonus on the bonus.
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i].ItemType != static_cast<int>(EItemType::Gold)) continue;
    // Wide: a configured amount near the 64-bit end must not overflow.
    const __int128 extra = static_cast<__int128>(out[i].ItemNum) * percent / 100;
    const std::int64_t amount = extra > std::numeric_limits<std::int64_t>::max()
                                    ? std::numeric_limits<std::int64_t>::max()
                                    : static_cast<std::int64_t>(extra);
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(i) + 1, ItemBase(static_cast<int>(EItemType::Gold), amount));
    break;
  }
  return out;
}

// Reads the payment answer by position: 0 success, 2 shop id, 4 channel. Without success nothing
// is shown or refreshed. A missing shop id becomes 0, and a missing channel becomes 0, which means
// no extra gold.
void GroundBoxGiftWndController::OnPaid(int ground, const GLOBAL::Params& Params) {
  const bool* ok = Arg<bool>(Params, 0);
  if (!ok || !*ok) return;
  const int* shopID = Arg<int>(Params, 2);
  const int* channel = Arg<int>(Params, 4);
  const int id = shopID ? *shopID : 0;
  const std::optional<GroundBoxGiftRows::Row> row = GroundBoxGiftRows::Find(ground, id);
  if (!row) {
    LogMissingRow(ground, id);
    return;
  }
  const int ch = channel ? *channel : 0;
  // Only WavePay, CodaPay and KBZPay add their extra gold to the popup.
  const int percent = ch >= 1 && ch <= 3 ? row->Percents[static_cast<std::size_t>(ch - 1)] : 0;
  RewardGettedWndController::Instance().ShowWndForGroundBoxGiftReward(PaidList(row->Popup, percent), nullptr);
  RefreshBuyFlag();
}

void GroundBoxGiftWndController::OnClose() {
  // The window is hidden before the caller is answered, so the callback runs with it already
  // closed.
  HideWnd();
  GLOBAL::AnswerClosed(mCallback);
}

bool GroundBoxGiftWndController::ColorGiftBuyed(int id) { return GroundBoxGiftRows::Bought(1, id); }
bool GroundBoxGiftWndController::RoughGiftBuyed(int id) { return GroundBoxGiftRows::Bought(2, id); }
bool GroundBoxGiftWndController::GemStoneGiftBuyed(int id) { return GroundBoxGiftRows::Bought(3, id); }
bool GroundBoxGiftWndController::MagicHuntGiftBuyed(int id) { return GroundBoxGiftRows::Bought(4, id); }
bool GroundBoxGiftWndController::ColorGiftBuyed_A(int id) { return GroundBoxGiftRows::Bought(5, id); }
