/*
 * Runs coroutine tasks on host objects and components and checks in which frame they go on and
 * what ends them. StartTask runs a task up to its first wait and returns its id, or 0 if the host
 * is already going; after that, Frames resumes it. The coroutines report through pointers to
 * counters and logs that the test reads between frames. The later tests follow the coroutine's own
 * frame: its locals must be destroyed while the host or owner they point to still stands.
 */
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

// Counts before it waits, so the total is one more than the frames run: 1 at the start, 6 after
// five frames. The pointer is kept in the coroutine's frame, but what it points to must outlive
// the task.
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

// Logs the frame number around the inner task, so that a frame lost in starting it or in coming
// back from it would show in the text.
Task Outer(std::vector<std::string>* log, int innerFrames) {
  log->push_back("outer start " + std::to_string(Time::frameCount()));
  co_await Inner(log, innerFrames);
  log->push_back("outer resumed " + std::to_string(Time::frameCount()));
  co_await NextFrame{};
  log->push_back("outer end " + std::to_string(Time::frameCount()));
}

// Placed in a coroutine that loops for ever, its destructor can run only when the waiting frame
// itself is destroyed, so the bool tells released from merely no longer resumed.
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
  // The host goes while its own task is in the middle of a step. That step still runs on to the
  // wait below.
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
  // The real wait of 1 s ends in frame 8, while the scaled one has come just half the way.
  Frames(8, 0.125);  // 1 s real, 0.5 s scaled
  EXPECT_TRUE(scaled.empty());
  ASSERT_EQ(real.size(), 1u);
  EXPECT_EQ(real[0], 8);
  Time::SetTimeScale(0);
  Frames(8, 0.125);  // a paused clock holds the scaled wait
  EXPECT_TRUE(scaled.empty());
  Time::SetTimeScale(1);
  // Three frames bring the scaled wait from 0.5 to 0.875 s. The fourth reaches 1 s, in frame 8 + 8
  // + 4 = 20.
  Frames(3, 0.125);
  EXPECT_TRUE(scaled.empty());
  Frames(1, 0.125);
  ASSERT_EQ(scaled.size(), 1u);
  EXPECT_EQ(scaled[0], 20);
}

TEST_F(TaskTest, ZeroWaitStillTakesAFrame) {
  std::vector<std::int64_t> stamps;
  StartTask(Host(), StampAfter(&stamps, 0, false));
  // A wait of 0 s still suspends: StartTask returns before the stamp is made, and frame 1 makes
  // it.
  EXPECT_TRUE(stamps.empty());
  Frames(1);
  EXPECT_EQ(stamps, (std::vector<std::int64_t>{1}));
}

TEST_F(TaskTest, AwaitingATaskResumesTheFrameTheInnerEnds) {
  std::vector<std::string> log;
  StartTask(Host(), Outer(&log, 2));
  // The inner task starts in frame 0, waits twice and ends in frame 2. The outer one goes on in
  // that same frame and needs one more for its own wait. The fourth frame is spare, so the second
  // run starts at 4.
  Frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"outer start 0", "inner start 0", "inner end 2", "outer resumed 2",
                                           "outer end 3"}));
  // An inner task that never waits lets the outer go on without a frame.
  log.clear();
  // This all happens inside StartTask. The line "outer end" is absent because the outer task is
  // still at its own NextFrame.
  StartTask(Host(), Outer(&log, 0));
  EXPECT_EQ(log,
            (std::vector<std::string>{"outer start 4", "inner start 4", "inner end 4", "outer resumed 4"}));
}

TEST_F(TaskTest, WaitUntilAndEndOfFrame) {
  bool go = false;
  std::vector<std::string> log;
  // The lambda takes its pointers as parameters and captures nothing: parameters are kept in the
  // coroutine's frame, whereas captures would stay in the lambda object.
  auto waiter = [](bool* g, std::vector<std::string>* l) -> Task {
    co_await WaitUntil{[g] { return *g; }};
    l->push_back("until " + std::to_string(Time::frameCount()));
    co_await WaitForEndOfFrame{};
    l->push_back("end of frame " + std::to_string(Time::frameCount()));
  };
  StartTask(Host(), waiter(&go, &log));
  Frames(3);
  EXPECT_TRUE(log.empty());
  // Set between frames 3 and 4, so the condition is first found true in frame 4. The end-of-frame
  // wait that follows is over within the same frame.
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
  // One step at the start and two in the frames. The number must still be 3 after the host is
  // destroyed.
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
  // Only the count made before Destroy; the one after the wait would make it 2.
  EXPECT_EQ(own, 1);

  GameObject& dying = GameObject::Create("Dying");
  Destroy(&dying);
  // Destroy takes effect later, so the object can still be named here. The coroutine is built but
  // its body does not run, which leaves the counter at 1.
  EXPECT_EQ(StartTask(dying, CountFrames(&own)), 0u) << "no task starts on a dying host";
  Frames(1);
  EXPECT_EQ(own, 1);
}

