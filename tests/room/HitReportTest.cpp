// The room base's bullet-fish test and hit reports: plain, area-bomb and same-kind hits, a fish
// gone, another seat's bullet, robot seats with mirrored positions and the produce-time gate.

#include <gtest/gtest.h>

#include "FireKit.h"
#include "tables/ZR_FishCfg.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "fx/InterimManager.h"
#include "room/RobotManager.h"
#include "room/ZR_BulletManager.h"

namespace basetest {
namespace {

class HitReportTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    mSocket = &RoomSocketManager::Install<RecRoomSocket>();
    mFish = &ZR_FishManager::Install<ScriptFish>();
    std::vector<ZR_FishCfg> rows(5);
    rows[0].FishID = 1;  // plain
    rows[1].FishID = 2;  // area bomb, radius 5
    rows[1].SpecialPlay = 7;
    rows[1].SpecialPlayParam = 5;
    rows[2].FishID = 3;  // same-kind bomb, kind 4
    rows[2].SpecialPlay = 8;
    rows[2].SpecialPlayParam = 4;
    rows[3].FishID = 4;  // area bomb of radius 0
    rows[3].SpecialPlay = 7;
    rows[4].FishID = 5;  // kind bomb of kind 0
    rows[4].SpecialPlay = 8;
    Put<ZR_FishCfgManager>(rows);
    PlayGround({Ground(3, 3)}, 0);
    At(20000);
    mFish->Add(77, 1, {1.234f, -2.345f, 0.5f});
    mFish->Add(78, 1, {1, 2, 3});
    mFish->Add(79, 1, {-4, 5, -6});
  }
  ZR_Bullet Bullet(std::uint16_t chair, std::uint32_t id = 10, std::int64_t produced = 20000) {
    ZR_Bullet b;
    b.mChair = chair;
    b.mBulletObjID = id;
    b.mProduceTime = produced;
    return b;
  }
  void DriveRobot(std::uint16_t chair, std::int64_t mainSince) {
    RobotManager& robots = RobotManager::Instance();
    robots.mMainIsMeFlag = true;
    robots.mIsRobot[chair] = true;
    robots.mMainServerTime = mainSince;
  }
  std::string SentHex(std::size_t i) {
    return i < mSocket->mSent.size() ? Hex(mSocket->mSent[i].bytes) : "-";
  }
  RecRoomSocket* mSocket = nullptr;
  ScriptFish* mFish = nullptr;
};

// Fish 77 at (1.234, -2.345, 0.5): x 100 truncated is (123, -234, 50).
const char* kHit77 = "4D 00 00 00 7B 00 00 00 16 FF FF FF 32 00 00 00";
const char* kHit78 = "4E 00 00 00 64 00 00 00 C8 00 00 00 2C 01 00 00";
const char* kHit79 = "4F 00 00 00 70 FE FF FF F4 01 00 00 A8 FD FF FF";

TEST_F(HitReportTest, PlainHitOfTheOwnSeat) {
  Room().mPlayers[0]->mBulletNum = 3;
  ZR_Bullet b = Bullet(0);
  Room().C_Hit_Fish(b, 77);
  EXPECT_EQ(TraceOf("Fish.Attack"), (std::vector<std::string>{"Fish.Attack:77"}));
  ASSERT_EQ(mSocket->mSent.size(), 1u);
  EXPECT_EQ(mSocket->mSent[0].what, "HitFish");
  EXPECT_EQ(SentHex(0), std::string("0A 00 00 00 ") + kHit77);
  EXPECT_EQ(Room().mPlayers[0]->mBulletNum, 2);
  Room().mPlayers[0]->mBulletNum = 0;
  Room().C_Hit_Fish(b, 77);
  EXPECT_EQ(Room().mPlayers[0]->mBulletNum, 0);  // never below 0
}

