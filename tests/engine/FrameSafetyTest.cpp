#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/EngineTest.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

using Calls = std::vector<std::string>;

// Records its callbacks in a log that outlives it; hooks let a case act from a callback.
struct Recorder : Cloneable<Recorder> {
  Calls* log = nullptr;
  std::string tag;
  std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onFocus, onPause;
  void Put(const std::string& what) {
    if (log) log->push_back(tag + ":" + what);
  }
  void Awake() override {
    Put("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    Put("OnEnable");
    if (onEnable) onEnable(*this);
  }
  void Start() override {
    Put("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Put("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Put("OnDisable"); }
  void OnDestroy() override { Put("OnDestroy"); }
  void OnApplicationFocus(bool) override {
    Put("Focus");
    if (onFocus) onFocus(*this);
  }
  void OnApplicationPause(bool) override {
    Put("Pause");
    if (onPause) onPause(*this);
  }
};

// Has no frame callbacks at all.
struct Passive : Cloneable<Passive> {
  int awoken = 0;
  void Awake() override { ++awoken; }
};

// Only starts.
struct StartsOnly : Cloneable<StartsOnly> {
  int started = 0;
  void Start() override { ++started; }
};

struct Counter : Cloneable<Counter> {
  int* updates = nullptr;
  void Update() override { ++*updates; }
};

class FrameSafetyTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetLogSink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) mErrors.emplace_back(text);
    });
  }
  void TearDown() override {
    SetLogSink(nullptr);
    EngineTest::TearDown();
  }
  Recorder& Add(GameObject& g, const std::string& tag) {
    Recorder& r = g.AddComponent<Recorder>();
    r.log = &mLog;
    r.tag = tag;
    return r;
  }
  bool Logged(const std::string& a, const std::string& b) const {
    for (const auto& e : mErrors)
      if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
    return false;
  }
  Calls mLog;
  std::vector<std::string> mErrors;
  int mCounted = 0;
};

}  // namespace

TEST_F(FrameSafetyTest, ApplicationEventsReachOnlyLiveReceivers) {
  // A pause handler that loads a scene (at once, outside a frame) frees the receivers after it.
  SceneManager::RegisterScene("Next", [] { GameObject::Create("FromNext"); });
  GameObject& keep = GameObject::Create("Keep");
  DontDestroyOnLoad(keep);
  Add(keep, "loader").onPause = [](Recorder&) { SceneManager::LoadScene("Next"); };
  Add(GameObject::Create("Doomed1"), "doomed1");
  Add(GameObject::Create("Doomed2"), "doomed2");
  Add(keep, "kept");
  mLog.clear();
  Engine::SendApplicationPause(true);
  EXPECT_EQ(mLog, (Calls{"loader:Pause", "doomed1:OnDisable", "doomed1:OnDestroy", "doomed2:OnDisable",
                         "doomed2:OnDestroy", "kept:Pause"}));
  ASSERT_NE(SceneManager::FindObject("FromNext"), nullptr);

  // A focus handler that destroys a later receiver at once: that one hears nothing, the rest
  // still hear.
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  GameObject& c = GameObject::Create("C");
  Ref<GameObject> rb(b);
  Add(a, "a").onFocus = [rb](Recorder&) { DestroyImmediate(rb.Get()); };
  Add(b, "b");
  Add(c, "c").onFocus = [](Recorder& self) { self.SetEnabled(false); };
  Recorder& d = Add(c, "d");
  mLog.clear();
  Engine::SendApplicationFocus(false);
  EXPECT_EQ(mLog, (Calls{"loader:Focus", "kept:Focus", "a:Focus", "b:OnDisable", "b:OnDestroy", "c:Focus",
                         "c:OnDisable", "d:Focus"}));
  EXPECT_FALSE(rb);
  // A receiver disabled before the event gets nothing.
  d.SetEnabled(false);
  mLog.clear();
  Engine::SendApplicationQuit();
  Engine::SendApplicationFocus(true);
  EXPECT_EQ(mLog, (Calls{"loader:Focus", "kept:Focus", "a:Focus"}));
}

