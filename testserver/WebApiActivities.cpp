// The festival and the timed reward activities of the test server's web API, from the
// content file and on the server's clock: the festival gift once per account and server
// day (67), the reward-video (75, 76) and cross-promotion (77, 78) activities with the rewards
// each account has taken, a claim paying the next reward only when it is due.

#include <chrono>
#include <limits>
#include <mutex>

#include "net/web/NetErrorCode.h"
#include "net/web/WebTaskActions.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

constexpr std::int64_t DAY_MS = 86400000;

std::int64_t DayOf(std::int64_t ms, std::int64_t dayStartMs) {
  const __int128 shifted = static_cast<__int128>(ms) - dayStartMs;
  return static_cast<std::int64_t>(shifted >= 0 ? shifted / DAY_MS : (shifted + 1) / DAY_MS - 1);
}

void Book(PlayerData& player, const std::vector<RewardItemBase>& rewards) {
  for (const RewardItemBase& r : rewards) {
    if (r.ItemNum < 1) continue;
    RoleItemBase& item = player.mRoleItemPackage.drDatas[r.ItemType];
    item.iItemType = r.ItemType;
    item.lItemCount = r.ItemNum > std::numeric_limits<std::int64_t>::max() - item.lItemCount
                          ? std::numeric_limits<std::int64_t>::max()
                          : item.lItemCount + r.ItemNum;
    if (r.BindFlag) item.lBindCount += r.ItemNum;
  }
}

// The activity record as the client reads it, for one account's rewards taken.
template <class Reply>
Reply Record(const LobbyTimedActivity& a, std::int32_t count, std::int64_t lastMs, std::int64_t nowMs) {
  Reply r;
  r.StartTimestamp = nowMs - a.StartBeforeMs;
  r.EndTimestamp = nowMs + a.EndAfterMs;
  r.RewardItems = a.RewardItems;
  r.TimeInterval = a.TimeInterval;
  r.IsResetEveryDay = a.IsResetEveryDay;
  r.RewardedCount = count;
  r.LastRewardTimestamp = lastMs;
  return r;
}

}  // namespace

void WebApi::TurnActivitiesOn() {
  const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  std::lock_guard<std::mutex> lock(mMutex);
  LobbyContent& content = mSettings.content;
  if (content.Activitys.ChargeAccumulativeData) content.Activitys.ChargeAccumulativeData->StartTimestamp = now;
  if (content.Activitys.DailyGiftData) content.Activitys.DailyGiftData->StartTimestamp = now;
  if (!content.FestivalActivity) content.FestivalActivity = content.FestivalWithActivities;
}

WebApi::Answer WebApi::FestivalActivity(Account& caller, std::int64_t nowMs) {
  WebResponse_GetFestivalActivityData reply;
  if (!mSettings.content.FestivalActivity) return {0, Dump(reply)};
  reply.StartTimestamp = nowMs - DAY_MS;
  reply.EndTimestamp = nowMs + DAY_MS;
  reply.RewardItems = mSettings.content.FestivalActivity->RewardItems;
  auto it = mFestivalGiven.find(caller.account);
  if (it == mFestivalGiven.end() || DayOf(it->second, mSettings.dayStartMs) != DayOf(nowMs, mSettings.dayStartMs)) {
    // The day's gift: granted and booked now, shown by the client once.
    mFestivalGiven[caller.account] = nowMs;
    Book(caller.player, reply.RewardItems);
    reply.IsGet = true;
  }
  reply.LastRewardTimestamp = mFestivalGiven[caller.account];
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::TimedActivity(int which, Account& caller, std::int64_t nowMs) {
  const std::optional<LobbyTimedActivity>& a =
      which == 0 ? mSettings.content.RewardVideoActivity : mSettings.content.HeroGameOpenActivity;
  const TimedTaken taken = mTimedTaken[which][caller.account];
  if (which == 0) {
    if (!a) return {0, Dump(WebResponse_GetRewardVideoActivityData{})};
    return {0, Dump(Record<WebResponse_GetRewardVideoActivityData>(*a, taken.count, taken.lastMs, nowMs))};
  }
  if (!a) return {0, Dump(WebResponse_GetHeroGameOpenActivityData{})};
  auto reply = Record<WebResponse_GetHeroGameOpenActivityData>(*a, taken.count, taken.lastMs, nowMs);
  if (!a->PackageId.empty()) reply.PackageId = a->PackageId;
  if (!a->Url.empty()) reply.Url = a->Url;
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::TimedReward(int which, Account& caller, std::int64_t nowMs) {
  const std::optional<LobbyTimedActivity>& a =
      which == 0 ? mSettings.content.RewardVideoActivity : mSettings.content.HeroGameOpenActivity;
  if (!a || a->RewardItems.empty()) return {NetErrorCode::ParError, std::nullopt};
  TimedTaken& taken = mTimedTaken[which][caller.account];
  const bool sameDay = DayOf(taken.lastMs, mSettings.dayStartMs) == DayOf(nowMs, mSettings.dayStartMs);
  const std::int32_t next = !sameDay && a->IsResetEveryDay ? 1 : taken.count + 1;
  auto rewards = a->RewardItems.find(next);
  if (rewards == a->RewardItems.end()) return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
  if (taken.lastMs != 0 && sameDay && nowMs < taken.lastMs + static_cast<std::int64_t>(a->TimeInterval) * 1000)
    return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
  Book(caller.player, rewards->second);
  taken.count = next;
  taken.lastMs = nowMs;
  return TimedActivity(which, caller, nowMs);
}

}  // namespace testserver
