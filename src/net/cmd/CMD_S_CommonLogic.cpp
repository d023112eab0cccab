/*
 * Parses the ping and keeps its raw payload, so that the answer can repeat it byte for byte.
 */
#include "net/cmd/CMD_S_CommonLogic.h"

bool CMD_S_Ping::Bytes2Value(std::span<const std::uint8_t> bytes, std::size_t startIndex) {
  // A failed parse returns before mReceived is touched, so an earlier payload stays.
  if (!ZR_NetRecord<CMD_S_Ping>::Bytes2Value(bytes, startIndex)) return false;
  // Copied, because a span does not own its bytes.
  mReceived = ZR_NetBytes(bytes.begin() + static_cast<std::ptrdiff_t>(startIndex), bytes.end());
  return true;
}

ZR_NetBytes CMD_S_Ping::EchoBytes() const {
  if (mReceived) return *mReceived;
  return ToBytes().value_or(ZR_NetBytes{});
}
