// Task claims and progress, relief, piggy bank and free exchanges.

#include <gtest/gtest.h>

#include "tables/ZR_StringCfg.h"
#include "tables/ZR_TaskConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "popups/SystemTipsWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerTestKit.h"

using playertest::Calls;
using playertest::Utc;
using V = std::vector<std::string>;

namespace {

// Builds a table row with the target value before the subtype: Task(3, 1, 4, 1, 8) is row 3 of
// task type 1, condition 4, target 1, subtype 8. Subtype and stage stay 0 unless given.
ZR_TaskConfig Task(int id, int type, int cond, std::int64_t value, std::int64_t sub = 0, int stage = 0) {
  ZR_TaskConfig t;
  t.TaskID = id;
  t.TaskType = type;
  t.TaskConditionType = cond;
  t.TaskConditionValue = value;
  t.TaskConditionSubType = sub;
  t.Stage = stage;
  return t;
}

class PredicatesTest : public playertest::PlayerTest {
 protected:
  // The zone and the clock are set before NewRecord, because the record is reset for the server
  // day they define. Registration lies two days back, inside the seven days of MainTaskShowDay, so
  // the main task cases start with their tasks on show.
  void SetUp() override {
    PlayerTest::SetUp();
    ZR_ConstantConfig c;
    c.TimeZone = 650;
    c.MainTaskShowDay = 7;
    c.ReliefPaymentItemNumLimit = 1000;
    UseConstants(c);
    SetNow(mNow);
    mRecord = &NewRecord();
    mRecord->mRoleBaseData.lRegisterTime = mNow - 2 * 86400000LL;
  }
  const std::int64_t mNow = Utc(2024, 3, 12, 6);
  PlayerData* mRecord = nullptr;
};

}  // namespace

TEST_F(PredicatesTest, DayTaskCounters) {
  TaskData_New& t = mRecord->mTaskData;
  // Subtypes of condition 1 start at 10000: 10003 reads the fourth entry, 5, and 10004 is already
  // past this list. Condition 4 counts from 1, so subtype 9 reads the ninth coin entry.
  t.lDayAccTaskFish = {0, 0, 0, 5};
  t.lDayAccCoin = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  t.iDayExchargeTimes = 2;
  t.lDaySignin = 1;
  struct Case {
    int cond;
    std::int64_t value, sub;
    bool finished;
  };
  // A target of 0 would be met by any counter that is found, so the false rows with value 0 prove
  // that a subtype outside the list, or a condition such as 10 or 11, is refused outright and not
  // read as a count of 0.
  const Case cases[] = {
      {1, 5, 10003, true}, {1, 6, 10003, false}, {1, 0, 10008, false}, {1, 0, 10004, false},  // past the list
      {1, 0, 9999, false}, {4, 9, 9, true},      {4, 0, 10, false},    {4, 0, 0, false},
      {6, 2, 0, true},     {7, 2, 0, true},      {6, 3, 0, false},     {2, 1, 0, true},
      {10, 0, 0, false},   {11, 0, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlayerDataGLOBAL::IsDayTaskFinished(c.cond, c.value, c.sub), c.finished)
        << c.cond << " " << c.value << " " << c.sub;

  // Rows 2 and 3 differ only in subtype. The finished check above accepts coin subtype 9, while
  // the progress of row 2 with that subtype stays 0; row 3 shows the eighth entry, 8, uncapped by
  // its target of 1.
  Put<ZR_TaskConfigManager>(std::vector{Task(1, 1, 6, 2), Task(2, 1, 4, 1, 9), Task(3, 1, 4, 1, 8),
                                        Task(4, 4, 6, 2), Task(5, 1, 1, 1, 10003)});
  EXPECT_TRUE(PlayerDataGLOBAL::IsDayTaskCanGet(1)) << "two payments today";
  EXPECT_EQ(PlayerDataGLOBAL::DayTaskProgress(1), 2);
  EXPECT_EQ(PlayerDataGLOBAL::DayTaskProgress(2), 0) << "progress reads coin subtypes 1 to 8 only";
  EXPECT_EQ(PlayerDataGLOBAL::DayTaskProgress(3), 8);
  EXPECT_EQ(PlayerDataGLOBAL::DayTaskProgress(5), 5);
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayTaskCanGet(4)) << "a main task row is no day task";
  EXPECT_EQ(PlayerDataGLOBAL::DayTaskProgress(4), 0);
  // The counters still meet the target here, so it is the claimed list alone that turns the task
  // down.
  t.DayGettedIDs = {1};
  EXPECT_TRUE(PlayerDataGLOBAL::IsDayTaskGetted(1));
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayTaskCanGet(1));
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayTaskCanGet(77)) << "no row";
}

