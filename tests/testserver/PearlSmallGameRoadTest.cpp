// The pearl small games end to end against the test server: a player whose pearls and VIP
// level come from the content goes from the lobby's bullet-field button through the pearl
// small-game entry to the chooser, and its gem maze entry opens the gem maze with pearls.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/PearlSmallGameRoomWnd.h"
#include "net/web/WebJson.h"
#include "player/PlayerDataGLOBAL.h"
#include "testserver/LobbyContent.h"
#include "testserver/PaidRoadFixture.h"

namespace testservertest {
namespace {

constexpr std::int64_t kPearls = 750;
constexpr int kVIP = 2;

class PearlSmallGameRoadTest : public PaidRoadFixture {
 protected:
  PearlSmallGameRoadTest() : PaidRoadFixture("fishpearlsmallgameroad", "999PEARLSMALLGAME") {}

  // The shipped content, with pearls among a new account's items and a VIP level to start at.
  void EditOptions(testserver::TestServer::Options& options) override {
    std::ifstream in(testserver::LobbyContent::DefaultPath());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WebJson content = WebJson::parse(text);
    content["StartItems"].push_back({{"ItemType", 6}, {"ItemNum", kPearls}, {"BindFlag", false}});
    content["StartVIPLevel"] = kVIP;
    const std::filesystem::path path = mRoot / "lobby.json";
    std::ofstream(path) << content.dump();
    options.lobbyContent = path;
  }
  std::vector<std::int32_t> GemMazeDataItemTypes() {
    std::vector<std::int32_t> types;
    for (const auto& r : mServer.Web().Log())
      if (r.actionId == 48) types.push_back(r.data.value("ItemType", -1));
    return types;
  }
};

TEST_F(PearlSmallGameRoadTest, BulletFieldPearlEntryChooserAndGemMazeWithPearlsByClicks) {
  ToLobby();
  ASSERT_EQ(PlayerDataGLOBAL::ItemNum(6), kPearls);
  ASSERT_EQ(PlayerDataGLOBAL::VIPLevel(), kVIP);
  ASSERT_TRUE(ClickWhenShown("MainWnd/CenterCenter/AniMove/BulletField")) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("BulletFieldRoomWnd/Item3/Button")) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return PearlSmallGameRoomWnd::Instance().isOpened(); })) << widgets::DumpTree();
  EXPECT_FALSE(Shows("SysMessageWnd/MessageBox"));
  // The content's limits of the gem maze, on its card.
  EXPECT_FALSE(Label("PearlSmallGameRoomWnd/Item1/Button/JingBiPaoDengJi/CoinLimitDesc").empty());
  ASSERT_TRUE(ClickWhenShown("PearlSmallGameRoomWnd/Item1/Button")) << widgets::DumpTree();
  const std::string start = "GemMazeWnd/AniMove/RightInfo/StartBtn";
  ASSERT_TRUE(RunUntil([&] { return Shows(start); })) << widgets::DumpTree();
  EXPECT_EQ(GemMazeDataItemTypes(), (std::vector<std::int32_t>{6}));
  EXPECT_FALSE(Shows("SysMessageWnd/MessageBox"));
  for (const auto& r : mServer.Web().Log()) EXPECT_EQ(r.errorCode, 0u) << r.actionId;
}

}  // namespace
}  // namespace testservertest
