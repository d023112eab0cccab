#include "RoomBaseKit.h"

#include <fstream>
#include <memory>

#include "RoomBaseFakes.h"
#include "update/ZR_VersionManager.h"
#include "tables/BundleLinked.h"
#include "tables/TableParser.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "resources/ResourceManager.h"
#include "engine/Files.h"
#include "fx/BigTurntableManager.h"
#include "fx/DrillEffectManager.h"
#include "fx/InterimManager.h"
#include "fx/SoundManager.h"
#include "fx/ZR_BulletEffectManager.h"
#include "lobby/BackgroundWndController.h"
#include "match/MatchManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"
#include "rewards/ReliefPaymentWndController.h"
#include "room/FloorManager.h"
#include "room/OnGameRewardManager.h"
#include "room/RobotManager.h"
#include "room/RoomBattleScene.h"
#include "room/SkillManager.h"
#include "room/WarheadManager.h"
#include "room/fish/ZR_FishObjectPoolManager.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWndController.h"
#include "roomui/GroundChatWndController.h"
#include "roomui/GroundJackpotManager.h"
#include "shop/ShopWndNewController.h"
#include "vip/ChargeGiftWndController.h"
#include "widgets/Toolkit.h"

namespace fs = std::filesystem;

namespace basetest {

// The list is created on first use and then lives as long as the process, so entries pass from one
// test to the next unless SetUp clears them.
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

void Rec(std::string what) { Trace().push_back(std::move(what)); }

// Comparing at position 0 only means the prefix must open the entry: "Floor." finds "Floor.Clear"
// but not an entry with that text further on. The result is a copy in call order, which later
// calls don't change.
std::vector<std::string> TraceOf(const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& t : Trace())
    if (t.rfind(prefix, 0) == 0) out.push_back(t);
  return out;
}

namespace {

// Keeps the version manager from doing any work in its frame update while the entry object runs.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

}  // namespace

void RoomBaseTest::SetUp() {
  EngineTest::SetUp();
  Trace().clear();
  widgets::InstallToolkit();
  std::string pattern = (fs::temp_directory_path() / "roombase-XXXXXX").string();
  // mkdtemp writes the final name over the X characters in place, so it needs the string's own
  // writable buffer, and mRoot can be set only afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  mRoot = pattern;
  fs::create_directories(mRoot / "data");
  fs::create_directories(mRoot / "builtin");
  engine::Files::SetDataDir((mRoot / "data").string());
  engine::Files::SetBuiltinDir((mRoot / "builtin").string());
  RoomBattleScene::Register();
  engine::SceneManager::RegisterScene("Empty", [] {});

  RoomPlayPhase::Install<BasePhase>();
  ZR_VersionManager::Install<StillVersion>();
  ResourceManager::Install<RecResources>();
  SoundManager::Install<RecSound>();
  GroundBaseWndController::Install<RecHud>();
  GroundBaseFunctionWndController::Install<RecFunction>();
  BackgroundWndController::Install<RecBackground>();
  WarheadManager::Install<RecWarhead>();
  InterimManager::Install<RecInterim>();
  ZR_FrameForm::OnGameRewardManager::Install<RecReward>();
  RobotManager::Install<RecRobot>();
  BigTurntableManager::Install<RecBigTurntable>();
  // The text after the type is passed to the RecManager constructor and becomes the trace prefix;
  // these four need no subclass of their own.
  DrillEffectManager::Install<RecManager<DrillEffectManager>>("Drill");
  ZR_BulletEffectManager::Install<RecManager<ZR_BulletEffectManager>>("BulletEffect");
  SkillManager::Install<RecManager<SkillManager>>("Skill");
  GroundJackpotManager::Install<RecManager<GroundJackpotManager>>("Jackpot");
  ZR_FishObjectPoolManager::Install<RecFishPool>();
  FloorManager::Install<RecFloor>();
  ChargeGiftWndController::Install<RecChargeGift>();
  ShopWndNewController::Install<RecShop>();
  ReliefPaymentWndController::Install<RecRelief>();
  MatchManager::Install<RecMatch>();

  GLOBAL::ShowSplashCompeny = false;
  engine::GameObject& entry = engine::GameObject::Create("Main");
  mMain = &entry.AddComponent<SceneMain>();
  Step();  // the entry object starts
  ASSERT_EQ(SceneMain::Instance(), mMain);
  // The resource manager installed its own table source on start; this one stands in for it.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    // The lookup happens at each request, so a table added to mTables later in a test is found. A
    // name that isn't there yields no table rather than an empty one.
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  PlayerDataGLOBAL::mPlayerData->mUserID = kMe;
  // Drops what the start of the entry object recorded, so a test sees only the calls it causes
  // itself.
  Trace().clear();
}

