/*
 * Replaces managers and windows with subclasses that append a short text to one shared trace, so a
 * test can check which calls were made, in what order and with which values. Apart from the floor,
 * the overrides don't call their base class, so the real work behind them doesn't happen. Methods
 * that aren't overridden still run the real code. The entries have the form "Name.Method:values",
 * and TraceOf picks them by their beginning, so changing a text here breaks the tests that compare
 * it.
 */
#pragma once
// Recording stand-ins for what the room base and the seats call of other subsystems.

#include <cstdint>
#include <string>

#include "tables/ZR_GroundCfg.h"
#include "resources/ResourceManager.h"
#include "fx/BigTurntableManager.h"
#include "fx/InterimManager.h"
#include "fx/SoundManager.h"
#include "lobby/BackgroundWndController.h"
#include "match/MatchManager.h"
#include "rewards/ReliefPaymentWndController.h"
#include "room/FloorManager.h"
#include "room/OnGameRewardManager.h"
#include "room/RobotManager.h"
#include "room/WarheadManager.h"
#include "room/fish/ZR_FishObjectPoolManager.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWndController.h"
#include "shop/ShopWndNewController.h"
#include "vip/ChargeGiftWndController.h"

namespace basetest {

void Rec(std::string what);

// Widening to 64 bits lets chair numbers, ids and amounts share one helper and print as plain
// decimals.
inline std::string Num(std::int64_t v) { return std::to_string(v); }

// Each bundle load is recorded with its path and takes two frames.
class RecResources : public ResourceManager {
 public:
  // The strings are taken by value because the coroutine outlives the call: its frame keeps its
  // own copies across the two waits. The entry is written before the first wait, so the trace
  // shows when a load began, not when it ended.
  engine::Task LoadAssetbundleSync(std::string path, std::string name) override {
    Rec("Bundle:" + path + name);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
  }
  void ManageResources(bool force) override { Rec(std::string("ManageResources:") + (force ? "1" : "0")); }
  engine::TaskId ManageResourcesAndPreload() override {
    Rec("ManageResourcesAndPreload");
    return 0;
  }
};

// Covers managers of which only Clear and Update matter to the trace. The name given to the
// constructor is the prefix, so "Drill" yields "Drill.Clear" and "Drill.Update". Since M::Clear
// isn't called, state held by the base class survives a Clear.
template <class M>
class RecManager : public M {
 public:
  explicit RecManager(std::string name) : mName(std::move(name)) {}
  void Clear() override { Rec(mName + ".Clear"); }
  void Update() override { Rec(mName + ".Update"); }
  std::string mName;
};

class RecSound : public SoundManager {
 public:
  void PlayRoomBGMusic(int groundID) override { Rec("Sound.RoomBG:" + Num(groundID)); }
  void PlayCannonCoinChangeSound(int cannonType) override { Rec("Sound.CoinChange:" + Num(cannonType)); }
};

class RecHud : public GroundBaseWndController {
 public:
  void ShowWnd(int groundType) override { Rec("HUD.Show:" + Num(groundType)); }
  void HideWnd() override { Rec("HUD.Hide"); }
  // This and RefreshPlayerInfo2 differ only in their prefix. A search for "HUD.Info" finds both,
  // while "HUD.Info:" with the colon finds just this one.
  void RefreshPlayerInfo(int showIndex, std::uint16_t chair, std::uint16_t myChair, const std::string& nick,
                         std::int64_t score, std::int64_t diamond, std::int64_t coin, bool offLine,
                         bool poChan, std::int64_t cost) override {
    Rec("HUD.Info:" + Line(showIndex, chair, myChair, nick, score, diamond, coin, offLine, poChan, cost));
  }
  void RefreshPlayerInfo2(int showIndex, std::uint16_t chair, std::uint16_t myChair, const std::string& nick,
                          std::int64_t score, std::int64_t diamond, std::int64_t coin, bool offLine,
                          bool poChan, std::int64_t cost) override {
    Rec("HUD.Info2:" + Line(showIndex, chair, myChair, nick, score, diamond, coin, offLine, poChan, cost));
  }
  void CheckSkillIsUnLock() override { Rec("HUD.CheckSkillIsUnLock"); }
  void ShowGetGoldLabel(std::uint16_t chair, std::int64_t amount) override {
    Rec("HUD.GoldLabel:" + Num(chair) + "," + Num(amount));
  }
  void S_CommonLogic() override { Rec("HUD.S_CommonLogic"); }
  // "index,chair,my chair,nick,score,diamond,coin,offline,broke,cost"
  static std::string Line(int showIndex, std::uint16_t chair, std::uint16_t myChair, const std::string& nick,
                          std::int64_t score, std::int64_t diamond, std::int64_t coin, bool offLine,
                          bool poChan, std::int64_t cost) {
    // Seat 1 shown at index 2 for my chair 0, nick A, score 1001, diamond 51, coin 0, online, not
    // broke and cost 10 gives "2,1,0,A,1001,51,0,on,ok,10". The nick goes in as it is, so a comma
    // in it would look like a further field.
    return Num(showIndex) + "," + Num(chair) + "," + Num(myChair) + "," + nick + "," + Num(score) + "," +
           Num(diamond) + "," + Num(coin) + "," + (offLine ? "off" : "on") + "," + (poChan ? "broke" : "ok") +
           "," + Num(cost);
  }
};

class RecFunction : public GroundBaseFunctionWndController {
 public:
  void ShowWnd(int groundType) override { Rec("Function.Show:" + Num(groundType)); }
  void HideWnd() override { Rec("Function.Hide"); }
  void GroundStart() override { Rec("Function.GroundStart"); }
  void RefreshBulletInfo() override { Rec("Function.RefreshBulletInfo"); }
};

class RecBackground : public BackgroundWndController {
 public:
  void HideWnd() override { Rec("Background.Hide"); }
};

class RecWarhead : public RecManager<WarheadManager> {
 public:
  RecWarhead() : RecManager<WarheadManager>("Warhead") {}
  void Init(engine::GameObject* locking, engine::Camera* ui, engine::Camera* fish,
            engine::GameObject* fire) override {
    // A null argument is written as "-", so a test can tell a missing camera or object from one
    // that was passed. The pointers themselves aren't kept.
    Rec(std::string("Warhead.Init:") + (locking ? locking->GetName() : "-") + "," + (ui ? "ui" : "-") + "," +
        (fish ? "fish" : "-") + "," + (fire ? fire->GetName() : "-"));
  }
};

class RecInterim : public RecManager<InterimManager> {
 public:
  RecInterim() : RecManager<InterimManager>("Interim") {}
  void Init(engine::Camera* ui, engine::Camera* fish) override {
    Rec(std::string("Interim.Init:") + (ui ? "ui" : "-") + "," + (fish ? "fish" : "-"));
  }
};

class RecReward : public RecManager<ZR_FrameForm::OnGameRewardManager> {
 public:
  RecReward() : RecManager<ZR_FrameForm::OnGameRewardManager>("Reward") {}
  void Init(const ZR_GroundCfg& cfg) override { Rec("Reward.Init:" + Num(cfg.GroundID)); }
};

// Only the clearing and the frame update are replaced; the seat records and queries remain those
// of RobotManager.
class RecRobot : public RobotManager {
 public:
  void Clear() override { Rec("Robot.Clear"); }
  void Update() override { Rec("Robot.Update"); }
};

class RecBigTurntable : public RecManager<BigTurntableManager> {
 public:
  RecBigTurntable() : RecManager<BigTurntableManager>("BigTurntable") {}
};

class RecFishPool : public ZR_FishObjectPoolManager {
 public:
  void Start() override { Rec("FishPool.Start"); }
  void Clear() override { Rec("FishPool.Clear"); }
};

// Records and then forwards, so the real floors are built, shown and cleared. Writing the entry
// first puts it ahead of whatever the real call records in turn.
class RecFloor : public FloorManager {
 public:
  void Init(engine::GameObject* root) override {
    Rec(std::string("Floor.Init:") + (root ? root->GetName() : "-"));
    FloorManager::Init(root);
  }
  void Show(int cur, int pre, bool interim, bool toLeft) override {
    // Only the new floor's number enters the trace; the previous one and the two flags are just
    // passed on.
    Rec("Floor.Show:" + Num(cur));
    FloorManager::Show(cur, pre, interim, toLeft);
  }
  void Clear() override {
    Rec("Floor.Clear");
    FloorManager::Clear();
  }
};

class RecChargeGift : public ChargeGiftWndController {
 public:
  // Opens no window and keeps the callback, so it runs only when a test calls it. A second ShowWnd
  // replaces the one held.
  void ShowWnd(GLOBAL::Callback callback) override {
    Rec("ChargeGift.Show");
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};

class RecShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType sheet, GLOBAL::Callback callback) override {
    Rec("Shop.Show:" + Num(static_cast<int>(sheet)));
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};

class RecRelief : public ReliefPaymentWndController {
 public:
  // The callback is dropped here, so a test can't continue from the closing of this window.
  void ShowWnd(GLOBAL::Callback) override { Rec("Relief.Show"); }
};

// Answers the match start data when mHas is set.
class RecMatch : public MatchManager {
 public:
  // The request is recorded whether or not there is data. Without it the five outputs stay as the
  // caller set them; with it they get five different values, so two mixed-up fields show in a
  // test.
  bool GetMatchStartData(int groundID, std::int64_t& matchCoin, std::int64_t& baseScore,
                         std::int64_t& timeScore, std::int64_t& vipScore, std::int64_t& bulletCoin) override {
    Rec("Match.StartData:" + Num(groundID));
    if (!mHas) return false;
    matchCoin = 11;
    baseScore = 22;
    timeScore = 33;
    vipScore = 44;
    bulletCoin = 55;
    return true;
  }
  bool mHas = false;
};

}  // namespace basetest
