/*
 * Keeps every started coroutine as a record in one process-wide list and moves it on step by step.
 * Starting a task creates its record and runs the first step; a wait awaited inside that step
 * calls Suspend, which stores the handle and the wait in the record on top of the running stack.
 * RunTasks later resumes the records whose wait is over and drops those that were stopped or lost
 * their host. Ended records leave the list only in Sweep, which holds back while a walk or a step
 * is in progress. The shared state has no lock, so all calls belong on one thread.
 */
#include "engine/Task.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace detail {

struct TaskRecord {
  TaskId id = 0;
  Ref<GameObject> host;
  Ref<Component> hostComponent;  // set when a component hosts the task
  // Tells a task without a component from one whose component reference has become empty; HostGone
  // ends only the latter.
  bool onComponent = false;
  std::shared_ptr<bool> scope;  // the owning TaskScope's flag, when a scope owns the task
  // Owns the coroutine frame. Inner tasks being awaited are held by the frames that await them, so
  // destroying the root takes them along.
  std::coroutine_handle<Task::promise_type> root;
  // The innermost suspended coroutine, where the next step goes on. It is empty while a step runs,
  // until a wait sets it.
  std::coroutine_handle<> leaf;
  WaitSpec wait;
  std::int64_t waitFrame = 0;
  bool running = false;
  bool stopped = false;

  void DestroyFrame() {
    if (root) {
      // The root is emptied before the frame is destroyed, so a destructor in the frame that stops
      // this same task finds nothing left to destroy.
      auto r = std::exchange(root, {});
      leaf = {};
      wait = {};
      r.destroy();
    }
  }
};

namespace {

struct TaskWorld {
  // Records are held by pointer so that a TaskRecord* stays valid when the list grows during a
  // step.
  std::vector<std::unique_ptr<TaskRecord>> records;
  // Records of ended tasks, cleared, for the next starts.
  std::vector<std::unique_ptr<TaskRecord>> spare;
  // Tasks in the middle of a step, innermost last. It holds more than one when a step starts
  // another task.
  std::vector<TaskRecord*> stack;
  TaskId nextId = 1;
  // Above zero while records are being walked or a frame may be destroyed; Sweep then leaves the
  // list alone, keeping indexes and record pointers valid.
  int phaseDepth = 0;
};

TaskWorld& Tasks() {
  // Never destroyed: a TaskScope in static storage may stop its tasks at process exit.
  static TaskWorld* t = new TaskWorld();
  return *t;
}

TaskRecord* Find(TaskId id) {
  for (auto& r : Tasks().records)
    if (r->id == id) return r.get();
  return nullptr;
}

// The scope flag is shared with the TaskScope, so it can still be read after the scope itself is
// gone.
bool HostGone(const TaskRecord& r) {
  if (!r.host || r.host->IsDestroyPending()) return true;
  if (r.onComponent && (!r.hostComponent || r.hostComponent->IsDestroyPending())) return true;
  return r.scope && !*r.scope;
}

void Sweep() {
  auto& t = Tasks();
  if (t.phaseDepth > 0 || !t.stack.empty()) return;
  constexpr std::size_t MAX_SPARE = 256;
  std::size_t keep = 0;
  for (std::size_t i = 0; i < t.records.size(); ++i) {
    std::unique_ptr<TaskRecord>& r = t.records[i];
    if (!r->root && !r->running) {
      // Clearing the record releases its references and scope flag before it is kept. Once 256 are
      // spare, further ones are freed by the reset below.
      if (t.spare.size() < MAX_SPARE) {
        *r = TaskRecord{};
        t.spare.push_back(std::move(r));
      }
      r.reset();
      continue;
    }
    // Closes the gaps while keeping start order: with the middle of three records ended, the third
    // moves to slot 1 and the list shrinks to two.
    if (keep != i) t.records[keep] = std::move(r);
    ++keep;
  }
  t.records.resize(keep);
}

bool OnStack(const TaskRecord* r) {
  auto& s = Tasks().stack;
  return std::find(s.begin(), s.end(), r) != s.end();
}

// Ends the tasks that match: their frames are destroyed now, except that of a task in the
// middle of its step, which goes when the step returns. Frame destructors may start or stop
// tasks themselves; records are walked by index and kept until the end.
template <class Pred>
void EndTasksWhere(Pred match) {
  auto& t = Tasks();
  ++t.phaseDepth;
  // The size is read anew each round, so a task started by a frame destructor during the walk is
  // tested too.
  for (std::size_t i = 0; i < t.records.size(); ++i) {
    TaskRecord* r = t.records[i].get();
    if (!r->root || !match(*r)) continue;
    r->stopped = true;
    if (!r->running && !OnStack(r)) r->DestroyFrame();
  }
  --t.phaseDepth;
  Sweep();
}

void Resume(TaskRecord& r) {
  auto& t = Tasks();
  // Taking the leaf out first makes the check after the step possible: a leaf set again means that
  // Suspend was reached.
  std::coroutine_handle<> h = std::exchange(r.leaf, {});
  r.wait = {};
  if (!h) return;
  r.running = true;
  t.stack.push_back(&r);
  h.resume();
  t.stack.pop_back();
  r.running = false;
  if (!r.root) return;
  // This must come before the leaf check, because a task that has finished has no leaf either and
  // would be logged as an error.
  if (r.root.done() || r.stopped || HostGone(r)) {
    r.DestroyFrame();
    return;
  }
  if (!r.leaf) {
    // Suspended on something the task runner does not know: it could never resume.
    LogError("task suspended on an awaitable that is not a task wait; task stopped");
    r.DestroyFrame();
  }
}

bool Ready(TaskRecord& r, bool endOfFrame) {
  const WaitSpec& w = r.wait;
  if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
  if (w.kind == WaitKind::EndOfFrame || w.kind == WaitKind::None) return false;
  // Each of the waits below lasts at least one frame, even one of zero seconds: a wait begun in
  // frame 10 cannot end before frame 11.
  if (Time::frameCount() <= r.waitFrame) return false;
  switch (w.kind) {
    case WaitKind::Frame:
      return true;
    case WaitKind::ScaledTime:
      return Time::time() >= w.until;
    case WaitKind::RealTime:
      return Time::realtimeSinceStartup() >= w.until;
    case WaitKind::Until: {
      if (!w.predicate) return true;
      bool ready = false;
      // A predicate that throws ends its task, as an exception in a step does.
      if (!Guarded(
              "task wait predicate", [&] { ready = w.predicate(); }, [&] { return r.host.Get(); })) {
        // RunTasks sees this mark after the false result and destroys the frame.
        r.stopped = true;
        return false;
      }
      return ready;
    }
    default:
      return false;
  }
}

}  // namespace

