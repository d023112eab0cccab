#include "roomui/FunctionWndKit.h"

#include <cstdlib>

#include "foundation/GLOBAL.h"
#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_CannonLevelTipsConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_SeaRoverConfig.h"
#include "tables/ZR_StringCfg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SystemTipsWnd.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "fx/CostFlyEffectManager.h"
#include "fx/HaiDaoChuanEffectManager.h"
#include "fx/SoundManager.h"
#include "fx/ZR_FishEnterEffectManager.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"
#include "rewards/LotteryWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "rewards/SourceOfCostWndController.h"
#include "room/RoomPlayPhase.h"
#include "room/SkillManager.h"
#include "room/WarheadManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_FishManager.h"
#include "roomui/CannonChangeWndController.h"
#include "roomui/FunctionWndFakes.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "roomui/GroundChatWndController.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "roomui/RoomBattleTipsWndController.h"
#include "shop/ExchangeWndController.h"
#include "tasks/NoviceTaskWndController.h"
#include "tasks/TaskWndController.h"
#include "vip/ChargeGiftWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace fs = std::filesystem;

namespace functionwndtest {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("functionwndtest.Calls", [] { calls.clear(); });
  }
  return calls;
}

namespace {

void Rec(std::string line) { Calls().push_back(std::move(line)); }
std::string Num(std::int64_t v) { return std::to_string(v); }

// The empty override keeps the base class's Update work out of the cases.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

}  // namespace

// --- the stand-ins ---

bool RecSocket::Request_SUB_C_PING_CLIENT() {
  // FunctionWndPingRestartTest counts lines equal to this exact text, so a change here must be
  // made there too. A refusal leaves no mark in the line.
  Rec("ping 200/604");
  return mAccept;
}
bool RecSocket::Request_CMD_C_BossSummon(std::int32_t bossSummonID, std::int32_t consumeItemType) {
  // A refused request gets a suffix: ids 7 and 39 give "boss summon 7 39", or "boss summon 7 39
  // refused" while mAccept is false.
  Rec("boss summon " + Num(bossSummonID) + " " + Num(consumeItemType) + (mAccept ? "" : " refused"));
  return mAccept;
}
bool RecSocket::Request_CMD_C_SearoverSummon(std::uint16_t index) {
  Rec("sea rover summon " + Num(index));
  return mAccept;
}

