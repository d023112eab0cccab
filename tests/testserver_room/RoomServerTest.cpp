// The hall's seat dispatch and the room port over loopback, driven by raw client records:
// answers checked against bytes written from the wire layouts.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/RoomServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "net/tcp/BaseStruct.h"
#include "net/tcp/Common.h"
#include "net/cmd/CMD_DispatchPos.h"
#include "testserver/ExtremeNumbers.h"
#include "testserver/HallServer.h"
#include "testserver/RoomServer.h"
#include "testserver_room/RoomPeer.h"
#include "testserver_room/TableTestSupport.h"

namespace roomtest {
namespace {

using testserver::ExtremeNumbers;
using testserver::HallServer;
using testserver::RoomServer;
using testserver::SeatUser;

class RoomServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = tcp::TCPSettings::LoadFile(FISH_SOURCE_DIR "/assets/config/tcp.json");
    ASSERT_TRUE(loaded);
    mSettings = std::make_shared<const tcp::TCPSettings>(*loaded);
    RoomServer::Options o;
    o.grounds = {{1, 1}};
    o.table.catchPercent = 100;
    o.table.birthEveryMs = 1000;
    o.table.birthGroups = {1};
    o.rules.cannonCoin = [](std::int32_t level, std::int32_t) -> std::int64_t { return 10 * level; };
    o.rules.groupFish = [](std::int32_t) { return std::vector<std::int32_t>{5, 6}; };
    o.rules.groupLifeMs = [](std::int32_t) -> std::int64_t { return 60000; };
    o.rules.multiples = [](std::int32_t) { return std::pair<std::int32_t, std::int32_t>{4, 4}; };
    // User n logs on with the pass "pass<n>".
    o.logon = [](std::uint32_t id, const std::string& pass) -> std::optional<SeatUser> {
      if (pass != "pass" + std::to_string(id)) return std::nullopt;
      SeatUser u;
      u.userID = id;
      u.gameID = id;
      u.nickName = "P" + std::to_string(id);
      u.fishCoin = 1000;
      return u;
    };
    o.clock = [this] { return mNow.load(); };
    o.tick = std::chrono::milliseconds(0);
    mRoom = std::make_unique<RoomServer>(mIo, mSettings, o);
    std::string error;
    ASSERT_TRUE(mRoom->Listen("127.0.0.1", 0, error)) << error;
    HallServer::Options h;
    h.answer = [r = mRoom.get()](const HallPacket& p) { return r->AnswerHall(p); };
    mHall = std::make_unique<HallServer>(mIo, mSettings, h);
    ASSERT_TRUE(mHall->Listen("127.0.0.1", 0, error)) << error;
    mWork.emplace(mIo.get_executor());
    mThread = std::thread([this] { mIo.run(); });
  }
  void TearDown() override {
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

  std::unique_ptr<Peer> Hall() { return std::make_unique<Peer>(*mSettings, mHall->Port()); }
  std::unique_ptr<Peer> Room() { return std::make_unique<Peer>(*mSettings, mRoom->Port()); }
  static Bytes Credentials(std::uint32_t id, const std::string& pass) {
    return Cat(Le().U32(id).b, Wide(pass, 66));
  }
  static Bytes Dispatch(std::uint32_t id, std::int32_t ground) {
    return Cat(Credentials(id, "pass" + std::to_string(id)), Le().I32(ground).b);
  }
  static Bytes Logon(std::uint32_t id, const std::string& pass) {
    Bytes b = Le().U32(0x06070001).U32(0x06070001).U32(0x06070001).U32(id).b;
    b = Cat(b, Wide(pass, 66));
    b = Cat(b, Wide("", 66));
    b = Cat(b, Wide("machine", 66));
    return Cat(b, Le().U16(101).U8(0).b);
  }
  static Bytes SitDown(std::uint16_t table, std::uint16_t chair) {
    return Cat(Le().U16(table).U16(chair).b, Wide("", 66));
  }
  static Bytes GameOption() { return Le().U8(1).U32(0x06070001).U32(0x06070001).b; }
  // The dispatch answer as the layout gives it.
  Bytes DispatchResult(std::uint16_t table, std::uint16_t chair, std::uint32_t id) const {
    return Cat(Le().U16(table).U16(chair).U32(id).I32(1).U16(1).U32(0).U16(mRoom->Port()).b,
               Wide("127.0.0.1", 64));
  }
  // Dispatches user id to ground 1 and returns its chair.
  std::optional<std::uint16_t> Dispatched(std::uint32_t id) {
    auto hall = Hall();
    if (!hall->Ok() || !hall->Send(300, 102, Dispatch(id, 1))) return std::nullopt;
    auto p = hall->Next();
    if (!p || p->subID != 152 || p->payload.size() != 84) return std::nullopt;
    return static_cast<std::uint16_t>(p->payload[2] | (p->payload[3] << 8));
  }
  // A logged-on, seated and ready room connection for a dispatched user; the packets it got
  // on the way in are kept.
  std::unique_ptr<Peer> Seated(std::uint32_t id, std::uint16_t chair, std::vector<HallPacket>& got,
                               std::size_t others) {
    auto room = Room();
    EXPECT_TRUE(room->Send(1, 1, Logon(id, "pass" + std::to_string(id))));
    EXPECT_EQ(room->NextIds(2), (std::vector<std::string>{"1/100", "1/102"}));
    EXPECT_TRUE(room->Send(3, 3, SitDown(0, chair)));
    std::vector<std::string> heads(others + 1, "3/100");
    heads.push_back("3/102");
    EXPECT_EQ(room->NextIds(others + 2, &got), heads);
    EXPECT_TRUE(room->Send(100, 1, GameOption()));
    EXPECT_EQ(room->NextIds(6, &got),
              (std::vector<std::string>{"100/101", "200/300", "200/301", "200/302", "200/303", "200/205"}));
    return room;
  }
  void AdvanceOnServer() {
    std::atomic<bool> done{false};
    asio::post(mIo, [&] {
      mRoom->Advance();
      done = true;
    });
    for (int i = 0; i < 3000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  asio::io_context mIo;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> mWork;
  std::shared_ptr<const tcp::TCPSettings> mSettings;
  std::unique_ptr<RoomServer> mRoom;
  std::unique_ptr<HallServer> mHall;
  std::thread mThread;
  std::atomic<std::int64_t> mNow{1000};
};

TEST_F(RoomServerTest, TheHallHandsOutSeatsTableByTableAndRefusesWhatItCannotGive) {
  auto hall = Hall();
  ASSERT_TRUE(hall->Ok());
  // Nowhere yet: table and chair 0xFFFF, the room server named all the same.
  ASSERT_TRUE(hall->Send(300, 101, Credentials(21, "pass21")));
  auto p = hall->Next();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->subID, 151);
  EXPECT_EQ(p->payload, Cat(Le().U16(0xFFFF).U16(0xFFFF).U32(21).I32(0).U16(1).U16(mRoom->Port()).b,
                            Wide("127.0.0.1", 64)));

  ASSERT_TRUE(hall->Send(300, 102, Dispatch(21, 1)));
  p = hall->Next();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->subID, 152);
  EXPECT_EQ(p->payload, DispatchResult(0, 0, 21));
  // Asked again, the same seat; the query now names it.
  ASSERT_TRUE(hall->Send(300, 102, Dispatch(21, 1)));
  p = hall->Next();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->payload, DispatchResult(0, 0, 21));
  ASSERT_TRUE(hall->Send(300, 101, Credentials(21, "pass21")));
  p = hall->Next();
  ASSERT_TRUE(p);
  EXPECT_EQ(Bytes(p->payload.begin(), p->payload.begin() + 12), Le().U16(0).U16(0).U32(21).I32(1).b);

