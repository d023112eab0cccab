// The phone-credit top-up opened from the exchange window, by clicks against the scripted
// web API: the number's checks, the confirmation, the rechecks and the exchange.

#include <gmock/gmock.h>

#include "shop/ExchangeKit.h"
#include "shop/RealCostExtractWndController.h"
#include "widgets/DumpTree.h"

namespace exchangetest {
namespace {

using ::testing::HasSubstr;

constexpr const char* kCell0 = "ExchangeWnd/AniObj/GoodsPanel/Grid/Item/ExchangeBtn";
constexpr const char* kInput = "RealCostExtractWnd/AniObj/PhoneNum_Input";
constexpr const char* kOk = "RealCostExtractWnd/AniObj/OKBtn/OKBtn";
constexpr const char* kBoxOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";
constexpr const char* kBoxClose = "SysMessageWnd/MessageBox/CloseBtn";
constexpr const char* kPhone = "09201234567";

// Every test starts with the top-up window already open for goods 6. The price is 10 against a
// holding of 30, one of two exchanges is used and the allowance is 5, so exactly one more top-up
// fits the limit.
class RealCostExtractTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // Installed after the base setup and before the click, so that the cell opens the real window.
    // The red-envelope tests don't install it and see the same route recorded as
    // `RealCost.ShowWnd(2)`.
    RealCostExtractWndController::Install<RealCostExtractWndController>();
    mGoods = {.id = 6,
              .price = 10,
              .useType = 2,
              .numLimit = 2,
              .name = "Credit",
              .iconType = 2,
              .rewardNum = 1000};
    ScriptLoad({mGoods}, {{6, 1}});
    Open();
    Base().iCostExchangeCount = 5;
    SetItem(3, 30);
    ASSERT_TRUE(Click(kCell0));
    ASSERT_TRUE(Shown());
  }
  bool Shown() { return RealCostExtractWnd::Instance().isShow(); }
  // Writes the value straight into the input. The window must have been built by then, since the
  // found object is used without a null check; the same holds for `Typed`.
  void Fill(const std::string& text) {
    widgets::UIInput* input = widgets::FindUIObject(kInput)->GetComponent<widgets::UIInput>();
    input->SetValue(text);
  }
  std::string Typed() { return widgets::FindUIObject(kInput)->GetComponent<widgets::UIInput>()->GetValue(); }
  // Runs frames until the tips popup is gone.
  void SettleTips() { RunFrames(240); }

  Goods mGoods;
};

TEST_F(RealCostExtractTest, TheNumberIsCheckedForEmptinessFirstThenItsForm) {
  ASSERT_TRUE(Click(kOk));
  EXPECT_EQ(Tip(), "T123");
  // The first tip has to be gone before the next click, or the following check could read the old
  // text.
  SettleTips();
  Fill("12345");
  ASSERT_TRUE(Click(kOk));
  EXPECT_EQ(Tip(), "T2024");
  // A rejected number stops before the confirmation, so no box may have opened.
  EXPECT_EQ(MessageBoxText(), "");
  EXPECT_TRUE(Shown());
}

TEST_F(RealCostExtractTest, ACancelledConfirmationKeepsTheNumberAndReopeningClearsIt) {
  Fill(kPhone);
  ASSERT_TRUE(Click(kOk));
  EXPECT_EQ(MessageBoxText(), std::string("T126 Credit ") + kPhone);
  ASSERT_TRUE(Click(kBoxClose));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Typed(), kPhone);
  EXPECT_TRUE(Requests(kRemote).empty());
  // Counts the loads so far, because the opener's callback would show itself as one more goods
  // request.
  const std::size_t loads = Requests(kGoodsInfo).size();
  RealCostExtractWndController::Instance().HideWnd();
  RunFrames(10);
  EXPECT_EQ(Requests(kGoodsInfo).size(), loads) << "HideWnd runs no callback";
  RealCostExtractWndController::Instance().ShowWnd(6, nullptr);
  EXPECT_EQ(Typed(), "");
}

