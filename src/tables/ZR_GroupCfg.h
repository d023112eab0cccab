#pragma once
// The members of a fish group (formation), grouped by group; row k is fish k.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_GroupCfg {
  int GroupID = 0;
  int FishID = 0;
  int PathID = 0;
  std::string PathOffset;
  float TimeScale = 0;
  int DelayTime = 0;
  int CycleIndex = 0;

  int Key() const { return GroupID; }
  static const TableSchema<ZR_GroupCfg>& Schema();
};

class ZR_GroupCfgManager : public CollectionTableManager<ZR_GroupCfg, ZR_GroupCfgManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_GroupCfg";
  // The member at the 0-based position of the group; null when the group is absent or the
  // position is outside it.
  const ZR_GroupCfg* GetItemByIndex(int groupID, int index) const;
};
