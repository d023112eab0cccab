#include "engine/WebRequest.h"

#include "engine/Crypto.h"

#include "engine/AsciiCase.h"
#include "engine/CurlMemory.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <limits>
#include <optional>

#include "engine/Files.h"
#include "engine/FramePump.h"
#include "engine/Log.h"
#include "engine/Registry.h"

namespace engine {

namespace {

constexpr const char* ABORTED_TEXT = "Request aborted";
constexpr const char* TOO_LARGE_TEXT = "Response too large";
constexpr const char* REDIRECT_REFUSED_TEXT = "Redirect to another site refused";
constexpr const char* CANNOT_READ_FILE_TEXT = "Cannot read file";
constexpr int MAX_REDIRECTS = 8;

bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

const char* ReasonPhrase(long code) {
  switch (code) {
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 402:
      return "Payment Required";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 406:
      return "Not Acceptable";
    case 407:
      return "Proxy Authentication Required";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 410:
      return "Gone";
    case 411:
      return "Length Required";
    case 412:
      return "Precondition Failed";
    case 413:
      return "Request Entity Too Large";
    case 414:
      return "Request-URI Too Long";
    case 415:
      return "Unsupported Media Type";
    case 416:
      return "Requested Range Not Satisfiable";
    case 417:
      return "Expectation Failed";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    case 505:
      return "HTTP Version Not Supported";
    default:
      return "Unknown HTTP Error";
  }
}

std::string TransportErrorText(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
      return "Cannot connect to destination host";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "Cannot resolve destination host";
    case CURLE_OPERATION_TIMEDOUT:
      return "Request timeout";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "Unsupported protocol";
    case CURLE_URL_MALFORMAT:
      return "Malformed URL";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
      return "Unable to complete SSL connection";
    case CURLE_GOT_NOTHING:
      return "Received no data in response";
    case CURLE_TOO_MANY_REDIRECTS:
      return "Redirect limit exceeded";
    case CURLE_SEND_ERROR:
      return "Failed to transmit data";
    case CURLE_RECV_ERROR:
      return "Failed to receive data";
    default:
      return curl_easy_strerror(code);
  }
}

// RFC 9110 token characters.
bool IsHeaderName(std::string_view name) {
  if (name.empty()) return false;
  static constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || extra.find(c) != std::string_view::npos;
  });
}

bool IsHeaderValue(std::string_view value) {
  return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    // curl's memory comes from blocks kept for reuse (engine/CurlMemory.h): a request in a
    // frame then costs the heap nothing once the first requests are through.
    if (curl_global_init_mem(CURL_GLOBAL_DEFAULT, &curlmemory::Malloc, &curlmemory::Free, &curlmemory::Realloc,
                             &curlmemory::Strdup, &curlmemory::Calloc) != CURLE_OK)
      LogError("web requests: curl_global_init failed");
  });
}

}  // namespace

struct WebRequest::Impl {
  static constexpr std::size_t NOT_ACTIVE = std::numeric_limits<std::size_t>::max();

  std::string url;
  Method method = Method::Get;
  std::string body;
  // The first headerCount pairs are the request's; the rest are kept for reuse.
  std::vector<std::pair<std::string, std::string>> headers;
  std::size_t headerCount = 0;

  std::uint32_t slot = 0;  // the handle slot its Operations name
  bool sent = false;
  bool done = false;
  Result result = Result::InProgress;
  std::string error;
  long code = 0;
  std::vector<std::uint8_t> bytes;
  // The first responseHeaderCount pairs are the reply's; the rest are kept for reuse.
  std::vector<std::pair<std::string, std::string>> responseHeaders;
  std::size_t responseHeaderCount = 0;
  curl_off_t dlNow = 0;
  curl_off_t dlTotal = 0;
  std::size_t maxBody = 0;  // 0: no limit
  // The body's MD5 as it arrives (when asked for), and its digits once done.
  bool md5On = false;
  std::unique_ptr<Md5Stream> md5;
  std::string md5Hex;
  bool tooLarge = false;
  int redirects = 0;

