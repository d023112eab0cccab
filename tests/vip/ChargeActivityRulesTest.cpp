// The charge activities' rules on the +06:30 server clock: the accumulated-charge cycles,
// claims and payments, the daily gift's days, states, prices and purchases, and how a
// fetched record reads.

#include <gtest/gtest.h>

#include <limits>

#include "ChargeKit.h"

namespace viptest {
namespace {

class ChargeRulesTest : public ChargeKit {};

TEST_F(ChargeRulesTest, CycleBoundaries) {
  const std::int64_t S = kMidnight;
  const std::int64_t L = 3 * kDay;
  Cache(Accumulative(S, 3, 2), std::nullopt);
  struct Case {
    const char* what;
    std::int64_t now;
    std::int64_t start, end;
    bool open;
  };
  const Case cases[] = {
      {"before the start", S - 1, 0, 0, false},
      {"now = S", S, S, S + L - 1, true},
      {"last ms of cycle 0", S + L - 1, S, S + L - 1, false},
      {"first ms of cycle 1", S + L, S + L, S + 2 * L - 1, true},
      {"two ms before the run's end", S + 2 * L - 2, S + L, S + 2 * L - 1, true},
      {"S + T - 1", S + 2 * L - 1, 0, 0, false},
      {"after the run", S + 2 * L + 5, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    At(c.now);
    EXPECT_EQ(Ctl().ChargeAccumulativeCurStartTimestamp(), c.start);
    EXPECT_EQ(Ctl().ChargeAccumulativeCurEndTimestamp(), c.end);
    EXPECT_EQ(Ctl().IsChargeAccumulativeOpen(), c.open);
    EXPECT_EQ(Ctl().ChargeAccumulativeCurOptions() != nullptr, c.open);
  }
}

TEST_F(ChargeRulesTest, NeverOpenWithoutStartDaysOrCount) {
  At(kNow);
  struct Case {
    std::int64_t S;
    int D, C;
  };
  for (const Case& c : {Case{0, 3, 2}, Case{kMidnight, 0, 2}, Case{kMidnight, 3, 0}, Case{-5, 3, 2}}) {
    SCOPED_TRACE(c.S + c.D * 10 + c.C);
    Cache(Accumulative(c.S, c.D, c.C, {Target(1)}), std::nullopt);
    Ctl().mActivitysData->ChargeAccumulativeData->ChargedMoney = 5;
    Ctl().mActivitysData->ChargeAccumulativeData->LastChargeTimestamp = kNow;
    EXPECT_FALSE(Ctl().IsChargeAccumulativeOpen());
    EXPECT_EQ(Ctl().ChargeAccumulativeCurStartTimestamp(), 0);
    EXPECT_EQ(Ctl().ChargeAccumulativeCurMoney(), 0);
    EXPECT_FALSE(Ctl().IsChargeAccumulativeCanGet(1));
    EXPECT_FALSE(Ctl().RedPoint());
    EXPECT_FALSE(Ctl().HaveActivity());
  }
  // No cache, or no record: closed, nothing fails.
  Ctl().mActivitysData.reset();
  EXPECT_FALSE(Ctl().IsChargeAccumulativeOpen());
  EXPECT_FALSE(Ctl().IsChargeAccumulativeGetted(1));
  Ctl().ActivityDataChangeForChargeSuccess(10000);
  Cache(std::nullopt, std::nullopt);
  EXPECT_FALSE(Ctl().RedPoint());
  EXPECT_EQ(Ctl().ChargeAccumulativeCurMoney(), 0);
  Ctl().ActivityDataChangeForChargeSuccess(10000);
}

TEST_F(ChargeRulesTest, LongRunsDoNotOverflow) {
  // 365 days x 10,000,000 cycles: the span exceeds 32 bits as days x cycles, fits 64 bits as ms.
  const std::int64_t S = kMidnight - 400 * kDay;
  Cache(Accumulative(S, 365, 10000000), std::nullopt);
  At(kNow);
  EXPECT_TRUE(Ctl().IsChargeAccumulativeOpen());
  EXPECT_EQ(Ctl().ChargeAccumulativeCurStartTimestamp(), S + 365 * kDay);
  EXPECT_EQ(Ctl().ChargeAccumulativeCurEndTimestamp(), S + 730 * kDay - 1);
  // Both at 2^31 - 1: the run's length saturates; cycle 0 is current.
  const int M = std::numeric_limits<std::int32_t>::max();
  Cache(Accumulative(kMidnight, M, M), std::nullopt);
  EXPECT_TRUE(Ctl().IsChargeAccumulativeOpen());
  EXPECT_EQ(Ctl().ChargeAccumulativeCurStartTimestamp(), kMidnight);
  EXPECT_EQ(Ctl().ChargeAccumulativeCurEndTimestamp(), kMidnight + static_cast<std::int64_t>(M) * kDay - 1);
  // A clock at the 64-bit end inside a cycle reaching past it.
  At(std::numeric_limits<std::int64_t>::max() - 10);
  Cache(Accumulative(std::numeric_limits<std::int64_t>::max() - 100, M, M), std::nullopt);
  EXPECT_TRUE(Ctl().IsChargeAccumulativeOpen());
  EXPECT_EQ(Ctl().ChargeAccumulativeCurEndTimestamp(), std::numeric_limits<std::int64_t>::max() - 1);
}

TEST_F(ChargeRulesTest, MoneyAndClaimsOfACycle) {
  const std::int64_t S = kMidnight;
  Cache(Accumulative(S, 1, 5, {Target(0), Target(100), Target(500)}), std::nullopt);
  auto& a = *Ctl().mActivitysData->ChargeAccumulativeData;
  At(S + 1000);
  // Money 0 and a target of 0: not claimable.
  EXPECT_FALSE(Ctl().IsChargeAccumulativeCanGet(0));
  EXPECT_FALSE(Ctl().RedPoint());
  // 150 hundredths count 1 Ks; 29,950 more make 300.
  Ctl().ActivityDataChangeForChargeSuccess(150);
  EXPECT_EQ(Ctl().ChargeAccumulativeCurMoney(), 1);
  EXPECT_EQ(a.LastChargeTimestamp, S + 1000);
  Ctl().ActivityDataChangeForChargeSuccess(29950);
  EXPECT_EQ(Ctl().ChargeAccumulativeCurMoney(), 300);
  EXPECT_TRUE(Ctl().IsChargeAccumulativeCanGet(0));
  EXPECT_TRUE(Ctl().IsChargeAccumulativeCanGet(100));
  EXPECT_FALSE(Ctl().IsChargeAccumulativeCanGet(500));  // not reached
  EXPECT_FALSE(Ctl().IsChargeAccumulativeCanGet(300));  // no such target
  EXPECT_TRUE(Ctl().RedPoint());
  a.GettedTargetMoneys = std::vector<std::int64_t>{0, 100};
  EXPECT_TRUE(Ctl().IsChargeAccumulativeGetted(100));
  EXPECT_FALSE(Ctl().IsChargeAccumulativeCanGet(100));
  EXPECT_FALSE(Ctl().RedPoint());
  // The last millisecond of the cycle is closed: a payment there is not counted.
  At(S + kDay - 1);
  Ctl().ActivityDataChangeForChargeSuccess(100000);
  EXPECT_EQ(a.ChargedMoney, 300);
  // The first call in the next cycle starts it from nothing, and the cache keeps that.
  At(S + kDay + 5);
  EXPECT_EQ(Ctl().ChargeAccumulativeCurMoney(), 0);
  EXPECT_FALSE(Ctl().IsChargeAccumulativeGetted(100));
  EXPECT_EQ(a.ChargedMoney, 0);
  ASSERT_TRUE(a.GettedTargetMoneys);
  EXPECT_TRUE(a.GettedTargetMoneys->empty());
  // A payment counted inside the new cycle survives later calls; an absent claimed list is
  // created empty by the reset.
  Ctl().ActivityDataChangeForChargeSuccess(20000);
  a.GettedTargetMoneys.reset();
  EXPECT_EQ(Ctl().ChargeAccumulativeCurMoney(), 200);
  EXPECT_FALSE(Ctl().IsChargeAccumulativeGetted(100));
  EXPECT_TRUE(Ctl().IsChargeAccumulativeCanGet(100));
  At(S + 2 * kDay + 5);
  EXPECT_EQ(Ctl().ChargeAccumulativeCurMoney(), 0);
  ASSERT_TRUE(a.GettedTargetMoneys);
}

TEST_F(ChargeRulesTest, DailyGiftDaysAndStates) {
  struct Case {
    const char* what;
    int lastDay;
    std::int64_t lastTime;
    int day;                 // current day
    std::vector<int> states; // of days 1 ... 7
  };
  const std::int64_t today = kNow - 3600000;
  const std::int64_t yesterday = kMidnight - 1;  // the last ms of yesterday
  const Case cases[] = {
      {"never bought", 0, 0, 1, {1, 2, 2, 2, 2, 2, 2}},
      {"a day but no time", 5, 0, 1, {1, 2, 2, 2, 2, 2, 2}},
      {"day 3 today", 3, today, 3, {2, 2, 3, 2, 2, 2, 2}},
      {"day 3 yesterday", 3, yesterday, 4, {2, 2, 2, 1, 2, 2, 2}},
      {"day 3 two days ago", 3, kMidnight - kDay - 1, 1, {1, 2, 2, 2, 2, 2, 2}},
      {"day 7 yesterday", 7, yesterday, 7, {2, 2, 2, 2, 2, 2, 1}},
      {"day 9 of 7 today", 9, today, 7, {2, 2, 2, 2, 2, 2, 3}},
  };
  At(kNow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Cache(std::nullopt, Daily(kMidnight, {Pack(4, 99900, 7, c.lastDay, c.lastTime)}));
    EXPECT_TRUE(Ctl().IsDailyGiftOpen());
    EXPECT_EQ(Ctl().GetDailyGiftDay(4), c.day);
    EXPECT_EQ(Ctl().GetDailyGiftTotalDay(4), 7);
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(Ctl().GetDailyGiftState(4, d), c.states[d - 1]) << d;
    EXPECT_EQ(Ctl().GetDailyGiftState(4, 8), 0);
    EXPECT_EQ(Ctl().IsDailyGiftCanBuyToday(4), c.states[c.day - 1] == 1);
    EXPECT_EQ(Ctl().IsDailyGiftBuyedToday(4), c.states[c.day - 1] == 3);
    ASSERT_NE(Ctl().GetDailyGiftOptionDayReward(4, 2), nullptr);
    EXPECT_EQ(Ctl().GetDailyGiftOptionDayReward(4, 2)->Rewards, (std::vector<RewardItemBase>{R(2, 2)}));
    // Another gift id has nothing.
    EXPECT_EQ(Ctl().GetDailyGiftDay(5), 0);
    EXPECT_EQ(Ctl().GetDailyGiftState(5, 1), 0);
    EXPECT_FALSE(Ctl().RedPoint());  // the daily gift never raises it
    EXPECT_FALSE(Ctl().DailyGiftRedPoint());
  }
}

TEST_F(ChargeRulesTest, DailyGiftWithoutDaysOrNotStarted) {
  At(kNow);
  Cache(std::nullopt, Daily(kMidnight, {Pack(1, 500, 0)}));
  EXPECT_TRUE(Ctl().IsDailyGiftOpen());
  EXPECT_EQ(Ctl().GetDailyGiftDay(1), 0);
  EXPECT_EQ(Ctl().GetDailyGiftTotalDay(1), 0);
  EXPECT_EQ(Ctl().GetDailyGiftState(1, 1), 0);
  EXPECT_FALSE(Ctl().IsDailyGiftCanBuyToday(1));
  Ctl().mActivitysData->DailyGiftData->Options->at(0)->DayRewards.reset();
  EXPECT_EQ(Ctl().GetDailyGiftDay(1), 0);
  EXPECT_EQ(Ctl().GetDailyGiftOptionDayReward(1, 1), nullptr);
  // A start still to come: closed, but the price answers; so does a price past 32 bits, cut.
  Cache(std::nullopt, Daily(kNow + 1, {Pack(1, 159900, 7), Pack(2, (std::int64_t{1} << 32) + 7, 7)}));
  EXPECT_FALSE(Ctl().IsDailyGiftOpen());
  EXPECT_FALSE(Ctl().HaveActivity());
  EXPECT_EQ(Ctl().GetDailyGiftDay(1), 0);
  EXPECT_EQ(Ctl().GetDailyGiftPrice(1), 159900);
  EXPECT_EQ(Ctl().GetDailyGiftPrice(2), 7);
  EXPECT_EQ(Ctl().GetDailyGiftPrice(3), 0);
  // No options: closed.
  Cache(std::nullopt, Daily(kMidnight, {}));
  EXPECT_FALSE(Ctl().IsDailyGiftOpen());
  Ctl().mActivitysData.reset();
  EXPECT_EQ(Ctl().GetDailyGiftPrice(1), 0);
  Ctl().BuyDailyGiftSuccess(1);
}

TEST_F(ChargeRulesTest, BuyingMovesTheDayByServerDates) {
  struct Case {
    const char* what;
    int lastDay;
    std::int64_t lastTime;
    int after;
  };
  const Case cases[] = {
      {"first purchase", 0, 0, 1},
      {"day 3 yesterday", 3, kMidnight - 5, 4},
      {"day 7 of 7 yesterday", 7, kMidnight - 5, 7},
      {"day 3 earlier today", 3, kMidnight + 5, 1},
      {"day 3 two days ago", 3, kMidnight - kDay - 5, 1},
      {"a day without a time", 4, 0, 1},
  };
  At(kNow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two options with the gift's id are both booked; the start is not checked.
    Cache(std::nullopt, Daily(kNow + kDay, {Pack(6, 100, 7, c.lastDay, c.lastTime), Pack(7, 100, 7),
                                            Pack(6, 100, 7, c.lastDay, c.lastTime)}));
    Ctl().BuyDailyGiftSuccess(6);
    const auto& options = *Ctl().mActivitysData->DailyGiftData->Options;
    for (std::size_t i : {0u, 2u}) {
      EXPECT_EQ(options[i]->LastBuyDay, c.after);
      EXPECT_EQ(options[i]->LastBuyTimestamp, kNow);
    }
    EXPECT_EQ(options[1]->LastBuyTimestamp, 0);
  }
}

TEST_F(ChargeRulesTest, AFetchedRecordReadsKeysDefaultsAndNulls) {
  // Missing keys keep the defaults; both records are there.
  std::optional<ActivitysData> d = ReadActivitysData(std::string_view("{}"));
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->ChargeAccumulativeData && d->DailyGiftData);
  EXPECT_TRUE(d->ChargeAccumulativeData->Options && d->ChargeAccumulativeData->Options->empty());
  // Explicit nulls leave members absent, a null entry of a list too.
  d = ReadActivitysData(std::string_view(
      R"({"ChargeAccumulativeData":{"StartTimestamp":5,"GettedTargetMoneys":null,
          "Options":[null,{"TargetMoney":100,"Rewards":[{"ItemType":1,"ItemNum":9}]}]},
          "DailyGiftData":{"Options":[{"ID":3,"Price":500,"DayRewards":null},null]}})"));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->ChargeAccumulativeData->StartTimestamp, 5);
  EXPECT_FALSE(d->ChargeAccumulativeData->GettedTargetMoneys);
  ASSERT_EQ(d->ChargeAccumulativeData->Options->size(), 2u);
  EXPECT_FALSE(d->ChargeAccumulativeData->Options->at(0));
  EXPECT_EQ(d->ChargeAccumulativeData->Options->at(1)->Rewards, (std::vector<RewardItemBase>{R(1, 9)}));
  EXPECT_FALSE(d->DailyGiftData->Options->at(0)->DayRewards);
  EXPECT_FALSE(d->DailyGiftData->Options->at(1));
  d = ReadActivitysData(std::string_view(R"({"ChargeAccumulativeData":null,"DailyGiftData":null})"));
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->ChargeAccumulativeData);
  EXPECT_FALSE(d->DailyGiftData);
  // Such a record reads as closed everywhere.
  Ctl().mActivitysData = *d;
  At(kNow);
  EXPECT_FALSE(Ctl().HaveActivity());
  EXPECT_EQ(Ctl().GetDailyGiftPrice(3), 0);
  // A wrong type fails the record.
  EXPECT_FALSE(ReadActivitysData(std::string_view(R"({"DailyGiftData":{"Options":5}})")));
  EXPECT_FALSE(ReadActivitysData(std::string_view("not json")));
}

