// The task record as the player store reads, measures, rolls over and credits it: what each
// condition counts, the selectors of the counter lists, the stage rule, the stage rollover,
// rewards the item store does not keep, and the record's JSON keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_TaskConfig.h"
#include "net/web/RewardItemBase.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataJson.h"
#include "player/PlayerTestKit.h"

using playertest::Utc;

namespace {

// Builds one table row. The types used below are 1 for day tasks, 2 for day liveness chests, 3 for
// week liveness chests and 4 for main tasks. The sub type and the stage stay 0 for tasks that
// don't use them.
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

// Gives each test a fixed clock and a fresh player record. Tests write counters through mRecord
// and read the results through PlayerDataGLOBAL, which works on the same record.
class TaskRecordsTest : public playertest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ZR_ConstantConfig c;
    c.TimeZone = 650;
    // Main tasks can be claimed for seven days after registering; the stage test below checks the
    // exact edge.
    c.MainTaskShowDay = 7;
    UseConstants(c);
    SetNow(mNow);
    mRecord = &NewRecord();
    // Registers the player 86,400,000 ms, one day, before the fixed clock, well inside the seven
    // days, so main tasks aren't refused for their age unless a test moves this time.
    mRecord->mRoleBaseData.lRegisterTime = mNow - 86400000LL;
  }
  const std::int64_t mNow = Utc(2024, 5, 20, 9);
  // Points at the record in the player store, so it must not be used once a test has reset that
  // store.
  PlayerData* mRecord = nullptr;
};

// Each condition type against the counter the table names, for day and main tasks.
TEST_F(TaskRecordsTest, EachConditionReadsItsCounter) {
  // Day and total counters get different numbers, so a task that reads the wrong one of a pair
  // gives a wrong progress below.
  TaskData_New& t = mRecord->mTaskData;
  // Fish lists are indexed by sub type minus 10000: 10001 reads index 1 and finds 4 here, 10007
  // reads index 7 of the total list and finds 9. Sub type 10008 lies past the end of both lists
  // and 9999 gives -1, so both count 0.
  t.lDayAccTaskFish = {0, 4};
  t.lAccTaskFish = {0, 0, 0, 0, 0, 0, 0, 9};
  t.lDaySignin = 1;
  t.lSignin = 3;
  t.lDayAccLottery = 2;
  t.lAccLottery = 5;
  t.lDayAccCoin = {0, 0, 700};
  // Coin lists are indexed by sub type minus one: 3 reads index 2 and gives 30, 8 reads index 7
  // and gives 80. The ninth entry holds 90 on purpose, because sub type 9 must still count 0.
  t.lAccCoin = {10, 20, 30, 40, 50, 60, 70, 80, 90};
  t.lDayAccFish = 11;
  t.lAccFish = 12;
  t.iDayExchargeTimes = 2;
  t.iExchargeTimes = 6;
  t.iDayBuyMonthCardTimes = 1;
  t.iBuyMonthCardTimes = 2;
  t.iDayPayBigOnce = 500;
  t.iPayBigOnce = 900;
  // Condition 6 is the odd one out: a main task reads this cannon level, 40, while a day task
  // reads today's payment count, 2.
  mRecord->mRoleClassicCannonLevel.iLevel = 40;
  mRecord->mRoleVIPData.iLevel = 3;
  struct Case {
    int cond;
    std::int64_t sub;
    std::int64_t day, main;  // progress of a day and a main task
  };
  const Case cases[] = {
      {1, 10001, 4, 0}, {1, 10007, 0, 9}, {1, 10008, 0, 0}, {1, 9999, 0, 0}, {2, 0, 1, 3},
      {3, 0, 2, 5},     {4, 3, 700, 30},  {4, 8, 0, 80},    {4, 9, 0, 0},    {4, 0, 0, 0},
      {5, 0, 11, 12},   {6, 0, 2, 40},    {7, 0, 2, 6},     {8, 0, 1, 2},    {9, 0, 500, 900},
      {10, 0, 0, 3},    {11, 0, 0, 0},    {12, 0, 0, 0},    {18, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cond) + " sub " + std::to_string(c.sub));
    // Each case replaces the table with a day task and a main task that share the condition and
    // ask for 1. The main task is of stage 1, which fits a record whose Stage is 0, so being
    // claimable depends on the progress alone.
    Put<ZR_TaskConfigManager>(std::vector{Task(1, 1, c.cond, 1, c.sub), Task(2, 4, c.cond, 1, c.sub, 1)});
    EXPECT_EQ(PlayerDataGLOBAL::DayTaskProgress(1), c.day);
    EXPECT_EQ(PlayerDataGLOBAL::MainTaskProgress(2), c.main);
    EXPECT_EQ(PlayerDataGLOBAL::IsDayTaskCanGet(1), c.day >= 1);
    EXPECT_EQ(PlayerDataGLOBAL::IsMainTaskCanGet(2), c.main >= 1);
  }
  // A target of 0 would be met by any count, so the refusal can only come from the condition type.
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayTaskFinished(10, 0, 0)) << "from condition 10 no day task finishes";
  // Grows the list from three to nine entries and fills the new ones with 90, so that sub type 9
  // has an entry to read at index 8.
  t.lDayAccCoin.resize(9, 90);
  EXPECT_TRUE(PlayerDataGLOBAL::IsDayTaskFinished(4, 90, 9)) << "a day task's own test has no upper sub type";
  // The total list also holds 90 at index 8, so it is the upper limit on the sub type that refuses
  // here, not a missing entry.
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskFinished(4, 90, 9));
}

