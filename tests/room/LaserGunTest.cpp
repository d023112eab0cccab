// The seat's laser gun on the frame and room clocks: the drill and the count-down with its
// sounds, the shot (touch, time-out, server), the bouncing flight with its hits and the waiting
// bomb, the explosion's report and the end; other seats' and robot seats' guns.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "LaserKit.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_FishCfg.h"
#include "engine/Engine.h"
#include "room/PlayerLaserGun.h"
#include "room/RobotManager.h"
#include "widgets/UILabel.h"

namespace basetest {
namespace {

// A small seat tree with the cannon and the two labels the gun shows: the time left and the score.
// The nesting matters, as the last test checks that the shipped layouts lead to the same labels.
constexpr const char* kSeatPrefab = R"({"name": "Seat", "children": [
  {"name": "Cannon", "position": [0, -50, 0]},
  {"name": "FirePanel", "children": [{"name": "FireBox"}]},
  {"name": "LaserGun", "children": [{"name": "UIInfoPanel", "children": [{"name": "Info", "children": [
    {"name": "LaserGunCountDown", "children": [{"name": "LessTime", "components": [{"kind": "UILabel"}]}]},
    {"name": "LaserGunScore", "children": [{"name": "Score", "components": [{"kind": "UILabel"}]}]}]}]}]}]})";

// The drill is a recorder that does not move by itself, so tests call Arrive and Launched at the
// moments they want. Everything else runs on Frame, which makes the timings below exact to one
// frame of 0.01 s.
class LaserGunTest : public RoomBaseTest {
 protected:
  static constexpr double kFrame = 0.01;

  void SetUp() override {
    RoomBaseTest::SetUp();
    mSocket = &RoomSocketManager::Install<LaserSocket>();
    mSocket->SetStatus(RoomSocketManager::EStatus::Playing);
    mFish = &ZR_FishManager::Install<LaserFish>();
    mDrill = &DrillEffectManager::Install<RecDrill>();
    SoundManager::Install<LaserSound>();
    BigTurntableManager::Install<RecTurntable>();
    PutCannonTypes({1});
    // Every chair gets the same layout here; the last test writes the shipped ones over them.
    for (int i = 1; i <= 4; ++i) WriteBuiltin("RoomPlayer" + std::to_string(i) + ".prefab", kSeatPrefab);
    // Depth 7 and scale 2 are unusual on purpose of the check: the bounce test finds them again on
    // the flying model.
    WriteBuiltin("Bullet/LaserBullet.prefab",
                 R"({"name": "LaserBullet", "position": [0, 0, 7], "scale": [2, 2, 2]})");
    std::vector<ZR_ConstantConfig> constants(1);
    constants[0].ID = 1;
    // Comes back as the first number of the Turntable entries when a laser ends.
    constants[0].LaserGunBigTurntableID = 77;
    Put<ZR_ConstantConfigManager>(constants);
    std::vector<ZR_FishCfg> fish(2);
    fish[0].FishID = 1;  // the laser may kill it
    fish[1].FishID = 2;
    // With this set, the laser passes through the fish without reporting it; fish 1 keeps the
    // default.
    fish[1].LaserGunHit = 1;
    Put<ZR_FishCfgManager>(fish);
    mCamera = &MakeCamera("Camera");
    At(100000);
  }

