#pragma once
// The signed-in player's record as the web server sends it: 28 sections of plain fields.
// Each record lists its members once in `Fields(a, r)`; the JSON keys are the member names
// (PlayerDataJson reads and writes them). Defaults are those of a fresh record.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Bits of RoleBaseData::ulStateFlag.
enum class EPlayerStateFlag : std::uint64_t {
  NotVisitor = 1,
  FinishNoviceGuide = 2,
  NotNewGiftShop = 4,
  NotNewMonthCard = 8,
  FinishLottery = 16,
  FinishWarheadGuide = 32,
};

struct RoleBaseData {
  std::uint32_t iGameID = 0xFFFFFFFF;
  std::uint64_t ulStateFlag = 0;
  std::int32_t iFaceID = 0;
  std::string szNickName;
  std::int32_t iNickNameChangedCount = 0;
  std::string szSignature;
  std::int64_t lRegisterTime = 0;
  std::string szPhoneNum;
  std::uint32_t dwTotalRechargeAmount = 0;
  std::int32_t iGroundGuideStep = 0;
  std::int64_t lAutoFireEndTime = 0;
  std::int32_t iCostExchangeCount = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iGameID", r.iGameID)
        .Field("ulStateFlag", r.ulStateFlag)
        .Field("iFaceID", r.iFaceID)
        .Field("szNickName", r.szNickName)
        .Field("iNickNameChangedCount", r.iNickNameChangedCount)
        .Field("szSignature", r.szSignature)
        .Field("lRegisterTime", r.lRegisterTime)
        .Field("szPhoneNum", r.szPhoneNum)
        .Field("dwTotalRechargeAmount", r.dwTotalRechargeAmount)
        .Field("iGroundGuideStep", r.iGroundGuideStep)
        .Field("lAutoFireEndTime", r.lAutoFireEndTime)
        .Field("iCostExchangeCount", r.iCostExchangeCount);
  }
};

struct RoleLevel {
  std::int32_t iLevel = 0;
  std::int64_t lLevelExp = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iLevel", r.iLevel).Field("lLevelExp", r.lLevelExp);
  }
};

struct RoleClassicCannonLevel {
  std::int32_t iLevel = 1;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iLevel", r.iLevel);
  }
};

struct RolePearlCannonLevel {
  std::int32_t iLevel = 1;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iLevel", r.iLevel);
  }
};

struct RoleItemBase {
  RoleItemBase() = default;
  RoleItemBase(std::int32_t itemType, std::int64_t itemCount, std::int64_t bindCount)
      : iItemType(itemType), lItemCount(itemCount), lBindCount(bindCount) {}

  std::int32_t iItemType = 0;
  std::int64_t lItemCount = 0;
  std::int64_t lBindCount = 0;  // the part of the count that cannot be given away

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iItemType", r.iItemType).Field("lItemCount", r.lItemCount).Field("lBindCount", r.lBindCount);
  }
  // The map key of an entry.
  std::int32_t& MapKey() { return iItemType; }
};

struct RoleItemPackage {
  std::map<std::int32_t, RoleItemBase> drDatas;  // by iItemType

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("drDatas", r.drDatas);
  }
};

struct RoleCannonBase {
  RoleCannonBase() = default;
  RoleCannonBase(std::int32_t cannonType, std::int64_t validTime)
      : iCannonType(cannonType), lValidTime(validTime) {}

  std::int32_t iCannonType = 0;
  std::int64_t lValidTime = 0;  // below 1: permanent

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iCannonType", r.iCannonType).Field("lValidTime", r.lValidTime);
  }
  std::int32_t& MapKey() { return iCannonType; }
};

struct RoleCannonPackage {
  std::map<std::int32_t, RoleCannonBase> drDatas;  // by iCannonType
  std::int32_t iUsingType = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("drDatas", r.drDatas).Field("iUsingType", r.iUsingType);
  }
};

struct RoleSevenDaySignIn {
  std::vector<std::int32_t> iDaySignedIDs;
  std::vector<std::int32_t> iCumulativeSignedIDs;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iDaySignedIDs", r.iDaySignedIDs).Field("iCumulativeSignedIDs", r.iCumulativeSignedIDs);
  }
};

struct RoleMonthSignIn {
  std::vector<std::int32_t> iDaySignedIDs;
  std::vector<std::int32_t> iCumulativeSignedIDs;
  std::int32_t iRetroactivedCount = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iDaySignedIDs", r.iDaySignedIDs)
        .Field("iCumulativeSignedIDs", r.iCumulativeSignedIDs)
        .Field("iRetroactivedCount", r.iRetroactivedCount);
  }
};

