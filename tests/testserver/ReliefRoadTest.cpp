// The relief fund by clicks against the test server: the claim and its limits (gold at the
// limit, claims used up), the offers by VIP level, a payment while the window is open, a
// refused claim re-read by one sync under the cover, an unreadable answer and the cover's
// countdown.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/PlayerDataGLOBAL.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/ReliefFundWnd.h"
#include "rewards/ReliefFundWndController.h"
#include "rewards/ReliefPaymentWndController.h"
#include "tables/ZR_PayBaseConfig.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/PaidRoadFixture.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "vip/VIPWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using Next = testserver::WebApi::NextReliefAnswer;

constexpr const char* kDevice = "999RELIEFROAD";
constexpr const char* kClaim = "ReliefFundWnd/AniMove/LeftInfos/ActiveBtn";
constexpr const char* kInactive = "ReliefFundWnd/AniMove/LeftInfos/UnActive";
constexpr const char* kCount = "ReliefFundWnd/AniMove/LeftInfos/UpTips/Count";
constexpr const char* kCover = "ReliefFundWnd/AniMove/LeftInfos/ActiveBtn/Cover";
constexpr const char* kCoverLabel = "ReliefFundWnd/AniMove/LeftInfos/ActiveBtn/Cover/Label";
constexpr const char* kItem2Type1 = "ReliefFundWnd/AniMove/RightInfos/Item2/Type1";
constexpr const char* kItem2Type2 = "ReliefFundWnd/AniMove/RightInfos/Item2/Type2";
constexpr const char* kItem3 = "ReliefFundWnd/AniMove/RightInfos/Item3";

std::vector<std::string>& Seen() {
  static std::vector<std::string> seen;
  return seen;
}

// Records the cover's showing and hiding, and the centre toasts.
class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float, bool, TimeOutCallback) override { Seen().push_back("cover"); }
  void HideWnd() override { Seen().push_back("uncover"); }
};
class RecTips : public SystemTipsWndController {
 public:
  void ShowCenterWordTips(float, const std::string& content) override { Seen().push_back("tips " + content); }
};

class ReliefRoadTest : public PaidRoadFixture {
 protected:
  ReliefRoadTest() : PaidRoadFixture("fishreliefroad", kDevice) {}
  // In the lobby with this VIP level, gold and claims made today on both sides.
  void Lobby(int vip, std::int64_t gold, int claimed) {
    ToLobby();
    ASSERT_TRUE(mServer.Web().EditAccount(kDevice, [&](testserver::WebApi::Account& a) {
      a.player.mRoleVIPData.iLevel = vip;
      a.player.mRoleItemPackage.drDatas[1].iItemType = 1;
      a.player.mRoleItemPackage.drDatas[1].lItemCount = gold;
      a.player.mRoleReliefPayment.iGettedCount = claimed;
    }));
    PlayerData& p = *PlayerDataGLOBAL::mPlayerData;
    p.mRoleVIPData.iLevel = vip;
    p.mRoleReliefPayment.iGettedCount = claimed;
    p.mRoleChargeGift.iBuyedID = 0;
    PlayerDataGLOBAL::SetItemNum(1, gold);
    WaitingWndController::Install<RecWaiting>();
    SystemTipsWndController::Install<RecTips>();
    Seen().clear();
  }
  void Open() {
    ReliefPaymentWndController::Instance().ShowWnd(nullptr);
    ASSERT_TRUE(RunUntil([] { return ReliefFundWnd::Instance().isOpened(); })) << widgets::DumpTree();
  }
  std::size_t Sent(int action) {
    std::size_t n = 0;
    for (const auto& logged : mServer.Web().Log())
      if (logged.actionId == action) ++n;
    return n;
  }
  int ServerClaims() { return mServer.Web().FindAccount(kDevice)->player.mRoleReliefPayment.iGettedCount; }
  static int OfferShown() {
    int shown = 0;
    for (int k = 1; k <= 8; ++k)
      if (Shows(std::string(kItem3) + "/Type" + std::to_string(k))) shown = shown ? -1 : k;
    return shown;
  }
};

