#pragma once
// A live fish of the room. Its place at any moment follows from the room clock, its birth
// time, its delay, the time lost to speed-change buffs and its path; the server decides
// catches and the fish only shows them. Its model is a pooled object named by the server id,
// which is how ray-cast hits find their fish.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_PathManager.h"

struct ZR_FishCfg;
struct ZR_FishTypeCfg;
class ZR_Group;

enum class ZR_EFishStatu { Normal = 0, InDeath = 1, Dead = 2, Escaping = 3 };
enum class ZR_EFishAnimationStatu { Normal = 0, Attack = 1, ShowTime = 2, Dead = 3 };
enum class ZR_EFishAnimationType { Swim = 0, Attack = 1, Dead = 2, Laugh1 = 3, Laugh2 = 4, Laugh3 = 5, Laugh4 = 6, Laugh5 = 7 };

class ZR_Fish {
 public:
  // Path events the fish itself uses: the death and the attack animations.
  static constexpr int EVENT_DEAD = 6;
  static constexpr int EVENT_ATTACK = 7;
  // Where a model waits before its first placement.
  static constexpr engine::Vector3 PARKED_POS{-1000, 0, 0};
  // The bullet plane's half extents: a fish at or beyond them is out of view.
  static constexpr float OUT_X = 124.4444f;
  static constexpr float OUT_Y = 70.0f;
  // Screen x of the escape points, left and right.
  static constexpr float ESCAPE_LEFT_X = -200.0f;
  static constexpr float ESCAPE_RIGHT_X = 1480.0f;

  // The random source of attack pauses and escape speeds: whole numbers in [min, max) and
  // reals in [a, b]. The engine's cosmetic source unless a test puts its own.
  struct RandomSource {
    std::function<std::int32_t(std::int32_t, std::int32_t)> Range;
    std::function<float(float, float)> RangeFloat;
  };
  static RandomSource& Random();
  // The room's fish camera and its bullet camera (the seat and bullet plane). The room sets
  // them when it binds its scene objects. Without them a fish counts as in view and escapes
  // at a random speed without the wave's front.
  static engine::Ref<engine::Camera>& FishCamera();
  static engine::Ref<engine::Camera>& BulletCamera();

  ZR_Fish() = default;
  ZR_Fish(const ZR_Fish&) = delete;
  ZR_Fish& operator=(const ZR_Fish&) = delete;
  virtual ~ZR_Fish() = default;