  // Inactivity watch: from the moment the connection is up, any byte moving either way
  // restarts the clock.
  double inactivityTimeout = 0;
  bool connected = false;
  std::chrono::steady_clock::time_point lastMove;
  curl_off_t lastUl = 0;
  void Moved() { lastMove = std::chrono::steady_clock::now(); }

  bool fileRead = false;
  CURL* easy = nullptr;
  std::size_t activeIndex = NOT_ACTIVE;  // its place among the running transfers
  // The header list handed to curl: nodes and lines of its own, kept for the next request
  // (curl only reads the list while the transfer runs), instead of a list curl_slist_append
  // would allocate and copy anew each time.
  curl_slist* headerList = nullptr;
  std::vector<std::string> headerLines;
  std::vector<curl_slist> headerNodes;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  void Finish(Result r, std::string_view errorText) {
    if (md5On) {
      if (r == Result::ConnectionError)
        md5Hex.clear();
      else
        md5Hex = md5->HexDigest();
    }
    result = r;
    error.assign(errorText);
    done = true;
  }

  void AddResponseHeader(std::string_view name, std::string_view value) {
    if (responseHeaderCount < responseHeaders.size()) {
      responseHeaders[responseHeaderCount].first.assign(name);
      responseHeaders[responseHeaderCount].second.assign(value);
    } else {
      responseHeaders.emplace_back(std::string(name), std::string(value));
    }
    ++responseHeaderCount;
  }

  // Back to the state of a new request, buffers kept (within bounds) for the next one. Its
  // transfer is detached already.
  void Clear() {
    // A very large body or address is not kept for requests that mostly carry little.
    constexpr std::size_t KEPT_BYTES = std::size_t{1} << 20;
    url.clear();
    if (url.capacity() > KEPT_BYTES) std::string().swap(url);
    method = Method::Get;
    body.clear();
    if (body.capacity() > KEPT_BYTES) std::string().swap(body);
    headerCount = 0;
    sent = false;
    done = false;
    result = Result::InProgress;
    error.clear();
    code = 0;
    bytes.clear();
    if (bytes.capacity() > KEPT_BYTES) std::vector<std::uint8_t>().swap(bytes);
    responseHeaderCount = 0;
    dlNow = dlTotal = 0;
    maxBody = 0;
    md5On = false;
    md5Hex.clear();
    tooLarge = false;
    redirects = 0;
    inactivityTimeout = 0;
    connected = false;
    lastMove = {};
    lastUl = 0;
    fileRead = false;
    activeIndex = NOT_ACTIVE;
    errorBuffer[0] = '\0';
  }
};

namespace {

class WebService {
 public:
  // Never destroyed: requests held in static storage may outlive any exit-time teardown.
  static WebService& Get() {
    static WebService* service = new WebService();
    return *service;
  }

  double connectTimeout = WebRequest::DEFAULT_CONNECT_TIMEOUT;
  double inactivityTimeout = WebRequest::DEFAULT_INACTIVITY_TIMEOUT;
  std::size_t maxResponseSize = WebRequest::DEFAULT_MAX_RESPONSE_SIZE;

  void Start(WebRequest::Impl& r);
  void Detach(WebRequest::Impl& r);
  std::size_t ActiveCount() const { return mActive.size() + mPendingFiles.size(); }

  // The pool: a request takes a cleared state and a handle slot, and gives both back when
  // it is dropped. A slot's generation moves on at each return, so an Operation of a dropped
  // request reads as done and never reaches the state's next user.
  WebRequest::Impl* Acquire();
  void Recycle(WebRequest::Impl* r);
  bool OperationDone(std::uint32_t slot, std::uint64_t generation) const;
  std::uint64_t Generation(const WebRequest::Impl& r) const { return mSlots[r.slot].generation; }

 private:
  WebService() : mPump("web requests", [] { Get().Pump(); }) {
    Registry::AddReset("engine.WebRequest", [] { Get().Reset(); });
  }