  // The seat of chair seated from myChair's view, with the cameras bound.
  RoomPlayer& Seat(std::uint16_t chair, std::uint16_t myChair) {
    // The ground and its view are made on the first call only, so myChair has no effect in later
    // calls of the same test.
    if (Phase().mCurrentRoom == nullptr) {
      PlayGround({Ground(3, 3)}, myChair);
      Room().fishCamera(mCamera);
      Room().bulletCamera(mCamera);
      Room().cannonCamera(mCamera);
    }
    // The old seat is destroyed when its slot is overwritten below. Its pointer has to leave the
    // list first, or Frame would update a dead object.
    std::erase(mSeats, Room().mPlayers[chair].get());
    auto seat = std::make_unique<RoomPlayer>(chair);
    RoomPlayer& ref = *seat;
    // Moving the pointer into the room leaves the seat at the same address, so ref stays valid.
    Room().mPlayers[chair] = std::move(seat);
    ref.Enter(chair, 1000, 3, 1, 0, "", 0x100 + chair);
    mSeats.push_back(&ref);
    // Removes what entering logged, along with anything logged before this call.
    Trace().clear();
    return ref;
  }
  // One frame: the engine, the room clock, then the seats.
  void Frame(double dt = kFrame) {
    // The order counts: the room clock advances before the seats update, so a seat already sees
    // the time of the current frame.
    engine::Engine::Tick(dt);
    ZR_ServerTimeManager::Instance().Update();
    for (RoomPlayer* seat : mSeats) seat->Update();
  }
  void RunFor(double seconds, double dt = kFrame) {
    // Rounded and not cut off, since a quotient such as 0.96 / 0.01 may come out just under the
    // whole number and lose a frame.
    const int n = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  static PlayerLaserGun& Gun(RoomPlayer& seat) { return *seat.mPlayerLaserGun; }
  static std::string CountDown(RoomPlayer& seat) {
    const PlayerLaserGun& gun = *seat.mPlayerLaserGun;
    // A label that does not exist and one that is switched off both read as "hidden".
    if (!gun.mLaserGunCountDown || !gun.mLaserGunCountDown->GetActiveSelf()) return "hidden";
    return gun.mLaserGunCountDownLessTime->GetText();
  }
  // The laser fish of the chair is caught: the drill flies in and arrives.
  void Charge(RoomPlayer& seat) {
    CMD_S_GetSpecialPlay cmd;
    cmd.wChair = seat.mChair;
    cmd.iSpecialPlayType = 1;
    // In hundredths of a unit: 1000 is x 10, which another test finds mirrored to -10.
    cmd.stCatch.iPosX = 1000;
    seat.StartLaserGun(cmd);
    // The count-down starts at the arrival, not at the catch.
    mDrill->Arrive(seat.mChair);
  }
  // Charged, fired at angle from the origin and launched: the laser flies.
  void Launch(RoomPlayer& seat, float angle) {
    Charge(seat);
    // Passes the current room time as the moment of the shot, from which the flight is timed.
    seat.LaserGunShoot({0, 0, 0}, angle, ZR_ServerTimeManager::Instance().CurServerTime());
    mDrill->Launched(seat.mChair);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(seat.LaserGunStatus(), PlayerLaserGun::STATU_FLY);
  }
  // The fish gets a box of 10 units and the tag "Fish" to be touched by, and stays where it is put
  // until Cover or Away moves it.
  ZR_Fish& FishAt(std::uint32_t id, int fishID, engine::Vector3 pos) {
    ZR_Fish& fish = mFish->AddListed(id, ZR_FishCfgManager::Instance().GetItem(fishID), pos);
    fish.mModel->AddComponent<engine::BoxCollider>().SetSize({10, 10, 10});
    fish.mModel->SetTag("Fish");
    return fish;
  }
  // Puts the fish where the laser is now.
  static void Cover(ZR_Fish& fish, RoomPlayer& seat) {
    fish.mModel->SetPosition(seat.mPlayerLaserGun->mBulletModel->GetPosition());
  }
  static void Away(ZR_Fish& fish) { fish.mModel->SetPosition({0, 500, 0}); }

  LaserSocket* mSocket = nullptr;
  LaserFish* mFish = nullptr;
  RecDrill* mDrill = nullptr;
  engine::Camera* mCamera = nullptr;
  std::vector<RoomPlayer*> mSeats;
};

TEST_F(LaserGunTest, DrillCountDownAndItsSounds) {
  RoomPlayer& me = Seat(0, 0);
  CMD_S_GetSpecialPlay cmd;
  cmd.wChair = 0;
  cmd.iSpecialPlayType = 1;
  me.StartLaserGun(cmd);
  EXPECT_EQ(me.LaserGunStatus(), PlayerLaserGun::STATU_DRILL_FLY);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Sound.Drill:drill_addgun", "Drill.Show:0,0"}));
  EXPECT_TRUE(Gun(me).mRoot->GetActiveSelf());
  // The gun's root is already shown while the drill flies, but the count-down stays off until it
  // arrives.
  EXPECT_EQ(CountDown(me), "hidden");
  me.StartLaserGun(cmd);  // a busy gun takes no second drill
  EXPECT_EQ(TraceOf("Drill.Show").size(), 1u);

  mDrill->Arrive(0);
  Trace().clear();
  EXPECT_EQ(me.LaserGunStatus(), PlayerLaserGun::STATU_COUNT_DOWN);
  EXPECT_EQ(CountDown(me), "[b]60s[/b]");
  // The 60 shown seconds take 58 real ones, so each lasts 58 / 60 = 0.9667 s. At 0.96 the label
  // still reads 60, at 0.97 it reads 59.
  RunFor(0.96);
  EXPECT_EQ(CountDown(me), "[b]60s[/b]");
  RunFor(0.01);
  EXPECT_EQ(CountDown(me), "[b]59s[/b]");
  // The fifth change is due at 5 * 0.9667 = 4.833 s, so 4.83 still shows 56 and the next frame 55.
  RunFor(3.86);  // 4.83 s
  EXPECT_EQ(CountDown(me), "[b]56s[/b]");
  RunFor(0.01);
  EXPECT_EQ(CountDown(me), "[b]55s[/b]");
  EXPECT_TRUE(TraceOf("Sound.Drill").empty());
  EXPECT_TRUE(mSocket->mCalls.empty());  // my own seat is no robot

  Trace().clear();
  // 4.84 s have been run so far; this stops at 57.98 s, two frames before the time-out.
  RunFor(58 - 4.84 - 0.02);
  EXPECT_EQ(CountDown(me), "[b]1s[/b]");
  EXPECT_EQ(
      TraceOf("Sound.Drill"),
      (std::vector<std::string>{"Sound.Drill:drill_hit_2", "Sound.Drill:drill_hit", "Sound.Drill:drill_hit",
                                "Sound.Drill:drill_hit", "Sound.Drill:drill_hit"}));
  EXPECT_EQ(me.LaserGunStatus(), PlayerLaserGun::STATU_COUNT_DOWN);
}

TEST_F(LaserGunTest, TimeOutFiresTheLocalGunWhereTheCannonPointsAndLeavesOthersWaiting) {
  RoomPlayer& me = Seat(0, 0);
  RoomPlayer& across = Seat(2, 0);
  Charge(me);
  Charge(across);
  me.RefreshCannonAngle(30);
  Trace().clear();
  // Coarse frames of 0.25 s, 232 of them, end exactly on the 58 s time-out.
  RunFor(58, 0.25);
  // The angle travels in thousandths of a degree, 30 as 30000. Both guns ran out of time, yet only
  // the local one sends a shot.
  EXPECT_EQ(mSocket->mCalls, (std::vector<std::string>{"LaserFire:30000"}));
  EXPECT_EQ(me.LaserGunStatus(), PlayerLaserGun::STATU_LAUNCH);
  EXPECT_EQ(Gun(me).mFireStartAngle, 30);
  EXPECT_EQ(Gun(me).mFireStartPos, me.CannonRootPos());
  EXPECT_EQ(TraceOf("Drill.Fire"), (std::vector<std::string>{"Drill.Fire:0"}));
  EXPECT_EQ(across.LaserGunStatus(), PlayerLaserGun::STATU_WAIT_SERVER_FIRE);
  EXPECT_EQ(CountDown(across), "hidden");
  EXPECT_EQ(Gun(across).m_LaserGunScoreScore->GetText(), "0");

  // Time passing does not end the wait; the server's shot does, turned across the table.
  RunFor(20, 0.25);
  EXPECT_EQ(across.LaserGunStatus(), PlayerLaserGun::STATU_WAIT_SERVER_FIRE);
  CMD_S_LaserGun_Fire fire;
  fire.wChair = 2;
  // 45 degrees as the far seat sees it. Its cannon keeps 45, while the shot is turned by half a
  // circle to 225 for my view.
  fire.iAngle = 45000;
  fire.lBornTime = 123456;
  across.S_LaserGun_Fire(fire);
  EXPECT_EQ(across.LaserGunStatus(), PlayerLaserGun::STATU_LAUNCH);
  EXPECT_FLOAT_EQ(across.CannonAngle(), 45);
  EXPECT_FLOAT_EQ(Gun(across).mFireStartAngle, 225);
  // The start time comes from the message and not from the local clock, which is past 100000 by
  // other amounts.
  EXPECT_EQ(Gun(across).mFireStartTime, 123456);
  EXPECT_EQ(mSocket->mCalls.size(), 1u);  // another seat's shot sends nothing
}

TEST_F(LaserGunTest, ANonFiniteAngleIsFiredAsTheCannonsAngle) {
  // Neither value can be converted to the integer angle of the message; in C++ that conversion is
  // undefined. Seat builds a new seat on each pass, so the gun starts idle again.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    mSocket->mCalls.clear();
    RoomPlayer& me = Seat(0, 0);
    Charge(me);
    // A finite angle other than the default, so the 120000 sent and the 120 of the flight can come
    // only from the cannon.
    me.RefreshCannonAngle(120);
    me.LaserGunShoot({0, 0, 0}, bad, 5);
    EXPECT_EQ(mSocket->mCalls, (std::vector<std::string>{"LaserFire:120000"}));
    EXPECT_EQ(me.LaserGunStatus(), PlayerLaserGun::STATU_LAUNCH);
    mDrill->Launched(0);
    EXPECT_EQ(me.LaserGunStatus(), PlayerLaserGun::STATU_FLY);
    EXPECT_FLOAT_EQ(Gun(me).mBulletStartAngle, 120);
  }
}

