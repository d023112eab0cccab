// A bullet replayed from the server's bullet sync with a birth time of 0 at today's room clock
// (1.7e12 ms, 1.7e11 units flown at speed 100): its placement when it is fired, and one frame
// of its flight afterwards; beside a bullet fired three seconds ago, the usual replay.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/Engine.h"
#include "engine/Registry.h"
#include "room/ZR_BulletManager.h"
#include "room/ZR_ServerTimeManager.h"

namespace {

constexpr std::int64_t NOW = 1700000000000;

void SetClock(std::int64_t t) {
  ZR_ServerTimeManager& clock = ZR_ServerTimeManager::Instance();
  clock.SetServerTime(t);
  clock.Update();
}

void Reset() {
  engine::Engine::Reset();
  engine::Registry::ResetAll();
  engine::Engine::Reset();
}

void Fire(benchmark::State& state, std::int64_t born) {
  Reset();
  SetClock(NOW);
  ZR_BulletManager& bullets = ZR_BulletManager::Instance();
  std::uint32_t id = 1;
  for (auto _ : state) {
    bullets.Fire(0, id, 10, 37, 0, born, 100, {-10, -50, 0}, {0, -60, 0}, 1);
    state.PauseTiming();
    bullets.DestroyAllBullet();
    ++id;
    state.ResumeTiming();
  }
}

void BM_FireBornAtZero(benchmark::State& state) { Fire(state, 0); }
void BM_FireBornThreeSecondsAgo(benchmark::State& state) { Fire(state, NOW - 3000); }

void BM_FrameOfABulletBornAtZero(benchmark::State& state) {
  Reset();
  SetClock(NOW);
  ZR_BulletManager& bullets = ZR_BulletManager::Instance();
  bullets.Fire(0, 1, 10, 37, 0, 0, 100, {-10, -50, 0}, {0, -60, 0}, 1);
  std::int64_t t = NOW;
  for (auto _ : state) {
    t += 16;
    SetClock(t);
    bullets.Update();
  }
}

BENCHMARK(BM_FireBornAtZero);
BENCHMARK(BM_FireBornThreeSecondsAgo);
BENCHMARK(BM_FrameOfABulletBornAtZero);

}  // namespace
