/*
 * Moves one fish along its path, plays its animations and takes it through death or escape.
 * InitFor fetches the table rows, path and model; Update then recomputes the place from the server
 * clock through MoveAlongPath, so a skipped frame causes no drift. Path events found on the way
 * start animations, which UpdateAnimStatu ends by server time. When the last cycle or the death
 * animation is over the fish becomes Dead, and Destroy hands its model back to the pool. The
 * random source and the two cameras are shared by all fish.
 */
#include "room/fish/ZR_Fish.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

#include "foundation/GLOBAL.h"
#include "foundation/SaturatingMath.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishLaughSoundConfig.h"
#include "tables/ZR_FishTypeCfg.h"
#include "tables/ZR_PathEventCfg.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "fx/InterimManager.h"
#include "fx/ZR_FishDeadSoundManager.h"
#include "fx/ZR_FishEnterEffectManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_FishObjectPoolManager.h"
#include "room/fish/ZR_Group.h"
#include "room/fish/ZR_PathMath.h"

namespace {

// State names of the animation types, in the order of ZR_EFishAnimationType.
constexpr const char* ANIMATION_NAMES[] = {"Swim", "Attack", "Dead", "Laugh1", "Laugh2", "Laugh3", "Laugh4", "Laugh5"};
// Both StartEvent and PlayAnimation check against this count, so a new animation type needs its
// name in the array at the position of its enum value.
constexpr int ANIMATION_TYPE_COUNT = static_cast<int>(std::size(ANIMATION_NAMES));

ZR_Fish::RandomSource EngineRandom() {
  return {[](std::int32_t min, std::int32_t max) { return engine::Random::Range(min, max); },
          [](float a, float b) { return engine::Random::Range(a, b); }};
}

struct FishStatics {
  ZR_Fish::RandomSource random = EngineRandom();
  engine::Ref<engine::Camera> fishCamera;
  engine::Ref<engine::Camera> bulletCamera;
};

// The first call registers a reset that puts a whole new FishStatics in place, which drops the
// cameras and any replaced random source together.
FishStatics& Statics() {
  static FishStatics statics;
  static const bool registered =
      (engine::Registry::AddReset("ZR_Fish statics", [] { Statics() = FishStatics{}; }), true);
  (void)registered;
  return statics;
}

}  // namespace

ZR_Fish::RandomSource& ZR_Fish::Random() { return Statics().random; }
engine::Ref<engine::Camera>& ZR_Fish::FishCamera() { return Statics().fishCamera; }
engine::Ref<engine::Camera>& ZR_Fish::BulletCamera() { return Statics().bulletCamera; }

std::int64_t ZR_Fish::Now() { return ZR_ServerTimeManager::Instance().CurServerTime(); }

std::int64_t ZR_Fish::StandingTime(int eventType) const {
  return ZR_PathEventCfgManager::Instance().GetStandingTime(mFishType, eventType);
}

bool ZR_Fish::Init(std::int64_t delayTime, std::uint32_t serverID, int fishID, int pathID, std::int64_t produceTime,
                   engine::Vector3 offset, float timeScale, bool InvFlag, engine::GameObject* parent, int cycleIndex,
                   ZR_Group* group, float groupTargetZ, bool ShoalFlag) {
  return InitFor(false, delayTime, serverID, fishID, pathID, produceTime, offset, timeScale, InvFlag, parent,
                 cycleIndex, group, groupTargetZ, ShoalFlag);
}

bool ZR_Fish::InitForTest(std::int64_t delayTime, std::uint32_t serverID, int fishID, int pathID,
                          std::int64_t produceTime, engine::Vector3 offset, float timeScale, bool InvFlag,
                          engine::GameObject* parent, int cycleIndex, ZR_Group* group, float groupTargetZ,
                          bool ShoalFlag) {
  return InitFor(true, delayTime, serverID, fishID, pathID, produceTime, offset, timeScale, InvFlag, parent,
                 cycleIndex, group, groupTargetZ, ShoalFlag);
}

