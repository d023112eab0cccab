// The lobby's magic-hunt room window with the client at the test server's table of the
// magic-hunt ground: its enter button takes the player to the ground, leaving the ground by the
// function window's exit opens the window again after a new load of its reward configuration,
// and closing it then runs the lobby's callback; a payment made while it is open shows the
// player's numbers anew.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/TestServer.h"

#include <any>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "grounds/MagicHuntGroundRoom.h"
#include "grounds/MagicHuntGroundRoomWnd.h"
#include "grounds/MagicHuntGroundRoomWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "shop/CashPayDeal.h"
#include "testserver/PaidRoadFixture.h"

namespace testservertest {
namespace {

constexpr int kMagicHuntGround = 11;
constexpr int kMagicGold = 5;
constexpr const char* kDevice = "999MAGICHUNTROOMWND";
constexpr const char* kWnd = "MagicHuntGroundRoomWnd/";
constexpr const char* kFreeFireClose = "FreeFireStartTipsWnd/AniMove/CloseBtn";
constexpr const char* kGuidePass = "GroundGuideWnd/FirstEnterMagicHuntGroundGuide/Zone__";
constexpr const char* kPayClose = "QX_WebViewCanvas/CashPayRoot/CloseBtn";

class MagicHuntRoomWndRoadTest : public PaidRoadFixture {
 protected:
  MagicHuntRoomWndRoadTest() : PaidRoadFixture("fishmagichuntroomwnd", kDevice) {}

  // The magic-hunt reward configuration's loads the server answered.
  int ConfigLoads() {
    int n = 0;
    for (const testserver::WebApi::Logged& l : mServer.Web().Log()) {
      if (l.actionId != 39) continue;
      WebJson data = l.data;
      if (data.is_string()) data = WebJson::parse(data.get<std::string>(), nullptr, false);
      n += data.is_object() && data.value("ConfigID", 0) == 18;
    }
    return n;
  }
  static bool WindowShown() { return MagicHuntGroundRoomWnd::Instance().isShow(); }
};

TEST_F(MagicHuntRoomWndRoadTest, AVisitToTheGroundReopensTheWindowWhoseCloseReturnsToTheLobby) {
  ToLobby();
  // The ground asks for a unit of magic gold and its cannons start at level 5.
  auto ready = [](PlayerData& p) {
    p.mRoleItemPackage.drDatas[kMagicGold] = RoleItemBase(kMagicGold, 100, 0);
    p.mRoleClassicCannonLevel.iLevel = 10;
  };
  ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(),
                                        [&](testserver::WebApi::Account& a) { ready(a.player); }));
  ready(*PlayerDataGLOBAL::mPlayerData);
  mServer.SnapshotClientTables();

  int lobby = 0;
  MagicHuntGroundRoomWndController::Instance().ShowWnd([&lobby](const GLOBAL::Params&) { ++lobby; });
  ASSERT_TRUE(RunUntil(WindowShown)) << widgets::DumpTree();
  Settle();
  const int loads = ConfigLoads();
  EXPECT_GE(loads, 1);

  ASSERT_TRUE(ClickWhenShown(std::string(kWnd) + "FontPanel/EnterBtn/EnterBtn"));
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
      << static_cast<int>(phase.Status()) << "\n"
      << widgets::DumpTree();
  EXPECT_EQ(phase.mCurrentRoom, &MagicHuntGroundRoom::Instance());
  EXPECT_EQ(phase.mGroundID, kMagicHuntGround);
  auto seat = mServer.Room().HeldSeat(PlayerDataGLOBAL::mPlayerData->mUserID);
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->groundID, kMagicHuntGround);
  EXPECT_FALSE(WindowShown());
  // The day's first table offers the free auto fire and the ground's first entry its guide.
  for (int i = 0; i < 240; ++i) {
    if (Shows(kFreeFireClose)) widgets::Click(kFreeFireClose);
    if (Shows(kGuidePass)) widgets::Click(kGuidePass);
    Tick();
  }

  // Out through the function window's exit and its confirmation.
  ASSERT_TRUE(ClickWhenShown("GroundBaseFunctionWnd/SystemInfo/OpenBtn")) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("GroundBaseFunctionWnd/SystemInfo/Info/ExitBtn")) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("GroundExitSecondSureWnd/AniMove/BtnOk")) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] {
    return phase.Status() == RoomPlayPhase::PlayStatus::NONE_ROOM && WindowShown();
  })) << static_cast<int>(phase.Status())
      << "\n"
      << widgets::DumpTree();
  Settle();
  EXPECT_GT(ConfigLoads(), loads);
  EXPECT_EQ(lobby, 0);
  EXPECT_TRUE(Shows(std::string(kWnd) + "FontPanel/EnterBtn/EnterBtn"));

  ASSERT_TRUE(ClickWhenShown(std::string(kWnd) + "FontPanel/BackBtn/BackBtn"));
  EXPECT_FALSE(WindowShown());
  EXPECT_EQ(lobby, 1);
}

TEST_F(MagicHuntRoomWndRoadTest, APaymentWhileTheWindowIsOpenShowsTheNumbersAnew) {
  ToLobby();
  MagicHuntGroundRoomWndController::Instance().ShowWnd(nullptr);
  ASSERT_TRUE(RunUntil(WindowShown)) << widgets::DumpTree();
  Settle();
  const std::string tokens = std::string(kWnd) + "CenterPanel/MyInfo/MagicExchangeToken/Num";
  EXPECT_EQ(Label(tokens), "0");
  // Tokens reach the store without a refresh of their own; the payment's refresh shows them.
  PlayerDataGLOBAL::mPlayerData->mRoleItemPackage.drDatas[111] = RoleItemBase(111, 7, 0);
  Settle();
  EXPECT_EQ(Label(tokens), "0");

  std::optional<bool> paid;
  CashPayDeal::CashPay(
      ECashPay::Gold, 1,
      [&](const GLOBAL::Params& p) {
        const bool* ok = p.empty() ? nullptr : std::any_cast<bool>(&p[0]);
        paid = ok && *ok;
      },
      1);
  ASSERT_TRUE(RunUntil([&] { return Orders().size() == 1 && Shows(kPayClose); })) << widgets::DumpTree();
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[0].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([&] { return paid.has_value(); })) << widgets::DumpTree();
  EXPECT_TRUE(*paid);
  ASSERT_TRUE(RunUntil([&] { return Label(tokens) == "7"; })) << Label(tokens);
  EXPECT_TRUE(WindowShown());
}

}  // namespace
}  // namespace testservertest