  void Pump();
  void Reset();
  void ReadFile(WebRequest::Impl& r);
  void Complete(WebRequest::Impl& r, CURLcode code);
  bool Follow(WebRequest::Impl& r, const std::string& location, long status);
  void Fail(WebRequest::Impl& r, std::string_view text);
  // Ends the request's transfer, if any; a handle whose transfer came to its end is kept
  // for the next one (curl_easy_reset), one cut in the middle is cleaned up.
  void Release(WebRequest::Impl& r, bool transferEnded = false);
  bool StartTransfer(WebRequest::Impl& r);
  void AddActive(WebRequest::Impl& r);
  void RemoveActive(WebRequest::Impl& r);

  struct Slot {
    WebRequest::Impl* impl = nullptr;
    std::uint64_t generation = 1;
  };
  static constexpr std::size_t KEPT_STATES = 64;
  static constexpr std::size_t KEPT_HANDLES = 16;

  detail::FramePump mPump;
  CURLM* mMulti = nullptr;
  // Running transfers; each knows its place (activeIndex).
  std::vector<WebRequest::Impl*> mActive;
  std::vector<Slot> mSlots;
  std::vector<std::uint32_t> mFreeSlots;
  std::vector<WebRequest::Impl*> mFreeStates;
  std::vector<CURL*> mFreeHandles;
  std::vector<WebRequest::Impl*> mPendingFiles;
  // Reused by every pump, so that a frame allocates nothing while requests wait.
  std::vector<WebRequest::Impl*> mFilesNow;
  std::vector<std::pair<WebRequest::Impl*, CURLcode>> mFinished;
  std::vector<WebRequest::Impl*> mStalled;
};

constexpr std::size_t kMaxReserve = std::size_t{64} * 1024 * 1024;
constexpr long RECEIVE_BUFFER_BYTES = 256L * 1024;

std::size_t WriteBody(char* data, std::size_t size, std::size_t n, void* user) {
  auto* r = static_cast<WebRequest::Impl*>(user);
  const std::size_t len = size * n;
  r->Moved();
  if (r->maxBody > 0 && len > r->maxBody - std::min(r->maxBody, r->bytes.size())) {
    r->tooLarge = true;
    return 0;  // ends the transfer
  }
  r->bytes.insert(r->bytes.end(), reinterpret_cast<const std::uint8_t*>(data),
                  reinterpret_cast<const std::uint8_t*>(data) + len);
  if (r->md5On) r->md5->Update({reinterpret_cast<const std::uint8_t*>(data), len});
  return len;
}

std::size_t WriteHeader(char* data, std::size_t size, std::size_t n, void* user) {
  auto* r = static_cast<WebRequest::Impl*>(user);
  const std::size_t len = size * n;
  r->Moved();
  std::string_view line(data, len);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.substr(0, 5) == "HTTP/") {
    // A new status line: interim replies and redirects start over.
    r->responseHeaderCount = 0;
    return len;
  }
  std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return len;
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  if (r->maxBody > 0 && EqualsIgnoreCase(line.substr(0, colon), "Content-Length")) {
    // A body announced longer than the limit is not waited for.
    std::size_t announced = 0;
    std::size_t digits = 0;
    for (; digits < value.size() && value[digits] >= '0' && value[digits] <= '9'; ++digits)
      announced = announced > (SIZE_MAX - 9) / 10
                      ? SIZE_MAX
                      : announced * 10 + static_cast<std::size_t>(value[digits] - '0');
    if (digits > 0 && announced > r->maxBody) {
      r->tooLarge = true;
      return 0;
    }
    // Room for the announced body at once, so that it is not copied as it grows; bounded,
    // since the announcement is the server's word only.
    if (digits > 0 && r->bytes.empty()) r->bytes.reserve(std::min(announced, kMaxReserve));
  }
  r->AddResponseHeader(line.substr(0, colon), value);
  return len;
}

int Progress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t ulNow) {
  auto* r = static_cast<WebRequest::Impl*>(user);
  r->dlTotal = dlTotal;
  r->dlNow = dlNow;
  if (ulNow != r->lastUl) {
    r->lastUl = ulNow;
    r->Moved();
  }
  return 0;
}

