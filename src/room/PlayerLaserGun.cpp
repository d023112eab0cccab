/*
 * Takes one seat's laser gun from pickup to payout through a chain of states: drill flight,
 * count-down, wait for fire, launch, bullet flight, explosion, end. Update advances the timed
 * states, while Fire and the effect callbacks advance the others, and each callback checks the
 * state so that a late one does nothing. The bullet's place is always worked out from room server
 * time and the distance flown, bouncing off the walls; the deadlines run on local clocks. The
 * controlling instance reports the shot, the hits, the blast and the end, and robot seats have
 * requests of their own for firing and hits.
 */
#include "room/PlayerLaserGun.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation/SaturatingMath.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "fx/BigTurntableManager.h"
#include "fx/DrillEffectManager.h"
#include "fx/SoundManager.h"
#include "net/cmd/NetWireUnits.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/RobotManager.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishHandle.h"
#include "room/fish/ZR_FishManager.h"
#include "widgets/UILabel.h"

namespace {

constexpr float DEG2RAD = 3.14159265358979f / 180.0f;
// 90 degrees points straight up, along positive y in Direction.
constexpr float DEFAULT_CANNON_ANGLE = 90;

std::int64_t RoomNow() { return ZR_ServerTimeManager::Instance().CurServerTime(); }
double Now() { return engine::Time::time(); }

// Expects radians, unlike the angles in degrees stored beside it. The result has length 1, so
// multiplying it by a distance gives an offset.
engine::Vector3 Direction(float angleH) { return {std::cos(angleH), std::sin(angleH), 0}; }

// Degrees into 0..360, as the wall walk expects them.
float Normalized(float degrees) {
  // fmod keeps the sign, so negative results need a full turn added: -30 becomes 330, and 450
  // becomes 90.
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360;
  return a;
}

// The whole name has to be a number: "123" is accepted, while "123a" and an empty name are not.
bool ParseFishID(const std::string& name, std::uint32_t& id) {
  const auto r = std::from_chars(name.data(), name.data() + name.size(), id);
  return r.ec == std::errc() && r.ptr == name.data() + name.size() && !name.empty();
}

widgets::UILabel* LabelOf(engine::GameObject* parent, const char* name) {
  engine::GameObject* obj = parent ? parent->FindChild(name) : nullptr;
  return obj ? obj->GetComponent<widgets::UILabel>() : nullptr;
}

}  // namespace

PlayerLaserGun::PlayerLaserGun(engine::GameObject* root, bool isController,
                               GLOBAL::Callback reachFortCallback, GLOBAL::Callback finishCallback)
    : PlayerLaserGun(root, isController, std::move(reachFortCallback), std::move(finishCallback), false) {}

PlayerLaserGun::PlayerLaserGun(engine::GameObject* root, bool isController,
                               GLOBAL::Callback reachFortCallback, GLOBAL::Callback finishCallback,
                               bool testFlag)
    : mReachFortCallback(std::move(reachFortCallback)),
      mFinishCallback(std::move(finishCallback)),
      mIsController(isController),
      mTestFlag(testFlag) {
  mRoot = root;
  // Without a root the node references stay empty, and the display methods check them before use.
  if (!root) return;
  mCannonRoot = root->FindChild("Cannon");
  engine::GameObject* info = root->Find("UIInfoPanel/Info");
  mLaserGunCountDown = info ? info->FindChild("LaserGunCountDown") : nullptr;
  mLaserGunCountDownLessTime = LabelOf(mLaserGunCountDown.Get(), "LessTime");
  mLaserGunScore = info ? info->FindChild("LaserGunScore") : nullptr;
  m_LaserGunScoreScore = LabelOf(mLaserGunScore.Get(), "Score");
  root->SetActive(false);
}

// Effect callbacks may still be held elsewhere when the gun goes; clearing the flag turns them
// into no-ops.
PlayerLaserGun::~PlayerLaserGun() { *mAlive = false; }

// Wraps a member step for the effect manager. The closure holds a raw this, so it first checks
// through a weak pointer that the gun's flag still exists and is true, and only then touches the
// object.
GLOBAL::Callback PlayerLaserGun::Guarded(void (PlayerLaserGun::*step)()) {
  std::weak_ptr<bool> alive = mAlive;
  return [this, alive, step](const GLOBAL::Params&) {
    if (auto a = alive.lock(); a && *a) (this->*step)();
  };
}

