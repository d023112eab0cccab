// fishtestserver as a program: it reports where it listens, serves, and stops cleanly on
// SIGTERM, on SIGINT and when its time is up. Every wait on the child is bounded.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "testserver/TestServerSupport.h"

// Runs the fishtestserver binary as a real child process and judges it by its standard output and
// its exit status. The tests spawn it through Child, read the port from its first line where they
// need one, send it a request or a signal, and then collect the status. Output lines have to be
// read in the order the program prints them, because each read consumes one. The limits on reading
// and waiting turn a hung program into a failed assertion instead of a stuck test run.
extern char** environ;

namespace testservertest {
namespace {

// Owns the process and the read end of its output pipe. mPid stays -1 when the pipe or the spawn
// fails, and mStatus is set only once the process has been reaped.
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string program = std::string(FISH_BINARY_DIR) + "/fishtestserver";
    args.insert(args.begin(), program);
    // The pointers refer to the strings inside args, so args must not change from here until the
    // spawn. The list has to end in a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // posix_spawn returns an error number instead of setting errno, and mPid can't be relied on
    // after a failure, hence the reset.
    if (posix_spawn(&mPid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) mPid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // With the parent's copy of the write end closed, a read reports end of file once the child is
    // gone instead of blocking.
    mOut = out[0];
  }
  ~Child() {
    // Reached with a live child when an assertion left the test early. A reaped pid must not be
    // signalled, since the system may have given it to another process.
    if (mPid > 0 && !mStatus) {
      ::kill(mPid, SIGKILL);
      ::waitpid(mPid, nullptr, 0);
    }
    if (mOut >= 0) ::close(mOut);
  }
  bool Started() const { return mPid > 0; }

  // The next line of its output; nullopt when none comes within the time.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      // One read may bring several lines: with "a\nb\n" buffered, this call returns "a" and the
      // next returns "b" without polling.
      const std::size_t nl = mBuffer.find('\n');
      if (nl != std::string::npos) {
        std::string line = mBuffer.substr(0, nl);
        mBuffer.erase(0, nl + 1);
        return line;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd p{mOut, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char buf[512];
      const ssize_t n = ::read(mOut, buf, sizeof buf);
      // At end of file an unfinished last line stays in the buffer and is not returned.
      if (n <= 0) return std::nullopt;
      mBuffer.append(buf, static_cast<std::size_t>(n));
    }
  }
  // Its exit status once it ended within the time.
  std::optional<int> Wait(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!mStatus && std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (::waitpid(mPid, &status, WNOHANG) == mPid) {
        // This is the raw wait status, to be taken apart with WIFEXITED and WEXITSTATUS. Keeping
        // it lets a later call return at once.
        mStatus = status;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return mStatus;
  }
  void Signal(int sig) { ::kill(mPid, sig); }

 private:
  pid_t mPid = -1;
  int mOut = -1;
  std::string mBuffer;
  std::optional<int> mStatus;
};

// The port of its "listening on http://127.0.0.1:<port>, ..." line; 0 when it is not one.
std::uint16_t ListeningPort(const std::string& line) {
  const std::string prefix = "fishtestserver: listening on http://127.0.0.1:";
  if (line.rfind(prefix, 0) != 0) return 0;
  // atoi stops at the comma, so "41234, ..." gives 41234.
  return static_cast<std::uint16_t>(std::atoi(line.c_str() + prefix.size()));
}

class ProgramTest : public ServedTree {};

TEST_F(ProgramTest, ItServesUntilASignalAndThenStopsCleanly) {
  WriteFile(Tree() / "data" / "table.qx", "tables");
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    Child child({"--port", "0", "--resources", Tree().string()});
    ASSERT_TRUE(child.Started());
    std::optional<std::string> line = child.ReadLine();
    ASSERT_TRUE(line);
    const std::uint16_t port = ListeningPort(*line);
    ASSERT_NE(port, 0) << *line;
    EXPECT_NE(line->find("hosting 1 resource files"), std::string::npos) << *line;
    EXPECT_EQ(Get(port, "/resources/data/table.qx").body, "tables");
    // Its log line of that request.
    line = child.ReadLine();
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "fishtestserver: GET /resources/data/table.qx 200 6 bytes");

    child.Signal(sig);
    std::optional<int> status = child.Wait();
    ASSERT_TRUE(status) << "still running after the signal";
    // Fails if the signal itself killed the process, so the program must have handled it and
    // exited.
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
  }
}

TEST_F(ProgramTest, AloneItPlaysByTheTablesOfTheBundleItHosts) {
  Child child({"--port", "0", "--resources", (fs::path(FISH_BINARY_DIR) / "resources").string()});
  ASSERT_TRUE(child.Started());
  std::optional<std::string> line = child.ReadLine();
  ASSERT_TRUE(line);
  ASSERT_NE(ListeningPort(*line), 0) << *line;
  line = child.ReadLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->rfind("fishtestserver: room: playing by the ", 0), 0u) << *line;
  EXPECT_NE(line->find(" tables of data/table.qx"), std::string::npos) << *line;
  child.Signal(SIGTERM);
  std::optional<int> status = child.Wait();
  ASSERT_TRUE(status);
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

TEST_F(ProgramTest, ItStopsByItselfWhenItsTimeIsUp) {
  Child child({"--port", "0", "--resources", Tree().string(), "--seconds", "0", "--quiet"});
  ASSERT_TRUE(child.Started());
  std::optional<int> status = child.Wait();
  ASSERT_TRUE(status) << "still running after its time";
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

TEST_F(ProgramTest, ItRefusesToStartWithoutATreeOrWithBadOptions) {
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  // A missing tree exits with 1, rejected options with 2; 70000 is above the highest port, 65535.
  const Case cases[] = {
      {{"--port", "0", "--resources", (mRoot / "missing").string()}, 1},
      {{"--port", "70000"}, 2},
      {{"--seconds", "-1"}, 2},
      {{"--listen-everywhere"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    Child child(c.args);
    // The spawn succeeds even here; the refusal shows only in the exit code.
    ASSERT_TRUE(child.Started());
    std::optional<int> status = child.Wait();
    ASSERT_TRUE(status);
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), c.code);
  }
}

}  // namespace
}  // namespace testservertest