// The connection is up (new or reused) and the request is about to go out.
int Connected(void* user, char*, char*, int, int) {
  auto* r = static_cast<WebRequest::Impl*>(user);
  r->connected = true;
  r->Moved();
  return CURL_PREREQFUNC_OK;
}

// The local path of a "file://" address; empty when the address names no local path.
std::string FilePathOf(const std::string& url) {
  std::string rest = url.substr(7);  // after "file://"
  if (StartsWithIgnoreCase(rest, "localhost/")) rest = rest.substr(9);
  if (rest.empty() || rest.front() != '/') return {};
  // "file:///" followed by an absolute path gives extra leading slashes.
  std::size_t first = rest.find_first_not_of('/');
  if (first == std::string::npos) return {};
  return "/" + rest.substr(first);
}

void WebService::Start(WebRequest::Impl& r) {
  r.maxBody = maxResponseSize;
  if (StartsWithIgnoreCase(r.url, "file://")) {
    r.fileRead = true;
    mPendingFiles.push_back(&r);
    mPump.Ensure();
    return;
  }
  if (!StartTransfer(r)) {
    Release(r);
    r.Finish(WebRequest::Result::ConnectionError, "Cannot start request");
    return;
  }
  mPump.Ensure();
}

bool WebService::StartTransfer(WebRequest::Impl& r) {
  GlobalInitOnce();
  if (!mMulti) mMulti = curl_multi_init();
  if (!mMulti) return false;
  CURL* e = nullptr;
  if (!mFreeHandles.empty()) {
    e = mFreeHandles.back();
    mFreeHandles.pop_back();
  } else {
    e = curl_easy_init();
  }
  if (!e) return false;
  r.easy = e;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &r);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Dropping a request during its name lookup must not wait for the lookup to end.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorBuffer);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed by Complete, which checks where they lead first.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // A larger receive buffer than curl's 16 KB: a frame's pump then takes a large body in
  // fewer reads and callbacks (the pump runs once a frame, not as the bytes come).
  curl_easy_setopt(e, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &r);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WriteHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &r);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &r);
  if (connectTimeout > 0)
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::ceil(connectTimeout * 1000.0)));
  // The inactivity time-out is watched by the pump rather than by curl's low-speed limit:
  // curl samples the speed once a second and counts the start of a transfer as standing
  // still, so a short limit could cut a transfer that was moving.
  r.inactivityTimeout = inactivityTimeout;
  curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &Connected);
  curl_easy_setopt(e, CURLOPT_PREREQDATA, &r);

  bool hasContentType = false;
  std::size_t lines = 0;
  auto line = [&r, &lines]() -> std::string& {
    if (lines == r.headerLines.size()) r.headerLines.emplace_back();
    return r.headerLines[lines++];
  };
  for (std::size_t i = 0; i < r.headerCount; ++i) {
    const auto& [name, value] = r.headers[i];
    if (EqualsIgnoreCase(name, "Content-Type")) hasContentType = true;
    std::string& text = line();
    text.assign(name);
    if (value.empty())
      text.push_back(';');
    else
      text.append(": ").append(value);
  }
  if (r.method == WebRequest::Method::Post) {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
    line().assign("Expect:");
    if (!hasContentType) line().assign("Content-Type: application/octet-stream");
  }
  // The lines are all in place before the nodes point into them.
  if (r.headerNodes.size() < lines) r.headerNodes.resize(lines);
  for (std::size_t i = 0; i < lines; ++i) {
    r.headerNodes[i].data = r.headerLines[i].data();
    r.headerNodes[i].next = i + 1 < lines ? &r.headerNodes[i + 1] : nullptr;
  }
  r.headerList = lines > 0 ? r.headerNodes.data() : nullptr;
  if (r.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, r.headerList);

  if (curl_multi_add_handle(mMulti, e) != CURLM_OK) return false;
  AddActive(r);
  return true;
}

void WebService::AddActive(WebRequest::Impl& r) {
  r.activeIndex = mActive.size();
  mActive.push_back(&r);
}

