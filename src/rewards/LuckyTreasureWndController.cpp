/*
 * Sends the raffle's requests, keeps the treasure list and drives the list window. A request parks
 * the caller's callback in its slot; the reply comes back through Route, is read into a typed
 * record and handed to that slot. The treasure list is the one reply cached here, and the enter
 * button and the VIP check both read that cache, so a list must have been fetched before ShowWnd
 * can open anything. Window updates travel in one reused message, passed straight to
 * HandleMessage.
 */
#include "rewards/LuckyTreasureWndController.h"

#include <limits>
#include <memory>
#include <utility>

#include "engine/StringFormat.h"
#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "rewards/LuckyTreasureDetailWnd.h"
#include "rewards/LuckyTreasureTime.h"
#include "vip/VIPWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

using luckytreasure::kHourMs;

// Gives 0 while there is no GameEntry. A treasure with a positive TurnOnTime then counts as not
// started.
std::int64_t Now() { return GameEntry::Instance() ? GameEntry::Instance()->ServerTimeStamp() : 0; }

// The reply handler of one request: dropped after a new login or once the controller is gone.
GLOBAL::Callback Route(void (*handle)(LuckyTreasureWndController&, const GLOBAL::Params&)) {
  // Taken when the request is sent, so the reply is checked against the login that asked for it.
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  return [session, handle](const GLOBAL::Params& Params) {
    // The controller is looked up when the reply arrives, not captured, so the closure holds no
    // pointer that could outlive it.
    if (!GameEntry::IsSessionOf(session) || !LuckyTreasureWndController::HasInstance()) return;
    handle(LuckyTreasureWndController::Instance(), Params);
  };
}

// Calls what the slot holds now, if anything.
void Deliver(const GLOBAL::Callback& slot, const GLOBAL::Params& result) {
  // Runs a copy of the slot. The callback may start the same action again, which overwrites the
  // slot while the old function is still running.
  if (GLOBAL::Callback callback = slot) callback(result);
}

// The plain reply of an action: {true, record} to the slot, or {false}.
template <class T>
void DeliverRecord(const GLOBAL::Callback& slot, const GLOBAL::Params& Params) {
  // For replies that change nothing in the controller. A reply that cannot be read as T becomes
  // {false}, so the caller hears about failures too.
  std::optional<T> reply = WebReplyRecord::Read<T>(Params);
  if (reply)
    Deliver(slot, GLOBAL::Params{true, std::move(*reply)});
  else
    Deliver(slot, GLOBAL::Params{false});
}

}  // namespace

// The window is a singleton that the controller points to but does not own.
LuckyTreasureWndController::LuckyTreasureWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::LuckyTreasureWnd), 0);
  mWindow = &LuckyTreasureWnd::Instance();
}

// --- the web actions ---

void LuckyTreasureWndController::GetLuckyTreasureData(GLOBAL::Callback callback) {
  // Cleared before sending: until a good reply arrives IsShowEnterBtn is false and ShowWnd returns
  // at once, so an old list is not offered meanwhile.
  mGetLuckyTreasureData.reset();
  mGetLuckyTreasureDataCallback = std::move(callback);
  // The handler lambda captures nothing because Route takes a plain function pointer; the
  // controller comes in as an argument.
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetLuckyTreasureData(),
      Route([](LuckyTreasureWndController& c, const GLOBAL::Params& p) { c.OnGetLuckyTreasureData(p); }), true);
}

void LuckyTreasureWndController::OnGetLuckyTreasureData(const GLOBAL::Params& Params) {
  std::optional<WebResponse_GetLuckyTreasureData> reply = WebReplyRecord::Read<WebResponse_GetLuckyTreasureData>(Params);
  if (reply) {
    // A null entry of the list carries no treasure.
    std::erase(reply->LuckyTreasureDatas, nullptr);
    // Stored before the slot is called, so a callback can read the new list through
    // LuckyTreasureData().
    mGetLuckyTreasureData = std::move(reply);
  }
  // The result carries just a flag taken from the cache, not the list itself.
  Deliver(mGetLuckyTreasureDataCallback, GLOBAL::Params{mGetLuckyTreasureData.has_value()});
}

void LuckyTreasureWndController::GetLuckyTreasureNowData(std::int64_t treasureId, std::int32_t period,
                                                         GLOBAL::Callback callback, bool showCover) {
  mGetLuckyTreasureNowDataCallback = std::move(callback);
  mGetLuckyTreasureNowDataShowCover = showCover;
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetLuckyTreasureNowData(treasureId, period),
      Route([](LuckyTreasureWndController& c, const GLOBAL::Params& p) { c.OnGetLuckyTreasureNowData(p); }), true);
}

