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
  std::coroutine_handle<Task::promise_type> root;
  std::coroutine_handle<> leaf;
  WaitSpec wait;
  std::int64_t waitFrame = 0;
  bool running = false;
  bool stopped = false;

  void DestroyFrame() {
    if (root) {
      auto r = std::exchange(root, {});
      leaf = {};
      r.destroy();
    }
  }
};

namespace {

struct TaskWorld {
  std::vector<std::unique_ptr<TaskRecord>> records;
  std::vector<TaskRecord*> stack;
  TaskId nextId = 1;
  int phaseDepth = 0;
};

TaskWorld& Tasks() {
  static TaskWorld t;
  return t;
}

TaskRecord* Find(TaskId id) {
  for (auto& r : Tasks().records)
    if (r->id == id) return r.get();
  return nullptr;
}

bool HostGone(const TaskRecord& r) { return !r.host || r.host->IsDestroyPending(); }

void Sweep() {
  auto& t = Tasks();
  if (t.phaseDepth > 0 || !t.stack.empty()) return;
  t.records.erase(
      std::remove_if(t.records.begin(), t.records.end(), [](auto& r) { return !r->root && !r->running; }),
      t.records.end());
}

void Resume(TaskRecord& r) {
  auto& t = Tasks();
  std::coroutine_handle<> h = std::exchange(r.leaf, {});
  r.wait = {};
  if (!h) return;
  r.running = true;
  t.stack.push_back(&r);
  h.resume();
  t.stack.pop_back();
  r.running = false;
  if (!r.root) return;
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

bool Ready(const TaskRecord& r, bool endOfFrame) {
  const WaitSpec& w = r.wait;
  if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
  if (w.kind == WaitKind::EndOfFrame || w.kind == WaitKind::None) return false;
  if (Time::frameCount() <= r.waitFrame) return false;
  switch (w.kind) {
    case WaitKind::Frame:
      return true;
    case WaitKind::ScaledTime:
      return Time::time() >= w.until;
    case WaitKind::RealTime:
      return Time::realtimeSinceStartup() >= w.until;
    case WaitKind::Until:
      return !w.predicate || w.predicate();
    default:
      return false;
  }
}

}  // namespace

TaskRecord* CurrentRecord() {
  auto& s = Tasks().stack;
  return s.empty() ? nullptr : s.back();
}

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
  const std::size_t n = t.records.size();
  for (std::size_t i = 0; i < n && i < t.records.size(); ++i) {
    TaskRecord* r = t.records[i].get();
    if (!r->root || r->running) continue;
    if (r->stopped || HostGone(*r)) {
      r->DestroyFrame();
      continue;
    }
    if (Ready(*r, endOfFrame)) Resume(*r);
  }
  --t.phaseDepth;
  Sweep();
}

void ResetTasks() {
  auto& t = Tasks();
  auto records = std::move(t.records);
  t.records.clear();
  t.stack.clear();
  for (auto& r : records) r->DestroyFrame();
  t.nextId = 1;
  t.phaseDepth = 0;
}

}  // namespace detail

void Task::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("task ended by an exception: ") + e.what());
  } catch (...) {
    LogError("task ended by an unknown exception");
  }
}

void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
  detail::Suspend(h, {detail::WaitKind::ScaledTime, Time::time() + seconds, {}});
}

void WaitForRealSeconds::await_suspend(std::coroutine_handle<> h) const {
  detail::Suspend(h, {detail::WaitKind::RealTime, Time::realtimeSinceStartup() + seconds, {}});
}

TaskId StartTask(GameObject& host, Task task) {
  using namespace detail;
  if (!task.Valid() || !host.IsAlive() || host.IsDestroyPending()) return 0;
  auto& t = Tasks();
  auto rec = std::make_unique<TaskRecord>();
  rec->id = t.nextId++;
  rec->host.Reset(&host);
  rec->root = task.Release();
  rec->leaf = rec->root;
  TaskRecord* r = rec.get();
  t.records.push_back(std::move(rec));
  TaskId id = r->id;
  Resume(*r);
  Sweep();
  return id;
}

void StopTask(TaskId id) {
  using namespace detail;
  TaskRecord* r = Find(id);
  if (!r) return;
  r->stopped = true;
  // A task on the running stack is cleaned up once its step returns.
  auto& s = Tasks().stack;
  bool onStack = std::find(s.begin(), s.end(), r) != s.end();
  if (!onStack) {
    r->DestroyFrame();
    Sweep();
  }
}

void StopAllTasks(GameObject& host) {
  std::vector<TaskId> ids;
  for (auto& r : detail::Tasks().records)
    if (r->host.Get() == &host) ids.push_back(r->id);
  for (TaskId id : ids) StopTask(id);
}

bool IsTaskRunning(TaskId id) {
  detail::TaskRecord* r = detail::Find(id);
  return r && r->root && !r->stopped;
}

std::size_t RunningTaskCount() {
  std::size_t n = 0;
  for (auto& r : detail::Tasks().records)
    if (r->root && !r->stopped) ++n;
  return n;
}

}  // namespace engine
