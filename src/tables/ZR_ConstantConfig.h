/*
 * Holds the constants as one flat row and the manager that hands it out. Readers go through
 * Const(), which gives either the table's row or the manager's own zeroed one, and use HasConst()
 * when the difference matters.
 */
#pragma once
// The one row of game-wide constants (row 1), read by every subsystem.

#include <cstdint>

#include "tables/TableManager.h"

// The zero initialisers are more than tidiness: a default-built row is what Const() returns when
// the table lacks row 1, so changing one here changes the value readers see in that case.
struct ZR_ConstantConfig {
  int ID = 0;
  int MoneyToVIPExp = 0;
  std::int64_t MonthSignInRetroactiveItemNum = 0;
  int ShopGiftLimitVIPLv = 0;
  std::int64_t ReliefPaymentItemNumLimit = 0;
  int MaxDiceCount = 0;
  // Reward slots repeat as type, 64-bit amount and bind flag; the NoviceTaskGift slots follow the
  // same pattern.
  int PhoneBlindReward1ItemType = 0;
  std::int64_t PhoneBlindReward1ItemNum = 0;
  int PhoneBlindReward1BindFlag = 0;
  int PhoneBlindReward2ItemType = 0;
  std::int64_t PhoneBlindReward2ItemNum = 0;
  int PhoneBlindReward2BindFlag = 0;
  int PhoneBlindReward3ItemType = 0;
  std::int64_t PhoneBlindReward3ItemNum = 0;
  int PhoneBlindReward3BindFlag = 0;
  int LotteryNeedFishNum = 0;
  int NickNameChangeFreeCount = 0;
  std::int64_t NickNameChangeConsumeItemNum = 0;
  int OnGameRewardDayLimitCount = 0;
  int TimeZone = 0;
  int AutoFireFreeSecondForDay = 0;
  int WarheadGuideClassicCannonLevel = 0;
  int NoviceTaskGiftReward1ItemType = 0;
  std::int64_t NoviceTaskGiftReward1ItemNum = 0;
  int NoviceTaskGiftReward1BindFlag = 0;
  int NoviceTaskGiftReward2ItemType = 0;
  std::int64_t NoviceTaskGiftReward2ItemNum = 0;
  int NoviceTaskGiftReward2BindFlag = 0;
  int NoviceTaskGiftReward3ItemType = 0;
  std::int64_t NoviceTaskGiftReward3ItemNum = 0;
  int NoviceTaskGiftReward3BindFlag = 0;
  int NoviceTaskGiftReward4ItemType = 0;
  std::int64_t NoviceTaskGiftReward4ItemNum = 0;
  int NoviceTaskGiftReward4BindFlag = 0;
  int WayPayGoldPercent = 0;
  int CodaPayGoldPercent = 0;
  int KBZPayGoldPercent = 0;
  int BluePlanetGoldPercent = 0;
  int OKDollarGoldPercent = 0;
  int GooglePayGoldPercent = 0;
  int Bullet0BigTurntableID = 0;
  int Bullet1BigTurntableID = 0;
  int Bullet2BigTurntableID = 0;
  int Bullet3BigTurntableID = 0;
  int Bullet4BigTurntableID = 0;
  int LaserGunBigTurntableID = 0;
  int MainTaskShowDay = 0;
  std::int64_t RoughPotTargetNum = 0;
  int RoughPotOpenRewardItemType = 0;
  std::int64_t RoughPotOpenRewardItemNum = 0;
  int RoughPotOpenRewardItemBindFlag = 0;
  int GiveWarheadVIPLimit = 0;
  // A separate set from the percentages without the DailyGift prefix above; neither set falls back
  // to the other.
  int DailyGiftWayPayGoldPercent = 0;
  int DailyGiftCodaPayGoldPercent = 0;
  int DailyGiftKBZPayGoldPercent = 0;
  int DailyGiftBluePlanetGoldPercent = 0;
  int DailyGiftOKDollarGoldPercent = 0;
  int DailyGiftGooglePayGoldPercent = 0;
  int CostExchangeInitCount = 0;
  int MatchCannonLevelLimit = 0;
  int GroundFaceCoolTime = 0;
  std::int64_t GemMazeGoldLimit = 0;
  int GemMazeCannonLevelLimit = 0;
  int GemMazeChargeConsumeType = 0;
  std::int64_t GemMazeChargeConsumeNum = 0;
  std::int64_t KingKongGoldLimit = 0;
  int KingKongCannonLevelLimit = 0;
  int DailyGiftOrder = 0;
  int ChargeAccumulativeOrder = 0;
  int MatchOverShowDay = 0;
  std::int64_t PearlSmallGamePearlLimit = 0;
  int PearlSmallGameVIPLimit = 0;
  std::int64_t PearlSmallGamePearlLimit_GemMaze = 0;
  int PearlSmallGameVIPLimit_GemMaze = 0;
  std::int64_t PearlSmallGamePearlLimit_KingKong = 0;
  int PearlSmallGameVIPLimit_KingKong = 0;

  int Key() const { return ID; }
  static const TableSchema<ZR_ConstantConfig>& Schema();
};

class ZR_ConstantConfigManager : public TableManager<ZR_ConstantConfig, ZR_ConstantConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ConstantConfig";
  // The row with key 1. Never null: without that row a row of zeros stands in (the first
  // use logs it); HasConst tells whether the table carries the row.
  const ZR_ConstantConfig* Const() const;
  // Repeats the lookup and does not touch the logging flag, so asking here first neither logs nor
  // uses up the one report.
  bool HasConst() const { return GetItem(1) != nullptr; }

 private:
  // A member rather than a local, because Const() returns its address; that pointer is good for as
  // long as the manager lives. No method of this class writes to it.
  ZR_ConstantConfig mDefault;
  // Mutable because Const() is a const method and still has to remember that it has logged.
  mutable bool mMissingLogged = false;
};
