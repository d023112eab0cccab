/*
 * Drives WebRequest against real sockets on the loopback address and real files under the temp
 * directory. A typical case registers a reply on the fixture's server, builds a request with Get
 * or Post, calls Send, then ticks the engine until the request is done and compares the client's
 * result with what the server recorded. Nothing completes inside Send, so a result is read only
 * after RunToEnd, TickUntil or Abort. Two small raw-socket servers provide what the scripted
 * server is not used for: a connect that hangs and a body with no announced length. Time-outs,
 * size limit and data folders are static settings shared by all requests, so a case sets them
 * before it sends.
 */
#include "engine/WebRequest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "WebRequestFixture.h"

namespace {

using engine::WebRequest;
using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using namespace std::chrono_literals;

class WebRequestTest : public webrequesttest::WebRequestFixture {};

TEST_F(WebRequestTest, GetReportsProgressThenTheWholeBody) {
  std::string first(4000, 'a'), second(6000, 'b');
  HttpTestResponse res;
  // A part is its bytes, a delay before going on, and a flag that holds it back until
  // server.Release(). With 4000 bytes sent and 6000 held, progress must stop at 4000 / 10000 =
  // 0.4.
  res.parts = {{first, {}, false}, {second, {}, true}};
  server.Route("/bundle.qx", res);

  // The route was registered without the query, so the server matches on the path alone, while the
  // recorded target below still carries "?time=1".
  WebRequest req = WebRequest::Get(server.Url("/bundle.qx?time=1"));
  EXPECT_FALSE(req.IsSent());
  req.Send();
  // Send only starts the transfer. Even a fast reply cannot be seen as done before the engine has
  // ticked.
  EXPECT_FALSE(req.IsDone());
  ASSERT_TRUE(TickUntil([&] { return req.DownloadProgress() > 0; }));
  // The second part is held back: the request is half way and not done.
  EXPECT_FALSE(req.IsDone());
  EXPECT_NEAR(req.DownloadProgress(), 0.4f, 1e-6);
  EXPECT_EQ(req.GetResult(), WebRequest::Result::InProgress);

  server.Release();
  ASSERT_TRUE(RunToEnd(req));
  EXPECT_EQ(req.GetResult(), WebRequest::Result::Success);
  EXPECT_FALSE(req.HasError());
  EXPECT_EQ(req.Error(), "");
  EXPECT_EQ(req.ResponseCode(), 200);
  EXPECT_EQ(req.DownloadProgress(), 1.0f);
  EXPECT_EQ(req.Text(), first + second);
  EXPECT_EQ(req.Bytes().size(), 10000u);
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].target, "/bundle.qx?time=1");
}

TEST_F(WebRequestTest, PostBodyAndHeadersArriveAsSent) {
  server.Route("/api/WebService/Handle",
               HttpTestResponse::Text(200, "{\"ErrorCode\":0}", "application/json"));
  // Large enough that a client asking for "100-continue" would do so, and binary.
  std::string body = "{\"ActionId\":7,\"Data\":\"";
  // The filler runs through all 256 byte values, including zero, CR and LF, so the body arrives
  // whole only if its length is carried explicitly. The total is 22 + 3000 + 2 = 3024 bytes, which
  // is the Content-Length expected below.
  for (int i = 0; i < 3000; ++i) body.push_back(static_cast<char>(i % 256));
  body += "\"}";

  WebRequest req = WebRequest::Post(server.Url("/api/WebService/Handle"), body);
  EXPECT_TRUE(req.SetRequestHeader("Content-Type", "application/json"));
  EXPECT_TRUE(req.SetRequestHeader("Auth", "tok-123"));
  req.Send();
  ASSERT_TRUE(RunToEnd(req));
  EXPECT_EQ(req.ResponseCode(), 200);
  EXPECT_EQ(req.Text(), "{\"ErrorCode\":0}");
  // The lookup uses lower case on purpose: response header names are matched without regard to
  // case.
  EXPECT_EQ(req.GetResponseHeader("content-type"), "application/json");

  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, "/api/WebService/Handle");
  EXPECT_EQ(seen[0].body, body);
  EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(seen[0].Header("Auth"), "tok-123");
  EXPECT_EQ(seen[0].Header("Content-Length"), std::to_string(body.size()));
  EXPECT_FALSE(seen[0].HasHeader("Expect"));
}

