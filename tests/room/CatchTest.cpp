// The room base's shot, catch, bomb, skill, laser, warhead and sea-rover messages: the seats'
// part, my item store and task counters, the fish deaths, the net and the big turntables.

#include <gtest/gtest.h>

#include "CatchKit.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_SkillConfig.h"
#include "engine/GameObject.h"
#include "player/PlayerDataGLOBAL.h"

namespace basetest {
namespace {

// Runs on ground 3 with me in chair 0 and seven fish rows. A test that needs another ground, or
// counters back at zero, calls Use again in its body.
class CatchTest : public CatchTestBase {
 protected:
  void SetUp() override {
    CatchTestBase::SetUp();
    // The vector is sized up front and filled by index, so an eighth row needs the count raised
    // too. Fields left unset keep their defaults, which is what makes fish 1 a plain fish without
    // a turntable.
    std::vector<ZR_FishCfg> rows(7);
    rows[0].FishID = 1;  // plain, no turntable
    rows[1].FishID = 2;  // area bomb with turntable 12
    rows[1].SpecialPlay = 7;
    rows[1].SpecialPlayParam = 5;
    rows[1].BigTurntableID = 12;
    rows[2].FishID = 3;  // same-kind bomb with turntable 13
    rows[2].SpecialPlay = 8;
    rows[2].SpecialPlayParam = 4;
    rows[2].BigTurntableID = 13;
    rows[3].FishID = 5;  // plain with turntable 15
    rows[3].BigTurntableID = 15;
    rows[4].FishID = 205;    // a novice gold fish
    rows[5].FishID = 10003;  // a task fish
    rows[6].FishID = 10009;  // beyond the task fish
    Put<ZR_FishCfgManager>(rows);
    Use(Ground(3, 3, 1, 10, 1), 0);
  }
  void Use(const ZR_GroundCfg& ground, std::uint16_t myChair) {
    PlayGround({ground}, myChair);
    // The four chairs get a user each, so a message for chair 1, 2 or 3 meets an occupied seat.
    for (std::uint16_t c = 0; c < 4; ++c) Sit(c);
    TaskData_New& task = Task();
    // A fresh record puts the counters back to zero. The lists are then given their lengths, two
    // coin entries and four task fish entries, because a list that is too short is skipped when
    // counting.
    task = TaskData_New{};
    task.lAccCoin = {0, 0};
    task.lDayAccCoin = {0, 0};
    task.lAccTaskFish = {0, 0, 0, 0};
    task.lDayAccTaskFish = {0, 0, 0, 0};
    // Comes last, so that what entering the ground recorded does not mix with the lines of the
    // message under test.
    Trace().clear();
  }
  // Returns the live record by reference, so tests both set it up and check it through this. The
  // player data must exist.
  static TaskData_New& Task() { return PlayerDataGLOBAL::mPlayerData->mTaskData; }
  // cur is the seat's new coin total as the message states it and is independent of the coins in
  // data. A bullet id of 0 is the default for catches where no net is expected.
  static CMD_S_Catch CatchCmd(std::uint16_t chair, const tagCatchFishData& data, std::int64_t cur = 5000,
                              std::uint32_t bullet = 0) {
    CMD_S_Catch cmd;
    cmd.wChair = chair;
    cmd.stCatch = data;
    cmd.lCurFishCoin = cur;
    cmd.dwBulletObjID = bullet;
    return cmd;
  }
  static CMD_S_Bomb BombCmd(std::uint16_t chair, const tagCatchFishData& data,
                            std::vector<tagCatchFishData> others, std::int64_t cur = 5000) {
    CMD_S_Bomb cmd;
    cmd.wChair = chair;
    cmd.stCatch = data;
    cmd.stAnotherCatch = std::move(others);
    cmd.lCurFishCoin = cur;
    return cmd;
  }
  // The entries of the trace from these managers, in order.
  static std::vector<std::string> Table() {
    std::vector<std::string> out;
    // rfind with position 0 tries a match at the start of the text alone, so this is a prefix
    // check. Seat, HUD and sound lines are dropped, and the exact comparisons in the tests do not
    // depend on them.
    for (const std::string& t : Trace())
      if (t.rfind("Fish.", 0) == 0 || t.rfind("BigTurntable.", 0) == 0 || t.rfind("Lightning.", 0) == 0 ||
          t.rfind("Function.", 0) == 0)
        out.push_back(t);
    return out;
  }
};

TEST_F(CatchTest, MyPlainCatchInOrder) {
  // Fish 5 has turntable 15. The manager is asked first and declines, as mTake is false, so the
  // room shows 15 for chair 0 with 300 of item 1 and no delay.
  Room().S_Catch(CatchCmd(0, Catch(77, 5, 300, 150, -250, 75), 4321));
  EXPECT_EQ(Table(), (std::vector<std::string>{"Fish.Kill:77,5,1.5/-2.5/0.75,0", "BigTurntable.S_Catch:77",
                                               "BigTurntable.Show:15,0,0,300,1,0"}));
  // The seat took the coins first: its flight was started before the fish died.
  ASSERT_FALSE(TraceOf("HUD.GoldEffect:").empty());
  // Compares the positions of the two lines in the trace. A missing kill line would make find
  // return the end and let this pass, but the Table comparison above has already demanded that
  // line.
  EXPECT_LT(std::find(Trace().begin(), Trace().end(), TraceOf("HUD.GoldEffect:")[0]) - Trace().begin(),
            std::find(Trace().begin(), Trace().end(), "Fish.Kill:77,5,1.5/-2.5/0.75,0") - Trace().begin());
  // The total is taken from the message as it stands: 4321 and not the earlier total plus 300. The
  // coin item gets the same number, while the task counters below add up the 300 received.
  EXPECT_EQ(Room().mPlayers[0]->mCurFishCoin, 4321);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 4321);
  EXPECT_EQ(Task().lAccCoin, (std::vector<std::int64_t>{300, 0}));
  EXPECT_EQ(Task().lDayAccCoin, (std::vector<std::int64_t>{300, 0}));
  EXPECT_EQ(Task().lAccFish, 1);
  EXPECT_EQ(Task().lDayAccFish, 1);