  struct Refusal {
    const char* what;
    Bytes ask;
    std::uint32_t code;
  };
  const Refusal refusals[] = {
      {"an unknown ground", Dispatch(22, 77), 2},
      {"a wrong pass", Cat(Credentials(22, "nope"), Le().I32(1).b), 1},
  };
  for (const Refusal& r : refusals) {
    ASSERT_TRUE(hall->Send(300, 102, r.ask));
    p = hall->Next();
    ASSERT_TRUE(p) << r.what;
    EXPECT_EQ(p->subID, 150) << r.what;
    EXPECT_EQ(p->payload, Le().U32(r.code).b) << r.what;
  }
  // The second user sits at the first one's table; after four, the table is full.
  for (std::uint32_t id : {22u, 23u, 24u}) EXPECT_EQ(Dispatched(id), static_cast<std::uint16_t>(id - 21));
  ASSERT_TRUE(hall->Send(300, 102, Dispatch(25, 1)));
  p = hall->Next();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->subID, 150);
  EXPECT_EQ(p->payload, Le().U32(3).b);
  // A kick-out frees the first seat, unanswered; the fifth user gets it.
  ASSERT_TRUE(hall->Send(300, 103, Credentials(21, "pass21")));
  ASSERT_TRUE(hall->Send(300, 102, Dispatch(25, 1)));
  p = hall->Next();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->subID, 152);
  EXPECT_EQ(p->payload, DispatchResult(0, 0, 25));
  EXPECT_FALSE(mRoom->HeldSeat(21));
}

