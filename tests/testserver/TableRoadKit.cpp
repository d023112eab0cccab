// The fixture of the client's road at a table of the test server (TableRoadKit.h), compiled
// once.

#include "TableRoadKit.h"

namespace testservertest::tableroad {

void TableRoadTest::SetUp() {
  EngineTest::SetUp();
  mRoot = MakeTempDir("fishtableroad");
  ASSERT_FALSE(mRoot.empty());
  TestServer::Options options = LocalServerOptions();
  // A fixed seed keeps the tables' random choices the same from run to run.
  options.room.table.seed = 7;
  // A hit is a certain catch, which CatchAFish() needs to finish after a single shot.
  options.room.table.catchPercent = 100;
  options.room.table.dropEvery = 1;
  // The same step that Advance() adds to the clock, so one call is worth one birth.
  options.room.table.birthEveryMs = kBirthEveryMs;
  options.room.table.dropCardItemType = kLockCard;
  // The tables advance only when the test says so: what the client sees is then what the
  // server holds.
  options.room.tick = std::chrono::milliseconds(0);
  // The server's clock moves only by Advance(), one birth's time at a step.
  mClock = std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
               .count();
  // The server reads the time through this fixture's member, so the fixture must outlive the
  // running server; TearDown() stops it.
  options.room.clock = [this] { return mClock.load(); };
  std::string error;
  ASSERT_TRUE(mServer.Start(options, error)) << error;
  mServer.RunInBackground();
}

// The client goes down first while its server still answers, then the server stops, and only then
// is the folder deleted. The error code keeps a failed delete from throwing.
void TableRoadTest::TearDown() {
  ResetClientDevice();
  EngineTest::TearDown();
  mServer.Stop();
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

void TableRoadTest::ToLobby() {
  // A copy of the build's built-in data whose fish models take no collider (see kFishModel).
  std::error_code ec;
  // The copy is needed because the end of this method overwrites fish models, which must not touch
  // the build's own data.
  fs::copy(fs::path(FISH_BINARY_DIR) / "builtin", mRoot / "builtin", fs::copy_options::recursive, ec);
  ASSERT_FALSE(ec) << ec.message();
  PrepareClient(mRoot, mRoot / "builtin", "999TABLEDEVICE");
  // The marquee is created by hand from its layout, and skipped when the layout does not load.
  if (auto layout = engine::Resources::Load<engine::LayoutTemplate>("UI/WindowLayerBroadCast"))
    if (const engine::GameObject* marquee = layout->GetTemplate()) engine::Instantiate(*marquee);
  CreateEntryObjects();
  Frames(1);
  // Installed before the client can reach the lobby, so that the first showing is counted.
  mLobby = &MainWndController::Install<LobbyShown>();
  GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);
  ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
  if (Shows(kSure)) {
    ASSERT_TRUE(ClickWhenShown(kSure));
  }
  ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return mLobby->mShown > 0; })) << widgets::DumpTree();
  CloseDayFirstEntryWindows();
  // The client's tables are loaded: the room's rules are copied out of them here, on this
  // thread, rather than read from the server's.
  mServer.SnapshotClientTables();
  // The names of the fish models come from the type table, so this has to wait until the client
  // has loaded its tables. It still happens in the lobby, before the client enters a table.
  const auto* types = ZR_FishTypeCfgManager::Instance().GetAllItem();
  ASSERT_TRUE(types);
  // Each type is tried upright and inverted; a combination without a template name is skipped.
  for (const ZR_FishTypeCfg& type : *types)
    for (bool inverted : {false, true})
      if (auto name = ZR_FishTypeCfgManager::GetGroundFishTemplateName(type.FishType, inverted, false))
        WriteFile(mRoot / "builtin" / (*name + ".prefab"), kFishModel);
}

