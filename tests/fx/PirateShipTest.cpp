// The pirate-ship play on the game clock, with the real fish query over a scripted fish list and
// the room socket on a loopback peer: word tips and their depths, the ship's delay and crossing,
// the own ship's kills and their message on the wire, the other seats' ships, the finished
// predicate and a manager that was never started.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tables/ZR_FishCfg.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "fx/HaiDaoChuanEffectManager.h"
#include "fx/SoundManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "net_cmd/GoldenBytes.h"
#include "net_tcp/SocketManagerFixture.h"
#include "room/fish/ZR_Fish.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPanel.h"

namespace fxtest {
namespace {

using tcptest::Connection;

class ShipPhase : public tcptest::RecRoomPlayPhase {
 public:
  engine::Camera* FishCamera() override { return mCamera.Get(); }
  engine::Camera* BulletCamera() override { return mCamera.Get(); }
  engine::GameObject* SceneUIEffectRoot() override { return mUIRoot.Get(); }
  engine::GameObject* BulletRoot() override { return mBulletRoot.Get(); }
  engine::GameObject* SceneEffectRoot() override { return mEffectRoot.Get(); }
  engine::Ref<engine::Camera> mCamera;
  engine::Ref<engine::GameObject> mUIRoot, mBulletRoot, mEffectRoot;
};

// The fish list is the case's; force-destroyed fish are dead at once and recorded.
class ShipFish : public ZR_FishManager {
 public:
  ZR_Fish& Add(std::uint32_t serverID, const ZR_FishCfg* row, engine::Vector3 pos) {
    auto fish = std::make_unique<ZR_Fish>();
    fish->mServerID = serverID;
    fish->mFishConfig = row;
    engine::GameObject& model = engine::GameObject::Create(std::to_string(serverID));
    model.SetPosition(pos);
    fish->mModel = &model;
    mList.push_back(fish.get());
    mOwned.push_back(std::move(fish));
    return *mList.back();
  }
  const std::vector<ZR_Fish*>& FishList() const override { return mList; }
  void ForceDestroyFish(std::uint32_t id) override {
    mDestroyed.push_back(id);
    for (ZR_Fish* f : mList)
      if (f->mServerID == id) f->mFishStatu = ZR_EFishStatu::Dead;
  }
  std::vector<std::unique_ptr<ZR_Fish>> mOwned;
  std::vector<ZR_Fish*> mList;
  std::vector<std::uint32_t> mDestroyed;
};

class ShipSound : public SoundManager {
 public:
  void SeaBoatSound(const std::string& n) override { mPlayed.push_back(n); }
  std::vector<std::string> mPlayed;
};

class PirateShipTest : public tcptest::SocketManagerTest {
 protected:
  void SetUp() override {
    SocketManagerTest::SetUp();
    widgets::InstallToolkit();  // the templates are read as layouts
    std::string pattern = (std::filesystem::temp_directory_path() / "pirate-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mDir = pattern;
    engine::Files::SetBuiltinDir((mDir / "builtin").string());
    for (int type = 1; type <= 3; ++type) {
      const std::string n = std::to_string(type);
      Write("HaiDaoChuanWordTips" + n, R"({"name": "Tips", "components": [{"kind": "UIPanel"}]})");
      // The hull sits at the ship's origin; the case moves it.
      Write("HaiDaoChuanMoveToRight" + n, R"({"name": "Right", "children": [{"name": "Hull",
                                              "children": [{"name": "Obj"}]}]})");
      Write("HaiDaoChuanMoveToLeft" + n, R"({"name": "Left", "children": [{"name": "Obj"}]})");
    }
    Write("HaiDaoChuanBomb", R"({"name": "Bomb", "scale": [2, 2, 2]})");