TEST_F(TaskRecordsTest, ADayCoinTaskOfSubTypeThreeIsClaimableAtItsTarget) {
  Put<ZR_TaskConfigManager>(std::vector{Task(7, 1, 4, 1000, 3)});
  TaskData_New& t = mRecord->mTaskData;
  // The neighbouring entries are far above the target of 1000. Reading any index but 2 would make
  // the task claimable too early.
  t.lDayAccCoin = {5000, 5000, 999};
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayTaskCanGet(7));
  t.lDayAccCoin[2] = 1000;
  EXPECT_TRUE(PlayerDataGLOBAL::IsDayTaskCanGet(7));
  EXPECT_EQ(PlayerDataGLOBAL::DayTaskProgress(7), 1000);
  // A short or absent list: unfinished, progress 0, and the list is not grown.
  t.lDayAccCoin = {5000, 5000};
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayTaskCanGet(7));
  EXPECT_EQ(PlayerDataGLOBAL::DayTaskProgress(7), 0);
  // A lookup past the end must not resize the list, since the record would then change just by
  // being read.
  EXPECT_EQ(t.lDayAccCoin.size(), 2u);
  t.lDayAccCoin.clear();
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayTaskCanGet(7));
  EXPECT_TRUE(t.lDayAccCoin.empty());
}

TEST_F(TaskRecordsTest, ADayCannonTaskCountsTodaysPaymentsAtAnyCannonLevel) {
  Put<ZR_TaskConfigManager>(std::vector{Task(8, 1, 6, 2)});
  // The level starts below the target of 2 and is later raised far above it; the answer must
  // follow the payments in both cases.
  mRecord->mRoleClassicCannonLevel.iLevel = 1;
  // Each call adds one to today's payment count whatever the price, so two calls reach the target.
  PlayerDataGLOBAL::PaySuccessPrice(100);
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayTaskCanGet(8));
  PlayerDataGLOBAL::PaySuccessPrice(100);
  EXPECT_TRUE(PlayerDataGLOBAL::IsDayTaskCanGet(8));
  EXPECT_EQ(PlayerDataGLOBAL::DayTaskProgress(8), 2);
  mRecord->mRoleClassicCannonLevel.iLevel = 1000;
  mRecord->mTaskData.iDayExchargeTimes = 1;
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayTaskCanGet(8)) << "the cannon level does not count";
}

