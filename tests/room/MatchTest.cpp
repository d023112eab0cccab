// Match grounds: the match shot's gates and record, its echoes, the three scores of catches and
// bombs held back until their flights land, the match data syncs, and the room base's match
// catch, bomb and seat-data messages.

#include <gtest/gtest.h>

#include <map>

#include "CatchKit.h"
#include "FireKit.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_SkillConfig.h"
#include "fx/SoundManager.h"
#include "match/MatchManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/ZR_Bullet.h"
#include "room/ZR_BulletManager.h"

namespace basetest {
namespace {

using Strings = std::vector<std::string>;

// MatchData turns this ground into match 7 with a bullet price of 2500. Another ground id yields 0
// for the match, and an unknown match yields 0 for the price.
constexpr int kMatchGround = 101;
constexpr int kFish = 30;       // a plain fish with turntable 9
constexpr int kAreaBomb = 31;   // an area bomb with turntable 9
constexpr int kKindBomb = 32;   // a same-kind bomb
constexpr int kNoRowFish = 99;  // not in the table

// Keep stores the request in mSent even when mAnswer is false, so a test can tell a shot that was
// refused by the socket from one that was stopped before sending.
class MatchSocket : public RecRoomSocket {
 public:
  bool Request_CMD_C_Match_Fire(const CMD_C_Match_Fire& cmd) override { return Keep("MatchFire", cmd); }
};

// The HUD's match pushes, with the score bursts kept for landing.
class MatchHud : public RecFlyHud {
 public:
  // The callback is parked instead of run, which leaves the burst in flight. The seat's held-back
  // score stays held until a test calls LandAll, so the states before and after the landing can
  // both be checked.
  void ShowGoldEffectMatch(std::uint16_t chair, std::uint16_t myChair, std::int64_t gold, int goldNum,
                           bool big, engine::Vector3, float delay, GLOBAL::Callback callback) override {
    Rec("HUD.MatchGold:" + Num(chair) + "," + Num(myChair) + "," + Num(gold) + "," + Num(goldNum) + "," +
        (big ? "big" : "small") + "," + F(delay));
    mLandings.push_back({std::move(callback), gold, chair});
  }
  void RefreshPlayerMatchInfo(int showIndex, std::uint16_t chair, std::uint16_t myChair, std::int64_t coin,
                              std::int64_t score, std::int64_t bulletCoin) override {
    Rec("HUD.Match:" + Num(showIndex) + "," + Num(chair) + "," + Num(myChair) + "," + Num(coin) + "," +
        Num(score) + "," + Num(bulletCoin));
    // Only the newest push per chair is kept, so an expectation has to be read before the next
    // refresh overwrites it.
    mShown[chair] = {coin, score};
  }
  std::map<std::uint16_t, std::pair<std::int64_t, std::int64_t>> mShown;  // chair -> {coin, score}
};

// Overriding one Show overload would hide the inherited ones, so the using line brings them back
// into scope next to the match version.
class MatchLightning : public RecLightning {
 public:
  using RecLightning::Show;
  void Show(const CMD_S_Match_Bomb& cmd, std::uint16_t my) override {
    Rec("Lightning.Match:" + Num(cmd.stCatch.dwFishObjID) + "," + Num(my));
  }
};

class MatchData : public RecMatch {
 public:
  int GetMatchIDByGroundID(int groundID) override { return groundID == kMatchGround ? 7 : 0; }
  std::int64_t MatchBulletCoin(int matchID) override { return matchID == 7 ? 2500 : 0; }
};

// Fixture for driving a RoomPlayer's match methods directly. The socket, HUD and fish doubles are
// installed first and kept as raw pointers. Results are read from the seat's fields, the requests
// in mSent, the trace lines and the last values pushed to the HUD.
class MatchTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    mSocket = &RoomSocketManager::Install<MatchSocket>();
    mSocket->SetStatus(RoomSocketManager::EStatus::Playing);
    mHud = &GroundBaseWndController::Install<MatchHud>();
    mFish = &ZR_FishManager::Install<ScriptFish>();
    BigTurntableManager::Install<RecTurntables>();
    ZR_LightningEffect::Install<MatchLightning>();
    MatchManager::Install<MatchData>();
    // One prefab per chair, numbered from 1 while chairs count from 0, so chair 3 belongs to
    // RoomPlayer4. These let Seat build real seats without the shipped assets.
    for (int i = 1; i <= 4; ++i)
      WriteBuiltin("RoomPlayer" + std::to_string(i) + ".prefab",
                   R"({"name": "Seat", "children": [{"name": "Cannon"}]})");
    // Types 1 and 5 are the two base styles the tests use: 1 is the default of Echo and Seat, 5 is
    // the style that arrives in an echo or a data sync.
    PutCannonTypes({1, 5});
    PutCannonLevels(10);
    std::vector<ZR_SkillConfig> skills(1);
    skills[0].SkillID = 201;
    skills[0].SkillType = 3;
    skills[0].Param = 2;
    skills[0].CannonType = 5;
    Put<ZR_SkillConfigManager>(skills);
    // GoldNum comes back as the fourth value of the HUD.MatchGold lines: 6 for the plain fish and
    // 10 for the area bomb. The same-kind bomb sets none and is expected to show 0.
    std::vector<ZR_FishCfg> fish(3);
    fish[0].FishID = kFish;
    fish[0].GoldNum = 6;
    fish[0].BigTurntableID = 9;
    fish[1].FishID = kAreaBomb;
    fish[1].GoldNum = 10;
    fish[1].BigTurntableID = 9;
    fish[1].SpecialPlay = ZR_FishCfgManager::SPECIALPLAY_BOMB;
    fish[1].SpecialPlayParam = 300;
    fish[2].FishID = kKindBomb;
    fish[2].BigTurntableID = 9;
    fish[2].SpecialPlay = ZR_FishCfgManager::SPECIALPLAY_KIND;
    fish[2].SpecialPlayParam = 4;
    Put<ZR_FishCfgManager>(fish);
    ZR_GroundCfg ground = Ground(kMatchGround, 100, 1, 10, 1);
    // The gate test sets mBulletNum to exactly 20 and expects a refusal, so the limit itself
    // already blocks the next shot.
    ground.MaxPlayerBullet = 20;
    PlayGround({ground}, 0);
    At(50000);
  }
  // A real seat of the chair, seated, with the match values given.
  RoomPlayer& Seat(std::uint16_t chair, std::int64_t coin = 0, std::int64_t cacheCoin = 0,
                   std::int64_t bulletCoin = 10000) {
    // Seating a chair again destroys its previous RoomPlayer, so a reference returned by an
    // earlier call for that chair must not be used afterwards.
    Room().mPlayers[chair] = std::make_unique<RoomPlayer>(chair);
    RoomPlayer& seat = *Room().mPlayers[chair];
    // The 3 and the 1 are the cannon level and base style that reappear in the golden bytes of the
    // match shot.
    seat.Enter(chair, 0, 3, 1, 0, "", 0x100 + chair);
    // The match values are set after Enter so that seating cannot overwrite them, and the trace is
    // cleared last so that a test sees only what its own calls record.
    seat.mMatchCoin = coin;
    seat.mMatchCacheCoin = cacheCoin;
    seat.SetMatchBulletCoin(bulletCoin);
    Trace().clear();
    return seat;
  }
  // Fills the cache from the front and leaves the remaining entries at their defaults. The list
  // must not be longer than dwCache, since the loop does not check.
  void GiveIDs(std::vector<std::uint32_t> ids) {
    CMD_S_BulletID cmd;
    cmd.bAdd = true;
    for (std::size_t i = 0; i < ids.size(); ++i) cmd.dwCache[i] = ids[i];
    ZR_BulletManager::Instance().AddMyBulletIDs(cmd);
  }
  Strings SentNames() const {
    Strings out;
    for (const Sent& s : mSocket->mSent) out.push_back(s.what);
    return out;
  }
  // The position is fixed because the traces show it scaled by 100: 100, 200, 300 is logged as
  // 1/2/3, or as -1/-2/3 for a chair across the table.
  static tagMatchCatchFishData Catch(std::uint32_t obj, int fishID, std::int64_t base, std::int64_t times,
                                     std::int64_t vip) {
    tagMatchCatchFishData d;
    d.dwFishObjID = obj;
    d.iFishID = fishID;
    d.iPosX = 100;
    d.iPosY = 200;
    d.iPosZ = 300;
    d.lBaseScore = base;
    d.lTimesScore = times;
    d.lVipScore = vip;
    return d;
  }
  // The bullet id is derived from the chair, so chair 1 gets bullet 901. Angles travel in
  // thousandths of a degree: 45000 turns the cannon to 45.
  static CMD_S_Match_Fire Echo(std::uint16_t chair, std::int64_t coin, int style = 1) {
    CMD_S_Match_Fire cmd;
    cmd.wChair = chair;
    cmd.lCurMatchCoin = coin;
    cmd.dwBulletObjID = 900 + chair;
    cmd.iBaseStyle = style;
    cmd.iAngle = 45000;
    return cmd;
  }
  // Looking up a chair with no push yet inserts a default pair, so it reads as {0, 0} and not as
  // an error.
  std::pair<std::int64_t, std::int64_t> Shown(std::uint16_t chair) { return mHud->mShown[chair]; }

