#pragma once
// The in-room HUD's world: the shipped built-in layouts, the message and window managers, the
// manual clock stepped in frames that update the world and the windows, the texts and skill
// rows the HUD reads, a player with items at a chair of a room whose cannon steps and
// diamonds are recorded, and recording stand-ins for the skill and warhead managers, the
// function, match, face and item-drop windows and the cost fly effects.

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tables/TableParser.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_SkillConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "windows/WindowManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "fx/CostFlyEffectManager.h"
#include "fx/ItemDropEffectWnd.h"
#include "match/MatchGroundWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "room/SkillManager.h"
#include "room/WarheadManager.h"
#include "roomui/GroundBaseFunctionWnd.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWndController.h"
#include "roomui/GroundFaceChooseWndController.h"
#include "roomui/GroundFaceEffectWndController.h"
#include "support/EngineTest.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"

namespace hudtest {

// The list is a function-local static and outlives a single test; the hook added on first use
// empties it when the registry resets. The flag keeps later calls from adding the hook again.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("hudtest.Calls", [] { calls.clear(); });
  }
  return calls;
}
inline void Rec(std::string what) { Calls().push_back(std::move(what)); }
inline std::string N(std::int64_t v) { return std::to_string(v); }

class HudRoom : public AbstractBaseRoom<HudRoom> {
 public:
  void CannonLevelChange(bool up) override { Rec(up ? "level+" : "level-"); }
  std::int64_t PlayerDiamond(std::uint16_t) override { return mDiamonds; }
  std::int64_t mDiamonds = 0;
};

class RecSkills : public SkillManager {
 public:
  int GetOpenSkillID(int type) override { return mOpen.count(type) ? mOpen[type] : -1; }
  const ZR_SkillConfig* GetSkillConfig(int type) override {
    for (const ZR_SkillConfig& row : mRows)
      if (row.SkillType == type) return &row;
    return nullptr;
  }
  // A cool-down ends at the moment EndTime is reached: with EndTime 10 the group is blocked at
  // 9.99 and free at 10. The entry stays in mCDs afterwards, so GetPublicCDInfo still returns it
  // and a non-null result alone does not mean the group is blocked.
  bool IsInPublicCD(int cdType) override {
    const PublicCDInfo* cd = GetPublicCDInfo(cdType);
    return cd && cd->EndTime > engine::Time::time();
  }
  const PublicCDInfo* GetPublicCDInfo(int cdType) override {
    auto it = mCDs.find(cdType);
    return it == mCDs.end() ? nullptr : &it->second;
  }
  void UseLock(GLOBAL::Callback cb, int consume) override { Use(1, std::move(cb), consume); }
  void UseFrost(GLOBAL::Callback cb, int consume) override { Use(2, std::move(cb), consume); }
  void UseWild(GLOBAL::Callback cb, int consume) override { Use(3, std::move(cb), consume); }
  void UseShadowCopy(GLOBAL::Callback cb, int consume) override { Use(4, std::move(cb), consume); }
  void Clear() override { mCDs.clear(); }
  // The four Use methods meet here, told apart by type: UseFrost with consume 1 records "use 2 by
  // 1". The callback is not run but kept in mLast, so a test decides when the skill succeeds; a
  // second use replaces the first callback.
  void Use(int type, GLOBAL::Callback cb, int consume) {
    Rec("use " + N(type) + " by " + N(consume));
    mLast = std::move(cb);
  }

  std::map<int, int> mOpen;
  std::vector<ZR_SkillConfig> mRows;
  std::map<int, PublicCDInfo> mCDs;
  GLOBAL::Callback mLast;
};

class RecWarheads : public WarheadManager {
 public:
  void Hide() override { Rec("warhead hide"); }
};

class RecFunctionCtl : public GroundBaseFunctionWndController {
 public:
  void RefreshCannonLevelUpInfo() override { Rec("function levelup"); }
  void RefreshRoughInfoJackpot(std::int64_t num, std::int64_t other, bool move) override {
    Rec("function jackpot " + N(num) + "," + N(other) + "," + (move ? "move" : "-"));
  }
};

class RecFunctionWnd : public GroundBaseFunctionWnd {
 public:
  void UseSkillSuccess(const GLOBAL::Params&) override { Rec("function skill used"); }
};

class RecMatch : public MatchGroundWndController {
 public:
  void RefreshMyCurScore(std::int64_t score) override { Rec("match score " + N(score)); }
};

class RecFaceChoose : public GroundFaceChooseWndController {
 public:
  void ShowWnd(int showIndex, bool isMe, GLOBAL::Callback) override {
    Rec("face chooser " + N(showIndex) + (isMe ? " me" : " other"));
  }
};

class RecFaceEffect : public GroundFaceEffectWndController {
 public:
  void ShowWnd() override { Rec("face effects show"); }
  void HideWnd() override { Rec("face effects hide"); }
};

class RecItemDrop : public ItemDropEffectWndController {
 public:
  void ShowWnd(int type) override { Rec("item drop show " + N(type)); }
  void HideWnd() override { Rec("item drop hide"); }
};

class RecCostFly : public CostFlyEffectManager {
 public:
  void Show() override { Rec("cost fly show"); }
  void Hide() override { Rec("cost fly hide"); }
  // Left empty and unrecorded, so that repeated updates cannot crowd the call list.
  void Update() override {}
};

class HudTest : public engine::testing::EngineTest {
 protected:
  static constexpr std::uint16_t kMe = 1;