TEST_F(LaserGunTest, AFishIsReportedAgainOnlyAfterThreeTenthsOfASecond) {
  RoomPlayer& me = Seat(0, 0);
  ZR_Fish& a = FishAt(5, 1, {0, 500, 0});
  ZR_Fish& b = FishAt(6, 1, {0, 500, 0});
  ZR_Fish& spared = FishAt(7, 2, {0, 500, 0});
  Launch(me, 0);
  Frame();  // from the launch placement to the flight's
  // Drops the shot's own LaserFire call so that the list holds only hits.
  mSocket->mCalls.clear();
  Trace().clear();

  Cover(a, me);
  Frame();
  EXPECT_EQ(mSocket->mCalls, (std::vector<std::string>{"LaserHit:0,5"}));
  // Taken out of the path after each touch, so contact happens in the chosen frames alone.
  Away(a);
  RunFor(0.14);
  Cover(a, me);  // 0.15 s after its hit
  Frame();
  Away(a);
  EXPECT_EQ(mSocket->mCalls.size(), 1u);
  // The wait runs from the reported hit. If the refused touch at 0.15 s had restarted it, only
  // 0.20 s would have passed at the next one and it would be refused too.
  RunFor(0.19);
  Cover(a, me);  // 0.35 s after its hit
  Frame();
  Away(a);
  // One frame after the other fish was reported: the wait is kept for each fish, not for the gun.
  Cover(b, me);  // another fish at once
  Frame();
  Away(b);
  Cover(spared, me);  // one the laser may not kill
  Frame();
  EXPECT_EQ(mSocket->mCalls, (std::vector<std::string>{"LaserHit:0,5", "LaserHit:0,5", "LaserHit:0,6"}));
  EXPECT_EQ(TraceOf("Fish.Attack"),
            (std::vector<std::string>{"Fish.Attack:5", "Fish.Attack:5", "Fish.Attack:6"}));
}

