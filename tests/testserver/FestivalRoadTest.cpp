// The client in the lobby against a test server whose content holds a festival: entering the
// lobby fetches the day's gift, the festival window shows it, the gift is opened and claimed by
// clicks, and the gold is credited once on the client and once in the server's books; a second
// fetch the same day grants nothing.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "player/PlayerDataGLOBAL.h"
#include "tasks/FestivalActivityWnd.h"
#include "tasks/FestivalActivityWndController.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/LobbyContent.h"
#include "testserver/PaidRoadFixture.h"
#include "testserver/TestServer.h"
#include "widgets/DumpTree.h"

namespace testservertest {
namespace {

constexpr const char* kDevice = "999FESTIVALROAD";
constexpr const char* kGet = "FestivalActivityWnd/GetBtn";
constexpr const char* kShare = "FestivalActivityWnd/FBShareBtn";
constexpr const char* kNum = "FestivalActivityWnd/RewardPanel/NumNode/ItemNum";
constexpr std::int64_t kGift = 5000;

class FestivalRoadTest : public PaidRoadFixture {
 protected:
  FestivalRoadTest() : PaidRoadFixture("fishfestivalroad", kDevice) {}
  // The shipped content with a festival giving 5,000 gold, for this server only.
  void EditOptions(testserver::TestServer::Options& options) override {
    std::string error;
    std::optional<testserver::LobbyContent> content =
        testserver::LobbyContent::Load(testserver::LobbyContent::DefaultPath(), error);
    ASSERT_TRUE(content) << error;
    testserver::LobbyFestival festival;
    festival.RewardItems.emplace_back(1, kGift, false);
    content->FestivalActivity = festival;
    const std::filesystem::path file = mRoot / "lobby.json";
    std::ofstream(file) << content->ToJson().dump();
    options.lobbyContent = file;
  }
};

TEST_F(FestivalRoadTest, TheLobbyEntryShowsTheGiftWhichIsClaimedOnceOnBothSides) {
  ToLobby();
  FestivalActivityWnd& wnd = FestivalActivityWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return wnd.isShow(); })) << widgets::DumpTree();
  // The server booked the gift when it granted it; the client credits it on the claim.
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  EXPECT_EQ(ServerGold(), gold + kGift);
  EXPECT_EQ(Label(kNum), "5,000");

  // "GetBtn" opens the gift once the closed gift has played; the claim follows the opening.
  ASSERT_TRUE(RunUntil([&] { return wnd.mStatu == 2; })) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kGet)) << widgets::DumpTree();
  EXPECT_EQ(wnd.mStatu, 3);
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(1) != gold; })) << widgets::DumpTree();
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + kGift);
  EXPECT_EQ(ServerGold(), gold + kGift);

  // The share button closes the window in its reward state; the lobby goes on, nothing more paid.
  ASSERT_TRUE(RunUntil([&] { return wnd.mStatu == 4; })) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kShare)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return !wnd.isShow(); })) << widgets::DumpTree();
  Settle();
  CloseDayFirstEntryWindows();
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + kGift);
  EXPECT_EQ(ServerGold(), gold + kGift);

  // Back in the lobby the same day: the cached gift is taken, the window stays shut.
  int answered = 0;
  FestivalActivityWndController::Instance().ShowWnd([&answered](const GLOBAL::Params&) { ++answered; });
  ASSERT_TRUE(RunUntil([&] { return answered == 1; })) << widgets::DumpTree();
  EXPECT_FALSE(wnd.isShow());
  // A fresh fetch the same day (as after a new login) is answered without a gift.
  FestivalActivityWndController::mFestivalActivityData.reset();
  FestivalActivityWndController::Instance().ShowWnd([&answered](const GLOBAL::Params&) { ++answered; });
  ASSERT_TRUE(RunUntil([&] { return answered == 2; })) << widgets::DumpTree();
  ASSERT_TRUE(FestivalActivityWndController::FestivalActivityData());
  EXPECT_FALSE(FestivalActivityWndController::FestivalActivityData()->IsGet);
  Settle();
  EXPECT_FALSE(wnd.isShow());
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + kGift);
  EXPECT_EQ(ServerGold(), gold + kGift);
}

}  // namespace
}  // namespace testservertest
