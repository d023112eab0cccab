/*
 * A real server is started on a loopback port and spoken to over sockets, from well-formed
 * requests down to hand-written bytes. What it serves is read back with the client's own parsers,
 * so both ends must agree on the package record, the resource list and the reply envelope. Most
 * tests lay out files in a temporary tree, call Serve() and then send requests; those for the HTTP
 * server alone build one with a small handler and their own time-outs. Many error cases end with
 * an ordinary request, to show that the server still answers.
 */
#include <poll.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/MD5Tool.h"
#include "update/PackageControl.h"
#include "update/ResourceList.h"
#include "net/web/IWebRequestBase.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using testserver::TestServer;

// --- the package-control file --------------------------------------------------------------

class PackageControlFileTest : public ServedTree {};

TEST_F(PackageControlFileTest, IsUtf16WithItsMarkAndItsDefaultRecordPointsBackAtThisServer) {
  Serve();
  // The query is added to the path and must not change which document is found.
  RawReply r = Get(Port(), std::string(TestServer::PACKAGE_CONTROL_PATH) + "?time=638000000000000000");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.status, 200);
  // FF FE, then {"mPackageControlInfo": in UTF-16LE.
  const std::string start = std::string("\xFF\xFE", 2) + Utf16("{\"mPackageControlInfo\":{\"Default\":{");
  ASSERT_GE(r.body.size(), start.size());
  EXPECT_EQ(r.body.substr(0, start.size()), start);

  // The client's reader takes raw bytes, mark included, so the body is passed on undecoded.
  const std::vector<std::uint8_t> bytes(r.body.begin(), r.body.end());
  std::string error;
  std::optional<PackageControl> doc = PackageControl::FromBytes(bytes, &error);
  ASSERT_TRUE(doc) << error;
  // Every client takes the one record.
  const PackageControlInfo* info = doc->Choose(PackageControl::PackageKey("com.example.fishclient", 1200));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(doc->mPackageControlInfo.count(PackageControl::DEFAULT_KEY), 1u);
  EXPECT_EQ(info->State, 0);
  EXPECT_TRUE(info->NeedUpdate);
  EXPECT_TRUE(info->NewVersionURL.empty());
  EXPECT_TRUE(info->VistorLogin);
  // The port is known only once the server runs, so the expected addresses are put together from
  // it here.
  const std::string base = "http://127.0.0.1:" + std::to_string(Port());
  // The closing slash matters, as the client appends relative names such as "MD5/Updata.ver" to
  // this address.
  EXPECT_EQ(info->SourceURL, base + "/resources/");
  EXPECT_EQ(info->LoginURL, base + "/api/WebService/Handle");
  EXPECT_EQ(info->PolicyURL, base + "/policy.html");
  // The channels the server's cash orders take are open, or the shop would not open.
  EXPECT_TRUE(info->IsWavePayOpen);
  EXPECT_TRUE(info->IsGooglePayOpen);
  // One check covers four channels: a single open one makes it fail.
  EXPECT_FALSE(info->IsCodaPayOpen || info->IsKBZPayOpen || info->IsBluePlanetOpen || info->IsOKDollarOpen);
  // The policy address in the record must lead to a page this server really has.
  EXPECT_EQ(Get(Port(), "/policy.html").status, 200);
}

// --- the resource list and the files ----------------------------------------------------------

class ResourceTreeTest : public ServedTree {
 protected:
  // Covers a file at the root, nested directories, an empty file and binary content. It is called
  // before Serve(), so the files are in place when the server starts.
  void Fill() {
    WriteFile(Tree() / "sample.qx", "hello");
    WriteFile(Tree() / "data" / "table.qx", "abc");
    WriteFile(Tree() / "empty.bin", "");
    // The length is given because the content begins with a zero byte; without it the string would
    // end there and the file would be empty.
    WriteFile(Tree() / "ui" / "deep" / "x.qx", std::string("\0\x01\x02", 3));
    // A stale list in the tree is neither listed nor served: the list is written afresh.
    WriteFile(Tree() / "MD5" / "Updata.ver", Utf16("sample.qx\t00000000000000000000000000000000\t5\t5\n"));
  }
};

