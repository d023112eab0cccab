// The client at a colour ground's table of the test server: the function window's box-gift
// button opens the box gift window, whose two gifts are bought through the chooser and the
// test cash order and then booked on the client and on the server's account, each as a
// payment at its pay row's price.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/TestServer.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "testserver/PaidRoadFixture.h"
#include "vip/GroundBoxGiftWnd.h"

namespace testservertest {
namespace {

constexpr int kColourGround = 2;
constexpr const char* kDevice = "999BOXGIFTGROUND";
constexpr const char* kBoxBtn = "GroundBaseFunctionWnd/ColorBoxInfo/OpenBtn";
constexpr const char* kBuy1 = "GroundBoxGiftWnd/Common/Left/BuyBtn";
constexpr const char* kBuy1Done = "GroundBoxGiftWnd/Common/Left/BuyBtnDisable";
constexpr const char* kBuy2 = "GroundBoxGiftWnd/Common/Right/BuyBtn";
constexpr const char* kBuy2Done = "GroundBoxGiftWnd/Common/Right/BuyBtnDisable";
constexpr const char* kChooserOK = "ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn";
constexpr const char* kPayClose = "QX_WebViewCanvas/CashPayRoot/CloseBtn";

class BoxGiftGroundRoadTest : public PaidRoadFixture {
 protected:
  BoxGiftGroundRoadTest() : PaidRoadFixture("fishboxgiftground", kDevice) {}

  // The client enters the colour ground through the room phase and sits where the server
  // holds its seat.
  void EnterColourGround() {
    // The room prices shots by the client's tables, loaded now.
    mServer.SnapshotClientTables();
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    phase.QueryUserPos(kColourGround);
    ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
        << static_cast<int>(phase.Status()) << "\n"
        << widgets::DumpTree();
    ASSERT_EQ(phase.mGroundID, kColourGround);
    auto seat = mServer.Room().HeldSeat(PlayerDataGLOBAL::mPlayerData->mUserID);
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->groundID, kColourGround);
    EXPECT_TRUE(seat->seated);
  }
};

TEST_F(BoxGiftGroundRoadTest, TheFunctionWindowsBoxButtonBuysBothGiftsBookedOnBothSides) {
  ToLobby();
  EnterColourGround();
  ASSERT_TRUE(ClickWhenShown(kBoxBtn)) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kBuy1)) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kChooserOK)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return Orders().size() == 1 && Shows(kPayClose); })) << widgets::DumpTree();
  EXPECT_EQ(Orders()[0].payType, 7);
  EXPECT_EQ(Orders()[0].shopID, 1);
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[0].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([&] { return Orders()[0].collected && Shows(kBuy1Done); })) << widgets::DumpTree();
  EXPECT_FALSE(Shows(kBuy1));
  EXPECT_TRUE(Shows(kBuy2));
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleColorBoxGift.iBuyedIDs, (std::vector<std::int32_t>{1}));
  const auto account = mServer.Web().FindAccount(kDevice);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->player.mRoleColorBoxGift.iBuyedIDs, (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(account->player.mRoleColor_A_BoxGift.iBuyedIDs.empty());
  // A paid gift is a payment at its pay row's price on both sides.
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mTaskData.iExchargeTimes, 1);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mTaskData.iPayBigOnce, 99900);
  EXPECT_EQ(account->player.mTaskData.iExchargeTimes, 1);
  EXPECT_EQ(account->player.mTaskData.iPayBigOnce, 99900);

  // The right-hand gift: shop id 2 of the same kind.
  ASSERT_TRUE(ClickWhenShown(kBuy2)) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kChooserOK)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return Orders().size() == 2 && Shows(kPayClose); })) << widgets::DumpTree();
  EXPECT_EQ(Orders()[1].payType, 7);
  EXPECT_EQ(Orders()[1].shopID, 2);
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[1].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([&] { return Orders()[1].collected && Shows(kBuy2Done); })) << widgets::DumpTree();
  const PlayerData& client = *PlayerDataGLOBAL::mPlayerData;
  const auto after = mServer.Web().FindAccount(kDevice);
  ASSERT_TRUE(after);
  EXPECT_EQ(client.mRoleColorBoxGift.iBuyedIDs, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(after->player.mRoleColorBoxGift.iBuyedIDs, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(client.mTaskData.iExchargeTimes, 2);
  EXPECT_EQ(client.mTaskData.iPayBigOnce, 499900);
  EXPECT_EQ(after->player.mTaskData.iExchargeTimes, client.mTaskData.iExchargeTimes);
  EXPECT_EQ(after->player.mTaskData.iPayBigOnce, client.mTaskData.iPayBigOnce);
  EXPECT_EQ(after->player.mRoleVIPData.iLevel, client.mRoleVIPData.iLevel);
  EXPECT_EQ(after->player.mRoleVIPData.lEXP, client.mRoleVIPData.lEXP);
  EXPECT_GE(client.mRoleVIPData.iLevel, 1);
  // The player is still at the table.
  EXPECT_EQ(RoomPlayPhase::Instance().Status(), RoomPlayPhase::PlayStatus::PLAY_ROOM);
}

}  // namespace
}  // namespace testservertest