TEST_F(ReliefRoadTest, AClaimPaysAndTheCoverCountsDown) {
  Lobby(0, 100, 0);
  Open();
  EXPECT_EQ(Label(kCount), "[b][i]2[/i][/b]");
  EXPECT_TRUE(Shows(kClaim));
  EXPECT_FALSE(Shows(kInactive));
  EXPECT_TRUE(Shows(kCover));
  EXPECT_EQ(Label(kCoverLabel), "[b][i]10[/i][/b]");
  EXPECT_EQ(OfferShown(), 1);  // VIP 0 shows the VIP-1 offer
  EXPECT_TRUE(Shows(kItem2Type1));
  EXPECT_FALSE(Shows(kItem2Type2));
  for (int k = 0; k < 60 * 3 + 30; ++k) Tick();  // 3.5 s
  EXPECT_EQ(Label(kCoverLabel), "[b][i]7[/i][/b]");
  for (int k = 0; k < 60 * 7; ++k) Tick();
  EXPECT_FALSE(Shows(kCover));

  ASSERT_TRUE(widgets::Click(kClaim)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return Seen().size() >= 2; }));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"cover", "uncover"}));
  // Level 0's relief in the shipped table: 3,000 gold, now above the limit of 1,000.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 3100);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleReliefPayment.iGettedCount, 1);
  EXPECT_EQ(ServerClaims(), 1);
  EXPECT_EQ(Label(kCount), "[b][i]1[/i][/b]");
  EXPECT_FALSE(Shows(kClaim));
  EXPECT_TRUE(Shows(kInactive));
  // Gold at or above the limit: toast 111, nothing sent.
  Seen().clear();
  PlayerDataGLOBAL::SetItemNum(1, 1000);
  ReliefFundWndController::Instance().OnGet();
  EXPECT_EQ(Seen().size(), 1u);
  EXPECT_EQ(Sent(1014), 1u);
}

TEST_F(ReliefRoadTest, ClaimsUsedUpShowNoneLeft) {
  Lobby(0, 0, 2);
  Open();
  EXPECT_EQ(Label(kCount), "[b][i]0[/i][/b]");
  EXPECT_TRUE(Shows(kInactive));
  ReliefFundWndController::Instance().OnGet();
  Settle();
  ASSERT_EQ(Seen().size(), 1u);  // toast 110 (the count comes before the gold)
  EXPECT_EQ(Sent(1014), 0u);
}

TEST_F(ReliefRoadTest, OffersFollowTheVIPLevelAndAPayment) {
  Lobby(7, 0, 0);
  Open();
  EXPECT_EQ(OfferShown(), 8);  // VIP 7 and above: the VIP-8 offer
  ReliefFundWndController::Instance().OnClose();
  // The shipped VIP table ends at level 3: level 2 has a row and a level above it.
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 2;
  Open();
  EXPECT_EQ(OfferShown(), 3);
  EXPECT_TRUE(Shows(kClaim));
  // "Item3" opens the VIP window on the level above the own one.
  ASSERT_TRUE(widgets::Click(kItem3));
  EXPECT_EQ(VIPWndController::Instance().mVIPLevel, 3);
  VIPWndController::Instance().HideWnd();
  Settle();
  // A payment while the window is open: the gold it brought turns the claim off, and a
  // charge gift has now been bought.
  const auto* pays = ZR_PayBaseConfigManager::Instance().GetAllItem();
  ASSERT_TRUE(pays && !pays->empty());
  PlayerDataGLOBAL::SetItemNum(1, 50000);
  PlayerDataGLOBAL::PaySuccess(pays->front().PayID);
  EXPECT_FALSE(Shows(kClaim));
  EXPECT_TRUE(Shows(kInactive));
  EXPECT_TRUE(Shows(kItem2Type2));
}

TEST_F(ReliefRoadTest, ARefusedClaimSendsOneSyncUnderTheCover) {
  Lobby(0, 0, 0);
  Open();
  mServer.Web().SetNextReliefAnswer(Next::Error);
  ASSERT_TRUE(widgets::Click(kClaim)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return Seen().size() >= 2; }));
  Settle();
  // One cover, hidden only once, after the sync's answer.
  EXPECT_EQ(Seen(), (std::vector<std::string>{"cover", "uncover"}));
  EXPECT_EQ(Sent(1014), 1u);
  EXPECT_EQ(Sent(1013), 1u);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 0);
  EXPECT_TRUE(Shows(kClaim));
}

TEST_F(ReliefRoadTest, AnUnreadableAnswerGrantsNothing) {
  Lobby(0, 0, 1);
  Open();
  mServer.Web().SetNextReliefAnswer(Next::Unreadable);
  ASSERT_TRUE(widgets::Click(kClaim)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return Seen().size() >= 2; }));
  Settle();
  EXPECT_EQ(Seen(), (std::vector<std::string>{"cover", "uncover"}));
  EXPECT_EQ(Sent(1013), 0u);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 0);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleReliefPayment.iGettedCount, 1);
  EXPECT_EQ(Label(kCount), "[b][i]1[/i][/b]");
}

}  // namespace
}  // namespace testservertest
