// The lazy daily reset in the server's +06:30 zone, with its month and week tiers.

#include <gtest/gtest.h>

#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerTestKit.h"
#include "social/FriendChatManager.h"

using playertest::Calls;
using playertest::Utc;

namespace {

// Each case fills a record with non-zero values, stamps it with the time of its last reset, moves
// the clock and runs the reset. What became zero or empty then shows which tiers ran.
class DailyResetTest : public playertest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ZR_ConstantConfig c;
    c.TimeZone = 650;
    // Differs from the 1 that Filled stores, so a restored count can be told from an untouched
    // one.
    c.CostExchangeInitCount = 3;
    UseConstants(c);
  }
  // A record last reset at `last`, full of day-bound and lasting values.
  PlayerData& Filled(std::int64_t last) {
    // Installs a new record in place of the current one. The returned reference lives as long as
    // that record does, so one from an earlier call must not be used after the next call.
    auto& d = *(PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>());
    d.mFreshDayTime = last;
    // Two signed days, one cumulative reward and two retroactive signs: the month tier's data.
    d.mRoleMonthSignIn = {{1, 2}, {7}, 2};
    d.mRoleSevenDaySignIn.iDaySignedIDs = {1};
    d.mRoleBaseData.iCostExchangeCount = 1;
    d.mTaskData.WeekLivenessGettedIDs = {301};
    d.mTaskData.lWeekLiveness = 80;
    d.mTaskData.DayGettedIDs = {101};
    d.mTaskData.DayLivenessGettedIDs = {201};
    d.mTaskData.MainGettedIDs = {401};
    d.mTaskData.lDayAccCoin = {1, 2, 3, 4, 5, 6, 7, 8};
    d.mTaskData.lDayAccTaskFish = {9, 9};
    d.mTaskData.lAccCoin = {5};
    d.mTaskData.lDayLiveness = 40;
    d.mTaskData.iDayExchargeTimes = 2;
    d.mTaskData.iExchargeTimes = 6;
    d.mTaskData.iDayPayBigOnce = 500;
    d.mOnGameRewardData.iDayCount = 4;
    d.mRoleColorBoxGift.iBuyedIDs = {1};
    d.mRoleColor_A_BoxGift.iBuyedIDs = {2};
    d.mRoleMagicHuntBoxGift.iBuyedIDs = {3};
    d.mRoleGroundAdditionPackage.drDatas[1] = RoleGroundAdditionBase(1, 20);
    d.mRoleGroundScore.lScores.fill(11);
    d.mRoleGroundScore.lAdditions.fill(12);
    d.mRoleGroundScore.Rough2LuckyScore = 13;
    d.mRoleReliefPayment.iGettedCount = 2;
    d.mRoleSavingPot = {900, 50};
    d.mFacebookShareData = {1, 777};
    // Types 121 and 225 are cleared by the day tier, while 126 and 1 must survive it.
    d.mRoleItemPackage.drDatas[121] = RoleItemBase(121, 40, 10);
    d.mRoleItemPackage.drDatas[225] = RoleItemBase(225, 5, 0);
    d.mRoleItemPackage.drDatas[126] = RoleItemBase(126, 8, 8);
    d.mRoleItemPackage.drDatas[1] = RoleItemBase(1, 1000, 0);
    return d;
  }
};

}  // namespace