TEST_F(TaskTest, StopFromInsideTheTask) {
  int steps = 0;
  // The first step runs inside StartTask, before the id is assigned. The task stops itself in its
  // third step, when the id has long been set.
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

namespace {

// A host component that notes when it is freed.
struct HostProbe : Cloneable<HostProbe> {
  bool* freed = nullptr;
  int value = 7;
  ~HostProbe() override {
    // The pointer stays null until a test sets it, so a probe that nobody watches goes quietly.
    if (freed) *freed = true;
  }
};

// A coroutine local that reads its host when it goes: it must go while the host stands.
struct ReadsHost {
  HostProbe* host;
  bool* hostFreed;
  std::vector<std::string>* log;
  ~ReadsHost() {
    // The host is read only while the flag says it stands. A wrong order thus shows up as a line
    // in the log and not as a read of freed memory. The flag itself lives in the test.
    log->push_back(*hostFreed ? "local after host" : "local saw " + std::to_string(host->value));
  }
};

Task HoldsALocal(HostProbe* host, bool* hostFreed, std::vector<std::string>* log) {
  ReadsHost local{host, hostFreed, log};
  // The loop has no end, so the local goes only when the waiting frame is destroyed.
  for (;;) co_await NextFrame{};
}

}  // namespace

TEST_F(TaskTest, CoroutineLocalsGoBeforeTheirHostIsFreed) {
  enum class How { DestroyHost, DestroyParent, LoadScene, LoadSceneInAFrame };
  const std::pair<const char*, How> cases[] = {{"DestroyImmediate of the host", How::DestroyHost},
                                               {"DestroyImmediate of a parent", How::DestroyParent},
                                               {"scene load", How::LoadScene},
                                               {"scene load asked for in a frame", How::LoadSceneInAFrame}};
  for (auto [name, how] : cases) {
    SCOPED_TRACE(name);
    ResetEverything();
    // Registered inside the loop, after the reset, so that each case sets up what it needs from
    // nothing.
    SceneManager::RegisterScene("Next", [] { GameObject::Create("New"); });
    std::vector<std::string> log;
    bool freed = false;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& host = GameObject::Create("Host", &parent);
    HostProbe& probe = host.AddComponent<HostProbe>();
    probe.freed = &freed;
    // One task hangs on the object and one on its component. Both hold a local that reads the
    // component, so two lines are expected in the log.
    TaskId onObject = StartTask(host, HoldsALocal(&probe, &freed, &log));
    TaskId onComponent = StartTask(probe, HoldsALocal(&probe, &freed, &log));
    Frames(1);
    switch (how) {
      case How::DestroyHost:
        DestroyImmediate(&host);
        break;
      case How::DestroyParent:
        DestroyImmediate(&parent);
        break;
      case How::LoadScene:
        // Called outside a frame, the load takes effect at once: the checks below run without
        // another frame.
        SceneManager::LoadScene("Next");
        break;
      case How::LoadSceneInAFrame: {
        auto loader = [](bool* asked) -> Task {
          SceneManager::LoadScene("Next");
          *asked = true;
          co_return;
        };
        bool asked = false;
        GameObject& keep = GameObject::Create("Keep");
        // The object that hosts the loading task must survive the load that the task asks for.
        DontDestroyOnLoad(keep);
        // The pump runs within the frame, so the load is asked for while the engine is busy with
        // it. The bool keeps it to one request. Both lambdas use locals of this block, so the
        // frame has to run inside it.
        Engine::AddPump("loader", [&] {
          if (!asked) StartTask(keep, loader(&asked));
        });
        Frames(1);
        break;
      }
    }
    EXPECT_TRUE(freed);
    // The value 7 is the probe's default, read while it was still alive.
    EXPECT_EQ(log, (std::vector<std::string>{"local saw 7", "local saw 7"}));
    EXPECT_FALSE(IsTaskRunning(onObject));
    EXPECT_FALSE(IsTaskRunning(onComponent));
  }
}

TEST_F(TaskTest, ATaskOnAComponentEndsWithTheComponent) {
  struct Worker : Cloneable<Worker> {
    int steps = 0;
    // The coroutine's frame holds the component's address and not a copy of it, so it must not
    // take another step once the component is gone.
    Task Work() {
      for (;;) {
        ++steps;  // a member coroutine: runs on this component
        co_await NextFrame{};
      }
    }
  };
  int stepsSeen = 0;
  auto watch = [](Worker* w, int* seen) -> Task {
    for (;;) {
      *seen = w->steps;
      co_await NextFrame{};
    }
  };
  // Destroy (at the frame's end) and DestroyImmediate: not one step after the call.
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    ResetEverything();
    GameObject& g = GameObject::Create("G");
    Worker& w = g.AddComponent<Worker>();
    TaskId id = StartTask(w, w.Work());
    StartTask(w, watch(&w, &stepsSeen));
    Frames(2);
    EXPECT_EQ(w.steps, 3);
    if (immediate)
      DestroyImmediate(&w);
    else
      Destroy(&w);
    // Only DestroyImmediate has to end the task at the call. After a plain Destroy this line asks
    // nothing, and the check after the next frames covers it.
    EXPECT_FALSE(IsTaskRunning(id) && immediate);
    Frames(3);
    EXPECT_FALSE(IsTaskRunning(id));
    EXPECT_EQ(RunningTaskCount(), 0u);
    // Compares the address without reading through it, since the component no longer exists.
    EXPECT_NE(g.GetComponent<Worker>(), &w);
    EXPECT_TRUE(Ref<GameObject>(g)) << "the object lives on";
  }
  // No task starts on a component that is going.
  GameObject& g = GameObject::Create("G2");
  Worker& w = g.AddComponent<Worker>();
  Destroy(&w);
  // The component still stands until the frame ends, so calling Work on it is allowed, but the
  // refused task never runs its body and steps stays 0.
  EXPECT_EQ(StartTask(w, w.Work()), 0u);
  EXPECT_EQ(w.steps, 0);
  // Stopping every task of the object takes its components' tasks too.
  Worker& v = g.AddComponent<Worker>();
  StartTask(v, v.Work());
  StopAllTasks(g);
  EXPECT_EQ(RunningTaskCount(), 0u);
}

