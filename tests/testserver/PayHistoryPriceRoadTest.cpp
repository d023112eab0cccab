// The client in the lobby against the test server: a gold pack bought in the shop's page
// shows the same price in the shop and in the payment history the shop opens.

#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "game/SceneMain.h"
#include "engine/Engine.h"
#include "engine/FakeWebViewHost.h"
#include "lobby/MainWndController.h"
#include "shop/CashPayDeal.h"
#include "support/EngineTest.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/PaidRoadFixture.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using testserver::TestServer;

constexpr const char* kPayClose = "QX_WebViewCanvas/CashPayRoot/CloseBtn";
constexpr const char* kShopBtn = "MainWnd/DownLeft/AniMove/ShopBtn";
constexpr const char* kGoldSheet = "ShopWnd/ShopTypes/Sheet2/SheetBtn/Normal";
constexpr const char* kGoldPrice = "ShopWnd/GoldPanel/ScrollViewObj/ScrollView/Grid/Item/Bg/Price";
constexpr const char* kRecordBtn = "ShopWnd/ChargeRecordBtn";

class PayHistoryPriceRoadTest : public PaidRoadFixture {
 protected:
  PayHistoryPriceRoadTest() : PaidRoadFixture("fishpayhistory", "999PAYHISTORY") {}
};

// Reads the price in the shop, buys the pack through CashPay, then reads the price again in the
// history window.
TEST_F(PayHistoryPriceRoadTest, ABoughtPacksPriceReadsTheSameInTheShopAndInThePaymentHistory) {
  ToLobby();
  ASSERT_TRUE(ClickWhenShown(kShopBtn)) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kGoldSheet)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return Shows(kGoldPrice); })) << widgets::DumpTree();
  // The first gold pack, shop id 1.
  const std::string shopPrice = Label(kGoldPrice);
  EXPECT_EQ(shopPrice, "[b]1,000Ks[/b]");

  // Stays empty until the callback runs, which tells "not answered yet" from "answered with a
  // failure".
  std::optional<bool> paid;
  // Starts the purchase directly, so no buy button of the shop is pressed.
  CashPayDeal::CashPay(
      ECashPay::Gold, 1,
      [&](const GLOBAL::Params& p) {
        // The pointer form of any_cast gives null for another type instead of throwing, so an
        // empty or non-bool answer counts as unpaid.
        const bool* ok = p.empty() ? nullptr : std::any_cast<bool>(&p[0]);
        paid = ok && *ok;
      },
      1);
  ASSERT_TRUE(RunUntil([&] { return Orders().size() == 1 && Shows(kPayClose); })) << widgets::DumpTree();
  // Marked before the page is closed, so the order is already paid on the server when the client
  // reacts to the close.
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[0].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([&] { return paid.has_value(); })) << widgets::DumpTree();
  EXPECT_TRUE(*paid);
  Settle();

  ASSERT_TRUE(ClickWhenShown(kRecordBtn)) << widgets::DumpTree();
  std::string row;
  // Rebuilds the dump on each try, because the history row may appear some frames after the click.
  ASSERT_TRUE(RunUntil([&] {
    const std::string screen = widgets::DumpTree();
    const std::size_t at = screen.find("CashPayRecordWnd/");
    // Searching from the history window's position skips price labels dumped before it, such as
    // the shop's. A missing window passes npos on, so the one check below covers both misses.
    const std::size_t price = at == std::string::npos ? at : screen.find("/Price UILabel \"", at);
    if (price == std::string::npos) return false;
    const std::size_t open = price + std::string("/Price UILabel \"").size();
    // Takes the text between the quotes: /Price UILabel "1,000Ks" gives 1,000Ks.
    row = screen.substr(open, screen.find('"', open) - open);
    return true;
  })) << widgets::DumpTree();
  EXPECT_EQ(row, "1,000Ks");
  // The shop's label carries bold tags and the history's does not, so they are added before
  // comparing.
  EXPECT_EQ("[b]" + row + "[/b]", shopPrice);
}

}  // namespace
}  // namespace testservertest
