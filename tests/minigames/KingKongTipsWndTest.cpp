// The slot machine's pay table on its shipped layout (the amounts of page 2 for the bet the
// slot window passes, the amount texts, the pages and the scroll bar's drag) and the slot
// machine's first-use guide, shown once per user from the cannon level limit on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AwardPlayWndKit.h"
#include "engine/PlayerPrefs.h"
#include "minigames/KingKongGuideWnd.h"
#include "minigames/KingKongGuideWndController.h"
#include "minigames/KingKongTipsWnd.h"
#include "minigames/KingKongTipsWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "support/ClientKit.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/TableParser.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace awardplaywnd {
namespace {

constexpr const char* kPage2 = "KingKongTipsWnd/Tips2Panel";
constexpr const char* kThumb = "KingKongTipsWnd/Tips2Panel/BarControl/Bar/Climp";

// Serves a one-row constants table with the cannon level limit 5 and installs a player 4242 before
// each test, since the guide's tests depend on both. The pay table tests use just the helpers
// below.
class KingKongTipsWndTest : public AwardPlayWndTest {
 protected:
  void SetUp() override {
    AwardPlayWndTest::SetUp();
    ZR_ConstantConfig constants;
    constants.ID = 1;
    constants.KingKongCannonLevelLimit = 5;
    mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({constants});
    // The source must be in place before LoadTable runs, because the manager reads its rows from
    // whatever the parser serves at that moment.
    clientkit::ServeTables(mTables);
    ZR_ConstantConfigManager::Instance().LoadTable();
    auto player = std::make_shared<PlayerData>();
    player->mUserID = 4242;
    // The global shares this object, so a test that changes the player through a reference to it
    // changes what the controllers see.
    PlayerDataGLOBAL::mPlayerData = player;
  }
  // The player and the table source are globals that would outlive the fixture, so both are
  // emptied here before the base class takes the rest down.
  void TearDown() override {
    PlayerDataGLOBAL::mPlayerData.reset();
    TableParser::SetSource({});
    AwardPlayWndTest::TearDown();
  }
  void Open(std::int64_t bet) {
    KingKongTipsWndController::Instance().ShowWnd(bet);
    Run(1);
  }
  // Symbols count from 0 and labels from 1. Labels 1 to 4 hold the amounts for runs of 6, 5, 4 and
  // 3, so Amount(0, 4) is the run of three of symbol 0.
  static std::string Amount(int symbol, int label) {
    return Text(std::string(kPage2) + "/ScrollViewObj/ScrollView/Grid/Item/Sprite" + std::to_string(symbol) +
                "/Label" + std::to_string(label));
  }
  static KingKongTipsWnd& Wnd() { return KingKongTipsWnd::Instance(); }
  // Writes the visible pages as decimal digits: page 3 alone gives 3, pages 1 and 2 together give
  // 12, none gives 0. Comparing with a single digit therefore also proves that the other pages are
  // hidden.
  static int ShownPage() {
    int shown = 0;
    for (int i = 1; i <= 4; ++i)
      if (Shows("KingKongTipsWnd/Tips" + std::to_string(i) + "Panel")) shown = shown * 10 + i;
    return shown;
  }
  static float BarValue() {
    widgets::UIProgressBar* bar = Wnd().mTips2PanelBar.Get();
    // The bar's values lie in 0..1, so -1 marks a missing bar and fails the comparisons instead of
    // crashing the test.
    return bar ? bar->GetValue() : -1;
  }

  std::map<std::string, std::string> mTables;
};

// Each range has its own form: below 100000 the digits are grouped by commas, from 100000 the
// number is divided by 1000 and gets a k, from 1000000 by a million with an M, and from 1000000000
// on the plain digits return. Trailing zeros of the fraction are dropped, so 123450 becomes
// 123.45k and 134000 becomes 134k.
TEST_F(KingKongTipsWndTest, AmountTexts) {
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {0, "0"},
      {-5, "-5"},
      {1000, "1,000"},
      {99999, "99,999"},
      {100000, "100k"},
      {134000, "134k"},
      {123450, "123.45k"},
      {100001, "100.001k"},
      {999999, "999.999k"},
      {1000000, "1M"},
      {2500000, "2.5M"},
      {3000000, "3M"},
      {12345678, "12.345678M"},
      // Single precision rounds 999.999999 up to 1000.
      {999999999, "1000M"},
      {1000000000, "1000000000"},
      {9223372036854775807, "9223372036854775807"},
  };
  for (const auto& [num, text] : cases) EXPECT_EQ(KingKongTipsWnd::RewardNumToStr(num), text) << num;
}