TEST_F(ResourceTreeTest, TheListIsWrittenFromTheFilesOfTheTreeInNameOrder) {
  Fill();
  Serve();
  // The client asks for its source address and "MD5/Updata.ver" joined by one "/".
  RawReply r = Get(Port(), "/resources/MD5/Updata.ver?time=1");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.status, 200);
  // Known digests: MD5("abc"), MD5(""), MD5("hello"), MD5(00 01 02).
  const std::string expected = Utf16(
      "data/table.qx\t900150983cd24fb0d6963f7d28e17f72\t3\t3\n"
      "empty.bin\td41d8cd98f00b204e9800998ecf8427e\t0\t0\n"
      "sample.qx\t5d41402abc4b2a76b9719d911017c592\t5\t5\n"
      "ui/deep/x.qx\tb95f67f61ebb03619622d798f45fc2d3\t3\t3\n");
  // The whole body is compared, so an extra line, another order or the zero digest from the stale
  // list would fail. Both sizes in a line are equal because the files are served uncompressed.
  EXPECT_EQ(r.body, expected);
  // A doubled slash after the source address gives the same list.
  EXPECT_EQ(Get(Port(), "/resources//MD5/Updata.ver").body, expected);
}

TEST_F(ResourceTreeTest, EveryListedFileIsServedWithTheDigestAndSizeTheClientsReaderTakes) {
  Fill();
  Serve();
  RawReply list = Get(Port(), "/resources/MD5/Updata.ver");
  ASSERT_EQ(list.status, 200);
  std::vector<std::string> refused;
  const ResourceList parsed =
      ResourceList::Parse(std::vector<std::uint8_t>(list.body.begin(), list.body.end()), &refused);
  // The parser collects the lines it does not accept in this list, so an empty one means that no
  // entry was dropped unnoticed.
  EXPECT_TRUE(refused.empty());
  // Four files come from Fill(); the list file itself is not counted.
  ASSERT_EQ(parsed.Count(), 4u);
  for (const ResourceList::Entry& e : parsed.Entries()) {
    SCOPED_TRACE(e.FileName);
    RawReply file = Get(Port(), "/resources/" + e.FileName + "?time=2");
    ASSERT_EQ(file.status, 200);
    const std::vector<std::uint8_t> bytes(file.body.begin(), file.body.end());
    // The served bytes are held against the list's digest and size, and below against the file on
    // disk, so list and content cannot drift apart together.
    EXPECT_EQ(MD5Tool::CalculateMD5Hash(bytes), e.MD5);
    EXPECT_EQ(static_cast<int>(bytes.size()), e.Size);
    EXPECT_EQ(e.CompressSize, e.Size);
    EXPECT_EQ(file.body, ReadFile(Tree() / e.FileName));
  }
}

// Loads the host directly, without a server, on the tree the build made; that tree must exist
// before the test runs.
TEST_F(ResourceTreeTest, TheBuildsOwnTreeIsListedWhole) {
  const fs::path build = fs::path(FISH_BINARY_DIR) / "resources";
  ASSERT_TRUE(fs::exists(build / "data" / "table.qx")) << build;
  testserver::ResourceHost host;
  std::string error;
  ASSERT_TRUE(host.Load(build, error)) << error;
  const ResourceList parsed = ResourceList::Parse(host.ListBytes());
  ASSERT_NE(parsed.Find("data/table.qx"), nullptr);
  // The files are counted by a separate walk of the directory, so a file the host skipped shows up
  // as a difference. The list is left out, since it does not list itself.
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(build))
    if (entry.is_regular_file() && entry.path().lexically_relative(build) != "MD5/Updata.ver") ++files;
  EXPECT_EQ(parsed.Count(), files);
  for (const ResourceList::Entry& e : parsed.Entries()) {
    const std::string bytes = ReadFile(build / e.FileName);
    EXPECT_EQ(e.MD5, MD5Tool::CalculateMD5Hash(std::vector<std::uint8_t>(bytes.begin(), bytes.end())))
        << e.FileName;
  }
}

