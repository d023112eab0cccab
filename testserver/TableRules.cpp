#include "testserver/TableRules.h"

#include <algorithm>

#include "core/tables/ZR_FishCfg.h"
#include "core/tables/ZR_GroupCfg.h"
#include "core/tables/ZR_SkillConfig.h"
#include "room/ROOM_GLOBAL.h"

namespace testserver {

TableRules ClientTableRules(std::shared_ptr<const ZR_PathManager::PathTable> paths,
                            std::int64_t fallbackPathMs) {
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
  rules.groupLifeMs = [paths, fallbackPathMs](std::int32_t groupID) -> std::int64_t {
    std::int64_t life = 0;
    const auto* group = ZR_GroupCfgManager::Instance().GetCollection(groupID);
    if (!group) return 0;
    for (const ZR_GroupCfg* row : *group) {
      const ZR_FishCfg* fish = ZR_FishCfgManager::Instance().GetItem(row->FishID);
      const int fishType = fish ? fish->FishType : 0;
      std::int64_t swim = fallbackPathMs;
      if (paths) {
        if (auto it = paths->find(row->PathID); it != paths->end() && it->second)
          swim = std::max(1, row->CycleIndex) * it->second->OneCycleTime(fishType, row->TimeScale);
      }
      life = std::max(life, static_cast<std::int64_t>(row->DelayTime) + swim);
    }
    return life;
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