TEST_F(PredicatesTest, LivenessChests) {
  mRecord->mTaskData.lDayLiveness = 60;
  mRecord->mTaskData.lWeekLiveness = 300;
  // The targets sit on the edges: 60 of 60 and 300 of 300 can be claimed, 301 cannot. Rows 22 and
  // 33 ask for only 10, so their refusal comes from the condition type and the task type, not from
  // the liveness.
  Put<ZR_TaskConfigManager>(std::vector{Task(21, 2, 11, 60), Task(22, 2, 12, 10), Task(31, 3, 1, 301),
                                        Task(32, 3, 1, 300), Task(33, 2, 1, 10)});
  EXPECT_TRUE(PlayerDataGLOBAL::IsDayLivenessTaskCanGet(21));
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayLivenessTaskCanGet(22)) << "condition types 1 to 11 only";
  EXPECT_FALSE(PlayerDataGLOBAL::IsWeekLivenessTaskCanGet(31));
  EXPECT_TRUE(PlayerDataGLOBAL::IsWeekLivenessTaskCanGet(32));
  EXPECT_FALSE(PlayerDataGLOBAL::IsWeekLivenessTaskCanGet(33)) << "a day chest is not a week chest";
  mRecord->mTaskData.WeekLivenessGettedIDs = {32};
  EXPECT_FALSE(PlayerDataGLOBAL::IsWeekLivenessTaskCanGet(32));
}

TEST_F(PredicatesTest, MainTasksRunInStagesForTheFirstDays) {
  // A row of stage 3 opens when the record's stage is 2, and a row of stage 2 when it is 1: the
  // record holds the stage already done.
  Put<ZR_TaskConfigManager>(std::vector{Task(41, 4, 5, 100, 0, 3), Task(42, 4, 10, 2, 0, 2),
                                        Task(43, 4, 4, 3, 8, 3), Task(44, 4, 1, 1, 10007, 3)});
  TaskData_New& t = mRecord->mTaskData;
  t.lAccFish = 100;
  t.Stage = 1;
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskCanGet(41)) << "stage 3 waits for stage 2";
  t.Stage = 2;
  EXPECT_TRUE(PlayerDataGLOBAL::IsMainTaskCanGet(41));
  EXPECT_EQ(PlayerDataGLOBAL::MainTaskProgress(41), 100);
  t.lAccFish = 99;
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskCanGet(41));
  // The counter is put back to its target, so that the registration time is the only thing left to
  // refuse the task.
  t.lAccFish = 100;
  mRecord->mRoleBaseData.lRegisterTime = mNow - 7 * 86400000LL;
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskCanGet(41)) << "shown only during the first seven days";
  // Exactly seven days after registration the task is gone; one second short of that it is still
  // on show.
  mRecord->mRoleBaseData.lRegisterTime = mNow - 7 * 86400000LL + 1000;
  EXPECT_TRUE(PlayerDataGLOBAL::IsMainTaskCanGet(41));
  t.MainGettedIDs = {41};
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskCanGet(41));

  mRecord->mRoleVIPData.iLevel = 2;
  t.Stage = 1;
  EXPECT_TRUE(PlayerDataGLOBAL::IsMainTaskCanGet(42)) << "condition 10 reads the VIP level";
  // Eight entries each, so coin subtype 8 and fish subtype 10007 both read the last one. Subtype
  // 9, asked for below, has no entry and is not finished.
  t.lAccCoin = std::vector<std::int64_t>(8, 3);
  t.lAccTaskFish = std::vector<std::int64_t>(8, 1);
  EXPECT_EQ(PlayerDataGLOBAL::MainTaskProgress(43), 3);
  EXPECT_EQ(PlayerDataGLOBAL::MainTaskProgress(44), 1);
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskFinished(4, 1, 9));
  EXPECT_TRUE(PlayerDataGLOBAL::IsMainTaskFinished(6, 1, 0)) << "the classic cannon level";
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskFinished(12, 0, 0));
  // Row 42 was claimable a few lines above with the same stage and VIP level, so only the
  // registration time can turn it down. Subtracting INT64_MIN from the clock would overflow a
  // signed 64-bit value.
  mRecord->mRoleBaseData.lRegisterTime = INT64_MIN;  // no overflow in the day count
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskCanGet(42));
}

