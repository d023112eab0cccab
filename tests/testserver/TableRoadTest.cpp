// The client at a table of the test server, in-process on ephemeral ports: after the visitor
// login it enters a classic ground through the room phase and plays with the server's fish.
// The engine's world is global, so one process holds one whole client; the other seats at the
// table are raw clients speaking the client's records over loopback.
// The leave, the way back and the re-logons: TableRoadLeaveTest.cpp.

#include "TableRoadKit.h"

namespace testservertest::tableroad {
namespace {

TEST_F(TableRoadTest, TheClientPlaysTheServersFishWithTwoMoreSeats) {
  ToLobby();
  // Fish born before the entry come with the scene: a formation and two single fish.
  for (int birth = 0; birth < 2; ++birth) Advance();
  ASSERT_EQ(ServerFish(0).size(), 5u);
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  IBaseRoom* table = phase.mCurrentRoom;
  const std::uint16_t me = phase.mMyChairID;
  // The fish the client rebuilt are the server's alive ones; the entry's waiting cover goes.
  ASSERT_TRUE(RunUntil([&] { return !ClientFish().empty(); }));
  EXPECT_EQ(ClientFish(), ServerFish(held.tableID));
  EXPECT_TRUE(RunUntil([] { return !Shows("WaitingWnd/AniObj"); }));

  // The HUD's coin label is the seat's coins; a shot takes its price off at once.
  const std::int64_t start = table->PlayerCoin(me);
  ASSERT_TRUE(RunUntil([&] { return Label(kOwnCoins) == GLOBAL::NumToShowString(start); }))
      << Label(kOwnCoins);
  const std::int64_t price = OwnShotPrice();
  ASSERT_GT(price, 0);
  ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
  EXPECT_TRUE(RunUntil([&] { return table->PlayerCoin(me) == start - price; })) << table->PlayerCoin(me);
  EXPECT_EQ(Label(kOwnCoins), GLOBAL::NumToShowString(start - price));
  const std::vector<std::uint32_t> ownBullets = LiveBullets(me);
  ASSERT_EQ(ownBullets.size(), 1u);

  // A second seat sits beside the client, a third across the table.
  RawSeat second, third;
  ASSERT_NO_FATAL_FAILURE(Join("999SECONDSEAT", 1, second));
  ASSERT_NO_FATAL_FAILURE(Join("999THIRDSEAT", 2, third));
  ASSERT_TRUE(NetWireUnits::IsOtherSide(third.chair, me)) << third.chair;
  ASSERT_TRUE(RunUntil([&] { return SeatTaken(second.chair) && SeatTaken(third.chair); }))
      << widgets::DumpTree();

  // The seat across rebuilds the live fish and the client's bullets from its join sync.
  CMD_S_FishSync fishSync;
  ASSERT_TRUE(fishSync.Bytes2Value(std::span<const std::uint8_t>(third.sync[1].payload), 0));
  std::vector<std::uint32_t> alive = fishSync.dwFishAliveObjIDs;
  std::sort(alive.begin(), alive.end());
  EXPECT_EQ(alive, ServerFish(held.tableID));
  CMD_S_BulletSync bulletSync;
  ASSERT_TRUE(bulletSync.Bytes2Value(std::span<const std::uint8_t>(third.sync[2].payload), 0));
  std::vector<std::uint32_t> synced;
  for (const CMD_S_Fire& fire : bulletSync.stFires)
    if (fire.dwBulletObjID != 0 && fire.wChair == me) {
      synced.push_back(fire.dwBulletObjID);
      EXPECT_EQ(fire.lCurFishCoin, start - price);
    }
  EXPECT_EQ(synced, ownBullets);
  EXPECT_EQ(bulletSync.dwBulletAliveObjIDs, ownBullets);

  // ... and places each fish where the client does at the same clock, turned half a turn
  // about its formation offset (the tables' offsets are the same on both sides). A fish's step
  // reads its group node as the group's step of the frame before left it: two frames at one
  // clock bring the client's fish and groups to the same moment.
  Frames(2, 0);
  const std::map<std::uint32_t, engine::Vector3> across = FishSeenFrom(third.chair, fishSync);
  std::vector<std::uint32_t> placed;
  for (const auto& [id, seen] : across) {
    placed.push_back(id);
    const ZR_Fish* fish = ZR_FishManager::Instance().GetFish(id);
    ASSERT_TRUE(fish) << id;
    const engine::Vector3 here = fish->CurrentPos();
    const engine::Vector3 offset = fish->mOffset;
    EXPECT_NEAR(seen.x - offset.x, offset.x - here.x, 1e-3) << id;
    EXPECT_NEAR(seen.y - offset.y, offset.y - here.y, 1e-3) << id;
    EXPECT_NEAR(seen.z, here.z, 1e-3) << id;
  }
  EXPECT_EQ(placed, ClientFish());

  // The seat across shoots: echoed to itself, its bullet flies on the client.
  const std::uint32_t shotID = roomtest::U32At(third.bulletID, 0);
  ASSERT_TRUE(
      third.room->Send(200, 300, Cat(Cat(third.bulletID, Le32(1)), std::vector<std::uint8_t>(20, 0))));
  EXPECT_EQ(third.room->NextIds(1), (std::vector<std::string>{"200/200"}));
  EXPECT_TRUE(RunUntil([&] { return ZR_BulletManager::Instance().GetBullet(shotID) != nullptr; }));

  // The client's next shot reaches it.
  ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
  EXPECT_EQ(third.room->NextIds(1), (std::vector<std::string>{"200/200"}));
  ASSERT_TRUE(RunUntil([&] { return table->PlayerCoin(me) == start - 2 * price; }));
  const std::int64_t beforeCatch = start - 2 * price;
  ASSERT_TRUE(RunUntil([&] { return Label(kOwnCoins) == GLOBAL::NumToShowString(beforeCatch); }));

  // The client's first bullet hits a live fish; with a catching seed the catch reaches both.
  const std::string diamonds = Label(kOwnDiamonds);
  const std::string cards = Label(kLockCards);
  const std::uint32_t target = ServerFish(held.tableID).front();
  ZR_Bullet* bullet = ZR_BulletManager::Instance().GetBullet(ownBullets.front());
  ASSERT_TRUE(bullet);
  table->C_Hit_Fish(*bullet, target);
  std::vector<testserver::HallPacket> caught;
  ASSERT_EQ(third.room->NextIds(1, &caught), (std::vector<std::string>{"200/201"}));
  CMD_S_Catch catchCmd;
  ASSERT_TRUE(catchCmd.Bytes2Value(std::span<const std::uint8_t>(caught[0].payload), 0));
  EXPECT_EQ(catchCmd.wChair, me);
  EXPECT_EQ(catchCmd.stCatch.dwFishObjID, target);
  ASSERT_GT(catchCmd.stCatch.lReceiveCoin, 0);
  EXPECT_EQ(catchCmd.lCurFishCoin, beforeCatch + catchCmd.stCatch.lReceiveCoin);
  EXPECT_TRUE(RunUntil([&] {
    const ZR_Fish* fish = ZR_FishManager::Instance().GetFish(target);
    return !fish || fish->IsDead();
  }));
  // The true coins at once; the HUD's coins, diamonds and cards wait for their flights.
  EXPECT_EQ(table->PlayerCoin(me), catchCmd.lCurFishCoin);
  EXPECT_EQ(Label(kOwnCoins), GLOBAL::NumToShowString(beforeCatch));
  EXPECT_EQ(Label(kOwnDiamonds), diamonds);
  EXPECT_EQ(Label(kLockCards), cards);
  // The flights show on the HUD: the coins of the catch, the diamonds and the card.
  auto flying = [&](const std::string& line) { return widgets::DumpTree().find(line) != std::string::npos; };
  const std::string coinFly =
      "GoldEffecPanel/GoldInit/Label UILabel \"" + std::to_string(catchCmd.stCatch.lReceiveCoin) + "\"";
  const std::string diamondFly = "GoldEffecPanel/DiamondInit/Label UILabel \"10\"";
  const std::string cardFly = "GoldEffecPanel/ItemFlyInit UISprite " + std::to_string(kLockCard);
  EXPECT_TRUE(RunUntil([&] { return flying(coinFly) && flying(diamondFly) && flying(cardFly); }))
      << widgets::DumpTree();
  EXPECT_EQ(Label(kOwnCoins), GLOBAL::NumToShowString(beforeCatch));
  EXPECT_TRUE(RunUntil([&] { return Label(kOwnCoins) == GLOBAL::NumToShowString(catchCmd.lCurFishCoin); }))
      << Label(kOwnCoins);
  EXPECT_TRUE(RunUntil([&] { return Label(kOwnDiamonds) == std::to_string(std::stoll(diamonds) + 10); }))
      << Label(kOwnDiamonds);
  EXPECT_TRUE(RunUntil([&] { return Label(kLockCards) == std::to_string(std::stoll(cards) + 1); }))
      << Label(kLockCards);
  EXPECT_TRUE(RunUntil([&] { return !flying(coinFly) && !flying(diamondFly) && !flying(cardFly); }))
      << widgets::DumpTree();

  // The seat across hits a live fish: the fish dies on the client; the drop is its own.
  const std::uint32_t other = ServerFish(held.tableID).front();
  ASSERT_TRUE(
      third.room->Send(200, 301, Cat(Cat(Le32(shotID), Le32(other)), std::vector<std::uint8_t>(12, 0))));
  EXPECT_EQ(third.room->NextIds(2), (std::vector<std::string>{"200/201", "200/232"}));
  EXPECT_TRUE(RunUntil([&] {
    const ZR_Fish* fish = ZR_FishManager::Instance().GetFish(other);
    return !fish || fish->IsDead();
  }));
  const std::vector<std::uint32_t> after = ServerFish(held.tableID);
  EXPECT_EQ(std::count(after.begin(), after.end(), other), 0);

  // The seat beside closes its socket: the client and the seat across free its chair. The
  // hall keeps its hold for a while, for a re-logon.
  second.room->Close();
  EXPECT_TRUE(RunUntil([&] { return !SeatTaken(second.chair); }));
  auto kept = mServer.Room().HeldSeat(second.user);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->seated);
  ExpectFreed(*third.room, second);
}

}  // namespace
}  // namespace testservertest::tableroad
