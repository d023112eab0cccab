// Requests reuse the state of dropped ones: what a reused request shows and sends is its own.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "WebRequestFixture.h"

namespace {

using engine::WebRequest;
using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using namespace std::chrono_literals;

// These cases tell one pooled state from another by the address of Bytes(), which stays the same
// when a later request takes the state over.
class WebRequestPoolTest : public webrequesttest::WebRequestFixture {};

HttpTestResponse Redirect(std::string location) {
  HttpTestResponse r = HttpTestResponse::Text(302, "moved");
  r.headers.emplace_back("Location", std::move(location));
  return r;
}

// Everything a request shows before it is sent.
void ExpectFresh(const WebRequest& r) {
  EXPECT_FALSE(r.IsSent());
  EXPECT_FALSE(r.IsDone());
  // InProgress is also the result of a request that has not been sent, so IsSent is needed to tell
  // the two apart.
  EXPECT_EQ(r.GetResult(), WebRequest::Result::InProgress);
  EXPECT_EQ(r.Error(), "");
  EXPECT_EQ(r.ResponseCode(), 0);
  EXPECT_TRUE(r.Bytes().empty());
  EXPECT_EQ(r.BodyMd5(), "");
  EXPECT_EQ(r.DownloadProgress(), 0.0f);
  // The replies to some of the earlier requests carry this header, so a leftover would be found
  // under this name.
  EXPECT_EQ(r.GetResponseHeader("X-Old"), "");
}

TEST_F(WebRequestPoolTest, AReusedRequestCarriesNothingOfTheOneBefore) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("webpool-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "old.bin", std::ios::binary) << std::string(3000, 'f'); }
  engine::Files::SetDataDir(dir.string());

  HttpTestResponse refused = HttpTestResponse::Text(404, std::string(5000, 'x'));
  refused.headers.emplace_back("X-Old", "left over");
  server.Route("/refused", refused);
  HttpTestResponse big = HttpTestResponse::Text(200, std::string(4096, 'b'));
  big.headers.emplace_back("X-Old", "left over");
  server.Route("/big", big);
  // Seven redirects: one short of the limit, so a count left over would end the next chain.
  for (int i = 0; i < 7; ++i)
    server.Route("/hop" + std::to_string(i), Redirect("/hop" + std::to_string(i + 1)));
  // The last redirect, /hop6, points here, so a chain from /hop0 makes eight requests, a number
  // the checks on the server's log rely on.
  server.Route("/hop7", HttpTestResponse::Text(200, "end of hops"));
  HttpTestResponse hang;
  // The server takes the request and leaves it open, so a case can drop or abort a transfer that
  // is surely still running.
  hang.neverAnswer = true;
  server.Route("/hang", hang);

  HttpTestResponse fresh = HttpTestResponse::Text(200, "fresh");
  fresh.headers.emplace_back("X-New", "mine");
  server.Route("/fresh", fresh);

  struct Case {
    const char* name;
    // Runs the request before it to some end; given the server's request count before it.
    std::function<void(WebRequest&, std::size_t)> finish;
    // Builds the request without sending it, so the loop can note its state's address and the
    // server's count first.
    std::function<WebRequest()> make;
  };
  const std::vector<Case> cases = {
      {"an error reply with headers, a body and its MD5",
       [&](WebRequest& r, std::size_t) {
         ASSERT_TRUE(RunToEnd(r));
         EXPECT_EQ(r.ResponseCode(), 404);
       },
       [&] {
         WebRequest r = WebRequest::Post(server.Url("/refused"), std::string(2000, 'p'));
         // More headers than any later request sets, and a content type of its own, so one left
         // behind would show in the server's log.
         r.SetRequestHeader("X-One", "1");
         r.SetRequestHeader("X-Two", "2");
         r.SetRequestHeader("Content-Type", "text/old");
         r.ComputeBodyMd5();
         return r;
       }},
      {"a reply over the size limit",
       [&](WebRequest& r, std::size_t) {
         ASSERT_TRUE(RunToEnd(r));
         EXPECT_EQ(r.Error(), "Response too large");
       },
       [&] {
         // The limit belongs to the class and not to this request, so it holds for every request
         // until the loop puts the default back. At 1000 bytes it cuts off the 4096-byte reply.
         WebRequest::SetMaxResponseSize(1000);
         WebRequest r = WebRequest::Get(server.Url("/big"));
         r.SetRequestHeader("X-One", "1");
         return r;
       }},
      {"a chain of redirects",
       [&](WebRequest& r, std::size_t) {
         ASSERT_TRUE(RunToEnd(r));
         EXPECT_EQ(r.Text(), "end of hops");
       },
       [&] {
         WebRequest r = WebRequest::Post(server.Url("/hop0"), "{}");
         r.SetRequestHeader("X-One", "1");
         r.ComputeBodyMd5();
         return r;
       }},
      {"a transfer dropped while running",
       [&](WebRequest&, std::size_t before) {
         // Waiting for the server to see the request makes sure the drop hits a transfer under way
         // and not one that has yet to connect.
         ASSERT_TRUE(TickUntil([&] { return server.RequestCount() > before; }));
       },
       [&] {
         WebRequest r = WebRequest::Post(server.Url("/hang"), "{\"a\":1}");
         r.SetRequestHeader("X-One", "1");
         return r;
       }},
      {"an aborted transfer",
       [&](WebRequest& r, std::size_t before) {
         ASSERT_TRUE(TickUntil([&] { return server.RequestCount() > before; }));
         r.Abort();
       },
       [&] { return WebRequest::Get(server.Url("/hang")); }},
      {"a file read with its MD5",
       [&](WebRequest& r, std::size_t) {
         ASSERT_TRUE(RunToEnd(r));
         EXPECT_EQ(r.Bytes().size(), 3000u);
       },
       [&] {
         WebRequest r = WebRequest::Get("file://" + (dir / "old.bin").string());
         r.ComputeBodyMd5();
         return r;
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept as a plain address to compare with; it is not read through once the request is gone.
    const void* state = nullptr;
    {
      WebRequest old = c.make();
      state = &old.Bytes();
      // Taken before the send, so a count above it means that this very request has arrived.
      const std::size_t before = server.RequestCount();
      old.Send();
      // A failed ASSERT inside the callback returns from the callback alone; the loop goes on with
      // the checks below.
      c.finish(old, before);
    }
    // Put back before the next request is made; otherwise the limit of one case would carry over
    // into the 5000-byte and 3000-byte bodies of others.
    WebRequest::SetMaxResponseSize(WebRequest::DEFAULT_MAX_RESPONSE_SIZE);

    WebRequest next = WebRequest::Get(server.Url("/hop0"));
    // From the second case on the pool holds more than one state, so this also requires the state
    // dropped last to be the first one given again.
    ASSERT_EQ(&next.Bytes(), state) << "the dropped request's state is taken again";
    ExpectFresh(next);
    EXPECT_EQ(next.GetUrl(), server.Url("/hop0"));
    EXPECT_EQ(next.GetMethod(), WebRequest::Method::Get);
    const std::size_t seenBeforeNext = server.RequestCount();
    next.Send();
    ASSERT_TRUE(RunToEnd(next));
    EXPECT_EQ(next.GetResult(), WebRequest::Result::Success);
    EXPECT_EQ(next.Error(), "");
    EXPECT_EQ(next.Text(), "end of hops");
    // The earlier request may have asked for a digest and this one did not, so the ask has to be
    // forgotten along with the result.
    EXPECT_EQ(next.BodyMd5(), "");
    EXPECT_EQ(next.GetResponseHeader("X-Old"), "");

    // And a post on it: its own body and headers only, with the raw content type.
    const std::size_t seenAfterHops = server.RequestCount();
    const void* again = &next.Bytes();
    next = WebRequest::Post(server.Url("/fresh"), "new body");
    // The assignment dropped the request before it; the new one was made first.
    EXPECT_NE(&next.Bytes(), again);
    next.SetRequestHeader("X-New", "asked");
    next.ComputeBodyMd5();
    next.Send();
    ASSERT_TRUE(RunToEnd(next));
    EXPECT_EQ(next.ResponseCode(), 200);
    EXPECT_EQ(next.Text(), "fresh");
    // The request sent the same header name with "asked"; getting "mine" shows that the lookup
    // reads the reply's headers and not the request's.
    EXPECT_EQ(next.GetResponseHeader("X-New"), "mine");
    EXPECT_EQ(next.GetResponseHeader("X-Old"), "");
    EXPECT_EQ(next.BodyMd5(), "76010858c8362d7302ef5f9436aa6639");  // MD5("fresh")
    // Exactly one more request, so the index seenAfterHops below is sure to be the post.
    ASSERT_EQ(server.RequestCount(), seenAfterHops + 1);
    const auto seen = server.Requests();
    const auto& post = seen[seenAfterHops];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body, "new body");
    EXPECT_EQ(post.Header("X-New"), "asked");
    EXPECT_FALSE(post.HasHeader("X-One"));
    EXPECT_FALSE(post.HasHeader("X-Two"));
    // No content type was set on this post, so the default for a raw body must appear, not the
    // "text/old" of an earlier request.
    EXPECT_EQ(post.Header("Content-Type"), "application/octet-stream");
    // The chain went out as plain GETs, without a body or the old request's headers.
    ASSERT_EQ(seenAfterHops - seenBeforeNext, 8u);
    for (std::size_t i = seenBeforeNext; i < seenAfterHops; ++i) {
      // Subtracting the count from before the chain turns log positions into hop numbers 0 to 7.
      EXPECT_EQ(seen[i].path, "/hop" + std::to_string(i - seenBeforeNext));
      EXPECT_EQ(seen[i].method, "GET");
      EXPECT_TRUE(seen[i].body.empty());
      EXPECT_FALSE(seen[i].HasHeader("X-One"));
      EXPECT_NE(seen[i].Header("Content-Type"), "text/old");
    }
    // Nothing may stay active, including the transfers that were dropped or aborted against the
    // hanging route.
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
  }
  std::filesystem::remove_all(dir);
}

TEST_F(WebRequestPoolTest, AHeaderSetAgainReplacesItsValueOnAReusedRequest) {
  server.Route("/h", HttpTestResponse::Text(200, "ok"));
  {
    // This request is dropped without being sent, so clearing its headers can't depend on a
    // transfer having ended.
    WebRequest old = WebRequest::Post(server.Url("/h"), "x");
    old.SetRequestHeader("Auth", "first-token-that-is-rather-long");
    old.SetRequestHeader("X-Three", "3");
  }
  WebRequest r = WebRequest::Post(std::string_view(server.Url("/h")), std::string_view("{}"));
  EXPECT_TRUE(r.SetRequestHeader("auth", "a"));
  // Header names match without regard to case, so this replaces the value set just above instead
  // of adding a second line. The new value is longer than "a" and shorter than the dropped
  // request's token, so a wrong length would show either way.
  EXPECT_TRUE(r.SetRequestHeader("AUTH", "second"));
  // A line break in a value would start a header line of its own. The call is refused as a whole,
  // so neither X-Bad nor the injected name reaches the server.
  EXPECT_FALSE(r.SetRequestHeader("X-Bad", "line\r\nInjected: 1"));
  r.Send();
  ASSERT_TRUE(RunToEnd(r));
  const auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].body, "{}");
  EXPECT_EQ(seen[0].Header("Auth"), "second");
  EXPECT_FALSE(seen[0].HasHeader("X-Three"));
  EXPECT_FALSE(seen[0].HasHeader("X-Bad"));
  EXPECT_FALSE(seen[0].HasHeader("Injected"));
}

