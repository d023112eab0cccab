// A purchase that outlives its login: the game restarts to the login screen while a Google
// Play result is awaited or a payment page is still up, and a user logs in again. The result
// or the page's close is the ordering user's only: with another user logged in nothing is
// checked, booked or consumed and nobody is answered or asked; with the same user again the
// purchase ends as it would have.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PayScriptKit.h"
#include "ResidualKit.h"
#include "platform/GooglePayProduct.h"
#include "popups/WaitingWndController.h"
#include "engine/Engine.h"
#include "engine/FakeAndroidBridge.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/CashPayDeal.h"
#include "shop/PayCancelSureWnd.h"
#include "widgets/UIPointer.h"

namespace shoptest {
namespace {

constexpr const char* PAY_CLOSE = "QX_WebViewCanvas/CashPayRoot/CloseBtn";
constexpr int ORDER = 6;
constexpr int CHECK = 7;
constexpr int COLLECT = 2000;
constexpr int ITEM_DIAMOND = 2;
constexpr std::uint32_t BUYER = 1001;
constexpr std::uint32_t OTHER = 2002;

std::string OrderData(int channel) {
  return R"({"PayType":11,"ShopID":3,"CheckToken":"ck-51d2e8","PayURL":"https://pay.example/order/77","ThirdPayType":)" +
         std::to_string(channel) + "}";
}
const std::string kPaid = R"({"OrderStatus":2,"OrderInfo":"oi-778"})";
std::string RewardData(int channel) {
  return R"({"PayType":1,"ShopID":9,"ThirdPayType":)" + std::to_string(channel) +
         R"(,"Rewards":[{"ItemType":2,"ItemNum":600,"BindFlag":false}],"AutoFireEndTime":0})";
}

class AnyProduct : public GooglePayProduct::Tables {
 public:
  std::optional<int> ShopRowPayID(ECashPay, int) const override { return 100; }
  std::optional<int> MonthCardPayID() const override { return 100; }
  std::optional<std::string> GooglePayPurchasingID(int) const override { return std::string("gold_pack_1"); }
};

struct Case {
  const char* name;
  int channel;         // 1: a payment page in the web view; 6: Google Play
  std::uint32_t user;  // who is logged in when the result or the close comes
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CashPayLoginChangeTest : public ResidualFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ResidualFixture::SetUp();
    ASSERT_TRUE(mScript.Started());
    mBridge = &engine::FakeAndroidBridge::Install();
    mBridge->AddStaticObject(SceneMain::ANDROID_ACTIVITY_CLASS, "currentActivity");
    GooglePayProduct::InstallTables(std::make_unique<AnyProduct>());
    WebGLOBAL::mURL = mScript.Url();
    WebGLOBAL::GetHooks().LoginToken = [this] { return mToken; };
    Player().mUserID = BUYER;
    Texts({{3401, "Go on paying?"}, {3402, "Not now"}, {3403, "Continue"}, {4002, "Purchase successful"}});
  }
  void TearDown() override {
    GooglePayProduct::InstallTables(nullptr);
    ResidualFixture::TearDown();
  }
  // Back to the login screen, and `user` logged in with a new token.
  void LogInAgainAs(std::uint32_t user) {
    mMain->RestartGame();
    engine::Engine::Tick(0.05);
    mToken = "login-token-" + std::to_string(user);
    NewPlayer();
    Player().mUserID = user;
  }

  PayScript mScript;
  engine::FakeAndroidBridge* mBridge = nullptr;
  std::string mToken = "login-token-buyer";
};

TEST_P(CashPayLoginChangeTest, TheResultIsTheOrderingUsersOnly) {
  const Case& c = GetParam();
  mScript.Script(ORDER, {{OrderData(c.channel)}});
  mScript.Script(CHECK, {{kPaid}});
  mScript.Script(COLLECT, {{RewardData(c.channel)}});
  std::vector<std::string> got;
  CashPayDeal::CashPay(ECashPay::Gold, 3, Into(got), c.channel);
  if (c.channel == 6) {
    ASSERT_TRUE(RunFramesUntil([this] { return mBridge->CallCount("JX_GooglePay") == 1; }));
  } else {
    ASSERT_TRUE(RunFramesUntil([this] { return mScript.Actions().size() == 1 && mWeb->IsShown(); }));
  }

  LogInAgainAs(c.user);
  const std::int64_t diamonds = PlayerDataGLOBAL::ItemNum(ITEM_DIAMOND);
  if (c.channel == 6) {
    mBridge->Deliver({"Main", "JX_GooglePayResult", "11|3|GPA.3312-0001|gold_pack_1|0|gp-token-7f3a9c"});
  } else {
    // The page stayed up through the restart: it is no window.
    ASSERT_TRUE(mWeb->IsShown());
    ASSERT_TRUE(widgets::Click(PAY_CLOSE));
  }
  engine::Engine::Tick(0.05);
  SettleFrames();

  const bool buyer = c.user == BUYER;
  const std::vector<int> sent = buyer ? std::vector<int>{ORDER, CHECK, COLLECT} : std::vector<int>{ORDER};
  EXPECT_EQ(mScript.Actions(), sent);
  EXPECT_EQ(mBridge->CallCount("JX_GooglePayConsume"), buyer && c.channel == 6 ? 1u : 0u);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(ITEM_DIAMOND), diamonds + (buyer ? 600 : 0));
  EXPECT_EQ(got, buyer ? std::vector<std::string>{"{true,1,9,[1]," + std::to_string(c.channel) + "}"}
                       : std::vector<std::string>{});
  EXPECT_FALSE(PayCancelSureWnd::Instance().isShow());
  if (buyer) {
    EXPECT_FALSE(WaitingWndController::Instance().IsShow());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Logins, CashPayLoginChangeTest,
    ::testing::Values(Case{"google_other_user", 6, OTHER}, Case{"page_other_user", 1, OTHER},
                      Case{"google_same_user", 6, BUYER}, Case{"page_same_user", 1, BUYER}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shoptest