  // Makes the fish: delay in ms, produceTime in server ms; InvFlag picks the mirrored path and
  // model variant, ShoalFlag the shoal model. False (nothing kept, no model taken) without the
  // fish's row, its path or a model. A cycle count or time scale of 0 or less counts 1.
  bool Init(std::int64_t delayTime, std::uint32_t serverID, int fishID, int pathID, std::int64_t produceTime,
            engine::Vector3 offset, float timeScale, bool InvFlag, engine::GameObject* parent, int cycleIndex,
            ZR_Group* group, float groupTargetZ, bool ShoalFlag);
  // The fish test scene's variant: no fixed-time fitting, no first placement (the first update
  // places it), the model shown at once, no shoal flag and no fish-type row kept.
  bool InitForTest(std::int64_t delayTime, std::uint32_t serverID, int fishID, int pathID, std::int64_t produceTime,
                   engine::Vector3 offset, float timeScale, bool InvFlag, engine::GameObject* parent, int cycleIndex,
                   ZR_Group* group, float groupTargetZ, bool ShoalFlag);
  // Per frame; deltaTime in ms.
  void Update(float deltaTime);
  // delayTime in seconds: how long a caught fish waits before its death animation.
  void SetFishStatu(ZR_EFishStatu fishStatu, float delayTime);
  void StartEvent(int eventType);
  void PlayAttack();
  void Escape(bool toLeft);
  void SetWarheadLock();
  void AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo);
  void ResetForReconect();
  // The model back to the pool; the fish holds nothing afterwards.
  void Destroy();
  void ResetAnimToNormal(ZR_EFishAnimationStatu statu);
  // The model's local position and world rotation.
  void UpdatePos(engine::Vector3 pos, engine::Quaternion rot);
  // Time lost to buffs up to curServerTime, in ms.
  std::int64_t GetTotalSpeedChangeBuffTime(std::int64_t curServerTime);

  bool IsDead() const { return mFishStatu == ZR_EFishStatu::InDeath || mFishStatu == ZR_EFishStatu::Dead; }
  bool IsCanDestroy() const { return mFishStatu == ZR_EFishStatu::Dead; }
  bool IsEscap() const { return mFishStatu == ZR_EFishStatu::Escaping; }
  bool IsOut() const;
  bool IsSeaRoverCanKill() const;
  bool IsLaserGunCanKill() const;
  engine::Vector3 CurrentPos() const;
  // Swim time left over every remaining cycle, in ms.
  std::int64_t LessTime();
  std::int64_t ProduceTime() const { return mProduceTime; }
  float AnimSpeed() const { return mAnimSpeed; }
  // Server time in ms, as the fish reads it.
  static std::int64_t Now();

  const ZR_FishCfg* mFishConfig = nullptr;
  const ZR_FishTypeCfg* mFishTypeConfig = nullptr;
  std::uint32_t mServerID = 0;
  int mFishType = 0;
  int mFishID = 0;
  int mPathID = 0;
  std::int64_t mProduceTime = 0;
  engine::Vector3 mOffset;
  ZR_EFishStatu mFishStatu = ZR_EFishStatu::Normal;
  bool mLockPosForWarhead = false;
  engine::Ref<engine::GameObject> mModel;
  engine::Ref<engine::BoxCollider> mBoxCollider;
  engine::Ref<engine::Animator> mAnim;
  // The model's node: the world position a hit reports.
  engine::Ref<engine::GameObject> mModelTransform;
  // The fish's own path: the table's, or its own copy fitted to a fixed time.
  std::shared_ptr<const ZR_PathData> mPathData;
  int mLastPointIndex = 0;
  float mLastPointTime = 0;
  int mLastEventID = 0;
  std::int64_t mDelayTime = 0;
  ZR_SpeedChangeBuffHolder mSpeedChangeBuff;  // its lost time and its copy of the buff in force
  ZR_EFishAnimationStatu mAnimStatu = ZR_EFishAnimationStatu::Normal;
  ZR_EFishAnimationType mAnimType = ZR_EFishAnimationType::Swim;
  std::int64_t mAnimStatuEndTime = 0;
  float mInDeadDelayTime = 0;
  int mCycleIndex = 1;
  int mCurCycleIndex = 0;
  std::int64_t mOneCyclePathTime = 0;
  ZR_Group* mGroup = nullptr;
  engine::Ref<engine::GameObject> mGroupOffsetTran;
  float mGroupTargetZ = 0;
  float mPathTimeScale = 1;
  double mAttackAniTime = 0;
  std::string mTemplateName;
  // The ends of the path segment the fish turns along, kept from frame to frame.
  ZR_PathMath::SlerpEnds mSlerpEnds;
  bool mEscapeToLeft = false;
  float mEscapeSpeed = 0;
  bool mInvFlag = false;
  bool mShoalFlag = false;

 private:
  bool InitFor(bool test, std::int64_t delayTime, std::uint32_t serverID, int fishID, int pathID,
               std::int64_t produceTime, engine::Vector3 offset, float timeScale, bool InvFlag,
               engine::GameObject* parent, int cycleIndex, ZR_Group* group, float groupTargetZ, bool ShoalFlag);
  // One step along the path: path time from the clock, the walk, a new event, the cycle count
  // or the placement, and the group offset.
  void MoveAlongPath();
  void UpdateEscape(float deltaTime);
  void UpdateAnimStatu(float deltaTime);
  void SetAnimSpeed(float speed);
  void PlayAnimation(ZR_EFishAnimationType type);
  void PlayDeath();
  std::int64_t StandingTime(int eventType) const;

  float mAnimSpeed = 1;
};
