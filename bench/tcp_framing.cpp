// Framing plus byte mapping of TCP packets (both directions) beside a plain copy of the
// same bytes; the bytes-per-second column is the throughput.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

#include "net/tcp/Common.h"

namespace {

using Narvo::Net::TCP::ByteArray;
using Narvo::Net::TCP::Common;
using Narvo::Net::TCP::TCPSettings;

TCPSettings BenchSettings() {
  TCPSettings s;
  for (int b = 0; b < 256; ++b) {
    s.g_SendByteMap[b] = static_cast<std::uint8_t>(b * 7 + 3);
    s.g_RecvByteMap[static_cast<std::uint8_t>(b * 7 + 3)] = static_cast<std::uint8_t>(b);
  }
  s.szValidateKey = "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8";
  return s;
}

ByteArray Payload(std::size_t n) {
  ByteArray p(n);
  std::iota(p.begin(), p.end(), 0);
  return p;
}

// Send side: one allocation, head, map and check code per packet.
void BM_EncodePacket(benchmark::State& state) {
  const TCPSettings settings = BenchSettings();
  const ByteArray payload = Payload(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    ByteArray packet = Common::EncodePacket(settings, 200, 1, payload);
    benchmark::DoNotOptimize(packet.data());
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(payload.size() + Common::SOCKET_TCP_HEAD));
}

// Receive side: unmap and check in place, then copy the payload out as the socket does.
void BM_DecodePacket(benchmark::State& state) {
  const TCPSettings settings = BenchSettings();
  const ByteArray wire =
      Common::EncodePacket(settings, 200, 1, Payload(static_cast<std::size_t>(state.range(0))));
  ByteArray buffer(wire.size());
  for (auto _ : state) {
    std::memcpy(buffer.data(), wire.data(), wire.size());
    bool ok = Common::DecodeMapped(settings, buffer.data(), buffer.size());
    auto payload = std::make_unique<ByteArray>(buffer.begin() + Common::SOCKET_TCP_HEAD, buffer.end());
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(payload->data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(wire.size()));
}

// Baseline: a new array holding a plain copy of the same packet bytes.
void BM_Memcpy(benchmark::State& state) {
  const ByteArray source = Payload(static_cast<std::size_t>(state.range(0)) + Common::SOCKET_TCP_HEAD);
  for (auto _ : state) {
    ByteArray copy(source.size());
    std::memcpy(copy.data(), source.data(), source.size());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}

}  // namespace

BENCHMARK(BM_EncodePacket)->Arg(0)->Arg(64)->Arg(1024)->Arg(16376);
BENCHMARK(BM_DecodePacket)->Arg(0)->Arg(64)->Arg(1024)->Arg(16376);
BENCHMARK(BM_Memcpy)->Arg(0)->Arg(64)->Arg(1024)->Arg(16376);
