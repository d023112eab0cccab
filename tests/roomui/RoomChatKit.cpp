#include "roomui/RoomChatKit.h"

#include <cstdlib>
#include <fstream>

#include "foundation/GLOBAL.h"
#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_FastChatConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"

namespace fs = std::filesystem;

namespace roomchattest {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  static bool registered = false;
  // The reset is registered once, on first use, and empties the list without destroying it, so
  // references to it stay valid.
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("roomchattest.Calls", [] { calls.clear(); });
  }
  return calls;
}

namespace {
// Keeps version work from running while the tests step frames.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};
}  // namespace

bool RecSocket::Request_CMD_C_Mutual_Chat(std::uint16_t sendType, const std::string& content) {
  // With mAccept off the real manager decides the result; with it on, the request is recorded and
  // reported as sent.
  if (!mAccept) return RoomSocketManager::Request_CMD_C_Mutual_Chat(sendType, content);
  Calls().push_back("chat " + std::to_string(sendType) + " " + content);
  return true;
}

bool RecSocket::Request_CMD_C_Mutual_Use_Face(std::uint16_t useChair, std::uint16_t beUsedChair,
                                              std::uint16_t faceIndex) {
  if (!mAccept) return RoomSocketManager::Request_CMD_C_Mutual_Use_Face(useChair, beUsedChair, faceIndex);
  Calls().push_back("face " + std::to_string(useChair) + "->" + std::to_string(beUsedChair) + " " +
                    std::to_string(faceIndex));
  return true;
}

void RoomChatTest::SetUp() {
  EngineTest::SetUp();
  widgets::InstallToolkit();
  std::string pattern = (fs::temp_directory_path() / "fishroomchat-XXXXXX").string();
  // mkdtemp replaces the X's in the buffer itself, so the real directory name is in the pattern
  // only after this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  mRoot = pattern;
  fs::create_directories(mRoot / "data");
  fs::create_directories(mRoot / "builtin");
  // Working on a copy lets AddFaceModel add prefabs without touching the source tree.
  fs::copy(fs::path(FISH_SOURCE_DIR) / "assets/builtin/Windows", mRoot / "builtin/Windows",
           fs::copy_options::recursive);
  engine::Files::SetDataDir((mRoot / "data").string());
  engine::Files::SetBuiltinDir((mRoot / "builtin").string());
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});

  std::vector<ZR_StringCfg> texts;
  for (int id = 10001; id <= 10007; ++id) texts.push_back({id, "文本", "T" + std::to_string(id)});
  mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(texts);
  std::vector<ZR_FastChatConfig> phrases = {{1, "Hello all|0"}, {2, "Nice shot|0"}};
  mTables[ZR_FastChatConfigManager::TABLE_NAME] = ZR_FastChatConfig::Schema().EncodeTable(phrases);
  std::vector<ZR_VIPLevelConfig> vip;
  for (int lv = 0; lv <= 9; ++lv) {
    ZR_VIPLevelConfig row;
    row.VIPLv = lv;
    vip.push_back(row);
  }
  mTables[ZR_VIPLevelConfigManager::TABLE_NAME] = ZR_VIPLevelConfig::Schema().EncodeTable(vip);
  // No main scene exists yet, so this call and the next only store their bytes; UseTables loads
  // them further down.
  FaceTable(5);
  CoolTime(10);

  GLOBAL::ShowSplashCompeny = false;
  ZR_VersionManager::Install<StillVersion>();
  SoundManager::Install<RecSound>();
  mMain = &engine::GameObject::Create("Main").AddComponent<SceneMain>();
  Frames(1);
  UseTables();
  mMain->SetServerTimeStamp(kNow);
  mSocket = &RoomSocketManager::Install<RecSocket>();

  auto player = std::make_shared<PlayerData>();
  player->mUserID = 9;
  player->mRoleBaseData.iGameID = kGameID;
  player->mRoleBaseData.szNickName = "Me|0";
  player->mRoleBaseData.iFaceID = kMyFace;
  player->mRoleVIPData.iLevel = kMyVIP;
  PlayerDataGLOBAL::mPlayerData = player;
  RoomPlayPhase::Instance().mMyChairID = 0;
  // Drops what the start-up recorded, so each test begins with an empty list.
  Calls().clear();
}

void RoomChatTest::TearDown() {
  EngineTest::TearDown();
  // The source lambda holds this fixture's address and has to be removed before the fixture goes.
  TableParser::SetSource({});
  engine::SetLogSink({});
  std::error_code ec;
  // The error code overload keeps a failed clean-up from throwing out of TearDown.
  fs::remove_all(mRoot, ec);
}

void RoomChatTest::UseTables() {
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    auto it = mTables.find(name);
    // An unknown name gives no value, which differs from a table stored with empty bytes.
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
  ZR_StringCfgManager::Instance().LoadTable();
  ZR_FastChatConfigManager::Instance().LoadTable();
  ZR_VIPLevelConfigManager::Instance().LoadTable();
  ZR_GroundFaceConfigManager::Instance().LoadTable();
  ZR_ConstantConfigManager::Instance().LoadTable();
}

void RoomChatTest::FaceTable(int chatFaces) {
  std::vector<ZR_GroundFaceConfig> rows;
  // Chat faces run from 1 up and four more sit at 100 to 103, so 5 chat faces give 9 rows. Only
  // face 3 has a non-zero second column. A count of 100 or more would repeat IDs.
  for (int id = 1; id <= chatFaces; ++id) rows.push_back({id, id == 3 ? 4 : 0});
  for (int id = 100; id <= 103; ++id) rows.push_back({id, 0});
  mTables[ZR_GroundFaceConfigManager::TABLE_NAME] = ZR_GroundFaceConfig::Schema().EncodeTable(rows);
  if (mMain) ZR_GroundFaceConfigManager::Instance().LoadTable();
}

void RoomChatTest::CoolTime(int seconds) {
  ZR_ConstantConfig constants;
  constants.ID = 1;
  constants.GroundFaceCoolTime = seconds;
  // This replaces the whole constants table with one row, so a constant set earlier by a test is
  // lost.
  mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({constants});
  if (mMain) ZR_ConstantConfigManager::Instance().LoadTable();
}

void RoomChatTest::AddFaceModel(int faceID) {
  // D2 pads to two digits: face 7 becomes Ground_Face_07.
  const std::string name = engine::StringFormat::Format("Ground_Face_{0:D2}", faceID);
  std::ofstream(mRoot / "builtin" / (name + ".prefab"))
      << R"({"name": ")" << name << R"(", "children": [{"name": "Audio Source", "components": [{"kind": "AudioSource"}]}]})";
}

void RoomChatTest::Run(double seconds) {
  const double dt = 1.0 / 60;
  // Adding 0.5 rounds to the nearest frame, so half a second gives 30 frames even if the division
  // lands just below 30.
  Frames(static_cast<int>(seconds / dt + 0.5), dt);
}

std::vector<std::string> RoomChatTest::TakeCalls() {
  std::vector<std::string> out;
  // The swap hands over the lines and leaves the shared list empty in one step.
  out.swap(Calls());
  return out;
}

std::string RoomChatTest::Dump() { return widgets::DumpTree(); }

}  // namespace roomchattest
