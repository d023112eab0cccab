// The colour and rough toplist windows by clicks against the local test server on loopback:
// the rank types each tab and ground asks for, the rules and box-gift buttons of the ground
// on show, the animation held back in the first second, the day going back to today on a new
// tab, a configuration that fails, and the close with and without a callback.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetWndKit.h"
#include "grounds/ColorToplistWnd.h"
#include "grounds/ColorToplistWndController.h"
#include "grounds/RoughToplistWnd.h"
#include "grounds/RoughToplistWndController.h"
#include "popups/RoleInfoTipsWnd.h"
#include "roomui/GroundBaseFunctionWndLinks.h"

namespace rankfilltest {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kColour = "ColorToplistWnd";
// The Normal child is a tab's click area and is switched off while that tab is selected, so a test
// can click just the other tab.
constexpr const char* kTab1 = "ColorToplistWnd/AniMove/Sheet1/Sheet1Btn/Normal";
constexpr const char* kTab2 = "ColorToplistWnd/AniMove/Sheet2/Sheet2Btn/Normal";
constexpr const char* kTips = "ColorToplistWnd/AniMove/SheetInfo/TipsBtn";
constexpr const char* kGift = "ColorToplistWnd/AniMove/SheetInfo/GiftBoxBtn";
constexpr const char* kYesterday = "ColorToplistWnd/AniMove/SheetInfo/MyInfo/YesterdayInfoBtn";
constexpr const char* kClose = "ColorToplistWnd/AniMove/CloseBtn";

class RankToplistWndTest : public SheetWndTest {
 protected:
  void SetUp() override {
    SheetWndTest::SetUp();
    // The own place is 3 today and 5 yesterday, so an own block filled from the wrong day would
    // show 5. The score 97000 is the one that goes with place 3.
    for (int type = 0; type <= 7; ++type) {
      List(type, true, Places(10, 3));
      List(type, false, Places(10, 5));
      MyScore(type, 97000);
    }
  }
  bool OpenColour(bool colourA) {
    GroundBaseFunctionWndLinks::Instance().ShowColorToplistWnd(colourA);
    return RunUntil([] { return ColorToplistWnd::Instance().isShow(); }) && Settle();
  }
  std::vector<std::string> Lists() {
    std::vector<std::string> out;
    // Searching backwards from position 0 is a prefix test; it keeps the ranking requests in order
    // and drops the configuration ones.
    for (const std::string& s : Steps())
      if (s.rfind("list", 0) == 0) out.push_back(s);
    return out;
  }
};

// Both configurations are fetched ahead of the score ranking, while the lucky ranking is asked for
// when its tab is clicked. Colour A uses types 6 and 7 with rules 13 and gift 5, colour types 0
// and 1 with rules 2 and gift 1.
TEST_F(RankToplistWndTest, EachGroundAsksForItsRankTypesAndShowsItsRulesAndGifts) {
  struct Case {
    bool colourA;
    Strings configs;
    std::string score, lucky;
    std::string tips, gift;
  };
  for (const Case& c : {Case{true, {"config 22", "config 23"}, "list 6 today", "list 7 today", "tips 13", "gift 5"},
                        Case{false, {"config 13", "config 14"}, "list 0 today", "list 1 today", "tips 2", "gift 1"}}) {
    SCOPED_TRACE(c.colourA);
    ClearAll();
    ASSERT_TRUE(OpenColour(c.colourA));
    Strings expected = c.configs;
    expected.push_back(c.score);
    EXPECT_EQ(Steps(), expected);
    EXPECT_EQ(Count("sound open2"), 1);
    EXPECT_EQ(Text("ColorToplistWnd/AniMove/SheetInfo/MyInfo/MyRank"), "3");
    ClearAll();
    ASSERT_TRUE(Click(kTips));
    ASSERT_TRUE(Click(kGift));
    EXPECT_EQ(TakeCalls(), (Strings{c.tips, c.gift}));
    ASSERT_TRUE(Click(kTab2));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Steps(), (Strings{c.lucky}));
    EXPECT_TRUE(On("ColorToplistWnd/AniMove/Sheet2/Sheet2Btn/Selected"));
    EXPECT_FALSE(On(kTab2));  // the selected tab's click area is hidden
    ASSERT_TRUE(Click(kClose));
    EXPECT_FALSE(ColorToplistWnd::Instance().isShow());
    EXPECT_EQ(Count("sound close1"), 1);
  }
}

// The ground behind the two buttons comes from a ranking record, not from the flag given at
// opening. With the first request failed, the colour A window still gives the colour ground's 2
// and 1; once list 7 has arrived, the rules are 13.
TEST_F(RankToplistWndTest, BeforeTheFirstRecordTheButtonsActForTheColourGround) {
  FailNext("list 6 today");
  ASSERT_TRUE(OpenColour(true));
  ASSERT_TRUE(RoleInfoTipsWnd::Instance().isShow());  // the sender's error tips
  RoleInfoTipsWnd::Instance().HideAtOnce();
  ClearAll();
  ASSERT_TRUE(Click(kTips));
  ASSERT_TRUE(Click(kGift));
  EXPECT_EQ(TakeCalls(), (Strings{"tips 2", "gift 1"}));
  ASSERT_TRUE(Click(kTab2));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Lists(), (Strings{"list 7 today"}));
  ClearAll();
  ASSERT_TRUE(Click(kTips));
  EXPECT_EQ(TakeCalls(), (Strings{"tips 13"}));
}

