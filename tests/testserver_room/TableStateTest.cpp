// The test table: seats and heads, the join sync, shots, hits, catches, drops, fish lives
// and leaving, checked against bytes written from the wire layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "testserver_room/TableTestSupport.h"

namespace roomtest {
namespace {

using testserver::SeatUser;
using testserver::TableOut;
using testserver::TableRules;
using testserver::TableSettings;
using testserver::TableState;

// The only kind for which `isBomb` below answers true. Group 2 lists it first, and its multiple
// falls through to {1, 1}, so the bomb itself pays the bare price of the shot.
constexpr std::int32_t BOMB_KIND = 9;

// Fixed answers in place of the tables, so that every coin amount in the tests can be worked out
// by hand. A shot costs `cannonCoin` times one plus `wildParam`, and a catch pays that price times
// the multiple of the fish's kind.
TableRules Rules() {
  TableRules r;
  // Levels 1 to 10 cost ten coins a level; the wild skill 201 triples the shot.
  r.cannonCoin = [](std::int32_t level, std::int32_t) -> std::int64_t {
    // Outside 1 to 10 the price is 0, which the table must take as no such level and not as a free
    // shot; the level 11 case below depends on it.
    return level >= 1 && level <= 10 ? 10 * level : 0;
  };
  // The answer is added to the single price: level 4 with skill 201 costs 40 * (1 + 2) = 120.
  r.wildParam = [](std::int32_t skill) -> std::int64_t { return skill == 201 ? 2 : 0; };
  // The order matters, because fish ids are handed out along this list. When group 1 is the first
  // birth, fish 1, 2 and 3 are of kinds 5, 6 and 7.
  r.groupFish = [](std::int32_t group) -> std::vector<std::int32_t> {
    if (group == 1) return {5, 6, 7};
    if (group == 2) return {BOMB_KIND, 5};
    return {};
  };
  // Every group lives ten seconds from its birth, so one born at 2500 is gone at 12500.
  r.groupLifeMs = [](std::int32_t) -> std::int64_t { return 10000; };
  // Lowest and highest multiple are equal for each kind, which leaves nothing to chance in a
  // payout: kind 6 caught with a 50 coin shot pays exactly 150.
  r.multiples = [](std::int32_t kind) -> std::pair<std::int32_t, std::int32_t> {
    if (kind == 5) return {2, 2};
    if (kind == 6) return {3, 3};
    return {1, 1};
  };
  r.isBomb = [](std::int32_t kind) { return kind == BOMB_KIND; };
  // A shoal of three fish of one kind; ids for them continue from the last group's, as the stage
  // test checks.
  r.shoalFish = [](std::int32_t shoal) {
    return shoal == 7 ? std::vector<std::int32_t>{5, 5, 5} : std::vector<std::int32_t>{};
  };
  return r;
}

class TableStateTest : public ::testing::Test {
 protected:
  // The base for every test: each hit catches, and group 1 is born once a second. Tests that need
  // chance, drops, bombs or stages change a copy before they call `Make`.
  static TableSettings Settings() {
    TableSettings s;
    s.groundID = 1;
    s.groundType = 1;
    s.catchPercent = 100;
    s.birthEveryMs = 1000;
    s.birthGroups = {1};
    return s;
  }
  static SeatUser User(std::uint32_t id, const std::string& nick, std::int64_t coins) {
    SeatUser u;
    u.userID = id;
    // Kept apart from the user id by 1000, so a head that mixes up the two ids fails the
    // comparison.
    u.gameID = id + 1000;
    u.nickName = nick;
    u.fishCoin = coins;
    u.diamonds = 7;
    u.cannonLevel = 2;
    u.baseStyle = 3;
    return u;
  }
  // Builds a new table at time 0 and discards the old one, so bullet and fish ids start over.
  // Calling it twice in one test, as the seed test does, gives two independent runs.
  void Make(TableSettings s = Settings()) {
    mTable = std::make_unique<TableState>(0, std::move(s), Rules(), 0);
  }
  // Seats two players at chairs 0 and 1 and makes them ready; keeps their bullet ids.
  void SeatTwo(std::int64_t coins = 1000) {
    // Sitting alone does not let a seat fire; the game option does that and also hands out the
    // bullet ids, so both steps are needed here. An ASSERT that fails in this helper leaves only
    // the helper, and the calling test goes on.
    TableOut out;
    ASSERT_TRUE(mTable->Sit(0, User(11, "Ann", coins), out));
    ASSERT_TRUE(mTable->Sit(1, User(12, "Bob", coins), out));
    for (std::uint16_t c : {0, 1}) {
      out.clear();
      mTable->GameOption(c, 500, out);
      ASSERT_FALSE(out.empty());
      // The ids are in the last record sent: one flag byte and 256 ids of four bytes, 1 + 4 * 256
      // = 1025. A record added after it in the join sync would break this helper.
      const Bytes& ids = out.back().payload;
      ASSERT_EQ(ids.size(), 1025u);
      mIds[c].clear();
      for (std::size_t i = 0; i < 256; ++i) mIds[c].push_back(U32At(ids, 1 + 4 * i));
    }
  }
  // Seven fields of four bytes, 28 in all; a record of 27 or 29 bytes is refused. The fixed 4 is
  // the cannon style, which the scene sync later reports for the seat, and -45500 is negative to
  // check that the sign survives the echo.
  static Bytes FireRecord(std::uint32_t id, std::int32_t level, std::int32_t wild = 0) {
    return Le().U32(id).I32(level).I32(4).I32(-45500).U32(0).I32(wild).I32(0).b;
  }
  // Twenty bytes: bullet, fish, position. A bomb hit starts with the same record and appends 16
  // bytes for each further fish.
  static Bytes HitRecord(std::uint32_t bullet, std::uint32_t fish, std::int32_t x = 100,
                         std::int32_t y = -200) {
    return Le().U32(bullet).U32(fish).I32(x).I32(y).I32(0).b;
  }
  // The default time is the same for every call, so a test that checks a time in a reply has to
  // pass its own.
  TableOut Send(std::uint16_t chair, std::uint16_t sub, const Bytes& payload, std::int64_t now = 1000) {
    TableOut out;
    mTable->Receive(chair, sub, payload, now, out);
    return out;
  }
  // Lets group 1 (fish 1, 2, 3) be born at 0.
  void BornFirstGroup() {
    // The birth records are thrown away, so call this before seating players or where the births
    // are not under test. It uses up the birth due at 0.
    TableOut out;
    mTable->Advance(0, out);
  }

