#pragma once
// A load that completes on a later frame: started now, its work runs in the engine's pump
// step of the next frame, and a task can await it.
//
//   engine::Task Load(std::vector<std::uint8_t> bytes) {
//     std::shared_ptr<engine::AssetBundle> bundle =
//         co_await engine::AssetBundle::LoadFromMemoryAsync(std::move(bytes));
//     ...
//   }
//
// Once a few requests have run, starting and awaiting one allocates nothing of its own: the
// states come from kept blocks, the pump records are the engine's kept ones, and the pump and
// the task's wait reach the state through a plain pointer (which std::function holds in its
// own room) while the state is held beside them. A work that captures more than a pointer or
// two still allocates inside its std::function; Start with a held object avoids that.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/KeptAllocator.h"
#include "engine/Task.h"

namespace engine {

template <class T>
class AsyncRequest {
 public:
  using Work = std::function<std::shared_ptr<T>()>;

  AsyncRequest() = default;

  // Runs work in the pump step of the next frame that begins after this call.
  static AsyncRequest Start(Work work) { return Start(std::move(work), nullptr); }
  // The same, with what the work reaches through a plain pointer: held until the work ran
  // (or until the request goes without it having run), as the work's own captures are.
  static AsyncRequest Start(Work work, std::shared_ptr<void> held) {
    AsyncRequest r;
    r.mState = std::allocate_shared<State>(KeptAllocator<State>{});
    State* s = r.mState.get();
    s->work = std::move(work);
    s->held = std::move(held);
    // The pump holds the state, so a request its owner dropped still runs its work.
    s->pump = Engine::AddPump("async load", [s] { Run(*s); }, r.mState);
    return r;
  }
  // A request that is done at once with the given result (a failed start, for example).
  static AsyncRequest Done(std::shared_ptr<T> result) {
    AsyncRequest r;
    r.mState = std::allocate_shared<State>(KeptAllocator<State>{});
    r.mState->result = std::move(result);
    r.mState->done = true;
    return r;
  }

  bool IsDone() const { return !mState || mState->done; }
  // Null until done, and null when the load failed.
  std::shared_ptr<T> GetResult() const { return mState ? mState->result : nullptr; }

  bool await_ready() const noexcept { return IsDone(); }
  void await_suspend(std::coroutine_handle<> h) const {
    // The wait holds the state as long as the task waits (the awaited request may be one
    // that its owner replaces meanwhile).
    const State* s = mState.get();
    detail::WaitSpec wait;
    wait.kind = detail::WaitKind::Until;
    wait.predicate = [s] { return s->done; };
    wait.held = mState;
    detail::Suspend(h, std::move(wait));
  }
  std::shared_ptr<T> await_resume() const { return GetResult(); }

 private:
  struct State {
    Work work;
    std::shared_ptr<void> held;
    std::shared_ptr<T> result;
    bool done = false;
    Engine::PumpId pump = 0;
  };

  static void Run(State& s) {
    if (s.done) return;
    // The work and what it holds go once it ran, also when it throws (the request is then
    // done, without a result, on the next frame's pump step).
    Work w = std::move(s.work);
    s.work = nullptr;
    std::shared_ptr<void> held = std::move(s.held);
    if (w) s.result = w();
    s.done = true;
    Engine::RemovePump(s.pump);
  }

  std::shared_ptr<State> mState;
};

}  // namespace engine
