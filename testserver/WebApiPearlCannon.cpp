// The pearl cannon upgrade of the test server's web API (1102, over HTTP or carried by the room
// socket): the caller's pearl cannon level moves to the next row of the pearl cannon table, whose
// unlock cost is taken from the account; too little of the cost item answers DiamondNotEnough and
// changes nothing, no next row answers ParError. A scripted level answers in the rules' place
// (a level the client's table may lack), taking nothing.

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>

#include "net/web/NetErrorCode.h"
#include "net/web/WebRankActions.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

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
  if (next->OpenConsumeItemType > 0 && next->OpenConsumeItemNum > 0) {
    RoleItemBase& item = caller.player.mRoleItemPackage.drDatas[next->OpenConsumeItemType];
    item.iItemType = next->OpenConsumeItemType;
    if (item.lItemCount < next->OpenConsumeItemNum) return Answer{NetErrorCode::DiamondNotEnough, std::nullopt};
    item.lItemCount -= next->OpenConsumeItemNum;
  }
  level = reply.CannonLv = next->CannonLv;
  return Answer{0, Dump(reply)};
}

}  // namespace testserver
