// The rough info window's ranking sheet and frame buttons on the shipped layout, by clicks
// against the local test server on loopback: the third tab fills the sheet, the sheet's own
// tabs and day buttons ask again, a reply reaching a hidden sheet changes nothing, the rules
// and gift-box buttons, and the sorting orders taken from the window's depth.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetWndKit.h"
#include "engine/Armature.h"
#include "engine/Renderer.h"
#include "grounds/RoughInfoWndController.h"
#include "popups/SysMessageWnd.h"
#include "widgets/UIPanel.h"
#include "widgets/UIPointer.h"
#include "windows/PanelPath.h"

namespace rankfilltest {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kWnd = "RoughInfoWnd/";
constexpr const char* kSheet = "RoughInfoWnd/Sheet3Info";

std::string W(const std::string& tail) { return kWnd + tail; }
std::string S(const std::string& tail) { return std::string(kSheet) + "/" + tail; }

class RoughInfoWndSheet3Test : public SheetWndTest {
 protected:
  void SetUp() override {
    SheetWndTest::SetUp();
    engine::Application::screenWidth = 1280;
    engine::Application::screenHeight = 720;
    RoughInfoWnd::Install<RoughInfoWnd>();
    mServer->Web().SetRoughPot(testserver::LobbyRoughPot{});
    Config(15, kTwoRewardBands);
    Config(16, kTwoRewardBands);
    List(2, true, Places(50, 1));
    List(2, false, Places(50, 20));
    List(3, true, Places(5));
    List(3, false, Places(7));
    MyScore(2, 99000);
  }
  void Open() {
    HideBoxes();
    RoughInfoWndController::Instance().ShowWnd(nullptr);
    ASSERT_TRUE(RunUntil([] { return RoughInfoWnd::Instance().isShow(); }));
    ASSERT_TRUE(Settle());  // the pot chain
    ClearAll();
    TakeCalls();
  }
  // The start-up's no-server boxes would cover the window's buttons.
  static void HideBoxes() {
    for (int i = 0; i < 10; ++i) SysMessageWndController::Instance().HideWnd();
  }
  bool Press(const std::string& path) {
    HideBoxes();
    return Click(path);
  }
  static int Order(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    if (!go) return -1;
    if (auto* p = go->GetComponent<widgets::UIPanel>()) return p->GetSortingOrder();
    if (auto* r = go->GetComponent<engine::Renderer>()) return r->GetSortingOrder();
    if (auto* a = go->GetComponent<engine::Armature>()) return a->GetSortingOrder();
    return -1;
  }
};

TEST_F(RoughInfoWndSheet3Test, TheThirdTabFillsTheSheetWhoseTabsAndDaysAskAgain) {
  Open();
  EXPECT_FALSE(On(kSheet));
  ASSERT_TRUE(Press(W("AniMove/Sheet3/Sheet3Btn/Normal")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Steps(), (Strings{"list 2 today"}));
  EXPECT_TRUE(On(kSheet));
  EXPECT_FALSE(On(W("Sheet1Info")));
  EXPECT_EQ(Text(S("MyInfo/MyRank")), "1");
  EXPECT_EQ(Rows(kSheet), 50);
  EXPECT_TRUE(On(S("Sheet1/Sheet1Btn/Selected")));

  ASSERT_TRUE(Press(S("MyInfo/YesterdayInfoBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(On(S("MyInfo/TodayInfoBtn")));
  EXPECT_EQ(Text(S("MyInfo/MyRank")), "1");  // the own block is today's
  ASSERT_TRUE(Press(S("Sheet2/Sheet2Btn/Normal")));
  ASSERT_TRUE(Settle());
  // The lucky-score list, today's (a new tab starts on today): the player holds no place.
  EXPECT_TRUE(On(S("MyInfo/MyRank/None")));
  EXPECT_EQ(Text(S("MyInfo/MyRank")), "");
  EXPECT_TRUE(On(S("MyInfo/YesterdayInfoBtn")));
  EXPECT_EQ(Steps(), (Strings{"list 2 today", "list 2 yesterday", "list 3 today"}));

  // Leaving and coming back starts the ranking again on its first tab, today.
  ClearAll();
  ASSERT_TRUE(Press(W("AniMove/Sheet1/Sheet1Btn/Normal")));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(On(kSheet));
  ASSERT_TRUE(Press(W("AniMove/Sheet3/Sheet3Btn/Normal")));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(On(S("Sheet1/Sheet1Btn/Selected")));
  EXPECT_EQ(Text(S("MyInfo/MyRank")), "1");
  Strings lists;
  for (const std::string& s : Steps())
    if (s.rfind("list", 0) == 0) lists.push_back(s);
  EXPECT_EQ(lists, (Strings{"list 2 today"}));
}

TEST_F(RoughInfoWndSheet3Test, ARankingThatReachesTheWindowAfterTheSheetWasLeftIsNotDrawn) {
  Open();
  const std::string before = Text(S("MyInfo/MyRank"));
  HideBoxes();
  // The player goes on to the records in the same frame, before the ranking's reply is in.
  ASSERT_TRUE(widgets::Click(W("AniMove/Sheet3/Sheet3Btn/Normal")));
  ASSERT_TRUE(widgets::Click(W("AniMove/Sheet2/Sheet2Btn/Normal")));
  ASSERT_TRUE(Settle());
  const Strings steps = Steps();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "list 2 today"), steps.end());
  EXPECT_FALSE(On(kSheet));
  EXPECT_EQ(Text(S("MyInfo/MyRank")), before);
}

TEST_F(RoughInfoWndSheet3Test, TheRulesAndGiftBoxButtons) {
  Open();
  ASSERT_TRUE(Press(W("Sheet1Info/JeckpotInfo/TipsBtn")));
  ASSERT_TRUE(Press(W("AniMove/Sheet3/Sheet3Btn/Normal")));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Press(S("TipsBtn")));
  ASSERT_TRUE(Press(S("GiftBoxBtn")));
  Strings shown;
  for (const std::string& c : TakeCalls())
    if (c.rfind("tips", 0) == 0 || c.rfind("gift", 0) == 0) shown.push_back(c);
  EXPECT_EQ(shown, (Strings{"tips 3", "tips 4", "gift 2"}));
}

TEST_F(RoughInfoWndSheet3Test, SortingOrdersFollowTheWindowsDepth) {
  Open();
  const int base = RoughInfoWnd::Instance().depth() * 100;
  const struct {
    const char* path;
    int offset;
  } cases[] = {{"", 0},
               {"AniMove/Background/05OctopusAnimation", 2},
               {"Sheet1Info/HistoryInfo/ScrollViewObj/ScrollView", 1},
               {"Sheet2Info/ScrollViewObj/ScrollView", 1},
               {"Sheet3Info/SupperScrollView/ScrollView", 1},
               {"Sheet3Info/ScrollViewObj/FastMovePanel", 3},
               {"AniMove/Sheet", 4},
               {"Sheet1Info/MyKeyInfo/SupperScrollView/ScrollView", 5},
               {"Sheet1Info/MyKeyInfo/MergeBtn/Active/tishi_dianji/tishi_1", 6},
               {"Sheet1Info/MyKeyInfo/MergeBtn/Active/tishi_dianji/tishi_2", 7},
               {"Sheet1Info/MyKeyInfo/UpPanel", 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Order(c.path[0] ? W(c.path) : std::string("RoughInfoWnd")), base + c.offset);
  }
}

}  // namespace
}  // namespace rankfilltest