// --- nothing outside the tree ---------------------------------------------------------------

class PathEscapeTest : public ServedTree {
 protected:
  // Puts one secret beside the tree and one in a neighbouring directory, and links to both from
  // inside the tree: one link to a directory, one to a file. All of it stands before Serve(), so
  // the links are there from the server's start.
  void SetUp() override {
    ServedTree::SetUp();
    WriteFile(mRoot / "secret.txt", kSecret);
    WriteFile(mRoot / "outside" / "secret.txt", kSecret);
    WriteFile(Tree() / "data" / "table.qx", "tables");
    fs::create_directory_symlink(mRoot / "outside", Tree() / "link");
    fs::create_symlink(mRoot / "secret.txt", Tree() / "secret-link.txt");
    Serve();
  }
  static constexpr const char* kSecret = "THE SECRET";
};

TEST_F(PathEscapeTest, TargetsThatLeaveTheTreeAreRefusedAndNothingOutsideIsRead) {
  struct Case {
    const char* target;
    int status;
  };
  // Dot segments, backslashes and empty segments give 403, broken escapes and a zero byte 400, and
  // names that are not hosted 404. Escapes are decoded before the check, so "..%2f" is refused
  // just as "../" is. One extra slash right after the resources prefix is tolerated, which is why
  // that case is 404, while a doubled slash further in is 403.
  const Case cases[] = {
      {"/resources/../secret.txt", 403},
      {"/resources/data/../../secret.txt", 403},
      {"/resources/%2e%2e/secret.txt", 403},
      {"/resources/..%2fsecret.txt", 403},
      {"/resources/data%2f..%2f..%2fsecret.txt", 403},
      {"/resources/data\\..\\..\\secret.txt", 403},
      {"/resources/./data/table.qx", 403},
      {"/resources/data//table.qx", 403},
      {"/resources/data/table.qx%00.txt", 400},
      {"/resources/%zz", 400},
      {"/resources/link/secret.txt", 404},  // a link out of the tree is not hosted
      {"/resources/secret-link.txt", 404},
      {"/resources//etc/passwd", 404},  // a path inside the tree that is not there
      {"/../secret.txt", 404},
      {"/resources/", 403},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    RawReply r = Get(Port(), c.target);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.status, c.status);
    // The text is looked for in error replies as well, since a refusal must not quote the file
    // either.
    EXPECT_EQ(r.body.find(kSecret), std::string::npos);
  }
  // The same server still serves what is in the tree.
  EXPECT_EQ(Get(Port(), "/resources/data/table.qx").body, "tables");
  // The links are missing from the list too, so no client is told of them.
  EXPECT_FALSE(mServer->Resources().List().Contains("link/secret.txt"));
  EXPECT_FALSE(mServer->Resources().List().Contains("secret-link.txt"));
}

// --- the web API ----------------------------------------------------------------------------

class WebApiTest : public ServedTree {};

TEST_F(WebApiTest, AnOpenActionIsAnsweredWithAReplyEnvelopeInTheClientsOrder) {
  Serve();
  // A request envelope as the client writes it.
  const std::string request =
      R"({"ActionId":1,"Lang":"zh","ClientVersion":"12.0.0","MachineID":"999abcdef","Channel":2,)"
      R"("Data":{"PhoneNum":"09201234567","SendType":1}})";
  RawReply r = Post(Port(), TestServer::WEB_API_PATH, request);
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.status, 200);
  std::optional<IWebResponse> reply = WebParse<IWebResponse>(r.body);
  ASSERT_TRUE(reply) << r.body;
  EXPECT_EQ(reply->ErrorCode, 0u);
  // The action was sent as a number and comes back as text.
  EXPECT_EQ(reply->Action, "1");
  EXPECT_GT(reply->ServerTime, 1500000000000);  // a clock in ms since 1970
  // The envelope's members in the client's order; Data is the record as JSON text.
  EXPECT_EQ(r.body.rfind(R"({"ErrorCode":0,"Action":"1","Message":"","ServerTime":)", 0), 0u) << r.body;
  // The body is checked in two parts, before and after the server time, because that value changes
  // with every run.
  EXPECT_NE(r.body.find(R"(,"Data":"{\"PhoneNum\":\"09201234567\",\"IsExists\":false}"})"), std::string::npos)
      << r.body;
}