TEST_F(RoomServerTest, HostileNumbersKeepTheDispatchsResultAndPort) {
  ExtremeNumbers mode;
  mode.seed = 3;
  testserver::SetExtremeNumbers(mode);
  auto hall = Hall();
  ASSERT_TRUE(hall->Ok());
  ASSERT_TRUE(hall->Send(300, 102, Dispatch(21, 1)));
  auto p = hall->Next();
  testserver::SetExtremeNumbers(std::nullopt);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->subID, 152);
  CMD_DispatchPosResult result;
  ASSERT_TRUE(result.Bytes2Value(p->payload, 0));
  EXPECT_EQ(result.dwResult, 0u);
  EXPECT_EQ(result.wServerPort, mRoom->Port());
  EXPECT_EQ(result.szServerAddr, "127.0.0.1");
  EXPECT_TRUE(result.wTableID == 0 || result.wTableID == 0xFFFF) << result.wTableID;
  EXPECT_TRUE(result.dwUserID == 0 || result.dwUserID == 0xFFFFFFFFu) << result.dwUserID;
}

TEST_F(RoomServerTest, TheLogonIsCheckedAndOnlyTheDispatchedSeatCanBeTaken) {
  {
    auto room = Room();
    ASSERT_TRUE(room->Send(1, 1, Logon(31, "wrong")));
    auto p = room->Next();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->mainID, 1);
    EXPECT_EQ(p->subID, 101);
    EXPECT_EQ(Bytes(p->payload.begin(), p->payload.begin() + 4), Le().I32(1).b);
    EXPECT_TRUE(room->Closed());
  }
  {
    // A logon record one byte short is no logon either.
    auto room = Room();
    Bytes shortLogon = Logon(31, "pass31");
    shortLogon.pop_back();
    ASSERT_TRUE(room->Send(1, 1, shortLogon));
    auto p = room->Next();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->subID, 101);
  }
  ASSERT_EQ(Dispatched(31), 0);
  auto room = Room();
  ASSERT_TRUE(room->Send(1, 1, Logon(31, "pass31")));
  std::vector<HallPacket> got;
  EXPECT_EQ(room->NextIds(2, &got), (std::vector<std::string>{"1/100", "1/102"}));
  EXPECT_EQ(got[0].payload, Bytes(8, 0));
  EXPECT_EQ(got[1].payload, Bytes{0});
  ASSERT_TRUE(room->Send(3, 3, SitDown(0, 2)));  // not the chair the hall gave
  EXPECT_TRUE(room->Closed());
  EXPECT_FALSE(mRoom->SeatedUser(1, 0, 2));
}

