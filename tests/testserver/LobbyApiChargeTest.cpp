// The web API's charge activities: each account's copy of the content's activities, a paid
// order counted towards the accumulated charge and moving its daily gift on, targets claimed
// once against the charged money (over HTTP and the room socket), and box gifts booked on
// their ground's list.

#include <chrono>

#include "testserver/LobbyApiKit.h"
#include "vip/ActivitysData.h"

namespace testservertest {
namespace {

using namespace lobbyapi;

// Gives players A and B running activities and adds a complete purchase, so that a test can charge
// money in one call.
class LobbyApiChargeTest : public LobbyApiTest {
 protected:
  // The shipped content's activities start in 2100: these accounts have them from 1970 on.
  void SetUp() override {
    // The base must run first: it starts the server, loads mContent and logs both players in,
    // which creates the accounts edited below.
    LobbyApiTest::SetUp();
    ActivitysData running = mContent.Activitys;
    ASSERT_TRUE(running.ChargeAccumulativeData && running.DailyGiftData);
    // Timestamps are in milliseconds since 1970, so 1 lies in the past for any real clock and the
    // activity counts as started.
    running.ChargeAccumulativeData->StartTimestamp = 1;
    running.DailyGiftData->StartTimestamp = 1;
    for (const char* device : {"999PLAYERA", "999PLAYERB"})
      ASSERT_TRUE(mServer->Web().EditAccount(device, [&](testserver::WebApi::Account& a) { a.activitys = running; }));
  }
  // Orders the goods, has the provider mark them paid, and collects them.
  void Buy(const Player& p, int payType, int shopID) {
    // Each step feeds the next: the order gives the CheckToken, the mark turns it to paid, the
    // check gives the OrderInfo, and collecting books the goods. Read reports a failure at the
    // step where it happens.
    auto order = Read<WebResponse_CashOrderData>(
        Do(p, EActionID::CashOrder, {{"PayType", payType}, {"ShopID", shopID}, {"ThirdPayType", 1}}));
    ASSERT_TRUE(mServer->Web().MarkOrderPaid(order.CheckToken));
    auto check = Read<WebResponse_CheckCashOrderData>(
        Do(p, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken}}));
    Read<WebResponse_GetCashOrderRewardData>(Do(p, EActionID::GetCashOrderReward, {{"OrderInfo", check.OrderInfo}}));
  }
  // Data that cannot be read comes back as an empty record, so a test should check the members
  // before following them.
  ActivitysData Activitys(const Player& p) {
    Reply r = Do(p, EActionID::GetActivitysData);
    EXPECT_EQ(r.errorCode, 0u);
    return ReadActivitysData(r.data).value_or(ActivitysData{});
  }
};

TEST_F(LobbyApiChargeTest, TheShippedActivitiesAreNotRunningYet) {
  // Logged in after SetUp, which edits only A and B, so this account keeps the content's own start
  // times.
  const Player mC = Login("999PLAYERC");  // an account with the shipped activities
  Reply r = Do(mC, EActionID::GetActivitysData);
  ASSERT_EQ(r.errorCode, 0u);
  std::optional<ActivitysData> d = ReadActivitysData(r.data);
  ASSERT_TRUE(d && d->ChargeAccumulativeData && d->DailyGiftData);
  // The first millisecond of 2100 in UTC.
  EXPECT_EQ(d->ChargeAccumulativeData->StartTimestamp, 4102444800000);
  EXPECT_EQ(d->DailyGiftData->Options->size(), 2u);
  // An activity that has not started answers Fail. A running one whose target is not yet reached
  // answers NotPay, as the next test shows.
  EXPECT_EQ(Do(mC, EActionID::GetChargeAccumulativeReward, {{"TargetMoney", 999}}).errorCode, NetErrorCode::Fail);
}