// The first-purchase doubles already used in a shop.
struct RoleFirstDoubleShop {
  std::vector<std::int32_t> iFirstDoubleTypes;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iFirstDoubleTypes", r.iFirstDoubleTypes);
  }
};
struct RoleDiamondShop : RoleFirstDoubleShop {};
struct RoleGoldShop : RoleFirstDoubleShop {};

struct RoleVIPData {
  std::int32_t iLevel = 0;
  std::int64_t lEXP = 0;  // within the level
  std::vector<std::int32_t> iLevelRewardGettedLevels;
  std::int64_t lDayRewardGettedTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iLevel", r.iLevel)
        .Field("lEXP", r.lEXP)
        .Field("iLevelRewardGettedLevels", r.iLevelRewardGettedLevels)
        .Field("lDayRewardGettedTime", r.lDayRewardGettedTime);
  }
};

// Task counters and claimed task ids. Names with Day count since the last daily reset.
struct TaskData_New {
  std::vector<std::int32_t> DayGettedIDs;
  std::vector<std::int32_t> MainGettedIDs;
  std::vector<std::int32_t> DayLivenessGettedIDs;
  std::vector<std::int32_t> WeekLivenessGettedIDs;
  std::vector<std::int32_t> NoviceGettedIDs;
  std::int64_t lAccLottery = 0;
  std::int64_t lDayAccLottery = 0;
  std::int64_t lAccFish = 0;
  std::int64_t lDayAccFish = 0;
  std::vector<std::int64_t> lAccTaskFish;     // task fish by condition subtype 10000.. at subtype - 10000
  std::vector<std::int64_t> lDayAccTaskFish;  // the same, today
  std::vector<std::int64_t> lAccCoin;         // coins by coin subtype 1.. at subtype - 1
  std::vector<std::int64_t> lDayAccCoin;      // the same, today
  std::int64_t lDayLiveness = 0;
  std::int64_t lWeekLiveness = 0;
  std::int64_t lSignin = 0;
  std::int64_t lDaySignin = 0;
  std::int32_t iExchargeTimes = 0;
  std::int32_t iDayExchargeTimes = 0;
  std::int32_t iBuyMonthCardTimes = 0;
  std::int32_t iDayBuyMonthCardTimes = 0;
  std::int32_t iPayBigOnce = 0;
  std::int32_t iDayPayBigOnce = 0;
  std::int64_t lGroundFire = 0;
  std::int32_t Stage = 0;        // main-task stage reached
  std::int32_t NoviceStage = 0;  // novice stage reached; 10000: every novice task done
  std::int32_t iLockUseCount = 0;
  std::int32_t iFrostUseCount = 0;
  std::int32_t iWildUseCount = 0;
  std::int32_t iShadowCopyUseCount = 0;
  std::int64_t lAccNoviceGoldFish = 0;
  std::int64_t lAccNoviceAllFish = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("DayGettedIDs", r.DayGettedIDs)
        .Field("MainGettedIDs", r.MainGettedIDs)
        .Field("DayLivenessGettedIDs", r.DayLivenessGettedIDs)
        .Field("WeekLivenessGettedIDs", r.WeekLivenessGettedIDs)
        .Field("NoviceGettedIDs", r.NoviceGettedIDs)
        .Field("lAccLottery", r.lAccLottery)
        .Field("lDayAccLottery", r.lDayAccLottery)
        .Field("lAccFish", r.lAccFish)
        .Field("lDayAccFish", r.lDayAccFish)
        .Field("lAccTaskFish", r.lAccTaskFish)
        .Field("lDayAccTaskFish", r.lDayAccTaskFish)
        .Field("lAccCoin", r.lAccCoin)
        .Field("lDayAccCoin", r.lDayAccCoin)
        .Field("lDayLiveness", r.lDayLiveness)
        .Field("lWeekLiveness", r.lWeekLiveness)
        .Field("lSignin", r.lSignin)
        .Field("lDaySignin", r.lDaySignin)
        .Field("iExchargeTimes", r.iExchargeTimes)
        .Field("iDayExchargeTimes", r.iDayExchargeTimes)
        .Field("iBuyMonthCardTimes", r.iBuyMonthCardTimes)
        .Field("iDayBuyMonthCardTimes", r.iDayBuyMonthCardTimes)
        .Field("iPayBigOnce", r.iPayBigOnce)
        .Field("iDayPayBigOnce", r.iDayPayBigOnce)
        .Field("lGroundFire", r.lGroundFire)
        .Field("Stage", r.Stage)
        .Field("NoviceStage", r.NoviceStage)
        .Field("iLockUseCount", r.iLockUseCount)
        .Field("iFrostUseCount", r.iFrostUseCount)
        .Field("iWildUseCount", r.iWildUseCount)
        .Field("iShadowCopyUseCount", r.iShadowCopyUseCount)
        .Field("lAccNoviceGoldFish", r.lAccNoviceGoldFish)
        .Field("lAccNoviceAllFish", r.lAccNoviceAllFish);
  }
};

