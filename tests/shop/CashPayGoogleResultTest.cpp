// The payment flow: store results after the cover's time-out or with nobody waiting, the
// paid form's reward list, a second purchase, and the order records' defaults.

#include "CashPayDealKit.h"

namespace shoptest {
namespace {

using namespace cashpay;

// The cover ends at its own time-out; a Google result that comes later is still checked and
// the paid order collected.
TEST_F(CashPayDealTest, AGoogleResultAfterTheCoversTimeOutIsStillChecked) {
  Script(6, {Ok(OrderData(6, ""))});
  Script(7, {Ok(CheckData(2))});
  Script(2000, {Ok(RewardData(6))});
  std::vector<std::string> got;
  CashPayDeal::CashPay(ECashPay::Gold, 3, Into(got), 6);
  ASSERT_TRUE(RunUntil([this] { return GoogleBuys() == 1; }));
  for (int i = 0; i < 12; ++i) Step(100);  // 1200 s of the game clock
  EXPECT_FALSE(CoverShown());
  GoogleAnswers(true);
  Settle();
  EXPECT_EQ(Actions(), (std::vector<int>{6, 7, 2000}));
  EXPECT_EQ(got, std::vector<std::string>{"{true,1,9,[1],6}"});
  EXPECT_EQ(Consumes(), 1u);
}

// Without a Google purchase awaited, a result is ignored.
TEST_F(CashPayDealTest, AGoogleResultNobodyAwaitsIsIgnored) {
  mMain->JX_GooglePay_PayItem(11, 3, "x", CashPayDeal::GooglePayCallback);
  GoogleAnswers(true);
  Step();
  Settle();
  EXPECT_TRUE(Actions().empty());
  EXPECT_FALSE(Asking());
}

// The paid form hands the reply's own reward list, null when the reply has none.
TEST_F(CashPayDealTest, ThePaidFormCarriesTheRepliesOwnRewardList) {
  Script(6, {Ok(OrderData(1, kPage))});
  Script(7, {Ok(CheckData(2))});
  Script(
      2000,
      {Ok(R"({"PayType":14,"ShopID":2,"ThirdPayType":2,"Rewards":null,"AutoFireEndTime":1700000999000})")});
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  GLOBAL::Params paid;
  bool coverAtAnswer = false, tipsAtAnswer = true;
  std::int64_t bookedAtAnswer = 0;
  CashPayDeal::CashPay(
      ECashPay::Gold, 3,
      [&](const GLOBAL::Params& p) {
        paid = p;
        coverAtAnswer = CoverShown();
        tipsAtAnswer = !mTips->mShown.empty();
        bookedAtAnswer = PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lAutoFireEndTime;
      },
      1);
  Do("close");
  Settle();
  ASSERT_EQ(paid.size(), 5u);
  EXPECT_EQ(Show(paid), "{true,14,2,null,2}");
  // Booked first, then the caller, then the cover, the panel and the tips.
  EXPECT_EQ(bookedAtAnswer, 1700000999000);
  EXPECT_TRUE(coverAtAnswer);
  EXPECT_FALSE(tipsAtAnswer);
  EXPECT_EQ(mTips->mShown, std::vector<std::string>{"2:4002"});

  // A list the reply holds is handed as it is.
  Script(6, {Ok(OrderData(1, kPage))});
  Script(7, {Ok(CheckData(2))});
  Script(2000, {Ok(RewardData(1))});
  CashPayDeal::CashPay(
      ECashPay::Gold, 3, [&](const GLOBAL::Params& p) { paid = p; }, 1);
  Do("close");
  Settle();
  ASSERT_EQ(paid.size(), 5u);
  const auto* rewards = std::any_cast<CashPayDeal::Rewards>(&paid[3]);
  ASSERT_TRUE(rewards && *rewards);
  EXPECT_EQ(**rewards, (std::vector<RewardItemBase>{RewardItemBase{2, 600, false}}));
}

// A second purchase started while one runs takes over: the first caller is not answered.
TEST_F(CashPayDealTest, ASecondPurchaseReplacesTheRunningOne) {
  Script(6, {Ok(OrderData(1, kPage)), Ok(OrderData(2, kPage))});
  Script(7, {Ok(CheckData(2))});
  Script(2000, {Ok(RewardData(2))});
  std::vector<std::string> first, second;
  CashPayDeal::CashPay(ECashPay::Gold, 3, Into(first), 1);
  ASSERT_TRUE(RunUntil([this] { return mWeb->IsShown(); }));
  CashPayDeal::CashPay(ECashPay::Diamond, 5, Into(second), 2);
  Do("close");
  Settle();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<std::string>{"{true,1,9,[1],2}"});
  EXPECT_EQ(CashPayDeal::mCashPay, ECashPay::Diamond);
  EXPECT_EQ(CashPayDeal::mShopID, 5);
}

TEST(CashPayRecords, KeysTheServerLeavesOutKeepTheirDefaults) {
  std::optional<CashPayRecordsBase> line =
      WebParse<CashPayRecordsBase>(R"({"ShopID":2,"Status":3,"ShopName":null})");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->PayType, 11);
  EXPECT_EQ(line->ThirdPayType, 1);
  EXPECT_EQ(line->ShopID, 2);
  EXPECT_EQ(line->Status, 3);
  EXPECT_FALSE(line->OrderInfo.has_value());
  EXPECT_FALSE(line->ShopName.has_value());
  EXPECT_EQ(CashPayRecordsBase().Status, 0);
  EXPECT_FALSE(WebParse<CashPayRecordsBase>(R"({"Price":"cheap"})"));
}

}  // namespace
}  // namespace shoptest
