/*
 * Maps the level tips columns to row members and answers text and icon queries in two forms. The
 * form taking a level looks the row up and passes the pointer, null or not, to the static form,
 * which alone decides between a value and nothing.
 */
#include "tables/ZR_CannonLevelTipsConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_CannonLevelTipsConfig>& ZR_CannonLevelTipsConfig::Schema() {
  using R = ZR_CannonLevelTipsConfig;
  static const TableSchema<R> schema{
      {"CannonLv", &R::CannonLv}, {"BigIcon", &R::BigIcon}, {"SmallIcon", &R::SmallIcon},
      {"Name", &R::Name},         {"Desc", &R::Desc},
  };
  return schema;
}

std::optional<std::string> ZR_CannonLevelTipsConfigManager::BigIcon(int cannonLv) const {
  return BigIcon(GetItem(cannonLv));
}

// An existing row with an empty BigIcon still gives a present, empty string; only a null row gives
// nullopt. Callers can therefore tell a blank cell from an absent level, and the other three
// getters behave alike.
std::optional<std::string> ZR_CannonLevelTipsConfigManager::BigIcon(const ZR_CannonLevelTipsConfig* config) {
  if (!config) return std::nullopt;
  return config->BigIcon;
}

std::optional<std::string> ZR_CannonLevelTipsConfigManager::SmallIcon(int cannonLv) const {
  return SmallIcon(GetItem(cannonLv));
}

std::optional<std::string> ZR_CannonLevelTipsConfigManager::SmallIcon(
    const ZR_CannonLevelTipsConfig* config) {
  if (!config) return std::nullopt;
  return config->SmallIcon;
}

std::optional<std::string> ZR_CannonLevelTipsConfigManager::Name(int cannonLv) const {
  return Name(GetItem(cannonLv));
}

std::optional<std::string> ZR_CannonLevelTipsConfigManager::Name(const ZR_CannonLevelTipsConfig* config) {
  if (!config) return std::nullopt;
  return config->Name;
}

std::optional<std::string> ZR_CannonLevelTipsConfigManager::Desc(int cannonLv) const {
  return Desc(GetItem(cannonLv));
}

std::optional<std::string> ZR_CannonLevelTipsConfigManager::Desc(const ZR_CannonLevelTipsConfig* config) {
  if (!config) return std::nullopt;
  return config->Desc;
}

FISH_TABLE_CATALOG_ENTRY(ZR_CannonLevelTipsConfig, ZR_CannonLevelTipsConfigManager)
