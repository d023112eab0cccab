// The web send path allocates nothing once a request of the same kind was sent and answered:
// counted by this program's own operator new (AllocCount.h), on the main thread only (the
// loopback server's threads are not counted), while a request goes out and its reply comes back.

#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"
#include "foundation/GameEntry.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"

#include "AllocCount.h"

namespace {

using engine::WebRequest;
using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using namespace std::chrono_literals;

using alloccount::Counted;

// An entry object with nothing of its own to do: the sender's host and clock.
class QuietEntry : public engine::Cloneable<QuietEntry, GameEntry> {
 public:
  void Awake() override { SetInstance(this); }
  EGameStatus GameStatus() const override { return EGameStatus::Playing; }
  void ChangeGameStatus(EGameStatus) override {}
  void RestartGame() override {}
  void OnChangeAccount() override {}
  void JX_GooglePay_PayItem(int, int, const std::string&, GLOBAL::Callback) override {}
  void JX_GooglePay_PayConsume(int, int, const std::string&) override {}
  void JX_GooglePay_CopyTextToClipboard(const std::string&) override {}
  bool JX_IsInstalledPackage(const std::string&) override { return false; }
  void ShowGoogleAdMob(GLOBAL::Callback) override {}
  void JX_OpenOtherApp(const std::string&) override {}
  void JX_FacebookLogin(GLOBAL::Callback) override {}
  void JX_FacebookLogOut() override {}
  void JX_FacebookShare(GLOBAL::Callback, const std::string&) override {}
  void WebView_ShowConfidentialityAgreement(const std::string&, GLOBAL::Callback) override {}
  void WebView_ShowCashPay(const std::string&, GLOBAL::Callback) override {}
  void WebView_Close() override {}
};

constexpr const char* kReply =
    "{\"ErrorCode\":0,\"Action\":\"GetVerificationCode\",\"Message\":\"\",\"ServerTime\":1700000000000,"
    "\"Data\":\"{\\\"Records\\\":[1,2,3],\\\"Text\\\":\\\"a reply record longer than a short string\\\"}\"}";

constexpr std::string_view kData =
    "{\"Records\":[1,2,3],\"Text\":\"a reply record longer than a short string\"}";

class WebSendAllocTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Started());
    HttpTestResponse reply = HttpTestResponse::Text(200, kReply, "application/json");
    reply.headers.emplace_back("X-Served-By", "the loopback server of this test, a long header value");
    server.Route("/api/WebService/Handle", reply);
    server.Route("/raw", reply);
    engine::GameObject::Create("Main").AddComponent<QuietEntry>();
    Frames(1);
    ASSERT_NE(GameEntry::Instance(), nullptr);
  }

  // Ticks until done, sleeping between frames (sleeping allocates nothing).
  template <class Pred>
  static bool TickUntil(Pred pred) {
    const auto end = std::chrono::steady_clock::now() + 3000ms;
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  HttpTestServer server;
};

// Where the program's allocations are kept from being optimised away.
void* volatile gSink = nullptr;

TEST_F(WebSendAllocTest, TheCountSeesAnAllocation) {
  long count = 0;
  {
    Counted counted;
    gSink = new std::string(100, 'x');  // the string and its text
    count = counted.Count();
  }
  delete static_cast<std::string*>(gSink);
  EXPECT_EQ(count, 2);
}

TEST_F(WebSendAllocTest, ARepeatedRequestAndItsReplyAllocateNothingInTheEngine) {
  const std::string url = server.Url("/raw");
  const std::string body = "{\"Action\":\"GetVerificationCode\",\"Data\":{\"PhoneNum\":\"0912345678\"}}";
  const std::string token = "a-login-token-longer-than-any-short-string-0123456789";
  auto round = [&]() -> std::optional<long> {
    Counted counted;
    bool ok = false;
    {
      WebRequest www = WebRequest::Post(std::string_view(url), std::string_view(body));
      www.SetRequestHeader("Content-Type", "application/json");
      www.SetRequestHeader("Auth", token);
      www.Send();
      ok = TickUntil([&] { return www.IsDone(); }) && www.ResponseCode() == 200 &&
           www.Bytes().size() == std::string_view(kReply).size();
    }  // dropped inside the count: back to the pool
    if (!ok) return std::nullopt;
    return counted.Count();
  };
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(round().has_value());  // buffers and pools grow once
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const std::optional<long> count = round();
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(*count, 0);
  }
}

TEST_F(WebSendAllocTest, ARepeatedSendThroughTheSenderAllocatesOnlyInItsJsonSteps) {
  WebGLOBAL::mURL = server.Url("/api/WebService/Handle");
  const std::string token = "a-login-token-longer-than-any-short-string-0123456789";
  WebGLOBAL::GetHooks().LoginTokenRef = [&token]() -> const std::string& { return token; };
  const WebRequest_GetVerificationCode request("0912345678", EPhoneCheckType::binding);

  // What the two JSON steps allocate by themselves on warm buffers, for this request and reply.
  std::string bodyBuffer;
  IWebResponse envelope;
  auto jsonSteps = [&]() -> long {
    bool wrote = false, read = false;
    long n = 0;
    {
      Counted counted;
      wrote = WebGLOBAL::WriteRequestBody(request, bodyBuffer);
      read = WebGLOBAL::ReadReplyEnvelope(kReply, envelope);
      n = counted.Count();
    }
    EXPECT_TRUE(wrote);
    EXPECT_TRUE(read);
    return n;
  };
  jsonSteps();

  struct Seen {
    bool called = false;
    std::uint32_t code = 99;
    std::size_t dataSize = 0;
  } seen;
  auto round = [&]() -> std::optional<long> {
    seen = {};
    Counted counted;
    // The callback reads the reply as callers do; capturing one pointer, it stays in the
    // function's own storage.
    WebGLOBAL::SendActionInLogined(
        request,
        [s = &seen](const GLOBAL::Params& p) {
          if (std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(p)) {
            s->code = reply->ErrorCode;
            s->dataSize = reply->Data.size();
          }
          s->called = true;
        },
        false);
    if (!TickUntil([&] { return seen.called; })) return std::nullopt;
    if (seen.code != 0 || seen.dataSize != kData.size()) return std::nullopt;
    return counted.Count();
  };

  for (int i = 0; i < 2; ++i) ASSERT_TRUE(round().has_value());
  const long json = jsonSteps();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const std::optional<long> count = round();
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(*count, json) << "the send path beside the JSON steps allocated " << (*count - json);
  }
  const auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().Header("Auth"), token);
  EXPECT_EQ(requests.back().body, bodyBuffer);
}

}  // namespace
