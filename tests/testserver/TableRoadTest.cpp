// The client at a table of the test server, in-process on ephemeral ports: after the visitor
// login it enters a classic ground through the room phase and plays with the server's fish.
// The engine's world is global, so one process holds one whole client; the other seats at the
// table are raw clients speaking the client's records over loopback.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/Base_GameSDKProvider.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "tables/ZR_FishTypeCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "platform/Base_GameSDKProvider.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "tables/ZR_FishTypeCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "popups/SysMessageWnd.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "lobby/MainWndController.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/cmd/NetWireUnits.h"
#include "net/cmd/tagUserInfoHead.h"
#include "net/tcp/Common.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"
#include "shop/QX_WebView.h"
#include "tables/ZR_StringCfg.h"
#include "tasks/TaskWndController.h"
#include "support/EngineTest.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/TableSeats.h"
#include "testserver/TestServerSupport.h"
#include "testserver_room/RoomPeer.h"
#include "testserver_room/TableTestSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using testserver::TestServer;

constexpr int kClassicGround = 1;
// The HUD of the own seat (chair 0, the first seat of the table): coins, diamonds and the
// lock skill's card count.
constexpr const char* kOwnCoins = "GroundBaseWnd/Player1Info/Type1/Gold/Label";
constexpr const char* kOwnDiamonds = "GroundBaseWnd/Player1Info/Type1/Diamond/Label";
constexpr const char* kLockCards = "GroundBaseWnd/LockSkillInfo/Obj/Label";
constexpr std::int32_t kLockCard = 11;
constexpr const char* kLobbyCoins = "MainWnd/TopLeft/AniMove/MoveObj/Gold/Value";
constexpr std::int64_t kBirthEveryMs = 500;
// A fish model: the animation states the fish plays. It takes no collider: the test's hits
// are the seats' own records, so a bullet left flying never catches a fish on its own and the
// HUD's counts change only by what the test asked for.
constexpr const char* kFishModel = R"({
  "name": "Fish", "tag": "Fish",
  "children": [{"name": "Body", "components": [{"kind": "Animator", "defaultState": "Swim", "states": [
    {"name": "Swim", "length": 1, "loop": true}, {"name": "Attack", "length": 1.5}, {"name": "Dead", "length": 1}]}]}]
})";

using roomtest::Cat;
using roomtest::Wide;

std::vector<std::uint8_t> Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

// The text of a shown label; empty when it is not shown.
std::string Label(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  if (!go || !go->GetActiveInHierarchy()) return {};
  const widgets::UILabel* label = go->GetComponent<widgets::UILabel>();
  return label ? label->GetText() : std::string();
}

// The ids of a chair's bullets flying on the client, in the order they were fired.
std::vector<std::uint32_t> LiveBullets(std::uint16_t chair) {
  std::vector<std::uint32_t> ids;
  for (const auto& bullet : ZR_BulletManager::Instance().mPlayerBulletList)
    if (bullet && bullet->mChair == chair) ids.push_back(bullet->mBulletObjID);
  return ids;
}

class TableRoadTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mRoot = MakeTempDir("fishtableroad");
    ASSERT_FALSE(mRoot.empty());
    TestServer::Options options = LocalServerOptions();
    options.room.table.seed = 7;
    options.room.table.catchPercent = 100;
    options.room.table.dropEvery = 1;
    options.room.table.birthEveryMs = kBirthEveryMs;
    options.room.table.dropCardItemType = kLockCard;
    // The tables advance only when the test says so: what the client sees is then what the
    // server holds.
    options.room.tick = std::chrono::milliseconds(0);
    // The server's clock moves only by Advance(), one birth's time at a step.
    mClock = std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::system_clock::now().time_since_epoch())
                 .count();
    options.room.clock = [this] { return mClock.load(); };
    std::string error;
    ASSERT_TRUE(mServer.Start(options, error)) << error;
    mServer.RunInBackground();
  }
  void TearDown() override {
    ResetClientDevice();
    EngineTest::TearDown();
    mServer.Stop();
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  // The program's start up to the lobby after a visitor login.
  void ToLobby() {
    // A copy of the build's built-in data whose fish models take no collider (see kFishModel).
    std::error_code ec;
    fs::copy(fs::path(FISH_BINARY_DIR) / "builtin", mRoot / "builtin", fs::copy_options::recursive, ec);
    ASSERT_FALSE(ec) << ec.message();
    PrepareClient(mRoot, mRoot / "builtin", "999TABLEDEVICE");
    if (auto layout = engine::Resources::Load<engine::LayoutTemplate>("UI/WindowLayerBroadCast"))
      if (const engine::GameObject* marquee = layout->GetTemplate()) engine::Instantiate(*marquee);
    CreateEntryObjects();
    Frames(1);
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
    const auto* types = ZR_FishTypeCfgManager::Instance().GetAllItem();
    ASSERT_TRUE(types);
    for (const ZR_FishTypeCfg& type : *types)
      for (bool inverted : {false, true})
        if (auto name = ZR_FishTypeCfgManager::GetGroundFishTemplateName(type.FishType, inverted, false))
          WriteFile(mRoot / "builtin" / (*name + ".prefab"), kFishModel);
  }

  // Frames of dt on the manual clock until pred holds, bounded by 20 s of real time.
  bool RunUntil(const std::function<bool()>& pred, double dt = 1.0 / 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool ClickWhenShown(const std::string& path) {
    return RunUntil([&] { return Shows(path) && widgets::Click(path); });
  }
  // Moves the server's clock on by one birth and advances the tables on the server's thread,
  // waiting for it.
  void Advance() {
    mClock += kBirthEveryMs;
    std::atomic<bool> done{false};
    asio::post(mServer.Io(), [&] {
      mServer.Room().Advance();
      done = true;
    });
    for (int i = 0; i < 3000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The client's live fish ids, sorted.
  static std::vector<std::uint32_t> ClientFish() {
    std::vector<std::uint32_t> ids;
    for (const ZR_Fish* f : ZR_FishManager::Instance().FishList())
      if (f && !f->IsDead()) ids.push_back(f->mServerID);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  std::vector<std::uint32_t> ServerFish(std::uint16_t table) {
    auto ids = mServer.Room().AliveFish(kClassicGround, table);
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  // The client enters the classic ground through the room phase and plays in the chair the
  // server holds for it.
  void EnterClassicGround(testserver::RoomServer::Held& held) {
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

  // A raw client at the client's table: logged in over the web API, dispatched by the hall,
  // logged on and seated at the room port, with the answer to its game option kept.
  struct RawSeat {
    std::uint32_t user = 0;
    std::uint16_t table = 0;
    std::uint16_t chair = 0;
    std::unique_ptr<roomtest::Peer> room;
    std::vector<testserver::HallPacket> sync;
    std::vector<std::uint8_t> bulletID;  // the first id issued to it, as on the wire
  };
  // seated: how many players sit at the table already; their heads come before its own.
  void Join(const std::string& account, std::size_t seated, RawSeat& seat) {
    Reply login =
        Call(mServer.Port(), 4, {{"Account", account}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    ASSERT_EQ(login.errorCode, 0u);
    auto found = mServer.Web().FindAccount(account);
    ASSERT_TRUE(found);
    seat.user = found->player.mUserID;
    if (!mSettings)
      mSettings = roomtest::tcp::TCPSettings::LoadFile(roomtest::tcp::Common::DefaultSettingsPath());
    ASSERT_TRUE(mSettings);
    roomtest::Peer hall(*mSettings, mServer.HallPort());
    ASSERT_TRUE(
        hall.Send(300, 102, Cat(Cat(Le32(seat.user), Wide(found->dynamicPass, 66)), Le32(kClassicGround))));
    auto dispatched = hall.Next();
    ASSERT_TRUE(dispatched);
    ASSERT_EQ(dispatched->subID, 152);
    auto held = mServer.Room().HeldSeat(seat.user);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->tableID, RoomPlayPhase::Instance().mTableID);
    seat.table = held->tableID;
    seat.chair = held->chairID;

    seat.room = std::make_unique<roomtest::Peer>(*mSettings, mServer.RoomPort());
    auto logon = Cat(Cat(Cat(Le32(0x06070001), Le32(0x06070001)), Le32(0x06070001)), Le32(seat.user));
    logon = Cat(Cat(Cat(logon, Wide(found->dynamicPass, 66)), Wide("", 66)), Wide(account, 66));
    ASSERT_TRUE(seat.room->Send(1, 1, Cat(logon, {101, 0, 0})));
    ASSERT_EQ(seat.room->NextIds(2), (std::vector<std::string>{"1/100", "1/102"}));
    ASSERT_TRUE(seat.room->Send(
        3, 3,
        Cat({static_cast<std::uint8_t>(seat.table), 0, static_cast<std::uint8_t>(seat.chair), 0},
            Wide("", 66))));
    // The heads of the players there, its own, then its own sit-down.
    std::vector<std::string> heads(seated + 1, "3/100");
    heads.push_back("3/102");
    ASSERT_EQ(seat.room->NextIds(heads.size()), heads);
    ASSERT_TRUE(seat.room->Send(100, 1, {1, 1, 0, 7, 6, 1, 0, 7, 6}));
    ASSERT_EQ(seat.room->NextIds(6, &seat.sync),
              (std::vector<std::string>{"100/101", "200/300", "200/301", "200/302", "200/303", "200/205"}));
    seat.bulletID.assign(seat.sync.back().payload.begin() + 1, seat.sync.back().payload.begin() + 5);
  }

  // The next record on peer frees the seat of `left`.
  static void ExpectFreed(roomtest::Peer& peer, const RawSeat& left) {
    std::vector<testserver::HallPacket> got;
    ASSERT_EQ(peer.NextIds(1, &got), (std::vector<std::string>{"3/102"}));
    CMD_GR_UserStatus status;
    ASSERT_TRUE(status.Bytes2Value(std::span<const std::uint8_t>(got[0].payload), 0));
    EXPECT_EQ(status.dwUserID, left.user);
    EXPECT_EQ(status.UserStatus.cbUserStatus, US_FREE);
  }

  // Closes the client's room connection on the server's side, as a lost link, waiting for it.
  void DropClientLink() {
    std::atomic<bool> done{false};
    asio::post(mServer.Io(), [&] {
      mServer.Room().DropLink(PlayerDataGLOBAL::mPlayerData->mUserID);
      done = true;
    });
    for (int i = 0; i < 3000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A shot of the client's seat hits the server's first live fish; the catch and the drop come
  // back.
  void CatchAFish(const testserver::RoomServer::Held& held) {
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    IBaseRoom* table = phase.mCurrentRoom;
    const std::uint16_t me = phase.mMyChairID;
    const std::int64_t before = table->PlayerCoin(me);
    ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
    ASSERT_TRUE(RunUntil([&] { return table->PlayerCoin(me) < before; }));
    const std::vector<std::uint32_t> bullets = LiveBullets(me);
    ASSERT_FALSE(bullets.empty());
    ZR_Bullet* bullet = ZR_BulletManager::Instance().GetBullet(bullets.back());
    ASSERT_TRUE(bullet);
    const std::vector<std::uint32_t> alive = ServerFish(held.tableID);
    ASSERT_FALSE(alive.empty());
    const std::uint32_t target = alive.front();
    table->C_Hit_Fish(*bullet, target);
    ASSERT_TRUE(RunUntil([&] {
      const ZR_Fish* fish = ZR_FishManager::Instance().GetFish(target);
      return !fish || fish->IsDead();
    }));
  }
  // After a re-logon: the client plays the same chair again with the coins the room wrote to
  // the account, the server's live fish, and a shot the server takes and echoes.
  void ExpectBackAtTheTable(const testserver::RoomServer::Held& held, std::int64_t coins) {
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    const std::uint32_t user = PlayerDataGLOBAL::mPlayerData->mUserID;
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
    EXPECT_EQ(seat->tableID, held.tableID);
    EXPECT_EQ(seat->chairID, held.chairID);
    auto account = mServer.Room().Account(user);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->fishCoin, coins);
    EXPECT_EQ(table->PlayerCoin(me), coins);
    EXPECT_TRUE(RunUntil([&] { return Label(kOwnCoins) == GLOBAL::NumToShowString(coins); }))
        << Label(kOwnCoins);
    EXPECT_TRUE(RunUntil([&] { return !ClientFish().empty() && ClientFish() == ServerFish(held.tableID); }));
    // The link plays: a shot goes out and its echo sets the coins the server took it from.
    const std::int64_t price = OwnShotPrice();
    ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
    EXPECT_TRUE(RunUntil([&] { return table->PlayerCoin(me) == coins - price; })) << table->PlayerCoin(me);
    auto there = mServer.Room().SeatedUser(kClassicGround, held.tableID, held.chairID);
    ASSERT_TRUE(there);
    EXPECT_EQ(there->userID, user);
    EXPECT_EQ(there->fishCoin, coins - price);
  }

  fs::path mRoot;
  TestServer mServer;
  std::optional<roomtest::tcp::TCPSettings> mSettings;
  std::atomic<std::int64_t> mClock{0};
  LobbyShown* mLobby = nullptr;
};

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

TEST_F(TableRoadTest, TheClientsLeaveSyncsItsCoinsFreesItsSeatAndTheWayBackFindsIt) {
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  IBaseRoom* table = phase.mCurrentRoom;
  const std::uint16_t me = phase.mMyChairID;
  RawSeat second;
  ASSERT_NO_FATAL_FAILURE(Join("999SECONDSEAT", 1, second));
  ASSERT_TRUE(RunUntil([&] { return SeatTaken(second.chair); }));

  const std::int64_t start = table->PlayerCoin(me);
  ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
  EXPECT_EQ(second.room->NextIds(1), (std::vector<std::string>{"200/200"}));
  ASSERT_TRUE(RunUntil([&] { return table->PlayerCoin(me) < start; }));
  const std::int64_t coins = table->PlayerCoin(me);
  // The player data is what the web API gives back after the leave, not what the client
  // counted.
  const int coinItem = phase.mGroundCfg->CoinItemType;
  PlayerDataGLOBAL::SetItemNum(coinItem, 1);

  // What the go-to-ground entry leaves as the follow-up: back to the lobby. It runs once the
  // player data is synced.
  RawSeat client;
  client.user = PlayerDataGLOBAL::mPlayerData->mUserID;
  client.chair = me;
  client.table = held.tableID;
  int followUps = 0;
  std::int64_t coinsAtFollowUp = 0;
  phase.mOutCallback = [&](const GLOBAL::Params&) {
    ++followUps;
    coinsAtFollowUp = PlayerDataGLOBAL::ItemNum(coinItem);
    MainWndController::Instance().ShowWnd(nullptr);
  };
  phase.ExitRoom();
  // The server frees the seat and tells the seat beside.
  EXPECT_TRUE(RunUntil([&] { return !mServer.Room().HeldSeat(client.user); }));
  ExpectFreed(*second.room, client);
  EXPECT_TRUE(RunUntil([&] { return followUps == 1; })) << widgets::DumpTree();
  EXPECT_EQ(phase.Status(), RoomPlayPhase::PlayStatus::NONE_ROOM);
  EXPECT_EQ(phase.mCurrentRoom, nullptr);
  EXPECT_FALSE(Shows(kOwnCoins));
  // The room wrote the coins back; the player data sync (action 19) brought them before the
  // follow-up ran.
  auto account = mServer.Room().Account(client.user);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->fishCoin, coins);
  EXPECT_EQ(coinsAtFollowUp, coins);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(coinItem), coins);
  // The lobby shows them.
  EXPECT_TRUE(RunUntil([&] { return Label(kLobbyCoins) == GLOBAL::NumToShowString(coins); }))
      << Label(kLobbyCoins);
  // No second follow-up later.
  Frames(120);
  EXPECT_EQ(followUps, 1);

  // The way back in finds the table as it is: the seat again, the synced coins, the seat beside.
  phase.QueryUserPos(kClassicGround);
  ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
      << static_cast<int>(phase.Status()) << "\n"
      << widgets::DumpTree();
  auto again = mServer.Room().HeldSeat(client.user);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->seated);
  EXPECT_TRUE(RunUntil([&] { return Label(kOwnCoins) == GLOBAL::NumToShowString(coins); }))
      << Label(kOwnCoins);
  EXPECT_TRUE(RunUntil([&] { return SeatTaken(second.chair); }));
}

// The exit codes of the room phase, kept.
class ExitCodePhase : public RoomPlayPhase {
 public:
  engine::Task WaitForExit(std::uint32_t code) override {
    mExits.push_back(code);
    return RoomPlayPhase::WaitForExit(code);
  }
  std::vector<std::uint32_t> mExits;
};

TEST_F(TableRoadTest, BackFromTheBackgroundTheClientSitsAtItsChairAgain) {
  ExitCodePhase& phase = RoomPlayPhase::Install<ExitCodePhase>();
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  IBaseRoom* table = phase.mCurrentRoom;
  const std::uint16_t me = phase.mMyChairID;
  const std::int64_t start = table->PlayerCoin(me);
  ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
  ASSERT_TRUE(RunUntil([&] { return table->PlayerCoin(me) < start; }));
  const std::int64_t coins = table->PlayerCoin(me);
  // A raw seat beside sees the client's chair freed and taken again.
  RawSeat second;
  ASSERT_NO_FATAL_FAILURE(Join("999SECONDSEAT", 1, second));

  phase.BackToFont();
  ASSERT_NO_FATAL_FAILURE(ExpectBackAtTheTable(held, coins));
  EXPECT_EQ(phase.mCurrentRoom, table);  // the room and its scene stayed
  EXPECT_TRUE(phase.mExits.empty());
  RawSeat client;
  client.user = PlayerDataGLOBAL::mPlayerData->mUserID;
  ExpectFreed(*second.room, client);
  EXPECT_TRUE(RunUntil([&] { return SeatTaken(second.chair); }));
}

TEST_F(TableRoadTest, ALostLinkAnsweredOkSitsAtTheChairAgain) {
  ExitCodePhase& phase = RoomPlayPhase::Install<ExitCodePhase>();
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  const std::int64_t coins = phase.mCurrentRoom->PlayerCoin(phase.mMyChairID);

  DropClientLink();
  SysMessageWndController& box = SysMessageWndController::Instance();
  ASSERT_TRUE(RunUntil([&] { return box.IsAsking(); })) << widgets::DumpTree();
  EXPECT_TRUE(phase.mTimeOutFlag);
  box.OnOK();
  ASSERT_NO_FATAL_FAILURE(ExpectBackAtTheTable(held, coins));
  EXPECT_TRUE(phase.mExits.empty());
}

TEST_F(TableRoadTest, AReLogonAfterTheHoldsTimeOutEndsWithTheSitDownRefused) {
  ExitCodePhase& phase = RoomPlayPhase::Install<ExitCodePhase>();
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  const std::uint32_t user = PlayerDataGLOBAL::mPlayerData->mUserID;
  // The hold ends as soon as the socket closes.
  mServer.Room().SetHoldAfterClose(std::chrono::milliseconds(0));
  phase.BackToFont();
  ASSERT_TRUE(RunUntil([&] { return !phase.mExits.empty(); })) << widgets::DumpTree();
  EXPECT_EQ(phase.mExits, (std::vector<std::uint32_t>{RoomPlayPhase::EXIT_SIT_DOWN}));
  EXPECT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::NONE_ROOM; }));
  EXPECT_EQ(phase.mCurrentRoom, nullptr);
  EXPECT_FALSE(mServer.Room().HeldSeat(user));
  EXPECT_FALSE(mServer.Room().SeatedUser(kClassicGround, held.tableID, held.chairID));
}

// The server restarted meanwhile: it knows neither the client's web token nor its room
// password. The lost-link question answered OK, the re-logon is refused, and a web request of
// the session gets 401 while it runs. The exit's follow-up hides every window, yet the player
// keeps a box to read: it stays until a button is pressed, and only then the client is back
// at the login screen.
TEST_F(TableRoadTest, ARefusedReLogonWithA401MeanwhileEndsWithABoxThenTheLoginScreen) {
  constexpr const char* kBoxOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";
  constexpr const char* kBoxText = "SysMessageWnd/MessageBox/NormalMsg1/Content";
  ExitCodePhase& phase = RoomPlayPhase::Install<ExitCodePhase>();
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  // As the go-to-ground entry leaves it: hide the windows, then open the lobby.
  phase.mOutCallback = [](const GLOBAL::Params& p) {
    TaskWndController::Instance().GotoGround_NewOutGroundCallback(p);
  };
  auto account = mServer.Web().FindUser(PlayerDataGLOBAL::mPlayerData->mUserID);
  ASSERT_TRUE(account);
  ASSERT_TRUE(mServer.Web().EditAccount(account->account, [](testserver::WebApi::Account& a) {
    a.token.clear();
    a.dynamicPass = "known to the server before its restart only";
  }));

  DropClientLink();
  SysMessageWndController& box = SysMessageWndController::Instance();
  ASSERT_TRUE(RunUntil([&] { return box.IsAsking(); })) << widgets::DumpTree();
  PlayerDataGLOBAL::SyncPlayerData(nullptr);
  ASSERT_TRUE(RunUntil([&] { return box.mWaiting.size() == 1; }));  // the kick-out, behind the question
  ASSERT_TRUE(widgets::Click(kBoxOk));
  ASSERT_TRUE(RunUntil([&] { return !phase.mExits.empty(); })) << widgets::DumpTree();
  EXPECT_EQ(phase.mExits, (std::vector<std::uint32_t>{RoomPlayPhase::EXIT_LOGON}));
  EXPECT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::NONE_ROOM; }));

  // Two seconds on, the box is still there, over the lobby the follow-up opened.
  const auto start = std::chrono::steady_clock::now();
  RunUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::seconds(2); });
  ASSERT_TRUE(Shows(kBoxOk)) << widgets::DumpTree();
  EXPECT_EQ(Label(kBoxText), ZR_StringCfgManager::Instance().GetContent(GLOBAL::TEXT_KICK_OUT).value_or("?"));
  EXPECT_EQ(SceneMain::Instance()->GameStatus(), EGameStatus::Playing);
  EXPECT_FALSE(Shows(kQuick));

  ASSERT_TRUE(widgets::Click(kBoxOk));
  EXPECT_TRUE(RunUntil([] { return Shows(kQuick); })) << widgets::DumpTree();
  EXPECT_EQ(SceneMain::Instance()->GameStatus(), EGameStatus::Login);
  EXPECT_FALSE(box.IsAsking());
}