void WebService::RemoveActive(WebRequest::Impl& r) {
  const std::size_t i = r.activeIndex;
  if (i >= mActive.size() || mActive[i] != &r) return;
  mActive[i] = mActive.back();
  mActive[i]->activeIndex = i;
  mActive.pop_back();
  r.activeIndex = WebRequest::Impl::NOT_ACTIVE;
}

void WebService::Release(WebRequest::Impl& r, bool transferEnded) {
  if (r.easy) {
    const bool wasActive = r.activeIndex != WebRequest::Impl::NOT_ACTIVE;
    RemoveActive(r);
    if (wasActive && mMulti) curl_multi_remove_handle(mMulti, r.easy);
    if (transferEnded && wasActive && mFreeHandles.size() < KEPT_HANDLES) {
      curl_easy_reset(r.easy);
      mFreeHandles.push_back(r.easy);
    } else {
      curl_easy_cleanup(r.easy);
    }
    r.easy = nullptr;
  }
  // The list's nodes and lines stay with the state for its next request.
  r.headerList = nullptr;
}

void WebService::Detach(WebRequest::Impl& r) {
  mPendingFiles.erase(std::remove(mPendingFiles.begin(), mPendingFiles.end(), &r), mPendingFiles.end());
  Release(r);
}

void WebService::Fail(WebRequest::Impl& r, std::string_view text) {
  Release(r, true);
  r.code = 0;
  r.bytes.clear();
  r.bytes.shrink_to_fit();
  r.responseHeaderCount = 0;
  r.Finish(WebRequest::Result::ConnectionError, text);
}

// Sends the request again to a redirect's address, on the same handle.
bool WebService::Follow(WebRequest::Impl& r, const std::string& location, long status) {
  curl_multi_remove_handle(mMulti, r.easy);
  r.bytes.clear();
  if (r.md5On) r.md5->Reset();
  r.responseHeaderCount = 0;
  r.dlNow = r.dlTotal = 0;
  r.lastUl = 0;
  r.connected = false;
  r.Moved();
  curl_easy_setopt(r.easy, CURLOPT_URL, location.c_str());
  if (r.method == WebRequest::Method::Post && (status == 301 || status == 302 || status == 303))
    curl_easy_setopt(r.easy, CURLOPT_HTTPGET, 1L);  // as browsers do; 307 and 308 send the body again
  if (curl_multi_add_handle(mMulti, r.easy) == CURLM_OK) return true;
  // Out of the multi handle now: not a running transfer any more.
  RemoveActive(r);
  return false;
}