// The amounts scale with the bet: symbol 0 pays 1, 0.5, 0.2 and 0.1 times the bet and label 1 of
// symbol 10 pays 13.4 times. The labels are read while page 1 is the visible one, so they must be
// filled on show and not on turning to page 2.
TEST_F(KingKongTipsWndTest, PageTwoListsTheRunsAndSixWildsForTheBet) {
  Open(1000);
  ASSERT_TRUE(Wnd().isShow()) << widgets::DumpTree();
  EXPECT_EQ(static_cast<int>(Wnd().ID()), 128);
  EXPECT_EQ(Wnd().layer(), 4);
  EXPECT_EQ(Wnd().mNotifyMsg.major, 126);
  EXPECT_EQ(Only("sound "), (Strings{"sound open2"}));
  EXPECT_EQ(ShownPage(), 1);
  // Symbol 0: runs of 6, 5, 4 and 3; six wilds.
  EXPECT_EQ(Amount(0, 1), "1,000");
  EXPECT_EQ(Amount(0, 2), "500");
  EXPECT_EQ(Amount(0, 3), "200");
  EXPECT_EQ(Amount(0, 4), "100");
  EXPECT_EQ(Amount(10, 1), "13,400");
  EXPECT_EQ(Amount(9, 1), "9,300");
  EXPECT_EQ(Amount(9, 4), "1,200");
  const int base = Wnd().depth() * 100;
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), base);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), base + 1);

  // The slot window passes another bet: the next show works the amounts out anew.
  ASSERT_TRUE(widgets::Click("KingKongTipsWnd/CloseBtn/CloseBtn"));
  Run(1);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Only("sound "), (Strings{"sound open2", "sound close1"}));
  Open(10000);
  EXPECT_EQ(Amount(10, 1), "134k");
  EXPECT_EQ(Amount(9, 1), "93,000");
  EXPECT_EQ(Amount(0, 4), "1,000");
  KingKongTipsWndController::Instance().HideWnd();
  Run(1);
  // This bet puts one table into two text forms: 13.4 * 123450000 = 1654230000 is past the M range
  // and prints as plain digits, while a tenth of the bet, 12345000, prints as 12.345M.
  Open(123450000);
  EXPECT_EQ(Amount(10, 1), "1654230000");
  EXPECT_EQ(Amount(0, 1), "123.45M");
  EXPECT_EQ(Amount(0, 4), "12.345M");
}

TEST_F(KingKongTipsWndTest, TheButtonsPageThroughFourPagesAndStopAtTheEnds) {
  Open(1000);
  const auto click = [](const char* button) {
    // EXPECT is needed here because gtest's ASSERT macros return without a value, which a lambda
    // that returns the page cannot do.
    EXPECT_TRUE(widgets::Click(std::string("KingKongTipsWnd/fanye/") + button));
    Run(0.2);
    return ShownPage();
  };
  EXPECT_EQ(click("LeftBtn"), 1);
  EXPECT_EQ(click("RightBtn"), 2);
  EXPECT_EQ(click("RightBtn"), 3);
  EXPECT_EQ(click("RightBtn"), 4);
  EXPECT_EQ(click("RightBtn"), 4);
  // One step back from the end must give page 3 at once. Had the extra press on page 4 been
  // counted inside the window, this click would still show page 4.
  EXPECT_EQ(click("LeftBtn"), 3);
  // Each opening starts on page 1.
  KingKongTipsWndController::Instance().HideWnd();
  Run(1);
  Open(1000);
  EXPECT_EQ(ShownPage(), 1);
}

