// The pearl exchange window by clicks against the local test server on loopback: the exchange
// with its booking of the server's reply (a reply naming an unknown row included), the open and
// close with their callbacks and sounds; and the server's pearl exchange itself over HTTP and as
// common logic (the sheets: PearlExchangeWndTest.cpp).

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "PearlExchangeWndKit.h"
#include "net/web/NetErrorCode.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "support/ClientKit.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "windows/MessageManager.h"

namespace {

using namespace pearlkit;
using nlohmann::json;

// --- the exchange ---

TEST_F(PearlExchangeWndTest, AnExchangeBooksTheReplyAndKeepsTheVisibleRowAndItsCount) {
  Hold(kPearl, 1500);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  ASSERT_TRUE(StepNext(Sheet2()));  // row 2: 100 pearls for 60000 gold
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mNumMaxBtn));
  ASSERT_EQ(Item(Sheet2(), 1).mExchangeNum, 15);
  Calls().clear();
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mExchangeBtn));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Sent(), (Strings{"3 2 15 0"}));
  EXPECT_EQ(Calls(), (Strings{"wait 100 delayed", "unwait", "rewards 1:900000"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kPearl), 0);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kGold), 901000);
  EXPECT_EQ(ServerItem(kPearl), 0);
  EXPECT_EQ(ServerItem(kGold), 901000);
  // The visible row stays, with its count; the header shows the new stock.
  EXPECT_EQ(Sheet2().mCurIndex, 1);
  EXPECT_EQ(StripX(Sheet2()), -644);
  EXPECT_EQ(Item(Sheet2(), 1).mExchangeNum, 15);
  EXPECT_EQ(Text(std::string(kAni) + "Sheet2Info/MyPearl/Num"), "0");
  EXPECT_TRUE(On(Item(Sheet2(), 0).mMiniItemRightObj));
  EXPECT_TRUE(On(std::string(kFont) + "FontMoveBtn"));
  // Again: the stock no longer covers the count; the tips name the item and nothing is sent.
  Calls().clear();
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mExchangeBtn));
  Frames(5);
  EXPECT_EQ(Calls(), (Strings{"tips 1 T3001Pearl"}));
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(PearlExchangeWndTest, NinetyNineStepsBackToNinetyEightOnceAnExchangeLeftTooLittle) {
  Hold(kPearl, 1500);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  Sheet::ExchangeItem& row = Item(Sheet2(), 0);  // 10 pearls each
  ASSERT_TRUE(ClickObj(row.mNumMaxBtn));
  ASSERT_TRUE(ClickObj(row.mNumAddBtn));
  EXPECT_EQ(row.mExchangeNum, 99);
  ASSERT_TRUE(ClickObj(row.mExchangeBtn));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kPearl), 510);
  EXPECT_EQ(row.mExchangeNum, 99);
  ASSERT_TRUE(ClickObj(row.mNumAddBtn));
  EXPECT_EQ(row.mExchangeNum, 98);
  EXPECT_EQ(Text(row.mExchangeNumLabel), "980");
}

TEST_F(PearlExchangeWndTest, AReplyNamingAnUnknownRowTakesNothingButBooksAndShowsItsRewards) {
  Hold(kPearl, 100);
  mServer->Web().ScriptPearlExchange(77);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  Calls().clear();
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mExchangeBtn));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Sent(), (Strings{"3 1 1 0"}));
  // The server took its 10; the client cannot tell what the reply's row cost.
  EXPECT_EQ(ServerItem(kPearl), 90);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kPearl), 100);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kGold), 6000);
  EXPECT_EQ(Calls(), (Strings{"wait 100 delayed", "unwait", "rewards 1:5000"}));
  EXPECT_TRUE(Logged("ZR_PearlExchangeConfig Not Found!exchangeID:77"));
  EXPECT_EQ(Text(std::string(kAni) + "Sheet2Info/MyPearl/Num"), "100");
}

TEST_F(PearlExchangeWndTest, ARefusedExchangeChangesNothingAndAnUnknownRowSendsNothing) {
  Hold(kPearl, 100);
  // The server holds fewer than the client believes: it refuses.
  ASSERT_TRUE(mServer->Web().EditAccount(kAccount, [](testserver::WebApi::Account& a) {
    a.player.mRoleItemPackage.drDatas[kPearl] = RoleItemBase(kPearl, 5, 0);
  }));
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  Calls().clear();
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mExchangeBtn));
  ASSERT_TRUE(Answered());
  Frames(2);
  EXPECT_EQ(Only("rewards").size(), 0u);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kPearl), 100);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kGold), 1000);
  EXPECT_EQ(ServerItem(kPearl), 5);
  // A command naming a row the table does not have: only the log.
  Message m;
  m.major = static_cast<int>(EGameMsg::PearlExchangeWnd);
  m.cmd = Wnd::BUTTON_EXCHANGE;
  m.arg1 = 999;
  m.arg2 = 1;
  MessageManager::Instance().SendMessage(&m);
  Frames(3);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(Logged("ZR_PearlExchangeConfig Not Found!exchangeID:999"));
  EXPECT_EQ(Sent().size(), 1u);
}

