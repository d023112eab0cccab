/*
 * Declares the contract between the room phase and a room without holding any state. Names
 * starting with S_ or GR_ mostly take a server record, and those starting with C_ mostly carry
 * requests from this client. Ground rooms override single operations and usually call the room
 * base first, then add their own counting or panel refresh. Seats are addressed by chair number
 * throughout, and myChairID tells which one is the player's own.
 */
#pragma once
// The interface through which the room phase holds and drives the current room: loading,
// entering, the per-frame update, every room message of the server, the requests that windows
// and seats route through the room phase, and leaving. The operations stand in a fixed order;
// the room base implements every one of them.

#include <cstdint>
#include <string>

#include "foundation/GLOBAL.h"
#include "engine/Math.h"
#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/cmd/CMD_S_Match_Fire.h"
#include "net/cmd/tagUserInfoHead.h"

namespace engine {
// Used here only through pointers, so the declarations suffice; code that calls their members
// needs the engine headers.
class Camera;
class GameObject;
}  // namespace engine

// These two appear only by reference, which keeps their full definitions out of every file that
// includes the interface.
class ZR_Bullet;
struct ZR_GroundCfg;

// Every operation is pure virtual, so a room class that lacks one cannot be instantiated. A new
// operation therefore needs an implementation in the room base, and a changed signature must be
// changed in the overrides as well.
class IBaseRoom {
 public:
  // Virtual, so that a room can be destroyed through a pointer to this interface.
  virtual ~IBaseRoom() = default;

  // --- life of the table ---
  virtual void Enter() = 0;
  // Overrides release their own effects first and then call the base, as ground 4 does with its
  // pirate-ship effects.
  virtual void Leave() = 0;
  // A call can start the end of the stay: the match room asks to leave from here once the round's
  // time has run out.
  virtual void Update() = 0;
  virtual void Clear() = 0;
  virtual void PreLoadList() = 0;
  virtual void Load() = 0;
  virtual void SetRoomData(const GLOBAL::Params& data) = 0;
  // Must run before Enter in a match room, which looks up its match here and opens its window with
  // the result.
  virtual void InitRoomData() = 0;

  // --- user records ---
  virtual void GR_UserEnter(const tagUserInfoHead& cmd) = 0;
  virtual void GR_UserScore(const CMD_GR_UserScore& cmd) = 0;
  virtual void GR_UserStatus(const CMD_GR_UserStatus& cmd) = 0;
  virtual void GR_UserGameData(const CMD_GR_UserGameData& cmd) = 0;