TEST_F(TaskTest, ATaskScopeStopsItsTasksWhenItGoes) {
  struct Owner {
    std::vector<std::string>* log = nullptr;
    int steps = 0;
    Task Loop() {
      struct Note {
        std::vector<std::string>* log;
        int* steps;
        // Reads a member of the owner while the coroutine's frame is being destroyed, so the owner
        // must still have that member then.
        ~Note() { log->push_back("frame gone after " + std::to_string(*steps)); }
      } note{log, &steps};
      for (;;) {
        ++steps;
        co_await NextFrame{};
      }
    }
    // Declared last on purpose: members are destroyed in reverse order, so the scope ends its
    // tasks while log and steps still exist. Placed above them, it would let Note read members
    // already gone.
    TaskScope mTasks;
  };
  std::vector<std::string> log;
  int other = 0;
  // Held by pointer so that the test can choose the moment at which the owner goes.
  auto owner = std::make_unique<Owner>();
  owner->log = &log;
  TaskId a = owner->mTasks.Start(Host(), owner->Loop());
  TaskId b = owner->mTasks.Start(Host(), owner->Loop());
  TaskId unscoped = StartTask(Host(), CountFrames(&other));
  Frames(2);
  // Two loops share the one counter, and each has stepped three times.
  EXPECT_EQ(owner->steps, 6);
  EXPECT_EQ(owner->mTasks.RunningCount(), 2u);
  owner.reset();  // the frames go at once, while the owner's members stand
  EXPECT_EQ(log, (std::vector<std::string>{"frame gone after 6", "frame gone after 6"}));
  EXPECT_FALSE(IsTaskRunning(a));
  EXPECT_FALSE(IsTaskRunning(b));
  Frames(1);
  EXPECT_TRUE(IsTaskRunning(unscoped));
  // The task outside the scope steps on: one at the start, two frames before the owner went and
  // one after.
  EXPECT_EQ(other, 4);

  // StopAll, and the host's end, end scope tasks as well.
  Owner second;
  second.log = &log;
  second.mTasks.Start(Host(), second.Loop());
  second.mTasks.StopAll();
  EXPECT_EQ(second.mTasks.RunningCount(), 0u);
  GameObject& shortLived = GameObject::Create("ShortLived");
  TaskId c = second.mTasks.Start(shortLived, second.Loop());
  // The scope itself lives on here, so the task ends because of its host alone.
  Destroy(&shortLived);
  EXPECT_EQ(second.mTasks.Start(shortLived, second.Loop()), 0u) << "no task starts on a dying host";
  Frames(1);
  EXPECT_FALSE(IsTaskRunning(c));
}

TEST_F(TaskTest, ATaskGoesOnWhileItsHostIsInactiveOrDisabled) {
  struct Idle : Cloneable<Idle> {};
  int onObject = 0, onComponent = 0;
  Idle& idle = Host().AddComponent<Idle>();
  StartTask(Host(), CountFrames(&onObject));
  StartTask(idle, CountFrames(&onComponent));
  Host().SetActive(false);
  Frames(2);
  // One step at the start and two in the frames, just as on an active host; the next two frames
  // bring 5.
  EXPECT_EQ(onObject, 3);
  EXPECT_EQ(onComponent, 3);
  Host().SetActive(true);
  idle.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(onObject, 5);
  EXPECT_EQ(onComponent, 5);
  // Tasks start on an inactive host too.
  Host().SetActive(false);
  int late = 0;
  EXPECT_NE(StartTask(Host(), CountFrames(&late)), 0u);
  // One step at the start and one in this frame, though the host stays inactive throughout.
  Frames(1);
  EXPECT_EQ(late, 2);
}