TEST_F(DailyResetTest, TheServerDayTurnsAtHalfPastFiveUtc) {
  // 2024-03-12 (a Tuesday): 17:29:59 UTC is 23:59:59 on the server, 17:30 is the next day.
  PlayerData& d = Filled(Utc(2024, 3, 12, 3));
  // The last second of the server day, so the stamp and the clock still fall on one date.
  SetNow(Utc(2024, 3, 12, 17, 29, 59));
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  EXPECT_EQ(d.mFreshDayTime, Utc(2024, 3, 12, 3)) << "same server day: nothing changes";
  EXPECT_EQ(d.mRoleReliefPayment.iGettedCount, 2);
  EXPECT_TRUE(Calls().empty());

  SetNow(Utc(2024, 3, 12, 17, 30, 0));
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  // The stamp takes the current time rather than midnight; later calls compare its server date
  // with today's.
  EXPECT_EQ(d.mFreshDayTime, Utc(2024, 3, 12, 17, 30, 0));
  EXPECT_EQ(d.mRoleReliefPayment.iGettedCount, 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"GroundRefreshRedPoint", "DayCross"}));
  // Neither the month nor the week changed.
  EXPECT_EQ(d.mRoleMonthSignIn.iDaySignedIDs.size(), 2u);
  EXPECT_EQ(d.mTaskData.lWeekLiveness, 80);

  // A value changed after the reset must outlive further calls that day, otherwise a player's
  // progress would vanish each time the check runs.
  Calls().clear();
  d.mRoleReliefPayment.iGettedCount = 1;
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  EXPECT_EQ(d.mRoleReliefPayment.iGettedCount, 1) << "the second call of the day does nothing";
  EXPECT_TRUE(Calls().empty());
}

TEST_F(DailyResetTest, TheDayTierClearsTodayAndKeepsTheRest) {
  PlayerData& d = Filled(Utc(2024, 3, 12, 3));
  // The chat send count lives in the chat manager and not in the player's record, yet it belongs
  // to the same daily reset. Its old timestamp of 1 must become the time of the reset.
  auto chatSettings = std::make_shared<WebResponse_GetWorldChatSettingsData>();
  chatSettings->SendCount = 5;
  chatSettings->SendCountTimestamp = 1;
  FriendChatManager::Instance().mWebResponse_GetWorldChatSettingsData = chatSettings;
  // Tuesday to Wednesday within one month, so the day tier runs alone.
  SetNow(Utc(2024, 3, 13, 3));
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  const TaskData_New& t = d.mTaskData;
  EXPECT_TRUE(t.DayGettedIDs.empty());
  EXPECT_TRUE(t.DayLivenessGettedIDs.empty());
  EXPECT_EQ(t.MainGettedIDs, std::vector<std::int32_t>{401});
  // The entries are zeroed in place: a list of 8 stays a list of 8, so code that indexes it keeps
  // working.
  EXPECT_EQ(t.lDayAccCoin, std::vector<std::int64_t>(8, 0)) << "lists keep their lengths";
  EXPECT_EQ(t.lDayAccTaskFish, std::vector<std::int64_t>(2, 0));
  EXPECT_EQ(t.lAccCoin, std::vector<std::int64_t>{5});
  EXPECT_EQ(t.lDayLiveness, 0);
  EXPECT_EQ(t.iDayExchargeTimes, 0);
  EXPECT_EQ(t.iExchargeTimes, 6);
  EXPECT_EQ(t.iDayPayBigOnce, 0);
  EXPECT_EQ(d.mOnGameRewardData.iDayCount, 0);
  EXPECT_TRUE(d.mRoleColorBoxGift.iBuyedIDs.empty());
  EXPECT_TRUE(d.mRoleColor_A_BoxGift.iBuyedIDs.empty());
  EXPECT_TRUE(d.mRoleMagicHuntBoxGift.iBuyedIDs.empty());
  ASSERT_EQ(d.mRoleGroundAdditionPackage.drDatas.count(1), 1u) << "the bonus entries stay";
  EXPECT_EQ(d.mRoleGroundAdditionPackage.drDatas[1].iValue, 0);
  EXPECT_EQ(d.mRoleGroundScore.lScores, (std::array<std::int64_t, 8>{}));
  EXPECT_EQ(d.mRoleGroundScore.lAdditions, (std::array<std::int64_t, 8>{}));
  // The only ground value of the record that lasts; the eight scores and their bonuses are cleared
  // around it.
  EXPECT_EQ(d.mRoleGroundScore.Rough2LuckyScore, 13);
  // The pot itself stays, and only the amount added today starts again.
  EXPECT_EQ(d.mRoleSavingPot.lPotNum, 900);
  EXPECT_EQ(d.mRoleSavingPot.lTodayAddNum, 0);
  EXPECT_EQ(d.mFacebookShareData.iSharedCount, 0);
  EXPECT_EQ(d.mFacebookShareData.lLastShareTime, 0);
  EXPECT_EQ(d.mRoleSevenDaySignIn.iDaySignedIDs, std::vector<std::int32_t>{1});
  // The colour items of the day go; other items stay; absent ones are not created.
  const auto& items = d.mRoleItemPackage.drDatas;
  EXPECT_EQ(items.at(121).lItemCount, 0);
  EXPECT_EQ(items.at(121).lBindCount, 0);
  EXPECT_EQ(items.at(225).lItemCount, 0);
  EXPECT_EQ(items.at(126).lItemCount, 8);
  EXPECT_EQ(items.at(1).lItemCount, 1000);
  EXPECT_EQ(items.count(123), 0u);
  const auto& chat = *FriendChatManager::Instance().mWebResponse_GetWorldChatSettingsData;
  EXPECT_EQ(chat.SendCount, 0);
  EXPECT_EQ(chat.SendCountTimestamp, Utc(2024, 3, 13, 3));
}

