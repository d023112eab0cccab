#pragma once
// Texts for sharing.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_FacebookShareContentConfig {
  int ID = 0;
  std::string Title;
  std::string Content;
  std::string Picture;

  int Key() const { return ID; }
  static const TableSchema<ZR_FacebookShareContentConfig>& Schema();
};

class ZR_FacebookShareContentConfigManager
    : public TableManager<ZR_FacebookShareContentConfig, ZR_FacebookShareContentConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_FacebookShareContentConfig";
  // A row chosen uniformly at random from the whole table; null when it is empty.
  const ZR_FacebookShareContentConfig* GetConfig() const;
};
