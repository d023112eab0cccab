// The client at the magic-hunt ground's table of the test server: the ground is entered through
// the room phase, a catch's magic gold is shown in the function window only when its flight
// lands, and the dice play the server awards is played to a cash-out booked on both sides.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/TestServer.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "grounds/MagicHuntGroundRoom.h"
#include "minigames/DiceWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayer.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"
#include "testserver/PaidRoadFixture.h"
#include "testserver/TableSeats.h"

namespace testservertest {
namespace {

constexpr int kMagicHuntGround = 11;
constexpr int kMagicGold = 5;
constexpr std::int64_t kDropped = 30;
constexpr std::int64_t kStartGold = 100;
constexpr const char* kDevice = "999MAGICHUNTROAD";
constexpr const char* kFreeFireClose = "FreeFireStartTipsWnd/AniMove/CloseBtn";
constexpr const char* kGuidePass = "GroundGuideWnd/FirstEnterMagicHuntGroundGuide/Zone__";
constexpr const char* kMagicGoldLabel = "GroundBaseFunctionWnd/MagicHuntInfo/MoveObj/MyMagicGold/Num";

class MagicHuntRoadTest : public PaidRoadFixture {
 protected:
  MagicHuntRoadTest() : PaidRoadFixture("fishmagichuntroad", kDevice) {}

  void EditOptions(testserver::TestServer::Options& options) override {
    options.room.table.seed = 7;
    options.room.table.catchPercent = 100;
    options.room.table.dropEvery = 1;
    options.room.table.dropDiamonds = 0;
    options.room.table.dropMagicGold = kDropped;
    options.room.table.birthEveryMs = 300;
    options.room.table.diceWinPercent = 100;
  }

  std::uint32_t Me() const { return PlayerDataGLOBAL::mPlayerData->mUserID; }

  // The ground asks for a unit of magic gold: the account and the client's store get some, then
  // the client enters through the room phase.
  void EnterMagicHunt() {
    // The ground's cannons start at level 5: the player has them unlocked.
    auto ready = [](PlayerData& p) {
      p.mRoleItemPackage.drDatas[kMagicGold] = RoleItemBase(kMagicGold, kStartGold, 0);
      p.mRoleClassicCannonLevel.iLevel = 10;
    };
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(),
                                          [&](testserver::WebApi::Account& a) { ready(a.player); }));
    ready(*PlayerDataGLOBAL::mPlayerData);
    mServer.SnapshotClientTables();
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    phase.QueryUserPos(kMagicHuntGround);
    ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
        << static_cast<int>(phase.Status()) << "\n"
        << widgets::DumpTree();
    ASSERT_EQ(phase.mCurrentRoom, &MagicHuntGroundRoom::Instance());
    auto seat = mServer.Room().HeldSeat(Me());
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->groundID, kMagicHuntGround);
    EXPECT_TRUE(seat->seated);
    mTable = seat->tableID;
    // The day's first table offers the free auto fire, and the ground's first entry shows its
    // guide: the player passes both and fires by hand.
    for (int i = 0; i < 240; ++i) {
      if (Shows(kFreeFireClose)) widgets::Click(kFreeFireClose);
      if (Shows(kGuidePass)) widgets::Click(kGuidePass);
      Tick();
    }
    ASSERT_FALSE(Shows(kGuidePass)) << widgets::DumpTree();
  }

  // A shot of the own seat hits the server's first live fish.
  void CatchAFish() {
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    IBaseRoom* room = phase.mCurrentRoom;
    ASSERT_TRUE(RunUntil([&] { return !mServer.Room().AliveFish(kMagicHuntGround, mTable).empty(); }));
    // The test server seats everyone at cannon level 1; this ground's cannons start at its
    // lowest level, which the seat takes as the level button would.
    const int lowest = RoomPlayPhase::Instance().mGroundCfg->MinCannonLevel;
    ASSERT_TRUE(RoomSocketManager::Instance().Request_CMD_C_CannonLevel(lowest));
    OwnSeat()->mCannonLv = lowest;
    OwnSeat()->ChangeCannonCoin(lowest);
    const std::size_t before = ZR_BulletManager::Instance().mPlayerBulletList.size();
    ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
    ASSERT_TRUE(RunUntil([&] { return ZR_BulletManager::Instance().mPlayerBulletList.size() > before; }));
    ZR_Bullet* bullet = nullptr;
    for (const auto& b : ZR_BulletManager::Instance().mPlayerBulletList)
      if (b && b->mChair == phase.mMyChairID) bullet = ZR_BulletManager::Instance().GetBullet(b->mBulletObjID);
    ASSERT_TRUE(bullet);
    const auto alive = mServer.Room().AliveFish(kMagicHuntGround, mTable);
    ASSERT_FALSE(alive.empty());
    room->C_Hit_Fish(*bullet, alive.front());
  }

  static RoomPlayer* OwnSeat() {
    auto* room = dynamic_cast<BaseRoom*>(RoomPlayPhase::Instance().mCurrentRoom);
    return room->Player(RoomPlayPhase::Instance().mMyChairID);
  }
  std::uint16_t mTable = 0;
};

