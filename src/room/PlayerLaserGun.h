#pragma once
// One seat's laser gun. A drill flies from the laser fish to the seat; the seat then has a shown
// minute to aim and fire once (the local player by touch, or where the cannon points when time
// runs out). The laser flies for six seconds, bouncing off a box slightly larger than the bullets'
// field, hits every fish it crosses, then explodes, reports the fish around it and ends with the
// reward turntable. The flight is a function of the room clock, so every client draws the same
// path; the count-down and the flight's length follow the frame clock, the end real time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "room/ZR_Bullet.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UILabel;
}

class PlayerLaserGun {
 public:
  static constexpr float MAX_WEIGHT = 127.4444f;  // the side walls, x = +-
  static constexpr float MAX_HEIGHT = 73;         // the top and bottom walls, y = +-
  static constexpr float SPEED = 200;             // world units per second
  static constexpr std::uint32_t NO_FISH = 0xFFFFFFFF;

  // mStatu
  static constexpr int STATU_IDLE = 0;
  static constexpr int STATU_DRILL_FLY = 1;
  static constexpr int STATU_COUNT_DOWN = 2;
  static constexpr int STATU_WAIT_SERVER_FIRE = 30;
  static constexpr int STATU_LAUNCH = 30000;
  static constexpr int STATU_FLY = 3;
  static constexpr int STATU_EXPLODED = 4;

  static constexpr double DRILL_FLY_FALLBACK_SECONDS = 10000;
  static constexpr double COUNT_DOWN_SECONDS = 58;
  static constexpr int COUNT_DOWN_SHOWN_SECONDS = 60;
  static constexpr double WAIT_SERVER_FIRE_SECONDS = 10;
  static constexpr double FLY_SECONDS = 6;
  static constexpr double END_REAL_SECONDS = 0.5;
  static constexpr std::int64_t FLIGHT_START_DELAY_MS = 100;
  static constexpr float FIRST_PLACE_LEAD = 5;
  static constexpr float FLIGHT_LEAD = 60;
  static constexpr std::int64_t WAITING_BOMB_AFTER_MS = 3000;
  static constexpr double SAME_FISH_HIT_SECONDS = 0.3;
  static constexpr float BOMB_RADIUS = 480;
  static constexpr int ROBOT_FIRE_SECOND = 55;
  static constexpr std::int32_t ROBOT_FIRE_ANGLE = 90000;
  static constexpr const char* BULLET_MODEL = "Bullet/LaserBullet";

  PlayerLaserGun(engine::GameObject* root, bool isController, GLOBAL::Callback reachFortCallback,
                 GLOBAL::Callback finishCallback);
  // testFlag: a gun that flies but never hits a fish.
  PlayerLaserGun(engine::GameObject* root, bool isController, GLOBAL::Callback reachFortCallback,
                 GLOBAL::Callback finishCallback, bool testFlag);
  ~PlayerLaserGun();
  PlayerLaserGun(const PlayerLaserGun&) = delete;
  PlayerLaserGun& operator=(const PlayerLaserGun&) = delete;

  // The drill flies from startPos (cannon camera world) to the chair's seat.
  void Show(engine::Vector3 startPos, std::uint16_t chair);
  // The shot: start in the bullet camera's world, angle in degrees (a non-finite one is the
  // cannon's), startTime on the room clock.
  void Fire(engine::Vector3 startPos, float startAngle, std::int64_t startTime);
  void TestFire(engine::Vector3 startPos, float startAngle, std::int64_t startTime);
  void Update();
  void AddGettedScore(std::int64_t value);
  void RefreshCountDown(bool show, int seconds);
  void RefreshCatchScore(bool show, std::int64_t score);
  // State 0; the root and the bullet model are destroyed.
  void Destroy();

  static ZR_Bullet::Segment CalculateNextPoint(float len, engine::Vector3 startPos, float startAngle,
                                               float startPosLen);
  static ZR_Bullet::Boundary CalculateLen2TheBoundary(engine::Vector3 pos, float angle, float angleH);

  // The count-down label's text of a second.
  static std::string CountDownText(int seconds);

  GLOBAL::Callback mReachFortCallback;
  GLOBAL::Callback mFinishCallback;
  int mStatu = STATU_IDLE;
  double mStatuEndTime = 0;
  int mStatuLastSecond = 0;
  bool mIsController = false;
  std::int64_t mGettedScore = 0;
  engine::Ref<engine::GameObject> mRoot;
  engine::Ref<engine::GameObject> mCannonRoot;
  engine::Ref<engine::GameObject> mLaserGunCountDown;
  engine::Ref<widgets::UILabel> mLaserGunCountDownLessTime;
  engine::Ref<engine::GameObject> mLaserGunScore;
  engine::Ref<widgets::UILabel> m_LaserGunScoreScore;
  bool mTestFlag = false;
  std::uint16_t mChair = 0;
  engine::Ref<engine::GameObject> mBulletModel;
  std::int64_t mBulletStartTime = 0;
  engine::Vector3 mBulletStartPos;
  float mBulletStartAngle = 0;
  std::uint32_t mLastCatchFishID = NO_FISH;
  double mLastCatchFishTime = 0;
  engine::Vector3 mPos;
  engine::Vector3 mPosAngle;
  float mPosLen = 0;
  float mPosAngleH = 0;
  engine::Vector3 mFireStartPos;
  float mFireStartAngle = 0;
  std::int64_t mFireStartTime = 0;
  bool mBulletModuleFlag = false;
  // Where the laser was placed last (local to the bullet root), also without a model.
  engine::Vector3 mCurPos;
  // The seat's cannon turn (degrees), read when the gun fires on its own or is given no angle.
  std::function<float()> mCannonAngleSource;

 private:
  void Arrive();
  void LaunchFinished();
  void UpdateCountDown();
  void UpdateFlight();
  void Explode();
  void End();
  // The cannon's turn of the chair: the seat's, else the cannon model's, else straight up.
  float CannonAngle() const;
  void SetSegment(const ZR_Bullet::Segment& segment);
  void Place(engine::Vector3 pos);
  // The laser in the bullet camera's world.
  engine::Vector3 BulletWorldPos() const;
  void HitTest();
  // A callback that reaches this gun only while it lives.
  GLOBAL::Callback Guarded(void (PlayerLaserGun::*step)());

  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
