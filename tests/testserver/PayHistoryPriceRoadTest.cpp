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

class PayHistoryPriceRoadTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mRoot = MakeTempDir("fishpayhistory");
    ASSERT_FALSE(mRoot.empty());
    TestServer::Options options = LocalServerOptions();
    std::string error;
    ASSERT_TRUE(mServer.Start(options, error)) << error;
    mServer.RunInBackground();
    engine::FakeWebViewHost::Install();
  }
  void TearDown() override {
    ResetClientDevice();
    EngineTest::TearDown();
    mServer.Stop();
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  void ToLobby() {
    PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", "999PAYHISTORY");
    CreateEntryObjects();
    Tick();
    LobbyShown* lobby = &MainWndController::Install<LobbyShown>();
    GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);
    ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
    if (Shows(kSure)) {
      ASSERT_TRUE(ClickWhenShown(kSure));
    }
    ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([&] { return lobby->mShown > 0; })) << widgets::DumpTree();
    Settle();
  }
  static void Tick() {
    engine::Engine::Tick(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  bool RunUntil(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Tick();
    }
    return true;
  }
  void Settle() {
    for (int i = 0; i < 60; ++i) Tick();
  }
  bool ClickWhenShown(const std::string& path) {
    return RunUntil([&] { return Shows(path) && widgets::Click(path); });
  }
  static std::string Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : std::string("<missing>");
  }
  std::vector<testserver::WebApi::Order> Orders() {
    auto account = mServer.Web().FindAccount(GLOBAL::GetMachineID());
    return account ? account->orders : std::vector<testserver::WebApi::Order>{};
  }

  fs::path mRoot;
  TestServer mServer;
};

TEST_F(PayHistoryPriceRoadTest, ABoughtPacksPriceReadsTheSameInTheShopAndInThePaymentHistory) {
  ToLobby();
  ASSERT_TRUE(ClickWhenShown(kShopBtn)) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kGoldSheet)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return Shows(kGoldPrice); })) << widgets::DumpTree();
  // The first gold pack, shop id 1.
  const std::string shopPrice = Label(kGoldPrice);
  EXPECT_EQ(shopPrice, "[b]1,000Ks[/b]");

  std::optional<bool> paid;
  CashPayDeal::CashPay(
      ECashPay::Gold, 1,
      [&](const GLOBAL::Params& p) {
        const bool* ok = p.empty() ? nullptr : std::any_cast<bool>(&p[0]);
        paid = ok && *ok;
      },
      1);
  ASSERT_TRUE(RunUntil([&] { return Orders().size() == 1 && Shows(kPayClose); })) << widgets::DumpTree();
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[0].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([&] { return paid.has_value(); })) << widgets::DumpTree();
  EXPECT_TRUE(*paid);
  Settle();

  ASSERT_TRUE(ClickWhenShown(kRecordBtn)) << widgets::DumpTree();
  std::string row;
  ASSERT_TRUE(RunUntil([&] {
    const std::string screen = widgets::DumpTree();
    const std::size_t at = screen.find("CashPayRecordWnd/");
    const std::size_t price = at == std::string::npos ? at : screen.find("/Price UILabel \"", at);
    if (price == std::string::npos) return false;
    const std::size_t open = price + std::string("/Price UILabel \"").size();
    row = screen.substr(open, screen.find('"', open) - open);
    return true;
  })) << widgets::DumpTree();
  EXPECT_EQ(row, "1,000Ks");
  EXPECT_EQ("[b]" + row + "[/b]", shopPrice);
}

}  // namespace
}  // namespace testservertest
