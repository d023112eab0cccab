#pragma once
// The places where a missing cost item can be obtained.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

// Where a line's button leads: the seven-day sign-in window, or the ground GotoTypeParam.
enum class ESourceOfCostGotoType : int { None = 0, SignIn = 1, Ground = 2 };
// When a line counts as done: once every novice task is done.
enum class ESourceOfCostFinishType : int { None = 0, NoviceTask = 1 };

struct ZR_SourceOfCostConfig {
  int ID = 0;
  std::string Content;
  std::string GotoBtnWord;
  int GotoType = 0;
  int GotoTypeParam = 0;
  int FinishedType = 0;

  int Key() const { return ID; }
  static const TableSchema<ZR_SourceOfCostConfig>& Schema();
};

class ZR_SourceOfCostConfigManager
    : public TableManager<ZR_SourceOfCostConfig, ZR_SourceOfCostConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_SourceOfCostConfig";
};