TEST_F(WebRequestPoolTest, AnOperationOfADroppedRequestIsDoneAndNeverWaitsForTheNextUser) {
  HttpTestResponse hang;
  hang.neverAnswer = true;
  server.Route("/hang", hang);
  auto& host = engine::GameObject::Create("Owner");

  // Declared outside the block so that it outlives the request it came from.
  WebRequest::Operation stale;
  {
    WebRequest old = WebRequest::Get(server.Url("/hang"));
    stale = old.Send();
    EXPECT_FALSE(stale.await_ready());
  }
  EXPECT_TRUE(stale.await_ready());
  // The next request takes the dropped one's state and waits on the same hanging route.
  WebRequest next = WebRequest::Get(server.Url("/hang"));
  next.Send();
  EXPECT_FALSE(next.IsDone());
  // The state is in use again by a request that is not done, yet this operation stays ready. It
  // therefore has to know which use of the state it belongs to; reading the state's done flag
  // alone would make it wait for a stranger.
  EXPECT_TRUE(stale.await_ready());

  bool resumed = false;
  // The coroutine reaches resumed through the lambda object, which must outlive the task, so it is
  // a named local and not a temporary. The operation is passed by value and so is copied into the
  // coroutine's own frame.
  auto awaitStale = [&](WebRequest::Operation op) -> engine::Task {
    co_await op;
    resumed = true;
  };
  engine::StartTask(host, awaitStale(stale));
  // A ready operation does not suspend, so the task has run to its end inside StartTask, before
  // any frame.
  EXPECT_TRUE(resumed);

  // An operation taken while the request runs, awaited after it was dropped, resumes too.
  bool laterResumed = false;
  // The request is already running, so this second Send serves to get an operation for the same
  // transfer.
  WebRequest::Operation running = next.Send();
  auto awaitRunning = [&](WebRequest::Operation op) -> engine::Task {
    co_await op;
    laterResumed = true;
  };
  engine::StartTask(host, awaitRunning(running));
  Frames(2);
  // Two frames pass without a resume, which shows that the task really is suspended on the hanging
  // transfer before the drop.
  EXPECT_FALSE(laterResumed);
  { WebRequest dropped = std::move(next); }
  // The move into a local that ends at once drops the request; the waiting task is then resumed
  // within these frames.
  Frames(2);
  EXPECT_TRUE(laterResumed);
  EXPECT_EQ(WebRequest::ActiveCount(), 0u);

  // A default operation (of no request) is ready.
  EXPECT_TRUE(WebRequest::Operation().await_ready());
}

