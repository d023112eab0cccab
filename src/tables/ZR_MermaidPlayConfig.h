#pragma once
// The mermaid play: its multiple and three choices.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_MermaidPlayConfig {
  int ID = 0;
  int Multiple = 0;
  int Option1 = 0;
  int Option2 = 0;
  int Option3 = 0;

  int Key() const { return ID; }
  static const TableSchema<ZR_MermaidPlayConfig>& Schema();
};

class ZR_MermaidPlayConfigManager : public TableManager<ZR_MermaidPlayConfig, ZR_MermaidPlayConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_MermaidPlayConfig";
  // The row's three options in the order k = |randSeed| mod 4 picks: 0 (1,2,3), 1 (2,1,3),
  // 2 (3,2,1), 3 (1,3,2). False, and all three 0, when the row is absent.
  bool GetOptions(int ID, std::int64_t randSeed, int& option1, int& option2, int& option3) const;
};