  MatchSocket* mSocket = nullptr;
  MatchHud* mHud = nullptr;
  ScriptFish* mFish = nullptr;
};

TEST_F(MatchTest, OneMoreShotWhileCoinsRemainThenNoneUntilTheEchoes) {
  // Checked at compile time, so changing the command id breaks the build before a test runs.
  static_assert(CMD_C_Match_Fire::SUB_ID == 800);
  // 20000 coins with 10000 already held by a shot in flight leave exactly the price of one bullet,
  // 10000. This is the boundary where firing is still allowed.
  RoomPlayer& seat = Seat(0, 20000, 10000);
  GiveIDs({1, 2, 3});
  ASSERT_TRUE(seat.MatchFire(false));
  EXPECT_EQ(seat.mMatchCacheCoin, 20000);
  // The HUD shows coins minus the held amount: 20000 - 20000 = 0. The coin total itself changes
  // only when the echo arrives.
  EXPECT_EQ(Shown(0), (std::pair<std::int64_t, std::int64_t>{0, 0}));
  ASSERT_NE(ZR_BulletManager::Instance().GetBullet(1), nullptr);
  EXPECT_EQ(ZR_BulletManager::Instance().GetBullet(1)->mBulletFishCoin, 10000);
  // Golden bytes: bullet 1, cannon level 3, style 1, 90 degrees, no lock, no skills.
  ASSERT_EQ(SentNames(), (Strings{"MatchFire"}));
  // Fields are little-endian 32-bit values. 90 5F 01 00 is 0x00015F90 = 90000, which is 90 degrees
  // in thousandths.
  EXPECT_EQ(Hex(mSocket->mSent[0].bytes),
            "01 00 00 00 03 00 00 00 01 00 00 00 90 5F 01 00 00 00 00 00 00 00 00 00 00 00 00 00");
  // Bullet ids 2 and 3 are still available here, so the refusal comes from the coins alone.
  EXPECT_FALSE(seat.MatchFire(false)) << "nothing left to spend";
  EXPECT_EQ(SentNames().size(), 1u);

  // The echo sets the coins to 10000 and releases one bullet's price from the held amount, 20000 -
  // 10000. Both sides fall together, so the shown value stays at 0 and does not jump.
  seat.S_Match_Fire(Echo(0, 10000));
  EXPECT_EQ(seat.mMatchCacheCoin, 10000);
  EXPECT_EQ(Shown(0).first, 0);
  seat.S_Match_Fire(Echo(0, 0));
  EXPECT_EQ(seat.mMatchCacheCoin, 0);
  EXPECT_EQ(Shown(0).first, 0);
  // An echo larger than what is held leaves 0, never less.
  seat.mMatchCoin = 5000;
  // Releasing a 10000 bullet from 3000 would give -7000. Without the floor at 0 the HUD would show
  // more coins than the seat has; with it, 5000 - 0 = 5000.
  seat.mMatchCacheCoin = 3000;
  seat.S_Match_Fire(Echo(0, 5000));
  EXPECT_EQ(seat.mMatchCacheCoin, 0);
  EXPECT_EQ(Shown(0).first, 5000);
}

