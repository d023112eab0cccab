/*
 * Maps the columns of the group-member table and finds one member of a group by its position.
 */
#include "tables/ZR_GroupCfg.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_GroupCfg>& ZR_GroupCfg::Schema() {
  using R = ZR_GroupCfg;
  static const TableSchema<R> schema{
      {"GroupID", &R::GroupID},       {"FishID", &R::FishID},       {"PathID", &R::PathID},
      {"PathOffset", &R::PathOffset}, {"TimeScale", &R::TimeScale}, {"DelayTime", &R::DelayTime},
      {"CycleIndex", &R::CycleIndex},
  };
  return schema;
}

const ZR_GroupCfg* ZR_GroupCfgManager::GetItemByIndex(int groupID, int index) const {
  const Group* group = GetCollection(groupID);
  // The null test comes first because size() is read through the pointer. A group of 3 rows
  // accepts 0 to 2, while 3 or -1 gives null.
  if (!group || index < 0 || static_cast<std::size_t>(index) >= group->size()) return nullptr;
  return (*group)[static_cast<std::size_t>(index)];
}

FISH_TABLE_CATALOG_ENTRY(ZR_GroupCfg, ZR_GroupCfgManager)
