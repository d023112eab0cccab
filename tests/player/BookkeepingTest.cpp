// Items, rewards, ground scores, VIP experience and cash orders.

#include <gtest/gtest.h>

#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ColorGiftConfig.h"
#include "tables/ZR_ColorGiftConfig_A.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_ShopDiamondConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerTestKit.h"

using playertest::Calls;
using playertest::Utc;
using V = std::vector<std::string>;
using P = std::pair<std::int64_t, std::int64_t>;

namespace {

// Every case runs on one fresh record at a fixed time. The helpers write straight into the record
// and the tables, so a case starts from exact balances and Calls() holds just what the code under
// test reported.
class BookkeepingTest : public playertest::PlayerTest {
 protected:
  // The base set-up runs first, as the constants, the clock and the record build on it. With
  // MoneyToVIPExp at 100 a price of 600 yields 600 experience, which the VIP cases count on.
  void SetUp() override {
    PlayerTest::SetUp();
    ZR_ConstantConfig c;
    c.TimeZone = 650;
    c.MoneyToVIPExp = 100;
    UseConstants(c);
    SetNow(mNow);
    mRecord = &NewRecord();
  }
  // Replaces the whole entry, count and bound part together, without going through
  // PlayerDataGLOBAL, so no refresh is recorded.
  void Item(int type, std::int64_t count, std::int64_t bind) {
    mRecord->mRoleItemPackage.drDatas[type] = RoleItemBase(type, count, bind);
  }
  // Count and bound part of an entry. A missing entry gives -1/-1, which tells it from one emptied
  // to 0/0; find() is used because operator[] would create the entry being asked about.
  std::pair<std::int64_t, std::int64_t> Held(int type) const {
    auto& map = mRecord->mRoleItemPackage.drDatas;
    auto it = map.find(type);
    return it == map.end() ? P{-1, -1} : std::pair{it->second.lItemCount, it->second.lBindCount};
  }
  // Row i holds the experience spent to climb from level i to i + 1. The last row's need is never
  // spent, since there is no level above it.
  void VIPRows(const std::vector<std::int64_t>& needs) {
    std::vector<ZR_VIPLevelConfig> rows;
    for (std::size_t i = 0; i < needs.size(); ++i) {
      ZR_VIPLevelConfig r;
      r.VIPLv = static_cast<int>(i);
      r.OpenNeedExp = needs[i];
      rows.push_back(r);
    }
    Put<ZR_VIPLevelConfigManager>(rows);
  }
  // Puts all price rows gathered so far, not just the new one, so a case can call this several
  // times and still find its earlier prices.
  void PayBase(int payID, int price) {
    ZR_PayBaseConfig r;
    r.PayID = payID;
    r.Price = price;
    mPayBase.push_back(r);
    Put<ZR_PayBaseConfigManager>(mPayBase);
  }

  // 06:00 UTC, which is 12:30 on the same day in the server's zone, well away from the daily turn.
  const std::int64_t mNow = Utc(2024, 3, 12, 6);
  PlayerData* mRecord = nullptr;
  std::vector<ZR_PayBaseConfig> mPayBase;
};

// In milliseconds, the unit of the stored times.
constexpr std::int64_t HOUR = 3600000;

}  // namespace

TEST_F(BookkeepingTest, SubtractingStopsAtZero) {
  // 300 minus 500 would be -200 and the bound part 200 minus 500 would be -300; both stop at 0 and
  // the entry stays.
  Item(1, 300, 200);
  PlayerDataGLOBAL::SubItemNum(1, 500);
  EXPECT_EQ(Held(1), P(0, 0));
  EXPECT_EQ(Calls(), V{"RefreshBase"});

  Calls().clear();
  PlayerDataGLOBAL::SubItemNum(3, 1);  // no entry: the currency displays still refresh
  PlayerDataGLOBAL::SubItemNum(101, 1);
  // Two calls but one refresh: type 3 refreshes even without an entry, type 101 does not.
  EXPECT_EQ(Calls(), V{"RefreshBase"});
  EXPECT_EQ(Held(3).first, -1);

  Item(2, 80, 60);
  PlayerDataGLOBAL::SubItemNum(2, -50);  // a negative amount takes nothing and adds nothing
  EXPECT_EQ(Held(2), P(80, 60));
}

