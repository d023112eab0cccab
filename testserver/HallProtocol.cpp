/*
 * Turns raw bytes into steps without keeping state between calls: HallPacketSize judges a head,
 * ReadHallPacket decodes one whole packet, and the caller carries the validated flag from one
 * packet to the next. ReadHallStream does that over a buffer, and stops at a refusal or an
 * incomplete packet.
 */
#include "testserver/HallProtocol.h"

#include "net/tcp/BaseStruct.h"

namespace testserver {

namespace tcp = Narvo::Net::TCP;

namespace {

// The block holds the key as 64 units of two bytes, low byte first, padded with zeros. A key "AB"
// must arrive as 65, 0, 66, 0 and then 124 zero bytes.
bool KeyMatches(const std::string& key, const std::vector<std::uint8_t>& block) {
  if (block.size() != tcp::BaseStruct::TCP_Validate::SIZE) return false;
  for (std::size_t i = 0; i < 64; ++i) {
    const std::uint16_t unit = static_cast<std::uint16_t>(block[2 * i] | (block[2 * i + 1] << 8));
    const std::uint16_t want = i < key.size() ? static_cast<std::uint8_t>(key[i]) : 0;
    if (unit != want) return false;
  }
  return true;
}

HallStep Refusal(std::string why) {
  HallStep step;
  step.kind = HallStep::Kind::Refuse;
  step.why = std::move(why);
  return step;
}

}  // namespace

std::size_t HallPacketSize(const std::uint8_t* head, std::string& why) {
  const auto h = tcp::BaseStruct::TCP_Head::Read(head);
  const std::size_t size = h.CmdInfo.m_wPacketSize;
  // The client maps every packet and never encrypts or compresses.
  if (h.CmdInfo.m_cbDataKind != tcp::Common::DK_MAPPED) {
    why = "a packet of an unknown kind";
    return 0;
  }
  // The lower bound lets callers subtract the head's size without wrapping below zero, and
  // guarantees that ReadHallStream moves forward with each packet.
  if (size < tcp::Common::SOCKET_TCP_HEAD || size > tcp::Common::SOCKET_TCP_BUFFER) {
    why = "a packet size out of range";
    return 0;
  }
  return size;
}

HallStep ReadHallPacket(const tcp::TCPSettings& settings, std::vector<std::uint8_t>& packet, bool validated) {
  if (packet.size() < tcp::Common::SOCKET_TCP_HEAD) return Refusal("a packet shorter than its head");
  // Must come before the command and payload are read, since both are still mapped until this call
  // has decoded them in place.
  if (!tcp::Common::DecodeMapped(settings, packet.data(), packet.size())) return Refusal("a bad check code");
  const auto head = tcp::BaseStruct::TCP_Head::Read(packet.data());
  HallStep step;
  step.packet.mainID = head.CommandInfo.m_wMainCmdID;
  step.packet.subID = head.CommandInfo.m_wSubCmdID;
  step.packet.payload.assign(packet.begin() + tcp::Common::SOCKET_TCP_HEAD, packet.end());
  const HallPacket& p = step.packet;
  if (!validated) {
    if (p.mainID != tcp::Common::MDM_KN_COMMAND || p.subID != tcp::Common::SUB_KN_VALIDATE_SOCKET ||
        !KeyMatches(settings.szValidateKey, p.payload))
      return Refusal("no valid validation block");
    step.kind = HallStep::Kind::Validated;
    return step;
  }
  // Once the peer is validated, a further validation block is an ordinary packet.
  step.kind = p.mainID == tcp::Common::MDM_KN_COMMAND && p.subID == tcp::Common::SUB_KN_DETECT_SOCKET
                  ? HallStep::Kind::Heartbeat
                  : HallStep::Kind::Packet;
  return step;
}

std::vector<HallStep> ReadHallStream(const tcp::TCPSettings& settings, const std::uint8_t* data,
                                     std::size_t size) {
  std::vector<HallStep> steps;
  bool validated = false;
  std::size_t pos = 0;
  // The subtraction cannot wrap: pos grows by a length only after that many bytes were found to
  // remain.
  while (size - pos >= tcp::Common::SOCKET_TCP_HEAD) {
    std::string why;
    const std::size_t length = HallPacketSize(data + pos, why);
    if (length == 0) {
      steps.push_back(Refusal(std::move(why)));
      break;
    }
    if (size - pos < length) break;  // the peer has not sent the rest yet
    std::vector<std::uint8_t> packet(data + pos, data + pos + length);
    pos += length;
    steps.push_back(ReadHallPacket(settings, packet, validated));
    if (steps.back().kind == HallStep::Kind::Refuse) break;
    // A first packet that is not refused can only have been the validation block, so any accepted
    // step proves the peer validated.
    validated = true;
  }
  return steps;
}

}  // namespace testserver
