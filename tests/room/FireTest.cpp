// The seat's firing: aim and turn, the gates of a shot and what goes on the wire, the local
// bullet, the echoes, join-sync bullets, the fire box and the fire loop, auto fire and robots.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FireKit.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_SkillConfig.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "fx/HaiDaoChuanEffectManager.h"
#include "fx/InterimManager.h"
#include "minigames/PearlExchangeWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/ZR_BulletManager.h"
#include "roomui/RoomBattleTipsWndController.h"
#include "tasks/NoviceGuideManager.h"
#include "widgets/UIPointer.h"

namespace basetest {
namespace {

// A seat whose laser gun and match shot are recorded.
class FireSeat : public RoomPlayer {
 public:
  using RoomPlayer::RoomPlayer;
  // Scripted through mLaser. The tests use 2 for a gun that shoots on a press and 1 for one that
  // is active but does not shoot.
  int LaserGunStatus() const override { return mLaser; }
  void LaserGunShoot(engine::Vector3, float angle, std::int64_t time) override {
    mLaserAngle = angle;
    Rec("Laser.Shoot:" + std::to_string(time));
  }
  // Returning true without sending keeps mSent empty, so a match shot can be told from a normal
  // one by the trace alone.
  bool MatchFire(bool) override {
    Rec("MatchFire");
    return true;
  }
  void ShowLockLine(engine::Vector3, engine::Vector3, float angle) override {
    // The cast cuts the fraction off: 45.2 is recorded as 45, but 44.99 would be recorded as 44.
    Rec("LockLine.Show:" + std::to_string(static_cast<int>(angle)));
  }
  int mLaser = 0;
  float mLaserAngle = -1;
};

class RecNovice : public NoviceGuideManager {
 public:
  void Fire(bool) override { Rec("Novice.Fire"); }
};
class RecTips : public RoomBattleTipsWndController {
 public:
  void ShowWnd(int groundType, GLOBAL::Callback) override { Rec("Tips.Show:" + std::to_string(groundType)); }
};
class RecPearlExchange : public PearlExchangeWndController {
 public:
  void ShowWnd(GLOBAL::Callback) override { Rec("PearlExchange.Show"); }
};
// Starts out finished because an unfinished effect makes the fire box ignore a press; a test
// clears mFinished to get that refusal.
class RecPirate : public HaiDaoChuanEffectManager {
 public:
  bool IsAllFinished() const override { return mFinished; }
  bool mFinished = true;
};

class FireTest : public RoomBaseTest {
 protected:
  // The recorders go in before a seat exists, so what a seat does on entering already reaches
  // them. The socket starts as Playing and the role's level is 10, which leaves both gates open
  // until a test closes one.
  void SetUp() override {
    RoomBaseTest::SetUp();
    mSocket = &RoomSocketManager::Install<RecRoomSocket>();
    mSocket->SetStatus(RoomSocketManager::EStatus::Playing);
    mFish = &ZR_FishManager::Install<ScriptFish>();
    NoviceGuideManager::Install<RecNovice>();
    RoomBattleTipsWndController::Install<RecTips>();
    PearlExchangeWndController::Install<RecPearlExchange>();
    mPirate = &HaiDaoChuanEffectManager::Install<RecPirate>();
    PutCannonTypes({1, 5});
    for (int i = 1; i <= 4; ++i)
      WriteBuiltin("RoomPlayer" + std::to_string(i) + ".prefab",
                   R"({"name": "Seat", "children": [{"name": "Cannon", "position": [0, -50, 0]},
                     {"name": "FirePanel", "children": [{"name": "FireBox"}]}]})");
    // The two cannon types differ in speed, 100 against 200, so a bullet's speed tells which row
    // it was built from. Their intervals are equal: 100 ms at the least between shots, 300 ms for
    // auto fire.
    std::vector<ZR_CannonTypeConfig> types(2);
    types[0].CannonType = 1;
    types[0].BulletSpeed = 100;
    types[0].MinFireIntervalTime = 100;
    types[0].AutoFireIntervalTime = 300;
    types[0].FireSound = "fire1";
    types[1].CannonType = 5;
    types[1].BulletSpeed = 200;
    types[1].MinFireIntervalTime = 100;
    types[1].AutoFireIntervalTime = 300;
    Put<ZR_CannonTypeConfigManager>(types);
    // Skill 201 serves as the wild skill and brings its own cannon type 5; skill 301 serves as the
    // shadow copy, whose Param of 50 raises the bullet's speed by half.
    std::vector<ZR_SkillConfig> skills(2);
    skills[0].SkillID = 201;
    skills[0].SkillType = 3;
    skills[0].Param = 2;
    skills[0].CannonType = 5;
    skills[1].SkillID = 301;
    skills[1].SkillType = 4;
    skills[1].Param = 50;
    Put<ZR_SkillConfigManager>(skills);
    // With this table level 3 costs 30 coins and level 4 costs 40, the prices the tests count
    // with. Tests that need other prices put their own table over it.
    PutCannonLevels(10);
    PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 10;
    At(50000);
  }
  ZR_GroundCfg Row(int id, int type, int minLevel = 1, int maxLevel = 10, int coinItem = 1) {
    ZR_GroundCfg row = Ground(id, type, minLevel, maxLevel, coinItem);
    // A seat that already has 20 bullets out is refused, so this is the number the bullet gate
    // tests set.
    row.MaxPlayerBullet = 20;
    return row;
  }
  // The seat of chair seated from myChair's view on the ground.
  FireSeat& Seat(std::uint16_t chair, std::uint16_t myChair, const ZR_GroundCfg& ground,
                 std::int64_t coins = 1000, int level = 3, int style = 1) {
    // The ground has to be in play before the seat enters it. The room takes over the seat, and
    // the returned reference is good as long as the room keeps it. The trace is cleared last so
    // that records made on entering do not mix with those of the test; mSent is left alone.
    PlayGround({ground}, myChair);
    auto seat = std::make_unique<FireSeat>(chair);
    FireSeat& ref = *seat;
    Room().mPlayers[chair] = std::move(seat);
    ref.Enter(chair, coins, level, style, 0, "", 0x100 + chair);
    Trace().clear();
    return ref;
  }
  // The ids come in through the server's own record, and shots use them in the order given: after
  // {5, 6} the next shot takes 5.
  void GiveIDs(std::vector<std::uint32_t> ids) {
    CMD_S_BulletID cmd;
    cmd.bAdd = true;
    for (std::size_t i = 0; i < ids.size(); ++i) cmd.dwCache[i] = ids[i];
    ZR_BulletManager::Instance().AddMyBulletIDs(cmd);
  }
  std::vector<std::string> SentNames() const {
    std::vector<std::string> out;
    for (const Sent& s : mSocket->mSent) out.push_back(s.what);
    return out;
  }
  ZR_BulletManager& Bullets() { return ZR_BulletManager::Instance(); }
  RecRoomSocket* mSocket = nullptr;
  ScriptFish* mFish = nullptr;
  RecPirate* mPirate = nullptr;
};

