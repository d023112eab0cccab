#pragma once
// Second-level address entries, grouped by their top-level entry.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_Address2Config {
  int Address1ID = 0;
  int Address2ID = 0;
  std::string Content;

  int Key() const { return Address1ID; }
  static const TableSchema<ZR_Address2Config>& Schema();
};

class ZR_Address2ConfigManager : public CollectionTableManager<ZR_Address2Config, ZR_Address2ConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_Address2Config";
  // The first row of group address1ID whose Address2ID matches; null when absent.
  const ZR_Address2Config* GetAddress2Content(int address1ID, int address2ID) const;
};
