#pragma once
// The text table: every user-facing text by id; the client shows the Burmese column.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

#include <optional>

struct ZR_StringCfg {
  int ID = 0;
  std::string Content_ZH;
  std::string Content_MW;

  int Key() const { return ID; }
  static const TableSchema<ZR_StringCfg>& Schema();
};

class ZR_StringCfgManager : public TableManager<ZR_StringCfg, ZR_StringCfgManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_StringCfg";
  // The Burmese text of the id; nothing when no row has that id.
  std::optional<std::string> GetContent(int id) const;
};