bool ZR_Fish::InitFor(bool test, std::int64_t delayTime, std::uint32_t serverID, int fishID, int pathID,
                      std::int64_t produceTime, engine::Vector3 offset, float timeScale, bool InvFlag,
                      engine::GameObject* parent, int cycleIndex, ZR_Group* group, float groupTargetZ,
                      bool ShoalFlag) {
  mInvFlag = InvFlag;
  // At least one cycle, because MoveAlongPath ends the fish as soon as the finished cycles reach
  // this number.
  mCycleIndex = cycleIndex > 0 ? cycleIndex : 1;
  mCurCycleIndex = 0;
  mInDeadDelayTime = 0;
  mLockPosForWarhead = false;

  const ZR_FishCfg* config = ZR_FishCfgManager::Instance().GetItem(fishID);
  if (!config) {
    GLOBAL::LogError("ZR_FishCfg Not Fount!! fishID:" + std::to_string(fishID));
    return false;
  }
  // The path first: a fish that cannot swim takes no model and makes no node.
  std::shared_ptr<const ZR_PathData> path = ZR_PathManager::Instance().GetPathData(pathID, InvFlag);
  if (!path) return false;

  mDelayTime = delayTime;
  mFishConfig = config;
  mServerID = serverID;
  mFishID = fishID;
  mFishType = config->FishType;
  mPathID = pathID;
  mProduceTime = produceTime;
  mOffset = offset;
  mPathTimeScale = timeScale > 0 ? timeScale : 1.0f;
  mLastPointIndex = 0;
  mLastPointTime = 0;
  mLastEventID = 0;
  mShoalFlag = test ? false : ShoalFlag;  // a test fish keeps no shoal flag
  mGroup = group;
  mSpeedChangeBuff = ZR_SpeedChangeBuffHolder{};
  // A fish can be created after its produce time, so the buffs it has already lived through are
  // taken from the history. The holder is renewed first so that nothing of an earlier Init
  // remains.
  mSpeedChangeBuff.InitFromHistory(produceTime);

  // A test fish keeps no fish-type row, so it has no attack timing.
  mFishTypeConfig = test ? nullptr : ZR_FishTypeCfgManager::Instance().GetItem(mFishType);
  // mTemplateName is filled in here and must stay unchanged while the fish has the model: Destroy
  // recycles the model under that name. The model variant follows the ShoalFlag argument, even for
  // a test fish whose mShoalFlag is false.
  engine::GameObject* model = ZR_FishTypeCfgManager::GetGroundFishObj(mFishType, InvFlag, ShoalFlag, mTemplateName);
  if (!model) return false;

  // "{serverID}-{fishID}-{pathID}-{True|False}", written in place: a busy table has births
  // every few frames.
  char nameBuffer[64];
  // The longest name fits: 10 digits of server ID, two signed numbers of up to 11 characters,
  // three dashes and "False" make 40 of the 64 characters.
  char* end = nameBuffer;
  char* const last = nameBuffer + sizeof nameBuffer;
  end = std::to_chars(end, last, serverID).ptr;
  *end++ = '-';
  end = std::to_chars(end, last, fishID).ptr;
  *end++ = '-';
  end = std::to_chars(end, last, pathID).ptr;
  *end++ = '-';
  const std::string_view flag = InvFlag ? "True" : "False";
  end = std::copy(flag.begin(), flag.end(), end);
  const std::string_view nodeName(nameBuffer, static_cast<std::size_t>(end - nameBuffer));
  engine::GameObject* holder = parent;
  if (group) {
    // A kept node when one waits: a busy table has group births every few frames.
    engine::GameObject& node = ZR_Group::TakeNode(nodeName, parent);
    mGroupOffsetTran = &node;
    mGroupTargetZ = groupTargetZ / 10.0f;
    holder = &node;
  } else {
    mGroupOffsetTran = nullptr;
    mGroupTargetZ = 0;
  }

  // The model's name is the part before the first dash: "812-5-33-False" gives "812". The server
  // ID is unsigned, so no minus sign can end it early.
  model->SetNameCopy(std::string_view(nameBuffer, static_cast<std::size_t>(
                                                      std::find(nameBuffer, end, '-') - nameBuffer)));
  mModel = model;
  mModelTransform = model;
  engine::BoxCollider* collider = model->GetComponent<engine::BoxCollider>();
  if (!collider) collider = model->GetComponentInChildren<engine::BoxCollider>(true);
  mBoxCollider = collider;
  model->SetPosition(PARKED_POS);
  if (collider) collider->SetEnabled(true);
  model->SetParent(holder, true);

  // Cleared first, since a model without a child, or whose first child has no animator, must not
  // leave the fish with an earlier one.
  mAnim = nullptr;
  if (engine::GameObject* first = model->GetChild(0)) {
    first->SetNameCopy(nodeName);
    mAnim = first->GetComponent<engine::Animator>();
  }
  // Has to come after mAnim is set, because SetAnimSpeed passes the rate on to that animator. A
  // fish born during a slowdown thus starts with slowed animation.
  SetAnimSpeed(mSpeedChangeBuff.mSpeedChangeBuffInfo.ID != 0 ? mSpeedChangeBuff.mSpeedChangeBuffInfo.SpeedRate : 1.0f);

  // A fixed time is fitted on the fish's own copy: the table's path stays as read, so every
  // fish on it is placed alike whatever fish came before.
  if (path->mFixedTime > 0 && !test) {
    auto own = std::make_shared<ZR_PathData>(*path);
    own->FitToFixedTime(mFishType, mPathTimeScale);
    mPathData = std::move(own);
  } else {
    mPathData = path;
  }
  // MoveAlongPath subtracts this once for each finished cycle, and LessTime multiplies it by the
  // cycle count.
  mOneCyclePathTime = path->OneCycleTime(mFishType, mPathTimeScale);

  mAnimStatu = ZR_EFishAnimationStatu::Normal;
  mAnimType = ZR_EFishAnimationType::Swim;
  mFishStatu = ZR_EFishStatu::Normal;
  mAttackAniTime = 0;

  if (test) {
    // Shown at once and placed by its first update.
    model->SetActive(true);
    return true;
  }
  // Placed at once by the clock, so a fish created late appears part of the way along its path and
  // not at the start.
  MoveAlongPath();
  return true;
}