void RecLinks::ShowRoomSetupWnd() { Rec("room setup"); }
void RecLinks::ShowFishShowWnd() { Rec("fish show"); }
void RecLinks::ShowGroundExitWnd(int groundType) { Rec("ground exit " + Num(groundType)); }
void RecLinks::ShowGroundGuideWnd(int groundType) { Rec("ground guide " + Num(groundType)); }
void RecLinks::ShowFirstNoviceTaskFinishGuide(int taskID) { Rec("first novice guide " + Num(taskID)); }
void RecLinks::HideFirstNoviceTaskFinishGuide(bool flag) { Rec(std::string("hide first novice guide ") + (flag ? "true" : "false")); }
void RecLinks::ShowWarheadGuide() { Rec("warhead guide"); }
void RecLinks::ShowPearlGroundGuideWnd() { Rec("pearl guide"); }
void RecLinks::HidePearlGroundGuideWnd() { Rec("hide pearl guide"); }
void RecLinks::SetPearlGroundGuideRedPointFlag() { Rec("pearl guide red point flag"); }
void RecLinks::HidePearlExchangeWnd() { Rec("hide pearl exchange"); }
void RecLinks::ShowPearlCannonLevelUpWnd() { Rec("pearl cannon"); }
void RecLinks::HidePearlCannonLevelUpWnd() { Rec("hide pearl cannon"); }
void RecLinks::ShowPearlRecordWnd() { Rec("pearl record"); }
void RecLinks::HidePearlRecordWnd() { Rec("hide pearl record"); }
void RecLinks::ShowPearlSummonSureWnd(SysMessageWndController::Callback callback, std::shared_ptr<GLOBAL::Params> Params) {
  std::string line = "pearl summon sure";
  // The numbers are added only when the three values have exactly the types int32, int32 and
  // int64. The pointer form of any_cast gives null on another type instead of throwing, so a wrong
  // type shows up as the bare text. Values 7, 39 and 5 give "pearl summon sure 7 39 5".
  if (Params && Params->size() == 3) {
    const auto* id = std::any_cast<std::int32_t>(&(*Params)[0]);
    const auto* type = std::any_cast<std::int32_t>(&(*Params)[1]);
    const auto* num = std::any_cast<std::int64_t>(&(*Params)[2]);
    if (id && type && num) line += " " + Num(*id) + " " + Num(*type) + " " + Num(*num);
  }
  Rec(line);
  // Moved out last, because the line above is built from what Params points to.
  mSureCallback = std::move(callback);
  mSureParams = std::move(Params);
}
void RecLinks::HidePearlSummonSureWnd() { Rec("hide pearl summon sure"); }
void RecLinks::HideMatchGroundWnd() { Rec("hide match ground"); }
void RecLinks::ShowGroundBoxGiftWnd(int kind) { Rec("box gift " + Num(kind)); }
void RecLinks::ShowColorInfoWnd(bool colourA) { Rec(std::string("colour info") + (colourA ? " A" : "")); }
void RecLinks::ShowColorToplistWnd(bool colourA) { Rec(std::string("colour toplist") + (colourA ? " A" : "")); }
void RecLinks::ShowRoughInfoWnd() { Rec("rough info"); }
void RecLinks::ShowRoughToplistWnd() { Rec("rough toplist"); }
void RecLinks::ShowGemStoneInfoWnd(int mainSheet, int selectedID) {
  Rec("gem stone info " + Num(mainSheet) + " ship " + Num(selectedID));
}
void RecLinks::ShowGemStoneTipsWnd() { Rec("gem stone tips"); }
void RecLinks::ShowMagicHuntTipsWnd() { Rec("magic hunt tips"); }
void RecLinks::ShowMagicHuntToplistWnd() { Rec("magic hunt toplist"); }
void RecLinks::ShowMagicGoldExchangeWnd() { Rec("magic gold exchange"); }
void RecLinks::ShowAutoFireFreeEndTipsWnd() { Rec("auto fire free end tips"); }
void RecLinks::ClearRoughPotData() { Rec("rough pot cleared"); }
void RecLinks::ShowNewGroundOpenWnd() { Rec("new ground open"); }
void RecLinks::ShowBoxOpenWnd(const std::vector<ItemBase>& items, int cannonLv, GLOBAL::Callback callback) {
  std::string line = "box open " + Num(cannonLv);
  // Items follow in the order given, as type and amount: cannon level 3 with 500 of item 1 and 2
  // of item 12 gives "box open 3 1x500 12x2".
  for (const ItemBase& item : items) line += " " + Num(item.ItemType) + "x" + Num(item.ItemNum);
  Rec(line);
  mRewardCallback = std::move(callback);
}

