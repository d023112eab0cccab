/*
 * Shared fixture for the tutorial's manager and hit-rule tests. SetUp installs fakes that write
 * one text line per call to the shared trace, then fills the tables the tutorial reads; tests
 * compare those lines as strings, so their wording and field order are part of the contract. A
 * test gets into the tutorial in one of two ways: StartAndRun goes through the manager's real
 * start, frame by frame, while SeatOnly sets up the phase and seat by hand so that hits can be
 * tried at once. In the second case AddFish, Shot and the scripted draws in mDraws supply what a
 * hit needs.
 */
#pragma once
// The tutorial's world: the room base's world with recording fish, bullet, cover, background,
// gold-fly and guide-window stand-ins, a tutorial ground (row 0), cannon levels, the novice
// rule row, fish kinds and the tutorial's fish groups.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "CatchKit.h"
#include "FireKit.h"
#include "fx/CostFlyEffectManager.h"
#include "lobby/BackgroundWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/NoviceGuideRoom.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_NoviceGuideConfig.h"
#include "tasks/NoviceGuideManager.h"
#include "tasks/NoviceGuideWndController.h"

namespace basetest {

// Scripted fish (for hits) that also record creation, updates, clearing and kills.
class NoviceFish : public ScriptFish {
 public:
  // Tests cut this line apart: the id is read from character 12, right after "Fish.Create:", and
  // the path after ",path". Changing the prefix or the field order breaks those readers.
  ZR_Fish* CreateFish(std::int64_t delay, std::int64_t born, std::uint32_t id, int fishID, int pathID,
                      engine::Vector3 offset, float timeScale, engine::GameObject* parent, int cycle,
                      ZR_Group* group, float targetZ, bool shoal) override {
    Rec("Fish.Create:" + Num(id) + ",fish" + Num(fishID) + ",path" + Num(pathID) + ",delay" + Num(delay) +
        ",born" + Num(born) + ",off" + P(offset) + ",ts" + F(timeScale) + ",cycle" + Num(cycle) + "," +
        (group ? "group" : "free") + ",z" + F(targetZ) + "," + (shoal ? "shoal" : "-") + "," +
        (parent ? parent->GetName() : "-"));
    // No fish is made here, so spawning leaves nothing to hit; hit tests place theirs with
    // AddFish.
    return nullptr;
  }
  void Update() override { Rec("Fish.Update"); }
  void Clear() override { Rec("Fish.Clear"); }
  void AttackFish(std::uint32_t) override {}
  // Only records the kill. The fish is not removed, and the position and the last argument are
  // left out of the trace.
  void KillFish(std::uint32_t id, int fishID, engine::Vector3, float) override {
    Rec("Fish.Kill:" + Num(id) + "," + Num(fishID));
  }
};

class NoviceBullets : public ZR_BulletManager {
 public:
  bool Fire(std::uint16_t chair, std::uint32_t id, std::int64_t coin, float, std::uint32_t lockFish, std::int64_t,
            float, engine::Vector3, engine::Vector3, int) override {
    Rec("Bullet.Fire:" + Num(chair) + "," + Num(id) + "," + Num(coin) + ",lock" + Num(lockFish));
    // Accepts the shot without making a bullet, so a refused shot shows up as a missing trace
    // line.
    return true;
  }
  void Update() override { Rec("Bullet.Update"); }
  void Clear() override { Rec("Bullet.Clear"); }
};

class NoviceWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool delayed, TimeOutCallback callback) override {
    Rec("Waiting.Show:" + F(timeout) + "," + (delayed ? "delayed" : "at once") + "," +
        (callback ? "callback" : "none"));
  }
  void HideWnd() override { Rec("Waiting.Hide"); }
};

class NoviceBackground : public RecBackground {
 public:
  void ShowWnd(int style) override { Rec("Background.Show:" + Num(style)); }
};

class NoviceCostFly : public CostFlyEffectManager {
 public:
  void ShowCannonUpGoldFlyEffect(std::uint16_t chair) override { Rec("CostFly.CannonUp:" + Num(chair)); }
};

// Keeps every catch record the room hands to the base.
class NoviceTurntables : public RecTurntables {
 public:
  bool S_Catch(const CMD_S_Catch& cmd) override {
    // Copied before the base handles it, because the reference need not outlive the call.
    mCatches.push_back(cmd);
    return RecTurntables::S_Catch(cmd);
  }
  // Oldest first; clearing the trace does not empty it.
  std::vector<CMD_S_Catch> mCatches;
};

