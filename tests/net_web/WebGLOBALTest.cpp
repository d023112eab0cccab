/*
 * Drives the web sender against a local HTTP server and checks what a reply does to the caller,
 * the popups, the server clock and the red points. Hooks and callbacks write into one shared
 * trace, so a single comparison shows both what happened and in which order. A typical test routes
 * an answer, sends, runs engine frames until a callback entry appears and then compares the trace.
 * Further tests cover requests that cannot be written, the room socket as the second road, replies
 * that arrive after a return to login, and the token staying out of the log.
 */
#include "net/web/WebGLOBAL.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "game/SceneMain.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "net/web/WebAccountActions.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "support/TestSandbox.h"

namespace {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::chrono_literals;

constexpr const char* kPath = "/api/WebService/Handle";

// What a callback received, as text: "false", or "true <code> <data>".
std::string Describe(const GLOBAL::Params& p) {
  // Goes through ReadReply, the way callers read a list. The leading "true" means that a reply
  // arrived, not that it succeeded: an error code 7 with data [1] reads "true 7 [1]".
  if (auto reply = WebGLOBAL::ReadReply(p)) {
    return "true " + std::to_string(reply->ErrorCode) + " " + reply->Data;
  }
  if (p.size() == 1 && std::any_cast<bool>(&p[0]) && !std::any_cast<bool>(p[0])) return "false";
  return "malformed";
}

class WebGLOBALTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Started());
    GLOBAL::ShowSplashCompeny = false;
    engine::testing::PointStartUpAtNoServer();  // its update reaches no server
    main = &engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Frames(1);
    // The sender refuses to send without this instance, so a missing one stops the test here and
    // not later as a puzzling trace.
    ASSERT_EQ(SceneMain::Instance(), main);
    WebGLOBAL::mURL = server.Url(kPath);

    WebGLOBAL::Hooks& h = WebGLOBAL::GetHooks();
    // The hook reads the member when it is called, so a test can change the token between two
    // sends. Empty text means no token.
    h.LoginToken = [this] { return token; };
    // A fixed id, because the golden body below contains it as MachineID.
    GLOBAL::MashineID = "999abc";
    h.ShowKickOutTips = [this] { trace.push_back("kickout"); };
    h.ShowCenterTips = [this](int id, float s) {
      // The seconds are cut to a whole number: id 1 shown for 2 seconds gives "centre 1 2", and
      // 2.5 would look the same.
      trace.push_back("centre " + std::to_string(id) + " " + std::to_string(static_cast<int>(s)));
    };
    h.ShowErrorCode = [this](std::uint32_t code, const std::string& msg) {
      trace.push_back("errorcode " + std::to_string(code) + " " + msg);
    };
    h.ShowMessageBox = [this](const std::string& text) { trace.push_back("msgbox " + text); };
    h.RefreshRedPoint = [this] { trace.push_back("redpoint"); };
  }

  GLOBAL::Callback Recorder() {
    // RunUntilCalledBack looks for the word "callback" at the start of an entry. Change it in one
    // place only and the waits run into their bound.
    return [this](const GLOBAL::Params& p) { trace.push_back("callback " + Describe(p)); };
  }

  // Runs frames until the callback has run (or the bound passes); only the socket is waited for.
  bool RunUntilCalledBack(std::chrono::milliseconds bound = 3000ms) {
    const auto end = std::chrono::steady_clock::now() + bound;
    auto called = [this] {
      // The whole trace is searched, so an entry left by an earlier send would end the wait at
      // once. Tests that send and wait twice clear the trace in between.
      for (const auto& t : trace)
        if (t.rfind("callback", 0) == 0) return true;
      return false;
    };
    while (!called()) {
      // The bound is measured in real time, since the frames do not follow it: each tick advances
      // the engine by about 17 ms while the loop sleeps for 1 ms.
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    Frames(2);  // anything after the callback (red points) runs in the same step
    return true;
  }
  // Runs frames until pred holds (or the bound passes).
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = 3000ms) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    // Unlike RunUntilCalledBack, no further frames run here once the condition holds.
    return true;
  }
  bool RunUntilNoRequest(std::chrono::milliseconds bound = 3000ms) {
    const auto end = std::chrono::steady_clock::now() + bound;
    // For tests that cannot wait on a single callback entry, because there is no callback, none is
    // expected, or several are. Callers add Frames(2) afterwards, so that whatever follows the end
    // of a request has run before they compare.
    while (engine::WebRequest::ActiveCount() > 0) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  HttpTestServer server;
  // A plain pointer to a component that belongs to its game object. It must not be used after that
  // object is destroyed.
  SceneMain* main = nullptr;
  std::string token;
  std::vector<std::string> trace;
};

