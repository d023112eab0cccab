// Every wire record's reader, the record chosen by the input's first two bytes and the
// rest being the payload, as the socket managers parse what the hall and room servers send
// (client records too: the test server reads those). A record that reads must write bytes
// that read back to the same record, since the test server answers with the same records.

#include <memory>
#include <optional>

#include "FuzzInput.h"
#include "WireRecordList.h"
#include "net/tcp/Common.h"

namespace {

template <class T>
void Read(std::span<const std::uint8_t> payload, std::size_t startIndex) {
  T record;
  const bool fits = record.Bytes2Value(payload, startIndex);
  if (startIndex > payload.size()) FUZZ_CHECK(!fits);
  if (!fits) return;
  const std::optional<ZR_NetBytes> bytes = record.ToBytes();
  FUZZ_CHECK(bytes.has_value());
  T again;
  FUZZ_CHECK(again.Bytes2Value(*bytes, 0));
  const std::optional<ZR_NetBytes> bytesAgain = again.ToBytes();
  FUZZ_CHECK(bytesAgain.has_value());
  FUZZ_CHECK(*bytesAgain == *bytes);
}

using Reader = void (*)(std::span<const std::uint8_t>, std::size_t);

#define R(T) &Read<T>,
const Reader kReaders[] = {FUZZ_WIRE_RECORDS(R)};
#undef R

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::size_t which = in.Pick(std::size(kReaders));
  // Mostly 0, as the managers read; sometimes past the start or past the end.
  const std::uint8_t start = in.Byte();
  const std::size_t startIndex = start < 0xF0 ? 0 : start - 0xF0;
  // No payload is longer than a packet can carry.
  auto payload = in.Take(Narvo::Net::TCP::Common::SOCKET_TCP_PACKET);
  kReaders[which](payload, startIndex);
  return 0;
}
