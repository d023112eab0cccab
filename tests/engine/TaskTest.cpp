#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class TaskTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mHost = &GameObject::Create("Host");
  }
  GameObject& Host() { return *mHost; }
  GameObject* mHost = nullptr;
};

Task CountFrames(int* steps) {
  for (;;) {
    ++*steps;
    co_await NextFrame{};
  }
}

Task StampAfter(std::vector<std::int64_t>* stamps, double seconds, bool real) {
  if (real)
    co_await WaitForRealSeconds{seconds};
  else
    co_await WaitForSeconds{seconds};
  stamps->push_back(Time::frameCount());
}

Task Inner(std::vector<std::string>* log, int frames) {
  log->push_back("inner start " + std::to_string(Time::frameCount()));
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  log->push_back("inner end " + std::to_string(Time::frameCount()));
}

Task Outer(std::vector<std::string>* log, int innerFrames) {
  log->push_back("outer start " + std::to_string(Time::frameCount()));
  co_await Inner(log, innerFrames);
  log->push_back("outer resumed " + std::to_string(Time::frameCount()));
  co_await NextFrame{};
  log->push_back("outer end " + std::to_string(Time::frameCount()));
}

struct Flag {
  bool* destroyed;
  ~Flag() { *destroyed = true; }
};

Task Guarded(int* steps, bool* frameFreed) {
  Flag f{frameFreed};
  for (;;) {
    ++*steps;
    co_await NextFrame{};
  }
}

Task DestroyOwnHost(GameObject* hostObj, int* steps) {
  ++*steps;
  Destroy(hostObj);
  co_await NextFrame{};
  ++*steps;  // must never run
}

}  // namespace

TEST_F(TaskTest, FirstStepRunsAtOnceThenOncePerFrame) {
  int steps = 0;
  TaskId id = StartTask(Host(), CountFrames(&steps));
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(IsTaskRunning(id));
  Frames(5);
  EXPECT_EQ(steps, 6);
  StopTask(id);
  Frames(2);
  EXPECT_EQ(steps, 6);
  EXPECT_FALSE(IsTaskRunning(id));
  EXPECT_EQ(RunningTaskCount(), 0u);
}

TEST_F(TaskTest, ScaledAndRealWaits) {
  std::vector<std::int64_t> scaled, real;
  Time::SetTimeScale(0.5);
  StartTask(Host(), StampAfter(&scaled, 1.0, false));
  StartTask(Host(), StampAfter(&real, 1.0, true));
  Frames(8, 0.125);  // 1 s real, 0.5 s scaled
  EXPECT_TRUE(scaled.empty());
  ASSERT_EQ(real.size(), 1u);
  EXPECT_EQ(real[0], 8);
  Time::SetTimeScale(0);
  Frames(8, 0.125);  // a paused clock holds the scaled wait
  EXPECT_TRUE(scaled.empty());
  Time::SetTimeScale(1);
  Frames(3, 0.125);
  EXPECT_TRUE(scaled.empty());
  Frames(1, 0.125);
  ASSERT_EQ(scaled.size(), 1u);
  EXPECT_EQ(scaled[0], 20);
}

TEST_F(TaskTest, ZeroWaitStillTakesAFrame) {
  std::vector<std::int64_t> stamps;
  StartTask(Host(), StampAfter(&stamps, 0, false));
  EXPECT_TRUE(stamps.empty());
  Frames(1);
  EXPECT_EQ(stamps, (std::vector<std::int64_t>{1}));
}

TEST_F(TaskTest, AwaitingATaskResumesTheFrameTheInnerEnds) {
  std::vector<std::string> log;
  StartTask(Host(), Outer(&log, 2));
  Frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"outer start 0", "inner start 0", "inner end 2", "outer resumed 2",
                                           "outer end 3"}));
  // An inner task that never waits lets the outer go on without a frame.
  log.clear();
  StartTask(Host(), Outer(&log, 0));
  EXPECT_EQ(log,
            (std::vector<std::string>{"outer start 4", "inner start 4", "inner end 4", "outer resumed 4"}));
}

TEST_F(TaskTest, WaitUntilAndEndOfFrame) {
  bool go = false;
  std::vector<std::string> log;
  auto waiter = [](bool* g, std::vector<std::string>* l) -> Task {
    co_await WaitUntil{[g] { return *g; }};
    l->push_back("until " + std::to_string(Time::frameCount()));
    co_await WaitForEndOfFrame{};
    l->push_back("end of frame " + std::to_string(Time::frameCount()));
  };
  StartTask(Host(), waiter(&go, &log));
  Frames(3);
  EXPECT_TRUE(log.empty());
  go = true;
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"until 4", "end of frame 4"}));
}

TEST_F(TaskTest, HostDestroyedStopsTheTaskForGood) {
  int steps = 0;
  bool freed = false;
  Ref<GameObject> h(Host());
  StartTask(Host(), Guarded(&steps, &freed));
  Frames(2);
  EXPECT_EQ(steps, 3);
  Destroy(&Host());
  Frames(3);
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(freed) << "the task's frame is released with its host";
  EXPECT_EQ(RunningTaskCount(), 0u);

  GameObject& other = GameObject::Create("Other");
  int own = 0;
  StartTask(other, DestroyOwnHost(&other, &own));
  Frames(3);
  EXPECT_EQ(own, 1);

  GameObject& dying = GameObject::Create("Dying");
  Destroy(&dying);
  EXPECT_EQ(StartTask(dying, CountFrames(&own)), 0u) << "no task starts on a dying host";
  Frames(1);
  EXPECT_EQ(own, 1);
}

TEST_F(TaskTest, StopFromInsideTheTask) {
  int steps = 0;
  TaskId id = 0;
  auto self = [](TaskId* myId, int* s) -> Task {
    for (;;) {
      if (++*s == 3) StopTask(*myId);
      co_await NextFrame{};
    }
  };
  id = StartTask(Host(), self(&id, &steps));
  Frames(5);
  EXPECT_EQ(steps, 3);
}
