#include "net/cmd/CMD_S_BossSummon.h"

int CMD_S_GetSpecialPlay::DiceNumber() const {
  // The magnitude in unsigned arithmetic, so the most negative start time has one too.
  const auto u = static_cast<std::uint64_t>(lStartTime);
  const std::uint64_t magnitude = lStartTime < 0 ? 0 - u : u;
  return static_cast<int>(magnitude % 6) + 1;
}

std::int32_t CMD_S_GetSpecialPlay::BoxOpenSeconds() const {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(lSpecialPlayParam)));
}