struct RoleOnGameRewardData {
  std::int32_t iDayCount = 0;
  std::int64_t lLastTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iDayCount", r.iDayCount).Field("lLastTime", r.lLastTime);
  }
};

struct RoleLotteryData {
  std::int32_t iRewardFishNum = 0;
  std::int64_t lCumulativeNum = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iRewardFishNum", r.iRewardFishNum).Field("lCumulativeNum", r.lCumulativeNum);
  }
};

struct RoleGiftShop {
  std::int64_t lLastBuyedTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("lLastBuyedTime", r.lLastBuyedTime);
  }
};

struct RoleMonthCard {
  std::int64_t lValidTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("lValidTime", r.lValidTime);
  }
};

struct RoleChargeGift {
  std::int32_t iBuyedID = 0;  // the next pack offered is this + 1

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iBuyedID", r.iBuyedID);
  }
};

// Shop ids of a ground's box gifts bought today.
struct RoleBoxGiftBase {
  std::vector<std::int32_t> iBuyedIDs;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iBuyedIDs", r.iBuyedIDs);
  }
};
struct RoleColorBoxGift : RoleBoxGiftBase {};
struct RoleRoughBoxGift : RoleBoxGiftBase {};
struct RoleGemStoneBoxGift : RoleBoxGiftBase {};
struct RoleMagicHuntBoxGift : RoleBoxGiftBase {};

struct RoleGroundAdditionBase {
  RoleGroundAdditionBase() = default;
  RoleGroundAdditionBase(std::int32_t type, std::int32_t value) : iType(type), iValue(value) {}

  std::int32_t iType = 0;   // EGroundGiftAdditionType
  std::int32_t iValue = 0;  // percent

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iType", r.iType).Field("iValue", r.iValue);
  }
  std::int32_t& MapKey() { return iType; }
};

struct RoleGroundAdditionPackage {
  std::map<std::int32_t, RoleGroundAdditionBase> drDatas;  // by iType

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("drDatas", r.drDatas);
  }
};

struct RoleGroundScore {
  static constexpr std::size_t SCORE_TYPE_COUNT = 8;  // EGroundScoreRankType 0..7

  std::array<std::int64_t, SCORE_TYPE_COUNT> lScores{};
  std::array<std::int64_t, SCORE_TYPE_COUNT> lAdditions{};
  std::int64_t Rough1LuckyScore = 0;
  std::int64_t Rough1LuckyScoreAddition = 0;
  std::int64_t Rough2LuckyScore = 0;
  std::int64_t Rough2LuckyScoreAddition = 0;
  std::int64_t Rough3LuckyScore = 0;
  std::int64_t Rough3LuckyScoreAddition = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("lScores", r.lScores)
        .Field("lAdditions", r.lAdditions)
        .Field("Rough1LuckyScore", r.Rough1LuckyScore)
        .Field("Rough1LuckyScoreAddition", r.Rough1LuckyScoreAddition)
        .Field("Rough2LuckyScore", r.Rough2LuckyScore)
        .Field("Rough2LuckyScoreAddition", r.Rough2LuckyScoreAddition)
        .Field("Rough3LuckyScore", r.Rough3LuckyScore)
        .Field("Rough3LuckyScoreAddition", r.Rough3LuckyScoreAddition);
  }
};

struct RoleMagicGoldExchange {
  std::int32_t iExchangedCount = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iExchangedCount", r.iExchangedCount);
  }
};

struct RoleReliefPayment {
  std::int32_t iGettedCount = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iGettedCount", r.iGettedCount);
  }
};

