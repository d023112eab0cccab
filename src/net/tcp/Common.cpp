/*
 * Loads and checks the shared TCP settings, and turns payloads into framed packets and received
 * bytes back into packets. LoadSettings parses a file and installs the result in one process-wide
 * slot only if every check passes. EncodePacket and DecodeMapped mirror each other around the two
 * byte maps and the check code, and SplitPackets applies the decoding to each complete mapped
 * packet in a stream buffer.
 */
#include "net/tcp/Common.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "foundation/GLOBAL.h"
#include "engine/Registry.h"
#include "net/tcp/BaseStruct.h"

namespace Narvo::Net::TCP {

namespace {

std::shared_ptr<const TCPSettings>& SettingsSlot() {
  static std::shared_ptr<const TCPSettings> slot = [] {
    // The reset lambda calls SettingsSlot itself, so it must not run until this static is
    // initialised; re-entering the initialisation would be undefined behaviour.
    engine::Registry::AddReset("Narvo::Net::TCP::Common::Settings", [] { SettingsSlot().reset(); });
    return std::shared_ptr<const TCPSettings>();
  }();
  return slot;
}

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool ReadMap(const nlohmann::json& doc, const char* key, std::array<std::uint8_t, 256>& out,
             std::string* error) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_array() || it->size() != 256)
    return Fail(error, std::string(key) + " must be an array of 256 byte values");
  for (std::size_t i = 0; i < 256; ++i) {
    const auto& v = (*it)[i];
    // A fraction such as 20.0 is refused because it is not stored as an integer. The range is
    // tested on 64 bits, before the narrowing cast could turn 256 into 0.
    if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > 255)
      return Fail(error, std::string(key) + "[" + std::to_string(i) + "] is not a byte value");
    out[i] = static_cast<std::uint8_t>(v.get<std::int64_t>());
  }
  return true;
}

bool IsGuidText(const std::string& s) {
  if (s.size() != 36) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    // Hyphen positions of 8-4-4-4-12 digits: 8, then 8+1+4 = 13, 18 and 23.
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<TCPSettings> TCPSettings::Parse(std::string_view json, std::string* error) {
  // The last argument turns parse exceptions off; bad text yields a discarded value instead.
  auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Fail(error, "not a JSON object");
    return std::nullopt;
  }
  TCPSettings s;
  if (!ReadMap(doc, "SendByteMap", s.g_SendByteMap, error)) return std::nullopt;
  if (!ReadMap(doc, "RecvByteMap", s.g_RecvByteMap, error)) return std::nullopt;
  // 256 entries without a repeat must cover all 256 byte values, so no two bytes are sent as the
  // same one.
  std::array<bool, 256> seen{};
  for (std::uint8_t v : s.g_SendByteMap) {
    if (seen[v]) {
      Fail(error, "SendByteMap is not a permutation");
      return std::nullopt;
    }
    seen[v] = true;
  }
  for (int b = 0; b < 256; ++b) {
    // If byte 5 is sent as 9, entry 9 of RecvByteMap must be 5.
    if (s.g_RecvByteMap[s.g_SendByteMap[b]] != b) {
      Fail(error, "RecvByteMap is not the inverse of SendByteMap");
      return std::nullopt;
    }
  }
  auto key = doc.find("ValidateKey");
  if (key == doc.end() || !key->is_string() || !IsGuidText(key->get<std::string>())) {
    Fail(error, "ValidateKey must be 36 characters in GUID form");
    return std::nullopt;
  }
  s.szValidateKey = key->get<std::string>();
  return s;
}

std::optional<TCPSettings> TCPSettings::LoadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Fail(error, "cannot open " + path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  auto s = Parse(text.str(), &why);
  if (!s) Fail(error, path + ": " + why);
  return s;
}

std::string TCPSettings::ToJson() const {
  nlohmann::ordered_json doc;
  doc["SendByteMap"] = g_SendByteMap;
  doc["RecvByteMap"] = g_RecvByteMap;
  doc["ValidateKey"] = szValidateKey;
  return doc.dump();
}

const std::shared_ptr<const TCPSettings>& Common::Settings() { return SettingsSlot(); }

// Replaces the pointer, not the object: whoever holds a copy of the old shared_ptr keeps the old
// settings unchanged.
void Common::SetSettings(std::shared_ptr<const TCPSettings> settings) {
  SettingsSlot() = std::move(settings);
}

bool Common::LoadSettings(const std::string& path) {
  std::string error;
  auto s = TCPSettings::LoadFile(path, &error);
  if (!s) {
    GLOBAL::LogError("TCP settings not loaded: " + error);
    return false;
  }
  SetSettings(std::make_shared<const TCPSettings>(std::move(*s)));
  return true;
}

