// The package-control file's API and notice addresses: only http and https addresses are
// taken; anything else (a local file above all) is refused and logged. A refused API address
// leaves the one in force, a refused notice address counts as none.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "update/ZR_VersionManager.h"
#include "core_version/VersionTestSupport.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

namespace versiontest {
namespace {

class PackageControlAddressTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GLOBAL::BundleIdentifier = "com.test.fish";
    ZR_VersionManager::GetHooks().SetWebURL = [this](const std::string& url) { mWebURL = url; };
    engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLog.emplace_back(text); });
  }
  void TearDown() override {
    engine::SetLogSink({});
    EngineTest::TearDown();
  }
  // Loads a record with the two addresses.
  void Load(const std::string& loginURL, const std::string& noticeURL) {
    const std::string json = R"({"mPackageControlInfo":{"Default":{"LoginURL":")" + loginURL +
                             R"(","NoticeURL":")" + noticeURL + R"("}}})";
    const std::string bytes = Utf16(json, true);
    ASSERT_TRUE(ZR_VersionManager::Instance().LoadPackageControlFile(
        std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
  }
  bool Logged(const std::string& part) const {
    for (const std::string& line : mLog)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::string mWebURL = "http://before/";
  std::vector<std::string> mLog;
};

TEST_F(PackageControlAddressTest, WebAddressesAreTaken) {
  Load("https://api.example/", "http://notice.example/board.json");
  EXPECT_EQ(mWebURL, "https://api.example/");
  EXPECT_EQ(GLOBAL::NoticeInfoURL, "http://notice.example/board.json");
  Load("HTTP://api2.example:8080/", "HTTPS://n.example/");
  EXPECT_EQ(mWebURL, "HTTP://api2.example:8080/");
  EXPECT_EQ(GLOBAL::NoticeInfoURL, "HTTPS://n.example/");
  EXPECT_TRUE(mLog.empty());
}

TEST_F(PackageControlAddressTest, OtherAddressesAreRefusedAndLogged) {
  for (const char* bad : {"file:///etc/passwd", "FILE://localhost/data/x.json", "/data/local/notice.json",
                          "ftp://host/x", "http:///no-host", "javascript:alert(1)"}) {
    SCOPED_TRACE(bad);
    mLog.clear();
    mWebURL = "http://before/";
    GLOBAL::NoticeInfoURL = "http://old-notice/";
    Load(bad, bad);
    EXPECT_EQ(mWebURL, "http://before/");  // the address in force stays
    EXPECT_EQ(GLOBAL::NoticeInfoURL, "");  // no notice board
    EXPECT_TRUE(
        Logged(std::string("Login address refused (not http or https), the previous one stays: ") + bad));
    EXPECT_TRUE(Logged(std::string("Notice address refused (not http or https): ") + bad));
  }
}

// An empty member stands as the file has it: no notice, and an empty API address.
TEST_F(PackageControlAddressTest, EmptyAddressesAreNotRefused) {
  Load("", "");
  EXPECT_EQ(mWebURL, "");
  EXPECT_EQ(GLOBAL::NoticeInfoURL, "");
  EXPECT_TRUE(mLog.empty());
}

}  // namespace
}  // namespace versiontest
