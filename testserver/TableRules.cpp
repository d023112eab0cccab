#include "testserver/TableRules.h"

#include <algorithm>

#include "core/tables/ZR_FishCfg.h"
#include "core/tables/ZR_GroupCfg.h"
#include "core/tables/ZR_SkillConfig.h"
#include "room/ROOM_GLOBAL.h"

namespace testserver {

TableRules ClientTableRules(std::int64_t pathMs) {
  TableRules rules;
  rules.cannonCoin = [](std::int32_t level, std::int32_t groundType) {
    return ROOM_GLOBAL::CannonCoin(level, groundType);
  };
  rules.wildParam = [](std::int32_t skillID) -> std::int64_t {
    const ZR_SkillConfig* row = ZR_SkillConfigManager::Instance().GetItem(skillID);
    if (!row || row->SkillType != static_cast<int>(ESkillType::Wild)) return 0;
    return row->Param;
  };
  rules.groupFish = [](std::int32_t groupID) {
    std::vector<std::int32_t> kinds;
    if (const auto* group = ZR_GroupCfgManager::Instance().GetCollection(groupID))
      for (const ZR_GroupCfg* row : *group) kinds.push_back(row->FishID);
    return kinds;
  };
  rules.groupLifeMs = [pathMs](std::int32_t groupID) -> std::int64_t {
    std::int64_t delay = 0;
    if (const auto* group = ZR_GroupCfgManager::Instance().GetCollection(groupID))
      for (const ZR_GroupCfg* row : *group) delay = std::max<std::int64_t>(delay, row->DelayTime);
    return delay + pathMs;
  };
  rules.multiples = [](std::int32_t fishID) {
    const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(fishID);
    return row ? std::pair<std::int32_t, std::int32_t>{row->MinMultiple, row->MaxMultiple}
               : std::pair<std::int32_t, std::int32_t>{0, 0};
  };
  rules.isBomb = [](std::int32_t fishID) {
    int radius = 0;
    return ZR_FishCfgManager::Instance().IsBomb(fishID, radius);
  };
  return rules;
}

}  // namespace testserver
