/*
 * Reports whether a network is up and hands web addresses to a browser. The overrides and the
 * opener name live in one shared state, which the setters change and a registered reset returns to
 * its defaults. OpenURL checks the address first, then calls the browser override if one is set,
 * and otherwise spawns the opener and leaves a detached thread to collect its exit.
 */
#include "engine/DeviceServices.h"

#include "engine/AsciiCase.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <thread>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Registry.h"

extern char** environ;

namespace engine {

namespace {

struct DeviceState {
  std::optional<NetworkReachability> reachabilityOverride;
  std::string opener = DeviceServices::DEFAULT_BROWSER_OPENER;
  std::function<bool(const std::string&)> browserOverride;
};

DeviceState& State() {
  // The object is never deleted, so calls made during static destruction still find it.
  static DeviceState* state = [] {
    auto* s = new DeviceState();
    Registry::AddReset("engine.DeviceServices", [] { State() = DeviceState(); });
    return s;
  }();
  return *state;
}

}  // namespace

NetworkReachability DeviceServices::ReachabilityOf(const ifaddrs* list) {
  for (const ifaddrs* a = list; a; a = a->ifa_next) {
    // An interface can be listed without an address; such an entry says nothing about IPv4 or
    // IPv6.
    if (!a->ifa_addr) continue;
    const int family = a->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    const unsigned flags = a->ifa_flags;
    if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

NetworkReachability DeviceServices::InternetReachability() {
  if (State().reachabilityOverride) return *State().reachabilityOverride;
  ifaddrs* list = nullptr;
  // A failed query counts as no network.
  if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability r = ReachabilityOf(list);
  ::freeifaddrs(list);
  return r;
}

void DeviceServices::SetReachabilityOverride(std::optional<NetworkReachability> value) {
  State().reachabilityOverride = value;
}

bool DeviceServices::IsWebAddress(const std::string& url) {
  std::size_t rest;
  if (StartsWithIgnoreCase(url, "http://"))
    rest = 7;
  else if (StartsWithIgnoreCase(url, "https://"))
    rest = 8;
  else
    return false;
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
  for (char c : url) {
    // Where char is signed, UTF-8 bytes above 0x7f would be negative and be taken for control
    // characters without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

bool DeviceServices::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    LogWarning("OpenURL: refused an address that is not http or https");
    return false;
  }
  if (State().browserOverride) {
    auto browser = State().browserOverride;  // it may replace itself
    return browser(url);
  }
  const std::string& program = State().opener;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener gets an empty standard input instead of sharing this process's.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // argv needs writable strings, so both are copied; the copies outlive the spawn call.
  std::string arg0 = program;
  std::string arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  int rc = program.find('/') == std::string::npos
               ? ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ)
               : ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The spawn functions return the error number directly, and on failure there is no child to wait
  // for.
  if (rc != 0) {
    LogWarning("OpenURL: cannot start the browser opener " + program);
    return false;
  }
  // Reap the opener when it ends so it leaves no zombie; the frame does not wait for it.
  std::thread([pid] {
    int status = 0;
    // A wait interrupted by a signal is repeated; any other outcome ends the thread.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

void DeviceServices::SetBrowserOpener(std::string program) {
  // An empty name restores the default opener.
  State().opener = program.empty() ? std::string(DEFAULT_BROWSER_OPENER) : std::move(program);
}

const std::string& DeviceServices::BrowserOpener() { return State().opener; }

void DeviceServices::SetBrowserOverride(std::function<bool(const std::string& url)> browser) {
  State().browserOverride = std::move(browser);
}

void DeviceServices::Quit() { Application::Quit(); }

}  // namespace engine
