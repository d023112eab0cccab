// One engine frame with 10,000 active objects, each with a component that updates; the same
// with 50,000 more components in windows that are hidden (inactive), as a lobby holds them;
// and the allocations one frame makes.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Every plain allocation is counted; the array and non-throwing forms come here too, so that
// each allocation and its release go through the same pair.
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

struct Spinner : engine::Cloneable<Spinner> {
  float angle = 0;
  void Update() override {
    angle += static_cast<float>(engine::Time::deltaTime()) * 90.0f;
    GetGameObject().SetLocalEulerAngles({0, 0, angle});
  }
};

// A row of a window: it moves while its window shows.
struct RowAnimator : engine::Cloneable<RowAnimator> {
  float phase = 0;
  void Update() override { phase += static_cast<float>(engine::Time::deltaTime()); }
};

// A widget that only holds state: no frame callbacks.
struct Label : engine::Cloneable<Label> {
  int text = 0;
};

void BuildActive(int count) {
  engine::GameObject& root = engine::GameObject::Create("Root");
  for (int i = 0; i < count; ++i) engine::GameObject::Create("Fish", &root).AddComponent<Spinner>();
}

// Windows of 100 rows, each row with an animator and a label; shown once, then hidden.
void BuildHiddenWindows(int components) {
  const int rows = components / 2;
  for (int w = 0; w * 100 < rows; ++w) {
    engine::GameObject& window = engine::GameObject::Create("Wnd" + std::to_string(w));
    for (int r = 0; r < 100 && w * 100 + r < rows; ++r) {
      engine::GameObject& row = engine::GameObject::Create("Row", &window);
      row.AddComponent<RowAnimator>();
      row.AddComponent<Label>();
    }
    window.SetActive(false);
  }
}

void RunFrames(benchmark::State& state, int active) {
  long allocations = 0;
  for (auto _ : state) {
    const long before = gAllocations.load(std::memory_order_relaxed);
    engine::Engine::Tick(1.0 / 60);
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
  }
  state.SetItemsProcessed(state.iterations() * active);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["updating"] = static_cast<double>(engine::Engine::UpdatingComponentCount());
}

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  engine::Engine::Reset();
  const int count = static_cast<int>(state.range(0));
  BuildActive(count);
  engine::Engine::Tick(1.0 / 60);  // the first frame runs Start
  RunFrames(state, count);
  engine::Engine::Reset();
}

void BM_FrameWithHiddenWindows(benchmark::State& state) {
  engine::Engine::Reset();
  const int count = static_cast<int>(state.range(0));
  BuildActive(count);
  BuildHiddenWindows(static_cast<int>(state.range(1)));
  engine::Engine::Tick(1.0 / 60);
  RunFrames(state, count);
  engine::Engine::Reset();
}

// The idle services a running client always has: the web request pump (a request waiting on
// a file read keeps it registered) and an async load in flight.
void BM_FrameWithIdleServices(benchmark::State& state) {
  engine::Engine::Reset();
  BuildActive(static_cast<int>(state.range(0)));
  engine::WebRequest request = engine::WebRequest::Get("file:///nonexistent");
  request.Send();
  engine::Engine::Tick(1.0 / 60);  // the read ends; the pump stays
  engine::Engine::AddPump("idle", [] {});
  engine::Engine::AddPump("bridge", [n = std::make_shared<int>(0)] { ++*n; });
  engine::Engine::Tick(1.0 / 60);
  RunFrames(state, static_cast<int>(state.range(0)));
  engine::Engine::Reset();
  engine::Registry::ResetAll();
}

}  // namespace

BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithHiddenWindows)->Args({10000, 50000})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithIdleServices)->Arg(10000)->Unit(benchmark::kMicrosecond);
