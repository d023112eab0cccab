#pragma once
// The fish of one kind, grouped by kind: the targets of a same-kind bomb.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_FishKindCfg {
  int KindID = 0;
  int FishID = 0;
  std::string Name;

  int Key() const { return KindID; }
  static const TableSchema<ZR_FishKindCfg>& Schema();
};

class ZR_FishKindCfgManager : public CollectionTableManager<ZR_FishKindCfg, ZR_FishKindCfgManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_FishKindCfg";
  // The 1-based position of the kind's first group among all groups; 0 when it has none.
  int GetIndex(int kindID) const;
  // The kind of the group at 1-based position index; 0 outside 1 .. the number of groups.
  int GetKindID(int index) const;
};
