// The payment flow's "continue" path into the real unfinished-order window: the player closes
// the window while its collect runs, and the collect fails afterwards. The purchase's caller
// is answered once, and a purchase started in between keeps its cover and its caller.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PayScriptKit.h"
#include "ResidualKit.h"
#include "popups/WaitingWndController.h"
#include "engine/Engine.h"
#include "net/web/WebGLOBAL.h"
#include "shop/CashPayDeal.h"
#include "shop/CashPayResidualWnd.h"
#include "shop/PayCancelSureWnd.h"
#include "widgets/UIPointer.h"

namespace shoptest {
namespace {

constexpr const char* PAY_CLOSE = "QX_WebViewCanvas/CashPayRoot/CloseBtn";
constexpr const char* CONTINUE = "PayCancelSureWnd/AniObj/ContinueBtn/ContinueBtn";
constexpr const char* GET = "CashPayResidualWnd/AniMove/GetBtn";
constexpr const char* CLOSE = "CashPayResidualWnd/AniMove/CloseBtn";
constexpr int ORDER = 6;
constexpr int CHECK = 7;
constexpr int RESIDUAL = 44;
constexpr int COLLECT = 2000;

const std::string kOrder =
    R"({"PayType":11,"ShopID":3,"CheckToken":"ck-1","PayURL":"https://pay.example/order/77","ThirdPayType":1})";
const std::string kNotPaid = R"({"OrderStatus":1,"OrderInfo":"oi-new"})";
const std::string kOneResidual =
    R"({"Records":[{"PayType":11,"ShopID":3,"ThirdPayType":1,"OrderInfo":"oi-old","Timestamp":1699939800000,"Price":150000}],"TotalCount":1})";

class CashPayContinueLateCollectTest : public ResidualFixture {
 protected:
  void SetUp() override {
    ResidualFixture::SetUp();
    ASSERT_TRUE(mScript.Started());
    WebGLOBAL::mURL = mScript.Url();
    WebGLOBAL::GetHooks().LoginToken = [] { return std::string("login-token"); };
    Texts({{3401, "Go on paying?"}, {3402, "Not now"}, {3403, "Continue"}});
  }
  bool CoverShown() { return WaitingWndController::Instance().IsShow(); }

  PayScript mScript;
};

TEST_F(CashPayContinueLateCollectTest, TheCallerIsAnsweredOnceAndALaterPurchaseKeepsItsCover) {
  mScript.Script(ORDER, {{kOrder}, {kOrder}});
  mScript.Script(CHECK, {{kNotPaid}});
  mScript.Script(RESIDUAL, {{kOneResidual}});
  mScript.Hold(COLLECT);
  mScript.Script(COLLECT, {{"", 17}});
  std::vector<std::string> first;
  CashPayDeal::CashPay(ECashPay::Gold, 3, Into(first), 1);
  ASSERT_TRUE(RunFramesUntil([this] { return mWeb->IsShown(); }));
  ASSERT_TRUE(widgets::Click(PAY_CLOSE));
  // Not paid: the player goes on, and the check lists an older paid order.
  ASSERT_TRUE(RunFramesUntil([] { return PayCancelSureWnd::Instance().isShow(); }));
  ASSERT_TRUE(widgets::Click(CONTINUE));
  ASSERT_TRUE(RunFramesUntil([] { return CashPayResidualWnd::Instance().isShow(); }));
  SettleFrames();
  ASSERT_TRUE(widgets::Click(GET));
  ASSERT_TRUE(RunFramesUntil([this] { return mScript.DataOf(COLLECT).size() == 1; }));
  ASSERT_TRUE(widgets::Click(CLOSE));
  engine::Engine::Tick(0.05);
  EXPECT_EQ(first, std::vector<std::string>{"{false}"});
  EXPECT_FALSE(CoverShown());

  // The next purchase runs while the old collect is still out.
  std::vector<std::string> second;
  CashPayDeal::CashPay(ECashPay::Gold, 3, Into(second), 1);
  ASSERT_TRUE(RunFramesUntil([this] { return mWeb->IsShown(); }));
  EXPECT_TRUE(CoverShown());
  mScript.Release();
  SettleFrames();

  EXPECT_EQ(first, std::vector<std::string>{"{false}"});
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(CoverShown());
  EXPECT_TRUE(mWeb->IsShown());
  EXPECT_FALSE(CashPayResidualWnd::Instance().isShow());
  EXPECT_EQ(mScript.Actions(), (std::vector<int>{ORDER, CHECK, RESIDUAL, COLLECT, ORDER}));
}

}  // namespace
}  // namespace shoptest
