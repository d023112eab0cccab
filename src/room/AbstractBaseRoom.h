#pragma once
// The room base: the shared logic of every fishing table behind the room interface. It owns
// the four seats (made with the room object, so records and updates that come before the
// first Enter find them empty), loads the battle scene and the ground's bundles, binds the
// scene's roots and cameras, brings the table up on Enter, drives the seats and the table's
// managers every frame, and clears and unloads on Leave. Each room class of a ground derives
// from AbstractBaseRoom<itself>, which makes it a singleton.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "tables/ZR_GroundCfg.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Task.h"
#include "room/IBaseRoom.h"
#include "room/RoomPlayer.h"

class BaseRoom : public IBaseRoom {
 public:
  static constexpr std::uint16_t CHAIR_COUNT = 4;
  static constexpr const char* BATTLE_SCENE = "ClassicsRoomBattle";
  static constexpr const char* EMPTY_SCENE = "Empty";
  static constexpr std::int32_t PROGRESS_SCENE = 97;
  static constexpr std::int32_t PROGRESS_DONE = 100;
  static constexpr double LOAD_SETTLE_SECONDS = 1.5;
  static constexpr double LEAVE_SETTLE_SECONDS = 0.5;
  static constexpr int COST_ITEM = 3;
  static constexpr int DIAMOND_ITEM = 2;

  BaseRoom();
  ~BaseRoom() override;

  // --- life of the table ---
  void Enter() override;
  void Leave() override;
  void Update() override;
  void Clear() override;
  void PreLoadList() override {}
  void Load() override;
  void SetRoomData(const GLOBAL::Params&) override {}
  void InitRoomData() override {}
  virtual engine::Task LoadingTask();
  // The end of the join replay: the fish recount and the waiting window closes.
  virtual void EnterSyncFinished();

  // --- user records ---
  void GR_UserEnter(const tagUserInfoHead&) override {}
  void GR_UserScore(const CMD_GR_UserScore&) override {}
  void GR_UserStatus(const CMD_GR_UserStatus& cmd) override;
  void GR_UserGameData(const CMD_GR_UserGameData&) override {}

