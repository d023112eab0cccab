// Tables that start with house players in some chairs: a visitor gets the free chair, sees
// the house players' heads before its own and their seat data in the game scene.

// Asio first, as in the server's own files.
#include "testserver/RoomServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>

#include "net/cmd/CMD_S_GameScene.h"
#include "net/cmd/tagUserInfoHead.h"
#include "net/tcp/BaseStruct.h"
#include "net/tcp/Common.h"
#include "testserver/HallServer.h"
#include "testserver_room/RoomPeer.h"
#include "testserver_room/TableTestSupport.h"

namespace roomtest {
namespace {

using testserver::HallServer;
using testserver::RoomServer;
using testserver::SeatUser;

// Runs a hall and a room server on one io_context and one background thread, while the test body
// talks to both over loopback sockets. The hall passes what it receives to the room server, which
// hands out the chairs.
class RoomServerHouseSeatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = tcp::TCPSettings::LoadFile(FISH_SOURCE_DIR "/assets/config/tcp.json");
    ASSERT_TRUE(loaded);
    mSettings = std::make_shared<const tcp::TCPSettings>(*loaded);
    RoomServer::Options o;
    o.grounds = {{1, 1}};
    o.houseSeats = 3;
    // Differs from the 1000 coins the logon gives a visitor, so the scene shows whose coins are in
    // which chair.
    o.table.startCoins = 5000;
    o.logon = [](std::uint32_t id, const std::string& pass) -> std::optional<SeatUser> {
      if (pass != "pass" + std::to_string(id)) return std::nullopt;
      SeatUser u;
      u.userID = id;
      u.gameID = id;
      u.nickName = "P" + std::to_string(id);
      u.fishCoin = 1000;
      return u;
    };
    o.clock = [] { return std::int64_t{1000}; };
    o.tick = std::chrono::milliseconds(0);
    mRoom = std::make_unique<RoomServer>(mIo, mSettings, o);
    std::string error;
    // Port 0 lets the system pick a free port; the tests ask for it through Port().
    ASSERT_TRUE(mRoom->Listen("127.0.0.1", 0, error)) << error;
    HallServer::Options h;
    // Holds a bare pointer to the room server, which is why TearDown destroys the hall first.
    h.answer = [r = mRoom.get()](const HallPacket& p) { return r->AnswerHall(p); };
    mHall = std::make_unique<HallServer>(mIo, mSettings, h);
    ASSERT_TRUE(mHall->Listen("127.0.0.1", 0, error)) << error;
    // The guard keeps run() from returning when there is nothing to do, so it must exist before
    // the thread starts.
    mWork.emplace(mIo.get_executor());
    mThread = std::thread([this] { mIo.run(); });
  }
  void TearDown() override {
    // Closing is posted so that it happens on the thread that runs the servers' handlers, not
    // beside them. If SetUp failed early there is no thread, and the joinable check below covers
    // that.
    asio::post(mIo, [this] {
      if (mHall) mHall->Close();
      if (mRoom) mRoom->Close();
      mWork.reset();
      mIo.stop();
    });
    if (mThread.joinable()) mThread.join();
    mHall.reset();
    mRoom.reset();
  }

  // The hall's answer to a dispatch of user id to ground 1.
  std::optional<HallPacket> Dispatch(std::uint32_t id) {
    Peer hall(*mSettings, mHall->Port());
    // The request is 74 bytes: 4 for the user id, 66 for the password in UTF-16 and 4 for the
    // ground.
    const Bytes ask = Cat(Cat(Le().U32(id).b, Wide("pass" + std::to_string(id), 66)), Le().I32(1).b);
    if (!hall.Ok() || !hall.Send(300, 102, ask)) return std::nullopt;
    return hall.Next();
  }

  // Declared first and so destroyed last, after everything that was built on it.
  asio::io_context mIo;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> mWork;
  std::shared_ptr<const tcp::TCPSettings> mSettings;
  std::unique_ptr<RoomServer> mRoom;
  std::unique_ptr<HallServer> mHall;
  std::thread mThread;
};