// Angles count counterclockwise from the positive x axis. An end point below the start is clamped
// to the nearer side: (5, -10) gives 0 and (-5, -10) gives 180, with straight down falling to 180.
TEST_F(FireTest, AimAndTurnClamps) {
  struct Aim {
    engine::Vector3 end;
    float angle;
  };
  for (const Aim& a : {Aim{{10, 10, 0}, 45}, Aim{{-10, 0.0001f, 0}, 180}, Aim{{-5, -10, 0}, 180},
                       Aim{{5, -10, 0}, 0}, Aim{{0, -10, 0}, 180}, Aim{{0, 10, 0}, 90}})
    EXPECT_NEAR(RoomPlayer::GetFireAngle({0, 0, 0}, a.end), a.angle, 1e-2f) << a.end.x << "," << a.end.y;

  FireSeat& seat = Seat(0, 0, Row(3, 3));
  struct Turn {
    float asked, shown;
  };
  // The unreachable lower half is split at 270: 269 still snaps back to 180, while 270 goes on to
  // 0. The -5 row shows that a small negative angle ends at 0 as well.
  for (const Turn& t : {Turn{-5, 0}, Turn{45, 45}, Turn{180, 180}, Turn{200, 180}, Turn{269, 180},
                        Turn{270, 0}, Turn{300, 0}}) {
    seat.RefreshCannonAngle(t.asked);
    EXPECT_FLOAT_EQ(seat.CannonAngle(), t.shown) << t.asked;
    EXPECT_NEAR(seat.mCannonModel->GetLocalEulerAngles().z, t.shown, 1e-3f);
  }
  // The last row left the cannon at 0, so 0 is the turn that has to survive the NaN.
  seat.RefreshCannonAngle(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(seat.CannonAngle(), 0);  // a non-finite angle keeps the turn
}

TEST_F(FireTest, AShotGoesOutWithItsFieldsAndFliesAtOnce) {
  FireSeat& seat = Seat(0, 0, Row(3, 3), 1000, 3);
  GiveIDs({0x1001, 0x1002});
  // The wire carries thousandths of a degree with the rest cut off: 45.6789 becomes 45678, which
  // is 0xB26E and goes out low byte first as 6E B2 00 00. The shadow copy id 301 is 0x12D, hence
  // 2D 01 00 00.
  seat.RefreshCannonAngle(45.6789f);
  seat.mSkill_WildID = 0;
  seat.mSkill_ShadowCopySkillID = 301;
  ASSERT_TRUE(seat.Fire(false));
  ASSERT_EQ(SentNames(), (std::vector<std::string>{"Fire"}));
  // id 0x1001, level 3, style 1, angle 45678, no lock, wild 0, shadow copy 301.
  EXPECT_EQ(Hex(mSocket->mSent[0].bytes),
            "01 10 00 00 03 00 00 00 01 00 00 00 6E B2 00 00 00 00 00 00 00 00 00 00 2D 01 00 00");
  // The price is booked before the server answers: 30 coins move into the cache and the shown
  // score drops from 1000 to 970.
  EXPECT_EQ(seat.mBulletCacheScore, 30);
  EXPECT_EQ(seat.mShowingScore, 970);
  EXPECT_EQ(seat.mBulletNum, 1);
  EXPECT_EQ(seat.mFireLastTime, 50000);
  ZR_Bullet* bullet = Bullets().GetBullet(0x1001);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->mBulletFishCoin, 30);
  // The local bullet keeps the full angle. The tolerance of 0.0001 is tighter than the 0.0009 lost
  // on the wire, so a bullet built from the sent 45.678 would fail here.
  EXPECT_NEAR(bullet->mAngle, 45.6789f, 1e-4f);
  EXPECT_FLOAT_EQ(bullet->mSpeed, 150);  // shadow copy: (50 + 100) x 100 / 100
  EXPECT_EQ(bullet->mProduceTime, 50000);
  EXPECT_EQ(Bullets().GetBulletID(), 0x1002u);  // the id left the cache
}

