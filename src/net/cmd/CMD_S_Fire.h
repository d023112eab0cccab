/*
 * Describes shots, catches, rewards and seat updates as records whose Fields methods list the
 * members in wire order. A struct with MAIN_ID and SUB_ID is a message of its own, while
 * tagCatchFishData and tagItemData carry no ids and are nested in other records. CMD_LENGTH is a
 * literal equal to the sum of the field widths without padding, so adding or widening a field
 * means changing it by hand, here and in every record that embeds the struct. Records that end in
 * a variable list declare no CMD_LENGTH, because their size grows with the entries.
 */
#pragma once
// The server's confirmations of shots, catches, bomb catches, drops, rewards, level-ups, seat
// data and ground scores (main 200; the ground jackpot in main 100).

#include "net/cmd/NetRoomCmdMapping.h"
#include "net/cmd/ZR_NetCmdBase.h"

// Sets the size of dwCache and thereby the wire size of CMD_S_BulletID, whose literal CMD_LENGTH
// does not follow a change made here.
inline constexpr std::size_t BULLET_ID_CACHE_SIZE = 256;

// A caught fish, its position in the catching seat's view, and the coins it gave.
struct tagCatchFishData : ZR_NetRecord<tagCatchFishData> {
  // 4 + 3 * 4 + 4 + 8 = 28. The in-memory struct can be larger, since lReceiveCoin would start at
  // offset 20 and an 8-byte alignment moves it to 24; do not use sizeof for the wire size.
  static constexpr int CMD_LENGTH = 28;

  std::uint32_t dwFishObjID = 0;
  std::int32_t iPosX = 0;
  std::int32_t iPosY = 0;
  std::int32_t iPosZ = 0;
  std::int32_t iFishID = 0;
  std::int64_t lReceiveCoin = 0;

  // R is deduced, so one list can serve a const record as well as a mutable one. The chain order
  // is the wire order: swapping two neighbours of equal width keeps the length but puts the values
  // in the wrong members.
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwFishObjID)
        .Field(r.iPosX)
        .Field(r.iPosY)
        .Field(r.iPosZ)
        .Field(r.iFishID)
        .Field(r.lReceiveCoin);
  }
};

// An item type with its amount, nested in CMD_S_OnGameRewardGet and repeated in the tail of
// CMD_S_DropItem.
struct tagItemData : ZR_NetRecord<tagItemData> {
  // 4 + 8 + 1 = 13; the flag takes a single byte, so whatever follows a nested item starts at an
  // odd distance from it.
  static constexpr int CMD_LENGTH = 13;

  std::int32_t iItemType = 0;
  std::int64_t iCount = 0;
  bool bBlindFlag = false;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iItemType).Field(r.iCount).Field(r.bBlindFlag);
  }
};

// A seat fired; also the element of the bullet sync.
struct CMD_S_Fire : ZR_NetRecord<CMD_S_Fire> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_FIRE;
  // 2 + 8 + 5 * 4 + 8 + 2 * 4 = 46. CMD_S_BulletSync holds a fixed array of 80 of these, so one
  // more 4-byte field here would lengthen that record by 320 bytes.
  static constexpr int CMD_LENGTH = 46;

  std::uint16_t wChair = 0;
  std::int64_t lCurFishCoin = 0;
  std::uint32_t dwBulletObjID = 0;
  std::int32_t iCannonLevel = 0;
  std::int32_t iBaseStyle = 0;
  std::int32_t iAngle = 0;
  std::uint32_t dwLockFishObjID = 0;
  std::int64_t lBornTime = 0;
  std::int32_t iWildSkillID = 0;
  std::int32_t iShadowCopySkillID = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The cannon level comes before the base style here, while CMD_S_UserDataSync sends the base
    // style first; both are 4 bytes wide, so copying the order from one to the other would swap
    // them unnoticed by the length.
    a.Field(r.wChair).Field(r.lCurFishCoin).Field(r.dwBulletObjID).Field(r.iCannonLevel).Field(r.iBaseStyle);
    a.Field(r.iAngle).Field(r.dwLockFishObjID).Field(r.lBornTime).Field(r.iWildSkillID);
    a.Field(r.iShadowCopySkillID);
  }
};

// A single catch: the nested fish data comes first, then the bullet and the seat, so wChair sits
// at offset 32 and not at the start as in CMD_S_Fire.
struct CMD_S_Catch : ZR_NetRecord<CMD_S_Catch> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_CATCH;
  // 28 for the nested catch + 4 + 2 + 8 = 42.
  static constexpr int CMD_LENGTH = 42;

  tagCatchFishData stCatch;
  std::uint32_t dwBulletObjID = 0;
  std::uint16_t wChair = 0;
  std::int64_t lCurFishCoin = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.stCatch).Field(r.dwBulletObjID).Field(r.wChair).Field(r.lCurFishCoin);
  }
};