namespace {

class RecWarhead : public WarheadManager {
 public:
  void Show(int itemType, bool guideFlag) override {
    Rec("warhead show " + Num(itemType) + (guideFlag ? " guide" : ""));
  }
  void Hide() override { Rec("warhead hide"); }
};
class RecSkill : public SkillManager {
 public:
  // Skill type 3 is the one type with an open skill, 303; the others get -1.
  int GetOpenSkillID(int skillType) override { return skillType == 3 ? 303 : -1; }
};
class RecTask : public TaskWndController {
 public:
  void ShowWnd(int sheet, int mainTaskSheet, GLOBAL::Callback) override {
    Rec("task window " + Num(sheet) + " " + Num(mainTaskSheet));
  }
  void GotoGround(int groundID, GLOBAL::Callback) override { Rec("goto ground " + Num(groundID)); }
};
class RecBattleTips : public RoomBattleTipsWndController {
 public:
  void ShowWnd(int groundType, GLOBAL::Callback) override { Rec("cannon unlock tips " + Num(groundType)); }
  void ShowWndForCannonLvUnLockTips(int type, std::int64_t num, GLOBAL::Callback) override {
    Rec("cannon unlock shortage " + Num(type) + " " + Num(num));
  }
};
class RecGroundTips : public GroundInfoTipsWndController {
 public:
  void ShowWnd(int tipsType, GLOBAL::Callback) override { Rec("ground tips " + Num(tipsType)); }
};
// Writes all six type and amount pairs, including slots the caller left at zero, which read "0x0".
// The flags between them are not recorded.
class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(int t1, std::int64_t n1, bool, int t2, std::int64_t n2, bool, int t3, std::int64_t n3, bool, int t4,
               std::int64_t n4, bool, int t5, std::int64_t n5, bool, int t6, std::int64_t n6, bool,
               GLOBAL::Callback callback) override {
    Rec("rewards " + Num(t1) + "x" + Num(n1) + " " + Num(t2) + "x" + Num(n2) + " " + Num(t3) + "x" + Num(n3) + " " +
        Num(t4) + "x" + Num(n4) + " " + Num(t5) + "x" + Num(n5) + " " + Num(t6) + "x" + Num(n6));
    // Runs inside ShowWnd with empty params, so whatever waits for the callback goes on within the
    // same call. An empty callback is skipped, since calling one would throw.
    if (callback) callback({});
  }
};
class RecTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override { Rec("small tips " + Num(type) + " " + content); }
};
class RecCenterTips : public SystemTipsWndController {
 public:
  void ShowCenterWordTips(float showTime, const std::string& content) override {
    // The time goes through the engine's formatter because Num takes an integer and would cut 1.5
    // down to 1.
    Rec("centre tips " + engine::StringFormat::Format("{0}", showTime) + " " + content);
  }
};
class RecCostFly : public CostFlyEffectManager {
 public:
  void ShowCannonUpGoldFlyEffect(std::uint16_t myChair) override { Rec("cannon up gold fly " + Num(myChair)); }
};
class RecPirate : public HaiDaoChuanEffectManager {
 public:
  bool IsAllFinished() const override { return !sBusy; }
  static inline bool sBusy = false;
};
class RecNovice : public NoviceTaskWndController {
 public:
  void ShowWnd(GLOBAL::Callback) override { Rec("novice task window"); }
  void OnGet(GLOBAL::Callback) override { Rec("novice task get"); }
};
class RecCharge : public ChargeGiftWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Rec("charge gift");
    // Reports back at once with a single bool, true, so the caller's follow-up runs before ShowWnd
    // returns.
    if (callback) callback(GLOBAL::Params{true});
  }
};
class RecCannonChange : public CannonChangeWndController {
 public:
  void ShowWnd(GLOBAL::Callback) override { Rec("cannon change"); }
};
class RecLottery : public LotteryWndController {
 public:
  void ShowWnd() override { Rec("lottery"); }
};
class RecSourceOfCost : public SourceOfCostWndController {
 public:
  void ShowWnd(GLOBAL::Callback) override { Rec("cost source"); }
};
class RecExchange : public ExchangeWndController {
 public:
  void ShowWnd(SheetType sheetType) override { Rec("exchange " + Num(static_cast<int>(sheetType))); }
};
class RecChat : public GroundChatWndController {
 public:
  void ShowWnd(GLOBAL::Callback) override { Rec("chat"); }
};
class RecEnterEffects : public ZR_FishEnterEffectManager {
 public:
  void HideAllEffects() override { Rec("hide entry effects"); }
};

}  // namespace

// Looks up with find, as operator[] would insert a row and cannot be used in a const method.
int RecFish::GetFishLiveNum(int fishConfigID) const {
  auto it = mLive.find(fishConfigID);
  return it == mLive.end() ? 0 : it->second;
}
// A server id without a stored birth time gives 0, which a case cannot tell from a stored 0.
std::int64_t RecFish::GetFishStartTime(std::uint32_t fishID) const {
  auto it = mStart.find(fishID);
  return it == mStart.end() ? 0 : it->second;
}

bool RecRoom::IsSpecialPlaying(std::uint16_t chair) {
  // The question itself is recorded, so a case sees that the window asked, for which chair, and at
  // what point among the other calls.
  Rec("special playing? " + Num(chair));
  return mSpecialPlaying;
}
void RecRoom::SetAutoFireFlag(bool value) { Rec(std::string("auto fire ") + (value ? "on" : "off")); }
void RecRoom::CannonLevelUpSuccess() { Rec("cannon level up success"); }

// --- the fixture ---

