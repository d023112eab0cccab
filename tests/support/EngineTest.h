#pragma once
// Fixture that gives every case a fresh engine: no objects, no tasks, no singletons,
// the manual clock at zero.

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
  void SetUp() override { ResetEverything(); }
  void TearDown() override { ResetEverything(); }

  static void ResetEverything() {
    Engine::Reset();
    Registry::ResetAll();
    Engine::Reset();
  }
  // Runs n frames of dt seconds each.
  static void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) Engine::Tick(dt);
  }
};

}  // namespace engine::testing
