// The result lists the sender hands to callbacks are refilled for each reply: every callback
// reads its own reply, also one that sends again or keeps a copy.

#include "net/web/WebGLOBAL.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"
#include "game/SceneMain.h"
#include "net/web/WebAccountActions.h"
#include "support/ClientKit.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "support/TestSandbox.h"

namespace {

using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using namespace std::chrono_literals;

// "false", "true <code> <data>", or "malformed"; the reply shape's types are checked too.
std::string Describe(const GLOBAL::Params& p) {
  if (p.size() == 3) {
    // The pointer form of any_cast gives null for another type, where the value form would throw.
    // The match is exact, so a code stored as int instead of uint32_t ends as "malformed".
    const bool* ok = std::any_cast<bool>(&p[0]);
    const std::uint32_t* code = std::any_cast<std::uint32_t>(&p[1]);
    const std::string* data = std::any_cast<std::string>(&p[2]);
    if (ok && *ok && code && data) return "true " + std::to_string(*code) + " " + *data;
  }
  // The pointer cast comes first, so the value cast after it cannot throw on a list that holds
  // something else.
  if (p.size() == 1 && std::any_cast<bool>(&p[0]) && !std::any_cast<bool>(p[0])) return "false";
  return "malformed";
}

std::string Envelope(std::uint32_t code, const std::string& dataJson) {
  // dataJson goes in unquoted, so the caller passes finished JSON: "\"short\"" becomes the text
  // short, and "null" a null. A bare word would make the whole body unreadable.
  return "{\"ErrorCode\":" + std::to_string(code) +
         ",\"Action\":\"A\",\"Message\":\"m\",\"ServerTime\":1700000000000,\"Data\":" + dataJson + "}";
}

class WebGLOBALReplyReuseTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Started());
    GLOBAL::ShowSplashCompeny = false;
    // Set before the component is added, so that the start-up already finds this setting when it
    // runs.
    engine::testing::PointStartUpAtNoServer();
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Frames(1);
    ASSERT_NE(SceneMain::Instance(), nullptr);
  }

  // Answers the next request sent to the path with this body and status.
  void Answer(const std::string& path, int status, const std::string& body) {
    server.Route(path, HttpTestResponse::Text(status, body, "application/json"));
  }
  void SendTo(const std::string& path, GLOBAL::Callback callback) {
    // mURL is shared by the whole sender and is not put back afterwards, so each request in these
    // tests names its path through this helper. The false below asks for no popups; this fixture
    // installs no popup hooks.
    WebGLOBAL::mURL = server.Url(path);
    WebGLOBAL::SendActionInLogined(WebRequest_GetVerificationCode("0912345678", EPhoneCheckType::binding),
                                   std::move(callback), false);
  }
  // The bound turns a callback that never comes into a failed assertion instead of a hang.
  static bool RunUntil(const std::function<bool()>& pred) { return clientkit::RunUntil(pred, 3000ms); }

  HttpTestServer server;
};

TEST_F(WebGLOBALReplyReuseTest, EachReplyInTurnShowsItsOwnCodeAndData) {
  const std::string longData(3000, 'd');
  struct Step {
    int status;
    std::string body;
    std::string expected;
  };
  // The order of the steps is the test. A long text precedes a short one, so leftovers would show:
  // "short" followed by a run of d. A failure, a list of one entry, sits between successes of
  // three, so the list must shrink and grow again. A null Data reads as empty text, which is why
  // "true 0 " ends in a space.
  const std::vector<Step> steps = {
      {200, Envelope(0, "\"" + longData + "\""), "true 0 " + longData},
      {200, Envelope(7, "\"short\""), "true 7 short"},
      {200, Envelope(0, "null"), "true 0 "},
      {500, "oops", "false"},
      {200, Envelope(0, "\"after a failure\""), "true 0 after a failure"},
      {200, "not an envelope", "false"},
      {200, "", "false"},
      {200, Envelope(2000000004u, "\"\""), "true 2000000004 "},
      {200, Envelope(0, "\"" + longData + "\""), "true 0 " + longData},
      {200, Envelope(0, "\"x\""), "true 0 x"},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string path = "/step" + std::to_string(i);
    Answer(path, steps[i].status, steps[i].body);
    std::optional<std::string> seen;
    std::optional<std::string> read;
    // Both readings are taken inside the callback and kept as strings, because the list behind p
    // is refilled for later replies.
    SendTo(path, [&](const GLOBAL::Params& p) {
      seen = Describe(p);
      if (auto reply = WebGLOBAL::ReadReply(p))
        read = "true " + std::to_string(reply->ErrorCode) + " " + reply->Data;
    });
    ASSERT_TRUE(RunUntil([&] { return seen.has_value(); }));
    EXPECT_EQ(*seen, steps[i].expected);
    if (steps[i].expected != "false") {
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(*read, steps[i].expected);
    } else {
      EXPECT_FALSE(read.has_value());
    }
  }
}

