#pragma once
// The award-play windows' world: the shipped layouts, the message and window managers, the
// manual clock stepped in frames that update the world and the windows, a room socket, big
// turntable and sound manager that record what the windows ask of them, and the device's
// acceleration scripted by the case.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/BigTurntableManager.h"
#include "fx/SoundManager.h"
#include "fx/zr_mesteriousboxwndgolddown.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/RoomPlayPhase.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "windows/MessageManager.h"
#include "windows/WindowManager.h"

namespace awardplaywnd {

using Strings = std::vector<std::string>;

inline Strings& Calls() {
  static Strings calls;
  return calls;
}

inline std::string Num(std::int64_t v) { return std::to_string(v); }

// Records the award-play requests; while refusing, hands them to the real manager, which sends
// nothing unless its socket plays.
class RecSocket : public RoomSocketManager {
 public:
  bool Request_CMD_C_MysteriousTurntableStart() override { return Keep("TurntableStart", [this] {
      return RoomSocketManager::Request_CMD_C_MysteriousTurntableStart(); }); }
  bool Request_CMD_C_MysteriousBoxStart() override {
    return Keep("BoxStart", [this] { return RoomSocketManager::Request_CMD_C_MysteriousBoxStart(); });
  }
  bool Request_CMD_C_MysteriousBoxShake() override {
    return Keep("BoxShake", [this] { return RoomSocketManager::Request_CMD_C_MysteriousBoxShake(); });
  }
  template <class F>
  bool Keep(const char* what, F real) {
    if (mPlaying) {
      Calls().push_back(std::string("Socket.") + what);
      return true;
    }
    const bool sent = real();
    Calls().push_back(std::string("Socket.") + what + (sent ? " sent" : " refused"));
    return sent;
  }
  bool mPlaying = true;
};

class RecTurntable : public BigTurntableManager {
 public:
  void Show(int id, std::uint16_t chair, std::uint16_t myChair, std::int64_t num, int type, float delay) override {
    Calls().push_back("Turntable:" + Num(id) + "," + Num(chair) + "," + Num(myChair) + "," + Num(num) + "x" +
                      Num(type) + "," + Num(static_cast<std::int64_t>(delay)));
  }
  void ShowFor2Reward(int id, std::uint16_t chair, std::uint16_t myChair, std::int64_t num, std::int64_t num2,
                      int type, int type2, float delay) override {
    Calls().push_back("Turntable2:" + Num(id) + "," + Num(chair) + "," + Num(myChair) + "," + Num(num) + "x" +
                      Num(type) + "," + Num(num2) + "x" + Num(type2) + "," + Num(static_cast<std::int64_t>(delay)));
  }
};

class RecSound : public SoundManager {
 public:
  void PauseBGM() override { Calls().push_back("PauseBGM"); }
  // The real one: it keeps the music paused while the box shows.
  void UnPauseBGM() override {
    Calls().push_back(std::string("UnPauseBGM") + (BgMusicPauseFlag() ? " (box shown)" : ""));
  }
  void PlayUISound(const std::shared_ptr<engine::AudioClip>& clip) override {
    if (clip) Calls().push_back("ui " + clip->GetName());
  }
  void PlayWndSound(const std::string& name) override { Calls().push_back("sound " + name); }
};

class AwardPlayWndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widgets::InstallToolkit();
    zr_mesteriousboxwndgolddown::RegisterKind();
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    engine::Application::screenWidth = 1280;
    engine::Application::screenHeight = 720;
    MessageManager::Instance().Initialize();
    WindowManager::Instance().Initialize();
    mSocket = &RoomSocketManager::Install<RecSocket>();
    BigTurntableManager::Install<RecTurntable>();
    SoundManager::Install<RecSound>();
    RoomPlayPhase::Instance().mMyChairID = 2;
    engine::Input::SetAccelerationSource([this] { return engine::Vector3{0, mAccY, 0}; });
    Calls().clear();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Calls().clear();
  }

  // One frame of dt seconds: the world, then the windows.
  static void Step(double dt) {
    engine::Engine::Tick(dt);
    WindowManager::Instance().Update();
  }
  static void Run(double seconds, double dt = 0.05) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) Step(dt);
  }
  static Strings Take() {
    Strings out = Calls();
    Calls().clear();
    return out;
  }
  // The calls whose text starts with prefix.
  static Strings Only(const std::string& prefix) {
    Strings out;
    for (const std::string& c : Calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  static bool Shows(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    return go && go->GetActiveInHierarchy();
  }
  static std::string Text(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<missing " + path + ">";
  }

  RecSocket* mSocket = nullptr;
  float mAccY = 0;
};

inline tagItemData Item(std::int32_t type, std::int64_t count) {
  tagItemData item;
  item.iItemType = type;
  item.iCount = count;
  return item;
}

}  // namespace awardplaywnd