void WebService::Complete(WebRequest::Impl& r, CURLcode code) {
  long status = 0;
  curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
  if (r.tooLarge) {
    Fail(r, TOO_LARGE_TEXT);
    return;
  }
  if (code == CURLE_OK && IsRedirect(status)) {
    char* location = nullptr;
    if (curl_easy_getinfo(r.easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
      const std::string next(location);
      if (!detail::SameSite(r.url, next)) {
        LogWarning("web request: a redirect to another site was refused");
        Fail(r, REDIRECT_REFUSED_TEXT);
      } else if (++r.redirects > MAX_REDIRECTS) {
        Fail(r, TransportErrorText(CURLE_TOO_MANY_REDIRECTS));
      } else if (!Follow(r, next, status)) {
        Fail(r, "Cannot start request");
      }
      return;
    }
  }
  Release(r, true);
  r.code = status;
  if (code != CURLE_OK) {
    r.code = 0;
    r.Finish(WebRequest::Result::ConnectionError, TransportErrorText(code));
  } else if (status >= 400) {
    r.Finish(WebRequest::Result::ProtocolError,
             "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status));
  } else {
    r.Finish(WebRequest::Result::Success, {});
  }
}

void WebService::ReadFile(WebRequest::Impl& r) {
  if (r.method != WebRequest::Method::Get) {
    r.Finish(WebRequest::Result::ConnectionError, "Unsupported protocol");
    return;
  }
  const std::string asked = FilePathOf(r.url);
  if (asked.empty()) {
    r.Finish(WebRequest::Result::ConnectionError, "Malformed URL");
    return;
  }
  // Only the client's own folders can be read this way.
  const std::optional<std::string> resolved = Files::Resolve(asked, true);
  if (!resolved) {
    LogWarning("web request: a file outside the data folders was refused");
    r.Finish(WebRequest::Result::ConnectionError, CANNOT_READ_FILE_TEXT);
    return;
  }
  const std::string& path = *resolved;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    r.Finish(WebRequest::Result::ConnectionError, std::string(CANNOT_READ_FILE_TEXT) + " " + path);
    return;
  }
  if (r.maxBody > 0 && static_cast<std::uint64_t>(st.st_size) > r.maxBody) {
    ::close(fd);
    r.Finish(WebRequest::Result::ConnectionError, TOO_LARGE_TEXT);
    return;
  }
  // Read straight into the request's kept buffer.
  std::vector<std::uint8_t>& data = r.bytes;
  data.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  bool ok = true;
  while (got < data.size()) {
    ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!ok) {
    data.clear();
    r.Finish(WebRequest::Result::ConnectionError, std::string(CANNOT_READ_FILE_TEXT) + " " + path);
    return;
  }
  data.resize(got);  // a file that shrank while being read gives what it held
  if (r.md5On) r.md5->Update(r.bytes);
  r.dlNow = r.dlTotal = static_cast<curl_off_t>(got);
  r.code = 200;
  r.Finish(WebRequest::Result::Success, {});
}

void WebService::Pump() {
  if (!mPendingFiles.empty()) {
    mFilesNow.swap(mPendingFiles);
    for (WebRequest::Impl* r : mFilesNow) ReadFile(*r);
    mFilesNow.clear();
  }
  if (!mMulti || mActive.empty()) return;
  int running = 0;
  curl_multi_perform(mMulti, &running);
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(mMulti, &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    char* priv = nullptr;
    curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &priv);
    auto* r = reinterpret_cast<WebRequest::Impl*>(priv);
    if (r && r->easy == m->easy_handle && r->activeIndex < mActive.size() && mActive[r->activeIndex] == r)
      mFinished.emplace_back(r, m->data.result);
  }
  for (auto& [r, code] : mFinished) Complete(*r, code);
  mFinished.clear();
  // Transfers that stood still for too long since their connection came up.
  const auto now = std::chrono::steady_clock::now();
  for (WebRequest::Impl* r : mActive)
    if (r->connected && r->inactivityTimeout > 0 &&
        std::chrono::duration<double>(now - r->lastMove).count() >= r->inactivityTimeout)
      mStalled.push_back(r);
  for (WebRequest::Impl* r : mStalled) {
    Release(*r);
    r->code = 0;
    r->Finish(WebRequest::Result::ConnectionError, "Request timeout");
  }
  mStalled.clear();
}

void WebService::Reset() {
  std::vector<WebRequest::Impl*> live(mActive.begin(), mActive.end());
  live.insert(live.end(), mPendingFiles.begin(), mPendingFiles.end());
  mPendingFiles.clear();
  for (WebRequest::Impl* r : live) {
    Release(*r);
    r->Finish(WebRequest::Result::ConnectionError, ABORTED_TEXT);
  }
  connectTimeout = WebRequest::DEFAULT_CONNECT_TIMEOUT;
  inactivityTimeout = WebRequest::DEFAULT_INACTIVITY_TIMEOUT;
  maxResponseSize = WebRequest::DEFAULT_MAX_RESPONSE_SIZE;
  mPump.Remove();
}

WebRequest::Impl* WebService::Acquire() {
  WebRequest::Impl* r = nullptr;
  if (!mFreeStates.empty()) {
    r = mFreeStates.back();
    mFreeStates.pop_back();
  } else {
    r = new WebRequest::Impl();
    // A post mostly carries its content type and a token: room for them at once.
    r->headers.reserve(2);
  }
  if (mFreeSlots.empty()) {
    mFreeSlots.push_back(static_cast<std::uint32_t>(mSlots.size()));
    mSlots.emplace_back();
  }
  r->slot = mFreeSlots.back();
  mFreeSlots.pop_back();
  mSlots[r->slot].impl = r;
  return r;
}

