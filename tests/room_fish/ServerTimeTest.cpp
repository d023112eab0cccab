/*
 * Tests the clock that ZR_ServerTimeManager builds from a server base time and the engine's real
 * time. SetServerTime only records a base; Update then works out the base plus the real time
 * passed since, and CurServerTime returns that stored value until the next Update. The tests
 * advance real time by hand with Engine::Tick, in seconds, and read the clock in milliseconds.
 */
#include "room/ZR_ServerTimeManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/EngineTest.h"

namespace {

class ServerTimeTest : public engine::testing::EngineTest {
 protected:
  static ZR_ServerTimeManager& Clock() { return ZR_ServerTimeManager::Instance(); }
};

TEST_F(ServerTimeTest, WithoutABaseTheClockIsTheUptimeOnceUpdated) {
  engine::Engine::Tick(1.5);
  EXPECT_EQ(Clock().CurServerTime(), 0) << "nothing before the first Update";
  Clock().Update();
  EXPECT_EQ(Clock().CurServerTime(), 1500);
}

TEST_F(ServerTimeTest, ANewBaseIsSeenAtTheNextUpdateAndCarriedForwardByRealTime) {
  engine::Engine::Tick(1.5);
  Clock().Update();
  Clock().SetServerTime(10'000);
  EXPECT_EQ(Clock().CurServerTime(), 1500) << "the previous frame's value until Update";
  Clock().Update();
  EXPECT_EQ(Clock().CurServerTime(), 10'000);

  // Real time, not scaled frame time.
  engine::Time::SetTimeScale(0.5);
  // A quarter second of real time adds 250 ms; scaled by 0.5 it would add only 125.
  engine::Engine::Tick(0.25);
  Clock().Update();
  EXPECT_EQ(Clock().CurServerTime(), 10'250);

  // A shoal start whose born time lies behind the clock moves it back.
  Clock().SetServerTime(4'000);
  engine::Engine::Tick(0.1);
  Clock().Update();
  EXPECT_EQ(Clock().CurServerTime(), 4'100);
}

TEST_F(ServerTimeTest, BirthsAndTheWebStampNeverMoveTheClock) {
  Clock().SetServerTime(50'000);
  Clock().Update();
  // Neither call may replace the base, and with no tick in between the clock must read exactly
  // 50'000.
  Clock().SyncServerTime(90'000);
  Clock().SetUTCServerTime(1'700'000'000'000);
  Clock().Update();
  EXPECT_EQ(Clock().CurServerTime(), 50'000);
}

TEST_F(ServerTimeTest, TheCounterStepsByWholeMillisecondsAfterDaysOfUptime) {
  // Two days of uptime: a single-precision seconds value would step by 15 ms here.
  engine::Engine::Tick(172'800.0);
  Clock().SetServerTime(0);
  for (int ms = 1; ms <= 3; ++ms) {
    engine::Engine::Tick(0.001);
    Clock().Update();
    EXPECT_EQ(Clock().CurServerTime(), ms);
  }
}

TEST_F(ServerTimeTest, FrameLengthsThatDoNotAddUpExactlyStillGiveWholeMilliseconds) {
  Clock().SetServerTime(0);
  engine::Engine::Tick(0.3);
  engine::Engine::Tick(0.6);  // the real time reads 0.8999999999999999 s
  // The elapsed time is a hair under 900 ms, so it has to be rounded; cutting off the fraction
  // would give 899.
  Clock().Update();
  EXPECT_EQ(Clock().CurServerTime(), 900);
}

TEST_F(ServerTimeTest, ABaseAtTheEndOfTheRangeStaysThere) {
  Clock().SetServerTime(std::numeric_limits<std::int64_t>::max());
  // Adding this second to the base would overflow a signed 64-bit value, so the sum has to stop at
  // the maximum.
  engine::Engine::Tick(1.0);
  Clock().Update();
  EXPECT_EQ(Clock().CurServerTime(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(ServerTimeTest, InitializeZeroesEverything) {
  engine::Engine::Tick(2.0);
  Clock().SetServerTime(77);
  Clock().Update();
  Clock().Initialize();
  EXPECT_EQ(Clock().mRecordServerTime, 0);
  EXPECT_EQ(Clock().mRecordCliendTime, 0);
  EXPECT_EQ(Clock().CurServerTime(), 0);
  // The engine's uptime is not reset, so with both records at 0 the next Update gives the full
  // 2000 ms and nothing of the old base 77.
  Clock().Update();
  EXPECT_EQ(Clock().CurServerTime(), 2000);
}

}  // namespace
