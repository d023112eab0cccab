// The client against the test server: a new account left at ground-guide step 0 is sent from
// the enter-game sync into ground 1, where the first-shot guide shows and its shot sends step
// 1019; and a redeem code typed from the lobby's activity button is credited.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "room/RoomPlayPhase.h"
#include "tasks/ActivityWnd.h"
#include "tasks/GroundGuideWnd.h"
#include "testserver/PaidRoadFixture.h"
#include "widgets/UIInput.h"

namespace testservertest {
namespace {

// Two client runs share a fixture but differ in the server options they edit before the start. The
// first starts the client by hand, follows it into the ground and fires the guide's shot; the
// second goes through the lobby to the redeem panel and enters one code twice. Both compare what
// the client holds with the server's account, and use the server's request log to count what was
// sent.
constexpr const char* kGuideDevice = "999GUIDEROAD";
constexpr const char* kRedeemDevice = "999REDEEMROAD";
constexpr const char* kFireBtn = "GroundGuideWnd/FirstEnterClassic1GroundGuide/FireBtn";
constexpr const char* kMoreBtn = "MainWnd/DownCenter/AniMove/MoveObj/MoreBtn";
constexpr const char* kActivityBtn = "MainWnd/DownCenter/AniMove/MoveObj/MoreInfo/Obj/ActivityBtn";
constexpr const char* kOpenRedeem = "ActivityWnd/AniObj/Sheet1Panel/ExchangeBtn";
constexpr const char* kRedeemBtn = "ActivityWnd/ExchangePanel/AniObj/ExchangeBtn/ExchangeBtn";
constexpr const char* kCode = "HARBOUR2024";

class GuideRoadTest : public PaidRoadFixture {
 protected:
  GuideRoadTest() : PaidRoadFixture("fishguideroad", kGuideDevice) {}
  void EditOptions(testserver::TestServer::Options& options) override { options.web.newAccountGroundGuideStep = 0; }
};

TEST_F(GuideRoadTest, ANewAccountEntersGroundOneAndItsFirstShotSendsTheStep) {
  // The client is started step by step here instead of through ToLobby(), because this account is
  // taken to a ground and not left in the lobby.
  PrepareClient(mRoot, std::filesystem::path(FISH_BINARY_DIR) / "builtin", mDevice);
  CreateEntryObjects();
  Tick();
  GLOBAL::mPackageControlURL = mServer.Url(testserver::TestServer::PACKAGE_CONTROL_PATH);
  // Either button may come up first, so the wait accepts both, and kSure is clicked only if it is
  // there.
  ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
  if (Shows(kSure)) {
    ASSERT_TRUE(ClickWhenShown(kSure));
  }
  ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; })) << widgets::DumpTree();
  EXPECT_EQ(phase.mGroundID, 1);
  ASSERT_TRUE(RunUntil([] { return Shows(kFireBtn); })) << widgets::DumpTree();
  ASSERT_TRUE(widgets::PressAt(kFireBtn));
  // The pointer is let go straight away so that the press does not stay held during the waits
  // below.
  widgets::ReleasePointer();
  // There is no wait between the shot and these two checks: the client moves its own step and
  // hides the button without the server's answer. The server's copy is waited for afterwards.
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGroundGuideStep, 1);
  EXPECT_FALSE(Shows(kFireBtn));
  ASSERT_TRUE(RunUntil([&] {
    auto account = mServer.Web().FindAccount(kGuideDevice);
    return account && account->player.mRoleBaseData.iGroundGuideStep == 1;
  })) << widgets::DumpTree();
  // The stored step would look the same after a repeated request, so the log is counted to show
  // that one was sent.
  int sent = 0;
  for (const auto& entry : mServer.Web().Log())
    if (entry.actionId == 1019) ++sent;
  EXPECT_EQ(sent, 1);
}

class RedeemRoadTest : public PaidRoadFixture {
 protected:
  RedeemRoadTest() : PaidRoadFixture("fishredeemroad", kRedeemDevice) {}
  void EditOptions(testserver::TestServer::Options& options) override {
    // The code pays 25 of item type 2, the item whose count the test follows.
    options.web.redeemCodes[kCode] = {RewardItemBase(2, 25, false)};
  }
};

TEST_F(RedeemRoadTest, ACodeTypedFromTheLobbysActivityButtonIsCredited) {
  ToLobby();
  const std::int64_t diamonds = PlayerDataGLOBAL::ItemNum(2);
  // The activity button can be hidden in the "more" part of the menu, which is opened only when
  // the button does not show.
  if (!Shows(kActivityBtn)) {
    ASSERT_TRUE(ClickWhenShown(kMoreBtn)) << widgets::DumpTree();
  }
  ASSERT_TRUE(ClickWhenShown(kActivityBtn)) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kOpenRedeem)) << widgets::DumpTree();
  ActivityWnd::Instance().mExchangePanel.mCodeInput->SetValue(kCode);
  ASSERT_TRUE(widgets::Click(kRedeemBtn));
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(2) == diamonds + 25; })) << widgets::DumpTree();
  // The client's count has already risen; this looks at the server's side, where the code must be
  // marked as used for the account.
  auto account = mServer.Web().FindAccount(kRedeemDevice);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->redeemedCodes.count(kCode), 1u);
  ASSERT_TRUE(RunUntil([] { return RewardGettedWndController::Instance().mWindow->isShow(); })) << widgets::DumpTree();
  // Closing the rewards leaves the activity window open with its exchange panel shut, so the panel
  // has to be opened again for the second try.
  RewardGettedWndController::Instance().OnClose();
  EXPECT_FALSE(ActivityWnd::Instance().mExchangePanel.mShowState);
  EXPECT_TRUE(ActivityWnd::Instance().isShow());
  // The same code a second time: refused, nothing credited.
  ASSERT_TRUE(ClickWhenShown(kOpenRedeem));
  ActivityWnd::Instance().mExchangePanel.mCodeInput->SetValue(kCode);
  ASSERT_TRUE(widgets::Click(kRedeemBtn));
  // A refusal changes no balance that could be waited for. The log is watched instead until it
  // holds two entries of action 2101, the accepted one and the refused one, and Settle() then
  // gives the client time to take the reply.
  ASSERT_TRUE(RunUntil([&] {
    int answered = 0;
    for (const auto& entry : mServer.Web().Log())
      if (entry.actionId == 2101) ++answered;
    return answered == 2;
  }));
  Settle();
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), diamonds + 25);
  // After a refusal the panel stays open, unlike after the accepted code.
  EXPECT_TRUE(ActivityWnd::Instance().mExchangePanel.mShowState);
}

}  // namespace
}  // namespace testservertest
