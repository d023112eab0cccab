// From an empty world to the Login status: the entry object, the version update against the
// local test server on loopback (the package-control file, the resource list, the bundles
// of the build's resource tree), every table loaded from the built table bundle and the
// login phase, on the manual clock with no frame pacing. "Warm" starts on a data folder that
// an earlier run brought up to date (a player's usual start); "First" starts on an empty one
// and downloads every bundle. The counters give the milliseconds spent in each game status
// (game_*) and each step of the version update (update_*), averaged over the runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "ClientRun.h"

namespace {

using benchclient::RunResult;

// Null when it cannot start.
testserver::TestServer* Server() {
  static testserver::TestServer* server = [] {
    auto* s = new testserver::TestServer();
    testserver::TestServer::Options options;
    options.port = 0;
    options.resources = benchclient::fs::path(FISH_BINARY_DIR) / "resources";
    std::string error;
    if (!s->Start(options, error)) {
      delete s;
      return static_cast<testserver::TestServer*>(nullptr);
    }
    s->RunInBackground();
    return s;
  }();
  return server;
}

void Report(benchmark::State& state, const std::map<std::string, double>& sums, const char* prefix) {
  for (const auto& [name, seconds] : sums)
    state.counters[std::string(prefix) + name + "_ms"] = 1000 * seconds / static_cast<double>(state.iterations());
}

void Run(benchmark::State& state, bool warm) {
  if (!Server()) {
    state.SkipWithError("the test server did not start");
    return;
  }
  const auto dir = benchclient::TempDir("fishbench-startup");
  if (warm && !benchclient::RunToLogin(*Server(), dir).ok) {
    state.SkipWithError("the first run did not reach Login");
    return;
  }
  std::map<std::string, double> game, update;
  long frames = 0;
  int run = 0;
  for (auto _ : state) {
    const auto data = warm ? dir : dir / ("run" + std::to_string(run++));
    const RunResult r = benchclient::RunToLogin(*Server(), data);
    if (!r.ok) {
      state.SkipWithError("the client did not reach Login");
      break;
    }
    state.SetIterationTime(r.seconds);
    frames += r.frames;
    for (const auto& [k, v] : r.inGame) game[k] += v;
    for (const auto& [k, v] : r.inUpdate) update[k] += v;
  }
  Report(state, game, "game_");
  Report(state, update, "update_");
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(std::max<long>(1, state.iterations()));
  std::error_code ec;
  benchclient::fs::remove_all(dir, ec);
}

void BM_StartupToLogin_Warm(benchmark::State& state) { Run(state, true); }
void BM_StartupToLogin_First(benchmark::State& state) { Run(state, false); }

}  // namespace

BENCHMARK(BM_StartupToLogin_Warm)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToLogin_First)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