// The caller picks the game time per frame, but the limit is 20 seconds of real time. A larger dt
// therefore gets more game time into the same limit.
bool TableRoadTest::RunUntil(const std::function<bool()>& pred, double dt) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Tick(dt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool TableRoadTest::ClickWhenShown(const std::string& path) {
  return RunUntil([&] { return Shows(path) && widgets::Click(path); });
}

// Moves the clock by one birth and then lets the room act on it. The step is posted to the
// server's io context, where the room does its work, instead of being run on the test's thread.
void TableRoadTest::Advance() {
  // Must come before the posted step, or the room would find no time passed and have nothing due.
  mClock += kBirthEveryMs;
  std::atomic<bool> done{false};
  asio::post(mServer.Io(), [&] {
    mServer.Room().Advance();
    done = true;
  });
  for (int i = 0; i < 3000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Lists fish by their server ids and sorts them, so the result can be compared directly with
// ServerFish(). Dead fish still in the client's list are left out.
std::vector<std::uint32_t> TableRoadTest::ClientFish() {
  std::vector<std::uint32_t> ids;
  for (const ZR_Fish* f : ZR_FishManager::Instance().FishList())
    if (f && !f->IsDead()) ids.push_back(f->mServerID);
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<std::uint32_t> TableRoadTest::ServerFish(std::uint16_t table) {
  auto ids = mServer.Room().AliveFish(kClassicGround, table);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Seats the client through its own play phase and compares the outcome with the server's. The seat
// is handed back only at the very end, so held stays unchanged if an ASSERT fails on the way.
void TableRoadTest::EnterClassicGround(testserver::RoomServer::Held& held) {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  phase.QueryUserPos(kClassicGround);
  ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
      << static_cast<int>(phase.Status()) << "\n"
      << widgets::DumpTree();
  ASSERT_TRUE(phase.mCurrentRoom);
  auto seat = mServer.Room().HeldSeat(PlayerDataGLOBAL::mPlayerData->mUserID);
  ASSERT_TRUE(seat);
  EXPECT_TRUE(seat->seated);
  ASSERT_EQ(phase.mMyChairID, seat->chairID);
  ASSERT_EQ(seat->chairID, 0) << "the HUD paths name the first seat";
  held = *seat;
}

// Seats a second player without a client, packet by packet: web login, dispatch by the hall, logon
// to the room, sitting down, entering the game. Each answer is checked before the next request,
// and the open connection stays in seat.room.
void TableRoadTest::Join(const std::string& account, std::size_t seated, RawSeat& seat) {
  Reply login =
      Call(mServer.Port(), 4, {{"Account", account}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
  ASSERT_EQ(login.errorCode, 0u);
  // The web login does not hand over the id and dynamic password here; both are read from the
  // server's account and sent to the hall and the room.
  auto found = mServer.Web().FindAccount(account);
  ASSERT_TRUE(found);
  seat.user = found->player.mUserID;
  // Loaded by the first Join() and reused by later ones.
  if (!mSettings)
    mSettings = roomtest::tcp::TCPSettings::LoadFile(roomtest::tcp::Common::DefaultSettingsPath());
  ASSERT_TRUE(mSettings);
  roomtest::Peer hall(*mSettings, mServer.HallPort());
  ASSERT_TRUE(
      hall.Send(300, 102, Cat(Cat(Le32(seat.user), Wide(found->dynamicPass, 66)), Le32(kClassicGround))));
  auto dispatched = hall.Next();
  ASSERT_TRUE(dispatched);
  ASSERT_EQ(dispatched->subID, 152);
  // The hall's dispatch has already reserved a place, so table and chair are known before the room
  // connection opens.
  auto held = mServer.Room().HeldSeat(seat.user);
  ASSERT_TRUE(held);
  // The tests need this player at the client's own table; another table would make the packets
  // that follow meaningless.
  EXPECT_EQ(held->tableID, RoomPlayPhase::Instance().mTableID);
  seat.table = held->tableID;
  seat.chair = held->chairID;

  seat.room = std::make_unique<roomtest::Peer>(*mSettings, mServer.RoomPort());
  auto logon = Cat(Cat(Cat(Le32(0x06070001), Le32(0x06070001)), Le32(0x06070001)), Le32(seat.user));
  logon = Cat(Cat(Cat(logon, Wide(found->dynamicPass, 66)), Wide("", 66)), Wide(account, 66));
  ASSERT_TRUE(seat.room->Send(1, 1, Cat(logon, {101, 0, 0})));
  ASSERT_EQ(seat.room->NextIds(2), (std::vector<std::string>{"1/100", "1/102"}));
  // Table and chair go out as two bytes each, low byte first with a zero high byte, so this holds
  // for numbers below 256.
  ASSERT_TRUE(seat.room->Send(
      3, 3,
      Cat({static_cast<std::uint8_t>(seat.table), 0, static_cast<std::uint8_t>(seat.chair), 0},
          Wide("", 66))));
  // The heads of the players there, its own, then its own sit-down.
  std::vector<std::string> heads(seated + 1, "3/100");
  // With one player already seated the expected answers are 3/100, 3/100, 3/102. A wrong seated
  // count fails here.
  heads.push_back("3/102");
  ASSERT_EQ(seat.room->NextIds(heads.size()), heads);
  ASSERT_TRUE(seat.room->Send(100, 1, {1, 1, 0, 7, 6, 1, 0, 7, 6}));
  // The order of the six packets is checked as well as their kinds, and their contents are kept in
  // seat.sync.
  ASSERT_EQ(seat.room->NextIds(6, &seat.sync),
            (std::vector<std::string>{"100/101", "200/300", "200/301", "200/302", "200/303", "200/205"}));
  // Bytes 1 to 4 of the last packet, 200/205; the end position is exclusive.
  seat.bulletID.assign(seat.sync.back().payload.begin() + 1, seat.sync.back().payload.begin() + 5);
}

// Reads exactly one packet, so the peer must have taken all earlier ones already, or an older
// packet would be checked instead.
void TableRoadTest::ExpectFreed(roomtest::Peer& peer, const RawSeat& left) {
  std::vector<testserver::HallPacket> got;
  ASSERT_EQ(peer.NextIds(1, &got), (std::vector<std::string>{"3/102"}));
  CMD_GR_UserStatus status;
  ASSERT_TRUE(status.Bytes2Value(std::span<const std::uint8_t>(got[0].payload), 0));
  EXPECT_EQ(status.dwUserID, left.user);
  EXPECT_EQ(status.UserStatus.cbUserStatus, US_FREE);
}

// Cuts the connection from the server's side, on its io context like Advance(), so the client has
// to notice the loss and come back by itself.
void TableRoadTest::DropClientLink() {
  std::atomic<bool> done{false};
  asio::post(mServer.Io(), [&] {
    mServer.Room().DropLink(PlayerDataGLOBAL::mPlayerData->mUserID);
    done = true;
  });
  for (int i = 0; i < 3000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TableRoadTest::CatchAFish(const testserver::RoomServer::Held& held) {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  IBaseRoom* table = phase.mCurrentRoom;
  const std::uint16_t me = phase.mMyChairID;
  const std::int64_t before = table->PlayerCoin(me);
  ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
  // The coins fall when the shot has been charged, so from here on the bullet can be used for a
  // hit.
  ASSERT_TRUE(RunUntil([&] { return table->PlayerCoin(me) < before; }));
  const std::vector<std::uint32_t> bullets = LiveBullets(me);
  ASSERT_FALSE(bullets.empty());
  ZR_Bullet* bullet = ZR_BulletManager::Instance().GetBullet(bullets.back());
  ASSERT_TRUE(bullet);
  const std::vector<std::uint32_t> alive = ServerFish(held.tableID);
  ASSERT_FALSE(alive.empty());
  // ServerFish() is sorted, so this is the lowest id alive on the server.
  const std::uint32_t target = alive.front();
  // Reports the hit directly instead of waiting for the bullet to touch something, since the fish
  // models have no collider.
  table->C_Hit_Fish(*bullet, target);
  // Either outcome counts, because a caught fish may be marked dead or already be gone from the
  // manager.
  ASSERT_TRUE(RunUntil([&] {
    const ZR_Fish* fish = ZR_FishManager::Instance().GetFish(target);
    return !fish || fish->IsDead();
  }));
}

void TableRoadTest::ExpectBackAtTheTable(const testserver::RoomServer::Held& held, std::int64_t coins) {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  const std::uint32_t user = PlayerDataGLOBAL::mPlayerData->mUserID;
  // The phase alone is not enough: the timeout flag must be cleared too before the client counts
  // as back.
  ASSERT_TRUE(RunUntil([&] {
    return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM && !phase.mTimeOutFlag;
  })) << static_cast<int>(phase.Status())
      << "\n"
      << widgets::DumpTree();
  IBaseRoom* table = phase.mCurrentRoom;
  ASSERT_TRUE(table);
  const std::uint16_t me = phase.mMyChairID;
  EXPECT_EQ(me, held.chairID);
  auto seat = mServer.Room().HeldSeat(user);
  ASSERT_TRUE(seat);
  EXPECT_TRUE(seat->seated);
  // Coming back must lead to the same table and chair as before, not just to any free seat.
  EXPECT_EQ(seat->tableID, held.tableID);
  EXPECT_EQ(seat->chairID, held.chairID);
  auto account = mServer.Room().Account(user);
  ASSERT_TRUE(account);
  // The same amount is checked in three places: the server's account, the client's table and the
  // label on the screen. The label is polled, as it may follow some frames later.
  EXPECT_EQ(account->fishCoin, coins);
  EXPECT_EQ(table->PlayerCoin(me), coins);
  EXPECT_TRUE(RunUntil([&] { return Label(kOwnCoins) == GLOBAL::NumToShowString(coins); }))
      << Label(kOwnCoins);
  // Without the check for an empty list, two empty lists would pass as equal before any fish had
  // been restored.
  EXPECT_TRUE(RunUntil([&] { return !ClientFish().empty() && ClientFish() == ServerFish(held.tableID); }));
  // The link plays: a shot goes out and its echo sets the coins the server took it from.
  const std::int64_t price = OwnShotPrice();
  ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
  // Exactly one price may be missing. If coins is 1000 and a shot costs 10, the table must show
  // 990.
  EXPECT_TRUE(RunUntil([&] { return table->PlayerCoin(me) == coins - price; })) << table->PlayerCoin(me);
  // Looks the player up by place rather than by user, which confirms that the server has this user
  // in that chair.
  auto there = mServer.Room().SeatedUser(kClassicGround, held.tableID, held.chairID);
  ASSERT_TRUE(there);
  EXPECT_EQ(there->userID, user);
  EXPECT_EQ(there->fishCoin, coins - price);
}
}  // namespace testservertest::tableroad
