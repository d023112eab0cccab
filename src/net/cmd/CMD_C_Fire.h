#pragma once
// The client's shots, hits, cannon level, skill and item use and laser gun (main 200).
// Positions are scene coordinates x 100 and angles degrees x 1000 (see NetWireUnits).

#include "net/cmd/NetRoomCmdMapping.h"
#include "net/cmd/ZR_NetCmdBase.h"

// A fish touched by a shot, at its current position.
struct tagHitFishData : ZR_NetRecord<tagHitFishData> {
  static constexpr int CMD_LENGTH = 16;

  std::uint32_t dwFishObjID = 0;
  std::int32_t iPosX = 0;
  std::int32_t iPosY = 0;
  std::int32_t iPosZ = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwFishObjID).Field(r.iPosX).Field(r.iPosY).Field(r.iPosZ);
  }
};

struct CMD_C_Fire : ZR_NetRecord<CMD_C_Fire> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_FIRE;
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

struct CMD_C_HitFish : ZR_NetRecord<CMD_C_HitFish> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_HIT_FISH;
  static constexpr int CMD_LENGTH = 20;

  std::uint32_t dwBulletObjID = 0;
  tagHitFishData stHit;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwBulletObjID).Field(r.stHit);
  }
};

// A bomb fish hit; the further hits are the other fish inside the blast.
struct CMD_C_HitBomb : ZR_NetRecord<CMD_C_HitBomb> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_HIT_BOMB;

  std::uint32_t dwBulletObjID = 0;
  tagHitFishData stHit;
  std::vector<tagHitFishData> stAnotherHit;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.dwBulletObjID).Field(r.stHit).Tail(r.stAnotherHit);
  }
};

struct CMD_C_CannonLevel : ZR_NetRecord<CMD_C_CannonLevel> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_CANNON_LEVEL;
  static constexpr int CMD_LENGTH = 4;

  std::int32_t iCannonLevel = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iCannonLevel);
  }
};

// A shot of a robot seat this client drives; the server creates its bullet from the echo.
struct CMD_C_Robot_Fire : ZR_NetRecord<CMD_C_Robot_Fire> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_ROBOT_FIRE;
  static constexpr int CMD_LENGTH = 22;

  std::uint16_t wChair = 0;
  std::int32_t iBaseStyle = 0;
  std::int32_t iAngle = 0;
  std::uint32_t dwLockFishObjID = 0;
  std::int32_t iWildSkillID = 0;
  std::int32_t iShadowCopySkillID = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.iBaseStyle).Field(r.iAngle).Field(r.dwLockFishObjID);
    a.Field(r.iWildSkillID).Field(r.iShadowCopySkillID);
  }
};

struct CMD_C_Robot_HitFish : ZR_NetRecord<CMD_C_Robot_HitFish> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_ROBOT_HIT_FISH;
  static constexpr int CMD_LENGTH = 22;

  std::uint16_t wChair = 0;
  std::uint32_t dwBulletObjID = 0;
  tagHitFishData stHit;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.dwBulletObjID).Field(r.stHit);
  }
};

// A robot seat's bomb fish hit with the other fish inside the blast.
struct CMD_C_RobotHitBomb : ZR_NetRecord<CMD_C_RobotHitBomb> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_ROBOT_HIT_BOMB;

  std::uint16_t wChair = 0;
  std::uint32_t dwBulletObjID = 0;
  tagHitFishData stHit;
  std::vector<tagHitFishData> stAnotherHit;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.dwBulletObjID).Field(r.stHit).Tail(r.stAnotherHit);
  }
};

struct CMD_C_Robot_CannonLevel : ZR_NetRecord<CMD_C_Robot_CannonLevel> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_ROBOT_CANNON_LEVEL;
  static constexpr int CMD_LENGTH = 6;

  std::uint16_t wChair = 0;
  std::int32_t iCannonLevel = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.iCannonLevel);
  }
};

// A robot seat's laser shot; the server answers with the laser fire to every seat.
struct CMD_C_Robot_LaserGun_Fire : ZR_NetRecord<CMD_C_Robot_LaserGun_Fire> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_ROBOT_LASERGUN_FIRE;
  static constexpr int CMD_LENGTH = 6;

  std::uint16_t wChair = 0;
  std::int32_t iAngle = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.iAngle);
  }
};

// A fish touched by a robot seat's laser beam.
struct CMD_C_Robot_LaserGun_HitBomb : ZR_NetRecord<CMD_C_Robot_LaserGun_HitBomb> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_ROBOT_LASERGUN_HIT_FISH;
  static constexpr int CMD_LENGTH = 18;

  std::uint16_t wChair = 0;
  tagHitFishData stHit;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.wChair).Field(r.stHit);
  }
};

struct CMD_C_UseSkill : ZR_NetRecord<CMD_C_UseSkill> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_USE_SKILL;
  static constexpr int CMD_LENGTH = 8;

  std::int32_t iSkillID = 0;
  std::int32_t iConsumeItemType = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iSkillID).Field(r.iConsumeItemType);
  }
};

struct CMD_C_LaserGun_Fire : ZR_NetRecord<CMD_C_LaserGun_Fire> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_LASERGUN_FIRE;
  static constexpr int CMD_LENGTH = 4;

  std::int32_t iAngle = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iAngle);
  }
};

// Fish touched by the laser beam.
struct CMD_C_LaserGun_HitBomb : ZR_NetRecord<CMD_C_LaserGun_HitBomb> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_LASERGUN_HIT_FISH;

  std::vector<tagHitFishData> stHit;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Tail(r.stHit);
  }
};

struct CMD_C_UseItemKillFish : ZR_NetRecord<CMD_C_UseItemKillFish> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_USE_ITEM_KILL_FISH;
  static constexpr int CMD_LENGTH = 20;

  std::int32_t iItemType = 0;
  tagHitFishData stHit;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iItemType).Field(r.stHit);
  }
};

// Claims the online-time reward; no fields.
struct CMD_C_OnGameRewardGet : ZR_NetRecord<CMD_C_OnGameRewardGet> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_ONGAMEREWARD_GET;

  template <class A, class R>
  static void Fields(A&, R&) {}
};

// The laser gun has finished; no fields.
struct CMD_C_LaserGun_End : ZR_NetRecord<CMD_C_LaserGun_End> {
  static constexpr std::uint16_t MAIN_ID = NetRoomCmdMapping::MDM_GF_GAME;
  static constexpr std::uint16_t SUB_ID = NetRoomCmdMapping::SUB_C_LASERGUN_END;

  template <class A, class R>
  static void Fields(A&, R&) {}
};
