// The rank sheets of the colour and rough info windows, in host windows carrying only the
// sheet, by clicks against the local test server on loopback: their own tabs and the commands
// they send, the animations, what Show keeps, and the rough sheet's second reward left where
// the layout puts it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetWndKit.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace rankfilltest {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kColour = "ColorInfoWnd/Sheet2Info";
constexpr const char* kRough = "RoughInfoWnd/Sheet3Info";

std::string In(const char* sheet, const std::string& tail) { return std::string(sheet) + "/" + tail; }

// The rough controller with the sheet's commands recorded.
class RecRoughCtl : public RoughInfoWndController {
 public:
  void HandleMessage(Message* msg) override {
    if (msg->cmd != 0) Calls().push_back("rough " + std::to_string(msg->cmd) + " " + std::to_string(msg->arg1));
    RoughInfoWndController::HandleMessage(msg);
  }
};

class InfoSheetPanelTest : public SheetWndTest {
 protected:
  void SetUp() override {
    SheetWndTest::SetUp();
    Config(13, kTwoRewardBands);
    Config(14, kTwoRewardBands);
    Config(15, kTwoRewardBands);
    Config(16, kTwoRewardBands);
    for (int type = 0; type <= 3; ++type) {
      List(type, true, Places(50, 1));
      List(type, false, Places(50, 20));
      MyScore(type, 99000);
    }
  }
  bool OpenColour() {
    CacheSheetHost(EWindowId::ColorInfoWnd, "Sheet2Info");
    ColorInfoWnd::Install<ColorSheetHost>();
    ColorInfoWndController& c = ColorInfoWndController::Instance();
    c.ShowWnd(nullptr, false);
    if (!RunUntil([] { return ColorInfoWnd::Instance().isShow(); })) return false;
    c.mMainSheet = 2;  // the rank tab, as the window's main tab would set it
    c.RefreshSheet2InfoPanel();
    return Settle();
  }
  bool OpenRough() {
    CacheSheetHost(EWindowId::RoughInfoWnd, "Sheet3Info");
    RoughInfoWnd::Install<RoughSheetHost>();
    RoughInfoWndController::Install<RecRoughCtl>();
    RoughInfoWndController& c = RoughInfoWndController::Instance();
    c.ShowWnd(nullptr);
    if (!RunUntil([] { return RoughInfoWnd::Instance().isShow(); })) return false;
    c.mMainSheet = 3;
    c.RefreshSheet3InfoPanel();
    return Settle();
  }
  std::vector<std::string> Lists() {
    std::vector<std::string> out;
    for (const std::string& s : Steps())
      if (s.rfind("list", 0) == 0) out.push_back(s);
    return out;
  }
};