TEST_F(MagicHuntRoadTest, TheGroundIsEnteredAndADropOfMagicGoldIsCountedWhenItLands) {
  ToLobby();
  EnterMagicHunt();
  MagicHuntGroundRoom& room = MagicHuntGroundRoom::Instance();
  ASSERT_TRUE(RunUntil([] { return Label(kMagicGoldLabel) == "100"; })) << Label(kMagicGoldLabel);
  CatchAFish();
  // The drop is in the store at once and held back from the panel while it flies.
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(kMagicGold) == kStartGold + kDropped; }));
  EXPECT_EQ(room.mCacheMagicGoldNum, kDropped);
  EXPECT_EQ(Label(kMagicGoldLabel), "100");
  ASSERT_TRUE(RunUntil([&] { return room.mCacheMagicGoldNum == 0; }));
  EXPECT_EQ(Label(kMagicGoldLabel), "130");
  // The server booked the same drop for the seat.
  auto seated = mServer.Room().SeatedUser(kMagicHuntGround, mTable, RoomPlayPhase::Instance().mMyChairID);
  ASSERT_TRUE(seated);
  EXPECT_EQ(seated->dropped.at(kMagicGold), kDropped);
}

TEST_F(MagicHuntRoadTest, TheAwardedDiceGameIsWonAndCashedOutOnBothSides) {
  ToLobby();
  EnterMagicHunt();
  const std::uint16_t me = RoomPlayPhase::Instance().mMyChairID;
  auto seated = [&] { return mServer.Room().SeatedUser(kMagicHuntGround, mTable, me); };
  ASSERT_TRUE(seated());
  const std::int64_t coins = seated()->fishCoin;
  ASSERT_TRUE(mServer.Room().AwardDice(Me(), 400));
  ASSERT_TRUE(RunUntil([] { return DiceWndController::Instance().IsShow(); })) << widgets::DumpTree();
  EXPECT_FALSE(RoomPlayPhase::CanIFire());
  DiceWnd& wnd = DiceWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return wnd.mWndAniStatu == DiceWnd::STATE_CHOICE; }));
  ASSERT_TRUE(widgets::Click("DiceWnd/Panel2/ShuLiYouAnNiu/UpBtn"));
  // The server's roll wins: the reward doubles to 800 and the game waits for the next choice.
  ASSERT_TRUE(RunUntil([&] { return wnd.mWndAniStatu == DiceWnd::STATE_WIN_NEXT; }));
  EXPECT_EQ(wnd.mResultScore, 800);
  const std::int64_t before = PlayerDataGLOBAL::ItemNum(1);
  ASSERT_TRUE(widgets::Click("DiceWnd/Panel2/ExitBtn/ExitBtn"));
  EXPECT_FALSE(DiceWndController::Instance().IsShow());
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(1) == before + 800; }));
  EXPECT_TRUE(RunUntil([&] { return seated() && seated()->fishCoin == coins + 800; }));
  EXPECT_TRUE(RoomPlayPhase::CanIFire());
}

}  // namespace
}  // namespace testservertest