// Applies the shared bullet wall walk to this gun's own field limits; the boundary method below
// has to use the same ones or the bounces would not line up.
ZR_Bullet::Segment PlayerLaserGun::CalculateNextPoint(float len, engine::Vector3 startPos, float startAngle,
                                                      float startPosLen) {
  return ZR_Bullet::CalculateNextPoint(len, startPos, startAngle, startPosLen, MAX_WEIGHT, MAX_HEIGHT);
}

ZR_Bullet::Boundary PlayerLaserGun::CalculateLen2TheBoundary(engine::Vector3 pos, float angle, float angleH) {
  return ZR_Bullet::CalculateLen2TheBoundary(pos, angle, angleH, MAX_WEIGHT, MAX_HEIGHT);
}

std::string PlayerLaserGun::CountDownText(int seconds) { return "[b]" + std::to_string(seconds) + "s[/b]"; }

// An angle source that has been set wins over the cannon object, and with neither the default
// applies. A non-finite result is replaced too, because it would spoil every later position.
float PlayerLaserGun::CannonAngle() const {
  float angle = DEFAULT_CANNON_ANGLE;
  if (mCannonAngleSource)
    angle = mCannonAngleSource();
  else if (const engine::GameObject* cannon = RoomPlayPhase::Instance().PlayerCannonRoot(mChair))
    angle = cannon->GetLocalEulerAngles().z;
  return std::isfinite(angle) ? angle : DEFAULT_CANNON_ANGLE;
}

// --- display ---

void PlayerLaserGun::RefreshCountDown(bool show, int seconds) {
  if (engine::GameObject* obj = mLaserGunCountDown.Get()) obj->SetActive(show);
  // Hiding leaves the old text alone; it is written again at the next show.
  if (!show) return;
  if (widgets::UILabel* label = mLaserGunCountDownLessTime.Get()) label->SetText(CountDownText(seconds));
}

void PlayerLaserGun::RefreshCatchScore(bool show, std::int64_t score) {
  if (engine::GameObject* obj = mLaserGunScore.Get()) obj->SetActive(show);
  if (!show) return;
  if (widgets::UILabel* label = m_LaserGunScoreScore.Get()) label->SetText(std::to_string(score));
}

void PlayerLaserGun::AddGettedScore(std::int64_t value) {
  // The sum sticks at the integer limit instead of wrapping. End hands this total to the
  // turntable.
  mGettedScore = SaturatingAdd(mGettedScore, value);
  RefreshCatchScore(true, mGettedScore);
}

// --- the drill and the count-down ---

void PlayerLaserGun::Show(engine::Vector3 startPos, std::uint16_t chair) {
  mChair = chair;
  mGettedScore = 0;
  mStatu = STATU_DRILL_FLY;
  // If the effect never reports its arrival, Update calls Arrive at this deadline, so the gun
  // cannot hang in the drill flight.
  mStatuEndTime = Now() + DRILL_FLY_FALLBACK_SECONDS;
  RefreshCountDown(false, 0);
  RefreshCatchScore(false, 0);
  if (engine::GameObject* root = mRoot.Get()) root->SetActive(true);
  SoundManager::Instance().PlayDrillSound(SoundManager::DRILL_SOUND_DRILL_ADDGUN);
  // Called after the state is set, so that even an immediate callback passes the state check in
  // Arrive.
  DrillEffectManager::Instance().Show(chair, RoomPlayPhase::Instance().mMyChairID, startPos,
                                      Guarded(&PlayerLaserGun::Arrive));
}

void PlayerLaserGun::Arrive() {
  if (mStatu != STATU_DRILL_FLY) return;  // a late arrival after the fallback or an end
  mStatu = STATU_COUNT_DOWN;
  mStatuEndTime = Now() + COUNT_DOWN_SECONDS;
  if (mReachFortCallback) mReachFortCallback({});
  // The first number is already on display, so the first tick of UpdateCountDown finds no change
  // and plays no sound.
  mStatuLastSecond = COUNT_DOWN_SHOWN_SECONDS;
  RefreshCountDown(true, COUNT_DOWN_SHOWN_SECONDS);
  RefreshCatchScore(false, 0);
}

