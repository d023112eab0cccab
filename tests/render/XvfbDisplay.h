#pragma once
// An X server of the test's own: Xvfb on a display number it picks itself (-displayfd), no
// TCP, stopped with the case. DISPLAY points at it while it runs and is given back after.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace rendertest {

class XvfbDisplay {
 public:
  XvfbDisplay() {
    const char* old = std::getenv("DISPLAY");
    if (old) mOldDisplay = old;
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                                     "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Its chatter stays out of the test's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&mPid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) mPid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string number;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (mPid > 0 && std::chrono::steady_clock::now() < end) {
      pollfd p{fds[0], POLLIN, 0};
      if (::poll(&p, 1, 200) <= 0) continue;
      char c = 0;
      if (::read(fds[0], &c, 1) != 1) break;
      if (c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (number.empty()) return;
    mDisplay = ":" + number;
    ::setenv("DISPLAY", mDisplay.c_str(), 1);
  }
  ~XvfbDisplay() {
    if (mOldDisplay)
      ::setenv("DISPLAY", mOldDisplay->c_str(), 1);
    else
      ::unsetenv("DISPLAY");
    if (mPid > 0) {
      ::kill(mPid, SIGTERM);
      int status = 0;
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (::waitpid(mPid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
          ::kill(mPid, SIGKILL);
          ::waitpid(mPid, &status, 0);
          break;
        }
        ::usleep(20000);
      }
    }
  }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // The display's name (":N"), empty when Xvfb did not start.
  const std::string& Name() const { return mDisplay; }

 private:
  pid_t mPid = -1;
  std::string mDisplay;
  std::optional<std::string> mOldDisplay;
};

}  // namespace rendertest
