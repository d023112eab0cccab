#pragma once
// One message of the room dispatch test: its ids, its payload and the calls it must cause.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tcptest {

struct Row {
  std::uint16_t mainID, subID;
  std::vector<std::uint8_t> payload;
  std::vector<std::string> calls;  // what the message must cause, in order
};

template <class T>
Row R(std::uint16_t mainID, std::uint16_t subID, std::vector<std::string> calls, T record = T{}) {
  auto bytes = record.ToBytes();
  EXPECT_TRUE(bytes.has_value()) << mainID << "/" << subID;
  return Row{mainID, subID, bytes.value_or(std::vector<std::uint8_t>{}), std::move(calls)};
}
inline Row Empty(std::uint16_t mainID, std::uint16_t subID, std::vector<std::string> calls,
                 std::vector<std::uint8_t> payload = {}) {
  return Row{mainID, subID, std::move(payload), std::move(calls)};
}

// The rows of the special plays (boss summon to the mysterious box), the fish and game-stage
// records, the syncs, the controls, the matches and the mutual records, in protocol order.
std::vector<Row> SpecialPlayAndMatchRows();

}  // namespace tcptest
