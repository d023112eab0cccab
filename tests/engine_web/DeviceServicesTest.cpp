/*
 * Checks how network reachability is read from interface lists, and how web addresses are handed
 * to an external opener. The lists are built by hand and linked like those of getifaddrs, so no
 * result depends on the machine's network. For the opener, the fixture writes a small shell script
 * that logs its arguments; it runs as a process of its own, so cases poll the log for finished
 * records before they compare. The desktop web view goes through the same opener, and its events
 * come when a frame runs.
 */
#include "engine/DeviceServices.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Engine.h"
#include "engine/FakeWebViewHost.h"
#include "engine/WebView.h"
#include "support/EngineTest.h"

namespace {

using engine::DeviceServices;
using engine::NetworkReachability;
using namespace std::chrono_literals;

// One entry of an interface list built by hand.
struct FakeInterface {
  // Large enough for an address of any family. Only the family is filled in, and the rest stays
  // zero.
  sockaddr_storage addr{};
  ifaddrs entry{};
  FakeInterface(const char* name, int family, unsigned flags) {
    addr.ss_family = static_cast<sa_family_t>(family);
    entry.ifa_name = const_cast<char*>(name);
    entry.ifa_flags = flags;
    // The entry points into its own object, so a copied or moved FakeInterface would still point
    // at the old one's address. A negative family stands for an interface without an address,
    // which getifaddrs reports as a null pointer.
    entry.ifa_addr = family < 0 ? nullptr : reinterpret_cast<sockaddr*>(&addr);
  }
};

NetworkReachability ReachabilityOfList(std::vector<FakeInterface>& list) {
  // Written as i + 1 < size because size() - 1 would wrap round for an empty list. The last entry
  // keeps the null link it was initialised with, which ends the chain.
  for (std::size_t i = 0; i + 1 < list.size(); ++i) list[i].entry.ifa_next = &list[i + 1].entry;
  return DeviceServices::ReachabilityOf(list.empty() ? nullptr : &list[0].entry);
}

TEST(DeviceReachabilityTest, OnlyAnUpNonLoopbackInterfaceWithAnAddressCounts) {
  // Both flags are needed to count: the eth0 row with IFF_RUNNING alone and the wlan0 row with
  // IFF_UP alone are expected to be unreachable.
  constexpr unsigned UP = IFF_UP | IFF_RUNNING;
  struct Case {
    const char* what;
    std::vector<std::tuple<const char*, int, unsigned>> interfaces;
    NetworkReachability expected;
  };
  const Case cases[] = {
      {"no interfaces", {}, NetworkReachability::NotReachable},
      {"loopback only",
       {{"lo", AF_INET, UP | IFF_LOOPBACK}, {"lo", AF_INET6, UP | IFF_LOOPBACK}},
       NetworkReachability::NotReachable},
      {"interface down",
       {{"lo", AF_INET, UP | IFF_LOOPBACK}, {"eth0", AF_INET, IFF_RUNNING}},
       NetworkReachability::NotReachable},
      {"up without carrier", {{"wlan0", AF_INET, IFF_UP}}, NetworkReachability::NotReachable},
      {"link layer entry only", {{"eth0", AF_PACKET, UP}}, NetworkReachability::NotReachable},
      {"no address", {{"eth0", -1, UP}}, NetworkReachability::NotReachable},
      {"IPv4 up",
       {{"lo", AF_INET, UP | IFF_LOOPBACK}, {"eth0", AF_INET, UP}},
       NetworkReachability::ReachableViaLocalAreaNetwork},
      {"IPv6 up", {{"wlan0", AF_INET6, UP}}, NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<FakeInterface> list;
    // Without the reserve, growing the vector would move the entries and leave their address
    // pointers aimed at freed memory.
    list.reserve(c.interfaces.size());
    for (auto& [name, family, flags] : c.interfaces) list.emplace_back(name, family, flags);
    EXPECT_EQ(ReachabilityOfList(list), c.expected);
  }
}

class DeviceServicesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Process id and case name together give each case its own directory, so cases run side by
    // side do not write to one log.
    mDir = std::filesystem::temp_directory_path() /
           ("opener-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a directory under the same name; its old log would be
    // counted as fresh calls.
    std::filesystem::remove_all(mDir);
    std::filesystem::create_directories(mDir);
    mLog = mDir / "calls.log";
    // The stand-in browser writes its argument count and arguments, one record a call.
    const auto script = mDir / "opener";
    // The temporary stream closes at the end of this statement, which matters because Linux
    // refuses to execute a file still open for writing. The script writes "end" last, so a record
    // with that line is complete.
    std::ofstream(script) << "#!/bin/sh\n"
                          << "{ echo \"argc=$#\"; for a in \"$@\"; do echo \"arg=$a\"; done; echo end; } >> '"
                          << mLog.string() << "'\n";
    // A file made by a stream has no execute permission, and the opener could not be started
    // without it.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    DeviceServices::SetBrowserOpener(script.string());
  }
  void TearDown() override {
    EngineTest::TearDown();
    std::filesystem::remove_all(mDir);
  }

  // Waits (bounded) until the opener has written n records, and returns the log.
  std::string WaitForCalls(int n) {
    // The opener runs on its own time, so the log is read again every 10 ms for up to 3 s. On a
    // timeout the text so far is returned, and the caller's comparison fails showing it.
    const auto end = std::chrono::steady_clock::now() + 3s;
    std::string text;
    while (std::chrono::steady_clock::now() < end) {
      // Until the first call the log does not exist; the stream then fails to open and the text
      // stays empty, which counts as no records.
      std::ifstream in(mLog);
      std::stringstream ss;
      ss << in.rdbuf();
      text = ss.str();
      int records = 0;
      for (std::size_t p = 0; (p = text.find("end\n", p)) != std::string::npos; p += 4) ++records;
      if (records >= n) return text;
      std::this_thread::sleep_for(10ms);
    }
    return text;
  }

  std::filesystem::path mDir, mLog;
};

TEST_F(DeviceServicesTest, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
  // The address holds a command substitution, a separator, backticks, both kinds of quotes, a pipe
  // and spaces. A shell on the way would run the touch and create the file looked for below, and
  // splitting at spaces would raise argc above 1.
  const std::string url =
      "https://pay.example/p?a=1&b=$(touch " + (mDir / "pwned").string() + ");`id` 'q\" | x";
  EXPECT_TRUE(DeviceServices::OpenURL(url));
  std::string log = WaitForCalls(1);
  EXPECT_EQ(log, "argc=1\narg=" + url + "\nend\n");
  EXPECT_FALSE(std::filesystem::exists(mDir / "pwned"));
}

TEST_F(DeviceServicesTest, OnlyHttpAndHttpsAddressesAreOpened) {
  // Besides other schemes, the list has addresses with no host, one starting with a dash that a
  // program could read as an option, and one with a line break after a valid beginning.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "intent://scan/#Intent;end", "",
                          "http://", "https:///path", "-http://x", "ftp://host/x", "http://host/\nsecond"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(DeviceServices::IsWebAddress(bad));
    EXPECT_FALSE(DeviceServices::OpenURL(bad));
  }
  // The scheme is matched without regard to case, and the address is passed on exactly as written.
  EXPECT_TRUE(DeviceServices::OpenURL("HTTP://Example.com/New"));
  // Only the accepted address ever reached the opener.
  EXPECT_EQ(WaitForCalls(1), "argc=1\narg=HTTP://Example.com/New\nend\n");
}

