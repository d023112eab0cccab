/*
 * Plays the drill cannon's flight to a seat and its firing, the sparks of its hits, and its
 * waiting and exploding bombs. Each kind has a pool in which status 0 means free, and Take hands
 * out a free entry or builds one. A drill flies and lands through statuses 1 to 3 by time alone,
 * then rests in 4 until Fire moves it to 5, after which it is free again. It stands in for the
 * seat's own cannon from landing until the shot is over. Waiting bombs have no timer and are moved
 * and ended by calls from outside.
 */
#include "fx/DrillEffectManager.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"

namespace {

// Real time, so the effects do not follow a slowed or paused game clock.
double Now() { return engine::Time::realtimeSinceStartup(); }

// t is not clamped here; the callers branch on the elapsed time first, which keeps it below 1.
engine::Vector3 Blend(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }

// The seat's cannon object; null for a seat without one.
engine::GameObject* SeatCannon(std::uint16_t chair) {
  return RoomPlayPhase::Instance().PlayerCannonRoot(chair);
}

void Call(GLOBAL::Callback& callback) {
  if (!callback) return;
  // Taken out and cleared before the call, so it runs at most once and a callback that stores a
  // new one does not have it wiped afterwards.
  GLOBAL::Callback taken = std::move(callback);
  callback = nullptr;
  taken({});
}

}  // namespace

// --- the drill cannon ---

DrillEffectManager::DrillEffect::DrillEffect(engine::GameObject* model) : mCannonModule(model) {
  if (model) mCannonModuleWaitingFireEffect = model->FindChild("WaitingFireEffect");
}

void DrillEffectManager::DrillEffect::SetScale(engine::Vector3 s) {
  if (engine::GameObject* m = mCannonModule.Get()) m->SetLocalScale(s);
}

void DrillEffectManager::DrillEffect::SetPos(engine::Vector3 p) {
  if (engine::GameObject* m = mCannonModule.Get()) m->SetPosition(p);
}

void DrillEffectManager::DrillEffect::AimAlongCannon() {
  const engine::GameObject* cannon = SeatCannon(mChair);
  engine::GameObject* m = mCannonModule.Get();
  if (!cannon || !m) return;
  // The model is turned a quarter from the cannon, in opposite directions for the two sides: a
  // cannon at z = 30 gives -60 on the own side and 120 on the other.
  m->SetLocalEulerAngles(cannon->GetLocalEulerAngles() + engine::Vector3{0, 0, OwnSide() ? -90.0f : 90.0f});
}

void DrillEffectManager::DrillEffect::Show(std::uint16_t chair, std::uint16_t myChair,
                                           engine::Vector3 startPos, GLOBAL::Callback callback) {
  mFlyFinishedCallback = std::move(callback);
  mChair = chair;
  mMyChair = myChair;
  const engine::Vector3 cannon = RoomPlayPhase::Instance().PlayerCannonPos(chair);
  // Both ends are put at z = 0, so the whole flight stays in that plane.
  mMoveStartPos = {startPos.x, startPos.y, 0};
  mMoveEndPos = {cannon.x, cannon.y, 0};
  if (engine::GameObject* m = mCannonModule.Get()) {
    m->SetLocalEulerAngles({0, 0, OwnSide() ? 0.0f : 180.0f});
    m->SetPosition(mMoveStartPos);
    m->SetLocalScale(mLargeStartScale);
    // A reused model may still have this switched on from its last landing.
    if (engine::GameObject* waiting = mCannonModuleWaitingFireEffect.Get()) waiting->SetActive(false);
    m->SetActive(true);
  }
  // Set even without a model, so the flight still runs its course and reports its end.
  mStatu = 1;
  mStatuStartTime = Now();
}

void DrillEffectManager::DrillEffect::Fire(GLOBAL::Callback callback) {
  mStatu = 5;
  mStatuStartTime = Now();
  mFireFinishedCallback = std::move(callback);
  AimAlongCannon();
}

// Frees the entry without calling either callback; they stay stored until the next Show or Fire
// replaces them.
void DrillEffectManager::DrillEffect::Stop() {
  mStatu = 0;
  if (engine::GameObject* m = mCannonModule.Get()) m->SetActive(false);
}

