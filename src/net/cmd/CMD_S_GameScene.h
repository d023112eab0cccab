#pragma once
// The table's state when the player arrives, the join-sync records, and fish births, shoals and
// stage changes during play (all from the server).

#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/NetRoomCmdMapping.h"
#include "net/cmd/ZR_NetCmdBase.h"

enum enGameStage : std::int32_t {
  GS_None = 0,
  GS_Clutter = 1,
  GS_Interim = 2,
  GS_Shoal = 3,
  GS_Advance = 4,
};

struct tag3DFishCustomRule : ZR_NetRecord<tag3DFishCustomRule> {
  std::uint32_t dwGroundID = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwGroundID);
  }
};

// A seat's laser gun state.
struct tagLaserGunData : ZR_NetRecord<tagLaserGunData> {
  static constexpr int CMD_LENGTH = 21;

  bool bFireFlag = false;
  std::int32_t iFireAngle = 0;
  std::int64_t lFireBornTime = 0;
  std::int64_t lAddUpFishCoin = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.bFireFlag).Field(r.iFireAngle).Field(r.lFireBornTime).Field(r.lAddUpFishCoin);
  }
};

// A seat's special play in progress. The wire order differs from the declaration order: the
// catch and the start time come before the second parameter.
struct tagSpecialPlayData : ZR_NetRecord<tagSpecialPlayData> {
  static constexpr int CMD_LENGTH = 77;

  std::int32_t iSpecialPlayType = 0;
  std::int64_t lSpecialPlayParam = 0;
  std::int64_t lSpecialPlayParam2 = 0;
  tagCatchFishData stCatch;
  std::int64_t lStartTime = 0;
  tagLaserGunData stLaserGunData;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iSpecialPlayType).Field(r.lSpecialPlayParam).Field(r.stCatch).Field(r.lStartTime);
    a.Field(r.lSpecialPlayParam2).Field(r.stLaserGunData);
  }
};

// A seat's coins, cannon and diamonds. Declared as 16 bytes; 24 are on the wire, and the special
// play member is not.
struct tagUserGameData : ZR_NetRecord<tagUserGameData> {
  static constexpr int CMD_LENGTH = 16;

  std::int64_t lFishCoin = 0;
  std::int32_t iCannonLevel = 0;
  std::int32_t iBaseStyle = 0;
  std::int64_t lCurDiamondNum = 0;
  tagSpecialPlayData stSpecialPlayData;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.lFishCoin).Field(r.iCannonLevel).Field(r.iBaseStyle).Field(r.lCurDiamondNum);
  }
};

// A fish group is born; its fish are numbered from dwBeginObjID.
struct CMD_S_FishBorn : ZR_NetRecord<CMD_S_FishBorn> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_FISH_BORN;
  static constexpr int CMD_LENGTH = 16;

  std::uint32_t dwBeginObjID = 0;
  std::int32_t iGroupID = 0;
  std::int64_t lBornTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwBeginObjID).Field(r.iGroupID).Field(r.lBornTime);
  }
};

// A shoal (formation) starts.
struct CMD_S_FishShoal : ZR_NetRecord<CMD_S_FishShoal> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_FISH_SHOAL;
  static constexpr int CMD_LENGTH = 16;

  std::uint32_t dwBeginObjID = 0;
  std::int32_t iShoalID = 0;
  std::int64_t lBornTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwBeginObjID).Field(r.iShoalID).Field(r.lBornTime);
  }
};

struct tagBuffData : ZR_NetRecord<tagBuffData> {
  static constexpr int CMD_LENGTH = 12;

  std::int32_t dwBuffID = 0;
  std::int64_t lBornTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwBuffID).Field(r.lBornTime);
  }
};

