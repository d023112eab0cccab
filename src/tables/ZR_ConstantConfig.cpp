/*
 * Maps the columns of the constants table to row members and gives the rest of the program one
 * pointer to read them through. Const() looks for the row with key 1 on each call and falls back
 * to a zeroed row owned by the manager, so readers need no null check. The fallback is reported
 * once per manager, which keeps frequent readers from filling the log.
 */
#include "tables/ZR_ConstantConfig.h"
#include "tables/TableCatalogEntry.h"

#include "foundation/GLOBAL.h"

// The schema is a function-local static, so it is built at the first call, whatever the start-up
// order of other files, and the returned reference stays valid until the program's static objects
// are destroyed.
const TableSchema<ZR_ConstantConfig>& ZR_ConstantConfig::Schema() {
  using R = ZR_ConstantConfig;
  // Many names differ only by a digit, a prefix or a suffix, such as WayPayGoldPercent and
  // DailyGiftWayPayGoldPercent. Pairing a column with the wrong member of the same type still
  // compiles, so check both halves of a pair when adding or copying one.
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"MoneyToVIPExp", &R::MoneyToVIPExp},
      {"MonthSignInRetroactiveItemNum", &R::MonthSignInRetroactiveItemNum},
      {"ShopGiftLimitVIPLv", &R::ShopGiftLimitVIPLv},
      {"ReliefPaymentItemNumLimit", &R::ReliefPaymentItemNumLimit},
      {"MaxDiceCount", &R::MaxDiceCount},
      {"PhoneBlindReward1ItemType", &R::PhoneBlindReward1ItemType},
      {"PhoneBlindReward1ItemNum", &R::PhoneBlindReward1ItemNum},
      {"PhoneBlindReward1BindFlag", &R::PhoneBlindReward1BindFlag},
      {"PhoneBlindReward2ItemType", &R::PhoneBlindReward2ItemType},
      {"PhoneBlindReward2ItemNum", &R::PhoneBlindReward2ItemNum},
      {"PhoneBlindReward2BindFlag", &R::PhoneBlindReward2BindFlag},
      {"PhoneBlindReward3ItemType", &R::PhoneBlindReward3ItemType},
      {"PhoneBlindReward3ItemNum", &R::PhoneBlindReward3ItemNum},
      {"PhoneBlindReward3BindFlag", &R::PhoneBlindReward3BindFlag},
      {"LotteryNeedFishNum", &R::LotteryNeedFishNum},
      {"NickNameChangeFreeCount", &R::NickNameChangeFreeCount},
      {"NickNameChangeConsumeItemNum", &R::NickNameChangeConsumeItemNum},
      {"OnGameRewardDayLimitCount", &R::OnGameRewardDayLimitCount},
      {"TimeZone", &R::TimeZone},
      {"AutoFireFreeSecondForDay", &R::AutoFireFreeSecondForDay},
      {"WarheadGuideClassicCannonLevel", &R::WarheadGuideClassicCannonLevel},
      {"NoviceTaskGiftReward1ItemType", &R::NoviceTaskGiftReward1ItemType},
      {"NoviceTaskGiftReward1ItemNum", &R::NoviceTaskGiftReward1ItemNum},
      {"NoviceTaskGiftReward1BindFlag", &R::NoviceTaskGiftReward1BindFlag},
      {"NoviceTaskGiftReward2ItemType", &R::NoviceTaskGiftReward2ItemType},
      {"NoviceTaskGiftReward2ItemNum", &R::NoviceTaskGiftReward2ItemNum},
      {"NoviceTaskGiftReward2BindFlag", &R::NoviceTaskGiftReward2BindFlag},
      {"NoviceTaskGiftReward3ItemType", &R::NoviceTaskGiftReward3ItemType},
      {"NoviceTaskGiftReward3ItemNum", &R::NoviceTaskGiftReward3ItemNum},
      {"NoviceTaskGiftReward3BindFlag", &R::NoviceTaskGiftReward3BindFlag},
      {"NoviceTaskGiftReward4ItemType", &R::NoviceTaskGiftReward4ItemType},
      {"NoviceTaskGiftReward4ItemNum", &R::NoviceTaskGiftReward4ItemNum},
      {"NoviceTaskGiftReward4BindFlag", &R::NoviceTaskGiftReward4BindFlag},
      {"WayPayGoldPercent", &R::WayPayGoldPercent},
      {"CodaPayGoldPercent", &R::CodaPayGoldPercent},
      {"KBZPayGoldPercent", &R::KBZPayGoldPercent},
      {"BluePlanetGoldPercent", &R::BluePlanetGoldPercent},
      {"OKDollarGoldPercent", &R::OKDollarGoldPercent},
      {"GooglePayGoldPercent", &R::GooglePayGoldPercent},
      {"Bullet0BigTurntableID", &R::Bullet0BigTurntableID},
      {"Bullet1BigTurntableID", &R::Bullet1BigTurntableID},
      {"Bullet2BigTurntableID", &R::Bullet2BigTurntableID},
      {"Bullet3BigTurntableID", &R::Bullet3BigTurntableID},
      {"Bullet4BigTurntableID", &R::Bullet4BigTurntableID},
      {"LaserGunBigTurntableID", &R::LaserGunBigTurntableID},
      {"MainTaskShowDay", &R::MainTaskShowDay},
      {"RoughPotTargetNum", &R::RoughPotTargetNum},
      {"RoughPotOpenRewardItemType", &R::RoughPotOpenRewardItemType},
      {"RoughPotOpenRewardItemNum", &R::RoughPotOpenRewardItemNum},
      {"RoughPotOpenRewardItemBindFlag", &R::RoughPotOpenRewardItemBindFlag},
      {"GiveWarheadVIPLimit", &R::GiveWarheadVIPLimit},
      {"DailyGiftWayPayGoldPercent", &R::DailyGiftWayPayGoldPercent},
      {"DailyGiftCodaPayGoldPercent", &R::DailyGiftCodaPayGoldPercent},
      {"DailyGiftKBZPayGoldPercent", &R::DailyGiftKBZPayGoldPercent},
      {"DailyGiftBluePlanetGoldPercent", &R::DailyGiftBluePlanetGoldPercent},
      {"DailyGiftOKDollarGoldPercent", &R::DailyGiftOKDollarGoldPercent},
      {"DailyGiftGooglePayGoldPercent", &R::DailyGiftGooglePayGoldPercent},
      {"CostExchangeInitCount", &R::CostExchangeInitCount},
      {"MatchCannonLevelLimit", &R::MatchCannonLevelLimit},
      {"GroundFaceCoolTime", &R::GroundFaceCoolTime},
      {"GemMazeGoldLimit", &R::GemMazeGoldLimit},
      {"GemMazeCannonLevelLimit", &R::GemMazeCannonLevelLimit},
      {"GemMazeChargeConsumeType", &R::GemMazeChargeConsumeType},
      {"GemMazeChargeConsumeNum", &R::GemMazeChargeConsumeNum},
      {"KingKongGoldLimit", &R::KingKongGoldLimit},
      {"KingKongCannonLevelLimit", &R::KingKongCannonLevelLimit},
      {"DailyGiftOrder", &R::DailyGiftOrder},
      {"ChargeAccumulativeOrder", &R::ChargeAccumulativeOrder},
      {"MatchOverShowDay", &R::MatchOverShowDay},
      {"PearlSmallGamePearlLimit", &R::PearlSmallGamePearlLimit},
      {"PearlSmallGameVIPLimit", &R::PearlSmallGameVIPLimit},
      {"PearlSmallGamePearlLimit_GemMaze", &R::PearlSmallGamePearlLimit_GemMaze},
      {"PearlSmallGameVIPLimit_GemMaze", &R::PearlSmallGameVIPLimit_GemMaze},
      {"PearlSmallGamePearlLimit_KingKong", &R::PearlSmallGamePearlLimit_KingKong},
      {"PearlSmallGameVIPLimit_KingKong", &R::PearlSmallGameVIPLimit_KingKong},
  };
  return schema;
}

// Without row 1, the first call logs and returns the zeroed row, and the second returns the same
// pointer silently. If GetItem(1) finds the row later, the next call returns that row instead, so
// a pointer kept from before would go on showing zeros.
const ZR_ConstantConfig* ZR_ConstantConfigManager::Const() const {
  // The key is fixed at 1; other rows in the table are not consulted, even when row 1 is absent.
  if (const ZR_ConstantConfig* row = GetItem(1)) return row;
  if (!mMissingLogged) {
    // Set before logging and not cleared in this class, so a row that disappears again later is
    // not reported a second time.
    mMissingLogged = true;
    GLOBAL::LogError("ZR_ConstantConfig Not Found!ID:1");
  }
  return &mDefault;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ConstantConfig, ZR_ConstantConfigManager)
