#pragma once
// A case with a loopback HTTP server and frames run until a request is done.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/Engine.h"
#include "engine/WebRequest.h"
#include "support/ClientKit.h"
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
  static bool TickUntil(const std::function<bool()>& pred,
                        std::chrono::milliseconds bound = std::chrono::milliseconds(3000)) {
    return clientkit::RunUntil(pred, bound);
  }
  static bool RunToEnd(engine::WebRequest& r,
                       std::chrono::milliseconds bound = std::chrono::milliseconds(3000)) {
    return TickUntil([&] { return r.IsDone(); }, bound);
  }

  engine::testing::HttpTestServer server;
};

}  // namespace webrequesttest