TEST_F(HitReportTest, BombAndKindRouting) {
  struct Case {
    int fishID;
    std::vector<std::uint32_t> others;
    const char* record;
    const char* search;
    std::string bytes;
  };
  const std::string head = std::string("0A 00 00 00 ") + kHit77;
  const std::vector<Case> cases = {
      {2, {79, 78}, "HitBomb", "Fish.BombOthers:77,5", head + " " + kHit79 + " " + kHit78},
      {2, {}, "HitBomb", "Fish.BombOthers:77,5", head},  // no other fish: no tail
      {3, {78}, "HitBomb", "Fish.KindOthers:77,4", head + " " + kHit78},
      {4, {78}, "HitFish", nullptr, head},  // radius 0: a plain hit
      {5, {78}, "HitFish", nullptr, head},  // kind 0: a plain hit
      {9, {78}, "HitFish", nullptr, head},  // no fish row: logged, a plain hit
  };
  for (const Case& c : cases) {
    mSocket->mSent.clear();
    Trace().clear();
    mFish->GetFish(77)->mFishID = c.fishID;
    mFish->mOthers = c.others;
    ZR_Bullet b = Bullet(0);
    Room().C_Hit_Fish(b, 77);
    ASSERT_EQ(mSocket->mSent.size(), 1u) << c.fishID;
    EXPECT_EQ(mSocket->mSent[0].what, c.record) << c.fishID;
    EXPECT_EQ(SentHex(0), c.bytes) << c.fishID;
    if (c.search) {
      EXPECT_EQ(TraceOf("Fish.").back(), c.search) << c.fishID;
    }
  }
}

TEST_F(HitReportTest, AFishGoneOrAnotherSeatSendsNothing) {
  ZR_Bullet mine = Bullet(0);
  Room().C_Hit_Fish(mine, 500);
  EXPECT_TRUE(Trace().empty());
  EXPECT_TRUE(mSocket->mSent.empty());

  Room().mPlayers[1]->mBulletNum = 4;
  ZR_Bullet other = Bullet(1);
  Room().C_Hit_Fish(other, 77);
  EXPECT_EQ(TraceOf("Fish.Attack"), (std::vector<std::string>{"Fish.Attack:77"}));  // the hit still shows
  EXPECT_EQ(Room().mPlayers[1]->mBulletNum, 0);
  EXPECT_TRUE(mSocket->mSent.empty());
}

TEST_F(HitReportTest, RobotSeatsMirrorAcrossTheTableAndWaitForTheirMainChair) {
  DriveRobot(2, 15000);
  DriveRobot(1, 15000);
  // Chair 2 sits across from chair 0: positions are mirrored.
  ZR_Bullet across = Bullet(2, 11);
  Room().C_Hit_Fish(across, 77);
  ASSERT_EQ(mSocket->mSent.size(), 1u);
  EXPECT_EQ(mSocket->mSent[0].what, "RobotHitFish");
  EXPECT_EQ(SentHex(0), "02 00 0B 00 00 00 4D 00 00 00 85 FF FF FF EA 00 00 00 32 00 00 00");
  // Chair 1 on my side: as I see it. A bomb's other fish are mirrored the same way.
  mFish->GetFish(77)->mFishID = 2;
  mFish->mOthers = {78};
  ZR_Bullet beside = Bullet(1, 12);
  Room().C_Hit_Fish(beside, 77);
  EXPECT_EQ(mSocket->mSent[1].what, "RobotHitBomb");
  EXPECT_EQ(SentHex(1), std::string("01 00 0C 00 00 00 ") + kHit77 + " " + kHit78);
  ZR_Bullet acrossBomb = Bullet(2, 13);
  Room().C_Hit_Fish(acrossBomb, 77);
  EXPECT_EQ(SentHex(2),
            "02 00 0D 00 00 00 4D 00 00 00 85 FF FF FF EA 00 00 00 32 00 00 00 "
            "4E 00 00 00 9C FF FF FF 38 FF FF FF 2C 01 00 00");
  EXPECT_EQ(TraceOf("Fish.BombOthers").back(), "Fish.BombOthers:77,5");  // searched as I see it

  // A robot bullet fired before this client became the main chair is not reported.
  mSocket->mSent.clear();
  Room().mPlayers[2]->mBulletNum = 2;
  ZR_Bullet old = Bullet(2, 14, 14999);
  Room().C_Hit_Fish(old, 77);
  EXPECT_TRUE(mSocket->mSent.empty());
  EXPECT_EQ(Room().mPlayers[2]->mBulletNum, 1);
  ZR_Bullet fresh = Bullet(2, 15, 15000);
  Room().C_Hit_Fish(fresh, 77);
  EXPECT_EQ(mSocket->mSent.size(), 1u);
}

