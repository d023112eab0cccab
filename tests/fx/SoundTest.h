#pragma once
// Fixture for the sound manager: a fresh engine with temporary data and built-in folders, an
// entry object named "SceneMain" whose update drives the manager as the real one does, clip
// stand-ins written into the built-in folder, music rows handed in as a table, and recording
// fakes for the entrance effects and the windows that hold the music.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tables/TableParser.h"
#include "tables/ZR_GroundMusicConfig.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "fx/ZR_FishEnterEffectManager.h"
#include "minigames/DiceWndController.h"
#include "minigames/MermaidPlayWndController.h"
#include "minigames/MysteriousBoxWndController.h"
#include "rewards/LotteryWndController.h"
#include "roomui/CostRandWndController.h"
#include "support/EngineTest.h"

namespace soundtest {

// Calls the manager's update from the entry object's update, before the frame's tasks.
class SoundDriver : public engine::Cloneable<SoundDriver> {
 public:
  void Update() override { SoundManager::Instance().Update(); }
};

// Entrance effects: a scripted boss flag and every call the manager makes.
class FakeEnterEffects : public ZR_FishEnterEffectManager {
 public:
  bool IsBossing() override { return mBossing; }
  void PauseBgMusic() override { mCalls.push_back("PauseBgMusic"); }
  void UnPauseBgMusic() override { mCalls.push_back("UnPauseBgMusic"); }
  void SetMusicVolume(float v) override { mCalls.push_back("SetMusicVolume " + std::to_string(v)); }
  void SetSoundVolume(float v) override { mCalls.push_back("SetSoundVolume " + std::to_string(v)); }
  bool mBossing = false;
  std::vector<std::string> mCalls;
};

// A window controller whose shown state the case sets.
template <class C>
class ShownFake : public C {
 public:
  bool IsShow() override { return mShown; }
  bool mShown = false;
};

// Every family play the manager makes, as "family:name", without playing anything.
class RecordingSound : public SoundManager {
 public:
  void PlayBulletSound(const std::string& n) override { mPlayed.push_back("cannon:" + n); }
  void PlayWndSound(const std::string& n) override { mPlayed.push_back("window:" + n); }
  void PlayClassicRoomCartoonSound(const std::string& n) override { mPlayed.push_back("cartoon:" + n); }
  using SoundManager::PlayClassicRoomCartoonSound;
  void TurntableSound(const std::string& n) override { mPlayed.push_back("turntable:" + n); }
  void FishSound(const std::string& n) override { mPlayed.push_back("fish:" + n); }
  void SeaBoatSound(const std::string& n) override { mPlayed.push_back("seaboat:" + n); }
  void OtherSound(const std::string& n) override { mPlayed.push_back("others:" + n); }
  void SkillSound(const std::string& n) override { mPlayed.push_back("skill:" + n); }
  void DrillSound(const std::string& n) override { mPlayed.push_back("drill:" + n); }
  std::vector<std::string> mPlayed;
};

class SoundTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "fishsound-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mRoot = pattern;
    PointFolders();
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    MakeEntry();
  }
  void TearDown() override {
    EngineTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(mRoot, ec);
  }

  void PointFolders() {
    engine::Files::SetDataDir((mRoot / "data").string());
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
  }
  void MakeEntry() {
    engine::GameObject& entry = engine::GameObject::Create("SceneMain");
    entry.AddComponent<SoundDriver>();
  }
  // Resets the whole process, as a restart of the client does; the folders stay.
  void Restart() {
    ResetEverything();
    PointFolders();
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    MakeEntry();
  }

  // A clip stand-in of the given length at "QXSound/" + path (no extension).
  void Clip(const std::string& path, double seconds) {
    Write("QXSound/" + path + ".json", "{\"length\": " + std::to_string(seconds) + "}");
  }
  void Write(const std::string& rel, const std::string& content) {
    std::filesystem::path p = mRoot / "builtin" / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }
  // The music rows: (ground, track name) in table order.
  void MusicRows(const std::vector<std::pair<int, std::string>>& rows) {
    std::vector<ZR_GroundMusicConfig> table;
    for (const auto& [ground, name] : rows) table.push_back({ground, name});
    mTables[ZR_GroundMusicConfigManager::TABLE_NAME] = ZR_GroundMusicConfig::Schema().EncodeTable(table);
  }

  SoundManager& Sound() { return SoundManager::Instance(); }
  engine::AudioSource& Music() { return *Sound().MainAudioSource(); }
  engine::AudioSource& UI() { return *Sound().UISoundAudioSource(); }
  // The names of the one-shots sounding on the UI source.
  std::vector<std::string> OneShots() {
    std::vector<std::string> out;
    for (const auto& s : UI().GetOneShots()) out.push_back(s.clip);
    return out;
  }

  static constexpr double kDt = 0.5;
  static void Step() { engine::Engine::Tick(kDt); }
  // Frames of kDt until the frame clock reaches t.
  static void RunTo(double t) {
    for (int guard = 0; engine::Time::time() + 1e-9 < t && guard < 1000000; ++guard) Step();
  }

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
};

}  // namespace soundtest
