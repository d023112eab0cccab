// The exchange rules in their order, driven by clicks on the exchange window, and the
// handling of the exchange reply over HTTP and over the room socket while seated.

#include <gmock/gmock.h>

#include "net/cmd/CMD_S_CommonLogic.h"
#include "shop/ExchangeKit.h"

namespace exchangetest {
namespace {

using ::testing::ElementsAre;

constexpr const char* kCell0 = "ExchangeWnd/AniObj/GoodsPanel/Grid/Item/ExchangeBtn";
constexpr const char* kBoxOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";
constexpr const char* kBoxCancel = "SysMessageWnd/MessageBox/CloseBtn";
constexpr const char* kShortage = "ExchangeWnd/AniObj/ExchangeCountNotEngouhtPanel";

class ExchangeRulesTest : public ExchangeTest {
 protected:
  // The window on the Cost sheet with one goods in its first cell.
  void OpenWith(const Goods& goods, std::int64_t count = 0) {
    ScriptLoad({goods}, {{goods.id, count}});
    Open(goods.priceType == 1 ? ExchangeWnd::SheetType::Gold : ExchangeWnd::SheetType::Cost);
    // The opening's day rollover set the month's allowance from the (empty) constants.
    Base().iCostExchangeCount = 5;
    Calls().clear();
  }
  // The reply of a successful exchange of goods id with one reward.
  static std::string Exchanged(int id, int rewardType = 1, std::int64_t rewardNum = 500) {
    return json{{"ShopID", id},
                {"Rewards", {{{"ItemType", rewardType}, {"ItemNum", rewardNum}, {"BindFlag", false}}}}}
        .dump();
  }
  // Clicks the first cell, confirms the box, and waits for the exchange request.
  void ExchangeFirstCell(int action) {
    ASSERT_TRUE(Click(kCell0));
    ASSERT_TRUE(Click(kBoxOk));
    ASSERT_TRUE(RunUntil([&] { return !Requests(action).empty(); }));
  }
  // Waits until the reload that follows an exchange asked for the ticker again.
  void WaitReload(std::size_t recordsBefore) {
    ASSERT_TRUE(RunUntil([&] { return Requests(kAllRecords).size() > recordsBefore && !Waiting(); }));
    RunFrames(2);
  }
};

TEST_F(ExchangeRulesTest, WithoutABoundPhoneTheBoxLeadsToTheBinding) {
  OpenWith({.id = 5});
  Base().szPhoneNum.clear();
  Base().iCostExchangeCount = 0;  // the phone is asked first
  ASSERT_TRUE(Click(kCell0));
  EXPECT_EQ(MessageBoxText(), "T706");
  EXPECT_FALSE(ActiveAt(kShortage));
  ASSERT_TRUE(Click(kBoxCancel));
  EXPECT_TRUE(Calls().empty());
  ASSERT_TRUE(Click(kCell0));
  ASSERT_TRUE(Click(kBoxOk));
  EXPECT_THAT(Calls(), ElementsAre("PhoneBlind.ShowWnd"));
}

// No allowance left blocks every goods, gold ones included: the shortage panel, whose OK
// starts a classic room and whose Cancel closes it.
TEST_F(ExchangeRulesTest, AnAllowanceOfZeroBlocksGoldGoodsToo) {
  OpenWith({.id = 5, .priceType = 1, .price = 100, .vip = 9});
  SetItem(1, 1000);
  Base().iCostExchangeCount = 0;
  ASSERT_TRUE(Click(kCell0));
  EXPECT_TRUE(ActiveAt(kShortage));
  EXPECT_EQ(CentreTip(), "") << "before the VIP check";
  ASSERT_TRUE(Click(std::string(kShortage) + "/AniMove/BtnOk"));
  EXPECT_THAT(Calls(), ElementsAre("QuickInClassicsRoom"));
  ASSERT_TRUE(Click(std::string(kShortage) + "/AniMove/Cancel"));
  EXPECT_FALSE(ActiveAt(kShortage));
  EXPECT_TRUE(Requests(kNoRemote).empty());
}

TEST_F(ExchangeRulesTest, VIPBelowTheLimitIsToldAndEqualPasses) {
  OpenWith({.id = 5, .price = 10, .vip = 3, .name = "Phone"});
  SetItem(3, 10);
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 2;
  ASSERT_TRUE(Click(kCell0));
  EXPECT_EQ(CentreTip(), "T700 Phone 3");
  EXPECT_EQ(MessageBoxText(), "");
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 3;
  ASSERT_TRUE(Click(kCell0));
  EXPECT_EQ(MessageBoxText(), "T137 10  Phone") << "holdings equal to the price pass";
}

TEST_F(ExchangeRulesTest, ALimitUsedUpDoesNothingAndOneLeftPasses) {
  OpenWith({.id = 5, .numLimit = 2}, 2);
  SetItem(3, 50);
  Controller().OnExchange(5);
  EXPECT_EQ(MessageBoxText(), "");
  EXPECT_EQ(CentreTip(), "");
  ExchangeWndController::mMallGoodsInfoData->Records[0].ExchangedCount = 1;
  Controller().OnExchange(5);
  EXPECT_EQ(MessageBoxText(), "T137 10  Goods");
}

TEST_F(ExchangeRulesTest, APriceNotOwnedIsToldForCostOnly) {
  OpenWith({.id = 5, .price = 10});
  SetItem(3, 9);
  ASSERT_TRUE(Click(kCell0));
  EXPECT_EQ(CentreTip(), "T122");
  EXPECT_EQ(MessageBoxText(), "");
  // A gold goods short of gold: nothing at all; goods not in the catalogue likewise.
  ExchangeWndController::mHttp_ExchangeConfigs->Configs[5].ConsumeItem.ItemType = 1;
  SetItem(1, 9);
  RunFrames(300);  // the tip fades out
  Controller().OnExchange(5);
  Controller().OnExchange(77);
  EXPECT_EQ(CentreTip(), "");
  EXPECT_EQ(MessageBoxText(), "");
  EXPECT_TRUE(Calls().empty());
}

TEST_F(ExchangeRulesTest, TopUpAndDeliveryGoodsOpenTheirFormsWhichReloadOnClosing) {
  OpenWith({.id = 6, .useType = 2});
  SetItem(3, 10);
  ASSERT_TRUE(Click(kCell0));
  ExchangeWndController::mHttp_ExchangeConfigs->Configs[6].RewardUseType = 3;
  Controller().OnExchange(6);
  EXPECT_THAT(Calls(), ElementsAre("RealCost.ShowWnd(6)", "Entity.ShowWnd(6)"));
  ASSERT_TRUE(mRealCost->mCallback);
  const std::size_t before = Requests(kAllRecords).size();
  ScriptLoad({{.id = 6, .useType = 2}});
  mRealCost->mCallback(GLOBAL::Params{});
  WaitReload(before);
  EXPECT_EQ(Requests(kGoodsInfo).size(), 2u);
  EXPECT_TRUE(Requests(kNoRemote).empty());
}

// The confirmed exchange of in-game goods: the request, then the price, allowance and rewards
// booked, the popup, the count, and the reload without a position reset.
TEST_F(ExchangeRulesTest, AConfirmedExchangeIsSentAndItsReplyBooked) {
  OpenWith({.id = 5, .price = 10, .numLimit = 3}, 1);
  SetItem(3, 25);
  SetItem(1, 1000);
  mWeb.Reply(kRemote, 0, Exchanged(5), kDay1);
  ScriptLoad({{.id = 5, .price = 10, .numLimit = 3}}, {{5, 2}});
  const std::size_t before = Requests(kAllRecords).size();
  Wnd().mGoodsPanel.Get()->SetClipOffset(engine::Vector2{-40, 0});  // the player scrolled
  ExchangeFirstCell(kRemote);
  EXPECT_EQ(
      RequestTexts(kRemote)[0],
      R"({"ShopID":5,"PhoneNum":null,"Receiver":null,"Province":null,"City":null,"Area":null,"Address":null})");
  WaitReload(before);
  EXPECT_EQ(Item(3), 15);
  EXPECT_EQ(Base().iCostExchangeCount, 4);
  EXPECT_EQ(Item(1), 1500);
  ASSERT_EQ(mRewards->mShown.size(), 1u);
  EXPECT_EQ(mRewards->mShown[0][0].ItemNum, 500);
  EXPECT_EQ(LabelText("ExchangeWnd/AniObj/GoodsPanel/Grid/Item/LessTips"), "T705 1");
  EXPECT_EQ(LabelText("ExchangeWnd/AniObj/MyCost/Label"), "15");
  EXPECT_EQ(Wnd().mGoodsPanel.Get()->GetClipOffset().x, -40) << "the reload keeps the list's position";
  EXPECT_FALSE(Waiting());
}

// The server answered for goods the catalogue lacks: nothing booked, yet the popup shows and
// the count of that id goes up.
TEST_F(ExchangeRulesTest, AReplyForGoodsMissingFromTheCatalogue) {
  OpenWith({.id = 5, .price = 10});
  SetItem(3, 25);
  Base().iCostExchangeCount = 1;
  mWeb.Reply(kNoRemote, 0, Exchanged(77, 1, 500), kDay1);
  ExchangeFirstCell(kNoRemote);
  ASSERT_TRUE(RunUntil([&] { return !mRewards->mShown.empty(); }));
  EXPECT_EQ(Item(3), 25);
  EXPECT_EQ(Item(1), 0);
  EXPECT_EQ(Base().iCostExchangeCount, 1);
  ASSERT_TRUE(ExchangeWndController::mMallGoodsInfoData);
  const auto& rows = ExchangeWndController::mMallGoodsInfoData->Records;
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().ShopID, 77);
  EXPECT_EQ(rows.back().ExchangedCount, 1);
}

TEST_F(ExchangeRulesTest, AFailedReplyChangesNothingButStillReloads) {
  OpenWith({.id = 5, .price = 10});
  SetItem(3, 25);
  mWeb.Reply(kNoRemote, 9, "", kDay1);
  ScriptLoad({{.id = 5, .price = 10}, {.id = 8, .price = 10}});
  const std::size_t before = Requests(kAllRecords).size();
  ExchangeFirstCell(kNoRemote);
  WaitReload(before);
  EXPECT_EQ(Item(3), 25);
  EXPECT_EQ(Base().iCostExchangeCount, 5);
  EXPECT_TRUE(mRewards->mShown.empty());
  ASSERT_EQ(Wnd().mScrollItems.size(), 2u) << "the reloaded list has both goods";
  EXPECT_TRUE(Wnd().mScrollItems[1]->mObj.Get()->GetActiveInHierarchy());
  EXPECT_FALSE(Waiting());
}

// Seated at a table the exchange travels over the room socket as common logic.
TEST_F(ExchangeRulesTest, SeatedTheExchangeGoesOverTheRoomSocket) {
  OpenWith({.id = 5, .price = 10, .numLimit = 2});
  Seat();
  SetItem(3, 10);
  ScriptLoad({{.id = 5, .price = 10, .numLimit = 2}}, {{5, 1}});
  const std::size_t before = Requests(kAllRecords).size();
  ASSERT_TRUE(Click(kCell0));
  ASSERT_TRUE(Click(kBoxOk));
  std::optional<tcptest::Plain> packet = NextRoomPacket();
  ASSERT_TRUE(packet);
  EXPECT_EQ(packet->mainID, 200);
  EXPECT_EQ(packet->subID, 399);
  const std::string body =
      R"({"ShopID":5,"PhoneNum":null,"Receiver":null,"Province":null,"City":null,"Area":null,"Address":null})";
  tcptest::Bytes expected = {0x37, 0x08, 0x00, 0x00};  // action 2103, little-endian
  expected.insert(expected.end(), body.begin(), body.end());
  EXPECT_EQ(packet->payload, expected);
  EXPECT_TRUE(Requests(kRemote).empty());
  AnswerRoom(kRemote, 0, Exchanged(5, 2, 7));
  WaitReload(before);
  EXPECT_EQ(Item(3), 0);
  EXPECT_EQ(Base().iCostExchangeCount, 4);
  EXPECT_EQ(Item(2), 7);
  EXPECT_EQ(LabelText("ExchangeWnd/AniObj/GoodsPanel/Grid/Item/LessTips"), "T705 1");
}

}  // namespace
}  // namespace exchangetest
