// Asynchronous loads with their states, pump records and load jobs kept for reuse: what the
// reuse must not change. A request runs its work in the pump step of the next frame, also when
// its owner dropped it; each request gets its own result; what a request or a pump holds goes
// when it is done with, never while something may still reach it; an engine reset lets go of
// pending loads, and loads afterwards work as before.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AsyncRequest.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine_files/TempFolderTest.h"

using namespace engine;

namespace {

constexpr const char* kLong = "Tables/ZR_AVeryLongTableNameForTheRoomOfAKeptPath";
constexpr const char* kShort = "Tables/b";
constexpr const char* kMissing = "Tables/missing";

// Calls its function when it goes.
struct OnFree {
  std::function<void()> fn;
  ~OnFree() {
    if (fn) fn();
  }
};

class AsyncLoadPoolTest : public engine::testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    WriteFile(BuiltinPath(std::string(kLong) + ".bytes"), "long rows");
    WriteFile(BuiltinPath(std::string(kShort) + ".bytes"), "short rows");
    SetLogSink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) mErrors.emplace_back(text);
    });
  }
  void TearDown() override {
    SetLogSink(nullptr);
    TempFolderTest::TearDown();
  }

  static std::string Frame() { return std::to_string(Time::frameCount()); }
  // The loaded text asset's name, or "-".
  static std::string NameOf(const std::shared_ptr<Asset>& a) { return a ? a->GetName() : "-"; }

  std::vector<std::string> mErrors;
};

TEST_F(AsyncLoadPoolTest, ADroppedRequestStillRunsItsWorkAndThenLetsGoOfEverything) {
  // Rounds: the later ones run on the states and pump records the earlier ones left.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    int ran = 0;
    std::weak_ptr<int> result, held;
    {
      auto h = std::make_shared<int>(round);
      held = h;
      AsyncRequest<int>::Start(
          [&ran, &result] {
            ++ran;
            auto value = std::make_shared<int>(7);
            result = value;
            return value;
          },
          std::move(h));
    }
    EXPECT_EQ(ran, 0) << "nothing runs before the next frame";
    EXPECT_FALSE(held.expired()) << "the pending request holds what its work reaches";
    Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(result.expired()) << "no one holds the dropped request's result";
    Frames(1);
    EXPECT_EQ(ran, 1) << "a work runs once";
  }
}

TEST_F(AsyncLoadPoolTest, RequestsOfOneFrameEachGetTheirOwnAsset) {
  // Later rounds take kept jobs whose path room held another path.
  const std::vector<std::vector<std::string>> rounds = {
      {kLong, kShort}, {kShort, kLong}, {kMissing, kLong, kShort}, {kShort}, {kLong, kLong}};
  for (const auto& paths : rounds) {
    SCOPED_TRACE(paths.front() + " +" + std::to_string(paths.size() - 1));
    std::vector<ResourceRequest> requests;
    for (const auto& p : paths) requests.push_back(Resources::LoadAsync(p, AssetType::TextAsset));
    for (const auto& r : requests) EXPECT_FALSE(r.IsDone());
    Frames(1);
    for (std::size_t i = 0; i < paths.size(); ++i) {
      ASSERT_TRUE(requests[i].IsDone()) << paths[i];
      EXPECT_EQ(requests[i].GetResult(), Resources::Load(paths[i], AssetType::TextAsset)) << paths[i];
    }
    EXPECT_EQ(NameOf(requests.back().GetResult()), NameOf(Resources::Load(paths.back(), AssetType::TextAsset)));
  }
  EXPECT_EQ(NameOf(Resources::Load(kLong, AssetType::TextAsset)), "ZR_AVeryLongTableNameForTheRoomOfAKeptPath");
}

