#pragma once
// What the TCP tests share: the fixed test byte map, packets built by hand from the
// frame layout (independent of the client's encoder), and a fixture that records every
// callback of the client service.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "net/tcp/ClientService.h"
#include "net/tcp/Common.h"
#include "net_tcp/LoopbackServer.h"
#include "support/EngineTest.h"

namespace tcptest {

namespace tcp = Narvo::Net::TCP;

inline constexpr const char* kTestKey = "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8";

// The test permutation: b -> 7b + 3 (mod 256); 7 is odd, so it is one.
inline std::uint8_t TestMap(std::uint8_t b) { return static_cast<std::uint8_t>(b * 7 + 3); }

inline std::shared_ptr<const tcp::TCPSettings> TestSettings() {
  auto s = std::make_shared<tcp::TCPSettings>();
  for (int b = 0; b < 256; ++b) {
    s->g_SendByteMap[b] = TestMap(static_cast<std::uint8_t>(b));
    s->g_RecvByteMap[TestMap(static_cast<std::uint8_t>(b))] = static_cast<std::uint8_t>(b);
  }
  s->szValidateKey = kTestKey;
  return s;
}

// A packet as the server sends it: mapped with the test map and a correct check code when
// kind has bit 1, otherwise bytes 4.. as they are and the given check code.
inline Bytes ServerPacket(std::uint16_t mainID, std::uint16_t subID, const Bytes& payload = {},
                          std::uint8_t kind = 1, std::optional<std::uint16_t> sizeField = {},
                          std::uint8_t checkDelta = 0) {
  Bytes plain = {static_cast<std::uint8_t>(mainID), static_cast<std::uint8_t>(mainID >> 8),
                 static_cast<std::uint8_t>(subID), static_cast<std::uint8_t>(subID >> 8)};
  plain.insert(plain.end(), payload.begin(), payload.end());
  std::uint8_t sum = 0;
  for (auto b : plain) sum = static_cast<std::uint8_t>(sum + b);
  const std::uint16_t size = sizeField.value_or(static_cast<std::uint16_t>(plain.size() + 4));
  Bytes out = {kind, static_cast<std::uint8_t>(-sum + checkDelta), static_cast<std::uint8_t>(size),
               static_cast<std::uint8_t>(size >> 8)};
  for (auto b : plain) out.push_back((kind & 1) ? TestMap(b) : b);
  return out;
}

// A packet as it left the client, unmapped with the test map; nullopt when the head or the
// check code is wrong.
struct Plain {
  std::uint16_t mainID = 0, subID = 0;
  Bytes payload;
};
inline std::optional<Plain> UnmapClientPacket(const Bytes& packet) {
  if (packet.size() < 8 || packet[0] != 1) return std::nullopt;
  if (static_cast<std::size_t>(packet[2] | (packet[3] << 8)) != packet.size()) return std::nullopt;
  auto settings = TestSettings();
  Bytes plain;
  std::uint8_t sum = packet[1];
  for (std::size_t i = 4; i < packet.size(); ++i) {
    plain.push_back(settings->g_RecvByteMap[packet[i]]);
    sum = static_cast<std::uint8_t>(sum + plain.back());
  }
  if (sum != 0) return std::nullopt;
  Plain p;
  p.mainID = static_cast<std::uint16_t>(plain[0] | (plain[1] << 8));
  p.subID = static_cast<std::uint16_t>(plain[2] | (plain[3] << 8));
  p.payload.assign(plain.begin() + 4, plain.end());
  return p;
}

struct Event {
  enum Kind { Link, Shut, Read };
  Event(Kind k, std::uint16_t socketID, int c, std::uint16_t m = 0, std::uint16_t s = 0)
      : kind(k), id(socketID), code(c), mainID(m), subID(s) {}
  Kind kind;
  std::uint16_t id;
  int code;  // link error code or shut reason
  std::uint16_t mainID, subID;
  bool hasData = false;
  Bytes data;
};

class TcpTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tcp::Common::SetSettings(TestSettings());
  }

  tcp::ClientService& Service() { return tcp::ClientService::Instance(); }

  // Starts the service with callbacks that record into mEvents; onRead runs inside the read
  // callback after recording, when set.
  void StartRecording() {
    ASSERT_TRUE(Service().StartService(
        [this](std::uint16_t id, std::int32_t code) {
          mEvents.emplace_back(Event::Link, id, code);
          if (mOnLink) mOnLink(id, code);
          return true;
        },
        [this](std::uint16_t id, std::uint8_t reason) {
          mEvents.emplace_back(Event::Shut, id, reason);
          return true;
        },
        [this](std::uint16_t id, std::uint16_t mainID, std::uint16_t subID, const tcp::ByteArray* data) {
          Event e(Event::Read, id, 0, mainID, subID);
          e.hasData = data != nullptr;
          if (data) e.data = *data;
          mEvents.push_back(e);
          if (mOnRead) mOnRead(e);
          return true;
        }));
  }

  // Runs the service until pred holds or the wait ends; returns pred's last value.
  bool PumpUntil(const std::function<bool()>& pred, Clock::duration wait = kWait) {
    auto deadline = Clock::now() + wait;
    for (;;) {
      Service().Run();
      if (pred()) return true;
      if (Clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Runs the service for a while without a goal (to show that nothing arrives).
  void PumpFor(Clock::duration span) {
    PumpUntil([] { return false; }, span);
  }

  std::size_t Count(Event::Kind kind) const {
    std::size_t n = 0;
    for (const auto& e : mEvents) n += e.kind == kind;
    return n;
  }
  const Event* Last(Event::Kind kind) const {
    for (auto it = mEvents.rbegin(); it != mEvents.rend(); ++it)
      if (it->kind == kind) return &*it;
    return nullptr;
  }

  // Connects to the loopback server, accepts, waits for the link event and reads the
  // validation block off the wire.
  std::uint16_t ConnectAccepted(std::optional<Connection>& conn) {
    const std::uint16_t id = Service().Connect("127.0.0.1", mServer.Port());
    conn = mServer.Accept();
    EXPECT_TRUE(conn.has_value());
    EXPECT_TRUE(PumpUntil([&] { return Count(Event::Link) > 0; }));
    if (conn) {
      EXPECT_TRUE(conn->ReadExact(136).has_value());
    }
    return id;
  }

  LoopbackServer mServer;
  std::vector<Event> mEvents;
  std::function<void(std::uint16_t, int)> mOnLink;
  std::function<void(const Event&)> mOnRead;
};

}  // namespace tcptest
