// One engine frame with 10,000 active objects, each with a component that updates.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"

namespace {

struct Spinner : engine::Cloneable<Spinner> {
  float angle = 0;
  void Update() override {
    angle += static_cast<float>(engine::Time::deltaTime()) * 90.0f;
    GetGameObject().SetLocalEulerAngles({0, 0, angle});
  }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  engine::Engine::Reset();
  const int count = static_cast<int>(state.range(0));
  engine::GameObject& root = engine::GameObject::Create("Root");
  for (int i = 0; i < count; ++i) {
    auto& g = engine::GameObject::Create("Fish", &root);
    g.AddComponent<Spinner>();
  }
  for (auto _ : state) engine::Engine::Tick(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * count);
  engine::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);
