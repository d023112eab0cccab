// The backpack against the test server over loopback: opened by the lobby's button, it lists
// the items and the start cannons of the account; an owned skin equipped from the cannon sheet
// is put on by the server, and a skin the server refuses has its mark moved back when the
// answer comes.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "net/web/EActionID.h"
#include "net/web/NetErrorCode.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/BackpackWndController.h"
#include "support/EngineTest.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/LocalServerClientTest.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using testserver::TestServer;

constexpr const char* kBackpackBtn = "MainWnd/DownCenter/AniMove/MoveObj/BackpackBtn";
constexpr const char* kFortTab = "BackpackWnd/UpLeft/Sheets/Sheet2";
constexpr const char* kFortGrid = "BackpackWnd/UpLeft/CannonPanel/ScrollViewObj/ScrollView/Grid/";
constexpr const char* kEquipBtn = "BackpackWnd/UpLeft/CannonPanel/Tips/EquipBtn";
constexpr const char* kDevice = "999BACKPACKROAD";

class BackpackRoadTest : public LocalServerClientTest {
 protected:
  BackpackRoadTest() : LocalServerClientTest("fishbackpackroad") {}

  void ToLobby() {
    PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", kDevice);
    if (auto layout = engine::Resources::Load<engine::LayoutTemplate>("UI/WindowLayerBroadCast"))
      if (const engine::GameObject* marquee = layout->GetTemplate()) engine::Instantiate(*marquee);
    CreateEntryObjects();
    Frames(1);
    LobbyShown* lobby = &MainWndController::Install<LobbyShown>();
    GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);
    ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
    if (Shows(kSure)) {
      ASSERT_TRUE(ClickWhenShown(kSure));
    }
    ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([&] { return lobby->mShown > 0; })) << widgets::DumpTree();
    Settle();
    CloseDayFirstEntryWindows();
  }
  bool RunUntil(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  bool ClickWhenShown(const std::string& path) {
    return RunUntil([&] { return Shows(path) && widgets::Click(path); });
  }
  // The cannon rows that show: "type", with "=" on the equipped mark.
  static std::vector<std::string> FortRows() {
    std::vector<std::string> out;
    for (const auto& row : BackpackWnd::Instance().mFortPanel.mItemInfos) {
      if (!row || !row->mGO.Get() || !row->mGO->GetActiveInHierarchy()) continue;
      const bool mark = row->mEquipFlag.Get() && row->mEquipFlag->GetActiveInHierarchy();
      out.push_back(std::to_string(row->mID) + (mark ? "=" : ""));
    }
    return out;
  }
  static std::vector<int> ItemRows() {
    std::vector<int> out;
    for (const auto& row : BackpackWnd::Instance().mItemPanel.mItemInfos)
      if (row && row->mGO.Get() && row->mGO->GetActiveInHierarchy()) out.push_back(row->mID);
    return out;
  }
  int ServerUsing() {
    auto account = mServer.Web().FindAccount(kDevice);
    return account ? account->player.mRoleCannonPackage.iUsingType : -1;
  }
  // The answers of the equip action so far, by error code.
  std::vector<std::uint32_t> EquipAnswers() {
    std::vector<std::uint32_t> out;
    for (const auto& r : mServer.Web().Log())
      if (r.actionId == static_cast<int>(EActionID::CannonTypeDeal)) out.push_back(r.errorCode);
    return out;
  }
  // Opens the backpack by the lobby's button and turns to the cannon sheet.
  void OpenForts() {
    ASSERT_TRUE(ClickWhenShown(kBackpackBtn)) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([] { return Shows("BackpackWnd/UpLeft/ItemPanel/Tips"); })) << widgets::DumpTree();
    Settle();
    // The shipped item table's backpack rows in its order: the cards, warheads and match ticket,
    // then the special grounds' pieces, rough stone, key and gem stone.
    EXPECT_EQ(ItemRows(), (std::vector<int>{11, 12, 13, 14, 101, 102, 103, 104, 7, 121, 122, 123, 124, 125, 221, 222,
                                            223, 224, 225, 141, 151, 161}));
    ASSERT_TRUE(ClickWhenShown(kFortTab));
    ASSERT_TRUE(RunUntil([] { return Shows("BackpackWnd/UpLeft/CannonPanel/Tips"); })) << widgets::DumpTree();
    Settle();
  }

};

TEST_F(BackpackRoadTest, AnOwnedSkinEquippedFromTheBackpackIsPutOnByTheServer) {
  ToLobby();
  OpenForts();
  EXPECT_EQ(FortRows(), (std::vector<std::string>{"0=", "401", "1"}));
  ASSERT_TRUE(ClickWhenShown(std::string(kFortGrid) + "Item2"));
  Settle();
  ASSERT_TRUE(ClickWhenShown(kEquipBtn));
  ASSERT_TRUE(RunUntil([&] { return !EquipAnswers().empty(); }));
  Settle();
  EXPECT_EQ(EquipAnswers(), std::vector<std::uint32_t>{0});
  EXPECT_EQ(ServerUsing(), 1);
  EXPECT_EQ(PlayerDataGLOBAL::UsingCannonType(), 1);
  EXPECT_EQ(FortRows(), (std::vector<std::string>{"0", "401", "1="}));
  EXPECT_TRUE(Shows("BackpackWnd/UpLeft/CannonPanel/Tips/DisableEquipBtn"));
}

TEST_F(BackpackRoadTest, ASkinTheServerRefusesHasItsMarkMovedBackOnTheAnswer) {
  ToLobby();
  OpenForts();
  // The server no longer counts 401 as owned; the client's copy still does.
  ASSERT_TRUE(mServer.Web().EditAccount(
      kDevice, [](testserver::WebApi::Account& a) { a.player.mRoleCannonPackage.drDatas.erase(401); }));
  ASSERT_TRUE(ClickWhenShown(std::string(kFortGrid) + "Item1"));
  Settle();
  ASSERT_TRUE(ClickWhenShown(kEquipBtn));
  ASSERT_TRUE(RunUntil([&] { return !EquipAnswers().empty(); }));
  ASSERT_TRUE(RunUntil([] { return PlayerDataGLOBAL::UsingCannonType() == 0; }));
  Settle();
  EXPECT_EQ(EquipAnswers(), std::vector<std::uint32_t>{NetErrorCode::SaveCannonPackageError});
  EXPECT_EQ(ServerUsing(), 0);
  EXPECT_EQ(FortRows(), (std::vector<std::string>{"0=", "401", "1"}));
}

}  // namespace
}  // namespace testservertest