  // --- game records (their handling stands with the table's other code) ---
  void S_GameScene(const CMD_S_GameScene& cmd) override;
  // The cost count from the item store, then my seat's own handling.
  void S_CommonLogic(const CMD_S_CommonLogic& cmd) override;
  void S_Fire(const CMD_S_Fire& cmd) override;
  void S_Catch(const CMD_S_Catch& cmd) override;
  void S_Bomb(const CMD_S_Bomb& cmd) override;
  // Another chair's level; my own chair's echo is ignored.
  void S_CannonIndex(const CMD_S_CannonIndex& cmd) override;
  void S_BulletID(const CMD_S_BulletID& cmd) override;
  void S_UseSkill(const CMD_S_UseSkill& cmd) override;
  // The seat enters the play; mine opens its window, another's may show on the big turntable.
  void S_GetSpecialPlay(const CMD_S_GetSpecialPlay& cmd) override;
  void S_LaserGun_Fire(const CMD_S_LaserGun_Fire& cmd) override;
  void S_LaserGun_Catch(const CMD_S_LaserGun_Catch& cmd) override;
  void S_DiceFish_Bet(const CMD_S_DiceFish_Bet& cmd) override;
  void S_UseItemKillFish(const CMD_S_UseItemKillFish& cmd) override;
  void S_Lottery(const CMD_S_Lottery& cmd) override;
  void S_LotteryStart(const CMD_S_LotteryStart& cmd) override;
  // My draw's display ended: all held-back cost is released.
  void C_LotteryEnd(const CMD_S_Lottery& cmd) override;
  void S_OnGameRewardGet(const CMD_S_OnGameRewardGet& cmd) override;
  // My level-up: the open rewards of every level passed (not coins or diamonds), at most up to
  // the level table's top level.
  void S_OnRoleLevelUp(const CMD_S_RoleLevelUp& cmd) override;
  // An empty seat of another chair is seated from the record first.
  void S_OnUserDataSync(const CMD_S_UserDataSync& cmd) override;
  void S_OnBossSummon(const CMD_S_BossSummon& cmd) override;
  void S_OnMermaidPlayFinish(const CMD_S_MermaidPlayFinish& cmd) override;
  void S_SeaRoverStart(const CMD_S_SeaRoverStart& cmd) override;
  void S_SeaRoverEnd(const CMD_S_SeaRoverEnd& cmd) override;
  void S_SeaRoverKillFish(const CMD_S_SeaRoverKillFish& cmd) override;
  void S_MysteriousTurntableStart(const CMD_S_MysteriousTurntableStart& cmd) override;
  // Another seat's result: the counts summed per item type on the big turntable.
  void S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& cmd) override;
  void S_MysteriousBoxStart(const CMD_S_MysteriousBoxStart& cmd) override;
  void S_MysteriousBoxShake(const CMD_S_MysteriousBoxShake& cmd) override;
  // Another seat's result: its first two items on the big turntable.
  void S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& cmd) override;
  void S_WarheadGuideKillFish(const CMD_S_WarheadGuideKillFish& cmd) override;
  // The join snapshot's records, each replacing the one stored before.
  void S_OnFishSync(const CMD_S_FishSync& cmd) override { mFishSync = cmd; }
  void S_OnBulletSync(const CMD_S_BulletSync& cmd) override { mBulletSync = cmd; }
  void S_OnPlayerSync(const CMD_S_PlayerSync& cmd) override { mPlayerSync = cmd; }
  void S_OnBuffSync(const CMD_S_BuffSync& cmd) override { mBuffSync = cmd; }
  // Rebuilds the table from the stored snapshot (the join replay).
  void S_OnClientEndSync() final;
  void S_TimeOut() override {}
  void S_FishBorn(const CMD_S_FishBorn& cmd) override;
  void S_FishShoal(const CMD_S_FishShoal& cmd) override;
  // Items a caught fish dropped: my items stored, the HUD, the function window and the seat
  // told, and each item flown to where it is counted.
  void S_DropItem(const CMD_S_DropItem& cmd) override;
  // My ground score gains: flown from the fish and added to my ground score record.
  void S_GroundScore(const CMD_S_GetGroundScore& cmd) override;
  void S_GameStage(const CMD_S_GameStage& cmd) override;
  void S_GroundJackpot(const CMD_S_GroundJackpot&) override {}
  void S_CTRL_Begin() override {}
  void S_CTRL_Super_Kill(const CMD_S_CTRL_SuperKill&) override {}
  void S_CTRL_End() override {}

  // --- requests of seats, bullets and windows ---
  void C_Fire(const CMD_C_Fire&, std::int64_t) override {}
  // The hit report: the fish shows its hit; the own seat and the robot seats this client drives
  // send a plain, area-bomb or same-kind-bomb hit; another human seat's bullets are only counted off.
  void C_Hit_Fish(ZR_Bullet& bullet, std::uint32_t fishID) override;
  void C_BaseStyle(std::int32_t style) override;
  void C_UseSkill(std::int32_t skillID) override;
  // The bullet-fish test: a ray from the fish camera through the bullet's screen point; a first
  // hit on a "Fish" collider named by a fish id reports the hit and shows the net.
  bool CheckBulletHitFish(ZR_Bullet& bullet) override;
  std::int64_t PlayerCoin(std::uint16_t chair) override;
  std::int64_t PlayerDiamond(std::uint16_t chair) override;
  std::string PlayerNickName(std::uint16_t chair) override;
  engine::Vector3 PlayerCannonPos(std::uint16_t chair) override;
  // {chair, amount}: the seat leaves its play; the amount (at most the seat's dice cache) is shown.
  void DiceFinish(const GLOBAL::Params& data) override;
  // Waits delay seconds, then DiceFinish with {chair, amount}; nothing when the room was left
  // or loaded again meanwhile.
  engine::Task DiceFinishAsync(float delay, std::uint16_t chair, std::int64_t amount);
  // A warhead landed: element 0 of the list is its kill record.
  void WardheadFinish(const GLOBAL::Params& data) override;
  void WardheadFinishForWarheadGuide(const GLOBAL::Params& data);
  void CannonLevelChange(bool addOrSub) override;
  // The cost roll window finished rolling costNum: the held-back amount is shown.
  void CostRandFinished(std::int64_t costNum) final;
  void MermaidPlayFinished(const CMD_S_GetSpecialPlay& cmd) override;
  void DiceFinished() override;
  void CancelUnLockCannonLevel() override;
  bool IsSpecialPlaying(std::uint16_t chair) override;
  void RoughMergeSuccess() override {}
  void AddCacheGold(std::int64_t amount) override;
  void AddCacheDiamond(std::int64_t amount) override;
  void AddCacheCost(std::int64_t amount) override;

  // --- match records and the match shot ---
  void S_Match_Fire(const CMD_S_Match_Fire& cmd) override;
  // The seat's scores, the fish's death at its place in my view, the net and the fish's turntable.
  void S_Match_Catch(const CMD_S_Match_Catch& cmd) override;
  void S_Match_Bomb(const CMD_S_Match_Bomb& cmd) override;
  // An empty seat of another chair is seated from the record first.
  void S_Match_UserDataSync(const CMD_S_Match_UserDataSync& cmd) override;
  // Kept for the match room.
  void S_Match_AllUserDataSync(const CMD_S_Match_AllUserDataSync& cmd) override { mAllUserDataSync = cmd; }
  void S_Match_SessionOver(const CMD_S_Match_SessionOver&) override {}
  void C_Match_Fire(const CMD_C_Match_Fire&, std::int64_t) override {}

  // --- properties ---
  bool loadComplete() const override { return mLoadComplete; }
  void loadComplete(bool value) override { mLoadComplete = value; }
  std::int32_t loadProgress() const override { return mLoadProgress; }
  void loadProgress(std::int32_t value) override { mLoadProgress = value; }
  engine::GameObject* fishRoot() const override { return mFishRootNode.Get(); }
  void fishRoot(engine::GameObject* value) override { mFishRootNode = value; }
  engine::GameObject* bulletRoot() const override { return mBulletRootNode.Get(); }
  void bulletRoot(engine::GameObject* value) override { mBulletRootNode = value; }
  engine::GameObject* sceneEffectRoot() const override { return mSceneEffectRootNode.Get(); }
  void sceneEffectRoot(engine::GameObject* value) override { mSceneEffectRootNode = value; }
  engine::GameObject* sceneUIEffectRoot() const override { return mSceneUIEffectRootNode.Get(); }
  void sceneUIEffectRoot(engine::GameObject* value) override { mSceneUIEffectRootNode = value; }
  engine::GameObject* cannonRoot() const override { return mCannonRootNode.Get(); }
  void cannonRoot(engine::GameObject* value) override { mCannonRootNode = value; }
  engine::Camera* fishCamera() const override { return mFishCameraProp.Get(); }
  void fishCamera(engine::Camera* value) override { mFishCameraProp = value; }
  engine::Camera* bulletCamera() const override { return mBulletCameraProp.Get(); }
  void bulletCamera(engine::Camera* value) override { mBulletCameraProp = value; }
  engine::Camera* cannonCamera() const override { return mCannonCameraProp.Get(); }
  void cannonCamera(engine::Camera* value) override { mCannonCameraProp = value; }
  engine::Camera* sceneUIEffectCamera() const override { return mSceneUIEffectCameraProp.Get(); }
  void sceneUIEffectCamera(engine::Camera* value) override { mSceneUIEffectCameraProp = value; }
  engine::Camera* sceneEffectCamera() const override { return mSceneEffectCameraProp.Get(); }
  void sceneEffectCamera(engine::Camera* value) override { mSceneEffectCameraProp = value; }
  engine::GameObject* PlayerCannonRoot(std::uint16_t chair) override;
  std::uint16_t tableID() const override { return mTableID; }
  void tableID(std::uint16_t value) override { mTableID = value; }
  std::uint16_t myChairID() const override { return mMyChairID; }
  void myChairID(std::uint16_t value) override { mMyChairID = value; }
  const ZR_GroundCfg& groundCfg() const override { return mGroundCfg; }
  void groundCfg(const ZR_GroundCfg& value) override { mGroundCfg = value; }

  // --- my seat ---
  void SetAutoFireFlag(bool value) override;
  void CannonLevelUpSuccess() override;
  bool RobotFire(std::uint16_t chair, float angle) override;
  void RobotChangeCannonIndex(std::uint16_t chair) override;
  void ShowTestLaserGun() override;

  // --- the cost counter ---
  std::int64_t MyCost() override { return mCostNum - mCacheCostNum; }
  std::int64_t mMyCost() const final { return mMyCostValue; }
  void mMyCost(std::int64_t value) final { mMyCostValue = value; }
  std::int64_t mMyCacheCost() const final { return mMyCacheCostValue; }
  void mMyCacheCost(std::int64_t value) final { mMyCacheCostValue = value; }
  // The shown cost (count minus the held-back part) follows a new count; a rise flies and
  // rolls on the turntable, a fall drops what was held back.
  void UpdateCost(std::int64_t cost) final;
  // As UpdateCost, also holding back cacheCost more (a negative amount releases); a fall
  // keeps the held-back part.
  void AddCost(std::int64_t cost, std::int64_t cacheCost) final;
  // The HUD shows the cost count minus the held-back part.
  void RefreshMyCost();
  // Landings of drop flights: {chair, amount}, {chair, item type, amount}, {chair, amount}.
  void DiamondFlyFinishedCallback(const GLOBAL::Params& params);
  virtual void ItemFlyFinishedCallback(const GLOBAL::Params& params);
  void GoldFlyFinishedCallback(const GLOBAL::Params& params);

  void DayCross() override {}

  // The seat of a chair; null outside the table.
  RoomPlayer* Player(std::uint16_t chair) const {
    return chair < CHAIR_COUNT ? mPlayers[chair].get() : nullptr;
  }

  // --- state ---
  std::array<std::unique_ptr<RoomPlayer>, CHAIR_COUNT> mPlayers;
  engine::Ref<engine::GameObject> mRoomBattleRoot;
  engine::Ref<engine::Camera> mFishCamera, mBulletCamera, mSceneEffectCamera, mSceneUIEffectCamera,
      mCannonCamera;
  std::optional<CMD_S_FishSync> mFishSync;
  std::optional<CMD_S_BulletSync> mBulletSync;
  std::optional<CMD_S_PlayerSync> mPlayerSync;
  std::optional<CMD_S_BuffSync> mBuffSync;
  std::optional<CMD_S_Match_AllUserDataSync> mAllUserDataSync;
  engine::Vector3 tempPos;
  engine::Ray tempRay;
  engine::RaycastHit tempRayHit;
  std::int64_t mCostNum = 0;
  std::int64_t mCacheCostNum = 0;

 protected:
  // The leave routine: unloads the battle scene and then lets the room phase go on.
  engine::Task WaitForLeave();
  // The join replay: buffs, fish, other seats' bullets, then EnterSyncFinished, all at once.
  engine::Task EnterSyncTask();
  void FishSync();
  void FishShoalSync();
  void FishGroupSync();
  void BulletSync();
  // My catch's coin bookkeeping: the coin and fish task counters (not on the pearl ground),
  // then the coin item count.
  void CatchCoinCounters(std::int64_t total);
  void SetMyCoinItem(std::int64_t curFishCoin);
  // My catch's novice counters on ground 1.
  void NoviceCounters(int fishID);
  // The net where a still known bullet burst, and the bullet gone.
  void ShowNetAndDestroyBullet(std::uint32_t bulletObjID, bool soundFlag);
  // A catch position in my view.
  engine::Vector3 CatchPos(const tagCatchFishData& data, std::uint16_t chair) const;
  void WarheadLanded(const tagCatchFishData& data, std::uint16_t chair);
  // The own seat; null when the own chair lies outside the table.
  RoomPlayer* MyPlayer() const { return Player(mMyChairID); }

 private:
  // Loads the bundle when the link table lists it; an unlisted bundle is skipped.
  engine::Task LoadBundle(std::string bundleName);
  // Binds the scene's roots and cameras and starts the table's managers.
  void BindScene();

  bool mLoadComplete = false;
  std::int32_t mLoadProgress = 0;
  engine::Ref<engine::GameObject> mFishRootNode, mBulletRootNode, mSceneEffectRootNode,
      mSceneUIEffectRootNode, mCannonRootNode;
  engine::Ref<engine::Camera> mFishCameraProp, mBulletCameraProp, mCannonCameraProp, mSceneUIEffectCameraProp,
      mSceneEffectCameraProp;
  std::uint16_t mTableID = 0;
  std::uint16_t mMyChairID = 0;
  ZR_GroundCfg mGroundCfg;
  std::int64_t mMyCostValue = 0;
  std::int64_t mMyCacheCostValue = 0;
  // Raised by every Load and Leave: a loading routine of an earlier visit sees it and stops.
  std::uint64_t mLoadSerial = 0;
  engine::TaskId mLeaveTask = 0;  // the leave routine under way, if any
};

template <class T>
class AbstractBaseRoom : public BaseRoom, public ZR_Singleton<T> {
 protected:
  AbstractBaseRoom() = default;
};