TEST_F(LaserGunTest, TheBulletGivesWayToTheWaitingBombAtTheFirstBounceAfterThreeSeconds) {
  RoomPlayer& me = Seat(0, 0);
  Launch(me, 0);
  PlayerLaserGun& gun = Gun(me);
  ASSERT_TRUE(gun.mBulletModel);
  // The first placement: 5 units ahead of the flight's start, at the template's depth.
  EXPECT_FLOAT_EQ(gun.mBulletModel->GetLocalPosition().z, 7);
  // The flight starts 0.1 s after the shot, so at launch the laser lies 0.1 * 200 = 20 units
  // behind the origin; with the 5 units ahead that gives x -15.
  EXPECT_NEAR(gun.mBulletModel->GetLocalPosition().x, -0.1f * 200 + 5, 0.01f);
  EXPECT_EQ(gun.mBulletModel->GetLocalScale(), (engine::Vector3{2, 2, 2}));
  EXPECT_EQ(TraceOf("Drill.Hit").size(), 1u);  // the launch flash
  Trace().clear();
  // Walls at x = +-127.4444 from x 0 at 200 units/s with a 60 unit lead: bounces at 0.34,
  // 1.61, 2.89 and 4.16 s of the flight, counted from the shot + 0.1 s.
  RunFor(3.05);
  EXPECT_EQ(TraceOf("Drill.Hit").size(), 3u);
  EXPECT_TRUE(gun.mBulletModel->GetActiveSelf());
  EXPECT_TRUE(gun.mBulletModuleFlag);
  EXPECT_TRUE(TraceOf("Drill.WaitingBomb").empty());
  EXPECT_LT(gun.mBulletModel->GetLocalPosition().x, 127.4444f);
  // Now 4.25 s into the flight, past the fourth bounce at 4.16 s, the first one after three
  // seconds. Passing the 3 s mark alone changes nothing.
  RunFor(1.3);
  EXPECT_EQ(TraceOf("Drill.Hit").size(), 4u);
  EXPECT_FALSE(gun.mBulletModel->GetActiveSelf());
  // The colon keeps the WaitingBombEnd entries out of the match.
  EXPECT_EQ(TraceOf("Drill.WaitingBomb:"), (std::vector<std::string>{"Drill.WaitingBomb:0"}));
  const int moves = mDrill->mWaitingMoves;
  RunFor(0.1);
  // 0.1 s is 10 frames, so 10 moves.
  EXPECT_EQ(mDrill->mWaitingMoves, moves + 10);  // it follows the laser every frame
}

