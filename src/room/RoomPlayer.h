#pragma once
// One of the four cannon seats of a table: the user seated there, the coin and diamond counts
// the server last reported and the counts shown while rewards are still on their way, the
// cannon level and skin, and the seat's scene object. The room makes the four seats with
// itself and drives them.
//
// Shown coins are always the true coins less the bullet, gold, lottery, warhead and dice
// caches; shown diamonds the true diamonds less the diamond cache.
//
// Firing, the lock and its aim line, skills, the laser guns, the sea rover and match shots
// are hooks here that their own code fills in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/CMD_S_Match_Fire.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

struct ZR_GroundCfg;
class PlayerLaserGun;
class ZR_SkillLockEffect;

class RoomPlayer {
 public:
  static constexpr std::uint16_t EMPTY_CHAIR = 0xFFFF;
  static constexpr std::uint32_t NO_USER = 0xFFFFFFFF;
  static constexpr std::uint32_t NO_FISH = 0xFFFFFFFF;
  static constexpr int PEARL_GROUND = 21;
  static constexpr int PEARL_STYLE = 701;
  static constexpr int GOLD_ITEM = 1;
  static constexpr int DIAMOND_ITEM = 2;
  static constexpr std::int64_t DEFAULT_FIRE_MIN_INTERVAL = 100;
  static constexpr std::int64_t DEFAULT_AUTO_FIRE_INTERVAL = 300;
  static constexpr std::int64_t MATCH_BULLET_COIN = 10000;

  explicit RoomPlayer(std::uint16_t chair);
  virtual ~RoomPlayer();
  RoomPlayer(const RoomPlayer&) = delete;
  RoomPlayer& operator=(const RoomPlayer&) = delete;

  // --- life of the seat ---
  // Seats a user (nickName is not used: the nick comes from the room's user list).
  void Enter(std::uint16_t chair, std::int64_t curFishCoin, std::int32_t cannonLevel, std::int32_t baseStyle,
             std::int64_t curDiamondNum, const std::string& nickName, std::uint32_t userID);
  // Per frame; nothing while the seat is empty.
  void Update();
  // Empties the values and hides the scene object.
  void Clear();
  // Empties the seat, destroys its scene object and laser gun and lets the HUD hide the seat.
  void Destroy();

  // --- display ---
  // Pushes the seat's state to the HUD; with checkPoChan (a shot refused for lack of coins)
  // also acts on the broke state once per broke episode.
  void RefreshPlayerInfo(bool checkPoChan);
  engine::Vector3 CannonRootPos() const;
  void SetOffLineFlag(bool flag);
  void CountShowingScore();
  void CountShowingDiamond();
  void AddCacheGold(std::int64_t cacheGold);
  void AddCacheDiamond(std::int64_t cacheDiamond);
  void AddCacheCost(std::int64_t cacheCost);
  // Flown coins or diamonds leave their cache (never below 0) and join the shown count.
  void GoldCacheScore2Showing(std::int64_t turnScore);
  void DiamondCacheScore2Showing(std::int64_t turnScore);

  // --- syncs ---
  void S_CommonLogic(const CMD_S_CommonLogic& cmd);
  void S_OnUserDataSync(const CMD_S_UserDataSync& cmd);
  void S_OnGameRewardGet(const CMD_S_OnGameRewardGet& cmd);

  // --- catches and rewards in flight ---
  static constexpr float SAME_KIND_DELAY = 1;
  static constexpr float GROUND_SCORE_TIP_SECONDS = 10;
  // The true coins at once; won coins wait in the gold cache until their flight lands.
  void S_Catch(const CMD_S_Catch& cmd);
  // Only an area or same-kind bomb starts flights: one per catch with coins, a same-kind
  // bomb's after SAME_KIND_DELAY seconds.
  void S_Bomb(const CMD_S_Bomb& cmd);
  // The coin burst and label of a catch, from the fish (mirrored for a seat across the table).
  void StartGoldFly(const tagCatchFishData& data, float delayTime);
  // The burst landed: element 1 of the list is the amount that leaves the gold cache.
  void GoldFlyFinishedCallback(const GLOBAL::Params& params);
  // Dropped diamonds: true diamonds at once, held in the diamond cache until their flight lands.
  void S_DropItem(const CMD_S_DropItem& cmd);
  // Score types 1 to 4 are the room's; any other shows a centre tip.
  void S_GroundScore(const CMD_S_GetGroundScore& cmd);
  // The diamonds a boss summon cost, when it was paid with diamonds.
  void S_OnBossSummon(const CMD_S_BossSummon& cmd);

  // --- skills ---
  // The echo of a skill use of this seat (the own seat's too): lock, wild and shadow copy start
  // again from the echo; frost starts for the table; another seat pays diamonds here.
  virtual void S_UseSkill(const CMD_S_UseSkill& cmd);
  // The own use, at once.
  virtual void C_UseSkill(std::int32_t skillID);
  // Expiry, every frame: the wild skill's end brings the seat's own style back.
  virtual void UpdateSkill();

