#pragma once
// Fixture that gives every case a fresh engine: no objects, no tasks, no singletons,
// the manual clock at zero; a temporary data folder of its own (removed after the case),
// and the start-up's package-control address at the sandbox's tripwire (TestSandbox.h).

#include <gtest/gtest.h>

#include "foundation/ZR_Singleton.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Task.h"
#include "engine/Time.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Every piece of state back to its start; the case keeps its data folder.
  static void ResetEverything();
  // Runs n frames of dt seconds each.
  static void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) Engine::Tick(dt);
  }
};

}  // namespace engine::testing
