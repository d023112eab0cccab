// Robot seats: the main-chair record, the pending flags, the seeded firing and cannon-change
// timing of the routines, and the robots' items, levels, skills and warheads.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "FireKit.h"
#include "tables/ZR_SkillConfig.h"
#include "room/RobotManager.h"

namespace basetest {
namespace {

// Records the robots' shots and cannon changes with the game time they happen at; the wait
// counts come from a script.
class ScriptedRobots : public RobotManager {
 public:
  ScriptedRobots() {
    mDrawSteps = [this] {
      if (mSteps.empty()) return 1;
      const int n = mSteps.front();
      mSteps.pop_front();
      return n;
    };
  }
  void Fire(std::uint16_t chair, float angle) override {
    mCalls.push_back("Fire:" + std::to_string(chair) + "," + std::to_string(static_cast<int>(angle)) + "@" +
                     std::to_string(mFrame));
  }
  void ChangeCannonIndex(std::uint16_t chair) override {
    mCalls.push_back("Cannon:" + std::to_string(chair) + "@" + std::to_string(mFrame));
  }
  std::deque<int> mSteps;
  std::vector<std::string> mCalls;
  int mFrame = 0;
};

class RobotSeatTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    PlayGround({Ground(3, 3)}, 0);
    mRobots = &RobotManager::Install<ScriptedRobots>();
    At(20000);
  }
  void MarkRobots(std::array<bool, 4> flags) {
    CMD_S_RobotChair cmd;
    cmd.IsRobot = flags;
    mRobots->OnRobotChair(cmd);
  }
  // Frames of 0.05 s with the manager's update each frame.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++mRobots->mFrame;
      engine::Engine::Tick(0.05);
      mRobots->Update();
    }
  }
  ScriptedRobots* mRobots = nullptr;
};

TEST_F(RobotSeatTest, OnlyTheMainClientDrivesItsRobots) {
  MarkRobots({false, true, false, false});
  EXPECT_FALSE(mRobots->IsRobot(1));  // not the main client yet
  mRobots->Update();
  EXPECT_FALSE(mRobots->mFireingFlag[1]);
  mRobots->OnMainChair(std::uint16_t{0});  // my chair
  EXPECT_TRUE(mRobots->IsRobot(1));
  EXPECT_FALSE(mRobots->IsRobot(0));
  EXPECT_FALSE(mRobots->IsRobot(7));
  EXPECT_EQ(mRobots->mMainServerTime, 20000);
  mRobots->Clear();
  EXPECT_FALSE(mRobots->IsRobot(1));
  EXPECT_EQ(mRobots->mMainChair, RobotManager::NO_CHAIR);
}

TEST_F(RobotSeatTest, SeededTimingOfShotsAndCannonChanges) {
  mRobots->OnMainChair(std::uint16_t{0});
  MarkRobots({false, false, true, false});
  // First update: fire waits 3 x 100 ms, cannon waits 1 x 2000 ms; later draws are 1.
  mRobots->mSteps = {3, 1};
  mRobots->Update();
  // Frames of 0.05 s: a wait of 0.3 s ends on frame 6 or, by rounding of the summed clock, 7.
  Frames(5);
  EXPECT_TRUE(mRobots->mCalls.empty());
  Frames(2);
  ASSERT_EQ(mRobots->mCalls.size(), 1u);
  EXPECT_EQ(mRobots->mCalls[0].rfind("Fire:2,90@", 0), 0u);
  // Later waits draw 1: a shot every 0.1 s, and the cannon change once at 2 s.
  mRobots->mCalls.clear();
  Frames(32);  // to 1.95 s
  EXPECT_TRUE(std::none_of(mRobots->mCalls.begin(), mRobots->mCalls.end(),
                           [](const std::string& c) { return c.rfind("Cannon", 0) == 0; }));
  const auto shots = mRobots->mCalls.size();
  EXPECT_GE(shots, 11u);
  EXPECT_LE(shots, 17u);
  Frames(3);
  EXPECT_EQ(std::count_if(mRobots->mCalls.begin(), mRobots->mCalls.end(),
                          [](const std::string& c) { return c.rfind("Cannon:2@", 0) == 0; }),
            1);
}

