// The function window's ground panels: the ranking count-down, gating by ground type, the box
// gifts and their shared red point, the colour counters and summon buttons, and the classic
// grounds' cannon level-up and lottery pop-out boxes.

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_CannonLevelTipsConfig.h"
#include "lobby/MainWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/WarheadManager.h"
#include "roomui/FunctionWndKit.h"
#include "roomui/GroundBaseFunctionWndPanels.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UISprite.h"

namespace functionwndtest {
namespace {

using W = GroundBaseFunctionWnd;

constexpr int kDiamond = 2;

class GroundPanelsTest : public FunctionWndTest {
 protected:
  // A missing node or bar is reported with its path and yields -1, a value outside the 0 to 1 the
  // bars are checked against, so the caller's comparison fails as well. The check is an EXPECT
  // because gtest's ASSERT macros cannot be used in a function that returns a value.
  static float Bar(const std::string& path) {
    engine::GameObject* go = Node(path);
    const widgets::UIProgressBar* bar = go ? go->GetComponent<widgets::UIProgressBar>() : nullptr;
    EXPECT_NE(bar, nullptr) << path;
    return bar ? bar->GetValue() : -1;
  }
  // Server ms at which the next server midnight is `before` ms away.
  static std::int64_t BeforeMidnight(std::int64_t before) {
    const std::int64_t s = PlayerDataGLOBAL::GetTomorrowSeconds(GLOBAL::ToServerTime(kNow));
    // Removing the part of a second keeps the base on a whole second, since s counts whole
    // seconds. With s = 3600 and before = 2000 the result is kNow + 3598000 ms, two seconds short
    // of midnight.
    const std::int64_t sub = kNow % 1000;  // kNow stands on a whole second
    return kNow - sub + s * 1000 - before;
  }
  // The table gets this one row and nothing else, so a player at level lv - 1 has a next level and
  // a player at lv has none. Call it before Enter and set the player's iLevel there too, because
  // the tests check the panel directly after entering.
  void Level(int lv, int coin, int consumeType, std::int64_t consume, std::int64_t reward = 7) {
    ZR_CannonLevelConfig row;
    row.CannonLv = lv;
    row.Coin = coin;
    row.OpenConsumeItemType = consumeType;
    row.OpenConsumeItemNum = consume;
    row.OpenReward1ItemNum = reward;
    Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{row});
  }
  W::CannonLevelUpInfo& LevelUp() { return static_cast<W::CannonLevelUpInfo&>(*Wnd().mCannonLevelUpInfo); }
  W::LotteryInfo& Lottery() { return static_cast<W::LotteryInfo&>(*Wnd().mLotteryInfo); }
  void Kills(int killed, std::int64_t cumulative) {
    PlayerDataGLOBAL::mPlayerData->mLotteryData.iRewardFishNum = killed;
    PlayerDataGLOBAL::mPlayerData->mLotteryData.lCumulativeNum = cumulative;
    Ctl().RefreshLotteryInfo();
  }
};

// --- shared contract ---

TEST_F(GroundPanelsTest, CountDownEndsAtZeroTheLastSecondBeforeMidnight) {
  struct Case {
    std::int64_t beforeMs;
    const char* text;
  };
  // The text is one less than the whole seconds left and stops at zero: 3661 s give 3660, or
  // 01:01:00, and 400 ms hold no whole second, so the text is 00:00:00 and not a negative time. At
  // 0 ms before midnight the new day's 86400 s already count, which gives 23:59:59.
  const Case cases[] = {{2000, "00:00:01"},
                        {1000, "00:00:00"},
                        {400, "00:00:00"},
                        {0, "23:59:59"},
                        {3600 * 1000 + 61 * 1000, "01:01:00"}};
  for (const Case& c : cases) {
    mMain->SetServerTimeStamp(BeforeMidnight(c.beforeMs));
    EXPECT_EQ(W::ToplistLessTimeText(), c.text) << c.beforeMs;
  }
  // The colour counters show it in both layouts every frame while they belong to the ground.
  Enter(2);
  // Half a second of slack keeps the result stable: the clock may move on by up to 500 ms and 5
  // whole seconds are still left, which show as 4.
  mMain->SetServerTimeStamp(BeforeMidnight(5500));  // the frame moves the server clock on
  Frames(1);
  EXPECT_EQ(Text("ColorInfo/MoveObj/Type0/ToplistBtn/Time"), "00:00:04");
  EXPECT_EQ(Text("ColorInfo/MoveObj/Type1/ToplistBtn/Time"), "00:00:04");
  EXPECT_NE(Text("ColorInfo_A/MoveObj/Type0/ToplistBtn/Time"), "00:00:04");  // not its ground
}

TEST_F(GroundPanelsTest, MatchGroundHidesEveryGroundPanelBoxGiftsIncluded) {
  Enter(2);
  ASSERT_TRUE(Visible("ColorBoxInfo"));
  // ColorInfo waits for its counts before it shows, unlike the box gift. Pushing them here makes
  // it visible, so that the checks after the ground change prove a real hide and not a panel that
  // was never on.
  Ctl().RefreshColorInfo(1, 1, 1, 1, 1);
  ASSERT_TRUE(Visible("ColorInfo"));
  Ctl().mMsg.Reset();
  Ctl().mMsg.updateGroundType = true;
  Ctl().mMsg.mGroundType = 100;
  Wnd().Refresh(&Ctl().mMsg);
  for (W::GroundPanel* p : {Wnd().mColorBoxInfo.get(), Wnd().mColorBoxInfo_A.get(), Wnd().mRoughBoxInfo.get(),
                            Wnd().mGemStoneBoxInfo.get(), Wnd().mMagicHuntBoxInfo.get(),
                            Wnd().mColorInfo.get(), Wnd().mColorInfo_A.get(), Wnd().mColorSummonInfo.get(),
                            Wnd().mCannonLevelUpInfo.get(), Wnd().mLotteryInfo.get()}) {
    EXPECT_FALSE(p->mShowFlag);
    EXPECT_FALSE(p->mGo->GetActiveSelf()) << p->mGo->GetName();
  }
  // The names are matched as parts of the dump, so "BoxInfo" covers all five box panels and
  // "ColorInfo" both colour counters. The dump leaves out inactive nodes, hence one search per
  // name is enough.
  const std::string dump = Dump();
  for (const char* node : {"BoxInfo", "ColorInfo", "SummonInfo", "CannonLevelUpInfo", "LotteryInfo"})
    EXPECT_EQ(dump.find(node), std::string::npos) << node << "\n" << dump;
  // Counts that still arrive show nothing.
  W::GroundPanel& colour = *Wnd().mColorInfo;
  GroundBaseFunctionWndUpdateMsg counts;
  counts.mColorInfoNum1 = 3;
  colour.Refresh(counts, W::GroundData::Color);
  EXPECT_FALSE(Visible("ColorInfo"));
}

TEST_F(GroundPanelsTest, PanelButtonsWaitForTheWarheadGuideAndCloseTheTargetingFirst) {
  Enter(2);
  Ctl().RefreshColorInfo(1, 1, 1, 1, 1);
  TakeCalls();
  WarheadManager::Instance().mGuideFlag = true;
  for (const char* path : {"ColorBoxInfo/OpenBtn", "ColorInfo/MoveObj/Type0/TipsBtn",
                           "ColorSummonInfo/OpenBtn", "LotteryInfo/OpenBtn"})
    Click(path);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(Lottery().mBox.mInfoStatu, PopOutBox::CLOSED);
  WarheadManager::Instance().mGuideFlag = false;
  Click("ColorInfo/MoveObj/Type0/CostGetBtn");
  std::vector<std::string> calls = TakeCalls();
  ASSERT_FALSE(calls.empty());
  // Only the first call is checked, because the order is the rule: the targeting has to be closed
  // before the button's own action runs.
  EXPECT_EQ(calls.front(), "warhead hide");
}

TEST_F(GroundPanelsTest, SlideInMovesTheContentDownInThreeTenthsOfASecond) {
  Enter(2);
  // This slide is separate from the panel's own, so the test must call Update itself. The single
  // Update after nine frames has to land at 160 x (1 - 0.45) = 88, which shows that the position
  // follows the elapsed time and not the number of Update calls. The next twelve frames bring the
  // total to 0.315 s, past the 0.3 s end, where the offset must be 0.
  W::SlideIn slide;
  slide.Init(Wnd().mColorInfo->mGo.Get());
  ASSERT_NE(slide.mMoveObj.Get(), nullptr);
  slide.Start(160, 4);
  EXPECT_TRUE(slide.Moving());
  EXPECT_FLOAT_EQ(slide.mMoveObj->GetLocalPosition().y, 160);
  Frames(9, 0.015);  // 0.135 s
  slide.Update();
  EXPECT_NEAR(slide.mMoveObj->GetLocalPosition().y, 160 * (1 - 0.135 / 0.3), 0.5);
  Frames(12, 0.015);
  slide.Update();
  EXPECT_FLOAT_EQ(slide.mMoveObj->GetLocalPosition().y, 0);
  EXPECT_EQ(slide.mMoveStatu, W::SlideIn::DONE);
  EXPECT_FALSE(slide.Moving());
}

// --- box gifts ---

TEST_F(GroundPanelsTest, ColourBoxesShareOneRedPointKeyForTheServerDay) {
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGameID = 4711;
  struct Case {
    int ground;
    const char* box;
    const char* gift;
    int otherGround;
    const char* otherBox;
  };
  // The two cases are mirror images: opening the box on ground 7 must clear the point on ground 2,
  // and the other way round. One direction alone would also pass if just one of the two boxes
  // wrote the shared mark.
  const Case cases[] = {{7, "ColorBoxInfo_A", "box gift 5", 2, "ColorBoxInfo"},
                        {2, "ColorBoxInfo", "box gift 1", 7, "ColorBoxInfo_A"}};
  std::int64_t day = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    mMain->SetServerTimeStamp(kNow + day * 86400000);  // each case starts on a day of its own
    ++day;
    Enter(c.ground);
    EXPECT_TRUE(Visible(std::string(c.box) + "/OpenBtn/RedPoint"));
    TakeCalls();
    Click(std::string(c.box) + "/OpenBtn");
    EXPECT_FALSE(Visible(std::string(c.box) + "/OpenBtn/RedPoint"));
    std::vector<std::string> calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.gift), calls.end());
    EXPECT_FALSE(MainWndController::ColorBoxRedPointForDayFirstEnterGame());
    // The twin ground's box shows no red point the same day; the rough box still does.
    Ctl().HideWnd();
    Frames(2);
    Enter(c.otherGround);
    EXPECT_TRUE(Visible(c.otherBox));
    EXPECT_FALSE(Visible(std::string(c.otherBox) + "/OpenBtn/RedPoint"));
    Ctl().HideWnd();
    Frames(2);
    Enter(3);
    EXPECT_TRUE(Visible("RoughBoxInfo/OpenBtn/RedPoint"));
    Ctl().HideWnd();
    Frames(2);
  }
  // The next server day brings it back.
  mMain->SetServerTimeStamp(kNow + day * 86400000);
  Enter(2);
  EXPECT_TRUE(Visible("ColorBoxInfo/OpenBtn/RedPoint"));
}

