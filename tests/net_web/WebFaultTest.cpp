// Faults of the web server: it cuts the reply body, answers 500 or an empty body, sends
// something that is not a reply envelope, or never answers. Every caller of the web
// sender, through each of its operations and with several requests in flight at once, is
// called back exactly once, with the transport-failure shape, and each request is counted as
// on its way until it ends, then as unanswered (WebTraffic), which an answered one is not.

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "game/SceneMain.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebTraffic.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "support/TestSandbox.h"

namespace {

using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using namespace std::chrono_literals;

constexpr const char* kPath = "/api/WebService/Handle";
const std::string kEnvelope =
    R"({"ErrorCode":0,"Action":"x","Message":"","ServerTime":1700000000123,"Data":"{\"IsExists\":true}"})";

struct WebFault {
  const char* name;
  HttpTestResponse response;
};
void PrintTo(const WebFault& f, std::ostream* os) { *os << f.name; }

HttpTestResponse Cut(std::size_t after) {
  HttpTestResponse r = HttpTestResponse::Text(200, kEnvelope, "application/json");
  r.cutAfter = after;
  return r;
}
// The count of the verification-code action in a traffic tally.
int Of(const std::map<std::int32_t, int>& tally) {
  auto it = tally.find(static_cast<std::int32_t>(EActionID::GetVerificationCode));
  return it == tally.end() ? 0 : it->second;
}

HttpTestResponse Silent() {
  HttpTestResponse r;
  r.neverAnswer = true;
  return r;
}

class WebFaultTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<WebFault> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Started());
    GLOBAL::ShowSplashCompeny = false;
    engine::testing::PointStartUpAtNoServer();  // its update reaches no server
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Frames(1);
    WebGLOBAL::mURL = server.Url(kPath);
    WebGLOBAL::GetHooks().LoginToken = [] { return std::string("tok"); };
    // A silent server ends a request after this long without a byte.
    engine::WebRequest::SetInactivityTimeout(0.3);
  }

  // Runs frames until every request has ended (bounded; only the sockets are waited for).
  bool RunUntilNoRequest(std::chrono::milliseconds bound = 5000ms) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (engine::WebRequest::ActiveCount() > 0) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    Frames(2);
    return true;
  }

  HttpTestServer server;
};

TEST_P(WebFaultTest, EveryCallerIsCalledBackOnceWithTheTransportFailure) {
  server.Route(kPath, GetParam().response);
  std::vector<std::vector<GLOBAL::Params>> answers(4);
  auto keep = [&](std::size_t i) {
    return [&answers, i](const GLOBAL::Params& p) { answers[i].push_back(p); };
  };
  WebRequest_GetVerificationCode request("0912345678", EPhoneCheckType::binding);
  const int waiting = Of(WebTraffic::Waiting());
  const int unanswered = Of(WebTraffic::Unanswered());
  WebGLOBAL::SendAction(request, keep(0));
  WebGLOBAL::SendActionInLogined(request, keep(1), false);
  WebGLOBAL::SendCommonLogic(static_cast<int>(EActionID::GetVerificationCode), request, request.Data,
                             keep(2));
  WebGLOBAL::SendCommonLogic2(static_cast<int>(EActionID::GetVerificationCode), request, request.Data,
                              keep(3));
  EXPECT_EQ(Of(WebTraffic::Waiting()), waiting + 4);
  ASSERT_TRUE(RunUntilNoRequest());
  EXPECT_EQ(server.RequestCount(), 4u);
  EXPECT_EQ(Of(WebTraffic::Waiting()), waiting);
  EXPECT_EQ(Of(WebTraffic::Unanswered()), unanswered + 4);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    ASSERT_EQ(answers[i].size(), 1u) << "caller " << i;
    EXPECT_FALSE(WebGLOBAL::ReadReply(answers[i][0]).has_value()) << "caller " << i;
    ASSERT_EQ(answers[i][0].size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(answers[i][0][0]));
  }
}

// An answered request leaves the waiting count as it was and is not counted unanswered.
TEST_F(WebFaultTest, AnAnsweredRequestIsNotCountedAsUnanswered) {
  server.Route(kPath, HttpTestResponse::Text(200, kEnvelope, "application/json"));
  WebRequest_GetVerificationCode request("0912345678", EPhoneCheckType::binding);
  const int waiting = Of(WebTraffic::Waiting());
  const int unanswered = Of(WebTraffic::Unanswered());
  int called = 0;
  WebGLOBAL::SendActionInLogined(request, [&called](const GLOBAL::Params&) { ++called; }, false);
  EXPECT_EQ(Of(WebTraffic::Waiting()), waiting + 1);
  ASSERT_TRUE(RunUntilNoRequest());
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Of(WebTraffic::Waiting()), waiting);
  EXPECT_EQ(Of(WebTraffic::Unanswered()), unanswered);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WebFaultTest,
    ::testing::Values(WebFault{"BodyCutAfterTenBytes", Cut(10)},
                      WebFault{"BodyCutBeforeItsFirstByte", Cut(0)},
                      WebFault{"BodyCutOneByteShort", Cut(kEnvelope.size() - 1)},
                      WebFault{"ServerError", HttpTestResponse::Text(500, kEnvelope, "application/json")},
                      WebFault{"EmptyBody", HttpTestResponse::Text(200, "", "application/json")},
                      WebFault{"NotAnEnvelope",
                               HttpTestResponse::Text(200, "<html>busy</html>", "text/html")},
                      WebFault{"NeverAnswers", Silent()}),
    [](const ::testing::TestParamInfo<WebFault>& info) { return std::string(info.param.name); });

}  // namespace
