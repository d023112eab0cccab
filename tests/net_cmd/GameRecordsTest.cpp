// Scene, sync, fish, fire, hit, catch and item records against payloads written from their
// layout tables, at the boundary lengths of their tail lists.

#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net_cmd/GoldenBytes.h"

namespace {

// Nested records used by several commands, with their hand-written bytes.
tagHitFishData HitA() {
  // iPosZ stays at its default, which is why the last four of the 16 bytes are zero. The ID has
  // four different bytes, so a wrong byte order would show, and -150 is FFFFFF6A in two's
  // complement.
  tagHitFishData h;
  h.dwFishObjID = 0x0A0B0C0D;
  h.iPosX = -150;
  h.iPosY = 200;
  return h;
}
const Golden kHitA = H("0D 0C 0B 0A 6A FF FF FF C8 00 00 00 00 00 00 00");
tagHitFishData HitN(std::uint32_t id, std::int32_t x, std::int32_t y, std::int32_t z) {
  tagHitFishData h;
  h.dwFishObjID = id;
  h.iPosX = x;
  h.iPosY = y;
  h.iPosZ = z;
  return h;
}
// These are the bytes of HitN(2, 1, 2, 3) and, below, HitN(3, 4, 5, 6). A change to those
// arguments in the cases needs the same change here.
const Golden kHitB = H("02 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00");
const Golden kHitC = H("03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00");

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
// A catch takes 28 bytes: five 4-byte fields, then the 8-byte coin. -100 is FFFFFF9C, 21 is 0x15
// and 5000 is 0x1388.
const Golden kCatchA =
    H("11 00 00 00 64 00 00 00 9C FF FF FF 05 00 00 00 15 00 00 00 88 13 00 00 00 00 00 00");
tagCatchFishData CatchB() {
  tagCatchFishData c;
  c.dwFishObjID = 0x12;
  c.lReceiveCoin = -1;
  return c;
}
// The 16 zero bytes cover the three positions and the fish ID that CatchB leaves alone. The coin
// of -1 fills eight bytes with FF, which checks the full signed width.
const Golden kCatchB = H("12 00 00 00") + Z(16) + H("FF FF FF FF FF FF FF FF");

tagItemData Item(std::int32_t type, std::int64_t count, bool bound) {
  tagItemData i;
  i.iItemType = type;
  i.iCount = count;
  i.bBlindFlag = bound;
  return i;
}
// An item takes 13 bytes with no padding: type 4, count 8, flag 1. 300 is 0x012C, hence 2C 01.
const Golden kItemA = H("02 00 00 00 2C 01 00 00 00 00 00 00 01");  // diamonds x300, bound
const Golden kItemB = H("8D 00 00 00 01 00 00 00 00 00 00 00 00");  // 141 x1
const Golden kItemC = H("FF FF FF FF FF FF FF FF FF FF FF FF 01");  // -1 x-1, bound

CMD_S_Fire FireA() {
  CMD_S_Fire f;
  f.wChair = 3;
  f.lCurFishCoin = 1000000;
  f.dwBulletObjID = 0x2002;
  f.iCannonLevel = 50;
  f.iBaseStyle = 2;
  f.iAngle = 45000;
  f.dwLockFishObjID = 0x77;
  // This value needs five bytes, so a born time cut to 32 bits would lose the 01 and fail the
  // comparison.
  f.lBornTime = 0x0123456789;
  f.iWildSkillID = 1;
  return f;
}
// The fields add up to 46 bytes: 2 + 8 + 4 + 4 + 4 + 4 + 4 + 8 + 4 + 4. The last four are zero
// because FireA leaves the final field at its default. BulletSync repeats this block as its
// element.
const Golden kFireA = H("03 00") + H("40 42 0F 00 00 00 00 00") + H("02 20 00 00") + H("32 00 00 00") +
                      H("02 00 00 00") + H("C8 AF 00 00") + H("77 00 00 00") + H("89 67 45 23 01 00 00 00") +
                      H("01 00 00 00") + H("00 00 00 00");

CMD_S_FishBorn BornA() {
  CMD_S_FishBorn b;
  b.dwBeginObjID = 5;
  b.iGroupID = 12;
  b.lBornTime = 0x99;
  return b;
}
// Births and shoals have the same 16-byte shape, 4 + 4 + 8, so their values differ to let FishSync
// show which of the two was written where.
const Golden kBornA = H("05 00 00 00 0C 00 00 00 99 00 00 00 00 00 00 00");
CMD_S_FishShoal ShoalA() {
  CMD_S_FishShoal s;
  s.dwBeginObjID = 6;
  s.iShoalID = 3;
  s.lBornTime = 0xAA;
  return s;
}
const Golden kShoalA = H("06 00 00 00 03 00 00 00 AA 00 00 00 00 00 00 00");

// Client records.
std::vector<GoldenCase> ClientCases() {
  std::vector<GoldenCase> v;
  CMD_C_Fire fire;
  fire.dwBulletObjID = 0x1001;
  fire.iCannonIndex = 10;
  fire.iBaseStyle = 3;
  fire.iAngle = -12345;
  fire.iWildSkillID = 7;
  fire.iShadowCopySkillID = 8;
  // Seven 4-byte fields make 28 bytes. -12345 is FFFFCFC7, and the zeros at offset 16 are the lock
  // ID, which this case does not set.
  v.push_back(
      SizedCase("Fire", fire, 28,
                H("01 10 00 00 0A 00 00 00 03 00 00 00 C7 CF FF FF 00 00 00 00 07 00 00 00 08 00 00 00")));
  CMD_C_HitFish hit;
  hit.dwBulletObjID = 0x1001;
  hit.stHit = HitA();
  v.push_back(SizedCase("HitFish", hit, 20, H("01 10 00 00") + kHitA));
  CMD_C_HitBomb bomb;
  bomb.dwBulletObjID = 0x1001;
  bomb.stHit = HitA();
  // This case must be added before the list is filled below. Without further hits the payload ends
  // at the fixed 4 + 16 = 20 bytes.
  v.push_back(SizedCase("HitBombAlone", bomb, 20, H("01 10 00 00") + kHitA, 20));
  bomb.stAnotherHit = {HitN(2, 1, 2, 3), HitN(3, 4, 5, 6)};
  // Two more hits add 2 x 16 bytes, 20 + 32 = 52, with no count in front of them: the reader
  // derives the number from the length. The fixed part is still 20.
  v.push_back(SizedCase("HitBombTwoMore", bomb, 52, H("01 10 00 00") + kHitA + kHitB + kHitC, 20));
  CMD_C_Robot_Fire robotFire;
  robotFire.wChair = 2;
  robotFire.iBaseStyle = 3;
  robotFire.iAngle = -12345;
  robotFire.dwLockFishObjID = 0x0A0B;
  robotFire.iWildSkillID = 7;
  robotFire.iShadowCopySkillID = 8;
  // The chair takes two bytes, so the 4-byte fields start at offset 2 and the length is 2 + 5 x 4
  // = 22. Unlike the player's shot, this one carries neither a bullet ID nor a cannon index.
  v.push_back(SizedCase("RobotFire", robotFire, 22,
                        H("02 00 03 00 00 00 C7 CF FF FF 0B 0A 00 00 07 00 00 00 08 00 00 00")));
  CMD_C_Robot_HitFish robotHit;
  robotHit.wChair = 3;
  robotHit.dwBulletObjID = 0x1001;
  robotHit.stHit = HitA();
  v.push_back(SizedCase("RobotHitFish", robotHit, 22, H("03 00 01 10 00 00") + kHitA));
  CMD_C_RobotHitBomb robotBomb;
  robotBomb.wChair = 1;
  robotBomb.dwBulletObjID = 0x1001;
  robotBomb.stHit = HitA();
  v.push_back(SizedCase("RobotHitBombAlone", robotBomb, 22, H("01 00 01 10 00 00") + kHitA, 22));
  robotBomb.stAnotherHit = {HitN(2, 1, 2, 3), HitN(3, 4, 5, 6)};
  // The same list as in HitBombTwoMore sits two bytes later because of the chair: 22 + 32 = 54.
  v.push_back(
      SizedCase("RobotHitBombTwoMore", robotBomb, 54, H("01 00 01 10 00 00") + kHitA + kHitB + kHitC, 22));
  CMD_C_Robot_LaserGun_Fire robotLaser;
  robotLaser.wChair = 3;
  robotLaser.iAngle = 90000;
  v.push_back(SizedCase("RobotLaserGunFire", robotLaser, 6, H("03 00 90 5F 01 00")));
  CMD_C_Robot_LaserGun_HitBomb robotBeam;
  robotBeam.wChair = 2;
  robotBeam.stHit = HitA();
  // A robot's beam carries exactly one hit, 2 + 16 bytes, while the player's beam below carries a
  // list.
  v.push_back(SizedCase("RobotLaserGunHit", robotBeam, 18, H("02 00") + kHitA));
  CMD_C_Robot_CannonLevel robotLevel;
  robotLevel.wChair = 3;
  robotLevel.iCannonLevel = 9;
  v.push_back(SizedCase("RobotCannonLevel", robotLevel, 6, H("03 00 09 00 00 00")));
  CMD_C_CannonLevel level;
  level.iCannonLevel = 5;
  v.push_back(SizedCase("CannonLevel", level, 4, H("05 00 00 00")));
  CMD_C_UseSkill skill;
  skill.iSkillID = 2;
  skill.iConsumeItemType = 5;
  v.push_back(SizedCase("UseSkill", skill, 8, H("02 00 00 00 05 00 00 00")));
  CMD_C_LaserGun_Fire laser;
  laser.iAngle = 90000;
  v.push_back(SizedCase("LaserGunFire", laser, 4, H("90 5F 01 00")));
  CMD_C_LaserGun_HitBomb beam;
  // The beam is nothing but a list, so with no hits it writes zero bytes, and an empty payload has
  // to parse.
  v.push_back(SizedCase("LaserGunHitNone", beam, 0, Golden{}, kAllTail));
  beam.stHit = {HitA(), HitN(2, 1, 2, 3)};
  v.push_back(SizedCase("LaserGunHitTwo", beam, 32, kHitA + kHitB, kAllTail));
  CMD_C_UseItemKillFish item;
  item.iItemType = 141;
  item.stHit = HitA();
  v.push_back(SizedCase("UseItemKillFish", item, 20, H("8D 00 00 00") + kHitA));
  // This record and the next have no fields: they write nothing, and parsing an empty payload must
  // succeed.
  v.push_back(SizedCase("OnGameRewardGet", CMD_C_OnGameRewardGet{}, 0, Golden{}));
  v.push_back(SizedCase("LaserGunEnd", CMD_C_LaserGun_End{}, 0, Golden{}));
  return v;
}

// Server records of shots, catches and items.
std::vector<GoldenCase> ServerCases() {
  std::vector<GoldenCase> v;
  v.push_back(SizedCase("Fire", FireA(), 46, kFireA));
  CMD_S_Catch c;
  c.stCatch = CatchA();
  c.dwBulletObjID = 0x1003;
  c.wChair = 1;
  c.lCurFishCoin = 999;
  // Bullet ID, chair and coin follow the 28-byte catch, giving 42 bytes. Catch and Bomb share
  // these bytes because their fixed parts have the same layout; 999 is 0x03E7.
  const Golden catchTail = H("03 10 00 00 01 00 E7 03 00 00 00 00 00 00");
  v.push_back(SizedCase("Catch", c, 42, kCatchA + catchTail));
  CMD_S_Bomb b;
  b.stCatch = CatchA();
  b.dwBulletObjID = 0x1003;
  b.wChair = 1;
  b.lCurFishCoin = 999;
  v.push_back(SizedCase("BombAlone", b, 42, kCatchA + catchTail, 42));
  // The two extra catches differ from each other, so writing them in the wrong order would fail.
  // They add 2 x 28 bytes: 42 + 56 = 98.
  b.stAnotherCatch = {CatchB(), CatchA()};
  v.push_back(SizedCase("BombTwoMore", b, 98, kCatchA + catchTail + kCatchB + kCatchA, 42));
  CMD_S_CannonIndex ci;
  ci.wChair = 2;
  ci.iCannonLevel = 10;
  v.push_back(SizedCase("CannonIndex", ci, 6, H("02 00 0A 00 00 00")));
  CMD_S_BulletID ids;
  // Only the first and last slots are set, which pins both ends of the array. The payload is one
  // flag byte plus 256 x 4, or 1025 bytes, and the zero run covers slots 1 to 254.
  ids.dwCache[0] = 1;
  ids.dwCache[255] = 0xFFFFFFFF;
  v.push_back(SizedCase("BulletID", ids, 1025, H("00 01 00 00 00") + Z(254 * 4) + H("FF FF FF FF")));
  CMD_S_UseSkill us;
  us.wChair = 1;
  us.iSkillID = 4;
  us.lBornTime = 0x10;
  us.iConsumeItemType = 101;
  v.push_back(SizedCase("UseSkill", us, 18, H("01 00 04 00 00 00 10 00 00 00 00 00 00 00 65 00 00 00")));
  CMD_S_LaserGun_Fire lf;
  lf.wChair = 2;
  lf.iAngle = -90000;
  lf.lBornTime = 1;
  // -90000 is FFFEA070, so a negative angle must keep its upper bytes. The length is 2 + 4 + 8 =
  // 14.
  v.push_back(SizedCase("LaserGunFire", lf, 14, H("02 00 70 A0 FE FF 01 00 00 00 00 00 00 00")));
  CMD_S_LaserGun_Catch lc;
  lc.lCurFishCoin = 10;
  lc.lAddUpFishCoin = 20;
  lc.lBulletCoin = 30;
  // The chair stays 0 and takes two bytes, followed by three 8-byte amounts: 26 bytes. The values
  // 10, 20 and 30 differ so that a swap of amounts would be noticed.
  const Golden lcHead = H("00 00 0A 00 00 00 00 00 00 00 14 00 00 00 00 00 00 00 1E 00 00 00 00 00 00 00");
  v.push_back(SizedCase("LaserGunCatchNone", lc, 26, lcHead, 26));
  lc.stCatch = {CatchA()};
  v.push_back(SizedCase("LaserGunCatchOne", lc, 54, lcHead + kCatchA, 26));
  CMD_S_UseItemKillFish uk;
  uk.stCatch = CatchA();
  uk.iItemType = 141;
  uk.wChair = 2;
  uk.lCurFishCoin = 7;
  // The length equals that of Catch, 42, but the bytes after the catch hold the item type where
  // Catch has its bullet ID.
  v.push_back(SizedCase("UseItemKillFish", uk, 42, kCatchA + H("8D 00 00 00 02 00 07 00 00 00 00 00 00 00")));
  CMD_S_OnGameRewardGet rg;
  rg.wChair = 1;
  rg.tItem = Item(2, 300, true);
  rg.lCurFishCoin = 0x100;
  rg.iCount = 3;
  rg.lLastGettedTimeStamp = 1700000000000;
  // The 13-byte item pushes the coin to offset 15, an odd address, so a struct copied with its
  // natural alignment would not match. The total is 2 + 13 + 8 + 4 + 8 = 35.
  v.push_back(
      SizedCase("OnGameRewardGet", rg, 35,
                H("01 00") + kItemA + H("00 01 00 00 00 00 00 00 03 00 00 00 00 68 E5 CF 8B 01 00 00")));
  CMD_S_RoleLevelUp lu;
  lu.wChair = 3;
  lu.iLevel = 11;
  lu.lExp = 12345;
  lu.iOldLevel = 10;
  lu.lOldExp = 100;
  // The new level and experience come before the old pair. With 11 and 12345 against 10 and 100,
  // reversing the pairs would change the bytes.
  v.push_back(SizedCase("RoleLevelUp", lu, 26,
                        H("03 00 0B 00 00 00 39 30 00 00 00 00 00 00 0A 00 00 00 64 00 00 00 00 00 00 00")));
  CMD_S_UserDataSync ud;
  ud.lCurFishCoin = 1;
  ud.lCurDiamondNum = 2;
  ud.iBaseStyle = 3;
  ud.iCannonLevel = 4;
  v.push_back(SizedCase("UserDataSync", ud, 26,
                        H("00 00 01 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 03 00 00 00 04 00 00 00")));
  CMD_S_DropItem di;
  di.dwFishObjID = 0x99;
  di.iPosX = -1;
  di.iPosY = 1;
  di.wChair = 2;
  // iPosZ is not set, hence the four zeros before the chair. The fixed part is 4 x 4 + 2 = 18
  // bytes.
  const Golden diHead = H("99 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 02 00");
  v.push_back(SizedCase("DropItemNone", di, 18, diHead, 18));
  di.stItem = {Item(2, 300, true), Item(141, 1, false), Item(-1, -1, true)};
  // Three items of 13 bytes follow the head: 18 + 39 = 57. The last one has type and count -1, so
  // both are checked as signed values.
  v.push_back(SizedCase("DropItemThree", di, 57, diHead + kItemA + kItemB + kItemC, 18));
  CMD_S_GetGroundScore gs;
  gs.dwFishObjID = 1;
  gs.iPosX = 2;
  gs.iPosY = 3;
  gs.iPosZ = 4;
  gs.wChair = 1;
  gs.iGroundScoreType = 2;
  gs.iScoreAddition = 50;
  gs.lTotalScore = 1000;
  gs.lLuckyScore = 2000;
  gs.lAdditionScore = 3;
  gs.lAdditionLuckyScore = 4;
  gs.iRoughItemType = 142;
  // Four 4-byte fields, the chair, two 4-byte fields, four 8-byte scores and the item type add up
  // to 16 + 2 + 8 + 32 + 4 = 62. Each score has its own value, so exchanging two of them would
  // show.
  v.push_back(SizedCase("GetGroundScore", gs, 62,
                        H("01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 01 00 02 00 00 00 32 00 00 00") +
                            H("E8 03 00 00 00 00 00 00 D0 07 00 00 00 00 00 00") +
                            H("03 00 00 00 00 00 00 00 04 00 00 00 00 00 00 00 8E 00 00 00")));
  CMD_SCostExchangeCountChange ce;
  ce.wChair = 3;
  ce.iCostExchangeCount = 9;
  v.push_back(SizedCase("CostExchangeCountChange", ce, 6, H("03 00 09 00 00 00")));
  CMD_S_GroundJackpot jp;
  jp.lJackpotNum = 0x0102030405;
  jp.lTime = 6;
  v.push_back(SizedCase("GroundJackpot", jp, 16, H("05 04 03 02 01 00 00 00 06 00 00 00 00 00 00 00")));
  return v;
}

// Scene, sync and fish records.
std::vector<GoldenCase> SceneCases() {
  std::vector<GoldenCase> v;
  CMD_S_GameScene sc;
  sc.lCurServerTime = 0x1122334455;
  sc.stCustomRule.dwGroundID = 1001;
  sc.enCurGameStage = GS_Shoal;
  sc.lGameStageBeginTime = 0x1000;
  sc.enPreGameStage = GS_Clutter;
  // Only the first and last seats are filled. If the size of a seat were wrong, the values of seat
  // 3 would miss offset 100 and everything after offset 124 would shift.
  sc.stUserGameData[0].lFishCoin = 100;
  sc.stUserGameData[0].iCannonLevel = 1;
  sc.stUserGameData[0].iBaseStyle = 2;
  sc.stUserGameData[0].lCurDiamondNum = 3;
  sc.stUserGameData[3].lFishCoin = -1;
  sc.stUserGameData[3].iCannonLevel = 4;
  sc.stUserGameData[3].iBaseStyle = 5;
  sc.stUserGameData[3].lCurDiamondNum = 6;
  sc.iCurFloor = 1;
  sc.iPreFloor = 2;
  sc.lCurServerUTC = 1700000000000;
  sc.iOnGameRewardDayCount = 3;
  sc.lOnGameRewardLastTime = 4;
  sc.iLotteryRewardFishNum = 5;
  sc.lLotteryCumulativeNum = 6;
  sc.lJackpotNum = 7;
  // The trailing notes in the bytes give the offset at which each group starts. Of the custom rule
  // only the 4-byte ground ID appears, and a seat takes 8 + 4 + 4 + 8 = 24 bytes, so four seats
  // run from 28 to 124.
  v.push_back(SizedCase(
      "GameScene", sc, 172,
      H("55 44 33 22 11 00 00 00") /*0*/ + H("E9 03 00 00") /*8*/ + H("03 00 00 00") /*12*/ +
          H("00 10 00 00 00 00 00 00") /*16*/ + H("01 00 00 00") /*24*/ +
          H("64 00 00 00 00 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 00 00 00 00") /*28 seat 0*/ + Z(48) +
          H("FF FF FF FF FF FF FF FF 04 00 00 00 05 00 00 00 06 00 00 00 00 00 00 00") /*100 seat 3*/ +
          H("01 00 00 00 02 00 00 00") /*124*/ + H("00 68 E5 CF 8B 01 00 00") /*132*/ +
          H("03 00 00 00") /*140*/ + H("04 00 00 00 00 00 00 00") /*144*/ + H("05 00 00 00") /*152*/ +
          H("06 00 00 00 00 00 00 00") /*156*/ + H("07 00 00 00 00 00 00 00") /*164*/));
  v.push_back(SizedCase("FishBorn", BornA(), 16, kBornA));
  v.push_back(SizedCase("FishShoal", ShoalA(), 16, kShoalA));
  CMD_S_GameStage st;
  st.enCurGameStage = GS_Shoal;
  st.lGameStageBeginTime = 0x2000;
  st.iFloor = 2;
  v.push_back(SizedCase("GameStage", st, 16, H("03 00 00 00 00 20 00 00 00 00 00 00 02 00 00 00")));

  CMD_S_FishSync fs;
  fs.stFishShoal = ShoalA();
  fs.stFishBorns[0] = BornA();
  // Filling slots 0 and 99 fixes the start and the end of the array; the 98 slots between them
  // must come out as zeros.
  fs.stFishBorns[99].dwBeginObjID = 0xFFFFFFFF;
  fs.stFishBorns[99].iGroupID = 1;
  fs.stFishBorns[99].lBornTime = 2;
  const Golden fsFixed = kShoalA + kBornA + Z(16 * 98) + H("FF FF FF FF 01 00 00 00 02 00 00 00 00 00 00 00");
  // One shoal and 100 births of 16 bytes make 1616. Unused slots are still written, so this part
  // never shrinks, and only the alive IDs after it vary.
  v.push_back(SizedCase("FishSyncNoAliveIds", fs, 1616, fsFixed, 1616));
  fs.dwFishAliveObjIDs = {0x0A, 0x0B};
  v.push_back(SizedCase("FishSyncTwoAliveIds", fs, 1624, fsFixed + H("0A 00 00 00 0B 00 00 00"), 1616));

  CMD_S_BulletSync bs;
  bs.stFires[0] = FireA();
  bs.stFires[79].wChair = 1;
  // 80 shots of 46 bytes make 3680. Slot 79 sets nothing but its chair, so its other 44 bytes are
  // zero, and slots 1 to 78 are the zero run.
  const Golden bsFixed = kFireA + Z(46 * 78) + H("01 00") + Z(44);
  v.push_back(SizedCase("BulletSyncNoAliveIds", bs, 3680, bsFixed, 3680));
  bs.dwBulletAliveObjIDs = {0x2002};
  v.push_back(SizedCase("BulletSyncOneAliveId", bs, 3684, bsFixed + H("02 20 00 00"), 3680));

  CMD_S_PlayerSync ps;
  // This must be a reference: the assignments below have to reach the array inside ps, which is
  // what gets written.
  auto& sp = ps.stPlayerSyncDatas[0].stSpecialPlayData;
  sp.iSpecialPlayType = 2;
  sp.lSpecialPlayParam = 0x500;
  sp.stCatch = CatchA();
  sp.lStartTime = -7;
  sp.lSpecialPlayParam2 = 0x0102;
  sp.stLaserGunData.bFireFlag = true;
  sp.stLaserGunData.iFireAngle = 30000;
  sp.stLaserGunData.lFireBornTime = 9;
  sp.stLaserGunData.lAddUpFishCoin = 10;
  ps.stPlayerSyncDatas[3].stSpecialPlayData.iSpecialPlayType = 1;
  // Each of the four players takes 77 bytes: 4 + 8 + 28 + 8 + 8, then 21 for the laser data (flag
  // 1, angle 4, two 8-byte values). That gives 308. Players 1 and 2 are zeros, and player 3 sets
  // only its type, leaving 73 zero bytes.
  v.push_back(SizedCase("PlayerSync", ps, 308,
                        H("02 00 00 00") /*0 type*/ + H("00 05 00 00 00 00 00 00") /*4 param*/ +
                            kCatchA /*12*/ + H("F9 FF FF FF FF FF FF FF") /*40 start*/ +
                            H("02 01 00 00 00 00 00 00") /*48 param2*/ +
                            H("01 30 75 00 00 09 00 00 00 00 00 00 00 0A 00 00 00 00 00 00 00") /*56 laser*/ +
                            Z(77 * 2) + H("01 00 00 00") + Z(73)));

  CMD_S_BuffSync bf;
  v.push_back(SizedCase("BuffSyncEmpty", bf, 0, Golden{}, kAllTail));
  tagBuffData b1;
  b1.dwBuffID = 3;
  b1.lBornTime = 0x10;
  tagBuffData b2;
  b2.dwBuffID = 4;
  b2.lBornTime = 0x20;
  bf.stBuffs = {b1, b2};
  // A buff takes 12 bytes, 4 for the ID and 8 for the time. There is no head before the list, so
  // two buffs are the whole 24-byte payload.
  v.push_back(SizedCase("BuffSyncTwo", bf, 24,
                        H("03 00 00 00 10 00 00 00 00 00 00 00 04 00 00 00 20 00 00 00 00 00 00 00"),
                        kAllTail));
  return v;
}

class GameClientGolden : public ::testing::TestWithParam<GoldenCase> {};
TEST_P(GameClientGolden, BothDirections) { CheckGoldenCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Records, GameClientGolden, ::testing::ValuesIn(ClientCases()), CaseName);

// Separate suites let client and server lists use the same case name, as both do with Fire and
// UseSkill; within one suite a repeated name is an error.
class GameServerGolden : public ::testing::TestWithParam<GoldenCase> {};
TEST_P(GameServerGolden, BothDirections) { CheckGoldenCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Records, GameServerGolden, ::testing::ValuesIn(ServerCases()), CaseName);

class SceneSyncGolden : public ::testing::TestWithParam<GoldenCase> {};
TEST_P(SceneSyncGolden, BothDirections) { CheckGoldenCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Records, SceneSyncGolden, ::testing::ValuesIn(SceneCases()), CaseName);

// Tail lists at lengths that are not a whole number of elements, and counts bounded by the payload.
TEST(GameTailLists, RemainderThatIsNoWholeElementIsIgnored) {
  CMD_S_Bomb bomb;
  // After the 42 fixed bytes come one whole catch of 28 and 27 bytes of a second. The parse
  // succeeds and keeps just the whole one.
  ASSERT_TRUE(bomb.Bytes2Value((Z(42) + kCatchA + Z(27)).b, 0));
  EXPECT_EQ(bomb.stAnotherCatch.size(), 1u);
  // The same record is parsed again with 42 + 27 bytes. The catch from the first parse must be
  // gone, so the list is replaced, not added to.
  ASSERT_TRUE(bomb.Bytes2Value(Z(69).b, 0));
  EXPECT_EQ(bomb.stAnotherCatch.size(), 0u);

  CMD_S_DropItem drop;
  // 38 bytes follow the 18-byte head: two items of 13 and 12 bytes left over, one short of a
  // third.
  ASSERT_TRUE(drop.Bytes2Value(Z(18 + 13 * 2 + 12).b, 0));
  EXPECT_EQ(drop.stItem.size(), 2u);

  CMD_S_LaserGun_Catch lc;
  ASSERT_TRUE(lc.Bytes2Value(Z(26 + 28 - 1).b, 0));
  EXPECT_TRUE(lc.stCatch.empty());

  CMD_S_BuffSync buffs;
  ASSERT_TRUE(buffs.Bytes2Value(Z(25).b, 0));
  EXPECT_EQ(buffs.stBuffs.size(), 2u);
  // For a record that is only a list, an empty payload is a success and clears the two buffs read
  // just before.
  ASSERT_TRUE(buffs.Bytes2Value(std::vector<std::uint8_t>{}, 0));
  EXPECT_TRUE(buffs.stBuffs.empty());

  CMD_C_LaserGun_HitBomb beam;
  ASSERT_TRUE(beam.Bytes2Value(Z(15).b, 0));
  EXPECT_TRUE(beam.stHit.empty());
}

TEST(GameTailLists, AliveIdsNeedFourBytesAfterTheFixedPart) {
  CMD_S_FishSync fs;
  // The list starts filled, so the check below proves that a payload with too few bytes for an ID
  // empties it rather than keeping old IDs.
  fs.dwFishAliveObjIDs = {1, 2, 3};
  ASSERT_TRUE(fs.Bytes2Value(Z(1616 + 3).b, 0));
  EXPECT_TRUE(fs.dwFishAliveObjIDs.empty());
  // Eleven bytes after the fixed part give 11 / 4 = 2 IDs; the last three bytes are dropped.
  ASSERT_TRUE(fs.Bytes2Value((Z(1616) + H("0A 00 00 00 0B 00 00 00 0C 0D 0E")).b, 0));
  EXPECT_EQ(fs.dwFishAliveObjIDs, (std::vector<std::uint32_t>{0x0A, 0x0B}));

  CMD_S_BulletSync bs;
  ASSERT_TRUE(bs.Bytes2Value(Z(3683).b, 0));
  EXPECT_TRUE(bs.dwBulletAliveObjIDs.empty());
  // One byte below the fixed 80 x 46 = 3680 the parse fails outright, while three bytes above it,
  // as in the check before, succeeds with no IDs.
  EXPECT_FALSE(bs.Bytes2Value(Z(3679).b, 0));
}

TEST(GameTailLists, LargePayloadGivesAsManyElementsAsItHolds) {
  // The count comes from the bytes that arrived: the largest payload a frame can carry.
  CMD_S_DropItem drop;
  ASSERT_TRUE(drop.Bytes2Value(Z(16376).b, 0));
  // 16376 - 18 leaves 16358 bytes, which hold 1258 items of 13 with 4 bytes over.
  EXPECT_EQ(drop.stItem.size(), (16376u - 18) / 13);
}

TEST(SceneRecords, MembersNotOnTheWireStayEmpty) {
  CMD_S_GameScene sc;
  // The four extra bytes would be enough for one alive ID. They are accepted but not read into any
  // of the lists, since the scene ends at 172 bytes.
  ASSERT_TRUE(sc.Bytes2Value((Z(172) + H("01 02 03 04")).b, 0));
  EXPECT_TRUE(sc.stFishBorns.empty());
  EXPECT_TRUE(sc.stBuffs.empty());
  EXPECT_TRUE(sc.stBullets.empty());
  EXPECT_TRUE(sc.dwFishAliveObjIDs.empty());
  EXPECT_EQ(sc.stFishShoal.dwBeginObjID, 0u);
  EXPECT_EQ(CMD_S_GameScene::WireSize(), 172u);
  // CMD_LENGTH is 16, yet a seat occupies 24 bytes in the payload. Code that steps from seat to
  // seat must use WireSize(), as the scene's offsets 28 and 100 depend on it.
  EXPECT_EQ(tagUserGameData::CMD_LENGTH, 16);
  EXPECT_EQ(tagUserGameData::WireSize(), 24u);
}

TEST(SceneRecords, StageValueOfThreeIsShoalAndUnknownStagesPassThrough) {
  CMD_S_GameStage st;
  ASSERT_TRUE(st.Bytes2Value((H("03 00 00 00") + Z(12)).b, 0));
  EXPECT_EQ(st.enCurGameStage, GS_Shoal);
  // A stage outside the known values does not fail the parse and is not replaced by a default, so
  // code that switches on the stage has to expect other values.
  ASSERT_TRUE(st.Bytes2Value((H("FF FF FF FF") + Z(12)).b, 0));
  EXPECT_EQ(static_cast<std::uint32_t>(st.enCurGameStage), 0xFFFFFFFFu);
}

TEST(SceneRecords, SpecialPlaySecondParameterFollowsTheStartTime) {
  // The 28 zero bytes are the catch, which puts the start time at 4 + 8 + 28 = 40 and the second
  // parameter at 48. The 21 zeros at the end are the laser data.
  const Golden g = H("06 00 00 00") + H("3C 00 00 00 00 00 00 00") + Z(28) + H("11 00 00 00 00 00 00 00") +
                   H("22 00 00 00 00 00 00 00") + Z(21);
  tagSpecialPlayData sp;
  ZR_NetReader reader(g.b);
  ASSERT_TRUE(sp.Bytes2Value(reader));
  EXPECT_EQ(sp.iSpecialPlayType, 6);
  EXPECT_EQ(sp.lSpecialPlayParam, 0x3C);
  // 0x11 and 0x22 differ so that reading the two 8-byte values in reverse order would fail here.
  EXPECT_EQ(sp.lStartTime, 0x11);
  EXPECT_EQ(sp.lSpecialPlayParam2, 0x22);
  EXPECT_EQ(tagSpecialPlayData::WireSize(), 77u);
}

TEST(FireRecords, NoLockedFishSendsZeroInBytes16To19) {
  CMD_C_Fire f;
  f.dwBulletObjID = 1;
  f.dwLockFishObjID = 0;
  const auto b = Bytes(f);
  // The size must be asserted first: if the write failed, Bytes returns a single byte, and the
  // iterators below would run past its end.
  ASSERT_EQ(b.size(), 28u);
  // Four 4-byte fields (bullet ID, cannon index, base style, angle) come first, so the lock ID
  // starts at 16. With no target it is still sent, as zeros.
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 16, b.begin() + 20), Z(4).b);
}

TEST(FireRecords, BulletIdRecordCarries256Ids) {
  Golden g = H("01");
  // Each ID equals its index, so an element read from the wrong slot shows at once. The largest
  // index, 255, still fits the low byte, and the other three bytes stay zero.
  for (std::uint32_t k = 0; k < 256; ++k) g = g + Golden{{static_cast<std::uint8_t>(k), 0, 0, 0}};
  CMD_S_BulletID ids;
  ASSERT_TRUE(ids.Bytes2Value(g.b, 0));
  EXPECT_TRUE(ids.bAdd);
  EXPECT_EQ(ids.dwCache[0], 0u);
  EXPECT_EQ(ids.dwCache[200], 200u);
  EXPECT_EQ(ids.dwCache[255], 255u);
  // The record has no variable part: 1024 bytes, one short of 1 + 256 x 4, must be refused rather
  // than read as fewer IDs.
  EXPECT_FALSE(ids.Bytes2Value(g.First(1024).b, 0));
}

}  // namespace
