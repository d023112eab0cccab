#pragma once
// What the hall server makes of the bytes a peer sends, without the sockets: the head's
// checks, the unmapping and check code, the validation block first, heartbeat answers and
// the packets to record. The session feeds it packet by packet; ReadStream walks a whole
// byte stream the same way (for the tests and the fuzzer).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/tcp/Common.h"

namespace testserver {

// One packet a validated peer sent, unmapped.
struct HallPacket {
  std::uint16_t mainID = 0;
  std::uint16_t subID = 0;
  std::vector<std::uint8_t> payload;
};

struct HallStep {
  enum class Kind { Refuse, Validated, Heartbeat, Packet };
  Kind kind = Kind::Refuse;
  std::string why;    // for Refuse: the reason logged
  HallPacket packet;  // for Packet
};

// The size of the packet whose 8-byte head this is, or 0 with the reason to refuse it.
std::size_t HallPacketSize(const std::uint8_t* head, std::string& why);

// One whole packet (its head announced its size). Unmaps it in place. `validated` says
// whether the peer has sent its validation block yet.
HallStep ReadHallPacket(const Narvo::Net::TCP::TCPSettings& settings, std::vector<std::uint8_t>& packet,
                        bool validated);

// The steps a peer sending exactly these bytes gets, up to the first refusal (which ends
// the connection) or the last complete packet.
std::vector<HallStep> ReadHallStream(const Narvo::Net::TCP::TCPSettings& settings, const std::uint8_t* data,
                                     std::size_t size);

}  // namespace testserver
