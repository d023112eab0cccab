/*
 * Declares a ticket offer keyed by ShopID, and its manager.
 */
#pragma once
// The match tickets sold in the shop.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_ShopMatchTicketConfig {
  int ShopID = 0;
  // The only payment link in the row: it holds neither a price nor an item cost of its own.
  int PayID = 0;
  int RewardItemType = 0;
  std::int64_t RewardItemNum = 0;
  int RewardBindFlag = 0;

  int Key() const { return ShopID; }
  static const TableSchema<ZR_ShopMatchTicketConfig>& Schema();
};

class ZR_ShopMatchTicketConfigManager
    : public TableManager<ZR_ShopMatchTicketConfig, ZR_ShopMatchTicketConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ShopMatchTicketConfig";
};
