#pragma once
// A case with a loopback HTTP server and frames run until a request is done.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/WebRequest.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"

namespace webrequesttest {

class WebRequestFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Started());
  }

  // Runs frames, sleeping a little between them, until the condition holds or the bound
  // passes; only the real socket is waited for.
  template <class Pred>
  static bool TickUntil(Pred pred, std::chrono::milliseconds bound = std::chrono::milliseconds(3000)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static bool RunToEnd(engine::WebRequest& r,
                       std::chrono::milliseconds bound = std::chrono::milliseconds(3000)) {
    return TickUntil([&] { return r.IsDone(); }, bound);
  }

  engine::testing::HttpTestServer server;
};

}  // namespace webrequesttest