TEST_F(TableRoadTest, ACardDroppedAtTheTableIsStillCountedAfterTheLeave) {
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  const std::int64_t cards = PlayerDataGLOBAL::ItemNum(kLockCard);
  ASSERT_NO_FATAL_FAILURE(CatchAFish(held));
  // The drop: the store counts the card, the HUD once its icon has landed.
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(kLockCard) == cards + 1; }));
  EXPECT_TRUE(RunUntil([&] { return Label(kLockCards) == std::to_string(cards + 1); })) << Label(kLockCards);

  // The leave's player-data sync (action 19) answers from the account: the card is there.
  int followUps = 0;
  std::int64_t cardsAtFollowUp = -1;
  phase.mOutCallback = [&](const GLOBAL::Params&) {
    ++followUps;
    cardsAtFollowUp = PlayerDataGLOBAL::ItemNum(kLockCard);
    MainWndController::Instance().ShowWnd(nullptr);
  };
  phase.ExitRoom();
  // A stand-up gives the hold back at once.
  EXPECT_TRUE(RunUntil([&] { return !mServer.Room().HeldSeat(PlayerDataGLOBAL::mPlayerData->mUserID); }));
  ASSERT_TRUE(RunUntil([&] { return followUps == 1; })) << widgets::DumpTree();
  EXPECT_EQ(cardsAtFollowUp, cards + 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kLockCard), cards + 1);
}

}  // namespace
}  // namespace testservertest