TEST_F(GroundPanelsTest, EachBoxGiftSendsItsCommandAndTheControllerOpensItsKind) {
  struct Case {
    int ground;
    const char* node;
    const char* gift;
  };
  // The gift number follows neither the ground number nor the order of the rows: ground 2 sends 1,
  // ground 3 sends 2, ground 11 sends 4, and the second colour ground, 7, sends 5.
  const Case cases[] = {{2, "ColorBoxInfo", "box gift 1"},
                        {7, "ColorBoxInfo_A", "box gift 5"},
                        {3, "RoughBoxInfo", "box gift 2"},
                        {4, "GemStoneBoxInfo", "box gift 3"},
                        {11, "MagicHuntBoxInfo", "box gift 4"}};
  for (const Case& c : cases) {
    Enter(c.ground);
    TakeCalls();
    Click(std::string(c.node) + "/OpenBtn");
    std::vector<std::string> calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.gift), calls.end()) << c.node;
    Ctl().HideWnd();
    Frames(2);
  }
}

// --- colour counters and summons ---

TEST_F(GroundPanelsTest, AZeroColourHidesTheHighlightInBothLayouts) {
  Enter(2);
  // One zero among the five counts is enough to switch the highlight off; the four nines do not
  // make up for it. Both layouts are filled by the push, the hidden one included, so a later
  // switch shows current numbers.
  Ctl().RefreshColorInfo(9, 9, 0, 9, 9);
  EXPECT_TRUE(Visible("ColorInfo"));
  EXPECT_FALSE(On("ColorInfo/MoveObj/Type0/Active"));
  EXPECT_FALSE(On("ColorInfo/MoveObj/Type1/Active"));
  EXPECT_EQ(Text("ColorInfo/MoveObj/Type0/Color3/ShuZi"), "[b]0[/b]");
  const std::string dump = Dump();
  EXPECT_NE(dump.find("ColorInfo/MoveObj/Type0/Color3/ShuZi UILabel \"0\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("ColorInfo/MoveObj/Type0/Active"), std::string::npos) << dump;
  EXPECT_EQ(Text("ColorInfo/MoveObj/Type1/Color5/ShuZi"), "[b]9[/b]");
  EXPECT_TRUE(On("ColorInfo/MoveObj/Type0"));  // the controller always asks for the bar layout
  EXPECT_FALSE(On("ColorInfo/MoveObj/Type1"));
  Ctl().RefreshColorInfo(1, 1, 1, 1, 1);
  EXPECT_TRUE(On("ColorInfo/MoveObj/Type0/Active"));
  EXPECT_TRUE(On("ColorInfo/MoveObj/Type1/Active"));
  // Without the cost flag the other layout shows.
  GroundBaseFunctionWndUpdateMsg counts;
  counts.mColorInfoNum1 = counts.mColorInfoNum2 = counts.mColorInfoNum3 = counts.mColorInfoNum4 = 1;
  counts.mColorInfoNum5 = 1;
  counts.mColorInfoCostFlag = false;
  Wnd().mColorInfo->Refresh(counts, W::GroundData::Color);
  EXPECT_FALSE(On("ColorInfo/MoveObj/Type0"));
  EXPECT_TRUE(On("ColorInfo/MoveObj/Type1"));
}

TEST_F(GroundPanelsTest, ColourAPanelsIgnoreColourPushes) {
  Enter(2);
  GroundBaseFunctionWndUpdateMsg counts;
  counts.mColorInfoNum1 = 5;
  counts.mColorInfoCostFlag = true;
  // The cost flag and a count are both set, yet the panel must neither show nor write the number:
  // an empty Color1 text proves that the push was dropped and not just hidden. The my-cost bar
  // data is another matter and does reach this panel.
  Wnd().mColorInfo_A->Refresh(counts, W::GroundData::Color);
  EXPECT_FALSE(Visible("ColorInfo_A"));
  EXPECT_EQ(Text("ColorInfo_A/MoveObj/Type0/Color1/ShuZi"), "");
  Ctl().RefreshColorInfo(5, 5, 5, 5, 5);
  EXPECT_TRUE(Visible("ColorInfo"));
  EXPECT_FALSE(Visible("ColorInfo_A"));
  EXPECT_FALSE(Visible("ColorSummonInfo_A"));
}

TEST_F(GroundPanelsTest, PhoneCreditOnAnotherGroundChangesOnlyTheHiddenLayouts) {
  Enter(7);
  // 1500 of 3000 fills the bar to 0.5. The refresh reaches both colour panels, so the one of the
  // other ground changes its layout and text while mShowFlag stays false; a panel that showed
  // itself on this data would appear on the wrong ground.
  Items({{static_cast<int>(EItemType::Cost), 1500}});
  Ctl().RefreshMyCostInfo();
  EXPECT_FALSE(Visible("ColorInfo"));
  EXPECT_FALSE(Wnd().mColorInfo->mShowFlag);
  EXPECT_TRUE(On("ColorInfo/MoveObj/Type0"));
  EXPECT_FALSE(On("ColorInfo/MoveObj/Type1"));
  EXPECT_EQ(Text("ColorInfo/MoveObj/Type0/Bar/ShuZi"), "1500/3000");
  EXPECT_FLOAT_EQ(Bar("ColorInfo/MoveObj/Type0/Bar"), 0.5f);
  // The own ground's panel takes it too, still waiting for its counts.
  EXPECT_EQ(Text("ColorInfo_A/MoveObj/Type0/Bar/ShuZi"), "1500/3000");
  EXPECT_FALSE(Visible("ColorInfo_A"));
  // A finished bar switches to the layout without it.
  GroundBaseFunctionWndUpdateMsg done;
  done.mMyCostInfoFinished = true;
  // This message carries the finished flag and no amounts. It must swap the layout only, so the
  // old 1500/3000 text stays in the bar that is now hidden.
  Wnd().mColorInfo_A->Refresh(done, W::GroundData::MyCostBar);
  EXPECT_FALSE(On("ColorInfo_A/MoveObj/Type0"));
  EXPECT_TRUE(On("ColorInfo_A/MoveObj/Type1"));
  EXPECT_EQ(Text("ColorInfo_A/MoveObj/Type0/Bar/ShuZi"), "1500/3000");
}

TEST_F(GroundPanelsTest, SummonShowsItsCoverAndZeroUntilTheFirstRefresh) {
  Ground(2, 7);
  // The player already owns three cards, but the panel must not count them itself: until a
  // ColorSummon message arrives it stays covered and shows 0. The 3 shown at the end comes from
  // mColorSummonInfoNum.
  Items({{static_cast<int>(EItemType::Color5SummonCard), 3}});
  Ctl().ShowWnd(2);
  Frames(1);
  // Before the controller's first summon refresh.
  Ctl().mMsg.Reset();
  Ctl().mMsg.updateGroundType = true;
  Ctl().mMsg.mGroundType = 2;
  Wnd().Refresh(&Ctl().mMsg);
  EXPECT_TRUE(Visible("ColorSummonInfo/OpenBtn/Cover"));
  EXPECT_EQ(Text("ColorSummonInfo/OpenBtn/Num"), "[b]0[/b]");
  GroundBaseFunctionWndUpdateMsg summon;
  summon.mColorSummonInfoNum = 3;
  summon.mColorSummonInfoActive = true;
  Wnd().mColorSummonInfo->Refresh(summon, W::GroundData::ColorSummon);
  EXPECT_FALSE(Visible("ColorSummonInfo/OpenBtn/Cover"));
  EXPECT_EQ(Text("ColorSummonInfo/OpenBtn/Num"), "[b]3[/b]");
  EXPECT_TRUE(Visible("ColorSummonInfo/OpenBtn/Background"));
}

// --- cannon level-up ---

TEST_F(GroundPanelsTest, FingerShowsForMultiplesUpTo300) {
  struct Case {
    int coin;
    bool finger;
  };
  for (const Case c : {Case{300, true}, Case{301, false}}) {
    // Holding exactly the cost, 100 of 100, counts as enough, so Actived shows in both cases and
    // only the multiple decides about the finger: 300 still has it, 301 does not.
    Level(3, c.coin, kDiamond, 100);
    PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 2;
    Items({{kDiamond, 100}});
    Enter(1);
    EXPECT_TRUE(On("CannonLevelUpInfo/Info/Actived")) << c.coin;
    EXPECT_EQ(On("CannonLevelUpInfo/Info/Actived/Finger"), c.finger) << c.coin;
    EXPECT_EQ(Text("CannonLevelUpInfo/Info/CannonLv/Value"), std::to_string(c.coin));
    Ctl().HideWnd();
    Frames(2);
  }
}

TEST_F(GroundPanelsTest, ShortDiamondsShowTheBarAndDoNotOpenTheBox) {
  Level(3, 50, kDiamond, 300);
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 2;
  Items({{kDiamond, 250}});
  Enter(1);
  EXPECT_EQ(LevelUp().mBox.mInfoStatu, PopOutBox::CLOSED);
  EXPECT_EQ(Text("CannonLevelUpInfo/Info/UnActived/Value"), "250/300");
  EXPECT_NEAR(Bar("CannonLevelUpInfo/Info/UnActived/Bar"), 250.0 / 300.0, 1e-6);
  EXPECT_TRUE(On("CannonLevelUpInfo/Info/UnActived"));
  EXPECT_FALSE(On("CannonLevelUpInfo/Info/Actived"));
  // "Label" follows the value: its X is the value's X + width + 5.
  engine::GameObject* value = Node("CannonLevelUpInfo/Info/CannonLv/Value");
  const float width = static_cast<float>(value->GetComponent<widgets::UILabel>()->GetWidth());
  EXPECT_GT(width, 0);
  EXPECT_FLOAT_EQ(Node("CannonLevelUpInfo/Info/CannonLv/Label")->GetLocalPosition().x,
                  value->GetLocalPosition().x + width + 5);
  // The same count again changes nothing; a changed count is shown.
  Items({{kDiamond, 290}});
  // mCurDiamondNum is the count the panel took last, and a refresh with an equal count leaves the
  // text alone. Setting it to 290 fakes that match, so 250/300 stays; setting it back to 250 makes
  // the held 290 a change, and the text becomes 290/300.
  LevelUp().mCurDiamondNum = 290;
  Ctl().RefreshCannonLevelUpInfo();
  EXPECT_EQ(Text("CannonLevelUpInfo/Info/UnActived/Value"), "250/300");
  LevelUp().mCurDiamondNum = 250;
  Ctl().RefreshCannonLevelUpInfo();
  EXPECT_EQ(Text("CannonLevelUpInfo/Info/UnActived/Value"), "290/300");
}

TEST_F(GroundPanelsTest, ALevelWithoutACostOpensItsBoxAndStaysOpen) {
  struct Case {
    int type;
    std::int64_t num;
  };
  // A level is free when it has no cost type or when the amount is 0. The one diamond held would
  // be far too few for 300, so the first case fails if the amount is read without its type. The
  // multiple 400 is above 300, which is why no finger is expected.
  for (const Case c : {Case{0, 300}, Case{kDiamond, 0}}) {
    Level(3, 400, c.type, c.num, 77);
    PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 2;
    Items({{kDiamond, 1}});
    Enter(1);
    EXPECT_TRUE(On("CannonLevelUpInfo/Info/Actived"));
    EXPECT_EQ(Text("CannonLevelUpInfo/Info/Actived/Value"), "77");
    EXPECT_FALSE(On("CannonLevelUpInfo/Info/Actived/Finger"));
    Run(0.5);
    EXPECT_EQ(LevelUp().mBox.mInfoStatu, PopOutBox::OPEN);
    Run(60);
    EXPECT_EQ(LevelUp().mBox.mInfoStatu, PopOutBox::OPEN);  // 600000 s, not 5
    EXPECT_EQ(Node("CannonLevelUpInfo/Info")->GetLocalScale().x, 0.9f);
    Ctl().HideWnd();
    Frames(2);
  }
}

TEST_F(GroundPanelsTest, NoNextLevelHidesTheButton) {
  Level(3, 50, kDiamond, 300);
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 3;  // level 4 has no row
  Items({{kDiamond, 1}});
  Enter(1);
  EXPECT_FALSE(Visible("CannonLevelUpInfo"));
  EXPECT_FALSE(Visible("CannonLevelUpInfo/OpenBtn"));
}

TEST_F(GroundPanelsTest, OpenButtonTogglesTheBoxButNotWhileItMoves) {
  Level(3, 50, kDiamond, 300);
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 2;
  Items({{kDiamond, 1}});
  Enter(1);
  Click("CannonLevelUpInfo/OpenBtn");
  EXPECT_EQ(LevelUp().mBox.mInfoStatu, PopOutBox::OPENING);
  Frames(1);
  Click("CannonLevelUpInfo/OpenBtn");  // while opening: nothing
  EXPECT_EQ(LevelUp().mBox.mInfoStatu, PopOutBox::OPENING);
  Run(0.3);
  EXPECT_EQ(LevelUp().mBox.mInfoStatu, PopOutBox::OPEN);
  Click("CannonLevelUpInfo/OpenBtn");
  EXPECT_EQ(LevelUp().mBox.mInfoStatu, PopOutBox::CLOSING);
  Click("CannonLevelUpInfo/OpenBtn");  // while closing: nothing
  EXPECT_EQ(LevelUp().mBox.mInfoStatu, PopOutBox::CLOSING);
  Run(0.3);
  EXPECT_EQ(LevelUp().mBox.mInfoStatu, PopOutBox::CLOSED);
  EXPECT_FALSE(On("CannonLevelUpInfo/Info"));
  // Opened by the player it stays 5 s, and 3 s more while the box tips show.
  ZR_CannonLevelTipsConfig tips;
  tips.CannonLv = 3;
  tips.BigIcon = "big3";
  Put<ZR_CannonLevelTipsConfigManager>(std::vector<ZR_CannonLevelTipsConfig>{tips});
  // The diamond count has to change from 1 to 2, or the refresh below would count as unchanged and
  // the new tips row would not reach the box.
  Items({{kDiamond, 2}});
  Ctl().RefreshCannonLevelUpInfo();
  EXPECT_EQ(Node("CannonLevelUpInfo/Info/Tips/Icon")->GetComponent<widgets::UISprite>()->GetSpriteName(),
            "big3");
  Click("CannonLevelUpInfo/OpenBtn");
  Run(0.3);
  Click("CannonLevelUpInfo/Info/Tips");
  EXPECT_TRUE(Wnd().IsBoxTipsInfoShowing());
  // 5.5 s pass the normal 5 s stay, and the box is open only because the tips hold it. Once they
  // are hidden, 3.5 s exceed the 3 s extension; the last check accepts CLOSING as well as CLOSED.
  Run(5.5);
  EXPECT_EQ(LevelUp().mBox.mInfoStatu, PopOutBox::OPEN);
  Click("CannonLevelUpInfo/Info/Tips");
  EXPECT_FALSE(Wnd().IsBoxTipsInfoShowing());
  Run(3.5);
  EXPECT_NE(LevelUp().mBox.mInfoStatu, PopOutBox::OPEN);
}

TEST_F(GroundPanelsTest, UnlockButtonSendsNineWithThree) {
  Level(3, 50, kDiamond, 300);
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 2;
  Enter(1);
  // UnLockBtn lies under Info, which is inactive while the box is closed, so the box is opened
  // first and given time to finish its move before the click.
  Click("CannonLevelUpInfo/OpenBtn");
  Run(0.3);
  Wnd().mNotifyMsg.cmd = 0;
  Wnd().mNotifyMsg.arg1 = 0;
  TakeCalls();
  Click("CannonLevelUpInfo/Info/UnLockBtn");
  EXPECT_EQ(Wnd().mNotifyMsg.cmd, 9);
  EXPECT_EQ(Wnd().mNotifyMsg.arg1, 3);
  EXPECT_EQ(TakeCalls().front(), "warhead hide");
}

// --- lottery ---

TEST_F(GroundPanelsTest, LotteryOpensAtTheNeededKillsButNotOnANewCycle) {
  Enter(1);
  Kills(3, 100);
  EXPECT_EQ(Lottery().mBox.mInfoStatu, PopOutBox::CLOSED);
  EXPECT_EQ(Text("LotteryInfo/Info/UnActived/Bar/Value"), "3/10");
  EXPECT_FLOAT_EQ(Bar("LotteryInfo/Info/UnActived/Bar"), 0.3f);
  Kills(30, 900);
  EXPECT_EQ(Lottery().mBox.mInfoStatu, PopOutBox::OPENING);
  EXPECT_TRUE(On("LotteryInfo/Info/Actived"));
  EXPECT_FALSE(On("LotteryInfo/Info/UnActived"));
  EXPECT_EQ(Text("LotteryInfo/Info/Cumulative/Value"), "900");
  Run(0.3);
  ASSERT_EQ(Lottery().mBox.mInfoStatu, PopOutBox::OPEN);
  Run(5.2);
  ASSERT_EQ(Lottery().mBox.mInfoStatu, PopOutBox::CLOSED);
  // Kills 30 -> 0: a new cycle; the box stays closed.
  Kills(0, 0);
  EXPECT_EQ(Lottery().mBox.mInfoStatu, PopOutBox::CLOSED);
  EXPECT_EQ(Text("LotteryInfo/Info/UnActived/Bar/Value"), "0/10");
  EXPECT_FLOAT_EQ(Bar("LotteryInfo/Info/UnActived/Bar"), 0.0f);
  EXPECT_EQ(Lottery().mLastKilledNum, 0);
}

TEST_F(GroundPanelsTest, LotteryOpenButtonWhileOpeningDoesNothingAndTheBoxSendsTen) {
  Enter(1);
  Kills(1, 1);
  Click("LotteryInfo/OpenBtn");
  EXPECT_EQ(Lottery().mBox.mInfoStatu, PopOutBox::OPENING);
  Frames(1);
  Click("LotteryInfo/OpenBtn");
  EXPECT_EQ(Lottery().mBox.mInfoStatu, PopOutBox::OPENING);
  Run(0.3);
  Wnd().mNotifyMsg.cmd = 0;
  Click("LotteryInfo/Info");
  EXPECT_EQ(Wnd().mNotifyMsg.cmd, 10);
  EXPECT_EQ(Wnd().mNotifyMsg.arg1, 3);
  // A full lottery while open keeps it 5 s more from now.
  Run(4);
  // Without this refresh the 5 s stay would be over by the last check, about 8 s after opening.
  // Reaching 12 of 10 after 4 s restarts it, so the box still has about 1 s left.
  Kills(12, 2);
  Run(4);
  EXPECT_EQ(Lottery().mBox.mInfoStatu, PopOutBox::OPEN);
}

}  // namespace
}  // namespace functionwndtest