void PlayerLaserGun::UpdateCountDown() {
  const double now = Now();
  if (now < mStatuEndTime) {
    // Scales the real time left to the shown count, rounded up: with half the time left, a count
    // shown from 10 would read 5. Before the deadline it never reaches 0.
    const int second =
        static_cast<int>(std::ceil((mStatuEndTime - now) / COUNT_DOWN_SECONDS * COUNT_DOWN_SHOWN_SECONDS));
    // The rest runs once per shown number, not once per frame, which also keeps the robot's fire
    // request from repeating.
    if (second == mStatuLastSecond) return;
    SoundManager& sound = SoundManager::Instance();
    if (second == 5)
      sound.PlayDrillSound(SoundManager::DRILL_SOUND_DRILL_HIT_2);
    else if (second <= 4)
      sound.PlayDrillSound(SoundManager::DRILL_SOUND_DRILL_HIT);
    mStatuLastSecond = second;
    RefreshCatchScore(false, 0);
    RefreshCountDown(true, second);
    if (second == ROBOT_FIRE_SECOND && RobotManager::Instance().IsRobot(mChair))
      RoomSocketManager::Instance().Request_CMD_C_Robot_LaserGun_Fire(mChair, ROBOT_FIRE_ANGLE);
    return;
  }
  // Update has no case for this state. Only a call to Fire leads out of it, made below for the
  // controller and from outside for other seats.
  mStatu = STATU_WAIT_SERVER_FIRE;
  mStatuEndTime = now + WAIT_SERVER_FIRE_SECONDS;
  RefreshCountDown(false, 0);
  RefreshCatchScore(true, 0);
  // The local player's laser goes where the cannon points; another seat's waits for the server.
  if (mIsController) Fire(RoomPlayPhase::Instance().PlayerCannonPos(mChair), CannonAngle(), RoomNow());
}

// --- the shot ---

void PlayerLaserGun::Fire(engine::Vector3 startPos, float startAngle, std::int64_t startTime) {
  // A shot is never refused: a gun left waiting would stop the seat's fire loop for good.
  if (!std::isfinite(startAngle)) startAngle = CannonAngle();
  SoundManager::Instance().PlayDrillSound(SoundManager::DRILL_SOUND_DRILL_FLY);
  // Kept until the launch effect ends, when LaunchFinished builds the flight from them.
  mFireStartPos = startPos;
  mFireStartAngle = startAngle;
  mFireStartTime = startTime;
  mStatu = STATU_LAUNCH;
  if (mIsController)
    RoomSocketManager::Instance().Request_CMD_C_LaserGun_Fire(NetWireUnits::ToWireAngle(startAngle));
  // The state is already set to launch, as LaunchFinished ignores a callback in any other state.
  DrillEffectManager::Instance().Fire(mChair, Guarded(&PlayerLaserGun::LaunchFinished));
}

// Deliberately empty in effect: calling it changes no state and starts no shot.
void PlayerLaserGun::TestFire(engine::Vector3, float, std::int64_t) {}

// A segment is one straight stretch between walls. mPosLen is the path length flown at its start,
// so a place on it is mPos plus the direction times (distance - mPosLen): with the start at 300, a
// distance of 350 lies 50 along the stretch.
void PlayerLaserGun::SetSegment(const ZR_Bullet::Segment& segment) {
  mPos = segment.pos;
  mPosLen = segment.posLen;
  mPosAngle = {0, 0, segment.angle};
  mPosAngleH = segment.angle * DEG2RAD;
  if (engine::GameObject* model = mBulletModel.Get()) model->SetLocalEulerAngles(mPosAngle);
}

void PlayerLaserGun::Place(engine::Vector3 pos) {
  // Stored even without a model, because BulletWorldPos falls back to it.
  mCurPos = pos;
  if (engine::GameObject* model = mBulletModel.Get()) model->SetLocalPosition(pos);
}

engine::Vector3 PlayerLaserGun::BulletWorldPos() const {
  const engine::GameObject* model = mBulletModel.Get();
  return model ? model->GetPosition() : mCurPos;
}

