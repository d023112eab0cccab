// The client against the test server: charge gift packs 1 and 2 bought from the lobby's top-up
// gift button through the payment page, and the first novice task claimed in ground 1 over the
// room socket.

#include <string>

#include <gtest/gtest.h>

#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "room/RoomPlayPhase.h"
#include "tasks/NoviceTaskWndController.h"
#include "testserver/PaidRoadFixture.h"
#include "vip/ChargeGiftWnd.h"
#include "vip/ChargeGiftWndController.h"

namespace testservertest {
namespace {

constexpr const char* kDevice = "999CHARGEGIFTROAD";
constexpr const char* kPayClose = "QX_WebViewCanvas/CashPayRoot/CloseBtn";
constexpr const char* kTopUpBtn = "MainWnd/CenterRight/AniMove/MoveObj/TopupgiftbagBtn";
constexpr const char* kPackOK = "ChargeGiftNewWnd/AniMove/Type1/OKBtn/OKBtn";
constexpr const char* kPack2OK = "ChargeGiftNewWnd/AniMove/Type2/OKBtn/OKBtn";
constexpr const char* kChooserOK = "ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn";

class ChargeGiftRoadTest : public PaidRoadFixture {
 protected:
  ChargeGiftRoadTest() : PaidRoadFixture("fishchargegiftroad", kDevice) {}
  std::optional<testserver::WebApi::Account> Account() { return mServer.Web().FindAccount(kDevice); }
};

TEST_F(ChargeGiftRoadTest, PacksOneAndTwoAreBoughtFromTheLobbysButton) {
  ToLobby();
  ASSERT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleChargeGift.iBuyedID, 0);
  // The daily popup chain may have opened the pack already; else the lobby's button does.
  if (!ChargeGiftWnd::Instance().isShow()) {
    ASSERT_TRUE(ClickWhenShown(kTopUpBtn)) << widgets::DumpTree();
  }
  ASSERT_TRUE(RunUntil([] { return Shows("ChargeGiftNewWnd/AniMove/Type1"); })) << widgets::DumpTree();
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  // Its buttons act once the 0.1 s opening has passed.
  ASSERT_TRUE(RunUntil([] { return ChargeGiftWnd::Instance().mStatu == ChargeGiftWnd::STATU_READY; }));
  ASSERT_TRUE(ClickWhenShown(kPackOK)) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kChooserOK)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return !Orders().empty() && Shows(kPayClose); })) << widgets::DumpTree();
  EXPECT_EQ(Orders()[0].payType, 4);
  EXPECT_EQ(Orders()[0].shopID, 1);
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[0].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([] { return RewardGettedWndController::Instance().mWindow->isShow(); }))
      << widgets::DumpTree();
  // Booked on both sides: the next pack is pack 2.
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleChargeGift.iBuyedID, 1);
  EXPECT_EQ(Account()->player.mRoleChargeGift.iBuyedID, 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + 200000);
  EXPECT_TRUE(ChargeGiftWnd::Instance().isShow());
  RewardGettedWndController::Instance().OnClose();
  EXPECT_FALSE(ChargeGiftWnd::Instance().isShow());
  Settle();

  // Pack 2 follows in the second style; once it is bought the chain is over.
  ASSERT_TRUE(ClickWhenShown(kTopUpBtn)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return Shows("ChargeGiftNewWnd/AniMove/Type2"); })) << widgets::DumpTree();
  EXPECT_FALSE(Shows("ChargeGiftNewWnd/AniMove/Type1"));
  ASSERT_TRUE(RunUntil([] { return ChargeGiftWnd::Instance().mStatu == ChargeGiftWnd::STATU_READY; }));
  const std::int64_t gold2 = PlayerDataGLOBAL::ItemNum(1);
  ASSERT_TRUE(ClickWhenShown(kPack2OK)) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kChooserOK)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return Orders().size() == 2 && Shows(kPayClose); })) << widgets::DumpTree();
  EXPECT_EQ(Orders()[1].payType, 4);
  EXPECT_EQ(Orders()[1].shopID, 2);
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[1].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([] { return PlayerDataGLOBAL::mPlayerData->mRoleChargeGift.iBuyedID == 2 &&
                                   RewardGettedWndController::Instance().mWindow->isShow(); }))
      << widgets::DumpTree();
  EXPECT_EQ(Account()->player.mRoleChargeGift.iBuyedID, 2);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold2 + 500000);
  // Both sides raised the classic cannon to the pack's level and booked two payments.
  const PlayerData& client = *PlayerDataGLOBAL::mPlayerData;
  const PlayerData server = Account()->player;
  EXPECT_GE(client.mRoleClassicCannonLevel.iLevel, 8);
  EXPECT_EQ(server.mRoleClassicCannonLevel.iLevel, client.mRoleClassicCannonLevel.iLevel);
  EXPECT_EQ(client.mTaskData.iExchargeTimes, 2);
  EXPECT_EQ(server.mTaskData.iExchargeTimes, 2);
  EXPECT_EQ(server.mTaskData.iPayBigOnce, client.mTaskData.iPayBigOnce);
  EXPECT_EQ(server.mRoleVIPData.iLevel, client.mRoleVIPData.iLevel);
  RewardGettedWndController::Instance().OnClose();
  Settle();
  EXPECT_FALSE(Shows(kTopUpBtn)) << "the chain has no pack 3 in the shipped table";
}

TEST_F(ChargeGiftRoadTest, TheFirstNoviceTaskIsClaimedInGroundOne) {
  ToLobby();
  mServer.SnapshotClientTables();
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  phase.QueryUserPos(1);
  ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; })) << widgets::DumpTree();
  Settle();
  // Ten shots on the ground: the shipped first novice task is done.
  PlayerDataGLOBAL::mPlayerData->mTaskData.lGroundFire = 10;
  ASSERT_TRUE(PlayerDataGLOBAL::IsNoviceTaskCanGet(1));
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  std::optional<bool> answer;
  NoviceTaskWndController::Instance().OnGet([&answer](const GLOBAL::Params& p) {
    answer = !p.empty() && std::any_cast<bool>(p[0]);
  });
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); })) << widgets::DumpTree();
  EXPECT_TRUE(*answer);
  const TaskData_New& mine = PlayerDataGLOBAL::mPlayerData->mTaskData;
  EXPECT_EQ(mine.NoviceStage, 1);
  EXPECT_EQ(mine.NoviceGettedIDs, std::vector<std::int32_t>{1});
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + 1000);
  const TaskData_New server = Account()->player.mTaskData;
  EXPECT_EQ(server.NoviceStage, 1);
  EXPECT_EQ(server.NoviceGettedIDs, std::vector<std::int32_t>{1});
  // The server took the claim (in a room it travels as a common-logic command).
  bool logged = false;
  for (const auto& entry : mServer.Web().Log())
    if (entry.actionId == 1010) logged = entry.errorCode == 0;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace testservertest