void DrillEffectManager::DrillEffect::Updata() {
  const engine::Vector3 mid = (mMoveStartPos + mMoveEndPos) * 0.5f;
  // The statuses are tested in turn, so one reached in this step is carried on in it.
  if (mStatu == 1) {
    const double t = Now() - mStatuStartTime;
    if (t < FLY_HALF_SECONDS) {
      // Each leg covers half the way. From (0, 0) to (400, 200) the middle is (200, 100), so k =
      // 0.5 in the first leg puts the model at (100, 50).
      const float k = static_cast<float>(t / FLY_HALF_SECONDS);
      SetScale(Blend(mLargeStartScale, mLargeEndScale, k));
      SetPos(Blend(mMoveStartPos, mid, k));
    } else {
      SetScale(mLargeEndScale);
      SetPos(mid);
      mStatu = 2;
      // Restarted from now, so the next leg begins at its first point in this same step and a late
      // frame does not cut it short.
      mStatuStartTime = Now();
    }
  }
  if (mStatu == 2) {
    const double t = Now() - mStatuStartTime;
    if (t < FLY_HALF_SECONDS) {
      const float k = static_cast<float>(t / FLY_HALF_SECONDS);
      SetScale(Blend(mLargeEndScale, mLargeStartScale, k));
      SetPos(Blend(mid, mMoveEndPos, k));
    } else {
      // The seat's own cannon gives way at the moment the drill reaches its place.
      if (engine::GameObject* cannon = SeatCannon(mChair)) cannon->SetActive(false);
      mStatu = 3;
      SetScale(mLargeFireStartScale);
      SetPos(mMoveEndPos);
      mStatuStartTime = Now();
      if (engine::GameObject* waiting = mCannonModuleWaitingFireEffect.Get()) waiting->SetActive(true);
      AimAlongCannon();
    }
  }
  if (mStatu == 3) {
    const double t = Now() - mStatuStartTime;
    if (t < SQUASH_SECONDS) {
      SetScale(Blend(mLargeFireStartScale, mLargeStartScale, static_cast<float>(t / SQUASH_SECONDS)));
    } else {
      SetScale(mLargeStartScale);
      // Set before the callback, which may call Fire at once; setting it afterwards would
      // overwrite status 5. Status 4 has no branch of its own, so the drill rests here until Fire
      // or Stop.
      mStatu = 4;
      mStatuStartTime = Now();
      Call(mFlyFinishedCallback);
    }
  }
  if (mStatu == 5 && Now() - mStatuStartTime >= FIRE_SECONDS) {
    if (engine::GameObject* m = mCannonModule.Get()) m->SetActive(false);
    if (engine::GameObject* cannon = SeatCannon(mChair)) cannon->SetActive(true);
    // The entry is free before the callback runs, so a callback that shows another drill may be
    // given this same one.
    mStatu = 0;
    Call(mFireFinishedCallback);
  }
}

// --- sparks, bombs ---

void DrillEffectManager::DrillHitEffect::Show(engine::Vector3 pos, engine::Vector3 angle) {
  if (engine::GameObject* m = mCannonModule.Get()) {
    m->SetPosition(pos);
    m->SetLocalEulerAngles(angle);
    m->SetActive(true);
  }
  mStatu = 1;
  mStatuStartTime = Now();
}

void DrillEffectManager::DrillHitEffect::Updata() {
  if (mStatu != 1 || Now() - mStatuStartTime < SECONDS) return;
  mStatu = 0;
  if (engine::GameObject* m = mCannonModule.Get()) m->SetActive(false);
}

void DrillEffectManager::DrillBombEffect::Show(engine::Vector3 pos) {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  if (engine::GameObject* m = mCannonModule.Get()) {
    // The position comes from the bullet camera's view, while the model hangs under the scene
    // effect root seen by another camera.
    m->SetPosition(ZR_BulletManager::MapBetween(phase.BulletCamera(), phase.SceneUIEffectCamera(), pos, 0));
    m->SetActive(true);
  }
  mStatu = 1;
  // Holds the end time here, unlike in the hit effect, where the same field holds the start.
  mStatuStartTime = Now() + SECONDS;
}

void DrillEffectManager::DrillBombEffect::Updata() {
  if (mStatu != 1 || Now() < mStatuStartTime) return;
  mStatu = 0;
  if (engine::GameObject* m = mCannonModule.Get()) m->SetActive(false);
}

void DrillEffectManager::DrillWaitingBombEffect::Show(std::uint16_t chair, engine::Vector3 pos,
                                                      engine::Vector3 angle) {
  mChair = chair;
  Move(pos, angle);
  if (engine::GameObject* m = mCannonModule.Get()) m->SetActive(true);
  mStatu = 1;
}

void DrillEffectManager::DrillWaitingBombEffect::Move(engine::Vector3 pos, engine::Vector3 angle) {
  if (engine::GameObject* m = mCannonModule.Get()) {
    m->SetPosition(pos);
    m->SetLocalEulerAngles(angle);
  }
}

void DrillEffectManager::DrillWaitingBombEffect::Release() {
  // FinishedWaitingBombEffect looks only at the chair, so a released bomb must not keep its old
  // one.
  mChair = NO_CHAIR;
  mStatu = 0;
  if (engine::GameObject* m = mCannonModule.Get()) m->SetActive(false);
}