void RoomBaseTest::TearDown() {
  // The engine goes first, while the table source and the player data still exist for whatever
  // runs during its shutdown.
  EngineTest::TearDown();
  // The source installed by SetUp captures this fixture, so it must not stay behind once the
  // fixture is destroyed.
  TableParser::SetSource({});
  PlayerDataGLOBAL::mPlayerData.reset();
  GroundChatWndController::ClearChatList();
  std::error_code ec;
  // With the error code overload, a folder that can't be removed doesn't throw and doesn't fail
  // the test.
  fs::remove_all(mRoot, ec);
}

ZR_GroundCfg RoomBaseTest::Ground(int id, int type, int minLevel, int maxLevel, int coinItem) {
  ZR_GroundCfg row;
  row.GroundID = id;
  row.GroundType = type;
  row.MinCannonLevel = minLevel;
  row.MaxCannonLevel = maxLevel;
  row.CoinItemType = coinItem;
  return row;
}

// Puts the phase and the room into a running ground without going through the entry steps. The
// first row is the ground played, so rows must not be empty; further rows are only in the table.
// The table has to be put before GetItem looks the row up, and phase and room must get the same
// table, chair and ground.
void RoomBaseTest::PlayGround(const std::vector<ZR_GroundCfg>& rows, std::uint16_t myChair) {
  mGrounds = rows;
  Put<ZR_GroundCfgManager>(rows);
  RoomPlayPhase& phase = Phase();
  phase.mGroundID = rows.front().GroundID;
  phase.mGroundCfg = ZR_GroundCfgManager::Instance().GetItem(rows.front().GroundID);
  phase.mMyChairID = myChair;
  phase.mTableID = kTable;
  phase.mCurrentRoom = &Room();
  Room().tableID(kTable);
  Room().myChairID(myChair);
  Room().groundCfg(rows.front());
}

// Fills the classic and the pearl table alike with levels 1 to n at 10 coins per level, so level 3
// costs 30 in both. With n at 0 both tables are empty.
void RoomBaseTest::PutCannonLevels(int n) {
  std::vector<ZR_CannonLevelConfig> classic;
  std::vector<ZR_PearlGroundCannonLevelConfig> pearl;
  for (int level = 1; level <= n; ++level) {
    ZR_CannonLevelConfig c;
    c.CannonLv = level;
    c.Coin = 10 * level;
    classic.push_back(c);
    ZR_PearlGroundCannonLevelConfig p;
    p.CannonLv = level;
    p.Coin = 10 * level;
    pearl.push_back(p);
  }
  Put<ZR_CannonLevelConfigManager>(classic);
  Put<ZR_PearlGroundCannonLevelConfigManager>(pearl);
}

