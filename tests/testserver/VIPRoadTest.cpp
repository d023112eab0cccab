// The client in the lobby against the test server: the VIP day reward claimed from the
// lobby's VIP button, and the easy-upgrade gift of a ground still locked by cannon level
// bought through the payment page.

#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "game/SceneMain.h"
#include "engine/Engine.h"
#include "engine/FakeWebViewHost.h"
#include "lobby/MainWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/CashPayDeal.h"
#include "support/EngineTest.h"
#include "tasks/TaskWndController.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/PaidRoadFixture.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "vip/EasyUpGiftWnd.h"
#include "vip/EasyUpGiftWndController.h"
#include "vip/VIPWnd.h"
#include "vip/VIPWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using testserver::TestServer;

constexpr const char* kDevice = "999VIPROAD";
constexpr const char* kPayClose = "QX_WebViewCanvas/CashPayRoot/CloseBtn";
constexpr const char* kVIPBtn = "MainWnd/CenterLeft/AniMove/MoveObj/VIPBtn";
constexpr const char* kAskOK = "GroundNotOpenTipsWnd/MessageBox/NormalMsg1/BtnOk";
constexpr const char* kChooserOK = "ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn";
constexpr const char* kEasyUpOK = "EasyUpGiftNewWnd/AniMove/OKBtn/OKBtn";

class VIPRoadTest : public PaidRoadFixture {
 protected:
  VIPRoadTest() : PaidRoadFixture("fishviproad", kDevice) {}
  RoleVIPData ServerVIP() {
    auto account = mServer.Web().FindAccount(kDevice);
    return account ? account->player.mRoleVIPData : RoleVIPData{};
  }
};

TEST_F(VIPRoadTest, TheDayRewardIsClaimedFromTheLobbysVIPButton) {
  ToLobby();
  // VIP level 1 on both sides, as a payment would have left it.
  ASSERT_TRUE(mServer.Web().SetVIP(kDevice, 1, 0));
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 1;
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  ASSERT_TRUE(ClickWhenShown(kVIPBtn)) << widgets::DumpTree();
  EXPECT_EQ(VIPWndController::Instance().mVIPLevel, 1);
  // The centre page's day-reward button.
  VIPWnd& wnd = VIPWnd::Instance();
  wnd.mNotifyMsg.cmd = VIPWnd::BUTTON_LEFTGET;
  wnd.mNotifyMsg.arg1 = 1;
  wnd.SendMessage(&wnd.mNotifyMsg);
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(1) != gold; })) << widgets::DumpTree();
  // Level 1's day reward in the shipped table: 2,000 gold.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + 2000);
  EXPECT_NE(ServerVIP().lDayRewardGettedTime, 0);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleVIPData.lDayRewardGettedTime,
            SceneMain::Instance()->ServerTimeStamp());
  // Level 1's level reward is still to take.
  EXPECT_TRUE(VIPWndController::Instance().CheckRedPoint());
}

TEST_F(VIPRoadTest, ALockedGroundsEasyUpgradeIsBought) {
  ToLobby();
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 1;
  // Ground 2 needs cannon level 4; the player agrees to open it, and its unlock rule names
  // easy-upgrade gift 1.
  TaskWndController::Instance().GotoGround(2, nullptr);
  ASSERT_TRUE(ClickWhenShown(kAskOK)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return EasyUpGiftWnd::Instance().isShow(); })) << widgets::DumpTree();
  EXPECT_TRUE(Shows("EasyUpGiftNewWnd/AniMove/Type1"));
  ASSERT_TRUE(ClickWhenShown(kEasyUpOK)) << widgets::DumpTree();
  // The channel chooser, on its first open channel.
  ASSERT_TRUE(ClickWhenShown(kChooserOK)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return !Orders().empty() && Shows(kPayClose); })) << widgets::DumpTree();
  EXPECT_EQ(Orders()[0].payType, 5);
  EXPECT_EQ(Orders()[0].shopID, 1);
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[0].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([&] { return RewardGettedWndController::Instance().mWindow->isShow(); }))
      << widgets::DumpTree();
  EXPECT_EQ(PlayerDataGLOBAL::ClassicCannonLevel(), 8);  // the gift's CannonLv
  EXPECT_TRUE(GLOBAL::IsGroundOpen(2));
  // The popup's close answers the go-to-ground entry, and the gift's window goes.
  RewardGettedWndController::Instance().OnClose();
  EXPECT_FALSE(EasyUpGiftWnd::Instance().isShow());
}

}  // namespace
}  // namespace testservertest