// A Cost-paid top-up: the request carries the number only; the Cost count and the allowance
// fall, the tip shows, the window closes and the exchange window reloads.
TEST_F(RealCostExtractTest, ATopUpPaidWithCostLowersTheCostAndTheAllowance) {
  Fill(kPhone);
  ASSERT_TRUE(Click(kOk));
  // The reply and the reload that follows it are scripted before the confirming click, which sets
  // both off.
  mWeb.Reply(kRemote, 0, json{{"ShopID", 6}, {"PhoneNum", kPhone}}.dump(), kDay1);
  // The reloaded count is 2 of 2, which is where the `T705 0` line at the end comes from.
  ScriptLoad({mGoods}, {{6, 2}});
  const std::size_t before = Requests(kAllRecords).size();
  ASSERT_TRUE(Click(kBoxOk));
  ASSERT_TRUE(RunUntil([&] { return !Requests(kRemote).empty(); }));
  EXPECT_EQ(
      RequestTexts(kRemote)[0],
      R"({"ShopID":6,"PhoneNum":"09201234567","Receiver":null,"Province":null,"City":null,"Area":null,"Address":null})");
  // The new records request marks the reload, and the wait also lasts until the cover has gone, so
  // the window's texts are final.
  ASSERT_TRUE(RunUntil([&] { return Requests(kAllRecords).size() > before && !Waiting(); }));
  EXPECT_FALSE(Shown());
  // 30 held less the price of 10.
  EXPECT_EQ(Item(3), 20);
  EXPECT_EQ(Base().iCostExchangeCount, 4);
  EXPECT_EQ(CentreTip(), "T124");
  EXPECT_EQ(LabelText("ExchangeWnd/AniObj/GoodsPanel/Grid/Item/LessTips"), "T705 0");
}

TEST_F(RealCostExtractTest, ALimitUsedUpMeanwhileClosesWithoutSending) {
  Fill(kPhone);
  ASSERT_TRUE(Click(kOk));
  // Changed while the confirmation is open, so the checks made on the first click have already
  // passed. Only the recheck on confirming can see 2 of 2 and stop the request.
  ExchangeWndController::mMallGoodsInfoData->Records[0].ExchangedCount = 2;
  const std::size_t before = Requests(kGoodsInfo).size();
  ASSERT_TRUE(Click(kBoxOk));
  EXPECT_FALSE(Shown());
  ASSERT_TRUE(RunUntil([&] { return Requests(kGoodsInfo).size() > before; })) << "the opener reloads";
  // Leaves time for a request sent by mistake to appear before the list is checked for emptiness.
  RunFrames(10);
  EXPECT_TRUE(Requests(kRemote).empty());
  EXPECT_EQ(Item(3), 30);
}

TEST_F(RealCostExtractTest, TheCloseButtonRunsTheCallbackLikeATopUp) {
  const std::size_t before = Requests(kGoodsInfo).size();
  ScriptLoad({mGoods}, {{6, 1}});
  ASSERT_TRUE(Click("RealCostExtractWnd/AniObj/CloseBtn"));
  EXPECT_FALSE(Shown());
  ASSERT_TRUE(RunUntil([&] { return Requests(kAllRecords).size() >= 2 && !Waiting(); }));
  EXPECT_EQ(Requests(kGoodsInfo).size(), before + 1);
}

TEST_F(RealCostExtractTest, AFailedReplyKeepsTheWindowAndHidesTheCover) {
  Fill(kPhone);
  ASSERT_TRUE(Click(kOk));
  // A code other than 0 with an empty body is a failed reply. Nothing may be booked from it: the
  // holding stays at 30 and the allowance at 5.
  mWeb.Reply(kRemote, 8, "", kDay1);
  ASSERT_TRUE(Click(kBoxOk));
  ASSERT_TRUE(RunUntil([&] { return !Requests(kRemote).empty() && !Waiting(); }));
  RunFrames(5);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Item(3), 30);
  EXPECT_EQ(Base().iCostExchangeCount, 5);
  // The window must still be drawn on its layer, beyond merely reporting itself as shown, so that
  // the player can try again.
  EXPECT_THAT(widgets::DumpTree(), HasSubstr("RealCostExtractWnd UIPanel layer=3"));
}

}  // namespace
}  // namespace exchangetest
