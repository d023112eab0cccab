// Decoding a 10,000-row configuration table from its stored form.

#include <benchmark/benchmark.h>

#include "core/tables/BundleLinked.h"

namespace {

void BM_DecodeBundleLinkTable(benchmark::State& state) {
  std::vector<BundleLinked> rows(10000);
  for (int i = 0; i < 10000; ++i) {
    rows[i].ID = i + 1;
    rows[i].FileType = 1 + i % 4;
    rows[i].FileName = "Asset_" + std::to_string(i);
    rows[i].BundleName = "bundle" + std::to_string(i % 50) + ".qx";
    rows[i].BundlePath = "data/";
  }
  const std::string bytes = BundleLinked::Schema().EncodeTable(rows);
  std::size_t decoded = 0;
  for (auto _ : state) {
    auto out = BundleLinked::Schema().DecodeTable(bytes);
    decoded += out ? out->size() : 0;
    benchmark::DoNotOptimize(out);
  }
  state.counters["rows_per_second"] =
      benchmark::Counter(static_cast<double>(decoded), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

BENCHMARK(BM_DecodeBundleLinkTable)->Unit(benchmark::kMillisecond);