void RoomBaseTest::PutCannonTypes(const std::vector<int>& types) {
  std::vector<ZR_CannonTypeConfig> rows;
  for (int type : types) {
    ZR_CannonTypeConfig row;
    row.CannonType = type;
    // Intervals that depend on the type show which row was used: type 7 gives 207 for a single
    // shot and 407 for automatic fire.
    row.MinFireIntervalTime = 200 + type;
    row.AutoFireIntervalTime = 400 + type;
    rows.push_back(row);
    WriteBuiltin("Cannon/GroundModel/" + std::to_string(type) + ".prefab",
                 R"({"name": "Model", "scale": [2, 2, 2], "children": [
                   {"name": "Body", "components": [{"kind": "Animator", "defaultState": "Idle",
                     "states": [{"name": "Idle", "length": 1}, {"name": "Fire", "length": 0.2}]}]}]})");
    WriteBuiltin("Cannon/CoinChangeEffect/" + std::to_string(type) + ".prefab",
                 R"({"name": "CoinChange", "position": [0, 1, 0]})");
  }
  Put<ZR_CannonTypeConfigManager>(rows);
}

// Goes through the encoded table and the table source instead of Put. The name "fish" as first
// entry becomes ID 1, file "fish.asset" and bundle "fish" under "room/". The manager is installed
// anew after the table is stored, so it holds no rows of an earlier call.
void RoomBaseTest::LinkBundles(const std::vector<std::string>& names) {
  std::vector<BundleLinked> rows;
  int id = 1;
  for (const std::string& name : names) {
    BundleLinked row;
    row.ID = id++;
    row.FileType = 2;
    row.FileName = name + ".asset";
    row.BundleName = name;
    row.BundlePath = "room/";
    rows.push_back(row);
  }
  mTables[BundleLinkedManager::TABLE_NAME] = BundleLinked::Schema().EncodeTable(rows);
  BundleLinkedManager::Install<BundleLinkedManager>();
}

// Creates the missing folders and overwrites a file of the same name, so a test can replace a
// prefab written earlier.
void RoomBaseTest::WriteBuiltin(const std::string& relative, const std::string& text) {
  const fs::path path = mRoot / "builtin" / relative;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

void RoomBaseTest::AddHead(std::uint32_t user, std::uint16_t table, std::uint16_t chair, std::uint8_t status,
                           const std::string& nick) {
  auto head = std::make_shared<tagUserInfoHead>();
  head->dwUserID = user;
  head->wTableID = table;
  head->wChairID = chair;
  head->cbUserStatus = status;
  head->szNickName = nick;
  // Appends without looking for the user, so adding the same one twice leaves two heads in the
  // list.
  PlayerDataManager::Instance().mRoomTagUserInfoHeads.push_back(head);
}

void RoomBaseTest::PutGameScene() {
  auto scene = std::make_shared<CMD_S_GameScene>();
  for (std::size_t c = 0; c < scene->stUserGameData.size(); ++c) {
    tagUserGameData& d = scene->stUserGameData[c];
    // The values rise with the chair, so a mix-up of seats shows: chair 2 has 1002 coins, cannon
    // level 3 and 52 diamonds.
    d.lFishCoin = 1000 + static_cast<std::int64_t>(c);
    d.iCannonLevel = 1 + static_cast<int>(c);
    d.iBaseStyle = 1;
    d.lCurDiamondNum = 50 + static_cast<std::int64_t>(c);
  }
  PlayerDataManager::Instance().mSGameScene = scene;
}

void RoomBaseTest::StepFor(double seconds) {
  // Adding 0.5 rounds to the nearest frame; a quotient of 29.9999 from floating point would
  // otherwise be cut to 29 frames instead of 30.
  const int frames = static_cast<int>(seconds / kDt + 0.5);
  for (int i = 0; i < frames; ++i) Step();
}

// The seconds are only an upper limit, since stepping stops as soon as the load is complete.
// Asking again after the loop counts a load that finishes in the last frame, and one that never
// finishes returns false instead of hanging the test.
bool RoomBaseTest::LoadToEnd(double seconds) {
  const int frames = static_cast<int>(seconds / kDt);
  for (int i = 0; i < frames && !Room().loadComplete(); ++i) Step();
  return Room().loadComplete();
}

}  // namespace basetest