// A bomb fish exploded: the bomb fish itself, then the further catches.
struct CMD_S_Bomb : ZR_NetRecord<CMD_S_Bomb> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_BOMB;

  tagCatchFishData stCatch;
  std::uint32_t dwBulletObjID = 0;
  std::uint16_t wChair = 0;
  std::int64_t lCurFishCoin = 0;
  // Holds the catches beyond stCatch, so a total over the whole explosion has to add stCatch
  // separately. Empty when the bomb fish was the sole catch.
  std::vector<tagCatchFishData> stAnotherCatch;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The fixed part has the layout of CMD_S_Catch, 42 bytes, and each further catch adds 28. The
    // tail stays last, since a field after it would have no fixed offset.
    a.Field(r.stCatch).Field(r.dwBulletObjID).Field(r.wChair).Field(r.lCurFishCoin).Tail(r.stAnotherCatch);
  }
};

// A seat's cannon level. The struct says index, but both its sub id and its field say level.
struct CMD_S_CannonIndex : ZR_NetRecord<CMD_S_CannonIndex> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_CANNON_LEVEL;
  static constexpr int CMD_LENGTH = 6;

  std::uint16_t wChair = 0;
  std::int32_t iCannonLevel = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.iCannonLevel);
  }
};

// Bullet ids for the player's own shots: appended to the cache, or replacing it when bAdd is false.
struct CMD_S_BulletID : ZR_NetRecord<CMD_S_BulletID> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_BULLET_ID;
  // 1 flag byte + 256 ids * 4 = 1025. The array is fixed, so the record has this length however
  // many ids are of use.
  static constexpr int CMD_LENGTH = 1025;

  bool bAdd = false;
  // The braces zero every slot, so a default-made record holds 256 zeros and not indeterminate
  // values.
  std::array<std::uint32_t, BULLET_ID_CACHE_SIZE> dwCache{};

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.bAdd).Field(r.dwCache);
  }
};

struct CMD_S_UseSkill : ZR_NetRecord<CMD_S_UseSkill> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_USE_SKILL;
  // 2 + 4 + 8 + 4 = 18.
  static constexpr int CMD_LENGTH = 18;

  std::uint16_t wChair = 0;
  std::int32_t iSkillID = 0;
  std::int64_t lBornTime = 0;
  std::int32_t iConsumeItemType = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.iSkillID).Field(r.lBornTime).Field(r.iConsumeItemType);
  }
};

// A laser shot: unlike CMD_S_Fire it has no bullet id, coin balance or locked fish, just the seat,
// the angle and the time.
struct CMD_S_LaserGun_Fire : ZR_NetRecord<CMD_S_LaserGun_Fire> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_LASERGUN_FIRE;
  static constexpr int CMD_LENGTH = 14;

  std::uint16_t wChair = 0;
  std::int32_t iAngle = 0;
  std::int64_t lBornTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.iAngle).Field(r.lBornTime);
  }
};

// The result of a laser shot, with all its fish in one list. No bullet id is sent, which fits
// CMD_S_LaserGun_Fire having none.
struct CMD_S_LaserGun_Catch : ZR_NetRecord<CMD_S_LaserGun_Catch> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_LASERGUN_CATCH;

  std::uint16_t wChair = 0;
  std::int64_t lCurFishCoin = 0;
  std::int64_t lAddUpFishCoin = 0;
  std::int64_t lBulletCoin = 0;
  std::vector<tagCatchFishData> stCatch;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The head takes 2 + 3 * 8 = 26 bytes and each fish adds 28, so two fish bring 82 bytes of
    // fields. The three coin values are neighbours of equal width, so their order matters most.
    a.Field(r.wChair).Field(r.lCurFishCoin).Field(r.lAddUpFishCoin).Field(r.lBulletCoin).Tail(r.stCatch);
  }
};

// A fish killed by an item instead of a bullet. Its field widths match CMD_S_Catch one for one, 42
// bytes in both, so only the sub id shows whether offset 28 holds an item type or a bullet id.
struct CMD_S_UseItemKillFish : ZR_NetRecord<CMD_S_UseItemKillFish> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_USE_ITEM_KILL_FISH;
  static constexpr int CMD_LENGTH = 42;

  tagCatchFishData stCatch;
  std::int32_t iItemType = 0;
  std::uint16_t wChair = 0;
  std::int64_t lCurFishCoin = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.stCatch).Field(r.iItemType).Field(r.wChair).Field(r.lCurFishCoin);
  }
};