TEST_F(RobotSeatTest, DrawsOutsideOneToFourAreClamped) {
  mRobots->OnMainChair(std::uint16_t{0});
  MarkRobots({false, true, false, false});
  mRobots->mSteps = {9, 0};  // fire 4 x 100 ms, cannon 1 x 2000 ms
  mRobots->Update();
  Frames(7);  // 0.35 s: a 9 would wait 0.9 s, a 4 waits 0.4 s
  EXPECT_TRUE(mRobots->mCalls.empty());
  Frames(2);
  ASSERT_EQ(mRobots->mCalls.size(), 1u);
  EXPECT_EQ(mRobots->mCalls[0].rfind("Fire:1,90@", 0), 0u);
}

TEST_F(RobotSeatTest, AMainChairRecordNamingAnotherChairClearsThePendingFlags) {
  mRobots->OnMainChair(std::uint16_t{0});
  MarkRobots({false, true, true, false});
  mRobots->mSteps = {2, 2, 2, 2};
  mRobots->Update();
  EXPECT_TRUE(mRobots->mFireingFlag[1] && mRobots->mCannonIndexFlag[2]);
  // My own chair again: no change, nothing cleared.
  At(21000);
  mRobots->OnMainChair(std::uint16_t{0});
  EXPECT_TRUE(mRobots->mFireingFlag[1]);
  EXPECT_EQ(mRobots->mMainServerTime, 20000);
  // Another chair: flags cleared and the clock of the change kept.
  mRobots->OnMainChair(std::uint16_t{3});
  EXPECT_FALSE(mRobots->mMainIsMeFlag);
  EXPECT_EQ(mRobots->mMainServerTime, 21000);
  EXPECT_EQ(mRobots->mFireingFlag, (std::array<bool, 4>{}));
  EXPECT_EQ(mRobots->mCannonIndexFlag, (std::array<bool, 4>{}));
  // The same other chair a second time: unchanged, yet the flags are cleared again.
  mRobots->mFireingFlag[1] = true;
  At(22000);
  mRobots->OnMainChair(std::uint16_t{3});
  EXPECT_FALSE(mRobots->mFireingFlag[1]);
  EXPECT_EQ(mRobots->mMainServerTime, 21000);
  // Routines started earlier wake, see this client is no longer main and do nothing.
  Frames(100);
  EXPECT_TRUE(mRobots->mCalls.empty());
}

TEST_F(RobotSeatTest, ASeatThatStopsBeingARobotLosesItsFlagsAndItsShot) {
  mRobots->OnMainChair(std::uint16_t{0});
  MarkRobots({false, true, false, false});
  mRobots->mSteps = {2, 2};
  mRobots->Update();
  MarkRobots({false, false, false, false});
  EXPECT_FALSE(mRobots->mFireingFlag[1]);
  EXPECT_FALSE(mRobots->mCannonIndexFlag[1]);
  Frames(100);
  EXPECT_TRUE(mRobots->mCalls.empty());
}

// --- a robot's record ---

tagFishUserData Robot(int vip, int cannon, int role, std::vector<std::int32_t> types,
                      std::vector<std::int64_t> counts) {
  tagFishUserData data;
  data.Acc.iVipLv = vip;
  data.Acc.iCannonLv = cannon;
  data.Acc.iUserLv = role;
  data.iPackageType = std::move(types);
  data.lPackageNum = std::move(counts);
  return data;
}

class RobotRecordTest : public RobotSeatTest {
 protected:
  void SetUp() override {
    RobotSeatTest::SetUp();
    mRobots->OnMainChair(std::uint16_t{0});
  }
  void Seat(std::uint16_t chair, tagFishUserData data) {
    CMD_S_RobotChair cmd;
    cmd.IsRobot[chair] = true;
    cmd.stUserData[chair] = std::move(data);
    mRobots->OnRobotChair(cmd);
  }
};

