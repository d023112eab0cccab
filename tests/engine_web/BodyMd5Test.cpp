// The MD5 of a reply's body taken as its bytes arrive: the same digits as the body's MD5 once
// done, for bodies in parts, after a redirect (the redirect's own body left out), for a file
// read, and none when the transfer failed or was not asked to.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"

namespace {

using engine::WebRequest;
using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using namespace std::chrono_literals;

// Joins a real loopback server to frames run by hand: a case asks, sends, then lets RunToEnd turn
// frames until the reply is in.
class BodyMd5Test : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fatal failure in SetUp keeps the case's body from running, so no case waits on a server
    // that did not start.
    ASSERT_TRUE(server.Started());
  }
  static bool RunToEnd(WebRequest& r) {
    // The bound is real time on a steady clock, so a change of the system time can't stretch or
    // cut it. A request that is already done returns true without running a frame.
    const auto end = std::chrono::steady_clock::now() + 3000ms;
    while (!r.IsDone()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  static std::string Md5(const std::string& s) { return engine::Crypto::Md5Hex(std::string_view(s)); }

  HttpTestServer server;
};

TEST_F(BodyMd5Test, TheDigestIsTheWholeBodysForEveryWayTheBytesCome) {
  std::string big(300000, '\0');
  // The pattern starts with a zero byte (i = 0) and goes on with 0xDD (7919 >> 3 = 989, low byte
  // 221), so code that stopped at a terminator would get another digest.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7919) >> 3);
  HttpTestResponse parts;
  // The split gives 1000 and then 299000 bytes, so the digest has to be carried on from one
  // arrival to the next.
  parts.parts = {{big.substr(0, 1000), {}, false}, {big.substr(1000), 5ms, false}};
  server.Route("/parts", parts);
  server.Route("/plain", HttpTestResponse::Text(200, "abc", "application/octet-stream"));
  server.Route("/empty", HttpTestResponse::Text(200, "", "application/octet-stream"));
  HttpTestResponse moved = HttpTestResponse::Text(302, "the redirect's own body");
  moved.headers.emplace_back("Location", "/plain");
  server.Route("/moved", moved);
  server.Route("/missing", HttpTestResponse::Text(404, "not here"));

  struct Case {
    const char* path;
    std::string body;
  };
  // An empty body still has a digest of 32 hex digits, which keeps it apart from the empty string
  // that means no digest. An error status changes nothing either: the 404's body is hashed like
  // any other.
  const Case cases[] = {
      {"/parts", big}, {"/plain", "abc"}, {"/empty", ""}, {"/moved", "abc"}, {"/missing", "not here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WebRequest req = WebRequest::Get(server.Url(c.path));
    ASSERT_TRUE(req.ComputeBodyMd5());
    req.Send();
    EXPECT_EQ(req.BodyMd5(), "");  // nothing before it is done
    ASSERT_TRUE(RunToEnd(req));
    EXPECT_EQ(req.Text(), c.body);
    EXPECT_EQ(req.BodyMd5(), Md5(c.body));
  }
}

TEST_F(BodyMd5Test, AFileReadGivesItsDigest) {
  // The process id keeps runs going on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("bodymd5-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "ui.qx", std::ios::binary) << "message digest"; }
  engine::Files::SetDataDir(dir.string());
  WebRequest req = WebRequest::Get("file://" + (dir / "ui.qx").string());
  ASSERT_TRUE(req.ComputeBodyMd5());
  req.Send();
  ASSERT_TRUE(RunToEnd(req));
  // The digits are written out, so this check does not lean on the engine's own Md5Hex as the
  // table of bodies above does.
  EXPECT_EQ(req.BodyMd5(), "f96b697d7cb7938d525a2f31aaf161d0");
  std::filesystem::remove_all(dir);
}

TEST_F(BodyMd5Test, ACutTransferAnUnaskedRequestAndALateAskGiveNoDigest) {
  HttpTestResponse cut = HttpTestResponse::Text(200, std::string(5000, 'x'), "application/octet-stream");
  // Half of the 5000 bytes arrive; a digest of those 2500 would look valid to a caller, so none
  // may be given.
  cut.cutAfter = 2500;
  server.Route("/cut", cut);
  server.Route("/plain", HttpTestResponse::Text(200, "abc"));

  WebRequest broken = WebRequest::Get(server.Url("/cut"));
  ASSERT_TRUE(broken.ComputeBodyMd5());
  broken.Send();
  ASSERT_TRUE(RunToEnd(broken));
  EXPECT_TRUE(broken.HasError());
  EXPECT_EQ(broken.BodyMd5(), "");

  WebRequest unasked = WebRequest::Get(server.Url("/plain"));
  unasked.Send();
  // The refused ask leaves the running request alone: its text still comes in full, only without a
  // digest.
  EXPECT_FALSE(unasked.ComputeBodyMd5());  // too late once sent
  ASSERT_TRUE(RunToEnd(unasked));
  EXPECT_EQ(unasked.Text(), "abc");
  EXPECT_EQ(unasked.BodyMd5(), "");
}

}  // namespace
