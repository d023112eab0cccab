// The room server forgetting the seats the hall handed out: afterwards the hall answers as a
// server just built would, and what sits at the tables is left alone.

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/tcp/Common.h"
#include "testserver/RoomServer.h"
#include "testserver_room/RoomPeer.h"
#include "testserver_room/TableTestSupport.h"

namespace roomtest {
namespace {

using testserver::HallPacket;
using testserver::RoomServer;
using testserver::SeatUser;

class RoomServerForgetHoldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RoomServer::Options o;
    o.grounds = {{1, 1}};
    o.logon = [](std::uint32_t id, const std::string& pass) -> std::optional<SeatUser> {
      if (pass != "p") return std::nullopt;
      SeatUser u;
      u.userID = id;
      return u;
    };
    o.clock = [] { return std::int64_t{0}; };
    o.tick = std::chrono::milliseconds(0);
    mOptions = o;
    mRoom = Built();
  }
  std::unique_ptr<RoomServer> Built() {
    return std::make_unique<RoomServer>(mIo, std::make_shared<const Narvo::Net::TCP::TCPSettings>(), mOptions);
  }

  // The hall's dispatch of a user to ground 1: its answer's payload.
  static Bytes Dispatch(RoomServer& room, std::uint32_t id) {
    HallPacket p;
    p.mainID = 300;
    p.subID = 102;
    p.payload = Cat(Cat(Le().U32(id).b, Wide("p", 66)), Le().I32(1).b);
    auto answers = room.AnswerHall(p);
    return answers.size() == 1 ? answers[0].payload : Bytes{};
  }

  asio::io_context mIo;
  RoomServer::Options mOptions;
  std::unique_ptr<RoomServer> mRoom;
};

TEST_F(RoomServerForgetHoldsTest, TheHallAnswersAfterwardsAsAFreshServer) {
  ASSERT_FALSE(Dispatch(*mRoom, 7).empty());
  ASSERT_FALSE(Dispatch(*mRoom, 8).empty());
  ASSERT_TRUE(mRoom->HeldSeat(7) && mRoom->HeldSeat(8));
  EXPECT_EQ(mRoom->HeldSeat(8)->chairID, 1);

  mRoom->ForgetHolds();
  EXPECT_FALSE(mRoom->HeldSeat(7));
  EXPECT_FALSE(mRoom->HeldSeat(8));
  // The same answers, byte for byte, as a server just built gives: user 8 the first chair.
  auto fresh = Built();
  EXPECT_EQ(Dispatch(*mRoom, 8), Dispatch(*fresh, 8));
  EXPECT_EQ(Dispatch(*mRoom, 7), Dispatch(*fresh, 7));
  EXPECT_EQ(mRoom->HeldSeat(8)->chairID, 0);
  EXPECT_EQ(mRoom->HeldSeat(7)->chairID, 1);
}

}  // namespace
}  // namespace roomtest