TEST_F(InfoSheetPanelTest, TheColourSheetsTabsAndDaysAskTheControllerOnlyOnAChange) {
  ASSERT_TRUE(OpenColour());
  EXPECT_EQ(Text(In(kColour, "MyInfo/MyRank")), "1");
  EXPECT_EQ(Rows(kColour), 50);
  ClearAll();
  ASSERT_TRUE(Click(In(kColour, "Sheet2/Sheet2Btn/Normal")));
  EXPECT_FALSE(On(In(kColour, "SupperScrollView/ScrollView")));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(On(In(kColour, "Sheet2/Sheet2Btn/Selected")));
  EXPECT_TRUE(On(In(kColour, "SupperScrollView/ScrollView")));
  ASSERT_TRUE(Click(In(kColour, "MyInfo/YesterdayInfoBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(On(In(kColour, "MyInfo/TodayInfoBtn")));
  ASSERT_TRUE(Click(In(kColour, "Sheet1/Sheet1Btn/Normal")));
  EXPECT_TRUE(On(In(kColour, "MyInfo/YesterdayInfoBtn")));  // a tab is shown on today
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Lists(), (Strings{"list 1 today", "list 1 yesterday", "list 0 today"}));
}

TEST_F(InfoSheetPanelTest, TheColourSheetAnimatesOnRowsAndJumpsAndKeepsItsFastMoveOnShow) {
  ASSERT_TRUE(OpenColour());
  EXPECT_EQ(State("ColorInfoWnd"), "Sheet2Change");
  Still("ColorInfoWnd");
  ASSERT_TRUE(Click(In(kColour, "ScrollViewObj/FastMovePanel/FastMoveBtn/FastMoveBtn")));
  EXPECT_EQ(State("ColorInfoWnd"), "Sheet2Change");
  EXPECT_NEAR(Progress(kColour), 0.0f, 1e-4);  // place 1
  ASSERT_TRUE(On(In(kColour, "ScrollViewObj/FastMovePanel")));
  ColorInfoWnd::Instance().Hide();
  Frames(30);
  ColorInfoWnd::Instance().Show();
  Frames(1);
  EXPECT_TRUE(On(In(kColour, "ScrollViewObj/FastMovePanel")));
  EXPECT_FALSE(On(In(kColour, "SupperScrollView/ScrollView")));
  EXPECT_TRUE(On(In(kColour, "Sheet1/Sheet1Btn/Selected")));
}

TEST_F(InfoSheetPanelTest, TheRoughSheetSendsItsOwnCommandsAndResetsItsDayOnATab) {
  ASSERT_TRUE(OpenRough());
  EXPECT_EQ(Text(In(kRough, "MyInfo/MyRank")), "1");
  EXPECT_EQ(State("RoughInfoWnd"), "Sheet3Change");
  // The second reward stays where the layout has it.
  EXPECT_TRUE(On(In(kRough, "MyInfo/Rewards/Item2")));
  EXPECT_FLOAT_EQ(X(In(kRough, "MyInfo/Rewards/Item2")), 70.0f);
  TakeCalls();
  // The answers wait while the tabs are looked at, so none lands between the clicks.
  mServer->HoldWebAnswers(true);
  ASSERT_TRUE(Click(In(kRough, "MyInfo/YesterdayInfoBtn")));
  EXPECT_FALSE(On(In(kRough, "SupperScrollView/ScrollView")));
  EXPECT_FALSE(On(In(kRough, "ScrollViewObj/FastMovePanel")));
  EXPECT_FALSE(On(In(kRough, "ScrollViewObj/NoRankData")));
  EXPECT_TRUE(On(In(kRough, "MyInfo/TodayInfoBtn")));
  ASSERT_TRUE(Click(In(kRough, "Sheet2/Sheet2Btn/Normal")));
  EXPECT_TRUE(On(In(kRough, "MyInfo/YesterdayInfoBtn")));
  EXPECT_TRUE(On(In(kRough, "Sheet2/Sheet2Btn/Selected")));
  EXPECT_FALSE(On(In(kRough, "Sheet1/Sheet1Btn/Selected")));
  // Each command reloads the ranking behind the waiting cover.
  EXPECT_EQ(TakeCalls(), (Strings{"rough 7 2", "wait 100 delayed", "rough 6 2", "wait 100 delayed"}));
  mServer->HoldWebAnswers(false);
  ASSERT_TRUE(Settle());
  // The late yesterday list of sheet 1 is not drawn over sheet 2.
  EXPECT_TRUE(On(In(kRough, "Sheet2/Sheet2Btn/Selected")));
  EXPECT_TRUE(On(In(kRough, "MyInfo/YesterdayInfoBtn")));
  RoughInfoWnd::Instance().Hide();
  Frames(30);
  RoughInfoWnd::Instance().Show();
  Frames(1);
  EXPECT_FALSE(On(In(kRough, "ScrollViewObj/FastMovePanel")));
  EXPECT_TRUE(On(In(kRough, "Sheet1/Sheet1Btn/Selected")));
}

}  // namespace
}  // namespace rankfilltest