struct RoleSavingPot {
  std::int64_t lPotNum = 0;
  std::int64_t lTodayAddNum = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("lPotNum", r.lPotNum).Field("lTodayAddNum", r.lTodayAddNum);
  }
};

struct FacebookShareData {
  std::int32_t iSharedCount = 0;
  std::int64_t lLastShareTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iSharedCount", r.iSharedCount).Field("lLastShareTime", r.lLastShareTime);
  }
};

struct PlayerData {
  std::uint32_t mUserID = 0xFFFFFFFF;
  std::int64_t mFreshDayTime = 0;  // server stamp (ms) of the last daily reset
  RoleBaseData mRoleBaseData;
  RoleLevel mRoleLevel;
  RoleClassicCannonLevel mRoleClassicCannonLevel;
  RolePearlCannonLevel mRolePearlCannonLevel;
  RoleItemPackage mRoleItemPackage;
  RoleCannonPackage mRoleCannonPackage;
  RoleSevenDaySignIn mRoleSevenDaySignIn;
  RoleMonthSignIn mRoleMonthSignIn;
  RoleDiamondShop mRoleDiamondShop;
  RoleGoldShop mRoleGoldShop;
  RoleVIPData mRoleVIPData;
  TaskData_New mTaskData;
  RoleOnGameRewardData mOnGameRewardData;
  RoleLotteryData mLotteryData;
  RoleGiftShop mRoleGiftShop;
  RoleMonthCard mRoleMonthCard;
  RoleChargeGift mRoleChargeGift;
  RoleColorBoxGift mRoleColorBoxGift;
  RoleColorBoxGift mRoleColor_A_BoxGift;
  RoleRoughBoxGift mRoleRoughBoxGift;
  RoleGemStoneBoxGift mRoleGemStoneBoxGift;
  RoleMagicHuntBoxGift mRoleMagicHuntBoxGift;
  RoleGroundAdditionPackage mRoleGroundAdditionPackage;
  RoleMagicGoldExchange mRoleMagicGoldExchange;
  RoleGroundScore mRoleGroundScore;
  RoleReliefPayment mRoleReliefPayment;
  RoleSavingPot mRoleSavingPot;
  FacebookShareData mFacebookShareData;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("mUserID", r.mUserID)
        .Field("mFreshDayTime", r.mFreshDayTime)
        .Field("mRoleBaseData", r.mRoleBaseData)
        .Field("mRoleLevel", r.mRoleLevel)
        .Field("mRoleClassicCannonLevel", r.mRoleClassicCannonLevel)
        .Field("mRolePearlCannonLevel", r.mRolePearlCannonLevel)
        .Field("mRoleItemPackage", r.mRoleItemPackage)
        .Field("mRoleCannonPackage", r.mRoleCannonPackage)
        .Field("mRoleSevenDaySignIn", r.mRoleSevenDaySignIn)
        .Field("mRoleMonthSignIn", r.mRoleMonthSignIn)
        .Field("mRoleDiamondShop", r.mRoleDiamondShop)
        .Field("mRoleGoldShop", r.mRoleGoldShop)
        .Field("mRoleVIPData", r.mRoleVIPData)
        .Field("mTaskData", r.mTaskData)
        .Field("mOnGameRewardData", r.mOnGameRewardData)
        .Field("mLotteryData", r.mLotteryData)
        .Field("mRoleGiftShop", r.mRoleGiftShop)
        .Field("mRoleMonthCard", r.mRoleMonthCard)
        .Field("mRoleChargeGift", r.mRoleChargeGift)
        .Field("mRoleColorBoxGift", r.mRoleColorBoxGift)
        .Field("mRoleColor_A_BoxGift", r.mRoleColor_A_BoxGift)
        .Field("mRoleRoughBoxGift", r.mRoleRoughBoxGift)
        .Field("mRoleGemStoneBoxGift", r.mRoleGemStoneBoxGift)
        .Field("mRoleMagicHuntBoxGift", r.mRoleMagicHuntBoxGift)
        .Field("mRoleGroundAdditionPackage", r.mRoleGroundAdditionPackage)
        .Field("mRoleMagicGoldExchange", r.mRoleMagicGoldExchange)
        .Field("mRoleGroundScore", r.mRoleGroundScore)
        .Field("mRoleReliefPayment", r.mRoleReliefPayment)
        .Field("mRoleSavingPot", r.mRoleSavingPot)
        .Field("mFacebookShareData", r.mFacebookShareData);
  }
};
