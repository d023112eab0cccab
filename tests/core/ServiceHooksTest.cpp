/*
 * Checks the wiring that InstallServiceHooks sets up by calling through the hook tables of the web
 * sender and the version manager. Each test installs the hooks itself and then looks at the other
 * side: the player's token, the room socket or the sender's URL.
 */
#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "game/ServiceHooks.h"
#include "update/ZR_VersionManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "support/EngineTest.h"

namespace {
class ServiceHooksTest : public engine::testing::EngineTest {};
}  // namespace

TEST_F(ServiceHooksTest, TheSenderReadsThePlayersToken) {
  InstallServiceHooks();
  auto& web = WebGLOBAL::GetHooks();
  PlayerDataGLOBAL::mToken = "tok";
  // Read in place from the player store, not copied at every request.
  ASSERT_TRUE(web.LoginTokenRef);
  EXPECT_EQ(&web.LoginTokenRef(), &PlayerDataGLOBAL::mToken);
  EXPECT_EQ(web.LoginTokenRef(), "tok");
  // The token is static, so it is emptied here rather than left to later tests.
  PlayerDataGLOBAL::mToken.clear();
}

TEST_F(ServiceHooksTest, CommonLogicOverARoomSocketThatIsNotPlayingAnswersFalse) {
  InstallServiceHooks();
  auto& web = WebGLOBAL::GetHooks();
  EXPECT_FALSE(web.IsRoomSocketPlaying());
  int calls = 0;
  // Starts as true, so the false below can only come from the callback.
  bool ok = true;
  web.SendRoomCommonLogic(1000, "{}", [&](const GLOBAL::Params& p) {
    ++calls;
    ok = std::any_cast<bool>(p.at(0));
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ok);
}

TEST_F(ServiceHooksTest, ThePackageControlLoginUrlBecomesTheSendersEndpoint) {
  InstallServiceHooks();
  ZR_VersionManager::GetHooks().SetWebURL("http://127.0.0.1:9/api/WebService/Handle");
  EXPECT_EQ(WebGLOBAL::mURL, "http://127.0.0.1:9/api/WebService/Handle");
}