TEST_F(DeviceServicesTest, AMissingOpenerIsReportedNotFatal) {
  // Tried both as a full path and as a bare name to be searched for; a failed start comes back as
  // false from OpenURL itself.
  DeviceServices::SetBrowserOpener((mDir / "no-such-opener").string());
  EXPECT_FALSE(DeviceServices::OpenURL("https://example.com/"));
  DeviceServices::SetBrowserOpener("no-such-opener-on-path-0123");
  EXPECT_FALSE(DeviceServices::OpenURL("https://example.com/"));
}

TEST_F(DeviceServicesTest, SettingsResetBetweenCases) {
  DeviceServices::SetReachabilityOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(DeviceServices::InternetReachability(), NetworkReachability::NotReachable);
  ResetEverything();
  EXPECT_EQ(DeviceServices::BrowserOpener(), DeviceServices::DEFAULT_BROWSER_OPENER);
  DeviceServices::SetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(DeviceServices::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(DeviceServicesTest, QuitAsksTheApplicationToStop) {
  EXPECT_FALSE(engine::Application::quitRequested);
  // Quitting raises a flag and returns, so the caller goes on running afterwards.
  DeviceServices::Quit();
  EXPECT_TRUE(engine::Application::quitRequested);
}

// The desktop web view hands web pages to the same opener and refuses anything else.
TEST_F(DeviceServicesTest, TheDesktopWebViewOpensWebPagesAndClosesOnOthers) {
  // With no fake installed, this is the desktop view, which has no page of its own to show.
  auto view = engine::WebViewHost::Current().Create({});
  int closes = 0, errors = 0;
  view->onShouldClose = [&] {
    ++closes;
    return true;
  };
  view->onPageError = [&](const std::string&, int, const std::string&) { ++errors; };

  view->Load("file:///data/data/app/shared_prefs.xml");
  EXPECT_EQ(closes, 0);  // answered on the main thread by the pump, not inside Load
  Frames(1);
  EXPECT_EQ(closes, 1);

  view->Load("");  // an empty page loads nothing and stays until its owner closes it
  // Spaces and a semicolon in the address still make one argument. Neither this page nor the empty
  // one may ask to close, so the count stays at 1.
  view->Load("https://pay.example/order?id=7;rm -rf ~");
  Frames(1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(errors, 0);
  // The refused file address was loaded first, so it would head the log if it had reached the
  // opener.
  EXPECT_EQ(WaitForCalls(1), "argc=1\narg=https://pay.example/order?id=7;rm -rf ~\nend\n");

  DeviceServices::SetBrowserOpener((mDir / "gone").string());
  view->Load("https://pay.example/again");
  Frames(1);
  // A page that was allowed but could not be opened is reported as a page error, unlike a refused
  // address, which asks to close.
  EXPECT_EQ(errors, 1);
}

}  // namespace