  std::unique_ptr<TableState> mTable;
  std::vector<std::uint32_t> mIds[4];
};

// The order of the records is part of what is checked: the newcomer must know the others before
// its own head and status arrive.
TEST_F(TableStateTest, ASitterGetsTheHeadsOwnLastAndTheOthersGetItsHeadStatusAndData) {
  Make();
  TableOut out;
  // The four bytes of this id all differ, so a swapped byte order or a shifted field cannot pass
  // unnoticed.
  ASSERT_TRUE(mTable->Sit(0, User(0x01020304, "Ann", 500), out));
  out.clear();
  ASSERT_TRUE(mTable->Sit(2, User(12, "Bob", 900), out));
  // `out` is not cleared after the two refusals, so the exact lists below also prove that a
  // refused seat sends nothing.
  EXPECT_FALSE(mTable->Sit(2, User(13, "Cid", 1), out));  // taken
  EXPECT_FALSE(mTable->Sit(4, User(13, "Cid", 1), out));  // no such chair

  const auto mine = For(out, 2);
  ASSERT_EQ(Ids(mine), (std::vector<std::string>{"3/100", "3/100", "3/102"}));
  // The other's head first: user id at 4, table and chair at 22 and 24, status 5 at 26, the
  // nickname in descriptor 10 after the 103 fixed bytes.
  const Bytes& first = mine[0].payload;
  // 103 fixed bytes, then two 16-bit numbers (size 3 and descriptor 10) and the three letters of
  // the nickname.
  ASSERT_EQ(first.size(), 103u + 4 + 3);
  EXPECT_EQ(U32At(first, 0), 0x01020304u + 1000);
  EXPECT_EQ(U32At(first, 4), 0x01020304u);
  EXPECT_EQ(Bytes(first.begin() + 22, first.begin() + 27), (Bytes{0, 0, 0, 0, 5}));
  EXPECT_EQ(Bytes(first.begin() + 103, first.end()), Le().U16(3).U16(10).Raw("Ann").b);
  EXPECT_EQ(Bytes(mine[1].payload.begin() + 22, mine[1].payload.begin() + 27), (Bytes{0, 0, 2, 0, 5}));
  EXPECT_EQ(mine[2].payload, Le().U32(12).U16(0).U16(2).U8(5).b);

  const auto theirs = For(out, 0);
  ASSERT_EQ(Ids(theirs), (std::vector<std::string>{"3/100", "3/102", "200/218"}));
  EXPECT_EQ(theirs[1].payload, Le().U32(12).U16(0).U16(2).U8(5).b);
  // CMD_S_UserDataSync: chair, coins, diamonds, style, level.
  EXPECT_EQ(theirs[2].payload, Le().U16(2).I64(900).I64(7).I32(3).I32(2).b);
}

// Fish 2 is caught and one bullet is left flying before the third player joins, so the sync has to
// show the state as it is now and not as it was at the births.
TEST_F(TableStateTest, TheGameOptionSendsSceneSyncsAndFreshIds) {
  Make();
  BornFirstGroup();
  SeatTwo();
  // Bob fires once; Ann's ids and Bob's are apart.
  ASSERT_EQ(For(Send(1, 300, FireRecord(mIds[1][0], 3)), 0).size(), 1u);
  // Every id belongs to one seat, since a later hit or shot is matched to its owner by the id.
  for (std::uint32_t id : mIds[0]) EXPECT_EQ(std::count(mIds[1].begin(), mIds[1].end(), id), 0);

  // A third player joins at chair 3 after a catch of fish 2.
  ASSERT_EQ(For(Send(1, 300, FireRecord(mIds[1][1], 1)), 1).size(), 1u);
  // Bob's coins by now: 1000 - 30 - 10 for the two shots, plus 3 * 10 for fish 2 of kind 6, which
  // makes 990.
  Send(1, 301, HitRecord(mIds[1][1], 2));
  TableOut out;
  ASSERT_TRUE(mTable->Sit(3, User(13, "Cid", 50), out));
  out.clear();
  mTable->GameOption(3, 4321, out);
  const auto mine = For(out, 3);
  ASSERT_EQ(Ids(mine),
            (std::vector<std::string>{"100/101", "200/300", "200/301", "200/302", "200/303", "200/205"}));

  const Bytes& scene = mine[0].payload;
  // The data of a seat takes 24 bytes and starts at 28 + 24 * chair: chair 1 at 52, chair 3 at
  // 100.
  ASSERT_EQ(scene.size(), 172u);
  EXPECT_EQ(Bytes(scene.begin(), scene.begin() + 16), Le().I64(4321).U32(1).I32(1).b);
  // Seat 1's data at 28 + 24: coins after shots of 30 and 10 and a catch of three times 10,
  // level 1, style 4, diamonds.
  EXPECT_EQ(Bytes(scene.begin() + 52, scene.begin() + 76), Le().I64(1000 - 40 + 30).I32(1).I32(4).I64(7).b);
  // Cid has not fired, so level 2 and style 3 are still those he sat down with, while Bob's shots
  // have changed his.
  EXPECT_EQ(Bytes(scene.begin() + 100, scene.begin() + 124), Le().I64(50).I32(2).I32(3).I64(7).b);

  // The fish sync: no shoal, the group born at 0 from id 1, zeros, then fish 1 and 3 alive.
  const Bytes& fish = mine[1].payload;
  // The fixed part is 1616 bytes, followed by one 32-bit id for each live fish; two are left,
  // hence 8 bytes more.
  ASSERT_EQ(fish.size(), 1616u + 8);
  // The group entry still names its first id and birth time after a catch. Which of its fish are
  // left can be read only from the id list at the end.
  EXPECT_EQ(Bytes(fish.begin(), fish.begin() + 32), Le().Zeros(16).U32(1).I32(1).I64(0).b);
  EXPECT_TRUE(std::all_of(fish.begin() + 32, fish.begin() + 1616, [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(Bytes(fish.begin() + 1616, fish.end()), Le().U32(1).U32(3).b);

  // The bullet sync: Bob's first bullet still flies (the second caught fish 2).
  const Bytes& bullets = mine[2].payload;
  // Room for 80 bullets of 46 bytes, the size of a shot's echo, is 3680 bytes; the ids of the live
  // bullets follow.
  ASSERT_EQ(bullets.size(), 3680u + 4);
  // 970 is what Bob had right after this shot (1000 - 30), not his balance when Cid joins.
  EXPECT_EQ(Bytes(bullets.begin(), bullets.begin() + 14), Le().U16(1).I64(970).U32(mIds[1][0]).b);
  EXPECT_TRUE(
      std::all_of(bullets.begin() + 46, bullets.begin() + 3680, [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(U32At(bullets, 3680), mIds[1][0]);

  // Without special states in play these two records are still sent, one as 308 zero bytes and one
  // empty, so the joiner gets the same sequence of records each time.
  EXPECT_EQ(mine[3].payload, Bytes(308, 0));
  EXPECT_TRUE(mine[4].payload.empty());
  EXPECT_EQ(mine[5].payload[0], 0);  // bAdd false
  EXPECT_EQ(mTable->IssuedIDs(3), 256u);
}

TEST_F(TableStateTest, AShotIsEchoedToEverySeatWithTheCoinsAfterIt) {
  Make();
  SeatTwo();
  // The time 777 differs from the default so that its place in the echo can be checked. The
  // shooter gets the echo as well, since it carries the balance after the shot.
  const TableOut out = Send(0, 300, FireRecord(mIds[0][0], 4, 201), 777);
  // Four times ten for the level, tripled by the wild skill.
  const Bytes want =
      Le().U16(0).I64(1000 - 120).U32(mIds[0][0]).I32(4).I32(4).I32(-45500).U32(0).I64(777).I32(201).I32(0).b;
  for (std::uint16_t c : {0, 1}) {
    const auto got = For(out, c);
    ASSERT_EQ(Ids(got), (std::vector<std::string>{"200/200"})) << c;
    EXPECT_EQ(got[0].payload, want);
  }
  EXPECT_EQ(mTable->User(0)->fishCoin, 880);
}

// Each refusal must be silent for both seats and cost nothing.
TEST_F(TableStateTest, ShotsTheSeatMayNotFireAreDropped) {
  Make();
  SeatTwo(25);
  struct Case {
    const char* what;
    std::uint16_t chair;
    Bytes record;
  };
  // This first shot is valid. It uses up the id and takes 10 of the 25 coins, so the level 3 shot
  // below, at 30, is beyond the remaining 15.
  const std::uint32_t used = mIds[0][0];
  ASSERT_FALSE(Send(0, 300, FireRecord(used, 1)).empty());
  const Case cases[] = {
      {"an id used already", 0, FireRecord(used, 1)},
      {"another seat's id", 0, FireRecord(mIds[1][0], 1)},
      {"an id never issued", 0, FireRecord(999999, 1)},
      {"more than its coins", 0, FireRecord(mIds[0][1], 3)},
      {"no such level", 0, FireRecord(mIds[0][1], 11)},
      {"a short record", 0, Bytes(27, 0)},
      {"a long record", 0,
       [&] {
         Bytes b = FireRecord(mIds[0][1], 1);
         b.push_back(0);
         return b;
       }()},
  };
  for (const Case& c : cases) EXPECT_TRUE(Send(c.chair, 300, c.record).empty()) << c.what;
  // Still 25 - 10: none of the refused shots was charged.
  EXPECT_EQ(mTable->User(0)->fishCoin, 15);
  // A seat not ready yet fires nothing.
  TableOut out;
  // Cid has coins and a seat but has not sent the game option.
  ASSERT_TRUE(mTable->Sit(2, User(13, "Cid", 500), out));
  EXPECT_TRUE(Send(2, 300, FireRecord(1, 1)).empty());
}

TEST_F(TableStateTest, MoreIdsComeBeforeASeatRunsOut) {
  Make();
  // Plenty of coins, so that only the ids can run low: 256 shots at 10 would cost 2560.
  SeatTwo(1000000);
  std::size_t shots = 0;
  TableOut more;
  for (std::uint32_t id : mIds[0]) {
    more = Send(0, 300, FireRecord(id, 1));
    ++shots;
    // A plain shot makes two sends, one echo for each seat. A third means that new ids came with
    // it.
    if (more.size() > 2) break;
  }
  // The refill comes with the shot that leaves one id fewer than the low-water mark, so the seat
  // never has to wait for ids.
  EXPECT_EQ(shots, 256 - TableState::ID_LOW_WATER + 1);
  const auto mine = For(more, 0);
  ASSERT_EQ(Ids(mine), (std::vector<std::string>{"200/200", "200/205"}));
  EXPECT_EQ(mine[1].payload[0], 1);  // bAdd true
  const std::uint32_t fresh = U32At(mine[1].payload, 1);
  EXPECT_EQ(std::count(mIds[0].begin(), mIds[0].end(), fresh), 0);
  EXPECT_EQ(std::count(mIds[1].begin(), mIds[1].end(), fresh), 0);
  // The new 256 are added to those still unused; the flag checked above tells the client to keep
  // its old ones.
  EXPECT_EQ(mTable->IssuedIDs(0), TableState::ID_LOW_WATER - 1 + 256);
}

TEST_F(TableStateTest, ACatchGoesToEverySeatWithItsCoins) {
  Make();
  BornFirstGroup();
  SeatTwo();
  Send(0, 300, FireRecord(mIds[0][0], 5));  // 50 coins
  // The position is sent on to the seats as it was received, negative value included.
  const TableOut out = Send(0, 301, HitRecord(mIds[0][0], 2, 1234, -5678));
  // Fish 2 is kind 6: three times the price.
  const Bytes want =
      Le().U32(2).I32(1234).I32(-5678).I32(0).I32(6).I64(150).U32(mIds[0][0]).U16(0).I64(1000 - 50 + 150).b;
  for (std::uint16_t c : {0, 1}) {
    const auto got = For(out, c);
    ASSERT_EQ(Ids(got), (std::vector<std::string>{"200/201"}));
    EXPECT_EQ(got[0].payload, want);
  }
  // Ids are not renumbered after a catch; the gap at 2 stays.
  EXPECT_EQ(mTable->AliveFish(), (std::vector<std::uint32_t>{1, 3}));
  EXPECT_TRUE(mTable->LiveBullets(0).empty());
  // The same fish again, with a new bullet: stale, the bullet flies on.
  Send(0, 300, FireRecord(mIds[0][1], 1));
  // Both players may aim at one fish, so a hit can arrive after another has caught it. It must
  // neither pay again nor use up the bullet.
  EXPECT_TRUE(Send(0, 301, HitRecord(mIds[0][1], 2)).empty());
  EXPECT_EQ(mTable->LiveBullets(0), (std::vector<std::uint32_t>{mIds[0][1]}));
  // Another seat's bullet cannot hit for it.
  EXPECT_TRUE(Send(1, 301, HitRecord(mIds[0][1], 1)).empty());
  EXPECT_EQ(mTable->AliveFish(), (std::vector<std::uint32_t>{1, 3}));
}

TEST_F(TableStateTest, AMissEndsTheBulletAndSendsNothing) {
  TableSettings s = Settings();
  s.catchPercent = 0;
  Make(s);
  BornFirstGroup();
  SeatTwo();
  Send(0, 300, FireRecord(mIds[0][0], 1));
  // The shot is already paid and its bullet is spent, while the fish lives on.
  EXPECT_TRUE(Send(0, 301, HitRecord(mIds[0][0], 1)).empty());
  EXPECT_TRUE(mTable->LiveBullets(0).empty());
  EXPECT_EQ(mTable->AliveFish().size(), 3u);
}

TEST_F(TableStateTest, TheSeedDecidesTheSameCatchesEveryTime) {
  // Both runs use a new table with the same seed and the same inputs in the same order. Anything
  // else that drew on the table's random numbers in only one run would shift the results.
  auto run = [&] {
    TableSettings s = Settings();
    s.catchPercent = 50;
    s.seed = 42;
    Make(s);
    SeatTwo(1000000);
    std::vector<bool> caught;
    for (std::size_t i = 0; i < 40; ++i) {
      TableOut out;
      // One group of three is born at each step and at most one fish is caught, so
      // `AliveFish().front()` always has a fish to return.
      mTable->Advance(static_cast<std::int64_t>(i) * 1000, out);
      const std::uint32_t fish = mTable->AliveFish().front();
      Send(0, 300, FireRecord(mIds[0][i], 1));
      caught.push_back(!Send(0, 301, HitRecord(mIds[0][i], fish)).empty());
    }
    return caught;
  };
  const auto first = run();
  EXPECT_EQ(run(), first);
  // Without these two bounds a table that always catches, or never does, would pass the
  // comparison.
  EXPECT_GT(std::count(first.begin(), first.end(), true), 5);
  EXPECT_GT(std::count(first.begin(), first.end(), false), 5);
}

TEST_F(TableStateTest, ABombCatchesTheLiveFishInItsBlastOnce) {
  TableSettings s = Settings();
  // Group 2 is born first, so the bomb is fish 1 and fish 2 is of kind 5; fish 3, 4 and 5 are then
  // of kinds 5, 6 and 7.
  s.birthGroups = {2, 1};
  Make(s);
  TableOut born;
  mTable->Advance(0, born);     // group 2: fish 1 (bomb), 2
  mTable->Advance(1000, born);  // group 1: fish 3, 4, 5
  SeatTwo();
  Send(0, 300, FireRecord(mIds[0][0], 2));  // 20 coins
  // A bomb hit on a fish that is no bomb is dropped.
  Bytes notBomb = HitRecord(mIds[0][0], 3);
  Le extra;
  extra.U32(4).I32(1).I32(2).I32(3);
  notBomb.insert(notBomb.end(), extra.b.begin(), extra.b.end());
  // The refusal leaves the bullet flying, and the valid bomb hit below uses the same one.
  EXPECT_TRUE(Send(0, 302, notBomb).empty());
  // Fish 4 listed twice and fish 99 not alive: fish 4 is caught once.
  Bytes bomb = HitRecord(mIds[0][0], 1, 10, 20);
  Le more;
  more.U32(4)
      .I32(1)
      .I32(2)
      .I32(3)
      .U32(4)
      .I32(1)
      .I32(2)
      .I32(3)
      .U32(99)
      .I32(0)
      .I32(0)
      .I32(0)
      .U32(2)
      .I32(5)
      .I32(6)
      .I32(7);
  bomb.insert(bomb.end(), more.b.begin(), more.b.end());
  // Seen from the other seat: a blast is one record for everyone and not one for each fish.
  const auto got = For(Send(0, 302, bomb), 1);
  ASSERT_EQ(Ids(got), (std::vector<std::string>{"200/202"}));
  // The bomb kind once the price, fish 4 (kind 6) three times, fish 2 (kind 5) twice.
  const Bytes want = Le().U32(1)
                         .I32(10)
                         .I32(20)
                         .I32(0)
                         .I32(BOMB_KIND)
                         .I64(20)
                         .U32(mIds[0][0])
                         .U16(0)
                         .I64(1000 - 20 + 20 + 60 + 40)
                         .U32(4)
                         .I32(1)
                         .I32(2)
                         .I32(3)
                         .I32(6)
                         .I64(60)
                         .U32(2)
                         .I32(5)
                         .I32(6)
                         .I32(7)
                         .I32(5)
                         .I64(40)
                         .b;
  EXPECT_EQ(got[0].payload, want);
  // Fish 3 and 5 were alive but not listed in the hit, so the blast leaves them.
  EXPECT_EQ(mTable->AliveFish(), (std::vector<std::uint32_t>{3, 5}));
  // A bomb record whose tail is not whole hits is dropped.
  Send(0, 300, FireRecord(mIds[0][1], 1));
  Bytes ragged = HitRecord(mIds[0][1], 3);
  ragged.push_back(0);
  EXPECT_TRUE(Send(0, 302, ragged).empty());
}

TEST_F(TableStateTest, EveryNthCatchDropsDiamondsAndACardToTheCatcher) {
  TableSettings s = Settings();
  // The first catch drops nothing and the second one does.
  s.dropEvery = 2;
  s.dropDiamonds = 5;
  s.dropCardItemType = 301;
  Make(s);
  BornFirstGroup();
  SeatTwo();
  Send(1, 300, FireRecord(mIds[1][0], 1));
  // The list is not filtered by chair: one catch record for each of the two seats and no drop.
  EXPECT_EQ(Ids(Send(1, 301, HitRecord(mIds[1][0], 1))), (std::vector<std::string>{"200/201", "200/201"}));
  Send(1, 300, FireRecord(mIds[1][1], 1));
  const TableOut out = Send(1, 301, HitRecord(mIds[1][1], 2, 300, 400));
  // Ann sees the catch, but the drop is sent to Bob alone.
  EXPECT_EQ(Ids(For(out, 0)), (std::vector<std::string>{"200/201"}));
  const auto mine = For(out, 1);
  ASSERT_EQ(Ids(mine), (std::vector<std::string>{"200/201", "200/232"}));
  // The fish, its position, the chair, then diamonds (type 2) and the card.
  EXPECT_EQ(mine[1].payload,
            Le().U32(2).I32(300).I32(400).I32(0).U16(1).I32(2).I64(5).U8(0).I32(301).I64(1).U8(0).b);
  // The 7 he sat down with plus the 5 dropped; the card does not count here.
  EXPECT_EQ(mTable->User(1)->diamonds, 12);
}

TEST_F(TableStateTest, GroupsAreBornOnScheduleAndEndWithTheirPath) {
  Make();
  SeatTwo();
  TableOut out;
  // With a birth each second, those for 0, 1000 and 2000 were missed, yet only one group is born,
  // at 2500, and the next is due at 3500. A late tick must not flood the table.
  mTable->Advance(2500, out);  // births at 0 .. skipped: the schedule restarts from now
  ASSERT_EQ(Ids(For(out, 0)), (std::vector<std::string>{"200/230"}));
  EXPECT_EQ(For(out, 0)[0].payload, Le().U32(1).I32(1).I64(2500).b);
  out.clear();
  mTable->Advance(3500, out);
  ASSERT_EQ(For(out, 1).size(), 1u);
  EXPECT_EQ(For(out, 1)[0].payload, Le().U32(4).I32(1).I64(3500).b);
  EXPECT_EQ(mTable->AliveFish(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
  // Ten seconds after its birth the first group's path ends, all its ids with it.
  out.clear();
  // Exactly 2500 + 10000, so a group is gone at the moment its time is up. The second group, born
  // at 3500, has one second left. Another birth falls due here too, which is why single ids are
  // counted instead of comparing the whole list.
  mTable->Advance(12500, out);
  const auto alive = mTable->AliveFish();
  EXPECT_EQ(std::count(alive.begin(), alive.end(), 1u) + std::count(alive.begin(), alive.end(), 3u), 0);
  EXPECT_EQ(std::count(alive.begin(), alive.end(), 4u), 1);
}

TEST_F(TableStateTest, StandingUpFreesTheSeatForEveryoneAndEndsItsBullets) {
  Make();
  SeatTwo();
  Send(0, 300, FireRecord(mIds[0][0], 1));
  Send(1, 300, FireRecord(mIds[1][0], 1));
  TableOut out;
  mTable->StandUp(0, out);
  // Status 1 in place of the 5 of a seated player. The leaver gets the same record as those who
  // stay.
  const Bytes free = Le().U32(11).U16(0).U16(0).U8(1).b;
  ASSERT_EQ(Ids(For(out, 0)), (std::vector<std::string>{"3/102"}));
  EXPECT_EQ(For(out, 0)[0].payload, free);
  EXPECT_EQ(For(out, 1)[0].payload, free);
  EXPECT_TRUE(mTable->IsFree(0));
  EXPECT_TRUE(mTable->LiveBullets(0).empty());
  // Only the bullets of the seat that was given up end.
  EXPECT_EQ(mTable->LiveBullets(1).size(), 1u);
  out.clear();
  mTable->StandUp(0, out);  // twice: nothing
  EXPECT_TRUE(out.empty());
}

TEST_F(TableStateTest, ACannonLevelGoesToTheOthers) {
  Make();
  SeatTwo();
  const TableOut out = Send(0, 303, Le().I32(6).b);
  // The sender already knows its new level, so only the other seat is told.
  EXPECT_TRUE(For(out, 0).empty());
  ASSERT_EQ(Ids(For(out, 1)), (std::vector<std::string>{"200/203"}));
  EXPECT_EQ(For(out, 1)[0].payload, Le().U16(0).I32(6).b);
  EXPECT_EQ(mTable->User(0)->cannonLevel, 6);
  // Level 0 is refused, and so is a valid level in a record one byte too long.
  EXPECT_TRUE(Send(0, 303, Le().I32(0).b).empty());
  EXPECT_TRUE(Send(0, 303, Le().I32(6).U8(0).b).empty());
}

TEST_F(TableStateTest, WithStagesOnAShoalClearsTheFishAndAJoinerGetsIt) {
  TableSettings s = Settings();
  // The stages with these lengths: clutter from 0 to 1000, interim to 1500, shoal to 3500, then
  // clutter again.
  s.stages = true;
  s.clutterMs = 1000;
  s.interimMs = 500;
  s.shoalMs = 2000;
  s.shoals = {7};
  Make(s);
  SeatTwo();
  TableOut out;
  mTable->Advance(0, out);  // group 1: fish 1 to 3
  out.clear();
  // A birth would be due at this tick as well, but the stage changes first, so only the stage
  // record goes out.
  mTable->Advance(1000, out);
  ASSERT_EQ(Ids(For(out, 0)), (std::vector<std::string>{"200/250"}));
  EXPECT_EQ(For(out, 0)[0].payload, Le().I32(2).I64(1000).I32(0).b);
  EXPECT_EQ(mTable->AliveFish().size(), 3u);  // the interim keeps the fish
  out.clear();
  mTable->Advance(1200, out);
  EXPECT_TRUE(out.empty());  // no births outside the clutter

  out.clear();
  // The stage record comes before the shoal's. The three fish of group 1 are removed, and the
  // shoal's ids go on from 4 instead of reusing 1 to 3.
  mTable->Advance(1500, out);
  const auto shoal = For(out, 1);
  ASSERT_EQ(Ids(shoal), (std::vector<std::string>{"200/250", "200/231"}));
  EXPECT_EQ(shoal[0].payload, Le().I32(3).I64(1500).I32(0).b);
  EXPECT_EQ(shoal[1].payload, Le().U32(4).I32(7).I64(1500).b);
  EXPECT_EQ(mTable->AliveFish(), (std::vector<std::uint32_t>{4, 5, 6}));

  ASSERT_TRUE(mTable->Sit(2, User(13, "Cid", 50), out));
  out.clear();
  mTable->GameOption(2, 1600, out);
  const auto joined = For(out, 2);
  ASSERT_GE(joined.size(), 2u);
  // The stage is at byte 12 of the scene and its start follows, so a joiner at 1600 learns that
  // the shoal began at 1500.
  EXPECT_EQ(Bytes(joined[0].payload.begin() + 12, joined[0].payload.begin() + 28),
            Le().I32(3).I64(1500).I32(2).b);
  const Bytes& fish = joined[1].payload;
  EXPECT_EQ(Bytes(fish.begin(), fish.begin() + 16), Le().U32(4).I32(7).I64(1500).b);
  // No group entries are left, since the change to the shoal removed them.
  EXPECT_TRUE(std::all_of(fish.begin() + 16, fish.begin() + 1616, [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(Bytes(fish.begin() + 1616, fish.end()), Le().U32(4).U32(5).U32(6).b);

  // The shoal's end: back to the clutter, the shoal gone, births again.
  out.clear();
  // One tick both ends the shoal and lets a group be born, again with the stage record first.
  mTable->Advance(3500, out);
  EXPECT_EQ(Ids(For(out, 0)), (std::vector<std::string>{"200/250", "200/230"}));
  EXPECT_EQ(mTable->AliveFish(), (std::vector<std::uint32_t>{7, 8, 9}));
  EXPECT_EQ(mTable->Stage(), GS_Clutter);
}

TEST_F(TableStateTest, WithStagesOffTheTableStaysInTheClutter) {
  Make();
  SeatTwo();
  TableOut out;
  // `Settings()` does not set `stages`, so this also holds the default to off. Births do go out
  // here; only the stage record, 200/250, must be missing.
  mTable->Advance(500000, out);
  for (const auto& send : out) EXPECT_NE(send.subID, 250);
  EXPECT_EQ(mTable->Stage(), GS_Clutter);
}

}  // namespace
}  // namespace roomtest
