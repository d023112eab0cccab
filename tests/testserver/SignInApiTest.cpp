// The test server's sign-in action (1003) for month days and month chests, by HTTP and over
// the room socket: rewards, counters, signed ids per account, the catch-up price, and the
// month the test clock stands in.

#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/DateTime.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/tcp/Common.h"
#include "net/web/EActionID.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebAccountActions.h"
#include "player/PlayerData.h"
#include "testserver/SeatedPlayerKit.h"
#include "testserver/TestServerSupport.h"
#include "testserver_room/RoomPeer.h"

namespace testservertest {
namespace {

using nlohmann::json;
using testserver::TestServer;

// Used both to build test times and as the rules' zoneMs. The two must agree, or the midnights
// tested below would not be the server's midnights.
constexpr std::int64_t kZoneMs = 23400000;  // +06:30

// UTC milliseconds of a wall time of the server zone.
std::int64_t ServerMs(int year, int month, int day, int hour = 12) {
  // The parts must form a real date, since the result is dereferenced unchecked. Midnight of 11
  // March in the zone comes out as 17:30 UTC on 10 March.
  const engine::DateTime at = *engine::DateTime::FromParts(year, month, day, hour);
  return (at.Ticks() - engine::DateTime::UNIX_EPOCH_TICKS) / engine::DateTime::TICKS_PER_MILLISECOND -
         kZoneMs;
}

using Player = SeatedPlayer;
using Answer = ActionAnswer;

class SignInApiTest : public SeatedServerTest {
 protected:
  void SetUp() override {
    SeatedServerTest::SetUp();
    // With the 10th as today, rows 101 to 109 are missed days, 110 is today and 111 onwards lies
    // in the future. Tests move the day by assigning mNow again.
    mNow = ServerMs(2027, 3, 10);
    StartServer();

    testserver::WebApi::SignInRules rules;
    // One row per possible month day, ids 101 to 131. The second reward equals the day number, so
    // a diamond balance shows which day was paid.
    for (int d = 1; d <= 31; ++d) {
      ZR_SigninConfig row;
      row.SignInID = 100 + d;
      row.SignInType = 3;
      row.DayNum = d;
      row.ItemReward1Type = 1;
      row.ItemReward1Num = 1000;
      row.ItemReward2Type = 2;
      row.ItemReward2Num = d;
      rules.rows.push_back(row);
    }
    ZR_SigninConfig chest;
    chest.SignInID = 151;
    chest.SignInType = 4;
    chest.DayNum = 2;
    chest.ItemReward1Type = 2;
    chest.ItemReward1Num = 50;
    rules.rows.push_back(chest);
    // Reuses the chest row, so 152 keeps the type and reward of 151. Its DayNum of 0 marks the
    // chest that needs all days of the month.
    chest.SignInID = 152;
    chest.DayNum = 0;
    rules.rows.push_back(chest);
    ZR_VIPLevelConfig vip;
    vip.VIPLv = 0;
    // Two catch-ups are allowed at VIP level 0. The first costs 10 diamonds (item type 2) and each
    // further one 5 more, so the prices are 10 and 15.
    vip.MonthSignRestroactiveTime = 2;
    vip.MonthSignRestroactiveFirstConsumeItemType = 2;
    vip.MonthSignRestroactiveFirstConsumeItemNum = 10;
    vip.MonthSignRestroactiveConsumeAddNum = 5;
    rules.vip[0] = vip;
    rules.zoneMs = kZoneMs;
    mServer->Web().SetSignInRules(rules);
  }

  Answer Http(const Player& p, int type, int id) {
    return HttpAction(p, 1003, {{"SignInType", type}, {"SignInID", id}});
  }
  // Returns a copy, so a test must call it again after an action to see the change. The account
  // has to be logged in first.
  PlayerData Data(const Player& p) { return mServer->Web().FindAccount(p.device)->player; }
  void SetDiamonds(const Player& p, std::int64_t n) { mServer->Web().SetItemCount(p.userID, 2, n); }