TEST_F(WebApiTest, WhatIsNotARequestEnvelopeIsRefused) {
  Serve();
  struct Case {
    const char* body;
    int status;
  };
  const Case cases[] = {
      {"", 400},
      {"not json", 400},
      {"[1,2]", 400},
      {R"({"ActionId":"three"})", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(Post(Port(), TestServer::WEB_API_PATH, c.body).status, c.status);
  }
  // The path exists but takes only POST, hence 405 and not 404.
  EXPECT_EQ(Get(Port(), TestServer::WEB_API_PATH).status, 405);
}

// The answer controls: a dropped answer is made (the server acted) but never sent, and held
// answers wait until released.
TEST_F(WebApiTest, ADroppedAnswerLeavesNothingOnTheWireAfterTheServerActedAndOnlyOnce) {
  Serve();
  const nlohmann::json phone = {{"PhoneNum", "09201234567"}, {"SendType", 1}};
  mServer->DropNextWebAnswer(2);  // another action: the next answer to 1 is not the one
  EXPECT_TRUE(Action(Port(), 1, phone).ok);
  mServer->DropNextWebAnswer(1);
  // This request goes over a bare socket so that the test sees every byte that comes back, even
  // part of a reply.
  const std::string body = nlohmann::json{{"ActionId", 1}, {"Lang", "en"}, {"ClientVersion", "1"},
                                          {"MachineID", "DEV"}, {"Data", phone}}.dump();
  const std::string request = "POST " + std::string(TestServer::WEB_API_PATH) +
                              " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\n\r\n" + body;
  const int fd = Connect(Port());
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
  EXPECT_EQ(ReadToEnd(fd), "");  // closed without a byte
  ::close(fd);
  // Two entries: the answered request and the dropped one. The log is read before the next request
  // adds a third.
  EXPECT_EQ(mServer->Web().Log().size(), 2u);  // it was handled all the same
  EXPECT_TRUE(Action(Port(), 1, phone).ok);   // the next one is answered
}

TEST_F(WebApiTest, HeldAnswersWaitUntilReleased) {
  Serve();
  const nlohmann::json phone = {{"PhoneNum", "09201234567"}, {"SendType", 1}};
  mServer->HoldWebAnswers(true);
  RawReply reply;
  // The flag is read while the other thread may write it, so it is atomic; the reply is a plain
  // object and is read only after join().
  std::atomic<bool> answered{false};
  std::thread asker([&] {
    reply = Action(Port(), 1, phone);
    answered = true;
  });
  // Gives the request time to arrive, so that the empty log below means held and not merely late.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(mServer->Web().Log().empty());  // not handled while held
  EXPECT_FALSE(answered);
  // The answers must be released before join(), or the asking thread would wait for its reply and
  // the test with it.
  mServer->HoldWebAnswers(false);
  asker.join();
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(mServer->Web().Log().size(), 1u);
}

// --- HTTP at the edges ------------------------------------------------------------------------

class HttpEdgeTest : public ServedTree {};

TEST_F(HttpEdgeTest, MalformedOrOversizedRequestsGetAnErrorAndTheServerGoesOn) {
  Serve();
  struct Case {
    std::string request;
    int status;
  };
  // The statuses tell the causes apart: 414 for an overlong target but 400 for an equally long
  // header, 413 for a body whose announced length is too large, 501 for chunked sending and 405
  // for a method not offered. The 413 must come from the header alone, as no body follows it. Two
  // differing lengths in one request are refused instead of one being chosen.
  const Case cases[] = {
      {"GARBAGE\r\n\r\n", 400},
      {"GET relative HTTP/1.1\r\n\r\n", 400},
      // The HTTP library skips a header line without a colon; the path is then unknown.
      {"GET / HTTP/1.1\r\nno colon here\r\n\r\n", 404},
      {"GET /" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n", 414},
      {"GET /ok HTTP/1.1\r\nX: " + std::string(20000, 'b') + "\r\n\r\n", 400},
      {"GET /resources/%zz HTTP/1.1\r\n\r\n", 400},
      {"GET /resources/a%00b HTTP/1.1\r\n\r\n", 400},
      {"POST /api/WebService/Handle HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", 413},
      {"POST /api/WebService/Handle HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", 400},
      {"POST /api/WebService/Handle HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 400},
      {"POST /api/WebService/Handle HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 501},
      {"DELETE /resources/data/table.qx HTTP/1.1\r\n\r\n", 405},
      {"GET /nothing/here HTTP/1.1\r\n\r\n", 404},
  };
  for (const Case& c : cases) {
    // Cut to 60 characters because two of the requests are over 20,000 long.
    SCOPED_TRACE(c.request.substr(0, 60));
    RawReply r = RawExchange(Port(), c.request);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.status, c.status);
  }
  EXPECT_EQ(Get(Port(), TestServer::PACKAGE_CONTROL_PATH).status, 200);
}

TEST_F(HttpEdgeTest, ABodyAnnouncedWithExpectContinueIsAskedForAndRead) {
  Serve();
  const std::string body = R"({"ActionId":1,"Data":{"PhoneNum":"0920"}})";
  const int fd = Connect(Port());
  ASSERT_GE(fd, 0);
  const std::string head =
      "POST /api/WebService/Handle HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\n\r\n";
  // Only the head goes out here; the body is kept back until the server has asked for it.
  ASSERT_EQ(::send(fd, head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));
  // The interim answer comes before the body is sent, then the reply.
  const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
  std::string got(interim.size(), '\0');
  // Waits for exactly the 25 bytes of the interim answer, so nothing of the final reply is taken
  // with it.
  ASSERT_EQ(::recv(fd, got.data(), got.size(), MSG_WAITALL), static_cast<ssize_t>(got.size()));
  EXPECT_EQ(got, interim);
  ASSERT_EQ(::send(fd, body.data(), body.size(), MSG_NOSIGNAL), static_cast<ssize_t>(body.size()));
  // Reads until the connection ends, so the server must close it after the reply.
  const std::string rest = ReadToEnd(fd);
  ::close(fd);
  EXPECT_EQ(rest.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << rest;
  EXPECT_NE(rest.find(R"("Action":"1")"), std::string::npos);
}

TEST(HttpServerTest, ItListensOnLoopbackAddressesOnly) {
  testserver::HttpServer server(
      [](const testserver::HttpRequest&) { return testserver::HttpResponse::Text(200, "x"); });
  std::string error;
  // A wildcard, an outside address, a host name and an empty address are each refused; the name
  // fails even though it commonly means loopback, as a numeric address is expected.
  for (const char* address : {"0.0.0.0", "192.0.2.1", "localhost", ""}) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(server.Listen(address, 0, error));
    EXPECT_FALSE(error.empty());
  }
  // The same object then listens, so refused attempts leave it usable. Port 0 lets the system
  // choose a free port, which Port() reports.
  ASSERT_TRUE(server.Listen("127.0.0.1", 0, error)) << error;
  EXPECT_EQ(Get(server.Port(), "/").status, 200);
  server.Close();
}

TEST_F(HttpEdgeTest, APeerThatSendsNothingDoesNotHoldOthersUp) {
  Serve();
  const int idle = Connect(Port());
  ASSERT_GE(idle, 0);
  // Eight bytes of a request line are sent and the connection is left open; a server that handled
  // one peer at a time would be stuck reading it while the next request waits.
  ASSERT_EQ(::send(idle, "GET /res", 8, MSG_NOSIGNAL), 8);
  EXPECT_EQ(Get(Port(), "/resources/MD5/Updata.ver").status, 200);
  ::close(idle);
}

// A peer that sends one byte well inside every read time-out is still cut off when the
// connection's deadline passes, and the server goes on answering others meanwhile.
TEST(HttpServerTest, APeerThatDribblesIsCutOffAtTheConnectionDeadline) {
  testserver::HttpServer server(
      [](const testserver::HttpRequest&) { return testserver::HttpResponse::Text(200, "x"); });
  server.SetTimeouts(std::chrono::milliseconds(2000), std::chrono::milliseconds(300));
  std::string error;
  ASSERT_TRUE(server.Listen("127.0.0.1", 0, error)) << error;
  const int slow = Connect(server.Port());
  ASSERT_GE(slow, 0);
  // Over 40 bytes at 50 ms each take more than two seconds, longer than both limits set above, so
  // the line cannot be finished before the cut is due.
  const std::string head = "GET /aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
  bool cut = false;
  for (std::size_t i = 0; i < head.size() && !cut; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // MSG_NOSIGNAL makes a send to a closed connection return an error; otherwise the signal would
    // end the test program.
    if (::send(slow, &head[i], 1, MSG_NOSIGNAL) != 1) cut = true;
    pollfd p{slow, POLLIN, 0};
    // A send can still succeed just after the other end has closed, so the socket is also read: 0
    // means closed and a negative result a reset. The poll does not wait, which keeps the pace at
    // one byte per 50 ms.
    if (::poll(&p, 1, 0) > 0) {
      char c;
      if (::recv(slow, &c, 1, MSG_DONTWAIT) <= 0) cut = true;
    }
    // After the third byte, at about 150 ms, the slow peer is still within both limits, and
    // another client must be served beside it.
    if (i == 2) {
      EXPECT_EQ(Get(server.Port(), "/").status, 200);
    }
  }
  // Each byte comes well inside the read time-out, so only the deadline can end this.
  EXPECT_TRUE(cut) << "the dribbling peer was never cut off";
  ::close(slow);
  server.Close();
}

// Within the deadline, a request that arrives in pieces is answered as a whole.
TEST(HttpServerTest, ARequestInPiecesWithinTheDeadlineIsAnswered) {
  // The handler sends back the method, path and body it was given, so the reply shows how the
  // pieces were put together.
  testserver::HttpServer server([](const testserver::HttpRequest& r) {
    return testserver::HttpResponse::Text(200, r.method + " " + r.path + " " + r.body);
  });
  std::string error;
  ASSERT_TRUE(server.Listen("127.0.0.1", 0, error)) << error;
  const int fd = Connect(server.Port());
  ASSERT_GE(fd, 0);
  // The cuts fall inside the protocol version, inside a header name and after two of the body's
  // five bytes, so no piece ends on a boundary the parser could rely on.
  const std::string parts[] = {"POST /a%20b HT", "TP/1.1\r\nHost: x\r\nContent-Le", "ngth: 5\r\n\r\nhe", "llo"};
  for (const auto& part : parts) {
    ASSERT_EQ(::send(fd, part.data(), part.size(), MSG_NOSIGNAL), static_cast<ssize_t>(part.size()));
    // The pause lets the pieces arrive apart instead of being joined on the way; four of them take
    // about 80 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const std::string all = ReadToEnd(fd);
  ::close(fd);
  EXPECT_EQ(all.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << all;
  // The path reaches the handler decoded, "/a%20b" as "/a b", and the body whole: "he" and "llo"
  // make the announced five bytes.
  EXPECT_NE(all.find("\r\n\r\nPOST /a b hello"), std::string::npos) << all;
  server.Close();
}

}  // namespace
}  // namespace testservertest
