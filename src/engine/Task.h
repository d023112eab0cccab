#pragma once
// Resumable tasks: C++20 coroutines advanced once per frame by the engine.
//
//   engine::Task Blink(Ref<GameObject> go) {
//     while (go) { go->SetActive(!go->GetActiveSelf()); co_await engine::WaitForSeconds{0.5}; }
//   }
//   engine::StartTask(host, Blink(go));
//
// A task runs on a host: an object, or a component (then it ends when either is destroyed).
// It runs its first step inside StartTask, then resumes at most once per frame. Once its
// host is destroyed (Destroy asked for, or DestroyImmediate, or a scene load) it never runs
// again, and its coroutine frame, with the locals in it, is destroyed before the host is
// freed. Only a task that destroys its own host keeps running to the end of that step.
//
// A task goes on while its host is inactive or its component disabled: activity pauses a
// component's callbacks, never its tasks (the tasks of classes that are not scene objects
// run on the entry object, which stays active anyway).
//
// An exception that leaves a task's step, or a WaitUntil predicate, ends that task and is
// logged; the frame goes on.
//
// Classes that are not scene objects own their tasks through a TaskScope member: the tasks
// end when the scope is destroyed, so a member coroutine never resumes on a freed owner.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/KeptAllocator.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Component;

namespace detail {
struct TaskRecord;
struct TaskStarter;
enum class WaitKind { None, Frame, ScaledTime, RealTime, Until, EndOfFrame };
struct WaitSpec {
  WaitKind kind = WaitKind::None;
  double until = 0;
  std::function<bool()> predicate;
  // Held while the task waits: what the predicate reaches through a plain pointer.
  std::shared_ptr<void> held = nullptr;
};
// Parks the running task at handle h until the wait is over.
void Suspend(std::coroutine_handle<> h, WaitSpec spec);
TaskRecord* CurrentRecord();
}  // namespace detail

class Task;
class TaskScope;
using TaskId = std::uint64_t;
TaskId StartTask(GameObject& host, Task task);
TaskId StartTask(Component& host, Task task);

class [[nodiscard]] Task {
 public:
  struct promise_type {
    // Frames come from kept blocks of their size, so that a routine started again and again
    // (a robot's next shot) allocates nothing once its size was seen.
    static void* operator new(std::size_t size) { return detail::KeptBlockAlloc(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { detail::KeptBlockFree(frame, size); }
    std::coroutine_handle<> continuation;
    Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto c = h.promise().continuation;
        return c ? c : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Task() = default;
  explicit Task(std::coroutine_handle<promise_type> h) : mHandle(h) {}
  Task(Task&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (mHandle) mHandle.destroy();
      mHandle = std::exchange(o.mHandle, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  ~Task() {
    if (mHandle) mHandle.destroy();
  }

  bool Valid() const { return static_cast<bool>(mHandle); }
  bool Done() const { return !mHandle || mHandle.done(); }

  // Awaiting another task runs it at once; the awaiter goes on in the step the inner one ends.
  bool await_ready() const noexcept { return !mHandle || mHandle.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
    mHandle.promise().continuation = awaiting;
    return mHandle;
  }
  void await_resume() const noexcept {}

 private:
  friend struct detail::TaskRecord;
  friend struct detail::TaskStarter;
  std::coroutine_handle<promise_type> Release() { return std::exchange(mHandle, {}); }
  std::coroutine_handle<promise_type> mHandle;
};

// Starts a task on a host: its first step runs now. Returns 0 when the host is destroyed
// or being destroyed (and the task never runs).
TaskId StartTask(GameObject& host, Task task);
// The same with a component as host: the task ends when the component (or its object) is
// destroyed, so a member coroutine of a component never outlives it.
TaskId StartTask(Component& host, Task task);
// Stops a task; it never runs again and its frame is destroyed now (a task that stops
// itself goes on to the end of its step). Safe from inside the task itself.
void StopTask(TaskId id);
// Stops every task of a host object, its components' tasks included.
void StopAllTasks(GameObject& host);
bool IsTaskRunning(TaskId id);
std::size_t RunningTaskCount();

// The owner of the tasks of an object that is not a scene object. Its tasks run on a host
// as with StartTask, and end at the latest when the scope is destroyed. Declare the scope
// as the owner's last member: it then goes first, while the owner's other members, which
// the coroutine frames' locals may still touch, stand.
//
//   class Downloader {
//     engine::Task Run();
//     engine::TaskScope mTasks;
//    public:
//     void Start(engine::GameObject& host) { mTasks.Start(host, Run()); }
//   };
class TaskScope {
 public:
  TaskScope();
  // Stops every task of the scope.
  ~TaskScope();
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;

  TaskId Start(GameObject& host, Task task);
  TaskId Start(Component& host, Task task);
  void StopAll();
  // Tasks of the scope still running.
  std::size_t RunningCount() const;

 private:
  std::shared_ptr<bool> mAlive;
};

// --- awaitables ---
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    detail::Suspend(h, {detail::WaitKind::Frame, 0, {}});
  }
  void await_resume() const noexcept {}
};

// Waits the given scaled seconds (follows Time::timeScale); at least one frame.
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

// Waits the given unscaled seconds; at least one frame.
struct WaitForRealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

// Waits until the predicate holds, checked once per frame from the next frame on.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    detail::Suspend(h, {detail::WaitKind::Until, 0, predicate});
  }
  void await_resume() const noexcept {}
};

// Resumes after this frame's updates and tasks, before destruction takes effect.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    detail::Suspend(h, {detail::WaitKind::EndOfFrame, 0, {}});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
