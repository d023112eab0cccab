/*
 * Tests one fish at a time, built and updated directly without the manager. A fish's place is
 * worked out from the server time, less its birth, its delay and the time lost to buffs, and is
 * then looked up on its path, so a case sets the clock with At and calls Update itself. The
 * milliseconds passed to Update matter only for what counts down or moves by frame, such as the
 * wait before a death or an escape. The view cases add two cameras, which turn world positions
 * into screen and bullet-plane ones.
 */
#include "room/fish/ZR_Fish.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Time.h"
#include "fx/InterimManager.h"
#include "room/fish/ZR_FishObjectPoolManager.h"
#include "room/fish/ZR_Group.h"
#include "room_fish/FishTestKit.h"

namespace fishtest {
namespace {

using engine::Vector3;

// Both the template's name and its key in the pool.
constexpr const char* MODEL_1 = "FishRes/NewPrefab/1";

// The paths of these cases, in hundredths (x / 100 in scene units):
//   1: 0 -> 10 by 1000 ms -> (10, 10) by 2000 ms
//   2: as 3's points, pausing 500 ms at the start
//   3: 0 -> 10 -> 20 along x at 0, 1000, 2000 ms, fixed to 3000 ms
//   4: the same points fixed to 1500 ms
//   5: the same points with event 3 at point 1 (type 1 stands 400 ms, laughing)
//   6: path 2 fixed to 3000 ms
//   7: 0 -> 1000 along x in 100 s
std::vector<FilePath> Paths() {
  const FilePoint a{0, 0, 0, 0, 0, 0, 0};
  const FilePoint b{1000, 0, 0, 0, 1000, 0, 0};
  const FilePoint c{2000, 0, 0, 0, 2000, 0, 0};
  // An event time without an event type is a plain pause: the fish waits 500 ms at the point
  // before it moves on.
  FilePoint pausing = a;
  pausing.eventTime = 500;
  FilePoint event = b;
  // No time is given with this event; how long the fish stands comes from its type.
  event.eventType = 3;
  // A row is the path id, the fixed time in ms with 0 for none, and the points.
  return {
      {1, 0, {a, b, {1000, 1000, 0, 0, 2000, 0, 0}}},
      {2, 0, {pausing, b, c}},
      {3, 3000, {a, b, c}},
      {4, 1500, {a, b, c}},
      {5, 0, {a, event, c}},
      {6, 3000, {pausing, b, c}},
      {7, 0, {a, {100'000, 0, 0, 0, 100'000, 0, 0}}},
  };
}

// Fish made here are owned by the case through a unique_ptr and are not known to the manager, so
// nothing updates or removes them in the background.
class FishLifeTest : public FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    PutStandardTables();
    for (const char* model : {"1", "2", "2_Inv"}) WriteModel(model);
    LoadPathFile(PathFileBytes(Paths()));
    // Without loaded paths each Init would fail, so the case stops here rather than at a confusing
    // later check.
    ASSERT_TRUE(ZR_PathManager::Instance().LoadPathDataSuccess());
    mFishRoot = &engine::GameObject::Create("FishRoot");
  }

  // The inputs of Init with defaults for a plain fish on path 1. Cases name just the fields they
  // change, and C++ wants those in the order declared here.
  struct Spec {
    std::uint32_t id = 17;
    int fishID = 1;
    int pathID = 1;
    std::int64_t produce = 0;
    std::int64_t delay = 0;
    Vector3 offset{};
    float scale = 1;
    bool inv = false;
    int cycles = 1;
    ZR_Group* group = nullptr;
    float targetZ = 0;
    engine::GameObject* parent = nullptr;
  };
  // Returns null when Init fails, and the half-made fish is destroyed on the way out. Init takes
  // the delay first and the birth time fifth, unlike the order in Spec.
  std::unique_ptr<ZR_Fish> Make(const Spec& s) {
    auto fish = std::make_unique<ZR_Fish>();
    if (!fish->Init(s.delay, s.id, s.fishID, s.pathID, s.produce, s.offset, s.scale, s.inv,
                    s.parent ? s.parent : mFishRoot, s.cycles, s.group, s.targetZ, false))
      return nullptr;
    return fish;
  }
  // The fish's model position after an update at server time t.
  static Vector3 PosAt(ZR_Fish& fish, std::int64_t t) {
    // The clock has to be set before the update, which reads it. The result is relative to the
    // parent, so under a moved parent it is not the world position.
    At(t);
    fish.Update(16);
    return fish.mModel->GetLocalPosition();
  }
  static std::size_t Pooled(const std::string& name) { return ZR_FishObjectPoolManager::Instance().PooledCount(name); }

