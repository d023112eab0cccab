#pragma once
// Fixture of the effect tests: a fresh engine with temporary data and built-in folders, the
// toolkit and the window layers, tables from rows the case hands in, a room phase whose
// cannon positions and cameras the case sets, and a sound manager that records what it is
// asked to play.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tables/TableParser.h"
#include "windows/WindowManager.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "fx/SoundManager.h"
#include "room/RoomPlayPhase.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"

namespace fxtest {

// Every family play, as "family:name".
class RecSound : public SoundManager {
 public:
  void TurntableSound(const std::string& n) override { mPlayed.push_back("turntable:" + n); }
  void FishSound(const std::string& n) override { mPlayed.push_back("fish:" + n); }
  void SkillSound(const std::string& n) override { mPlayed.push_back("skill:" + n); }
  void PlayBulletSound(const std::string& n) override { mPlayed.push_back("cannon:" + n); }
  std::vector<std::string> mPlayed;
};

// The room's side: cannon positions by chair and the room cameras, set by the case.
class FakeRoomPhase : public RoomPlayPhase {
 public:
  engine::Vector3 PlayerCannonPos(std::uint16_t chair) override {
    return chair < 4 ? mCannonPos[chair] : engine::Vector3{};
  }
  engine::Camera* CannonCamera() override { return mCannonCamera.Get(); }
  engine::Camera* FishCamera() override { return mFishCamera.Get(); }
  engine::Camera* SceneUIEffectCamera() override { return mSceneUIEffectCamera.Get(); }
  engine::Camera* SceneEffectCamera() override { return mSceneEffectCamera.Get(); }
  engine::GameObject* SceneUIEffectRoot() override { return mSceneUIEffectRoot.Get(); }

  engine::Vector3 mCannonPos[4]{};
  engine::Ref<engine::Camera> mCannonCamera;
  engine::Ref<engine::Camera> mFishCamera;
  engine::Ref<engine::Camera> mSceneUIEffectCamera;
  engine::Ref<engine::Camera> mSceneEffectCamera;
  engine::Ref<engine::GameObject> mSceneUIEffectRoot;
};

class EffectTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "fxeffect-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mRoot = pattern;
    engine::Files::SetDataDir((mRoot / "data").string());
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
    engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLog.emplace_back(text); });
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    widgets::InstallToolkit();
    mSound = &SoundManager::Install<RecSound>();
    mRoom = &RoomPlayPhase::Install<FakeRoomPhase>();
    WindowManager::Instance().Initialize();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::SetLogSink({});
    TableParser::SetSource({});
    std::error_code ec;
    std::filesystem::remove_all(mRoot, ec);
  }

  // Stores rows as the table of the manager M (read when M is first used).
  template <class M, class Row>
  void Put(const std::vector<Row>& rows) {
    mTables[M::TABLE_NAME] = Row::Schema().EncodeTable(rows);
  }
  void WriteBuiltin(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = mRoot / "builtin" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }
  // A camera of the room: orthographic, one world unit per screen pixel, at x.
  engine::Camera& RoomCamera(const std::string& name, float x) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.SetPosition({x, 0, -10});
    engine::Camera& cam = go.AddComponent<engine::Camera>();
    cam.SetupForUI();
    return cam;
  }
  bool Logged(const std::string& line) const {
    for (const std::string& l : mLog)
      if (l.find(line) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  std::vector<std::string> mLog;
  RecSound* mSound = nullptr;
  FakeRoomPhase* mRoom = nullptr;
};

}  // namespace fxtest