// Starts each round from a state in which the shot would go out, then breaks one condition. A
// refused shot must leave coins, bullet count and level as they were and put no bullet on the
// table.
TEST_F(FireTest, GatesRefuseInOrderAndChangeOnlyTheAim) {
  struct Case {
    const char* what;
    std::function<void(FireSeat&)> setup;
  };
  const std::vector<Case> cases = {
      {"socket not playing", [this](FireSeat&) { mSocket->SetStatus(RoomSocketManager::EStatus::Sitted); }},
      {"too many bullets", [](FireSeat& s) { s.mBulletNum = 20; }},
      {"level locked", [](FireSeat&) { PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 2; }},
      {"no bullet id", [](FireSeat&) { ZR_BulletManager::Instance().mMyBulletIDs.clear(); }},
      {"not affordable", [](FireSeat& s) { s.mShowingScore = 5; }},
      {"send failed", [this](FireSeat&) { mSocket->mAnswer = false; }},
  };
  for (const Case& c : cases) {
    FireSeat& seat = Seat(0, 0, Row(3, 3), 1000, 3);
    // The socket, the player data and the bullet list are shared between rounds, so what the
    // previous case broke is put right here, before the next setup runs.
    mSocket->SetStatus(RoomSocketManager::EStatus::Playing);
    mSocket->mAnswer = true;
    mSocket->mSent.clear();
    PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 10;
    Bullets().DestroyAllBullet();
    GiveIDs({7});
    c.setup(seat);
    // Read after the setup, because two of the setups change these very values; the comparison is
    // about what Fire does, not what the case prepared.
    const std::int64_t shown = seat.mShowingScore;
    const std::int64_t bullets = seat.mBulletNum;
    EXPECT_FALSE(seat.Fire(false)) << c.what;
    EXPECT_EQ(seat.mBulletCacheScore, 0) << c.what;
    EXPECT_EQ(seat.mShowingScore, shown) << c.what;
    EXPECT_EQ(seat.mBulletNum, bullets) << c.what;
    EXPECT_EQ(seat.mCannonLv, 3) << c.what;
    EXPECT_EQ(Bullets().GetBullet(7), nullptr) << c.what;
    // The recording socket stores a request before it answers false, so the failed send leaves one
    // entry. Going through std::string compares the text; comparing the bare pointers would not.
    if (std::string(c.what) != "send failed") {
      EXPECT_TRUE(mSocket->mSent.empty()) << c.what;
    }
  }
}

// Level 2 costs 100 and the seat has 50, so it falls to level 1 at 10 coins and fires there. The
// level request has to go out ahead of the shot, since the shot already names the new level.
TEST_F(FireTest, AShortSeatStepsItsLevelDown) {
  std::vector<ZR_CannonLevelConfig> levels(2);
  levels[0].CannonLv = 1;
  levels[0].Coin = 10;
  levels[1].CannonLv = 2;
  levels[1].Coin = 100;
  Put<ZR_CannonLevelConfigManager>(levels);
  FireSeat& seat = Seat(0, 0, Row(3, 3, 1, 2), 50, 2);
  GiveIDs({9});
  ASSERT_TRUE(seat.Fire(false));
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"CannonLevel", "Fire"}));
  EXPECT_EQ(Hex(mSocket->mSent[0].bytes), "01 00 00 00");
  EXPECT_EQ(seat.mCannonLv, 1);
  EXPECT_EQ(seat.mBulletCacheScore, 10);
  // The payload opens with the 4-byte bullet id, so index 4 is the lowest byte of the level.
  EXPECT_EQ(mSocket->mSent[1].bytes[4], 1);  // the shot is fired at the new level
}

