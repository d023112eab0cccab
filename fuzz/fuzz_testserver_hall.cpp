// The test server's hall reading what a peer sends: the heads' checks, the unmapping and
// check codes, the validation block first, heartbeat answers and the recorded packets. In
// the first mode the bytes go in as they stand; in the second the harness frames packets
// with the client's encoder behind a right validation block, so that they pass their
// check codes, and what the hall records is compared with what was sent.

#include <vector>

#include "FuzzInput.h"
#include "FuzzTcpSettings.h"
#include "net/tcp/BaseStruct.h"
#include "net/tcp/Common.h"
#include "testserver/HallProtocol.h"

using Narvo::Net::TCP::ByteArray;
using Narvo::Net::TCP::Common;
using Narvo::Net::TCP::TCPSettings;
using testserver::HallStep;

namespace {

const TCPSettings& Settings() { return FuzzTcpSettings(); }

ByteArray ValidationPacket() {
  ByteArray block(Narvo::Net::TCP::BaseStruct::TCP_Validate::SIZE, 0);
  const std::string& key = Settings().szValidateKey;
  for (std::size_t i = 0; i < key.size() && i < 64; ++i) block[2 * i] = static_cast<std::uint8_t>(key[i]);
  return Common::EncodePacket(Settings(), Common::MDM_KN_COMMAND, Common::SUB_KN_VALIDATE_SOCKET, block);
}

// What holds for any input: a refusal only last, validation only first, payloads within a
// packet, and no more packets than the bytes can frame.
void CheckSteps(const std::vector<HallStep>& steps, std::size_t size) {
  FUZZ_CHECK(steps.size() <= size / Common::SOCKET_TCP_HEAD + 1);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const HallStep& s = steps[i];
    if (s.kind == HallStep::Kind::Refuse) {
      FUZZ_CHECK(i + 1 == steps.size());
      FUZZ_CHECK(!s.why.empty());
    }
    if (s.kind == HallStep::Kind::Validated) FUZZ_CHECK(i == 0);
    if (i == 0) FUZZ_CHECK(s.kind == HallStep::Kind::Validated || s.kind == HallStep::Kind::Refuse);
    FUZZ_CHECK(s.packet.payload.size() <= Common::SOCKET_TCP_PACKET);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  if (in.Byte() % 2 == 0) {
    auto rest = in.Rest();
    CheckSteps(testserver::ReadHallStream(Settings(), rest.data(), rest.size()), rest.size());
    return 0;
  }
  // Framed by the harness: [main u16][sub u16][length u16][payload]... after the block.
  struct Sent {
    std::uint16_t main;
    std::uint16_t sub;
    ByteArray payload;
  };
  std::vector<Sent> sent;
  ByteArray stream = ValidationPacket();
  while (!in.Empty() && sent.size() < 64) {
    Sent p;
    p.main = in.U16();
    p.sub = in.U16();
    auto payload = in.Take(in.U16() % (Common::SOCKET_TCP_PACKET + 1));
    p.payload.assign(payload.begin(), payload.end());
    const ByteArray framed = Common::EncodePacket(Settings(), p.main, p.sub, p.payload);
    stream.insert(stream.end(), framed.begin(), framed.end());
    sent.push_back(std::move(p));
  }
  const auto steps = testserver::ReadHallStream(Settings(), stream.data(), stream.size());
  CheckSteps(steps, stream.size());
  FUZZ_CHECK(steps.size() == sent.size() + 1);
  FUZZ_CHECK(steps[0].kind == HallStep::Kind::Validated);
  for (std::size_t i = 0; i < sent.size(); ++i) {
    const HallStep& s = steps[i + 1];
    const bool beat = sent[i].main == Common::MDM_KN_COMMAND && sent[i].sub == Common::SUB_KN_DETECT_SOCKET;
    FUZZ_CHECK(s.kind == (beat ? HallStep::Kind::Heartbeat : HallStep::Kind::Packet));
    FUZZ_CHECK(s.packet.mainID == sent[i].main && s.packet.subID == sent[i].sub);
    FUZZ_CHECK(s.packet.payload == sent[i].payload);
  }
  return 0;
}
