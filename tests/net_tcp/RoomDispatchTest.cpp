// Every message of the room server reaches its consumer, in arrival order, over one loopback
// connection; ids outside the table, unparsable payloads and other sockets' messages reach no
// one.

#include <algorithm>

#include "net/cmd/CMD_GR_LogonUserID.h"
#include "net/tcp/RoomSocketManager.h"
#include "net_tcp/RoomDispatchRows.h"
#include "net_tcp/SocketManagerFixture.h"

namespace tcptest {
namespace {

using EStatus = RoomSocketManager::EStatus;

// Connects the room manager to the loopback server once per test, then lets the test write packets
// as the server and compare the recorded calls.
class RoomDispatchTest : public SocketManagerTest {
 protected:
  RoomSocketManager& Room() { return RoomSocketManager::Instance(); }

  void SetUp() override {
    SocketManagerTest::SetUp();
    Room().Connect("127.0.0.1", mServer.Port());
    mConn = AcceptClient();
    ASSERT_TRUE(mConn);
    // Accepting on the server side is not enough: the manager turns Connected only while being
    // pumped.
    ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::Connected; }));
    // Forgets whatever connecting recorded, so that a test starts from an empty list.
    Calls().clear();
  }
  // Writes the rows, then waits until the calls they must cause have come and a little more.
  std::vector<std::string> Deliver(const std::vector<Row>& rows) {
    // Compared with the size of the whole record, so a second Deliver in one test needs Calls()
    // cleared first.
    std::size_t expected = 0;
    for (const auto& r : rows) {
      EXPECT_TRUE(mConn->Write(ServerPacket(r.mainID, r.subID, r.payload)));
      expected += r.calls.size();
    }
    EXPECT_TRUE(Pump([&] { return Calls().size() >= expected; }));
    // Catches calls that should not come. With rows that expect none, the wait above ends at once
    // and this is the only time they get to be handled.
    PumpFor(std::chrono::milliseconds(20));
    return Calls();
  }

  std::optional<Connection> mConn;
};

TEST_F(RoomDispatchTest, EachMessageReachesItsConsumerInArrivalOrder) {
  // Matches the chair in the cost exchange row of the special rows, so that its count is taken as
  // the player's own.
  RoomPlayPhase::Instance().mMyChairID = 2;
  CMD_S_Fire fire;
  fire.wChair = 3;
  fire.dwBulletObjID = 77;
  CMD_S_LotteryInfoChange lottery;
  lottery.iLotteryRewardFishNum = 12;
  lottery.lLotteryCumulativeNum = 3400;

  // Rows with an empty call list are sent like the others but must leave no trace. Several
  // undispatched ids carry a valid CMD_S_Fire payload, so a wrong route could not hide behind a
  // parse failure.
  std::vector<Row> rows = {
      R<CMD_GR_LogonSuccess>(1, 100, {}), R<CMD_GR_UpdateNotify>(1, 200, {}),
      R<tagUserInfoHead>(3, 100, {"GR_UserEnter"}), R<CMD_GR_UserScore>(3, 101, {"GR_UserScore"}),
      R<CMD_GR_UserStatus>(3, 102, {"GR_UserStatus"}), Empty(3, 103, {}, {0xFF}),
      R<CMD_GR_UserGameData>(3, 104, {}), R<CMD_S_GameScene>(100, 101, {"S_GameScene"}),
      Empty(100, 503, {"S_NoticeLeave"}, {0xFF}), R<CMD_S_GroundJackpot>(100, 600, {"S_GroundJackpot"}),
      R<CMD_S_Fire>(200, 200, {"S_Fire"}, fire), R<CMD_S_Catch>(200, 201, {"S_Catch"}),
      R<CMD_S_Bomb>(200, 202, {"S_Bomb"}), R<CMD_S_CannonIndex>(200, 203, {"S_CannonIndex"}),
      R<CMD_S_BulletID>(200, 205, {"S_BulletID"}), Empty(200, 206, {"S_TimeOut"}),
      R<CMD_S_UseSkill>(200, 207, {"S_UseSkill"}), R<CMD_S_GetSpecialPlay>(200, 208, {"S_GetSpecialPlay"}),
      R<CMD_S_LaserGun_Fire>(200, 209, {"S_LaserGun_Fire"}),
      R<CMD_S_LaserGun_Catch>(200, 210, {"S_LaserGun_Catch"}),
      R<CMD_S_DiceFish_Bet>(200, 211, {"S_DiceFish_Bet"}),
      R<CMD_S_UseItemKillFish>(200, 212, {"S_UseItemKillFish"}), R<CMD_S_Lottery>(200, 213, {"S_Lottery"}),
      R<CMD_S_LotteryStart>(200, 214, {"S_LotteryStart"}),
      R<CMD_S_OnGameRewardGet>(200, 215, {"S_OnGameRewardGet"}),
      R<CMD_S_LotteryInfoChange>(
          200, 216, {"RefreshLotteryInfo", "RefreshRedPoint", "RefreshNormalPanelBase"}, lottery),
      R<CMD_S_RoleLevelUp>(200, 217, {"S_OnRoleLevelUp"}),
      R<CMD_S_UserDataSync>(200, 218, {"S_OnUserDataSync"}),
      // Protocol ids that are not dispatched, and ids of no protocol.
      R<CMD_S_Fire>(200, 204, {}), R<CMD_S_Fire>(200, 229, {}), R<CMD_S_Fire>(2, 102, {}),
      R<CMD_S_Fire>(2, 200, {}), R<CMD_S_Fire>(1, 103, {}), R<CMD_S_Fire>(3, 1, {}),
      R<CMD_S_Fire>(100, 1, {}), R<CMD_S_Fire>(300, 152, {}), R<CMD_S_Fire>(200, 999, {}),
      R<CMD_S_Fire>(200, 200, {"S_Fire"}, fire),  // the last one: all before it were handled
  };
  // The special plays, matches and the mutual records, made apart to keep this file's compile
  // small, go in their place before the ids that are not dispatched.
  std::vector<Row> special = SpecialPlayAndMatchRows();
  // Finds 200/204, the first undispatched row. If it were gone, the special rows would land after
  // the closing S_Fire, which would then no longer show that all rows were handled.
  const auto notDispatched = std::find_if(rows.begin(), rows.end(), [](const Row& r) {
    return r.mainID == 200 && r.subID == 204;
  });
  rows.insert(notDispatched, special.begin(), special.end());
  // Joins the call lists in row order, so the comparison below checks order, duplicates and
  // absences together.
  std::vector<std::string> expected;
  for (const auto& r : rows) expected.insert(expected.end(), r.calls.begin(), r.calls.end());

  EXPECT_EQ(Deliver(rows), expected);
  // Guards the dereferences below; the values 3 and 77 show that the payload was decoded and not
  // just routed.
  ASSERT_TRUE(mRoom->mFire);
  EXPECT_EQ(mRoom->mFire->wChair, 3);
  EXPECT_EQ(mRoom->mFire->dwBulletObjID, 77u);
  const PlayerData& player = *PlayerDataGLOBAL::mPlayerData;
  EXPECT_EQ(player.mLotteryData.iRewardFishNum, 12);
  EXPECT_EQ(player.mLotteryData.lCumulativeNum, 3400);
  // The 9 comes from the special rows: chair 2 there equals mMyChairID, so the count was stored.
  EXPECT_EQ(player.mRoleBaseData.iCostExchangeCount, 9);
  // None of the unknown ids or unexpected messages may cost the connection.
  EXPECT_EQ(Room().Status(), EStatus::Connected);
}

