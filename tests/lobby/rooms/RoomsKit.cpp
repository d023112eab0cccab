#include "lobby/rooms/RoomsKit.h"

#include "lobby/rooms/RoomsTables.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "tables/TableParser.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace roomstest {

Strings& Calls() {
  // One list for the whole process, so entries would leak into the next case without the clearing
  // in SetUp and TearDown.
  static Strings calls;
  return calls;
}

bool RecRough::Answer(bool ok, std::int64_t pot) {
  if (mPending.empty()) return false;
  GLOBAL::Callback cb = std::move(mPending.front());
  // The request leaves the list before its callback runs, because the callback may ask again and
  // append to the same vector.
  mPending.erase(mPending.begin());
  if (!ok) {
    cb(GLOBAL::Params{false});
    return true;
  }
  auto data = std::make_shared<WebResponse_GetCurRoughPotInfoData>();
  data->RoughPotNum = pot;
  cb(GLOBAL::Params{true, data});
  return true;
}

void RoomsTest::SetUp() {
  EngineTest::SetUp();
  widgets::InstallToolkit();
  // mkdtemp writes the final name into this buffer, so it has to be a writable array and not a
  // string literal.
  char templ[] = "/tmp/rooms-test-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  mRoot = templ;
  engine::Files::SetDataDir(mRoot.string());
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  engine::Application::screenWidth = 1280;
  engine::Application::screenHeight = 720;

  SoundManager::Install<RecSound>();
  ZR_VersionManager::Install<IdleVersion>();
  GLOBAL::ShowSplashCompeny = false;
  engine::GameObject::Create("Main").AddComponent<SceneMain>();
  Frames(1);
  mMain = SceneMain::Instance();
  ASSERT_NE(mMain, nullptr);
  // Must be set before StandardTables, whose loads read from mTables through it. An unknown name
  // gives nullopt, not an empty table.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
  mTask = &TaskWndController::Install<RecTask>();
  mRough = &RoughInfoWndController::Install<RecRough>();
  GroundShowWndController::Install<RecGroundShow>();
  MainWndController::Install<RecMain>();
  mCtrl = &ClassicsRoomWndController::Install<ClassicsRoomWndController>();

  mMain->SetServerTimeStamp(kNow);
  auto record = std::make_shared<PlayerData>();
  record->mUserID = 5001;
  record->mFreshDayTime = kNow;
  record->mRoleClassicCannonLevel.iLevel = 1;
  PlayerDataGLOBAL::mPlayerData = record;
  StandardTables();
  Calls().clear();
}

void RoomsTest::TearDown() {
  // Ends a press that a failed case may have left down, while the engine still exists.
  widgets::UIPointer::Release();
  EngineTest::TearDown();
  Calls().clear();
  std::error_code ec;
  // The error_code form reports a failed removal without throwing, so cleanup cannot break the
  // case.
  std::filesystem::remove_all(mRoot, ec);
}

void RoomsTest::StandardTables() { LoadStandardTables(mTables); }

PlayerData& RoomsTest::Record() { return *PlayerDataGLOBAL::mPlayerData; }

bool RoomsTest::Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go && go->GetActiveInHierarchy();
}

std::string RoomsTest::Text(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  // Returns a marker with the path in it, so a failed comparison names the label that was not
  // found.
  return label ? label->GetText() : std::string("<missing " + path + ">");
}

}  // namespace roomstest