struct TaskStarter {
  static TaskId Start(Ref<GameObject> host, Ref<Component> component, bool onComponent,
                      std::shared_ptr<bool> scope, Task task) {
    // On refusal the Task parameter still owns the coroutine and destroys it without running its
    // body.
    if (!task.Valid() || !host || host->IsDestroyPending()) return 0;
    if (onComponent && (!component || component->IsDestroyPending())) return 0;
    auto& t = Tasks();
    std::unique_ptr<TaskRecord> rec;
    if (!t.spare.empty()) {
      rec = std::move(t.spare.back());
      t.spare.pop_back();
    } else {
      rec = std::make_unique<TaskRecord>();
    }
    // Ids count up from 1, which leaves 0 free to mean that no task was started.
    rec->id = t.nextId++;
    rec->host = std::move(host);
    rec->hostComponent = std::move(component);
    rec->onComponent = onComponent;
    rec->scope = std::move(scope);
    rec->root = task.Release();
    // A new coroutine is suspended at its very start, so the first Resume enters the body from the
    // top.
    rec->leaf = rec->root;
    TaskRecord* r = rec.get();
    t.records.push_back(std::move(rec));
    // Copied now because a task that finishes in its first step may have its record cleared by the
    // Sweep below.
    TaskId id = r->id;
    ++t.phaseDepth;
    Resume(*r);
    --t.phaseDepth;
    Sweep();
    return id;
  }
  static TaskId Start(GameObject& host, std::shared_ptr<bool> scope, Task task) {
    if (!host.IsAlive()) return 0;
    return Start(Ref<GameObject>(host), nullptr, false, std::move(scope), std::move(task));
  }
  static TaskId Start(Component& host, std::shared_ptr<bool> scope, Task task) {
    if (!host.IsAlive() || !host.GetGameObjectPtr()) return 0;
    // The component's object is recorded as host as well, so the task ends with either one and is
    // found when all tasks of the object are stopped.
    return Start(Ref<GameObject>(host.GetGameObjectPtr()), Ref<Component>(host), true, std::move(scope),
                 std::move(task));
  }
};

TaskRecord* CurrentRecord() {
  auto& s = Tasks().stack;
  return s.empty() ? nullptr : s.back();
}

// The handle may belong to an inner task awaited by the root. Storing it lets the next step go
// straight to that inner coroutine; its end then hands control back to the awaiter.
void Suspend(std::coroutine_handle<> h, WaitSpec spec) {
  TaskRecord* r = CurrentRecord();
  if (!r) {
    LogError("a task wait was awaited outside a running task");
    return;
  }
  r->leaf = h;
  r->waitFrame = Time::frameCount();
  // A frame-end wait asked for during the frame-end step waits for the next frame's end.
  r->wait = std::move(spec);
}