void FunctionWndTest::SetUp() {
  EngineTest::SetUp();
  widgets::InstallToolkit();
  // mkdtemp replaces the six X's in place, so the string holds the real path afterwards. Every
  // case gets a folder of its own, and cases running side by side do not meet.
  std::string pattern = (fs::temp_directory_path() / "fishfunctionwnd-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  mRoot = pattern;
  fs::create_directories(mRoot / "data");
  fs::create_directories(mRoot / "builtin");
  // A copy, so that changes a case makes to the built-in folder never reach the source tree.
  fs::copy(fs::path(FISH_SOURCE_DIR) / "assets/builtin/Windows", mRoot / "builtin/Windows",
           fs::copy_options::recursive);
  engine::Files::SetDataDir((mRoot / "data").string());
  engine::Files::SetBuiltinDir((mRoot / "builtin").string());
  // Drops the log output during the case; TearDown puts an empty sink back.
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});

  // Short texts whose wording tells the rows apart in a recorded line, with placeholders for the
  // numbers: row 3232 filled with 2 and 5 reads "fire 2/5". Both text columns hold the same words,
  // so it does not matter which one is read.
  std::vector<ZR_StringCfg> texts = {
      {3001, "short of {0}", "short of {0}"},       {3211, "wait {0} s", "wait {0} s"},       {3225, "summon not sent", "summon not sent"},
      {3226, "summon failed", "summon failed"},      {3227, "no warhead 1", "no warhead 1"},     {3228, "no warhead 2", "no warhead 2"},
      {3229, "no warhead 3", "no warhead 3"},       {3230, "no warhead 4", "no warhead 4"},     {3231, "cards short", "cards short"},
      {3232, "fire {0}/{1}", "fire {0}/{1}"},       {3233, "cannon {0}/{1}", "cannon {0}/{1}"},   {3234, "lock {0}/{1}", "lock {0}/{1}"},
      {1206, "diamonds short", "diamonds short"},     {101, "Warhead I", "Warhead I"},         {100039, "Pearl card", "Pearl card"}};
  // Tables are kept in encoded form under their table name, so the managers load them through
  // their normal decoding. Nothing is read from here until the source is set further down.
  mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(texts);
  ZR_ConstantConfig constants;
  constants.ID = 1;
  constants.AutoFireFreeSecondForDay = 600;
  constants.LotteryNeedFishNum = 10;
  constants.WarheadGuideClassicCannonLevel = 5;
  mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({constants});

  // This flag and the version manager have to be in place before the Main object exists, because
  // the start-up runs in the frame that follows its creation.
  GLOBAL::ShowSplashCompeny = false;
  ZR_VersionManager::Install<StillVersion>();
  mMain = &engine::GameObject::Create("Main").AddComponent<SceneMain>();
  Frames(1);
  // The start-up sets its own table source: ours goes after it.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    // The map is searched at the time of the request, so tables added later by Put are found. A
    // name without an entry gives no table. The lambda holds this fixture's pointer, which is why
    // TearDown has to take the source away again.
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
  ZR_StringCfgManager::Instance().LoadTable();
  ZR_ConstantConfigManager::Instance().LoadTable();
  // The scene and the time manager each hold a server time; both get the same value so that code
  // reading either one agrees on the present.
  mMain->SetServerTimeStamp(kNow);
  ZR_ServerTimeManager::Instance().mCurServerTime = kNow;

  RoomSocketManager::Install<RecSocket>();
  GroundBaseFunctionWndLinks::Install<RecLinks>();
  WarheadManager::Install<RecWarhead>();
  SkillManager::Install<RecSkill>();
  TaskWndController::Install<RecTask>();
  RoomBattleTipsWndController::Install<RecBattleTips>();
  GroundInfoTipsWndController::Install<RecGroundTips>();
  RewardGettedWndController::Install<RecRewards>();
  RoleInfoTipsWndController::Install<RecTips>();
  SystemTipsWndController::Install<RecCenterTips>();
  CostFlyEffectManager::Install<RecCostFly>();
  HaiDaoChuanEffectManager::Install<RecPirate>();
  // The flag is static and outlives the installed instance, so it is put back for each case. False
  // makes IsAllFinished answer true.
  RecPirate::sBusy = false;
  NoviceTaskWndController::Install<RecNovice>();
  ChargeGiftWndController::Install<RecCharge>();
  CannonChangeWndController::Install<RecCannonChange>();
  LotteryWndController::Install<RecLottery>();
  ExchangeWndController::Install<RecExchange>();
  SourceOfCostWndController::Install<RecSourceOfCost>();
  GroundChatWndController::Install<RecChat>();
  ZR_FishEnterEffectManager::Install<RecEnterEffects>();
  ZR_FishManager::Install<RecFish>();

  // The room road of the web sender takes every common-logic action.
  WebGLOBAL::Hooks& hooks = WebGLOBAL::GetHooks();
  // Always true, so the sender sees a playing room socket.
  hooks.IsRoomSocketPlaying = [] { return true; };
  hooks.SendRoomCommonLogic = [this](std::int32_t id, const std::string&, GLOBAL::Callback callback) {
    // The two lists grow together: mWebCallbacks[i] belongs to mWebActions[i]. No action is
    // answered until the case runs its callback, and the string argument is not kept.
    mWebActions.push_back(id);
    mWebCallbacks.push_back(std::move(callback));
  };

  // The fixture owns the room while the phase has just a raw pointer to it, so the room must
  // outlive everything that goes through the phase.
  mRoom = std::make_unique<RecRoom>();
  RoomPlayPhase::Instance().mCurrentRoom = mRoom.get();
  RoomPlayPhase::Instance().mMyChairID = 2;

  auto player = std::make_shared<PlayerData>();
  player->mUserID = kUserID;
  PlayerDataGLOBAL::mPlayerData = player;
  // A default stage, so that a scene message exists even in cases that never call Stage
  // themselves.
  Stage(GS_Clutter);
  // Has to stay last: it throws away whatever the steps above recorded, so a case starts with an
  // empty list.
  Calls().clear();
}