  void SetUp() override {
    EngineTest::SetUp();
    widgets::InstallToolkit();
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    MessageManager::Instance().Initialize();
    WindowManager::Instance().Initialize();

    std::vector<ZR_StringCfg> texts = {{1101, "", "not open"},
                                       {1102, "", "use {0} for {1} {2}?"},
                                       {1103, "", "too few diamonds"},
                                       {3215, "", "empty seat"},
                                       {3216, "", "off line"}};
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(texts);
    std::vector<ZR_SkillConfig> skills;
    // Types 1 to 3 share cool-down group 1 and type 4 has group 2 to itself, so a test can block
    // three skills at once and check that the fourth stays usable.
    for (int type = 1; type <= 4; ++type) skills.push_back(Skill(type, type == 4 ? 2 : 1));
    mTables[ZR_SkillConfigManager::TABLE_NAME] = ZR_SkillConfig::Schema().EncodeTable(skills);
    // The source must be in place before the LoadTable calls below. It captures this and reads
    // mTables, so TearDown has to replace it before the fixture is destroyed; a name without an
    // entry gives nullopt.
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    ZR_StringCfgManager::Instance().LoadTable();
    ZR_SkillConfigManager::Instance().LoadTable();

    mSkills = &SkillManager::Install<RecSkills>();
    mSkills->mRows = skills;
    // These ids, 101 to 401, must equal the SkillID that Skill builds, or the open skill and its
    // row would disagree.
    for (int type = 1; type <= 4; ++type) mSkills->mOpen[type] = type * 100 + 1;
    mWarheads = &WarheadManager::Install<RecWarheads>();
    GroundBaseFunctionWndController::Install<RecFunctionCtl>();
    GroundBaseFunctionWnd::Install<RecFunctionWnd>();
    MatchGroundWndController::Install<RecMatch>();
    GroundFaceChooseWndController::Install<RecFaceChoose>();
    GroundFaceEffectWndController::Install<RecFaceEffect>();
    ItemDropEffectWndController::Install<RecItemDrop>();
    CostFlyEffectManager::Install<RecCostFly>();

    auto player = std::make_shared<PlayerData>();
    PlayerDataGLOBAL::mPlayerData = player;
    // Lock starts with two cards while frost, wild and shadow copy have none, and the 500 of item
    // 2 set next cover their prices of 20, 30 and 40.
    SetCards(2, 0, 0, 0);
    PlayerDataGLOBAL::SetItemNum(2, 500);

    mRoom = &HudRoom::Instance();
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    phase.mCurrentRoom = mRoom;
    phase.mMyChairID = kMe;
    Ground(1, 1);
    Calls().clear();
  }
  void TearDown() override {
    TableParser::SetSource({});
    engine::SetLogSink(nullptr);
    EngineTest::TearDown();
  }

  // Skill of the type: id type x 100 + 1, price 10 x type diamonds, the cool-down group.
  static ZR_SkillConfig Skill(int type, int cdType) {
    ZR_SkillConfig row;
    row.SkillID = type * 100 + 1;
    row.SkillType = type;
    row.SkillLevel = 1;
    row.ConsumeItem2Type = 2;
    row.ConsumeItem2Num = 10 * type;
    row.PublicCDType = cdType;
    row.PublicCDTime = 10;
    row.SkillName = "Skill" + std::to_string(type);
    return row;
  }
  void SetCards(std::int64_t lock, std::int64_t frost, std::int64_t wild, std::int64_t shadow) {
    PlayerDataGLOBAL::SetItemNum(11, lock);
    PlayerDataGLOBAL::SetItemNum(12, frost);
    PlayerDataGLOBAL::SetItemNum(13, wild);
    PlayerDataGLOBAL::SetItemNum(14, shadow);
  }
  // The phase gets a pointer to the fixture's own mGround, so a second call overwrites the same
  // row in place and anyone holding the pointer sees the new values.
  void Ground(int id, int type) {
    mGround.GroundID = id;
    mGround.GroundType = type;
    RoomPlayPhase::Instance().mGroundID = id;
    RoomPlayPhase::Instance().mGroundCfg = &mGround;
  }

  // One frame of dt seconds: the world, then the windows.
  void Step(double dt = 0.01) {
    engine::Engine::Tick(dt);
    WindowManager::Instance().Update();
  }
  // Frames up to the given time from now (the clocks reach it within a frame).
  void Run(double seconds, double dt = 0.01) {
    // Each step adds a rounded fraction, so the clock could stop a hair short of the end and cost
    // one more frame. The 1e-6 s margin absorbs that: Run(0.3) takes 30 steps of 0.01 s, not 31.
    const double end = engine::Time::realtimeSinceStartup() + seconds - 1e-6;
    while (engine::Time::realtimeSinceStartup() < end) Step(dt);
  }
  static float Now() { return static_cast<float>(engine::Time::time()); }
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> out;
    out.swap(Calls());
    return out;
  }
  static std::string Dump() { return widgets::DumpTree(); }
  // Matches any part of the dump, so a short line can also be found inside a longer one.
  static bool Shows(const std::string& line) { return Dump().find(line) != std::string::npos; }

  GroundBaseWndController& Ctl() { return GroundBaseWndController::Instance(); }
  GroundBaseWnd& Wnd() { return GroundBaseWnd::Instance(); }

  std::map<std::string, std::string> mTables;
  RecSkills* mSkills = nullptr;
  RecWarheads* mWarheads = nullptr;
  HudRoom* mRoom = nullptr;
  ZR_GroundCfg mGround;
};

}  // namespace hudtest
