// The drill effects on the manual real-time clock: the drill cannon's flight, squash and shot,
// its turn for the far side, sparks with their rate-limited sound, the waiting bomb, the
// explosion, a seat leaving and the pools' clear.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EffectTest.h"
#include "engine/Engine.h"
#include "fx/DrillEffectManager.h"

namespace fxtest {
namespace {

// Added to a step that should land on a time limit, so that rounding in the summed clock cannot
// leave it just short.
constexpr double kEps = 1e-6;

// The room's roots, seat cannons and bullet camera, set by the case.
class DrillPhase : public FakeRoomPhase {
 public:
  engine::GameObject* PlayerCannonRoot(std::uint16_t chair) override {
    // Null both for a chair above 3 and for a seat whose cannon the case has cleared.
    return chair < 4 ? mCannons[chair].Get() : nullptr;
  }
  engine::GameObject* CannonRoot() override { return mCannonRoot.Get(); }
  engine::GameObject* BulletRoot() override { return mBulletRoot.Get(); }
  engine::Camera* BulletCamera() override { return mBulletCamera.Get(); }
  engine::Ref<engine::GameObject> mCannons[4];
  engine::Ref<engine::GameObject> mCannonRoot;
  engine::Ref<engine::GameObject> mBulletRoot;
  engine::Ref<engine::Camera> mBulletCamera;
};

class DrillRecSound : public RecSound {
 public:
  // Goes into the same list as the other families' sounds, so a case that compares the whole list
  // also notices a sound of the wrong family.
  void DrillSound(const std::string& n) override { mPlayed.push_back("drill:" + n); }
};

// Degrees into 0..360.
float Turn(float degrees) {
  // std::fmod keeps the sign of its input, so 30 - 90 = -60 stays -60 here and the next line makes
  // it 300. Expected and actual angles both pass through this, so -60 and 300 compare equal.
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360 : a;
}

class DrillEffectTest : public EffectTest {
 protected:
  // The base goes first because it starts the engine and installs its own sound manager and room
  // phase. The installs here replace those, so the cases use mDrillSound and mPhase and not the
  // base's mSound and mRoom.
  void SetUp() override {
    EffectTest::SetUp();
    mDrillSound = &SoundManager::Install<DrillRecSound>();
    mPhase = &RoomPlayPhase::Install<DrillPhase>();
    mPhase->mCannonRoot = &engine::GameObject::Create("CannonRoot");
    mPhase->mBulletRoot = &engine::GameObject::Create("BulletRoot");
    mPhase->mSceneUIEffectRoot = &engine::GameObject::Create("SceneUIEffectRoot");
    for (std::uint16_t chair = 0; chair < 4; ++chair) {
      engine::GameObject& cannon = engine::GameObject::Create("Cannon" + std::to_string(chair));
      // A tilt other than zero makes the settled angles tell the sides apart: 30 - 90 gives 300 on
      // the near side, 30 + 90 gives 120 on the far side.
      cannon.SetLocalEulerAngles({0, 0, 30});
      mPhase->mCannons[chair] = &cannon;
    }
    mPhase->mCannonPos[0] = {0, -50, 4};
    mPhase->mCannonPos[1] = {60, -50, 0};
    mPhase->mCannonPos[2] = {60, 50, 0};
    // The template's scale of 5 differs from the 1 that a shown drill starts with, so the case can
    // tell that Show sets the scale itself.
    WriteBuiltin("OldEffects/DrillEffect/DrillEffectCannon.prefab",
                 R"({"name": "Drill", "scale": [5, 5, 5], "children": [{"name": "WaitingFireEffect"}]})");
    WriteBuiltin("OldEffects/DrillEffect/LaserHitEffect.prefab", R"({"name": "Hit"})");
    WriteBuiltin("OldEffects/DrillEffect/LaserWatingBomb.prefab", R"({"name": "Waiting"})");
    WriteBuiltin("OldEffects/DrillEffect/LaserBombEffect.prefab", R"({"name": "Bomb"})");
    Drills().Initialize();
  }
  static DrillEffectManager& Drills() { return DrillEffectManager::Instance(); }
  // Real seconds pass, then the manager's step.
  static void Pass(double seconds) {
    // The clock moves before the manager looks at it, so a Pass that reaches a time limit already
    // shows its result when it returns.
    engine::Engine::Tick(seconds);
    Drills().Update();
  }
  GLOBAL::Callback Count(int& calls) {
    // The counter is captured by reference, so it must outlive each drill that still holds the
    // callback.
    return [&calls](const GLOBAL::Params&) { ++calls; };
  }
  // Needs an entry that has a model; an entry made while the template is missing has none to
  // dereference.
  static engine::GameObject& Model(std::size_t i) { return *Drills().mDrillEffects.at(i)->mCannonModule; }