// Path time is what the clock shows since birth, less the delay, the buff loss and the finished
// cycles. Born at 10000 with delay 500, 1000 lost and one cycle of 8000 done, a fish at 23500 is
// at 4000 in its second cycle. The 128-bit sum cannot overflow before it is clamped.
void ZR_Fish::MoveAlongPath() {
  if (!mPathData) return;
  const std::int64_t now = Now();
  const __int128 elapsed = static_cast<__int128>(now) - mProduceTime - mDelayTime - GetTotalSpeedChangeBuffTime(now) -
                           static_cast<__int128>(mOneCyclePathTime) * mCurCycleIndex;
  const float pathTime = static_cast<float>(ClampToInt64(elapsed));

  engine::Vector3 pos;
  engine::Quaternion rot;
  float speed = 0;
  int eventID = 0;
  // The last point's index and time carry over from frame to frame, which lets the walk go on from
  // where it stopped.
  const bool over = mPathData->GetPosRotSpeed(mFishType, pathTime, mLastPointIndex, mLastPointTime, pos, rot, speed,
                                              eventID, mPathTimeScale, &mSlerpEnds);
  // An event starts only when the ID changes, not on each frame spent in it. The ID is stored even
  // if StartEvent turns it down, so a refused event is not tried again until another ID, or 0, has
  // come between.
  if (eventID != mLastEventID) {
    mLastEventID = eventID;
    if (eventID != 0) StartEvent(eventID);
  }
  // The walk goes back to the first point for the next cycle. Each call closes one cycle at most
  // and places nothing then, so a fish several cycles late needs as many calls to catch up.
  if (over) {
    mLastPointIndex = 0;
    mLastPointTime = 0;
    ++mCurCycleIndex;
    if (mCurCycleIndex >= mCycleIndex) SetFishStatu(ZR_EFishStatu::Dead, 0);
  } else {
    UpdatePos(pos + mOffset, rot);
    // Placing shows the model: a fish first placed in a later cycle has a hidden pooled one.
    if (engine::GameObject* model = mModel.Get(); model && !model->GetActiveSelf()) model->SetActive(true);
  }

  // Shifts the fish's node sideways so that the group's x grows with the fish's depth. With the
  // group at x 20 and z 90, mGroupTargetZ 10 and the model at z 120, the shift is (120 / 100 - 1)
  // x 20 = 4. It runs after the placement because it reads the model's new z.
  engine::GameObject* node = mGroupOffsetTran.Get();
  engine::GameObject* model = mModel.Get();
  engine::GameObject* groupNode = node ? node->GetParent() : nullptr;
  if (groupNode && model) {
    const engine::Vector3 g = groupNode->GetPosition();
    const float depth = g.z + mGroupTargetZ;
    // A depth of 0 gives no ratio: the offset stays as it is.
    if (depth != 0) {
      engine::Vector3 local = node->GetLocalPosition();
      local.x = (model->GetPosition().z / depth - 1) * g.x;
      node->SetLocalPosition(local);
    }
  }
}

