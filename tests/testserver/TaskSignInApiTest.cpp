// The test server's seven-day sign-in (1003 types 1 and 2), the month card's paid order, and
// the task actions (1012 sync, 1010 claims) by HTTP and by the room socket's common logic.

#include <chrono>

#include "net/web/WebTaskActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataJson.h"
#include "testserver/LobbyApiKit.h"

namespace testservertest {
namespace {

using namespace lobbyapi;

// Drives the test server's web actions as a client would and checks both the replies and the
// account record the server keeps. The fixture replaces the server's sign-in and task rules with
// small tables, so each expected reward follows from the numbers set here. Tests move an account
// forward by editing its stored record, for instance its registration time or task counters,
// instead of waiting or playing. They then send actions in an order that matters, since each claim
// changes what the next one may do.
constexpr std::int64_t kDay = 86400000;

// Milliseconds since the epoch by the system clock, the unit of kDay and of the month card's end
// time it is compared with.
std::int64_t WallNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Only the first reward slot is filled. Stage is set for the type 4 rows alone, liveness for the
// type 1 rows alone.
ZR_TaskConfig Task(int id, int type, int condition, std::int64_t value, int stage = 0, int liveness = 0,
                   int rewardType = 0, std::int64_t rewardNum = 0) {
  ZR_TaskConfig row;
  row.TaskID = id;
  row.TaskType = type;
  row.TaskConditionType = condition;
  row.TaskConditionValue = value;
  row.Stage = stage;
  row.Liveness = liveness;
  row.Reward1ItemType = rewardType;
  row.Reward1ItemNum = rewardNum;
  return row;
}

class TaskSignInApiTest : public LobbyApiTest {
 protected:
  // The base set-up comes first: the rules need its server, and the account lookup needs its
  // session.
  void SetUp() override {
    LobbyApiTest::SetUp();
    testserver::WebApi::SignInRules rules;
    for (int d = 1; d <= 7; ++d) {
      ZR_SigninConfig row;
      row.SignInID = d;
      row.SignInType = 1;
      row.DayNum = d;
      row.ItemReward1Type = 1;
      // The reward grows with the day, so a wrong row would show in the amount: day 1 pays 1000,
      // day 2 pays 2000.
      row.ItemReward1Num = 1000 * d;
      rules.rows.push_back(row);
    }
    ZR_SigninConfig chest;
    chest.SignInID = 11;
    chest.SignInType = 2;
    // For a chest row this is the number of signed days it needs, so two daily sign-ins open it.
    chest.DayNum = 2;
    chest.ItemReward1Type = 2;
    chest.ItemReward1Num = 10;
    rules.rows.push_back(chest);
    rules.monthCardDays = 30;
    // The values interlock: task 1 gives 20 liveness, just what chest 21 asks for. Tasks 101 and
    // 102 make up stage 1, and 201 stands alone in stage 2.
    rules.tasks = {Task(1, 1, 5, 100, 0, 20, 1, 500), Task(2, 1, 3, 2, 0, 10, 1, 300),
                   Task(21, 2, 0, 20, 0, 0, 2, 5),     Task(101, 4, 5, 50, 1, 0, 1, 100),
                   Task(102, 4, 2, 1, 1, 0, 2, 1),      Task(201, 4, 5, 10, 2, 0, 1, 100)};
    mServer->Web().SetSignInRules(rules);
    // The room socket's entry point takes a user ID, not a web session.
    mAccount = AccountOf(mA).player.mUserID;
  }
  // A copy of the record as it is now; take a new one after each action that changes it.
  PlayerData Data() { return AccountOf(mA).player; }
  void Edit(const std::function<void(PlayerData&)>& edit) {
    ASSERT_TRUE(
        mServer->Web().EditAccount(AccountOf(mA).account, [&](testserver::WebApi::Account& a) { edit(a.player); }));
  }
  std::uint32_t mAccount = 0;
};

TEST_F(TaskSignInApiTest, SevenDaySignInIsForTodaysRowAndChestsForEnoughDays) {
  EXPECT_EQ(Do(mA, EActionID::SignIn, {{"SignInType", 1}, {"SignInID", 2}}).errorCode, NetErrorCode::ParError)
      << "day 2 on the registration day";
  // No day is signed yet, and the chest needs two.
  EXPECT_EQ(Do(mA, EActionID::SignIn, {{"SignInType", 2}, {"SignInID", 11}}).errorCode, NetErrorCode::ParError);
  const std::int64_t gold = Owned(mA, 1);
  Reply day1 = Do(mA, EActionID::SignIn, {{"SignInType", 1}, {"SignInID", 1}});
  ASSERT_EQ(day1.errorCode, 0u) << day1.data.dump();
  EXPECT_EQ(day1.data["SignInID"], 1);
  EXPECT_EQ(Owned(mA, 1), gold + 1000);
  EXPECT_EQ(Do(mA, EActionID::SignIn, {{"SignInType", 1}, {"SignInID", 1}}).errorCode,
            NetErrorCode::RewardAlreadyClaimed);
  // A day later (the registration moved back a day): day 2, then the chest.
  Edit([](PlayerData& p) { p.mRoleBaseData.lRegisterTime -= kDay; });
  ASSERT_EQ(Do(mA, EActionID::SignIn, {{"SignInType", 1}, {"SignInID", 2}}).errorCode, 0u);
  ASSERT_EQ(Do(mA, EActionID::SignIn, {{"SignInType", 2}, {"SignInID", 11}}).errorCode, 0u);
  EXPECT_EQ(Do(mA, EActionID::SignIn, {{"SignInType", 2}, {"SignInID", 11}}).errorCode,
            NetErrorCode::RewardAlreadyClaimed);
  const PlayerData d = Data();
  EXPECT_EQ(d.mRoleSevenDaySignIn.iDaySignedIDs, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(d.mRoleSevenDaySignIn.iCumulativeSignedIDs, (std::vector<std::int32_t>{11}));
  // Two daily sign-ins count; the chest does not add a third.
  EXPECT_EQ(d.mTaskData.lSignin, 2);
  // Day 8 and later: no seven-day sign-in at all.
  Edit([](PlayerData& p) { p.mRoleBaseData.lRegisterTime -= 6 * kDay; });
  // The registration now lies 1 + 6 = 7 days back, which makes today day 8. Row 7 exists and is
  // unclaimed, so the refusal comes from the elapsed days.
  EXPECT_EQ(Do(mA, EActionID::SignIn, {{"SignInType", 1}, {"SignInID", 7}}).errorCode, NetErrorCode::ParError);
}

TEST_F(TaskSignInApiTest, APaidMonthCardOrderSetsTheBitAndExtendsTheCard) {
  // The first round buys the card, the second extends it while it is still running.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto order = Read<WebResponse_CashOrderData>(
        Do(mA, EActionID::CashOrder, {{"PayType", 6}, {"ShopID", 1}, {"ThirdPayType", 1}}));
    // Stands in for the payment itself; it has to precede the check, whose OrderInfo the reward
    // request then hands back.
    ASSERT_TRUE(mServer->Web().MarkOrderPaid(order.CheckToken));
    auto check = Read<WebResponse_CheckCashOrderData>(
        Do(mA, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken}}));
    // A running card is extended from its stored end, a missing or expired one from now. It must
    // be read before the reward is claimed.
    const std::int64_t before = std::max(Data().mRoleMonthCard.lValidTime, WallNow());
    auto reward = Read<WebResponse_GetCashOrderRewardData>(
        Do(mA, EActionID::GetCashOrderReward, {{"OrderInfo", check.OrderInfo}}));
    EXPECT_EQ(reward.PayType, 6);
    const PlayerData d = Data();
    EXPECT_FALSE(PlayerDataGLOBAL::PSF_IsNewMonthCard(d.mRoleBaseData.ulStateFlag));
    EXPECT_GE(d.mRoleMonthCard.lValidTime, before + 30 * kDay);
    // The minute of slack covers the time between reading the clock here and the server's own
    // reading.
    EXPECT_LE(d.mRoleMonthCard.lValidTime, before + 30 * kDay + 60000);
    EXPECT_EQ(d.mTaskData.iBuyMonthCardTimes, round + 1);
  }
}

