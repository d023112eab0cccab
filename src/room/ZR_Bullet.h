#pragma once
// One visible shot of a seat. Its flight is a function of the room clock: from its birth time,
// start point, angle and speed it stands, every frame, at its last wall bounce point plus the
// distance flown since along the current segment. A bullet with a lock target flies straight at
// that fish and hits it on arrival; one that loses its target flies on straight from where it is.

#include <cstdint>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class ZR_Bullet {
 public:
  static constexpr float MAX_WEIGHT = 124.4444f;  // the side walls, x = +-
  static constexpr float MAX_HEIGHT = 70;         // the top and bottom walls, y = +-
  static constexpr std::uint32_t NO_LOCK = 0xFFFFFFFF;
  static constexpr float DEFAULT_SPEED = 100;

  // The next wall from a point along an angle (degrees, 0..360; angleH the same in radians).
  struct Boundary {
    engine::Vector3 point;
    float len = 0;
    float angle = 0;  // the direction after the bounce
  };
  // The segment reached after flying len from start at angle: its start, angle and the path
  // length before it (startPosLen plus the walls passed). Lengths are kept in double precision:
  // a bullet replayed from long ago has flown far more than a float counts exactly.
  struct Segment {
    engine::Vector3 pos;
    float angle = 0;
    double posLen = 0;
  };

  ZR_Bullet() = default;
  virtual ~ZR_Bullet() = default;

  // Places the bullet (or, when its lock target is already nearer than the muzzle, reports the
  // hit at once and has the manager destroy it). Always true.
  bool Init(std::uint16_t wChair, std::uint32_t dwBulletObjID, std::int64_t bulletFishCoin, float iAngle,
            std::uint32_t dwLockFishObjID, std::int64_t lBornTime, float speed, engine::Vector3 startPos,
            engine::Vector3 cannonPos, int cannonType);
  void Update();
  // Drops the lock: the bullet flies on straight from where it is, from now.
  void SetUnlock();
  // The model goes back to the pool.
  void Destroy();

  // The walk takes the walls one by one for its first bounces; beyond them the rest of the
  // distance is folded back and forth between the walls at once, so any distance costs the
  // same few steps and the segment found stays inside the box.
  static Segment CalculateNextPoint(double len, engine::Vector3 startPos, float startAngle,
                                    double startPosLen);
  static Boundary CalculateLen2TheBoundary(engine::Vector3 pos, float angle, float angleH);
  // The same walks inside walls at x = +-maxWeight and y = +-maxHeight (the laser's larger box).
  static Segment CalculateNextPoint(double len, engine::Vector3 startPos, float startAngle,
                                    double startPosLen, float maxWeight, float maxHeight);
  // Bounces the walk takes one wall at a time before it folds the rest.
  static constexpr int WALKED_BOUNCES = 32;
  // The rest of a walk that has met WALKED_BOUNCES walls, folded between the walls at once.
  static Segment FoldBetweenWalls(double len, Segment s, float maxWeight, float maxHeight);
  static Boundary CalculateLen2TheBoundary(engine::Vector3 pos, float angle, float angleH, float maxWeight,
                                           float maxHeight);

  bool IsLocked() const { return mLockFishObjID != 0 && mLockFishObjID != NO_LOCK; }
  // Where the bullet stands now (the model's local position, or the flight's when it has none).
  engine::Vector3 CurrentPos() const;

  std::uint16_t mChair = 0;
  std::int64_t mBulletFishCoin = 0;
  std::uint32_t mBulletObjID = 0;
  float mAngle = 0;
  std::uint32_t mLockFishObjID = 0;
  std::int64_t mProduceTime = 0;
  float mSpeed = DEFAULT_SPEED;
  engine::Vector3 mStartPos;
  int mCannonType = 0;
  engine::Ref<engine::GameObject> mModel;
  engine::Vector3 mPos;
  engine::Vector3 mPosAngle;
  double mPosLen = 0;
  float mPosAngleH = 0;

 private:
  // Distance flown by the room clock; never negative.
  double Flown() const;
  // The flight from mStartPos over the distance: sets the segment and places the bullet.
  void WalkFromStart(double flown);
  void Place(engine::Vector3 pos);
  void SetSegment(const Segment& segment);
  // Puts a net of the cannon type at the point under the scene effect root.
  void ShowNet(engine::Vector3 at) const;
  // The lock target's point in the bullet camera's world, at the depth of z.
  engine::Vector3 TargetPoint(engine::Vector3 fishPos, float z) const;
  // The bullet reports the hit on its lock target, shows the net and goes.
  void HitLockTarget(engine::Vector3 netAt);

  engine::Vector3 mCurPos;  // where the bullet was placed last
};
