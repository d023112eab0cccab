// Robot seats: the main-chair record, the pending flags and the seeded firing and cannon-change
// timing of the routines.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "FireKit.h"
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

}  // namespace
}  // namespace basetest