// Each case starts from a seat that could fire and changes one condition. The sent flag says
// whether a request reaches the socket, which is not the same as the shot succeeding.
TEST_F(MatchTest, TheMatchShotsGatesInOrder) {
  struct Case {
    const char* name;
    std::function<void(RoomPlayer&)> set;
    bool sent;
  };
  const std::vector<Case> cases = {
      {"socket not playing", [&](RoomPlayer&) { mSocket->SetStatus(RoomSocketManager::EStatus::Logoned); },
       false},
      {"bullets at the ground's limit", [](RoomPlayer& s) { s.mBulletNum = 20; }, false},
      {"no bullet id", [](RoomPlayer&) { ZR_BulletManager::Instance().mMyBulletIDs.clear(); }, false},
      {"coins all spent", [](RoomPlayer& s) { s.mMatchCacheCoin = s.mMatchCoin; }, false},
      {"send refused", [&](RoomPlayer&) { mSocket->mAnswer = false; }, true},
      // No level gate on a match ground.
      {"a level off the table", [](RoomPlayer& s) { s.mCannonLv = 99; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mSocket->mSent.clear();
    mSocket->mAnswer = true;
    mSocket->SetStatus(RoomSocketManager::EStatus::Playing);
    // Drops bullets and unused ids left by the previous case, so id 7 can be handed out afresh and
    // a leftover id cannot let a shot through.
    ZR_BulletManager::Instance().Clear();
    RoomPlayer& seat = Seat(0, 50000, 0);
    GiveIDs({7});
    c.set(seat);
    // Read after the case's change, because the case with all coins spent raises the held amount
    // to 50000 itself.
    const std::int64_t cache = seat.mMatchCacheCoin;
    const bool fired = seat.MatchFire(false);
    // A refused send counts as sent but not as fired. MatchFire then returns false and the held
    // coins must stay as they were, since no echo would release them.
    EXPECT_EQ(fired, mSocket->mAnswer && c.sent);
    EXPECT_EQ(SentNames().size(), c.sent ? 1u : 0u);
    EXPECT_EQ(seat.mMatchCacheCoin, cache + (fired ? 10000 : 0));
  }
}

// UpdateFire has to choose the match request on a match ground. Two ids are given but one request
// is expected, so a single update fires once, and it holds the bullet's 10000 like a manual shot.
TEST_F(MatchTest, TheWildSkillsLoopFiresTheMatchShot) {
  RoomPlayer& seat = Seat(0, 50000, 0);
  GiveIDs({1, 2});
  mFish->Add(60, kFish, {10, 20, 0});
  mFish->mLockChoice = 60;
  seat.mSkill_WildStatu = 1;
  seat.mSkill_WildID = 201;
  At(60000);
  seat.UpdateFire();
  ASSERT_EQ(SentNames(), (Strings{"MatchFire"}));
  EXPECT_EQ(seat.mMatchCacheCoin, 10000);
}

// For a seat that is not mine the echo clears the held coins outright, 4000 to 0, where my own
// seat releases one bullet's price. The bullet carries the seat's price of 2000 and takes cannon
// type 5 from the echoed style.
TEST_F(MatchTest, AnotherSeatsEchoResetsItsCacheAndFliesItsStylesBullet) {
  RoomPlayer& other = Seat(1, 9000, 4000, 2000);
  other.S_Match_Fire(Echo(1, 7000, 5));
  EXPECT_EQ(other.mMatchCacheCoin, 0);
  EXPECT_EQ(other.mMatchCoin, 7000);
  EXPECT_EQ(Shown(1).first, 7000);
  ZR_Bullet* bullet = ZR_BulletManager::Instance().GetBullet(901);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->mCannonType, 5);
  EXPECT_EQ(bullet->mBulletFishCoin, 2000);
  EXPECT_FLOAT_EQ(other.CannonAngle(), 45);
}

TEST_F(MatchTest, ACatchCountsAtOnceAndShowsAtTheLanding) {
  RoomPlayer& seat = Seat(0);
  seat.mMatchBaseScore = 1000;
  CMD_S_Match_Catch cmd;
  cmd.wChair = 0;
  cmd.stCatch = Catch(55, kFish, 300, 200, 0);
  // The scores rise at once from 1000 to 1500, but the 500 is also held back, so the HUD still
  // shows 1500 - 500 = 1000. The label shows 5 because display units are hundredths of the score.
  seat.S_Match_Catch(cmd);
  EXPECT_EQ(seat.mMatchBaseScore + seat.mMatchTimeScore + seat.mMatchVIPScore, 1500);
  EXPECT_EQ(Shown(0).second, 1000);
  EXPECT_EQ(TraceOf("HUD.MatchGold"), (Strings{"HUD.MatchGold:0,0,500,6,small,0"}));
  EXPECT_EQ(TraceOf("HUD.Label"), (Strings{"HUD.Label:5,small,scale,0,me"}));
  // The landing callback releases the 500 it was created with, and the full 1500 becomes visible.
  mHud->LandAll();
  EXPECT_EQ(seat.mMatchCacheScore, 0);
  EXPECT_EQ(Shown(0).second, 1500);
  EXPECT_EQ(TraceOf("HUD.GoldLabel"), (Strings{"HUD.GoldLabel:0,5"}));
  // A fish the table lacks still flies, as one coin.
  Trace().clear();
  cmd.stCatch = Catch(56, kNoRowFish, 100, 0, 0);
  seat.S_Match_Catch(cmd);
  EXPECT_EQ(TraceOf("HUD.MatchGold"), (Strings{"HUD.MatchGold:0,0,100,0,small,0"}));
  // A landing larger than what is held leaves 0; the shown score never drops below 0.
  seat.mMatchCacheScore = 40;
  mHud->LandAll();
  EXPECT_EQ(seat.mMatchCacheScore, 0);
  seat.mMatchBaseScore = 10;
  seat.mMatchTimeScore = seat.mMatchVIPScore = 0;
  // 10 scored minus 50 held would show -40; the HUD gets 0 instead.
  seat.mMatchCacheScore = 50;
  seat.RefreshMatchInfo();
  EXPECT_EQ(Shown(0).second, 0);
}

TEST_F(MatchTest, BombsScoreLikeOrdinaryBombs) {
  SoundManager::Install<RecSounds>();
  RoomPlayer& seat = Seat(0);
  CMD_S_Match_Bomb cmd;
  cmd.wChair = 0;
  // A main fish that is no bomb only refreshes.
  cmd.stCatch = Catch(1, kFish, 300, 0, 0);
  seat.S_Match_Bomb(cmd);
  EXPECT_EQ(seat.mMatchBaseScore, 0);
  // The colon in the filter keeps the HUD.MatchGold lines out of this count.
  EXPECT_EQ(TraceOf("HUD.Match:").size(), 1u);
  EXPECT_EQ(TraceOf("HUD.MatchGold"), Strings{});

  // A same-kind bomb: entries whose sum is above 0 fly after 1 s.
  Trace().clear();
  cmd.stCatch = Catch(2, kKindBomb, 100, 50, 0);
  // Fish 3 sums to 0 and gets no burst. The main fish gives 100 + 50 = 150 and fish 4 gives 200 +
  // 20 = 220, so 370 is held back until both land.
  cmd.stAnotherCatch = {Catch(3, kFish, 0, 0, 0), Catch(4, kFish, 200, 0, 20)};
  seat.S_Match_Bomb(cmd);
  EXPECT_EQ(seat.mMatchBaseScore, 300);
  EXPECT_EQ(seat.mMatchTimeScore, 50);
  EXPECT_EQ(seat.mMatchVIPScore, 20);
  EXPECT_EQ(seat.mMatchCacheScore, 370);
  EXPECT_EQ(TraceOf("HUD.MatchGold"),
            (Strings{"HUD.MatchGold:0,0,150,0,small,1", "HUD.MatchGold:0,0,220,6,small,1"}));
  EXPECT_EQ(TraceOf(std::string("Sound.Other:") + SoundManager::BOOM), Strings{});

  // An area bomb plays its sound and flies at once.
  Trace().clear();
  cmd.stCatch = Catch(5, kAreaBomb, 400, 0, 0);
  cmd.stAnotherCatch.clear();
  seat.S_Match_Bomb(cmd);
  EXPECT_EQ(TraceOf("HUD.MatchGold"), (Strings{"HUD.MatchGold:0,0,400,10,big,0"}));
  EXPECT_EQ(TraceOf(std::string("Sound.Other:") + SoundManager::BOOM).size(), 1u);
}

TEST_F(MatchTest, MatchSyncsSetTheSeatsValues) {
  RoomPlayer& other = Seat(2);
  CMD_S_Match_UserDataSync sync;
  sync.wChair = 2;
  sync.lCurMatchCoin = 800;
  sync.lCurBaseScore = 10;
  sync.lCurTimeScore = 20;
  sync.lCurVipScore = 30;
  sync.iBaseStyle = 5;
  other.S_Match_OnUserDataSync(sync);
  EXPECT_EQ(other.mMatchCoin, 800);
  // Replaces the 10000 that Seat gave, so the price after a sync follows the ground's match and
  // not the seat's earlier value.
  EXPECT_EQ(other.mMatchBulletCoin, 2500);  // from the match manager
  EXPECT_EQ(other.mBaseStyle, 5);
  EXPECT_EQ(Shown(2), (std::pair<std::int64_t, std::int64_t>{800, 60}));

  // The full sync: everything 0, then the record's values.
  other.mMatchCacheCoin = 70;
  other.mMatchCacheScore = 5;
  // A null record is a valid input meaning no data: the seat is cleared and the zeros are pushed
  // to the HUD.
  other.S_Match_AllUserDataSync(nullptr);
  EXPECT_EQ(other.mMatchCoin, 0);
  EXPECT_EQ(other.mMatchCacheCoin, 0);
  EXPECT_EQ(other.mMatchCacheScore, 0);
  EXPECT_EQ(other.mMatchBaseScore + other.mMatchTimeScore + other.mMatchVIPScore, 0);
  EXPECT_EQ(Shown(2), (std::pair<std::int64_t, std::int64_t>{0, 0}));
  tagUserGameMatchData data;
  data.lCurMatchCoin = 900;
  data.lCurBaseScore = 1;
  data.lCurTimeScore = 2;
  data.lCurVipScore = 3;
  other.S_Match_AllUserDataSync(&data);
  EXPECT_EQ(Shown(2), (std::pair<std::int64_t, std::int64_t>{900, 6}));
}

// Runs the same setup but sends messages through the room, which handles the fish, turntable, net
// and lightning as well as the seat. The recording fish manager replaces ScriptFish, so tests here
// read the trace and leave mFish alone.
class MatchRoomTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    ZR_FishManager::Install<RecFishes>();
  }
};