TEST_F(DailyResetTest, TheMonthTierRunsOnTheFirstOfAServerMonth) {
  struct Case {
    std::int64_t last, now;
    bool month;
  };
  // Server dates: 31 Jan -> 1 Feb (month), 1 Feb -> 2 Feb (not), 31 Dec -> 1 Jan (year).
  // 18:00 UTC is already the next server day.
  const Case cases[] = {{Utc(2024, 1, 31, 3), Utc(2024, 1, 31, 18), true},
                        {Utc(2024, 2, 1, 3), Utc(2024, 2, 2, 3), false},
                        {Utc(2023, 12, 31, 3), Utc(2024, 1, 1, 3), true}};
  // The clock goes backwards between cases, which does no harm because each one starts from its
  // own fresh record.
  for (const auto& c : cases) {
    PlayerData& d = Filled(c.last);
    SetNow(c.now);
    PlayerDataGLOBAL::FreshDayTimeCrossDeal();
    EXPECT_EQ(d.mRoleMonthSignIn.iDaySignedIDs.empty(), c.month) << c.now;
    EXPECT_EQ(d.mRoleMonthSignIn.iCumulativeSignedIDs.empty(), c.month);
    EXPECT_EQ(d.mRoleMonthSignIn.iRetroactivedCount, c.month ? 0 : 2);
    // The month tier restores the exchange count to the configured 3 instead of clearing it to 0.
    EXPECT_EQ(d.mRoleBaseData.iCostExchangeCount, c.month ? 3 : 1);
  }
}

TEST_F(DailyResetTest, TheWeekTierRunsOnceAWeekFromMonday) {
  struct Case {
    std::int64_t last, now;
    bool week;
  };
  // 2024-03-10 is a Sunday, 03-11 a Monday.
  const Case cases[] = {{Utc(2024, 3, 10, 3), Utc(2024, 3, 11, 3), true},
                        {Utc(2024, 3, 11, 3), Utc(2024, 3, 12, 3), false},
                        {Utc(2024, 3, 11, 3), Utc(2024, 3, 17, 3), false},
                        {Utc(2024, 3, 4, 3), Utc(2024, 3, 15, 3), true}};
  // The reset need not happen on a Monday. In the last case the player returns on Friday 15 March
  // after 4 March, and the week tier runs because Monday the 11th lies between. Monday to the
  // following Sunday is still one week.
  for (const auto& c : cases) {
    PlayerData& d = Filled(c.last);
    SetNow(c.now);
    PlayerDataGLOBAL::FreshDayTimeCrossDeal();
    EXPECT_EQ(d.mTaskData.WeekLivenessGettedIDs.empty(), c.week) << c.now;
    EXPECT_EQ(d.mTaskData.lWeekLiveness, c.week ? 0 : 80);
  }
  // Sunday 23:59 on the server is still the week of Monday 11 March.
  const auto sunday = GLOBAL::ToServerTime(Utc(2024, 3, 17, 17, 29));
  EXPECT_EQ(PlayerDataGLOBAL::MondayDate(sunday).ToString("yyyy-MM-dd HH:mm"), "2024-03-11 00:00");
  // One minute later it is Monday 00:00 on the server, and a Monday is the start of its own week.
  EXPECT_EQ(
      PlayerDataGLOBAL::MondayDate(GLOBAL::ToServerTime(Utc(2024, 3, 17, 17, 30))).ToString("yyyy-MM-dd"),
      "2024-03-18");
}