struct CMD_S_OnGameRewardGet : ZR_NetRecord<CMD_S_OnGameRewardGet> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_ONGAMEREWARD_GET;
  // 2 + 13 for the nested item + 8 + 4 + 8 = 35.
  static constexpr int CMD_LENGTH = 35;

  std::uint16_t wChair = 0;
  tagItemData tItem;
  std::int64_t lCurFishCoin = 0;
  // Separate from tItem.iCount, which is the 8-byte amount of the item; this one is 4 bytes wide
  // and belongs to the reward record.
  std::int32_t iCount = 0;
  std::int64_t lLastGettedTimeStamp = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.tItem).Field(r.lCurFishCoin).Field(r.iCount).Field(r.lLastGettedTimeStamp);
  }
};

// Carries level and experience both before and after the change, so a receiver needs no remembered
// state to work out the step. New values come first on the wire.
struct CMD_S_RoleLevelUp : ZR_NetRecord<CMD_S_RoleLevelUp> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_ROLELEVEL_UP;
  static constexpr int CMD_LENGTH = 26;

  std::uint16_t wChair = 0;
  std::int32_t iLevel = 0;
  std::int64_t lExp = 0;
  std::int32_t iOldLevel = 0;
  std::int64_t lOldExp = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.iLevel).Field(r.lExp).Field(r.iOldLevel).Field(r.lOldExp);
  }
};

struct CMD_S_UserDataSync : ZR_NetRecord<CMD_S_UserDataSync> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_USERDATA_SYNC;
  // 2 + 8 + 8 + 4 + 4 = 26, the same length as CMD_S_RoleLevelUp with another layout, so length
  // alone cannot identify a record.
  static constexpr int CMD_LENGTH = 26;

  std::uint16_t wChair = 0;
  std::int64_t lCurFishCoin = 0;
  std::int64_t lCurDiamondNum = 0;
  std::int32_t iBaseStyle = 0;
  std::int32_t iCannonLevel = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.lCurFishCoin).Field(r.lCurDiamondNum).Field(r.iBaseStyle).Field(r.iCannonLevel);
  }
};

// Items dropped by a fish for a seat.
struct CMD_S_DropItem : ZR_NetRecord<CMD_S_DropItem> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_DROP_ITEM;
  // Every catch of a drop brings one: read into a kept record.
  static constexpr bool KEEP_DECODED = true;

  std::uint32_t dwFishObjID = 0;
  std::int32_t iPosX = 0;
  std::int32_t iPosY = 0;
  std::int32_t iPosZ = 0;
  std::uint16_t wChair = 0;
  std::vector<tagItemData> stItem;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The head takes 4 + 3 * 4 + 2 = 18 bytes and each item adds 13; a drop of two items has 44
    // bytes of fields.
    a.Field(r.dwFishObjID).Field(r.iPosX).Field(r.iPosY).Field(r.iPosZ).Field(r.wChair).Tail(r.stItem);
  }
};

struct CMD_S_GetGroundScore : ZR_NetRecord<CMD_S_GetGroundScore> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_GET_GROUNDSCORE;
  // 18 bytes up to wChair, as in CMD_S_DropItem, then 2 * 4 + 4 * 8 + 4 = 44, together 62.
  static constexpr int CMD_LENGTH = 62;

  std::uint32_t dwFishObjID = 0;
  std::int32_t iPosX = 0;
  std::int32_t iPosY = 0;
  std::int32_t iPosZ = 0;
  std::uint16_t wChair = 0;
  std::int32_t iGroundScoreType = 0;
  std::int32_t iScoreAddition = 0;
  std::int64_t lTotalScore = 0;
  std::int64_t lLuckyScore = 0;
  std::int64_t lAdditionScore = 0;
  std::int64_t lAdditionLuckyScore = 0;
  std::int32_t iRoughItemType = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwFishObjID).Field(r.iPosX).Field(r.iPosY).Field(r.iPosZ).Field(r.wChair);
    a.Field(r.iGroundScoreType).Field(r.iScoreAddition).Field(r.lTotalScore).Field(r.lLuckyScore);
    a.Field(r.lAdditionScore).Field(r.lAdditionLuckyScore).Field(r.iRoughItemType);
  }
};

// A seat's new count. The layout equals CMD_S_CannonIndex, 2 + 4 bytes, so the sub id alone
// separates them.
struct CMD_SCostExchangeCountChange : ZR_NetRecord<CMD_SCostExchangeCountChange> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_COSTEXCHANGE_COUNT_CHANGE;
  static constexpr int CMD_LENGTH = 6;

  std::uint16_t wChair = 0;
  std::int32_t iCostExchangeCount = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.iCostExchangeCount);
  }
};

// Belongs to no seat, hence no wChair, and goes by main 100 where its neighbours above use main
// 200.
struct CMD_S_GroundJackpot : ZR_NetRecord<CMD_S_GroundJackpot> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_FRAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GF_JACKPOT_NUM;
  static constexpr int CMD_LENGTH = 16;

  std::int64_t lJackpotNum = 0;
  std::int64_t lTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.lJackpotNum).Field(r.lTime);
  }
};