TEST_F(KingKongTipsWndTest, TheThumbDragSetsTheBarFromItsTravelAndTheValueOutlastsTheWindow) {
  Open(1000);
  ASSERT_TRUE(widgets::Click("KingKongTipsWnd/fanye/RightBtn"));
  Run(0.2);
  ASSERT_EQ(ShownPage(), 2);
  EXPECT_EQ(BarValue(), 0.0f);
  // The thumb lies on page 2, so the page has to be turned before the press can reach it.
  ASSERT_TRUE(widgets::PressAt(kThumb)) << widgets::DumpTree();
  ASSERT_TRUE(Wnd().mTips2PanelBarDropFlag);
  const float thumbY = Wnd().mTips2PanelBarDropStartPos.y;
  const float startY = Wnd().mTips2PanelBarDropStartMousePos.y;
  widgets::DragBy({0, -150}, 5);
  Step(0.05);
  // The thumb's start plus the pointer's travel, divided by the track length of -417, gives the
  // value. With a start of 0 and a pointer 150 lower that is -150 / -417, about 0.36; the sign
  // makes downward travel count up.
  const float expected = std::clamp((thumbY + (widgets::UIPointer::GetPosition().y - startY)) / -417.0f, 0.0f, 1.0f);
  // The two strict bounds make sure that the drag ended between the stops. At a stop the clamp
  // would hide an error in the formula.
  EXPECT_GT(expected, 0.0f) << thumbY << " " << startY << " " << widgets::UIPointer::GetPosition().y;
  EXPECT_LT(expected, 1.0f);
  EXPECT_NEAR(BarValue(), expected, 1e-4);
  // Far past either end the value stops at 1 and at 0.
  widgets::DragBy({0, -2000}, 5);
  Step(0.05);
  EXPECT_FLOAT_EQ(BarValue(), 1.0f);
  widgets::DragBy({0, 4000}, 5);
  Step(0.05);
  EXPECT_FLOAT_EQ(BarValue(), 0.0f);
  // Moves down again, away from the stop at 0, because a value of 0 could not be told apart from a
  // freshly reset bar in the checks after the reopening.
  widgets::DragBy({0, -4000 + 150}, 5);
  Step(0.05);
  const float dragged = BarValue();
  widgets::ReleasePointer();
  EXPECT_FALSE(Wnd().mTips2PanelBarDropFlag);
  // Once released the pointer no longer moves it.
  widgets::UIPointer::Move({10, 10});
  Step(0.05);
  EXPECT_NEAR(BarValue(), dragged, 1e-4);
  // A new opening shows page 1 but keeps the bar where it was.
  KingKongTipsWndController::Instance().HideWnd();
  Run(1);
  Open(1000);
  EXPECT_EQ(ShownPage(), 1);
  EXPECT_NEAR(BarValue(), dragged, 1e-4);
}

TEST_F(KingKongTipsWndTest, TheGuideShowsOncePerUserAndNeverBelowTheCannonLevelLimit) {
  KingKongGuideWndController& guide = KingKongGuideWndController::Instance();
  PlayerData& me = *PlayerDataGLOBAL::mPlayerData;
  // The key starts with the user id, so the flag belongs to one user and not to the device.
  const std::string key = "4242_SAVE_KINGKONG_GUIDE_KEY_FORMAT";
  me.mRoleClassicCannonLevel.iLevel = 4;
  EXPECT_FALSE(guide.ShowWnd());
  Run(1);
  EXPECT_FALSE(KingKongGuideWnd::Instance().isShow());
  // A refusal below the limit must leave no flag behind, or the guide would be lost for the time
  // when the player reaches the level.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));
  // At the limit it shows, once, the flag stored as it shows.
  me.mRoleClassicCannonLevel.iLevel = 5;
  EXPECT_TRUE(guide.ShowWnd());
  // Read before any frame runs, which shows that ShowWnd itself stores the flag.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 0), 1);
  Run(1);
  EXPECT_TRUE(KingKongGuideWnd::Instance().isShow());
  // The guide's close command hides it.
  KingKongGuideWnd& wnd = KingKongGuideWnd::Instance();
  // Sends the close command through the window's own message, without a click on the layout.
  wnd.mNotifyMsg.cmd = StepGuideWnd::BUTTON_CLOSE;
  wnd.SendMessage(&wnd.mNotifyMsg);
  Run(1);
  EXPECT_FALSE(wnd.isShow());
  // The level still meets the limit and the window is hidden, so the stored flag alone accounts
  // for this refusal.
  EXPECT_FALSE(guide.ShowWnd());
  Run(1);
  EXPECT_FALSE(wnd.isShow());
  // Another player on the same device gets it once too.
  me.mUserID = 4343;
  EXPECT_TRUE(guide.ShowWnd());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("4343_SAVE_KINGKONG_GUIDE_KEY_FORMAT", 0), 1);
}

}  // namespace
}  // namespace awardplaywnd