void PlayerLaserGun::LaunchFinished() {
  if (mStatu != STATU_LAUNCH) return;
  mLastCatchFishID = NO_FISH;
  mLastCatchFishTime = 0;
  mGettedScore = 0;
  mBulletStartPos = {mFireStartPos.x, mFireStartPos.y, 0};
  mBulletStartAngle = Normalized(mFireStartAngle);
  // The path is counted from the fire time plus a fixed delay, not from the moment this callback
  // arrives, so a slow effect does not hold the bullet back.
  mBulletStartTime = mFireStartTime + FLIGHT_START_DELAY_MS;

  // The model is made for the first shot only; later shots reuse the hidden one.
  if (!mBulletModel) {
    auto asset = engine::Resources::Load<engine::LayoutTemplate>(BULLET_MODEL);
    if (const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr) {
      const engine::Vector3 templatePos = source->GetLocalPosition();
      const engine::Vector3 templateScale = source->GetLocalScale();
      engine::GameObject& model = engine::Instantiate(*source);
      model.SetParent(RoomPlayPhase::Instance().BulletRoot(), false);
      model.SetLocalPosition({mBulletStartPos.x, mBulletStartPos.y, templatePos.z});
      model.SetLocalScale(templateScale);
      mBulletModel = &model;
      mBulletStartPos.z = templatePos.z;
    } else {
      GLOBAL::LogError(std::string(BULLET_MODEL) + " Not Found!");
    }
  }
  // Hidden while it is moved, so a reused model does not show at the end of its last flight.
  if (engine::GameObject* model = mBulletModel.Get()) model->SetActive(false);

  // A shot that starts late begins where it should already be: 500 ms of flight add half of SPEED
  // to the lead. The walk then folds that length along the walls.
  const float d = static_cast<float>(RoomNow() - mBulletStartTime) * SPEED / 1000.0f + FIRST_PLACE_LEAD;
  SetSegment(CalculateNextPoint(d, mBulletStartPos, mBulletStartAngle, 0));
  Place(mPos + Direction(mPosAngleH) * (d - mPosLen));
  if (engine::GameObject* model = mBulletModel.Get()) model->SetActive(true);
  mBulletModuleFlag = true;

  mStatu = STATU_FLY;
  mStatuEndTime = Now() + FLY_SECONDS;
  RefreshCountDown(false, 0);
  RefreshCatchScore(true, mGettedScore);
  DrillEffectManager::Instance().ShowHitEffect(BulletWorldPos(), mPosAngle);
}

void PlayerLaserGun::UpdateFlight() {
  // Without a model there is no movement or hit, but Update still reaches the explosion at the
  // deadline.
  if (!mBulletModel) return;
  DrillEffectManager& drill = DrillEffectManager::Instance();
  // The distance comes from the total time flown, not from frame steps, so a slow frame causes no
  // drift.
  const std::int64_t flownMs = RoomNow() - mBulletStartTime;
  const float distance = static_cast<float>(flownMs) * SPEED / 1000.0f + FLIGHT_LEAD;
  const float remaining = distance - mPosLen;
  const ZR_Bullet::Boundary wall = CalculateLen2TheBoundary(mPos, mPosAngle.z, mPosAngleH);
  // Both lengths are measured from the start of the segment. With mPosLen 300, distance 450 and
  // the wall 100 away, 150 is past the wall: mPosLen becomes 400 and the remaining 50 continue
  // from the wall point at the new angle.
  if (remaining < wall.len) {
    Place(mPos + Direction(mPosAngleH) * (distance - mPosLen));
  } else {
    mPosLen += wall.len;
    SetSegment(CalculateNextPoint(remaining - wall.len, wall.point, wall.angle, mPosLen));
    Place(mPos + Direction(mPosAngleH) * (distance - mPosLen));
    drill.ShowHitEffect(BulletWorldPos(), mPosAngle);
    // The swap to the waiting effect happens only at a bounce, the first one after the set time,
    // and the flag keeps it from happening twice in a flight.
    if (flownMs >= WAITING_BOMB_AFTER_MS && mBulletModuleFlag) {
      if (engine::GameObject* model = mBulletModel.Get()) model->SetActive(false);
      mBulletModuleFlag = false;
      drill.ShowWaitingBombEffect(mChair, BulletWorldPos(), mPosAngle);
    }
  }
  // The hidden model goes on moving and supplies the position this effect follows.
  if (!mBulletModuleFlag) drill.UpdateWaitingBombEffect(mChair, BulletWorldPos(), mPosAngle);
  if (mTestFlag) return;
  HitTest();
}

