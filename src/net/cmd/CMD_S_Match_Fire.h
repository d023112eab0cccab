/*
 * Gives the match ground its own copies of the shot and hit records, both directions together.
 * Client hits are built from the ordinary CMD_C_ hit records through converting constructors,
 * while server records replace fish coins with match coins and split a catch into three scores.
 * Each Fields method lists the members in wire order, and a literal CMD_LENGTH has to be kept in
 * step with it by hand. Sub ids 800 to 802 are used in both directions with different layouts, so
 * a record must be picked by direction as well as by id.
 */
#pragma once
// Match ground records (main 200, sub ids from 800): shots and hits with match coins, and
// catches scored as base, multiplier and VIP scores.

#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/NetRoomCmdMapping.h"
#include "net/cmd/ZR_NetCmdBase.h"

// Client to server.

// The layout and values of CMD_C_Fire.
struct CMD_C_Match_Fire : ZR_NetRecord<CMD_C_Match_Fire> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_MATCH_FIRE;
  // Seven 4-byte fields, 7 * 4 = 28. No seat is sent, unlike in the server's CMD_S_Match_Fire.
  static constexpr int CMD_LENGTH = 28;

  std::uint32_t dwBulletObjID = 0;
  std::int32_t iCannonIndex = 0;
  std::int32_t iBaseStyle = 0;
  std::int32_t iAngle = 0;
  std::uint32_t dwLockFishObjID = 0;
  std::int32_t iWildSkillID = 0;
  std::int32_t iShadowCopySkillID = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwBulletObjID).Field(r.iCannonIndex).Field(r.iBaseStyle).Field(r.iAngle);
    a.Field(r.dwLockFishObjID).Field(r.iWildSkillID).Field(r.iShadowCopySkillID);
  }
};

struct CMD_C_Match_HitFish : ZR_NetRecord<CMD_C_Match_HitFish> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_MATCH_HIT_FISH;
  // 4 for the bullet id leaves 16 for the nested tagHitFishData, so a change to that struct also
  // changes this number.
  static constexpr int CMD_LENGTH = 20;

  std::uint32_t dwBulletObjID = 0;
  tagHitFishData stHit;

  // Declaring the converting constructor below suppresses the implicit default one, so it is asked
  // for explicitly to keep empty records possible.
  CMD_C_Match_HitFish() = default;
  // The same hit in its match form.
  explicit CMD_C_Match_HitFish(const CMD_C_HitFish& hit)
      : dwBulletObjID(hit.dwBulletObjID), stHit(hit.stHit) {}

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwBulletObjID).Field(r.stHit);
  }
};

// A bomb hit: stHit is the bomb fish's own hit and stAnotherHit the further ones, which may be
// empty. No CMD_LENGTH, since the list varies.
struct CMD_C_Match_HitBomb : ZR_NetRecord<CMD_C_Match_HitBomb> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_MATCH_HIT_BOMB;

  std::uint32_t dwBulletObjID = 0;
  tagHitFishData stHit;
  std::vector<tagHitFishData> stAnotherHit;

  // Needed for the same reason as in CMD_C_Match_HitFish: the constructor below would otherwise
  // leave no way to make an empty record.
  CMD_C_Match_HitBomb() = default;
  // The same hit in its match form, further hits in the same order.
  explicit CMD_C_Match_HitBomb(const CMD_C_HitBomb& hit)
      : dwBulletObjID(hit.dwBulletObjID), stHit(hit.stHit), stAnotherHit(hit.stAnotherHit) {}

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwBulletObjID).Field(r.stHit).Tail(r.stAnotherHit);
  }
};

// Server to client.

// A match shot: no cannon level, unlike CMD_S_Fire. Declared as 46 bytes; 42 are read.
struct CMD_S_Match_Fire : ZR_NetRecord<CMD_S_Match_Fire> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MATCH_FIRE;
  static constexpr int CMD_LENGTH = 46;

  std::uint16_t wChair = 0;
  // Takes the place that lCurFishCoin has in CMD_S_Fire, at offset 2 with the same width, but
  // counts match coins; the two balances must not be mixed.
  std::int64_t lCurMatchCoin = 0;
  std::uint32_t dwBulletObjID = 0;
  std::int32_t iBaseStyle = 0;
  std::int32_t iAngle = 0;
  std::uint32_t dwLockFishObjID = 0;
  std::int64_t lBornTime = 0;
  std::int32_t iWildSkillID = 0;
  std::int32_t iShadowCopySkillID = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.lCurMatchCoin).Field(r.dwBulletObjID).Field(r.iBaseStyle).Field(r.iAngle);
    a.Field(r.dwLockFishObjID).Field(r.lBornTime).Field(r.iWildSkillID).Field(r.iShadowCopySkillID);
  }
};