WebRequest_GetVerificationCode SampleRequest() {
  // The golden body describes this very request, with binding written as SendType 4, so a change
  // here needs the same change there.
  return WebRequest_GetVerificationCode("0912345678", EPhoneCheckType::binding);
}

// The request envelope as the server's reader expects it.
constexpr const char* kGoldenBody =
    R"({"ActionId":1,"Lang":"zh","ClientVersion":"12.0.0","MachineID":"999abc","Channel":2,)"
    R"("Data":{"PhoneNum":"0912345678","SendType":4}})";

TEST_F(WebGLOBALTest, SendActionPostsTheEnvelopeWithoutAuth) {
  token = "secret-token";  // not used before login
  server.Route(kPath, HttpTestResponse::Text(200, R"({"ErrorCode":0,"ServerTime":1,"Data":"{}"})"));
  WebGLOBAL::SendAction(SampleRequest(), Recorder());
  ASSERT_TRUE(RunUntilCalledBack());

  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, kPath);
  EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
  EXPECT_FALSE(seen[0].HasHeader("Auth"));
  // With an Expect header the client would hold back the body until the server sends an interim
  // answer.
  EXPECT_FALSE(seen[0].HasHeader("Expect"));
  // Both sides are parsed first, so key order and spacing do not matter here, while a missing,
  // extra or different value does.
  EXPECT_EQ(nlohmann::json::parse(seen[0].body), nlohmann::json::parse(kGoldenBody));
}

TEST_F(WebGLOBALTest, LoggedInRequestsCarryTheTokenOnlyWhenThereIsOne) {
  server.Route(kPath, HttpTestResponse::Text(200, R"({"ErrorCode":0})"));
  token = "tok-123";
  WebGLOBAL::SendActionInLogined(SampleRequest(), Recorder(), true);
  ASSERT_TRUE(RunUntilCalledBack());
  // Without this the second wait would find the first callback's entry and return before the
  // second request has been answered.
  trace.clear();
  token = "";
  WebGLOBAL::SendActionInLogined(SampleRequest(), Recorder(), true);
  ASSERT_TRUE(RunUntilCalledBack());

  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Header("Auth"), "tok-123");
  // An empty token must leave the header out, not send it with an empty value.
  EXPECT_FALSE(seen[1].HasHeader("Auth"));
}

// One row of the reply table: the status and body the server sends, whether the sender may show
// errors, and what must follow. clockSet tells whether the reply's ServerTime has to become the
// client's clock.
struct ReplyCase {
  const char* name;
  int status;
  const char* body;
  bool showErrors;
  std::vector<std::string> trace;  // popups, callback and red points, in order
  bool clockSet;
};
// GoogleTest finds this by overload and prints the case's name in failures instead of the bytes of
// the struct.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class WebGLOBALReplyTest : public WebGLOBALTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(WebGLOBALReplyTest, ReactsAndCallsBack) {
  const ReplyCase& c = GetParam();
  // A known starting point far from the times in the replies. A clock left alone stays near 5000,
  // one that was set jumps to 1700000000123.
  main->SetServerTimeStamp(5000);
  server.Route(kPath, HttpTestResponse::Text(c.status, c.body, "application/json"));
  token = "t";
  WebGLOBAL::SendActionInLogined(SampleRequest(), Recorder(), c.showErrors);
  ASSERT_TRUE(RunUntilCalledBack());
  // The whole trace is compared, so an extra popup or a changed order fails as surely as a missing
  // entry.
  EXPECT_EQ(trace, c.trace);
  const std::int64_t stamp = main->ServerTimeStamp();
  if (c.clockSet) {
    EXPECT_GE(stamp, 1700000000123);
    // The clock runs on while the test does, so it is checked against a range: at least the value
    // set, and less than 60000 beyond it.
    EXPECT_LT(stamp, 1700000000123 + 60000);
  } else {
    EXPECT_GE(stamp, 5000);
    EXPECT_LT(stamp, 5000 + 60000);
  }
}

