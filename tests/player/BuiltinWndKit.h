#pragma once
// A fixture for one window on the shipped built-in layouts: a fresh data folder, tables the
// case writes into mTables, the message and window managers started as the entry object
// starts them, and a recording sound manager.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fx/SoundManager.h"
#include "support/EngineTest.h"

namespace builtinwnd {

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { mPlayed.push_back(SoundName); }
  std::vector<std::string> mPlayed;
};

class BuiltinWndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;  // table name -> encoded table
  RecSound* mSound = nullptr;
};

}  // namespace builtinwnd