TEST_F(AsyncLoadPoolTest, ARequestStartedInAPumpInAWorkOrWhileAPumpLetsGoRunsOnTheNextFrame) {
  std::vector<std::string> log;
  AsyncRequest<int> fromPump, fromWork, fromFree;
  bool started = false;
  Engine::AddPump("starter", [&] {
    if (started) return;
    started = true;
    fromPump = AsyncRequest<int>::Start([&] {
      log.push_back("from pump " + Frame());
      return std::make_shared<int>(1);
    });
  });
  // Its result goes with the dropped request's state, after the pump step of frame 1.
  AsyncRequest<OnFree>::Start([&] {
    log.push_back("outer " + Frame());
    fromWork = AsyncRequest<int>::Start([&] {
      log.push_back("from work " + Frame());
      return std::make_shared<int>(2);
    });
    auto result = std::make_shared<OnFree>();
    result->fn = [&] {
      log.push_back("outer's result freed " + Frame());
      fromFree = AsyncRequest<int>::Start([&] {
        log.push_back("from a freed result " + Frame());
        return std::make_shared<int>(3);
      });
    };
    return result;
  });
  Frames(1);
  EXPECT_FALSE(fromPump.IsDone());
  EXPECT_FALSE(fromWork.IsDone());
  EXPECT_FALSE(fromFree.IsDone());
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "outer's result freed 1", "from pump 2", "from work 2",
                                           "from a freed result 2"}));
  EXPECT_EQ(*fromPump.GetResult() + *fromWork.GetResult() + *fromFree.GetResult(), 6);
}

TEST_F(AsyncLoadPoolTest, PumpsRemovedAnyWayStayRemovedAndTheOthersKeepTheirOrder) {
  std::vector<std::string> log;
  Engine::PumpId a = 0, b = 0, c = 0, d = 0;
  auto freed = std::make_shared<OnFree>();
  std::weak_ptr<OnFree> heldByA = freed;
  // What a holds goes in the sweep after frame 1; letting go of it removes b and adds e.
  freed->fn = [&] {
    log.push_back("a's held freed");
    Engine::RemovePump(b);
    Engine::AddPump("e", [&] { log.push_back("e"); });
  };
  a = Engine::AddPump(
      "a",
      [&] {
        log.push_back("a");
        Engine::RemovePump(a);  // itself, while it runs
        Engine::RemovePump(c);  // one later in the list: not run this frame
      },
      std::move(freed));
  b = Engine::AddPump("b", [&] { log.push_back("b"); });
  c = Engine::AddPump("c", [&] { log.push_back("c"); });
  d = Engine::AddPump("d", [&] { log.push_back("d"); });
  Frames(1);
  EXPECT_TRUE(heldByA.expired());
  // Outside the frame: d goes at once, f and g take kept records and go last.
  Engine::RemovePump(d);
  Engine::AddPump("f", [&] { log.push_back("f"); });
  Engine::AddPump("g", [&] { log.push_back("g"); });
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d", "a's held freed", "e", "f", "g", "e", "f", "g"}));
}

TEST_F(AsyncLoadPoolTest, ATaskEndedWhileItWaitsLeavesTheLoadToFinishAlone) {
  enum class How { StopTask, DestroyHost, StopThenLoadAgain };
  for (How how : {How::StopTask, How::DestroyHost, How::StopThenLoadAgain}) {
    SCOPED_TRACE(static_cast<int>(how));
    ResetEverything();
    PointFolders();
    GameObject& host = GameObject::Create("Host");
    int ran = 0, resumed = 0;
    std::weak_ptr<int> result;
    auto waiter = [](int* ran, int* resumed, std::weak_ptr<int>* result) -> Task {
      std::shared_ptr<int> r = co_await AsyncRequest<int>::Start([ran, result] {
        ++*ran;
        auto value = std::make_shared<int>(5);
        *result = value;
        return value;
      });
      ++*resumed;
    };
    TaskId id = StartTask(host, waiter(&ran, &resumed, &result));
    ASSERT_TRUE(IsTaskRunning(id));
    if (how == How::DestroyHost)
      DestroyImmediate(&host);
    else
      StopTask(id);
    EXPECT_FALSE(IsTaskRunning(id));
    Frames(2);
    EXPECT_EQ(ran, 1) << "the work of the request the task dropped still runs";
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(result.expired());
    if (how == How::StopThenLoadAgain) {
      // The state, the pump record and the frame come back for the next wait.
      std::shared_ptr<Asset> got;
      auto loader = [](std::shared_ptr<Asset>* out) -> Task {
        *out = co_await Resources::LoadAsync(kLong, AssetType::TextAsset);
      };
      StartTask(host, loader(&got));
      Frames(1);
      EXPECT_EQ(NameOf(got), "ZR_AVeryLongTableNameForTheRoomOfAKeptPath");
    }
  }
}