  // The big-turntable manager took it: the fish's own turntable stays away.
  Trace().clear();
  mTurntables->mTake = true;
  Room().S_Catch(CatchCmd(0, Catch(78, 5, 300)));
  EXPECT_TRUE(TraceOf("BigTurntable.Show").empty());
}

TEST_F(CatchTest, AnotherSeatsCatchIsMirroredAndLeavesMyRecords) {
  // A value that differs from the message's 4321, so an overwrite of my coin item would show.
  PlayerDataGLOBAL::SetItemNum(1, 77);
  Room().S_Catch(CatchCmd(2, Catch(77, 1, 300, 150, -250, 75), 4321));
  // Seen from chair 0, a catch of chair 2 has x and y negated while z stays: 150, -250, 75 becomes
  // -1.5/2.5/0.75. Fish 1 has no turntable, so nothing follows the question to the manager.
  EXPECT_EQ(Table(), (std::vector<std::string>{"Fish.Kill:77,1,-1.5/2.5/0.75,0", "BigTurntable.S_Catch:77"}));
  EXPECT_EQ(Room().mPlayers[2]->mCurFishCoin, 4321);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 77);
  EXPECT_EQ(Task().lAccFish, 0);
}

TEST_F(CatchTest, TaskFishCounters) {
  struct Case {
    int fishID;
    std::vector<std::int64_t> taskFish;  // before
    std::vector<std::int64_t> after;
  };
  // Fish 10003 raises the entry at index 3. A list of three has no such index and must come out
  // unchanged, without a write past its end.
  const std::vector<Case> cases = {
      {10003, {0, 0, 0, 0}, {0, 0, 0, 1}},
      {10003, {0, 0, 0}, {0, 0, 0}},  // the list is too short: skipped
      {10009, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {1, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fishID);
    // Both lists are set again for each case, because the counters carry over between messages and
    // the first case leaves a 1 behind.
    Task().lAccTaskFish = c.taskFish;
    Task().lDayAccTaskFish = c.taskFish;
    Room().S_Catch(CatchCmd(0, Catch(77, c.fishID, 10)));
    EXPECT_EQ(Task().lAccTaskFish, c.after);
    EXPECT_EQ(Task().lDayAccTaskFish, c.after);
  }
}

TEST_F(CatchTest, PearlGroundSetsOnlyTheCoinItem) {
  // This ground keeps its coins in item 6, which is where the total is expected below.
  Use(Ground(21, 21, 1, 10, 6), 0);
  // Fish 10003 would raise a task counter on ground 3, so the zeros below show that the ground
  // decides and not the fish. The 999 set here is then replaced by the 1200 of the bomb.
  Room().S_Catch(CatchCmd(0, Catch(77, 10003, 300), 999));
  Room().S_Bomb(BombCmd(0, Catch(78, 2, 300), {Catch(79, 1, 50)}, 1200));
  EXPECT_EQ(Task().lAccCoin, (std::vector<std::int64_t>{0, 0}));
  EXPECT_EQ(Task().lAccFish, 0);
  EXPECT_EQ(Task().lAccTaskFish, (std::vector<std::int64_t>{0, 0, 0, 0}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(6), 1200);
}

TEST_F(CatchTest, NoviceCountersOnGroundOne) {
  Use(Ground(1, 1, 1, 10, 1), 0);
  // Fish 205 counts as a gold fish and in the total, fish 1 in the total alone, which gives 1 and
  // 2. This first message leaves three lines in the table: the kill, the question to the
  // turntables and the novice refresh, hence index 2 further down.
  Room().S_Catch(CatchCmd(0, Catch(77, 205, 10)));
  Room().S_Catch(CatchCmd(0, Catch(78, 1, 10)));
  Room().S_Catch(CatchCmd(1, Catch(79, 205, 10)));  // not mine
  EXPECT_EQ(Task().lAccNoviceGoldFish, 1);
  EXPECT_EQ(Task().lAccNoviceAllFish, 2);
  EXPECT_EQ(TraceOf("Function.RefreshNoviceTaskInfo").size(), 2u);
  // The novice counters come last, after the turntable.
  EXPECT_EQ(Table()[2], "Function.RefreshNoviceTaskInfo");

  // Use has just reset the counters, so the 0 below means that ground 3 added nothing for the same
  // fish.
  Use(Ground(3, 3, 1, 10, 1), 0);
  Room().S_Catch(CatchCmd(0, Catch(77, 205, 10)));
  EXPECT_EQ(Task().lAccNoviceAllFish, 0);
}

TEST_F(CatchTest, NetAndBulletOnlyForAKnownBullet) {
  // The net prefab is found by number, and 1 is the cannon type of the bullet that Real makes.
  WriteBuiltin("Bullet/NetEffect/1.prefab", R"({"name": "Net"})");
  // The net is hung under this root, so its child count tells how many nets were made.
  engine::GameObject& effects = engine::GameObject::Create("SceneEffectRoot");
  Room().sceneEffectRoot(&effects);
  // The cast holds because SetUp installed a RecBullets as the current manager; with another type
  // installed it would be undefined behaviour.
  auto& bullets = static_cast<RecBullets&>(ZR_BulletManager::Instance());
  // Real is needed here, since the recording Fire would leave no bullet for the catch to find.
  ASSERT_TRUE(bullets.Real(0, 31, {4, 5, 0}));
  ASSERT_NE(bullets.GetBullet(31), nullptr);
  // The catch names bullet 31, which is removed, and the net opens where the bullet was, at 4/5.
  Room().S_Catch(CatchCmd(0, Catch(77, 1, 10), 5000, 31));
  EXPECT_EQ(bullets.GetBullet(31), nullptr);
  engine::GameObject* net = effects.FindChild("1");
  ASSERT_NE(net, nullptr);
  EXPECT_NEAR(net->GetPosition().x, 4, 1e-4);
  EXPECT_NEAR(net->GetPosition().y, 5, 1e-4);

  // A bullet no longer known: the fish dies all the same, no further net.
  Trace().clear();
  // Names bullet 31 again, which the first catch removed. The child count stays at 1 while the
  // kill still goes through.
  Room().S_Catch(CatchCmd(0, Catch(78, 1, 10), 5000, 31));
  EXPECT_EQ(TraceOf("Fish.Kill:78").size(), 1u);
  EXPECT_EQ(effects.GetChildCount(), 1u);
}

TEST_F(CatchTest, Bombs) {
  struct Case {
    const char* name;
    int fishID;
    std::int64_t mainCoin;
    std::int64_t otherCoin;
    std::vector<std::string> expected;
  };
  // Each case kills the main fish and two others. The first two reach 100 + 50 + 50 = 200 and show
  // it on the fish's turntable; fish 3 also starts the lightning first and delays the deaths and
  // the turntable by 1. Fish 1 has no turntable, and in the last case fish 2 has one but a total
  // of 0 keeps it away.
  const std::vector<Case> cases = {
      {"area bomb",
       2,
       100,
       50,
       {"Fish.Kill:77,2,1/2/3,0", "Fish.KillID:78,0", "Fish.KillID:79,0",
        "BigTurntable.Show:12,0,0,200,1,0"}},
      {"same-kind bomb one second later",
       3,
       100,
       50,
       {"Lightning.Show:77,0", "Fish.Kill:77,3,1/2/3,1", "Fish.KillID:78,1", "Fish.KillID:79,1",
        "BigTurntable.Show:13,0,0,200,1,1"}},
      {"no turntable row", 1, 100, 50, {"Fish.Kill:77,1,1/2/3,0", "Fish.KillID:78,0", "Fish.KillID:79,0"}},
      {"total 0", 2, 0, 0, {"Fish.Kill:77,2,1/2/3,0", "Fish.KillID:78,0", "Fish.KillID:79,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Called inside the loop so that counters and trace start empty for each case; otherwise the
    // coin totals would add up across them.
    Use(Ground(3, 3, 1, 10, 1), 0);
    Room().S_Bomb(BombCmd(0, Catch(77, c.fishID, c.mainCoin, 100, 200, 300),
                          {Catch(78, 1, c.otherCoin), Catch(79, 1, c.otherCoin)}, 777));
    EXPECT_EQ(Table(), c.expected);
    EXPECT_EQ(Room().mPlayers[0]->mCurFishCoin, 777);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 777);
    // The total counts the main fish and both others. With a total of 0 the fish counter stays at
    // 0 too, although three fish die.
    const std::int64_t total = c.mainCoin + 2 * c.otherCoin;
    EXPECT_EQ(Task().lAccCoin[0], total);
    EXPECT_EQ(Task().lAccFish, total > 0 ? 1 : 0);  // once per message
  }
  // Another seat's bomb: the turntable for that seat, my records alone.
  Use(Ground(3, 3, 1, 10, 1), 0);
  // The turntable gets chair 1 as the winner, 0 as my chair and 100 + 50 = 150 coins.
  Room().S_Bomb(BombCmd(1, Catch(77, 2, 100), {Catch(78, 1, 50)}, 777));
  EXPECT_EQ(TraceOf("BigTurntable.Show"), (std::vector<std::string>{"BigTurntable.Show:12,1,0,150,1,0"}));
  EXPECT_EQ(Task().lAccFish, 0);
}

TEST_F(CatchTest, AFiveFishBombCountsOneFish) {
  std::vector<tagCatchFishData> others;
  // Four others with ids 80 to 83 and the main fish bring 10 each, so the coins come to 50 while
  // the fish counter moves by one.
  for (std::uint32_t i = 0; i < 4; ++i) others.push_back(Catch(80 + i, 1, 10));
  Room().S_Bomb(BombCmd(0, Catch(77, 2, 10), others));
  EXPECT_EQ(Task().lAccFish, 1);
  EXPECT_EQ(Task().lAccCoin[0], 50);
}

TEST_F(CatchTest, ShotsLevelsIdsSkillsAndLaser) {
  // Another seat's shot echo flies a bullet; my level echo is ignored, another's is taken.
  CMD_S_Fire fire;
  fire.wChair = 1;
  fire.dwBulletObjID = 44;
  fire.lCurFishCoin = 900;
  Room().S_Fire(fire);
  EXPECT_EQ(TraceOf("Bullet.Fire:1,44,").size(), 1u);
  EXPECT_EQ(Room().mPlayers[1]->mCurFishCoin, 900);

  PutCannonLevels(5);
  // Both seats start at level 1, so an ignored echo leaves 1 and an accepted one shows 4.
  Room().mPlayers[0]->mCannonLv = 1;
  Room().mPlayers[2]->mCannonLv = 1;
  CMD_S_CannonIndex level;
  level.wChair = 0;
  level.iCannonLevel = 4;
  Room().S_CannonIndex(level);
  EXPECT_EQ(Room().mPlayers[0]->mCannonLv, 1);
  level.wChair = 2;
  Room().S_CannonIndex(level);
  EXPECT_EQ(Room().mPlayers[2]->mCannonLv, 4);

  CMD_S_BulletID ids;
  // With bAdd false, the first cache entry is the id that GetBulletID gives afterwards.
  ids.bAdd = false;
  ids.dwCache[0] = 555;
  Room().S_BulletID(ids);
  EXPECT_EQ(ZR_BulletManager::Instance().GetBulletID(), 555u);

  Trace().clear();
  CMD_S_LaserGun_Fire laser;
  // My own laser shot comes back from the server and is not passed to my seat; the same message
  // for chair 3 is.
  laser.wChair = 0;
  Room().S_LaserGun_Fire(laser);
  laser.wChair = 3;
  Room().S_LaserGun_Fire(laser);
  EXPECT_EQ(TraceOf("Seat"), (std::vector<std::string>{"Seat3.S_LaserGun_Fire"}));

  CMD_S_LaserGun_Catch laserCatch;
  laserCatch.wChair = 3;
  laserCatch.lCurFishCoin = 11;
  // Starts at 5, so the catch of chair 3 must leave it alone and mine must set it to the message's
  // 11. Unlike the shot, my catch does reach my seat.
  PlayerDataGLOBAL::SetItemNum(1, 5);
  Room().S_LaserGun_Catch(laserCatch);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 5);
  laserCatch.wChair = 0;
  Room().S_LaserGun_Catch(laserCatch);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 11);
  EXPECT_EQ(TraceOf("Seat").back(), "Seat0.S_LaserGun_Catch");
}

TEST_F(CatchTest, SkillUseCountersOnGroundOne) {
  std::vector<ZR_SkillConfig> skills;
  // Makes skills 101 to 105 with types 1 to 5, so the last digit of an id is its type.
  for (int type = 1; type <= 5; ++type) {
    ZR_SkillConfig row;
    row.SkillID = 100 + type;
    row.SkillType = type;
    skills.push_back(row);
  }
  Put<ZR_SkillConfigManager>(skills);
  Use(Ground(1, 1, 1, 10, 1), 0);
  CMD_S_UseSkill use;
  // Skill 101 is used once, 102 twice, 103 once and 104 three times: seven counted uses, each with
  // a refresh. Type 5 has no counter and 199 has no row, yet both reach the seat, which gives nine
  // seat lines here and a tenth from chair 1.
  for (int id : {101, 102, 102, 103, 104, 104, 104, 105, 199}) {
    use.wChair = 0;
    use.iSkillID = id;
    Room().S_UseSkill(use);
  }
  // Chair 1 uses skill 101 as well; the lock counter stays at 1 because the use is not mine.
  use.wChair = 1;
  use.iSkillID = 101;
  Room().S_UseSkill(use);
  EXPECT_EQ(Task().iLockUseCount, 1);
  EXPECT_EQ(Task().iFrostUseCount, 2);
  EXPECT_EQ(Task().iWildUseCount, 1);
  EXPECT_EQ(Task().iShadowCopyUseCount, 3);
  EXPECT_EQ(TraceOf("Function.RefreshNoviceTaskInfo").size(), 7u);
  EXPECT_EQ(TraceOf("Seat").size(), 10u);
  EXPECT_EQ(TraceOf("Seat1."), (std::vector<std::string>{"Seat1.S_UseSkill:101"}));

  // The message still holds skill 101, so the 0 below shows that the use is not counted on ground
  // 3.
  Use(Ground(3, 3, 1, 10, 1), 0);
  use.wChair = 0;
  Room().S_UseSkill(use);
  EXPECT_EQ(Task().iLockUseCount, 0);
}

TEST_F(CatchTest, WarheadKills) {
  // Item 101 is the warhead being spent, so one kill takes the count from 3 to 2.
  PlayerDataGLOBAL::SetItemNum(101, 3);
  RoomPlayer& me = *Room().mPlayers[0];
  me.mCurFishCoin = 1000;
  CMD_S_UseItemKillFish kill;
  kill.wChair = 0;
  kill.iItemType = 101;
  kill.stCatch = Catch(77, 1, 400);
  kill.lCurFishCoin = 1400;
  // The new total of 1400 is stored at once, while the 400 won goes into the warhead cache and is
  // held back from the shown coins until the landing.
  Room().S_UseItemKillFish(kill);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(101), 2);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 1400);
  EXPECT_EQ(me.mWarheadCacheScore, 400);
  EXPECT_EQ(me.mCurFishCoin, 1400);
  EXPECT_EQ(TraceOf("Function.RefreshBulletInfo").size(), 1u);
  EXPECT_EQ(TraceOf("Warhead.Kill:"), (std::vector<std::string>{"Warhead.Kill:0,400"}));

  // Landing: the cache lowered, the shown coins recomputed, the won label.
  Trace().clear();
  // Runs the stored callback as the effect would at its end: the cache falls by 400 to 0 and the
  // shown coins become 1400 - 0.
  mWarheads->mLand();
  EXPECT_EQ(me.mWarheadCacheScore, 0);
  EXPECT_EQ(me.mShowingScore, 1400);
  EXPECT_EQ(TraceOf("HUD.GoldLabel:"), (std::vector<std::string>{"HUD.GoldLabel:0,400"}));

  // Another seat's kill: no item taken, the cache raised all the same; a landing of more
  // than the cache holds empties it without going below 0.
  RoomPlayer& other = *Room().mPlayers[1];
  kill.wChair = 1;
  Room().S_UseItemKillFish(kill);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(101), 2);
  EXPECT_EQ(other.mWarheadCacheScore, 400);
  // Set below the 400 that is about to land. The subtraction would give -250, which must stop at
  // 0, or the shown coins would exceed the real total of 1400.
  other.mWarheadCacheScore = 150;
  mWarheads->mLand();
  EXPECT_EQ(other.mWarheadCacheScore, 0);
  EXPECT_EQ(other.mShowingScore, 1400);

  // The tutorial kill: the coin item only, no item taken, no bar refresh.
  Trace().clear();
  // This message carries no item type to spend. Its coins still go through the same cache and
  // landing: 60 in, then 60 out.
  CMD_S_WarheadGuideKillFish guide;
  guide.wChair = 0;
  guide.stCatch = Catch(78, 1, 60);
  guide.lCurFishCoin = 1460;
  Room().S_WarheadGuideKillFish(guide);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(101), 2);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 1460);
  EXPECT_TRUE(TraceOf("Function.RefreshBulletInfo").empty());
  EXPECT_EQ(me.mWarheadCacheScore, 60);
  mWarheads->mLand();
  EXPECT_EQ(me.mWarheadCacheScore, 0);
  EXPECT_EQ(TraceOf("HUD.GoldLabel:"), (std::vector<std::string>{"HUD.GoldLabel:0,60"}));

  // A landing list without a record changes nothing.
  Room().WardheadFinish({});
  // An int sits where the kill record belongs. The call must return without throwing, so the type
  // has to be checked before use.
  Room().WardheadFinish(GLOBAL::Params{std::any(42)});
}

