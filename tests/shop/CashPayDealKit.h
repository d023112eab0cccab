#pragma once
// The payment flow against a scripted loopback web server, the Android bridge's fake, the
// web-view fake and a recording unfinished-order window: the fixture and its scripted replies.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ShopFixture.h"
#include "platform/GooglePayProduct.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/Engine.h"
#include "engine/FakeAndroidBridge.h"
#include "engine/WebRequest.h"
#include "grounds/GroundShowWndController.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "net_tcp/TcpFixture.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/CashPayDeal.h"
#include "shop/CashPayRecordsBase.h"
#include "shop/CashPayResidualWndController.h"
#include "shop/PayCancelSureWnd.h"
#include "support/HttpTestServer.h"
#include "widgets/UIPointer.h"

namespace shoptest::cashpay {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using namespace std::chrono_literals;

constexpr const char* kPath = "/api/WebService/Handle";
constexpr const char* PAY_CLOSE = "QX_WebViewCanvas/CashPayRoot/CloseBtn";
constexpr const char* CANCEL = "PayCancelSureWnd/AniObj/CancelBtn/CancelBtn";
constexpr const char* CONTINUE = "PayCancelSureWnd/AniObj/ContinueBtn/ContinueBtn";
constexpr const char* GOOGLE_TOKEN = "gp-token-7f3a9c";
constexpr const char* GOOGLE_ORDER = "GPA.3312-0001";
constexpr const char* CHECK_TOKEN = "ck-51d2e8";

// One scripted answer of the web server.
struct Reply {
  enum Kind { Ok, Error, Broken } kind = Ok;
  std::string data;  // Ok: the Data text
  std::uint32_t code = 0;
};
inline Reply Ok(std::string data) { return {Reply::Ok, std::move(data), 0}; }
inline Reply Err(std::uint32_t code) { return {Reply::Error, {}, code}; }
inline Reply Broken() { return {Reply::Broken, {}, 0}; }

inline std::string OrderData(int channel, const std::string& url) {
  return R"({"PayType":11,"ShopID":3,"CheckToken":")" + std::string(CHECK_TOKEN) + R"(","PayURL":")" + url +
         R"(","ThirdPayType":)" + std::to_string(channel) + "}";
}
inline std::string CheckData(int status) {
  return R"({"OrderStatus":)" + std::to_string(status) + R"(,"OrderInfo":"oi-778"})";
}
// The reward reply names another kind and shop than the order, as the server may.
inline std::string RewardData(int channel) {
  return R"({"PayType":1,"ShopID":9,"ThirdPayType":)" + std::to_string(channel) +
         R"(,"Rewards":[{"ItemType":2,"ItemNum":600,"BindFlag":false}],"AutoFireEndTime":0})";
}
const std::string kNoRecords = R"({"Records":[],"TotalCount":0})";
const std::string kOneRecord =
    R"({"Records":[{"ShopID":4,"OrderInfo":"oi-old","Timestamp":1700000000000,"Price":99900}],"TotalCount":1})";

class RecResidual : public CashPayResidualWndController {
 public:
  void ShowWnd(std::vector<CashPayResidualInfoBase> Records, GLOBAL::Callback callback) override {
    mShown.push_back(std::move(Records));
    // The window was shown and the player closed it.
    if (callback) callback(GLOBAL::Params{false});
  }
  std::vector<std::vector<CashPayResidualInfoBase>> mShown;
};

class RecGround : public GroundShowWndController {
 public:
  void RefreshRightInfo() override { ++mRefreshes; }
  int mRefreshes = 0;
};

class RecTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, int stringid) override {
    mShown.push_back(std::to_string(type) + ":" + std::to_string(stringid));
    RoleInfoTipsWndController::ShowWnd(type, stringid);
  }
  std::vector<std::string> mShown;
};

// The real cover, with the asks it got.
class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) override {
    mAsks.push_back({timeout, effectDelayShow, static_cast<bool>(timeOutCallback)});
    WaitingWndController::ShowWnd(timeout, effectDelayShow, std::move(timeOutCallback));
  }
  struct Ask {
    float timeout;
    bool delayed;
    bool withCallback;
  };
  std::vector<Ask> mAsks;
};

class AnyProduct : public GooglePayProduct::Tables {
 public:
  std::optional<int> ShopRowPayID(ECashPay, int) const override { return 100; }
  std::optional<int> MonthCardPayID() const override { return 100; }
  std::optional<std::string> GooglePayPurchasingID(int) const override { return std::string("gold_pack_1"); }
};

// The fixture: the payment flow's world with a scripted web server; the bodies are in
// CashPayDealKit.cpp, compiled once.
class CashPayDealTest : public ShopFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  HttpTestResponse Answer(const HttpTestRequest& r);
  void Script(int action, std::vector<Reply> replies);
  std::vector<int> Actions();
  std::vector<std::string> Bodies();

  // Frames until pred holds; only the loopback socket is waited for.
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = 4000ms);
  bool Idle();
  // Lets the flow settle: the events of the last step delivered, no request in flight and
  // the cover gone (bounded: a cover that stays is the case's failure), then a few frames.
  void Settle();
  bool Asking();
  bool CoverShown();
  std::size_t GoogleBuys();
  std::size_t Consumes();
  void GoogleAnswers(bool ok);

  // Plays one step of the player (or the Android side) once the flow is ready for it.
  void Do(const std::string& what);

  HttpTestServer mServer;
  std::mutex mMutex;
  std::map<int, std::deque<Reply>> mReplies;
  std::vector<int> mActions;
  std::vector<std::string> mBodies;
  std::size_t mGoogleSeen = 0;
  engine::FakeAndroidBridge* mBridge = nullptr;
  RecResidual* mResidual = nullptr;
  RecGround* mGround = nullptr;
  RecTips* mTips = nullptr;
  RecWaiting* mWaiting = nullptr;
  bool mCoverWhileAsking = true;  // the question comes with the purchase's cover still up
};

const std::string kPage = "https://pay.example/order/77";

}  // namespace shoptest::cashpay