void RunTasks(bool endOfFrame) {
  auto& t = Tasks();
  ++t.phaseDepth;
  // Tasks started during this pass are appended beyond n, so they have had their first step and
  // wait for a later pass.
  const std::size_t n = t.records.size();
  for (std::size_t i = 0; i < n && i < t.records.size(); ++i) {
    TaskRecord* r = t.records[i].get();
    if (!r->root || r->running) continue;
    // Checked before Ready, so that a wait predicate is not called once the host is gone.
    if (r->stopped || HostGone(*r)) {
      r->DestroyFrame();
      continue;
    }
    if (Ready(*r, endOfFrame))
      Resume(*r);
    else if (r->stopped)
      r->DestroyFrame();
  }
  --t.phaseDepth;
  Sweep();
}

void ResetTasks() {
  auto& t = Tasks();
  // The list is moved out first, so a frame destructor that stops a task by id finds no record in
  // it.
  auto records = std::move(t.records);
  t.records.clear();
  t.stack.clear();
  for (auto& r : records) r->DestroyFrame();
  t.nextId = 1;
  t.phaseDepth = 0;
}

void EndTasksHostedIn(const GameObject& root) {
  EndTasksWhere([&](const TaskRecord& r) {
    const GameObject* h = r.host.Get();
    return h && h->IsChildOf(root);
  });
}

// Only tasks started on this very component match; those started on its object go on.
void EndTasksHostedBy(const Component& host) {
  EndTasksWhere([&](const TaskRecord& r) { return r.onComponent && r.hostComponent.Get() == &host; });
}

}  // namespace detail

void Task::promise_type::unhandled_exception() {
  try {
    // Rethrows the current exception to learn its type. The coroutine then reaches its final
    // suspension as if it had returned, so when an awaited inner task throws, the awaiter goes on
    // after the log entry.
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("task ended by an exception: ") + e.what());
  } catch (...) {
    LogError("task ended by an unknown exception");
  }
}

void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
  // The end time is fixed when the wait begins: 0.5 seconds asked for at time 10 ends on the first
  // pass where the time is at least 10.5.
  detail::Suspend(h, {detail::WaitKind::ScaledTime, Time::time() + seconds, {}});
}

void WaitForRealSeconds::await_suspend(std::coroutine_handle<> h) const {
  detail::Suspend(h, {detail::WaitKind::RealTime, Time::realtimeSinceStartup() + seconds, {}});
}

TaskId StartTask(GameObject& host, Task task) {
  return detail::TaskStarter::Start(host, nullptr, std::move(task));
}

TaskId StartTask(Component& host, Task task) {
  return detail::TaskStarter::Start(host, nullptr, std::move(task));
}

void StopTask(TaskId id) {
  using namespace detail;
  TaskRecord* r = Find(id);
  // An id whose record has been swept, or 0, has no effect.
  if (!r) return;
  r->stopped = true;
  // A task on the running stack is cleaned up once its step returns.
  if (!OnStack(r)) {
    // Holds back any Sweep asked for by the frame's destructors until this record is done with.
    ++Tasks().phaseDepth;
    r->DestroyFrame();
    --Tasks().phaseDepth;
    Sweep();
  }
}

void StopAllTasks(GameObject& host) {
  detail::EndTasksWhere([&](const detail::TaskRecord& r) { return r.host.Get() == &host; });
}

bool IsTaskRunning(TaskId id) {
  detail::TaskRecord* r = detail::Find(id);
  // A task stopped in the middle of its step counts as ended at once, although its frame lives
  // until the step returns.
  return r && r->root && !r->stopped;
}

std::size_t RunningTaskCount() {
  std::size_t n = 0;
  for (auto& r : detail::Tasks().records)
    if (r->root && !r->stopped) ++n;
  return n;
}

// --- TaskScope ---

TaskScope::TaskScope() : mAlive(std::make_shared<bool>(true)) {}

TaskScope::~TaskScope() {
  *mAlive = false;
  // The flag is cleared before this, so a frame destructor that calls Start on the scope gets 0
  // instead of a new task.
  StopAll();
}

TaskId TaskScope::Start(GameObject& host, Task task) {
  if (!*mAlive) return 0;
  return detail::TaskStarter::Start(host, mAlive, std::move(task));
}

TaskId TaskScope::Start(Component& host, Task task) {
  if (!*mAlive) return 0;
  return detail::TaskStarter::Start(host, mAlive, std::move(task));
}

// Tasks are matched by the address of the shared flag, which stays true here, so the scope can
// start new tasks afterwards.
void TaskScope::StopAll() {
  const bool* flag = mAlive.get();
  detail::EndTasksWhere([flag](const detail::TaskRecord& r) { return r.scope.get() == flag; });
}

std::size_t TaskScope::RunningCount() const {
  std::size_t n = 0;
  for (auto& r : detail::Tasks().records)
    if (r->root && !r->stopped && r->scope == mAlive) ++n;
  return n;
}

}  // namespace engine