TEST_F(CatchTest, SeaRover) {
  CMD_S_SeaRoverStart start;
  start.wChair = 2;
  // Index 1 in the message reaches the ship effect as 2, one higher.
  start.wIndex = 1;
  Room().S_SeaRoverStart(start);
  EXPECT_EQ(TraceOf("Pirate."), (std::vector<std::string>{"Pirate.Show:2,2"}));

  CMD_S_SeaRoverKillFish kill;
  // These fish are destroyed outright: the expected lines are Fish.Force and not one of the kill
  // forms.
  kill.stCatch.resize(2);
  kill.stCatch[0].dwFishObjID = 5;
  kill.stCatch[1].dwFishObjID = 6;
  Room().S_SeaRoverKillFish(kill);
  EXPECT_EQ(TraceOf("Fish."), (std::vector<std::string>{"Fish.Force:5", "Fish.Force:6"}));

  auto item = [](int type, std::int64_t count) {
    tagItemData d;
    d.iItemType = type;
    d.iCount = count;
    return d;
  };
  struct Case {
    const char* name;
    std::int32_t playType;
    std::vector<tagItemData> items;
    std::vector<std::string> expected;
  };
  // Two usable items go to the two-reward form, counts first and then types. If the second has no
  // count, the first is shown alone; if the first is unusable nothing is shown, even with a good
  // second item.
  const std::vector<Case> cases = {
      {"one reward", 0, {item(1, 500)}, {"BigTurntable.Show:39,3,0,500,1,0"}},
      {"two rewards", 1, {item(1, 500), item(2, 7)}, {"BigTurntable.Show2:39,3,0,500,7,1,2,0"}},
      {"second without a count", 0, {item(1, 500), item(2, 0)}, {"BigTurntable.Show:39,3,0,500,1,0"}},
      {"no items", 0, {}, {}},
      {"first without a type", 0, {item(0, 500), item(2, 7)}, {}},
      {"first without a count", 0, {item(1, 0)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trace().clear();
    RoomPlayer& seat = *Room().mPlayers[3];
    // Set before the message so that both results are visible: play type 0 ends the special play
    // and type 1 leaves it running.
    seat.mIsSpecialPlaying = true;
    CMD_S_SeaRoverEnd end;
    end.wChair = 3;
    end.wIndex = 2;
    end.iSpecialPlayType = c.playType;
    end.stItem = c.items;
    Room().S_SeaRoverEnd(end);
    EXPECT_EQ(TraceOf("BigTurntable."), c.expected);
    EXPECT_EQ(TraceOf("Seat3."), (std::vector<std::string>{"Seat3.S_SeaRoverEnd:" + Num(c.playType)}));
    EXPECT_EQ(seat.mIsSpecialPlaying, c.playType != 0);
  }
}

}  // namespace
}  // namespace basetest
