/*
 * Takes the pot from display to payout. Refresh fills one reused message and hands it to the
 * window through HandleMessage, which also receives the buttons' commands. Collecting runs from
 * OnGet, through a confirmation if there is a fee, to SendGet. OnGetCallback books a usable
 * answer; for an unusable one SendSync fetches the server's state and SavingPotSyncCallback stores
 * it. The waiting cover raised in SendGet is taken down by whichever of the two reply handlers
 * finishes the exchange.
 */
#include "vip/PiggyBankWndController.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/ShopWndNewController.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "vip/PiggyBankWnd.h"
#include "vip/VIPWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PiggyBankWnd);
constexpr int ITEM_GOLD = 1;
constexpr int ITEM_DIAMOND = 2;

// Points into the shared player data and is null without it, so both reply handlers check
// mPlayerData before writing through it.
RoleSavingPot* Pot() { return PlayerDataGLOBAL::mPlayerData ? &PlayerDataGLOBAL::mPlayerData->mRoleSavingPot : nullptr; }

// The reply record of a successful answer; none for a transport failure, an error code or
// data that does not read as the record.
template <class T>
std::optional<T> ReadOk(const std::optional<WebGLOBAL::Reply>& reply) {
  if (!reply || reply->ErrorCode != 0) return std::nullopt;
  // Empty data is parsed as an empty JSON object, because an empty string is not valid JSON.
  return WebParse<T>(reply->Data.empty() ? std::string("{}") : reply->Data);
}

}  // namespace

PiggyBankWndController::PiggyBankWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &PiggyBankWnd::Instance();
}

const ZR_VIPLevelConfig* PiggyBankWndController::MyRow() {
  return ZR_VIPLevelConfigManager::Instance().GetItem(PlayerDataGLOBAL::VIPLevel());
}

// type and num are written only when the result is true; a row with either value below 1 means
// that collecting is free.
bool PiggyBankWndController::Fee(const ZR_VIPLevelConfig* row, int& type, std::int64_t& num) {
  if (!row || row->PiggyBankGetConsumeItemType < 1 || row->PiggyBankGetConsumeItemNum < 1) return false;
  type = row->PiggyBankGetConsumeItemType;
  num = row->PiggyBankGetConsumeItemNum;
  return true;
}

void PiggyBankWndController::ShowWnd(GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
  Refresh();
}

void PiggyBankWndController::HideWnd() { mWindow->Hide(); }

void PiggyBankWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case PiggyBankWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case PiggyBankWnd::BUTTON_GET:
      OnGet();
      break;
    case PiggyBankWnd::BUTTON_VIPUP:
      OnVIPUp();
      break;
    default:
      break;
  }
}

void PiggyBankWndController::Refresh() {
  // Without a row for the level both bounds read as 0 and the fee text stays empty, but a filled
  // pot can still be collected.
  const ZR_VIPLevelConfig* row = MyRow();
  const std::int64_t pot = PlayerDataGLOBAL::SavingPotPotNum();
  mMsg.Reset();
  mMsg.mCurScore = engine::StringFormat::Format("X{0}", pot);
  mMsg.mVipLevel = std::to_string(PlayerDataGLOBAL::VIPLevel());
  mMsg.mTips2 = engine::StringFormat::Format("{0}/{1}", GLOBAL::NumToShowString(PlayerDataGLOBAL::SavingPotTodayAddedNum()),
                                             GLOBAL::NumToShowString(row ? row->PiggyBankMaxItemNum : 0));
  mMsg.mTips4 = engine::StringFormat::Format("{0}", GLOBAL::NumToShowString(row ? row->PiggyBankSaveMaxNum : 0));
  int type = 0;
  std::int64_t num = 0;
  mMsg.mConsumeValue = Fee(row, type, num) ? engine::StringFormat::Format("X{0}", GLOBAL::NumToShowString(num)) : "";
  mMsg.mIsCanGet = pot > 0;
  mMsg.updateWnd = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void PiggyBankWndController::OnClose() {
  GLOBAL::AnswerClosed(mCallback);
  HideWnd();
}

void PiggyBankWndController::OnGet() {
  if (PlayerDataGLOBAL::SavingPotPotNum() < 1) return;
  int type = 0;
  std::int64_t num = 0;
  // With no fee there is nothing to confirm and the request leaves at once. With a fee of 20 the
  // dialog names 20, and the stock is checked only after the player agrees.
  if (!Fee(MyRow(), type, num)) {
    SendGet();
    return;
  }
  SysMessageWndController::Instance().ShowNormalMsg1(
      engine::StringFormat::Format(TEXT_GET_SURE, num),
      [](bool OK, std::shared_ptr<GLOBAL::Params>) {
        if (HasInstance()) Instance().OnGetSecondSureCallback(OK);
      },
      true, nullptr);
}

void PiggyBankWndController::OnGetSecondSureCallback(bool OK) {
  if (!OK) return;
  int type = 0;
  std::int64_t num = 0;
  // The fee is worked out again here, as the level may have changed while the dialog was open.
  if (!Fee(MyRow(), type, num) || PlayerDataGLOBAL::IsItemEnough(type, num)) {
    SendGet();
    return;
  }
  SysMessageWndController::Instance().ShowNormalMsg1(
      TEXT_ITEM_NOT_ENOUGH,
      [](bool ok, std::shared_ptr<GLOBAL::Params>) {
        if (HasInstance()) Instance().OnGetNotEnouthItemCallback(ok);
      },
      true, nullptr);
}

void PiggyBankWndController::OnGetNotEnouthItemCallback(bool OK) {
  if (!OK) return;
  HideWnd();
  ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Diamond, [](const GLOBAL::Params& params) {
    if (HasInstance()) Instance().ShopWndCallback(params);
  });
}

