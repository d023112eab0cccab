#pragma once
// Constants of the TCP kit, the byte maps and validation key shared with the server, and
// the framing of one packet (head, send map, check code) in both directions.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Narvo::Net::TCP {

using ByteArray = std::vector<std::uint8_t>;

// Settings the client and the server must hold identically: the send map (a permutation of
// the 256 byte values), its inverse, and the 36-character validation key in GUID form.
struct TCPSettings {
  std::array<std::uint8_t, 256> g_SendByteMap{};
  std::array<std::uint8_t, 256> g_RecvByteMap{};
  std::string szValidateKey;

  // Reads {"SendByteMap": [256], "RecvByteMap": [256], "ValidateKey": "..."}; every value is
  // checked (a permutation, its exact inverse, 8-4-4-4-12 hexadecimal digits).
  static std::optional<TCPSettings> Parse(std::string_view json, std::string* error = nullptr);
  static std::optional<TCPSettings> LoadFile(const std::string& path, std::string* error = nullptr);
  // The settings file is JSON in this layout (used by tools that write one).
  std::string ToJson() const;
};

class Common {
 public:
  static constexpr std::uint16_t INVALID_SOCKET_ID = 65535;
  static constexpr std::size_t SOCKET_TCP_BUFFER = 16384;
  static constexpr std::size_t SOCKET_TCP_HEAD = 8;
  static constexpr std::size_t SOCKET_TCP_PACKET = SOCKET_TCP_BUFFER - SOCKET_TCP_HEAD;

  static constexpr std::uint8_t DK_MAPPED = 1;
  static constexpr std::uint8_t DK_ENCRYPT = 2;
  static constexpr std::uint8_t DK_COMPRESS = 4;

  static constexpr std::uint8_t SHUT_REASON_INSIDE = 0;
  static constexpr std::uint8_t SHUT_REASON_NORMAL = 1;
  static constexpr std::uint8_t SHUT_REASON_REMOTE = 2;
  static constexpr std::uint8_t SHUT_REASON_TIME_OUT = 3;
  static constexpr std::uint8_t SHUT_REASON_EXCEPTION = 4;

  static constexpr std::uint8_t SOCKET_STATUS_IDLE = 0;
  static constexpr std::uint8_t SOCKET_STATUS_WAIT = 1;
  static constexpr std::uint8_t SOCKET_STATUS_CONNECT = 2;

  static constexpr std::int32_t CONNECT_SUCCESS = 0;
  static constexpr std::int32_t CONNECT_FAILURE = 1;
  static constexpr std::int32_t CONNECT_EXCEPTION = 2;
  static constexpr std::int32_t CONNECT_PROXY_FAILURE = 3;
  static constexpr std::int32_t CONNECT_PROXY_USER_INVALID = 4;

  static constexpr std::uint16_t MDM_KN_COMMAND = 0;
  static constexpr std::uint16_t SUB_KN_DETECT_SOCKET = 1;
  static constexpr std::uint16_t SUB_KN_VALIDATE_SOCKET = 2;

  // Name of the settings file inside the configuration folder.
  static constexpr const char* SETTINGS_FILE = "config/tcp.json";

  // The settings in force; null until loaded. Main thread only: each socket keeps the
  // settings it was connected with, so I/O threads never read this.
  static const std::shared_ptr<const TCPSettings>& Settings();
  static void SetSettings(std::shared_ptr<const TCPSettings> settings);
  // Loads and installs the settings file; false (settings unchanged) when it is missing or bad.
  static bool LoadSettings(const std::string& path);
  // The settings file beside the running program ("config/tcp.json" in its folder).
  static std::string DefaultSettingsPath();

  // Frames one packet: head with DK_MAPPED, bytes 4.. through the send map, check code.
  // The payload must not exceed SOCKET_TCP_PACKET bytes (returns an empty array if it does).
  static ByteArray EncodePacket(const TCPSettings& settings, std::uint16_t mainCmdID, std::uint16_t subCmdID,
                                std::span<const std::uint8_t> payload);
  // Undoes the map over bytes 4..size-1 in place; true when the check code cancels their sum.
  static bool DecodeMapped(const TCPSettings& settings, std::uint8_t* packet, std::size_t size);

  // Takes the complete packets at the front of a received stream, buffer[0..size): each is
  // unmapped, checked and handed to onPacket with its ids and payload (valid for the call
  // only); the bytes of an incomplete last packet move to the front and size becomes their
  // count. False, with the reason in error, at a packet whose size is below the head or
  // above SOCKET_TCP_BUFFER, that is compressed, or whose check code fails: the stream
  // cannot be read on and the connection must close.
  using PacketHandler = std::function<void(std::uint16_t mainCmdID, std::uint16_t subCmdID,
                                           std::span<const std::uint8_t> payload)>;
  static bool SplitPackets(const TCPSettings& settings, std::uint8_t* buffer, std::size_t& size,
                           const PacketHandler& onPacket, std::string* error = nullptr);
};

}  // namespace Narvo::Net::TCP