void PlayerLaserGun::HitTest() {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  engine::Camera* fishCamera = phase.FishCamera();
  if (!fishCamera) return;
  const engine::Camera* bulletCamera = phase.BulletCamera();
  const engine::Vector3 world = BulletWorldPos();
  // Bullets and fish are seen by different cameras, so the hit is tested through the screen: the
  // bullet's world point becomes a screen point, then a ray from the fish camera.
  const engine::Vector3 screen = bulletCamera ? bulletCamera->WorldToScreenPoint(world) : world;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(fishCamera->ScreenPointToRay(screen), hit)) return;
  engine::GameObject* obj = hit.GetGameObject();
  std::uint32_t id = 0;
  if (!obj || !obj->CompareTag("Fish") || !ParseFishID(obj->GetName(), id)) return;
  const double now = Now();
  // The ray can meet the same fish for many frames; until the pause ends, that fish is not hit
  // again. Another fish is not held back.
  if (id == mLastCatchFishID && now < mLastCatchFishTime) return;
  mLastCatchFishTime = now + SAME_FISH_HIT_SECONDS;
  ZR_FishManager& fishes = ZR_FishManager::Instance();
  ZR_Fish* fish = fishes.GetFish(id);
  // A fish may have left the manager while its object is still hit, or may not be open to the
  // laser; neither gets an effect or a request.
  if (!fish || !fish->IsLaserGunCanKill()) return;
  fishes.AttackFish(id);
  DrillEffectManager::Instance().ShowHitEffect(world, mPosAngle);
  mLastCatchFishID = id;
  RoomSocketManager& socket = RoomSocketManager::Instance();
  // For seats that are neither mine to control nor robots, the hit is shown but not reported.
  if (mIsController)
    socket.Request_CMD_C_LaserGun_HitBomb(mChair, id);
  else if (RobotManager::Instance().IsRobot(mChair))
    socket.Request_CMD_C_Robot_LaserGun_HitBomb(mChair, id);
}

// --- explosion and end ---

void PlayerLaserGun::Explode() {
  mStatu = STATU_EXPLODED;
  // This deadline uses real time, unlike the others, and Update must compare it with the same
  // clock.
  mStatuEndTime = engine::Time::realtimeSinceStartup() + END_REAL_SECONDS;
  DrillEffectManager& drill = DrillEffectManager::Instance();
  drill.FinishedWaitingBombEffect(mChair);
  const engine::Vector3 at = BulletWorldPos();
  drill.ShowDrillBombEffect(at);
  if (!mIsController) return;
  // Only the controlling side gathers the fish around the blast and reports them, in a single
  // request; an empty blast sends nothing.
  const std::vector<ZR_Fish*> fishes = ZR_FishManager::Instance().GetLaserBombFish(at, BOMB_RADIUS);
  std::vector<const RoomFishHandle*> handles;
  handles.reserve(fishes.size());
  for (const ZR_Fish* fish : fishes) handles.push_back(ToFishHandle(fish));
  if (!handles.empty()) RoomSocketManager::Instance().Request_CMD_C_LaserGun_HitBomb(mChair, handles);
}

void PlayerLaserGun::End() {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  const ZR_ConstantConfig* constants = ZR_ConstantConfigManager::Instance().Const();
  const int coinItemType = phase.mGroundCfg ? phase.mGroundCfg->CoinItemType : 0;
  // Shown before the score display is cleared. Absent tables give 0 for the turntable id and the
  // coin type.
  BigTurntableManager::Instance().Show(constants ? constants->LaserGunBigTurntableID : 0, mChair,
                                       phase.mMyChairID, mGettedScore, coinItemType, 0);
  // Set before the finish callback runs, so the callback finds the gun idle.
  mStatu = STATU_IDLE;
  if (mFinishCallback) mFinishCallback({});
  if (engine::GameObject* model = mBulletModel.Get()) model->SetActive(false);
  RefreshCountDown(false, 0);
  RefreshCatchScore(false, 0);
  if (mIsController) RoomSocketManager::Instance().Request_CMD_C_LaserGun_End();
  DrillEffectManager::Instance().FinishedWaitingBombEffect(mChair);
}

void PlayerLaserGun::Update() {
  switch (mStatu) {
    case STATU_DRILL_FLY:
      if (Now() >= mStatuEndTime) Arrive();
      return;
    case STATU_COUNT_DOWN:
      UpdateCountDown();
      return;
    case STATU_FLY:
      if (Now() < mStatuEndTime)
        UpdateFlight();
      else
        Explode();
      return;
    case STATU_EXPLODED:
      if (engine::Time::realtimeSinceStartup() >= mStatuEndTime) End();
      return;
    // Idle, waiting for fire and launch have no timer here; a call or an effect callback moves
    // them on.
    default:
      return;
  }
}

void PlayerLaserGun::Destroy() {
  // Idle makes late effect callbacks and further updates do nothing. The references are emptied
  // after each destroy, so a second call finds nothing to destroy.
  mStatu = STATU_IDLE;
  if (mRoot) engine::Destroy(mRoot.Get());
  mRoot = nullptr;
  if (mBulletModel) engine::Destroy(mBulletModel.Get());
  mBulletModel = nullptr;
}