// Only the last row is whole and for this socket, so a single S_Fire shows both that the others
// were dropped and that handling went on after them.
TEST_F(RoomDispatchTest, UnparsablePayloadsAndOtherSocketsReachNoOne) {
  auto fire = *CMD_S_Fire{}.ToBytes();
  auto status = *CMD_GR_UserStatus{}.ToBytes();
  // One byte short of a full record, the closest a payload can come to being valid while still
  // truncated.
  fire.pop_back();
  status.pop_back();
  const std::vector<Row> rows = {
      Empty(200, 200, {}, fire),      Empty(3, 102, {}, status),      Empty(200, 200, {}),
      Empty(100, 101, {}, {1, 2, 3}), Empty(200, 399, {}, {1, 2, 3}), R<CMD_S_Fire>(200, 200, {"S_Fire"}),
  };
  // The two events go straight into the service's queue with valid payloads, so nothing but their
  // socket id can keep them out. If either were let through, the list would hold more than one
  // S_Fire.
  const std::uint16_t held = Room().SocketID();
  for (std::uint16_t id : {static_cast<std::uint16_t>(held + 1), tcp::Common::INVALID_SOCKET_ID})
    Service().PushTCPEvent(
        std::make_unique<tcp::ReadEvent>(id, 200, 200, std::make_unique<Bytes>(*CMD_S_Fire{}.ToBytes())));
  EXPECT_EQ(Deliver(rows), std::vector<std::string>{"S_Fire"});
}

// Another chair's count changes nothing; the lottery counters need no lottery window and no
// room, and a missing player record is no crash.
TEST_F(RoomDispatchTest, CountersTakeOnlyTheOwnChairAndNeedNoWindow) {
  RoomPlayPhase::Instance().mMyChairID = 1;
  CMD_SCostExchangeCountChange other;
  // Chair 0 is not the player's chair 1, so the row expects no call and the count of 4 must not be
  // stored.
  other.wChair = 0;
  other.iCostExchangeCount = 4;
  CMD_S_LotteryInfoChange lottery;
  lottery.iLotteryRewardFishNum = 5;
  lottery.lLotteryCumulativeNum = 6;
  EXPECT_EQ(
      Deliver({R<CMD_SCostExchangeCountChange>(200, 235, {}, other),
               R<CMD_S_LotteryInfoChange>(
                   200, 216, {"RefreshLotteryInfo", "RefreshRedPoint", "RefreshNormalPanelBase"}, lottery)}),
      (std::vector<std::string>{"RefreshLotteryInfo", "RefreshRedPoint", "RefreshNormalPanelBase"}));
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iCostExchangeCount, 0);
  // The lottery counters carry no chair and are stored whatever seat the player holds.
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mLotteryData.lCumulativeNum, 6);

  // Deliver counts from the start of the record, so the three calls of the first round must go
  // before the second.
  Calls().clear();
  // From here on there is no player record to write to, yet the calls to the windows must still
  // come.
  PlayerDataGLOBAL::mPlayerData.reset();
  // Now the player's own chair, so the exchange row causes its one call; with the three of the
  // lottery row that makes 4.
  other.wChair = 1;
  EXPECT_EQ(
      Deliver({R<CMD_SCostExchangeCountChange>(200, 235, {"ExchangeWnd.CostExchangeCountChange"}, other),
               R<CMD_S_LotteryInfoChange>(
                   200, 216, {"RefreshLotteryInfo", "RefreshRedPoint", "RefreshNormalPanelBase"}, lottery)})
          .size(),
      4u);
}

}  // namespace
}  // namespace tcptest