TEST_F(DailyResetTest, ARecordNeverResetRunsEveryTier) {
  // A stamp of 0 is a day in January 1970, which differs from today in date, month and week alike.
  PlayerData& d = Filled(0);
  SetNow(Utc(2024, 3, 12, 3));
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  EXPECT_TRUE(d.mRoleMonthSignIn.iDaySignedIDs.empty());
  EXPECT_TRUE(d.mTaskData.WeekLivenessGettedIDs.empty());
  EXPECT_TRUE(d.mTaskData.DayGettedIDs.empty());
  EXPECT_EQ(d.mFreshDayTime, Utc(2024, 3, 12, 3));
}

TEST_F(DailyResetTest, AStampAtTheEndOfTheRangeIsNoFault) {
  // The stamp lies far beyond any calendar date and in the future. Converting it must not fail,
  // and it counts as another day, so the record resets and gets a usable stamp again.
  PlayerData& d = Filled(INT64_MAX);
  SetNow(Utc(2024, 3, 12, 3));
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  EXPECT_EQ(d.mFreshDayTime, Utc(2024, 3, 12, 3));
  EXPECT_EQ(d.mRoleReliefPayment.iGettedCount, 0);
}

TEST_F(DailyResetTest, OperationsOnDayBoundValuesResetFirst) {
  PlayerData& d = Filled(Utc(2024, 3, 12, 3));
  SetNow(Utc(2024, 3, 13, 3));
  // Filled left 50 here. Merely asking for today's amount runs the pending reset first, so the
  // answer is 0.
  EXPECT_EQ(PlayerDataGLOBAL::SavingPotTodayAddedNum(), 0);
  // Set after the reset, so the second read of the same day must not clear it again.
  d.mRoleSavingPot.lTodayAddNum = 60;
  EXPECT_EQ(PlayerDataGLOBAL::SavingPotTodayAddedNum(), 60);
  EXPECT_EQ(PlayerDataGLOBAL::SavingPotPotNum(), 900);

  // This replaces the record, so d no longer refers to the current one. Its stamp is a day old
  // again, which makes the reward trigger the reset.
  Filled(Utc(2024, 3, 12, 3)).mRoleGroundScore.lScores[2] = 5;
  PlayerDataGLOBAL::SetRewardInPlayerData(RewardItemBase{500003, 7, false});
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleGroundScore.lScores[2], 7) << "yesterday's score goes first";
}

TEST_F(DailyResetTest, SecondsToTomorrow) {
  auto at = [](int h, int m, int s, int ms) {
    return *engine::DateTime::FromParts(2024, 3, 12, h, m, s, ms);
  };
  // 0.4 seconds remain and fractions are cut off, so the answer can be 0 before the day has
  // turned.
  EXPECT_EQ(PlayerDataGLOBAL::GetTomorrowSeconds(at(23, 59, 59, 600)), 0);
  // Exactly at midnight the whole day is still ahead, so this gives 86400 and not 0.
  EXPECT_EQ(PlayerDataGLOBAL::GetTomorrowSeconds(at(0, 0, 0, 0)), 86400);
  EXPECT_EQ(PlayerDataGLOBAL::GetTomorrowSeconds(at(12, 0, 0, 500)), 43199);
}