  // Sends the same action and fields as Http(), so answers from the two routes can be compared
  // directly.
  Answer Room(roomtest::Peer& room, int type, int id) {
    return RoomAction(room, 1003, {{"SignInType", type}, {"SignInID", id}});
  }
};

TEST_F(SignInApiTest, TodayAndCatchUpsByHttpWithRewardsCountersAndPrice) {
  const Player p = Login("999SIGNINHTTP");
  const Player other = Login("999SIGNINOTHER");
  // Enough for both catch-ups, so none of the refusals below can come from a lack of diamonds.
  SetDiamonds(p, 100);
  const std::int64_t gold = Owned(p, 1);
  Answer today = Http(p, 3, 110);
  ASSERT_EQ(today.errorCode, 0u);
  EXPECT_EQ(today.data["SignInID"], 110);
  EXPECT_EQ(today.data["rewards"], (json::array({{{"ItemType", 1}, {"ItemNum", 1000}, {"BindFlag", false}},
                                                 {{"ItemType", 2}, {"ItemNum", 10}, {"BindFlag", false}}})));
  EXPECT_EQ(Owned(p, 1), gold + 1000);
  // 100 diamonds plus 10 for day 10; signing today costs nothing. That the sum equals the row's id
  // is chance.
  EXPECT_EQ(Owned(p, 2), 110);
  EXPECT_EQ(Http(p, 3, 110).errorCode, NetErrorCode::RewardAlreadyClaimed);
  EXPECT_NE(Http(p, 3, 111).errorCode, 0u) << "a future day";
  // Missed days must be caught up in order: 102 is refused as long as 101 is unsigned.
  EXPECT_NE(Http(p, 3, 102).errorCode, 0u) << "not the earliest missed day";
  // Catch-ups: 10, then 15; the allowance of 2 is then used up.
  ASSERT_EQ(Http(p, 3, 101).errorCode, 0u);
  EXPECT_EQ(Owned(p, 2), 110 - 10 + 1);
  ASSERT_EQ(Http(p, 3, 102).errorCode, 0u);
  EXPECT_EQ(Owned(p, 2), 101 - 15 + 2);
  // 88 diamonds are left here and the next step of the price would be 20, so it is the allowance
  // that refuses.
  EXPECT_NE(Http(p, 3, 103).errorCode, 0u);
  const PlayerData d = Data(p);
  // Ids stand in the order of signing, not of the calendar.
  EXPECT_EQ(d.mRoleMonthSignIn.iDaySignedIDs, std::vector<std::int32_t>({110, 101, 102}));
  // Only the two catch-ups count here, while the sign-in counters below include today and reach 3.
  EXPECT_EQ(d.mRoleMonthSignIn.iRetroactivedCount, 2);
  EXPECT_EQ(d.mTaskData.lDaySignin, 3);
  EXPECT_EQ(d.mTaskData.lSignin, 3);
  // Chests: two signed days reach chest 151, not the every-day chest.
  Answer c = Http(p, 4, 151);
  ASSERT_EQ(c.errorCode, 0u);
  EXPECT_EQ(Http(p, 4, 151).errorCode, NetErrorCode::RewardAlreadyClaimed);
  EXPECT_NE(Http(p, 4, 152).errorCode, 0u);
  // Chest ids have a list of their own, and claiming one leaves lSignin at 3.
  EXPECT_EQ(Data(p).mRoleMonthSignIn.iCumulativeSignedIDs, std::vector<std::int32_t>({151}));
  EXPECT_EQ(Data(p).mTaskData.lSignin, 3);
  // Another account has signed nothing.
  EXPECT_TRUE(Data(other).mRoleMonthSignIn.iDaySignedIDs.empty());
  EXPECT_NE(Http(p, 3, 999).errorCode, 0u);
  EXPECT_NE(Http(p, 4, 110).errorCode, 0u) << "a type that does not match the row";
}

TEST_F(SignInApiTest, ShortOfDiamondsRefusesAndTakesNothing) {
  const Player p = Login("999SIGNINSHORT");
  // One diamond below the first catch-up price of 10.
  SetDiamonds(p, 9);
  EXPECT_EQ(Http(p, 3, 101).errorCode, NetErrorCode::DiamondNotEnough);
  // Still 9: neither the price was taken nor the day's single diamond paid.
  EXPECT_EQ(Owned(p, 2), 9);
  EXPECT_TRUE(Data(p).mRoleMonthSignIn.iDaySignedIDs.empty());
}

TEST_F(SignInApiTest, TheTestClockMovesTheDayAndTheMonth) {
  const Player p = Login("999SIGNINCLOCK");
  ASSERT_EQ(Http(p, 3, 110).errorCode, 0u);
  mNow = ServerMs(2027, 3, 11, 0);  // just past midnight of the server zone
  ASSERT_EQ(Http(p, 3, 111).errorCode, 0u);
  // In UTC this is still 31 March, 17:30, so a month counted without the zone would not have
  // changed yet.
  mNow = ServerMs(2027, 4, 1, 0);
  ASSERT_EQ(Http(p, 3, 101).errorCode, 0u);
  // Row ids repeat each month, so March's 110 and 111 must be gone or they would count as signed
  // in April.
  EXPECT_EQ(Data(p).mRoleMonthSignIn.iDaySignedIDs, std::vector<std::int32_t>({101}));
  // April has 30 days: the every-day chest needs 30.
  EXPECT_NE(Http(p, 4, 152).errorCode, 0u);
}

TEST_F(SignInApiTest, TheRoomSocketSignsAsHttpDoes) {
  const Player p = Login("999SIGNINROOM");
  auto room = Sit(p);
  ASSERT_TRUE(room);
  Answer a = Room(*room, 3, 110);
  ASSERT_EQ(a.errorCode, 0u);
  EXPECT_EQ(a.data["SignInID"], 110);
  EXPECT_EQ(Room(*room, 3, 110).errorCode, NetErrorCode::RewardAlreadyClaimed);
  // The socket writes to the same account record that the web side reads.
  EXPECT_EQ(Data(p).mRoleMonthSignIn.iDaySignedIDs, std::vector<std::int32_t>({110}));
  EXPECT_EQ(Data(p).mTaskData.lDaySignin, 1);
}

}  // namespace
}  // namespace testservertest
