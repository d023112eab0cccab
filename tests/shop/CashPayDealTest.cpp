// The payment flow against a scripted loopback web server, the Android bridge's fake, the
// web-view fake and a recording unfinished-order window.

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
#include "net_tcp/TcpFixture.h"
#include "net/web/WebJson.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/CashPayDeal.h"
#include "shop/CashPayRecordsBase.h"
#include "shop/CashPayResidualWndController.h"
#include "shop/PayCancelSureWnd.h"
#include "support/HttpTestServer.h"
#include "widgets/UIPointer.h"

namespace shoptest {
namespace {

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
Reply Ok(std::string data) { return {Reply::Ok, std::move(data), 0}; }
Reply Err(std::uint32_t code) { return {Reply::Error, {}, code}; }
Reply Broken() { return {Reply::Broken, {}, 0}; }

std::string OrderData(int channel, const std::string& url) {
  return R"({"PayType":11,"ShopID":3,"CheckToken":")" + std::string(CHECK_TOKEN) + R"(","PayURL":")" + url +
         R"(","ThirdPayType":)" + std::to_string(channel) + "}";
}
std::string CheckData(int status) {
  return R"({"OrderStatus":)" + std::to_string(status) + R"(,"OrderInfo":"oi-778"})";
}
// The reward reply names another kind and shop than the order, as the server may.
std::string RewardData(int channel) {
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

class CashPayDealTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    ASSERT_TRUE(mServer.Started());
    mBridge = &engine::FakeAndroidBridge::Install();
    mBridge->AddStaticObject(SceneMain::ANDROID_ACTIVITY_CLASS, "currentActivity");
    GooglePayProduct::InstallTables(std::make_unique<AnyProduct>());
    mServer.SetHandler([this](const HttpTestRequest& r) { return Answer(r); });
    StartEntry();
    // After the entry's start: the message manager it starts forgets earlier handlers.
    mWaiting = &WaitingWndController::Install<RecWaiting>();
    WebGLOBAL::mURL = mServer.Url(kPath);
    WebGLOBAL::GetHooks().LoginToken = [] { return std::string("login-token"); };
    mResidual = &CashPayResidualWndController::Install<RecResidual>();
    mGround = &GroundShowWndController::Install<RecGround>();
    mTips = &RoleInfoTipsWndController::Install<RecTips>();
    Texts({{4002, "Purchase successful"}, {3401, "Go on paying?"}, {3402, "Not now"}, {3403, "Continue"}});
  }
  void TearDown() override {
    GooglePayProduct::InstallTables(nullptr);
    ShopFixture::TearDown();
  }

  HttpTestResponse Answer(const HttpTestRequest& r) {
    std::lock_guard<std::mutex> lock(mMutex);
    std::optional<WebJson> body = WebParseJson(r.body);
    const int action = body && body->contains("ActionId") ? (*body)["ActionId"].get<int>() : -1;
    mActions.push_back(action);
    mBodies.push_back(r.body);
    auto& queue = mReplies[action];
    if (queue.empty()) return HttpTestResponse::Text(500, "unscripted");
    Reply reply = queue.front();
    queue.pop_front();
    if (reply.kind == Reply::Broken) return HttpTestResponse::Text(500, "down");
    WebJson envelope = {{"ErrorCode", reply.code}, {"Message", ""}, {"ServerTime", 1700000000123LL}};
    envelope["Data"] = reply.kind == Reply::Ok ? WebJson(reply.data) : WebJson(nullptr);
    return HttpTestResponse::Text(200, envelope.dump(), "application/json");
  }
  void Script(int action, std::vector<Reply> replies) {
    std::lock_guard<std::mutex> lock(mMutex);
    for (auto& r : replies) mReplies[action].push_back(std::move(r));
  }
  std::vector<int> Actions() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mActions;
  }
  std::vector<std::string> Bodies() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mBodies;
  }

  // Frames until pred holds; only the loopback socket is waited for.
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = 4000ms) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  bool Idle() { return engine::WebRequest::ActiveCount() == 0; }
  // Lets the flow settle: the events of the last step delivered, no request in flight and
  // the cover gone (bounded: a cover that stays is the case's failure), then a few frames.
  void Settle() {
    Step(0.05);
    RunUntil([this] { return Idle() && !CoverShown(); });
    for (int i = 0; i < 10; ++i) Step(0.05);
  }
  bool Asking() { return PayCancelSureWnd::Instance().isShow(); }
  bool CoverShown() { return WaitingWndController::Instance().IsShow(); }
  std::size_t GoogleBuys() { return mBridge->CallCount("JX_GooglePay"); }
  std::size_t Consumes() { return mBridge->CallCount("JX_GooglePayConsume"); }
  void GoogleAnswers(bool ok) {
    const std::string message = ok ? "11|3|" + std::string(GOOGLE_ORDER) + "|gold_pack_1|0|" + GOOGLE_TOKEN
                                   : std::string("11|3|||1|");
    mBridge->Deliver({"Main", "JX_GooglePayResult", message});
  }

  // Plays one step of the player (or the Android side) once the flow is ready for it.
  void Do(const std::string& what) {
    SCOPED_TRACE(what);
    if (what == "close" || what == "back") {
      ASSERT_TRUE(RunUntil([this] { return mWeb->IsShown(); }));
      if (what == "close") {
        ASSERT_TRUE(widgets::Click(PAY_CLOSE));
      } else {
        ASSERT_TRUE(mHost->AskToClose(mHost->ViewCount() - 1));
      }
    } else if (what == "google" || what == "google-failed" || what == "google-twice") {
      const std::size_t buys = ++mGoogleSeen;
      ASSERT_TRUE(RunUntil([&] { return GoogleBuys() >= buys; }));
      GoogleAnswers(what != "google-failed");
      if (what == "google-twice") GoogleAnswers(true);
    } else if (what == "continue" || what == "cancel") {
      ASSERT_TRUE(RunUntil([this] { return Asking() && Idle(); }));
      EXPECT_FALSE(mWeb->IsShown());
      if (mCoverWhileAsking) {
        EXPECT_TRUE(CoverShown());
      }
      ASSERT_TRUE(widgets::Click(what == "continue" ? CONTINUE : CANCEL));
    } else {
      FAIL() << "unknown step";
    }
  }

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

