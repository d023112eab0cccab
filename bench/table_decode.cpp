// Decoding 10,000-row configuration tables from their stored form: the table engine beside
// the code protoc generates from a .proto declaring the same fields and numbers
// (bench/proto/table_rows.proto; built with -DFISH_BENCH_PROTOBUF=ON, which scripts/bench
// sets). One table per field kind, four fields each, and the bundle link table. Both sides
// decode the very same bytes into their own rows; the ratio is engine time / protobuf time.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/BundleLinked.h"
#include "tables/TableSchema.h"

#if FISH_BENCH_PROTOBUF
#include "table_rows.pb.h"
#endif

namespace {

// Each encoder below builds exactly this many rows, and Run checks the decoded total against it,
// so a table of another size would be reported as lost rows.
constexpr int ROWS = 10000;

// Four fields of one type, so a table's time reflects a single field kind.
template <class T>
struct Row4 {
  T A{}, B{}, C{}, D{};
  // A function-local static is built on the first call, so it is ready even when the protobuf
  // registration below encodes during static initialization. In the engine benchmarks Encoded
  // makes that first call, which keeps schema construction out of the timed loop.
  static const TableSchema<Row4>& Schema() {
    static const TableSchema<Row4> schema{{"A", &Row4::A}, {"B", &Row4::B}, {"C", &Row4::C}, {"D", &Row4::D}};
    return schema;
  }
};

// Values of a realistic spread: small and large numbers, short and longer texts.
template <class T>
T Value(int i, int field) {
  // With i below ROWS and field 0 to 3, k runs from 0 to 79,496,268 and is never negative. Row 1,
  // field 1 gives 7919 + 104729 = 112648.
  const long long k = static_cast<long long>(i) * 7919 + field * 104729;
  if constexpr (std::is_same_v<T, std::string>) {
    // Row 1, field 1 becomes "Text_12648_LongerName"; field 0 of that row is "Text_7919".
    return "Text_" + std::to_string(k % 100000) + (field % 2 ? "_LongerName" : "");
  } else if constexpr (std::is_same_v<T, bool>) {
    // Tested before the integer branches because bool would otherwise land in the unsigned one and
    // be true for nearly every k. Both multipliers leave 2 modulo 3, so the sum reduces to 2 * i:
    // rows 0, 3, 6 are false in all four fields, the others true.
    return (k + field) % 3 != 0;
  } else if constexpr (std::is_floating_point_v<T>) {
    // The division leaves fractions: 7919 / 7.25 is about 1092.28.
    return static_cast<T>(k % 100000) / static_cast<T>(7.25);
  } else if constexpr (std::is_signed_v<T>) {
    // Odd fields are negative. Row 1, field 1 gives -112648; 32-bit values stay within 1,999,999
    // of zero.
    return static_cast<T>((field % 2 ? -1 : 1) * (k % (sizeof(T) == 8 ? 9000000000LL : 2000000LL)));
  } else {
    // Both moduli exceed the largest k, so the value is k itself.
    return static_cast<T>(k % (sizeof(T) == 8 ? 9000000000ULL : 4000000000ULL));
  }
}

// Values depend only on row and field, so a second call for the same type encodes equal rows.
template <class T>
std::string Encoded() {
  std::vector<Row4<T>> rows(ROWS);
  for (int i = 0; i < ROWS; ++i) rows[i] = {Value<T>(i, 0), Value<T>(i, 1), Value<T>(i, 2), Value<T>(i, 3)};
  return Row4<T>::Schema().EncodeTable(rows);
}

// Row 57 gets ID 58, FileType 2, "Asset_57" and "bundle7.qx"; each bundle name is shared by 200
// rows.
std::string EncodedBundleLinks() {
  std::vector<BundleLinked> rows(ROWS);
  for (int i = 0; i < ROWS; ++i) {
    rows[i].ID = i + 1;
    rows[i].FileType = 1 + i % 4;
    rows[i].FileName = "Asset_" + std::to_string(i);
    rows[i].BundleName = "bundle" + std::to_string(i % 50) + ".qx";
    rows[i].BundlePath = "data/";
  }
  return BundleLinked::Schema().EncodeTable(rows);
}

// The decode callable returns the number of rows it produced, or 0 on failure.
template <class Decode>
void Run(benchmark::State& state, const std::string& bytes, Decode decode) {
  std::size_t decoded = 0;
  for (auto _ : state) decoded += decode(bytes);
  // One failed decode in 100 iterations leaves 990,000 rows instead of 1,000,000 and marks the
  // benchmark as failed.
  if (decoded != state.iterations() * static_cast<std::size_t>(ROWS)) state.SkipWithError("rows lost");
  state.counters["rows_per_second"] = benchmark::Counter(static_cast<double>(decoded), benchmark::Counter::kIsRate);
  // Counts encoded bytes consumed, not the size of the decoded rows.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Encoding happens before the timed loop. The decoded rows die inside the lambda, so freeing them
// is part of the measured time, as it is for protobuf.
template <class T>
void BM_Engine(benchmark::State& state) {
  const std::string bytes = Encoded<T>();
  Run(state, bytes, [](const std::string& b) {
    auto out = Row4<T>::Schema().DecodeTable(b);
    benchmark::DoNotOptimize(out);
    return out ? out->size() : 0;
  });
}

void BM_Engine_BundleLink(benchmark::State& state) {
  const std::string bytes = EncodedBundleLinks();
  Run(state, bytes, [](const std::string& b) {
    auto out = BundleLinked::Schema().DecodeTable(b);
    benchmark::DoNotOptimize(out);
    return out ? out->size() : 0;
  });
}

}  // namespace

BENCHMARK(BM_Engine<int>)->Name("Engine/Int32")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine<std::int64_t>)->Name("Engine/Int64")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine<std::uint32_t>)->Name("Engine/UInt32")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine<std::uint64_t>)->Name("Engine/UInt64")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine<float>)->Name("Engine/Float")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine<double>)->Name("Engine/Double")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine<bool>)->Name("Engine/Bool")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine<std::string>)->Name("Engine/String")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_BundleLink)->Name("Engine/BundleLink")->Unit(benchmark::kMillisecond);