TEST_F(FireTest, AHeldIdIsRefusedThenTheNextIdFires) {
  FireSeat& seat = Seat(0, 0, Row(3, 3), 1000, 3);
  // The server hands out an id whose bullet still flies.
  Bullets().Fire(0, 5, 30, 90, 0, 50000, 100, {}, {}, 1);
  GiveIDs({5, 6});
  // Id 5 is at the front but belongs to a flying bullet. The shot is dropped before anything is
  // sent or booked, and the id is used up, otherwise every later shot would meet it again.
  EXPECT_FALSE(seat.Fire(false));
  EXPECT_TRUE(mSocket->mSent.empty());
  EXPECT_EQ(seat.mBulletCacheScore, 0);
  // Looking at the next id does not take it: the shot below still goes out with 6.
  EXPECT_EQ(Bullets().GetBulletID(), 6u);  // the held id left the cache
  ASSERT_TRUE(seat.Fire(false));
  EXPECT_EQ(Hex(mSocket->mSent[0].bytes).substr(0, 11), "06 00 00 00");
  EXPECT_NE(Bullets().GetBullet(6), nullptr);
}

TEST_F(FireTest, WildSkillMultipliesTheCostAndTheEcho) {
  std::vector<ZR_CannonLevelConfig> levels(1);
  levels[0].CannonLv = 1;
  levels[0].Coin = 100;
  Put<ZR_CannonLevelConfigManager>(levels);
  FireSeat& me = Seat(0, 0, Row(3, 3, 1, 1), 1000, 1);
  me.mSkill_WildID = 201;
  GiveIDs({3});
  ASSERT_TRUE(me.Fire(false));
  // The level's price of 100 is tripled by the wild skill, so one shot books 300.
  EXPECT_EQ(me.mBulletCacheScore, 300);

  // The own echo takes the echo coin out of the cache and sets the item store.
  CMD_S_Fire echo;
  echo.wChair = 0;
  echo.lCurFishCoin = 700;
  echo.iCannonLevel = 1;
  echo.iWildSkillID = 201;
  // The echo settles the shot: its 300 leave the cache, and the shown score stays at 700, now
  // backed by the server's amount.
  me.Fire(echo);
  EXPECT_EQ(me.mBulletCacheScore, 0);
  EXPECT_EQ(me.mShowingScore, 700);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 700);
  EXPECT_EQ(Bullets().mPlayerBulletList.size(), 1u);  // no second bullet

  FireSeat& other = Seat(1, 0, Row(3, 3, 1, 1), 1000, 1);
  // The record is reused, so it still carries the 700 coins, level 1 and wild skill 201 from the
  // first echo.
  echo.wChair = 1;
  echo.dwBulletObjID = 44;
  echo.iAngle = 120000;
  echo.dwLockFishObjID = 0;
  echo.iBaseStyle = 1;
  // For another seat the cache is emptied outright. Subtracting the echo's price of 300 from 50
  // would leave -250 here.
  other.mBulletCacheScore = 50;
  other.Fire(echo);
  EXPECT_EQ(other.mBulletCacheScore, 0);
  EXPECT_EQ(other.mCurFishCoin, 700);
  // The record's 120000 thousandths are 120 degrees, and chair 1 is seen from chair 0 without a
  // turn.
  EXPECT_FLOAT_EQ(other.CannonAngle(), 120);
  ZR_Bullet* bullet = Bullets().GetBullet(44);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->mBulletFishCoin, 300);
  EXPECT_EQ(bullet->mCannonType, 5);  // the wild skill's cannon
  EXPECT_FLOAT_EQ(bullet->mAngle, 120);
}