    mPhase = &RoomPlayPhase::Install<ShipPhase>();
    engine::GameObject& camObj = engine::GameObject::Create("Camera");
    camObj.SetPosition({0, 0, -100});
    engine::Camera& cam = camObj.AddComponent<engine::Camera>();
    cam.mOrthographic = true;
    cam.mOrthographicSize = 70;
    cam.mNearClipPlane = 0.1f;
    mPhase->mCamera = &cam;
    ZR_Fish::FishCamera() = &cam;
    ZR_Fish::BulletCamera() = &cam;
    mPhase->mUIRoot = &engine::GameObject::Create("SceneUIEffect");
    mPhase->mBulletRoot = &engine::GameObject::Create("BulletRoot");
    mPhase->mEffectRoot = &engine::GameObject::Create("SceneEffect");
    mPhase->mMyChairID = 0;
    mFish = &ZR_FishManager::Install<ShipFish>();
    mSound = &SoundManager::Install<ShipSound>();

    mKill.FishID = 1;
    mSpare.FishID = 2;
    mSpare.SearoverHit = 1;

    Room().Connect("127.0.0.1", mServer.Port());
    mConn = AcceptClient();
    ASSERT_TRUE(mConn);
    ASSERT_TRUE(Pump([&] { return Room().Status() == RoomSocketManager::EStatus::Connected; }));
    Ships().Start();
  }
  void TearDown() override {
    SocketManagerTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(mDir, ec);
  }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(mDir / "builtin");
    std::ofstream(mDir / "builtin" / (name + ".prefab"), std::ios::binary) << text;
  }
  static RoomSocketManager& Room() { return RoomSocketManager::Instance(); }
  static HaiDaoChuanEffectManager& Ships() { return HaiDaoChuanEffectManager::Instance(); }
  // Game seconds pass in frames of dt (exact in binary), each followed by the manager's step.
  static void Run(double seconds, double dt = 0.0625) {
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5); i < n; ++i) {
      engine::Engine::Tick(dt);
      Ships().Update();
    }
  }
  // The ship of a list, its state and whether it shows.
  static HaiDaoChuanEffectManager::MoveEffectManager::MoveEffect& Ship(bool right, int type,
                                                                       std::size_t i = 0) {
    return *Ships().mMoveEffectManager->List(right, type)->at(i);
  }
  // The next kill message on the wire.
  tcptest::Bytes NextKill() {
    auto p = NextPacket(*mConn);
    EXPECT_TRUE(p);
    if (!p) return {};
    EXPECT_EQ(p->mainID, 200);
    EXPECT_EQ(p->subID, 315);
    return p->payload;
  }

  std::filesystem::path mDir;
  std::optional<Connection> mConn;
  ShipPhase* mPhase = nullptr;
  ShipFish* mFish = nullptr;
  ShipSound* mSound = nullptr;
  ZR_FishCfg mKill, mSpare;
};

TEST_F(PirateShipTest, AStartShowsTheTipAtOnceAndTheShipFromThreeToEightSeconds) {
  EXPECT_TRUE(Ships().IsAllFinished());
  Ships().ShowEffect(0, 2);
  EXPECT_EQ(mSound->mPlayed, (std::vector<std::string>{"Swimming"}));
  auto& tip = *Ships().mWordTipsEffectManager->mWordTipsEffect2s.at(0);
  EXPECT_TRUE(tip.mGo->GetActiveSelf());
  EXPECT_EQ(tip.mGo->GetParent(), mPhase->mUIRoot.Get());
  auto& ship = Ship(true, 2);
  EXPECT_EQ(ship.mGo->GetParent(), mPhase->mBulletRoot.Get());
  EXPECT_FALSE(ship.mGo->GetActiveSelf());
  EXPECT_EQ(ship.mStatu, 1);
  EXPECT_FALSE(Ships().IsAllFinished());

  Run(2.9375);
  EXPECT_TRUE(tip.mGo->GetActiveSelf());
  EXPECT_FALSE(ship.mGo->GetActiveSelf());
  EXPECT_FALSE(Ships().IsAllFinished());  // the delay counts as running
  Run(0.0625);                            // 3 s
  EXPECT_FALSE(tip.mGo->GetActiveSelf());
  EXPECT_TRUE(ship.mGo->GetActiveSelf());
  EXPECT_EQ(ship.mStatu, 2);
  EXPECT_FALSE(Ships().IsAllFinished());
  Run(4.9375);
  EXPECT_TRUE(ship.mGo->GetActiveSelf());
  Run(0.0625);  // 8 s
  EXPECT_FALSE(ship.mGo->GetActiveSelf());
  EXPECT_EQ(ship.mStatu, 0);
  EXPECT_TRUE(Ships().IsAllFinished());
  EXPECT_TRUE(mConn->Quiet(std::chrono::milliseconds(20)));  // no fish ahead: nothing sent
}

