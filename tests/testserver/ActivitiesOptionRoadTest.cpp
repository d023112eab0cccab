// The client against a test server started with the activities option on the shipped content:
// the lobby's first entry opens the festival window with the content's gift, and after it the
// charge activity window, whose activities run from the server's start.

#include <gtest/gtest.h>

#include "tasks/FestivalActivityWnd.h"
#include "testserver/PaidRoadFixture.h"
#include "vip/ChargeActivityWnd.h"

namespace testservertest {
namespace {

constexpr const char* kDevice = "999ACTIVITIESON";
constexpr const char* kGet = "FestivalActivityWnd/GetBtn";
constexpr const char* kShare = "FestivalActivityWnd/FBShareBtn";
constexpr const char* kChargeClose = "ChargeActivityWnd/AniMove/CloseBtn/CloseBtn";

class ActivitiesOptionRoadTest : public PaidRoadFixture {
 protected:
  ActivitiesOptionRoadTest() : PaidRoadFixture("fishactivitieson", kDevice) {}
  void EditOptions(testserver::TestServer::Options& options) override { options.web.activitiesOn = true; }
};

TEST_F(ActivitiesOptionRoadTest, TheFirstEntryOpensTheFestivalAndThenTheChargeActivity) {
  ToLobby();
  FestivalActivityWnd& festival = FestivalActivityWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return festival.isShow(); })) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return festival.mStatu == 2; })) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kGet)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return festival.mStatu == 4; })) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kShare)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return !festival.isShow(); })) << widgets::DumpTree();

  ChargeActivityWnd& charge = ChargeActivityWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return charge.isOpened(); })) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return charge.mSheet1InfoPanel.mShownCount == 3; })) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kChargeClose)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return !charge.isOpened(); })) << widgets::DumpTree();
}

}  // namespace
}  // namespace testservertest