TEST_F(RoomServerTest, TwoClientsSeeEachOtherShootAndLeave) {
  ASSERT_EQ(Dispatched(41), 0);
  ASSERT_EQ(Dispatched(42), 1);
  std::vector<HallPacket> aGot;
  auto a = Seated(41, 0, aGot, 0);
  // Its own head (status 5, nick P41) and status, then the sync: the last record holds its ids.
  EXPECT_EQ(Bytes(aGot[0].payload.begin() + 103, aGot[0].payload.end()), Le().U16(3).U16(10).Raw("P41").b);
  EXPECT_EQ(aGot[1].payload, Le().U32(41).U16(0).U16(0).U8(5).b);
  EXPECT_EQ(Bytes(aGot[2].payload.begin(), aGot[2].payload.begin() + 8), Le().I64(1000).b);
  const std::uint32_t aFirstID = U32At(aGot.back().payload, 1);

  std::vector<HallPacket> bGot;
  auto b = Seated(42, 1, bGot, 1);
  EXPECT_EQ(U32At(bGot[0].payload, 4), 41u);  // the other's head first
  EXPECT_EQ(U32At(bGot[1].payload, 4), 42u);
  std::vector<HallPacket> seen;
  EXPECT_EQ(a->NextIds(3, &seen), (std::vector<std::string>{"3/100", "3/102", "200/218"}));
  EXPECT_EQ(seen[2].payload, Le().U16(1).I64(1000).I64(0).I32(0).I32(1).b);

  // Births reach both seats: the table's first at its start, the next a second later.
  mNow = 2000;
  AdvanceOnServer();
  for (Peer* peer : {a.get(), b.get()}) {
    std::vector<HallPacket> births;
    ASSERT_EQ(peer->NextIds(2, &births), (std::vector<std::string>{"200/230", "200/230"}));
    EXPECT_EQ(births[0].payload, Le().U32(1).I32(1).I64(1000).b);
    EXPECT_EQ(births[1].payload, Le().U32(3).I32(1).I64(2000).b);
  }

  // A's shot goes to both with the coins after it and the clock's time.
  mNow = 2500;
  ASSERT_TRUE(a->Send(200, 300, Le().U32(aFirstID).I32(3).I32(0).I32(90000).U32(0).I32(0).I32(0).b));
  const Bytes fire =
      Le().U16(0).I64(970).U32(aFirstID).I32(3).I32(0).I32(90000).U32(0).I64(2500).I32(0).I32(0).b;
  for (Peer* peer : {a.get(), b.get()}) {
    auto p = peer->Next();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->subID, 200);
    EXPECT_EQ(p->payload, fire);
  }
  // Its hit on fish 2 catches it: four times 30 to both.
  ASSERT_TRUE(a->Send(200, 301, Le().U32(aFirstID).U32(2).I32(5).I32(6).I32(7).b));
  const Bytes caught = Le().U32(2).I32(5).I32(6).I32(7).I32(6).I64(120).U32(aFirstID).U16(0).I64(1090).b;
  for (Peer* peer : {a.get(), b.get()}) {
    auto p = peer->Next();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->subID, 201);
    EXPECT_EQ(p->payload, caught);
  }
  EXPECT_EQ(mRoom->AliveFish(1, 0), (std::vector<std::uint32_t>{1, 3, 4}));

  // B's socket closes without a stand-up: A sees the seat free; the hall's hold stays, unseated,
  // for B's re-logon.
  b->Close();
  auto p = a->Next();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->subID, 102);
  EXPECT_EQ(p->payload, Le().U32(42).U16(0).U16(1).U8(1).b);
  auto kept = mRoom->HeldSeat(42);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->seated);

  // A stands up: its own US_FREE, and the room keeps its coins.
  ASSERT_TRUE(a->Send(3, 4, Le().U16(0).U16(0).U8(1).b));
  p = a->Next();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->payload, Le().U32(41).U16(0).U16(0).U8(1).b);
  auto account = mRoom->Account(41);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->fishCoin, 1090);
  EXPECT_FALSE(mRoom->SeatedUser(1, 0, 0));
}