TEST_F(TaskRecordsTest, AMainTaskWaitsForItsStageAndItsDays) {
  // The table counts stages from 1 and the record from 0: a task of stage 2 is open while the
  // record's Stage is 1. Both tasks ask for 10 fish and the record has 50, so only the stage and
  // the days decide.
  Put<ZR_TaskConfigManager>(std::vector{Task(20, 4, 5, 10, 0, 2), Task(21, 4, 5, 10, 0, 1)});
  mRecord->mTaskData.lAccFish = 50;
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskCanGet(20)) << "stage 2 while Stage is 0";
  EXPECT_TRUE(PlayerDataGLOBAL::IsMainTaskCanGet(21));
  mRecord->mTaskData.Stage = 1;
  EXPECT_TRUE(PlayerDataGLOBAL::IsMainTaskCanGet(20));
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskCanGet(21));
  // The window counts whole seconds since registering, cut down: 1 ms short of seven days is
  // still in, seven days are out.
  mRecord->mRoleBaseData.lRegisterTime = mNow - 7 * 86400000LL + 1;
  // The age is 604,799,999 ms, which cuts down to 604,799 s, one second below the 604,800 s of
  // seven days.
  EXPECT_TRUE(PlayerDataGLOBAL::IsMainTaskCanGet(20));
  mRecord->mRoleBaseData.lRegisterTime = mNow - 7 * 86400000LL;
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskCanGet(20));
}

TEST_F(TaskRecordsTest, ChestsNeedAConditionTypeFromOneToEleven) {
  // Both liveness counts equal the chests' target of 100, which leaves the condition type as the
  // only thing that can close a chest.
  mRecord->mTaskData.lDayLiveness = 100;
  mRecord->mTaskData.lWeekLiveness = 100;
  struct Case {
    int cond;
    bool open;
  };
  // Takes the two values on each edge of the accepted range: 0 and 1, then 11 and 12.
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{11, true}, Case{12, false}}) {
    SCOPED_TRACE(c.cond);
    Put<ZR_TaskConfigManager>(std::vector{Task(30, 2, c.cond, 100), Task(31, 3, c.cond, 100)});
    EXPECT_EQ(PlayerDataGLOBAL::IsDayLivenessTaskCanGet(30), c.open);
    EXPECT_EQ(PlayerDataGLOBAL::IsWeekLivenessTaskCanGet(31), c.open);
  }
}