TEST_F(FireTest, AnotherSeatsUnknownStyleFallsBackOnItsCannon) {
  // The seat enters with style 5, so the fallback shows in the bullet as cannon type 5 and its
  // speed of 200.
  FireSeat& other = Seat(2, 0, Row(3, 3), 1000, 3, 5);
  CMD_S_Fire echo;
  echo.wChair = 2;
  echo.lCurFishCoin = 990;
  echo.dwBulletObjID = 12;
  echo.iCannonLevel = 3;
  echo.iBaseStyle = 999;
  echo.iAngle = 30000;
  echo.dwLockFishObjID = 77;
  // The fish has to be there before the echo comes in, so that the lock finds a fish for id 77.
  mFish->Add(77, 1, {10, 10, 0});
  other.Fire(echo);
  ZR_Bullet* bullet = Bullets().GetBullet(12);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->mCannonType, 5);
  EXPECT_FLOAT_EQ(bullet->mSpeed, 200);
  // 30000 on the wire is 30 degrees; chair 2 sits opposite chair 0, which adds 180 and gives 210.
  EXPECT_FLOAT_EQ(bullet->mAngle, 210);  // across the table
  EXPECT_EQ(other.mLockingFishID, 77u);  // the seat locks the record's fish
  EXPECT_TRUE(other.mLockingFlag);
}

TEST_F(FireTest, JoinSyncBulletsFlyFromTheirBirth) {
  FireSeat& other = Seat(1, 0, Row(3, 3), 1000, 3);
  CMD_S_Fire record;
  record.wChair = 1;
  record.dwBulletObjID = 31;
  record.iCannonLevel = 4;
  record.iBaseStyle = 1;
  record.iAngle = 90000;
  record.lBornTime = 49500;
  other.SyncFire(record);
  ZR_Bullet* bullet = Bullets().GetBullet(31);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->mBulletFishCoin, 40);
  EXPECT_EQ(bullet->mProduceTime, 49500);
  // Born at 49500 with the clock at 50000, the bullet has flown half a second at speed 100. Its
  // angle is 90, so the whole 50 units go into y.
  EXPECT_NEAR(bullet->CurrentPos().y - bullet->mStartPos.y, 50, 1e-2f);
  EXPECT_EQ(other.mCurFishCoin, 1000);  // no coins move
  FireSeat& me = Seat(0, 0, Row(3, 3), 1000, 3);
  // Chair 0 is the viewer's own chair, and that alone makes SyncFire leave the record aside.
  record.wChair = 0;
  record.dwBulletObjID = 32;
  me.SyncFire(record);  // own bullets are not replayed
  EXPECT_EQ(Bullets().GetBullet(32), nullptr);
}

