/*
 * Builds the rules a test table plays by, as a bundle of functions over the client's config
 * tables. ClientTableRules returns functions that look into the table managers again on each call,
 * so they follow a reload but must not run during one. SnapshotTableRules calls such functions
 * once for each key the tables hold and returns functions with the same signatures that answer
 * from maps. In the snapshot an unknown key gets a neutral answer: 0, an empty list or false.
 */
#include "testserver/TableRules.h"

#include <algorithm>
#include <map>
#include <set>

#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "tables/ZR_SkillConfig.h"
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
    // A skill of another type counts like a missing one: 0 means no surcharge, so the shot costs
    // its plain price.
    if (!row || row->SkillType != static_cast<int>(ESkillType::Wild)) return 0;
    return row->Param;
  };
  rules.groupFish = [](std::int32_t groupID) {
    std::vector<std::int32_t> kinds;
    if (const auto* group = ZR_GroupCfgManager::Instance().GetCollection(groupID))
      for (const ZR_GroupCfg* row : *group) kinds.push_back(row->FishID);
    return kinds;
  };
  // The longest member decides, not the sum. With delays 0 and 2000 and one cycle of 15000 each,
  // the group lives max(15000, 17000) = 17000 ms. The closure shares ownership of the path table,
  // so the table outlives the caller's pointer.
  rules.groupLifeMs = [paths, fallbackPathMs](std::int32_t groupID) -> std::int64_t {
    std::int64_t life = 0;
    const auto* group = ZR_GroupCfgManager::Instance().GetCollection(groupID);
    if (!group) return 0;
    for (const ZR_GroupCfg* row : *group) {
      const ZR_FishCfg* fish = ZR_FishCfgManager::Instance().GetItem(row->FishID);
      const int fishType = fish ? fish->FishType : 0;
      std::int64_t swim = fallbackPathMs;
      // Without a path table each member keeps the fallback swim. A CycleIndex of 0 or less still
      // counts as one cycle, so a known path is swum at least once.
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
  rules.lottery = [] { return ClientLotteryRules(); };
  return rules;
}

// Each rule may be unset in the source. Its map then stays empty and the copy answers with the
// neutral value, except for the lottery, which stays unset.
TableRules SnapshotTableRules(const TableRules& rules, const std::vector<std::int32_t>& groundTypes) {
  // The levels, skills, groups and fish the tables know, each read once through the rules.
  std::set<std::int32_t> levels;
  if (const auto* rows = ZR_CannonLevelConfigManager::Instance().GetAllItem())
    for (const auto& row : *rows) levels.insert(row.CannonLv);
  if (const auto* rows = ZR_PearlGroundCannonLevelConfigManager::Instance().GetAllItem())
    for (const auto& row : *rows) levels.insert(row.CannonLv);
  // Keyed by level and ground type. A ground type left out of groundTypes prices at 0 in the copy,
  // and TableState::Fire refuses a shot with such a price.
  std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> prices;
  if (rules.cannonCoin)
    for (std::int32_t type : groundTypes)
      for (std::int32_t level : levels) prices[{level, type}] = rules.cannonCoin(level, type);
  std::map<std::int32_t, std::int64_t> wild;
  if (rules.wildParam)
    if (const auto* rows = ZR_SkillConfigManager::Instance().GetAllItem())
      for (const auto& row : *rows) wild[row.SkillID] = rules.wildParam(row.SkillID);
  std::map<std::int32_t, std::pair<std::vector<std::int32_t>, std::int64_t>> groups;
  for (const auto& group : ZR_GroupCfgManager::Instance().GetAllCollection()) {
    // front() needs at least one row; its GroupID serves as the key for the whole collection.
    if (group.empty()) continue;
    const std::int32_t id = group.front()->GroupID;
    groups[id] = {rules.groupFish ? rules.groupFish(id) : std::vector<std::int32_t>{},
                  rules.groupLifeMs ? rules.groupLifeMs(id) : 0};
  }
  std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> multiples;
  std::set<std::int32_t> bombs;
  if (const auto* rows = ZR_FishCfgManager::Instance().GetAllItem()) {
    for (const auto& row : *rows) {
      if (rules.multiples) multiples[row.FishID] = rules.multiples(row.FishID);
      if (rules.isBomb && rules.isBomb(row.FishID)) bombs.insert(row.FishID);
    }
  }
  TableRules copy;
  copy.cannonCoin = [prices](std::int32_t level, std::int32_t type) -> std::int64_t {
    auto it = prices.find({level, type});
    return it == prices.end() ? 0 : it->second;
  };
  copy.wildParam = [wild](std::int32_t skill) -> std::int64_t {
    auto it = wild.find(skill);
    return it == wild.end() ? 0 : it->second;
  };
  copy.groupFish = [groups](std::int32_t id) {
    auto it = groups.find(id);
    return it == groups.end() ? std::vector<std::int32_t>{} : it->second.first;
  };
  copy.groupLifeMs = [groups](std::int32_t id) -> std::int64_t {
    auto it = groups.find(id);
    return it == groups.end() ? 0 : it->second.second;
  };
  copy.multiples = [multiples](std::int32_t fish) {
    auto it = multiples.find(fish);
    return it == multiples.end() ? std::pair<std::int32_t, std::int32_t>{0, 0} : it->second;
  };
  copy.isBomb = [bombs](std::int32_t fish) { return bombs.contains(fish); };
  // Passed on as the function itself, not read out into values; ClientTableRules leaves it unset.
  copy.shoalFish = rules.shoalFish;
  // The source is called here, once, while the closure is being made; later calls return that
  // stored result.
  if (rules.lottery) copy.lottery = [lottery = rules.lottery()] { return lottery; };
  return copy;
}

}  // namespace testserver
