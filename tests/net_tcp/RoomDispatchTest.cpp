// Every message of the room server reaches its consumer, in arrival order, over one loopback
// connection; ids outside the table, unparsable payloads and other sockets' messages reach no
// one.

#include "net/cmd/CMD_GR_LogonUserID.h"
#include "net/tcp/RoomSocketManager.h"
#include "net_tcp/SocketManagerFixture.h"

namespace tcptest {
namespace {

using EStatus = RoomSocketManager::EStatus;

struct Row {
  std::uint16_t mainID, subID;
  Bytes payload;
  std::vector<std::string> calls;  // what the message must cause, in order
};

template <class T>
Row R(std::uint16_t mainID, std::uint16_t subID, std::vector<std::string> calls, T record = T{}) {
  auto bytes = record.ToBytes();
  EXPECT_TRUE(bytes.has_value()) << mainID << "/" << subID;
  return Row{mainID, subID, bytes.value_or(Bytes{}), std::move(calls)};
}
Row Empty(std::uint16_t mainID, std::uint16_t subID, std::vector<std::string> calls, Bytes payload = {}) {
  return Row{mainID, subID, std::move(payload), std::move(calls)};
}

class RoomDispatchTest : public SocketManagerTest {
 protected:
  RoomSocketManager& Room() { return RoomSocketManager::Instance(); }

  void SetUp() override {
    SocketManagerTest::SetUp();
    Room().Connect("127.0.0.1", mServer.Port());
    mConn = AcceptClient();
    ASSERT_TRUE(mConn);
    ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::Connected; }));
    Calls().clear();
  }
  // Writes the rows, then waits until the calls they must cause have come and a little more.
  std::vector<std::string> Deliver(const std::vector<Row>& rows) {
    std::size_t expected = 0;
    for (const auto& r : rows) {
      EXPECT_TRUE(mConn->Write(ServerPacket(r.mainID, r.subID, r.payload)));
      expected += r.calls.size();
    }
    EXPECT_TRUE(Pump([&] { return Calls().size() >= expected; }));
    PumpFor(std::chrono::milliseconds(20));
    return Calls();
  }

  std::optional<Connection> mConn;
};