TEST_F(BookkeepingTest, SpendingIsRefusedWhenTooLittleIsHeld) {
  struct Case {
    std::int64_t count, bind, spend;
    bool ok;
    std::int64_t countAfter, bindAfter;
  };
  // Count and bound part both fall by the amount spent: 80/60 less 50 leaves 30/10. A refusal
  // leaves both untouched and refreshes nothing. Spending 0 succeeds and still refreshes, while a
  // negative amount is refused, so a spend can never raise a balance.
  const Case cases[] = {
      {80, 60, 50, true, 30, 10}, {80, 50, 50, true, 30, 0}, {40, 10, 50, false, 40, 10},
      {50, 50, 50, true, 0, 0},   {80, 60, 0, true, 80, 60}, {80, 60, -5, false, 80, 60},
  };
  for (const auto& c : cases) {
    Item(2, c.count, c.bind);
    // Cleared for each row, as the refresh is checked once per spend.
    Calls().clear();
    EXPECT_EQ(PlayerDataGLOBAL::SubItemInPlayerData(2, c.spend), c.ok) << c.count << " " << c.spend;
    EXPECT_EQ(Held(2), std::pair(c.countAfter, c.bindAfter)) << c.count << " " << c.spend;
    EXPECT_EQ(Calls(), c.ok ? V{"RefreshBase"} : V{});
  }
  EXPECT_FALSE(PlayerDataGLOBAL::SubItemInPlayerData(101, 1)) << "no entry";
  EXPECT_TRUE(PlayerDataGLOBAL::SubItemInPlayerData(200000, 5)) << "not a storable type";
  EXPECT_TRUE(PlayerDataGLOBAL::SubItemInPlayerData(RewardItemBase{300000, 9, false}));
  // The spend of 5 was accepted, yet no entry appeared for it.
  EXPECT_EQ(Held(200000).first, -1);
}

TEST_F(BookkeepingTest, AddingKeepsABalanceThatCannotCorrupt) {
  Item(1, 500, 200);
  // 500 - 700 is negative, so the count becomes 0, and the bound part of 200 has to come down with
  // it although the change itself was not bound.
  PlayerDataGLOBAL::AddItemNum(1, -700, false);
  EXPECT_EQ(Held(1), P(0, 0)) << "the bound part never exceeds the count";
  // A bound gain counts twice over: it raises the total and the bound part, so a new entry starts
  // at 2/2.
  PlayerDataGLOBAL::AddItemNum(101, 2, true);
  EXPECT_EQ(Held(101), P(2, 2));
  // A negative amount on a missing type still creates the entry, held at 0/0.
  PlayerDataGLOBAL::AddItemNum(102, -3, true);
  EXPECT_EQ(Held(102), P(0, 0));

  // Only 5 below the limit, so adding 100 would overflow a signed 64-bit sum, which is undefined
  // behaviour in C++. Both parts must stop at the maximum instead.
  Item(2, INT64_MAX - 5, INT64_MAX - 5);
  PlayerDataGLOBAL::AddItemNum(2, 100, true);
  EXPECT_EQ(Held(2), std::pair(INT64_MAX, INT64_MAX)) << "sums saturate";
  PlayerDataGLOBAL::GettedReward(2, INT64_MAX, false);
  EXPECT_EQ(Held(2).first, INT64_MAX);
  Item(3, 10, 0);
  // INT64_MIN has no positive counterpart in 64 bits, so this amount cannot be handled by negating
  // it and subtracting.
  PlayerDataGLOBAL::AddItemNum(3, INT64_MIN, true);
  EXPECT_EQ(Held(3), P(0, 0));
  EXPECT_TRUE(Calls().empty()) << "adding refreshes no display";
}