// Ten ids and 100000 coins are more than the six shots need, so the timing alone decides when a
// shot goes out.
TEST_F(FireTest, HoldingTheFireBoxFiresEveryAutoInterval) {
  FireSeat& seat = Seat(0, 0, Row(3, 3), 100000, 3);
  GiveIDs({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  seat.OnPressFireBox(true);
  EXPECT_EQ(SentNames().size(), 1u);  // the press fires at once
  std::int64_t t = 50000;
  for (int i = 0; i < 12; ++i) {  // 600 ms in steps of 50
    t += 50;
    At(t);
    // The loop reads the room clock, so the clock moves first. The press fired at 50000, and the
    // steps at 50300 and 50600 are the ones that reach the 300 ms interval.
    seat.UpdateFire();
  }
  EXPECT_EQ(SentNames().size(), 3u);  // at 300 and 600
  seat.OnPressFireBox(false);
  for (int i = 0; i < 12; ++i) {
    t += 50;
    At(t);
    seat.UpdateFire();
  }
  EXPECT_EQ(SentNames().size(), 3u);

  // With shadow copy the hold fires every minimum interval.
  seat.mSkill_ShadowCopyStatu = 1;
  // The clock stands at 51200, 600 ms after the last shot, so the press fires at once. The minimum
  // interval then lets shots go at 51300 and 51400, which makes three more and six in all.
  seat.OnPressFireBox(true);
  for (int i = 0; i < 4; ++i) {
    t += 50;
    At(t);
    seat.UpdateFire();
  }
  EXPECT_EQ(SentNames().size(), 6u);  // the press, then every 100 ms
}

TEST_F(FireTest, ATapFiresAtMostOncePerMinimumInterval) {
  FireSeat& seat = Seat(0, 0, Row(3, 3), 100000, 3);
  GiveIDs({1, 2, 3});
  seat.OnPressFireBox(true);
  seat.OnPressFireBox(false);
  // 50 ms after the first shot a new tap is still too early. At 50100 exactly 100 ms have passed
  // and the shot goes out, so the bound is inclusive.
  At(50050);
  seat.OnPressFireBox(true);
  seat.OnPressFireBox(false);
  EXPECT_EQ(SentNames().size(), 1u);
  At(50100);
  seat.OnPressFireBox(true);
  EXPECT_EQ(SentNames().size(), 2u);
}

TEST_F(FireTest, FireBoxRefusals) {
  FireSeat& seat = Seat(0, 0, Row(3, 3), 1000, 3);
  GiveIDs({1});
  mPirate->mFinished = false;
  // While the effect runs the press is swallowed whole: no window, no shot and no other trace.
  seat.OnPressFireBox(true);
  EXPECT_TRUE(Trace().empty());
  mPirate->mFinished = true;

  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 2;
  seat.mAutoFireFlag = true;
  // A press with a locked level also switches auto fire off and does not start a hold, so the loop
  // cannot go on firing a level the role lacks. The tip is shown for the ground's type, 3.
  seat.OnPressFireBox(true);
  EXPECT_FALSE(seat.mAutoFireFlag);
  EXPECT_FALSE(seat.mFireFlag);
  EXPECT_EQ(TraceOf("Tips"), (std::vector<std::string>{"Tips.Show:3"}));
  EXPECT_TRUE(mSocket->mSent.empty());
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 10;

  // Broke: the chain runs and the gates refuse the shot.
  seat.mShowingScore = 5;
  // The level is restored and an id is waiting, so the 5 coins are the only thing left to refuse
  // the shot.
  seat.OnPressFireBox(true);
  EXPECT_EQ(TraceOf("ChargeGift"), (std::vector<std::string>{"ChargeGift.Show"}));
  EXPECT_TRUE(mSocket->mSent.empty());
}

TEST_F(FireTest, ALaserTouchOnTheCannonShootsWhereTheCannonPoints) {
  FireSeat& seat = Seat(0, 0, Row(3, 3), 1000, 3);
  seat.mLaser = 2;
  // A touch right on the cannon has no direction to take an angle from. 60 is set beforehand so
  // that a kept cannon angle can be recognised.
  seat.RefreshCannonAngle(60);
  // No cameras: the touch is the cannon's own point.
  const engine::Vector3 at = seat.mCannonModel->GetPosition();
  widgets::UIPointer::Move({at.x, at.y});
  seat.OnPressFireBox(true);
  ASSERT_EQ(TraceOf("Laser"), (std::vector<std::string>{"Laser.Shoot:50000"}));
  EXPECT_TRUE(std::isfinite(seat.mLaserAngle));
  EXPECT_FLOAT_EQ(seat.mLaserAngle, seat.CannonAngle());
  EXPECT_FALSE(seat.mFireFlag);
  EXPECT_TRUE(mSocket->mSent.empty());

  // 10 to the left and 10 up from the cannon is 135 degrees, this time taken from the touch
  // itself.
  widgets::UIPointer::Move({at.x - 10, at.y + 10});
  seat.OnPressFireBox(true);
  EXPECT_NEAR(seat.mLaserAngle, 135, 1e-3f);
  seat.mLaser = 1;  // the laser gun active but not waiting: nothing
  // The two shots above are still in the trace and would hide that this press adds none.
  Trace().clear();
  seat.OnPressFireBox(true);
  EXPECT_TRUE(TraceOf("Laser").empty());
}

TEST_F(FireTest, FireLoopRows) {
  FireSeat& seat = Seat(0, 0, Row(0, 0), 100000, 3);
  GiveIDs({1, 2, 3, 4});
  mFish->Add(60, 1, {10, 20, 0});
  mFish->mLockChoice = 60;
  // Novice ground, lock skill without shadow copy: the guide's fire step.
  seat.mSkill_AutoLockStatu = 1;
  // Each clock step in this test is a full second, well over the 300 ms interval, so a pass
  // without a shot is not caused by timing.
  At(51000);
  seat.UpdateFire();
  EXPECT_EQ(seat.mLockingFishID, 60u);
  EXPECT_EQ(TraceOf("Novice"), (std::vector<std::string>{"Novice.Fire"}));
  EXPECT_TRUE(mSocket->mSent.empty());

  // While costing nothing happens.
  seat.mIsCosting = true;
  // Only the trace is cleared; the lock skill is still on, so costing is what stops this pass.
  Trace().clear();
  At(52000);
  seat.UpdateFire();
  EXPECT_TRUE(Trace().empty());
  seat.mIsCosting = false;

  // The wild skill fires at its lock target.
  seat.mSkill_AutoLockStatu = 0;
  seat.mSkill_WildStatu = 1;
  // The clock is still at 52000. The pass blocked by costing did not use up the interval, so this
  // one may fire right away.
  seat.UpdateFire();
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"Fire"}));
  // Id, level, style and angle fill 16 bytes, so the lock field starts at character 16 x 3 = 48.
  // Fish 60 is 0x3C.
  EXPECT_EQ(Hex(mSocket->mSent[0].bytes).substr(48, 11), "3C 00 00 00");  // locked fish 60

  // The fish tide releases the lock and nothing fires.
  InterimManager::Instance().mIsShow = true;
  At(53000);
  // The wild skill and its target are still set and would fire again; the tide has to win over
  // both.
  seat.UpdateFire();
  EXPECT_FALSE(seat.mLockingFlag);
  EXPECT_EQ(SentNames().size(), 1u);
  // The flag sits in a shared manager, so it is put back instead of being left on.
  InterimManager::Instance().mIsShow = false;
}