// The match form of tagCatchFishData. The first 20 bytes are identical; then three scores stand
// where the single coin amount was.
struct tagMatchCatchFishData : ZR_NetRecord<tagMatchCatchFishData> {
  // 5 * 4 + 3 * 8 = 44, against 28 for the ordinary catch, so the two cannot replace each other in
  // a list.
  static constexpr int CMD_LENGTH = 44;

  std::uint32_t dwFishObjID = 0;
  std::int32_t iPosX = 0;
  std::int32_t iPosY = 0;
  std::int32_t iPosZ = 0;
  std::int32_t iFishID = 0;
  // The three scores travel apart and no total is sent.
  std::int64_t lBaseScore = 0;
  std::int64_t lTimesScore = 0;
  std::int64_t lVipScore = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwFishObjID).Field(r.iPosX).Field(r.iPosY).Field(r.iPosZ).Field(r.iFishID);
    a.Field(r.lBaseScore).Field(r.lTimesScore).Field(r.lVipScore);
  }
};

struct CMD_S_Match_Catch : ZR_NetRecord<CMD_S_Match_Catch> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MATCH_CATCH;
  // 44 for the nested catch + 4 + 2 + 8 = 58.
  static constexpr int CMD_LENGTH = 58;

  tagMatchCatchFishData stCatch;
  std::uint32_t dwBulletObjID = 0;
  std::uint16_t wChair = 0;
  std::int64_t lCurMatchCoin = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.stCatch).Field(r.dwBulletObjID).Field(r.wChair).Field(r.lCurMatchCoin);
  }
};

// The match form of CMD_S_Bomb, with stCatch again outside the list of further catches, so a sum
// over the list alone misses it.
struct CMD_S_Match_Bomb : ZR_NetRecord<CMD_S_Match_Bomb> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MATCH_BOMB;

  tagMatchCatchFishData stCatch;
  std::uint32_t dwBulletObjID = 0;
  std::uint16_t wChair = 0;
  std::int64_t lCurMatchCoin = 0;
  std::vector<tagMatchCatchFishData> stAnotherCatch;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The head equals CMD_S_Match_Catch, 58 bytes, and each further catch adds 44: two of them
    // make 146. The variable list has to stay last.
    a.Field(r.stCatch).Field(r.dwBulletObjID).Field(r.wChair).Field(r.lCurMatchCoin).Tail(r.stAnotherCatch);
  }
};

// One seat's balance, scores and base style. Unlike CMD_S_UserDataSync it has neither diamonds nor
// a cannon level.
struct CMD_S_Match_UserDataSync : ZR_NetRecord<CMD_S_Match_UserDataSync> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MATCH_USERDATA_SYNC;
  // 2 + 4 * 8 + 4 = 38.
  static constexpr int CMD_LENGTH = 38;

  std::uint16_t wChair = 0;
  std::int64_t lCurMatchCoin = 0;
  std::int64_t lCurBaseScore = 0;
  std::int64_t lCurTimeScore = 0;
  std::int64_t lCurVipScore = 0;
  std::int32_t iBaseStyle = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.lCurMatchCoin).Field(r.lCurBaseScore).Field(r.lCurTimeScore);
    a.Field(r.lCurVipScore).Field(r.iBaseStyle);
  }
};

// The three scores when a session ends. It has no wChair, so the record itself does not say whose
// scores they are, and no coin balance.
struct CMD_S_Match_SessionOver : ZR_NetRecord<CMD_S_Match_SessionOver> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MATCH_SESSION_OVER;
  static constexpr int CMD_LENGTH = 24;

  std::int64_t lCurBaseScore = 0;
  std::int64_t lCurTimeScore = 0;
  std::int64_t lCurVipScore = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.lCurBaseScore).Field(r.lCurTimeScore).Field(r.lCurVipScore);
  }
};

// One seat's share of CMD_S_Match_AllUserDataSync: the same four values, in the same order, as the
// middle of CMD_S_Match_UserDataSync, without its seat and style.
struct tagUserGameMatchData : ZR_NetRecord<tagUserGameMatchData> {
  static constexpr int CMD_LENGTH = 32;

  std::int64_t lCurMatchCoin = 0;
  std::int64_t lCurBaseScore = 0;
  std::int64_t lCurTimeScore = 0;
  std::int64_t lCurVipScore = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.lCurMatchCoin).Field(r.lCurBaseScore).Field(r.lCurTimeScore).Field(r.lCurVipScore);
  }
};

struct CMD_S_Match_AllUserDataSync : ZR_NetRecord<CMD_S_Match_AllUserDataSync> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_MATCH_ALL_USERDATA_SYNC;
  // 128 / 32 = 4 entries, so the number holds for a GAME_PLAYER of 4 and must change with it.
  static constexpr int CMD_LENGTH = 128;

  // The array has a fixed size and its entries carry no chair number, so the position is all that
  // tells one seat from another; keep the order.
  std::array<tagUserGameMatchData, GAME_PLAYER> stUserGameMatchData{};

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.stUserGameMatchData);
  }
};