void WebService::Recycle(WebRequest::Impl* r) {
  Detach(*r);
  Slot& slot = mSlots[r->slot];
  slot.impl = nullptr;
  ++slot.generation;
  mFreeSlots.push_back(r->slot);
  if (mFreeStates.size() >= KEPT_STATES) {
    delete r;
    return;
  }
  r->Clear();
  mFreeStates.push_back(r);
}

bool WebService::OperationDone(std::uint32_t slot, std::uint64_t generation) const {
  if (generation == 0 || slot >= mSlots.size()) return true;
  const Slot& s = mSlots[slot];
  return s.generation != generation || !s.impl || s.impl->done;
}

}  // namespace

bool WebRequest::Operation::await_ready() const noexcept {
  return WebService::Get().OperationDone(mSlot, mGeneration);
}

void WebRequest::Operation::await_suspend(std::coroutine_handle<> h) const {
  // Two plain numbers: the wait's function keeps them without an allocation.
  detail::Suspend(h, {detail::WaitKind::Until, 0, [slot = mSlot, generation = mGeneration] {
                        return WebService::Get().OperationDone(slot, generation);
                      }});
}

WebRequest::WebRequest(WebRequest&& o) noexcept : mImpl(std::exchange(o.mImpl, nullptr)) {}

WebRequest& WebRequest::operator=(WebRequest&& o) noexcept {
  if (this != &o) {
    if (mImpl) WebService::Get().Recycle(mImpl);
    mImpl = std::exchange(o.mImpl, nullptr);
  }
  return *this;
}

WebRequest::~WebRequest() {
  if (mImpl) WebService::Get().Recycle(mImpl);
}

WebRequest WebRequest::Get(std::string url) {
  Impl* impl = WebService::Get().Acquire();
  impl->url = std::move(url);
  impl->method = Method::Get;
  return WebRequest(impl);
}

WebRequest WebRequest::Post(std::string url, std::string body) {
  Impl* impl = WebService::Get().Acquire();
  impl->url = std::move(url);
  impl->method = Method::Post;
  impl->body = std::move(body);
  return WebRequest(impl);
}

WebRequest WebRequest::Post(std::string_view url, std::string_view body) {
  Impl* impl = WebService::Get().Acquire();
  impl->url.assign(url);
  impl->method = Method::Post;
  impl->body.assign(body);
  return WebRequest(impl);
}

namespace {
const WebRequest::Impl& Empty() {
  static const WebRequest::Impl* empty = [] {
    auto* e = new WebRequest::Impl();
    e->done = true;
    e->result = WebRequest::Result::ConnectionError;
    e->error = ABORTED_TEXT;
    return e;
  }();
  return *empty;
}
}  // namespace

bool WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  if (!mImpl || mImpl->sent) return false;
  if (!IsHeaderName(name) || !IsHeaderValue(value)) {
    LogWarning("web request: header refused: " +
               (IsHeaderName(name) ? std::string(name) : std::string("(bad name)")));
    return false;
  }
  auto& h = mImpl->headers;
  const auto end = h.begin() + static_cast<std::ptrdiff_t>(mImpl->headerCount);
  auto it = std::find_if(h.begin(), end, [&](auto& p) { return EqualsIgnoreCase(p.first, name); });
  if (it != end) {
    it->second.assign(value);
  } else if (mImpl->headerCount < h.size()) {
    h[mImpl->headerCount].first.assign(name);
    h[mImpl->headerCount].second.assign(value);
    ++mImpl->headerCount;
  } else {
    h.emplace_back(std::string(name), std::string(value));
    ++mImpl->headerCount;
  }
  return true;
}

bool WebRequest::ComputeBodyMd5() {
  if (!mImpl || mImpl->sent) return false;
  if (!mImpl->md5)
    mImpl->md5 = std::make_unique<Md5Stream>();
  else if (!mImpl->md5On)
    mImpl->md5->Reset();
  mImpl->md5On = true;
  return true;
}