TEST_F(RobotRecordTest, ItemsAreCountedChangedAndFlooredAtZero) {
  Seat(2, Robot(1, 2, 3, {5, 101, 7}, {40, 2, 0}));
  EXPECT_EQ(mRobots->ItemNum(2, 5), 40);
  EXPECT_EQ(mRobots->ItemNum(2, 9), 0);  // not held
  EXPECT_EQ(mRobots->ItemNum(1, 5), 0);  // no robot there
  mRobots->AddItem(2, 5, 10);
  EXPECT_EQ(mRobots->ItemNum(2, 5), 50);
  mRobots->AddItem(2, 9, 10);  // not held: nothing added
  EXPECT_EQ(mRobots->ItemNum(2, 9), 0);
  mRobots->SubItem(2, 101, 5);  // more than held
  EXPECT_EQ(mRobots->ItemNum(2, 101), 0);
  mRobots->AddItem(2, 5, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(mRobots->ItemNum(2, 5), std::numeric_limits<std::int64_t>::max());
  mRobots->SubItem(2, 5, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(mRobots->ItemNum(2, 5), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(mRobots->VIPLevel(2), 1);
  EXPECT_EQ(mRobots->CannonLevel(2), 2);
  EXPECT_EQ(mRobots->RoleLevel(2), 3);
  EXPECT_EQ(mRobots->VIPLevel(3), 0);
  EXPECT_EQ(mRobots->RoleLevel(9), 0);

  // Lists of different lengths from outside: only the slots both have count.
  Seat(1, Robot(0, 0, 0, {5, 6}, {8}));
  EXPECT_EQ(mRobots->ItemNum(1, 5), 8);
  EXPECT_EQ(mRobots->ItemNum(1, 6), 0);
  mRobots->AddItem(1, 6, 3);
  EXPECT_EQ(mRobots->ItemNum(1, 6), 0);

  // The records stay through a clear, but a cleared manager has no robots to read them of.
  mRobots->Clear();
  EXPECT_EQ(mRobots->ItemNum(2, 5), 0);
  EXPECT_EQ(mRobots->mRobotUserDatas[2].lPackageNum[0], std::numeric_limits<std::int64_t>::max());
  // Not the main client: no robot, nothing read.
  mRobots->OnMainChair(std::uint16_t{0});
  Seat(2, Robot(4, 0, 0, {5}, {1}));
  mRobots->OnMainChair(std::uint16_t{1});
  EXPECT_EQ(mRobots->ItemNum(2, 5), 0);
  EXPECT_EQ(mRobots->VIPLevel(2), 0);
}

TEST_F(RobotRecordTest, ASkillNeedsItsOpenLevelAndOneOfItsPrices) {
  // Lock levels 1 (always open) and 2 (VIP 3), each priced 2 of item 11 or 5 of item 12.
  std::vector<ZR_SkillConfig> skills;
  for (int level : {1, 2}) {
    ZR_SkillConfig row;
    row.SkillID = level;
    row.SkillType = static_cast<int>(ESkillType::Lock);
    row.SkillLevel = level;
    row.OpenConditionType = level == 2 ? static_cast<int>(ESkillOpenConditionType::VIPLevel) : 0;
    row.OpenConditionParam = level == 2 ? 3 : 0;
    row.ConsumeItem1Type = 11;
    row.ConsumeItem1Num = 2;
    row.ConsumeItem2Type = 12;
    row.ConsumeItem2Num = 5;
    skills.push_back(row);
  }
  Put<ZR_SkillConfigManager>(skills);

  struct Case {
    const char* what;
    int vip;
    std::int64_t cards, diamonds;
    bool can;
    int skillId;
  };
  const Case cases[] = {
      {"level 1 with cards", 0, 2, 0, true, 1},
      {"level 2 at VIP 3 with diamonds", 3, 0, 5, true, 2},
      {"one card short and diamonds short", 3, 1, 4, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Seat(1, Robot(c.vip, 0, 0, {11, 12}, {c.cards, c.diamonds}));
    int skillId = 99;
    EXPECT_EQ(mRobots->IsCanUserSkill(1, ESkillType::Lock, skillId), c.can);
    EXPECT_EQ(skillId, c.skillId);
  }
  int skillId = 99;
  EXPECT_FALSE(mRobots->IsCanUserSkill(1, ESkillType::Frost, skillId));  // no row of that type
  EXPECT_EQ(skillId, -1);
  skillId = 99;
  EXPECT_FALSE(mRobots->IsCanUserSkill(0, ESkillType::Lock, skillId));  // my own seat, no robot
  EXPECT_EQ(skillId, -1);
}

TEST_F(RobotRecordTest, TheFirstWarheadHeldInOrderKillsTheFish) {
  Seat(3, Robot(0, 0, 0, {104, 102, 103}, {1, 0, 4}));
  int itemType = -1;
  EXPECT_TRUE(mRobots->UseItemKillFish(3, itemType));
  EXPECT_EQ(itemType, 103);  // 101 not held, 102 held at 0
  Seat(3, Robot(0, 0, 0, {1, 102}, {9, 0}));
  EXPECT_FALSE(mRobots->UseItemKillFish(3, itemType));
  EXPECT_EQ(itemType, 0);
  itemType = -1;
  EXPECT_FALSE(mRobots->UseItemKillFish(2, itemType));
  EXPECT_EQ(itemType, 0);
}

}  // namespace
}  // namespace basetest