// An escaping fish skips the animation timers as well as the path. A warhead lock stops just the
// path step, so a running attack or event animation still ends on time.
void ZR_Fish::Update(float deltaTime) {
  switch (mFishStatu) {
    case ZR_EFishStatu::Escaping:
      UpdateEscape(deltaTime);
      return;
    case ZR_EFishStatu::Dead:
      return;
    case ZR_EFishStatu::Normal:
      if (!mLockPosForWarhead) MoveAlongPath();
      break;
    case ZR_EFishStatu::InDeath:
      break;
  }
  UpdateAnimStatu(deltaTime);
}

// mEscapeSpeed is in world units per second and deltaTime in ms: speed 50 over 20 ms moves the
// fish by 1 unit.
void ZR_Fish::UpdateEscape(float deltaTime) {
  engine::GameObject* model = mModel.Get();
  if (!model) return;
  engine::Vector3 world = model->GetPosition();
  world.x += (mEscapeToLeft ? -1.0f : 1.0f) * mEscapeSpeed * deltaTime / 1000.0f;
  if (engine::Camera* camera = FishCamera().Get()) {
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // The front sweeps the fish along: one that lags behind it is set onto it. Only the screen x
    // changes, while the screen height and depth stay.
    const float front = InterimManager::Instance().mEffectFontScreenPos.x;
    const bool behind = mEscapeToLeft ? screen.x > front : screen.x < front;
    if (behind) world = camera->ScreenToWorldPoint({front, screen.y, screen.z});
  }
  // The fish keeps its place in the world (its parent may be a moving group node).
  model->SetPosition(world);
}

void ZR_Fish::UpdateAnimStatu(float deltaTime) {
  const std::int64_t now = Now();
  switch (mAnimStatu) {
    case ZR_EFishAnimationStatu::Attack:
    case ZR_EFishAnimationStatu::ShowTime:
      if (now >= mAnimStatuEndTime) ResetAnimToNormal(mAnimStatu);
      break;
    case ZR_EFishAnimationStatu::Dead:
      // This delay is in seconds and counts down by frame time, while the end of the death is a
      // server time in ms that already includes the delay.
      if (mInDeadDelayTime > 0) {
        mInDeadDelayTime -= deltaTime / 1000.0f;
        if (mInDeadDelayTime <= 0) PlayDeath();
      }
      if (now >= mAnimStatuEndTime) SetFishStatu(ZR_EFishStatu::Dead, 0);
      break;
    case ZR_EFishAnimationStatu::Normal:
      break;
  }
}

// Changes the state alone and plays nothing; from here on StartEvent and PlayAttack are accepted
// again.
void ZR_Fish::ResetAnimToNormal(ZR_EFishAnimationStatu) {
  mAnimStatu = ZR_EFishAnimationStatu::Normal;
  mAnimType = ZR_EFishAnimationType::Swim;
}

// InDeath is the caught fish still on show, and UpdateAnimStatu moves it on to Dead when its time
// is up. Dead hides the model at once and makes IsCanDestroy true.
void ZR_Fish::SetFishStatu(ZR_EFishStatu fishStatu, float delayTime) {
  mInDeadDelayTime = delayTime;
  if (fishStatu == ZR_EFishStatu::Dead) {
    if (engine::GameObject* model = mModel.Get()) model->SetActive(false);
  } else if (fishStatu == ZR_EFishStatu::InDeath) {
    if (engine::BoxCollider* collider = mBoxCollider.Get()) collider->SetEnabled(false);
    // A fish caught while frozen would otherwise stand still through its death animation.
    SetAnimSpeed(1);
    mAnimStatu = ZR_EFishAnimationStatu::Dead;
    mAnimType = ZR_EFishAnimationType::Dead;
    // The delay comes from the server's record: kept within a sane range before it is cast.
    const float delay = std::isfinite(delayTime) ? std::clamp(delayTime, -1e9f, 1e9f) : 0.0f;
    const std::int64_t delayMs = static_cast<std::int64_t>(std::trunc(delay * 1000.0f));
    // With a standing time of 2000, a delay of 0.5 s and the clock at 10000, the fish stays until
    // 12500, so the wait does not shorten the animation.
    mAnimStatuEndTime = SaturatingAdd(StandingTime(EVENT_DEAD) + delayMs, Now());
    if (delayTime <= 0) PlayDeath();
  }
  mFishStatu = fishStatu;
}