TEST_F(HitReportTest, TheMainChairChangeStampsTheClock) {
  RobotManager::Install<RobotManager>();
  RobotManager& robots = RobotManager::Instance();
  CMD_S_Main main;
  main.wMainChair = 0;
  At(33000);
  robots.OnMainChair(main);
  EXPECT_TRUE(robots.mMainIsMeFlag);
  EXPECT_EQ(robots.mMainServerTime, 33000);
  At(34000);
  robots.OnMainChair(main);  // the same chair again: no change
  EXPECT_EQ(robots.mMainServerTime, 33000);
  main.wMainChair = 3;
  robots.OnMainChair(main);
  EXPECT_FALSE(robots.mMainIsMeFlag);
  EXPECT_EQ(robots.mMainServerTime, 34000);
}

TEST_F(HitReportTest, BulletFishTest) {
  auto camera = [](const char* name) {
    engine::GameObject& obj = engine::GameObject::Create(name);
    obj.SetPosition({0, 0, -100});
    engine::Camera& cam = obj.AddComponent<engine::Camera>();
    cam.mOrthographic = true;
    cam.mOrthographicSize = 70;
    cam.mNearClipPlane = 0.1f;
    return &cam;
  };
  Room().mFishCamera = camera("FishCamera");
  Room().mBulletCamera = camera("BulletCamera");
  engine::GameObject& collider = engine::GameObject::Create("77");
  collider.SetPosition({20, 10, 0});
  collider.AddComponent<engine::BoxCollider>().SetSize({6, 6, 6});
  collider.SetTag("Fish");

  ASSERT_TRUE(ZR_BulletManager::Instance().Fire(0, 10, 5, 90, 0, 20000, 100, {20, 10, 0}, {20, -50, 0}, 1));
  ZR_Bullet& onFish = *ZR_BulletManager::Instance().GetBullet(10);
  ASSERT_TRUE(ZR_BulletManager::Instance().Fire(0, 11, 5, 90, 0, 20000, 100, {-30, 10, 0}, {-30, -50, 0}, 1));
  ZR_Bullet& missing = *ZR_BulletManager::Instance().GetBullet(11);

  EXPECT_TRUE(Room().CheckBulletHitFish(onFish));
  EXPECT_EQ(mSocket->mSent.size(), 1u);
  EXPECT_FALSE(Room().CheckBulletHitFish(missing));

  collider.SetName("seventy-seven");  // not a fish id
  EXPECT_FALSE(Room().CheckBulletHitFish(onFish));
  collider.SetName("77");
  collider.SetTag("Untagged");
  EXPECT_FALSE(Room().CheckBulletHitFish(onFish));
  collider.SetTag("Fish");
  InterimManager::Instance().mIsShow = true;  // nothing hits while the fish tide shows
  EXPECT_FALSE(Room().CheckBulletHitFish(onFish));
  InterimManager::Instance().mIsShow = false;

  // A fish the manager no longer lists: a hit with nothing sent.
  mFish->mFish.erase(77);
  mSocket->mSent.clear();
  EXPECT_TRUE(Room().CheckBulletHitFish(onFish));
  EXPECT_TRUE(mSocket->mSent.empty());
}

}  // namespace
}  // namespace basetest
