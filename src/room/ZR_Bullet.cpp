#include "room/ZR_Bullet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "fx/InterimManager.h"
#include "fx/ZR_BulletEffectManager.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"

namespace {

constexpr float DEG2RAD = 3.14159265358979f / 180.0f;
constexpr float NEAR_DEGREES = 1;
constexpr float CORNER = 0.1f;

bool Near(float a, float b) { return std::fabs(a - b) < NEAR_DEGREES; }

float Distance2D(engine::Vector3 a, engine::Vector3 b) { return std::hypot(b.x - a.x, b.y - a.y); }

engine::Vector3 Direction(float angleH) { return {std::cos(angleH), std::sin(angleH), 0}; }

engine::Vector3 FishPoint(const ZR_Fish& fish) {
  return fish.mModel ? fish.mModel->GetPosition() : fish.CurrentPos();
}

// One coordinate of a flight running back and forth between walls at -half and +half.
struct AxisFold {
  double pos = 0;         // where it stands after the distance
  bool reversed = false;  // it runs against its starting direction
  double lastWall = -1;   // the distance at which it met its last wall; -1 for none
};

// The coordinate after flying len at `velocity` (its share of each unit flown) from start: the
// straight line unrolled through mirrored copies of the box, then folded back into it.
AxisFold FoldAxis(double start, double velocity, double half, double len) {
  if (velocity == 0 || half <= 0) return {start, false, -1};
  const double unrolled = start + velocity * len;
  // The walls of the unrolled line stand at half x (2k + 1); the last one passed on the way.
  const double k =
      velocity > 0 ? std::floor((unrolled - half) / (2 * half)) : std::ceil((unrolled - half) / (2 * half));
  double lastWall = (half * (2 * k + 1) - start) / velocity;
  if (lastWall <= 1e-9) lastWall = -1;  // none, or only the wall it starts from
  const double period = 4 * half;
  double t = std::fmod(unrolled + half, period);
  if (t < 0) t += period;
  if (t <= 2 * half) return {t - half, false, lastWall};
  return {3 * half - t, true, lastWall};
}

double Degrees0To360(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  return d >= 360 ? 0 : d;
}

}  // namespace

// The rest of a long walk at once. Past its first bounces the walk is a straight line mirrored
// at each wall it meets (a flight close to an axis runs exactly along it, as the wall table
// turns it), so each coordinate folds on its own and the segment is the one after the last
// wall met. Only the corner rule's tenth of a unit is not applied here.
ZR_Bullet::Segment ZR_Bullet::FoldBetweenWalls(double len, Segment s, float maxWeight, float maxHeight) {
  if (!std::isfinite(len) || len <= 0) return s;
  const float angle = s.angle;
  double vx = 0;
  double vy = 0;
  if (angle < NEAR_DEGREES || Near(angle, 360)) {
    vx = 1;
  } else if (Near(angle, 180)) {
    vx = -1;
  } else if (Near(angle, 90)) {
    vy = 1;
  } else if (Near(angle, 270)) {
    vy = -1;
  } else if (angle < 360) {
    const double rad = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
    vx = std::cos(rad);
    vy = std::sin(rad);
  } else {
    return s;
  }
  const AxisFold endX = FoldAxis(s.pos.x, vx, maxWeight, len);
  const AxisFold endY = FoldAxis(s.pos.y, vy, maxHeight, len);
  const double last = std::max(endX.lastWall, endY.lastWall);
  if (last < 0) return s;
  const AxisFold atX = FoldAxis(s.pos.x, vx, maxWeight, last);
  const AxisFold atY = FoldAxis(s.pos.y, vy, maxHeight, last);
  // Directions after the last wall; the coordinate that met it stands on that wall.
  const double afterX = endX.reversed ? -vx : vx;
  const double afterY = endY.reversed ? -vy : vy;
  double x = std::clamp(atX.pos, -static_cast<double>(maxWeight), static_cast<double>(maxWeight));
  double y = std::clamp(atY.pos, -static_cast<double>(maxHeight), static_cast<double>(maxHeight));
  if (endX.lastWall >= 0 && last - endX.lastWall < 1e-6) x = afterX < 0 ? maxWeight : -maxWeight;
  if (endY.lastWall >= 0 && last - endY.lastWall < 1e-6) y = afterY < 0 ? maxHeight : -maxHeight;

  double newAngle = angle;
  if (vy == 0) {
    newAngle = afterX > 0 ? 0 : 180;
  } else if (vx == 0) {
    newAngle = afterY > 0 ? 90 : 270;
  } else {
    if (endX.reversed) newAngle = 180 - newAngle;
    if (endY.reversed) newAngle = -newAngle;
    newAngle = Degrees0To360(newAngle);
  }
  s.pos = {static_cast<float>(x), static_cast<float>(y), s.pos.z};
  s.angle = static_cast<float>(newAngle);
  s.posLen += last;
  return s;
}

ZR_Bullet::Boundary ZR_Bullet::CalculateLen2TheBoundary(engine::Vector3 pos, float angle, float angleH) {
  return CalculateLen2TheBoundary(pos, angle, angleH, MAX_WEIGHT, MAX_HEIGHT);
}