TEST_F(MatchRoomTest, ACatchShowsTheFishsTurntableInDisplayUnits) {
  Seat(2);
  CMD_S_Match_Catch cmd;
  cmd.wChair = 2;  // across the table from my chair 0
  cmd.stCatch = Catch(70, kFish, 250, 120, 30);
  Room().S_Match_Catch(cmd);
  EXPECT_EQ(TraceOf("Fish.Kill"), (Strings{"Fish.Kill:70,30,-1/-2/3,0"}));
  // The sum 250 + 120 + 30 = 400 is shown as 4, while the seat holds back the full 400.
  EXPECT_EQ(TraceOf("BigTurntable."), (Strings{"BigTurntable.Show:9,2,0,4,1,0"}));
  EXPECT_EQ(Room().Player(2)->mMatchCacheScore, 400);

  Trace().clear();
  // 99 is less than one display unit and becomes 0 in whole numbers, so no turntable opens
  // although the catch has a score.
  cmd.stCatch = Catch(71, kFish, 99, 0, 0);
  Room().S_Match_Catch(cmd);
  EXPECT_EQ(TraceOf("BigTurntable."), Strings{});
}

// The net of a match catch sounds only when the catch has no base score; a bomb's never does.
TEST_F(MatchRoomTest, TheNetSoundsForACatchWithoutBaseScore) {
  class NetSounds : public RecSounds {
   public:
    void PlayBulletSound(const std::string& name) override { Rec("Sound.Net:" + name); }
  };
  SoundManager::Install<NetSounds>();
  WriteBuiltin("Bullet/NetEffect/1.prefab", R"({"name": "Net"})");
  std::vector<ZR_CannonTypeConfig> types(1);
  types[0].CannonType = 1;
  types[0].BombSound = "net1";
  Put<ZR_CannonTypeConfigManager>(types);
  engine::GameObject& effects = engine::GameObject::Create("SceneEffectRoot");
  Room().sceneEffectRoot(&effects);
  Seat(0);
  struct Case {
    const char* name;
    bool bomb;
    std::int64_t base;
    std::int64_t times;
    Strings sounds;
  };
  const std::vector<Case> cases = {
      {"no base score", false, 0, 500, {"Sound.Net:net1"}},
      {"a base score", false, 100, 0, {}},
      {"a bomb without base score", true, 0, 500, {}},
  };
  std::uint32_t bulletID = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++bulletID;
    // The bullet must really exist, because the catch message looks it up by id to place the net
    // and then removes it. A new id per case keeps the cases apart.
    ASSERT_TRUE(ZR_BulletManager::Instance().Fire(0, bulletID, 10, 90, 0, 0, 100, {}, {}, 1));
    // Clears what firing recorded, so the sound check sees only the hit.
    Trace().clear();
    if (c.bomb) {
      CMD_S_Match_Bomb cmd;
      cmd.wChair = 0;
      cmd.dwBulletObjID = bulletID;
      cmd.stCatch = Catch(bulletID, kAreaBomb, c.base, c.times, 0);
      Room().S_Match_Bomb(cmd);
    } else {
      CMD_S_Match_Catch cmd;
      cmd.wChair = 0;
      cmd.dwBulletObjID = bulletID;
      cmd.stCatch = Catch(bulletID, kFish, c.base, c.times, 0);
      Room().S_Match_Catch(cmd);
    }
    EXPECT_EQ(ZR_BulletManager::Instance().GetBullet(bulletID), nullptr);
    EXPECT_EQ(TraceOf("Sound.Net"), c.sounds);
  }
  // A net appears for all three cases, the silent ones included; only its sound depends on the
  // base score.
  EXPECT_EQ(effects.GetChildCount(), cases.size());
}