const std::string& WebRequest::BodyMd5() const {
  static const std::string none;
  return mImpl && mImpl->done ? mImpl->md5Hex : none;
}

WebRequest::Operation WebRequest::Send() {
  if (!mImpl) return Operation();
  if (!mImpl->sent) {
    mImpl->sent = true;
    WebService::Get().Start(*mImpl);
  }
  return Operation(mImpl->slot, WebService::Get().Generation(*mImpl));
}

void WebRequest::Abort() {
  if (!mImpl || !mImpl->sent || mImpl->done) return;
  WebService::Get().Detach(*mImpl);
  mImpl->code = 0;
  mImpl->Finish(Result::ConnectionError, ABORTED_TEXT);
}

const std::string& WebRequest::GetUrl() const { return mImpl ? mImpl->url : Empty().url; }
WebRequest::Method WebRequest::GetMethod() const { return mImpl ? mImpl->method : Method::Get; }
bool WebRequest::IsSent() const { return mImpl && mImpl->sent; }
bool WebRequest::IsDone() const { return !mImpl || mImpl->done; }
WebRequest::Result WebRequest::GetResult() const { return mImpl ? mImpl->result : Empty().result; }
const std::string& WebRequest::Error() const { return mImpl ? mImpl->error : Empty().error; }
long WebRequest::ResponseCode() const { return mImpl ? mImpl->code : 0; }

float WebRequest::DownloadProgress() const {
  if (!mImpl) return 0.0f;
  if (mImpl->done) return 1.0f;
  if (mImpl->dlTotal <= 0) return 0.0f;
  double p = static_cast<double>(mImpl->dlNow) / static_cast<double>(mImpl->dlTotal);
  return static_cast<float>(std::clamp(p, 0.0, 1.0));
}

const std::vector<std::uint8_t>& WebRequest::Bytes() const { return mImpl ? mImpl->bytes : Empty().bytes; }

std::string WebRequest::Text() const {
  const auto& b = Bytes();
  return std::string(b.begin(), b.end());
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
  if (!mImpl) return {};
  for (std::size_t i = 0; i < mImpl->responseHeaderCount; ++i)
    if (EqualsIgnoreCase(mImpl->responseHeaders[i].first, name)) return mImpl->responseHeaders[i].second;
  return {};
}

void WebRequest::SetConnectTimeout(double seconds) { WebService::Get().connectTimeout = seconds; }
void WebRequest::SetInactivityTimeout(double seconds) { WebService::Get().inactivityTimeout = seconds; }
double WebRequest::ConnectTimeout() { return WebService::Get().connectTimeout; }
double WebRequest::InactivityTimeout() { return WebService::Get().inactivityTimeout; }
std::size_t WebRequest::ActiveCount() { return WebService::Get().ActiveCount(); }
void WebRequest::SetMaxResponseSize(std::size_t bytes) { WebService::Get().maxResponseSize = bytes; }
std::size_t WebRequest::MaxResponseSize() { return WebService::Get().maxResponseSize; }

namespace detail {

namespace {
struct Site {
  std::string scheme, host, port;
};

std::optional<Site> SiteOf(const std::string& url) {
  // curl's memory functions are in place before it allocates anything.
  GlobalInitOnce();
  CURLU* u = curl_url();
  if (!u) return std::nullopt;
  char* scheme = nullptr;
  char* host = nullptr;
  char* port = nullptr;
  std::optional<Site> site;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
    site = Site{scheme, host, port};
  curl_free(scheme);
  curl_free(host);
  curl_free(port);
  curl_url_cleanup(u);
  return site;
}
}  // namespace

bool SameSite(const std::string& from, const std::string& to) {
  const std::optional<Site> a = SiteOf(from);
  const std::optional<Site> b = SiteOf(to);
  return a && b && EqualsIgnoreCase(a->scheme, b->scheme) && EqualsIgnoreCase(a->host, b->host) &&
         a->port == b->port;
}

}  // namespace detail

}  // namespace engine