TEST_F(TaskRecordsTest, TheStageRolloverZeroesTheStageCountersAndKeepsTheLists) {
  // Fills the totals and the day counters with non-zero values, so a counter that is zeroed, or
  // left alone, by mistake can be told apart.
  TaskData_New& t = mRecord->mTaskData;
  t.lAccLottery = 3;
  t.lDayAccLottery = 3;
  t.lAccFish = 40;
  t.lDayAccFish = 40;
  t.lAccTaskFish = {1, 2, 3};
  t.lDayAccTaskFish = {1, 2, 3};
  t.lAccCoin = {100, 200};
  t.lDayAccCoin = {100, 200};
  t.lSignin = 2;
  t.lDaySignin = 1;
  t.iExchargeTimes = 4;
  t.iDayExchargeTimes = 1;
  t.iBuyMonthCardTimes = 1;
  t.iDayBuyMonthCardTimes = 1;
  t.iPayBigOnce = 900;
  t.iDayPayBigOnce = 900;
  t.lDayLiveness = 30;
  t.MainGettedIDs = {21};
  t.Stage = 0;
  PlayerDataGLOBAL::MainTaskStageRollover();
  EXPECT_EQ(t.lAccLottery, 0);
  EXPECT_EQ(t.lAccFish, 0);
  // The entries are set to zero in place and the list keeps its three elements; an emptied list
  // would fail here.
  EXPECT_EQ(t.lAccTaskFish, (std::vector<std::int64_t>{0, 0, 0}));
  EXPECT_EQ(t.lAccCoin, (std::vector<std::int64_t>{0, 0}));
  EXPECT_EQ(t.lSignin, 0);
  EXPECT_EQ(t.iExchargeTimes, 0);
  EXPECT_EQ(t.iBuyMonthCardTimes, 0);
  EXPECT_EQ(t.iPayBigOnce, 0);
  EXPECT_EQ(t.Stage, 1);
  // The day counters and the claimed ids are the daily reset's.
  EXPECT_EQ(t.lDayAccLottery, 3);
  EXPECT_EQ(t.lDayAccFish, 40);
  EXPECT_EQ(t.lDayAccTaskFish, (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(t.lDayAccCoin, (std::vector<std::int64_t>{100, 200}));
  EXPECT_EQ(t.lDaySignin, 1);
  EXPECT_EQ(t.iDayExchargeTimes, 1);
  EXPECT_EQ(t.iDayPayBigOnce, 900);
  EXPECT_EQ(t.lDayLiveness, 30);
  EXPECT_EQ(t.MainGettedIDs, std::vector<std::int32_t>{21});

  // A stage-2 sign-in task counts only the sign-ins after the rollover.
  Put<ZR_TaskConfigManager>(std::vector{Task(22, 4, 2, 1, 0, 2)});
  // Before the rollover the count was 2, enough for the target of 1. The refusal shows that
  // earlier sign-ins no longer count.
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskCanGet(22));
  t.lSignin = 1;
  EXPECT_TRUE(PlayerDataGLOBAL::IsMainTaskCanGet(22));

  // From here on mRecord and t refer to a record that is gone, so this step has to stay last.
  PlayerDataGLOBAL::mPlayerData.reset();
  PlayerDataGLOBAL::MainTaskStageRollover();  // no record: nothing
}

TEST_F(TaskRecordsTest, ALivenessRewardCreditsNothingToTheItemStore) {
  // Pins the number of the enum value, because the lookup at the end of the test uses 300000
  // directly.
  ASSERT_EQ(static_cast<int>(EItemType::Liveness), 300000);
  // Comparing the written JSON of the whole record catches a change in any field it writes, not
  // just in the item package.
  const PlayerJson before = PlayerDataJson::Write(*mRecord);
  PlayerDataGLOBAL::SetRewardInPlayerData(
      std::vector<RewardItemBase>{RewardItemBase(static_cast<int>(EItemType::Liveness), 50, true)});
  EXPECT_EQ(PlayerDataJson::Write(*PlayerDataGLOBAL::mPlayerData), before);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleItemPackage.drDatas.count(300000), 0u);
}