// Three ways lead to a shot here: the press, auto fire at 51000 and the wild skill at 52000. On a
// match ground all three must end in MatchFire and none in a room request.
TEST_F(FireTest, MatchGroundsUseTheMatchShot) {
  FireSeat& seat = Seat(0, 0, Row(120, 100, 1, 1), 1000, 1);
  GiveIDs({1});
  seat.mMatchCoin = 100;
  seat.OnPressFireBox(true);
  EXPECT_EQ(TraceOf("MatchFire"), (std::vector<std::string>{"MatchFire"}));
  seat.mAutoFireFlag = true;
  // Letting go of the box ends the hold but not auto fire, so the next pass still shoots.
  seat.OnPressFireBox(false);
  At(51000);
  seat.UpdateFire();
  seat.mSkill_WildStatu = 1;
  mFish->Add(60, 1, {10, 20, 0});
  mFish->mLockChoice = 60;
  At(52000);
  seat.UpdateFire();
  EXPECT_EQ(TraceOf("MatchFire").size(), 3u);  // the wild row too
  EXPECT_TRUE(mSocket->mSent.empty());
}

// This ground pays with item 3, so the pearl cannon level counts as the unlocked level and an
// empty score opens the pearl exchange.
TEST_F(FireTest, AutoFireSwitch) {
  FireSeat& seat = Seat(0, 0, Row(21, 21, 1, 10, 3), 1000, 3);
  PlayerDataGLOBAL::mPlayerData->mRolePearlCannonLevel.iLevel = 10;
  seat.SetAutoFireFlag(true);
  EXPECT_TRUE(seat.mAutoFireFlag);
  seat.mShowingScore = 0;
  // Switching on without coins does more than refuse: it also clears the flag that was set before.
  seat.SetAutoFireFlag(true);
  EXPECT_FALSE(seat.mAutoFireFlag);
  EXPECT_EQ(TraceOf("PearlExchange"), (std::vector<std::string>{"PearlExchange.Show"}));
  PlayerDataGLOBAL::mPlayerData->mRolePearlCannonLevel.iLevel = 1;
  // The score is still 0, yet the tip for the locked level is shown: the role has level 1 and the
  // seat stands at 3.
  seat.SetAutoFireFlag(true);
  EXPECT_EQ(TraceOf("Tips"), (std::vector<std::string>{"Tips.Show:21"}));
}

TEST_F(FireTest, LockTargetFollowsTheFishAndLetsGo) {
  FireSeat& me = Seat(0, 0, Row(3, 3), 1000, 3);
  const engine::Vector3 cannon = me.mCannonModel->GetPosition();
  // Placed 10 right and 10 above the cannon, so that the turn towards it is 45 degrees.
  mFish->Add(70, 1, cannon + engine::Vector3{10, 10, 0});
  me.mFireFlag = true;
  // Locking ends a running hold, turns the cannon to the fish and draws the line at the same
  // angle.
  me.SetLockingFishID(70);
  EXPECT_FALSE(me.mFireFlag);
  EXPECT_TRUE(me.mLockingFlag);
  EXPECT_NEAR(me.CannonAngle(), 45, 1e-3f);
  EXPECT_EQ(TraceOf("LockLine"), (std::vector<std::string>{"LockLine.Show:45"}));
  // Without the lock or wild skill the refresh lets go.
  me.UpdateLockEffect();
  EXPECT_FALSE(me.mLockingFlag);
  EXPECT_EQ(me.mLockingFishID, RoomPlayer::NO_FISH);
  me.mSkill_AutoLockStatu = 1;
  me.SetLockingFishID(70);
  // The fish stays in the manager and can still be looked up, and the lock skill is on, so its
  // Dead state alone must release the lock.
  mFish->GetFish(70)->mFishStatu = ZR_EFishStatu::Dead;
  me.UpdateLockEffect();
  EXPECT_FALSE(me.mLockingFlag);
}