void ZR_Fish::PlayDeath() {
  ZR_FishDeadSoundManager::Instance().FishDead(mFishType, true);
  PlayAnimation(ZR_EFishAnimationType::Dead);
}

// Ignored unless the fish is in its normal state, so an event cannot cut into an attack, another
// event or a death. Animation type 0 is the swim and counts as nothing to play; type 4 plays
// "Laugh2" and holds the state for the row's standing time.
void ZR_Fish::StartEvent(int eventType) {
  if (mAnimStatu != ZR_EFishAnimationStatu::Normal) return;
  const ZR_PathEventCfg* row = ZR_PathEventCfgManager::Instance().GetItem(mFishType, eventType);
  if (!row || row->AnimationType == 0 || row->StandingTime <= 0) return;
  // An animation type the fish has no state for is a table fault: nothing is played.
  if (row->AnimationType < 0 || row->AnimationType >= ANIMATION_TYPE_COUNT) return;
  mAnimStatu = ZR_EFishAnimationStatu::ShowTime;
  mAnimType = static_cast<ZR_EFishAnimationType>(row->AnimationType);
  mAnimStatuEndTime = SaturatingAdd(Now(), row->StandingTime);
  PlayAnimation(mAnimType);
  ZR_FishLaughSoundConfigManager::Instance().PlaySound(mFishType, eventType);
}

void ZR_Fish::PlayAttack() {
  // A frozen fish does not bite.
  if (mAnimStatu != ZR_EFishAnimationStatu::Normal || !(mAnimSpeed > 0)) return;
  const std::int64_t length = StandingTime(EVENT_ATTACK);
  if (length < 1) return;
  // The pause between bites runs on game time in seconds, whereas the end of the bite animation
  // below is server time in ms. The two must not be mixed.
  const double gameNow = engine::Time::time();
  if (gameNow < mAttackAniTime) return;
  const int minMs = mFishTypeConfig ? mFishTypeConfig->MinAttackTime : 0;
  const int maxMs = mFishTypeConfig ? mFishTypeConfig->MaxAttackTime : 0;
  // The upper bound is exclusive: 2000 and 5000 give a pause of 2.000 to 4.999 s. With no real
  // range the minimum is used, so the random source is not asked for an empty one. Without a
  // fish-type row the pause is 0.
  const int pause = minMs < maxMs ? Random().Range(minMs, maxMs) : minMs;
  mAttackAniTime = gameNow + pause / 1000.0;
  PlayAnimation(ZR_EFishAnimationType::Attack);
  mAnimStatu = ZR_EFishAnimationStatu::Attack;
  mAnimType = ZR_EFishAnimationType::Attack;
  mAnimStatuEndTime = SaturatingAdd(Now(), length);
}

// The speed brings the fish to a point beyond the screen edge, at its own screen height and depth,
// in about four seconds: 300 units away gives 75 per second.
void ZR_Fish::Escape(bool toLeft) {
  mEscapeToLeft = toLeft;
  if (engine::BoxCollider* collider = mBoxCollider.Get()) collider->SetEnabled(false);
  engine::GameObject* model = mModel.Get();
  float speed = 0;
  if (model) {
    if (engine::Camera* camera = FishCamera().Get()) {
      const engine::Vector3 world = model->GetPosition();
      const engine::Vector3 screen = camera->WorldToScreenPoint(world);
      const engine::Vector3 target =
          camera->ScreenToWorldPoint({toLeft ? ESCAPE_LEFT_X : ESCAPE_RIGHT_X, screen.y, screen.z});
      speed = engine::Vector3::Distance(world, target) / 4.0f;
    }
  }
  // Catches a missing model or camera, which leaves the speed at 0, as well as a fish close to the
  // edge: 120 units would give just 30. The negated test also catches a speed that is not a
  // number.
  if (!(speed >= 50)) speed = Random().RangeFloat(40.0f, 60.0f);
  mEscapeSpeed = speed;
  mFishStatu = ZR_EFishStatu::Escaping;
  PlayAnimation(ZR_EFishAnimationType::Swim);
  // Turned toward the escape side, where it is in the world.
  if (model) model->SetRotation(ZR_PathMath::LookRotation({toLeft ? -10.0f : 10.0f, 0, 0}));
}

