/*
 * Binds the fourteen columns of a sign-in row: its id, calendar type and day, three item rewards,
 * a cannon reward and a VIP level.
 */
#include "tables/ZR_SigninConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_SigninConfig>& ZR_SigninConfig::Schema() {
  using R = ZR_SigninConfig;
  // Item columns are named ItemReward1Type but flags Reward1BindFlag, so the names must be copied
  // exactly and not built from one pattern.
  static const TableSchema<R> schema{
      {"SignInID", &R::SignInID},
      {"SignInType", &R::SignInType},
      {"DayNum", &R::DayNum},
      {"ItemReward1Type", &R::ItemReward1Type},
      {"ItemReward1Num", &R::ItemReward1Num},
      {"Reward1BindFlag", &R::Reward1BindFlag},
      {"ItemReward2Type", &R::ItemReward2Type},
      {"ItemReward2Num", &R::ItemReward2Num},
      {"Reward2BindFlag", &R::Reward2BindFlag},
      {"ItemReward3Type", &R::ItemReward3Type},
      {"ItemReward3Num", &R::ItemReward3Num},
      {"Reward3BindFlag", &R::Reward3BindFlag},
      {"CannonRewardType", &R::CannonRewardType},
      {"VIPLevelDouble", &R::VIPLevelDouble},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_SigninConfig, ZR_SigninConfigManager)
