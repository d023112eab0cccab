/*
 * Binds the six columns of an exchange, what is consumed and what is given for it, and defines a
 * GetConfig that finds no row.
 */
#include "tables/ZR_PearlExchangeConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_PearlExchangeConfig>& ZR_PearlExchangeConfig::Schema() {
  using R = ZR_PearlExchangeConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"ConsumeItemType", &R::ConsumeItemType},
      {"ConsumeItemNum", &R::ConsumeItemNum},
      {"RewardItemType", &R::RewardItemType},
      {"RewardItemNum", &R::RewardItemNum},
      {"RewardBindFlag", &R::RewardBindFlag},
  };
  return schema;
}

// The parameter names are commented out because neither value is read, which also avoids
// unused-parameter warnings.
const ZR_PearlExchangeConfig* ZR_PearlExchangeConfigManager::GetConfig(int /*ID*/, int /*type*/) const {
  return nullptr;
}

FISH_TABLE_CATALOG_ENTRY(ZR_PearlExchangeConfig, ZR_PearlExchangeConfigManager)