ZR_Bullet::Boundary ZR_Bullet::CalculateLen2TheBoundary(engine::Vector3 pos, float angle, float angleH,
                                                        float maxWeight, float maxHeight) {
  const float W = maxWeight;
  const float H = maxHeight;
  const float x = pos.x;
  const float y = pos.y;
  const float z = pos.z;
  const float cs = std::cos(angleH);
  const float sn = std::sin(angleH);
  Boundary r{pos, 0, 0};
  if (angle < NEAR_DEGREES || Near(angle, 360)) {
    r = {{W, y, z}, W - x, 180};
  } else if (Near(angle, 90)) {
    r = {{x, H, z}, H - y, 270};
  } else if (Near(angle, 180)) {
    r = {{-W, y, z}, x + W, 0};
  } else if (Near(angle, 270)) {
    r = {{x, -H, z}, y + H, 90};
  } else if (angle < 90) {
    const float a = (W - x) / cs;
    const float c = (H - y) / sn;
    if (std::fabs(a - c) < CORNER)
      r = {{W, H, z}, a, angle + 180};
    else if (a < c)
      r = {{W, y + a * sn, z}, a, 180 - angle};
    else
      r = {{x + c * cs, H, z}, c, 360 - angle};
  } else if (angle < 180) {
    const float f = (-W - x) / cs;
    const float c = (H - y) / sn;
    if (std::fabs(f - c) < CORNER)
      r = {{-W, H, z}, f, angle + 180};
    else if (c < f)
      r = {{x + c * cs, H, z}, c, 360 - angle};
    else
      r = {{-W, y + f * sn, z}, f, 180 - angle};
  } else if (angle < 270) {
    const float a = (-W - x) / cs;
    const float c = (-H - y) / sn;
    if (std::fabs(a - c) < CORNER)
      r = {{-W, -H, z}, a, angle - 180};
    else if (c > a)
      r = {{-W, y + a * sn, z}, a, 540 - angle};
    else
      r = {{x + c * cs, -H, z}, c, 360 - angle};
  } else if (angle < 360) {
    const float a = (W - x) / cs;
    const float c = (-H - y) / sn;
    if (std::fabs(a - c) < CORNER)
      r = {{W, -H, z}, a, angle - 180};
    else if (a > c)
      r = {{x + c * cs, -H, z}, c, 360 - angle};
    else
      r = {{W, y + a * sn, z}, a, 540 - angle};
  }
  return r;
}

ZR_Bullet::Segment ZR_Bullet::CalculateNextPoint(double len, engine::Vector3 startPos, float startAngle,
                                                 double startPosLen) {
  return CalculateNextPoint(len, startPos, startAngle, startPosLen, MAX_WEIGHT, MAX_HEIGHT);
}

ZR_Bullet::Segment ZR_Bullet::CalculateNextPoint(double len, engine::Vector3 startPos, float startAngle,
                                                 double startPosLen, float maxWeight, float maxHeight) {
  Segment s{startPos, startAngle, startPosLen};
  for (int bounce = 0; bounce <= WALKED_BOUNCES; ++bounce) {
    const Boundary b = CalculateLen2TheBoundary(s.pos, s.angle, s.angle * DEG2RAD, maxWeight, maxHeight);
    if (!(len >= b.len)) return s;  // also ends on a non-finite length
    if (bounce == WALKED_BOUNCES) break;
    s.pos = b.point;
    s.angle = b.angle;
    len -= b.len;
    s.posLen += b.len;
  }
  return FoldBetweenWalls(len, s, maxWeight, maxHeight);
}

double ZR_Bullet::Flown() const {
  const std::int64_t now = ZR_ServerTimeManager::Instance().CurServerTime();
  // A clock moved back (a shoal start) finds the bullet at its start, as a fresh one of its birth.
  if (now <= mProduceTime) return 0;
  const double elapsed = static_cast<double>(now) - static_cast<double>(mProduceTime);
  return static_cast<double>(mSpeed) * elapsed / 1000.0;
}

void ZR_Bullet::SetSegment(const Segment& segment) {
  mPos = segment.pos;
  mPosLen = segment.posLen;
  mPosAngle = {0, 0, segment.angle};
  mPosAngleH = segment.angle * DEG2RAD;
  if (mModel) mModel->SetLocalEulerAngles(mPosAngle);
}

void ZR_Bullet::Place(engine::Vector3 pos) {
  mCurPos = pos;
  if (mModel) mModel->SetLocalPosition(pos);
}

void ZR_Bullet::WalkFromStart(double flown) {
  float angle = mAngle;
  if (angle >= 360) angle -= 360;
  SetSegment(CalculateNextPoint(flown, mStartPos, angle, 0));
  Place(mPos + Direction(mPosAngleH) * static_cast<float>(flown - mPosLen));
}

engine::Vector3 ZR_Bullet::CurrentPos() const { return mCurPos; }

engine::Vector3 ZR_Bullet::TargetPoint(engine::Vector3 fishPos, float z) const {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  return ZR_BulletManager::MapBetween(phase.FishCamera(), phase.BulletCamera(), fishPos, z);
}