struct Scenario {
  const char* name;
  int channel;
  bool withCallback;
  std::map<int, std::vector<Reply>> replies;
  std::vector<std::string> steps;
  std::vector<int> actions;           // actions sent, in order
  std::vector<std::string> answers;   // what the caller got
  std::size_t consumes;               // Google Play purchases finished
  bool paid;                          // tips and ground refresh
  std::size_t residualWindows = 0;    // unfinished-order windows shown
};

const std::string kPage = "https://pay.example/order/77";
const std::string kPaid = "{true,1,9,[1],";  // kind and shop of the reward reply

std::vector<Scenario> Scenarios() {
  std::vector<Scenario> s;
  auto paidBy = [](int ch) { return std::vector<std::string>{kPaid + std::to_string(ch) + "}"}; };
  const std::vector<std::string> gaveUp = {"{false}"};
  // Each web-page channel, paid; 9 is no channel of the list and goes like 1 and 2.
  for (int ch : {1, 2, 3, 4, 5, 9})
    s.push_back({"web channel paid", ch, true,
                 {{6, {Ok(OrderData(ch, kPage))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(RewardData(ch))}}},
                 {"close"}, {6, 7, 2000}, paidBy(ch), 0, true});
  s.push_back({"null callback", 1, false,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(RewardData(1))}}},
               {"close"}, {6, 7, 2000}, {}, 0, true});
  s.push_back({"back key closes the page", 2, true,
               {{6, {Ok(OrderData(2, kPage))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(RewardData(2))}}},
               {"back"}, {6, 7, 2000}, paidBy(2), 0, true});
  s.push_back({"google paid", 6, true,
               {{6, {Ok(OrderData(6, ""))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(RewardData(6))}}},
               {"google"}, {6, 7, 2000}, paidBy(6), 1, true});
  s.push_back({"google second result ignored", 6, true,
               {{6, {Ok(OrderData(6, ""))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(RewardData(6))}}},
               {"google-twice"}, {6, 7, 2000}, paidBy(6), 1, true});
  s.push_back({"google purchase failed", 6, true, {{6, {Ok(OrderData(6, ""))}}},
               {"google-failed", "cancel"}, {6}, gaveUp, 0, false});
  s.push_back({"google status 1 not consumed", 6, true, {{6, {Ok(OrderData(6, ""))}}, {7, {Ok(CheckData(1))}}},
               {"google", "cancel"}, {6, 7}, gaveUp, 0, false});
  s.push_back({"google status 3 not consumed", 6, true, {{6, {Ok(OrderData(6, ""))}}, {7, {Ok(CheckData(3))}}},
               {"google", "cancel"}, {6, 7}, gaveUp, 0, false});
  s.push_back({"google check error not consumed", 6, true, {{6, {Ok(OrderData(6, ""))}}, {7, {Err(31)}}},
               {"google", "cancel"}, {6, 7}, gaveUp, 0, false});
  s.push_back({"google check transport failure", 6, true, {{6, {Ok(OrderData(6, ""))}}, {7, {Broken()}}},
               {"google", "cancel"}, {6, 7}, gaveUp, 0, false});
  s.push_back({"google check without data", 6, true, {{6, {Ok(OrderData(6, ""))}}, {7, {Ok("")}}},
               {"google", "cancel"}, {6, 7}, gaveUp, 0, false});
  s.push_back({"google reward refused after the paid check", 6, true,
               {{6, {Ok(OrderData(6, ""))}}, {7, {Ok(CheckData(2))}}, {2000, {Err(45)}}},
               {"google", "cancel"}, {6, 7, 2000}, gaveUp, 1, false});
  s.push_back({"order error code", 1, true, {{6, {Err(17)}}}, {"cancel"}, {6}, gaveUp, 0, false});
  s.push_back({"order transport failure", 1, true, {{6, {Broken()}}}, {"cancel"}, {6}, gaveUp, 0, false});
  s.push_back({"order without data", 1, true, {{6, {Ok("")}}}, {"cancel"}, {6}, gaveUp, 0, false});
  s.push_back({"order data unreadable", 1, true, {{6, {Ok(R"({"PayURL":5})")}}}, {"cancel"}, {6}, gaveUp, 0,
               false});
  s.push_back({"web status 1", 1, true, {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(1))}}},
               {"close", "cancel"}, {6, 7}, gaveUp, 0, false});
  s.push_back({"web status 3", 1, true, {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(3))}}},
               {"close", "cancel"}, {6, 7}, gaveUp, 0, false});
  s.push_back({"web check transport failure", 3, true, {{6, {Ok(OrderData(3, kPage))}}, {7, {Broken()}}},
               {"close", "cancel"}, {6, 7}, gaveUp, 0, false});
  s.push_back({"reward transport failure", 1, true,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(2))}}, {2000, {Broken()}}},
               {"close", "cancel"}, {6, 7, 2000}, gaveUp, 0, false});
  s.push_back({"reward data unreadable", 1, true,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(R"({"Rewards":7})")}}},
               {"close", "cancel"}, {6, 7, 2000}, gaveUp, 0, false});
  s.push_back({"null callback gives up", 1, false, {{6, {Err(17)}}}, {"cancel"}, {6}, {}, 0, false});
  s.push_back({"continue without a collectable order makes a new order", 1, true,
               {{6, {Ok(OrderData(1, kPage)), Ok(OrderData(1, kPage))}},
                {7, {Ok(CheckData(1)), Ok(CheckData(2))}},
                {44, {Ok(kNoRecords)}},
                {2000, {Ok(RewardData(1))}}},
               {"close", "continue", "close"}, {6, 7, 44, 6, 7, 2000}, paidBy(1), 0, true});
  s.push_back({"continue with an empty residual reply", 6, true,
               {{6, {Ok(OrderData(6, "")), Ok(OrderData(6, ""))}},
                {7, {Ok(CheckData(2))}},
                {44, {Ok("")}},
                {2000, {Ok(RewardData(6))}}},
               {"google-failed", "continue", "google"}, {6, 44, 6, 7, 2000}, paidBy(6), 1, true});
  s.push_back({"continue with a collectable order opens the unfinished-order window", 1, true,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(1))}}, {44, {Ok(kOneRecord)}}},
               {"close", "continue"}, {6, 7, 44}, gaveUp, 0, false, 1});
  s.push_back({"continue while the residual check fails", 1, true,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(1))}}, {44, {Err(9)}}},
               {"close", "continue"}, {6, 7, 44}, gaveUp, 0, false});
  s.push_back({"continue after a failed collect, then give up", 1, true,
               {{6, {Ok(OrderData(1, kPage)), Err(17)}},
                {7, {Ok(CheckData(2))}},
                {2000, {Broken()}},
                {44, {Ok(kNoRecords)}}},
               {"close", "continue", "cancel"}, {6, 7, 2000, 44, 6}, gaveUp, 0, false});
  return s;
}

