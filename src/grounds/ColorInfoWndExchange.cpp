// The colour info window's exchange tab: the counts, the single and fast exchanges, the reply
// with its lucky score roll, and the main tabs and close.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/LuckyScoreRandWnd.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "net/web/WebRankActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "room/RoomPlayPhase.h"
#include "tables/ZR_ColorExchangeConfig_A.h"
#include "tables/ZR_ItemTypeConfig.h"

namespace {

using Self = ColorInfoWndController;

constexpr int TEXT_EXCHANGE_CLOSED = 10101;
constexpr float EXCHANGE_CLOSED_SECONDS = 2.0f;
constexpr std::int64_t FAST_EXCHANGE_MAX = 1000;
constexpr int EXCHANGE_COLOUR = 1;    // EGroundExchange Color
constexpr int EXCHANGE_COLOUR_A = 4;  // EGroundExchange Color_A_
// The reward item types that start the lucky score roll, one for each ground.
constexpr int LUCKY_COLOUR = 500002;
constexpr int LUCKY_COLOUR_A = 510002;

// Each ground has its own table, so an exchange id means nothing without its ground.
const ZR_ColorExchangeConfig* Row(bool isA, int id) {
  return isA ? ZR_ColorExchangeConfigManager_A::Instance().GetItem(id)
             : ZR_ColorExchangeConfigManager::Instance().GetItem(id);
}

// Returns all five slots unfiltered; callers that divide by or multiply the amount first test that
// type and amount are at least 1.
std::vector<std::pair<int, std::int64_t>> Consumes(const ZR_ColorExchangeConfig& row) {
  return {{row.Consume1ItemType, row.Consume1ItemNum},
          {row.Consume2ItemType, row.Consume2ItemNum},
          {row.Consume3ItemType, row.Consume3ItemNum},
          {row.Consume4ItemType, row.Consume4ItemNum},
          {row.Consume5ItemType, row.Consume5ItemNum}};
}

// From 23:59:00 to 23:59:59 server time no exchange is taken.
bool ExchangeClosed() {
  GameEntry* entry = GameEntry::Instance();
  const engine::DateTime now = entry ? entry->ServerDateTime() : GLOBAL::ToServerTime(0);
  // 22:59 and 23:58:59 are open, 23:59:00 is closed, and 00:00 is open again. The tip is shown
  // here, so callers simply return.
  if (now.Hour() >= 23 && now.Minute() >= 59) {
    SystemTipsWndController::Instance().ShowCenterWordTips(EXCHANGE_CLOSED_SECONDS, TEXT_EXCHANGE_CLOSED);
    return true;
  }
  return false;
}

// Only logs a missing row; the caller decides what follows. Both exchanges stop, while the reply
// merely skips the subtraction.
const ZR_ColorExchangeConfig* FindRow(bool isA, int exchangeID) {
  const ZR_ColorExchangeConfig* row = Row(isA, exchangeID);
  if (!row)
    GLOBAL::LogError(std::string(isA ? "ZR_ColorExchangeConfig_A" : "ZR_ColorExchangeConfig") +
                     " Not Found!exchangeID:" + std::to_string(exchangeID));
  return row;
}

void Send(bool isA, int exchangeID, std::int64_t count) {
  // Stays up until OnSheet1InfoExchangeCallback hides it.
  WaitingWndController::Instance().ShowWnd(100.0f, true, nullptr);
  // count is 1 or at most FAST_EXCHANGE_MAX, so the narrowing to 32 bits loses nothing.
  WebRequest_GroundExchange request(isA ? EXCHANGE_COLOUR_A : EXCHANGE_COLOUR, exchangeID,
                                    static_cast<std::int32_t>(count), 0);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               if (Self::HasInstance()) Self::Instance().OnSheet1InfoExchangeCallback(params);
                             });
}

}  // namespace