#if FISH_BENCH_PROTOBUF
namespace {

// A fresh message per decode keeps the comparison even: no storage is reused from the previous
// iteration.
template <class Table>
void BM_Protobuf(benchmark::State& state, std::string bytes) {
  Run(state, bytes, [](const std::string& b) {
    Table table;
    const bool ok = table.ParseFromString(b);
    benchmark::DoNotOptimize(table);
    return ok ? static_cast<std::size_t>(table.rows_size()) : 0;
  });
}

// The very bytes the engine side decodes.
const bool kRegistered = [] {
  // Runs before main. The encoded bytes are computed here as an argument and kept with the
  // registration, so every table is encoded at startup, even when a filter later leaves its
  // benchmark out.
  benchmark::RegisterBenchmark("Protobuf/Int32", BM_Protobuf<fishbench::Int32Table>, Encoded<int>())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Protobuf/Int64", BM_Protobuf<fishbench::Int64Table>, Encoded<std::int64_t>())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Protobuf/UInt32", BM_Protobuf<fishbench::UInt32Table>, Encoded<std::uint32_t>())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Protobuf/UInt64", BM_Protobuf<fishbench::UInt64Table>, Encoded<std::uint64_t>())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Protobuf/Float", BM_Protobuf<fishbench::FloatTable>, Encoded<float>())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Protobuf/Double", BM_Protobuf<fishbench::DoubleTable>, Encoded<double>())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Protobuf/Bool", BM_Protobuf<fishbench::BoolTable>, Encoded<bool>())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Protobuf/String", BM_Protobuf<fishbench::StringTable>, Encoded<std::string>())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Protobuf/BundleLink", BM_Protobuf<fishbench::BundleLinkTable>, EncodedBundleLinks())
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
#endif