TEST_F(FrameSafetyTest, ThrowingCallbacksAndPumpsLeaveTheFrameRunning) {
  GameObject& root = GameObject::Create("Root");
  GameObject& bad = GameObject::Create("Bad", &root);
  int before = 0, after = 0, pumped = 0;
  GameObject::Create("Before").AddComponent<Counter>().updates = &before;
  Add(bad, "thrower").onUpdate = [](Recorder&) { throw std::runtime_error("boom in update"); };
  struct BadStart : Cloneable<BadStart> {
    void Start() override { throw std::logic_error("boom in start"); }
    void Update() override { ++updates; }
    int updates = 0;
  };
  BadStart& badStart = bad.AddComponent<BadStart>();
  GameObject::Create("After").AddComponent<Counter>().updates = &after;
  Engine::AddPump("bad pump", [] { throw 42; });
  Engine::AddPump("good pump", [&] { ++pumped; });
  // A task whose wait throws ends; another goes on.
  int waited = 0, steps = 0;
  auto badWait = [](int* w) -> Task {
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("boom in wait"); }};
    ++*w;
  };
  auto counting = [](int* s) -> Task {
    for (;;) {
      ++*s;
      co_await NextFrame{};
    }
  };
  TaskId badTask = StartTask(root, badWait(&waited));
  TaskId goodTask = StartTask(root, counting(&steps));

  Frames(3);
  EXPECT_FALSE(Engine::InFrame());
  EXPECT_EQ(before, 3);
  EXPECT_EQ(after, 3);
  EXPECT_EQ(pumped, 3);
  EXPECT_EQ(badStart.updates, 3) << "a Start that threw still leads to Update";
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(waited, 0);
  EXPECT_FALSE(IsTaskRunning(badTask));
  EXPECT_TRUE(IsTaskRunning(goodTask));
  EXPECT_TRUE(Logged("Update of \"Root/Bad\"", "boom in update"));
  EXPECT_TRUE(Logged("Start of \"Root/Bad\"", "boom in start"));
  EXPECT_TRUE(Logged("pump \"bad pump\" threw", "unknown exception"));
  EXPECT_FALSE(Logged("bad pump", "destroyed object")) << "a pump belongs to no object";
  EXPECT_FALSE(Logged("Update of \"Root/Bad\"", "destroyed object"));
  EXPECT_TRUE(Logged("task wait predicate of \"Root\"", "boom in wait"));

  // A Destroy asked for in the frame still takes effect: the frame reached its end.
  Ref<GameObject> victim(GameObject::Create("Victim"));
  Add(root, "killer").onUpdate = [victim](Recorder&) {
    Destroy(victim.Get());
    throw std::runtime_error("after destroy");
  };
  Frames(1);
  EXPECT_FALSE(victim);
  EXPECT_EQ(after, 4);

  // A scene builder is named alone too.
  SceneManager::RegisterScene("BadScene", [] { throw std::runtime_error("boom in builder"); });
  mErrors.clear();
  SceneManager::LoadScene("BadScene");
  EXPECT_TRUE(Logged("scene builder \"BadScene\" threw", "boom in builder"));
  EXPECT_FALSE(Logged("BadScene", "destroyed object"));
}

