/*
 * Describes how a row of the VIP level table is laid out, by pairing column names with pointers to
 * the fields of the row struct. Schema hands that list out, and the catalog entry at the end names
 * the row type together with its manager. No row data is held here; the list says where a value
 * belongs, not what it is.
 */
#include "tables/ZR_VIPLevelConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_VIPLevelConfig>& ZR_VIPLevelConfig::Schema() {
  using R = ZR_VIPLevelConfig;
  // Built on the first call and kept until the program ends; C++ makes that first construction
  // thread-safe. The column names are plain strings, so a misspelt one still compiles, while a
  // wrong field name does not. A new field of the struct needs its own pair here, as nothing in
  // the struct itself carries a column name.
  static const TableSchema<R> schema{
      {"VIPLv", &R::VIPLv},
      {"OpenNeedExp", &R::OpenNeedExp},
      {"OpenRewardCannonType", &R::OpenRewardCannonType},
      {"OpenReward1ItemType", &R::OpenReward1ItemType},
      {"OpenReward1ItemNum", &R::OpenReward1ItemNum},
      {"OpenReward1BindFlag", &R::OpenReward1BindFlag},
      {"OpenReward2ItemType", &R::OpenReward2ItemType},
      {"OpenReward2ItemNum", &R::OpenReward2ItemNum},
      {"OpenReward2BindFlag", &R::OpenReward2BindFlag},
      {"OpenReward3ItemType", &R::OpenReward3ItemType},
      {"OpenReward3ItemNum", &R::OpenReward3ItemNum},
      {"OpenReward3BindFlag", &R::OpenReward3BindFlag},
      {"OpenReward4ItemType", &R::OpenReward4ItemType},
      {"OpenReward4ItemNum", &R::OpenReward4ItemNum},
      {"OpenReward4BindFlag", &R::OpenReward4BindFlag},
      {"DayReward1ItemType", &R::DayReward1ItemType},
      {"DayReward1ItemNum", &R::DayReward1ItemNum},
      {"DayReward1BindFlag", &R::DayReward1BindFlag},
      {"DayReward2ItemType", &R::DayReward2ItemType},
      {"DayReward2ItemNum", &R::DayReward2ItemNum},
      {"DayReward2BindFlag", &R::DayReward2BindFlag},
      {"DayReward3ItemType", &R::DayReward3ItemType},
      {"DayReward3ItemNum", &R::DayReward3ItemNum},
      {"DayReward3BindFlag", &R::DayReward3BindFlag},
      {"DayReward4ItemType", &R::DayReward4ItemType},
      {"DayReward4ItemNum", &R::DayReward4ItemNum},
      {"DayReward4BindFlag", &R::DayReward4BindFlag},
      {"ReliefPaymentCount", &R::ReliefPaymentCount},
      {"ReliefPaymentFirstItemType", &R::ReliefPaymentFirstItemType},
      {"ReliefPaymentFirstItemNum", &R::ReliefPaymentFirstItemNum},
      {"ReliefPaymentFirstBindFlag", &R::ReliefPaymentFirstBindFlag},
      {"ReliefPaymentOtherItemType", &R::ReliefPaymentOtherItemType},
      {"ReliefPaymentOtherItemNum", &R::ReliefPaymentOtherItemNum},
      {"ReliefPaymentOtherBindFlag", &R::ReliefPaymentOtherBindFlag},
      {"PiggyBankGetConsumeItemType", &R::PiggyBankGetConsumeItemType},
      {"PiggyBankGetConsumeItemNum", &R::PiggyBankGetConsumeItemNum},
      {"PiggyBankMaxItemNum", &R::PiggyBankMaxItemNum},
      {"PiggyBankSaveMaxNum", &R::PiggyBankSaveMaxNum},
      {"MagicGoldExchangeCount", &R::MagicGoldExchangeCount},
      {"MonthSignRestroactiveTime", &R::MonthSignRestroactiveTime},
      {"MonthSignRestroactiveFirstConsumeItemType", &R::MonthSignRestroactiveFirstConsumeItemType},
      {"MonthSignRestroactiveFirstConsumeItemNum", &R::MonthSignRestroactiveFirstConsumeItemNum},
      {"MonthSignRestroactiveConsumeAddNum", &R::MonthSignRestroactiveConsumeAddNum},
  };
  // The reference stays valid until static objects are destroyed at exit, so a caller need not
  // copy the list.
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_VIPLevelConfig, ZR_VIPLevelConfigManager)
