// A test server alone in its process reads the client's tables from the table bundle it
// hosts: its tables then bear fish and price shots, with no client beside it.

// Asio first, as in the server's own files.
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/tcp/Common.h"
#include "support/EngineTest.h"
#include "testserver/TestServerSupport.h"
#include "testserver_room/RoomPeer.h"
#include "testserver_room/TableTestSupport.h"

namespace testservertest {
namespace {

using roomtest::Cat;
using roomtest::Wide;
using testserver::TestServer;

// Starts a TestServer on a port the system picks, loads its tables from a resource tree and checks
// what they then do. The server must be running in the background before Advance, which posts to
// its io context and waits. The first test acts as a bare client: the web login yields a user id
// and a dynamic password, the hall turns them into a held seat, and the room takes a logon, a
// sit-down and a shot there. The second checks the error texts for two bad trees.
constexpr int kClassicGround = 1;

// Shifts put the low byte first whatever the host's byte order: 0x06070001 becomes 01 00 07 06.
std::vector<std::uint8_t> Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

class HostedTablesTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    // The server goes before the base teardown and before its resource tree is deleted. The error
    // code overload keeps a failed delete from throwing, and mRoot stays empty in a test that made
    // no tree.
    mServer.reset();
    EngineTest::TearDown();
    std::error_code ec;
    if (!mRoot.empty()) fs::remove_all(mRoot, ec);
  }
  bool Start(const fs::path& resources, std::string& error) {
    TestServer::Options options;
    options.port = 0;
    options.resources = resources;
    options.room.table.birthEveryMs = 500;
    options.room.tick = std::chrono::milliseconds(0);
    mServer = std::make_unique<TestServer>();
    return mServer->Start(options, error);
  }
  // Advances the tables on the server's thread and waits for it.
  void Advance() {
    // Atomic, as the server's thread sets it while this one polls.
    std::atomic<bool> done{false};
    asio::post(mServer->Io(), [&] {
      mServer->Room().Advance();
      done = true;
    });
    for (int i = 0; i < 3000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  fs::path mRoot;
  std::unique_ptr<TestServer> mServer;
};

TEST_F(HostedTablesTest, TheHostedTableBundleBearsFishAndPricesShots) {
  std::string error;
  ASSERT_TRUE(Start(fs::path(FISH_BINARY_DIR) / "resources", error)) << error;
  ASSERT_TRUE(mServer->LoadHostedTables(error)) << error;
  mServer->RunInBackground();
  Advance();
  EXPECT_FALSE(mServer->Room().AliveFish(kClassicGround, 0).empty());

  // A seat of its own: web login, the hall's seat, the room's logon, sit-down and sync.
  Reply login = Call(mServer->Port(), 4,
                     {{"Account", "999HOSTEDTABLES"}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
  ASSERT_EQ(login.errorCode, 0u);
  auto account = mServer->Web().FindAccount("999HOSTEDTABLES");
  ASSERT_TRUE(account);
  const std::uint32_t user = account->player.mUserID;
  auto settings = roomtest::tcp::TCPSettings::LoadFile(roomtest::tcp::Common::DefaultSettingsPath());
  ASSERT_TRUE(settings);
  roomtest::Peer hall(*settings, mServer->HallPort());
  ASSERT_TRUE(hall.Send(300, 102, Cat(Cat(Le32(user), Wide(account->dynamicPass, 66)), Le32(kClassicGround))));
  auto seat = hall.Next();
  ASSERT_TRUE(seat);
  ASSERT_EQ(seat->subID, 152);
  auto held = mServer->Room().HeldSeat(user);
  ASSERT_TRUE(held);
  roomtest::Peer room(*settings, mServer->RoomPort());
  auto logon = Cat(Cat(Cat(Le32(0x06070001), Le32(0x06070001)), Le32(0x06070001)), Le32(user));
  logon = Cat(Cat(Cat(logon, Wide(account->dynamicPass, 66)), Wide("", 66)), Wide("HOSTED", 66));
  ASSERT_TRUE(room.Send(1, 1, Cat(logon, {101, 0, 0})));
  ASSERT_EQ(room.NextIds(2), (std::vector<std::string>{"1/100", "1/102"}));
  // Table and chair go out as two bytes each, low byte first. The high byte is a fixed 0, so the
  // ids must stay below 256: table 3 is sent as 3, 0.
  ASSERT_TRUE(room.Send(
      3, 3,
      Cat({static_cast<std::uint8_t>(held->tableID), 0, static_cast<std::uint8_t>(held->chairID), 0}, Wide("", 66))));
  EXPECT_EQ(room.NextIds(2), (std::vector<std::string>{"3/100", "3/102"}));
  ASSERT_TRUE(room.Send(100, 1, {1, 1, 0, 7, 6, 1, 0, 7, 6}));
  std::vector<testserver::HallPacket> sync;
  ASSERT_EQ(room.NextIds(6, &sync).size(), 6u);
  // The bullet id is bytes 1 to 4 of the last sync packet's payload; byte 0 is skipped. The size
  // check above must pass before back() is used.
  const std::vector<std::uint8_t> bulletID(sync.back().payload.begin() + 1, sync.back().payload.begin() + 5);

  // A shot at the lowest level is priced by the cannon table, so it is taken and echoed.
  ASSERT_TRUE(room.Send(200, 300, Cat(Cat(bulletID, Le32(1)), std::vector<std::uint8_t>(20, 0))));
  EXPECT_EQ(room.NextIds(1), (std::vector<std::string>{"200/200"}));
}

TEST_F(HostedTablesTest, AMissingOrUnreadableBundleIsAnError) {
  mRoot = MakeTempDir("fishhostedtables");
  // With an empty root the paths below would be relative and land in the working directory.
  ASSERT_FALSE(mRoot.empty());
  WriteFile(mRoot / "empty" / "notes.txt", "no tables here");
  WriteFile(mRoot / "broken" / "data" / "table.qx", "not an archive");
  struct Case {
    const char* tree;
    const char* why;
  };
  const Case cases[] = {{"empty", "has no table bundle data/table.qx"},
                        {"broken", "the table bundle data/table.qx does not open"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tree);
    std::string error;
    ASSERT_TRUE(Start(mRoot / c.tree, error)) << error;
    // Start accepts both trees, so the failure comes from the load itself and no background thread
    // is needed. The expected text is matched as a substring.
    EXPECT_FALSE(mServer->LoadHostedTables(error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace testservertest