  // --- the laser gun and the sea rover ---
  // Another seat's laser shot, from its cannon (turned half a turn across the table).
  virtual void S_LaserGun_Fire(const CMD_S_LaserGun_Fire& cmd);
  // Each caught fish dies, its coins join the laser's total and fly to the seat.
  virtual void S_LaserGun_Catch(const CMD_S_LaserGun_Catch& cmd);
  // The laser fish's drill flies to the seat; only while the gun is idle.
  void StartLaserGun(const CMD_S_GetSpecialPlay& cmd);
  void LaserGunReachFortCallback(const GLOBAL::Params& params) { (void)params; }
  // The special play is over.
  void LaserGunFinishCallback(const GLOBAL::Params& params);
  // --- special plays ---
  static constexpr float SEA_ROVER_REPORT_MIN = 0.5f;
  static constexpr float SEA_ROVER_REPORT_MAX = 2;
  void S_SeaRoverStart(const CMD_S_SeaRoverStart& cmd);
  // Sea rover reset; type 4 starts the sea rover's reports.
  void SpecialPlayStart(int specialType);
  void SpecialPlaySeaRoverStart();
  // The own seat's sea rover reports the fish its sweep may kill at random intervals.
  void SpecialPlaySeaRoverUpdate();
  void SpecialPlaySeaRoverReset() { ResetSeaRover(); }
  void SpecialPlayReset() { SpecialPlaySeaRoverReset(); }
  void SpecialPlayUpdate() { SpecialPlaySeaRoverUpdate(); }
  void SpecialPlayEnd() { SpecialPlaySeaRoverReset(); }
  void S_SeaRoverKillFish(const CMD_S_SeaRoverKillFish&) {}
  // Coins; the diamonds won only for a pirate-ship play (type 0).
  virtual void S_SeaRoverEnd(const CMD_S_SeaRoverEnd& cmd);
  void S_MysteriousTurntableStart(const CMD_S_MysteriousTurntableStart&) { SpecialPlaySeaRoverReset(); }
  void S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& cmd);
  void S_MysteriousBoxStart(const CMD_S_MysteriousBoxStart&) { SpecialPlaySeaRoverReset(); }
  void S_MysteriousBoxShake(const CMD_S_MysteriousBoxShake&) {}
  void S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& cmd);
  void S_OnMermaidPlayFinish(const CMD_S_MermaidPlayFinish& cmd) { SetPlayEndCoins(cmd.lCurFishCoin); }

  // --- match shots and scores (match grounds) ---
  // An own match shot through its gates; false when one refuses or the send fails.
  virtual bool MatchFire(bool resetAngle);
  // Shows an own match shot at once.
  void MatchFire(const CMD_C_Match_Fire& cmd, std::int64_t fireScore);
  // The echo of this seat's match shot.
  void S_Match_Fire(const CMD_S_Match_Fire& cmd);
  // The scores at once into the totals; held in the score cache until their flight lands.
  void S_Match_Catch(const CMD_S_Match_Catch& cmd);
  void S_Match_Bomb(const CMD_S_Match_Bomb& cmd);
  void S_Match_OnUserDataSync(const CMD_S_Match_UserDataSync& cmd);
  // Every match value 0, then those of the record when there is one.
  void S_Match_AllUserDataSync(const tagUserGameMatchData* data);
  void SetMatchBulletCoin(std::int64_t bulletCoin) { mMatchBulletCoin = bulletCoin; }
  // The shown match values to the HUD; coin and score never below 0.
  void RefreshMatchInfo();
  void StartGoldFlyMatch(const tagMatchCatchFishData& data, float delayTime);
  // A match catch's score: its base, times and VIP scores, stopping at the 64-bit limit.
  static std::int64_t ScoreOf(const tagMatchCatchFishData& data);
  // A catch's scores into the totals and the score cache.
  void TakeMatchScores(const tagMatchCatchFishData& data);
  // The score burst landed: element 1 of the list leaves the score cache (never below 0).
  void GoldFlyMatchFinishedCallback(const GLOBAL::Params& params);

  // --- cannon level and style ---
  // Only a level other than the current one: the level, its coin per shot and a refresh.
  void RefreshCannonCoin(std::int32_t level);
  // Shows a level: the root, the coin-change effect, the own seat's sound, then the level coin.
  void ChangeCannonCoin(std::int32_t level);
  // The skin; 701 on the pearl ground; the model stays while the wild skill is active.
  void ChangeBaseStyle(std::int32_t style);

  // --- the broke chain (gold grounds) ---
  void ChargeGiftCallback_Gold(const GLOBAL::Params& params);
  void ShopCallback_Gold(const GLOBAL::Params& params);

  // --- firing ---
  // The aim at the current touch from the cannon; from start to end. Never downwards: a point
  // below gives 0 or 180.
  static float GetFireAngle(engine::Vector3 cannonPos);
  static float GetFireAngle(engine::Vector3 startPos, engine::Vector3 endPos);
  // Turns the cannon (0..180; a non-finite angle keeps the turn it has).
  void RefreshCannonAngle(float angle);
  // The cannon's angle in the seat's own frame.
  float CannonAngle() const { return mCannonAngle; }
  // The own seat's fire box.
  virtual void OnPressFireBox(bool pressed);
  // The lock refresh (runs the skill expiry first).
  virtual void UpdateLockEffect();
  // The own seat's fire loop.
  virtual void UpdateFire();
  // An own shot through its gates; false when one refuses (only the aim may have changed).
  bool Fire(bool resetAngle);
  // Shows an own shot at once.
  void Fire(const CMD_C_Fire& cmd, std::int64_t fireScore);
  // The server's echo of a shot of this seat.
  void Fire(const CMD_S_Fire& cmd);
  // Another seat's bullet of the join sync, placed where it has flown by now.
  void SyncFire(const CMD_S_Fire& cmd);
  bool FireForNoviceGuide(std::uint32_t bulletID, bool resetAngle);
  virtual void SetAutoFireFlag(bool flag);
  // Locks the fish (0xFFFFFFFF, or a fish gone, dying or out of the field, releases).
  virtual void SetLockingFishID(std::uint32_t fishID);
  // A robot seat's shot: its bullet comes with the server's echo.
  virtual bool RobotFire(float angle);

  // --- the lock aim line ---
  // Makes the lock aim line under mLockEffecParent; shows and hides it.
  virtual void CreateLockEffect();
  virtual void ShowLockLine(engine::Vector3 from, engine::Vector3 to, float angle);
  virtual void HideLockLine();

  // --- hooks filled by the laser gun, special plays and matches ---
  // The laser gun's status: 0 off, 2 waiting for its shot; and its shot.
  virtual int LaserGunStatus() const;
  virtual void LaserGunShoot(engine::Vector3 start, float angle, std::int64_t time);
  // The seat's drill effects go (a seat left or reset keeps no drill in its place); flag off.
  virtual void ResetSeaRover();
  virtual void UpdateSeaRover() { SpecialPlayUpdate(); }
  // The seat's laser gun and its test twin on the child "LaserGun".
  virtual void CreateLaserGuns(engine::GameObject* laserGunNode);
  virtual void UpdateLaserGuns();
  virtual void DestroyLaserGun();
  // The match panel at entry.
  virtual void RefreshMatchPanel() { RefreshMatchInfo(); }
  // A test shot of the test gun at 45 degrees while it is idle.
  virtual void ShowTestLaserGun();

  // --- cannon level steps ---
  // The next (true) or previous level: sent only when open, else auto fire goes off; shown
  // either way (a locked level is refused by the fire gates).
  virtual void CannonLevelChange(bool addOrSub);
  // A level was unlocked: the level-up effect and the unlocked level when the ground has it.
  virtual void CannonLevelUpSuccess();
  // The player declined to unlock: back to an open level.
  virtual void CancelUnLockCannonLevel();
  // Robots cycle from the ground's minimum up to its maximum - 1.
  virtual void RobotChangeCannonIndex();

  // --- state ---
  bool mIsCosting = false;
  bool mIsFreeLotterying = false;
  bool mIsSpecialPlaying = false;
  bool mIsController = false;
  std::int32_t mShowIndex = 0;
  std::uint16_t mChair = EMPTY_CHAIR;
  std::int64_t mCurFishCoin = 0;
  std::int64_t mShowingScore = 0;
  std::int64_t mBulletCacheScore = 0;
  std::int64_t mGoldCacheScore = 0;
  std::int64_t mWarheadCacheScore = 0;
  std::int64_t mLotteryCacheScore = 0;
  std::int64_t mDiceCacheScore = 0;
  std::int64_t mMermaidPlayCacheScore = 0;
  std::int64_t mCurDiamondNum = 0;
  std::int64_t mShowingDiamond = 0;
  std::int64_t mCacheDiamond = 0;
  std::int64_t mCacheCost = 0;
  std::int32_t mBaseStyle = 0;
  std::string mNickName;
  std::uint32_t mUserID = NO_USER;
  std::int64_t mBulletNum = 0;
  engine::Ref<engine::GameObject> mRoot;
  engine::Ref<engine::GameObject> mCannonRoot;
  // The last coin-change effect shown under the cannon, and its cannon type.
  engine::Ref<engine::GameObject> mCoinChangeEffect;
  int mCoinChangeEffectType = -1;
  std::optional<ZR_CannonTypeConfig> mCannonTypeConfig;
  engine::Ref<engine::GameObject> mCannonModel;
  engine::Ref<engine::Animator> mCannonModelAnim;
  bool mIsMatch = false;
  std::int64_t mMatchCoin = 0;
  std::int64_t mMatchBulletCoin = 0;
  std::int64_t mMatchBaseScore = 0;
  std::int64_t mMatchTimeScore = 0;
  std::int64_t mMatchVIPScore = 0;
  std::int64_t mMatchCacheScore = 0;
  std::int64_t mMatchCacheCoin = 0;
  bool mPoChanFlag = false;
  std::int32_t mCannonLv = -1;
  std::int64_t mCurCannonCoin = 0;
  bool mOffLineFlag = false;
  bool mAutoFireFlag = false;
  bool mFireFlag = false;
  std::int64_t mFireLastTime = 0;
  std::int64_t mFireMinIntervalTime = DEFAULT_FIRE_MIN_INTERVAL;
  std::int64_t mAutoFireIntervalTime = DEFAULT_AUTO_FIRE_INTERVAL;
  bool mLockingFlag = false;
  std::uint32_t mLockingFishID = NO_FISH;
  engine::Ref<engine::GameObject> mLockEffecParent;
  std::unique_ptr<ZR_SkillLockEffect> mLockEffect;
  std::int32_t mSkill_AutoLockStatu = 0;
  std::int64_t mSkill_AutoLockEndTime = 0;
  std::int32_t mSkill_AutoLockID = 0;
  std::int32_t mSkill_WildStatu = 0;
  std::int64_t mSkill_WildEndTime = 0;
  std::int32_t mSkill_WildID = 0;
  std::int32_t mSkill_ShadowCopyStatu = 0;
  std::int64_t mSkill_ShadowCopyEndTime = 0;
  std::int32_t mSkill_ShadowCopySkillID = 0;
  bool mSpecialPlaySeaRover = false;
  float mSpecialPlaySeaRoverTime = 0;
  float mCannonAngle = 90;  // the cannon's turn, kept also without a model
  std::unique_ptr<PlayerLaserGun> mPlayerLaserGun;
  std::unique_ptr<PlayerLaserGun> mTestPlayerLaserGun;  // on the same node; never hits

 protected:
  // The ground row of the room being played (an empty row without one).
  static const ZR_GroundCfg& Ground();
  static std::uint16_t MyChair();
  bool IsPoChanNow() const;

 private:
  // A play's end: the true coins, shown coins and the HUD.
  void SetPlayEndCoins(std::int64_t curFishCoin);
  // Diamonds won in a play go straight to the true and shown counts (no diamond cache).
  void AddPlayEndDiamonds(const std::vector<tagItemData>& items);
  // The lock skill's target: the fish manager's choice when none is locked; none during the
  // fish-tide transition. False when nothing is locked afterwards.
  bool LockTargetStep();
  // The bullet of a shot: cannon position and muzzle in the bullet camera's world.
  void LaunchBullet(std::uint32_t bulletID, std::int64_t coin, float cannonAngle, float worldAngle,
                    std::uint32_t lockFishID, std::int64_t bornTime, float speed, int cannonType);
  // The fire sound, the "Fire" animation and the muzzle flash of the current cannon type.
  void ShowFireEffects(float worldAngle);
  // The cannon type row of another seat's shot (the wild skill's cannon, else the style),
  // falling back on the seat's current type.
  const ZR_CannonTypeConfig* ShotCannonType(const CMD_S_Fire& cmd) const;
  std::int64_t EchoCoin(const CMD_S_Fire& cmd, std::int64_t levelCoin) const;
  engine::Vector3 CannonModelPos() const;
  bool IsAcross() const;
  // The wire angle of a cannon angle; a non-finite angle sends the cannon's turn.
  std::int32_t WireAngle(float angle) const;
  // Tells the player the cannon level is locked: auto fire off and the unlock tips.
  void RefuseLockedLevel();

  // Zeroes coins, caches, diamonds and skill states (Clear and Destroy).
  void ZeroValues();
  // The cannon type row of mBaseStyle, its intervals and its model under the cannon root
  // (a style without a row: the default intervals and no model).
  void ShowCannonModel();
  // Puts the cannon type's model and intervals on the seat; a type without a row keeps the
  // current model and intervals (false).
  bool SwapCannonType(int cannonType);
  void DestroyCannonModel();

  // Turns false when the seat goes, so a window's late answer finds no seat to act on.
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);

 public:
  // A number no other seat object of this run had: a callback that keeps it (small and plain
  // to copy, so that a flight's callback allocates nothing) finds the seat through Live while
  // it stands.
  const std::uint64_t mSerial;
  static RoomPlayer* Live(std::uint64_t serial);
};
