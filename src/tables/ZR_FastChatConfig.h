#pragma once
// The preset chat lines offered in rooms, in table order.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_FastChatConfig {
  int ID = 0;
  std::string Content;

  int Key() const { return ID; }
  static const TableSchema<ZR_FastChatConfig>& Schema();
};

class ZR_FastChatConfigManager : public TableManager<ZR_FastChatConfig, ZR_FastChatConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_FastChatConfig";
};
