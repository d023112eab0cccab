#pragma once
// What the test server's tests share: a temporary folder, files written byte for byte, a
// raw HTTP exchange over a socket (so targets reach the server exactly as written, dot
// segments and escapes included), and a started TestServer on a free port.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/web/IWebRequestBase.h"
#include "testserver/TestServer.h"

namespace testservertest {

namespace fs = std::filesystem;

inline fs::path MakeTempDir(const char* stem) {
  std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// ASCII text as UTF-16LE bytes, written out byte by byte.
inline std::string Utf16(const std::string& ascii) {
  std::string out;
  for (char c : ascii) {
    out.push_back(c);
    out.push_back('\0');
  }
  return out;
}

struct RawReply {
  bool ok = false;  // a whole answer arrived
  int status = 0;
  std::string head;
  std::string body;
};

// A loopback connection whose sends and receives give up after 3 s; -1 when it failed.
inline int Connect(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  timeval tv{3, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Everything until the peer closes (or a receive times out).
inline std::string ReadToEnd(int fd) {
  std::string all;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    all.append(buf, static_cast<std::size_t>(n));
  }
  return all;
}

// Sends the bytes as they stand and reads until the server closes; every wait is bounded.
inline RawReply RawExchange(std::uint16_t port, const std::string& request) {
  RawReply reply;
  const int fd = Connect(port);
  if (fd < 0) return reply;
  std::string all;
  if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()))
    all = ReadToEnd(fd);
  ::close(fd);
  const std::size_t end = all.find("\r\n\r\n");
  if (end == std::string::npos || all.rfind("HTTP/1.1 ", 0) != 0) return reply;
  reply.head = all.substr(0, end);
  reply.body = all.substr(end + 4);
  reply.status = std::atoi(all.c_str() + 9);
  reply.ok = true;
  return reply;
}

inline RawReply Get(std::uint16_t port, const std::string& target) {
  return RawExchange(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

inline RawReply Post(std::uint16_t port, const std::string& target, const std::string& body) {
  return RawExchange(port, "POST " + target +
                               " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

// A request envelope as the client writes it; Auth travels as a header when given.
inline RawReply Action(std::uint16_t port, int action, const nlohmann::json& data,
                       const std::string& auth = "") {
  const std::string body = nlohmann::json{
      {"ActionId", action},
      {"Lang", "en"},
      {"ClientVersion", "1"},
      {"MachineID", "DEV"},
      {"Data", data}}.dump();
  return RawExchange(port,
                     "POST " + std::string(testserver::TestServer::WEB_API_PATH) +
                         " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/nlohmann::json\r\n" +
                         (auth.empty() ? std::string() : "Auth: " + auth + "\r\n") +
                         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

struct Reply {
  int status = 0;
  std::uint32_t errorCode = 0;
  nlohmann::json data;  // the reply record, parsed from Data's text; null when none
};

inline Reply Call(std::uint16_t port, int action, const nlohmann::json& data, const std::string& auth = "") {
  RawReply raw = Action(port, action, data, auth);
  Reply out;
  out.status = raw.status;
  if (raw.status != 200) return out;
  std::optional<IWebResponse> envelope = WebParse<IWebResponse>(raw.body);
  EXPECT_TRUE(envelope) << raw.body;
  if (!envelope) return out;
  out.errorCode = envelope->ErrorCode;
  if (envelope->Data) out.data = nlohmann::json::parse(*envelope->Data);
  return out;
}

// A server on a free port, serving a tree the case fills first.
class ServedTree : public ::testing::Test {
 protected:
  void SetUp() override {
    mRoot = MakeTempDir("fishtestserver");
    ASSERT_FALSE(mRoot.empty());
    fs::create_directories(Tree());
  }
  void TearDown() override {
    mServer.reset();
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }
  fs::path Tree() const { return mRoot / "tree"; }
  // Starts the server on the tree as it stands now.
  void Serve() {
    mServer = std::make_unique<testserver::TestServer>();
    testserver::TestServer::Options options;
    options.port = 0;
    options.resources = Tree();
    std::string error;
    ASSERT_TRUE(mServer->Start(options, error)) << error;
    mServer->RunInBackground();
  }
  std::uint16_t Port() const { return mServer->Port(); }

  fs::path mRoot;
  std::unique_ptr<testserver::TestServer> mServer;
};

}  // namespace testservertest
