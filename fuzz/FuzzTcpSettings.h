#pragma once
// The byte maps and key the TCP harnesses frame with: the shared settings file where it is
// at hand, else any permutation (the harnesses need only a consistent pair of maps).

#include "net/tcp/Common.h"

inline const Narvo::Net::TCP::TCPSettings& FuzzTcpSettings() {
  using Narvo::Net::TCP::TCPSettings;
  static const TCPSettings settings = [] {
    if (auto s = TCPSettings::LoadFile(FUZZ_SOURCE_DIR "/assets/config/tcp.json")) return *s;
    TCPSettings s;
    for (int i = 0; i < 256; ++i) s.g_SendByteMap[i] = static_cast<std::uint8_t>(i * 167 + 13);
    for (int i = 0; i < 256; ++i) s.g_RecvByteMap[s.g_SendByteMap[i]] = static_cast<std::uint8_t>(i);
    s.szValidateKey = "00000000-0000-0000-0000-000000000000";
    return s;
  }();
  return settings;
}