void LuckyTreasureWndController::OnGetLuckyTreasureNowData(const GLOBAL::Params& Params) {
  std::optional<WebResponse_GetLuckyTreasureNowData> reply =
      WebReplyRecord::Read<WebResponse_GetLuckyTreasureNowData>(Params);
  // On failure the asker alone is told; the list window and the detail window keep what they show.
  if (!reply) {
    Deliver(mGetLuckyTreasureNowDataCallback, GLOBAL::Params{false});
    return;
  }
  // The asker is served first, then the list window, then the detail window. The reply is a local,
  // so it stays valid even if the callback sends a new request.
  Deliver(mGetLuckyTreasureNowDataCallback, GLOBAL::Params{true, *reply});
  UpdateSingleData(*reply);
  LuckyTreasureDetailWndController::Instance().GetLuckyTreasureNowDataCallback(GLOBAL::Params{true, *reply});
}

void LuckyTreasureWndController::GetLuckyTreasureRecordData(GLOBAL::Callback callback) {
  mGetLuckyTreasureRecordDataCallback = std::move(callback);
  WebGLOBAL::SendActionInLogined(WebRequest_GetLuckyTreasureRecordData(),
                                 Route([](LuckyTreasureWndController& c, const GLOBAL::Params& p) {
                                   DeliverRecord<WebResponse_GetLuckyTreasureRecordData>(
                                       c.mGetLuckyTreasureRecordDataCallback, p);
                                 }),
                                 true);
}

void LuckyTreasureWndController::GetLuckyTreasureRewardData(GLOBAL::Callback callback) {
  mGetLuckyTreasureRewardDataCallback = std::move(callback);
  WebGLOBAL::SendActionInLogined(WebRequest_GetLuckyTreasureRewardData(),
                                 Route([](LuckyTreasureWndController& c, const GLOBAL::Params& p) {
                                   DeliverRecord<WebResponse_GetLuckyTreasureRewardData>(
                                       c.mGetLuckyTreasureRewardDataCallback, p);
                                 }),
                                 true);
}

void LuckyTreasureWndController::RGetLuckyTreasureRewardHistoryData(std::int64_t treasureId,
                                                                    GLOBAL::Callback callback) {
  mGetLuckyTreasureRewardHistoryDataCallback = std::move(callback);
  WebGLOBAL::SendActionInLogined(WebRequest_GetLuckyTreasureRewardHistoryData(treasureId),
                                 Route([](LuckyTreasureWndController& c, const GLOBAL::Params& p) {
                                   DeliverRecord<WebResponse_GetLuckyTreasureRewardHistoryData>(
                                       c.mGetLuckyTreasureRewardHistoryDataCallback, p);
                                 }),
                                 true);
}

void LuckyTreasureWndController::BuyLuckyTreasureCode(std::int64_t treasureId, std::int32_t period,
                                                      GLOBAL::Callback callback) {
  mBuyLuckyTreasureCodeCallback = std::move(callback);
  WebGLOBAL::SendActionInLogined(WebRequest_BuyLuckyTreasureCode(treasureId, period),
                                 Route([](LuckyTreasureWndController& c, const GLOBAL::Params& p) {
                                   DeliverRecord<WebResponse_BuyLuckyTreasureCode>(c.mBuyLuckyTreasureCodeCallback,
                                                                                   p);
                                 }),
                                 true);
}

void LuckyTreasureWndController::LuckyTreasureBet(std::int64_t treasureId, std::int32_t period,
                                                  std::int32_t betNumber, GLOBAL::Callback callback) {
  mLuckyTreasureBetCallback = std::move(callback);
  WebGLOBAL::SendActionInLogined(
      WebRequest_LuckyTreasureBet(treasureId, period, betNumber),
      Route([](LuckyTreasureWndController& c, const GLOBAL::Params& p) { c.OnLuckyTreasureBet(p); }), true);
}

void LuckyTreasureWndController::OnLuckyTreasureBet(const GLOBAL::Params& Params) {
  std::optional<WebResponse_LuckyTreasureBet> reply = WebReplyRecord::Read<WebResponse_LuckyTreasureBet>(Params);
  if (!reply) {
    Deliver(mLuckyTreasureBetCallback, GLOBAL::Params{false});
    return;
  }
  // Uses the numbers of the reply, not of the request: a BuyPropsNum of 10 with a BetNumber of 5
  // takes 50 of the item. The saturating product stops at the type's limit instead of wrapping to
  // a wrong amount.
  PlayerDataGLOBAL::SubItemNum(reply->BuyPropsID, SaturatingMul(reply->BuyPropsNum, reply->BetNumber));
  SystemTipsWndController::Instance().ShowCenterWordTips(BET_TOAST_SECONDS,
                                                         engine::StringFormat::Format(TEXT_BET_DONE, reply->BetNumber));
  // Called after the deduction, so the callback runs with the price already taken.
  Deliver(mLuckyTreasureBetCallback, GLOBAL::Params{true, *reply});
}