// The table's state when the player arrives. The shoal, births, buffs, bullets and alive ids are
// not on the wire (the sync records carry them) and stay empty.
struct CMD_S_GameScene : ZR_NetRecord<CMD_S_GameScene> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_FRAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_GF_GAME_SCENE;
  static constexpr int CMD_LENGTH = 172;

  std::int64_t lCurServerTime = 0;
  tag3DFishCustomRule stCustomRule;
  enGameStage enCurGameStage = GS_None;
  std::int64_t lGameStageBeginTime = 0;
  enGameStage enPreGameStage = GS_None;
  std::array<tagUserGameData, GAME_PLAYER> stUserGameData{};
  std::int32_t iCurFloor = 0;
  std::int32_t iPreFloor = 0;
  std::int64_t lCurServerUTC = 0;
  std::int32_t iOnGameRewardDayCount = 0;
  std::int64_t lOnGameRewardLastTime = 0;
  std::int32_t iLotteryRewardFishNum = 0;
  std::int64_t lLotteryCumulativeNum = 0;
  std::int64_t lJackpotNum = 0;
  CMD_S_FishShoal stFishShoal;
  std::vector<CMD_S_FishBorn> stFishBorns;
  std::vector<tagBuffData> stBuffs;
  std::vector<CMD_S_Fire> stBullets;
  std::vector<std::uint32_t> dwFishAliveObjIDs;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.lCurServerTime).Field(r.stCustomRule).Field(r.enCurGameStage).Field(r.lGameStageBeginTime);
    a.Field(r.enPreGameStage).Field(r.stUserGameData).Field(r.iCurFloor).Field(r.iPreFloor);
    a.Field(r.lCurServerUTC).Field(r.iOnGameRewardDayCount).Field(r.lOnGameRewardLastTime);
    a.Field(r.iLotteryRewardFishNum).Field(r.lLotteryCumulativeNum).Field(r.lJackpotNum);
  }
};

struct CMD_S_GameStage : ZR_NetRecord<CMD_S_GameStage> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_GAME_STAGE;
  static constexpr int CMD_LENGTH = 16;

  enGameStage enCurGameStage = GS_None;
  std::int64_t lGameStageBeginTime = 0;
  std::int32_t iFloor = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.enCurGameStage).Field(r.lGameStageBeginTime).Field(r.iFloor);
  }
};

inline constexpr std::size_t FISH_SYNC_BORN_COUNT = 100;
inline constexpr std::size_t BULLET_SYNC_FIRE_COUNT = 80;

// Join sync: the current shoal, the recent births and the ids of the fish still alive.
struct CMD_S_FishSync : ZR_NetRecord<CMD_S_FishSync> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_FISH_SYNC;

  CMD_S_FishShoal stFishShoal;
  std::array<CMD_S_FishBorn, FISH_SYNC_BORN_COUNT> stFishBorns{};
  std::vector<std::uint32_t> dwFishAliveObjIDs;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.stFishShoal).Field(r.stFishBorns).Tail(r.dwFishAliveObjIDs);
  }
};

// Join sync: the flying bullets and the ids of those still flying.
struct CMD_S_BulletSync : ZR_NetRecord<CMD_S_BulletSync> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_BULLET_SYNC;

  std::array<CMD_S_Fire, BULLET_SYNC_FIRE_COUNT> stFires{};
  std::vector<std::uint32_t> dwBulletAliveObjIDs;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.stFires).Tail(r.dwBulletAliveObjIDs);
  }
};

struct tagPlayerSyncData : ZR_NetRecord<tagPlayerSyncData> {
  tagSpecialPlayData stSpecialPlayData;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.stSpecialPlayData);
  }
};

// Join sync: each seat's special play.
struct CMD_S_PlayerSync : ZR_NetRecord<CMD_S_PlayerSync> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_PLAYER_SYNC;
  static constexpr int CMD_LENGTH = 308;

  std::array<tagPlayerSyncData, GAME_PLAYER> stPlayerSyncDatas{};

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.stPlayerSyncDatas);
  }
};

// Join sync: the active buffs; an empty payload means none.
struct CMD_S_BuffSync : ZR_NetRecord<CMD_S_BuffSync> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_S_BUFF_SYNC;

  std::vector<tagBuffData> stBuffs;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Tail(r.stBuffs);
  }
};