// --- showing and closing ---

TEST_F(PearlExchangeWndTest, ASecondShowKeepsTheRowsAndTheLatestCallbackRunsOnClose) {
  Hold(kPearl, 5000);
  int first = 0, second = 0;
  ASSERT_TRUE(Open([&](const GLOBAL::Params&) { ++first; }));
  ASSERT_TRUE(ToSheet2());
  ASSERT_TRUE(StepNext(Sheet2()));
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mNumAddBtn));
  Calls().clear();
  ASSERT_TRUE(Open([&](const GLOBAL::Params& p) {
    ++second;
    EXPECT_TRUE(p.empty());
  }));
  EXPECT_EQ(Calls(), (Strings{"sound open2"}));
  EXPECT_TRUE(Sheet2().mShowState);
  EXPECT_EQ(Sheet2().mCurIndex, 1);
  EXPECT_EQ(StripX(Sheet2()), -644);
  Calls().clear();
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "CloseBtn"));
  EXPECT_FALSE(W().isShow());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
  // Shown again after a close: tab 1, and each sheet back at its first row; the counts stay.
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Sheet1().mShowState);
  EXPECT_FALSE(Sheet2().mShowState);
  ASSERT_TRUE(ToSheet2());
  EXPECT_EQ(Sheet2().mCurIndex, 0);
  EXPECT_EQ(StripX(Sheet2()), 0);
  EXPECT_EQ(Item(Sheet2(), 1).mExchangeNum, 2);
  // The callback stays kept until the next show replaces it.
  Calls().clear();
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "CloseBtn"));
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
}

TEST_F(PearlExchangeWndTest, HidingCallsNothingAndTheFunctionWindowHidesIt) {
  int closed = 0;
  ASSERT_TRUE(Open([&](const GLOBAL::Params&) { ++closed; }));
  Calls().clear();
  GroundBaseFunctionWndLinks::Instance().HidePearlExchangeWnd();
  EXPECT_FALSE(W().isShow());
  EXPECT_FALSE(Sheet1().mShowState);
  EXPECT_FALSE(Sheet2().mShowState);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(Calls().empty());
  // A refresh while hidden does nothing.
  PearlExchangeWndController& ctl = PearlExchangeWndController::Instance();
  ctl.mMsg.Reset();
  ctl.mMsg.updateWnd = true;
  ctl.HandleMessage(&ctl.mMsg);
  EXPECT_FALSE(Sheet1().mShowState);
}

// --- the server's pearl exchange ---

TEST_F(PearlExchangeWndTest, TheServerTakesTheCostAndGrantsTheRewardOverHttpAndAsCommonLogic) {
  auto exchange = [&](bool common, int id, int count) -> std::pair<std::uint32_t, json> {
    const json data = {
        {"ExchangeType", 3}, {"ExchangeID", id}, {"ExchangeCount", count}, {"ExchangeParam", 0}};
    if (common) {
      auto answer = mServer->Web().CommonLogic(mUserID, 1011, data.dump(), mNow.load());
      return {answer.errorCode, answer.data.empty() ? json() : json::parse(answer.data)};
    }
    const testservertest::Reply r = testservertest::Call(mServer->Port(), 1011, data, mToken);
    return {r.errorCode, r.data};
  };
  for (bool common : {false, true}) {
    SCOPED_TRACE(common);
    Hold(kPearl, 1000);
    Hold(kGold, 0);
    auto [code, reply] = exchange(common, 2, 3);
    ASSERT_EQ(code, 0u) << reply.dump();
    EXPECT_EQ(reply, json::parse(R"({"ExchangeType":3,"ExchangeID":2,"ExchangeCount":3,"ExchangeParam":0,
        "Rewards":[{"ItemType":1,"ItemNum":180000,"BindFlag":false}]})"));
    EXPECT_EQ(ServerItem(kPearl), 700);
    EXPECT_EQ(ServerItem(kGold), 180000);
    // Refusals take nothing.
    const struct {
      int id, count;
      std::uint32_t code;
    } refusals[] = {{3, 1, NetErrorCode::PackageChangeError},
                    {9, 1, NetErrorCode::ParError},
                    {1, 0, NetErrorCode::ParError},
                    {1, 100, NetErrorCode::ParError}};
    for (const auto& r : refusals) {
      EXPECT_EQ(exchange(common, r.id, r.count).first, r.code) << r.id << " " << r.count;
      EXPECT_EQ(ServerItem(kPearl), 700);
      EXPECT_EQ(ServerItem(kGold), 180000);
    }
    // A scripted reply names another row; the booking still follows the request.
    mServer->Web().ScriptPearlExchange(40);
    auto [code2, reply2] = exchange(common, 1, 2);
    mServer->Web().ScriptPearlExchange(std::nullopt);
    ASSERT_EQ(code2, 0u);
    EXPECT_EQ(reply2.value("ExchangeID", 0), 40);
    EXPECT_EQ(ServerItem(kPearl), 680);
    EXPECT_EQ(ServerItem(kGold), 190000);
  }
}

}  // namespace
