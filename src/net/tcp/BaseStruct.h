#pragma once
// Layout structures of the TCP frame. Every multi-byte field is little-endian on the wire.

#include <cstdint>

namespace Narvo::Net::TCP::BaseStruct {

struct TCP_Info {
  std::uint8_t m_cbDataKind = 0;
  std::uint8_t m_cbCheckCode = 0;
  std::uint16_t m_wPacketSize = 0;
};

struct TCP_Command {
  std::uint16_t m_wMainCmdID = 0;
  std::uint16_t m_wSubCmdID = 0;
};

// The 8-byte head of every packet.
struct TCP_Head {
  static constexpr int SIZE = 8;
  TCP_Info CmdInfo;
  TCP_Command CommandInfo;

  // p holds at least SIZE bytes.
  static TCP_Head Read(const std::uint8_t* p) {
    TCP_Head h;
    h.CmdInfo.m_cbDataKind = p[0];
    h.CmdInfo.m_cbCheckCode = p[1];
    h.CmdInfo.m_wPacketSize = static_cast<std::uint16_t>(p[2] | (p[3] << 8));
    h.CommandInfo.m_wMainCmdID = static_cast<std::uint16_t>(p[4] | (p[5] << 8));
    h.CommandInfo.m_wSubCmdID = static_cast<std::uint16_t>(p[6] | (p[7] << 8));
    return h;
  }
  void Write(std::uint8_t* p) const {
    p[0] = CmdInfo.m_cbDataKind;
    p[1] = CmdInfo.m_cbCheckCode;
    p[2] = static_cast<std::uint8_t>(CmdInfo.m_wPacketSize);
    p[3] = static_cast<std::uint8_t>(CmdInfo.m_wPacketSize >> 8);
    p[4] = static_cast<std::uint8_t>(CommandInfo.m_wMainCmdID);
    p[5] = static_cast<std::uint8_t>(CommandInfo.m_wMainCmdID >> 8);
    p[6] = static_cast<std::uint8_t>(CommandInfo.m_wSubCmdID);
    p[7] = static_cast<std::uint8_t>(CommandInfo.m_wSubCmdID >> 8);
  }
};

// The validation block the client sends first: 64 UTF-16 code units, zero-padded.
struct TCP_Validate {
  static constexpr int SIZE = 128;
  char16_t szValidateKey[64] = {};

  // Writes the key as UTF-16LE into p (SIZE bytes).
  void Write(std::uint8_t* p) const {
    for (int i = 0; i < 64; ++i) {
      p[2 * i] = static_cast<std::uint8_t>(szValidateKey[i]);
      p[2 * i + 1] = static_cast<std::uint8_t>(szValidateKey[i] >> 8);
    }
  }
};

}  // namespace Narvo::Net::TCP::BaseStruct