TEST_F(BookkeepingTest, SettingATotalKeepsTheBoundPartInside) {
  Item(1, 500, 200);
  // Raising the total leaves the bound part alone: the added 400 are unbound.
  PlayerDataGLOBAL::SetItemNum(1, 900);
  EXPECT_EQ(Held(1), P(900, 200));
  // The new total of 150 is below the bound 200, so the bound part is cut to 150.
  PlayerDataGLOBAL::SetItemNum(1, 150);
  EXPECT_EQ(Held(1), P(150, 150));
  PlayerDataGLOBAL::SetItemNum(1, -4);
  EXPECT_EQ(Held(1), P(0, 0));
  // Setting a type that has no entry creates one with nothing bound. The next check reads it back
  // by its enum name, which ties MatchTicket to type 7.
  PlayerDataGLOBAL::SetItemNum(7, 3);
  EXPECT_EQ(Held(7), P(3, 0));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(EItemType::MatchTicket), 3);
  EXPECT_EQ(PlayerDataGLOBAL::ItemBindNum(EItemType::Gold), 0);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(BookkeepingTest, EnoughItems) {
  // Type 0 stands for no cost, so any amount of it is enough.
  EXPECT_TRUE(PlayerDataGLOBAL::IsItemEnough(0, 5));
  // IsItemEnough accepts a need of 0 without an entry, whereas CheckEnoughItem wants the entry to
  // exist even then. The last line of the case shows that same zero need passing once type 3 is
  // held.
  EXPECT_TRUE(PlayerDataGLOBAL::IsItemEnough(3, 0));
  EXPECT_FALSE(PlayerDataGLOBAL::CheckEnoughItem(3, 0)) << "no entry for type 3";
  Item(3, 10, 0);
  EXPECT_TRUE(PlayerDataGLOBAL::IsItemEnough(3, 10));
  EXPECT_FALSE(PlayerDataGLOBAL::IsItemEnough(3, 11));
  EXPECT_TRUE(PlayerDataGLOBAL::CheckEnoughItem(*mRecord, 3, 0));
}

TEST_F(BookkeepingTest, CannonSkinRewards) {
  // The validity is given in hours, and 0 hours makes a row permanent.
  auto skin = [](int type, int hours) {
    ZR_CannonTypeConfig r;
    r.CannonType = type;
    r.ValidTime = hours;
    return r;
  };
  Put<ZR_CannonTypeConfigManager>(
      std::vector{skin(101, 24), skin(102, 24), skin(103, 0), skin(104, 24), skin(105, 24)});
  auto& skins = mRecord->mRoleCannonPackage.drDatas;
  // The skins cover each starting state: 101 still running, 102 expired an hour ago, 103 running
  // but with a permanent row, 104 already permanent. 105 has no entry, and 999 has no table row.
  const std::int64_t tomorrowNoon = Utc(2024, 3, 13, 12);
  skins[101] = RoleCannonBase(101, tomorrowNoon);
  skins[102] = RoleCannonBase(102, mNow - HOUR);
  skins[103] = RoleCannonBase(103, tomorrowNoon);
  skins[104] = RoleCannonBase(104, 0);
  for (int type : {101, 102, 103, 104, 105, 999})
    PlayerDataGLOBAL::SetRewardInPlayerData(*mRecord, 200000, type, false);
  // A running skin is extended from its own end, so 13 March 12:00 plus 24 hours is 14 March
  // 12:00.
  EXPECT_EQ(skins[101].lValidTime, Utc(2024, 3, 14, 12));
  // An expired skin counts from now. Adding to its old end would lose the hour that has already
  // passed.
  EXPECT_EQ(skins[102].lValidTime, mNow + 24 * HOUR);
  EXPECT_EQ(skins[103].lValidTime, 0) << "a permanent row makes the skin permanent";
  EXPECT_EQ(skins[104].lValidTime, 0) << "a timed copy keeps a permanent skin permanent";
  EXPECT_EQ(skins[105].lValidTime, mNow + 24 * HOUR);
  EXPECT_EQ(skins.count(999), 0u);
  // One equip call for each skin granted, in order, even for 104 whose time did not change. Type
  // 999 has no row and brings neither an entry nor a call.
  EXPECT_EQ(Calls(), (V{"OnItemEquip(101)", "OnItemEquip(102)", "OnItemEquip(103)", "OnItemEquip(104)",
                        "OnItemEquip(105)"}));
}

