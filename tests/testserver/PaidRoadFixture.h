#pragma once
// A client taken to the lobby as a visitor against a test server of its own, with a payment
// page that opens nothing: the fixture of the road tests that buy through the shop's channels.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FakeWebViewHost.h"
#include "foundation/GLOBAL.h"
#include "lobby/MainWndController.h"
#include "support/EngineTest.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace testservertest {

class PaidRoadFixture : public engine::testing::EngineTest {
 protected:
  // folderPrefix names the test's temporary folder, device the client's machine id.
  PaidRoadFixture(const char* folderPrefix, const char* device) : mPrefix(folderPrefix), mDevice(device) {}

  void SetUp() override {
    EngineTest::SetUp();
    mRoot = MakeTempDir(mPrefix);
    ASSERT_FALSE(mRoot.empty());
    testserver::TestServer::Options options = LocalServerOptions();
    EditOptions(options);
    std::string error;
    ASSERT_TRUE(mServer.Start(options, error)) << error;
    mServer.RunInBackground();
    engine::FakeWebViewHost::Install();
  }
  void TearDown() override {
    ResetClientDevice();
    EngineTest::TearDown();
    mServer.Stop();
    std::error_code ec;
    std::filesystem::remove_all(mRoot, ec);
  }

  // A fixture's own changes to the server before it starts.
  virtual void EditOptions(testserver::TestServer::Options& options) { (void)options; }

  void ToLobby() {
    PrepareClient(mRoot, std::filesystem::path(FISH_BINARY_DIR) / "builtin", mDevice);
    CreateEntryObjects();
    Tick();
    LobbyShown* lobby = &MainWndController::Install<LobbyShown>();
    GLOBAL::mPackageControlURL = mServer.Url(testserver::TestServer::PACKAGE_CONTROL_PATH);
    ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
    if (Shows(kSure)) {
      ASSERT_TRUE(ClickWhenShown(kSure));
    }
    ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([&] { return lobby->mShown > 0; })) << widgets::DumpTree();
    Settle();
    CloseDayFirstEntryWindows();
  }
  static void Tick() {
    engine::Engine::Tick(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  bool RunUntil(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Tick();
    }
    return true;
  }
  void Settle() {
    for (int i = 0; i < 60; ++i) Tick();
  }
  bool ClickWhenShown(const std::string& path) {
    return RunUntil([&] { return Shows(path) && widgets::Click(path); });
  }
  static std::string Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : std::string("<missing>");
  }
  // The gold the server's account of this client holds; -1 without the account.
  std::int64_t ServerGold() {
    auto account = mServer.Web().FindAccount(mDevice);
    if (!account) return -1;
    auto it = account->player.mRoleItemPackage.drDatas.find(1);
    return it == account->player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }
  // How many requests of an action the web API has taken.
  int Requests(int action) {
    int n = 0;
    for (const auto& r : mServer.Web().Log()) n += r.actionId == action ? 1 : 0;
    return n;
  }
  std::vector<testserver::WebApi::Order> Orders() {
    auto account = mServer.Web().FindAccount(GLOBAL::GetMachineID());
    return account ? account->orders : std::vector<testserver::WebApi::Order>{};
  }

  const char* mPrefix;
  const char* mDevice;
  std::filesystem::path mRoot;
  testserver::TestServer mServer;
};

}  // namespace testservertest
