#include "room/fish/ZR_FishManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "tables/ZR_GroupConfig.h"
#include "fx/InterimManager.h"
#include "room/fish/ZR_FishObjectPoolManager.h"
#include "room_fish/FishManagerKit.h"

namespace fishtest {
namespace {

using engine::Vector3;

// Models are pooled by template name, so this must equal the name under which fish 1's model is
// recycled, or the pooled count below reads zero.
constexpr const char* MODEL_1 = "FishRes/NewPrefab/1";

class FishManagerCases : public FishManagerTest {
 protected:
  // A free fish on path 1 (along x, 10 s) born at `birth`, placed by its offset.
  static ZR_Fish* Free(std::uint32_t id, int fishID, Vector3 offset = {}, std::int64_t birth = 0) {
    // One cycle at time scale 1 with no group, so the position is the path's x at 10 units per
    // second plus the offset.
    return Fish().CreateFish(0, birth, id, fishID, 1, offset, 1, nullptr, 1, nullptr, 0, false);
  }
  // Keeps the order of the list, so comparing the result with a vector also checks the order a
  // query returns. Entries are dereferenced unchecked, so the list must hold no null.
  static std::vector<std::uint32_t> Ids(const std::vector<ZR_Fish*>& fish) {
    std::vector<std::uint32_t> ids;
    for (const ZR_Fish* f : fish) ids.push_back(f->mServerID);
    return ids;
  }
};

// Server ids count up from the given base in row order: base 100 with three rows gives 100, 101
// and 102. Fish 1 stands in rows 0 and 2, so an entrance walk that went on past fish 2 would ask
// for fish 1 twice.
TEST_F(FishManagerCases, AGroupBirthMakesItsRowsUnderTheGroupNode) {
  Entrance().mWithEffect = {2};
  At(1000);
  Fish().CreateFishForGroup(100, 10, 1000, false);

  ASSERT_EQ(Fish().FishCount(), 3u);
  const int fishIDs[] = {1, 2, 1};
  const Vector3 offsets[] = {{1, 0, 0}, {0, 1, 0}, {2, 2, 2}};
  for (std::uint32_t k = 0; k < 3; ++k) {
    ZR_Fish* fish = Fish().GetFish(100 + k);
    ASSERT_NE(fish, nullptr) << k;
    EXPECT_EQ(fish->mFishID, fishIDs[k]);
    EXPECT_EQ(fish->mOffset, offsets[k]);
    EXPECT_EQ(fish->ProduceTime(), 1000);
    EXPECT_FALSE(fish->mShoalFlag);
  }
  ASSERT_EQ(Fish().GroupList().size(), 1u);
  const ZR_Group& group = *Fish().GroupList()[0];
  ASSERT_NE(group.Parent(), nullptr);
  EXPECT_EQ(group.Parent()->GetName(), "Group_10_100");
  EXPECT_EQ(group.Parent()->GetParent(), nullptr) << "at the scene root";
  EXPECT_EQ(group.mFishCount, 3);
  // The model hangs two levels below the group node, because a group fish has an offset node of
  // its own in between.
  EXPECT_EQ(Fish().GetFish(101)->mModel->GetParent()->GetParent(), group.Parent());
  // Fish 1 has no entrance effect, fish 2 has: the walk stops there.
  EXPECT_EQ(TraceCount("EnterEffect.Play 1"), 1);
  EXPECT_EQ(TraceCount("EnterEffect.Play 2"), 1);
  EXPECT_EQ(TraceCount("FishAdd 102"), 1);
  EXPECT_EQ(TraceCount("PearlBossIn 2 101"), 1);
  // The window is told once for the whole birth, after the last fish was added, and not once per
  // fish.
  EXPECT_EQ(Trace().back(), "FishChange");
  EXPECT_EQ(TraceCount("FishChange"), 1);

  // Without a group-path row the fish swim free under the fish root; a shoal plays no effect.
  Trace().clear();
  Fish().CreateFishForGroup(200, 20, 1000, true);
  // The one group is still the one from the first birth; this birth adds fish but no group.
  EXPECT_EQ(Fish().GroupList().size(), 1u);
  EXPECT_EQ(Fish().GetFish(200)->mModel->GetParent(), mFishRoot);
  EXPECT_EQ(Fish().GetFish(200)->mOffset, Vector3{}) << "an offset text that is no vector";
  EXPECT_EQ(Fish().GetFish(201)->mOffset, (Vector3{0, 5, 0}));
  EXPECT_TRUE(Fish().GetFish(201)->mShoalFlag);
  EXPECT_EQ(TraceCount("EnterEffect.Play 1"), 0);
  EXPECT_EQ(TraceCount("FishChange"), 1);

  Trace().clear();
  // Group 99 has no rows at all, unlike group 20, which lacks just the group path. The trace was
  // cleared right before, so an empty trace proves that not even the closing notice is sent.
  Fish().CreateFishForGroup(300, 99, 1000, false);
  EXPECT_TRUE(Logged("GroupCfg Not Found! groupID:99"));
  EXPECT_TRUE(Trace().empty()) << "nothing made, nothing told";
}

// Group 20 has two rows, so the first birth takes ids 100 and 101. The second starts at 101: its
// row 0 meets the live fish 101 and is passed over, and its row 1 makes 102. That leaves three
// fish, not four.
TEST_F(FishManagerCases, ABirthOverlappingLiveFishKeepsThemAndMakesTheRest) {
  Fish().CreateFishForGroup(100, 20, 0, false);
  ZR_BuffManager::Instance().AddBuff(1, 0);  // stop 5 s: the fish stand, animations frozen
  EXPECT_FLOAT_EQ(Fish().GetFish(101)->AnimSpeed(), 0);
  At(2000);
  // No frame runs between this reading and the second one, so a difference could come from the
  // second birth alone.
  const Vector3 before = Fish().GetFish(101)->CurrentPos();
  Trace().clear();

  Fish().CreateFishForGroup(101, 20, 2000, false);
  ASSERT_EQ(Fish().FishCount(), 3u);
  ZR_Fish* kept = Fish().GetFish(101);
  EXPECT_EQ(kept->mFishID, 2) << "not re-made as row 0's fish";
  EXPECT_EQ(kept->ProduceTime(), 0);
  // The stop lasts from 0 to 5000 and the clock is at 2000, so the speed of 1 comes from the
  // birth's reset and not from the buff running out.
  EXPECT_FLOAT_EQ(kept->AnimSpeed(), 1) << "only its animation speed is reset";
  EXPECT_EQ(kept->CurrentPos(), before);
  EXPECT_EQ(Fish().GetFish(102)->ProduceTime(), 2000);
  EXPECT_EQ(TraceCount("FishAdd 101"), 0);
  EXPECT_EQ(TraceCount("FishAdd 102"), 1);
}

TEST_F(FishManagerCases, CreateFishThatCannotBeMadeIsLoggedAndNotKept) {
  // Fish 3 has a row but no model, so creation fails late. The caller gets null, and neither the
  // map, the list nor the warheads hear of the id.
  EXPECT_EQ(Fish().CreateFish(0, 0, 5, 3, 1, {}, 1, nullptr, 1, nullptr, 0, false), nullptr);
  EXPECT_TRUE(Logged("CreateFish Error!ServerID:5  fishID:3"));
  EXPECT_EQ(Fish().GetFish(5), nullptr);
  EXPECT_EQ(Fish().FishCount(), 0u);
  EXPECT_EQ(TraceCount("FishAdd 5"), 0);

  // Read as a signed 32-bit number this id would be -16, so the notice has to print it unsigned,
  // as 4294967280.
  ZR_Fish* big = Free(0xFFFFFFF0u, 1);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(Fish().GetFish(0xFFFFFFF0u), big) << "ids above 2^31";
  EXPECT_EQ(TraceCount("PearlBossIn 1 4294967280"), 1);
}

// Covers three ways to leave: a forced end, a death that runs its time, and the end of the path.
// All are carried out by the update, so a fish pointer stays usable until the next frame.
TEST_F(FishManagerCases, DeadFishLeaveAfterTheWalkWithOneNoticePerFrame) {
  for (std::uint32_t id : {1u, 2u, 3u}) ASSERT_NE(Free(id, 1), nullptr);
  // Taken before the forced end, so the model can be checked without going through the fish again.
  engine::GameObject* model1 = Fish().GetFish(1)->mModel.Get();
  Fish().ForceDestroyFish(1);
  EXPECT_FALSE(model1->GetActiveSelf()) << "hidden at once";
  Fish().KillFish(2, 0);
  Fish().KillFish(3, 0);
  ASSERT_EQ(Fish().FishCount(), 3u) << "removed only by the update";

  // Fish 1 is already dead and goes at once, while 2 and 3 are still playing their death. One
  // removal gives one notice and one model in the pool.
  Frame(0);
  EXPECT_EQ(Fish().GetFish(1), nullptr);
  EXPECT_EQ(Fish().FishCount(), 2u);
  EXPECT_EQ(TraceCount("FishChange"), 1);
  EXPECT_EQ(ZR_FishObjectPoolManager::Instance().PooledCount(MODEL_1), 1u);

  Frame(500);
  EXPECT_EQ(TraceCount("FishChange"), 1) << "no notice without a removal";
  // Type 1 dies for 1 s: both leave in the same frame, with one notice.
  Frame(1000);
  EXPECT_EQ(Fish().FishCount(), 0u);
  EXPECT_EQ(TraceCount("FishChange"), 2);
  // The three frames so far were at 0, 500 and 1000, and the one at 500 removed nothing.
  EXPECT_EQ(TraceCount("DeadEffect.Update"), 3) << "the death effects run every frame";

  // A fish at its path's end leaves too.
  ASSERT_NE(Free(4, 1), nullptr);
  // Path 1 lasts 10 s and the fish was born at 0, so 10100 lies just past its end.
  Frame(10'100);
  EXPECT_EQ(Fish().GetFish(4), nullptr);
}

// The longer KillFish also takes the fish id and the place for the death effect, so it can show
// the effect without finding the fish. The short one, the forced end and the attack do nothing for
// an unknown id.
TEST_F(FishManagerCases, KillsAttacksAndTheDeathEffect) {
  ASSERT_NE(Free(1, 1), nullptr);
  Fish().KillFish(999, 2, {5, 0, 0}, 0);
  EXPECT_EQ(TraceCount("DeadEffect 2 at 5"), 1) << "shown even for an absent id";
  Fish().KillFish(999, 0);
  Fish().ForceDestroyFish(999);
  Fish().AttackFish(999);
  EXPECT_EQ(Fish().GetFish(1)->mFishStatu, ZR_EFishStatu::Normal);

  Fish().AttackFish(1);
  EXPECT_EQ(Fish().GetFish(1)->mAnimStatu, ZR_EFishAnimationStatu::Attack);
  // The effect is shown at the place passed in, x 7, whatever the fish's own position is, and the
  // delay is stored on the fish in seconds.
  Fish().KillFish(1, 1, {7, 0, 0}, 0.5f);
  EXPECT_EQ(TraceCount("DeadEffect 1 at 7"), 1);
  EXPECT_EQ(Fish().GetFish(1)->mFishStatu, ZR_EFishStatu::InDeath);
  EXPECT_FLOAT_EQ(Fish().GetFish(1)->mInDeadDelayTime, 0.5f);
}

// Both groups are born at 0 on the 5 s path 2, while their fish swim path 3, which takes 100 s. A
// fish that is gone at 5100 can therefore have left only through its group.
TEST_F(FishManagerCases, AGroupMovesByPositionOnlyAndItsPathsEndTakesEveryFishOfItsRange) {
  Fish().CreateFishForGroup(100, 10, 0, false);
  Fish().CreateFishForGroup(200, 10, 0, false);
  // A Ref reads as null once its object is destroyed, which the last check relies on; a plain
  // pointer would dangle there.
  engine::Ref<engine::GameObject> node = Fish().GroupList()[0]->Parent();
  Frame(2500);
  // A second frame at the same server time must change nothing, since positions follow the clock
  // and not the number of frames. Path 2 covers 50 units in 5 s, so 2500 ms puts the node at y 25.
  Frame(2500);
  ExpectNear(node->GetPosition(), {0, 25, 0});
  EXPECT_EQ(node->GetRotation(), engine::Quaternion::Identity()) << "the path's facing is not applied";
  // Target depth 0 on a flat path: the formation's depth ratio has no divisor, the offset stays.
  ExpectNear(Fish().GetFish(100)->CurrentPos(), {25 + 1, 25, 0});
  // Path 3 moves 10 units per second, so 2500 ms gives x 25; the node adds y 25 and the fish's own
  // offset one more.
  ExpectNear(Fish().GetFish(101)->CurrentPos(), {25, 25 + 1, 0});
  EXPECT_TRUE(std::isfinite(Fish().GetFish(102)->CurrentPos().x));

  // Both paths end in one frame: every fish goes (mid-way on its own 100 s path), the groups
  // leave the list one per frame.
  Frame(5100);
  // The fish of both groups go in the first frame after the end, although one ended group is still
  // listed until the next.
  EXPECT_EQ(Fish().FishCount(), 0u);
  EXPECT_EQ(Fish().GroupList().size(), 1u);
  EXPECT_TRUE(Fish().GroupList()[0]->IsEnd());
  Frame(5200);
  EXPECT_TRUE(Fish().GroupList().empty());
  // Destroying the node takes effect with an engine frame, so one has to pass before the Ref reads
  // null.
  Frames(1);
  EXPECT_EQ(node.Get(), nullptr) << "the node goes with its group";
}

// A group whose path data is missing has no end time to reach. It must stay listed and stand at
// the origin, while its fish go on along their own path.
TEST_F(FishManagerCases, AGroupWithoutItsPathStandsAndACallersGroupIsKept) {
  Fish().CreateFishForGroup(100, 40, 0, false);
  EXPECT_TRUE(Logged("Not Found PathData! pathID:99"));
  ASSERT_EQ(Fish().GroupList().size(), 1u);
  Frame(3000);
  EXPECT_FALSE(Fish().GroupList()[0]->IsEnd());
  ExpectNear(Fish().GroupList()[0]->Parent()->GetPosition(), {});
  ExpectNear(Fish().GetFish(100)->CurrentPos(), {30, 0, 0});

  // A caller's group (the join sync) is kept and moves like the others.
  auto group = std::make_unique<ZR_Group>(0, 0, 500, ZR_GroupConfig{10, 2, 0}, 3, false, 1.0f);
  // Read before the move, because AddGTGroup takes ownership and leaves the unique_ptr empty. The
  // pointer holds as long as the manager keeps the group.
  ZR_Group* raw = group.get();
  Fish().AddGTGroup(std::move(group));
  // A null group is dropped, so the list grows by one and not by two.
  Fish().AddGTGroup(nullptr);
  ASSERT_EQ(Fish().GroupList().size(), 2u);
  Frame(3000);
  // Path 2 runs 10 units per second, so 3000 ms gives y 30.
  ExpectNear(raw->Parent()->GetPosition(), {0, 30, 0});
}

// The stop holds from 1000 to 6000. At 4000 everything still stands where it was at 1000, which is
// 10 units along. At 7000 the 5000 ms lost leave 2000 ms of travel, so 20 units. Group node and
// free fish must agree, or a formation would drift from its path.
TEST_F(FishManagerCases, ABuffReachesEveryFishThenEveryGroup) {
  Fish().CreateFishForGroup(100, 10, 0, false);
  ASSERT_NE(Free(7, 1), nullptr);
  Frame(1000);
  ZR_BuffManager::Instance().AddBuff(1, 1000);  // stop 5 s
  EXPECT_FLOAT_EQ(Fish().GetFish(7)->AnimSpeed(), 0);
  EXPECT_FLOAT_EQ(Fish().GetFish(100)->AnimSpeed(), 0);
  Frame(4000);
  ExpectNear(Fish().GroupList()[0]->Parent()->GetPosition(), {0, 10, 0});
  ExpectNear(Fish().GetFish(7)->CurrentPos(), {10, 0, 0});
  Frame(7000);
  ExpectNear(Fish().GroupList()[0]->Parent()->GetPosition(), {0, 20, 0});
  ExpectNear(Fish().GetFish(7)->CurrentPos(), {20, 0, 0});
}

TEST_F(FishManagerCases, TheLockChoicePicksAmongTheLowestLevelInView) {
  std::mt19937 rng(2024);
  std::vector<std::pair<int, int>> asked;
  // Replaces the manager's random source and records the ranges asked for. The upper bound is
  // exclusive, as the max - 1 shows, so two candidates ask for 0 to 2.
  Fish().mRandomRange = [&](std::int32_t min, std::int32_t max) {
    asked.emplace_back(min, max);
    return std::uniform_int_distribution<std::int32_t>(min, max - 1)(rng);
  };
  EXPECT_EQ(Fish().GetSkillLockFish(), ZR_FishManager::NO_FISH) << "no fish";
  EXPECT_TRUE(asked.empty());

  // Levels 3 (fish 2) and 5 (fish 1) in view; another level 3 out of view and one dying.
  ASSERT_NE(Free(1, 2, {-100, 0, 0}), nullptr);
  // Level 5 is in view too, but must not be picked while a level 3 fish can be.
  ASSERT_NE(Free(2, 1, {0, 0, 0}), nullptr);
  ASSERT_NE(Free(3, 2, {100, 0, 0}), nullptr);
  ASSERT_NE(Free(4, 2, {700, 0, 0}), nullptr);
  ASSERT_NE(Free(5, 2, {50, 0, 0}), nullptr);
  Fish().KillFish(5, 0);
  std::set<std::uint32_t> picked;
  // Twenty draws from a fixed seed, so the picked set is the same in each run and both candidates
  // show up.
  for (int i = 0; i < 20; ++i) picked.insert(Fish().GetSkillLockFish());
  EXPECT_EQ(picked, (std::set<std::uint32_t>{1, 3}));
  ASSERT_EQ(asked.size(), 20u);
  EXPECT_EQ(asked[0], (std::pair<int, int>{0, 2}));

  // No frame runs here, so the ended fish are still listed and the choice has to skip them by
  // state.
  Fish().ForceDestroyFish(1);
  Fish().ForceDestroyFish(3);
  EXPECT_EQ(Fish().GetSkillLockFish(), 2u) << "then level 5";
  Fish().ForceDestroyFish(2);
  // Fish 4 has no lock level, so it is found only when the search through the levels comes up
  // empty.
  ASSERT_NE(Free(6, 4, {0, 10, 0}), nullptr);
  EXPECT_EQ(Fish().GetSkillLockFish(), 6u) << "no level 1 to 8 in view: any fish";
  Fish().ForceDestroyFish(6);
  EXPECT_EQ(Fish().GetSkillLockFish(), ZR_FishManager::NO_FISH) << "only out of view or dying";
}

// One world unit is one screen pixel here, so fish 2 lies one pixel from the centre. Radius 0
// takes just the fish exactly on the point, and radius 1 takes fish 2 as well, so the edge counts
// as inside. The bomb fish and a dying fish are left out even on the point.
TEST_F(FishManagerCases, TheBombFindsFishWithinItsScreenRadiusOnly) {
  ASSERT_NE(Free(1, 1, {10, 0, 0}), nullptr);
  ASSERT_NE(Free(2, 1, {11, 0, 0}), nullptr);
  ASSERT_NE(Free(3, 2, {10, 0, 0}), nullptr);  // the bomb fish itself
  ASSERT_NE(Free(4, 1, {10, 0, 0}), nullptr);
  Fish().KillFish(4, 0);
  EXPECT_EQ(Ids(Fish().GetBombOtherFish(3, {10, 0, 0}, 0)), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(Ids(Fish().GetBombOtherFish(3, {10, 0, 0}, 1)), (std::vector<std::uint32_t>{1, 2}));
  // A radius compared by its square alone would let -1 behave like 1; the result has to be empty.
  EXPECT_TRUE(Fish().GetBombOtherFish(3, {10, 0, 0}, -1).empty());
  // The null entries would crash Ids if the call appended instead of clearing first.
  std::vector<ZR_Fish*> kept{nullptr, nullptr, nullptr};
  Fish().GetBombOtherFish(1, {11, 0, 0}, 0, kept);
  EXPECT_EQ(Ids(kept), (std::vector<std::uint32_t>{2})) << "the caller's list is emptied first";

  ZR_Fish::FishCamera() = nullptr;
  EXPECT_TRUE(Fish().GetBombOtherFish(3, {10, 0, 0}, 5).empty()) << "no camera, no screen";
}

// Of the five fish with fish id 1, the plain one, the escaping one and the one out of view count,
// giving 3. The dying and the ended one do not, though both are still listed.
TEST_F(FishManagerCases, LiveCountsTakeEscapingAndUnseenFishButNotDyingOnes) {
  ASSERT_NE(Free(1, 1), nullptr);
  ASSERT_NE(Free(2, 1, {0, 10, 0}), nullptr);
  ASSERT_NE(Free(3, 1, {700, 0, 0}), nullptr);
  ASSERT_NE(Free(4, 1, {0, 20, 0}), nullptr);
  ASSERT_NE(Free(5, 1, {0, 30, 0}), nullptr);
  ASSERT_NE(Free(6, 2), nullptr);
  Fish().GetFish(2)->Escape(true);
  Fish().KillFish(4, 0);
  Fish().ForceDestroyFish(5);
  EXPECT_EQ(Fish().GetFishLiveNum(1), 3);
  EXPECT_EQ(Fish().GetFishLiveNum(2), 1);
  EXPECT_EQ(Fish().GetFishLiveNum(4), 0);
}

// A result in creation order depends on the ids being created in rising order here. Positions are
// given in world units; the bullet plane is 70 units high for 360 pixels, so x 231 becomes 231 *
// 70 / 360 = 44.9.
TEST_F(FishManagerCases, TheQueriesWalkTheFishInCreationOrder) {
  ASSERT_NE(Free(1, 2, {700, 0, 0}), nullptr);  // a reward fish out of view
  ASSERT_NE(Free(2, 1, {231, 0, 0}), nullptr);  // bullet-plane x 44.9
  ASSERT_NE(Free(3, 2, {0, 0, 0}), nullptr);
  ASSERT_NE(Free(4, 4, {-231, 0, 0}), nullptr);
  ASSERT_NE(Free(5, 1, {300, 0, 0}), nullptr);  // bullet-plane x 58.3
  ASSERT_NE(Free(6, 2, {5, 0, 0}), nullptr);
  ASSERT_NE(Free(7, 4, {0, 300, 0}), nullptr);  // bullet-plane y 58.3
  // Fish 1 is the older reward fish but out of view, so the first one in view wins.
  EXPECT_EQ(Fish().GetRewardFish(), Fish().GetFish(3));

  // Kind 1 is fish 2, then fish 1: every fish 2 first.
  EXPECT_EQ(Ids(Fish().GetKindIDFishs(3, 1)), (std::vector<std::uint32_t>{6, 2, 5}));
  // Passing 0 excludes nothing, since no fish has that id; above, the 3 kept fish 3 out.
  EXPECT_EQ(Ids(Fish().GetKindIDFishs(0, 2)), (std::vector<std::uint32_t>{4, 7}));
  EXPECT_TRUE(Fish().GetKindIDFishs(0, 9).empty()) << "a kind without rows";

  // The laser takes fish 2 and 4 (bullet camera: bullet-plane point 0 is screen 640).
  EXPECT_EQ(Ids(Fish().GetLaserBombFish({0, 0, 0}, 10)), (std::vector<std::uint32_t>{3, 6}));
  // Fish 7 is 300 pixels above the point. It is missed at 10 and found at 300, so height counts
  // and not just the distance along x.
  EXPECT_EQ(Ids(Fish().GetLaserBombFish({0, 0, 0}, 300)), (std::vector<std::uint32_t>{3, 4, 6, 7}));

  // The flag picks the side, true for the right. Fish 2 at 44.9 is taken and fish 5 at 58.3 is too
  // far; fish 3 and 6 are not the sea rover's.
  EXPECT_EQ(Ids(Fish().GetSeaRoverKillFishs({0, 0, 0}, true)), (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(Ids(Fish().GetSeaRoverKillFishs({0, 0, 0}, false)), (std::vector<std::uint32_t>{4}));
  // From x 10, fish 5 is 48.3 away and is taken, while fish 2 at 34.9 is not. The reach is a band
  // with a near limit as well as a far one.
  EXPECT_EQ(Ids(Fish().GetSeaRoverKillFishs({10, 0, 0}, true)), (std::vector<std::uint32_t>{5}));
  EXPECT_EQ(Ids(Fish().GetSeaRoverTestKillFish()), (std::vector<std::uint32_t>{2, 4, 5}));
  EXPECT_EQ(Ids(Fish().GetTestBombOtherFish(3)), (std::vector<std::uint32_t>{2, 4, 5, 6, 7}));

  At(4000);
  // The path takes 10000 ms and 4000 have passed. An unknown id gives 0 and not an error, here and
  // for the start time.
  EXPECT_EQ(Fish().GetFishLessTime(2), 6000);
  EXPECT_EQ(Fish().GetFishLessTime(99), 0);
  ASSERT_NE(Free(8, 1, {}, 3000), nullptr);
  EXPECT_EQ(Fish().GetFishStartTime(8), 3000);
  EXPECT_EQ(Fish().GetFishStartTime(99), 0);
}

// World x 0 is screen x 640, so a front at 700 has passed fish 1 at 640 but not fish 2 at 740. The
// position of the front alone does nothing; the wave also has to be showing.
TEST_F(FishManagerCases, TheStageWaveSendsTheFishItHasReachedAway) {
  ASSERT_NE(Free(1, 1, {0, 0, 0}), nullptr);     // screen x 640
  ASSERT_NE(Free(2, 1, {100, 0, 0}), nullptr);   // screen x 740
  ASSERT_NE(Free(3, 1, {-100, 0, 0}), nullptr);  // screen x 540
  Fish().KillFish(3, 0);
  InterimManager::Instance().mEffectFontScreenPos = {700, 0, 0};
  Frame(0);
  EXPECT_EQ(Fish().GetFish(1)->mFishStatu, ZR_EFishStatu::Normal) << "no wave showing";

  InterimManager::Instance().mIsShow = true;
  Frame(0);
  EXPECT_TRUE(Fish().GetFish(1)->IsEscap()) << "escaping right: at or left of the front";
  EXPECT_FALSE(Fish().GetFish(1)->mEscapeToLeft);
  EXPECT_EQ(Fish().GetFish(2)->mFishStatu, ZR_EFishStatu::Normal);
  EXPECT_EQ(Fish().GetFish(3)->mFishStatu, ZR_EFishStatu::InDeath) << "a dying fish stays";

  // This turns the direction to the left, and the comparison turns with it: fish 2 at 740 is now
  // on the side the front at 700 has covered.
  Fish().AllFishEscap(true);
  Frame(0);
  EXPECT_TRUE(Fish().GetFish(2)->IsEscap());
  EXPECT_TRUE(Fish().GetFish(2)->mEscapeToLeft);
}

// The direction is set before the births, so it can be seen to outlive the Clear that removes
// everything else.
TEST_F(FishManagerCases, ClearRemovesFishAndGroupsButKeepsTheEscapeDirection) {
  Fish().AllFishEscap(true);
  Fish().CreateFishForGroup(100, 10, 0, false);
  ASSERT_NE(Free(7, 1), nullptr);
  engine::Ref<engine::GameObject> node = Fish().GroupList()[0]->Parent();
  // Held by a Ref, because the fish is gone after Clear and only the model can tell whether it was
  // pooled or destroyed.
  engine::Ref<engine::GameObject> freeModel = Fish().GetFish(7)->mModel.Get();
  Trace().clear();

  Fish().Clear();
  EXPECT_EQ(Fish().FishCount(), 0u);
  EXPECT_EQ(Fish().GetFish(7), nullptr);
  EXPECT_TRUE(Fish().GroupList().empty());
  EXPECT_TRUE(Fish().mEscapToLeft);
  EXPECT_EQ(TraceCount("DeadEffect.Clear"), 1);
  Frames(1);
  EXPECT_EQ(node.Get(), nullptr);
  ASSERT_NE(freeModel.Get(), nullptr) << "the free fish's model waits in the pool";
  EXPECT_FALSE(freeModel->GetActiveSelf());
  // The group's models went with its node: the pool skips them and makes new ones.
  EXPECT_NE(Free(8, 1), nullptr);
  // Two births are made because the first can still take the model fish 7 left. The second finds
  // no living model and needs a new copy.
  EXPECT_NE(Free(9, 1), nullptr);
}

}  // namespace
}  // namespace fishtest