TEST_F(TaskSignInApiTest, TaskSyncAndClaimsByTheRecordsCounters) {
  Edit([](PlayerData& p) {
    p.mTaskData.lDayAccFish = 150;
    p.mTaskData.lAccFish = 60;
    p.mTaskData.lSignin = 1;
  });
  Reply sync = Do(mA, EActionID::RoleTask_Sync, {{"iGameID", mA.gameID}});
  ASSERT_EQ(sync.errorCode, 0u);
  auto task = PlayerDataJson::Read<TaskData_New>(sync.data["TaskData"]);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->lDayAccFish, 150);
  // Task 2 (two lotteries) is not reached: the whole claim is refused, nothing booked.
  EXPECT_NE(Do(mA, EActionID::RoleTask_GetReward, {{"TaskID", {1, 2}}}).errorCode, 0u);
  // Task 1 alone would qualify with 150 of 100, so an empty list shows that a mixed claim is not
  // booked in part.
  EXPECT_TRUE(Data().mTaskData.DayGettedIDs.empty());
  const std::int64_t gold = Owned(mA, 1);
  auto claimed = Read<WebResponse_RoleTaskGetRewardData>(Do(mA, EActionID::RoleTask_GetReward, {{"TaskID", {1}}}));
  EXPECT_EQ(claimed.TaskID, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(Owned(mA, 1), gold + 500);
  EXPECT_EQ(Data().mTaskData.lDayLiveness, 20);
  // One claim adds its liveness to the day's and the week's totals alike.
  EXPECT_EQ(Data().mTaskData.lWeekLiveness, 20);
  EXPECT_NE(Do(mA, EActionID::RoleTask_GetReward, {{"TaskID", {1}}}).errorCode, 0u);
  // The liveness chest, then stage 1's two main tasks, which roll the stage over.
  ASSERT_EQ(Do(mA, EActionID::RoleTask_GetReward, {{"TaskID", {21}}}).errorCode, 0u);
  EXPECT_NE(Do(mA, EActionID::RoleTask_GetReward, {{"TaskID", {201}}}).errorCode, 0u) << "a later stage";
  // Both are reached: 60 fish against 50, and one sign-in against one.
  ASSERT_EQ(Do(mA, EActionID::RoleTask_GetReward, {{"TaskID", {101, 102}}}).errorCode, 0u);
  const PlayerData d = Data();
  EXPECT_EQ(d.mTaskData.Stage, 1);
  // The stage's counters start again from zero; the 10 fish beyond the 50 needed are not carried
  // over.
  EXPECT_EQ(d.mTaskData.lAccFish, 0);
  EXPECT_EQ(d.mTaskData.lSignin, 0);
  // The claimed IDs outlive the stage change, unlike the counters.
  EXPECT_EQ(d.mTaskData.MainGettedIDs, (std::vector<std::int32_t>{101, 102}));
  EXPECT_EQ(d.mTaskData.DayLivenessGettedIDs, (std::vector<std::int32_t>{21}));
  // The room socket's common logic answers the same actions.
  auto room = mServer->Web().CommonLogic(mAccount, 1012, "{}", 0);
  EXPECT_EQ(room.errorCode, 0u);
  // Task 1 was already claimed over HTTP, so the claim must fail on this road too.
  auto refused = mServer->Web().CommonLogic(mAccount, 1010, R"({"TaskID":[1]})", 0);
  EXPECT_NE(refused.errorCode, 0u);
}

}  // namespace
}  // namespace testservertest