void FunctionWndTest::TearDown() {
  // The base goes first, while the room and the table source are still there for anything that
  // uses them during its teardown.
  EngineTest::TearDown();
  mRoom.reset();
  TableParser::SetSource({});
  engine::SetLogSink({});
  std::error_code ec;
  // The error_code overload does not throw, so a folder that cannot be removed does not fail the
  // case.
  fs::remove_all(mRoot, ec);
}

void FunctionWndTest::Ground(int groundType, int bossSummonID, int coinItem) {
  // Starts from a blank row, so nothing set for an earlier ground carries over.
  mGround = ZR_GroundCfg{};
  mGround.GroundID = groundType;
  mGround.GroundType = groundType;
  mGround.BossSummonID = bossSummonID;
  mGround.CoinItemType = coinItem;
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  // The phase points at the fixture's member and not at a copy: a case that changes mGround
  // afterwards changes the row the room plays.
  phase.mGroundCfg = &mGround;
  phase.mGroundID = groundType;
}

void FunctionWndTest::Enter(int groundType) {
  // A row prepared for this type is kept, otherwise a default one is made. After Ground(5, 7),
  // Enter(5) keeps boss summon 7, whereas Enter(6) replaces the row and the boss summon becomes 0.
  if (!RoomPlayPhase::Instance().mGroundCfg || mGround.GroundType != groundType) Ground(groundType);
  Ctl().ShowWnd(groundType);
  Ctl().GroundStart();
  Frames(2);
}

// Replaces the whole scene message, so its other fields go back to their defaults.
void FunctionWndTest::Stage(int stage) {
  auto scene = std::make_shared<CMD_S_GameScene>();
  scene->enCurGameStage = static_cast<enGameStage>(stage);
  PlayerDataManager::Instance().mSGameScene = scene;
}

void FunctionWndTest::Items(const std::map<int, std::int64_t>& counts) {
  // Sets the amounts and does not add to them; item types not in the map keep what they had.
  for (const auto& [type, num] : counts) PlayerDataGLOBAL::SetItemNum(type, num);
}

void FunctionWndTest::Run(double seconds) {
  const double dt = 1.0 / 60;
  // Adding 0.5 rounds to the nearest frame, as a quotient just under a whole number would
  // otherwise lose one: 1.1 seconds is 66 frames, not 65. Less than half a frame, 1/120 of a
  // second, runs no frame at all.
  Frames(static_cast<int>(seconds / dt + 0.5), dt);
}

void FunctionWndTest::Click(const std::string& path) {
  // A failed assertion here leaves Click but not the case that called it, which goes on with its
  // next line. The path is printed to show which button was missed.
  ASSERT_TRUE(widgets::Click("GroundBaseFunctionWnd/" + path)) << path;
}

std::vector<std::string> FunctionWndTest::TakeCalls() {
  std::vector<std::string> out;
  // The swap hands over the lines and leaves the shared list empty, so each call returns just what
  // was recorded since the one before.
  out.swap(Calls());
  return out;
}

std::string FunctionWndTest::Dump() { return widgets::DumpTree(); }

bool FunctionWndTest::Visible(const std::string& path) {
  // A missing node counts as not visible and fails nothing, so a mistyped path looks the same as a
  // hidden node. On does report it.
  engine::GameObject* go = widgets::FindUIObject("GroundBaseFunctionWnd/" + path);
  return go && go->GetActiveInHierarchy();
}

engine::GameObject* FunctionWndTest::Node(const std::string& path) {
  return widgets::FindUIObject("GroundBaseFunctionWnd/" + path);
}

bool FunctionWndTest::On(const std::string& path) {
  engine::GameObject* go = Node(path);
  // Expects instead of asserting, since this method returns a value; the null check below then
  // keeps the case running.
  EXPECT_NE(go, nullptr) << path;
  return go && go->GetActiveSelf();
}

std::string FunctionWndTest::Text(const std::string& path) {
  engine::GameObject* go = Node(path);
  // A missing node and a node without a label both end up as a null label, so one expectation
  // covers the two, and the caller gets an empty text.
  const widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  EXPECT_NE(label, nullptr) << path;
  return label ? label->GetText() : "";
}

}  // namespace functionwndtest
