#pragma once
// The cannon sheet of the shop: the skins sold and the gold that comes with them.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_ShopCannonConfig {
  int ShopID = 0;
  int PayType = 0;
  int PayID = 0;
  int CannonType = 0;
  std::int64_t ExternGoldNum = 0;
  std::string Name;

  int Key() const { return ShopID; }
  static const TableSchema<ZR_ShopCannonConfig>& Schema();
};

class ZR_ShopCannonConfigManager : public TableManager<ZR_ShopCannonConfig, ZR_ShopCannonConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ShopCannonConfig";
};
