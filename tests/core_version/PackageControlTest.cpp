/*
 * Feeds JSON documents, encoded as UTF-16, to the version manager's package-control loader and
 * checks the values that reach the manager, the global settings, the shop switches and the
 * background window. The record is chosen by the bundle identifier followed by "+1200", with
 * "Default" as the fallback. The API address travels through a hook that the fixture points at its
 * own string, so "unset" there shows that no address was delivered. A readable document without a
 * matching record loads successfully and changes nothing, while a malformed or wrongly typed one
 * makes the load fail.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/GLOBAL.h"
#include "update/ZR_VersionManager.h"
#include "core_version/VersionTestSupport.h"
#include "lobby/BackgroundWnd.h"
#include "shop/ShopWndNewController.h"
#include "support/EngineTest.h"

namespace versiontest {
namespace {

class PackageControlTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Together with "+1200" this makes the key "com.test.fish+1200" used by the first test's
    // record.
    GLOBAL::BundleIdentifier = "com.test.fish";
    ZR_VersionManager::GetHooks().SetWebURL = [this](const std::string& url) { mWebURL = url; };
  }
  // Passes on the loader's verdict. The bom flag decides whether the bytes start with a byte order
  // mark; both forms must load.
  bool Load(const std::string& json, bool bom = true) {
    const std::string bytes = Utf16(json, bom);
    return Vm().LoadPackageControlFile(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
  ZR_VersionManager& Vm() { return ZR_VersionManager::Instance(); }
  std::string mWebURL = "unset";
};

TEST_F(PackageControlTest, ThePackagesOwnRecordIsAppliedWholeAndDefaultIsNotLookedAt) {
  ASSERT_TRUE(Load(R"({"mPackageControlInfo":{
    "Default":{"State":5,"NeedUpdate":true,"VistorLogin":true,"IsKBZPayOpen":true,"SourceURL":"http://d/"},
    "com.test.fish+1200":{"InviteType":2,"NoticeURL":"http://n/","PhoneLogin":true,"LoginURL":"http://api/",
      "NewVersionURL":"http://v/app","SourceURL":"http://res/","IsCodaPayOpen":true,"IsOKDollarOpen":true,
      "StateWord":"w","PolicyURL":"http://p/","FacebookShareGoToURL":"http://g/","FacebookShareURLFormat":"f{0}",
      "IsShowFestivalEffect":true,"AdMobUnitID":"ad-1"}}})"));
  // Default holds State 5 and NeedUpdate true, so 0 and false here show that its members do not
  // fill the gaps of the package's own record.
  EXPECT_EQ(Vm().mPackageState, 0);
  EXPECT_FALSE(Vm().mNeedUpdate);
  // Not a member of the record: it follows from NewVersionURL being non-empty.
  EXPECT_TRUE(Vm().mHaveNewVersion);
  EXPECT_EQ(Vm().mNewVersionURL, "http://v/app");
  EXPECT_EQ(Vm().mServerSourceURL, "http://res/");
  EXPECT_EQ(Vm().mPackageStateWord, "w");
  EXPECT_EQ(mWebURL, "http://api/");
  EXPECT_EQ(GLOBAL::InviteCodeType, 2);
  EXPECT_EQ(GLOBAL::NoticeInfoURL, "http://n/");
  // Absent members take the record's defaults, not the start-up values.
  EXPECT_FALSE(GLOBAL::VistorLogin);
  EXPECT_TRUE(GLOBAL::PhoneLogin);
  EXPECT_FALSE(GLOBAL::FacebookLogin);
  EXPECT_EQ(GLOBAL::CONFIDENTIALITYAGREEMENT_URL, "http://p/");
  EXPECT_EQ(GLOBAL::FacebookShareGoToURL, "http://g/");
  EXPECT_EQ(GLOBAL::FacebookShareURLFormat, "f{0}");
  EXPECT_EQ(GLOBAL::AdMobUnitID, "ad-1");
  // Absent from the record, so it becomes false, although it is true when no record is applied, as
  // WithoutAMatchingRecordNothingChanges shows.
  EXPECT_FALSE(ShopWndNewController::WAVEPAY_OPEN);
  EXPECT_TRUE(ShopWndNewController::CODAPAY_OPEN);
  EXPECT_FALSE(ShopWndNewController::KBZPAY_OPEN);
  EXPECT_FALSE(ShopWndNewController::BLUEPLANET_OPEN);
  EXPECT_TRUE(ShopWndNewController::OKDOLLAR_OPEN);
  EXPECT_FALSE(ShopWndNewController::GOOGLEPAY_OPEN);
  EXPECT_TRUE(BackgroundWnd::IS_SHOW_FESTIVALEFFECT);
}

TEST_F(PackageControlTest, DefaultServesEveryOtherPackageAndKeysMatchIgnoringCase) {
  // The other package's State 9 must not be taken. The keys "mpackagecontrolinfo", "state" and
  // "needupdate" differ from the usual spelling only in case.
  ASSERT_TRUE(Load(R"({"mpackagecontrolinfo":{"com.other+1200":{"State":9},
    "Default":{"state":4,"NewVersionURL":"","needupdate":true}}})",
                   false));
  EXPECT_EQ(Vm().mPackageState, 4);
  EXPECT_TRUE(Vm().mNeedUpdate);
  EXPECT_FALSE(Vm().mHaveNewVersion);  // an empty address is no new version
}

TEST_F(PackageControlTest, WithoutAMatchingRecordNothingChanges) {
  for (const char* doc : {"null", "{}", R"({"mPackageControlInfo":{}})",
                          R"({"mPackageControlInfo":{"com.other+1200":{"State":1}}})"}) {
    SCOPED_TRACE(doc);
    // Finding no record is not an error, so the load reports success even for a bare null.
    EXPECT_TRUE(Load(doc));
    EXPECT_EQ(Vm().mPackageState, 0);
    EXPECT_TRUE(GLOBAL::VistorLogin);
    EXPECT_TRUE(ShopWndNewController::WAVEPAY_OPEN);
    EXPECT_EQ(mWebURL, "unset");
  }
}

TEST_F(PackageControlTest, ADocumentThatIsNotAPackageControlFileChangesNothing) {
  // Values are not converted between types: "1" is no State, 1 is no NeedUpdate and 5 is no
  // LoginURL. The number 4294967296 is 2^32, which would wrap to 0 in 32 bits and look like an
  // untouched state, so there the return value is the check that tells.
  for (const char* doc :
       {"", "{", "[1]", R"({"mPackageControlInfo":[]})", R"({"mPackageControlInfo":{"Default":7}})",
        R"({"mPackageControlInfo":{"Default":{"State":"1"}}})",
        R"({"mPackageControlInfo":{"Default":{"State":4294967296}}})",
        R"({"mPackageControlInfo":{"Default":{"NeedUpdate":1}}})",
        R"({"mPackageControlInfo":{"Default":{"LoginURL":5}}})"}) {
    SCOPED_TRACE(doc);
    EXPECT_FALSE(Load(doc));
    // The values are not reset between documents, so a change made by one of them would also fail
    // the later rounds.
    EXPECT_EQ(Vm().mPackageState, 0);
    EXPECT_FALSE(Vm().mNeedUpdate);
    EXPECT_EQ(mWebURL, "unset");
  }
}

}  // namespace
}  // namespace versiontest
