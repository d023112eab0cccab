#pragma once
// The effect windows' world: the shipped built-in layouts and effect templates, the message
// and window managers started as the entry object starts them, the manual clock stepped in
// frames that update the world and the windows, and the log captured.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "windows/MessageManager.h"
#include "windows/WindowManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"

namespace effectwnd {

class EffectWndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widgets::InstallToolkit();
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLog.emplace_back(text); });
    MessageManager::Instance().Initialize();
    WindowManager::Instance().Initialize();
  }
  void TearDown() override {
    engine::SetLogSink(nullptr);
    EngineTest::TearDown();
  }

  // One frame of dt seconds: the world, then the windows.
  void Step(double dt) {
    engine::Engine::Tick(dt);
    WindowManager::Instance().Update();
  }
  void Run(double seconds, double dt = 0.01) {
    for (double t = 0; t < seconds - 1e-9; t += dt) Step(dt);
  }
  static float Now() { return static_cast<float>(engine::Time::time()); }

  std::vector<std::string> mLog;
};

}  // namespace effectwnd
