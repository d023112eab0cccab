#pragma once
// A tiny threaded HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests that need
// a real peer on a real socket. Each connection carries one request and is closed after the
// answer ("Connection: close"). Answers come from routes by path (the query is ignored) or
// from a handler; every answer may be cut into parts sent with pauses, or held back until
// the test releases it. Every wait inside the server is bounded, and the destructor stops
// and joins every thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/CheckedList.h"

namespace engine::testing {

struct HttpTestRequest {
  std::string method;
  std::string target;  // as sent: path and query
  std::string path;    // target without the query
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  bool HasHeader(const std::string& name) const;
  // The first header of that name (case-insensitive); empty when absent.
  std::string Header(const std::string& name) const;
};

struct HttpTestResponse {
  struct Part {
    std::string bytes;
    std::chrono::milliseconds delay{0};  // pause before this part is sent
    bool waitForRelease = false;         // hold this part until Release() (bounded)
  };

  int status = 200;
  std::string reason;  // empty: the standard phrase of the status
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // When not empty, the body is these parts in order (Content-Length is their total).
  std::vector<Part> parts;
  // Read the request and never answer; the connection stays open until the client
  // hangs up or the server stops.
  bool neverAnswer = false;
  // When set, only this many bytes of the body are sent, though Content-Length announces
  // all of it, and then the connection is closed: a transfer cut part-way.
  std::optional<std::size_t> cutAfter;

  static HttpTestResponse Text(int status, std::string body, std::string contentType = "text/plain");
};

class HttpTestServer {
 public:
  using Handler = std::function<HttpTestResponse(const HttpTestRequest&)>;

  // Binds 127.0.0.1 on a free port and starts accepting; Started() tells whether it could.
  HttpTestServer();
  // Stops and joins every thread.
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  bool Started() const { return mListenFd >= 0; }
  // Stops accepting and answering, and joins every thread: no handler runs after it returns.
  // The requests read so far stay readable. Only the first call does anything.
  void Stop();
  // Stops every server that exists; EngineTest's TearDown calls it, so no handler touches a
  // fixture while its members are destroyed.
  static void StopAll();
  std::uint16_t Port() const { return mPort; }
  // "http://127.0.0.1:<port>" followed by the target.
  std::string Url(const std::string& target = "/") const;

  // A fixed answer for a path; later answers for the same path replace earlier ones.
  void Route(const std::string& path, HttpTestResponse response);
  // Answers requests no route matches (default: 404).
  void SetHandler(Handler handler);

  // Lets every part waiting for release go on, now and later.
  void Release();

  // Requests read completely so far, in arrival order.
  CheckedList<HttpTestRequest> Requests() const;
  std::size_t RequestCount() const;
  // Waits (bounded) until at least n requests were read.
  bool WaitForRequests(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(3)) const;
  // Connections whose client hung up before the server was done with them.
  std::size_t PeerHangUps() const;
  bool WaitForPeerHangUps(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(3)) const;

  // Longest the server waits for anything a client or a test owes it.
  static constexpr std::chrono::milliseconds MAX_WAIT{5000};

 private:
  void AcceptLoop();
  void Serve(int fd);
  bool ReadRequest(int fd, HttpTestRequest& out);
  bool SendAll(int fd, const std::string& bytes);
  // Sleeps up to d, returning early (false) when the server stops or the peer hangs up.
  bool Pause(int fd, std::chrono::milliseconds d);
  bool WaitRelease(int fd);
  HttpTestResponse Answer(const HttpTestRequest& req);

  int mListenFd = -1;
  std::uint16_t mPort = 0;
  bool mStopped = false;  // Stop ran (the test's thread only)
  std::atomic<bool> mStop{false};
  std::thread mAcceptThread;

  mutable std::mutex mMutex;
  mutable std::condition_variable mChanged;
  std::map<std::string, HttpTestResponse> mRoutes;
  Handler mHandler;
  bool mReleased = false;
  std::vector<HttpTestRequest> mRequests;
  std::size_t mPeerHangUps = 0;
  std::vector<std::thread> mConnThreads;
};

}  // namespace engine::testing