TEST_F(MatchRoomTest, ABombKillsItsFishAndShowsTheTurntableOnlyForASum) {
  Seat(1);
  CMD_S_Match_Bomb cmd;
  cmd.wChair = 1;
  cmd.stCatch = Catch(80, kKindBomb, 0, 0, 0);
  cmd.stAnotherCatch = {Catch(81, kFish, 0, 0, 0)};
  Room().S_Match_Bomb(cmd);
  EXPECT_EQ(TraceOf("Lightning."), (Strings{"Lightning.Match:80,0"}));
  // Fish die even when the bomb scores nothing. The main fish is killed with its position, the
  // others by object id only.
  EXPECT_EQ(TraceOf("Fish."), (Strings{"Fish.Kill:80,32,1/2/3,1", "Fish.KillID:81,1"}));
  EXPECT_EQ(TraceOf("BigTurntable."), Strings{}) << "a sum of 0";

  Trace().clear();
  cmd.stCatch = Catch(82, kAreaBomb, 300, 0, 0);
  cmd.stAnotherCatch = {Catch(83, kFish, 150, 50, 0)};
  Room().S_Match_Bomb(cmd);
  EXPECT_EQ(TraceOf("Lightning."), Strings{});
  // The turntable shows the whole bomb, 300 + 150 + 50 = 500 or 5 units, while the base score
  // takes only 300 + 150 = 450.
  EXPECT_EQ(TraceOf("BigTurntable."), (Strings{"BigTurntable.Show:9,1,0,5,1,0"}));
  EXPECT_EQ(Room().Player(1)->mMatchBaseScore, 450);
}

