/*
 * Defines an exchange as plain data, with five consume slots, two reward slots and a score range,
 * plus the manager for the first table. The second table reuses this struct through an alias.
 */
#pragma once
// The exchanges of the colour ground.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_ColorExchangeConfig {
  int ID = 0;
  std::string Name;
  // Consume slots hold a type and an amount only; the reward slots below add a bind flag.
  int Consume1ItemType = 0;
  std::int64_t Consume1ItemNum = 0;
  int Consume2ItemType = 0;
  std::int64_t Consume2ItemNum = 0;
  int Consume3ItemType = 0;
  std::int64_t Consume3ItemNum = 0;
  int Consume4ItemType = 0;
  std::int64_t Consume4ItemNum = 0;
  int Consume5ItemType = 0;
  std::int64_t Consume5ItemNum = 0;
  int Reward1ItemType = 0;
  std::int64_t Reward1ItemNum = 0;
  int Reward1BindFlag = 0;
  int Reward2ItemType = 0;
  std::int64_t Reward2ItemNum = 0;
  int Reward2BindFlag = 0;
  int MinRewardScore = 0;
  int MaxRewardScore = 0;

  int Key() const { return ID; }
  static const TableSchema<ZR_ColorExchangeConfig>& Schema();
};

class ZR_ColorExchangeConfigManager
    : public TableManager<ZR_ColorExchangeConfig, ZR_ColorExchangeConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ColorExchangeConfig";
};