  // Parent of the fish that name none; it sits at the origin, so local and world positions agree
  // under it.
  engine::GameObject* mFishRoot = nullptr;
};

// Compares axis by axis with a tolerance of a thousandth of a unit, because positions come from
// float interpolation.
void ExpectPos(Vector3 actual, Vector3 expected, const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// The id is above 2^31 and would print as a negative number if it were taken as signed. Path 7
// runs 10 units per second, so 500 ms gives x 5, and the offset adds y 1. The child's name joins
// the id, fish id, path id and the mirror flag.
TEST_F(FishLifeTest, InitNamesTheModelByItsUnsignedIdAndPlacesItOnItsPath) {
  At(500);
  auto fish = Make({.id = 0x80000001u, .pathID = 7, .offset = {0, 1, 0}});
  ASSERT_TRUE(fish);
  engine::GameObject* model = fish->mModel.Get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(fish->mServerID, 0x80000001u);
  EXPECT_EQ(model->GetName(), "2147483649");
  EXPECT_EQ(fish->mModelTransform.Get(), model);
  EXPECT_EQ(model->GetParent(), mFishRoot);
  ASSERT_NE(model->GetChild(0), nullptr);
  EXPECT_EQ(model->GetChild(0)->GetName(), "2147483649-1-7-False");
  EXPECT_TRUE(model->GetActiveSelf());
  ASSERT_NE(fish->mBoxCollider.Get(), nullptr);
  EXPECT_TRUE(fish->mBoxCollider->IsEnabled());
  ASSERT_NE(fish->mAnim.Get(), nullptr);
  EXPECT_EQ(fish->mTemplateName, MODEL_1);
  EXPECT_EQ(fish->mFishType, 1);
  EXPECT_EQ(fish->mOneCyclePathTime, 100'000);
  EXPECT_FLOAT_EQ(fish->AnimSpeed(), 1);
  ExpectPos(model->GetLocalPosition(), {5, 1, 0});
  ExpectPos(model->GetRotation() * Vector3{0, 0, 1}, {1, 0, 0}, "facing along the path");
  EXPECT_EQ(fish->mFishStatu, ZR_EFishStatu::Normal);
}

// The path starts at birth plus delay: at 1999 the fish still waits, and at 2500 it has swum 500
// ms, which is 5 units.
TEST_F(FishLifeTest, ADelayedFishWaitsAtTheFirstPoint) {
  At(0);
  auto fish = Make({.delay = 2000});
  ASSERT_TRUE(fish);
  ExpectPos(fish->mModel->GetLocalPosition(), {0, 0, 0});
  ExpectPos(PosAt(*fish, 1999), {0, 0, 0});
  ExpectPos(PosAt(*fish, 2500), {5, 0, 0});
}

TEST_F(FishLifeTest, AFishCreatedLateIsPlacedWhereItWouldAlreadyBeLessItsBuffs) {
  // Joined 5 s after the birth: 5 s along path 7.
  At(5000);
  auto fish = Make({.pathID = 7});
  ExpectPos(fish->mModel->GetLocalPosition(), {50, 0, 0});

  // A stop from 2000 to 7000: 3000 ms of the 5000 were lost.
  ZR_BuffManager::Instance().AddBuff(1, 2000);
  // Made after the buff was registered, so Init has to ask the buff manager for time already lost.
  // By 8000 the stop has cost its full 5000 ms, which leaves 3000 ms or 30 units.
  auto late = Make({.id = 18, .pathID = 7});
  ExpectPos(late->mModel->GetLocalPosition(), {20, 0, 0});
  EXPECT_FLOAT_EQ(late->AnimSpeed(), 0) << "the stop still holds";
  ExpectPos(PosAt(*late, 8000), {30, 0, 0});
  EXPECT_FLOAT_EQ(late->AnimSpeed(), 1);
}

// Init can fail for a missing row, a missing path or a missing model. A model taken from the pool
// before one of these checks would be lost, so the pooled count must stay at 1.
TEST_F(FishLifeTest, AFailingInitTakesNoModelAndLeavesNoNode) {
  At(0);
  // A pooled model of fish 1's template.
  auto first = Make({});
  first->Destroy();
  ASSERT_EQ(Pooled(MODEL_1), 1u);

  EXPECT_FALSE(Make({.fishID = 99}));
  EXPECT_TRUE(Logged("ZR_FishCfg Not Fount!! fishID:99"));
  EXPECT_FALSE(Make({.pathID = 77}));
  EXPECT_TRUE(Logged("Not Found PathData! pathID:77"));
  EXPECT_EQ(Pooled(MODEL_1), 1u) << "the pool is whole";

  // Fish 3 has no model: its group node keeps no offset node.
  ZR_Group group;
  engine::GameObject& node = engine::GameObject::Create("Group_1_17");
  EXPECT_FALSE(Make({.fishID = 3, .group = &group, .parent = &node}));
  EXPECT_TRUE(Logged("GroundFishObj Not Found!fishType:3"));
  // Lets a deferred destruction take effect before the children are counted.
  Frames(1);
  EXPECT_EQ(node.GetChildCount(), 0u);
}

// Path 1 lasts 2000 ms. At 2000 the index moves on to 1 and the path starts over, so 2100 is 100
// ms in, at x 1. At 4000 the second cycle ends, and the fish is hidden and can be destroyed.
TEST_F(FishLifeTest, CyclesRestartThePathAndTheLastEndsTheFish) {
  At(0);
  auto fish = Make({.cycles = 2});
  ExpectPos(PosAt(*fish, 1000), {10, 0, 0});
  PosAt(*fish, 2000);
  EXPECT_EQ(fish->mCurCycleIndex, 1);
  EXPECT_EQ(fish->mFishStatu, ZR_EFishStatu::Normal);
  ExpectPos(PosAt(*fish, 2100), {1, 0, 0});
  At(4000);
  fish->Update(16);
  EXPECT_TRUE(fish->IsCanDestroy());
  EXPECT_FALSE(fish->mModel->GetActiveSelf());

  // A count of zero or less runs the path once; it means neither no run nor an endless one.
  for (int cycles : {0, -3}) {
    At(0);
    auto once = Make({.id = 20, .cycles = cycles});
    At(2000);
    once->Update(16);
    EXPECT_TRUE(once->IsCanDestroy()) << cycles << " cycles count one";
  }
}

TEST_F(FishLifeTest, LessTimeCountsEveryCycleLeft) {
  At(500);
  auto fish = Make({.delay = 100, .cycles = 3});
  // Three cycles of 2000 ms plus the delay of 100, less the 500 passed, leave 5600 ms.
  EXPECT_EQ(fish->LessTime(), 3 * 2000 + 100 - 500);
  auto one = Make({.id = 18});
  EXPECT_EQ(one->LessTime(), 1500);
}

// The scale multiplies the path's times, so a zero would give a path without length and a negative
// one would run backwards. Both are taken as 1, which keeps the cycle at 2000 ms.
TEST_F(FishLifeTest, ATimeScaleOfZeroOrLessCountsOne) {
  for (float scale : {0.0f, -2.0f}) {
    At(500);
    auto fish = Make({.scale = scale});
    ExpectPos(fish->mModel->GetLocalPosition(), {5, 0, 0});
    EXPECT_EQ(fish->mOneCyclePathTime, 2000);
    fish->Destroy();
  }
}

TEST_F(FishLifeTest, AFishFirstPlacedInALaterCycleShowsItsModel) {
  At(0);
  // The pooled model is needed because it is inactive; a new copy might be active from the start
  // and would hide the case.
  Make({})->Destroy();  // leaves an inactive model in the pool
  At(2500);
  auto fish = Make({.cycles = 2});
  ASSERT_TRUE(fish);
  EXPECT_EQ(Pooled(MODEL_1), 0u) << "the pooled model was taken";
  // 2500 ms on a 2000 ms path is 500 ms into the second cycle. The model stays hidden after Init
  // and is shown by the first update.
  EXPECT_EQ(fish->mCurCycleIndex, 1);
  EXPECT_FALSE(fish->mModel->GetActiveSelf());
  ExpectPos(PosAt(*fish, 2600), {6, 0, 0});
  EXPECT_TRUE(fish->mModel->GetActiveSelf());
}

TEST_F(FishLifeTest, PausesStayUnscaledInTheWalkAndInTheCycle) {
  // Path 2 at scale 2: 500 ms pause, then 2000 + 2000 ms: one cycle is 4500 ms.
  At(0);
  auto fish = Make({.pathID = 2, .scale = 2, .cycles = 2});
  EXPECT_EQ(fish->mOneCyclePathTime, 4500);
  // After the 500 ms pause, 2000 ms remain at half pace, so the fish has just reached the first 10
  // units.
  ExpectPos(PosAt(*fish, 2500), {10, 0, 0});
  PosAt(*fish, 4500);
  EXPECT_EQ(fish->mCurCycleIndex, 1);
  ExpectPos(PosAt(*fish, 4600), {0, 0, 0}, "pausing at the start again");
  // 5100 is 600 ms into the second cycle: 500 ms of pause and 100 ms at 5 units per second.
  ExpectPos(PosAt(*fish, 5100), {0.5f, 0, 0});
}

// One placement on a fixed-time path. The fish is born at 0, so the time is also its age.
struct FixedCase {
  const char* name;
  int pathID;
  float scale;
  std::int64_t at;
  Vector3 pos;
};

// The last point is moved to the fixed time, whatever the scale. Path 3 at scale 1 goes from x 10
// at 1000 ms to x 20 at 3000 instead of 2000, so 2000 ms gives 15. At scale 2 the middle point
// comes at 2000 and the last, due at 4000, is pulled in to 3000, so 2500 ms gives 15 too.
TEST_F(FishLifeTest, FixedTimeFishFitTheirOwnCopyOfThePath) {
  const FixedCase cases[] = {
      {"a shorter path stretches its last segment", 3, 1, 2000, {15, 0, 0}},
      {"at scale 2 the points from the one reached at the fixed time collapse", 3, 2, 2000, {10, 0, 0}},
      {"... onto the last point", 3, 2, 2500, {15, 0, 0}},
      {"a longer path collapses", 4, 1, 1250, {15, 0, 0}},
      {"with a pause, stretched", 6, 1, 2250, {15, 0, 0}},
      {"with a pause at scale 2, collapsed", 6, 2, 2750, {15, 0, 0}},
  };
  std::uint32_t id = 100;
  for (const FixedCase& c : cases) {
    At(0);
    auto fish = Make({.id = id++, .pathID = c.pathID, .scale = c.scale});
    ASSERT_TRUE(fish) << c.name;
    // The fixed time is not scaled: path 3 lasts 3000 ms at scale 1 and at scale 2.
    EXPECT_EQ(fish->mOneCyclePathTime, c.pathID == 4 ? 1500 : 3000) << c.name;
    ExpectPos(PosAt(*fish, c.at), c.pos, c.name);
    At(fish->mOneCyclePathTime);
    fish->Update(16);
    EXPECT_TRUE(fish->IsCanDestroy()) << c.name << ": over at the fixed time";
  }
  // The table's paths are as read.
  for (int pathID : {3, 4, 6}) {
    // Each fish fits a copy. Had it changed the table's path, the next fish on it would start from
    // times already moved.
    auto shared = ZR_PathManager::Instance().GetPathData(pathID, false);
    EXPECT_EQ(shared->mPointDatas.back().time, 2000);
    EXPECT_EQ(shared->mPointDatas.back().pos, (Vector3{20, 0, 0}));
    EXPECT_EQ(shared->mPointDatas[1].pos, (Vector3{10, 0, 0}));
  }
}

// The fish are made in the order 1, 2, 1, 2 of their scales. If fitting one left a mark on shared
// data, the later pair would part from the earlier one at some step. The loop stops before 3000,
// where the path ends.
TEST_F(FishLifeTest, FixedTimeFishOfTwoScalesArePlacedAlikeInEitherOrder) {
  At(0);
  auto slowFirst = Make({.id = 1, .pathID = 3, .scale = 1});
  auto fast = Make({.id = 2, .pathID = 3, .scale = 2});
  auto slowAfter = Make({.id = 3, .pathID = 3, .scale = 1});
  auto fastAfter = Make({.id = 4, .pathID = 3, .scale = 2});
  for (std::int64_t t = 0; t < 3000; t += 125) {
    const Vector3 a = PosAt(*slowFirst, t);
    const Vector3 b = PosAt(*fast, t);
    ExpectPos(PosAt(*slowAfter, t), a, "scale 1 at " + std::to_string(t));
    ExpectPos(PosAt(*fastAfter, t), b, "scale 2 at " + std::to_string(t));
  }
}

// An update walks the path by time, and progress kept from a later time must not be used for an
// earlier one. On path 2, 2200 ms less the 500 ms pause gives x 17, and 1000 ms gives x 5, both
// for the old fish and for one made at that moment.
TEST_F(FishLifeTest, AFishAskedAtAnEarlierTimeIsPlacedAsAFreshOne) {
  At(2200);
  auto fish = Make({.pathID = 2, .cycles = 5});
  ExpectPos(fish->mModel->GetLocalPosition(), {17, 0, 0});
  // A shoal start moved the clock back.
  const Vector3 back = PosAt(*fish, 1000);
  At(1000);
  auto fresh = Make({.id = 18, .pathID = 2, .cycles = 5});
  ExpectPos(back, fresh->mModel->GetLocalPosition(), "earlier");
  ExpectPos(back, {5, 0, 0});
  ExpectPos(PosAt(*fish, 2200), {17, 0, 0}, "and later again");
}

// The event point is reached at 1000 and type 1 stands for 400 ms, so the fish moves on at 1400
// and is 5 units further at 1900. The updates at 1000 and 1200 both fall inside the stand, yet the
// sound is played once.
TEST_F(FishLifeTest, APathEventPlaysItsAnimationAndLaughsOnce) {
  At(0);
  auto fish = Make({.pathID = 5});
  ExpectPos(PosAt(*fish, 1000), {10, 0, 0});
  EXPECT_EQ(fish->mAnimStatu, ZR_EFishAnimationStatu::ShowTime);
  EXPECT_EQ(fish->mAnimType, ZR_EFishAnimationType::Laugh1);
  EXPECT_EQ(fish->mAnim->GetCurrentStateName(), "Laugh1");
  EXPECT_EQ(fish->mAnimStatuEndTime, 1400);
  ExpectPos(PosAt(*fish, 1200), {10, 0, 0});
  EXPECT_EQ(TraceCount("FishSound laugh_1"), 1);
  PosAt(*fish, 1400);
  EXPECT_EQ(fish->mAnimStatu, ZR_EFishAnimationStatu::Normal);
  ExpectPos(PosAt(*fish, 1900), {15, 0, 0});
  EXPECT_EQ(TraceCount("FishSound laugh_1"), 1);
}

// Two clocks run here. The delay before the death animation is used up by the milliseconds given
// to Update, 250 twice, while the end is a server time fixed at the catch: 100 + 1000 of death +
// 500 of delay = 1600.
TEST_F(FishLifeTest, ACaughtFishWaitsItsDelayDiesAndIsDoneAfterItsDeathTime) {
  At(100);
  auto fish = Make({});
  fish->SetFishStatu(ZR_EFishStatu::InDeath, 0.5f);
  // The fish counts as dead and loses its collider at the catch, before the death animation
  // starts.
  EXPECT_TRUE(fish->IsDead());
  EXPECT_FALSE(fish->mBoxCollider->IsEnabled());
  EXPECT_EQ(fish->mAnimStatuEndTime, 100 + 1000 + 500);
  EXPECT_EQ(TraceCount("FishDead 1"), 0);
  fish->Update(250);
  EXPECT_EQ(TraceCount("FishDead 1"), 0);
  At(600);
  fish->Update(250);
  EXPECT_EQ(TraceCount("FishDead 1"), 1);
  EXPECT_EQ(fish->mAnim->GetCurrentStateName(), "Dead");
  ExpectPos(fish->mModel->GetLocalPosition(), {1, 0, 0}, "a dying fish does not move");
  At(1599);
  fish->Update(16);
  EXPECT_FALSE(fish->IsCanDestroy());
  At(1600);
  fish->Update(16);
  EXPECT_TRUE(fish->IsCanDestroy());
  EXPECT_FALSE(fish->mModel->GetActiveSelf());
  EXPECT_EQ(TraceCount("FishDead 1"), 1);

  auto now = Make({.id = 18});
  // With no delay the death plays inside this call; the trace is checked without an update.
  now->SetFishStatu(ZR_EFishStatu::InDeath, 0);
  EXPECT_EQ(TraceCount("FishDead 1"), 2) << "no delay: at once";
}

// The length of the bite is measured in server time and the pause until the next bite in engine
// time. Moving just one of the two clocks therefore does not allow another attack.
TEST_F(FishLifeTest, AttacksNeedSpeedAndWaitARandomPause) {
  std::vector<std::pair<int, int>> asked;
  // A fixed answer of 7000 ms makes the pause exactly 7 s, and the recorded ranges show how often
  // a pause was drawn.
  ZR_Fish::Random().Range = [&](std::int32_t min, std::int32_t max) {
    asked.emplace_back(min, max);
    return 7000;
  };
  At(0);
  auto fish = Make({});
  const double start = engine::Time::time();
  fish->PlayAttack();
  EXPECT_EQ(fish->mAnimStatu, ZR_EFishAnimationStatu::Attack);
  EXPECT_EQ(fish->mAnim->GetCurrentStateName(), "Attack");
  EXPECT_EQ(fish->mAnimStatuEndTime, 1500);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::pair<int, int>{5000, 10000}));
  EXPECT_DOUBLE_EQ(fish->mAttackAniTime, start + 7.0);
  // The end time itself already counts as over, so the fish is back to normal at 1500 and not one
  // update later.
  PosAt(*fish, 1500);
  EXPECT_EQ(fish->mAnimStatu, ZR_EFishAnimationStatu::Normal);

  fish->PlayAttack();
  EXPECT_EQ(fish->mAnimStatu, ZR_EFishAnimationStatu::Normal) << "not before the pause is over";
  // Advances engine time past the pause while the server clock stays at 1500, so the stop added
  // next is still running.
  engine::Engine::Tick(7.0);
  // A frozen fish does not bite.
  fish->AddBuff({1, 1500, 6500, 0});
  fish->PlayAttack();
  EXPECT_EQ(fish->mAnimStatu, ZR_EFishAnimationStatu::Normal);
  // Drops the stop, so the fish has its speed back and the attack that was just refused goes
  // through.
  fish->ResetForReconect();
  fish->PlayAttack();
  EXPECT_EQ(fish->mAnimStatu, ZR_EFishAnimationStatu::Attack);
  // Refused attacks draw no pause; only the two that played did.
  EXPECT_EQ(asked.size(), 2u);

  // Type 2 has no attack length.
  auto other = Make({.id = 18, .fishID = 2});
  other->PlayAttack();
  EXPECT_EQ(other->mAnimStatu, ZR_EFishAnimationStatu::Normal);
  EXPECT_EQ(asked.size(), 2u);
}