TEST_F(PredicatesTest, NoviceTasks) {
  Put<ZR_TaskConfigManager>(
      std::vector{Task(51, 5, 13, 2, 0, 1), Task(52, 5, 18, 10, 0, 2), Task(53, 1, 2, 0)});
  TaskData_New& t = mRecord->mTaskData;
  // Row 51 is complete at 2 of 2, while row 52 stands at 4 of 10 and also waits for its stage. The
  // call without an id asks whether any novice task can be claimed.
  t.iLockUseCount = 2;
  t.lAccNoviceAllFish = 4;
  EXPECT_TRUE(PlayerDataGLOBAL::IsNoviceTaskCanGet(51));
  EXPECT_FALSE(PlayerDataGLOBAL::IsNoviceTaskCanGet(52)) << "the next stage only";
  EXPECT_TRUE(PlayerDataGLOBAL::IsNoviceTaskCanGet());
  EXPECT_EQ(PlayerDataGLOBAL::NoviceTaskProgress(52), 4);
  EXPECT_EQ(PlayerDataGLOBAL::NoviceTaskProgress(53), 0);
  EXPECT_FALSE(PlayerDataGLOBAL::IsNoviceTaskAllFinished());
  t.NoviceGettedIDs = {51};
  // Stage 1 now opens row 52, but its counter is still 4 of 10, so nothing can be claimed.
  t.NoviceStage = 1;
  EXPECT_FALSE(PlayerDataGLOBAL::IsNoviceTaskCanGet());
  t.NoviceGettedIDs = {51, 52};
  EXPECT_TRUE(PlayerDataGLOBAL::IsNoviceTaskAllFinished());

  t.NoviceGettedIDs.clear();
  t.NoviceStage = 0;
  t.lAccNoviceAllFish = 10;
  // Both counters meet their targets and the claimed list is empty, so the stage value 10000 alone
  // marks the novice tasks as finished and closes every claim.
  t.NoviceStage = 10000;
  EXPECT_TRUE(PlayerDataGLOBAL::IsNoviceTaskAllFinished());
  EXPECT_FALSE(PlayerDataGLOBAL::IsNoviceTaskCanGet()) << "whatever the lists hold";
}