void ZR_Bullet::ShowNet(engine::Vector3 at) const {
  engine::GameObject* net = ZR_CannonTypeConfigManager::GetNetObj(mCannonType, true);
  if (!net) return;
  net->SetName(std::to_string(mCannonType));
  net->SetParent(RoomPlayPhase::Instance().SceneEffectRoot(), true);
  net->SetPosition(at);
  net->SetActive(true);
}

void ZR_Bullet::HitLockTarget(engine::Vector3 netAt) {
  RoomPlayPhase::Instance().C_Hit_Fish(*this, mLockFishObjID);
  ShowNet(netAt);
  ZR_BulletManager::Instance().DestroyBullet(this);
}

bool ZR_Bullet::Init(std::uint16_t wChair, std::uint32_t dwBulletObjID, std::int64_t bulletFishCoin,
                     float iAngle, std::uint32_t dwLockFishObjID, std::int64_t lBornTime, float speed,
                     engine::Vector3 startPos, engine::Vector3 cannonPos, int cannonType) {
  mChair = wChair;
  mBulletObjID = dwBulletObjID;
  mBulletFishCoin = bulletFishCoin;
  mAngle = iAngle;
  mLockFishObjID = dwLockFishObjID;
  mProduceTime = lBornTime;
  mStartPos = startPos;
  mCannonType = cannonType;
  mCurPos = startPos;

  if (IsLocked()) {
    ZR_Fish* fish = ZR_FishManager::Instance().GetFish(mLockFishObjID);
    if (!fish || fish->IsDead()) {
      mLockFishObjID = 0;
    } else if (!InterimManager::Instance().mIsShow) {
      const engine::Vector3 target = TargetPoint(FishPoint(*fish), cannonPos.z);
      // The fish is nearer than the muzzle: it is hit at once.
      if (Distance2D(cannonPos, target) < Distance2D(cannonPos, startPos)) {
        HitLockTarget(startPos);
        return true;
      }
    }
  }

  mSpeed = speed;
  if (engine::GameObject* model = ZR_CannonTypeConfigManager::GetBulletObj(cannonType)) {
    const engine::Vector3 scale = model->GetLocalScale();
    model->SetName("Bullet_" + std::to_string(dwBulletObjID));
    model->SetParent(RoomPlayPhase::Instance().BulletRoot(), false);
    model->SetLocalScale(scale);
    mModel = model;
  }
  mStartPos = {startPos.x, startPos.y, 0};
  WalkFromStart(Flown());
  if (mModel) mModel->SetActive(true);
  return true;
}

void ZR_Bullet::Update() {
  if (IsLocked()) {
    ZR_Fish* fish = ZR_FishManager::Instance().GetFish(mLockFishObjID);
    if (!fish || InterimManager::Instance().mIsShow || fish->IsDead() || fish->IsOut()) {
      SetUnlock();
      return;
    }
    const engine::Vector3 target = TargetPoint(FishPoint(*fish), mStartPos.z);
    const engine::Vector3 flat{target.x, target.y, mStartPos.z};
    const float dist = Distance2D(mStartPos, flat);
    const float flown = static_cast<float>(std::min(Flown(), 1e9));
    if (dist > flown) {
      const float angle = GLOBAL::PointToXYAngle(mStartPos, flat);
      mPosAngle = {0, 0, angle};
      mPosAngleH = angle * DEG2RAD;
      if (mModel) mModel->SetLocalEulerAngles(mPosAngle);
      Place(mStartPos + (flat - mStartPos) * (flown / dist));
    } else {
      HitLockTarget(flat);
    }
    return;
  }

  const double flown = Flown();
  // The clock moved back past the last bounce: the walk starts again from the muzzle.
  if (flown < mPosLen) WalkFromStart(flown);
  const double remaining = flown - mPosLen;
  const Boundary wall = CalculateLen2TheBoundary(mPos, mPosAngle.z, mPosAngleH);
  if (remaining < wall.len) {
    Place(mPos + Direction(mPosAngleH) * static_cast<float>(remaining));
  } else {
    mPosLen += wall.len;
    SetSegment(CalculateNextPoint(remaining - wall.len, wall.point, wall.angle, mPosLen));
    Place(mPos + Direction(mPosAngleH) * static_cast<float>(flown - mPosLen));
  }
  if (!InterimManager::Instance().mIsShow && RoomPlayPhase::Instance().CheckBulletHitFish(*this))
    ZR_BulletManager::Instance().DestroyBullet(this);
}

void ZR_Bullet::SetUnlock() {
  if (!IsLocked()) return;
  mLockFishObjID = NO_LOCK;
  mStartPos = CurrentPos();
  mAngle = mPosAngle.z;
  mProduceTime = ZR_ServerTimeManager::Instance().CurServerTime();
  WalkFromStart(0);
}

void ZR_Bullet::Destroy() {
  if (mModel) ZR_BulletEffectManager::Instance().Recycle(std::to_string(mCannonType), mModel.Get());
  mModel = nullptr;
}