TEST_F(LaserGunTest, TheExplosionReportsTheFishAroundAndTheEndFollowsHalfASecondLater) {
  struct Case {
    std::vector<std::uint32_t> around;
    std::vector<std::string> sent;
  };
  // With no fish around, no bomb report is sent, but the end still is. With fish 5 and 6, one
  // report carries both and goes out before the end.
  for (const Case& c : {Case{{}, {"LaserEnd"}}, Case{{5, 6}, {"LaserBomb:0,5 6", "LaserEnd"}}}) {
    SCOPED_TRACE(c.around.size());
    // Removes the fish of the previous pass, whose ids are used again below.
    mFish->mList.clear();
    RoomPlayer& me = Seat(0, 0);
    FishAt(5, 1, {0, 500, 0});
    FishAt(6, 1, {0, 500, 0});
    mFish->mBomb = c.around;
    // Set by hand, so that finding it false later shows that the laser's end cleared it.
    me.mIsSpecialPlaying = true;
    Launch(me, 60);
    mSocket->mCalls.clear();
    Trace().clear();
    // The explosion is due 6 s after the shot, between this check at 5.99 and the next at 6.01.
    RunFor(5.99);
    EXPECT_EQ(me.LaserGunStatus(), PlayerLaserGun::STATU_FLY);
    RunFor(0.02);
    EXPECT_EQ(me.LaserGunStatus(), PlayerLaserGun::STATU_EXPLODED);
    EXPECT_EQ(TraceOf("Drill.Bomb").size(), 1u);
    EXPECT_EQ(TraceOf("Fish.LaserBomb"), (std::vector<std::string>{"Fish.LaserBomb:480"}));
    // At 6.49 s the half second is not over yet; the next step reaches 6.54 s, past the end due at
    // 6.5.
    RunFor(0.48);
    EXPECT_EQ(me.LaserGunStatus(), PlayerLaserGun::STATU_EXPLODED);
    RunFor(0.05);
    EXPECT_EQ(me.LaserGunStatus(), PlayerLaserGun::STATU_IDLE);
    EXPECT_EQ(mSocket->mCalls, c.sent);
    EXPECT_EQ(TraceOf("Turntable"), (std::vector<std::string>{"Turntable:77,0,0,0,1,0"}));
    EXPECT_FALSE(me.mIsSpecialPlaying);
    EXPECT_FALSE(Gun(me).mBulletModel->GetActiveSelf());
    EXPECT_EQ(TraceOf("Drill.WaitingBombEnd"),
              (std::vector<std::string>{"Drill.WaitingBombEnd:0", "Drill.WaitingBombEnd:0"}));

    // The next laser of the seat flies the same model, now on the plane of depth 0.
    const engine::GameObject* model = Gun(me).mBulletModel.Get();
    Launch(me, 0);
    EXPECT_EQ(Gun(me).mBulletModel.Get(), model);
    EXPECT_TRUE(model->GetActiveSelf());
    EXPECT_FLOAT_EQ(model->GetLocalPosition().z, 0);
  }
}

