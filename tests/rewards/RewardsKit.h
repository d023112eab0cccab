#pragma once
// A client with the entry object on the manual clock, the rewards popup's and the chest
// windows' built-in layouts, sample cannon and cannon-level tips tables, and a sound manager
// that records the window sounds.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "engine/GameObject.h"
#include "fx/SoundManager.h"
#include "support/EngineTest.h"

namespace rewardstest {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { mSounds.push_back(SoundName); }
  Strings mSounds;
};

class RewardsTest : public engine::testing::EngineTest {
 protected:
  static constexpr double kDt = 0.125;  // exact in binary: frame times land on the phase ends

  void SetUp() override;
  void TearDown() override;

  static void Step() { engine::Engine::Tick(kDt); }
  static void StepFor(double seconds);

  // The cannon table holds these types; the tips table rows of these levels (icons
  // "big<level>" and "small<level>").
  void PutCannons(const std::vector<int>& types);
  void PutTips(const std::vector<int>& levels);

  // A callback that counts its calls in mCalls[name].
  GLOBAL::Callback Count(const std::string& name);

  // The popup's visible slots read from the dumped screen, in slot order: the icon sprite, then
  // the count text when it shows one, then "P" when the presented mark shows; a cannon's icon
  // is written "cannon <sprite>". Empty when the popup does not show.
  static Strings Slots();
  // Whether an object of the UI (by its path) is active in the hierarchy.
  static bool Shows(const std::string& path);

  fs::path mRoot;
  RecSound* mSound = nullptr;
  std::map<std::string, std::string> mTables;
  std::map<std::string, int> mCalls;
};

}  // namespace rewardstest