// Data is JSON packed into a string. The callback receives the inner text with its escapes
// resolved, not a parsed object.
const char* const kOk = R"({"ErrorCode":0,"Action":"x","Message":"","ServerTime":1700000000123,)"
                        R"("Data":"{\"PhoneNum\":\"0912\",\"IsExists\":true}"})";
// Carries a valid ServerTime, yet its rows expect the clock untouched: a reply with an error code
// does not set it.
const char* const kCode =
    R"({"ErrorCode":2000001004,"Message":"no such","ServerTime":1700000000123,"Data":null})";
const char* const kKick = R"({"ErrorCode":2000000004,"ServerTime":1700000000123,"Data":""})";

// The rows follow one pattern: popup first, then the callback, then the red points. Red points
// follow each reply that reads as an envelope, error codes included, and none of the failures.
// Turning showErrors off removes the popup and nothing else. The status is judged before the body,
// so 401 and 500 fail although they carry the good body kOk. A bad status shows "centre 1", an
// unreadable body "centre 2". Data must be text and ErrorCode must not be negative, or the
// envelope counts as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebGLOBALReplyTest,
    ::testing::Values(
        ReplyCase{"Success",
                  200,
                  kOk,
                  true,
                  {R"(callback true 0 {"PhoneNum":"0912","IsExists":true})", "redpoint"},
                  true},
        ReplyCase{"ErrorCodeShown",
                  200,
                  kCode,
                  true,
                  {"errorcode 2000001004 no such", "callback true 2000001004 ", "redpoint"},
                  false},
        ReplyCase{"ErrorCodeQuiet", 200, kCode, false, {"callback true 2000001004 ", "redpoint"}, false},
        ReplyCase{
            "KickOutCode", 200, kKick, true, {"kickout", "callback true 2000000004 ", "redpoint"}, false},
        ReplyCase{"KickOutCodeQuiet", 200, kKick, false, {"callback true 2000000004 ", "redpoint"}, false},
        ReplyCase{"Unauthorized", 401, kOk, true, {"kickout", "callback false"}, false},
        ReplyCase{"UnauthorizedQuiet", 401, kOk, false, {"callback false"}, false},
        ReplyCase{"ServerError", 500, kOk, true, {"centre 1 2", "callback false"}, false},
        ReplyCase{"ServerErrorQuiet", 500, kOk, false, {"callback false"}, false},
        ReplyCase{"EmptyBody", 200, "", true, {"centre 2 2", "callback false"}, false},
        ReplyCase{"EmptyBodyQuiet", 200, "", false, {"callback false"}, false},
        // Bodies that are not envelopes are answered like an empty one.
        ReplyCase{"NotJson", 200, "<html>", true, {"centre 2 2", "callback false"}, false},
        ReplyCase{"JsonNull", 200, "null", true, {"centre 2 2", "callback false"}, false},
        ReplyCase{"DataIsAnObject",
                  200,
                  R"({"ErrorCode":0,"Data":{"PhoneNum":"1"}})",
                  true,
                  {"centre 2 2", "callback false"},
                  false},
        ReplyCase{
            "ErrorCodeNegative", 200, R"({"ErrorCode":-1})", true, {"centre 2 2", "callback false"}, false},
        // A success without a server time (or with none that makes sense) leaves the clock.
        ReplyCase{"SuccessWithoutServerTime",
                  200,
                  R"({"ErrorCode":0,"Data":"d"})",
                  true,
                  {"callback true 0 d", "redpoint"},
                  false},
        ReplyCase{"SuccessWithServerTimeZero",
                  200,
                  R"({"ErrorCode":0,"ServerTime":0,"Data":"d"})",
                  true,
                  {"callback true 0 d", "redpoint"},
                  false},
        ReplyCase{"SuccessWithNullServerTime",
                  200,
                  R"({"ErrorCode":0,"ServerTime":null,"Data":"d"})",
                  true,
                  {"callback true 0 d", "redpoint"},
                  false},
        // No ErrorCode is a success; a null Data reaches the caller as empty text.
        ReplyCase{"NoErrorCode",
                  200,
                  R"({"ServerTime":1700000000123,"Data":null})",
                  true,
                  {"callback true 0 ", "redpoint"},
                  true},
        ReplyCase{"KeysInOtherCase",
                  200,
                  R"({"errorcode":7,"message":"m","data":"[1]"})",
                  true,
                  {"errorcode 7 m", "callback true 7 [1]", "redpoint"},
                  false}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST_F(WebGLOBALTest, TransportFailureWithoutAnyServer) {
  // Nothing is expected to listen on port 1, so the connection itself fails. The outcome equals
  // that of the ServerError row above.
  WebGLOBAL::mURL = "http://127.0.0.1:1/api/WebService/Handle";
  WebGLOBAL::SendActionInLogined(SampleRequest(), Recorder(), true);
  ASSERT_TRUE(RunUntilCalledBack());
  EXPECT_THAT(trace, ElementsAre("centre 1 2", "callback false"));
}

TEST_F(WebGLOBALTest, AServerThatNeverAnswersEndsAsATransportFailure) {
  // Must stay well under the 3000 ms bound of the wait, so that the request ends by its own
  // timeout and its callback is seen in time.
  engine::WebRequest::SetInactivityTimeout(0.3);
  HttpTestResponse silent;
  silent.neverAnswer = true;
  server.Route(kPath, silent);
  WebGLOBAL::SendAction(SampleRequest(), Recorder());
  ASSERT_TRUE(RunUntilCalledBack());
  // SendAction takes no flag for errors and shows the popup.
  EXPECT_THAT(trace, ElementsAre("centre 1 2", "callback false"));
}

TEST_F(WebGLOBALTest, RepliesWithoutACallbackStillRefreshTheRedPoints) {
  server.Route(kPath, HttpTestResponse::Text(200, kOk));
  WebGLOBAL::SendActionInLogined(SampleRequest(), nullptr, true);
  // No callback means no "callback" entry to wait for, so the wait goes by the number of running
  // requests.
  ASSERT_TRUE(RunUntilNoRequest());
  Frames(2);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_THAT(trace, ElementsAre("redpoint"));
}

// A request that cannot be written is answered {false}, never from inside the send call
// (the caller may not be ready for it yet), but on the next frame.
TEST_F(WebGLOBALTest, ARequestThatCannotBeWrittenIsAnsweredFalseOnALaterFrame) {
  // The bytes ff fe are not valid UTF-8, and JSON text cannot be written from them.
  WebRequest_GetVerificationCode bad("\xff\xfe", EPhoneCheckType::binding);
  WebGLOBAL::SendAction(bad, Recorder());
  // The message box appears although showErrors is false; that flag does not govern it.
  WebGLOBAL::SendActionInLogined(bad, Recorder(), false);
  // The message box keeps its fixed text.
  EXPECT_THAT(trace, ElementsAre("msgbox 网络异常", "msgbox Net Error!"));
  Frames(1);
  EXPECT_THAT(trace, ElementsAre("msgbox 网络异常", "msgbox Net Error!", "callback false", "callback false"));
  // Further frames show that the two answers are given once and not repeated.
  Frames(3);
  EXPECT_EQ(trace.size(), 4u);
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Sent from inside a frame (a task, a window's update), the answer waits for the next one.
TEST_F(WebGLOBALTest, AFailureFoundDuringAFrameIsAnsweredOnTheNextOne) {
  // A component that runs one stored action from its Update, which puts the send in the middle of
  // a frame.
  struct Sender : engine::Cloneable<Sender> {
    std::function<void()> once;
    void Update() override {
      // The exchange empties the member before the action runs, so later frames find nothing to
      // repeat, and the action stays alive in the temporary until it returns.
      if (once) std::exchange(once, nullptr)();
    }
  };
  WebRequest_GetVerificationCode bad("\xff", EPhoneCheckType::binding);
  auto& sender = engine::GameObject::Create("Sender").AddComponent<Sender>();
  std::int64_t sentIn = -1, answeredIn = -1;
  sender.once = [&] {
    sentIn = engine::Time::frameCount();
    WebGLOBAL::SendActionInLogined(bad, [&](const GLOBAL::Params&) { answeredIn = engine::Time::frameCount(); },
                                   true);
  };
  Frames(3);
  ASSERT_GE(sentIn, 0);
  // Exactly one frame later: sent in frame 10, answered in 11. An answer within the sending frame
  // would give equal numbers.
  EXPECT_EQ(answeredIn, sentIn + 1);
}

TEST_F(WebGLOBALTest, WithoutTheEntryObjectNothingIsSentAndTheCallerHearsFalse) {
  // Destroyed immediately, so that the instance is already gone when the send below looks for it.
  // From here on main points at nothing usable.
  engine::DestroyImmediate(&main->GetGameObject());
  ASSERT_EQ(SceneMain::Instance(), nullptr);
  WebGLOBAL::SendActionInLogined(SampleRequest(), Recorder(), true);
  EXPECT_THAT(trace, ElementsAre("msgbox Net Error!"));
  // The queued answer is delivered by the engine's frame alone; it does not need the entry object.
  Frames(1);
  EXPECT_THAT(trace, ElementsAre("msgbox Net Error!", "callback false"));
  EXPECT_EQ(server.RequestCount(), 0u);
}

// --- common logic ---------------------------------------------------------------------------

class WebCommonLogicTest : public WebGLOBALTest {
 protected:
  void SetUp() override {
    WebGLOBALTest::SetUp();
    WebGLOBAL::Hooks& h = WebGLOBAL::GetHooks();
    // Read at each send, so a test switches roads by setting playing, with no need to install the
    // hook again.
    h.IsRoomSocketPlaying = [this] { return playing; };
    h.SendRoomCommonLogic = [this](std::int32_t id, const std::string& json, GLOBAL::Callback cb) {
      trace.push_back("room " + std::to_string(id) + " " + json);
      cb(WebGLOBAL::ReplyParams(0, "{}"));
    };
    token = "tok";
  }
  bool playing = false;
};

TEST_F(WebCommonLogicTest, WhilePlayingOnlyTheDataTakesTheRoomSocket) {
  playing = true;
  WebRequest_SignatureChange req("hello|0");
  WebGLOBAL::SendCommonLogic(static_cast<int>(EActionID::ChangeSignature), req, req.Data, Recorder());
  // The room socket gets the action id and the bare Data, without the envelope. Its answer brings
  // no "redpoint" entry, unlike an answer over HTTP.
  EXPECT_THAT(trace, ElementsAre(R"(room 1002 {"Signature":"hello|0"})", "callback true 0 {}"));
  // Gives a request wrongly sent by HTTP as well the time to reach the server before the count is
  // checked.
  Frames(3);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(WebCommonLogicTest, OtherwiseTheWholeRequestGoesByHttpWithTheToken) {
  server.Route(kPath, HttpTestResponse::Text(200, kCode));
  WebRequest_SignatureChange req("hello|0");
  WebGLOBAL::SendCommonLogic(static_cast<int>(EActionID::ChangeSignature), req, req.Data, Recorder());
  ASSERT_TRUE(RunUntilCalledBack());
  EXPECT_THAT(trace, ElementsAre("errorcode 2000001004 no such", "callback true 2000001004 ", "redpoint"));

  trace.clear();
  WebGLOBAL::SendCommonLogic2(static_cast<int>(EActionID::ChangeSignature), req, req.Data, Recorder());
  ASSERT_TRUE(RunUntilCalledBack());
  // The second form shows nothing itself.
  EXPECT_THAT(trace, ElementsAre("callback true 2000001004 ", "redpoint"));

  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Header("Auth"), "tok");
  // Over HTTP the action id travels inside the envelope beside Data, where the room socket
  // received it as a separate argument.
  auto body = nlohmann::json::parse(seen[0].body);
  EXPECT_EQ(body["ActionId"], 1002);
  EXPECT_EQ(body["Data"], nlohmann::json::parse(R"({"Signature":"hello|0"})"));
}

// By either road, and through either common-logic operation: {false} on the next frame, no
// message box, nothing sent.
TEST_F(WebCommonLogicTest, ARequestThatCannotBeWrittenIsATransportFailureOnALaterFrame) {
  // The byte c3 opens a two-byte UTF-8 character whose second byte is missing, so the request
  // cannot be written.
  WebRequest_SignatureChange bad("\xc3");
  for (bool p : {false, true}) {
    playing = p;
    WebGLOBAL::SendCommonLogic(1002, bad, bad.Data, Recorder());
    WebGLOBAL::SendCommonLogic2(1002, bad, bad.Data, Recorder());
  }
  // Empty also means that the room hook was not reached, since it would have left a "room" entry:
  // the failure is found before either road is taken.
  EXPECT_TRUE(trace.empty());
  Frames(1);
  EXPECT_THAT(trace, ElementsAre("callback false", "callback false", "callback false", "callback false"));
  Frames(2);
  EXPECT_EQ(trace.size(), 4u);
  EXPECT_EQ(server.RequestCount(), 0u);
}

// The room socket's answer to an action sent before the return to login is not heard.
TEST_F(WebCommonLogicTest, ARoomSocketAnswerOfAnEarlierLoginIsNotHeard) {
  playing = true;
  std::vector<GLOBAL::Callback> waiting;
  WebGLOBAL::GetHooks().SendRoomCommonLogic = [&](std::int32_t, const std::string&, GLOBAL::Callback cb) {
    // The callbacks are kept instead of answered, so that the answers can come after the account
    // change.
    waiting.push_back(std::move(cb));
  };
  WebRequest_SignatureChange req("hello|0");
  WebGLOBAL::SendCommonLogic(1002, req, req.Data, Recorder());
  main->OnChangeAccount();
  trace.clear();
  WebGLOBAL::SendCommonLogic2(1002, req, req.Data, Recorder());
  // Both actions did reach the room socket. The old one is dropped when its answer arrives, not
  // when it is sent.
  ASSERT_EQ(waiting.size(), 2u);
  waiting[0](WebGLOBAL::ReplyParams(0, "old"));
  waiting[1](WebGLOBAL::ReplyParams(0, "new"));
  EXPECT_THAT(trace, ElementsAre("callback true 0 new"));
}

// The room socket's own refusal still comes at once, as the room socket gives it.
TEST_F(WebCommonLogicTest, ARefusalOfTheRoomSocketIsAnsweredAtOnce) {
  playing = true;
  WebGLOBAL::GetHooks().SendRoomCommonLogic = [](std::int32_t, const std::string&, GLOBAL::Callback cb) {
    cb(WebGLOBAL::FailureParams());
  };
  WebRequest_SignatureChange req("hello|0");
  WebGLOBAL::SendCommonLogic(1002, req, req.Data, Recorder());
  // Compared without running a frame: the answer arrives inside the send, unlike that of a request
  // that cannot be written.
  EXPECT_THAT(trace, ElementsAre("callback false"));
}

// --- replies of an earlier login -------------------------------------------------------------

struct OldReplyCase {
  const char* name;
  int status;
  const char* body;
  bool restart;  // RestartGame, else OnChangeAccount
};
void PrintTo(const OldReplyCase& c, std::ostream* os) { *os << c.name; }

class WebOldLoginTest : public WebGLOBALTest, public ::testing::WithParamInterface<OldReplyCase> {};

// Two requests in flight: the one sent before the return to login is answered after it. Its
// reply shows nothing, sets no clock, refreshes no red point and reaches no callback; the
// one sent after is handled as usual.
TEST_P(WebOldLoginTest, TheReplyToARequestOfAnEarlierLoginIsNotHeard) {
  const OldReplyCase& c = GetParam();
  server.SetHandler([c](const HttpTestRequest& r) {
    // The phone number tells the two requests apart: "new" is answered at once, while the answer
    // to "old" is held back until Release() is called below.
    if (nlohmann::json::parse(r.body)["Data"]["PhoneNum"] != "old") return HttpTestResponse::Text(200, kOk);
    HttpTestResponse held;
    held.status = c.status;
    held.parts = {{c.body, 0ms, true}};
    return held;
  });
  main->SetServerTimeStamp(5000);
  token = "t";
  // This callback writes "old" where Recorder writes "callback", so the wait for the new request
  // cannot mistake one for the other. Errors are to be shown, so a popup from the old reply would
  // be seen as well.
  WebGLOBAL::SendActionInLogined(WebRequest_GetVerificationCode("old", EPhoneCheckType::binding),
                                 [this](const GLOBAL::Params& p) { trace.push_back("old " + Describe(p)); },
                                 true);
  // The old request must have reached the server before the return to login, or the test would not
  // show a reply crossing it.
  ASSERT_TRUE(RunUntil([&] { return server.RequestCount() == 1; }));
  if (c.restart) {
    main->RestartGame();
  } else {
    main->OnChangeAccount();
  }
  // Whatever the return to login itself put in the trace is not part of what is checked.
  trace.clear();

  WebGLOBAL::SendActionInLogined(WebRequest_GetVerificationCode("new", EPhoneCheckType::binding), Recorder(),
                                 true);
  ASSERT_TRUE(RunUntilCalledBack());
  EXPECT_THAT(trace, ElementsAre(R"(callback true 0 {"PhoneNum":"0912","IsExists":true})", "redpoint"));
  EXPECT_GE(main->ServerTimeStamp(), 1700000000123);
  EXPECT_LT(main->ServerTimeStamp(), 1700000000123 + 60000);

  // Cleared before the held reply is let go, so a single entry after this point can come from the
  // old request alone.
  trace.clear();
  server.Release();
  ASSERT_TRUE(RunUntilNoRequest());
  Frames(2);
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_LT(main->ServerTimeStamp(), 1700000000123 + 60000);
}

// Its time lies far beyond the upper limit checked above, so a clock set from this old reply would
// fail that check.
const char* const kOkLater = R"({"ErrorCode":0,"ServerTime":1800000000000,"Data":"{}"})";

// Each row is a reply that would leave its mark in a current login: a callback, a popup, red
// points or a new clock. Both ways back to login are used.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebOldLoginTest,
    ::testing::Values(OldReplyCase{"SuccessAfterAccountChange", 200, kOkLater, false},
                      OldReplyCase{"SuccessAfterRestart", 200, kOkLater, true},
                      OldReplyCase{"ErrorCode", 200, kCode, false},
                      OldReplyCase{"KickOutCode", 200, kKick, true},
                      OldReplyCase{"Unauthorized", 401, kOk, false},
                      OldReplyCase{"ServerError", 500, kOk, true},
                      OldReplyCase{"EmptyBody", 200, "", false}),
    [](const ::testing::TestParamInfo<OldReplyCase>& info) { return std::string(info.param.name); });

TEST_F(WebGLOBALTest, TheEntryObjectStartsANewLoginGenerationOnEveryReturnToLogin) {
  // The number is compared with its value at the start of the test, not with a fixed one.
  const std::uint64_t first = WebGLOBAL::LoginGeneration();
  main->OnChangeAccount();
  EXPECT_EQ(WebGLOBAL::LoginGeneration(), first + 1);
  main->RestartGame();
  EXPECT_EQ(WebGLOBAL::LoginGeneration(), first + 2);
  // The enter-game sync's failure goes back to login from Playing: a new generation too, the
  // one the entry object's own session checks count by.
  main->ChangeGameStatus(EGameStatus::Playing);
  // Taken after the change to Playing, so that the step to Login alone is measured, whatever the
  // first change did to the number.
  const std::uint64_t playing = WebGLOBAL::LoginGeneration();
  main->ChangeGameStatus(EGameStatus::Login);
  EXPECT_EQ(WebGLOBAL::LoginGeneration(), playing + 1);
  EXPECT_EQ(WebGLOBAL::LoginGeneration(), main->LoginGeneration());
  EXPECT_FALSE(SceneMain::IsSessionOf(playing));
}

// A failure queued for a later frame belongs to its login as well.
TEST_F(WebGLOBALTest, AFailureOfAnEarlierLoginIsNotHeard) {
  WebRequest_GetVerificationCode bad("\xff", EPhoneCheckType::binding);
  WebGLOBAL::SendActionInLogined(bad, Recorder(), false);
  main->OnChangeAccount();
  Frames(2);
  // The box was shown at the moment of sending. The callback was still queued when the login
  // changed, so it is dropped.
  EXPECT_THAT(trace, ElementsAre("msgbox Net Error!"));
}

TEST_F(WebGLOBALTest, RequestsInFlightTogetherEachGetTheirOwnAnswer) {
  server.SetHandler([](const HttpTestRequest& r) {
    auto body = nlohmann::json::parse(r.body);
    std::string phone = body["Data"]["PhoneNum"];
    // The server echoes the phone number as Data, which lets each callback check that it received
    // the answer to its own request.
    nlohmann::json env = {{"ErrorCode", 0}, {"Data", phone}};
    return HttpTestResponse::Text(200, env.dump());
  });
  std::vector<std::string> got;
  for (const char* phone : {"1", "2", "3"}) {
    WebGLOBAL::SendAction(WebRequest_GetVerificationCode(phone, EPhoneCheckType::binding),
                          [&got, phone](const GLOBAL::Params& p) {
                            auto reply = WebGLOBAL::ReadReply(p);
                            // A failed request is recorded as "1=?", so it shows in the comparison
                            // and does not go missing.
                            got.push_back(std::string(phone) + "=" + (reply ? reply->Data : "?"));
                          });
  }
  ASSERT_TRUE(RunUntilNoRequest());
  Frames(2);
  // The order in which parallel requests finish is not fixed, so the results are sorted before
  // they are compared.
  std::sort(got.begin(), got.end());
  EXPECT_THAT(got, ElementsAre("1=1", "2=2", "3=3"));
}

}  // namespace

namespace {

TEST_F(WebGLOBALTest, TheTokenNeverReachesTheLog) {
  std::vector<std::string> logged;
  // The sink writes into a local vector, so it has to be removed before the test returns; the
  // reset below does that.
  engine::SetLogSink([&logged](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
  token = "very-secret-token";
  server.Route(kPath, HttpTestResponse::Text(401, "denied"));
  WebGLOBAL::SendActionInLogined(SampleRequest(), Recorder(), true);
  ASSERT_TRUE(RunUntilCalledBack());
  token = "bad\r\ntoken";  // cannot travel in a header: the request goes without it
  trace.clear();
  WebGLOBAL::SendActionInLogined(SampleRequest(), Recorder(), true);
  ASSERT_TRUE(RunUntilCalledBack());
  engine::SetLogSink({});
  // Without a logged line the loop below would pass while proving nothing.
  EXPECT_FALSE(logged.empty());
  for (const auto& line : logged) {
    // Searching for a part of the token also catches a line that prints it shortened.
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("token\n"), std::string::npos) << line;
  }
  auto seen = server.Requests();
  // Two requests arrived, so a token that cannot be sent costs the header and not the request.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[1].HasHeader("Auth"));
}

}  // namespace