TEST_F(CashPayDealTest, EveryScenarioEndsWithTheCoverHiddenAndTheCallerAnsweredAtMostOnce) {
  for (const Scenario& c : Scenarios()) {
    SCOPED_TRACE(std::string(c.name) + " channel " + std::to_string(c.channel));
    {
      std::lock_guard<std::mutex> lock(mMutex);
      mReplies.clear();
      mActions.clear();
      mBodies.clear();
      for (const auto& [action, replies] : c.replies)
        for (const Reply& r : replies) mReplies[action].push_back(r);
    }
    const std::size_t consumesBefore = Consumes();
    const std::size_t tipsBefore = mTips->mShown.size();
    const int refreshesBefore = mGround->mRefreshes;
    const std::size_t residualBefore = mResidual->mShown.size();
    const std::size_t viewsBefore = mHost->ViewCount();
    mGoogleSeen = GoogleBuys();
    mBrowser.clear();
    Sounds().clear();
    std::vector<std::string> got;

    mWaiting->mAsks.clear();
    CashPayDeal::CashPay(ECashPay::Gold, 3, c.withCallback ? Into(got) : GLOBAL::Callback(), c.channel);
    EXPECT_TRUE(CoverShown());
    ASSERT_EQ(mWaiting->mAsks.size(), 1u);
    EXPECT_EQ(mWaiting->mAsks[0].timeout, 1000.0f);
    EXPECT_TRUE(mWaiting->mAsks[0].delayed);
    EXPECT_FALSE(mWaiting->mAsks[0].withCallback);
    ASSERT_FALSE(Sounds().empty());
    EXPECT_EQ(Sounds()[0], "open5");
    for (const std::string& step : c.steps) {
      Do(step);
      if (HasFatalFailure()) return;
    }
    Settle();

    EXPECT_EQ(Actions(), c.actions);
    EXPECT_EQ(got, c.answers);
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(mWeb->IsShown());
    EXPECT_EQ(Consumes() - consumesBefore, c.consumes);
    EXPECT_EQ(mResidual->mShown.size() - residualBefore, c.residualWindows);
    const bool tipsShown = mTips->mShown.size() > tipsBefore && mTips->mShown.back() == "2:4002";
    EXPECT_EQ(tipsShown, c.paid);
    EXPECT_EQ(mGround->mRefreshes - refreshesBefore, c.paid ? 1 : 0);
    // The browser channels open the page there and show an empty view for its close.
    const bool browser = c.channel >= 3 && c.channel <= 5;
    if (browser && mHost->ViewCount() > viewsBefore) {
      EXPECT_EQ(mBrowser.front(), kPage);
      EXPECT_TRUE(mHost->View(viewsBefore).loads.empty());
    } else if (c.channel != 6 && mHost->ViewCount() > viewsBefore) {
      EXPECT_TRUE(mBrowser.empty());
      EXPECT_EQ(mHost->View(viewsBefore).loads, std::vector<std::string>{kPage});
    }
  }
}

