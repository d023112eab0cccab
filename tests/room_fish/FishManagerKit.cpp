/*
 * Runs the real fish and shoal managers against small fixed tables, with their neighbours replaced
 * by recorders. The recorders append one line per call to the shared trace, so a test can check
 * which calls were made, with what values and in what order. Setup loads tables, paths and models
 * first, then installs and initializes the managers, then sets up the cameras and the fish root.
 * After that a test advances the clock frame by frame and copies the state of fish and groups into
 * snapshots it can compare.
 */
#include "room_fish/FishManagerKit.h"

#include <gtest/gtest.h>

#include "tables/ZR_BuffCfg.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishKindCfg.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_GroupConfig.h"
#include "tables/ZR_ShoalCfg.h"
#include "fx/InterimManager.h"
#include "room/fish/ZR_Fish.h"

namespace fishtest {

void RecWarhead::FishAdd(ZR_Fish* fish) { Trace().push_back("FishAdd " + std::to_string(fish->mServerID)); }
void RecFunctionWnd::FishChange() { Trace().push_back("FishChange"); }
void RecFunctionWnd::PearlBossIn(int fishID, std::uint32_t serverID) {
  Trace().push_back("PearlBossIn " + std::to_string(fishID) + " " + std::to_string(serverID));
}
// Only x is recorded, cut toward zero to a whole number: a fish at x 12.9 gives "at 12".
void RecDeadEffect::ShowDeadEffect(int fishID, const engine::Vector3& fishPos) {
  Trace().push_back("DeadEffect " + std::to_string(fishID) + " at " +
                    std::to_string(static_cast<int>(fishPos.x)));
}
void RecDeadEffect::Update() { Trace().push_back("DeadEffect.Update"); }
void RecDeadEffect::Clear() { Trace().push_back("DeadEffect.Clear"); }
// The call is traced whether or not the fish has an effect; the result is true only for IDs a test
// has put into mWithEffect.
bool RecEntrance::PlayFishEnterEffect(int fishID) {
  Trace().push_back("EnterEffect.Play " + std::to_string(fishID));
  return mWithEffect.count(fishID) != 0;
}

void FishManagerTest::SetUp() {
  FishTest::SetUp();
  PutStandardTables();
  auto fish = [](int id, int type, int lockLevel, int reward, int searover, int laser) {
    ZR_FishCfg row;
    row.FishID = id;
    row.FishType = type;
    row.LockLevel = lockLevel;
    row.IsReward = reward;
    row.SearoverHit = searover;
    row.LaserGunHit = laser;
    return row;
  };
  // Fish 1 and 4 share type 1, so fish ID and type can't be mistaken for each other unnoticed.
  Put<ZR_FishCfgManager>(std::vector<ZR_FishCfg>{fish(1, 1, 5, 0, 0, 1), fish(2, 2, 3, 1, 1, 0),
                                                 fish(3, 3, 0, 0, 0, 0), fish(4, 1, 0, 0, 0, 0)});
  auto buff = [](int id, int duration, std::string param) {
    ZR_BuffCfg row;
    row.BuffID = id;
    row.BuffType = 1;
    row.Duration = duration;
    row.Param1 = std::move(param);
    return row;
  };
  // Param1 is the speed rate as text: buff 2 at 0.5 for 4000 ms costs a fish 2000 ms of its path,
  // while buff 1 at 0 costs the full 5000.
  Put<ZR_BuffCfgManager>(
      std::vector<ZR_BuffCfg>{buff(1, 5000, "0"), buff(2, 4000, "0.5"), buff(8, 3000, "0")});
  auto member = [](int group, int fishID, int path, std::string offset) {
    ZR_GroupCfg row;
    row.GroupID = group;
    row.FishID = fishID;
    row.PathID = path;
    row.PathOffset = std::move(offset);
    row.TimeScale = 1;
    row.DelayTime = 0;
    row.CycleIndex = 1;
    return row;
  };
  // The offsets are written in different forms on purpose of coverage: with parentheses, without
  // them in the third row, and as text that is no vector in the first row of group 20.
  Put<ZR_GroupCfgManager>(std::vector<ZR_GroupCfg>{member(10, 1, 3, "(1,0,0)"), member(10, 2, 3, "(0,1,0)"),
                                                   member(10, 1, 3, "2,2,2"), member(20, 1, 1, "bad"),
                                                   member(20, 2, 1, "(0,5,0)"), member(40, 1, 3, "(0,0,0)")});
  // Group 20 has members above but no row here, and group 30 has a row here but no members.
  Put<ZR_GroupConfigManager>(std::vector<ZR_GroupConfig>{{10, 2, 0}, {30, 2, 0}, {40, 99, 0}});
  auto kind = [](int kindID, int fishID) {
    ZR_FishKindCfg row;
    row.KindID = kindID;
    row.FishID = fishID;
    return row;
  };
  // Kind 1 lists fish 2 before fish 1, so row order differs from ID order.
  Put<ZR_FishKindCfgManager>(std::vector<ZR_FishKindCfg>{kind(1, 2), kind(1, 1), kind(2, 4)});

  auto shoal = [](int shoalID, int group, int begin, int end, int born) {
    ZR_ShoalCfg row;
    row.ShoalID = shoalID;
    row.GroupID = group;
    row.GroupBeginTime = begin;
    row.GroupEndTime = end;
    row.GroupBornTime = born;
    return row;
  };
  // With the end included, shoal 1 spawns at 0, 2000, 4000, 6000, 8000 and 10000, and the first
  // row of shoal 8 at 0, 3000 and 6000.
  Put<ZR_ShoalCfgManager>(std::vector<ZR_ShoalCfg>{
      shoal(1, 10, 0, 10000, 2000),                                // six spawns, the end included
      shoal(2, 10, 5000, 1000, 2000),                              // the end before the begin
      shoal(3, 10, 0, 2000, 2000), shoal(3, 20, 1000, 1000, 500),  // ids numbered row by row
      shoal(4, 20, 0, 5000, 0),                                    // no interval
      shoal(5, 20, 0, 5000, -100),                                 // a negative interval
      shoal(6, 30, 0, 0, 0), shoal(6, 20, 0, 0, 0),                // a group of no fish
      shoal(7, 20, 0, 6000, 2000),                                 // four spawns of two fish
      shoal(8, 10, 0, 6000, 3000), shoal(8, 20, 1000, 1000, 0),    // a formation and free fish
  });

  const FilePoint origin{0, 0, 0, 0, 0, 0, 0};
  LoadPathFile(PathFileBytes({{1, 0, {origin, {10000, 0, 0, 0, 10000, 0, 0}}},
                              {2, 0, {origin, {0, 5000, 0, 0, 5000, 0, 0}}},
                              {3, 0, {origin, {100000, 0, 0, 0, 100000, 0, 0}}}}));
  // A fatal failure here ends the setup, and the test body is then not run.
  ASSERT_TRUE(ZR_PathManager::Instance().LoadPathDataSuccess());
  for (const char* model : {"1", "2"}) WriteModel(model);

  // These take the place of the recording managers that the base setup leaves installed.
  ZR_FishManager::Install<ZR_FishManager>();
  ZR_ShoalManager::Install<ZR_ShoalManager>();
  WarheadManager::Install<RecWarhead>();
  GroundBaseFunctionWndController::Install<RecFunctionWnd>();
  ZR_FishDeadEffectManager::Install<RecDeadEffect>();
  ZR_FishEnterEffectManager::Install<RecEntrance>();
  Fish().Initialize();
  Shoal().Initialize();

  // One unit per pixel, the bullet plane 70 units high: world x within +-640 is in view.
  engine::Camera& fishCamera = engine::GameObject::Create("FishCamera").AddComponent<engine::Camera>();
  fishCamera.SetupForUI();
  engine::Camera& bulletCamera = engine::GameObject::Create("BulletCamera").AddComponent<engine::Camera>();
  bulletCamera.mOrthographic = true;
  bulletCamera.mOrthographicSize = 70;
  ZR_Fish::FishCamera() = &fishCamera;
  ZR_Fish::BulletCamera() = &bulletCamera;
  mFishRoot = &engine::GameObject::Create("FishRoot");
  Fish().mFishRoot = mFishRoot;
  // The trace is cleared last, so a test sees none of the calls made during setup.
  At(0);
  Trace().clear();
}

void FishManagerTest::TearDown() { FishTest::TearDown(); }

// The clock is set first so both managers work at t; the shoals go before the fish, so what they
// spawn at t can be updated in the same frame.
void FishManagerTest::Frame(std::int64_t t) {
  At(t);
  Shoal().Update();
  Fish().Update();
}

// Entries are keyed by server ID, so two fish with the same ID would leave only the later one.
FishManagerTest::Snapshot FishManagerTest::Take() {
  Snapshot s;
  for (ZR_Fish* fish : Fish().FishList()) {
    s.fish[fish->mServerID] = fish->CurrentPos();
    s.births[fish->mServerID] = fish->ProduceTime();
  }
  for (const auto& group : Fish().GroupList()) {
    if (group->IsEnd()) continue;
    // A group without a parent object is recorded at the zero vector, which looks the same as a
    // parent standing at the origin.
    s.groups[group->mServerID] = group->Parent() ? group->Parent()->GetPosition() : engine::Vector3{};
    s.groupBirths[group->mServerID] = group->ProduceTime();
  }
  return s;
}

// Each axis has its own tolerance of 0.001, and a miss on one still lets the others be checked and
// reported.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

}  // namespace fishtest
