// The network manager's per-socket handlers over a real loopback connection, its start-up
// (settings file, service) and its shutdown.

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "net/tcp/NetworkManager.h"
#include "net_tcp/TcpFixture.h"

namespace tcptest {
namespace {

using tcp::Common;

// Drives the manager singleton by hand: the tests call Update themselves and watch the counters
// that the registered handlers raise.
class NetworkManagerTest : public TcpTest {
 protected:
  NetworkManager& Manager() { return NetworkManager::Instance(); }

  // Counts the callbacks of one socket and keeps the last code of each kind; -1 means none has
  // come yet.
  struct Handlers {
    int links = 0, shuts = 0, reads = 0;
    int lastLink = -1, lastShut = -1;
  };
  // The handlers hold h by reference, so h must outlive every Update that may still call them.
  std::uint16_t Connect(Handlers& h, const std::string& ip = "127.0.0.1") {
    return Manager().Connect(
        ip, mServer.Port(),
        [&h](std::uint16_t, std::int32_t code) {
          ++h.links;
          h.lastLink = code;
          return true;
        },
        [&h](std::uint16_t, std::uint8_t reason) {
          ++h.shuts;
          h.lastShut = reason;
          return true;
        },
        [&h](std::uint16_t, std::uint16_t, std::uint16_t, const tcp::ByteArray*) {
          ++h.reads;
          return true;
        });
  }
  // The predicate is checked after each Update and before the deadline, so even a zero wait gives
  // one full round.
  bool UpdateUntil(const std::function<bool()>& pred, Clock::duration wait = kWait) {
    auto deadline = Clock::now() + wait;
    for (;;) {
      Manager().Update();
      if (pred()) return true;
      if (Clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

// Follows one socket through link, read, send and close, checking that each handler runs once and
// that nothing comes after the close.
TEST_F(NetworkManagerTest, HandlersFollowTheSocketUntilClose) {
  Manager().Initialize();
  EXPECT_EQ(Service().Status(), tcp::ServiceStatus::Service);
  Handlers h;
  const std::uint16_t id = Connect(h);
  auto conn = mServer.Accept();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(UpdateUntil([&] { return h.links == 1; }));
  EXPECT_EQ(h.lastLink, Common::CONNECT_SUCCESS);
  // Takes the bytes the client sends first off the stream, so that the 8 read further down are
  // exactly the packet from Send.
  ASSERT_TRUE(conn->ReadExact(136));

  ASSERT_TRUE(conn->Write(ServerPacket(1, 1, {1})));
  ASSERT_TRUE(UpdateUntil([&] { return h.reads == 1; }));
  EXPECT_TRUE(Manager().Send(id, 2, 2));
  auto sent = conn->ReadExact(8);
  ASSERT_TRUE(sent);
  EXPECT_EQ(UnmapClientPacket(*sent)->mainID, 2);

  // A read already queued when the owner closes is not delivered to it.
  Service().PushTCPEvent(std::make_unique<tcp::ReadEvent>(id, 1, 1, nullptr));
  Manager().Close(id);
  // The id is refused as soon as Close returns, before any Update has run.
  EXPECT_FALSE(Manager().Send(id, 2, 2));
  Manager().Update();
  // Still 1 from the packet above: the queued read was dropped, while the shut notice of the same
  // close did arrive.
  EXPECT_EQ(h.reads, 1);
  EXPECT_EQ(h.shuts, 1);
  EXPECT_EQ(h.lastShut, Common::SHUT_REASON_NORMAL);
  // A further round must not repeat the shut or the link.
  Manager().Update();
  EXPECT_EQ(h.shuts, 1);
  EXPECT_EQ(h.links, 1);
}

TEST_F(NetworkManagerTest, FailureShutReachesTheOwnerOnce) {
  Manager().Initialize();
  Handlers h;
  Connect(h);
  auto conn = mServer.Accept();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(UpdateUntil([&] { return h.links == 1; }));
  // Here the server side ends the connection, so the owner is told SHUT_REASON_INSIDE; its own
  // Close gives SHUT_REASON_NORMAL.
  conn->Close();
  ASSERT_TRUE(UpdateUntil([&] { return h.shuts == 1; }));
  EXPECT_EQ(h.lastShut, Common::SHUT_REASON_INSIDE);
}

TEST_F(NetworkManagerTest, CloseWhileConnectingSilencesLinkAndRead) {
  Manager().Initialize();
  Handlers h;
  const std::uint16_t id = Connect(h);
  // No Update has run since Connect, so even a link event that is already queued must not reach
  // the handlers.
  Manager().Close(id);
  auto conn = mServer.Accept();
  // Whether or not the connect finished before the close, the owner hears no link or read.
  for (int i = 0; i < 50; ++i) {
    Manager().Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(h.links, 0);
  EXPECT_EQ(h.reads, 0);
  // Zero or one: whether a shut is reported depends on how far the connect had come.
  EXPECT_LE(h.shuts, 1);
}

TEST_F(NetworkManagerTest, FailedLinkReachesTheOwner) {
  Manager().Initialize();
  Handlers h;
  Connect(h, "no.such.host");
  // A single Update is enough, with no waiting: the failed host name must be reported in the first
  // round.
  Manager().Update();
  EXPECT_EQ(h.links, 1);
  EXPECT_EQ(h.lastLink, Common::CONNECT_EXCEPTION);
}

TEST_F(NetworkManagerTest, ConnectBeforeStartRegistersUnderInvalidId) {
  Handlers h;
  // Without Initialize the service is not running, so no socket is made and the server sees no
  // client.
  EXPECT_EQ(Connect(h), Common::INVALID_SOCKET_ID);
  EXPECT_FALSE(mServer.Accept(std::chrono::milliseconds(20)));
  Manager().Update();  // a stopped service does nothing
  EXPECT_EQ(h.links, 0);
}

TEST_F(NetworkManagerTest, ClearClosesEverythingAndConcludesTheService) {
  Manager().Initialize();
  Handlers h;
  Connect(h);
  auto conn = mServer.Accept();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(UpdateUntil([&] { return h.links == 1; }));
  Manager().Clear();
  // Clear only starts the stop; the next Update completes it, which is why the status is checked
  // on both sides of that call.
  EXPECT_EQ(Service().Status(), tcp::ServiceStatus::Stoping);
  Manager().Update();
  EXPECT_EQ(Service().Status(), tcp::ServiceStatus::Stop);
  EXPECT_EQ(h.shuts, 0);  // the handlers were forgotten first
  EXPECT_TRUE(conn->WaitClosed());
}

// --- settings --------------------------------------------------------------------------------

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(NetworkManagerTest, StartUpLoadsTheCommittedSettingsFile) {
  // Drops any settings set earlier, so that those found after Initialize must have been loaded by
  // it.
  Common::SetSettings(nullptr);
  Manager().Initialize();
  ASSERT_TRUE(Common::Settings());
  auto committed = tcp::TCPSettings::Parse(ReadText(FISH_SOURCE_DIR "/assets/config/tcp.json"));
  ASSERT_TRUE(committed);
  EXPECT_EQ(Common::Settings()->g_SendByteMap, committed->g_SendByteMap);
  EXPECT_EQ(Common::Settings()->g_RecvByteMap, committed->g_RecvByteMap);
  EXPECT_EQ(Common::Settings()->szValidateKey, committed->szValidateKey);
}

TEST(TCPSettingsTest, RoundTripsAndRefusesBadFiles) {
  auto good = TestSettings();
  auto back = tcp::TCPSettings::Parse(good->ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->g_SendByteMap, good->g_SendByteMap);
  EXPECT_EQ(back->szValidateKey, kTestKey);

  // Builds a bad file from a good one by a single edit, so a refusal can only come from that edit.
  auto with = [&](auto edit) {
    auto doc = nlohmann::json::parse(good->ToJson());
    edit(doc);
    return doc.dump();
  };
  // The edits keep the rest plausible. Swapping two receive entries leaves a permutation that no
  // longer undoes the send map, and the key without hyphens still has 36 characters, so a length
  // check alone would accept it.
  const std::vector<std::pair<const char*, std::string>> bad = {
      {"not json", "{"},
      {"send map not a permutation", with([](auto& d) { d["SendByteMap"][0] = d["SendByteMap"][1]; })},
      {"receive map not the inverse",
       with([](auto& d) { std::swap(d["RecvByteMap"][0], d["RecvByteMap"][1]); })},
      {"short map", with([](auto& d) { d["RecvByteMap"].erase(255); })},
      {"value over 255", with([](auto& d) { d["SendByteMap"][0] = 256; })},
      {"key missing", with([](auto& d) { d.erase("ValidateKey"); })},
      {"key too short", with([](auto& d) { d["ValidateKey"] = "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E"; })},
      {"key not hexadecimal",
       with([](auto& d) { d["ValidateKey"] = "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7EG"; })},
      {"key without hyphens",
       with([](auto& d) { d["ValidateKey"] = "6F1C2A3B04D5E04F6008172093A4B5C6D7E8"; })},
  };
  for (const auto& [name, text] : bad) {
    std::string error;
    // A refusal must also leave an error text; the row's name tells which case failed.
    EXPECT_FALSE(tcp::TCPSettings::Parse(text, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  // A file that cannot be opened gives an empty result, and the error argument may be left out.
  EXPECT_FALSE(tcp::TCPSettings::LoadFile("/nonexistent/tcp.json"));
}

}  // namespace
}  // namespace tcptest