TEST_F(AsyncLoadPoolTest, AnAwaitedRequestItsOwnerReplacesMeanwhileStaysReadable) {
  // The task awaits its owner's request where it stands; the owner lets go of it before its
  // frame. The wait still reads the first request's state, and the task resumes once that is
  // done, with what the owner's request gives then. An update between the pump step and the
  // tasks starts a request, which would take the first state's block had the wait let it go.
  struct Owner {
    AsyncRequest<int> request;
  };
  struct Starter : Cloneable<Starter> {
    std::vector<AsyncRequest<int>> started;
    void Update() override { started.push_back(AsyncRequest<int>::Start([] { return std::make_shared<int>(3); })); }
  };
  for (bool replaceWithAnother : {false, true}) {
    SCOPED_TRACE(replaceWithAnother);
    Owner owner;
    owner.request = AsyncRequest<int>::Start([] { return std::make_shared<int>(1); });
    std::vector<std::string> log;
    auto waiter = [](Owner* o, std::vector<std::string>* log) -> Task {
      std::shared_ptr<int> r = co_await o->request;
      log->push_back("resumed " + Frame() + " " + (r ? std::to_string(*r) : "-"));
    };
    GameObject& host = GameObject::Create("Host");
    host.AddComponent<Starter>();
    StartTask(host, waiter(&owner, &log));
    owner.request = replaceWithAnother ? AsyncRequest<int>::Start([] { return std::make_shared<int>(2); })
                                       : AsyncRequest<int>{};
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{replaceWithAnother ? "resumed 1 2" : "resumed 1 -"}));
    ResetEverything();
    PointFolders();
  }
}

TEST_F(AsyncLoadPoolTest, AThrowingWorkEndsDoneWithoutAResultOnTheNextFrame) {
  std::weak_ptr<int> held;
  auto h = std::make_shared<int>(0);
  held = h;
  auto request = AsyncRequest<int>::Start([]() -> std::shared_ptr<int> { throw std::runtime_error("bad load"); },
                                          std::move(h));
  Frames(1);
  EXPECT_FALSE(request.IsDone());
  EXPECT_TRUE(held.expired()) << "the work and what it holds went with the throw";
  ASSERT_EQ(mErrors.size(), 1u);
  EXPECT_NE(mErrors[0].find("bad load"), std::string::npos) << mErrors[0];
  Frames(1);
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.GetResult(), nullptr);
  // The next request takes the records this one left and loads normally.
  auto next = Resources::LoadAsync(kShort, AssetType::TextAsset);
  Frames(1);
  EXPECT_EQ(NameOf(next.GetResult()), "b");
}

TEST_F(AsyncLoadPoolTest, AnEngineResetLetsGoOfPendingLoadsAndLaterLoadsWork) {
  int ran = 0;
  std::weak_ptr<int> droppedHeld, keptHeld;
  auto counting = [&ran] {
    ++ran;
    return std::make_shared<int>(1);
  };
  {
    auto h = std::make_shared<int>(0);
    droppedHeld = h;
    AsyncRequest<int>::Start(counting, std::move(h));
  }
  auto h = std::make_shared<int>(0);
  keptHeld = h;
  AsyncRequest<int> kept = AsyncRequest<int>::Start(counting, std::move(h));
  std::shared_ptr<Asset> never;
  auto waiter = [](std::shared_ptr<Asset>* out) -> Task {
    *out = co_await Resources::LoadAsync(kLong, AssetType::TextAsset);
  };
  StartTask(GameObject::Create("Host"), waiter(&never));

  Restart();
  EXPECT_TRUE(droppedHeld.expired()) << "a dropped pending request goes with its pump";
  EXPECT_FALSE(keptHeld.expired()) << "the owner's request keeps its work until the owner lets go";
  Frames(2);
  EXPECT_EQ(ran, 0) << "the reset dropped the pumps: no work of before runs";
  EXPECT_FALSE(kept.IsDone());
  EXPECT_EQ(never, nullptr);
  kept = AsyncRequest<int>{};
  EXPECT_TRUE(keptHeld.expired());

  // Twice: the second round runs on what the first left.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::shared_ptr<Asset> got;
    StartTask(GameObject::Create("Host"), waiter(&got));
    auto polled = Resources::LoadAsync(kShort, AssetType::TextAsset);
    Frames(1);
    EXPECT_EQ(NameOf(got), "ZR_AVeryLongTableNameForTheRoomOfAKeptPath");
    EXPECT_EQ(NameOf(polled.GetResult()), "b");
  }
}

}  // namespace
