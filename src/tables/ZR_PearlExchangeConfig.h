#pragma once
// The pearl exchanges.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_PearlExchangeConfig {
  int ID = 0;
  int ConsumeItemType = 0;
  std::int64_t ConsumeItemNum = 0;
  int RewardItemType = 0;
  std::int64_t RewardItemNum = 0;
  int RewardBindFlag = 0;

  int Key() const { return ID; }
  static const TableSchema<ZR_PearlExchangeConfig>& Schema();
};

class ZR_PearlExchangeConfigManager
    : public TableManager<ZR_PearlExchangeConfig, ZR_PearlExchangeConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_PearlExchangeConfig";
  // Always null: the pearl exchange window reads the rows through GetItem and GetAllItem.
  const ZR_PearlExchangeConfig* GetConfig(int ID, int type) const;
};