void PiggyBankWndController::ShopWndCallback(const GLOBAL::Params&) { ShowWnd(nullptr); }

void PiggyBankWndController::SendGet() {
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  // This sends the pot amount known to the client; the gold booked later is the reply's GetNum.
  WebRequest_SavingPotGetReward request(PlayerDataGLOBAL::SavingPotPotNum());
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               if (HasInstance()) Instance().OnGetCallback(params);
                             });
}

void PiggyBankWndController::SendSync() {
  WebRequest_SavingPotSync request;
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               if (HasInstance()) Instance().SavingPotSyncCallback(params);
                             });
}

void PiggyBankWndController::OnGetCallback(const GLOBAL::Params& Params) {
  const std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  // No sync follows in this case, so the cover has to come down here.
  if (!reply) {
    WaitingWndController::Instance().HideWnd();
    return;
  }
  // A refusal, or an answer that does not read as a payout (the server may have paid all
  // the same): the pot and the items are fetched again; the cover stays up until then.
  std::optional<WebResponse_SavingPotGetRewardData> data = ReadOk<WebResponse_SavingPotGetRewardData>(reply);
  RoleSavingPot pot;
  // Everything is checked and parsed into a local pot before the player data is touched, so a
  // rejected answer leaves no half-booked payout. A GetNum of 0 passes; a negative one leads to
  // the sync.
  if (!data || data->GetNum < 0 || !WebFromJson(data->RoleSavingPot, pot) || !PlayerDataGLOBAL::mPlayerData) {
    SendSync();
    return;
  }
  int type = 0;
  std::int64_t num = 0;
  // The fee is booked on the client from the level's row: with a fee of 20 and a GetNum of 5000,
  // 20 of the fee item go and 5000 gold come in.
  if (Fee(MyRow(), type, num)) PlayerDataGLOBAL::SubItemNum(type, num);
  *Pot() = pot;
  PlayerDataGLOBAL::AddItemNum(ITEM_GOLD, data->GetNum, false);
  RewardGettedWndController::Instance().ShowWnd(std::vector<RewardItemBase>{RewardItemBase(ITEM_GOLD, data->GetNum, false)},
                                                nullptr);
  Refresh();
  WaitingWndController::Instance().HideWnd();
}

void PiggyBankWndController::SavingPotSyncCallback(const GLOBAL::Params& Params) {
  // Hiding the cover first clears it on the early returns below as well.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebResponse_SavingPotSyncData> data = ReadOk<WebResponse_SavingPotSyncData>(WebGLOBAL::ReadReply(Params));
  if (!data || !PlayerDataGLOBAL::mPlayerData) return;
  RoleSavingPot pot;
  RoleItemPackage items;
  // Both records must parse before either is stored, so the pot and the items come from the same
  // answer.
  if (!WebFromJson(data->RoleSavingPot, pot) || !WebFromJson(data->RoleItemPackage, items)) return;
  *Pot() = pot;
  PlayerDataGLOBAL::mPlayerData->mRoleItemPackage = std::move(items);
  Refresh();
}

void PiggyBankWndController::OnVIPUp() {
  HideWnd();
  VIPWndController::Instance().ShowWnd(
      PlayerDataGLOBAL::VIPLevel(),
      [](const GLOBAL::Params& params) {
        if (HasInstance()) Instance().OnVIPUpCallback(params);
      },
      GLOBAL::Params{});
}

// ShowWnd takes its parameter by value, so mCallback is copied and the first caller's callback is
// kept across the visit to the VIP window.
void PiggyBankWndController::OnVIPUpCallback(const GLOBAL::Params&) { ShowWnd(mCallback); }

bool PiggyBankWndController::CheckRedPoint() {
  const ZR_VIPLevelConfig* row = MyRow();
  if (!row) return false;
  // With a pot of 1 and a fee amount of 20, 20 diamonds light the point and 19 do not.
  return PlayerDataGLOBAL::SavingPotPotNum() >= 1 &&
         PlayerDataGLOBAL::ItemNum(ITEM_DIAMOND) >= row->PiggyBankGetConsumeItemNum;
}