TEST_F(LaserGunTest, AnotherSeatsGunShowsEverythingAndSendsNothing) {
  Seat(0, 0);
  RoomPlayer& other = Seat(3, 0);
  ZR_Fish& a = FishAt(5, 1, {0, 500, 0});
  // Fish are put around the explosion so that the empty list of calls at the end does not come
  // from having nothing to report.
  mFish->mBomb = {5};
  Charge(other);
  // The laser fish at x 10 in the far seat's view lies at x -10 in mine.
  EXPECT_NEAR(mDrill->mStart[3].x, -10, 1e-3);
  EXPECT_NEAR(mDrill->mStart[3].y, 0, 1e-3);
  CMD_S_LaserGun_Fire fire;
  fire.wChair = 3;
  fire.iAngle = 10000;
  fire.lBornTime = ZR_ServerTimeManager::Instance().CurServerTime();
  other.S_LaserGun_Fire(fire);
  mDrill->Launched(3);
  Frame();
  Cover(a, other);
  Frame();
  Away(a);
  EXPECT_EQ(TraceOf("Fish.Attack"), (std::vector<std::string>{"Fish.Attack:5"}));

  CMD_S_LaserGun_Catch catchCmd;
  catchCmd.wChair = 3;
  catchCmd.lCurFishCoin = 5000;
  tagCatchFishData caught;
  caught.dwFishObjID = 5;
  caught.iFishID = 1;
  caught.lReceiveCoin = 300;
  // The same fish is listed twice and both entries count: 300 + 300 = 600, with two kills.
  catchCmd.stCatch = {caught, caught};
  other.S_LaserGun_Catch(catchCmd);
  EXPECT_EQ(TraceOf("Fish.Kill"), (std::vector<std::string>{"Fish.Kill:5,1,0", "Fish.Kill:5,1,0"}));
  EXPECT_EQ(Gun(other).mGettedScore, 600);
  EXPECT_EQ(Gun(other).m_LaserGunScoreScore->GetText(), "600");
  EXPECT_EQ(other.mCurFishCoin, 5000);
  EXPECT_EQ(other.mGoldCacheScore, 600);
  // The coins are the server's 5000 at once, but 600 of them are still in the gold cache, so 4400
  // are shown.
  EXPECT_EQ(other.mShowingScore, 4400);

  // Long enough for the 6 s flight and the half second after the explosion.
  RunFor(6.6);
  EXPECT_EQ(other.LaserGunStatus(), PlayerLaserGun::STATU_IDLE);
  // For another seat's laser the fish around the explosion are not even looked up.
  EXPECT_TRUE(TraceOf("Fish.LaserBomb").empty());
  // The second number is the chair and the fourth the laser's score, the 600 collected above.
  EXPECT_EQ(TraceOf("Turntable"), (std::vector<std::string>{"Turntable:77,3,0,600,1,0"}));
  EXPECT_TRUE(mSocket->mCalls.empty());
}