std::string Common::DefaultSettingsPath() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without the link the relative path is returned, which resolves against the working directory.
  if (ec) return SETTINGS_FILE;
  return (exe.parent_path() / SETTINGS_FILE).string();
}

ByteArray Common::EncodePacket(const TCPSettings& settings, std::uint16_t mainCmdID, std::uint16_t subCmdID,
                               std::span<const std::uint8_t> payload) {
  if (payload.size() > SOCKET_TCP_PACKET) return {};
  const std::size_t size = payload.size() + SOCKET_TCP_HEAD;
  ByteArray packet(size);
  if (!payload.empty()) std::memcpy(packet.data() + SOCKET_TCP_HEAD, payload.data(), payload.size());
  BaseStruct::TCP_Head head;
  head.CmdInfo.m_wPacketSize = static_cast<std::uint16_t>(size);
  head.CommandInfo.m_wMainCmdID = mainCmdID;
  head.CommandInfo.m_wSubCmdID = subCmdID;
  head.Write(packet.data());
  std::uint8_t sum = 0;
  std::uint8_t* p = packet.data();
  const auto& map = settings.g_SendByteMap;
  // Starts at 4 because the receiver needs the kind, check code and size before it can unmap
  // anything. The sum is taken over the plain bytes. Ids 1 and 2 with payload {250} give
  // 1+0+2+0+250 = 253, so the check code is 3 and the total wraps to 0.
  for (std::size_t i = 4; i < size; ++i) {
    sum = static_cast<std::uint8_t>(sum + p[i]);
    p[i] = map[p[i]];
  }
  p[1] = static_cast<std::uint8_t>(-sum);
  p[0] |= DK_MAPPED;
  return packet;
}

bool Common::DecodeMapped(const TCPSettings& settings, std::uint8_t* packet, std::size_t size) {
  // Starting from the check code makes the total wrap to 0 on a match, as in 3 + 253 = 256. Each
  // byte is unmapped before it is added, since the sender summed plain values.
  std::uint8_t sum = packet[1];
  const auto& map = settings.g_RecvByteMap;
  for (std::size_t i = 4; i < size; ++i) {
    packet[i] = map[packet[i]];
    sum = static_cast<std::uint8_t>(sum + packet[i]);
  }
  return sum == 0;
}

bool Common::SplitPackets(const TCPSettings& settings, std::uint8_t* buffer, std::size_t& size,
                          const PacketHandler& onPacket, std::string* error) {
  std::size_t start = 0;
  bool ok = true;
  while (size - start >= SOCKET_TCP_HEAD) {
    std::uint8_t* packet = buffer + start;
    const std::size_t packetSize = BaseStruct::TCP_Head::Read(packet).CmdInfo.m_wPacketSize;
    if (packetSize < SOCKET_TCP_HEAD || packetSize > SOCKET_TCP_BUFFER) {
      ok = Fail(error, "packetSize < Common.SOCKET_TCP_HEAD || packetSize > Common.SOCKET_TCP_BUFFER");
      break;
    }
    // Must come before decoding: the partial packet stays mapped and is decoded once, when the
    // rest has arrived.
    if (size - start < packetSize) break;
    const std::uint8_t dataKind = packet[0];
    if (dataKind & DK_COMPRESS) {
      ok = Fail(error, "DK_COMPRESS packet");
      break;
    }
    if ((dataKind & DK_MAPPED) && !DecodeMapped(settings, packet, packetSize)) {
      ok = Fail(error, "DK_MAPPED cbCheckCode != 0");
      break;
    }
    // The head is read again because the ids at bytes 4 to 7 were still mapped the first time.
    const BaseStruct::TCP_Head head = BaseStruct::TCP_Head::Read(packet);
    start += packetSize;
    onPacket(head.CommandInfo.m_wMainCmdID, head.CommandInfo.m_wSubCmdID,
             std::span<const std::uint8_t>(packet + SOCKET_TCP_HEAD, packetSize - SOCKET_TCP_HEAD));
  }
  // Packets ahead of the bad one have already been handed over; the rest of the buffer is
  // discarded.
  if (!ok) {
    size = 0;
    return false;
  }
  size -= start;
  // With 30 bytes holding packets of 12 and 20, start is 12 and the 18 left over move to the
  // front. Source and target overlap, hence memmove.
  if (size > 0 && start > 0) std::memmove(buffer, buffer + start, size);
  return true;
}

}  // namespace Narvo::Net::TCP
