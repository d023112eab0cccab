// The seat's aiming, fire gates, shots, echoes, join-sync bullets, lock target and robot shots.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_SkillConfig.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "fx/HaiDaoChuanEffectManager.h"
#include "fx/InterimManager.h"
#include "fx/SoundManager.h"
#include "minigames/PearlExchangeWndController.h"
#include "net/cmd/NetWireUnits.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/ROOM_GLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"
#include "room/WarheadManager.h"
#include "room/ZR_BulletManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/RoomBattleTipsWndController.h"
#include "tasks/NoviceGuideManager.h"
#include "widgets/UIPointer.h"

namespace {

constexpr float DEG2RAD = 3.14159265358979f / 180.0f;
constexpr float RAD2DEG = 180.0f / 3.14159265358979f;
constexpr int NOVICE_GROUND_ID = 0;

// Fire intervals and the birth times of bullets launched here are read from the server clock,
// which puts them on the same scale as the lBornTime that arrives with synced shots.
std::int64_t Now() { return ZR_ServerTimeManager::Instance().CurServerTime(); }

// Unit vector in the XY plane, counted anticlockwise from the right: 0 gives (1, 0), 90 gives (0,
// 1) and 180 gives (-1, 0).
engine::Vector3 Direction(float degrees) {
  return {std::cos(degrees * DEG2RAD), std::sin(degrees * DEG2RAD), 0};
}

engine::Vector3 Pointer() {
  const engine::Vector2 p = widgets::UIPointer::GetPosition();
  return {p.x, p.y, 0};
}

// The touch point in a camera's world; the screen point itself without a camera.
engine::Vector3 TouchInWorld(const engine::Camera* camera) {
  const engine::Vector3 screen = Pointer();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

engine::Vector3 FishPoint(const ZR_Fish& fish) {
  return fish.mModel ? fish.mModel->GetPosition() : fish.CurrentPos();
}

}  // namespace

// --- aiming ---

float RoomPlayer::GetFireAngle(engine::Vector3 cannonPos) {
  // The touch is mapped into the cannon camera's world, so cannonPos has to be given in that world
  // too.
  return GetFireAngle(cannonPos, TouchInWorld(RoomPlayPhase::Instance().CannonCamera()));
}

// The result lies within 0 to 180, the upper half circle a cannon can turn through. An angle that
// is not finite or is negative becomes 0.
float RoomPlayer::GetFireAngle(engine::Vector3 startPos, engine::Vector3 endPos) {
  float a = GLOBAL::PointToXYAngle(startPos, endPos);
  if (!std::isfinite(a) || a < 0) a = 0;
  // The target is below the cannon here, so the barrel is laid flat towards its side: left or
  // straight below gives 180, right gives 0.
  if (a > 180) return endPos.x <= startPos.x ? 180.0f : 0.0f;
  return a;
}

// Clamps by the angle alone, to the nearer end of the half circle: 200 becomes 180, while 300 and
// -20 become 0. A value that is not finite leaves both the stored angle and the model as they
// were.
void RoomPlayer::RefreshCannonAngle(float angle) {
  if (!std::isfinite(angle)) return;
  if (angle < 0)
    angle = 0;
  else if (angle > 180 && angle < 270)
    angle = 180;
  else if (angle >= 270)
    angle = 0;
  // Stored even when there is no model, since shots and the laser read the angle from here and not
  // from the model.
  mCannonAngle = angle;
  if (mCannonModel) {
    const engine::Vector3 e = mCannonModel->GetLocalEulerAngles();
    mCannonModel->SetLocalEulerAngles({e.x, e.y, angle});
  }
}

engine::Vector3 RoomPlayer::CannonModelPos() const {
  if (mCannonModel) return mCannonModel->GetPosition();
  return CannonRootPos();
}

// Chairs 0 and 1 share one side and 2 and 3 the other. 0 ^ 1 and 2 ^ 3 are both 1, while a pair
// from different sides, such as 0 ^ 2 = 2 or 1 ^ 2 = 3, gives more than 1. A chair compared with
// itself gives 0.
bool RoomPlayer::IsAcross() const { return (mChair ^ MyChair()) > 1; }

// An angle that is not finite is replaced by the cannon's current one before it is turned into the
// wire's integer.
std::int32_t RoomPlayer::WireAngle(float angle) const {
  return NetWireUnits::ToWireAngle(std::isfinite(angle) ? angle : mCannonAngle);
}

void RoomPlayer::RefuseLockedLevel() {
  // Both flags go down together. If one stayed up, the plain branch of UpdateFire would go on
  // trying to shoot with the locked level.
  mAutoFireFlag = false;
  mFireFlag = false;
  GroundBaseFunctionWndController::Instance().RefreshAutoInfo(false);
  RoomBattleTipsWndController::Instance().ShowWnd(Ground().GroundType, {});
}

// --- the fire box ---

void RoomPlayer::OnPressFireBox(bool pressed) {
  // The touch is offered to one use after another: the laser gun, the warhead, the choice of a
  // fish to lock, and last the plain or match shot. The first use that is active takes it, so the
  // order of these blocks decides what a touch means.
  const ZR_GroundCfg& ground = Ground();
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  if (!HaiDaoChuanEffectManager::Instance().IsAllFinished()) return;
  const bool match = GLOBAL::IsMatchGround(phase.mGroundID);
  if (!match) GroundBaseFunctionWndController::Instance().ShowBoxTipsInfo(0);

  // Any laser state other than 0 blocks plain shots and ends a held one. The gun is shot in state
  // 2 alone, and the pressed flag is not read in this branch.
  if (const int laser = LaserGunStatus(); laser != 0) {
    mFireFlag = false;
    if (laser != 2) return;
    const engine::Vector3 start =
        ZR_BulletManager::MapBetween(phase.CannonCamera(), phase.BulletCamera(), CannonModelPos());
    const engine::Vector3 touch = TouchInWorld(phase.BulletCamera());
    // The height is held at or above the start, so a touch below the cannon aims level. From (0,
    // 0), a touch at (3, 4) gives dist 5 and acos(0.6), about 53 degrees. A touch at (3, -4)
    // becomes (3, 0), with dist 3 and an angle of 0.
    const engine::Vector3 aim{touch.x, std::max(touch.y, start.y), start.z};
    const float dist = std::hypot(aim.x - start.x, aim.y - start.y);
    RefreshCannonAngle(GetFireAngle(CannonRootPos()));
    // At the cannon itself there is no direction: the laser goes where the cannon now points.
    float angle =
        dist > 0 ? std::acos(std::clamp((touch.x - start.x) / dist, -1.0f, 1.0f)) * RAD2DEG : mCannonAngle;
    if (!std::isfinite(angle)) angle = mCannonAngle;
    LaserGunShoot(start, angle, Now());
    return;
  }
  if (WarheadManager::Instance().IsAiming()) return;

  const std::int64_t now = Now();
  // While either skill runs, a press picks the fish to lock and does not shoot itself. UpdateFire
  // does the shooting.
  if (mSkill_AutoLockStatu == 1 || mSkill_WildStatu == 1) {
    if (!pressed) return;
    engine::Camera* fishCamera = phase.FishCamera();
    engine::RaycastHit hit;
    if (fishCamera && engine::Physics::Raycast(fishCamera->ScreenPointToRay(Pointer()), hit)) {
      engine::GameObject* obj = hit.GetGameObject();
      std::uint32_t id = 0;
      const std::string& name = obj ? obj->GetName() : std::string();
      // The object's name is read as the fish's object id and must be a number to its last
      // character: "12" passes, while "12a" stops early and is refused. An empty name fails as
      // well.
      const auto parsed = std::from_chars(name.data(), name.data() + name.size(), id);
      if (obj && obj->CompareTag("Fish") && parsed.ec == std::errc() &&
          parsed.ptr == name.data() + name.size())
        if (ZR_Fish* fish = ZR_FishManager::Instance().GetFish(id)) {
          const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(fish->mFishID);
          // A fish with a LockLevel above 0 may replace the current lock. Any other fish is taken
          // just when nothing is locked, so a stray touch does not lose the target.
          if ((row && row->LockLevel > 0) || !mLockingFlag) SetLockingFishID(id);
        }
    }
    // Moves the last shot back so that UpdateFire finds the automatic interval already over. With
    // a minimum of 200, an automatic interval of 300 and a last shot at 1000, a press at 1250 sets
    // 950, and 950 + 300 is due at once. A press at 1100 changes nothing, so tapping cannot beat
    // the minimum.
    if (now >= mFireLastTime + mFireMinIntervalTime) mFireLastTime = now - mAutoFireIntervalTime;
    return;
  }
  if (!pressed) {
    mFireFlag = false;
    return;
  }
  if (!ROOM_GLOBAL::IsCannonLvOpen(mCannonLv, ground.GroundType)) {
    RefuseLockedLevel();
    return;
  }
  // Raised before the interval test, so a press that comes too early still counts as held and
  // UpdateFire shoots when the time is up.
  mFireFlag = true;
  RefreshCannonAngle(GetFireAngle(CannonRootPos()));
  if (now < mFireLastTime + mFireMinIntervalTime) return;
  if (match) {
    // Coins already spent on shots without an echo are taken off first, so they cannot be spent
    // twice.
    if (mMatchCoin - mMatchCacheCoin > 0) {
      mFireLastTime = now;
      MatchFire(false);
    }
    return;
  }
  int level = mCannonLv;
  if (ROOM_GLOBAL::FireScore(mCannonLv, mShowingScore, level, 1, ground.GroundID) < 1) {
    RefreshPlayerInfo(true);
    if (ground.GroundType == PEARL_GROUND) PearlExchangeWndController::Instance().ShowWnd({});
  }
  // The time is moved before the shot is tried. A shot that Fire refuses still uses up the
  // interval and is not retried at once.
  mFireLastTime = now;
  Fire(false);
}

// --- the fire loop ---

bool RoomPlayer::LockTargetStep() {
  // Looks for a target when there is none, then drops it again while the interim screen shows. The
  // returned flag is read last because SetLockingFishID may also refuse the fish it is given.
  if (!mLockingFlag) SetLockingFishID(ZR_FishManager::Instance().GetSkillLockFish());
  if (InterimManager::Instance().mIsShow) SetLockingFishID(NO_FISH);
  return mLockingFlag;
}

// Runs the repeated shots. The wild skill is looked at first, then the automatic lock, then a held
// or automatic plain shot, and the first active mode ends the call. Nothing is shot while a laser,
// a warhead, a cost, a free lottery or a special play is under way.
void RoomPlayer::UpdateFire() {
  if (LaserGunStatus() != 0 || WarheadManager::Instance().IsAiming() || mIsCosting || mIsFreeLotterying ||
      mIsSpecialPlaying)
    return;
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  const bool match = GLOBAL::IsMatchGround(phase.mGroundID);
  const bool wild = mSkill_WildStatu == 1;
  const bool lock = mSkill_AutoLockStatu == 1;
  const bool shadow = mSkill_ShadowCopyStatu == 1;
  const std::int64_t now = Now();
  // Measured from mFireLastTime, which each launched shot sets anew, so the modes share one rhythm
  // and switching between them gives no extra shot.
  auto due = [&](std::int64_t interval) { return now >= mFireLastTime + interval; };
  auto shoot = [&] {
    if (match)
      MatchFire(false);
    else
      Fire(false);
  };
  if (wild) {
    if (!LockTargetStep()) return;
    // The shadow copy skill replaces the automatic interval with the minimum one. Without a target
    // the wild skill does not shoot at all.
    if (due(shadow ? mFireMinIntervalTime : mAutoFireIntervalTime)) shoot();
    return;
  }
  if (lock) {
    if (!LockTargetStep()) return;
    if (!due(shadow ? mFireMinIntervalTime : mAutoFireIntervalTime)) return;
    // On the novice ground an automatically locked shot is handed to the guide. With the shadow
    // copy skill running it takes the ordinary way.
    if (!shadow && phase.mGroundID == NOVICE_GROUND_ID)
      NoviceGuideManager::Instance().Fire(false);
    else
      shoot();
    return;
  }
  // A held touch turns the cannon on every update, even when no shot is due yet. Automatic fire
  // alone keeps the last angle.
  if (mFireFlag) RefreshCannonAngle(GetFireAngle(CannonRootPos()));
  if (!mAutoFireFlag && !mFireFlag) return;
  if (due(shadow ? mFireMinIntervalTime : mAutoFireIntervalTime)) shoot();
}

// --- an own shot ---

bool RoomPlayer::Fire(bool resetAngle) {
  // The gates run from the cheap local tests to the score, and nothing is charged or launched
  // until the request has been accepted. False means that no bullet was made.
  const ZR_GroundCfg& ground = Ground();
  if (resetAngle) RefreshCannonAngle(GetFireAngle(CannonRootPos()));
  if (RoomSocketManager::Instance().Status() != RoomSocketManager::EStatus::Playing) return false;
  if (mBulletNum >= ground.MaxPlayerBullet) return false;
  if (!ROOM_GLOBAL::IsCannonLvOpen(mCannonLv, ground.GroundType)) return false;
  ZR_BulletManager& bullets = ZR_BulletManager::Instance();
  const std::uint32_t bulletID = bullets.GetBulletID();
  if (bulletID == 0) {
    GLOBAL::LogError("RoomPlayer Fire: no bullet id");
    return false;
  }
  if (bullets.GetBullet(bulletID)) {
    // The server issued an id that still flies: it can never make a bullet. It leaves the
    // cache so the next shot takes the next id.
    bullets.RemoveBulletID(bulletID);
    GLOBAL::LogError("RoomPlayer Fire: bullet id still flying:" + std::to_string(bulletID));
    return false;
  }
  int level = mCannonLv;
  // level goes in as the current level and may come back as another one. The price includes the
  // wild skill's coin multiple, and 0 or less means the shot cannot be paid.
  const std::int64_t fireScore = ROOM_GLOBAL::FireScore(
      mCannonLv, mShowingScore, level, ZR_SkillConfigManager::Instance().GetCoinMultiple(mSkill_WildID),
      ground.GroundID);
  if (fireScore <= 0) return false;

  // The new level has to go out before the shot and before cmd copies mCannonLv, or the shot could
  // name a level that does not match its price.
  if (level != mCannonLv) {
    RoomSocketManager::Instance().Request_CMD_C_CannonLevel(level);
    ChangeCannonCoin(level);
  }
  CMD_C_Fire cmd;
  cmd.dwBulletObjID = bulletID;
  cmd.iCannonIndex = mCannonLv;
  cmd.iBaseStyle = mBaseStyle;
  cmd.iAngle = WireAngle(mCannonAngle);
  // No target travels as 0, while the seat itself holds NO_FISH. The echo of another seat's shot
  // turns 0 back into NO_FISH.
  cmd.dwLockFishObjID = mLockingFlag ? mLockingFishID : 0;
  cmd.iWildSkillID = mSkill_WildID;
  cmd.iShadowCopySkillID = mSkill_ShadowCopySkillID;
  // A refused request leaves before the charge. Otherwise the price would sit in the cache with no
  // echo to release it.
  if (!RoomSocketManager::Instance().Request_CMD_C_Fire(cmd)) return false;

  // Holds the price until the echo arrives. With 1000 coins and a shot of 10, the cache becomes 10
  // and 990 is shown. The echo then reports 990 and takes the 10 out again, so the number shown
  // does not jump.
  mBulletCacheScore += fireScore;
  // The echo refreshes the HUD.
  mShowingScore = mCurFishCoin - mBulletCacheScore - mGoldCacheScore - mLotteryCacheScore -
                  mWarheadCacheScore - mDiceCacheScore;
  Fire(cmd, fireScore);
  RoomPlayPhase::Instance().C_Fire(cmd, fireScore);
  return true;
}

// The guide's variant of the shot: the caller supplies the bullet id, the socket state is not
// tested and no request is sent from here. The level that comes back from the price is not applied
// either.
bool RoomPlayer::FireForNoviceGuide(std::uint32_t bulletID, bool resetAngle) {
  const ZR_GroundCfg& ground = Ground();
  if (resetAngle) RefreshCannonAngle(GetFireAngle(CannonRootPos()));
  if (mBulletNum >= ground.MaxPlayerBullet) return false;
  if (!ROOM_GLOBAL::IsCannonLvOpen(mCannonLv, ground.GroundType)) return false;
  int level = mCannonLv;
  const std::int64_t fireScore = ROOM_GLOBAL::FireScore(
      mCannonLv, mShowingScore, level, ZR_SkillConfigManager::Instance().GetCoinMultiple(mSkill_WildID),
      ground.GroundID);
  if (fireScore <= 0) return false;
  CMD_C_Fire cmd;
  cmd.dwBulletObjID = bulletID;
  cmd.iCannonIndex = mCannonLv;
  cmd.iBaseStyle = mBaseStyle;
  cmd.iAngle = WireAngle(mCannonAngle);
  cmd.dwLockFishObjID = mLockingFlag ? mLockingFishID : 0;
  cmd.iWildSkillID = mSkill_WildID;
  cmd.iShadowCopySkillID = mSkill_ShadowCopySkillID;
  mBulletCacheScore += fireScore;
  // The shown score is recounted here directly, before the bullet is launched.
  CountShowingScore();
  Fire(cmd, fireScore);
  return true;
}

// cannonAngle is the barrel's own rotation, and worldAngle is the direction as seen on this
// screen. They differ by 180 for a seat across the table, so the muzzle has to be placed with
// worldAngle.
void RoomPlayer::LaunchBullet(std::uint32_t bulletID, std::int64_t coin, float cannonAngle, float worldAngle,
                              std::uint32_t lockFishID, std::int64_t bornTime, float speed, int cannonType) {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  // Without a cannon type the offset is 0 and the bullet starts at the cannon's centre.
  const float offset = mCannonTypeConfig ? mCannonTypeConfig->BulletOffset : 0;
  const engine::Vector3 model = CannonModelPos();
  const engine::Vector3 cannonPos =
      ZR_BulletManager::MapBetween(phase.CannonCamera(), phase.BulletCamera(), model);
  // The offset is added in the cannon camera's world and then mapped, so the muzzle stays on the
  // barrel even if the bullet camera has another scale.
  const engine::Vector3 muzzle = ZR_BulletManager::MapBetween(phase.CannonCamera(), phase.BulletCamera(),
                                                              model + Direction(worldAngle) * offset);
  ZR_BulletManager::Instance().Fire(mChair, bulletID, coin, cannonAngle, lockFishID, bornTime, speed, muzzle,
                                    cannonPos, cannonType);
}

void RoomPlayer::ShowFireEffects(float worldAngle) {
  // Sound, animation and flash all come from the cannon type, so without one the shot flies with
  // no effects.
  if (!mCannonTypeConfig) return;
  SoundManager::Instance().PlayBulletSound(mCannonTypeConfig->FireSound);
  if (mCannonModelAnim) mCannonModelAnim->Play("Fire", 0, 0);
  engine::GameObject* flash = ZR_CannonTypeConfigManager::GetFireObj(mCannonTypeConfig->CannonType);
  if (!flash) return;
  flash->SetName(std::to_string(mCannonTypeConfig->CannonType));
  flash->SetParent(mCannonRoot.Get(), true);
  // Placed after the parent is set, so changing the parent cannot shift the flash away from the
  // muzzle.
  flash->SetPosition(CannonModelPos() + Direction(worldAngle) * mCannonTypeConfig->FireEffectOffset);
  if (mCannonModel) flash->SetLocalRotation(mCannonModel->GetLocalRotation());
  flash->SetActive(true);
}

void RoomPlayer::Fire(const CMD_C_Fire& cmd, std::int64_t fireScore) {
  // Counts towards MaxPlayerBullet, which the shot methods test before they get here. Match shots
  // arrive here too.
  ++mBulletNum;
  // Read back from the command, so the bullet flies with the same rounded angle that was sent. The
  // half turn for seats across the table is not needed for the own chair, whose XOR with itself is
  // 0.
  const float angle = NetWireUnits::FromWireAngle(cmd.iAngle);
  const int cannonType = mCannonTypeConfig ? mCannonTypeConfig->CannonType : mBaseStyle;
  const int baseSpeed =
      mCannonTypeConfig ? mCannonTypeConfig->BulletSpeed : static_cast<int>(ZR_Bullet::DEFAULT_SPEED);
  const float speed = ZR_SkillConfigManager::Instance().GetBulletSpeed(baseSpeed, mSkill_ShadowCopySkillID);
  LaunchBullet(cmd.dwBulletObjID, fireScore, mCannonAngle, angle, cmd.dwLockFishObjID, Now(), speed,
               cannonType);
  ShowFireEffects(angle);
  // Set here as well, so shots that did not come through the fire box or the loop, such as the
  // guide's, also hold back the next one.
  mFireLastTime = Now();
}

// --- echoes ---

std::int64_t RoomPlayer::EchoCoin(const CMD_S_Fire& cmd, std::int64_t levelCoin) const {
  // The wild skill's multiple is Param + 1: the level's coin plus coin x Param.
  return levelCoin * ZR_SkillConfigManager::Instance().GetCoinMultiple(cmd.iWildSkillID);
}

// A running wild skill decides the cannon type, and an unknown skill id leaves the base style. If
// the type has no row, the seat's own configuration is used. The result may be null, in which case
// callers fall back to mBaseStyle.
const ZR_CannonTypeConfig* RoomPlayer::ShotCannonType(const CMD_S_Fire& cmd) const {
  int type = cmd.iBaseStyle;
  if (cmd.iWildSkillID >= 1)
    if (const ZR_SkillConfig* skill = ZR_SkillConfigManager::Instance().GetItem(cmd.iWildSkillID))
      type = skill->CannonType;
  if (const ZR_CannonTypeConfig* row = ZR_CannonTypeConfigManager::Instance().GetItem(type)) return row;
  return mCannonTypeConfig ? &*mCannonTypeConfig : nullptr;
}

// For the own seat the echo just settles the account, because the bullet was launched when the
// shot was sent. For another seat it is the first news of the shot, so the bullet and its effects
// start here.
void RoomPlayer::Fire(const CMD_S_Fire& cmd) {
  const ZR_GroundCfg& ground = Ground();
  const std::int64_t coin = EchoCoin(cmd, ROOM_GLOBAL::CannonCoin(cmd.iCannonLevel, ground.GroundType));
  if (mChair == MyChair()) {
    // Takes out what the shot put in. The level and skill in the echo have to give the same price
    // as at the shot, or a remainder stays in the cache.
    mBulletCacheScore -= coin;
    mCurFishCoin = cmd.lCurFishCoin;
    CountShowingScore();
    PlayerDataGLOBAL::SetItemNum(ground.CoinItemType, cmd.lCurFishCoin);
    return;
  }
  // Shots of other seats are not reserved here, so their reported total is shown with no shot
  // price held back.
  mBulletCacheScore = 0;
  mCurFishCoin = cmd.lCurFishCoin;
  CountShowingScore();
  RefreshCannonAngle(NetWireUnits::FromWireAngle(cmd.iAngle));
  const ZR_CannonTypeConfig* type = ShotCannonType(cmd);
  const int baseSpeed =
      mCannonTypeConfig ? mCannonTypeConfig->BulletSpeed : static_cast<int>(ZR_Bullet::DEFAULT_SPEED);
  const float speed = ZR_SkillConfigManager::Instance().GetBulletSpeed(baseSpeed, cmd.iShadowCopySkillID);
  // The barrel keeps its own angle and the flight is turned round: a seat across the table that
  // aims at 30 sends its bullet along 210 on this screen.
  const float worldAngle = mCannonAngle + (IsAcross() ? 180.0f : 0.0f);
  LaunchBullet(cmd.dwBulletObjID, coin, mCannonAngle, worldAngle, cmd.dwLockFishObjID, Now(), speed,
               type ? type->CannonType : mBaseStyle);
  ShowFireEffects(worldAngle);
  // Comes after the launch because locking turns the cannon towards the fish, while the bullet
  // must leave at the angle the shooter sent.
  SetLockingFishID(cmd.dwLockFishObjID == 0 ? NO_FISH : cmd.dwLockFishObjID);
}

// Restores a bullet that was already flying. The totals, the lock and the fire effects stay
// untouched, and the own seat is left out.
void RoomPlayer::SyncFire(const CMD_S_Fire& cmd) {
  if (mChair == MyChair()) return;
  const std::int64_t coin = EchoCoin(cmd, ZR_CannonLevelConfigManager::Instance().GetCoin(cmd.iCannonLevel));
  RefreshCannonAngle(NetWireUnits::FromWireAngle(cmd.iAngle));
  const ZR_CannonTypeConfig* type = ShotCannonType(cmd);
  const int baseSpeed =
      mCannonTypeConfig ? mCannonTypeConfig->BulletSpeed : static_cast<int>(ZR_Bullet::DEFAULT_SPEED);
  const float speed = ZR_SkillConfigManager::Instance().GetBulletSpeed(baseSpeed, cmd.iShadowCopySkillID);
  const float worldAngle = mCannonAngle + (IsAcross() ? 180.0f : 0.0f);
  // The server's birth time is passed on in place of the current time, so the bullet can be put
  // where it has got to by now.
  LaunchBullet(cmd.dwBulletObjID, coin, mCannonAngle, worldAngle, cmd.dwLockFishObjID, cmd.lBornTime, speed,
               type ? type->CannonType : mBaseStyle);
}

// --- switches and the lock ---

void RoomPlayer::SetAutoFireFlag(bool flag) {
  const ZR_GroundCfg& ground = Ground();
  if (!ROOM_GLOBAL::IsCannonLvOpen(mCannonLv, ground.GroundType)) {
    RefuseLockedLevel();
    return;
  }
  int level = mCannonLv;
  // A trial with a multiple of 1: the level it may return is dropped, and just the question
  // whether a shot can be paid counts. If not, automatic fire is switched off whatever was asked
  // for.
  if (ROOM_GLOBAL::FireScore(mCannonLv, mShowingScore, level, 1, ground.GroundID) < 1) {
    RefreshPlayerInfo(true);
    if (ground.GroundType == PEARL_GROUND) PearlExchangeWndController::Instance().ShowWnd({});
    flag = false;
  }
  mAutoFireFlag = flag;
  // Automatic fire replaces a held touch, so the two do not stay on side by side.
  mFireFlag = false;
  GroundBaseFunctionWndController::Instance().RefreshAutoInfo(flag);
}

void RoomPlayer::SetLockingFishID(std::uint32_t fishID) {
  // Every call ends a held shot, whether a target is set or cleared, because a lock and a held
  // touch would both steer the cannon.
  mFireFlag = false;
  ZR_Fish* fish = fishID != NO_FISH ? ZR_FishManager::Instance().GetFish(fishID) : nullptr;
  // An unknown, dead or departed fish clears the lock, the same as NO_FISH does. mLockingFlag and
  // mLockingFishID change together, so the flag is not left set for a fish that has gone.
  if (!fish || fish->IsDead() || fish->IsOut()) {
    HideLockLine();
    mLockingFlag = false;
    mLockingFishID = NO_FISH;
    return;
  }
  // The old line goes when the target changes. For the same fish it stays and is just moved, which
  // avoids a flicker on every update.
  if (fishID != mLockingFishID) HideLockLine();
  mLockingFishID = fishID;
  mLockingFlag = true;
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  // Cannon and fish are seen by different cameras, so both points are mapped into the bullet
  // camera's world before an angle is taken between them.
  const engine::Vector3 from =
      ZR_BulletManager::MapBetween(phase.CannonCamera(), phase.BulletCamera(), CannonModelPos());
  const engine::Vector3 to =
      ZR_BulletManager::MapBetween(phase.FishCamera(), phase.BulletCamera(), FishPoint(*fish));
  const float angle = GLOBAL::PointToXYAngle(from, to);
  ShowLockLine(from, to, angle);
  // Undoes the half turn that a shot from across the table gets: a line at 210 sets the barrel to
  // 30, and the launch adds 180 again.
  RefreshCannonAngle(IsAcross() ? angle - 180 : angle);
}

void RoomPlayer::UpdateLockEffect() {
  // Skills are updated even without a lock, and before their states are read below.
  UpdateSkill();
  if (!mLockingFlag) return;
  const bool release = InterimManager::Instance().mIsShow ||
                       (mIsController && WarheadManager::Instance().IsAiming()) ||
                       (mSkill_WildStatu != 1 && mSkill_AutoLockStatu != 1);
  // Setting the same fish again is what keeps the line and the barrel on a moving target, and it
  // drops the lock once the fish is dead or out.
  SetLockingFishID(release ? NO_FISH : mLockingFishID);
}

// --- robots ---

bool RoomPlayer::RobotFire(float angle) {
  // Sends a robot's shot and counts it, but launches no bullet here.
  const ZR_GroundCfg& ground = Ground();
  if (mBulletNum >= ground.MaxPlayerBullet) {
    // Written in place: a robot at its cap tries again every few frames.
    char text[64];
    std::snprintf(text, sizeof text, "RoomPlayer RobotFire: too many bullets, chair %u", unsigned{mChair});
    GLOBAL::LogError(text);
    return false;
  }
  int level = mCannonLv;
  if (ZR_CannonLevelConfigManager::Instance().GetFireCoin(mCannonLv, mShowingScore, ground.MinCannonLevel,
                                                          level, 1) <= 0)
    return false;
  RoomSocketManager& socket = RoomSocketManager::Instance();
  // The level is requested for the robot's chair before its shot goes out. mCannonLv is not
  // changed here.
  if (level != mCannonLv) socket.Request_CMD_C_Robot_CannonLevel(mChair, level);
  CMD_C_Robot_Fire cmd;
  cmd.wChair = mChair;
  cmd.iBaseStyle = mBaseStyle;
  cmd.iAngle = WireAngle(angle);
  cmd.dwLockFishObjID = mLockingFlag ? mLockingFishID : 0;
  cmd.iWildSkillID = mSkill_WildID;
  cmd.iShadowCopySkillID = mSkill_ShadowCopySkillID;
  if (!socket.Request_CMD_C_Robot_Fire(cmd)) return false;
  // Counted after the request was accepted, so a failed send does not use up part of the bullet
  // cap.
  ++mBulletNum;
  return true;
}