TEST_F(LobbyApiChargeTest, APaidDailyGiftCountsAndItsTargetIsClaimedOnce) {
  ActivitysData start = Activitys(mA);
  ASSERT_TRUE(start.ChargeAccumulativeData && start.ChargeAccumulativeData->Options);
  EXPECT_EQ(start.ChargeAccumulativeData->Options->size(), 3u);
  EXPECT_EQ(start.ChargeAccumulativeData->ChargedMoney, 0);
  ASSERT_TRUE(start.DailyGiftData && start.DailyGiftData->Options);
  ASSERT_EQ(start.DailyGiftData->Options->size(), 2u);
  EXPECT_EQ(start.DailyGiftData->Options->at(0)->LastBuyDay, 0);

  // Nothing paid yet: the first target is out of reach.
  EXPECT_EQ(Do(mA, EActionID::GetChargeAccumulativeReward, {{"TargetMoney", 999}}).errorCode, NetErrorCode::NotPay);
  // The charge is counted in whole Ks, 99900 / 100 = 999, which equals the first target exactly,
  // so reaching a target is enough to claim it.
  Buy(mA, 13, 1);  // 99,900 hundredths: 999 Ks
  ActivitysData paid = Activitys(mA);
  EXPECT_EQ(paid.ChargeAccumulativeData->ChargedMoney, 999);
  EXPECT_GT(paid.ChargeAccumulativeData->LastChargeTimestamp, 0);
  EXPECT_EQ(paid.DailyGiftData->Options->at(0)->LastBuyDay, 1);
  EXPECT_GT(paid.DailyGiftData->Options->at(0)->LastBuyTimestamp, 0);
  // Only the gift that was bought moves on; its neighbour stays at day 0.
  EXPECT_EQ(paid.DailyGiftData->Options->at(1)->LastBuyDay, 0);
  // The other player's activities are untouched.
  EXPECT_EQ(Activitys(mB).ChargeAccumulativeData->ChargedMoney, 0);

  const std::int64_t diamonds = Owned(mA, 2);
  auto claim = Read<WebResponse_GetChargeAccumulativeRewardData>(
      Do(mA, EActionID::GetChargeAccumulativeReward, {{"TargetMoney", 999}}));
  EXPECT_EQ(claim.TargetMoney, 999);
  ASSERT_EQ(claim.Rewards.size(), 2u);
  EXPECT_EQ(Owned(mA, 2), diamonds + 20);
  EXPECT_EQ(Do(mA, EActionID::GetChargeAccumulativeReward, {{"TargetMoney", 999}}).errorCode,
            NetErrorCode::RewardAlreadyClaimed);
  // Three different refusals: 999 has been claimed, 5000 is a real target beyond the 999 charged,
  // and 7 is no target at all.
  EXPECT_EQ(Do(mA, EActionID::GetChargeAccumulativeReward, {{"TargetMoney", 5000}}).errorCode, NetErrorCode::NotPay);
  EXPECT_EQ(Do(mA, EActionID::GetChargeAccumulativeReward, {{"TargetMoney", 7}}).errorCode, NetErrorCode::ParError);
  EXPECT_EQ(Owned(mA, 2), diamonds + 20);
  // Claimed targets are remembered by their amount. The refused claims of 5000 and 7 must leave no
  // entry.
  EXPECT_EQ(*Activitys(mA).ChargeAccumulativeData->GettedTargetMoneys, (std::vector<std::int64_t>{999}));
}

TEST_F(LobbyApiChargeTest, TheRoomSocketClaimsTheSameWay) {
  Buy(mA, 1, 2);  // 5,000 Ks of diamonds
  const auto account = AccountOf(mA);
  // Milliseconds, the same unit as the activities' start times.
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // This entry takes the user ID instead of a login token, and JSON text instead of an object.
  // Request 2105 shares its claims with the web action, so the same target cannot be taken twice.
  auto answer = mServer->Web().CommonLogic(account.player.mUserID, 2105, R"({"TargetMoney":5000})", now);
  EXPECT_EQ(answer.errorCode, 0u) << answer.data;
  EXPECT_NE(answer.data.find("\"TargetMoney\":5000"), std::string::npos) << answer.data;
  answer = mServer->Web().CommonLogic(account.player.mUserID, 2105, R"({"TargetMoney":5000})", now);
  EXPECT_EQ(answer.errorCode, NetErrorCode::RewardAlreadyClaimed);
  // No account has user ID 0, so the claim is refused before any target matters.
  EXPECT_EQ(mServer->Web().CommonLogic(0, 2105, R"({"TargetMoney":999})", now).errorCode,
            NetErrorCode::AccountNotExists);
}

TEST_F(LobbyApiChargeTest, BoxGiftsGoOnTheirGroundsList) {
  struct Case {
    int payType, shopID;
  };
  // Five pay types fill five separate lists. Type 7 with shop 1 is bought twice, yet every list
  // below holds a single ID, so a repeated purchase adds no second entry.
  for (const Case& c : {Case{7, 1}, Case{15, 1}, Case{8, 2}, Case{9, 1}, Case{10, 2}, Case{7, 1}}) Buy(mA, c.payType, c.shopID);
  const PlayerData p = AccountOf(mA).player;
  EXPECT_EQ(p.mRoleColorBoxGift.iBuyedIDs, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(p.mRoleColor_A_BoxGift.iBuyedIDs, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(p.mRoleRoughBoxGift.iBuyedIDs, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(p.mRoleGemStoneBoxGift.iBuyedIDs, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(p.mRoleMagicHuntBoxGift.iBuyedIDs, (std::vector<std::int32_t>{2}));
  // The purchases were A's, so B's list stays empty.
  EXPECT_TRUE(AccountOf(mB).player.mRoleColorBoxGift.iBuyedIDs.empty());
}

}  // namespace
}  // namespace testservertest