bool LuckyTreasureWndController::IsShowEnterBtn() {
  return mGetLuckyTreasureData && !mGetLuckyTreasureData->LuckyTreasureDatas.empty();
}

// --- predicates ---

bool LuckyTreasureWndController::IsTreasurePreheat(const DtoLuckyTreasureData& data) {
  // Read once, so both bounds are tested against the same instant. The preheat includes its start
  // and excludes TurnOnTime: with a PreheatTime of 2 it runs from two hours before TurnOnTime up
  // to the last tick before it. Saturating arithmetic keeps a huge PreheatTime from wrapping round
  // to a late start.
  const std::int64_t now = Now();
  return now < data.TurnOnTime &&
         now >= SaturatingSub(data.TurnOnTime, SaturatingMul(data.PreheatTime, kHourMs));
}

bool LuckyTreasureWndController::IsTreasureFinished(const DtoLuckyTreasureData& data) {
  // DrawType 0 does not finish, DrawType 1 finishes with its last period, and other values count
  // as finished at once. With a TotalPeriod of 5, Period 4 is still open and Period 5 is finished.
  if (data.DrawType == 0) return false;
  if (data.DrawType == 1) return data.Period >= data.TotalPeriod;
  return true;
}

bool LuckyTreasureWndController::IsTreasureUnderway(const DtoLuckyTreasureData& data) {
  // Takes over exactly where the preheat ends, since TurnOnTime itself belongs here.
  return Now() >= data.TurnOnTime && !IsTreasureFinished(data);
}

bool LuckyTreasureWndController::IsTreasureShow(const DtoLuckyTreasureData& data) {
  // Spans the preheat and the running time in one test. Unlike IsTreasurePreheat it also rejects a
  // finished treasure before its TurnOnTime.
  return Now() >= SaturatingSub(data.TurnOnTime, SaturatingMul(data.PreheatTime, kHourMs)) &&
         !IsTreasureFinished(data);
}

// --- the list window ---

void LuckyTreasureWndController::ShowWnd() {
  // The VIP limit comes from the cached list, so without one there is nothing to check against and
  // the window stays shut.
  if (!mGetLuckyTreasureData) return;
  // A level equal to the limit passes: with a limit of 3, level 2 gets the message and level 3
  // opens the window.
  if (PlayerDataGLOBAL::VIPLevel() < mGetLuckyTreasureData->VIPLimit) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_VIP_LIMIT,
        [](bool OK, std::shared_ptr<GLOBAL::Params>) {
          if (HasInstance()) Instance().VIPLevelLimitCallback(OK);
        },
        true, nullptr);
    return;
  }
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // This empties the cache again, so the window is up without a list until the reply triggers its
  // update.
  GetLuckyTreasureData([](const GLOBAL::Params& p) {
    if (HasInstance()) Instance().GetLuckyTreasureDataForShowCallback(p);
  });
}

void LuckyTreasureWndController::HideWnd() { mWindow->Hide(); }

void LuckyTreasureWndController::HandleMessage(Message* msg) {
  // Serves both directions: updates built in this controller go on to the window, and the window's
  // close button comes back as a command. Other commands are ignored.
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case LuckyTreasureWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void LuckyTreasureWndController::OnClose() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

void LuckyTreasureWndController::UpdateSingleData(const WebResponse_GetLuckyTreasureNowData& data) {
  if (!mWindow->isShow()) return;
  // The message is a reused member, so it is reset before it is filled. Being a member, it also
  // outlives this call, as the window is given a pointer to it.
  mMsg.Reset();
  mMsg.mSingleData = data;
  mMsg.updateSingle = true;
  HandleMessage(&mMsg);
}

void LuckyTreasureWndController::VIPLevelLimitCallback(bool OK) {
  // The cache is tested again because a fetch may have emptied it while the message box was open.
  if (!OK || !mGetLuckyTreasureData) return;
  VIPWndController::Instance().ShowWnd(mGetLuckyTreasureData->VIPLimit, nullptr, GLOBAL::Params{});
}

void LuckyTreasureWndController::GetLuckyTreasureDataForShowCallback(const GLOBAL::Params&) {
  // The result is ignored on purpose of the flow: the update goes out after a failed fetch too,
  // and the window then finds an empty cache.
  mMsg.Reset();
  mMsg.update = true;
  HandleMessage(&mMsg);
}
