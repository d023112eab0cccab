#pragma once
// Fixture of the fish-manager, group and shoal cases: the real fish and shoal managers over
// small group and shoal tables, both cameras, and recording stand-ins for the warheads, the
// function window and the death and entrance effects.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "fx/ZR_FishDeadEffectManager.h"
#include "room/WarheadManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_ShoalManager.h"
#include "room_fish/FishTestKit.h"
#include "roomui/GroundBaseFunctionWndController.h"

namespace fishtest {

class RecWarhead : public WarheadManager {
 public:
  void FishAdd(ZR_Fish* fish) override;
};
class RecFunctionWnd : public GroundBaseFunctionWndController {
 public:
  void FishChange() override;
  void PearlBossIn(int fishID, std::uint32_t serverID) override;
};
class RecDeadEffect : public ZR_FishDeadEffectManager {
 public:
  void ShowDeadEffect(int fishID, const engine::Vector3& fishPos) override;
  void Update() override;
  void Clear() override;
};
// Plays an entrance effect for the fish ids in mWithEffect.
class RecEntrance : public RecEnterEffect {
 public:
  bool PlayFishEnterEffect(int fishID) override;
  std::set<int> mWithEffect;
};

// Fish, as the fixture's fish table has them:
//   1: type 1, lock level 5, the sea rover's, not the laser's
//   2: type 2, lock level 3, a reward fish, the laser's, not the sea rover's
//   3: type 3 (no model)
//   4: type 1, no lock level, the sea rover's and the laser's
// Paths (scene units): 1 along x 0 -> 100 in 10 s; 2 along y 0 -> 50 in 5 s (a group path);
//   3 along x 0 -> 1000 in 100 s.
// Groups: 10 = fish 1, 2, 1 on path 3 at offsets (1,0,0), (0,1,0), (2,2,2), moving on path 2
//   (target depth 0); 20 = fish 1 and 2 on path 1 at offsets "bad" and (0,5,0), free;
//   30 = a group-path row but no fish rows; 40 = like 10 on group path 99 (not in the file).
// Buffs: the standard ones, and 8 = stop for 3 s.
class FishManagerTest : public FishTest {
 public:
  // The world positions of the fish and of the group nodes, by server id.
  struct Snapshot {
    std::map<std::uint32_t, engine::Vector3> fish;
    std::map<std::uint32_t, std::int64_t> births;
    std::map<std::uint32_t, engine::Vector3> groups;
    std::map<std::uint32_t, std::int64_t> groupBirths;
  };

 protected:
  void SetUp() override;
  void TearDown() override;

  static ZR_FishManager& Fish() { return ZR_FishManager::Instance(); }
  static ZR_ShoalManager& Shoal() { return ZR_ShoalManager::Instance(); }
  static RecEntrance& Entrance() { return static_cast<RecEntrance&>(ZR_FishEnterEffectManager::Instance()); }
  // One frame of the room at server time t: the shoal schedule, then the fish.
  static void Frame(std::int64_t t);

  static Snapshot Take();

  engine::GameObject* mFishRoot = nullptr;
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what = {});

}  // namespace fishtest