// --- the manager ---

template <class E>
E& DrillEffectManager::Take(std::vector<std::unique_ptr<E>>& pool, const char* templatePath,
                            engine::GameObject* parent) {
  // The entry returned still has status 0, so the caller must show it at once, or the next Take
  // could hand out the same one.
  for (auto& entry : pool)
    if (entry->mStatu == 0) return *entry;
  engine::GameObject* model = nullptr;
  auto asset = engine::Resources::Load<engine::LayoutTemplate>(templatePath);
  if (const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr) {
    model = &engine::Instantiate(*source);
    model->SetParent(parent, false);
    model->SetPosition({0, 0, 0});
    model->SetLocalScale({1, 1, 1});
    model->SetLocalEulerAngles({0, 0, 0});
    model->SetActive(false);
  } else {
    // The entry still runs its steps and callbacks, only unseen.
    GLOBAL::LogError(std::string(templatePath) + " Not Found!");
  }
  pool.push_back(std::make_unique<E>(model));
  return *pool.back();
}

void DrillEffectManager::Initialize() {
  mDrillBombEffects.clear();
  mDrillWaitingBombEffects.clear();
  mDrillHitEffects.clear();
  mDrillEffects.clear();
}

void DrillEffectManager::Show(std::uint16_t chair, std::uint16_t myChair, engine::Vector3 startPos,
                              GLOBAL::Callback callback) {
  Take(mDrillEffects, DRILL_CANNON_TEMPLATE, RoomPlayPhase::Instance().CannonRoot())
      .Show(chair, myChair, startPos, std::move(callback));
}

// When no entry carries this chair, the callback is dropped without being called.
void DrillEffectManager::Fire(std::uint16_t chair, GLOBAL::Callback callback) {
  for (auto& drill : mDrillEffects)
    if (drill->mChair == chair) {
      drill->Fire(std::move(callback));
      return;
    }
}

void DrillEffectManager::ShowHitEffect(engine::Vector3 pos, engine::Vector3 angles) {
  SoundManager::Instance().PlayDrillShootSound();
  Take(mDrillHitEffects, HIT_TEMPLATE, RoomPlayPhase::Instance().BulletRoot()).Show(pos, angles);
}

void DrillEffectManager::ShowWaitingBombEffect(std::uint16_t chair, engine::Vector3 pos,
                                               engine::Vector3 angles) {
  Take(mDrillWaitingBombEffects, WAITING_BOMB_TEMPLATE, RoomPlayPhase::Instance().BulletRoot())
      .Show(chair, pos, angles);
}

void DrillEffectManager::UpdateWaitingBombEffect(std::uint16_t chair, engine::Vector3 pos,
                                                 engine::Vector3 angles) {
  for (auto& bomb : mDrillWaitingBombEffects)
    if (bomb->mStatu == 1 && bomb->mChair == chair) {
      bomb->Move(pos, angles);
      return;
    }
}

void DrillEffectManager::FinishedWaitingBombEffect(std::uint16_t chair) {
  for (auto& bomb : mDrillWaitingBombEffects)
    if (bomb->mChair == chair) {
      bomb->Release();
      return;
    }
}

void DrillEffectManager::ShowDrillBombEffect(engine::Vector3 pos) {
  Take(mDrillBombEffects, BOMB_TEMPLATE, RoomPlayPhase::Instance().SceneUIEffectRoot()).Show(pos);
}

// Goes through the whole pool, as a seat may have more than one drill running; sparks and bombs
// are left alone.
void DrillEffectManager::ClearForPlayerExit(std::uint16_t chair) {
  for (auto& drill : mDrillEffects)
    if (drill->mStatu != 0 && drill->mChair == chair) drill->Stop();
}

void DrillEffectManager::Update() {
  // By index: a callback may start new effects.
  for (std::size_t i = 0; i < mDrillBombEffects.size(); ++i) mDrillBombEffects[i]->Updata();
  for (std::size_t i = 0; i < mDrillHitEffects.size(); ++i) mDrillHitEffects[i]->Updata();
  // If a callback makes the pool grow, only the pointers move; the drill whose step is running
  // keeps its address.
  for (std::size_t i = 0; i < mDrillEffects.size(); ++i) mDrillEffects[i]->Updata();
}

void DrillEffectManager::Clear() {
  auto destroyAll = [](auto& pool) {
    for (auto& entry : pool) {
      entry->mStatu = 0;
      if (engine::GameObject* m = entry->mCannonModule.Get()) engine::DestroyImmediate(m);
    }
    pool.clear();
  };
  destroyAll(mDrillBombEffects);
  destroyAll(mDrillWaitingBombEffects);
  destroyAll(mDrillHitEffects);
  destroyAll(mDrillEffects);
}
