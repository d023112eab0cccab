#pragma once
// What the client asks of the device: whether a network is up, opening an address in the
// system browser, and quitting.

#include <functional>
#include <optional>
#include <string>

struct ifaddrs;

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class DeviceServices {
 public:
  // NotReachable unless some interface other than loopback is up and running with an IPv4
  // or IPv6 address (or the override says otherwise).
  static NetworkReachability InternetReachability();
  // The same decision over a given interface list.
  static NetworkReachability ReachabilityOf(const ifaddrs* list);
  // Fixes the answer of InternetReachability (tests; a run against a loopback-only peer).
  static void SetReachabilityOverride(std::optional<NetworkReachability> value);

  // True for an "http://" or "https://" address (scheme in any case) with a host and no
  // control characters.
  static bool IsWebAddress(const std::string& url);
  // Opens a web address in the system browser: the opener program is started directly,
  // with the address as its one argument, never through a shell. Any other address is
  // refused. False when refused or when the opener could not be started. Never waits.
  static bool OpenURL(const std::string& url);
  // The opener program, looked up on PATH unless it holds a "/" (default "xdg-open").
  static void SetBrowserOpener(std::string program);
  static const std::string& BrowserOpener();
  // A stand-in browser (tests): it receives the checked address in place of the opener
  // program, and its answer is OpenURL's. Null puts the opener program back.
  static void SetBrowserOverride(std::function<bool(const std::string& url)> browser);
  static constexpr const char* DEFAULT_BROWSER_OPENER = "xdg-open";

  // Asks the application to quit at the end of the current frame loop.
  static void Quit();
};

}  // namespace engine
