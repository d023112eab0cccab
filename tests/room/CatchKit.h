/*
 * Replaces the game's managers and windows with subclasses that write a line of text to a shared
 * trace when the room code calls them, so a test can compare the calls and their order with exact
 * strings. The overrides do not call the base, so the trace line is usually the whole effect. A
 * few also keep state the test needs to go on: coin bursts and warhead landings are stored as
 * callbacks that the test runs by hand, and the turntables answer with a flag the test sets.
 * CatchTestBase installs the recorders after the base SetUp and keeps pointers to those that tests
 * must reach directly.
 */
#pragma once
// Recording stand-ins for the join replay, the stage messages and the catches: fish, shoal,
// buff and bullet managers, the waiting, tips and function windows, the HUD's fly entry
// points, the big turntables, the lightning, the pirate ship and the warheads.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RoomBaseFakes.h"
#include "RoomBaseKit.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWnd.h"
#include "fx/HaiDaoChuanEffectManager.h"
#include "fx/ZR_LightningEffect.h"
#include "room/ZR_BulletManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_Group.h"
#include "room/fish/ZR_ShoalManager.h"

namespace basetest {

// A float in its shortest form ("1", "0.5", "-1.23").
inline std::string F(double v) {
  // %g keeps six significant digits and drops trailing zeros, so 0.750 gives "0.75" but 1234567
  // gives "1.23457e+06". Expected strings must be written in that form.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
inline std::string P(engine::Vector3 p) { return F(p.x) + "/" + F(p.y) + "/" + F(p.z); }

class RecFishes : public ZR_FishManager {
 public:
  ZR_Fish* CreateFish(std::int64_t delay, std::int64_t born, std::uint32_t id, int fishID, int pathID,
                      engine::Vector3 offset, float timeScale, engine::GameObject* parent, int cycle,
                      ZR_Group* group, float targetZ, bool shoal) override {
    Rec("Fish.Create:" + Num(id) + ",fish" + Num(fishID) + ",path" + Num(pathID) + ",delay" + Num(delay) +
        ",born" + Num(born) + ",off" + P(offset) + ",ts" + F(timeScale) + ",cycle" + Num(cycle) + "," +
        (group ? "group" : "free") + ",z" + F(targetZ) + "," + (shoal ? "shoal" : "-") + "," +
        (parent ? parent->GetName() : "-"));
    // No fish stands behind the trace line, so the caller gets null.
    return nullptr;
  }
  // The line ends with the recorded server time at the moment of the call, which shows whether the
  // clock was set before or after the group was asked for.
  void CreateFishForGroup(std::uint32_t start, int groupID, std::int64_t born, bool shoal) override {
    Rec("Fish.ForGroup:" + Num(start) + "," + Num(groupID) + "," + Num(born) + "," + (shoal ? "shoal" : "-") +
        ",clock" + Num(ZR_ServerTimeManager::Instance().mRecordServerTime));
  }
  // The parameter owns the group, which is destroyed once the call is over; its id, count and flag
  // are therefore written out now, and a raw pointer to it must not be used later.
  void AddGTGroup(std::unique_ptr<ZR_Group> group) override {
    Rec("Fish.AddGroup:" + Num(group->mServerID) + "," + Num(group->mFishCount) + "," +
        (group->mInvFlag ? "inv" : "up"));
  }
  void Clear() override { Rec("Fish.Clear"); }
  void KillFish(std::uint32_t id, int fishID, engine::Vector3 pos, float delay) override {
    Rec("Fish.Kill:" + Num(id) + "," + Num(fishID) + "," + P(pos) + "," + F(delay));
  }
  // This overload writes Fish.KillID where the one with a position writes Fish.Kill, so an
  // expected line tells which of the two the room chose.
  void KillFish(std::uint32_t id, float delay) override { Rec("Fish.KillID:" + Num(id) + "," + F(delay)); }
  void ForceDestroyFish(std::uint32_t id) override { Rec("Fish.Force:" + Num(id)); }
};

class RecShoal : public ZR_ShoalManager {
 public:
  void StartShoal(int shoalID, std::uint32_t begin, std::int64_t time, bool inv) override {
    Rec("Shoal.Start:" + Num(shoalID) + "," + Num(begin) + "," + Num(time) + "," + (inv ? "inv" : "-") +
        ",clock" + Num(ZR_ServerTimeManager::Instance().mRecordServerTime));
  }
  void StartShoalForSync(int shoalID, std::uint32_t begin, std::int64_t time,
                         const std::vector<std::uint32_t>& alive) override {
    // The number of living fish is recorded, not their ids, so two lists of equal length look the
    // same in the trace.
    Rec("Shoal.Sync:" + Num(shoalID) + "," + Num(begin) + "," + Num(time) + ",alive" +
        Num(static_cast<std::int64_t>(alive.size())));
  }
};

class RecBuffs : public ZR_BuffManager {
 public:
  void AddBuff(std::int32_t id, std::int64_t time) override { Rec("Buff.Add:" + Num(id) + "," + Num(time)); }
  void Clear() override { Rec("Buff.Clear"); }
};

class RecBullets : public ZR_BulletManager {
 public:
  // Reports success without adding a bullet, so GetBullet will not find this id afterwards. The
  // parameters without a name do not show in the line.
  bool Fire(std::uint16_t chair, std::uint32_t id, std::int64_t coin, float, std::uint32_t, std::int64_t born,
            float, engine::Vector3, engine::Vector3, int) override {
    Rec("Bullet.Fire:" + Num(chair) + "," + Num(id) + "," + Num(coin) + ",born" + Num(born));
    return true;
  }
  // A real bullet of cannon type 1 at the start point.
  bool Real(std::uint16_t chair, std::uint32_t id, engine::Vector3 start) {
    // The class name in front calls the base's Fire and passes by the override above; a plain Fire
    // would write a trace line and create nothing. The same point serves as both vectors.
    return ZR_BulletManager::Fire(chair, id, 10, 90, 0, 0, 100, start, start, 1);
  }
};

class RecWaiting : public WaitingWndController {
 public:
  void HideWnd() override { Rec("Waiting.Hide"); }
};

class RecTips : public SystemTipsWndController {
 public:
  using SystemTipsWndController::ShowCenterWordTips;
  // Declaring this override alone would hide the base's other overloads of the name; the using
  // line keeps them callable.
  void ShowCenterWordTips(float seconds, const std::string& text) override {
    Rec("Tips.Center:" + F(seconds) + "," + text);
  }
};

class RecInterimShow : public RecInterim {
 public:
  void Show() override { Rec("Interim.Show"); }
  void Hide() override { Rec("Interim.Hide"); }
};

class RecFunctionWnd : public RecFunction {
 public:
  void FishChange() override { Rec("Function.FishChange"); }
  void RefreshRedPoint() override { Rec("Function.RefreshRedPoint"); }
  void RefreshNoviceTaskInfo() override { Rec("Function.RefreshNoviceTaskInfo"); }
};

class RecRewardCount : public RecReward {
 public:
  void SetGettedCount(int count, std::int64_t last) override {
    Rec("Reward.SetGettedCount:" + Num(count) + "," + Num(last));
  }
};

// Keeps the burst callbacks so a case can land the coins.
class RecFlyHud : public RecHud {
 public:
  void ShowGoldEffect(std::uint16_t chair, std::uint16_t myChair, std::int64_t gold, int goldNum, bool big,
                      engine::Vector3 pos, float delay, GLOBAL::Callback callback) override {
    Rec("HUD.GoldEffect:" + Num(chair) + "," + Num(myChair) + "," + Num(gold) + "," + Num(goldNum) + "," +
        (big ? "big" : "small") + "," + P(pos) + "," + F(delay));
    // The burst stays in flight until LandAll runs. The braces follow the field order of Landing,
    // so the two must be changed together.
    mLandings.push_back({std::move(callback), gold, chair});
  }
  void ShowGoldLabel(std::int64_t gold, engine::Vector3, bool big, bool scale, float delay,
                     bool me) override {
    Rec("HUD.Label:" + Num(gold) + "," + (big ? "big" : "small") + "," + (scale ? "scale" : "-") + "," +
        F(delay) + "," + (me ? "me" : "other"));
  }
  // Lands every burst still flying, in order.
  void LandAll() {
    // The list is moved out and emptied before a callback runs. A callback that starts another
    // burst then adds to mLandings and not to the vector being looped over, and that burst waits
    // for the next LandAll.
    auto landings = std::move(mLandings);
    mLandings.clear();
    // The callback gets the chair as uint16 and then the gold as int64. std::any gives a value
    // back only under its exact type, so a plain int here could not be read as either.
    for (auto& l : landings)
      if (l.callback) l.callback(GLOBAL::Params{std::any(l.chair), std::any(l.gold)});
  }
  struct Landing {
    GLOBAL::Callback callback;
    std::int64_t gold;
    std::uint16_t chair;
  };
  std::vector<Landing> mLandings;
};

class RecTurntables : public RecBigTurntable {
 public:
  // Writes Show: where the two-reward form writes Show2:, so a search for "BigTurntable.Show"
  // finds both and one with the colon finds this form alone.
  void Show(int id, std::uint16_t chair, std::uint16_t my, std::int64_t num, int itemType,
            float delay) override {
    Rec("BigTurntable.Show:" + Num(id) + "," + Num(chair) + "," + Num(my) + "," + Num(num) + "," +
        Num(itemType) + "," + F(delay));
  }
  void ShowFor2Reward(int id, std::uint16_t chair, std::uint16_t my, std::int64_t num, std::int64_t num2,
                      int type1, int type2, float delay) override {
    Rec("BigTurntable.Show2:" + Num(id) + "," + Num(chair) + "," + Num(my) + "," + Num(num) + "," +
        Num(num2) + "," + Num(type1) + "," + Num(type2) + "," + F(delay));
  }
  bool S_Catch(const CMD_S_Catch& cmd) override {
    Rec("BigTurntable.S_Catch:" + Num(cmd.stCatch.dwFishObjID));
    return mTake;
  }
  // The answer S_Catch gives to the room. True means the manager took the catch, and the room then
  // shows no turntable for the fish itself.
  bool mTake = false;
};

class RecLightning : public ZR_LightningEffect {
 public:
  void Show(const CMD_S_Bomb& cmd, std::uint16_t my) override {
    Rec("Lightning.Show:" + Num(cmd.stCatch.dwFishObjID) + "," + Num(my));
  }
};

class RecPirate : public HaiDaoChuanEffectManager {
 public:
  void ShowEffect(std::uint16_t chair, int index) override {
    Rec("Pirate.Show:" + Num(chair) + "," + Num(index));
  }
};

// Keeps the landing callbacks of the warheads.
class RecWarheadKill : public RecWarhead {
 public:
  void OnCMD_S_UseItemKillFish(const CMD_S_UseItemKillFish& cmd, GLOBAL::Callback callback) override {
    Rec("Warhead.Kill:" + Num(cmd.wChair) + "," + Num(cmd.stCatch.lReceiveCoin));
    // Copies the message and the callback, because the landing is run after this call has
    // returned. There is one slot, so a second warhead message replaces a landing that has not
    // been run.
    mLand = [cmd, callback] { callback(GLOBAL::Params{std::any(cmd)}); };
  }
  void OnCMD_S_WarheadGuideKillFish(const CMD_S_WarheadGuideKillFish& cmd,
                                    GLOBAL::Callback callback) override {
    Rec("Warhead.Guide:" + Num(cmd.wChair) + "," + Num(cmd.stCatch.lReceiveCoin));
    mLand = [cmd, callback] { callback(GLOBAL::Params{std::any(cmd)}); };
  }
  // Empty until a warhead message arrives, and calling it empty throws std::bad_function_call.
  // Running it does not clear it, so a second call lands the same kill again.
  std::function<void()> mLand;
};

class RecSounds : public RecSound {
 public:
  void OtherSound(const std::string& name) override { Rec("Sound.Other:" + name); }
};

// The room base's world with every stand-in above installed.
class CatchTestBase : public RoomBaseTest {
 protected:
  // Install returns a reference to the new instance, and its address is kept for the four
  // recorders with a member below. A derived fixture that installs another HUD or turntable
  // recorder must keep its own pointer, since these members still name the earlier one.
  void SetUp() override {
    RoomBaseTest::SetUp();
    mFishes = &ZR_FishManager::Install<RecFishes>();
    ZR_ShoalManager::Install<RecShoal>();
    ZR_BuffManager::Install<RecBuffs>();
    ZR_BulletManager::Install<RecBullets>();
    WaitingWndController::Install<RecWaiting>();
    SystemTipsWndController::Install<RecTips>();
    InterimManager::Install<RecInterimShow>();
    GroundBaseFunctionWndController::Install<RecFunctionWnd>();
    ZR_FrameForm::OnGameRewardManager::Install<RecRewardCount>();
    mHud = &GroundBaseWndController::Install<RecFlyHud>();
    mTurntables = &BigTurntableManager::Install<RecTurntables>();
    ZR_LightningEffect::Install<RecLightning>();
    HaiDaoChuanEffectManager::Install<RecPirate>();
    mWarheads = &WarheadManager::Install<RecWarheadKill>();
    SoundManager::Install<RecSounds>();
  }
  // A seat with a user at the chair.
  void Sit(std::uint16_t chair) { Room().mPlayers[chair]->mChair = chair; }
  // Positions are whole numbers in hundredths of a world unit: 150, -250, 75 shows up in the fish
  // trace as 1.5/-2.5/0.75.
  static tagCatchFishData Catch(std::uint32_t obj, int fishID, std::int64_t coin, std::int32_t x = 0,
                                std::int32_t y = 0, std::int32_t z = 0) {
    tagCatchFishData c;
    c.dwFishObjID = obj;
    c.iFishID = fishID;
    c.lReceiveCoin = coin;
    c.iPosX = x;
    c.iPosY = y;
    c.iPosZ = z;
    return c;
  }

  // These pointers do not own what they name and are null until SetUp has run.
  RecFishes* mFishes = nullptr;
  RecFlyHud* mHud = nullptr;
  RecTurntables* mTurntables = nullptr;
  RecWarheadKill* mWarheads = nullptr;
};

}  // namespace basetest