TEST_F(LaserGunTest, ADrivenRobotSeatShootsAtFiftyFiveAndReportsItsHits) {
  RobotManager& robots = RobotManager::Instance();
  // This client drives the robots, and chair 1 is one of them. That is why the seat reports its
  // shot and hits although it is not mine.
  robots.mMainIsMeFlag = true;
  robots.mIsRobot[1] = true;
  Seat(0, 0);
  RoomPlayer& robot = Seat(1, 0);
  Charge(robot);
  // The frame in which the label changes to 55, since 5 * 0.9667 = 4.833 s.
  RunFor(4.84);
  EXPECT_EQ(CountDown(robot), "[b]55s[/b]");
  EXPECT_EQ(mSocket->mCalls, (std::vector<std::string>{"RobotLaserFire:1,90000"}));
  RunFor(2);
  EXPECT_EQ(mSocket->mCalls.size(), 1u);  // once

  ZR_Fish& a = FishAt(5, 1, {0, 500, 0});
  CMD_S_LaserGun_Fire fire;
  fire.wChair = 1;
  fire.iAngle = 90000;
  fire.lBornTime = ZR_ServerTimeManager::Instance().CurServerTime();
  // The robot's request was only sent; the server's message is what gives the shot its start time
  // and lets the flight begin.
  robot.S_LaserGun_Fire(fire);
  mDrill->Launched(1);
  Frame();
  Cover(a, robot);
  Frame();
  Away(a);
  // Shots and hits of a robot go through their own calls, which carry the chair.
  EXPECT_EQ(mSocket->mCalls, (std::vector<std::string>{"RobotLaserFire:1,90000", "RobotLaserHit:1,5"}));
  RunFor(6.6);
  EXPECT_EQ(robot.LaserGunStatus(), PlayerLaserGun::STATU_IDLE);
  EXPECT_EQ(mSocket->mCalls.size(), 2u);  // the robot's explosion and end are the server's
}

TEST_F(LaserGunTest, TheShippedSeatLayoutsCarryTheCountDownAndScoreLabels) {
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "RoomPlayer" + std::to_string(i) + ".prefab";
    std::ifstream in(std::string(FISH_SOURCE_DIR) + "/assets/builtin/" + name);
    std::stringstream text;
    text << in.rdbuf();
    // Reading an absent asset gives an empty text and no error, so this check is what reports it.
    ASSERT_FALSE(text.str().empty()) << name;
    // Replaces the small layout from SetUp. It has to happen before the seats are made, which is
    // why they are created in a second loop.
    WriteBuiltin(name, text.str());
  }
  for (std::uint16_t chair = 0; chair < 4; ++chair) {
    SCOPED_TRACE(chair);
    RoomPlayer& seat = Seat(chair, 0);
    // CountDown reads the label's text without checking it, so the test must stop here if a layout
    // has none.
    ASSERT_TRUE(Gun(seat).mLaserGunCountDownLessTime && Gun(seat).m_LaserGunScoreScore);
    EXPECT_EQ(CountDown(seat), "hidden");
    Charge(seat);
    EXPECT_EQ(CountDown(seat), "[b]60s[/b]");
    // The count-down and the score are not shown together: the score stays off while the time
    // runs.
    EXPECT_FALSE(Gun(seat).mLaserGunScore->GetActiveSelf());
  }
}

}  // namespace
}  // namespace basetest