TEST_F(PirateShipTest, TheOwnShipKillsTheFishAheadOfItsHullInOneMessagePerFrame) {
  // Right of the hull at x 0: 40 to 50 ahead, |y| up to 40.
  mFish->Add(0x0A, &mKill, {45.25f, -12.345f, 0});
  mFish->Add(0x80000001u, &mKill, {48, 3.75f, -0.5f});
  mFish->Add(0x0C, &mSpare, {45, 0, 0});    // the ship may not kill it
  mFish->Add(0x0D, &mKill, {45, 41, 0});    // above the strip
  mFish->Add(0x0E, &mKill, {39.5f, 0, 0});  // not far enough ahead
  Ships().ShowEffect(0, 1);
  Run(3.0);
  // Two fish, positions x 100 truncated toward zero; a negative one in two's complement.
  EXPECT_EQ(NextKill(),
            (H("0A000000 AD110000 2EFBFFFF 00000000") + H("01000080 C0120000 77010000 CEFFFFFF")).b);
  EXPECT_EQ(mFish->mDestroyed, (std::vector<std::uint32_t>{0x0A, 0x80000001u}));
  // A bomb at each fish, on the bullet plane at depth 0.
  auto& bombs = Ships().mBombEffectManager->mBombEffects;
  ASSERT_EQ(bombs.size(), 2u);
  EXPECT_EQ(bombs[0]->mGo->GetParent(), mPhase->mEffectRoot.Get());
  EXPECT_NEAR(bombs[0]->mGo->GetPosition().x, 45.25f, 1e-3);
  EXPECT_FLOAT_EQ(bombs[1]->mGo->GetPosition().z, 0);
  EXPECT_EQ(bombs[1]->mGo->GetLocalScale(), (engine::Vector3{2, 2, 2}));
  Run(1.0);
  EXPECT_TRUE(mConn->Quiet(std::chrono::milliseconds(20)));  // the dead are never reported again
  EXPECT_FALSE(bombs[0]->mGo->GetActiveSelf());              // shown for 1 s
  EXPECT_FALSE(Ships().IsAllFinished());                     // bombs are not counted, the ship is
}

TEST_F(PirateShipTest, TwoOwnStartsRunTwoShipsEachReportingItsOwnFish) {
  Ships().ShowEffect(0, 1);
  Run(0.5);
  Ships().ShowEffect(0, 1);
  ASSERT_EQ(Ships().mMoveEffectManager->mMoveEffectRight1s.size(), 2u);
  Ship(true, 1, 1).mObj->SetPosition({-60, 0, 0});  // the copy's hull stands elsewhere
  mFish->Add(1, &mKill, {45, 0, 0});
  Run(2.55);  // the first ship moves
  EXPECT_EQ(NextKill(), H("01000000 94110000 00000000 00000000").b);
  mFish->Add(2, &mKill, {-15, 0, 0});
  mFish->Add(3, &mKill, {46, 1, 0});
  Run(0.5);  // both move
  EXPECT_EQ(NextKill(), H("03000000 F8110000 64000000 00000000").b);
  EXPECT_EQ(NextKill(), H("02000000 24FAFFFF 00000000 00000000").b);
  EXPECT_EQ(mFish->mDestroyed, (std::vector<std::uint32_t>{1, 3, 2}));
  EXPECT_TRUE(mConn->Quiet(std::chrono::milliseconds(20)));
}