// The order goes out with the kind, shop id and channel; the Google purchase carries the
// order's check token, and the check carries the Google order id and purchase token.
TEST_F(CashPayDealTest, RequestsCarryTheOrderAndTheGoogleTokensButNoLogDoes) {
  Script(6, {Ok(OrderData(6, ""))});
  Script(7, {Ok(CheckData(2))});
  Script(2000, {Ok(RewardData(6))});
  std::vector<std::string> got;
  CashPayDeal::CashPay(ECashPay::Gold, 3, Into(got), 6);
  Do("google");
  Settle();
  ASSERT_EQ(got.size(), 1u);

  const std::vector<std::string> bodies = Bodies();
  ASSERT_EQ(bodies.size(), 3u);
  auto data = [&](std::size_t i) { return (*WebParseJson(bodies[i]))["Data"]; };
  EXPECT_EQ(data(0), WebJson::parse(R"({"PayType":11,"ShopID":3,"ThirdPayType":6})"));
  EXPECT_EQ(data(1)["CheckToken"], std::string(GOOGLE_ORDER) + "|" + GOOGLE_TOKEN);
  EXPECT_EQ(data(2), WebJson::parse(R"({"OrderInfo":"oi-778"})"));

  const auto& calls = mBridge->Calls();
  std::vector<std::string> buy, consume;
  for (const auto& call : calls) {
    std::vector<std::string>* into = call.method == "JX_GooglePay"          ? &buy
                                     : call.method == "JX_GooglePayConsume" ? &consume
                                                                            : nullptr;
    if (!into) continue;
    for (const auto& a : call.args)
      if (const std::string* s = std::get_if<std::string>(&a)) into->push_back(*s);
  }
  EXPECT_EQ(buy, (std::vector<std::string>{CHECK_TOKEN, "gold_pack_1"}));
  EXPECT_EQ(consume, (std::vector<std::string>{GOOGLE_TOKEN, "gold_pack_1"}));
  EXPECT_EQ(CashPayDeal::mJXGooglePayToken, GOOGLE_TOKEN);

  for (const std::string& line : mLogs) {
    EXPECT_EQ(line.find(GOOGLE_TOKEN), std::string::npos) << line;
    EXPECT_EQ(line.find(CHECK_TOKEN), std::string::npos) << line;
  }
}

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
  Script(2000, {Ok(R"({"PayType":14,"ShopID":2,"ThirdPayType":2,"Rewards":null,"AutoFireEndTime":1700000999000})")});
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
  CashPayDeal::CashPay(ECashPay::Gold, 3, [&](const GLOBAL::Params& p) { paid = p; }, 1);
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
  std::optional<CashPayRecordsBase> line = WebParse<CashPayRecordsBase>(R"({"ShopID":2,"Status":3,"ShopName":null})");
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