TEST_F(ChargeRulesTest, AbsentEntriesAreSkipped) {
  At(kNow);
  Cache(Accumulative(kMidnight, 1, 3, {Target(100)}), Daily(kMidnight, {Pack(2, 300, 3)}));
  auto& a = *Ctl().mActivitysData->ChargeAccumulativeData;
  a.Options->insert(a.Options->begin(), std::nullopt);
  a.ChargedMoney = 100;
  a.LastChargeTimestamp = kNow;
  auto& packs = *Ctl().mActivitysData->DailyGiftData->Options;
  packs.insert(packs.begin(), std::nullopt);
  packs[1]->DayRewards->insert(packs[1]->DayRewards->begin(), std::nullopt);
  EXPECT_TRUE(Ctl().IsChargeAccumulativeCanGet(100));
  EXPECT_TRUE(Ctl().RedPoint());
  EXPECT_EQ(Ctl().GetDailyGiftPrice(2), 300);
  EXPECT_TRUE(Ctl().IsDailyGiftCanBuyToday(2));
  EXPECT_NE(Ctl().GetDailyGiftOptionDayReward(2, 1), nullptr);
  Ctl().BuyDailyGiftSuccess(2);
  EXPECT_EQ(packs[1]->LastBuyDay, 1);
}

}  // namespace
}  // namespace viptest