TEST_F(PirateShipTest, ThePairsShipGoesRightTheFarSeatsLeftAndNoneOfThemKills) {
  struct Case {
    std::uint16_t chair;
    bool right;
  };
  mFish->Add(1, &mKill, {45, 0, 0});
  mFish->Add(2, &mKill, {-45, 0, 0});
  for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
    SCOPED_TRACE(c.chair);
    Ships().ShowEffect(c.chair, 3);
    auto& ship = Ship(c.right, 3, c.chair == 3 ? 1 : 0);
    EXPECT_EQ(ship.mToRightFlag, c.right);
    EXPECT_FALSE(ship.mIsHitFish);
    EXPECT_TRUE(Ships().IsAllFinished());  // not my seat's
  }
  Run(5);
  EXPECT_TRUE(Ship(true, 3).mGo->GetActiveSelf());
  EXPECT_TRUE(Ship(false, 3).mGo->GetActiveSelf());
  EXPECT_TRUE(mFish->mDestroyed.empty());
  EXPECT_TRUE(mConn->Quiet(std::chrono::milliseconds(20)));
}

TEST_F(PirateShipTest, TipDepthsStackWhileShowingAndStartAgainOnceNoneShows) {
  Ships().ShowEffect(1, 1);
  Ships().ShowEffect(2, 1);
  Ships().ShowEffect(3, 1);
  auto& tips = Ships().mWordTipsEffectManager->mWordTipsEffect1s;
  ASSERT_EQ(tips.size(), 3u);
  std::vector<int> depths;
  for (auto& t : tips) depths.push_back(t->mUIPanel->GetDepth());
  EXPECT_EQ(depths, (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(tips[2]->mUIPanel->GetSortingOrder(), 13);
  Run(3.1);  // all hidden, and a step found none showing
  EXPECT_EQ(Ships().mWordTipsEffectManager->mPanelDepth, 0);
  Ships().ShowEffect(1, 1);
  EXPECT_EQ(tips[0]->mUIPanel->GetDepth(), 11);
  EXPECT_EQ(tips.size(), 3u);  // reused

  // A type without a ship still raises the counter before anything else; nothing shows.
  Ships().ShowEffect(2, 9);
  EXPECT_EQ(Ships().mWordTipsEffectManager->mPanelDepth, 2);
  EXPECT_EQ(tips.size(), 3u);
  Ships().ShowEffect(2, 1);
  EXPECT_EQ(tips[1]->mUIPanel->GetDepth(), 13);
  EXPECT_EQ(mSound->mPlayed.size(), 6u);
}

TEST_F(PirateShipTest, AManagerNotStartedOrClearedDoesNothing) {
  Ships().ShowEffect(0, 1);
  Ships().Clear();
  EXPECT_FALSE(Ships().mMoveEffectManager);
  EXPECT_TRUE(Ships().IsAllFinished());
  const std::size_t objects = mPhase->mBulletRoot->GetChildCount();
  EXPECT_EQ(objects, 1u);  // hidden and forgotten, not destroyed
  EXPECT_FALSE(mPhase->mBulletRoot->GetChild(0)->GetActiveSelf());

  // A start on another ground: the manager was never started there.
  mSound->mPlayed.clear();
  mFish->Add(1, &mKill, {45, 0, 0});
  Ships().ShowEffect(0, 1);
  Run(4);
  EXPECT_TRUE(mSound->mPlayed.empty());
  EXPECT_TRUE(Ships().IsAllFinished());
  EXPECT_EQ(mPhase->mBulletRoot->GetChildCount(), objects);
  EXPECT_TRUE(mConn->Quiet(std::chrono::milliseconds(20)));
}

TEST_F(PirateShipTest, MissingTemplatesAndAShipWithoutItsHullShowAndSendNothing) {
  std::filesystem::remove(mDir / "builtin" / "HaiDaoChuanWordTips1.prefab");
  Write("HaiDaoChuanMoveToRight1", R"({"name": "Bare"})");
  mFish->Add(1, &mKill, {45, 0, 0});
  Ships().ShowEffect(0, 1);
  EXPECT_TRUE(Ships().mWordTipsEffectManager->mWordTipsEffect1s.empty());
  EXPECT_FALSE(Ship(true, 1).mObj);
  Run(4);
  EXPECT_TRUE(Ship(true, 1).mGo->GetActiveSelf());
  EXPECT_TRUE(mFish->mDestroyed.empty());
  EXPECT_TRUE(mConn->Quiet(std::chrono::milliseconds(20)));
}

}  // namespace
}  // namespace fxtest