TEST_F(WebGLOBALReplyReuseTest, ACallbackThatSendsAgainOrKeepsACopyReadsItsOwnReply) {
  Answer("/first", 200, Envelope(0, "\"first reply\""));
  Answer("/second", 200, Envelope(5, "\"second\""));
  Answer("/third", 200, Envelope(0, "\"third reply, rather longer than the others\""));
  std::vector<std::string> trace;
  std::optional<GLOBAL::Params> keptCopy;
  bool thirdDone = false;

  SendTo("/first", [&](const GLOBAL::Params& p) {
    std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(p);
    // ASSERT leaves just this lambda, not the test. The chain then stops before /second, and the
    // wait for thirdDone below fails too.
    ASSERT_TRUE(reply);
    trace.push_back("first read " + reply->Data);
    // Sends the next request from inside the callback, then reads its own reply again.
    SendTo("/second", [&](const GLOBAL::Params& q) {
      trace.push_back("second " + Describe(q));
      // Copying the list copies the string held in each std::any, so the reply to /third, a longer
      // text, cannot change what was kept.
      keptCopy = q;  // kept past the callback
      SendTo("/third", [&](const GLOBAL::Params& r) {
        trace.push_back("third " + Describe(r));
        thirdDone = true;
      });
    });
    trace.push_back("first still " + reply->Data + " / " + Describe(p));
  });
  ASSERT_TRUE(RunUntil([&] { return thirdDone; }));
  // "first still" stands before "second": the nested send returns before its answer is delivered,
  // so the outer callback finishes reading its own list undisturbed.
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "first read first reply",
                       "first still first reply / true 0 first reply",
                       "second true 5 second",
                       "third true 0 third reply, rather longer than the others",
                   }));
  ASSERT_TRUE(keptCopy.has_value());
  EXPECT_EQ(Describe(*keptCopy), "true 5 second");
  std::optional<WebGLOBAL::Reply> fromCopy = WebGLOBAL::ReadReply(*keptCopy);
  ASSERT_TRUE(fromCopy);
  EXPECT_EQ(fromCopy->Data, "second");
}

TEST_F(WebGLOBALReplyReuseTest, TheTokenComesFromTheCopyingHookFirstThenTheReadInPlaceOne) {
  server.Route("/t", HttpTestResponse::Text(200, Envelope(0, "null"), "application/json"));
  const std::string stored = "token-held-by-the-store-0123456789abcdef";
  struct Case {
    bool copying;
    bool inPlace;
    std::string expected;  // "" for no Auth header
  };
  // With both hooks set the copying one wins; the in-place one counts when it is alone. The last
  // case also leaves LoginTokenRef empty, so no hook refers to the local string once the test has
  // ended.
  const std::vector<Case> cases = {
      {false, false, ""},
      {false, true, stored},
      {true, true, "copied-token"},
      {true, false, "copied-token"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    WebGLOBAL::Hooks& h = WebGLOBAL::GetHooks();
    // The hooks are shared and outlast one pass of the loop, so both are cleared before the case
    // sets its own.
    h.LoginToken = nullptr;
    h.LoginTokenRef = nullptr;
    if (cases[i].copying) h.LoginToken = [] { return std::string("copied-token"); };
    // The return type must be spelled out. Without it the lambda would return a copy, and the
    // reference handed on would point to a string already destroyed.
    if (cases[i].inPlace) h.LoginTokenRef = [&stored]() -> const std::string& { return stored; };
    const std::size_t before = server.RequestCount();
    bool done = false;
    SendTo("/t", [&](const GLOBAL::Params&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), before + 1);
    // Header gives empty text for a missing header, so presence is asked separately; an Auth
    // header sent empty would otherwise pass the first case.
    EXPECT_EQ(seen[before].HasHeader("Auth"), !cases[i].expected.empty());
    EXPECT_EQ(seen[before].Header("Auth"), cases[i].expected);
  }
}

}  // namespace