TEST_F(FireTest, RobotShots) {
  std::vector<ZR_CannonLevelConfig> levels(2);
  levels[0].CannonLv = 1;
  levels[0].Coin = 10;
  levels[1].CannonLv = 2;
  levels[1].Coin = 100;
  Put<ZR_CannonLevelConfigManager>(levels);
  FireSeat& robot = Seat(2, 0, Row(3, 3, 1, 2), 50, 2);
  robot.mBaseStyle = 1;
  // With 50 coins the robot cannot pay the 100 of level 2, so a request for level 1 goes out
  // before the shot. The infinite angle is replaced by the cannon's own 90 degrees.
  EXPECT_TRUE(robot.RobotFire(std::numeric_limits<float>::infinity()));
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"RobotCannonLevel", "RobotFire"}));
  // The chair takes two bytes and the level four. The shot below has no level or bullet id in it;
  // its angle 90000 is 0x15F90, sent as 90 5F 01 00.
  EXPECT_EQ(Hex(mSocket->mSent[0].bytes), "02 00 01 00 00 00");
  // chair 2, style 1, the cannon's own angle for a non-finite one (90), no lock, no skills.
  EXPECT_EQ(Hex(mSocket->mSent[1].bytes),
            "02 00 01 00 00 00 90 5F 01 00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(robot.mCannonLv, 2);  // the seat's own level stays
  EXPECT_EQ(robot.mBulletNum, 1);
  robot.mBulletNum = 20;
  EXPECT_FALSE(robot.RobotFire(30));
  robot.mBulletNum = 0;
  robot.mShowingScore = 5;
  EXPECT_FALSE(robot.RobotFire(30));
  mSocket->mAnswer = false;
  // 50 coins pay for level 1 again, so the refusal now comes from the socket. The bullet count
  // stays at 0 because it rises only for a shot that was sent.
  robot.mShowingScore = 50;
  EXPECT_FALSE(robot.RobotFire(30));
  EXPECT_EQ(robot.mBulletNum, 0);
}

TEST_F(FireTest, TappingAFishWithTheLockSkill) {
  std::vector<ZR_FishCfg> rows(2);
  rows[0].FishID = 1;  // lock level 0
  rows[1].FishID = 2;
  rows[1].LockLevel = 1;
  Put<ZR_FishCfgManager>(rows);
  FireSeat& me = Seat(0, 0, Row(3, 3), 1000, 3);
  engine::GameObject& camObj = engine::GameObject::Create("FishCamera");
  camObj.SetPosition({0, 0, -100});
  engine::Camera& cam = camObj.AddComponent<engine::Camera>();
  // Half the view's height is 70 units, so the fish at y 20 and 40 are inside it. The taps go from
  // world to screen through this same camera, which lets the touch find its way back to the fish.
  cam.mOrthographic = true;
  cam.mOrthographicSize = 70;
  cam.mNearClipPlane = 0.1f;
  Room().fishCamera(&cam);
  auto fishAt = [&](std::uint32_t id, int fishID, engine::Vector3 pos) {
    ZR_Fish& fish = mFish->Add(id, fishID, pos);
    // The boxes are 6 wide and the fish stand more than 40 apart, so a tap on one cannot hit
    // another.
    fish.mModel->AddComponent<engine::BoxCollider>().SetSize({6, 6, 6});
    fish.mModel->SetTag("Fish");
  };
  fishAt(70, 1, {-40, 20, 0});
  fishAt(71, 2, {40, 20, 0});
  fishAt(72, 1, {0, 40, 0});
  auto tap = [&](engine::Vector3 world) {
    const engine::Vector3 screen = cam.WorldToScreenPoint(world);
    widgets::UIPointer::Move({screen.x, screen.y});
    me.OnPressFireBox(true);
  };
  me.mSkill_AutoLockStatu = 1;
  tap({-40, 20, 0});  // nothing locked yet: any fish
  EXPECT_EQ(me.mLockingFishID, 70u);
  tap({0, 40, 0});  // lock level 0 while another is locked: the old lock stays
  EXPECT_EQ(me.mLockingFishID, 70u);
  tap({40, 20, 0});  // a lockable fish takes over
  EXPECT_EQ(me.mLockingFishID, 71u);
  EXPECT_TRUE(mSocket->mSent.empty());       // a tap with the skill never fires by itself
  // Setting the last shot back by the auto interval, to 49700, makes the 300 ms already over at
  // 50000.
  EXPECT_EQ(me.mFireLastTime, 50000 - 300);  // the loop shoots on its next pass
}

TEST_F(FireTest, NoviceGuideShot) {
  FireSeat& me = Seat(0, 0, Row(0, 0), 1000, 3);
  // This state would stop a normal Fire, and no ids were handed out either: the guide's shot takes
  // its id, 88, from the caller.
  mSocket->SetStatus(RoomSocketManager::EStatus::Sitted);  // no socket state asked
  EXPECT_TRUE(me.FireForNoviceGuide(88, false));
  EXPECT_TRUE(mSocket->mSent.empty());  // filled but not sent
  EXPECT_EQ(me.mBulletCacheScore, 30);
  EXPECT_EQ(me.mShowingScore, 970);
  EXPECT_NE(Bullets().GetBullet(88), nullptr);
  // The coin gate still holds for the guide: with nothing to pay with, the shot is refused.
  me.mShowingScore = 0;
  EXPECT_FALSE(me.FireForNoviceGuide(89, false));
}

}  // namespace
}  // namespace basetest
