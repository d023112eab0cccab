// Special play, control and match records against payloads written from their layout tables.

#include <limits>

#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/CMD_S_Match_Fire.h"
#include "net_cmd/GoldenBytes.h"

namespace {

// The coordinates are stored as the integers given, with no scaling, so a case and its expected
// bytes can be compared number by number.
tagHitFishData Hit(std::uint32_t id, std::int32_t x, std::int32_t y, std::int32_t z) {
  tagHitFishData h;
  h.dwFishObjID = id;
  h.iPosX = x;
  h.iPosY = y;
  h.iPosZ = z;
  return h;
}
const Golden kHitA = H("0D 0C 0B 0A 6A FF FF FF C8 00 00 00 00 00 00 00");  // 0x0A0B0C0D at -150, 200, 0
const Golden kHitB = H("02 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00");  // 2 at 1, 2, 3

tagCatchFishData CatchA() {
  tagCatchFishData c;
  c.dwFishObjID = 0x11;
  c.iPosX = 100;
  c.iPosY = -100;
  c.iPosZ = 5;
  c.iFishID = 21;
  c.lReceiveCoin = 5000;
  return c;
}
// A catch is the 16 bytes of a hit followed by iFishID and the 64-bit coins, 28 bytes in all. -100
// shows as 9C FF FF FF and 5000 = 0x1388 as 88 13.
const Golden kCatchA =
    H("11 00 00 00 64 00 00 00 9C FF FF FF 05 00 00 00 15 00 00 00 88 13 00 00 00 00 00 00");

tagItemData ItemA() {
  tagItemData i;
  i.iItemType = 2;
  i.iCount = 300;
  i.bBlindFlag = true;
  return i;
}
// An item takes 4 + 8 + 1 = 13 bytes with no padding, though a compiler would normally align the
// 64-bit count in memory. Lists of items rely on this width as their step.
const Golden kItemA = H("02 00 00 00 2C 01 00 00 00 00 00 00 01");

// The number after each record is the payload's length in bytes. Records that end in a list get
// one more argument: the length of the part before the list, or kAllTail where the list is the
// whole payload.
std::vector<GoldenCase> SpecialCases() {
  std::vector<GoldenCase> v;
  // Client to server.
  CMD_C_DiceFish_Bet bet;
  // The untouched record is written as well, which fixes zero as the default bet type.
  v.push_back(SizedCase("DiceBetKeep", bet, 4, H("00 00 00 00")));
  bet.iBetType = 3;
  v.push_back(SizedCase("DiceBetPick", bet, 4, H("03 00 00 00")));
  CMD_C_Lottery lot;
  lot.iSelectedIndex = 2;
  v.push_back(SizedCase("Lottery", lot, 4, H("02 00 00 00")));
  // A request without fields has an empty payload, and that counts as a complete message.
  v.push_back(SizedCase("LotteryStart", CMD_C_LotteryStart{}, 0, Golden{}));
  CMD_C_BossSummon boss;
  boss.iBossSummonID = 7;
  boss.iConsumeItemType = 2;
  v.push_back(SizedCase("BossSummon", boss, 8, H("07 00 00 00 02 00 00 00")));
  CMD_C_SeaRoverSummon rover;
  rover.wIndex = 1;
  v.push_back(SizedCase("SeaRoverSummon", rover, 2, H("01 00")));
  CMD_C_SeaRoverKillFish rk;
  // No count is sent with the hits; their number follows from the payload length, 16 bytes each.
  // An empty list is therefore an empty payload.
  v.push_back(SizedCase("SeaRoverKillNone", rk, 0, Golden{}, kAllTail));
  rk.stHit = {Hit(0x0A0B0C0D, -150, 200, 0)};
  v.push_back(SizedCase("SeaRoverKillOne", rk, 16, kHitA, kAllTail));
  v.push_back(SizedCase("TurntableStart", CMD_C_MysteriousTurntableStart{}, 0, Golden{}));
  v.push_back(SizedCase("BoxStart", CMD_C_MysteriousBoxStart{}, 0, Golden{}));
  v.push_back(SizedCase("BoxShake", CMD_C_MysteriousBoxShake{}, 0, Golden{}));
  CMD_C_WarheadGuideKillFish wg;
  wg.stHit = Hit(0x0A0B0C0D, -150, 200, 0);
  v.push_back(SizedCase("WarheadGuideKill", wg, 16, kHitA));

  // Server to client.
  CMD_S_GetSpecialPlay sp;
  sp.wChair = 1;
  sp.iSpecialPlayType = 6;
  // Both halves are non-zero, so the bytes 3C 00 00 00 01 00 00 00 prove that the low half travels
  // first and the high half isn't lost.
  sp.lSpecialPlayParam = 0x000000010000003C;
  sp.lSpecialPlayParam2 = 8;
  sp.stCatch = CatchA();
  sp.lStartTime = -7;
  // The catch is embedded whole at offset 2 + 4 + 8 + 8 = 22, and the start time follows at 50.
  // Its negative value, -7, must survive as a signed 64-bit number.
  v.push_back(SizedCase("GetSpecialPlay", sp, 58,
                        H("01 00 06 00 00 00 3C 00 00 00 01 00 00 00 08 00 00 00 00 00 00 00") + kCatchA +
                            H("F9 FF FF FF FF FF FF FF")));
  CMD_S_DiceFish_Bet db;
  db.lBetValue = 500;
  db.iBetType = 1;
  db.iBetCount = 2;
  db.iBetResult = 1;
  // wChair isn't assigned, so the leading 00 00 is its default. The bet value 500 = 0x01F4 starts
  // at offset 2 without alignment.
  v.push_back(SizedCase("DiceBetResult", db, 22,
                        H("00 00 F4 01 00 00 00 00 00 00 01 00 00 00 02 00 00 00 01 00 00 00")));
  CMD_S_Lottery sl;
  sl.wChair = 2;
  sl.iLotteryType = 1;
  sl.iSelectedIndex = 3;
  sl.iResultIndex = 4;
  sl.lCurFishCoin = 5;
  v.push_back(SizedCase("LotteryResult", sl, 22,
                        H("02 00 01 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 00 00 00 00")));
  CMD_S_LotteryStart ls;
  ls.wChair = 2;
  ls.iLotteryType = 1;
  v.push_back(SizedCase("LotteryStarted", ls, 6, H("02 00 01 00 00 00")));
  CMD_S_LotteryInfoChange lic;
  lic.iLotteryRewardFishNum = 10;
  lic.lLotteryCumulativeNum = 1000;
  v.push_back(SizedCase("LotteryInfoChange", lic, 12, H("0A 00 00 00 E8 03 00 00 00 00 00 00")));
  CMD_S_BossSummon bs;
  bs.wChair = 3;
  bs.iBossSummonID = 7;
  bs.iConsumeItemType = 2;
  // Chair, summon ID and item type account for all ten bytes; the record's bSuccess has no byte
  // among them.
  v.push_back(SizedCase("BossSummoned", bs, 10, H("03 00 07 00 00 00 02 00 00 00")));
  CMD_S_MermaidPlayFinish mf;
  mf.wChair = 1;
  mf.lCurFishCoin = 10000;
  v.push_back(SizedCase("MermaidPlayFinish", mf, 10, H("01 00 10 27 00 00 00 00 00 00")));
  CMD_S_SeaRoverStart rs;
  rs.wChair = 2;
  rs.wIndex = 1;
  rs.lStartTime = 5;
  v.push_back(SizedCase("SeaRoverStart", rs, 12, H("02 00 01 00 05 00 00 00 00 00 00 00")));
  CMD_S_SeaRoverKillFish srk;
  srk.wChair = 1;
  v.push_back(SizedCase("SeaRoverKilledNone", srk, 2, H("01 00"), 2));
  // Despite its name, stCatch holds plain hits of 16 bytes with no fish ID or coins, so two of
  // them give 2 + 32 = 34 bytes.
  srk.stCatch = {Hit(0x0A0B0C0D, -150, 200, 0), Hit(2, 1, 2, 3)};
  v.push_back(SizedCase("SeaRoverKilledTwo", srk, 34, H("01 00") + kHitA + kHitB, 2));
  CMD_S_SeaRoverEnd re;
  re.wChair = 1;
  re.wIndex = 2;
  re.lCurFishCoin = 3;
  // The last four zero bytes are a field this case leaves unset. They belong to the fixed part, so
  // the items start at offset 16, not at 12. The same head serves the empty and the filled list.
  const Golden reHead = H("01 00 02 00 03 00 00 00 00 00 00 00 00 00 00 00");
  v.push_back(SizedCase("SeaRoverEndNone", re, 16, reHead, 16));
  re.stItem = {ItemA()};
  v.push_back(SizedCase("SeaRoverEndOne", re, 29, reHead + kItemA, 16));
  CMD_S_MysteriousTurntableStart ts;
  ts.wResultIndex = 5;
  ts.lStartTime = 9;
  // The leading 00 00 is the chair's default, since the case assigns just the index and the time.
  v.push_back(SizedCase("TurntableStarted", ts, 12, H("00 00 05 00 09 00 00 00 00 00 00 00")));
  CMD_S_MysteriousTurntableEnd te;
  te.wChair = 3;
  te.wIndex = 1;
  te.wResultIndex = 5;
  te.lCurFishCoin = 11;
  // Three 16-bit values precede the coins, which puts the 64-bit number at offset 6 and the first
  // item at 14.
  const Golden teHead = H("03 00 01 00 05 00 0B 00 00 00 00 00 00 00");
  v.push_back(SizedCase("TurntableEndNone", te, 14, teHead, 14));
  te.stItem = {ItemA()};
  v.push_back(SizedCase("TurntableEndOne", te, 27, teHead + kItemA, 14));
  CMD_S_MysteriousBoxStart bst;
  bst.wChair = 1;
  bst.lCurNum = 100;
  bst.lStartTime = 200;
  bst.iContinueSecond = 30;
  v.push_back(SizedCase("BoxStarted", bst, 22,
                        H("01 00 64 00 00 00 00 00 00 00 C8 00 00 00 00 00 00 00 1E 00 00 00")));
  CMD_S_MysteriousBoxShake bsh;
  bsh.wChair = 1;
  bsh.lCurNum = 100;
  bsh.lGettedNum = 50;
  v.push_back(SizedCase("BoxShaken", bsh, 18, H("01 00 64 00 00 00 00 00 00 00 32 00 00 00 00 00 00 00")));
  CMD_S_MysteriousBoxEnd be;
  be.wChair = 1;
  be.lCurNum = 100;
  be.lCurFishCoin = 200;
  // The two zero bytes behind the chair are an unset field. Leaving them out would pull lCurNum
  // from offset 4 to 2 and move the items as well.
  const Golden beHead = H("01 00 00 00 64 00 00 00 00 00 00 00 C8 00 00 00 00 00 00 00");
  v.push_back(SizedCase("BoxEndNone", be, 20, beHead, 20));
  // Equal items aren't merged: both entries are written, 20 + 2 * 13 = 46 bytes.
  be.stItem = {ItemA(), ItemA()};
  v.push_back(SizedCase("BoxEndTwo", be, 46, beHead + kItemA + kItemA, 20));
  CMD_S_WarheadGuideKillFish wk;
  wk.stCatch = CatchA();
  wk.wChair = 2;
  wk.lCurFishCoin = 15;
  // This record begins with the catch, so the chair is at offset 28, not at the front as in most
  // of the other server records here.
  v.push_back(SizedCase("WarheadGuideKilled", wk, 38, kCatchA + H("02 00 0F 00 00 00 00 00 00 00")));
  CMD_S_CTRL_SuperKill sk;
  sk.bSuperKill = {true, false, true, true};
  // Each of the four flags takes a byte of its own; they aren't packed into bits.
  v.push_back(SizedCase("SuperKill", sk, 4, H("01 00 01 01")));
  CMD_S_Main m;
  m.wMainChair = 3;
  v.push_back(SizedCase("MainChair", m, 2, H("03 00")));
  return v;
}

tagMatchCatchFishData MatchCatchA() {
  tagMatchCatchFishData c;
  c.dwFishObjID = 0x21;
  c.iPosX = 10;
  c.iPosY = -10;
  c.iFishID = 30;
  c.lBaseScore = 100;
  c.lTimesScore = 200;
  c.lVipScore = 300;
  return c;
}
// A match catch takes 44 bytes: five 32-bit values and three 64-bit scores. The fourth group is
// iPosZ, which MatchCatchA leaves at zero.
const Golden kMatchCatchA = H("21 00 00 00 0A 00 00 00 F6 FF FF FF 00 00 00 00 1E 00 00 00") +
                            H("64 00 00 00 00 00 00 00 C8 00 00 00 00 00 00 00 2C 01 00 00 00 00 00 00");

std::vector<GoldenCase> MatchCases() {
  std::vector<GoldenCase> v;
  CMD_C_Match_Fire f;
  f.dwBulletObjID = 0x1001;
  f.iCannonIndex = 10;
  f.iBaseStyle = 3;
  f.iAngle = -12345;
  f.iWildSkillID = 7;
  f.iShadowCopySkillID = 8;
  // The angle -12345 is 0xFFFFCFC7 and goes out as C7 CF FF FF. The zero group behind it is an
  // unset field that keeps the two skill IDs at offsets 20 and 24.
  v.push_back(
      SizedCase("MatchFire", f, 28,
                H("01 10 00 00 0A 00 00 00 03 00 00 00 C7 CF FF FF 00 00 00 00 07 00 00 00 08 00 00 00")));
  CMD_C_Match_HitFish hf;
  hf.dwBulletObjID = 0x1001;
  hf.stHit = Hit(0x0A0B0C0D, -150, 200, 0);
  v.push_back(SizedCase("MatchHitFish", hf, 20, H("01 10 00 00") + kHitA));
  CMD_C_Match_HitBomb hb;
  hb.dwBulletObjID = 0x1001;
  hb.stHit = Hit(0x0A0B0C0D, -150, 200, 0);
  // A bomb with no further fish is valid: bullet and first hit make up the 20 fixed bytes, and the
  // list adds nothing.
  v.push_back(SizedCase("MatchHitBombAlone", hb, 20, H("01 10 00 00") + kHitA, 20));
  // The same hit is listed twice to show that duplicates are kept: 20 + 2 * 16 = 52 bytes.
  hb.stAnotherHit = {Hit(2, 1, 2, 3), Hit(2, 1, 2, 3)};
  v.push_back(SizedCase("MatchHitBombTwoMore", hb, 52, H("01 10 00 00") + kHitA + kHitB + kHitB, 20));

  CMD_S_Match_Fire sf;
  sf.wChair = 2;
  sf.lCurMatchCoin = 5000;
  sf.dwBulletObjID = 0x3003;
  sf.iBaseStyle = 4;
  sf.iAngle = 1000;
  sf.dwLockFishObjID = 0x55;
  sf.lBornTime = 0x0A;
  sf.iShadowCopySkillID = 9;
  // From offset 14 the order is style, angle, locked fish, 64-bit born time, an unset group of
  // four zero bytes, then this skill ID at 38.
  v.push_back(SizedCase("MatchFired", sf, 42,
                        H("02 00 88 13 00 00 00 00 00 00") /*0 chair, coins*/ +
                            H("03 30 00 00") /*10 bullet*/ + H("04 00 00 00") /*14 style*/ +
                            H("E8 03 00 00 55 00 00 00") +
                            H("0A 00 00 00 00 00 00 00 00 00 00 00 09 00 00 00")));
  CMD_S_Match_Catch mc;
  mc.stCatch = MatchCatchA();
  mc.dwBulletObjID = 0x3004;
  mc.wChair = 1;
  mc.lCurMatchCoin = 1000;
  // Bullet, chair and coins follow the 44-byte catch in the same way for both the catch and the
  // bomb record, so the two share this tail and a fixed part of 58 bytes.
  const Golden mcTail = H("04 30 00 00 01 00 E8 03 00 00 00 00 00 00");
  v.push_back(SizedCase("MatchCatch", mc, 58, kMatchCatchA + mcTail));
  CMD_S_Match_Bomb mb;
  mb.stCatch = MatchCatchA();
  mb.dwBulletObjID = 0x3004;
  mb.wChair = 1;
  mb.lCurMatchCoin = 1000;
  v.push_back(SizedCase("MatchBombAlone", mb, 58, kMatchCatchA + mcTail, 58));
  tagMatchCatchFishData c2;
  c2.dwFishObjID = 0x22;
  tagMatchCatchFishData c3;
  c3.dwFishObjID = 0x23;
  // With just the fish IDs set, each extra catch is 4 bytes and 40 zeros, so a wrong step between
  // entries would move the second ID. The sum is 58 + 2 * 44 = 146.
  mb.stAnotherCatch = {c2, c3};
  v.push_back(SizedCase("MatchBombTwoMore", mb, 146,
                        kMatchCatchA + mcTail + H("22 00 00 00") + Z(40) + H("23 00 00 00") + Z(40), 58));
  CMD_S_Match_UserDataSync us;
  us.wChair = 3;
  us.lCurMatchCoin = 1;
  us.lCurBaseScore = 2;
  us.lCurTimeScore = 3;
  us.lCurVipScore = 4;
  us.iBaseStyle = 5;
  v.push_back(SizedCase("MatchUserDataSync", us, 38,
                        H("03 00 01 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 03 00 00 00 00 00 00 00") +
                            H("04 00 00 00 00 00 00 00 05 00 00 00")));
  CMD_S_Match_SessionOver so;
  so.lCurBaseScore = 10;
  so.lCurTimeScore = 20;
  so.lCurVipScore = 30;
  v.push_back(SizedCase("MatchSessionOver", so, 24,
                        H("0A 00 00 00 00 00 00 00 14 00 00 00 00 00 00 00 1E 00 00 00 00 00 00 00")));
  // Four entries of 32 bytes, each with four 64-bit values, stand in index order without a chair
  // number, so the position in the array alone tells them apart.
  CMD_S_Match_AllUserDataSync all;
  all.stUserGameMatchData[0] = {};
  all.stUserGameMatchData[0].lCurMatchCoin = 1;
  all.stUserGameMatchData[0].lCurBaseScore = 2;
  all.stUserGameMatchData[0].lCurTimeScore = 3;
  all.stUserGameMatchData[0].lCurVipScore = 4;
  all.stUserGameMatchData[3].lCurMatchCoin = 5;
  // Entry 3 starts at 3 * 32 = 96 and its last value at 120, so -1 checks the final eight bytes.
  // Entries 1 and 2 stay at their defaults, the 64 zeros in the middle.
  all.stUserGameMatchData[3].lCurVipScore = -1;
  v.push_back(SizedCase("MatchAllUserDataSync", all, 128,
                        H("01 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 03 00 00 00 00 00 00 00") +
                            H("04 00 00 00 00 00 00 00") + Z(64) + H("05 00 00 00 00 00 00 00") + Z(16) +
                            H("FF FF FF FF FF FF FF FF")));
  return v;
}

class SpecialGolden : public ::testing::TestWithParam<GoldenCase> {};
TEST_P(SpecialGolden, BothDirections) { CheckGoldenCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Records, SpecialGolden, ::testing::ValuesIn(SpecialCases()), CaseName);

class MatchGolden : public ::testing::TestWithParam<GoldenCase> {};
TEST_P(MatchGolden, BothDirections) { CheckGoldenCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Records, MatchGolden, ::testing::ValuesIn(MatchCases()), CaseName);

// List lengths are found by whole entries. 45 bytes leave 25 after the 20-byte head: one 13-byte
// item and 12 bytes over. In the last case 43 bytes are one short of a 44-byte catch, so the list
// stays empty and the read still succeeds.
TEST(SpecialRecords, TailRemaindersAreIgnored) {
  CMD_S_MysteriousBoxEnd be;
  ASSERT_TRUE(be.Bytes2Value(Z(45).b, 0));
  EXPECT_EQ(be.stItem.size(), 1u);
  CMD_S_SeaRoverKillFish rk;
  ASSERT_TRUE(rk.Bytes2Value(Z(2 + 16 + 15).b, 0));
  EXPECT_EQ(rk.stCatch.size(), 1u);
  CMD_S_Match_Bomb mb;
  ASSERT_TRUE(mb.Bytes2Value(Z(58 + 43).b, 0));
  EXPECT_TRUE(mb.stAnotherCatch.empty());
}

// As with the hall records, the declared constant can't be used to size or check a payload. For
// the two records with lists, SeaRoverKillFish and MysteriousTurntableEnd, WireSize() covers just
// the part before the list.
TEST(SpecialRecords, DeclaredLengthsThatDifferFromTheWire) {
  EXPECT_EQ(CMD_S_MysteriousBoxStart::CMD_LENGTH, 26);
  EXPECT_EQ(CMD_S_MysteriousBoxStart::WireSize(), 22u);
  EXPECT_EQ(CMD_S_MysteriousTurntableEnd::CMD_LENGTH, 12);
  EXPECT_EQ(CMD_S_MysteriousTurntableEnd::WireSize(), 14u);
  EXPECT_EQ(CMD_S_SeaRoverKillFish::CMD_LENGTH, 12);
  EXPECT_EQ(CMD_S_SeaRoverKillFish::WireSize(), 2u);
  EXPECT_EQ(CMD_S_Match_Fire::CMD_LENGTH, 46);
  EXPECT_EQ(CMD_S_Match_Fire::WireSize(), 42u);
}

TEST(SpecialRecords, BossSummonKeepsItsSuccessFlag) {
  CMD_S_BossSummon bs;
  ASSERT_TRUE(bs.Bytes2Value(H("01 00 02 00 00 00 03 00 00 00").b, 0));
  // The payload has no byte for this flag, so its value after a read comes from the record itself,
  // and writing the record back still gives ten bytes.
  EXPECT_TRUE(bs.bSuccess);
  EXPECT_EQ(bs.iConsumeItemType, 3);
  EXPECT_EQ(Bytes(bs).size(), 10u);
}

TEST(SpecialRecords, SuperKillReadsAnyNonZeroByteAsTrue) {
  CMD_S_CTRL_SuperKill sk;
  // 02 and FF must both become true: a comparison with 1 would lose them.
  ASSERT_TRUE(sk.Bytes2Value(H("00 02 FF 00").b, 0));
  EXPECT_EQ(sk.bSuperKill, (std::array<bool, 4>{false, true, true, false}));
}

struct DiceCase {
  std::int64_t startTime;
  int dice;
};

class DiceNumber : public ::testing::TestWithParam<DiceCase> {};

// The magnitude has to be taken before the remainder, because % keeps the sign in C++: -7 % 6 is
// -1, which would give 0, outside the range 1 to 6. From 7 the result is 1 + 1 = 2. The smallest
// 64-bit value can't be negated as a signed number, so it needs unsigned arithmetic.
TEST_P(DiceNumber, IsMagnitudeModSixPlusOne) {
  CMD_S_GetSpecialPlay sp;
  sp.lStartTime = GetParam().startTime;
  EXPECT_EQ(sp.DiceNumber(), GetParam().dice);
}

INSTANTIATE_TEST_SUITE_P(
    StartTimes, DiceNumber,
    ::testing::Values(DiceCase{-7, 2}, DiceCase{0, 1}, DiceCase{5, 6}, DiceCase{6, 1}, DiceCase{-6, 1},
                      DiceCase{std::numeric_limits<std::int64_t>::max(), 2},    // (2^63 - 1) mod 6 = 1
                      DiceCase{std::numeric_limits<std::int64_t>::min(), 3}));  // 2^63 mod 6 = 2

TEST(SpecialRecords, BoxOpenTimeIsTheLowHalfOfTheFirstParameter) {
  CMD_S_GetSpecialPlay sp;
  sp.lSpecialPlayParam = 0x000000010000003C;
  // The low half is 0x3C = 60, and the 1 in the high half has no effect.
  EXPECT_EQ(sp.BoxOpenSeconds(), 60);
  sp.lSpecialPlayParam = -1;
  // The low half is read as signed, so FF FF FF FF gives -1 and not 4294967295.
  EXPECT_EQ(sp.BoxOpenSeconds(), -1);
  sp.lSpecialPlayParam = std::numeric_limits<std::int64_t>::min();
  // The smallest value has its single set bit in the high half, so the low half is 0.
  EXPECT_EQ(sp.BoxOpenSeconds(), 0);
}

// Match hits can be built from the ordinary hit records, and the conversion has to carry over the
// bullet, the first hit and the whole list. Comparing bytes catches a field that is lost or placed
// differently in one of the two layouts.
TEST(MatchRecords, HitInAMatchGroundCarriesTheSameBytes) {
  CMD_C_HitBomb hit;
  hit.dwBulletObjID = 0x1001;
  hit.stHit = Hit(0x0A0B0C0D, -150, 200, 0);
  hit.stAnotherHit = {Hit(2, 1, 2, 3), Hit(2, 1, 2, 3)};
  const CMD_C_Match_HitBomb match(hit);
  // The size is checked on its own first, since two records that both dropped the list would still
  // compare equal.
  EXPECT_EQ(Bytes(match).size(), 52u);
  EXPECT_EQ(Bytes(match), Bytes(hit));

  CMD_C_HitFish one;
  one.dwBulletObjID = 9;
  one.stHit = Hit(1, 2, 3, 4);
  // The single hit uses four different values, so two swapped fields couldn't cancel out.
  EXPECT_EQ(Bytes(CMD_C_Match_HitFish(one)), Bytes(one));
}

}  // namespace
