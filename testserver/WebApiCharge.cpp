// The charge activities of the test server's web API: each account keeps its own copy of the
// content's activities. GetActivitysData (41) answers it, the accumulated charge restarted
// from nothing in a cycle without a payment of its own; GetChargeAccumulativeReward (2105)
// pays a target the cycle's charged money has reached, once per cycle. A collected order
// counts its price towards the cycle, moves a bought daily gift (kind 13) on by the server's
// days, and puts a bought box gift (kinds 7 to 10 and 15) on its ground's list of the day.

#include <algorithm>
#include <limits>
#include <mutex>
#include <vector>

#include "net/web/NetErrorCode.h"
#include "net/web/WebShopActions.h"
#include "platform/ECashPay.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

constexpr std::int64_t DAY_MS = 86400000;

std::int64_t DayOf(std::int64_t ms, std::int64_t dayStartMs) {
  const __int128 shifted = static_cast<__int128>(ms) - dayStartMs;
  return static_cast<std::int64_t>(shifted >= 0 ? shifted / DAY_MS : (shifted + 1) / DAY_MS - 1);
}

// The current cycle's first ms, 0 outside the run (its last ms counts as outside).
std::int64_t CycleStart(const Activitys_ChargeAccumulative& a, std::int64_t now) {
  if (a.StartTimestamp < 1 || a.CycleDay < 1 || a.CycleCount < 1 || now < a.StartTimestamp) return 0;
  const __int128 L = static_cast<__int128>(a.CycleDay) * DAY_MS;
  const __int128 T = L * a.CycleCount;
  if (static_cast<__int128>(now) >= a.StartTimestamp + T - 1) return 0;
  const __int128 k = (static_cast<__int128>(now) - a.StartTimestamp) / L;
  return static_cast<std::int64_t>(a.StartTimestamp + k * L);
}

// The account's accumulated charge with a cycle that has no payment of its own emptied.
Activitys_ChargeAccumulative* Current(ActivitysData& d, std::int64_t now) {
  if (!d.ChargeAccumulativeData) return nullptr;
  Activitys_ChargeAccumulative& a = *d.ChargeAccumulativeData;
  const std::int64_t start = CycleStart(a, now);
  if (start < 1) return nullptr;
  if (a.LastChargeTimestamp < start) {
    a.ChargedMoney = 0;
    a.GettedTargetMoneys = std::vector<std::int64_t>{};
  }
  return &a;
}

void Book(PlayerData& player, const std::vector<RewardItemBase>& rewards) {
  for (const RewardItemBase& r : rewards) {
    if (r.ItemType < 1 || r.ItemNum < 1) continue;
    RoleItemBase& item = player.mRoleItemPackage.drDatas[r.ItemType];
    item.iItemType = r.ItemType;
    item.lItemCount = r.ItemNum > std::numeric_limits<std::int64_t>::max() - item.lItemCount
                          ? std::numeric_limits<std::int64_t>::max()
                          : item.lItemCount + r.ItemNum;
    if (r.BindFlag) item.lBindCount += r.ItemNum;
  }
}

RoleBoxGiftBase* BoxGiftList(PlayerData& p, std::int32_t payType) {
  switch (static_cast<ECashPay>(payType)) {
    case ECashPay::ColorBoxGift:
      return &p.mRoleColorBoxGift;
    case ECashPay::RoughBoxGift:
      return &p.mRoleRoughBoxGift;
    case ECashPay::GemStoneBoxGift:
      return &p.mRoleGemStoneBoxGift;
    case ECashPay::MagicHuntBoxGift:
      return &p.mRoleMagicHuntBoxGift;
    case ECashPay::Color_A_BoxGift:
      return &p.mRoleColor_A_BoxGift;
    default:
      return nullptr;
  }
}

}  // namespace

WebApi::Answer WebApi::GetActivitys(Account& caller, std::int64_t nowMs) {
  if (!caller.activitys) caller.activitys = mSettings.content.Activitys;
  Current(*caller.activitys, nowMs);
  return {0, Dump(*caller.activitys)};
}

WebApi::Answer WebApi::ChargeAccumulativeReward(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_GetChargeAccumulativeRewardData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  if (!caller.activitys) caller.activitys = mSettings.content.Activitys;
  Activitys_ChargeAccumulative* a = Current(*caller.activitys, nowMs);
  if (!a || !a->Options) return {NetErrorCode::Fail, std::nullopt};
  const auto option = std::find_if(a->Options->begin(), a->Options->end(), [&](const auto& o) {
    return o && o->TargetMoney == request->TargetMoney;
  });
  if (option == a->Options->end()) return {NetErrorCode::ParError, std::nullopt};
  auto& claimed = *a->GettedTargetMoneys;
  if (std::find(claimed.begin(), claimed.end(), request->TargetMoney) != claimed.end())
    return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
  if (a->ChargedMoney < 1 || a->ChargedMoney < request->TargetMoney) return {NetErrorCode::NotPay, std::nullopt};
  claimed.push_back(request->TargetMoney);
  WebResponse_GetChargeAccumulativeRewardData reply;
  reply.TargetMoney = request->TargetMoney;
  reply.Rewards = (*option)->Rewards;
  Book(caller.player, reply.Rewards);
  return {0, Dump(reply)};
}

void WebApi::BookCollectedOrder(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_GetCashOrderRewardData>(data);
  if (!request || !request->OrderInfo) return;
  const auto order = std::find_if(caller.orders.begin(), caller.orders.end(),
                                  [&](const Order& o) { return o.orderInfo == *request->OrderInfo; });
  if (order == caller.orders.end()) return;
  if (!caller.activitys) caller.activitys = mSettings.content.Activitys;
  ActivitysData& d = *caller.activitys;
  if (order->payType == static_cast<std::int32_t>(ECashPay::DailyGift) && d.DailyGiftData && d.DailyGiftData->Options) {
    for (auto& o : *d.DailyGiftData->Options) {
      if (!o || o->ID != order->shopID) continue;
      const std::int64_t days = o->DayRewards ? static_cast<std::int64_t>(o->DayRewards->size()) : 0;
      const bool next = o->LastBuyDay != 0 && o->LastBuyTimestamp != 0 &&
                        DayOf(o->LastBuyTimestamp, mSettings.dayStartMs) + 1 == DayOf(nowMs, mSettings.dayStartMs);
      o->LastBuyDay = next ? static_cast<std::int32_t>(std::min<std::int64_t>(o->LastBuyDay + std::int64_t{1}, days)) : 1;
      o->LastBuyTimestamp = nowMs;
    }
  }
  if (Activitys_ChargeAccumulative* a = Current(d, nowMs);
      a && CycleStart(*a, nowMs) + static_cast<std::int64_t>(a->CycleDay) * DAY_MS - 1 > nowMs) {
    a->ChargedMoney += order->price / 100;
    a->LastChargeTimestamp = nowMs;
  }
  if (RoleBoxGiftBase* list = BoxGiftList(caller.player, order->payType)) {
    auto& ids = list->iBuyedIDs;
    if (std::find(ids.begin(), ids.end(), order->shopID) == ids.end()) ids.push_back(order->shopID);
  }
}

}  // namespace testserver
