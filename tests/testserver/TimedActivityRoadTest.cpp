// The client in the lobby against the test server: the reward-video button plays an advert
// through the Android bridge fake and its reward is paid, and the cross-promotion button opens
// the other app, then claims its reward.

#include <string>

#include <gtest/gtest.h>

#include "engine/FakeAndroidBridge.h"
#include "engine/PlayerPrefs.h"
#include "game/SceneMain.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "tasks/HeroGameRewardWndController.h"
#include "tasks/RewardVideoWndController.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/PaidRoadFixture.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

constexpr const char* kDevice = "999TIMEDROAD";
constexpr const char* kVideoBtn = "MainWnd/CenterRight/AniMove/MoveObj/RewardVideoBtn";
constexpr const char* kHeroBtn = "MainWnd/TopLeft/AniMove/MoveObj/HeroGameOpenBtn";
constexpr const char* kVideoGet = "RewardVideoWnd/AniMove/GetBtn";
constexpr const char* kHeroGet = "HeroGameRewardWnd/AniMove/GetBtn";

class TimedActivityRoadTest : public PaidRoadFixture {
 protected:
  TimedActivityRoadTest() : PaidRoadFixture("fishtimedroad", kDevice) {}
};

TEST_F(TimedActivityRoadTest, TheLobbysVideoAndCrossPromotionButtonsPay) {
  engine::PlayerPrefs::DeleteKey(HeroGameRewardWndController::SAVEKEY_IS_OPEN_HERO_GAME);
  ToLobby();
  engine::FakeAndroidBridge& bridge = engine::FakeAndroidBridge::Install();
  bridge.AddStaticObject(SceneMain::ANDROID_ACTIVITY_CLASS, "currentActivity");

  // The reward video: its first reward, 2,000 gold, once the advert was watched.
  bridge.ScriptAnswer("JX_GoogleAdMob", {"Main", "JX_GoogleAdMobResult", "2|1"});
  std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  std::int64_t serverGold = ServerGold();
  ASSERT_TRUE(ClickWhenShown(kVideoBtn)) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kVideoGet)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(1) != gold; })) << widgets::DumpTree();
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + 2000);
  EXPECT_EQ(ServerGold(), serverGold + 2000);
  EXPECT_FALSE(RewardVideoWnd::Instance().isShow());
  // The rewards popup goes.
  ASSERT_TRUE(RunUntil([] { return RewardGettedWndController::Instance().mWindow->isShow(); }));
  RewardGettedWndController::Instance().OnClose();
  Settle();

  // The cross-promotion: "Open" starts the other app, the next press claims 10,000 gold.
  bridge.ScriptBool("JX_IsInstalledPackage", true);
  gold = PlayerDataGLOBAL::ItemNum(1);
  serverGold = ServerGold();
  ASSERT_TRUE(ClickWhenShown(kHeroBtn)) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kHeroGet)) << widgets::DumpTree();
  bool opened = false;
  for (const auto& c : bridge.Calls()) opened = opened || (c.method == "jxOpenPackage");
  EXPECT_TRUE(opened);
  EXPECT_TRUE(HeroGameRewardWnd::Instance().isShow());
  ASSERT_TRUE(ClickWhenShown(kHeroGet)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(1) != gold; })) << widgets::DumpTree();
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + 10000);
  EXPECT_EQ(ServerGold(), serverGold + 10000);
}

}  // namespace
}  // namespace testservertest