// The stop is given to the fish directly. Between 1000 and 6000 it stays at x 10, the end time
// already counts as expired, and 500 ms later it is 5 units on.
TEST_F(FishLifeTest, ABuffSlowsTheFishAndItsAnimationUntilItEnds) {
  At(0);
  auto fish = Make({.pathID = 7});
  At(1000);
  fish->AddBuff({1, 1000, 6000, 0});
  EXPECT_FLOAT_EQ(fish->AnimSpeed(), 0);
  EXPECT_FLOAT_EQ(static_cast<float>(fish->mAnim->GetSpeed()), 0);
  ExpectPos(PosAt(*fish, 3000), {10, 0, 0});
  ExpectPos(PosAt(*fish, 6000), {10, 0, 0});
  EXPECT_FLOAT_EQ(fish->AnimSpeed(), 1) << "expired";
  ExpectPos(PosAt(*fish, 6500), {15, 0, 0});
}

// One fish hears of the buffs as they come, the other is made afterwards and works them out from
// the stored list. Half speed from 8000 costs 1000 ms up to 10000, then the stop takes over and
// costs 5000 up to 15000, so both lose 6000 ms. The stop is told 1000 ms late, so the first fish
// has to correct time it already counted.
TEST_F(FishLifeTest, TwoFishOfOneBirthLoseTheSameTimeToALateStop) {
  // The manager here is a recorder, so the case passes the buffs on to the fish itself.
  auto& sink = static_cast<RecFishManager&>(ZR_FishManager::Instance());
  At(8000);
  auto alive = Make({.id = 1, .pathID = 7});
  ZR_BuffManager::Instance().AddBuff(2, 8000);  // half speed 8000..12000
  ASSERT_EQ(sink.mBuffs.size(), 1u);
  alive->AddBuff(sink.mBuffs[0]);
  At(11'000);
  ZR_BuffManager::Instance().AddBuff(1, 10'000);  // a stop from 10000, told at 11000
  ASSERT_EQ(sink.mBuffs.size(), 2u);
  alive->AddBuff(sink.mBuffs[1]);
  At(12'000);
  auto later = Make({.id = 2, .pathID = 7});
  for (std::int64_t t : {12'000, 13'000, 15'000, 20'000}) {
    ExpectPos(PosAt(*alive, t), PosAt(*later, t), std::to_string(t));
    EXPECT_EQ(alive->GetTotalSpeedChangeBuffTime(t), later->GetTotalSpeedChangeBuffTime(t)) << t;
  }
  EXPECT_EQ(later->GetTotalSpeedChangeBuffTime(20'000), 1000 + 5000);
}

// Adds the cameras and a fixed random speed. The bullet plane is 70 units from centre to top, so
// 360 pixels are 70 units and 640 pixels are 124.4444.
class FishViewTest : public FishLifeTest {
 protected:
  void SetUp() override {
    FishLifeTest::SetUp();
    // The fish seen one unit per pixel; the bullet plane 70 units high (124.4444 wide).
    engine::Camera& fishCamera = engine::GameObject::Create("FishCamera").AddComponent<engine::Camera>();
    fishCamera.SetupForUI();
    engine::Camera& bulletCamera = engine::GameObject::Create("BulletCamera").AddComponent<engine::Camera>();
    bulletCamera.mOrthographic = true;
    bulletCamera.mOrthographicSize = 70;
    // The accessor returns a reference to a shared pointer slot, so assigning to it sets the
    // camera for all fish.
    ZR_Fish::FishCamera() = &fishCamera;
    ZR_Fish::BulletCamera() = &bulletCamera;
    // The answer of 45 lies inside the range the fish asks for, and the ranges are recorded to
    // check that it asks only when its own speed is too low.
    ZR_Fish::Random().RangeFloat = [this](float a, float b) {
      mFloatsAsked.emplace_back(a, b);
      return 45.0f;
    };
    At(0);
  }
  std::vector<std::pair<float, float>> mFloatsAsked;
};

// The edge itself is out: 639 is still in view and 640 is not, and the same holds downwards at
// 360. Without a bullet camera the test cannot be made and the fish counts as in view.
TEST_F(FishViewTest, AFishIsOutAtTheEdgesOfTheBulletPlane) {
  EXPECT_FALSE(Make({.id = 1, .offset = {639, 0, 0}})->IsOut());
  EXPECT_TRUE(Make({.id = 2, .offset = {640, 0, 0}})->IsOut()) << "bullet-plane x 124.4444";
  EXPECT_TRUE(Make({.id = 3, .offset = {-700, 0, 0}})->IsOut());
  EXPECT_FALSE(Make({.id = 4, .offset = {0, 359, 0}})->IsOut());
  EXPECT_TRUE(Make({.id = 5, .offset = {0, -360, 0}})->IsOut()) << "bullet-plane y 70";
  ZR_Fish::BulletCamera() = nullptr;
  EXPECT_FALSE(Make({.id = 6, .offset = {700, 0, 0}})->IsOut()) << "no cameras: in view";
}

// The goal lies 200 pixels outside the screen, and the speed is the distance to it divided by 4 s.
// A result under 50 is replaced by a random speed from 40 to 60.
TEST_F(FishViewTest, AnEscapingFishSwimsAQuarterOfItsWayPerSecondAndStaysBehindTheWave) {
  // A wave from the right: its front far to the right leaves the fish free.
  InterimManager::Instance().mEffectFontScreenPos = {5000, 0, 0};
  auto far = Make({.id = 1});
  far->Escape(true);
  EXPECT_TRUE(far->IsEscap());
  EXPECT_FALSE(far->mBoxCollider->IsEnabled());
  EXPECT_FLOAT_EQ(far->mEscapeSpeed, 840.0f / 4);  // to screen x -200, world -840
  ExpectPos(far->mModel->GetRotation() * Vector3{0, 0, 1}, {-1, 0, 0}, "facing its way");
  far->Update(1000);
  ExpectPos(far->mModel->GetPosition(), {-210, 0, 0});

  // From x -740 there are 100 units left to -840, which makes 25 units per second.
  auto near = Make({.id = 2, .offset = {-740, 0, 0}});
  near->Escape(true);
  EXPECT_FLOAT_EQ(near->mEscapeSpeed, 45) << "25 units/s is under 50: a random speed";
  ASSERT_EQ(mFloatsAsked.size(), 1u);
  EXPECT_EQ(mFloatsAsked[0], (std::pair<float, float>{40, 60}));

  // The wave front at screen x 500 (world -140) catches a fish escaping left behind it.
  InterimManager::Instance().mEffectFontScreenPos = {500, 0, 0};
  auto caught = Make({.id = 3, .offset = {100, 0, 0}});
  caught->Escape(true);
  EXPECT_FLOAT_EQ(caught->mEscapeSpeed, 940.0f / 4);
  // At 235 units per second the fish would only get from 100 to -135. The front stands at -140, so
  // the fish is pushed on to it and is not overtaken.
  caught->Update(1000);
  ExpectPos(caught->mModel->GetPosition(), {-140, 0, 0});
}

// The escape works in world space, while the path position was local to the parent. Mixing the two
// would shift the fish by the parent's 100 units at the moment it turns.
TEST_F(FishViewTest, AnEscapingFishKeepsItsPlaceInTheWorldUnderAMovedParent) {
  engine::GameObject& moved = engine::GameObject::Create("Moved", mFishRoot);
  moved.SetLocalPosition({100, 0, 0});
  At(500);
  auto fish = Make({.parent = &moved});
  ExpectPos(fish->mModel->GetPosition(), {105, 0, 0});
  // Far to the left, so the front does not push a fish that escapes to the right.
  InterimManager::Instance().mEffectFontScreenPos = {-1000, 0, 0};
  fish->Escape(false);
  ExpectPos(fish->mModel->GetPosition(), {105, 0, 0});
  // A frame of 0 ms must not move the fish, so a jump here could come only from a wrong
  // conversion.
  fish->Update(0);
  ExpectPos(fish->mModel->GetPosition(), {105, 0, 0});
}

// Depth is made up for by shifting the offset node: the model's world depth over the sum of group
// and target depth, less 1, times the group's x. Here 15 / (10 + 10) - 1 = -0.25, and times 4 that
// is -1.
TEST_F(FishLifeTest, AGroupFishMakesUpForItsDepthThroughItsOffsetNode) {
  ZR_Group group;
  engine::GameObject& node = engine::GameObject::Create("Group_1_17");
  node.SetPosition({4, 0, 10});
  At(0);
  // Target depth 100 tenths = 10; the model at world z 15: x offset (15 / 20 - 1) * 4 = -1.
  auto fish = Make({.offset = {0, 0, 5}, .group = &group, .targetZ = 100, .parent = &node});
  ASSERT_TRUE(fish);
  engine::GameObject* offsetNode = fish->mGroupOffsetTran.Get();
  ASSERT_NE(offsetNode, nullptr);
  EXPECT_EQ(offsetNode->GetName(), "17-1-1-False");
  EXPECT_EQ(offsetNode->GetParent(), &node);
  EXPECT_EQ(fish->mModel->GetParent(), offsetNode);
  ExpectPos(offsetNode->GetLocalPosition(), {-1, 0, 0});

  // A group whose depth plus the target depth is 0 leaves the offset as it is.
  engine::GameObject& flat = engine::GameObject::Create("Group_1_18");
  // The depth of -10 and the target depth of 10 add up to 0, which would be the divisor.
  flat.SetPosition({4, 0, -10});
  auto level = Make({.id = 18, .group = &group, .targetZ = 100, .parent = &flat});
  PosAt(*level, 500);
  ExpectPos(level->mGroupOffsetTran->GetLocalPosition(), {0, 0, 0});
}

TEST_F(FishLifeTest, DestroyGivesTheModelBackForTheNextFish) {
  At(0);
  auto fish = Make({});
  // Kept aside because Destroy clears the fish's own reference, and the next fish has to be
  // compared with this model.
  engine::GameObject* model = fish->mModel.Get();
  fish->Destroy();
  EXPECT_EQ(fish->mModel.Get(), nullptr);
  EXPECT_EQ(fish->mModelTransform.Get(), nullptr);
  EXPECT_EQ(fish->mPathData, nullptr);
  EXPECT_EQ(TraceCount("EnterEffect.FishDisapear 1"), 1);
  EXPECT_EQ(Pooled(MODEL_1), 1u);
  EXPECT_FALSE(model->GetActiveSelf());

  auto next = Make({.id = 18});
  // The same object comes back from the pool, so its name and active state have to be set again or
  // it would appear hidden under the old id.
  EXPECT_EQ(next->mModel.Get(), model);
  EXPECT_EQ(model->GetName(), "18");
  EXPECT_TRUE(model->GetActiveSelf());
}

// Mirroring changes both the template and the path: 500 ms on path 1 gives x -5 instead of 5.
TEST_F(FishLifeTest, AMirroredFishTakesTheMirroredPathAndModel) {
  At(500);
  auto fish = Make({.fishID = 2, .inv = true});
  ASSERT_TRUE(fish);
  EXPECT_EQ(fish->mTemplateName, "FishRes/NewPrefab/2_Inv");
  EXPECT_EQ(fish->mModel->GetChild(0)->GetName(), "17-2-1-True");
  ExpectPos(fish->mModel->GetLocalPosition(), {-5, 0, 0});
}

// Unlike a stop, the lock takes no time from the path; the fish simply keeps the place it had at
// 500 ms, and its collider goes off.
TEST_F(FishLifeTest, AWarheadLockHoldsTheFishWhereItIs) {
  At(500);
  auto fish = Make({});
  fish->SetWarheadLock();
  EXPECT_FALSE(fish->mBoxCollider->IsEnabled());
  ExpectPos(PosAt(*fish, 900), {5, 0, 0});
}

// Fish 1 and 2 have opposite flags in both columns, so reading the wrong column would fail for
// each of them.
TEST_F(FishLifeTest, WhatMayKillAFishComesFromItsRow) {
  At(0);
  auto one = Make({.id = 1});
  auto two = Make({.id = 2, .fishID = 2});
  EXPECT_TRUE(one->IsSeaRoverCanKill());
  EXPECT_FALSE(one->IsLaserGunCanKill());
  EXPECT_FALSE(two->IsSeaRoverCanKill());
  EXPECT_TRUE(two->IsLaserGunCanKill());
  EXPECT_EQ(one->ProduceTime(), 0);
}

}  // namespace
}  // namespace fishtest
