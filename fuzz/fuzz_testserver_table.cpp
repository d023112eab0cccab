// The test room server reading what peers send: the hall's seat requests (main 300), and a
// table fed game records by two seated players between passings of its clock. Beside raw
// records the harness also fires with ids the table issued and hits fish it knows alive, so
// that catches, bombs and drops are reached. What must hold: every answer has its record's
// size, coins never go below zero, ids handed out are unique and the hall's seats are never
// given twice. Inputs are at most 512 bytes (fuzz_testserver_table.options).

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "FuzzInput.h"
#include "FuzzTcpSettings.h"
#include "testserver/RoomServer.h"
#include "testserver/TableState.h"

using testserver::HallPacket;
using testserver::SeatUser;
using testserver::TableOut;
using testserver::TableState;

namespace {

testserver::TableRules Rules() {
  testserver::TableRules r;
  r.cannonCoin = [](std::int32_t level, std::int32_t) -> std::int64_t {
    return level >= 1 && level <= 10 ? 10 * level : 0;
  };
  r.wildParam = [](std::int32_t skill) -> std::int64_t { return skill == 201 ? 2 : 0; };
  r.groupFish = [](std::int32_t group) {
    return std::vector<std::int32_t>(static_cast<std::size_t>(group % 5), group);
  };
  r.groupLifeMs = [](std::int32_t group) -> std::int64_t { return 1000 * group; };
  r.multiples = [](std::int32_t kind) { return std::pair<std::int32_t, std::int32_t>{kind, 3 * kind}; };
  r.isBomb = [](std::int32_t kind) { return kind == 3; };
  r.shoalFish = [](std::int32_t shoal) {
    return std::vector<std::int32_t>(static_cast<std::size_t>(shoal), 3);
  };
  return r;
}

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& b, std::uint64_t v, int width) {
  for (int i = 0; i < width; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A record the harness writes for a seat, in a fixed buffer: a step costs no allocation for
// it (the largest, a bomb hit with seven others, is 132 bytes).
class Record {
 public:
  Record& Put(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) mBytes[mSize++] = static_cast<std::uint8_t>(v >> (8 * i));
    return *this;
  }
  // Writes v over the first four bytes.
  void SetFirst(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) mBytes[i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  std::span<const std::uint8_t> Bytes() const { return {mBytes.data(), mSize}; }

 private:
  std::array<std::uint8_t, 160> mBytes{};
  std::size_t mSize = 0;
};

// The bullet ids handed out so far. A table hands out thousands in one input and the check
// runs for each: open addressing in one array keeps it to a few compares and no allocation
// per id.
class IdSet {
 public:
  // False when the id was there already.
  bool Insert(std::uint32_t id) {
    if (id == 0) return !std::exchange(mZero, true);  // 0 marks a free slot
    if (2 * (mCount + 1) > mSlots.size()) Grow();
    const std::size_t mask = mSlots.size() - 1;
    for (std::size_t i = Slot(id, mask);; i = (i + 1) & mask) {
      if (mSlots[i] == id) return false;
      if (mSlots[i] == 0) {
        mSlots[i] = id;
        ++mCount;
        return true;
      }
    }
  }

 private:
  static std::size_t Slot(std::uint32_t id, std::size_t mask) { return (id * 2654435761u) & mask; }
  void Grow() {
    std::vector<std::uint32_t> old(std::max<std::size_t>(1024, 2 * mSlots.size()), 0);
    old.swap(mSlots);
    const std::size_t mask = mSlots.size() - 1;
    for (std::uint32_t id : old) {
      if (id == 0) continue;
      std::size_t i = Slot(id, mask);
      while (mSlots[i] != 0) i = (i + 1) & mask;
      mSlots[i] = id;
    }
  }

  std::vector<std::uint32_t> mSlots;
  std::size_t mCount = 0;
  bool mZero = false;
};

using SeatIDs = std::vector<std::uint32_t>[TableState::CHAIRS];

// The size each record the table sends must have; a tail record its fixed part and element.
// The bullet ids of a batch are checked unique and kept for its seat's shots (a batch that
// does not add replaces them), in one pass over what a step sent.
void CheckSends(const TableOut& out, IdSet& issued, SeatIDs& ids) {
  for (const auto& s : out) {
    FUZZ_CHECK(s.chair < TableState::CHAIRS);
    const std::size_t n = s.payload.size();
    switch (s.mainID * 1000 + s.subID) {
      case 3100:
        FUZZ_CHECK(n >= 103);
        break;
      case 3102:
        FUZZ_CHECK(n == 9);
        break;
      case 100101:
        FUZZ_CHECK(n == 172);
        break;
      case 200200:
        FUZZ_CHECK(n == 46);
        break;
      case 200201:
        FUZZ_CHECK(n == 42);
        break;
      case 200202:
        FUZZ_CHECK(n >= 42 && (n - 42) % 28 == 0);
        break;
      case 200203:
        FUZZ_CHECK(n == 6);
        break;
      case 200205: {
        FUZZ_CHECK(n == 1025);
        auto& seat = ids[s.chair];
        if (s.payload[0] == 0) seat.clear();
        for (std::size_t i = 0; i < 256; ++i) {
          const std::uint8_t* b = &s.payload[1 + 4 * i];
          const std::uint32_t id = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
          FUZZ_CHECK(issued.Insert(id));  // never handed out twice
          seat.push_back(id);
        }
        break;
      }
      case 200208:
        FUZZ_CHECK(n == 58);
        break;
      case 200211:
        FUZZ_CHECK(n == 22);
        break;
      case 200218:
        FUZZ_CHECK(n == 26);
        break;
      case 200230:
        FUZZ_CHECK(n == 16);
        break;
      case 200231:
        FUZZ_CHECK(n == 16);
        break;
      case 200250:
        FUZZ_CHECK(n == 16);
        break;
      case 200232:
        FUZZ_CHECK(n >= 18 && (n - 18) % 13 == 0);
        break;
      case 200300:
        FUZZ_CHECK(n >= 1616 && (n - 1616) % 4 == 0);
        break;
      case 200301:
        FUZZ_CHECK(n >= 3680 && (n - 3680) % 4 == 0);
        break;
      case 200302:
        FUZZ_CHECK(n == 308);
        break;
      case 200303:
        FUZZ_CHECK(n % 12 == 0);
        break;
      default:
        FUZZ_CHECK(false);  // the table sends nothing else
    }
  }
}

// A table with its two first players seated and ready, and the ids its sends handed out.
struct Start {
  TableState table;
  IdSet issued;
  SeatIDs ids;
};

// The table at the start of an input, one for each choice of settings the input can make:
// built (and its sends checked) the first time, then copied for every input that chooses
// the same. The copy is the state the same calls build, so an input plays the same alone as
// after others; building it anew (two sit-downs with their syncs) took most of a short input.
// The starts are kept in 4,096 slots, one for each of a set of settings: a new choice takes
// its slot's place and frees the one there, whose allocations match its own, so that an
// input that builds a start frees as much as it keeps (libFuzzer runs every input that keeps
// more once again, looking for a leak).
const Start& Started(std::uint8_t catchPercent, std::uint8_t dropEvery, std::uint8_t seed, bool stages) {
  struct Slot {
    std::uint32_t key = 0;
    std::unique_ptr<const Start> start;
  };
  static std::array<Slot, 4096> made;  // some tens of megabytes at most
  const std::uint32_t key = catchPercent | dropEvery << 8 | seed << 16 | static_cast<std::uint32_t>(stages) << 24;
  Slot& slot = made[(key * 2654435761u) >> 20];
  if (slot.start && slot.key == key) return *slot.start;
  testserver::TableSettings settings;
  settings.catchPercent = catchPercent;
  settings.dropEvery = dropEvery;
  settings.dropCardItemType = 301;
  settings.birthEveryMs = 500;
  settings.birthGroups = {1, 3, 4, 8};
  settings.seed = seed;
  // Odd seeds play a magic-hunt ground, whose drops hold magic gold.
  settings.groundType = settings.seed % 2 ? 11 : 1;
  settings.stages = stages;
  settings.clutterMs = 3000;
  settings.interimMs = 700;
  settings.shoalMs = 2000;
  settings.shoals = {0, 6};
  auto start = std::make_unique<Start>(Start{TableState(0, settings, Rules(), 0), IdSet(), {}});
  TableOut out;
  for (std::uint16_t c : {0, 1}) {
    SeatUser u;
    u.userID = 100 + c;
    u.nickName = "P";
    u.fishCoin = 5000;
    start->table.Sit(c, u, out);
    start->table.GameOption(c, 0, out);
  }
  CheckSends(out, start->issued, start->ids);
  slot.key = key;
  slot.start = std::move(start);
  return *slot.start;
}

void FuzzTable(FuzzInput& in) {
  const std::uint8_t catchPercent = in.Byte() % 101;
  const std::uint8_t dropEvery = in.Byte() % 4;
  const std::uint8_t seed = in.Byte();
  const bool stages = in.Byte() % 2;
  Start start = Started(catchPercent, dropEvery, seed, stages);
  TableState& table = start.table;
  IdSet& issued = start.issued;
  SeatIDs& ids = start.ids;
  std::int64_t now = 0;
  // Kept across inputs with their room: the records of a step, the fish alive, a seat's bullets.
  static TableOut out;
  static std::vector<std::uint32_t> fish, bullets;
  for (int step = 0; step < 256 && !in.Empty(); ++step) {
    out.clear();
    const std::uint16_t chair = in.Byte() % 3;  // chair 2 is empty or joins later
    switch (in.Byte() % 8) {
      case 0:
        now += in.U16();
        table.Advance(now, out);
        break;
      case 1: {  // raw bytes as a game record
        static constexpr std::uint16_t subs[] = {300, 301, 302, 303, 305, 308};
        const std::uint16_t sub = subs[in.Pick(6)];
        auto payload = in.Take(in.Byte());
        table.Receive(chair, sub, payload, now, out);
        break;
      }
      case 2: {  // a shot with an issued id, or a volley of up to 32 with the ids after it
        const auto& seat = ids[chair];
        if (seat.empty()) break;
        const std::size_t pick = in.Pick(seat.size());
        Record b;
        b.Put(seat[pick]).Put(in.Byte() % 12);
        for (int i = 0; i < 3; ++i) b.Put(in.U32());
        const std::uint8_t last = in.Byte();
        b.Put(last % 2 ? 201 : 0).Put(0);
        // A seat fires a few hundred shots before the table refills its ids: one step for a
        // volley keeps that within a short input.
        for (std::size_t k = 0, shots = 1 + (last >> 1) % 32; k < shots; ++k) {
          b.SetFirst(seat[(pick + k) % seat.size()]);
          table.Receive(chair, 300, b.Bytes(), now, out);
        }
        break;
      }
      case 3: {  // a hit of a live fish with a live bullet, maybe a bomb with others
        table.LiveBullets(chair, bullets);
        table.AliveFish(fish);
        if (bullets.empty() || fish.empty()) break;
        Record b;
        b.Put(bullets[in.Pick(bullets.size())]).Put(fish[in.Pick(fish.size())]);
        b.Put(in.U32()).Put(in.U32()).Put(in.U32());
        const bool bomb = in.Byte() % 2;
        for (std::size_t i = 0, n = bomb ? in.Byte() % 8 : 0; i < n; ++i)
          b.Put(fish[in.Pick(fish.size())]).Put(0).Put(0).Put(0);
        table.Receive(chair, bomb ? 302 : 301, b.Bytes(), now, out);
        break;
      }
      case 4:
        table.StandUp(chair, out);
        ids[chair].clear();
        break;
      case 5: {
        SeatUser u;
        u.userID = 200 + chair;
        u.fishCoin = in.U16();
        if (table.Sit(chair, u, out)) table.GameOption(chair, now, out);
        break;
      }
      case 7: {  // the dice play awarded, then a guess, a cash-out or a bet of no kind
        table.AwardDice(chair, in.U16(), now, out);
        const std::uint8_t bet[] = {static_cast<std::uint8_t>(in.Byte() % 4), 0, 0, 0};
        table.Receive(chair, 308, bet, now, out);
        break;
      }
      default: {
        const std::uint8_t level[] = {in.Byte(), 0, 0, 0};
        table.Receive(chair, 303, level, now, out);
        break;
      }
    }
    CheckSends(out, issued, ids);
    for (std::uint16_t c = 0; c < TableState::CHAIRS; ++c)
      if (const SeatUser* u = table.User(c)) FUZZ_CHECK(u->fishCoin >= 0);
    table.AliveFish(fish);
    std::sort(fish.begin(), fish.end());
    FUZZ_CHECK(std::adjacent_find(fish.begin(), fish.end()) == fish.end());
  }
  out.clear();  // what the input made is freed within it
}

void FuzzHall(FuzzInput& in) {
  // The room server never runs its context here (no socket, no timer armed): one serves every input.
  static asio::io_context io;
  static const auto settings = std::make_shared<const Narvo::Net::TCP::TCPSettings>(FuzzTcpSettings());
  static const testserver::RoomServer::Options options = [] {
    testserver::RoomServer::Options o;
    o.grounds = {{1, 1}, {2, 2}};
    o.tablesPerGround = 2;
    o.logon = [](std::uint32_t id, const std::string& pass) -> std::optional<SeatUser> {
      if (pass != "p") return std::nullopt;
      SeatUser u;
      u.userID = id;
      return u;
    };
    o.tick = std::chrono::milliseconds(0);
    // A clock that stands: no hold ends here (none is left by a closed socket), and an input
    // plays the same whenever it runs.
    o.clock = [] { return std::int64_t{0}; };
    return o;
  }();
  // Built once: the hall's answers change only which seats it has handed out, forgotten
  // before every input; nobody ever sits at its tables here, which every input checks.
  static testserver::RoomServer room(io, settings, options);
  room.ForgetHolds();
  for (std::int32_t ground : {1, 2})
    for (std::uint16_t t = 0; t < 2; ++t)
      for (std::uint16_t c = 0; c < TableState::CHAIRS; ++c) FUZZ_CHECK(!room.SeatedUser(ground, t, c));
  for (int step = 0; step < 64 && !in.Empty(); ++step) {
    HallPacket p;
    p.mainID = in.Byte() % 8 == 0 ? in.U16() : 300;
    p.subID = static_cast<std::uint16_t>(101 + in.Byte() % 4);
    if (in.Byte() % 4 == 0) {
      auto raw = in.Take(in.Byte());
      p.payload.assign(raw.begin(), raw.end());
    } else {
      // A well-formed request of a few users, the right pass most of the time.
      Put(p.payload, in.Byte() % 6, 4);
      const char pass = in.Byte() % 5 ? 'p' : 'q';
      p.payload.push_back(static_cast<std::uint8_t>(pass));
      p.payload.resize(70, 0);
      if (p.subID == 102) Put(p.payload, in.Byte() % 3, 4);
    }
    for (const HallPacket& a : room.AnswerHall(p)) {
      FUZZ_CHECK(a.mainID == 300);
      if (a.subID == 150) FUZZ_CHECK(a.payload.size() == 4);
      if (a.subID == 151) FUZZ_CHECK(a.payload.size() == 80);
      if (a.subID == 152) FUZZ_CHECK(a.payload.size() == 84);
      FUZZ_CHECK(a.subID == 150 || a.subID == 151 || a.subID == 152);
    }
    // No chair is held by two users.
    std::array<std::tuple<int, int, int>, 6> seats;
    std::size_t held = 0;
    for (std::uint32_t id = 0; id < 6; ++id)
      if (auto h = room.HeldSeat(id)) seats[held++] = {h->groundID, h->tableID, h->chairID};
    std::sort(seats.begin(), seats.begin() + held);
    FUZZ_CHECK(std::adjacent_find(seats.begin(), seats.begin() + held) == seats.begin() + held);
  }
  room.ForgetHolds();  // what the input made is freed within it
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  if (in.Byte() % 2 == 0)
    FuzzTable(in);
  else
    FuzzHall(in);
  return 0;
}