TEST_F(RoomServerTest, AUserBackOnANewConnectionTakesItsSeatOver) {
  ASSERT_EQ(Dispatched(51), 0);
  ASSERT_EQ(Dispatched(52), 1);
  std::vector<HallPacket> got;
  auto a = Seated(51, 0, got, 0);
  auto b = Seated(52, 1, got, 1);
  ASSERT_EQ(a->NextIds(3), (std::vector<std::string>{"3/100", "3/102", "200/218"}));
  const std::uint32_t id = U32At(got.back().payload, 1);
  ASSERT_TRUE(b->Send(200, 300, Le().U32(id).I32(2).I32(0).I32(0).U32(0).I32(0).I32(0).b));
  ASSERT_EQ(b->NextIds(1), (std::vector<std::string>{"200/200"}));
  ASSERT_EQ(a->NextIds(1), (std::vector<std::string>{"200/200"}));

  // B comes back on a second connection while the first still stands: the old one is closed,
  // A sees B leave and sit again, and B keeps its coins.
  auto again = Room();
  ASSERT_TRUE(again->Send(1, 1, Logon(52, "pass52")));
  ASSERT_EQ(again->NextIds(2), (std::vector<std::string>{"1/100", "1/102"}));
  ASSERT_TRUE(again->Send(3, 3, SitDown(0, 1)));
  std::vector<HallPacket> back;
  EXPECT_EQ(again->NextIds(3, &back), (std::vector<std::string>{"3/100", "3/100", "3/102"}));
  EXPECT_TRUE(b->Closed());
  std::vector<HallPacket> seen;
  EXPECT_EQ(a->NextIds(4, &seen), (std::vector<std::string>{"3/102", "3/100", "3/102", "200/218"}));
  EXPECT_EQ(seen[0].payload, Le().U32(52).U16(0).U16(1).U8(1).b);
  EXPECT_EQ(seen[3].payload, Le().U16(1).I64(980).I64(0).I32(0).I32(2).b);
  auto held = mRoom->HeldSeat(52);
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->seated);
}

TEST_F(RoomServerTest, AClosedSocketsHoldTakesItsUserBackUntilItsTimeOut) {
  ASSERT_EQ(Dispatched(61), 0);
  std::vector<HallPacket> got;
  auto first = Seated(61, 0, got, 0);
  first->Close();
  // The seat is free at the table, the hold kept: the next user is given another chair.
  for (int i = 0; i < 3000 && mRoom->SeatedUser(1, 0, 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_FALSE(mRoom->SeatedUser(1, 0, 0));
  auto held = mRoom->HeldSeat(61);
  ASSERT_TRUE(held);
  EXPECT_FALSE(held->seated);
  EXPECT_EQ(Dispatched(62), 1);

  // A new connection of the user sits at the chair again, within the hold's time.
  mNow += 59999;
  auto second = Seated(61, 0, got, 0);
  held = mRoom->HeldSeat(61);
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->seated);
  auto there = mRoom->SeatedUser(1, 0, 0);
  ASSERT_TRUE(there);
  EXPECT_EQ(there->userID, 61u);

  // Closed again, the hold ends 60 s later: a sit-down after that is refused and closed.
  second->Close();
  for (int i = 0; i < 3000 && mRoom->SeatedUser(1, 0, 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  mNow += 60000;
  EXPECT_FALSE(mRoom->HeldSeat(61));
  auto late = Room();
  ASSERT_TRUE(late->Send(1, 1, Logon(61, "pass61")));
  ASSERT_EQ(late->NextIds(2), (std::vector<std::string>{"1/100", "1/102"}));
  ASSERT_TRUE(late->Send(3, 3, SitDown(0, 0)));
  EXPECT_TRUE(late->Closed());
  EXPECT_FALSE(mRoom->SeatedUser(1, 0, 0));

  // A stand-up gives the hold back at once; a new dispatch ends a kept one.
  ASSERT_EQ(Dispatched(61), 0);
  auto third = Seated(61, 0, got, 0);
  ASSERT_TRUE(third->Send(3, 4, Le().U16(0).U16(0).U8(1).b));
  ASSERT_EQ(third->NextIds(1), (std::vector<std::string>{"3/102"}));
  EXPECT_FALSE(mRoom->HeldSeat(61));
  ASSERT_EQ(Dispatched(61), 0);
  auto fourth = Seated(61, 0, got, 0);
  fourth->Close();
  for (int i = 0; i < 3000 && mRoom->SeatedUser(1, 0, 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(mRoom->HeldSeat(61));
  EXPECT_EQ(Dispatched(61), 0);
  held = mRoom->HeldSeat(61);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->releaseAt, 0);
}

}  // namespace
}  // namespace roomtest
