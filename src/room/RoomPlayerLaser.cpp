// The seat's laser guns: the real one and its test twin, the start of the special play, the
// server's shots of other seats and the laser's catches.

#include <memory>

#include "engine/GameObject.h"
#include "foundation/SaturatingMath.h"
#include "fx/DrillEffectManager.h"
#include "net/cmd/NetWireUnits.h"
#include "room/PlayerLaserGun.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"
#include "room/ZR_BulletManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_FishManager.h"

namespace {

constexpr float TEST_SHOT_ANGLE = 45;

}  // namespace

// Builds the real gun and a test twin on the same node. An earlier real gun is destroyed first, so
// its effects do not stay behind when the pointer is replaced.
void RoomPlayer::CreateLaserGuns(engine::GameObject* laserGunNode) {
  if (mPlayerLaserGun) mPlayerLaserGun->Destroy();
  // The callbacks hold the seat by a bare pointer. This weak flag is tested before they use it, so
  // an animation that ends after the seat has gone touches nothing.
  std::weak_ptr<bool> alive = mAlive;
  mPlayerLaserGun = std::make_unique<PlayerLaserGun>(
      laserGunNode, mIsController,
      [this, alive](const GLOBAL::Params& params) {
        if (auto a = alive.lock(); a && *a) LaserGunReachFortCallback(params);
      },
      [this, alive](const GLOBAL::Params& params) {
        if (auto a = alive.lock(); a && *a) LaserGunFinishCallback(params);
      });
  // The twin gets no callbacks, so a test shot cannot end a special play.
  mTestPlayerLaserGun = std::make_unique<PlayerLaserGun>(laserGunNode, mIsController, nullptr, nullptr, true);
  for (PlayerLaserGun* gun : {mPlayerLaserGun.get(), mTestPlayerLaserGun.get()}) {
    gun->mChair = mChair;
    // The gun asks for the angle when it needs it, so it follows later turns of the cannon instead
    // of keeping the angle from its creation.
    gun->mCannonAngleSource = [this] { return mCannonAngle; };
  }
}

void RoomPlayer::UpdateLaserGuns() {
  if (mPlayerLaserGun) mPlayerLaserGun->Update();
  if (mTestPlayerLaserGun) mTestPlayerLaserGun->Update();
}

// Removes the real gun alone. From then on LaserGunStatus gives 0, which opens the plain shot
// again.
void RoomPlayer::DestroyLaserGun() {
  if (!mPlayerLaserGun) return;
  mPlayerLaserGun->Destroy();
  mPlayerLaserGun.reset();
}

// A missing gun reads as state 0, the same as an idle one, so the fire box and the fire loop need
// no test for null.
int RoomPlayer::LaserGunStatus() const { return mPlayerLaserGun ? mPlayerLaserGun->mStatu : 0; }

void RoomPlayer::LaserGunShoot(engine::Vector3 start, float angle, std::int64_t time) {
  if (mPlayerLaserGun) mPlayerLaserGun->Fire(start, angle, time);
}

void RoomPlayer::ShowTestLaserGun() {
  if (!mTestPlayerLaserGun || mTestPlayerLaserGun->mStatu != PlayerLaserGun::STATU_IDLE) return;
  mTestPlayerLaserGun->TestFire(CannonRootPos(), TEST_SHOT_ANGLE,
                                ZR_ServerTimeManager::Instance().CurServerTime());
}

// A gun that is not idle keeps its current play and ignores the message. The fish's position goes
// from the wire to the fish camera's world and then to the cannon camera's, where the gun is
// shown.
void RoomPlayer::StartLaserGun(const CMD_S_GetSpecialPlay& cmd) {
  if (!mPlayerLaserGun || mPlayerLaserGun->mStatu != PlayerLaserGun::STATU_IDLE) return;
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  const engine::Vector3 fishPos = NetWireUnits::FromWirePos(cmd.stCatch.iPosX, cmd.stCatch.iPosY,
                                                            cmd.stCatch.iPosZ, cmd.wChair, MyChair());
  mPlayerLaserGun->Show(ZR_BulletManager::MapBetween(phase.FishCamera(), phase.CannonCamera(), fishPos),
                        cmd.wChair);
}

void RoomPlayer::ResetSeaRover() {
  DrillEffectManager::Instance().ClearForPlayerExit(mChair);
  mSpecialPlaySeaRover = false;
  mSpecialPlaySeaRoverTime = 0;
}

// UpdateFire stays shut while this flag is set, so clearing it lets the seat shoot again.
void RoomPlayer::LaserGunFinishCallback(const GLOBAL::Params&) { mIsSpecialPlaying = false; }

void RoomPlayer::S_LaserGun_Fire(const CMD_S_LaserGun_Fire& cmd) {
  if (!mPlayerLaserGun) return;
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  const engine::Vector3 start =
      ZR_BulletManager::MapBetween(phase.CannonCamera(), phase.BulletCamera(), CannonModelPos());
  const float angle = NetWireUnits::FromWireAngle(cmd.iAngle);
  // The barrel takes the angle as sent, while the beam below gets the half turn for a seat across
  // the table: 30 for the barrel, 210 for the beam.
  RefreshCannonAngle(angle);
  mPlayerLaserGun->Fire(start, IsAcross() ? angle + 180 : angle, cmd.lBornTime);
}

void RoomPlayer::S_LaserGun_Catch(const CMD_S_LaserGun_Catch& cmd) {
  ZR_FishManager& fishes = ZR_FishManager::Instance();
  // Each caught fish is removed, and its win is cached before its flight starts, as for a normal
  // catch. The gun's own sum is kept apart, so a gun that has already gone costs the seat no
  // coins.
  for (const tagCatchFishData& data : cmd.stCatch) {
    fishes.KillFish(data.dwFishObjID, data.iFishID,
                    NetWireUnits::FromWirePos(data.iPosX, data.iPosY, data.iPosZ, cmd.wChair, MyChair()), 0);
    if (mPlayerLaserGun) mPlayerLaserGun->AddGettedScore(data.lReceiveCoin);
    mGoldCacheScore = SaturatingAdd(mGoldCacheScore, data.lReceiveCoin);
    StartGoldFly(data, 0);
  }
  // Total and recount come after all wins are cached. With wins of 30 and 50 and a total going
  // from 500 to 580, the cache holds 80 and the shown score stays at 500. Recounting inside the
  // loop could show coins that are still flying.
  mCurFishCoin = cmd.lCurFishCoin;
  CountShowingScore();
}