// Neither the first ranking nor an early click may start the animation. After 70 more frames the
// same click plays Sheet3Change, and so does a change of day.
TEST_F(RankToplistWndTest, TheAnimationWaitsForTheFirstSecond) {
  ASSERT_TRUE(OpenColour(false));
  ASSERT_TRUE(On("ColorToplistWnd/AniMove/SheetInfo/SupperScrollView/ScrollView"));
  EXPECT_NE(State(kColour), "Sheet3Change");
  const std::string fast = "ColorToplistWnd/AniMove/SheetInfo/ScrollViewObj/FastMovePanel/FastMoveBtn/FastMoveBtn";
  ASSERT_TRUE(Click(fast));
  EXPECT_NE(State(kColour), "Sheet3Change");
  Frames(70);
  Still(kColour);
  ASSERT_TRUE(Click(fast));
  EXPECT_EQ(State(kColour), "Sheet3Change");
  Still(kColour);
  ASSERT_TRUE(Click(kYesterday));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(State(kColour), "Sheet3Change");
}

TEST_F(RankToplistWndTest, ANewTabStartsOnToday) {
  ASSERT_TRUE(OpenColour(false));
  ClearAll();
  ASSERT_TRUE(Click(kTab2));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Click(kYesterday));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Text("ColorToplistWnd/AniMove/SheetInfo/MyInfo/MyRank"), "3");  // today's own block stays
  ASSERT_TRUE(Click(kTab1));
  EXPECT_TRUE(On(kYesterday));  // the day buttons are back on today at once
  ASSERT_TRUE(Settle());
  // There is no "list 0 yesterday" here: the day chosen on the second tab is not carried over to
  // the first.
  EXPECT_EQ(Lists(), (Strings{"list 1 today", "list 1 yesterday", "list 0 today"}));
  // The same day again asks for nothing.
  ColorToplistWndController::Instance().OnSheetInfoDayType(1);
  ColorToplistWndController::Instance().OnMainSheet(1);
  ASSERT_TRUE(Settle());
  // The record is not cleared in between, so three entries mean that neither call added a request.
  // Both values are the current ones, day 1 and tab 1.
  EXPECT_EQ(Lists().size(), 3u);
}

TEST_F(RankToplistWndTest, AFailedConfigurationLeavesTheWindowClosed) {
  // One failed configuration, whichever it is, is enough to stop the opening before a ranking is
  // asked for. Settle replaces the usual wait on isShow, which would not be met here.
  for (const char* step : {"config 13", "config 14"}) {
    SCOPED_TRACE(step);
    ClearAll();
    FailNext(step);
    ColorToplistWndController::Instance().ShowWnd(nullptr, false);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ColorToplistWnd::Instance().isShow());
    EXPECT_TRUE(Lists().empty());
    EXPECT_EQ(Count("sound open2"), 0);
  }
}

TEST_F(RankToplistWndTest, TheRoughToplistAsksForTheRoughRankings) {
  ClearAll();
  GroundBaseFunctionWndLinks::Instance().ShowRoughToplistWnd();
  ASSERT_TRUE(RunUntil([] { return RoughToplistWnd::Instance().isShow(); }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Steps(), (Strings{"config 15", "config 16", "list 2 today"}));
  ClearAll();
  ASSERT_TRUE(Click("RoughToplistWnd/AniMove/SheetInfo/TipsBtn"));
  ASSERT_TRUE(Click("RoughToplistWnd/AniMove/SheetInfo/GiftBoxBtn"));
  EXPECT_EQ(TakeCalls(), (Strings{"tips 4", "gift 2"}));
  ASSERT_TRUE(Click("RoughToplistWnd/AniMove/Sheet2/Sheet2Btn/Normal"));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Click("RoughToplistWnd/AniMove/SheetInfo/MyInfo/YesterdayInfoBtn"));
  // Read before Settle: the fast move goes away on the click and is back once yesterday's ranking
  // is in.
  EXPECT_FALSE(On("RoughToplistWnd/AniMove/SheetInfo/ScrollViewObj/FastMovePanel"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Lists(), (Strings{"list 3 today", "list 3 yesterday"}));
  // Still today's place; yesterday's list has the player at 5.
  EXPECT_EQ(Text("RoughToplistWnd/AniMove/SheetInfo/MyInfo/MyRank"), "3");
  EXPECT_TRUE(On("RoughToplistWnd/AniMove/SheetInfo/ScrollViewObj/FastMovePanel"));
}

TEST_F(RankToplistWndTest, AWindowOpenedWithACallbackClosesWithoutASound) {
  int called = 0;
  // The sum tells the number of calls and their arguments apart: 1 is one call with empty
  // parameters, 2 would be two such calls, and 100 or more a call with parameters.
  RoughToplistWndController::Instance().ShowWnd([&called](const GLOBAL::Params& p) { called += p.empty() ? 1 : 100; });
  ASSERT_TRUE(RunUntil([] { return RoughToplistWnd::Instance().isShow(); }));
  ASSERT_TRUE(Settle());
  ClearAll();
  ASSERT_TRUE(Click("RoughToplistWnd/AniMove/CloseBtn"));
  EXPECT_FALSE(RoughToplistWnd::Instance().isShow());
  EXPECT_EQ(called, 1);
  // With a callback the close is silent, while the closes in the first test play the sound once.
  EXPECT_EQ(Count("sound close1"), 0);
}

}  // namespace
}  // namespace rankfilltest
