// The VIP actions of the test server's web API: the day reward and the level reward of the
// caller's VIP level, paid from the VIP table's row and booked in the caller's VIP record.

#include <algorithm>
#include <limits>
#include <mutex>
#include <vector>

#include "tables/ZR_VIPLevelConfig.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebShopActions.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

// Pays each claim in the same order: read the request, check it against the caller's VIP record,
// find the table row, collect its valid rewards, add them to the package and last mark the claim
// as taken. Each refusal returns before the account is changed, so it uses up no claim. Day claims
// are limited by one stored time, level claims by the list of levels already paid.
constexpr std::int64_t DAY_MS = 86400000;

// The server day of a time, counted from the configured start of the day.
std::int64_t DayOf(std::int64_t ms, std::int64_t dayStartMs) {
  // 128 bits keep the subtraction from overflowing. The negative branch rounds down where plain
  // division would round towards zero: with a day start of 18000000, the time 17999999 shifts to
  // -1 and gives day -1, while 18000000 gives day 0.
  const __int128 shifted = static_cast<__int128>(ms) - dayStartMs;
  return static_cast<std::int64_t>(shifted >= 0 ? shifted / DAY_MS : (shifted + 1) / DAY_MS - 1);
}

void Add(std::vector<RewardItemBase>& out, int type, std::int64_t num, int bind) {
  // A slot with a type or an amount below 1 counts as empty and is dropped, so Book gets only
  // positive amounts.
  if (type >= 1 && num >= 1) out.emplace_back(type, num, bind != 0);
}

std::vector<RewardItemBase> DayRewards(const ZR_VIPLevelConfig& row) {
  std::vector<RewardItemBase> out;
  Add(out, row.DayReward1ItemType, row.DayReward1ItemNum, row.DayReward1BindFlag);
  Add(out, row.DayReward2ItemType, row.DayReward2ItemNum, row.DayReward2BindFlag);
  Add(out, row.DayReward3ItemType, row.DayReward3ItemNum, row.DayReward3BindFlag);
  Add(out, row.DayReward4ItemType, row.DayReward4ItemNum, row.DayReward4BindFlag);
  return out;
}

std::vector<RewardItemBase> LevelRewards(const ZR_VIPLevelConfig& row) {
  std::vector<RewardItemBase> out;
  Add(out, row.OpenReward1ItemType, row.OpenReward1ItemNum, row.OpenReward1BindFlag);
  Add(out, row.OpenReward2ItemType, row.OpenReward2ItemNum, row.OpenReward2BindFlag);
  Add(out, row.OpenReward3ItemType, row.OpenReward3ItemNum, row.OpenReward3BindFlag);
  Add(out, row.OpenReward4ItemType, row.OpenReward4ItemNum, row.OpenReward4BindFlag);
  return out;
}

// Books the rewards into the account's package (counts only; the client books its own copy).
void Book(PlayerData& player, const std::vector<RewardItemBase>& rewards) {
  for (const RewardItemBase& r : rewards) {
    RoleItemBase& item = player.mRoleItemPackage.drDatas[r.ItemType];
    item.iItemType = r.ItemType;
    // Compares before adding, so that the sum stops at the maximum instead of overflowing: with
    // room for 5 more, a reward of 10 stores the maximum.
    item.lItemCount = r.ItemNum > std::numeric_limits<std::int64_t>::max() - item.lItemCount
                          ? std::numeric_limits<std::int64_t>::max()
                          : item.lItemCount + r.ItemNum;
    if (r.BindFlag) item.lBindCount += r.ItemNum;
  }
}

}  // namespace

bool WebApi::SetVIP(const std::string& account, std::int32_t level, std::int64_t exp) {
  // The claim marks stay untouched, so lowering and raising the level again does not reopen a
  // reward already taken.
  return EditAccount(account, [level, exp](Account& a) {
    a.player.mRoleVIPData.iLevel = level;
    a.player.mRoleVIPData.lEXP = exp;
  });
}

WebApi::Answer WebApi::VIPDayReward(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_VIPDayRewardData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  RoleVIPData& vip = caller.player.mRoleVIPData;
  if (request->VIPLevel != vip.iLevel || vip.iLevel < 1) return {NetErrorCode::ParError, std::nullopt};
  // A stored time of 0 means no day reward was taken yet. Otherwise server days are compared, not
  // spans of 24 hours: claims one minute before and one minute after the start of a day are both
  // paid.
  if (vip.lDayRewardGettedTime != 0 &&
      DayOf(vip.lDayRewardGettedTime, mSettings.dayStartMs) == DayOf(nowMs, mSettings.dayStartMs))
    return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
  const ZR_VIPLevelConfig* row = ZR_VIPLevelConfigManager::Instance().GetItem(vip.iLevel);
  if (!row) return {NetErrorCode::ParError, std::nullopt};
  WebResponse_VIPDayRewardData reply;
  reply.VIPLevel = vip.iLevel;
  reply.rewards = DayRewards(*row);
  Book(caller.player, reply.rewards);
  vip.lDayRewardGettedTime = nowMs;
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::VIPLevelReward(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_VIPLevelRewardData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  RoleVIPData& vip = caller.player.mRoleVIPData;
  const int level = request->VIPLevel;
  // Levels below the caller's own are open too, in any order: at VIP 3 the levels 1, 2 and 3 can
  // be claimed once each, and 4 is refused.
  if (level < 1 || level > vip.iLevel) return {NetErrorCode::ParError, std::nullopt};
  auto& claimed = vip.iLevelRewardGettedLevels;
  if (std::find(claimed.begin(), claimed.end(), level) != claimed.end())
    return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
  const ZR_VIPLevelConfig* row = ZR_VIPLevelConfigManager::Instance().GetItem(level);
  if (!row) return {NetErrorCode::ParError, std::nullopt};
  WebResponse_VIPLevelRewardData reply;
  reply.VIPLevel = level;
  reply.rewards = LevelRewards(*row);
  Book(caller.player, reply.rewards);
  claimed.push_back(level);
  return {0, Dump(reply)};
}

}  // namespace testserver