TEST_F(BookkeepingTest, GroundScoresAndTheirBonus) {
  auto& add = mRecord->mRoleGroundAdditionPackage.drDatas;
  add[1] = RoleGroundAdditionBase(1, 20);
  add[3] = RoleGroundAdditionBase(3, 20);
  add[11] = RoleGroundAdditionBase(11, -5);
  add[5] = RoleGroundAdditionBase(5, -10);
  using T = EGroundScoreRankType;
  // The colour bonus is score * v / (100 + v): 1000 * 20 / 120 is 166 after truncation.
  EXPECT_EQ(PlayerDataGLOBAL::GetGroundScoreAddition(T::ColorScore, *mRecord, 1000), 166);
  // Rough scores use a plain percentage instead: 1000 * 20 / 100 is 200.
  EXPECT_EQ(PlayerDataGLOBAL::GetGroundScoreAddition(T::RoughScore, *mRecord, 1000), 200);
  EXPECT_EQ(PlayerDataGLOBAL::GetGroundScoreAddition(T::Color_A_Score, *mRecord, 1000), 0)
      << "colour needs v > 0";
  // Unlike colour, the gem stone bonus takes a negative value as it is: -10 percent of 1000.
  EXPECT_EQ(PlayerDataGLOBAL::GetGroundScoreAddition(T::GemStoneScore, *mRecord, 1000), -100);
  EXPECT_EQ(PlayerDataGLOBAL::GetGroundScoreAddition(T::MagicHuntScore, *mRecord, 1000), 0) << "no entry 10";
  EXPECT_EQ(PlayerDataGLOBAL::GetGroundScoreAddition(static_cast<T>(9), *mRecord, 1000), 0);
  // 20 percent is a fifth of the score, but multiplying INT64_MAX by 20 before dividing by 100
  // would overflow.
  EXPECT_EQ(PlayerDataGLOBAL::GetGroundScoreAddition(T::RoughScore, *mRecord, INT64_MAX), INT64_MAX / 5)
      << "no overflow in the product";
  EXPECT_EQ(PlayerDataGLOBAL::GetColorScoreAddition(), 20);
  EXPECT_EQ(PlayerDataGLOBAL::GetColorScoreAddition_A(), 0);
  // The plain getter shows 0 although the entry holds -10 and the calculation above made use of
  // it.
  EXPECT_EQ(PlayerDataGLOBAL::GetGemStoneScoreAddition(), 0);
  EXPECT_EQ(PlayerDataGLOBAL::GetRoughScoreAddition(), 20);

  const auto& g = mRecord->mRoleGroundScore;
  PlayerDataGLOBAL::SetRewardInPlayerData(std::vector<RewardItemBase>{{500001, 1000, false},
                                                                      {500002, 300, false},
                                                                      {500002, 200, false},
                                                                      {500003, 40, false},
                                                                      {500004, 9, false},
                                                                      {500004, 4, false},
                                                                      {500005, 5, false},
                                                                      {500006, 6, false},
                                                                      {510001, 7, false},
                                                                      {510002, 8, false},
                                                                      {100000, 1, false},
                                                                      {300000, 1, false}});
  // Types 500001 to 500006 fill slots 0 to 5, and 510001 and 510002 fill slots 6 and 7. A second,
  // lower score of the same type neither replaces nor adds to the first: 300 then 200 stays 300, 9
  // then 4 stays 9.
  EXPECT_EQ(g.lScores, (std::array<std::int64_t, 8>{1000, 300, 40, 9, 5, 6, 7, 8}));
  // The bonus is stored beside the score and follows the score that was kept: 300 * 20 / 120 is 50
  // for slot 1.
  EXPECT_EQ(g.lAdditions, (std::array<std::int64_t, 8>{166, 50, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(mRecord->mRoleItemPackage.drDatas.empty()) << "pseudo types store nothing";
}

TEST_F(BookkeepingTest, RewardForms) {
  PlayerDataGLOBAL::SetRewardInPlayerData(std::map<std::int32_t, RewardItemBase>{{0, {1, 10, false}},
                                                                                 {1, {1, 20, true}},
                                                                                 {2, {2, 0, false}},
                                                                                 {3, {2, -4, false}},
                                                                                 {4, {101, 3, false}}});
  // The two rewards of type 1 are not summed: 10 and then 20 bound end at 20, all of it bound.
  // They also share a single refresh.
  EXPECT_EQ(Held(1), P(20, 20));
  // Amounts of 0 and -4 are skipped altogether, so type 2 never gets an entry.
  EXPECT_EQ(Held(2).first, -1);
  EXPECT_EQ(Held(101), P(3, 0));
  EXPECT_EQ(Calls(), V{"RefreshBase"}) << "only the currency reward refreshes";

  Calls().clear();
  PlayerDataGLOBAL::SetRewardInPlayerData(std::vector<RewardItemBase>{});
  PlayerDataGLOBAL::GettedReward(std::vector<RewardItemBase>{{2, 5, true}, {200000, 101, false}});
  EXPECT_EQ(Held(2), P(5, 5));
  EXPECT_TRUE(Calls().empty()) << "GettedReward refreshes nothing and grants no skin";
}

TEST_F(BookkeepingTest, VIPExperienceClimbsTheLevelTable) {
  VIPRows({100, 400, 1000});
  // From level 0, 600 pays the 100 for level 1 and the 400 for level 2, which leaves 100. Level 2
  // is the last row, so the climb ends there.
  PlayerDataGLOBAL::PaySuccessPrice(600);
  EXPECT_EQ(mRecord->mRoleVIPData.iLevel, 2);
  EXPECT_EQ(mRecord->mRoleVIPData.lEXP, 100);
  EXPECT_EQ(Calls(), (V{"ShopRefreshBase", "RefreshMyVIPInfo", "MagicHuntRefreshMyInfo",
                        "MagicGoldRefreshMyInfo", "MagicGoldSureRefreshMyInfo", "ChargeSuccess(600)"}));
  const TaskData_New& t = mRecord->mTaskData;
  EXPECT_EQ(t.iPayBigOnce, 600);
  EXPECT_EQ(t.iExchargeTimes, 1);
  EXPECT_EQ(t.iDayExchargeTimes, 1);
  EXPECT_EQ(mRecord->mRoleBaseData.dwTotalRechargeAmount, 600u);

  Calls().clear();
  PlayerDataGLOBAL::PaySuccessPrice(5000);
  EXPECT_EQ(mRecord->mRoleVIPData.iLevel, 2) << "the last row's level is the cap";
  EXPECT_EQ(mRecord->mRoleVIPData.lEXP, 5100);
  // The experience grew but the level did not, and the VIP displays refresh only when the level
  // changes.
  EXPECT_EQ(Calls(), V{"ChargeSuccess(5000)"});
  EXPECT_EQ(t.iPayBigOnce, 5000);
  // iPayBigOnce is the largest single payment, so a later 10 does not lower the 5000.
  PlayerDataGLOBAL::PaySuccessPrice(10);
  EXPECT_EQ(t.iPayBigOnce, 5000);
}

TEST_F(BookkeepingTest, PaymentsNeverWrapOrGoBackwards) {
  VIPRows({100, 400, 1000});
  // The total is unsigned 32-bit and 256 short of wrapping, and the order counter is already at
  // its maximum. Both must stay at their limits.
  mRecord->mRoleBaseData.dwTotalRechargeAmount = 0xFFFFFF00u;
  mRecord->mTaskData.iExchargeTimes = INT32_MAX;
  PlayerDataGLOBAL::PaySuccessPrice(INT32_MAX);
  EXPECT_EQ(mRecord->mRoleBaseData.dwTotalRechargeAmount, 0xFFFFFFFFu);
  EXPECT_EQ(mRecord->mTaskData.iExchargeTimes, INT32_MAX);
  // Two climbs cost 100 + 400, which leaves INT32_MAX - 500.
  EXPECT_EQ(mRecord->mRoleVIPData.lEXP, static_cast<std::int64_t>(INT32_MAX) - 500)
      << "the experience of a large price does not overflow";

  Calls().clear();
  // A full copy, compared as JSON below, so a negative price is shown to change no field that is
  // written out.
  const PlayerData before = *mRecord;
  PlayerDataGLOBAL::PaySuccessPrice(-300);
  EXPECT_EQ(PlayerDataJson::Write(*mRecord), PlayerDataJson::Write(before));
  EXPECT_TRUE(Calls().empty());

  mRecord->mRoleVIPData.iLevel = -1;  // a level the table does not have
  PlayerDataGLOBAL::PaySuccessPrice(100);
  EXPECT_EQ(mRecord->mRoleVIPData.iLevel, -1);
}

TEST_F(BookkeepingTest, PaySuccessStartsTheChargeChain) {
  PayBase(42, 300);
  // Pay ID 7 has no price row: the gift chain is touched, but no exchange is counted and no charge
  // is reported.
  PlayerDataGLOBAL::PaySuccess(7);
  EXPECT_EQ(mRecord->mRoleChargeGift.iBuyedID, 1);
  EXPECT_EQ(mRecord->mTaskData.iExchargeTimes, 0);
  PlayerDataGLOBAL::PaySuccess(42);
  EXPECT_EQ(mRecord->mTaskData.iExchargeTimes, 1);
  EXPECT_EQ(Calls(), (V{"ChargeSuccess(300)", "ReliefRefresh"}));

  ZR_ChargeGiftConfig g;
  g.GiftID = 2;
  Put<ZR_ChargeGiftConfigManager>(std::vector{g});
  ASSERT_NE(PlayerDataGLOBAL::CurChargeGiftConfig(), nullptr);
  EXPECT_EQ(PlayerDataGLOBAL::CurChargeGiftConfig()->GiftID, 2);
  // At the top of the range there is no further gift, and the lookup has to answer null there.
  mRecord->mRoleChargeGift.iBuyedID = INT32_MAX;
  EXPECT_EQ(PlayerDataGLOBAL::CurChargeGiftConfig(), nullptr);
}

TEST_F(BookkeepingTest, AnUnknownOrderKindAppliesOnlyRewardsAndAutoFire) {
  PayBase(1, 500);
  // Shop 1 matches a pay row of 500, yet kind 16 does not look the price up, so no exchange is
  // counted.
  PlayerDataGLOBAL::CashOrderRewarded(16, 1, {{2, 30, false}}, mNow + HOUR);
  EXPECT_EQ(Held(2), P(30, 0));
  EXPECT_EQ(mRecord->mRoleBaseData.lAutoFireEndTime, mNow + HOUR);
  EXPECT_TRUE(PlayerDataGLOBAL::CanAutoFire());
  EXPECT_EQ(mRecord->mRoleChargeGift.iBuyedID, 1);
  EXPECT_EQ(mRecord->mTaskData.iExchargeTimes, 0);
  EXPECT_EQ(Calls(), (V{"RefreshBase", "RefreshBase"}));

  // The template needs just these four members, so any response type that has them will do.
  struct Order {
    int PayType = 16, ShopID = 0;
    std::vector<RewardItemBase> Rewards;
    std::int64_t AutoFireEndTime = 0;
  };
  // A null response is accepted and changes nothing.
  PlayerDataGLOBAL::GetCashPayRewardSuccess<Order>(nullptr);
  Order o;
  PlayerDataGLOBAL::GetCashPayRewardSuccess(&o);
  // The end time is taken from each order as it comes. This one carries 0, which replaces the hour
  // granted above and switches auto fire off.
  EXPECT_FALSE(PlayerDataGLOBAL::CanAutoFire());
}

TEST_F(BookkeepingTest, OrderKindsUpdateTheirSections) {
  PayBase(11, 100);
  PayBase(12, 200);
  PayBase(13, 300);
  PayBase(14, 400);
  PayBase(701, 700);
  ZR_ShopDiamondConfig dia;
  dia.ShopID = 3;
  dia.PayID = 11;
  dia.FirstDoubleType = 2;
  Put<ZR_ShopDiamondConfigManager>(std::vector{dia});
  ZR_ShopGiftConfig gift;
  gift.ShopID = 4;
  gift.ShopType = 2;
  gift.PayID = 12;
  Put<ZR_ShopGiftConfigManager>(std::vector{gift});
  ZR_MonthCardConfig card;
  card.ID = 1;
  card.PayID = 13;
  card.ValidDay = 30;
  Put<ZR_MonthCardConfigManager>(std::vector{card});
  ZR_ColorGiftConfig colour;
  colour.ShopID = 6;
  colour.PayID = 14;
  colour.ScoreAddition = 15;
  Put<ZR_ColorGiftConfigManager>(std::vector{colour});

  auto pay = [](int kind, int shop) { PlayerDataGLOBAL::CashOrderRewarded(kind, shop, {}, 0); };
  pay(1, 3);
  pay(1, 3);
  // Two purchases of the same product mark its first-double type once.
  EXPECT_EQ(mRecord->mRoleDiamondShop.iFirstDoubleTypes, std::vector<std::int32_t>{2});
  pay(2, 4);
  EXPECT_FALSE(PlayerDataGLOBAL::PSF_IsNewGiftShop(mRecord->mRoleBaseData.ulStateFlag));
  EXPECT_EQ(mRecord->mRoleGiftShop.lLastBuyedTime, mNow);
  // With 5 days left, the 30 of the card are added to the remaining time and give 35. The shop ID
  // 99 matches no row, so the card is not chosen by it.
  mRecord->mRoleMonthCard.lValidTime = mNow + 5 * 24 * HOUR;
  pay(6, 99);
  EXPECT_EQ(mRecord->mRoleMonthCard.lValidTime, mNow + 35 * 24 * HOUR);
  EXPECT_TRUE(PlayerDataGLOBAL::IsMonthCard());
  EXPECT_FALSE(PlayerDataGLOBAL::PSF_IsNewMonthCard(mRecord->mRoleBaseData.ulStateFlag));
  EXPECT_EQ(mRecord->mTaskData.iDayBuyMonthCardTimes, 1);
  pay(7, 6);
  pay(7, 6);
  // Unlike the diamond types, repeated gift purchases are each listed, and each adds its 15 to
  // entry 1.
  EXPECT_EQ(mRecord->mRoleColorBoxGift.iBuyedIDs, (std::vector<std::int32_t>{6, 6}));
  EXPECT_EQ(mRecord->mRoleGroundAdditionPackage.drDatas.at(1).iValue, 30);
  EXPECT_EQ(mRecord->mRoleGroundAdditionPackage.drDatas.at(1).iType, 1);
  pay(12, 0);
  EXPECT_EQ(mRecord->mTaskData.NoviceStage, 10000);
  pay(13, 5);
  pay(13, 6);
  pay(15, 1);  // no colour-A row: nothing, price 0
  EXPECT_TRUE(mRecord->mRoleColor_A_BoxGift.iBuyedIDs.empty());

  // Ten orders are placed and eight of them carry a price; their sum is 3190.
  EXPECT_EQ(mRecord->mTaskData.iExchargeTimes, 8) << "every priced order counts";
  EXPECT_EQ(mRecord->mRoleBaseData.dwTotalRechargeAmount, 100u + 100 + 200 + 300 + 400 + 400 + 700 + 990);
  std::vector<std::string> charges, gifts;
  // The log also holds refresh calls, so the two kinds of interest are picked out by prefix,
  // keeping their order.
  for (const auto& c : Calls()) {
    if (c.rfind("ChargeSuccess", 0) == 0) charges.push_back(c);
    if (c.rfind("BuyDailyGift", 0) == 0) gifts.push_back(c);
  }
  EXPECT_EQ(charges,
            (V{"ChargeSuccess(100)", "ChargeSuccess(100)", "ChargeSuccess(200)", "ChargeSuccess(300)",
               "ChargeSuccess(400)", "ChargeSuccess(400)", "ChargeSuccess(700)", "ChargeSuccess(990)"}));
  EXPECT_EQ(gifts, (V{"BuyDailyGiftSuccess(5)", "BuyDailyGiftSuccess(6)"}));
}

TEST_F(BookkeepingTest, CostExchangeCountGoesToTheRecordAndTheWindow) {
  // The new count has to reach both the stored record and the open window, as neither is read from
  // the other here.
  PlayerDataGLOBAL::CostExchangeCountChange(4);
  EXPECT_EQ(mRecord->mRoleBaseData.iCostExchangeCount, 4);
  EXPECT_EQ(Calls(), V{"ExchangeCostExchangeCountChange"});
}
