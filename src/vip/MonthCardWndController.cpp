/*
 * Runs the sale of the month card and keeps its window up to date. Refresh turns the player data
 * into one reused message that reaches the window through HandleMessage, where the buttons'
 * commands also arrive. A purchase passes from OnBuy through the channel chooser and CashPay to
 * OnBuyCashOrderCallback. The steps resume in callbacks that capture nothing and look the
 * controller up again, so an answer that finds none is dropped.
 */
#include "vip/MonthCardWndController.h"

#include <cmath>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "platform/ECashPay.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/CashPayDeal.h"
#include "shop/ThirdPayTypeChooseWndController.h"
#include "tables/ZR_MonthCardConfig.h"
#include "vip/MonthCardWnd.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MonthCardWnd);

// Asking HasInstance first keeps a late payment answer from calling Instance when there is no
// controller.
MonthCardWndController* Self() {
  return MonthCardWndController::HasInstance() ? &MonthCardWndController::Instance() : nullptr;
}

}  // namespace

MonthCardWndController::MonthCardWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MonthCardWnd::Instance();
}

// Show has to come before Refresh, which returns at once while the window is hidden.
void MonthCardWndController::ShowWnd(GLOBAL::Callback callback) {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
  Refresh();
}

void MonthCardWndController::HideWnd() { mWindow->Hide(); }

void MonthCardWndController::OnClose() { HideWnd(); }

void MonthCardWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MonthCardWnd::BUTTON_CLOSE:
      HideWnd();
      break;
    case MonthCardWnd::BUTTON_BUY:
      OnBuy();
      break;
    case MonthCardWnd::BUTTON_START_CLOSE:
      OnStartClose();
      break;
    default:
      break;
  }
}

// A started day counts as a whole one: 1 ms left gives 1, and 90000000 ms is about 1.04 days and
// gives 2. At validTime itself nothing is left and the result is 0.
int MonthCardWndController::LessDays(bool active, std::int64_t validTime, std::int64_t now) {
  if (!active) return 0;
  const std::int64_t left = validTime - now;
  if (left < 1) return 0;
  // Single precision, as the days have always been counted: a day and up to 4 ms is one day.
  const float days = static_cast<float>(left) / static_cast<float>(MS_PER_DAY);
  return static_cast<int>(std::ceil(days));
}

void MonthCardWndController::Refresh() {
  if (!mWindow->isShow()) return;
  const PlayerData* data = PlayerDataGLOBAL::mPlayerData.get();
  const std::int64_t now = PlayerDataGLOBAL::ServerTimeStamp();
  const std::int64_t validTime = data ? data->mRoleMonthCard.lValidTime : 0;
  // Without player data the card counts as inactive. A flag reported by PSF_IsNewMonthCard also
  // rules it out, whatever validTime says.
  const bool active =
      data && !PlayerDataGLOBAL::PSF_IsNewMonthCard(data->mRoleBaseData.ulStateFlag) && validTime > now;
  mMsg.Reset();
  mMsg.mIsActivated = active;
  mMsg.mLessDays = engine::StringFormat::Format("[i]{0}[-]", LessDays(active, validTime, now));
  mMsg.updateWnd = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void MonthCardWndController::OnBuy() {
  const ZR_MonthCardConfig* row = ZR_MonthCardConfigManager::Instance().Const();
  if (!row) {
    GLOBAL::LogError("ZR_MonthCardConfig Not Found!ID:1");
    return;
  }
  ThirdPayTypeChooseWndController::Instance().ShowWnd(
      PERCENT_TIPS_TYPE, row->WayPayGoldPercent, row->CodaPayGoldPercent, row->KBZPayGoldPercent,
      row->BluePlanetGoldPercent, row->OKDollarGoldPercent, row->GooglePayGoldPercent,
      [](bool OK, int ThirdPayType, const GLOBAL::Params& Params) {
        if (MonthCardWndController* self = Self()) self->ThirdPayTypeChooseCallback(OK, ThirdPayType, Params);
      },
      GLOBAL::Params{});
}

void MonthCardWndController::ThirdPayTypeChooseCallback(bool OK, int ThirdPayType, const GLOBAL::Params& Params) {
  (void)Params;
  if (!OK || ThirdPayType <= 0) return;
  const ZR_MonthCardConfig* row = ZR_MonthCardConfigManager::Instance().Const();
  if (!row) return;
  CashPayDeal::CashPay(
      ECashPay::MonthCard, row->ID,
      [](const GLOBAL::Params& p) {
        if (MonthCardWndController* self = Self()) self->OnBuyCashOrderCallback(p);
      },
      ThirdPayType);
}

void MonthCardWndController::OnBuyCashOrderCallback(const GLOBAL::Params& Params) {
  // The type is compared first because any_cast by value throws on a mismatch; an empty or
  // differently typed answer counts as failed.
  const bool ok = !Params.empty() && Params[0].type() == typeid(bool) && std::any_cast<bool>(Params[0]);
  if (!ok) return;
  std::vector<RewardItemBase> rewards;
  // The pointer form of any_cast gives null on a mismatch, so a missing list leaves rewards empty
  // and the popup still opens.
  if (Params.size() > 3)
    if (const auto* list = std::any_cast<CashPayDeal::Rewards>(&Params[3]); list && *list) rewards = **list;
  const ZR_MonthCardConfig* row = ZR_MonthCardConfigManager::Instance().Const();
  RewardGettedWndController::Instance().ShowWnd(rewards, row ? row->ValidDay : 0, nullptr);
  mWindow->PlayBuyAnimation();
  Refresh();
}

void MonthCardWndController::OnStartClose() {
  // This path answers the caller before hiding; BUTTON_CLOSE hides without answering.
  GLOBAL::AnswerClosed(mCallback);
  HideWnd();
}