TEST_F(FrameSafetyTest, AwakeThatDestroysDuringActivationIsSafe) {
  // Components a, x, b on an inactive object; x's Awake destroys someone, then the object is
  // activated. Whatever x removes, the others get every callback, once, in order.
  struct Case {
    const char* name;
    int victim;  // 0: a (before x), 1: x itself, 2: b (after x)
    Calls expected;
  };
  const std::vector<Case> cases = {
      {"previous neighbour",
       0,
       {"a:Awake", "a:OnEnable", "x:Awake", "a:OnDisable", "a:OnDestroy", "x:OnEnable", "b:Awake",
        "b:OnEnable", "x:Start", "x:Update", "b:Start", "b:Update"}},
      {"itself",
       1,
       {"a:Awake", "a:OnEnable", "x:Awake", "x:OnDestroy", "b:Awake", "b:OnEnable", "a:Start", "a:Update",
        "b:Start", "b:Update"}},
      {"next neighbour",
       2,
       {"a:Awake", "a:OnEnable", "x:Awake", "x:OnEnable", "a:Start", "a:Update", "x:Start", "x:Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEverything();
    mLog.clear();
    GameObject& g = GameObject::Create("G");
    g.SetActive(false);
    Recorder& a = Add(g, "a");
    Recorder& x = Add(g, "x");
    Recorder& b = Add(g, "b");
    Recorder* victims[] = {&a, &x, &b};
    Ref<Recorder> victim(victims[c.victim]);
    x.onAwake = [victim](Recorder&) { DestroyImmediate(victim.Get()); };
    g.SetActive(true);
    Frames(1);
    EXPECT_EQ(mLog, c.expected);
  }

  // A component removed by an OnEnable does not make its neighbour miss its callbacks.
  ResetEverything();
  mLog.clear();
  GameObject& g = GameObject::Create("G");
  g.SetActive(false);
  Recorder& first = Add(g, "first");
  Add(g, "second");
  Ref<Recorder> self(first);
  first.onEnable = [self](Recorder&) { DestroyImmediate(self.Get()); };
  g.SetActive(true);
  EXPECT_EQ(mLog, (Calls{"first:Awake", "first:OnEnable", "first:OnDisable", "first:OnDestroy",
                         "second:Awake", "second:OnEnable"}));

  // An Awake that destroys the whole object ends the activation there.
  ResetEverything();
  mLog.clear();
  GameObject& h = GameObject::Create("H");
  GameObject& child = GameObject::Create("Child", &h);
  h.SetActive(false);
  Ref<GameObject> rh(h);
  Add(h, "h").onAwake = [rh](Recorder&) { DestroyImmediate(rh.Get()); };
  Add(h, "h2");
  Add(child, "child");
  h.SetActive(true);
  Frames(1);
  EXPECT_FALSE(rh);
  EXPECT_EQ(mLog, (Calls{"h:Awake", "h:OnDestroy"}));
}

TEST_F(FrameSafetyTest, OnlyLiveComponentsWithAFrameCallbackAreOnTheList) {
  int updates = 0;
  GameObject& active = GameObject::Create("Active");
  active.AddComponent<Counter>().updates = &updates;
  Passive& passive = active.AddComponent<Passive>();
  StartsOnly& starter = active.AddComponent<StartsOnly>();
  GameObject& window = GameObject::Create("Window");
  for (int i = 0; i < 50; ++i) GameObject::Create("Row", &window).AddComponent<Counter>().updates = &updates;
  window.SetActive(false);
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Counter>().updates = &updates;  // never woke
  Counter& disabled = GameObject::Create("Off").AddComponent<Counter>();
  disabled.updates = &updates;
  disabled.SetEnabled(false);

  EXPECT_EQ(passive.awoken, 1);
  EXPECT_EQ(Engine::UpdatingComponentCount(), 2u) << "the counter and the start still to run";
  Frames(1);
  EXPECT_EQ(starter.started, 1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Engine::UpdatingComponentCount(), 1u) << "only the active counter";
  EXPECT_EQ(Engine::LiveComponentCount(), 54u);

  window.SetActive(true);
  EXPECT_EQ(Engine::UpdatingComponentCount(), 51u);
  Frames(1);
  EXPECT_EQ(updates, 52);
  window.SetActive(false);
  disabled.SetEnabled(true);
  EXPECT_EQ(Engine::UpdatingComponentCount(), 2u);
  Frames(1);
  EXPECT_EQ(updates, 54);
  Destroy(&active);
  Frames(1);
  EXPECT_EQ(Engine::UpdatingComponentCount(), 1u);
}

TEST_F(FrameSafetyTest, ComponentsKeepTheirWakeOrderAcrossDisableAndEnable) {
  GameObject& g = GameObject::Create("G");
  Recorder& a = Add(g, "a");
  Recorder& b = Add(GameObject::Create("H"), "b");
  Recorder& c = Add(g, "c");
  Frames(1);
  a.SetEnabled(false);
  b.GetGameObject().SetActive(false);
  Frames(1);
  mLog.clear();
  c.SetEnabled(false);
  b.GetGameObject().SetActive(true);
  a.SetEnabled(true);
  c.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(mLog, (Calls{"c:OnDisable", "b:OnEnable", "a:OnEnable", "c:OnEnable", "a:Update", "b:Update",
                         "c:Update"}));

  // One that an earlier update enables again still updates in this frame, in its place; one
  // that wakes during the frame starts in the next.
  c.SetEnabled(false);
  a.onUpdate = [&](Recorder&) {
    c.SetEnabled(true);
    if (!g.GetComponent<Counter>()) g.AddComponent<Counter>().updates = &mCounted;
  };
  mLog.clear();
  Frames(1);
  EXPECT_EQ(mLog, (Calls{"a:Update", "c:OnEnable", "b:Update", "c:Update"}));
  EXPECT_EQ(mCounted, 0);
  Frames(1);
  EXPECT_EQ(mCounted, 1);

  // A Start that enables an earlier component again: the walk stays on the one starting,
  // which goes on to its Update; the earlier one, already passed, waits for the next frame.
  a.onUpdate = nullptr;
  a.SetEnabled(false);
  Recorder& late = Add(g, "late");
  late.onStart = [&](Recorder&) { a.SetEnabled(true); };
  mLog.clear();
  Frames(1);
  EXPECT_EQ(mLog, (Calls{"b:Update", "c:Update", "late:Start", "a:OnEnable", "late:Update"}));
}
