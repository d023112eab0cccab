// The cannon upgrades of the test server's web API (over HTTP or carried by the room socket):
// the classic cannon unlock (1101) and the pearl cannon upgrade (1102). The caller's level moves
// to the next row of the cannon-level table, whose unlock cost is taken from the account; too
// little of the cost item answers DiamondNotEnough and changes nothing, no next row answers
// ParError. The classic unlock also grants the row's rewards and names them in its reply. A
// scripted pearl level answers in the rules' place (a level the client's table may lack),
// taking nothing.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <limits>
#include <mutex>
#include <optional>

#include "net/web/NetErrorCode.h"
#include "foundation/SaturatingMath.h"
#include "net/web/WebRankActions.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

// Takes a cannon row's opening price from the caller's items (none when the row names none);
// false, taking nothing, when they hold too few. The bound part never exceeds what is left.
bool TakeOpenConsume(WebApi::Account& caller, std::int32_t type, std::int64_t num) {
  if (type <= 0 || num <= 0) return true;
  RoleItemBase& item = caller.player.mRoleItemPackage.drDatas[type];
  item.iItemType = type;
  if (item.lItemCount < num) return false;
  item.lItemCount -= num;
  item.lBindCount = std::min(item.lBindCount, item.lItemCount);
  return true;
}

}  // namespace

void WebApi::ScriptPearlUpgradeLevel(std::optional<std::int32_t> level) {
  std::lock_guard<std::mutex> lock(mMutex);
  mPearlUpgradeLevel = level;
}

std::optional<WebApi::Answer> WebApi::DispatchPearlCannon(EActionID action, Account& caller) {
  if (action != EActionID::PearlClassic) return std::nullopt;
  std::int32_t& level = caller.player.mRolePearlCannonLevel.iLevel;
  WebResponse_UpgradePearlData reply;
  if (mPearlUpgradeLevel) {
    level = reply.CannonLv = *mPearlUpgradeLevel;
    mPearlUpgradeLevel.reset();
    return Answer{0, Dump(reply)};
  }
  const std::int32_t current = level < 1 ? 1 : level;
  const ZR_PearlGroundCannonLevelConfig* next =
      current < std::numeric_limits<std::int32_t>::max() ? ZR_PearlGroundCannonLevelConfigManager::Instance().GetItem(current + 1) : nullptr;
  if (!next) return Answer{NetErrorCode::ParError, std::nullopt};
  if (!TakeOpenConsume(caller, next->OpenConsumeItemType, next->OpenConsumeItemNum))
    return Answer{NetErrorCode::DiamondNotEnough, std::nullopt};
  level = reply.CannonLv = next->CannonLv;
  return Answer{0, Dump(reply)};
}

WebApi::Answer WebApi::UpgradeClassic(Account& caller) {
  std::int32_t& level = caller.player.mRoleClassicCannonLevel.iLevel;
  const std::int32_t current = level < 1 ? 1 : level;
  const ZR_CannonLevelConfig* next =
      current < std::numeric_limits<std::int32_t>::max() ? ZR_CannonLevelConfigManager::Instance().GetItem(current + 1) : nullptr;
  if (!next) return Answer{NetErrorCode::ParError, std::nullopt};
  if (!TakeOpenConsume(caller, next->OpenConsumeItemType, next->OpenConsumeItemNum))
    return Answer{NetErrorCode::DiamondNotEnough, std::nullopt};
  WebResponse_UpgradeClassicData reply;
  const std::pair<std::int32_t, std::int64_t> slots[] = {{next->OpenReward1ItemType, next->OpenReward1ItemNum},
                                                         {next->OpenReward2ItemType, next->OpenReward2ItemNum},
                                                         {next->OpenReward3ItemType, next->OpenReward3ItemNum},
                                                         {next->OpenReward4ItemType, next->OpenReward4ItemNum}};
  const std::int32_t binds[] = {next->OpenReward1BindFlag, next->OpenReward2BindFlag, next->OpenReward3BindFlag,
                                next->OpenReward4BindFlag};
  for (std::size_t k = 0; k < 4; ++k)
    if (slots[k].first >= 1 && slots[k].second >= 1) reply.Rewards.emplace_back(slots[k].first, slots[k].second, binds[k] != 0);
  for (const RewardItemBase& r : reply.Rewards) {
    RoleItemBase& item = caller.player.mRoleItemPackage.drDatas[r.ItemType];
    item.iItemType = r.ItemType;
    item.lItemCount = satmath::SaturatingAdd<std::int64_t>(item.lItemCount, r.ItemNum);
    if (r.BindFlag) item.lBindCount = satmath::SaturatingAdd<std::int64_t>(item.lBindCount, r.ItemNum);
  }
  level = reply.CannonLv = next->CannonLv;
  return Answer{0, Dump(reply)};
}

}  // namespace testserver
