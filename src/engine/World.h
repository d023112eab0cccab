#pragma once
// Internal state of the engine's world; only the engine's own sources include this.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

// The components the frame calls, in wake order: only live ones (enabled, on an active
// object, awake) that still have a Start to run or that have an Update. Entries are kept
// sorted by wake order; a removed entry is cleared in place and the list is compacted when
// no walk is running, so a walk never sees entries move under it.
class UpdateList {
 public:
  struct Entry {
    std::uint64_t order;
    Component* component;
  };

  void Add(Component& c);
  void Remove(Component& c);
  // Clears the entry at the walk's cursor (a component that needs no more frames).
  void RemoveCurrent();
  void Clear();
  std::size_t LiveCount() const { return mEntries.size() - mDead; }

  // The walk of one frame's updates: entries woken before limit, in order. The cursor stays
  // on the visited entry whatever the visit adds or removes.
  template <class F>
  void Walk(std::uint64_t limit, F&& visit) {
    mWalking = true;
    for (mCursor = 0; mCursor < mEntries.size() && mEntries[mCursor].order < limit; ++mCursor)
      if (Component* c = mEntries[mCursor].component) visit(c);
    mWalking = false;
    MaybeCompact();
  }
  // The component the running walk is at (null once it left the list).
  Component* Current() const { return mEntries[mCursor].component; }

 private:
  void MaybeCompact();
  std::vector<Entry> mEntries;
  std::size_t mDead = 0;
  std::size_t mCursor = 0;
  bool mWalking = false;
};

namespace detail {

struct Pump {
  int id = 0;
  std::string name;
  std::function<void()> fn;
  std::shared_ptr<void> held;
  bool removed = false;  // removed while the pumps ran; erased after the step
};

struct World {
  std::vector<std::unique_ptr<GameObject>> roots;
  UpdateList updates;
  std::uint64_t nextWakeOrder = 1;
  std::size_t awakeComponents = 0;
  std::vector<Ref<GameObject>> pendingObjects;
  std::vector<Ref<Component>> pendingComponents;
  // Each pump lives on the heap, so that adding one while the pumps run moves none of them.
  std::vector<std::unique_ptr<Pump>> pumps;
  // Records of removed pumps, emptied, for the next AddPump.
  std::vector<std::unique_ptr<Pump>> sparePumps;
  int nextPumpId = 1;
  bool pumpsRunning = false;
  bool pumpsRemoved = false;
  bool inFrame = false;
  bool tearingDown = false;
  std::string sceneName;
  std::map<std::string, std::function<void()>> sceneBuilders;
  std::optional<std::string> pendingLoad;

  // Objects go first: their components still reach the update list while they die.
  ~World() {
    tearingDown = true;
    while (!roots.empty()) roots.pop_back();
  }
};

World& GetWorld();
bool PumpRegistered(Engine::PumpId id);

// Logs the exception being handled: what was called and on which object (null: the object
// the call belonged to went away).
void ReportException(std::string_view what, const GameObject* where);
// Logs the exception being handled for a call that belongs to no object (a pump, a scene builder).
void ReportException(std::string_view what);

// Runs call, catching and logging whatever it throws; where() names the object afterwards
// (null when the call destroyed it). False when the call threw.
template <class F, class W>
bool Guarded(std::string_view what, F&& call, W&& where) {
  try {
    call();
    return true;
  } catch (...) {
    ReportException(what, where());
    return false;
  }
}

// Runs a call that belongs to no object, catching and logging whatever it throws.
template <class F>
bool Guarded(std::string_view what, F&& call) {
  try {
    call();
    return true;
  } catch (...) {
    ReportException(what);
    return false;
  }
}

// Task runner steps, driven by Engine::Tick.
void RunTasks(bool endOfFrame);
void ResetTasks();
// Ends, now, the tasks hosted by root or its descendants (or by their components): their
// coroutine frames are destroyed while the objects still stand.
void EndTasksHostedIn(const GameObject& root);
// Ends, now, the tasks hosted by the component.
void EndTasksHostedBy(const Component& host);

}  // namespace detail

}  // namespace engine