TEST_F(WebRequestTest, PostWithoutHeadersSendsNoneOfTheCallersAndARawContentType) {
  server.Route("/p", HttpTestResponse::Text(200, "ok"));
  WebRequest req = WebRequest::Post(server.Url("/p"), "");
  req.Send();
  ASSERT_TRUE(RunToEnd(req));
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].HasHeader("Auth"));
  // A POST for which the caller set no type still names one, even when its body is empty.
  EXPECT_EQ(seen[0].Header("Content-Type"), "application/octet-stream");
  EXPECT_EQ(seen[0].body, "");
}

TEST_F(WebRequestTest, TheServersHandlerAnswersWhatNoRouteTakes) {
  server.Route("/fixed", HttpTestResponse::Text(200, "fixed"));
  // The handler is asked only when no route matches: /fixed keeps its routed answer, and /echo
  // falls through to here.
  server.SetHandler([this](const engine::testing::HttpTestRequest& r) {
    return HttpTestResponse::Text(200,
                                  r.method + " " + r.target + " #" + std::to_string(server.RequestCount()));
  });
  WebRequest a = WebRequest::Get(server.Url("/fixed?x=1"));
  WebRequest b = WebRequest::Post(server.Url("/echo?y=2"), "z");
  a.Send();
  b.Send();
  ASSERT_TRUE(TickUntil([&] { return a.IsDone() && b.IsDone(); }));
  EXPECT_EQ(a.Text(), "fixed");
  // Both requests are in flight together, so the number after "#" depends on which arrives first.
  // Only the 12 characters before the query value are compared.
  EXPECT_EQ(b.Text().substr(0, 12), "POST /echo?y");
}

