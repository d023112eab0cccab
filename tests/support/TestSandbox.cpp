/*
 * Confines a test program to a temporary folder and to loopback ports of its own. Installing it
 * redirects HOME and the XDG folders, reserves a port where nobody listens, starts the tripwire
 * server and registers a GoogleTest listener. After a case, that listener turns recorded tripwire
 * connections and anything left below HOME into failures of that case. All of this lives in the
 * one Sandbox from State(); the functions that hand out URLs or case folders install it first if
 * needed.
 */
#include "support/TestSandbox.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"

namespace engine::testing {

namespace fs = std::filesystem;

namespace {

// A loopback socket bound to a free port; listening when asked.
int BindLoopback(bool listen, std::uint16_t& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // A port that is bound but not listening refuses connections, and holding the descriptor keeps
  // the number from being given to another socket. That is how the no-server address is made.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || (listen && ::listen(fd, 64) != 0) ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return -1;
  }
  port = ntohs(addr.sin_port);
  return fd;
}

// The tripwire: records every connection and its request line, answers 503 and hangs up.
// The accepting thread holds the lock while it serves one, and the per-case check accepts
// what is still queued itself, so a connection made before a case ended is counted for it.
class Tripwire {
 public:
  // The listening socket is made non-blocking before the thread starts. Take accepts until nothing
  // is queued, and on a blocking socket its last accept would hang with the lock held.
  bool Start() {
    mFd = BindLoopback(true, mPort);
    if (mFd < 0) return false;
    ::fcntl(mFd, F_SETFL, ::fcntl(mFd, F_GETFL) | O_NONBLOCK);
    mThread = std::thread([this] { Loop(); });
    return true;
  }
  void Stop() {
    mStop = true;
    // The thread is joined before the socket is closed, because Loop goes on polling mFd until it
    // sees mStop, within about 20 ms when idle.
    if (mThread.joinable()) mThread.join();
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
  }
  std::uint16_t Port() const { return mPort; }

  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(mMutex);
    // A wait of zero still reads bytes that have already arrived, but does not hold up the end of
    // a case for a silent client.
    while (AcceptOne(std::chrono::milliseconds(0))) {
    }
    return std::exchange(mHits, {});
  }

 private:
  void Loop() {
    while (!mStop) {
      pollfd p{mFd, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      // The poll above runs without the lock, so Take may have accepted the connection in between.
      // AcceptOne then finds nothing and returns false.
      std::lock_guard<std::mutex> lock(mMutex);
      AcceptOne(std::chrono::milliseconds(200));
    }
  }
  // Accepts one queued connection, if any, and reads its request line for up to `wait`.
  bool AcceptOne(std::chrono::milliseconds wait) {
    // This method takes no lock itself: both callers hold mMutex, which guards mHits and cannot be
    // locked twice by one thread.
    int fd = ::accept4(mFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return false;
    std::string head;
    const auto end = std::chrono::steady_clock::now() + wait;
    char buf[1024];
    while (head.find("\r\n") == std::string::npos && head.size() < 4096) {
      auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
              .count();
      pollfd p{fd, POLLIN, 0};
      // Once the time is up the poll gets 0 instead of a negative number, which would mean waiting
      // without limit.
      if (::poll(&p, 1, static_cast<int>(left > 0 ? left : 0)) <= 0) break;
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      head.append(buf, static_cast<std::size_t>(n));
    }
    const std::size_t eol = head.find("\r\n");
    // A client that sent no complete line is still a hit, listed as "(connection)"; otherwise the
    // entry is the request line, such as "GET /package-control.json HTTP/1.1".
    mHits.push_back(eol == std::string::npos ? std::string("(connection)") : head.substr(0, eol));
    static const char kAnswer[] =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    ::send(fd, kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(fd);
    return true;
  }

  int mFd = -1;
  std::uint16_t mPort = 0;
  std::atomic<bool> mStop{false};
  std::thread mThread;
  std::mutex mMutex;
  std::vector<std::string> mHits;
};

struct Sandbox {
  bool installed = false;
  std::string dir;
  std::string home;
  int noServerFd = -1;
  std::uint16_t noServerPort = 0;
  Tripwire tripwire;
  int cases = 0;
};

Sandbox& State() {
  static Sandbox s;
  return s;
}

// Every file and folder below dir, as paths relative to it.
std::vector<std::string> Contents(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  // Folders are listed as well as files: a lone ".config/a.txt" gives ".config" and
  // ".config/a.txt". With the error code, a folder that cannot be opened gives an empty list
  // instead of an exception.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    out.push_back(fs::relative(it->path(), dir, ec).string());
  return out;
}

// Removes what the folder holds but keeps the folder, since HOME goes on pointing at it.
void EmptyFolder(const std::string& dir) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    fs::remove_all(it->path(), ec);
}

// After every case (before its result is printed): a case that reached the tripwire, or
// left anything below HOME, fails by name.
class CaseChecks : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    TakeTripwireHits();  // a late hit of an earlier case was already judged there
    // Anything written between cases is cleared here, so it is not blamed on the case about to
    // start.
    EmptyFolder(SandboxHome());
  }
  // GoogleTest calls listeners in reverse order for end events, so this one, appended after the
  // default printer, adds its failures before the result is printed.
  void OnTestEnd(const ::testing::TestInfo&) override { CheckCaseStayedInside(); }
};

