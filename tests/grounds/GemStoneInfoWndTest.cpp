// The gem-stone info and tips windows by clicks against the local test server on loopback:
// the opening on either sheet, the ship choice, the ranking sheet back on today, the gem-stone
// count read on entering the ships sheet only, the buttons and the close.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetWndKit.h"
#include "engine/Armature.h"
#include "grounds/GemStoneInfoTipsWnd.h"
#include "grounds/GemStoneInfoWnd.h"
#include "grounds/GemStoneInfoWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "widgets/UIPointer.h"

namespace rankfilltest {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kWnd = "GemStoneInfoWnd";
constexpr const char* kShips = "GemStoneInfoWnd/Sheet1Info";
constexpr const char* kRank = "GemStoneInfoWnd/Sheet2Info";
constexpr const char* kTab1 = "GemStoneInfoWnd/AniMove/Sheet1/Sheet1Btn/Normal";
constexpr const char* kTab2 = "GemStoneInfoWnd/AniMove/Sheet2/Sheet2Btn/Normal";

std::string In(const char* sheet, const std::string& tail) { return std::string(sheet) + "/" + tail; }

class GemStoneInfoWndTest : public SheetWndTest {
 protected:
  void SetUp() override {
    SheetWndTest::SetUp();
    List(4, true, Places(10, 2));
    List(4, false, Places(10, 6));
    MyScore(4, 98000);
    PlayerDataGLOBAL::SetItemNum(161, 5);
  }
  GemStoneInfoWndController& Ctl() { return GemStoneInfoWndController::Instance(); }
  bool Open(int sheet, int ship) {
    ClearAll();
    GroundBaseFunctionWndLinks::Instance().ShowGemStoneInfoWnd(sheet, ship);
    return RunUntil([] { return GemStoneInfoWnd::Instance().isShow(); }) && Settle();
  }
  // The ships whose "Selected" shows, as "1", "12" …
  std::string Chosen() {
    std::string out;
    for (int i = 1; i <= 3; ++i)
      if (On(In(kShips, "Item" + std::to_string(i) + "/Selected"))) out += std::to_string(i);
    return out;
  }
  double Scale(int ship) {
    const char* names[3] = {"13JuniorPirateShip", "14IntermediatePirat", "15SeniorPirateShip"};
    engine::GameObject* go = widgets::FindUIObject(In(kShips, "Item" + std::to_string(ship) + "/" + names[ship - 1]));
    engine::Armature* a = go ? go->GetComponent<engine::Armature>() : nullptr;
    return a ? a->GetTimeScale() : -1;
  }
  bool PressShip(int ship) {
    const bool ok = widgets::PressAt(In(kShips, "Item" + std::to_string(ship)));
    widgets::ReleasePointer();
    Frames(1);
    return ok;
  }
  std::vector<std::string> Lists() {
    std::vector<std::string> out;
    for (const std::string& s : Steps())
      if (s.rfind("list", 0) == 0) out.push_back(s);
    return out;
  }
};

TEST_F(GemStoneInfoWndTest, OpeningOnTheRankingAsksForTodayOnceAndOnTheShipsForNothing) {
  ASSERT_TRUE(Open(2, 1));
  EXPECT_EQ(Steps(), (Strings{"config 17", "list 4 today"}));
  EXPECT_TRUE(On(In(kRank, "SupperScrollView/ScrollView")));
  EXPECT_FALSE(On(kShips));
  EXPECT_TRUE(On("GemStoneInfoWnd/AniMove/Sheet2/Sheet2Btn/Selected"));
  EXPECT_EQ(Text(In(kRank, "MyInfo/MyRank")), "2");
  EXPECT_EQ(State(kWnd), "Sheet2DataChange");
  EXPECT_EQ(Count("sound open2"), 1);
  Ctl().OnClose();

  ASSERT_TRUE(Open(1, 3));
  EXPECT_EQ(Steps(), (Strings{"config 17"}));
  EXPECT_TRUE(On(kShips));
  EXPECT_FALSE(On(kRank));
  EXPECT_EQ(Text(In(kShips, "MyGemStoneInfo/Num")), "5");
  EXPECT_EQ(Chosen(), "3");
  EXPECT_EQ(Scale(3), 1.5);
  EXPECT_EQ(Scale(1), 0.5);
}

TEST_F(GemStoneInfoWndTest, OnlyAShipNotChosenYetIsSentOn) {
  ASSERT_TRUE(Open(1, 2));
  Still(kWnd);
  ASSERT_TRUE(PressShip(2));
  EXPECT_EQ(State(kWnd), "Idle");
  EXPECT_EQ(Ctl().mSheet1SelectedID, 2);
  EXPECT_EQ(Chosen(), "2");
  ASSERT_TRUE(PressShip(1));
  EXPECT_EQ(State(kWnd), "Sheet1Item1");
  EXPECT_EQ(Ctl().mSheet1SelectedID, 1);
  EXPECT_EQ(Chosen(), "1");
  EXPECT_EQ(Scale(1), 1.5);
  EXPECT_EQ(Scale(2), 0.5);
  EXPECT_TRUE(On(In(kShips, "TopPanel/Item1/Selected")));
  EXPECT_FALSE(On(In(kShips, "TopPanel/Item2/Selected")));
  EXPECT_TRUE(Lists().empty());
}

TEST_F(GemStoneInfoWndTest, TheRankingSheetStartsOnTodayEachTimeItIsEntered) {
  ASSERT_TRUE(Open(2, 1));
  ASSERT_TRUE(Click(In(kRank, "YesterdayInfoBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Text(In(kRank, "MyInfo/MyRank")), "2");  // today's own block stays
  EXPECT_TRUE(On(In(kRank, "TodayInfoBtn")));
  ASSERT_TRUE(Click(kTab1));
  EXPECT_EQ(State(kWnd), "Sheet1");
  ASSERT_TRUE(Click(kTab2));
  EXPECT_EQ(State(kWnd), "Sheet2");
  EXPECT_TRUE(On(In(kRank, "YesterdayInfoBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Lists(), (Strings{"list 4 today", "list 4 yesterday", "list 4 today"}));
}

TEST_F(GemStoneInfoWndTest, TheGemStoneCountIsReadOnOpeningAndOnEnteringTheShips) {
  ASSERT_TRUE(Open(1, 1));
  EXPECT_EQ(Text(In(kShips, "MyGemStoneInfo/Num")), "5");
  PlayerDataGLOBAL::SetItemNum(161, 9);
  ASSERT_TRUE(PressShip(2));
  Frames(5);
  EXPECT_EQ(Text(In(kShips, "MyGemStoneInfo/Num")), "5");
  ASSERT_TRUE(Click(kTab2));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Click(kTab1));
  EXPECT_EQ(Text(In(kShips, "MyGemStoneInfo/Num")), "9");
  EXPECT_EQ(Chosen(), "2");
}

TEST_F(GemStoneInfoWndTest, TheButtonsOpenTheRulesAndGiftsAndTheCloseEndsTheWindow) {
  ASSERT_TRUE(Open(2, 1));
  ClearAll();
  ASSERT_TRUE(Click(In(kRank, "TipsBtn")));
  ASSERT_TRUE(Click(In(kRank, "GiftBoxBtn")));
  EXPECT_EQ(TakeCalls(), (Strings{"tips 5", "gift 3"}));
  ASSERT_TRUE(Click(kTab1));
  ASSERT_TRUE(Click(In(kShips, "TipsBtn")));
  ASSERT_TRUE(GemStoneInfoTipsWnd::Instance().isShow());
  EXPECT_EQ(Count("sound open2"), 1);
  // The tips pages change only by the presses on their tabs.
  ASSERT_TRUE(widgets::PressAt("GemStoneInfoTipsWnd/Sheet1Info/Sheet2/Sheet2Btn/Normal"));
  widgets::ReleasePointer();
  EXPECT_EQ(State("GemStoneInfoTipsWnd"), "Sheet2");
  ASSERT_TRUE(widgets::PressAt("GemStoneInfoTipsWnd/Sheet1Info/Sheet1/Sheet1Btn/Normal"));
  widgets::ReleasePointer();
  EXPECT_EQ(State("GemStoneInfoTipsWnd"), "Sheet1");
  ClearAll();
  ASSERT_TRUE(Click("GemStoneInfoTipsWnd/AniMove/CloseBtn"));
  EXPECT_FALSE(GemStoneInfoTipsWnd::Instance().isShow());
  ASSERT_TRUE(Click("GemStoneInfoWnd/AniMove/CloseBtn/CloseBtn"));
  EXPECT_FALSE(GemStoneInfoWnd::Instance().isShow());
  EXPECT_EQ(TakeCalls(), (Strings{"sound close1", "sound close1"}));

  int called = 0;
  Ctl().ShowWnd(1, 1, [&called](const GLOBAL::Params& p) { called += p.empty() ? 1 : 100; });
  ASSERT_TRUE(RunUntil([] { return GemStoneInfoWnd::Instance().isShow(); }));
  ASSERT_TRUE(Settle());
  ClearAll();
  ASSERT_TRUE(Click("GemStoneInfoWnd/AniMove/CloseBtn/CloseBtn"));
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Count("sound close1"), 0);
}

TEST_F(GemStoneInfoWndTest, AFailedConfigurationLeavesTheWindowClosed) {
  FailNext("config 17");
  GroundBaseFunctionWndLinks::Instance().ShowGemStoneInfoWnd(2, 1);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(GemStoneInfoWnd::Instance().isShow());
  EXPECT_TRUE(Lists().empty());
}

}  // namespace
}  // namespace rankfilltest
