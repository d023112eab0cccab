// Windows the shipped tables and lobby content fill, opened in the lobby against the local
// test server and drawn: the lucky-treasure button shows, the month card six day rewards and
// its gold in lakhs, the novice-task gift the four rewards the server grants, the pearl
// exchange a row on each sheet, and the task window its four day chests, two week chests and
// the main tasks of stage 1. The pictures go to pictures/ in the build folder.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/TestServer.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "minigames/PearlExchangeWndController.h"
#include "render/FrameRenderer.h"
#include "tasks/TaskWnd.h"
#include "tasks/TaskWndController.h"
#include "testserver/PaidRoadFixture.h"
#include "vip/ChargeGiftWndController.h"
#include "vip/MonthCardWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

class ShippedWindowsPictureTest : public PaidRoadFixture {
 protected:
  ShippedWindowsPictureTest() : PaidRoadFixture("fishshippedpictures", "999SHIPPEDPICTURES") {}

  // Lets the window's opening play, draws the frame into pictures/NAME and answers the
  // window's block of the tree.
  std::string Draw(const char* window, const char* name) {
    for (int i = 0; i < 60; ++i) Tick();
    const std::filesystem::path dir = std::filesystem::path(FISH_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(dir);
    std::string error;
    const render::Picture picture = render::DrawFrame();
    EXPECT_TRUE(picture.WritePng((dir / name).string(), error)) << error;
    engine::GameObject* root = widgets::FindUIObject(window);
    EXPECT_TRUE(root) << window;
    return root ? widgets::DumpTree(*root) : std::string();
  }
  static bool Empty(const std::string& tree) {
    return tree.find("\"X0\"") != std::string::npos || tree.find(".0005") != std::string::npos;
  }
};

TEST_F(ShippedWindowsPictureTest, TheMonthCardTheNoviceGiftAndThePearlExchangeShowWhatTheTablesHold) {
  ToLobby();
  // The shipped raffle's treasures: the lobby offers the lucky treasure.
  EXPECT_TRUE(RunUntil([] { return Shows("MainWnd/CenterRight/AniMove/MoveObj/LuckyTreasureBtn"); }))
      << widgets::DumpTree();

  MonthCardWndController::Instance().ShowWnd(nullptr);
  const std::string card = Draw("MonthCardWnd", "month-card.png");
  EXPECT_FALSE(Empty(card)) << card;
  MonthCardWndController::Instance().HideWnd();

  ChargeGiftWndController::Instance().ShowWndForNoviceTaskGift(nullptr);
  ASSERT_TRUE(RunUntil([] { return Shows("ChargeGiftNewWnd/AniMove/Type3"); })) << widgets::DumpTree();
  const std::string gift = Draw("ChargeGiftNewWnd", "novice-task-gift.png");
  EXPECT_FALSE(Empty(gift)) << gift;
  for (const char* num : {"\"GoldX500000\"", "\"DiamondX50\"", "creditX1000\"", "warheadX3\""})
    EXPECT_NE(gift.find(num), std::string::npos) << num << "\n" << gift;
  ChargeGiftWndController::Instance().HideWnd();

  PearlExchangeWndController::Instance().ShowWnd(nullptr);
  const std::string sheet1 = Draw("PearlExchangeWnd", "pearl-exchange-sheet1.png");
  EXPECT_TRUE(Shows("PearlExchangeWnd/AniMove/Sheet1Info/OptionPanel/MoveObj/Item")) << sheet1;
  ASSERT_TRUE(ClickWhenShown("PearlExchangeWnd/AniMove/Sheet2/Sheet2Btn/Normal")) << widgets::DumpTree();
  const std::string sheet2 = Draw("PearlExchangeWnd", "pearl-exchange-sheet2.png");
  EXPECT_TRUE(Shows("PearlExchangeWnd/AniMove/Sheet2Info/OptionPanel/MoveObj/Item")) << sheet2;
  PearlExchangeWndController::Instance().HideWnd();

  // A new account: the main tasks show for the first days.
  TaskWnd& tasks = TaskWnd::Instance();
  TaskWndController::Instance().ShowWnd(1, 1, nullptr);
  ASSERT_TRUE(RunUntil([&] { return tasks.mDayTaskPanel.mShowState; })) << widgets::DumpTree();
  Draw("TaskWnd", "task-day-sheet.png");
  for (const auto& chest : tasks.mDayTaskPanel.mDayChestsInfos) EXPECT_NE(chest.mChestsID, 0);
  for (const auto& chest : tasks.mDayTaskPanel.mWeekChestsInfos) EXPECT_NE(chest.mChestsID, 0);
  TaskWndController::Instance().OnSheetChange(2);
  ASSERT_TRUE(RunUntil([&] { return !tasks.mMainTaskPanel.mList.mTasksInfos.empty(); })) << widgets::DumpTree();
  Draw("TaskWnd", "task-main-sheet.png");
  std::vector<int> ids;
  for (const auto& row : tasks.mMainTaskPanel.mList.mTasksInfos)
    if (row->mID != 0) ids.push_back(row->mID);
  EXPECT_EQ(ids, (std::vector<int>{401, 402}));
}

}  // namespace
}  // namespace testservertest