// The guide window's recording fake.
class RecGuideWnd : public NoviceGuideWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Rec(std::string("Guide.Show:") + (callback ? "callback" : "none"));
  }
  void FirstKillSmallFish() override { Rec("Guide.FirstSmall"); }
  void FirstKillBigFish() override { Rec("Guide.FirstBig"); }
};

class NoviceGuideTestBase : public CatchTestBase {
 protected:
  static constexpr int kSmall = 1;   // MinMultiple 10: small
  static constexpr int kBig = 2;     // MinMultiple 11: big
  // At bet 10 this adds 30, which lets a test land exactly on a limit: 100 + 30 = 130.
  static constexpr int kSmall3 = 3;  // MinMultiple 3

  void SetUp() override {
    CatchTestBase::SetUp();
    mFish = &ZR_FishManager::Install<NoviceFish>();
    ZR_BulletManager::Install<NoviceBullets>();
    WaitingWndController::Install<NoviceWaiting>();
    BackgroundWndController::Install<NoviceBackground>();
    CostFlyEffectManager::Install<NoviceCostFly>();
    NoviceGuideWndController::Install<RecGuideWnd>();
    mCatches = &BigTurntableManager::Install<NoviceTurntables>();
    PutCannonTypes({1});
    for (int i = 1; i <= 4; ++i)
      WriteBuiltin("RoomPlayer" + std::to_string(i) + ".prefab",
                   R"({"name": "Seat", "children": [{"name": "Cannon"}]})");

    ZR_GroundCfg ground = Ground(0, 1, 1, 10, 1);
    // A seat with 20 bullets out is refused its next shot.
    ground.MaxPlayerBullet = 20;
    Put<ZR_GroundCfgManager>(std::vector<ZR_GroundCfg>{ground});
    PutLevels(true);
    std::vector<ZR_FishCfg> fish(3);
    fish[0].FishID = kSmall;
    fish[0].MinMultiple = 10;
    fish[1].FishID = kBig;
    fish[1].MinMultiple = 11;
    fish[2].FishID = kSmall3;
    fish[2].MinMultiple = 3;
    Put<ZR_FishCfgManager>(fish);
    // At bet 10 a first small catch already brings 10 × 10 = 100, so a second one exceeds this
    // limit; tests that need more call PutRule again.
    PutRule(100, 50, 1000, 50);
    PutGroups();
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGameID = 4242;
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szNickName = "Newbie";
    // Last, so that a test's trace begins with its own calls.
    Trace().clear();
  }

  // Classic levels 1..10 costing 10 x level; with row 2 its unlock price and reward.
  void PutLevels(bool withRow2) {
    std::vector<ZR_CannonLevelConfig> rows;
    for (int level = 1; level <= 10; ++level) {
      // Leaves nine rows, for raising the level when level 2 has no price or reward.
      if (level == 2 && !withRow2) continue;
      ZR_CannonLevelConfig c;
      c.CannonLv = level;
      c.Coin = 10 * level;
      if (level == 2) {
        // One of item 2 buys level 2 and pays 500 coins, so a seat with 1000 ends at 1500.
        c.OpenConsumeItemType = 2;
        c.OpenConsumeItemNum = 1;
        c.OpenReward1ItemNum = 500;
      }
      rows.push_back(c);
    }
    Put<ZR_CannonLevelConfigManager>(rows);
  }
  // Both bounds are inclusive: with 100 already won, a catch of 30 passes a limit of 130 but not
  // 129, and a draw of 40 passes 40 percent while 41 misses.
  void PutRule(std::int64_t smallLimit, int smallPercent, std::int64_t bigLimit, int bigPercent,
               std::int64_t reward = 200) {
    ZR_NoviceGuideConfig rule;
    rule.ID = 1;
    rule.SmallFishScoreLimit = smallLimit;
    rule.SmallFishKillPercent = smallPercent;
    rule.BigFishScoreLimit = bigLimit;
    rule.BigFishKillPercent = bigPercent;
    rule.Reward1ItemNum = reward;
    Put<ZR_NoviceGuideConfigManager>(std::vector<ZR_NoviceGuideConfig>{rule});
  }
  // Group 1050 + k holds k + 1 rows (fish kind 1, path 100 g + row); group 1057 holds one big fish.
  void PutGroups(int offset = 0) {
    std::vector<ZR_GroupCfg> rows;
    for (int g = 1050; g <= 1057; ++g) {
      // Groups 1050 to 1056 give 1 + 2 + ... + 7 = 28 fish, so the first wave takes ids 0 to 27.
      const int count = g == 1057 ? 1 : g - 1049;
      for (int r = 0; r < count; ++r) {
        ZR_GroupCfg row;
        row.GroupID = g;
        row.FishID = g == 1057 ? kBig : kSmall;
        // Group 1051, row 1 gives 201, so path / 100 names the timer and path % 100 the row. An
        // offset of 50 turns 100 into 150, which shows whether the table was read again.
        row.PathID = 100 * (g - 1049) + r + offset;
        row.PathOffset = "1,2.5,-3";
        row.TimeScale = 1.5f;
        row.DelayTime = 10 * r;
        row.CycleIndex = 2;
        rows.push_back(row);
      }
    }
    Put<ZR_GroupCfgManager>(rows);
  }