void SetEnv(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

}  // namespace

void InstallTestSandbox() {
  Sandbox& s = State();
  if (s.installed) return;
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "fishtest-XXXXXX").string();
  if (ec || !::mkdtemp(pattern.data())) {
    std::fprintf(stderr, "test sandbox: cannot make a folder in the temporary folder\n");
    std::abort();
  }
  s.dir = pattern;
  s.home = s.dir + "/home";
  fs::create_directories(s.home, ec);
  fs::create_directories(s.dir + "/cases", ec);
  SetEnv("HOME", s.home);
  // The XDG variables are set too because programs that follow them prefer them to HOME, and
  // values inherited from the user would lead out of the sandbox.
  SetEnv("XDG_DATA_HOME", s.home + "/.local/share");
  SetEnv("XDG_CONFIG_HOME", s.home + "/.config");
  SetEnv("XDG_CACHE_HOME", s.home + "/.cache");
  SetEnv("XDG_STATE_HOME", s.home + "/.local/state");
  s.noServerFd = BindLoopback(false, s.noServerPort);
  if (s.noServerFd < 0 || !s.tripwire.Start()) {
    std::fprintf(stderr, "test sandbox: cannot bind a loopback port\n");
    std::abort();
  }
  // From here on a second install returns at once, so the listener is added a single time.
  // GoogleTest takes ownership of it.
  s.installed = true;
  ::testing::UnitTest::GetInstance()->listeners().Append(new CaseChecks);
}

void RemoveTestSandbox() {
  Sandbox& s = State();
  if (!s.installed) return;
  // The tripwire's thread ends first, before the ports and the folder go.
  s.tripwire.Stop();
  if (s.noServerFd >= 0) ::close(s.noServerFd);
  s.noServerFd = -1;
  std::error_code ec;
  fs::remove_all(s.dir, ec);
  s.installed = false;
}

bool SandboxInstalled() { return State().installed; }
const std::string& SandboxDir() { return State().dir; }
const std::string& SandboxHome() { return State().home; }

std::string TripwireUrl(const std::string& target) {
  // Installing first matters: until the tripwire has started its port is 0.
  InstallTestSandbox();
  return "http://127.0.0.1:" + std::to_string(State().tripwire.Port()) + target;
}

std::vector<std::string> TakeTripwireHits() {
  if (!State().installed) return {};
  return State().tripwire.Take();
}

std::string NoServerUrl(const std::string& target) {
  InstallTestSandbox();
  return "http://127.0.0.1:" + std::to_string(State().noServerPort) + target;
}

// Replaces the tripwire address that EngineTest sets, so a start-up gets a refused connection,
// which is not recorded as a hit.
void PointStartUpAtNoServer() { GLOBAL::mPackageControlURL = NoServerUrl("/package-control.json"); }

void CheckCaseStayedInside() {
  for (const std::string& hit : TakeTripwireHits())
    ADD_FAILURE() << "This case reached the package-control address of the test build's settings file ("
                  << hit
                  << "): a start-up may reach only servers the case made. Point it at the case's own server "
                     "or call engine::testing::PointStartUpAtNoServer() before the update runs.";
  if (!SandboxInstalled()) return;
  std::vector<std::string> written = Contents(SandboxHome());
  if (written.empty()) return;
  std::string list;
  for (const std::string& w : written) list += "\n  " + w;
  ADD_FAILURE() << "This case wrote outside its temporary data folder, below HOME (" << SandboxHome()
                << "):" << list;
  // Emptying the folder after the report keeps a second check from reporting the same files again.
  EmptyFolder(SandboxHome());
}

std::string NewCaseFolder() {
  InstallTestSandbox();
  Sandbox& s = State();
  // The counter goes up before use, so the first case gets "cases/1" and no number is handed out
  // twice in a run.
  std::string dir = s.dir + "/cases/" + std::to_string(++s.cases);
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  return dir;
}

}  // namespace engine::testing