  // --- game records ---
  virtual void S_GameScene(const CMD_S_GameScene& cmd) = 0;
  // Rooms with item counters re-read them after the base handling, so the panel follows what the
  // base has just changed.
  virtual void S_CommonLogic(const CMD_S_CommonLogic& cmd) = 0;
  // Comes for shots of any seat. An override that counts the player's shots has to compare wChair
  // with myChairID first.
  virtual void S_Fire(const CMD_S_Fire& cmd) = 0;
  virtual void S_Catch(const CMD_S_Catch& cmd) = 0;
  virtual void S_Bomb(const CMD_S_Bomb& cmd) = 0;
  virtual void S_CannonIndex(const CMD_S_CannonIndex& cmd) = 0;
  virtual void S_BulletID(const CMD_S_BulletID& cmd) = 0;
  virtual void S_UseSkill(const CMD_S_UseSkill& cmd) = 0;
  virtual void S_GetSpecialPlay(const CMD_S_GetSpecialPlay& cmd) = 0;
  virtual void S_LaserGun_Fire(const CMD_S_LaserGun_Fire& cmd) = 0;
  virtual void S_LaserGun_Catch(const CMD_S_LaserGun_Catch& cmd) = 0;
  virtual void S_DiceFish_Bet(const CMD_S_DiceFish_Bet& cmd) = 0;
  virtual void S_UseItemKillFish(const CMD_S_UseItemKillFish& cmd) = 0;
  virtual void S_Lottery(const CMD_S_Lottery& cmd) = 0;
  virtual void S_LotteryStart(const CMD_S_LotteryStart& cmd) = 0;
  virtual void C_LotteryEnd(const CMD_S_Lottery& cmd) = 0;
  virtual void S_OnGameRewardGet(const CMD_S_OnGameRewardGet& cmd) = 0;
  virtual void S_OnRoleLevelUp(const CMD_S_RoleLevelUp& cmd) = 0;
  virtual void S_OnUserDataSync(const CMD_S_UserDataSync& cmd) = 0;
  virtual void S_OnBossSummon(const CMD_S_BossSummon& cmd) = 0;
  virtual void S_OnMermaidPlayFinish(const CMD_S_MermaidPlayFinish& cmd) = 0;
  // The wIndex of the record counts from 0, while the sea-rover config rows used for the cost are
  // looked up with wIndex + 1.
  virtual void S_SeaRoverStart(const CMD_S_SeaRoverStart& cmd) = 0;
  virtual void S_SeaRoverEnd(const CMD_S_SeaRoverEnd& cmd) = 0;
  virtual void S_SeaRoverKillFish(const CMD_S_SeaRoverKillFish& cmd) = 0;
  virtual void S_MysteriousTurntableStart(const CMD_S_MysteriousTurntableStart& cmd) = 0;
  virtual void S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& cmd) = 0;
  virtual void S_MysteriousBoxStart(const CMD_S_MysteriousBoxStart& cmd) = 0;
  virtual void S_MysteriousBoxShake(const CMD_S_MysteriousBoxShake& cmd) = 0;
  virtual void S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& cmd) = 0;
  virtual void S_WarheadGuideKillFish(const CMD_S_WarheadGuideKillFish& cmd) = 0;
  virtual void S_OnFishSync(const CMD_S_FishSync& cmd) = 0;
  virtual void S_OnBulletSync(const CMD_S_BulletSync& cmd) = 0;
  virtual void S_OnPlayerSync(const CMD_S_PlayerSync& cmd) = 0;
  virtual void S_OnBuffSync(const CMD_S_BuffSync& cmd) = 0;
  // Has no record, so rooms can also call the base version themselves: the ground rooms do so
  // straight after the base entry to run the join replay.
  virtual void S_OnClientEndSync() = 0;
  virtual void S_TimeOut() = 0;
  virtual void S_FishBorn(const CMD_S_FishBorn& cmd) = 0;
  virtual void S_FishShoal(const CMD_S_FishShoal& cmd) = 0;
  // Reports drops of any seat. Rooms with counters hold back their own items until the flight
  // lands, so the panel does not run ahead of the effect.
  virtual void S_DropItem(const CMD_S_DropItem& cmd) = 0;
  virtual void S_GroundScore(const CMD_S_GetGroundScore& cmd) = 0;
  virtual void S_GameStage(const CMD_S_GameStage& cmd) = 0;
  virtual void S_GroundJackpot(const CMD_S_GroundJackpot& cmd) = 0;
  virtual void S_CTRL_Begin() = 0;
  virtual void S_CTRL_Super_Kill(const CMD_S_CTRL_SuperKill& cmd) = 0;
  virtual void S_CTRL_End() = 0;

  // --- requests of seats, bullets and windows ---
  virtual void C_Fire(const CMD_C_Fire& cmd, std::int64_t fireScore) = 0;
  // The bullet is passed as a mutable reference, so a caller must expect that its state may differ
  // afterwards.
  virtual void C_Hit_Fish(ZR_Bullet& bullet, std::uint32_t fishID) = 0;
  virtual void C_BaseStyle(std::int32_t style) = 0;
  virtual void C_UseSkill(std::int32_t skillID) = 0;
  virtual bool CheckBulletHitFish(ZR_Bullet& bullet) = 0;
  virtual std::int64_t PlayerCoin(std::uint16_t chair) = 0;
  virtual std::int64_t PlayerDiamond(std::uint16_t chair) = 0;
  virtual std::string PlayerNickName(std::uint16_t chair) = 0;
  virtual engine::Vector3 PlayerCannonPos(std::uint16_t chair) = 0;
  virtual void DiceFinish(const GLOBAL::Params& data) = 0;
  virtual void WardheadFinish(const GLOBAL::Params& data) = 0;
  virtual void CannonLevelChange(bool addOrSub) = 0;
  virtual void CostRandFinished(std::int64_t costNum) = 0;
  virtual void MermaidPlayFinished(const CMD_S_GetSpecialPlay& cmd) = 0;
  virtual void DiceFinished() = 0;
  virtual void CancelUnLockCannonLevel() = 0;
  virtual bool IsSpecialPlaying(std::uint16_t chair) = 0;
  // Called after a merge has changed the stored items. The rough ground re-reads its counts but
  // keeps the flights that are still pending.
  virtual void RoughMergeSuccess() = 0;
  virtual void AddCacheGold(std::int64_t amount) = 0;
  virtual void AddCacheDiamond(std::int64_t amount) = 0;
  virtual void AddCacheCost(std::int64_t amount) = 0;

  // --- match records and the match shot ---
  virtual void S_Match_Fire(const CMD_S_Match_Fire& cmd) = 0;
  virtual void S_Match_Catch(const CMD_S_Match_Catch& cmd) = 0;
  virtual void S_Match_Bomb(const CMD_S_Match_Bomb& cmd) = 0;
  virtual void S_Match_UserDataSync(const CMD_S_Match_UserDataSync& cmd) = 0;
  virtual void S_Match_AllUserDataSync(const CMD_S_Match_AllUserDataSync& cmd) = 0;
  // Can arrive after the match room has already begun to leave because the round ended; the scores
  // are still booked then, but no second leave is started.
  virtual void S_Match_SessionOver(const CMD_S_Match_SessionOver& cmd) = 0;
  virtual void C_Match_Fire(const CMD_C_Match_Fire& cmd, std::int64_t fireScore) = 0;

  // --- properties: each read, then write ---
  virtual bool loadComplete() const = 0;
  // Read and write share one name and differ by argument: loadComplete() reads, loadComplete(true)
  // writes. A class that overrides just one of the pair hides the other for calls made through
  // that class, unless it brings the name in again.
  virtual void loadComplete(bool value) = 0;
  virtual std::int32_t loadProgress() const = 0;  // percent
  virtual void loadProgress(std::int32_t value) = 0;
  // The roots and cameras are plain pointers, so a caller must allow for null, for instance before
  // loading has set them.
  virtual engine::GameObject* fishRoot() const = 0;
  virtual void fishRoot(engine::GameObject* value) = 0;
  virtual engine::GameObject* bulletRoot() const = 0;
  virtual void bulletRoot(engine::GameObject* value) = 0;
  virtual engine::GameObject* sceneEffectRoot() const = 0;
  virtual void sceneEffectRoot(engine::GameObject* value) = 0;
  virtual engine::GameObject* sceneUIEffectRoot() const = 0;
  virtual void sceneUIEffectRoot(engine::GameObject* value) = 0;
  virtual engine::GameObject* cannonRoot() const = 0;
  virtual void cannonRoot(engine::GameObject* value) = 0;
  virtual engine::Camera* fishCamera() const = 0;
  virtual void fishCamera(engine::Camera* value) = 0;
  virtual engine::Camera* bulletCamera() const = 0;
  virtual void bulletCamera(engine::Camera* value) = 0;
  virtual engine::Camera* cannonCamera() const = 0;
  virtual void cannonCamera(engine::Camera* value) = 0;
  virtual engine::Camera* sceneUIEffectCamera() const = 0;
  virtual void sceneUIEffectCamera(engine::Camera* value) = 0;
  virtual engine::Camera* sceneEffectCamera() const = 0;
  virtual void sceneEffectCamera(engine::Camera* value) = 0;
  // Looks up a root by chair and, unlike the properties around it, has no write form.
  virtual engine::GameObject* PlayerCannonRoot(std::uint16_t chair) = 0;
  virtual std::uint16_t tableID() const = 0;
  virtual void tableID(std::uint16_t value) = 0;
  // The yardstick for every own-seat check: handlers compare a record's wChair with it before
  // touching counts, tasks or guides.
  virtual std::uint16_t myChairID() const = 0;
  virtual void myChairID(std::uint16_t value) = 0;
  // Returns a reference, so absence cannot be expressed here; the caller gets a config in any
  // case.
  virtual const ZR_GroundCfg& groundCfg() const = 0;
  virtual void groundCfg(const ZR_GroundCfg& value) = 0;

  // --- my seat ---
  virtual void SetAutoFireFlag(bool value) = 0;
  virtual void CannonLevelUpSuccess() = 0;
  virtual bool RobotFire(std::uint16_t chair, float angle) = 0;
  virtual void RobotChangeCannonIndex(std::uint16_t chair) = 0;
  virtual void ShowTestLaserGun() = 0;

  // --- the cost counter ---
  virtual std::int64_t MyCost() = 0;
  virtual std::int64_t mMyCost() const = 0;
  virtual void mMyCost(std::int64_t value) = 0;
  virtual std::int64_t mMyCacheCost() const = 0;
  virtual void mMyCacheCost(std::int64_t value) = 0;
  virtual void UpdateCost(std::int64_t cost) = 0;
  virtual void AddCost(std::int64_t cost, std::int64_t cacheChange) = 0;

  // Signals a new server day. Rooms with daily state re-read it after the base handling; the
  // colour ground also drops its pending flights and redraws.
  virtual void DayCross() = 0;
};