  NoviceGuideManager& Manager() { return NoviceGuideManager::Instance(); }
  NoviceGuideRoom& Tutorial() { return NoviceGuideRoom::Instance(); }
  RoomPlayer& Me() { return *Tutorial().mPlayers[0]; }

  // One frame with the manager's per-frame step.
  void Frame() {
    // The room steps before the manager; the drive-order test relies on this.
    Step();
    Manager().Update();
  }
  // Start, then frames until the manager runs (at most 10 s).
  bool StartAndRun() {
    Manager().Start();
    // Stops on the frame that reaches the running state, so the first wave of fish comes with the
    // next Frame.
    for (int i = 0; i < 80 && Manager().mStatu != 2; ++i) Frame();
    return Manager().mStatu == 2;
  }
  // Seats the tutorial player directly (for the hit rule): chair 0 with the coins, level 1.
  void SeatOnly(std::int64_t coins) {
    RoomPlayPhase& phase = Phase();
    phase.mCurrentRoom = &Tutorial();
    phase.mGroundID = 0;
    phase.mMyChairID = 0;
    phase.mGroundCfg = ZR_GroundCfgManager::Instance().GetItem(0);
    Tutorial().groundCfg(*phase.mGroundCfg);
    Tutorial().myChairID(0);
    Tutorial().tableID(0);
    // The totals count toward the limits, so values left in the room would change the outcome of a
    // catch.
    Tutorial().mSmallFishGettedCoin = 0;
    Tutorial().mBigFishGettedCoin = 0;
    PlayerDataGLOBAL::SetItemNum(1, coins);
    Me().mChair = 0;
    Me().mCurFishCoin = coins;
    // Must follow the coins, since the shown score is worked out from them.
    Me().CountShowingScore();
    Tutorial().mDraw = [this] {
      // With no draws scripted the result is 0, which passes even a 0 percent rule. What remains
      // in mDraws tells a test whether a draw was taken.
      if (mDraws.empty()) return 0;
      const std::int32_t d = mDraws.front();
      mDraws.pop_front();
      return d;
    };
  }
  // A bullet of chair 0 worth bet, at a locked fish or not.
  static ZR_Bullet Shot(std::uint32_t id, std::int64_t bet, std::uint32_t lockFish = 0) {
    ZR_Bullet b;
    b.mChair = 0;
    b.mBulletObjID = id;
    b.mBulletFishCoin = bet;
    // 0 means no lock, and a big fish is then never caught.
    b.mLockFishObjID = lockFish;
    return b;
  }
  // Puts a fish of the kind in place, with its table row, at the position.
  ZR_Fish& AddFish(std::uint32_t id, int kind, engine::Vector3 pos = {0, 0, 0}) {
    ZR_Fish& fish = mFish->Add(id, kind, pos);
    // The hit rule takes the multiple from this row, so kind must be one that SetUp put in the
    // table.
    fish.mFishConfig = ZR_FishCfgManager::Instance().GetItem(kind);
    return fish;
  }

  NoviceFish* mFish = nullptr;
  NoviceTurntables* mCatches = nullptr;
  std::deque<std::int32_t> mDraws;
};

}  // namespace basetest
