#pragma once
// A load that completes on a later frame: started now, its work runs in the engine's pump
// step of the next frame, and a task can await it.
//
//   engine::Task Load(std::vector<std::uint8_t> bytes) {
//     std::shared_ptr<engine::AssetBundle> bundle =
//         co_await engine::AssetBundle::LoadFromMemoryAsync(std::move(bytes));
//     ...
//   }

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/Task.h"

namespace engine {

template <class T>
class AsyncRequest {
 public:
  using Work = std::function<std::shared_ptr<T>()>;

  AsyncRequest() = default;

  // Runs work in the pump step of the next frame that begins after this call.
  static AsyncRequest Start(Work work) {
    AsyncRequest r;
    r.mState = std::make_shared<State>();
    r.mState->work = std::move(work);
    std::shared_ptr<State> s = r.mState;
    s->pump = Engine::AddPump("async load", [s] {
      if (s->done) return;
      Work w = std::move(s->work);
      s->work = nullptr;
      if (w) s->result = w();
      s->done = true;
      Engine::RemovePump(s->pump);
    });
    return r;
  }
  // A request that is done at once with the given result (a failed start, for example).
  static AsyncRequest Done(std::shared_ptr<T> result) {
    AsyncRequest r;
    r.mState = std::make_shared<State>();
    r.mState->result = std::move(result);
    r.mState->done = true;
    return r;
  }

  bool IsDone() const { return !mState || mState->done; }
  // Null until done, and null when the load failed.
  std::shared_ptr<T> GetResult() const { return mState ? mState->result : nullptr; }

  bool await_ready() const noexcept { return IsDone(); }
  void await_suspend(std::coroutine_handle<> h) const {
    std::shared_ptr<State> s = mState;
    detail::Suspend(h, {detail::WaitKind::Until, 0, [s] { return s->done; }});
  }
  std::shared_ptr<T> await_resume() const { return GetResult(); }

 private:
  struct State {
    Work work;
    std::shared_ptr<T> result;
    bool done = false;
    Engine::PumpId pump = 0;
  };
  std::shared_ptr<State> mState;
};

}  // namespace engine
