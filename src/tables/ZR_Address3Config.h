#pragma once
// Third-level address entries, grouped by their second-level entry.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_Address3Config {
  int Address2ID = 0;
  int Address3ID = 0;
  std::string Content;

  int Key() const { return Address2ID; }
  static const TableSchema<ZR_Address3Config>& Schema();
};

class ZR_Address3ConfigManager : public CollectionTableManager<ZR_Address3Config, ZR_Address3ConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_Address3Config";
  // The first row of group address2ID whose Address3ID matches; null when absent.
  const ZR_Address3Config* GetAddress3Content(int address2ID, int address3ID) const;
};