TEST_F(TaskRecordsTest, TheRecordReadsFromThePlayerRecordAndTheTaskSync) {
  // The values run from 1 to 35 without a repeat, so two keys that were swapped or read into the
  // wrong field show up as a wrong number.
  const char* task = R"({"DayGettedIDs":[1,2],"MainGettedIDs":[3],"DayLivenessGettedIDs":[4],
    "WeekLivenessGettedIDs":[5],"NoviceGettedIDs":[6],"lAccLottery":7,"lDayAccLottery":8,"lAccFish":9,
    "lDayAccFish":10,"lAccTaskFish":[11,12],"lDayAccTaskFish":[13],"lAccCoin":[14],"lDayAccCoin":[15,16],
    "lDayLiveness":17,"lWeekLiveness":18,"lSignin":19,"lDaySignin":20,"iExchargeTimes":21,
    "iDayExchargeTimes":22,"iBuyMonthCardTimes":23,"iDayBuyMonthCardTimes":24,"iPayBigOnce":25,
    "iDayPayBigOnce":26,"lGroundFire":27,"Stage":28,"NoviceStage":29,"iLockUseCount":30,
    "iFrostUseCount":31,"iWildUseCount":32,"iShadowCopyUseCount":33,"lAccNoviceGoldFish":34,
    "lAccNoviceAllFish":35})";
  auto player = PlayerDataJson::ParseJson(std::string(R"({"mTaskData":)") + task + "}");
  ASSERT_TRUE(player.has_value());
  std::optional<PlayerData> record = PlayerDataJson::Read<PlayerData>(*player);
  ASSERT_TRUE(record.has_value());
  const TaskData_New& t = record->mTaskData;
  EXPECT_EQ(t.DayGettedIDs, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(t.MainGettedIDs, std::vector<std::int32_t>{3});
  EXPECT_EQ(t.DayLivenessGettedIDs, std::vector<std::int32_t>{4});
  EXPECT_EQ(t.WeekLivenessGettedIDs, std::vector<std::int32_t>{5});
  EXPECT_EQ(t.NoviceGettedIDs, std::vector<std::int32_t>{6});
  EXPECT_EQ(t.lAccTaskFish, (std::vector<std::int64_t>{11, 12}));
  EXPECT_EQ(t.lDayAccTaskFish, std::vector<std::int64_t>{13});
  EXPECT_EQ(t.lAccCoin, std::vector<std::int64_t>{14});
  EXPECT_EQ(t.lDayAccCoin, (std::vector<std::int64_t>{15, 16}));
  // Listed in the order of their values in the JSON above, because the expected list is built by
  // counting upwards.
  const std::vector<std::int64_t> scalars = {t.lAccLottery,
                                             t.lDayAccLottery,
                                             t.lAccFish,
                                             t.lDayAccFish,
                                             t.lDayLiveness,
                                             t.lWeekLiveness,
                                             t.lSignin,
                                             t.lDaySignin,
                                             t.iExchargeTimes,
                                             t.iDayExchargeTimes,
                                             t.iBuyMonthCardTimes,
                                             t.iDayBuyMonthCardTimes,
                                             t.iPayBigOnce,
                                             t.iDayPayBigOnce,
                                             t.lGroundFire,
                                             t.Stage,
                                             t.NoviceStage,
                                             t.iLockUseCount,
                                             t.iFrostUseCount,
                                             t.iWildUseCount,
                                             t.iShadowCopyUseCount,
                                             t.lAccNoviceGoldFish,
                                             t.lAccNoviceAllFish};
  std::vector<std::int64_t> expected;
  // The scalars are 7 to 35 without 11 to 16, which sit in the fish and coin lists: 29 numbers
  // less 6 leave 23.
  for (std::int64_t v = 7; v <= 35; ++v)
    if (v < 11 || v > 16) expected.push_back(v);
  EXPECT_EQ(scalars, expected);

  // The task sync carries the same record under "TaskData".
  std::optional<WebResponse_RoleTaskSyncData> sync =
      WebParse<WebResponse_RoleTaskSyncData>(std::string(R"({"TaskData":)") + task + "}");
  ASSERT_TRUE(sync.has_value());
  // The response is parsed first and keeps the task record as JSON; a second read turns that into
  // the record type.
  std::optional<TaskData_New> synced = PlayerDataJson::Read<TaskData_New>(sync->TaskData);
  ASSERT_TRUE(synced.has_value());
  EXPECT_EQ(PlayerDataJson::Write(*synced), PlayerDataJson::Write(t));

  // Absent lists read as empty ones: every list task is unfinished with progress 0.
  auto bare = PlayerDataJson::ParseJson(R"({"mTaskData":{"Stage":0,"lAccFish":3}})");
  ASSERT_TRUE(bare.has_value());
  std::optional<PlayerData> empty = PlayerDataJson::Read<PlayerData>(*bare);
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->mTaskData.lAccTaskFish.empty());
  EXPECT_TRUE(empty->mTaskData.lDayAccCoin.empty());
  EXPECT_TRUE(empty->mTaskData.DayGettedIDs.empty());
  EXPECT_EQ(empty->mTaskData.lAccFish, 3);
  *PlayerDataGLOBAL::mPlayerData = *empty;
  // Both targets are 0, so a missing entry treated as a count of 0 would finish the day task. A
  // list without the entry must count as unfinished whatever the target. Sub types 10000 and 1
  // both select index 0.
  Put<ZR_TaskConfigManager>(std::vector{Task(40, 1, 1, 0, 10000), Task(41, 4, 4, 0, 1, 1)});
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayTaskCanGet(40));
  EXPECT_FALSE(PlayerDataGLOBAL::IsMainTaskCanGet(41));
  EXPECT_EQ(PlayerDataGLOBAL::MainTaskProgress(41), 0);
  // Asking for the progress has not added an entry to the list.
  EXPECT_TRUE(PlayerDataGLOBAL::mPlayerData->mTaskData.lAccCoin.empty());
}

}  // namespace