TEST_F(RoomServerHouseSeatsTest, AVisitorSitsInTheFreeChairAmongTheHousePlayers) {
  // The dispatch alone reserves the chair: user 41 has not yet logged on to the room when user 42
  // is refused.
  auto first = Dispatch(41);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->subID, 152);
  ASSERT_GE(first->payload.size(), 4u);
  EXPECT_EQ(first->payload[2] | (first->payload[3] << 8), 0) << "the house players hold the last three chairs";
  // The table is full now: the next user is refused (code 3, no seat).
  auto second = Dispatch(42);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->subID, 150);
  EXPECT_EQ(second->payload, Le().U32(3).b);

  Peer room(*mSettings, mRoom->Port());
  // The logon comes to 217 bytes: four 32-bit values, three text fields of 66 bytes, then 2 and 1.
  // It must be answered before the request to sit goes out.
  Bytes logon = Le().U32(0x06070001).U32(0x06070001).U32(0x06070001).U32(41).b;
  logon = Cat(Cat(Cat(logon, Wide("pass41", 66)), Wide("", 66)), Wide("machine", 66));
  ASSERT_TRUE(room.Send(1, 1, Cat(logon, Le().U16(101).U8(0).b)));
  EXPECT_EQ(room.NextIds(2), (std::vector<std::string>{"1/100", "1/102"}));
  ASSERT_TRUE(room.Send(3, 3, Cat(Le().U16(0).U16(0).b, Wide("", 66))));
  std::vector<HallPacket> got;
  ASSERT_EQ(room.NextIds(5, &got), (std::vector<std::string>{"3/100", "3/100", "3/100", "3/100", "3/102"}));
  // The house heads, chairs 1 to 3, playing, each with its nick; then the visitor's own.
  std::set<std::uint16_t> chairs;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    tagUserInfoHead head;
    ASSERT_TRUE(head.Bytes2Value(std::span<const std::uint8_t>(got[static_cast<std::size_t>(i)].payload), 0));
    chairs.insert(head.wChairID);
    EXPECT_EQ(head.wTableID, 0);
    EXPECT_EQ(head.cbUserStatus, 5) << "US_PLAYING";
    EXPECT_GE(head.dwUserID, 0x7F000000u) << "no account's user id";
    // House players are numbered from the last chair down: chair 3 gives 3 - 3 + 1 = 1, chair 1
    // gives 3.
    EXPECT_EQ(head.szNickName, "House " + std::to_string(3 - head.wChairID + 1));
  }
  // The heads may come in any order; the set only asks that each of the three chairs appears.
  EXPECT_EQ(chairs, (std::set<std::uint16_t>{1, 2, 3}));
  EXPECT_EQ(U32At(got[3].payload, 4), 41u);

  // The game scene holds their coins and three distinct skins.
  ASSERT_TRUE(room.Send(100, 1, Le().U8(1).U32(0x06070001).U32(0x06070001).b));
  std::vector<HallPacket> sync;
  ASSERT_EQ(room.NextIds(1, &sync), (std::vector<std::string>{"100/101"}));
  CMD_S_GameScene scene;
  ASSERT_TRUE(scene.Bytes2Value(std::span<const std::uint8_t>(sync[0].payload), 0));
  // The array is indexed by chair, so entry 0 is the visitor with the coins from its logon.
  EXPECT_EQ(scene.stUserGameData[0].lFishCoin, 1000);
  std::set<std::int32_t> styles;
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(scene.stUserGameData[c].lFishCoin, 5000) << c;
    styles.insert(scene.stUserGameData[c].iBaseStyle);
  }
  // A set drops duplicates, so two house players with one skin would leave fewer than three
  // entries.
  EXPECT_EQ(styles, (std::set<std::int32_t>{101, 201, 301}));
}

}  // namespace
}  // namespace roomtest
