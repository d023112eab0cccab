#pragma once
// The popups' world: the shipped built-in window layouts, the message and window managers
// started as the entry object starts them, a text table and an error-code table the case
// fills, and a sound manager that records the window sounds it is asked to play.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "windows/WindowManager.h"
#include "fx/SoundManager.h"
#include "support/EngineTest.h"

namespace popuptest {

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { mPlayed.push_back(SoundName); }
  std::vector<std::string> mPlayed;
};

class PopupTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Rows of the text table and of the error-code table (Burmese column; an empty second
  // text leaves the Chinese column empty).
  void Texts(const std::map<int, std::string>& rows);
  void ErrorTexts(const std::map<std::uint32_t, std::pair<std::string, std::string>>& rows);

  // One frame of dt seconds, then the window manager's update, as the entry object runs it.
  void Step(double dt = 0.05);
  // Frames of dt seconds until `seconds` have passed (rounded to whole frames).
  void Run(double seconds, double dt = 0.05);

  std::vector<std::string>& Sounds() { return mSound->mPlayed; }
  WindowManager& WM() { return WindowManager::Instance(); }
  // Names of the windows on the stack, top first.
  std::vector<std::string> Stack();

  std::filesystem::path mRoot;
  RecSound* mSound = nullptr;
  std::map<std::string, std::string> mTables;
  std::vector<std::string> mLogs;
};

}  // namespace popuptest
