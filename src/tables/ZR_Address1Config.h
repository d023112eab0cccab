#pragma once
// Top-level entries of the prize-delivery address form.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_Address1Config {
  int Address1ID = 0;
  std::string Content;

  int Key() const { return Address1ID; }
  static const TableSchema<ZR_Address1Config>& Schema();
};

class ZR_Address1ConfigManager : public TableManager<ZR_Address1Config, ZR_Address1ConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_Address1Config";
};