TEST_F(CashPayDealTest, TheUnfinishedOrderCheckAnswersOrHandsTheRecordsOver) {
  struct Case {
    const char* name;
    Reply reply;
    std::string answer;  // empty: the window took over
  };
  const std::vector<Case> cases = {
      {"no records", Ok(kNoRecords), "{true}"},
      {"no data", Ok(""), "{true}"},
      {"records", Ok(kOneRecord), ""},
      {"error code", Err(12), "{false}"},
      {"transport failure", Broken(), "{false}"},
      {"unreadable", Ok(R"({"Records":[{"ShopID":"four"}]})"), "{false}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script(44, {c.reply});
    const std::size_t windows = mResidual->mShown.size();
    std::vector<std::string> got;
    CashPayDeal::CheckResidualInfo(Into(got));
    EXPECT_TRUE(CoverShown());
    Settle();
    EXPECT_FALSE(CoverShown());
    if (c.answer.empty()) {
      ASSERT_EQ(mResidual->mShown.size(), windows + 1);
      const auto& records = mResidual->mShown.back();
      ASSERT_EQ(records.size(), 1u);
      // Keys the server left out keep their defaults.
      EXPECT_EQ(records[0].PayType, 11);
      EXPECT_EQ(records[0].ThirdPayType, 1);
      EXPECT_EQ(records[0].ShopID, 4);
      EXPECT_EQ(records[0].OrderInfo, WebText("oi-old"));
      EXPECT_EQ(records[0].Price, 99900);
      EXPECT_FALSE(records[0].ShopName.has_value());
      EXPECT_EQ(got, std::vector<std::string>{"{false}"});  // the window closed
    } else {
      EXPECT_EQ(mResidual->mShown.size(), windows);
      EXPECT_EQ(got, std::vector<std::string>{c.answer});
    }
  }
}

// While the player sits at a table the collect goes to the room server as common logic and
// its answer comes back through the same step; a room connection that ends first answers
// {false}, which asks the player like any failure.
TEST_F(CashPayDealTest, WhileSeatedTheCollectGoesOverTheRoomConnection) {
  using EStatus = RoomSocketManager::EStatus;
  struct Case {
    const char* name;
    bool answered;
    std::vector<std::string> answers;
  };
  const std::vector<Case> cases = {
      {"answered", true, {"{true,1,9,[1],1}"}},
      {"connection ends", false, {"{false}"}},
  };
  Narvo::Net::TCP::Common::SetSettings(tcptest::TestSettings());
  mCoverWhileAsking = false;  // the room's own wait ends with its answer and takes the cover along
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tcptest::LoopbackServer room;
    RoomSocketManager& socket = RoomSocketManager::Instance();
    socket.Connect("127.0.0.1", room.Port());
    std::optional<tcptest::Connection> conn = room.Accept();
    ASSERT_TRUE(conn);
    ASSERT_TRUE(conn->ReadExact(136));  // the validation packet
    ASSERT_TRUE(RunUntil([&] { return socket.Status() == EStatus::Connected; }));
    socket.SetStatus(EStatus::Playing);
    {
      std::lock_guard<std::mutex> lock(mMutex);
      mActions.clear();
    }
    Script(6, {Ok(OrderData(1, kPage))});
    Script(7, {Ok(CheckData(2))});
    std::vector<std::string> got;
    CashPayDeal::CashPay(ECashPay::Gold, 3, Into(got), 1);
    Do("close");
    ASSERT_TRUE(RunUntil([&] { return socket.HttpCallbacks().count(2000) == 1; }));

    // The collect request on the wire: main 200, sub 399, action 2000 with its Data.
    std::optional<tcptest::Bytes> head = conn->ReadExact(8);
    ASSERT_TRUE(head);
    const std::size_t size = static_cast<std::size_t>((*head)[2] | ((*head)[3] << 8));
    ASSERT_GT(size, 8u);
    std::optional<tcptest::Bytes> rest = conn->ReadExact(size - 8);
    ASSERT_TRUE(rest);
    tcptest::Bytes packet = *head;
    packet.insert(packet.end(), rest->begin(), rest->end());
    std::optional<tcptest::Plain> sent = tcptest::UnmapClientPacket(packet);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->mainID, 200);
    EXPECT_EQ(sent->subID, 399);
    CMD_C_CommonLogic collect;
    ASSERT_TRUE(collect.Bytes2Value(sent->payload, 0));
    EXPECT_EQ(collect.iAction, 2000);
    EXPECT_EQ(collect.sCommonLogicJsIn, R"({"OrderInfo":"oi-778"})");

    if (c.answered) {
      CMD_S_CommonLogic answer;
      answer.iAction = 2000;
      answer.dwErrorCode = 0;
      answer.sCommonLogicJsOut = RewardData(1);
      std::optional<tcptest::Bytes> bytes = answer.ToBytes();
      ASSERT_TRUE(bytes);
      ASSERT_TRUE(conn->Write(tcptest::ServerPacket(200, 399, *bytes)));
    } else {
      conn->Close();
      ASSERT_TRUE(RunUntil([this] { return Asking(); }));
      Do("cancel");
    }
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    Settle();
    EXPECT_EQ(got, c.answers);
    EXPECT_EQ(Actions(), (std::vector<int>{6, 7}));  // nothing of the collect went by HTTP
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(Asking());
    socket.Close();
    conn.reset();
    Settle();
  }
}

}  // namespace
}  // namespace shoptest
