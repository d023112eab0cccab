#pragma once
// HTTP GET and POST, and reads of "file:///" addresses, advanced once per frame by the
// engine's pump and never blocking a frame.
//
//   engine::Task Fetch(std::string url) {
//     engine::WebRequest req = engine::WebRequest::Get(url);
//     co_await req.Send();
//     if (req.HasError()) engine::LogWarning(req.Error());
//     else Use(req.Bytes());
//   }
//
// A request is owned by whoever holds it; dropping it cancels a transfer still in flight.
// Every transfer has a connect time-out and an inactivity time-out (no bytes moving in
// either direction for that long); either ends it as a transport failure. A transfer that
// keeps moving is never cut, however long it takes. A body longer than the response size
// limit ends it as a transport failure too.
//
// Redirects are followed only within the scheme, host and port of the request's address,
// with its headers (a 301, 302 or 303 answer to a POST goes on as a GET without the body);
// a redirect anywhere else, https to http included, ends the request as a transport failure
// and nothing more is sent. "file://" addresses read only files inside the data and built-in
// folders (Files::Resolve); any other path is a transport failure "Cannot read file".
//
// Requests are made, read and dropped on the main thread only. A dropped request's state goes
// back to a pool and is reused, cleared, by a later request, so that requests sent again and
// again allocate nothing once their buffers have grown.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Task.h"

namespace engine {

class WebRequest {
 public:
  enum class Method { Get, Post };
  enum class Result {
    InProgress,       // not sent yet, or not done yet
    Success,          // a reply with status below 400, or a file read
    ConnectionError,  // no reply: refused, unresolved, timed out, aborted, missing file
    ProtocolError,    // a reply with status 400 or more
  };

  struct Impl;

  // The awaitable Send returns: the awaiting task goes on in the frame the request is done.
  // It names its request by a checked handle: once the request is dropped, it is ready.
  class Operation {
   public:
    Operation() = default;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}

   private:
    friend class WebRequest;
    Operation(std::uint32_t slot, std::uint64_t generation) : mSlot(slot), mGeneration(generation) {}
    std::uint32_t mSlot = 0;
    std::uint64_t mGeneration = 0;  // 0: no request
  };

  static WebRequest Get(std::string url);
  // POST with a raw body; the body is sent as given, without "Expect: 100-continue".
  static WebRequest Post(std::string url, std::string body);
  // The same, copying the address and the body into the request's kept storage (no
  // allocation once a reused request's storage is large enough).
  static WebRequest Post(std::string_view url, std::string_view body);

  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  // Cancels the transfer when it is still running.
  ~WebRequest();

  // Adds a header (replacing one of the same name). Refused (false) once sent, or for a
  // name that is not a plain header token or a value carrying line breaks or NUL.
  bool SetRequestHeader(std::string_view name, std::string_view value);

  // Takes the MD5 of the body as its bytes arrive, for BodyMd5 once done. Refused (false)
  // once sent.
  bool ComputeBodyMd5();
  // 32 lower-case hexadecimal digits of the body received, once done (redirects' bodies left
  // out); empty when ComputeBodyMd5 was not asked for, or before the request is done.
  const std::string& BodyMd5() const;

  // Starts the request (only the first call does anything) and returns its awaitable.
  Operation Send();
  // Cancels a running request; it ends as a connection error "Request aborted".
  void Abort();

  const std::string& GetUrl() const;
  Method GetMethod() const;
  bool IsSent() const;
  bool IsDone() const;
  Result GetResult() const;
  bool HasError() const {
    return GetResult() == Result::ConnectionError || GetResult() == Result::ProtocolError;
  }
  // Empty without an error; "HTTP/1.1 401 Unauthorized" for a 401 reply; a transport text
  // ("Cannot connect to destination host", "Request timeout" ...) when no reply came.
  const std::string& Error() const;
  // HTTP status of the reply (200 for a file read), 0 while none came.
  long ResponseCode() const;
  // Download progress in 0..1: 0 while the length of the reply is unknown, 1 once done.
  float DownloadProgress() const;
  // Body bytes received so far (all of them once done), also for error replies.
  const std::vector<std::uint8_t>& Bytes() const;
  std::string Text() const;
  // A response header by name (case-insensitive); empty when absent.
  std::string GetResponseHeader(const std::string& name) const;

  // Time-outs for requests sent from now on, in seconds: connecting (name lookup and TLS
  // included), and standing still once connected (no byte sent or received). 0 or less
  // switches our limit off (curl's own connect limit of 300 s then stays).
  static void SetConnectTimeout(double seconds);
  static void SetInactivityTimeout(double seconds);
  static double ConnectTimeout();
  static double InactivityTimeout();
  static constexpr double DEFAULT_CONNECT_TIMEOUT = 15.0;
  static constexpr double DEFAULT_INACTIVITY_TIMEOUT = 30.0;

  // Most body bytes one request may receive, for requests sent from now on; a longer body
  // ends it as a connection error "Response too large", its bytes dropped. 0: no limit.
  static void SetMaxResponseSize(std::size_t bytes);
  static std::size_t MaxResponseSize();
  static constexpr std::size_t DEFAULT_MAX_RESPONSE_SIZE = std::size_t{512} * 1024 * 1024;

  // Requests sent and not yet done.
  static std::size_t ActiveCount();

 private:
  explicit WebRequest(Impl* impl) : mImpl(impl) {}
  Impl* mImpl = nullptr;  // from the pool; back to it when the request is dropped
};

namespace detail {
// Whether two absolute addresses have the same scheme, host and port (default ports
// filled in; case-insensitive scheme and host): the rule for following a redirect.
bool SameSite(const std::string& from, const std::string& to);
}  // namespace detail

}  // namespace engine
