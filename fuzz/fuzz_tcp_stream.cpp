// The TCP stream as a room or hall socket receives it: the input chooses where the stream
// is cut into reads; every read lands in a receive buffer of the socket's size and the
// complete packets are split off, unmapped and checked. In the second mode the harness
// frames the packets itself, so the mapped payloads pass their check codes and the
// reassembly can be compared with what was sent.

#include <cstring>
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "FuzzTcpSettings.h"
#include "net/tcp/Common.h"

using Narvo::Net::TCP::ByteArray;
using Narvo::Net::TCP::Common;
using Narvo::Net::TCP::TCPSettings;

namespace {

const TCPSettings& Settings() { return FuzzTcpSettings(); }

struct Packet {
  std::uint16_t main;
  std::uint16_t sub;
  ByteArray payload;
  bool operator==(const Packet&) const = default;
};

// Feeds the stream in reads of the chosen lengths, as the socket's receive loop does.
bool Receive(FuzzInput& cuts, const ByteArray& stream, std::vector<Packet>& got) {
  auto buffer = std::make_unique<std::uint8_t[]>(Common::SOCKET_TCP_BUFFER);
  std::size_t held = 0;
  std::size_t pos = 0;
  while (pos < stream.size()) {
    const std::size_t room = Common::SOCKET_TCP_BUFFER - held;
    FUZZ_CHECK(room > 0);  // the buffer never fills without a complete packet in it
    std::size_t n = 1 + cuts.U16() % room;
    if (n > stream.size() - pos) n = stream.size() - pos;
    std::memcpy(buffer.get() + held, stream.data() + pos, n);
    pos += n;
    held += n;
    const bool ok = Common::SplitPackets(
        Settings(), buffer.get(), held,
        [&](std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> payload) {
          FUZZ_CHECK(payload.size() <= Common::SOCKET_TCP_PACKET);
          got.push_back({main, sub, ByteArray(payload.begin(), payload.end())});
        });
    if (!ok) {
      FUZZ_CHECK(held == 0);
      return false;
    }
    FUZZ_CHECK(held < Common::SOCKET_TCP_BUFFER);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::uint8_t mode = in.Byte();
  // The cut lengths come from a separate part of the input, so the stream stays intact.
  const std::size_t cutBytes = 2 * (in.Byte() % 32);
  auto cutSpan = in.Take(cutBytes);
  FuzzInput cuts(cutSpan.data(), cutSpan.size());

  std::vector<Packet> got;
  if (mode % 2 == 0) {
    auto rest = in.Rest();
    Receive(cuts, ByteArray(rest.begin(), rest.end()), got);
    return 0;
  }
  // Framed by the harness: [main u16][sub u16][length u16][payload]..., then one byte may
  // be flipped.
  std::vector<Packet> sent;
  ByteArray stream;
  const std::uint16_t flipAt = in.U16();
  const std::uint8_t flipBits = in.Byte();
  while (!in.Empty() && sent.size() < 64) {
    Packet p;
    p.main = in.U16();
    p.sub = in.U16();
    auto payload = in.Take(in.U16() % (Common::SOCKET_TCP_PACKET + 1));
    p.payload.assign(payload.begin(), payload.end());
    ByteArray framed = Common::EncodePacket(Settings(), p.main, p.sub, p.payload);
    FUZZ_CHECK(framed.size() == p.payload.size() + Common::SOCKET_TCP_HEAD);
    stream.insert(stream.end(), framed.begin(), framed.end());
    sent.push_back(std::move(p));
  }
  const bool flipped = flipBits != 0 && flipAt < stream.size();
  if (flipped) stream[flipAt] ^= flipBits;
  const bool ok = Receive(cuts, stream, got);
  if (!flipped) {
    FUZZ_CHECK(ok);
    FUZZ_CHECK(got == sent);
  } else {
    // The packets before the damaged one come through as they were sent.
    std::size_t intact = 0;
    for (std::size_t end = 0; intact < sent.size(); ++intact) {
      end += sent[intact].payload.size() + Common::SOCKET_TCP_HEAD;
      if (end > flipAt) break;
    }
    FUZZ_CHECK(got.size() >= intact);
    for (std::size_t i = 0; i < intact; ++i) FUZZ_CHECK(got[i] == sent[i]);
  }
  return 0;
}