  DrillRecSound* mDrillSound = nullptr;
  DrillPhase* mPhase = nullptr;
};

// Follows one drill through its whole life: two flight legs of 0.5 s, a squash of 0.15 s, the wait
// for Fire and a shot of 0.15 s. The callback of Show runs after the squash, that of Fire after
// the shot.
TEST_F(DrillEffectTest, TheDrillGrowsToTheMidpointShrinksOntoTheCannonAndSquashes) {
  int arrived = 0;
  Drills().Show(0, 0, {40, 30, 9}, Count(arrived));
  ASSERT_EQ(Drills().mDrillEffects.size(), 1u);
  engine::GameObject& drill = Model(0);
  EXPECT_EQ(drill.GetParent(), mPhase->mCannonRoot.Get());
  EXPECT_TRUE(drill.GetActiveSelf());
  EXPECT_FALSE(drill.FindChild("WaitingFireEffect")->GetActiveSelf());
  // The start keeps the x and y it is given but drops the z of 9.
  EXPECT_EQ(drill.GetPosition(), (engine::Vector3{40, 30, 0}));
  EXPECT_EQ(drill.GetLocalScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_NEAR(Turn(drill.GetLocalEulerAngles().z), 0, 1e-3);

  struct Point {
    double at;  // seconds since the show
    engine::Vector3 pos, scale;
  };
  // The midpoint of (40, 30) and the cannon (0, -50) is (20, -10).
  double now = 0;
  // At 0.25 s the first leg is half done: halfway from (40, 30) to (20, -10) is (30, 10), and the
  // scale is halfway from 1 to 3. The second leg shrinks it back to 1. On arrival y drops to 0.5
  // and recovers by 1.15 s.
  for (const Point& p : {Point{0.25, {30, 10, 0}, {2, 2, 2}}, Point{0.5, {20, -10, 0}, {3, 3, 3}},
                         Point{1.0, {0, -50, 0}, {1, 0.5f, 1}}, Point{1.15, {0, -50, 0}, {1, 1, 1}}}) {
    SCOPED_TRACE(p.at);
    Pass(p.at - now + kEps);  // each step a little past its point
    now = p.at;
    EXPECT_NEAR(drill.GetPosition().x, p.pos.x, 1e-3);
    EXPECT_NEAR(drill.GetPosition().y, p.pos.y, 1e-3);
    EXPECT_NEAR(drill.GetLocalScale().x, p.scale.x, 1e-3);
    EXPECT_NEAR(drill.GetLocalScale().y, p.scale.y, 1e-3);
    // Landing at 1.0 s is not yet arrival for the caller: the callback waits until the squash has
    // ended.
    EXPECT_EQ(arrived, p.at < 1.15 ? 0 : 1);
    // The seat's cannon gives way to the drill once it is there.
    EXPECT_EQ(mPhase->mCannons[0]->GetActiveSelf(), p.at < 1.0);
  }
  EXPECT_TRUE(drill.FindChild("WaitingFireEffect")->GetActiveSelf());
  EXPECT_NEAR(Turn(drill.GetLocalEulerAngles().z), Turn(30 - 90), 1e-3);
  // Status 4 is the wait for the shot. It has no time limit, as the 5 s below show.
  EXPECT_EQ(Drills().mDrillEffects[0]->mStatu, 4);
  Pass(5);
  EXPECT_EQ(arrived, 1);  // waits for its shot

  // The shot: along the cannon's aim now, gone 0.15 s later with the cannon back.
  mPhase->mCannons[0]->SetLocalEulerAngles({0, 0, 70});
  int fired = 0;
  Drills().Fire(0, Count(fired));
  EXPECT_NEAR(Turn(drill.GetLocalEulerAngles().z), Turn(70 - 90), 1e-3);
  Pass(0.14);
  EXPECT_EQ(fired, 0);
  Pass(0.01 + kEps);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(drill.GetActiveSelf());
  EXPECT_TRUE(mPhase->mCannons[0]->GetActiveSelf());
  EXPECT_EQ(Drills().mDrillEffects[0]->mStatu, 0);
  // A further second shows that the finished shot does not call back again.
  Pass(1);
  EXPECT_EQ(fired, 1);
}

// Chair 2 seen from chair 0 sits across the table, so the drill flies with a half turn and settles
// at 30 + 90 = 120. It keeps the 180 past the midpoint and takes the cannon's angle on landing.
TEST_F(DrillEffectTest, AFarSideDrillFliesTurnedAndSettlesAlongItsCannonPlusNinety) {
  int arrived = 0;
  Drills().Show(2, 0, {0, 0, 0}, Count(arrived));
  engine::GameObject& drill = Model(0);
  EXPECT_NEAR(Turn(drill.GetLocalEulerAngles().z), 180, 1e-3);
  Pass(0.5 + kEps);
  EXPECT_NEAR(Turn(drill.GetLocalEulerAngles().z), 180, 1e-3);
  Pass(0.5 + kEps);
  EXPECT_NEAR(Turn(drill.GetLocalEulerAngles().z), Turn(30 + 90), 1e-3);
  EXPECT_FALSE(mPhase->mCannons[2]->GetActiveSelf());
  // My neighbour sits on my side: no half turn, minus ninety.
  Drills().Show(1, 0, {0, 0, 0}, Count(arrived));
  EXPECT_NEAR(Turn(Model(1).GetLocalEulerAngles().z), 0, 1e-3);
  Pass(0.6);
  Pass(0.6);
  EXPECT_NEAR(Turn(Model(1).GetLocalEulerAngles().z), Turn(30 - 90), 1e-3);
}

TEST_F(DrillEffectTest, TwoSeatsDrillsUseTwoEntriesAndAShotLeavesTheOtherWaiting) {
  int arrived = 0, fired = 0;
  Drills().Show(0, 0, {10, 10, 0}, Count(arrived));
  Drills().Show(1, 0, {20, 10, 0}, Count(arrived));
  ASSERT_EQ(Drills().mDrillEffects.size(), 2u);
  // Each pass is longer than the phase it covers: 0.6 s for each leg of 0.5 s, then 0.2 s for the
  // squash of 0.15 s.
  Pass(0.6);
  Pass(0.6);
  Pass(0.2);
  EXPECT_EQ(arrived, 2);
  Drills().Fire(1, Count(fired));
  // Chair 3 has no drill, so its callback is dropped and not run at once; the count stays at 1.
  Drills().Fire(3, Count(fired));  // no drill there: nothing
  Pass(0.2);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Drills().mDrillEffects[0]->mStatu, 4);
  EXPECT_EQ(Drills().mDrillEffects[1]->mStatu, 0);
  EXPECT_FALSE(mPhase->mCannons[0]->GetActiveSelf());
  EXPECT_TRUE(mPhase->mCannons[1]->GetActiveSelf());
  // The free entry is taken again by the next drill.
  Drills().Show(3, 0, {0, 0, 0}, nullptr);
  EXPECT_EQ(Drills().mDrillEffects.size(), 2u);
  EXPECT_EQ(Drills().mDrillEffects[1]->mChair, 3);
}

TEST_F(DrillEffectTest, ASeatLeavingDuringTheFlightStopsItsDrillWithoutCallback) {
  int arrived = 0;
  Drills().Show(0, 0, {40, 30, 0}, Count(arrived));
  Drills().Show(1, 0, {40, 30, 0}, Count(arrived));
  Pass(0.3);
  // At 0.3 s the drill is still on its first leg. Its own cannon is not hidden until landing, so
  // stopping here leaves that cannon visible.
  Drills().ClearForPlayerExit(0);
  EXPECT_EQ(Drills().mDrillEffects[0]->mStatu, 0);
  EXPECT_FALSE(Model(0).GetActiveSelf());
  Pass(0.6);
  Pass(0.6);
  Pass(0.2);
  EXPECT_EQ(arrived, 1);  // only the other seat's
  EXPECT_TRUE(mPhase->mCannons[0]->GetActiveSelf());
  EXPECT_FALSE(mPhase->mCannons[1]->GetActiveSelf());
}

// The tenth spark comes 0.81 s after the first and is still silent. The one after the extra 0.2 s
// comes at about 1.1 s and sounds again. The sparks overlap, so ten entries are needed.
TEST_F(DrillEffectTest, ManySparksInASecondSoundOnce) {
  for (int i = 0; i < 10; ++i) {
    Drills().ShowHitEffect({static_cast<float>(i), 0, 0}, {0, 0, 45});
    Pass(0.09);
  }
  EXPECT_EQ(mDrillSound->mPlayed, (std::vector<std::string>{"drill:drill_shoot"}));
  ASSERT_EQ(Drills().mDrillHitEffects.size(), 10u);
  // Refers to the model object itself and not to its place in the list, so it stays good as the
  // list is used again.
  const auto& first = *Drills().mDrillHitEffects[0]->mCannonModule;
  EXPECT_EQ(first.GetParent(), mPhase->mBulletRoot.Get());
  EXPECT_NEAR(Turn(first.GetLocalEulerAngles().z), 45, 1e-3);
  Pass(0.2);  // the first sparks are over and free again
  EXPECT_FALSE(first.GetActiveSelf());
  Drills().ShowHitEffect({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(Drills().mDrillHitEffects.size(), 10u);
  EXPECT_EQ(mDrillSound->mPlayed.size(), 2u);
}

TEST_F(DrillEffectTest, WaitingBombExplosionAndClear) {
  engine::Camera& bullet = RoomCamera("Bullet", 0);
  engine::Camera& ui = RoomCamera("UI", 100);
  mPhase->mBulletCamera = &bullet;
  mPhase->mSceneUIEffectCamera = &ui;

  Drills().ShowWaitingBombEffect(2, {5, 6, 0}, {0, 0, 10});
  Drills().ShowWaitingBombEffect(3, {1, 1, 0}, {0, 0, 0});
  // Waiting bombs are found by chair: this moves the bomb of chair 2 and leaves that of chair 3,
  // and a chair without a bomb is ignored.
  Drills().UpdateWaitingBombEffect(2, {7, 8, 0}, {0, 0, 20});
  Drills().UpdateWaitingBombEffect(1, {9, 9, 0}, {0, 0, 0});  // no bomb there
  const auto& bomb2 = *Drills().mDrillWaitingBombEffects[0];
  EXPECT_EQ(bomb2.mCannonModule->GetPosition(), (engine::Vector3{7, 8, 0}));
  EXPECT_EQ(bomb2.mCannonModule->GetParent(), mPhase->mBulletRoot.Get());
  Drills().FinishedWaitingBombEffect(2);
  // The entry stays in the list; NO_CHAIR marks it free, so a later update for chair 2 no longer
  // matches it.
  EXPECT_EQ(bomb2.mChair, DrillEffectManager::NO_CHAIR);
  EXPECT_FALSE(bomb2.mCannonModule->GetActiveSelf());
  EXPECT_TRUE(Drills().mDrillWaitingBombEffects[1]->mCannonModule->GetActiveSelf());

  // The explosion goes from the bullet camera's world into the scene-UI camera's.
  Drills().ShowDrillBombEffect({10, 20, 0});
  const auto& boom = *Drills().mDrillBombEffects[0]->mCannonModule;
  EXPECT_EQ(boom.GetParent(), mPhase->mSceneUIEffectRoot.Get());
  // Both cameras show one world unit per pixel. The point is 10 right of the bullet camera at x 0,
  // so it must be 10 right of the UI camera at x 100, which is 110.
  EXPECT_NEAR(boom.GetPosition().x, 110, 1e-3);
  EXPECT_NEAR(boom.GetPosition().y, 20, 1e-3);
  Pass(1.9);
  EXPECT_TRUE(boom.GetActiveSelf());
  Pass(0.2);
  EXPECT_FALSE(boom.GetActiveSelf());

  // Gives Clear a drill in mid-flight to remove, beside the finished explosion and the bomb still
  // waiting.
  Drills().Show(0, 0, {0, 0, 0}, nullptr);
  Drills().Clear();
  EXPECT_TRUE(Drills().mDrillEffects.empty());
  EXPECT_TRUE(Drills().mDrillBombEffects.empty());
  EXPECT_TRUE(Drills().mDrillWaitingBombEffects.empty());
  // No tick runs after Clear, so children whose destruction was put off to a later frame would
  // still be counted here.
  EXPECT_EQ(mPhase->mCannonRoot->GetChildCount(), 0u);  // destroyed at once
  EXPECT_EQ(mPhase->mBulletRoot->GetChildCount(), 0u);
}

TEST_F(DrillEffectTest, MissingTemplatesAndSeatsWithoutCannonsStillRunTheDrill) {
  // SetUp has written the templates, so they are deleted before the first Show tries to load one.
  std::filesystem::remove_all(mRoot / "builtin" / "OldEffects");
  mPhase->mCannons[0] = nullptr;
  int arrived = 0, fired = 0;
  Drills().Show(0, 0, {0, 0, 0}, Count(arrived));
  EXPECT_TRUE(Logged("OldEffects/DrillEffect/DrillEffectCannon Not Found!"));
  Pass(0.6);
  Pass(0.6);
  Pass(0.2);
  // The entry has no model and the seat no cannon, yet the phases still run on time and both
  // callbacks come. A caller waiting on them is not left hanging by missing art.
  EXPECT_EQ(arrived, 1);
  Drills().Fire(0, Count(fired));
  Pass(0.2);
  EXPECT_EQ(fired, 1);
  Drills().ShowHitEffect({0, 0, 0}, {0, 0, 0});
  EXPECT_TRUE(Logged("OldEffects/DrillEffect/LaserHitEffect Not Found!"));
}

}  // namespace
}  // namespace fxtest
