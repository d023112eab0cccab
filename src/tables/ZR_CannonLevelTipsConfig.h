#pragma once
// What the level-up box and its tips show for a cannon level.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

#include <optional>

struct ZR_CannonLevelTipsConfig {
  int CannonLv = 0;
  std::string BigIcon;
  std::string SmallIcon;
  std::string Name;
  std::string Desc;

  int Key() const { return CannonLv; }
  static const TableSchema<ZR_CannonLevelTipsConfig>& Schema();
};

class ZR_CannonLevelTipsConfigManager
    : public TableManager<ZR_CannonLevelTipsConfig, ZR_CannonLevelTipsConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_CannonLevelTipsConfig";
  // The level's texts and icons; nothing when the level has no row (or the row is null).
  std::optional<std::string> BigIcon(int cannonLv) const;
  static std::optional<std::string> BigIcon(const ZR_CannonLevelTipsConfig* config);
  std::optional<std::string> SmallIcon(int cannonLv) const;
  static std::optional<std::string> SmallIcon(const ZR_CannonLevelTipsConfig* config);
  std::optional<std::string> Name(int cannonLv) const;
  static std::optional<std::string> Name(const ZR_CannonLevelTipsConfig* config);
  std::optional<std::string> Desc(int cannonLv) const;
  static std::optional<std::string> Desc(const ZR_CannonLevelTipsConfig* config);
};
