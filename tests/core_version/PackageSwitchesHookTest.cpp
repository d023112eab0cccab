// The package-control record's shop and lobby switches reach the subsystems through a hook the
// wiring fills; without it the rest of the record is still taken and the switches stay.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core_version/VersionTestSupport.h"
#include "foundation/GLOBAL.h"
#include "lobby/BackgroundWnd.h"
#include "shop/ShopWndNewController.h"
#include "support/EngineTest.h"
#include "update/ZR_VersionManager.h"

namespace versiontest {
namespace {

class PackageSwitchesHookTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GLOBAL::BundleIdentifier = "com.test.fish";
    // Both switches start as false, so a true after loading can only come from the record.
    ShopWndNewController::CODAPAY_OPEN = false;
    BackgroundWnd::IS_SHOW_FESTIVALEFFECT = false;
  }
  bool Load(const std::string& json) {
    const std::string bytes = Utf16(json, true);
    return ZR_VersionManager::Instance().LoadPackageControlFile(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
  // InviteType does not pass through the package hook, which makes it the evidence that the record
  // was read when the hook is empty.
  static constexpr const char* kRecord =
      R"({"mPackageControlInfo":{"com.test.fish+1200":{"InviteType":3,"IsCodaPayOpen":true,"IsShowFestivalEffect":true}}})";
};

TEST_F(PackageSwitchesHookTest, TheWiringAppliesTheSwitches) {
  // The test fills no hook itself; it relies on the one already in place after set-up.
  ASSERT_TRUE(Load(kRecord));
  EXPECT_TRUE(ShopWndNewController::CODAPAY_OPEN);
  EXPECT_TRUE(BackgroundWnd::IS_SHOW_FESTIVALEFFECT);
}

TEST_F(PackageSwitchesHookTest, WithoutTheHookTheSwitchesStayAndTheRecordIsStillRead) {
  // Takes the hooks out and leaves empty ones, keeping the originals for the restore below.
  ZR_VersionManager::PackageHooks saved = std::exchange(ZR_VersionManager::GetPackageHooks(), {});
  // The result is held back until the hooks are restored: a failing ASSERT_TRUE returns from the
  // test at once and would leave them empty for later tests.
  const bool loaded = Load(kRecord);
  ZR_VersionManager::GetPackageHooks() = std::move(saved);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(GLOBAL::InviteCodeType, 3);
  EXPECT_FALSE(ShopWndNewController::CODAPAY_OPEN);
  EXPECT_FALSE(BackgroundWnd::IS_SHOW_FESTIVALEFFECT);
}

}  // namespace
}  // namespace versiontest
