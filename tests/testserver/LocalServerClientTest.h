#pragma once
// A fixture for the render tests that run the client against the local test server: a data
// folder of the test's own, the server on loopback in the background, and frames on the real
// clock until a condition holds.

#include <chrono>
#include <functional>
#include <string>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/EngineTest.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {

class LocalServerClientTest : public engine::testing::EngineTest {
 protected:
  explicit LocalServerClientTest(const char* dataDirPrefix) : mDataDirPrefix(dataDirPrefix) {}

  void SetUp() override {
    EngineTest::SetUp();
    mRoot = MakeTempDir(mDataDirPrefix);
    ASSERT_FALSE(mRoot.empty());
    std::string error;
    testserver::TestServer::Options options = LocalServerOptions();
    EditServerOptions(options);
    ASSERT_TRUE(mServer.Start(options, error)) << error;
    mServer.RunInBackground();
  }
  void TearDown() override {
    ResetClientDevice();
    EngineTest::TearDown();
    mServer.Stop();
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }
  // What a test changes of the local server's options before it starts.
  virtual void EditServerOptions(testserver::TestServer::Options&) {}
  // Frames of 1/60 s on the real clock until pred holds; false after the given seconds.
  static bool TickUntil(const std::function<bool()>& pred, int seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  fs::path mRoot;
  testserver::TestServer mServer;

 private:
  const char* mDataDirPrefix;
};

}  // namespace testservertest
