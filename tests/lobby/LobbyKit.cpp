#include "lobby/LobbyKit.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "tables/TableParser.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace lobbytest {

Strings& Calls() {
  // Built on first use and shared by all cases of the process, which is why SetUp and TearDown
  // both clear it.
  static Strings calls;
  return calls;
}

void LobbyTest::SetUp() {
  EngineTest::SetUp();
  widgets::InstallToolkit();
  char templ[] = "/tmp/lobby-test-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  mRoot = templ;
  engine::Files::SetDataDir(mRoot.string());
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  engine::Application::screenWidth = 1280;
  engine::Application::screenHeight = 720;

  BeforeStart();
  SoundManager::Install<RecSound>();
  ZR_VersionManager::Install<IdleVersion>();
  GLOBAL::ShowSplashCompeny = false;
  engine::GameObject::Create("Main").AddComponent<SceneMain>();
  Frames(1);  // the entry object starts
  mMain = SceneMain::Instance();
  ASSERT_NE(mMain, nullptr);
  // After the start: the resource manager installs its own table source on the way.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });

  mClassics = &ClassicsRoomWndController::Install<RecClassics>();
  mArena = &ArenaRoomWndController::Install<RecModeWnd<ArenaRoomWndController>>("Arena");
  mSmallGame = &SmallGameRoomWndController::Install<RecModeWnd<SmallGameRoomWndController>>("SmallGame");
  mBulletField = &BulletFieldRoomWndController::Install<RecModeWnd<BulletFieldRoomWndController>>("BulletField");
  mKingKongGuide = &KingKongGuideWndController::Install<RecGuide<KingKongGuideWndController>>("KingKongGuide");
  mPearlGuide =
      &PearlSmallGameGuideWndController::Install<RecGuide<PearlSmallGameGuideWndController>>("PearlGuide");
  mFestival = &FestivalActivityWndController::Install<RecFestival>();
  mLucky = &LuckyTreasureWndController::Install<RecLucky>();
  LobbyLinks::Install<RecLinks>();

  // Goes through mMain, so it can't come before the entry object has started.
  SetNow(kNow);
  auto record = std::make_shared<PlayerData>();
  record->mUserID = 5001;
  record->mFreshDayTime = kNow;
  record->mRoleBaseData.iGameID = 802233;
  record->mRoleBaseData.iFaceID = 10;
  record->mRoleBaseData.szNickName = "Ko|0";
  record->mRoleBaseData.szPhoneNum = "0912345678";
  record->mRoleLevel.iLevel = 1;
  PlayerDataGLOBAL::mPlayerData = record;
  Calls().clear();
}

void LobbyTest::TearDown() {
  // The base goes first, so that anything its teardown records is cleared along with the rest.
  EngineTest::TearDown();
  Calls().clear();
  std::error_code ec;
  std::filesystem::remove_all(mRoot, ec);
}

// The reference holds only as long as mPlayerData keeps this record.
PlayerData& LobbyTest::Record() { return *PlayerDataGLOBAL::mPlayerData; }

bool LobbyTest::Press(const std::string& path) { return widgets::Click(path); }

bool LobbyTest::Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  // True only if the object and all its parents are active. A path that isn't found gives false
  // too, just like a hidden object.
  return go && go->GetActiveInHierarchy();
}

widgets::UILabel* LobbyTest::Label(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

widgets::UISprite* LobbyTest::Sprite(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go ? go->GetComponent<widgets::UISprite>() : nullptr;
}

std::string LobbyTest::Text(const std::string& path) {
  widgets::UILabel* label = Label(path);
  // A missing label gives a text naming the path, so a failed comparison tells which path was
  // wrong.
  return label ? label->GetText() : std::string("<missing " + path + ">");
}

}  // namespace lobbytest
