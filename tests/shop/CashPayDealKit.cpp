/*
 * Drives the payment flow through frames while a loopback server plays the web side. Script queues
 * replies per action number, and Answer takes them in order and logs each request. Do waits until
 * the flow is ready for a step and then clicks, closes the page or delivers a Google result, while
 * Settle runs the flow to rest before results are checked. The mutex guards the reply queues and
 * both logs, which the server's handler shares with the test.
 */
#include "CashPayDealKit.h"

namespace shoptest::cashpay {

void CashPayDealTest::SetUp() {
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

// Takes the product tables out again before the base fixture is torn down.
void CashPayDealTest::TearDown() {
  GooglePayProduct::InstallTables(nullptr);
  ShopFixture::TearDown();
}

HttpTestResponse CashPayDealTest::Answer(const HttpTestRequest& r) {
  std::lock_guard<std::mutex> lock(mMutex);
  std::optional<WebJson> body = WebParseJson(r.body);
  // A body that can't be parsed or has no ActionId is logged as -1. Logging comes before the reply
  // is chosen, so unscripted and broken requests also show up in Actions().
  const int action = body && body->contains("ActionId") ? (*body)["ActionId"].get<int>() : -1;
  mActions.push_back(action);
  mBodies.push_back(r.body);
  auto& queue = mReplies[action];
  if (queue.empty()) return HttpTestResponse::Text(500, "unscripted");
  Reply reply = queue.front();
  queue.pop_front();
  if (reply.kind == Reply::Broken) return HttpTestResponse::Text(500, "down");
  WebJson envelope = {{"ErrorCode", reply.code}, {"Message", ""}, {"ServerTime", 1700000000123LL}};
  // Data travels as a JSON string holding JSON text, not as a nested object. Ok("") therefore
  // sends an empty string, while an error sends null, still with HTTP status 200.
  envelope["Data"] = reply.kind == Reply::Ok ? WebJson(reply.data) : WebJson(nullptr);
  return HttpTestResponse::Text(200, envelope.dump(), "application/json");
}

void CashPayDealTest::Script(int action, std::vector<Reply> replies) {
  std::lock_guard<std::mutex> lock(mMutex);
  // Replies are added behind any left over from earlier calls for the same action.
  for (auto& r : replies) mReplies[action].push_back(std::move(r));
}

std::vector<int> CashPayDealTest::Actions() {
  std::lock_guard<std::mutex> lock(mMutex);
  return mActions;
}

std::vector<std::string> CashPayDealTest::Bodies() {
  std::lock_guard<std::mutex> lock(mMutex);
  return mBodies;
}

bool CashPayDealTest::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!pred()) {
    // The bound is real time, whereas each step advances the game by 1/60 s. The condition is
    // tested first, so one that already holds runs no frame.
    if (std::chrono::steady_clock::now() > end) return false;
    Step(1.0 / 60);
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

bool CashPayDealTest::Idle() { return engine::WebRequest::ActiveCount() == 0; }

void CashPayDealTest::Settle() {
  // One step comes first, since a request that the last event is about to start would not yet
  // count as active.
  Step(0.05);
  RunUntil([this] { return Idle() && !CoverShown(); });
  for (int i = 0; i < 10; ++i) Step(0.05);
}

bool CashPayDealTest::Asking() { return PayCancelSureWnd::Instance().isShow(); }

bool CashPayDealTest::CoverShown() { return WaitingWndController::Instance().IsShow(); }

std::size_t CashPayDealTest::GoogleBuys() { return mBridge->CallCount("JX_GooglePay"); }

std::size_t CashPayDealTest::Consumes() { return mBridge->CallCount("JX_GooglePayConsume"); }

void CashPayDealTest::GoogleAnswers(bool ok) {
  // On failure the order, product and token fields stay empty and the fifth field is 1 instead of
  // 0.
  const std::string message =
      ok ? "11|3|" + std::string(GOOGLE_ORDER) + "|gold_pack_1|0|" + GOOGLE_TOKEN : std::string("11|3|||1|");
  mBridge->Deliver({"Main", "JX_GooglePayResult", message});
}

void CashPayDealTest::Do(const std::string& what) {
  SCOPED_TRACE(what);
  if (what == "close" || what == "back") {
    ASSERT_TRUE(RunUntil([this] { return mWeb->IsShown(); }));
    if (what == "close") {
      ASSERT_TRUE(widgets::Click(PAY_CLOSE));
    } else {
      ASSERT_TRUE(mHost->AskToClose(mHost->ViewCount() - 1));
    }
  } else if (what == "google" || what == "google-failed" || what == "google-twice") {
    // Counts the Google steps so far, so a second one waits for a second purchase call instead of
    // answering the first again. "google-twice" sends two results for one purchase and counts
    // once.
    const std::size_t buys = ++mGoogleSeen;
    ASSERT_TRUE(RunUntil([&] { return GoogleBuys() >= buys; }));
    GoogleAnswers(what != "google-failed");
    if (what == "google-twice") GoogleAnswers(true);
  } else if (what == "continue" || what == "cancel") {
    // Waits for open requests too, so the click can't overtake a reply still on its way.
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

}  // namespace shoptest::cashpay