TEST_F(WebRequestTest, ErrorRepliesGiveStatusAndErrorText) {
  struct Case {
    int status;
    std::string reason;  // what the server writes on its status line
    std::string error;
  };
  // The error text is built from the status code, not from the server's wording: both 401 rows
  // expect "Unauthorized", although one reply says "Token Expired" on its status line.
  const Case cases[] = {
      {401, "", "HTTP/1.1 401 Unauthorized"},
      {401, "Token Expired", "HTTP/1.1 401 Unauthorized"},
      {500, "", "HTTP/1.1 500 Internal Server Error"},
      {404, "", "HTTP/1.1 404 Not Found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    HttpTestResponse res = HttpTestResponse::Text(c.status, "body of " + std::to_string(c.status));
    res.reason = c.reason;
    // Registering the same path again replaces the earlier reply, so each pass gets its own
    // status.
    server.Route("/e", res);
    WebRequest req = WebRequest::Post(server.Url("/e"), "{}");
    req.Send();
    ASSERT_TRUE(RunToEnd(req));
    EXPECT_EQ(req.GetResult(), WebRequest::Result::ProtocolError);
    EXPECT_TRUE(req.HasError());
    EXPECT_EQ(req.ResponseCode(), c.status);
    EXPECT_EQ(req.Error(), c.error);
    // An error status is still a complete reply, so its body stays readable. Transport failures
    // differ: they report code 0.
    EXPECT_EQ(req.Text(), "body of " + std::to_string(c.status));
  }
}

TEST_F(WebRequestTest, ConnectionRefusedIsATransportFailure) {
  // A port that was free a moment ago and has no listener.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves the port at 0, which makes the kernel pick a free one at bind.
  // getsockname then reads back the number chosen. The socket never listens, so a connect to that
  // port is refused at once rather than left waiting.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  ::close(fd);

  WebRequest req = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x");
  req.Send();
  ASSERT_TRUE(RunToEnd(req));
  EXPECT_EQ(req.GetResult(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(req.ResponseCode(), 0);
  EXPECT_EQ(req.Error(), "Cannot connect to destination host");
  EXPECT_TRUE(req.Bytes().empty());
}

TEST_F(WebRequestTest, AServerThatNeverAnswersTimesOut) {
  // The 0.5 second limit has to run out well inside the 3000 ms that RunToEnd is given below. With
  // the default of 30 seconds the wait would end first and the case would fail.
  WebRequest::SetInactivityTimeout(0.5);
  HttpTestResponse res;
  res.neverAnswer = true;
  server.Route("/slow", res);
  for (auto method : {WebRequest::Method::Get, WebRequest::Method::Post}) {
    WebRequest req = method == WebRequest::Method::Get ? WebRequest::Get(server.Url("/slow"))
                                                       : WebRequest::Post(server.Url("/slow"), "{}");
    req.Send();
    ASSERT_TRUE(RunToEnd(req, 3000ms));
    EXPECT_EQ(req.GetResult(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(req.ResponseCode(), 0);
    EXPECT_EQ(req.Error(), "Request timeout");
  }
  // One hang-up is expected per method, GET and POST: a timed-out request must also close its
  // connection, not just report the error.
  EXPECT_TRUE(server.WaitForPeerHangUps(2));
}

// A listener whose accept queue is full: the kernel drops further connection attempts,
// so a client's connect neither succeeds nor fails until its own time-out.
class FullListener {
 public:
  // If bind or listen fails, the constructor returns with mPort still 0. The user of the class has
  // to check Port() before building an address from it.
  FullListener() {
    mFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(mFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(mFd, 0) != 0) return;
    ::getsockname(mFd, reinterpret_cast<sockaddr*>(&addr), &len);
    mPort = ntohs(addr.sin_port);
    // A backlog of 0 can still admit a connection on Linux, so several attempts are made to be
    // sure the queue is full. Nothing here ever calls accept, so it does not drain.
    for (int i = 0; i < 8; ++i) {
      // Non-blocking, because once the queue is full a blocking connect would hang the constructor
      // itself.
      int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
      // Kept until the destructor, so the descriptors are closed only when the test is through
      // with the listener.
      mFillers.push_back(c);
    }
  }
  ~FullListener() {
    for (int c : mFillers) ::close(c);
    ::close(mFd);
  }
  std::uint16_t Port() const { return mPort; }

 private:
  int mFd = -1;
  std::uint16_t mPort = 0;
  std::vector<int> mFillers;
};

TEST_F(WebRequestTest, AConnectThatNeverCompletesTimesOut) {
  FullListener listener;
  ASSERT_NE(listener.Port(), 0);
  // Only the connect limit is shortened. The inactivity limit keeps its 30 seconds, so an end
  // within 3000 ms must come from the connect limit, although both report "Request timeout".
  WebRequest::SetConnectTimeout(0.3);
  WebRequest req = WebRequest::Get("http://127.0.0.1:" + std::to_string(listener.Port()) + "/x");
  req.Send();
  ASSERT_TRUE(RunToEnd(req, 3000ms));
  EXPECT_EQ(req.GetResult(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(req.ResponseCode(), 0);
  EXPECT_EQ(req.Error(), "Request timeout");
}

TEST_F(WebRequestTest, ATransferThatKeepsMovingIsNotCut) {
  // The whole transfer takes longer than the inactivity time-out; no pause does.
  WebRequest::SetInactivityTimeout(0.6);
  // Six parts at 150 ms each take about 900 ms, longer than the 600 ms limit, but no single gap
  // comes near it. The limit must therefore restart whenever bytes arrive; measured from Send, it
  // would cut this transfer.
  HttpTestResponse res;
  for (int i = 0; i < 6; ++i)
    res.parts.push_back({std::string(100, static_cast<char>('0' + i)), 150ms, false});
  server.Route("/trickle", res);
  WebRequest req = WebRequest::Get(server.Url("/trickle"));
  req.Send();
  ASSERT_TRUE(RunToEnd(req, 4000ms));
  EXPECT_EQ(req.GetResult(), WebRequest::Result::Success) << req.Error();
  EXPECT_EQ(req.Bytes().size(), 600u);
}

TEST_F(WebRequestTest, AReplyThatStopsHalfWayTimesOut) {
  WebRequest::SetInactivityTimeout(0.5);
  HttpTestResponse res;
  res.parts = {{std::string(300, 'x'), {}, false}, {std::string(300, 'y'), {}, true}};  // never released
  server.Route("/stall", res);
  WebRequest req = WebRequest::Get(server.Url("/stall"));
  req.Send();
  ASSERT_TRUE(RunToEnd(req, 3000ms));
  EXPECT_EQ(req.Error(), "Request timeout");
  // The status line had already arrived with the first part, yet a transfer that fails on the way
  // reports 0 and not 200.
  EXPECT_EQ(req.ResponseCode(), 0);
  EXPECT_EQ(req.Bytes().size(), 300u);  // what came before the stall stays readable
}

TEST_F(WebRequestTest, TimeoutSettingsDefaultAndResetBetweenCases) {
  EXPECT_EQ(WebRequest::ConnectTimeout(), 15.0);
  EXPECT_EQ(WebRequest::InactivityTimeout(), 30.0);
  WebRequest::SetConnectTimeout(2);
  WebRequest::SetInactivityTimeout(3);
  EXPECT_EQ(WebRequest::ConnectTimeout(), 2.0);
  // The reset puts both static limits back, so short values set by one case do not reach the next.
  ResetEverything();
  EXPECT_EQ(WebRequest::ConnectTimeout(), 15.0);
  EXPECT_EQ(WebRequest::InactivityTimeout(), 30.0);
}

TEST_F(WebRequestTest, ReadsLocalFilesByFileAddress) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  auto dir = std::filesystem::temp_directory_path() / ("webreq-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "MD5");
  // The literal is split because a hex escape takes in every hex digit after it, so "\xfe"
  // followed directly by "a" would be read as one escape. The explicit length of 6 keeps the zero
  // bytes; without it the string would end at the first one, after 3 bytes.
  const std::string content(
      "\xff\xfe"
      "a\0b\0",
      6);
  { std::ofstream(dir / "MD5" / "Updata.ver", std::ios::binary) << content; }
  const std::string path = (dir / "MD5" / "Updata.ver").string();
  engine::Files::SetDataDir(dir.string());  // only the client's own folders can be read

  // Callers write "file:///" followed by an absolute path, which gives four slashes.
  for (const std::string& url : {"file:///" + path, "file://" + path, "file://localhost" + path}) {
    SCOPED_TRACE(url);
    WebRequest req = WebRequest::Get(url);
    req.Send();
    ASSERT_TRUE(RunToEnd(req));
    EXPECT_EQ(req.GetResult(), WebRequest::Result::Success);
    EXPECT_EQ(req.Error(), "");
    EXPECT_EQ(req.Text(), content);
    EXPECT_EQ(req.DownloadProgress(), 1.0f);
  }

  // A missing file, a directory, and a host other than localhost. The last entry is wrapped in
  // std::string because the element type of a braced list is deduced only if all entries share one
  // type.
  for (const std::string& url :
       {"file:///" + path + ".missing", "file:///" + dir.string(), std::string("file://host/x")}) {
    SCOPED_TRACE(url);
    WebRequest req = WebRequest::Get(url);
    req.Send();
    ASSERT_TRUE(RunToEnd(req));
    EXPECT_EQ(req.GetResult(), WebRequest::Result::ConnectionError);
    EXPECT_FALSE(req.Error().empty());
    EXPECT_TRUE(req.Bytes().empty());
  }
  std::filesystem::remove_all(dir);
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsGoOverTheNetwork) {
  for (const char* url : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/x", "dict://127.0.0.1/x"}) {
    SCOPED_TRACE(url);
    WebRequest req = WebRequest::Get(url);
    // An unsupported scheme is not refused by Get or Send. It shows up as a finished request with
    // an error, so callers need only one place to handle failure.
    req.Send();
    ASSERT_TRUE(RunToEnd(req));
    EXPECT_EQ(req.GetResult(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(req.Error(), "Unsupported protocol");
  }
}

TEST_F(WebRequestTest, HeadersThatCouldInjectLinesAreRefused) {
  server.Route("/h", HttpTestResponse::Text(200, "ok"));
  WebRequest req = WebRequest::Post(server.Url("/h"), "{}");
  EXPECT_FALSE(req.SetRequestHeader("Auth", "abc\r\nX-Admin: 1"));
  // The length of 7 carries the zero byte through. Built from the plain literal, the value would
  // be just "abc" and would be accepted.
  EXPECT_FALSE(req.SetRequestHeader("Auth", std::string("abc\0def", 7)));
  EXPECT_FALSE(req.SetRequestHeader("Bad Name", "v"));
  EXPECT_FALSE(req.SetRequestHeader("", "v"));
  EXPECT_TRUE(req.SetRequestHeader("Auth", "first"));
  // Header names are compared without regard to case, so this replaces "first" rather than adding
  // a second line.
  EXPECT_TRUE(req.SetRequestHeader("auth", "second"));
  req.Send();
  // Headers are fixed once Send has been called; a late one is refused with false and does not
  // reach the server.
  EXPECT_FALSE(req.SetRequestHeader("Late", "v"));
  ASSERT_TRUE(RunToEnd(req));
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Header("Auth"), "second");
  EXPECT_FALSE(seen[0].HasHeader("X-Admin"));
  EXPECT_FALSE(seen[0].HasHeader("Late"));
}

TEST_F(WebRequestTest, ATaskAwaitsTheRequest) {
  server.Route("/ok", HttpTestResponse::Text(200, "hello"));
  auto& host = engine::GameObject::Create("SceneMain");
  std::string text;
  long code = -1;
  bool finished = false;
  // The coroutine reaches the test's locals through the lambda's captures, which live in the
  // lambda object and not in the coroutine frame. The lambda must therefore be a named local that
  // outlives the task; a temporary would be gone by the time the task resumes.
  auto task = [&]() -> engine::Task {
    WebRequest req = WebRequest::Get(server.Url("/ok"));
    co_await req.Send();
    code = req.ResponseCode();
    text = req.Text();
    finished = true;
  };
  engine::StartTask(host, task());
  EXPECT_FALSE(finished);
  ASSERT_TRUE(TickUntil([&] { return finished; }));
  EXPECT_EQ(code, 200);
  EXPECT_EQ(text, "hello");
  EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

TEST_F(WebRequestTest, ADroppedRequestIsCancelled) {
  HttpTestResponse res;
  res.neverAnswer = true;
  server.Route("/hang", res);
  {
    // The inner scope ends the request's life while it is still waiting. The server must have seen
    // it first, or there would be no connection whose closing could be observed.
    WebRequest req = WebRequest::Get(server.Url("/hang"));
    req.Send();
    ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1; }));
    EXPECT_EQ(WebRequest::ActiveCount(), 1u);
  }
  // The destructor takes the request off the active list straight away, with no tick in between.
  EXPECT_EQ(WebRequest::ActiveCount(), 0u);
  EXPECT_TRUE(server.WaitForPeerHangUps(1));
  Frames(3);  // the pump runs on with nothing left of the request
}

TEST_F(WebRequestTest, DestroyingTheHostOfAnAwaitingTaskCancelsItsRequest) {
  HttpTestResponse res;
  res.neverAnswer = true;
  server.Route("/hang", res);
  auto& host = engine::GameObject::Create("Owner");
  bool resumed = false;
  auto task = [&]() -> engine::Task {
    // The request lives in the coroutine's frame, so destroying the host, which discards the
    // suspended task, also destroys the request and thereby cancels it.
    WebRequest req = WebRequest::Get(server.Url("/hang"));
    co_await req.Send();
    resumed = true;
  };
  engine::StartTask(host, task());
  ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1; }));
  engine::Destroy(&host);
  Frames(2);
  // The task is dropped where it waits, not woken with an error, so code after the co_await must
  // not be relied on for cleanup.
  EXPECT_FALSE(resumed);
  EXPECT_EQ(WebRequest::ActiveCount(), 0u);
  EXPECT_TRUE(server.WaitForPeerHangUps(1));
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAsAConnectionError) {
  HttpTestResponse res;
  res.neverAnswer = true;
  server.Route("/hang", res);
  WebRequest req = WebRequest::Get(server.Url("/hang"));
  req.Send();
  ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1; }));
  req.Abort();
  // Abort finishes the request by itself: no tick runs between the call and these checks.
  EXPECT_TRUE(req.IsDone());
  EXPECT_EQ(req.GetResult(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(req.Error(), "Request aborted");
  EXPECT_TRUE(server.WaitForPeerHangUps(1));
}

TEST_F(WebRequestTest, AResetOfTheEngineAbortsRequestsInFlight) {
  HttpTestResponse res;
  res.neverAnswer = true;
  server.Route("/hang", res);
  WebRequest req = WebRequest::Get(server.Url("/hang"));
  req.Send();
  ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1; }));
  // The request object outlives the reset here, so it has to be left finished with an error.
  // Otherwise its owner would wait for an end that never comes.
  ResetEverything();
  EXPECT_TRUE(req.IsDone());
  EXPECT_EQ(req.Error(), "Request aborted");
  EXPECT_EQ(WebRequest::ActiveCount(), 0u);

  // After the reset the pump comes back with the next request.
  server.Route("/ok", HttpTestResponse::Text(200, "again"));
  WebRequest next = WebRequest::Get(server.Url("/ok"));
  next.Send();
  ASSERT_TRUE(RunToEnd(next));
  EXPECT_EQ(next.Text(), "again");
}