void ColorInfoWndController::RefreshSheet1InfoPanel() {
  if (mMainSheet != 1) return;
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  // Clears the flags of both tabs but not the counts, which are overwritten below. updateColorsNum
  // must therefore be set after this call.
  mMsg.Reset();
  auto& sheet = mMsg.mSheet1InfoPanelUpdateMsg;
  const int first = mIsA ? static_cast<int>(EItemType::Color_A_1) : static_cast<int>(EItemType::Color1);
  std::int64_t* counts[5] = {&sheet.mColor1Num, &sheet.mColor2Num, &sheet.mColor3Num, &sheet.mColor4Num,
                             &sheet.mColor5Num};
  // Relies on the five colours having consecutive item types: k = 2 reads the third colour into
  // mColor3Num.
  for (int k = 0; k < 5; ++k) *counts[k] = PlayerDataGLOBAL::ItemNum(first + k);
  mMsg.mIsA = mIsA;
  sheet.mIsA = mIsA;
  sheet.updateColorsNum = true;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void ColorInfoWndController::OnMainSheet(int mainSheet) {
  if (mainSheet == mMainSheet) return;
  mMainSheet = mainSheet;
  if (mMainSheet == 2) {
    mSheet2InfoSheet = 1;
    mSheet2InfoDayType = 1;
  }
  // Each refresh returns unless its own tab is current, so at most one of them acts.
  RefreshSheet1InfoPanel();
  RefreshSheet2InfoPanel();
}

void ColorInfoWndController::OnSheet1InfoExchange(int exchangeID) {
  if (ExchangeClosed()) return;
  const ZR_ColorExchangeConfig* row = FindRow(mIsA, exchangeID);
  if (!row) return;
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  for (const auto& [type, num] : Consumes(*row)) {
    // The first shortage sends nothing and only brings the shown counts up to date. Nothing is
    // deducted here; that waits for the reply.
    if (!PlayerDataGLOBAL::IsItemEnough(type, num)) {
      RefreshSheet1InfoPanel();
      return;
    }
  }
  Send(mIsA, row->ID, 1);
}

void ColorInfoWndController::OnSheet1InfoFastExchange(int exchangeID) {
  if (ExchangeClosed()) return;
  const ZR_ColorExchangeConfig* row = FindRow(mIsA, exchangeID);
  if (!row) return;
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  // Marks that no slot has limited the count yet. A row without a usable cost keeps this value and
  // is turned away below, not exchanged without limit.
  constexpr std::int64_t NONE = std::numeric_limits<std::int64_t>::max();
  std::int64_t count = NONE;
  for (const auto& [type, num] : Consumes(*row))
    if (type >= 1 && num >= 1) count = std::min(count, PlayerDataGLOBAL::ItemNum(type) / num);
  if (count < 1 || count == NONE) {
    RefreshSheet1InfoPanel();
    return;
  }
  Send(mIsA, row->ID, std::min(count, FAST_EXCHANGE_MAX));
}

void ColorInfoWndController::OnSheet1InfoExchangeCallback(const GLOBAL::Params& Params) {
  // Comes before every check, so a failed reply also takes the waiting window down.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (!reply || reply->ErrorCode != 0) return;
  std::optional<WebResponse_GroundExchangeData> data = WebParse<WebResponse_GroundExchangeData>(reply->Data);
  if (!data) return;
  // A reply for a row this ground does not have takes nothing away (logged) and goes on.
  if (const ZR_ColorExchangeConfig* row = FindRow(mIsA, data->ExchangeID)) {
    for (const auto& [type, num] : Consumes(*row))
      if (type >= 1 && num >= 1) PlayerDataGLOBAL::SubItemInPlayerData(type, num * data->ExchangeCount);
  }
  PlayerDataGLOBAL::SetRewardInPlayerData(data->Rewards);
  const int luckyType = mIsA ? LUCKY_COLOUR_A : LUCKY_COLOUR;
  // Points into data->Rewards, so it is used only within this call; end below carries its own copy
  // of the rewards for later.
  const RewardItemBase* lucky = nullptr;
  for (const RewardItemBase& reward : data->Rewards) {
    if (reward.ItemType == 0 && reward.ItemNum == 0) continue;
    if (reward.ItemType == luckyType) {
      lucky = &reward;
      break;
    }
  }
  GLOBAL::Params end{data->Rewards};
  if (lucky && lucky->ItemNum >= 1) {
    mCacheGold = mCacheDiamond = mCacheCost = 0;
    for (const RewardItemBase& reward : data->Rewards) {
      if (reward.ItemType == 1) mCacheGold = SaturatingAdd(mCacheGold, reward.ItemNum);
      if (reward.ItemType == 2) mCacheDiamond = SaturatingAdd(mCacheDiamond, reward.ItemNum);
      if (reward.ItemType == 3) mCacheCost = SaturatingAdd(mCacheCost, reward.ItemNum);
    }
    RoomPlayPhase& room = RoomPlayPhase::Instance();
    // The same three amounts are taken off again in Sheet1InfoExchangeSuccessEnd, which is why
    // they are kept in the members.
    room.AddCacheGold(mCacheGold);
    room.AddCacheDiamond(mCacheDiamond);
    room.AddCacheCost(mCacheCost);
    const std::int64_t s = lucky->ItemNum;
    // A negative addition counts as 0, so the divisor below is at least 100. The result is the
    // part of s that the addition accounts for: s = 120 with p = 20 gives 120 * 20 / 120 = 20, and
    // p = 0 gives 0.
    const int p = std::max(0, mIsA ? PlayerDataGLOBAL::GetColorScoreAddition_A() : PlayerDataGLOBAL::GetColorScoreAddition());
    // In 128 bits, so the quotient is exact for any score and addition, then held at the ends.
    const std::int64_t a = ClampToInt64(static_cast<__int128>(s) * p / (static_cast<__int128>(p) + 100));
    LuckyScoreRandWndController::Instance().ShowWnd(
        mIsA, s, a, p,
        [](const GLOBAL::Params& params) {
          if (Self::HasInstance()) Self::Instance().Sheet1InfoExchangeSuccessEnd(params);
        },
        end);
  } else {
    Sheet1InfoExchangeSuccessEnd(end);
  }
  // Runs without waiting for the roll to end, and does nothing if the rank tab is now current.
  RefreshSheet1InfoPanel();
}

void ColorInfoWndController::Sheet1InfoExchangeSuccessEnd(const GLOBAL::Params& Params) {
  RoomPlayPhase& room = RoomPlayPhase::Instance();
  room.AddCacheGold(-mCacheGold);
  room.AddCacheDiamond(-mCacheDiamond);
  room.AddCacheCost(-mCacheCost);
  // Released once: a later exchange without a lucky score releases nothing.
  mCacheGold = mCacheDiamond = mCacheCost = 0;
  // The pointer form of any_cast gives null for another type instead of throwing; then, as with
  // empty Params, the reward window opens with an empty list.
  const auto* rewards = Params.empty() ? nullptr : std::any_cast<std::vector<RewardItemBase>>(&Params[0]);
  RewardGettedWndController::Instance().ShowWnd(rewards ? *rewards : std::vector<RewardItemBase>{}, nullptr);
}

void ColorInfoWndController::OnClose() {
  ColorInfoWnd::Instance().Hide();
  if (mCallback) {
    // Called through a copy, because the callback may open the window again and ShowWnd would
    // replace mCallback while it runs.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
}

// Unlike OnClose, this neither runs the callback nor plays a sound.
void ColorInfoWndController::HideWnd() { ColorInfoWnd::Instance().Hide(); }