TEST_F(RoomDispatchTest, EachMessageReachesItsConsumerInArrivalOrder) {
  RoomPlayPhase::Instance().mMyChairID = 2;
  CMD_S_Fire fire;
  fire.wChair = 3;
  fire.dwBulletObjID = 77;
  CMD_S_Main mainChair;
  mainChair.wMainChair = 2;
  CMD_SCostExchangeCountChange ownCount;
  ownCount.wChair = 2;
  ownCount.iCostExchangeCount = 9;
  CMD_S_LotteryInfoChange lottery;
  lottery.iLotteryRewardFishNum = 12;
  lottery.lLotteryCumulativeNum = 3400;

  const std::vector<Row> rows = {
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
      R<CMD_S_BossSummon>(200, 219, {"S_OnBossSummon"}),
      R<CMD_S_MermaidPlayFinish>(200, 220, {"S_OnMermaidPlayFinish"}),
      R<CMD_S_SeaRoverStart>(200, 221, {"S_SeaRoverStart"}),
      R<CMD_S_SeaRoverKillFish>(200, 222, {"S_SeaRoverKillFish"}),
      R<CMD_S_SeaRoverEnd>(200, 223, {"S_SeaRoverEnd"}),
      R<CMD_S_MysteriousTurntableStart>(200, 224, {"S_MysteriousTurntableStart"}),
      R<CMD_S_MysteriousTurntableEnd>(200, 225, {"S_MysteriousTurntableEnd"}),
      R<CMD_S_MysteriousBoxStart>(200, 226, {"S_MysteriousBoxStart"}),
      R<CMD_S_MysteriousBoxShake>(200, 227, {"S_MysteriousBoxShake"}),
      R<CMD_S_MysteriousBoxEnd>(200, 228, {"S_MysteriousBoxEnd"}),
      R<CMD_S_FishBorn>(200, 230, {"S_FishBorn"}), R<CMD_S_FishShoal>(200, 231, {"S_FishShoal"}),
      R<CMD_S_DropItem>(200, 232, {"S_DropItem"}), R<CMD_S_GetGroundScore>(200, 233, {"S_GroundScore"}),
      R<CMD_S_WarheadGuideKillFish>(200, 234, {"S_WarheadGuideKillFish"}),
      R<CMD_SCostExchangeCountChange>(200, 235, {"ExchangeWnd.CostExchangeCountChange"}, ownCount),
      R<CMD_S_GameStage>(200, 250, {"S_GameStage"}), R<CMD_S_FishSync>(200, 300, {"S_OnFishSync"}),
      R<CMD_S_BulletSync>(200, 301, {"S_OnBulletSync"}), R<CMD_S_PlayerSync>(200, 302, {"S_OnPlayerSync"}),
      R<CMD_S_BuffSync>(200, 303, {"S_OnBuffSync"}), Empty(200, 304, {"S_OnClientEndSync"}),
      R<CMD_S_CommonLogic>(200, 399, {"S_CommonLogic", "Waiting.HideWnd"}), Empty(200, 450, {"S_CTRL_Begin"}),
      R<CMD_S_CTRL_SuperKill>(200, 451, {"S_CTRL_Super_Kill"}), Empty(200, 500, {"S_CTRL_End"}),
      R<CMD_S_Main>(200, 601, {"Robot.OnMainChair:2"}, mainChair), Empty(200, 602, {}, {1, 2}),
      R<CMD_S_Match_Fire>(200, 800, {"S_Match_Fire"}), R<CMD_S_Match_Catch>(200, 801, {"S_Match_Catch"}),
      R<CMD_S_Match_Bomb>(200, 802, {"S_Match_Bomb"}),
      R<CMD_S_Match_UserDataSync>(200, 803, {"S_Match_UserDataSync"}),
      R<CMD_S_Match_SessionOver>(200, 804, {"S_Match_SessionOver"}),
      R<CMD_S_Match_AllUserDataSync>(200, 805, {"S_Match_AllUserDataSync"}),
      R<CMD_S_Mutual_Use_Face>(200, 900, {"S_Mutual_Use_Face"}),
      R<CMD_S_Mutual_Chat>(200, 901, {"S_Mutual_Chat"}),
      // Protocol ids that are not dispatched, and ids of no protocol.
      R<CMD_S_Fire>(200, 204, {}), R<CMD_S_Fire>(200, 229, {}), R<CMD_S_Fire>(2, 102, {}),
      R<CMD_S_Fire>(2, 200, {}), R<CMD_S_Fire>(1, 103, {}), R<CMD_S_Fire>(3, 1, {}),
      R<CMD_S_Fire>(100, 1, {}), R<CMD_S_Fire>(300, 152, {}), R<CMD_S_Fire>(200, 999, {}),
      R<CMD_S_Fire>(200, 200, {"S_Fire"}, fire),  // the last one: all before it were handled
  };
  std::vector<std::string> expected;
  for (const auto& r : rows) expected.insert(expected.end(), r.calls.begin(), r.calls.end());

  EXPECT_EQ(Deliver(rows), expected);
  ASSERT_TRUE(mRoom->mFire);
  EXPECT_EQ(mRoom->mFire->wChair, 3);
  EXPECT_EQ(mRoom->mFire->dwBulletObjID, 77u);
  const PlayerData& player = *PlayerDataGLOBAL::mPlayerData;
  EXPECT_EQ(player.mLotteryData.iRewardFishNum, 12);
  EXPECT_EQ(player.mLotteryData.lCumulativeNum, 3400);
  EXPECT_EQ(player.mRoleBaseData.iCostExchangeCount, 9);
  EXPECT_EQ(Room().Status(), EStatus::Connected);
}

TEST_F(RoomDispatchTest, UnparsablePayloadsAndOtherSocketsReachNoOne) {
  auto fire = *CMD_S_Fire{}.ToBytes();
  auto status = *CMD_GR_UserStatus{}.ToBytes();
  fire.pop_back();
  status.pop_back();
  const std::vector<Row> rows = {
      Empty(200, 200, {}, fire),      Empty(3, 102, {}, status),      Empty(200, 200, {}),
      Empty(100, 101, {}, {1, 2, 3}), Empty(200, 399, {}, {1, 2, 3}), R<CMD_S_Fire>(200, 200, {"S_Fire"}),
  };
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
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mLotteryData.lCumulativeNum, 6);

  Calls().clear();
  PlayerDataGLOBAL::mPlayerData.reset();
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