// Stops the movement but not the clock behind it. InitFor clears the lock and enables the collider
// again.
void ZR_Fish::SetWarheadLock() {
  mLockPosForWarhead = true;
  if (engine::BoxCollider* collider = mBoxCollider.Get()) collider->SetEnabled(false);
}

// The holder slows the path through lost time and the animator is slowed separately; both are
// needed for swim and movement to match.
void ZR_Fish::AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo) {
  mSpeedChangeBuff.AddBuff(buffInfo, Now());
  SetAnimSpeed(buffInfo.SpeedRate);
}

// The holder reports an expired buff in one call only, the one that folds it in. Queries for this
// fish should come through here, or that report is missed and the animation keeps the buff's
// speed.
std::int64_t ZR_Fish::GetTotalSpeedChangeBuffTime(std::int64_t curServerTime) {
  bool expired = false;
  const std::int64_t lost = mSpeedChangeBuff.GetTotalSpeedChangeBuffTime(curServerTime, &expired);
  if (expired) SetAnimSpeed(1);
  return lost;
}

// The holder keeps its lost time and its buff, so the place on the path does not jump.
void ZR_Fish::ResetForReconect() { SetAnimSpeed(1); }

// The model goes back before the references are cleared, since the pool needs it. A second call
// finds no model and recycles nothing, but still reports the fish as gone.
void ZR_Fish::Destroy() {
  if (engine::GameObject* model = mModel.Get()) ZR_FishObjectPoolManager::Instance().FishRecycle(mTemplateName, model);
  mModel = nullptr;
  mModelTransform = nullptr;
  mBoxCollider = nullptr;
  mAnim = nullptr;
  mPathData.reset();
  ZR_FishEnterEffectManager::Instance().FishDisapear(mFishID);
}

void ZR_Fish::UpdatePos(engine::Vector3 pos, engine::Quaternion rot) {
  engine::GameObject* model = mModel.Get();
  if (!model) return;
  model->SetLocalPosition(pos);
  model->SetRotation(rot);
}

// The position goes through screen space because the limits are given on the bullet camera's
// plane, not in the fish camera's world.
bool ZR_Fish::IsOut() const {
  const engine::GameObject* model = mModel.Get();
  const engine::Camera* fishCamera = FishCamera().Get();
  const engine::Camera* bulletCamera = BulletCamera().Get();
  if (!model || !fishCamera || !bulletCamera) return false;
  const engine::Vector3 screen = fishCamera->WorldToScreenPoint(model->GetPosition());
  const engine::Vector3 plane = bulletCamera->ScreenToWorldPoint(screen);
  return std::fabs(plane.x) >= OUT_X || std::fabs(plane.y) >= OUT_Y;
}

// In both hit columns 0 means the fish can be killed; a fish without its row counts as not
// killable.
bool ZR_Fish::IsSeaRoverCanKill() const { return mFishConfig && mFishConfig->SearoverHit == 0; }
bool ZR_Fish::IsLaserGunCanKill() const { return mFishConfig && mFishConfig->LaserGunHit == 0; }

engine::Vector3 ZR_Fish::CurrentPos() const {
  const engine::GameObject* model = mModel.Get();
  return model ? model->GetPosition() : engine::Vector3::Zero();
}

// Born at 10000 with delay 500, 1000 lost and two cycles of 8000, a fish ends at 27500, so at
// 23500 it has 4000 left. Buff time still to come is not included, so the result shifts while a
// buff runs. Past the end it is negative.
std::int64_t ZR_Fish::LessTime() {
  const std::int64_t now = Now();
  const __int128 end = static_cast<__int128>(mProduceTime) + mDelayTime + GetTotalSpeedChangeBuffTime(now) +
                       static_cast<__int128>(mOneCyclePathTime) * mCycleIndex;
  return ClampToInt64(end - now);
}

// The speed is kept even without an animator, because PlayAttack reads it to tell whether the fish
// is frozen.
void ZR_Fish::SetAnimSpeed(float speed) {
  mAnimSpeed = speed;
  if (engine::Animator* anim = mAnim.Get()) anim->SetSpeed(speed);
}

void ZR_Fish::PlayAnimation(ZR_EFishAnimationType type) {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= ANIMATION_TYPE_COUNT) return;
  if (engine::Animator* anim = mAnim.Get()) anim->Play(ANIMATION_NAMES[index]);
}