TEST_F(WebRequestTest, AMovedFromRequestReadsAsAborted) {
  WebRequest a = WebRequest::Get(server.Url("/x"));
  WebRequest b = std::move(a);
  // The moved-from object reports done with an error, so a loop waiting on it ends. The target
  // keeps the unsent state and is not done.
  EXPECT_TRUE(a.IsDone());  // NOLINT(bugprone-use-after-move): the moved-from state is defined
  EXPECT_TRUE(a.HasError());
  EXPECT_FALSE(a.SetRequestHeader("A", "b"));
  EXPECT_FALSE(b.IsDone());
}

// --- redirects, file reads and the size limit ---

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyWithinTheSameSite) {
  // Stands for a foreign site. Its request count must still be 0 at the end, which shows that a
  // refused redirect is never even contacted.
  HttpTestServer other;  // the same host on another port
  ASSERT_TRUE(other.Started());
  other.Route("/stolen", HttpTestResponse::Text(200, "should never be asked"));
  auto redirect = [](int status, std::string location) {
    HttpTestResponse r = HttpTestResponse::Text(status, "moved");
    r.reason = "Moved";
    r.headers.emplace_back("Location", std::move(location));
    return r;
  };
  server.Route("/final", HttpTestResponse::Text(200, "arrived"));
  server.Route("/relative", redirect(302, "/final"));
  server.Route("/absolute", redirect(307, server.Url("/final")));
  server.Route("/port", redirect(302, other.Url("/stolen")));
  // Names the same machine and port, but as "localhost" instead of 127.0.0.1. Hosts are compared
  // as written, not by the address they resolve to, so this counts as another site.
  server.Route("/host", redirect(302, "http://localhost:" + std::to_string(server.Port()) + "/final"));
  server.Route("/scheme", redirect(301, "https://127.0.0.1:" + std::to_string(server.Port()) + "/final"));
  server.Route("/loop", redirect(302, "/loop"));

  struct Case {
    const char* path;
    bool post;
    std::string error;  // empty: it arrives
    std::string finalMethod;
  };
  const Case cases[] = {
      {"/relative", false, "", "GET"},
      {"/absolute", true, "", "POST"},  // 307 sends the body again
      {"/relative", true, "", "GET"},   // 302 after a POST goes on as a GET
      {"/port", true, "Redirect to another site refused", ""},
      {"/host", true, "Redirect to another site refused", ""},
      {"/scheme", false, "Redirect to another site refused", ""},
      {"/loop", false, "Redirect limit exceeded", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.post ? " POST" : " GET"));
    // The server's record grows over all cases, so each one counts from here. A followed redirect
    // adds 2 requests, the redirecting one and the final one; a refused one adds 1.
    const std::size_t before = server.RequestCount();
    WebRequest req =
        c.post ? WebRequest::Post(server.Url(c.path), "{\"secret\":1}") : WebRequest::Get(server.Url(c.path));
    req.SetRequestHeader("Auth", "token-of-the-player");
    req.Send();
    ASSERT_TRUE(RunToEnd(req));
    auto seen = server.Requests();
    if (c.error.empty()) {
      EXPECT_EQ(req.GetResult(), WebRequest::Result::Success);
      EXPECT_EQ(req.Text(), "arrived");
      ASSERT_EQ(seen.size(), before + 2);
      const auto& last = seen.back();
      EXPECT_EQ(last.path, "/final");
      EXPECT_EQ(last.method, c.finalMethod);
      EXPECT_EQ(last.Header("Auth"), "token-of-the-player") << "the same site gets the caller's headers";
      // The body follows the method: the 307 row repeats it, while the POST turned into a GET by a
      // 302 must arrive empty.
      EXPECT_EQ(last.body, c.finalMethod == "POST" ? "{\"secret\":1}" : "");
    } else {
      EXPECT_EQ(req.GetResult(), WebRequest::Result::ConnectionError);
      EXPECT_EQ(req.Error(), c.error);
      // The redirect reply had a status and the body "moved", but neither is passed on when
      // following it fails.
      EXPECT_EQ(req.ResponseCode(), 0);
      EXPECT_TRUE(req.Bytes().empty());
      // The loop is the exception: it sends several requests before the limit stops it, and their
      // number is not fixed here.
      if (c.error != "Redirect limit exceeded") {
        EXPECT_EQ(seen.size(), before + 1) << "nothing more was sent";
      }
    }
  }
  EXPECT_EQ(other.RequestCount(), 0u);
}