TEST_F(PredicatesTest, ReliefAndFreeExchanges) {
  ZR_VIPLevelConfig vip;
  vip.VIPLv = 0;
  vip.ReliefPaymentCount = 3;
  vip.MagicGoldExchangeCount = 2;
  Put<ZR_VIPLevelConfigManager>(std::vector{vip});
  ZR_StringCfg used, rich;
  used.ID = 110;
  used.Content_MW = "used-up";
  rich.ID = 111;
  rich.Content_MW = "too-rich";
  Put<ZR_StringCfgManager>(std::vector{used, rich});
  auto& tips = SystemTipsWndController::Instance();
  // Reads the pending tip as text/show time and resets it, so each call reports only what was
  // raised since the one before. An empty string means that no tip was raised.
  auto shown = [&] {
    std::string s = tips.mMsg.updateWnd
                        ? tips.mMsg.content + "/" + std::to_string(static_cast<int>(tips.mMsg.showTime))
                        : "";
    tips.mMsg.Reset();
    return s;
  };
  mRecord->mRoleReliefPayment.iGettedCount = 2;
  mRecord->mRoleItemPackage.drDatas[1] = RoleItemBase(1, 999, 0);
  EXPECT_TRUE(PlayerDataGLOBAL::IsReliefPaymentCanGet(true));
  EXPECT_EQ(shown(), "");
  // The limit itself is too much: 999 of item 1 passes and 1000 is refused. The argument decides
  // only whether a tip is raised, not the answer.
  mRecord->mRoleItemPackage.drDatas[1].lItemCount = 1000;
  EXPECT_FALSE(PlayerDataGLOBAL::IsReliefPaymentCanGet(false));
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(PlayerDataGLOBAL::IsReliefPaymentCanGet(true));
  EXPECT_EQ(shown(), "too-rich/2");
  EXPECT_EQ(PlayerDataGLOBAL::ReliefPaymentLessCount(), 1);

  Calls().clear();
  // Five taken of three allowed would leave -2 without the floor at 0. The item count goes to 0 so
  // that only the used-up count can refuse.
  mRecord->mRoleReliefPayment.iGettedCount = 5;
  mRecord->mRoleItemPackage.drDatas[1].lItemCount = 0;
  EXPECT_FALSE(PlayerDataGLOBAL::IsReliefPaymentCanGet(true));
  EXPECT_EQ(shown(), "used-up/2");
  EXPECT_EQ(PlayerDataGLOBAL::ReliefPaymentLessCount(), 0) << "never below 0";

  mRecord->mRoleMagicGoldExchange.iExchangedCount = 1;
  EXPECT_EQ(PlayerDataGLOBAL::MagicGoldExchangeFreeCount(), 1);
  mRecord->mRoleMagicGoldExchange.iExchangedCount = 9;
  EXPECT_EQ(PlayerDataGLOBAL::MagicGoldExchangeFreeCount(), 0);

  // A VIP level without a row: no relief, no free exchange, and no message.
  Calls().clear();
  mRecord->mRoleVIPData.iLevel = 4;
  mRecord->mRoleReliefPayment.iGettedCount = 0;
  EXPECT_FALSE(PlayerDataGLOBAL::IsReliefPaymentCanGet(true));
  EXPECT_EQ(PlayerDataGLOBAL::ReliefPaymentLessCount(), 0);
  EXPECT_EQ(PlayerDataGLOBAL::MagicGoldExchangeFreeCount(), 0);
  EXPECT_EQ(shown(), "");
}

TEST_F(PredicatesTest, ReliefCountsOfYesterdayAreResetFirst) {
  ZR_VIPLevelConfig vip;
  vip.ReliefPaymentCount = 3;
  Put<ZR_VIPLevelConfigManager>(std::vector{vip});
  mRecord->mRoleReliefPayment.iGettedCount = 3;
  // The record was last reset a day ago, so asking for the remaining count first sets the three
  // taken back to 0, which gives 3 - 0 = 3. Without that reset the answer would be 0.
  mRecord->mFreshDayTime = mNow - 86400000LL;
  EXPECT_EQ(PlayerDataGLOBAL::ReliefPaymentLessCount(), 3);
}

TEST_F(PredicatesTest, MonthCardAndAutoFireFollowTheServerClock) {
  // The two limits treat equality differently: a month card is still valid at its end time, while
  // auto fire has already stopped at its own.
  mRecord->mRoleMonthCard.lValidTime = mNow;
  mRecord->mRoleBaseData.lAutoFireEndTime = mNow;
  EXPECT_TRUE(PlayerDataGLOBAL::IsMonthCard());
  EXPECT_FALSE(PlayerDataGLOBAL::CanAutoFire());
  Frames(1, 0.5);  // the stamp advances with real time
  EXPECT_FALSE(PlayerDataGLOBAL::IsMonthCard());
  // After half a second the stamp reads mNow + 500, so an end at mNow + 501 is one millisecond
  // ahead.
  mRecord->mRoleBaseData.lAutoFireEndTime = mNow + 501;
  EXPECT_TRUE(PlayerDataGLOBAL::CanAutoFire());
}
