// The client at a table of the test server, in-process on ephemeral ports: after the visitor
// login it enters a classic ground through the room phase and plays with the server's fish.
// The engine's world is global, so one process holds one whole client; the second seat at the
// table is a raw client speaking the client's records over loopback.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/Base_GameSDKProvider.h"
#include "core/GLOBAL.h"
#include "core/SceneMain.h"
#include "core/tables/ZR_FishTypeCfg.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "lobby/MainWndController.h"
#include "net/tcp/Common.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"
#include "shop/QX_WebView.h"
#include "support/EngineTest.h"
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

constexpr const char* kSure = "LanguageChooseWnd/SureBtn";
constexpr const char* kQuick = "LoginWnd/BasePanel/QuickLoginBtn/QuickLoginBtn";
constexpr int kClassicGround = 1;
// A fish model: a collider to be hit and the animation states the fish plays.
constexpr const char* kFishModel = R"({
  "name": "Fish", "tag": "Fish",
  "components": [{"kind": "BoxCollider", "size": [2, 1, 1]}],
  "children": [{"name": "Body", "components": [{"kind": "Animator", "defaultState": "Swim", "states": [
    {"name": "Swim", "length": 1, "loop": true}, {"name": "Attack", "length": 1.5}, {"name": "Dead", "length": 1}]}]}]
})";

class LobbyShown : public MainWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    ++mShown;
    MainWndController::ShowWnd(std::move(callback));
  }
  int mShown = 0;
};

using roomtest::Cat;
using roomtest::Wide;

std::vector<std::uint8_t> Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

bool Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go && go->GetActiveInHierarchy();
}

class TableRoadTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mRoot = MakeTempDir("fishtableroad");
    ASSERT_FALSE(mRoot.empty());
    TestServer::Options options;
    options.port = 0;
    options.resources = fs::path(FISH_BINARY_DIR) / "resources";
    options.room.table.seed = 7;
    options.room.table.catchPercent = 100;
    options.room.table.dropEvery = 1;
    options.room.table.birthEveryMs = 500;
    // The tables advance only when the test says so: what the client sees is then what the
    // server holds.
    options.room.tick = std::chrono::milliseconds(0);
    std::string error;
    ASSERT_TRUE(mServer.Start(options, error)) << error;
    mServer.RunInBackground();
  }
  void TearDown() override {
    engine::DeviceServices::SetReachabilityOverride(std::nullopt);
    engine::DeviceServices::SetBrowserOpener(engine::DeviceServices::DEFAULT_BROWSER_OPENER);
    EngineTest::TearDown();
    mServer.Stop();
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  // The program's start up to the lobby after a visitor login.
  void ToLobby() {
    widgets::InstallToolkit();
    engine::Files::SetDataDir((mRoot / "data").string());
    // The build's built-in data holds no fish models (they come with the downloaded bundles):
    // a copy of it gets a plain model for every fish type of the tables.
    std::error_code ec;
    fs::copy(fs::path(FISH_BINARY_DIR) / "builtin", mRoot / "builtin", fs::copy_options::recursive, ec);
    ASSERT_FALSE(ec) << ec.message();
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
    engine::DeviceServices::SetReachabilityOverride(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::DeviceServices::SetBrowserOpener((mRoot / "no-such-opener").string());
    GLOBAL::ShowSplashCompeny = false;
    GLOBAL::MashineID = "999TABLEDEVICE";
    if (auto layout = engine::Resources::Load<engine::LayoutTemplate>("UI/WindowLayerBroadCast"))
      if (const engine::GameObject* marquee = layout->GetTemplate()) engine::Instantiate(*marquee);
    engine::GameObject& movie = engine::GameObject::Create("OpenMovie");
    QX_WebView& web = engine::GameObject::Create("QX_WebView").AddComponent<QX_WebView>();
    engine::GameObject& ad = engine::GameObject::Create("JX_GoogleAdMob");
    SceneMain& main =
        engine::GameObject::Create(Base_GameSDKProvider::MAIN_GAMEOBJECT_NAME).AddComponent<SceneMain>();
    main.mOpenMovieObj = &movie;
    main.mWebView = &web;
    main.mJX_GoogleAdMob = &ad;
    Frames(1);
    mLobby = &MainWndController::Install<LobbyShown>();
    GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);
    ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
    if (Shows(kSure)) {
      ASSERT_TRUE(ClickWhenShown(kSure));
    }
    ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([&] { return mLobby->mShown > 0; })) << widgets::DumpTree();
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
  // Advances the tables on the server's thread and waits for it.
  void Advance() {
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

  fs::path mRoot;
  TestServer mServer;
  LobbyShown* mLobby = nullptr;
};

TEST_F(TableRoadTest, TheClientEntersAClassicGroundAndPlaysWithTheServersFish) {
  ToLobby();
  // Fish born before the entry come with the scene.
  Advance();
  ASSERT_FALSE(ServerFish(0).empty());
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  phase.QueryUserPos(kClassicGround);
  ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
      << static_cast<int>(phase.Status()) << "\n"
      << widgets::DumpTree();
  const std::uint32_t me = PlayerDataGLOBAL::mPlayerData->mUserID;
  auto held = mServer.Room().HeldSeat(me);
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->seated);
  EXPECT_EQ(phase.mMyChairID, held->chairID);
  // The fish the client rebuilt are the server's alive ones.
  ASSERT_TRUE(RunUntil([&] { return !ClientFish().empty(); }));
  EXPECT_EQ(ClientFish(), ServerFish(held->tableID));

  // The second seat: a raw client logged in over the web API, dispatched to the same table.
  Reply login = Call(mServer.Port(), 4,
                     {{"Account", "999SECONDSEAT"}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
  ASSERT_EQ(login.errorCode, 0u);
  auto second = mServer.Web().FindAccount("999SECONDSEAT");
  ASSERT_TRUE(second);
  const std::uint32_t other = second->player.mUserID;
  auto settings = roomtest::tcp::TCPSettings::LoadFile(roomtest::tcp::Common::DefaultSettingsPath());
  ASSERT_TRUE(settings);
  roomtest::Peer hall(*settings, mServer.HallPort());
  ASSERT_TRUE(
      hall.Send(300, 102, Cat(Cat(Le32(other), Wide(second->dynamicPass, 66)), Le32(kClassicGround))));
  auto seat = hall.Next();
  ASSERT_TRUE(seat);
  ASSERT_EQ(seat->subID, 152);
  auto otherSeat = mServer.Room().HeldSeat(other);
  ASSERT_TRUE(otherSeat);
  EXPECT_EQ(otherSeat->tableID, held->tableID);
  ASSERT_NE(otherSeat->chairID, held->chairID);
  const std::uint16_t chair = otherSeat->chairID;

  roomtest::Peer room(*settings, mServer.RoomPort());
  auto logon = Cat(Cat(Cat(Le32(0x06070001), Le32(0x06070001)), Le32(0x06070001)), Le32(other));
  logon = Cat(Cat(Cat(logon, Wide(second->dynamicPass, 66)), Wide("", 66)), Wide("SECOND", 66));
  ASSERT_TRUE(room.Send(1, 1, Cat(logon, {101, 0, 0})));
  ASSERT_EQ(room.NextIds(2), (std::vector<std::string>{"1/100", "1/102"}));
  ASSERT_TRUE(
      room.Send(3, 3,
                Cat({static_cast<std::uint8_t>(otherSeat->tableID), 0, static_cast<std::uint8_t>(chair), 0},
                    Wide("", 66))));
  // The client's head, the own one, then the own sit-down.
  EXPECT_EQ(room.NextIds(3), (std::vector<std::string>{"3/100", "3/100", "3/102"}));
  ASSERT_TRUE(room.Send(100, 1, {1, 1, 0, 7, 6, 1, 0, 7, 6}));
  std::vector<testserver::HallPacket> sync;
  ASSERT_EQ(room.NextIds(6, &sync).size(), 6u);
  const std::vector<std::uint8_t> bulletID(sync.back().payload.begin() + 1, sync.back().payload.begin() + 5);

  // The newcomer shows on the client.
  IBaseRoom* table = phase.mCurrentRoom;
  ASSERT_TRUE(table);
  ASSERT_TRUE(RunUntil([&] { return SeatTaken(chair); })) << widgets::DumpTree();

  // Its shot is echoed to both: to itself, and the client's seat of it flies the bullet.
  const std::uint32_t shotID = roomtest::U32At(bulletID, 0);
  ASSERT_TRUE(room.Send(200, 300, Cat(Cat(bulletID, Le32(1)), std::vector<std::uint8_t>(20, 0))));
  EXPECT_EQ(room.NextIds(1), (std::vector<std::string>{"200/200"}));
  EXPECT_TRUE(RunUntil([&] { return ZR_BulletManager::Instance().GetBullet(shotID) != nullptr; }));

  // The client's own shot: its coins drop by the shot, the other seat gets the echo.
  const std::int64_t before = table->PlayerCoin(phase.mMyChairID);
  ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
  auto echo = room.Next();
  ASSERT_TRUE(echo);
  EXPECT_EQ(std::to_string(echo->mainID) + "/" + std::to_string(echo->subID), "200/200");
  EXPECT_TRUE(RunUntil([&] { return table->PlayerCoin(phase.mMyChairID) < before; }));

  // The second seat's bullet hits a live fish; with a catching seed the catch reaches both
  // and the fish dies on the client; every catch drops items to the catcher.
  const std::vector<std::uint32_t> live = ServerFish(held->tableID);
  ASSERT_FALSE(live.empty());
  const std::uint32_t target = live.front();
  ASSERT_TRUE(room.Send(200, 301, Cat(Cat(Le32(shotID), Le32(target)), std::vector<std::uint8_t>(12, 0))));
  EXPECT_EQ(room.NextIds(2), (std::vector<std::string>{"200/201", "200/232"}));
  EXPECT_TRUE(RunUntil([&] {
    const ZR_Fish* fish = ZR_FishManager::Instance().GetFish(target);
    return !fish || fish->IsDead();
  }));
  const std::vector<std::uint32_t> after = ServerFish(held->tableID);
  EXPECT_EQ(std::count(after.begin(), after.end(), target), 0);

  // The second seat stands up: the client frees its seat.
  room.Close();
  EXPECT_TRUE(RunUntil([&] { return !SeatTaken(chair); }));
  EXPECT_FALSE(mServer.Room().HeldSeat(other));
}

}  // namespace
}  // namespace testservertest