TEST(WebRequestSiteTest, SameSiteComparesSchemeHostAndPort) {
  struct Case {
    const char* from;
    const char* to;
    bool same;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8080/a", "http://127.0.0.1:8080/b?x=1", true},
      {"http://Example.COM/a", "HTTP://example.com:80/b", true},
      {"https://example.com/a", "https://example.com:443/b", true},
      {"https://example.com/a", "http://example.com/a", false},
      {"https://example.com:8443/a", "http://example.com:8443/a", false},
      {"http://example.com/a", "https://example.com/a", false},
      {"http://example.com/a", "http://example.com:8080/a", false},
      {"http://example.com/a", "http://evil.example/a", false},
      {"http://example.com/a", "http://example.com.evil.example/a", false},
      {"http://example.com/a", "http://user@example.com/a", true},
      {"http://example.com/a", "/relative", false},
      {"http://example.com/a", "not a url", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::detail::SameSite(c.from, c.to), c.same) << c.from << " -> " << c.to;
}

TEST_F(WebRequestTest, FileAddressesReadOnlyTheClientsFolders) {
  auto root = std::filesystem::temp_directory_path() / ("webfile-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "data" / "Assetbundle");
  std::filesystem::create_directories(root / "builtin");
  { std::ofstream(root / "data" / "Assetbundle" / "list.txt") << "in data"; }
  { std::ofstream(root / "builtin" / "list.txt") << "built in"; }
  { std::ofstream(root / "outside.txt") << "outside"; }
  // The link sits inside the data folder but leads out of it. Refusing it requires checking where
  // the path really ends, not only how it begins.
  std::filesystem::create_symlink(root / "outside.txt", root / "data" / "link.txt");
  engine::Files::SetDataDir((root / "data").string());
  engine::Files::SetBuiltinDir((root / "builtin").string());

  struct Case {
    std::string url;
    std::string text;  // empty: refused
  };
  // The two readable rows cover the data folder and the built-in folder. The row with ".." keeps
  // it literally, since joining paths with "/" does not normalise them, so its text starts with
  // the data folder although the file lies outside.
  const Case cases[] = {
      {"file://" + (root / "data" / "Assetbundle" / "list.txt").string(), "in data"},
      {"file:///" + (root / "builtin" / "list.txt").string(), "built in"},
      {"file:///etc/hostname", ""},
      {"file://" + (root / "outside.txt").string(), ""},
      {"file://" + (root / "data" / ".." / "outside.txt").string(), ""},
      {"file://" + (root / "data" / "link.txt").string(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    WebRequest req = WebRequest::Get(c.url);
    req.Send();
    ASSERT_TRUE(RunToEnd(req));
    if (c.text.empty()) {
      EXPECT_EQ(req.GetResult(), WebRequest::Result::ConnectionError);
      // All refusals give the same message, whether the file lies outside, is reached by ".." or
      // is reached through a link.
      EXPECT_EQ(req.Error(), "Cannot read file");
      EXPECT_TRUE(req.Bytes().empty());
    } else {
      EXPECT_EQ(req.GetResult(), WebRequest::Result::Success);
      EXPECT_EQ(req.Text(), c.text);
    }
  }
  std::filesystem::remove_all(root);
}

namespace {

// Answers one request with a body of the given size and no length, then closes: the end of
// the body is the end of the connection.
class UnsizedBodyServer {
 public:
  // The thread starts only after the socket listens and the port is known, so a client may connect
  // as soon as the constructor returns. If setup fails, no thread exists and the destructor has
  // nothing to join.
  explicit UnsizedBodyServer(std::size_t bodySize) {
    mFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(mFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(mFd, 1) != 0 ||
        ::getsockname(mFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      return;
    mPort = ntohs(addr.sin_port);
    mThread = std::thread([this, bodySize] {
      pollfd p{mFd, POLLIN, 0};
      // The wait is bounded to 3 seconds so that the destructor's join returns even if no client
      // ever connects.
      if (::poll(&p, 1, 3000) != 1) return;
      int c = ::accept(mFd, nullptr, nullptr);
      if (c < 0) return;
      std::string request;
      char buf[1024];
      // The blank line ends the headers, and a GET has nothing after it. The request is read
      // before answering because closing a socket with unread input can reset the connection and
      // lose the reply.
      while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd q{c, POLLIN, 0};
        if (::poll(&q, 1, 3000) != 1) break;
        ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<std::size_t>(n));
      }
      // No Content-Length is sent, so the client can notice an oversized body only by counting
      // what it receives. It may hang up part way, and MSG_NOSIGNAL then makes send fail instead
      // of ending the process with SIGPIPE.
      std::string answer = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(bodySize, 'z');
      ::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
      ::close(c);
    });
  }
  ~UnsizedBodyServer() {
    // The thread still uses mFd, so it has to finish before the descriptor is closed.
    if (mThread.joinable()) mThread.join();
    if (mFd >= 0) ::close(mFd);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/big"; }

 private:
  int mFd = -1;
  std::uint16_t mPort = 0;
  std::thread mThread;
};

}  // namespace

TEST_F(WebRequestTest, ABodyOverTheLimitFailsCleanly) {
  EXPECT_EQ(WebRequest::MaxResponseSize(), WebRequest::DEFAULT_MAX_RESPONSE_SIZE);
  EXPECT_EQ(WebRequest::DEFAULT_MAX_RESPONSE_SIZE, 512u * 1024 * 1024);
  WebRequest::SetMaxResponseSize(1000);
  // Exactly 1000 bytes against a limit of 1000: the limit itself is still allowed, and only a
  // larger body fails.
  server.Route("/small", HttpTestResponse::Text(200, std::string(1000, 'a')));
  server.Route("/big", HttpTestResponse::Text(200, std::string(4000, 'b')));
  HttpTestResponse slow;
  // The first 600 bytes are under the limit and the rest is held back, so only the announced total
  // of 1200 can make this request fail before the Release further down.
  slow.parts = {{std::string(600, 'c'), {}, false}, {std::string(600, 'c'), {}, true}};
  server.Route("/announced", slow);  // the length is announced: no need to wait for the rest

  WebRequest small = WebRequest::Get(server.Url("/small"));
  small.Send();
  ASSERT_TRUE(RunToEnd(small));
  EXPECT_EQ(small.GetResult(), WebRequest::Result::Success);
  EXPECT_EQ(small.Bytes().size(), 1000u);

  UnsizedBodyServer unsized(4000);
  // Three ways to pass the limit: a body of 4000 with its length given, an announced 1200 of which
  // 600 arrive, and 4000 bytes with no length. The last server answers a single request, so its
  // address can be used only once.
  for (const std::string& url : {server.Url("/big"), server.Url("/announced"), unsized.Url()}) {
    SCOPED_TRACE(url);
    WebRequest req = WebRequest::Get(url);
    req.Send();
    ASSERT_TRUE(RunToEnd(req));
    EXPECT_EQ(req.GetResult(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(req.Error(), "Response too large");
    EXPECT_EQ(req.ResponseCode(), 0);
    // Unlike a stalled transfer, which leaves its first bytes readable, an oversized one gives up
    // everything it had received.
    EXPECT_TRUE(req.Bytes().empty());
  }
  server.Release();

  // A file read over the limit fails the same way.
  auto dir = std::filesystem::temp_directory_path() / ("weblimit-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "big.bin") << std::string(2000, 'f'); }
  engine::Files::SetDataDir(dir.string());
  WebRequest file = WebRequest::Get("file://" + (dir / "big.bin").string());
  file.Send();
  ASSERT_TRUE(RunToEnd(file));
  EXPECT_EQ(file.Error(), "Response too large");
  std::filesystem::remove_all(dir);
}

}  // namespace