TEST_F(WebRequestPoolTest, ManyRequestsInFlightAtOnceEachGetTheirOwnReply) {
  server.SetHandler([](const engine::testing::HttpTestRequest& req) {
    // The reply repeats the path and body of its request, so a reply handed to the wrong request
    // gives a different text.
    HttpTestResponse r = HttpTestResponse::Text(200, "reply of " + req.path + " " + req.body);
    // The true flag holds the part back until the server is told to release, which keeps the whole
    // first round open at once.
    r.parts = {{r.body, 5ms, true}};
    return r;
  });
  constexpr int N = 24;
  // The odd requests of a round stay alive through the next round, whose requests take the
  // even ones' states.
  std::vector<WebRequest> held;
  std::vector<std::string> heldTexts;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const std::size_t base = server.RequestCount();
    // Made anew in each round: the even requests are dropped with this vector, after the odd ones
    // have been moved out of it.
    std::vector<WebRequest> requests;
    std::vector<std::string> expected;
    for (int i = 0; i < N; ++i) {
      const std::string path = "/n" + std::to_string(i);
      // Even requests post a body with the round's number, so a text left from an earlier round
      // can't match. In round 1, request 2 expects "reply of /n2 body1" and request 3 expects
      // "reply of /n3 " with nothing after the space.
      const std::string body = i % 2 ? std::string() : "body" + std::to_string(round);
      requests.push_back(i % 2 ? WebRequest::Get(server.Url(path))
                               : WebRequest::Post(server.Url(path), body));
      requests.back().SetRequestHeader("X-Index", std::to_string(i));
      requests.back().Send();
      expected.push_back("reply of " + path + " " + body);
    }
    // No frame has run since the first send, so none of the 24 can have finished yet.
    EXPECT_EQ(WebRequest::ActiveCount(), static_cast<std::size_t>(N));
    // The first round's replies are held back until every request has arrived.
    if (round == 0) {
      // All 24 have to reach the server before the release; letting go earlier could finish some
      // before others had arrived.
      ASSERT_TRUE(TickUntil([&] { return server.RequestCount() >= base + N; }));
      EXPECT_EQ(WebRequest::ActiveCount(), static_cast<std::size_t>(N));
      server.Release();
    }
    ASSERT_TRUE(TickUntil([&] {
      for (auto& r : requests)
        if (!r.IsDone()) return false;
      return true;
    }));
    for (int i = 0; i < N; ++i)
      EXPECT_EQ(requests[static_cast<std::size_t>(i)].Text(), expected[static_cast<std::size_t>(i)]) << i;
    // These replies came in the round before. Their states were held while others were reused
    // around them, so their texts must be unchanged; in round 0 the list is empty.
    for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(held[i].Text(), heldTexts[i]) << "held " << i;
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    // Cleared after the check, so these states become free for the round that follows, while the
    // odd requests of this round take their place.
    held.clear();
    heldTexts.clear();
    for (int i = 1; i < N; i += 2) {
      held.push_back(std::move(requests[static_cast<std::size_t>(i)]));
      heldTexts.push_back(expected[static_cast<std::size_t>(i)]);
    }
  }
}

}  // namespace