TEST_F(MatchRoomTest, AnEmptyOtherSeatIsSeatedFromItsDataRecord) {
  // This amount from the player data must not leak into the other seat, whose diamond count is
  // expected to be 0.
  PlayerDataGLOBAL::SetItemNum(2, 777);
  // Built directly and not through Seat, because the chairs must still be empty when the record
  // arrives.
  Room().mPlayers[0] = std::make_unique<RoomPlayer>(0);
  Room().mPlayers[3] = std::make_unique<RoomPlayer>(3);
  RoomPlayer& mine = *Room().mPlayers[0];
  RoomPlayer& other = *Room().mPlayers[3];
  other.mNickName = "rival|0";
  other.mUserID = 0x33;
  AddHead(0x33, kTable, 3, US_PLAYING, "rival|0");
  CMD_S_Match_UserDataSync sync;
  sync.lCurMatchCoin = 4000;
  sync.iBaseStyle = 5;
  sync.wChair = 0;  // my own record never seats
  Room().S_Match_UserDataSync(sync);
  EXPECT_EQ(mine.mChair, RoomPlayer::EMPTY_CHAIR);
  EXPECT_EQ(mine.mMatchCoin, 4000) << "the record still goes to the seat";

  sync.wChair = 3;
  // Seating from a record starts at cannon level 1 with the record's style. The name and user id
  // already stored on the seat have to survive it.
  Room().S_Match_UserDataSync(sync);
  EXPECT_EQ(other.mChair, 3);
  EXPECT_EQ(other.mCannonLv, 1);
  EXPECT_EQ(other.mCurDiamondNum, 0);
  EXPECT_EQ(other.mBaseStyle, 5);
  EXPECT_EQ(other.mNickName, "rival|0");
  EXPECT_EQ(other.mUserID, 0x33u);
  EXPECT_EQ(other.mMatchCoin, 4000);
  EXPECT_EQ(other.mMatchBulletCoin, 2500);

  // The full snapshot is kept whole for the match room.
  CMD_S_Match_AllUserDataSync all;
  all.stUserGameMatchData[2].lCurMatchCoin = 12;
  Room().S_Match_AllUserDataSync(all);
  ASSERT_TRUE(Room().mAllUserDataSync);
  EXPECT_EQ(Room().mAllUserDataSync->stUserGameMatchData[2].lCurMatchCoin, 12);
}

}  // namespace
}  // namespace basetest
