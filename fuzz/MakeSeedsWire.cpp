// Seeds of the TCP stream and of the wire records.

#include "MakeSeeds.h"

#include <string>
#include <tuple>

#include "WireRecordList.h"
#include "net/tcp/BaseStruct.h"
#include "net/tcp/Common.h"

namespace seeds {

using Narvo::Net::TCP::Common;

void TcpStream() {
  auto settings = Narvo::Net::TCP::TCPSettings::LoadFile(FUZZ_SOURCE_DIR "/assets/config/tcp.json");
  if (!settings) return;
  Narvo::Net::TCP::BaseStruct::TCP_Validate validate;
  for (std::size_t i = 0; i < settings->szValidateKey.size(); ++i)
    validate.szValidateKey[i] = static_cast<char16_t>(settings->szValidateKey[i]);
  Bytes block(Narvo::Net::TCP::BaseStruct::TCP_Validate::SIZE);
  validate.Write(block.data());
  CMD_S_Fire fire;
  fire.wChair = 2;
  fire.lCurFishCoin = 123456;
  fire.iCannonLevel = 10;
  const Bytes fireBytes = *fire.ToBytes();
  Bytes stream;
  Append(stream, Common::EncodePacket(*settings, 0, 2, block));
  Append(stream, Common::EncodePacket(*settings, 0, 1, {}));
  Append(stream, Common::EncodePacket(*settings, 200, 200, fireBytes));
  // The hall as a peer feeds it: validation, heartbeat answer, a room packet and a
  // kick-out; a command before any validation; and the harness-framed form.
  Bytes hall{0};
  Append(hall, stream);
  Append(hall, Common::EncodePacket(*settings, 300, 103, Bytes{4, 3, 2, 1}));
  Write("fuzz_testserver_hall", "stream", hall);
  Bytes first{0};
  Append(first, Common::EncodePacket(*settings, 300, 103, Bytes{4, 3, 2, 1}));
  Write("fuzz_testserver_hall", "command_first", first);
  Bytes hallFramed{1};
  for (std::uint16_t v : {0, 1, 0, 300, 103, 4}) Put16(hallFramed, v);
  Append(hallFramed, Bytes{4, 3, 2, 1});
  Write("fuzz_testserver_hall", "framed", hallFramed);
  // Raw streams: whole, and cut into reads of 1, 7, 100 and 3 bytes.
  Bytes whole{0, 0};
  Append(whole, stream);
  Write("fuzz_tcp_stream", "stream_whole", whole);
  Bytes cut{0, 4};
  for (std::uint16_t n : {1, 7, 100, 3}) Put16(cut, static_cast<std::uint16_t>(n - 1));
  Append(cut, stream);
  Write("fuzz_tcp_stream", "stream_cut", cut);
  // Sizes the socket refuses: 7 and 16385.
  for (std::uint16_t size : {7, 16385}) {
    Bytes bad{0, 0, 1, 0};
    Put16(bad, size);
    Append(bad, Bytes(8, 0));
    Write("fuzz_tcp_stream", "stream_size_" + std::to_string(size), bad);
  }
  // Framed by the harness: three packets, then the same with a byte flipped.
  Bytes framed{1, 1, 0, 0xFF, 0xFF, 0};
  for (auto [main, sub, payload] :
       {std::tuple<std::uint16_t, std::uint16_t, Bytes>{0, 2, block}, {0, 1, {}}, {200, 200, fireBytes}}) {
    Put16(framed, main);
    Put16(framed, sub);
    Put16(framed, static_cast<std::uint16_t>(payload.size()));
    Append(framed, payload);
  }
  Write("fuzz_tcp_stream", "framed", framed);
  // The longest packet, twice, cut into reads that fill the receive buffer.
  Bytes full{1, 2};
  Put16(full, 16383);
  Put16(full, 9000);
  Put16(full, 0xFFFF);
  full.push_back(0);
  for (int k = 0; k < 2; ++k) {
    Put16(full, 200);
    Put16(full, 301);
    Put16(full, static_cast<std::uint16_t>(Common::SOCKET_TCP_PACKET));
    for (std::size_t n = 0; n < Common::SOCKET_TCP_PACKET; ++n)
      full.push_back(static_cast<std::uint8_t>(n * 7));
  }
  Write("fuzz_tcp_stream", "framed_full", full);
  framed[3] = 140;
  framed[4] = 0;
  framed[5] = 0x10;
  Write("fuzz_tcp_stream", "framed_flipped", framed);
}

void WireRecords() {
  std::size_t i = 0;
#define R(T)                                                      \
  {                                                               \
    Bytes seed = Index(i);                                        \
    seed.push_back(0);                                            \
    Append(seed, T{}.ToBytes().value_or(Bytes{}));                \
    Write("fuzz_wire_records", std::to_string(i) + "_" #T, seed); \
    ++i;                                                          \
  }
  FUZZ_WIRE_RECORDS(R)
#undef R
}

}  // namespace seeds
