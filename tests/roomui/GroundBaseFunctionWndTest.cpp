// The in-room function window: which panels each ground shows and where, the warhead-aim gate
// on the buttons, the drop-downs, free auto fire, the skill hint, the box tips, the ping and
// the boss-entry skip.

#include <gtest/gtest.h>

#include <set>

#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_CannonLevelTipsConfig.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "popups/SysMessageWnd.h"
#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/WarheadManager.h"
#include "roomui/FunctionWndFakes.h"
#include "roomui/FunctionWndKit.h"
#include "widgets/UILabel.h"

namespace functionwndtest {
namespace {

using GP = GroundBaseFunctionWnd::GroundPanel;

// The names that Shown() looks up. A panel that is not listed here cannot make a comparison fail,
// so a new panel has to be added. ColorInfo and RoughInfo are left out because they wait for data
// and have tests of their own.
const std::vector<std::string> kPanels = {
    "SystemInfo",       "AutoInfo",          "CannonChangeInfo",    "BulletInfo",        "ChargeInfo",
    "ExchangeInfo",     "TaskInfo",          "CannonLevelUpInfo",   "LotteryInfo",       "MyCostInfo",
    "ColorSummonInfo",  "ColorBoxInfo",      "ColorSummonInfo_A",   "ColorBoxInfo_A",    "RoughBoxInfo",
    "GemStoneBoxInfo",  "MagicHuntBoxInfo",  "PearlExchangeInfo",   "PearlSummonInfo",   "PearlCannonInfo",
    "PearlBossRecordInfo", "PearlBossCountDownInfo"};

// A ground panel slot that records what the window gives it.
class RecPanel : public GP {
 public:
  // The ground types and the data flag go to the real base class, so the slot still decides by
  // itself when to show.
  RecPanel(std::string name, std::vector<int> types, bool onData) : GP(std::move(types), onData), mName(std::move(name)) {}
  // Records first and then calls the base, so the panel behaves as usual while the test sees what
  // reached it.
  void SetGroundType(int groundType) override {
    Calls().push_back(mName + ".SetGroundType " + std::to_string(groundType));
    GP::SetGroundType(groundType);
  }
  // The kind of data is recorded as its enum number. The expected text in the test is built from
  // the same enum, so a reordering does not break it.
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundBaseFunctionWnd::GroundData data) override {
    Calls().push_back(mName + ".Refresh " + std::to_string(static_cast<int>(data)));
    GP::Refresh(msg, data);
  }
  std::string mName;
};

class FunctionWndShowTest : public FunctionWndTest {
 protected:
  // Supplies the rows without which some panels hide themselves, so that what is shown depends on
  // the ground type and not on empty tables.
  void SetUp() override {
    FunctionWndTest::SetUp();
    // A next charge gift exists.
    ZR_ChargeGiftConfig gift;
    // This is the single gift, so marking id 1 as bought leaves no next one.
    gift.GiftID = 1;
    Put<ZR_ChargeGiftConfigManager>(std::vector<ZR_ChargeGiftConfig>{gift});
    // A next cannon level exists (without one the level-up button hides).
    std::vector<ZR_CannonLevelConfig> levels(3);
    // Levels 1 to 3 with Coin 10, 20 and 30, each priced at 1000 of item 2.
    for (int i = 0; i < 3; ++i) {
      levels[i].CannonLv = i + 1;
      levels[i].Coin = 10 * (i + 1);
      levels[i].OpenConsumeItemType = 2;
      levels[i].OpenConsumeItemNum = 1000;
    }
    Put<ZR_CannonLevelConfigManager>(levels);
  }
  // Returns a set, so the order of kPanels does not matter and a failed comparison prints the
  // missing and the surplus names.
  std::set<std::string> Shown() {
    std::set<std::string> out;
    for (const std::string& p : kPanels)
      if (Visible(p)) out.insert(p);
    return out;
  }
};

// What one ground type must show, and the local y of the three panels whose place depends on the
// ground.
struct GroundCase {
  int type;
  std::set<std::string> shown;
  float charge, exchange, task;
};

TEST_F(FunctionWndShowTest, EachGroundTypeShowsItsPanelsAndLayout) {
  const std::set<std::string> common = {"SystemInfo", "AutoInfo",  "CannonChangeInfo",  "BulletInfo", "ChargeInfo",
                                        "ExchangeInfo", "TaskInfo", "CannonLevelUpInfo", "LotteryInfo"};
  // Starts from a fresh copy of the common set on each call, so one case's extras do not leak into
  // another.
  auto with = [&](std::initializer_list<const char*> extra) {
    std::set<std::string> s = common;
    for (const char* e : extra) s.insert(e);
    return s;
  };
  const std::vector<GroundCase> cases = {
      {1, with({"MyCostInfo"}), 180, 92, 8},
      {2, with({"ColorSummonInfo", "ColorBoxInfo"}), 128, 49, -24},
      {5, common, 128, 49, -24},
      {7, with({"ColorSummonInfo_A", "ColorBoxInfo_A"}), 128, 49, -24},
      {21,
       {"SystemInfo", "AutoInfo", "PearlExchangeInfo", "PearlSummonInfo", "PearlCannonInfo", "PearlBossRecordInfo",
        "PearlBossCountDownInfo"},
       128, 49, -24},
      {100, {"SystemInfo", "AutoInfo", "CannonChangeInfo"}, 128, 49, -24},
      {0, {}, 128, 49, -24},
  };
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.type);
    Enter(c.type);
    EXPECT_EQ(Shown(), c.shown);
    // The positions are read from the nodes themselves and are therefore checked even where the
    // panel is hidden, as on grounds 21 and 0.
    EXPECT_EQ(Wnd().mChargeInfo.mGo.Get()->GetLocalPosition().y, c.charge);
    EXPECT_EQ(Wnd().mExchangeInfo.mGo.Get()->GetLocalPosition().y, c.exchange);
    EXPECT_EQ(Wnd().mTaskInfo.mGo.Get()->GetLocalPosition().y, c.task);
    // Unlike the three above, this panel keeps one height on all the grounds tested.
    EXPECT_EQ(Wnd().mAutoInfo.mGo.Get()->GetLocalPosition().y, GroundBaseFunctionWnd::AUTO_INFO_Y);
    // The same window serves all the cases, so it is hidden and given two frames before the next
    // type enters.
    Ctl().HideWnd();
    Frames(2);
  }
}

TEST_F(FunctionWndShowTest, DumpTreeShowsTheColourGroundsButtons) {
  Enter(2);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("GroundBaseFunctionWnd UIPanel layer=2"), std::string::npos) << dump;
  EXPECT_NE(dump.find("ColorSummonInfo/OpenBtn UIButton"), std::string::npos) << dump;
  EXPECT_NE(dump.find("ColorBoxInfo/OpenBtn UIButton"), std::string::npos) << dump;
  // A hidden panel does not appear in the dump at all, so a missing name is proof enough here.
  EXPECT_EQ(dump.find("PearlSummonInfo"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("ColorInfo/"), std::string::npos) << dump;  // waits for its first counts
}

TEST_F(FunctionWndShowTest, DataPanelsWaitForTheirFirstDataThroughTheirSlots) {
  GroundBaseFunctionWnd& wnd = Wnd();
  // The slots are swapped before Enter, since the entry is what hands them the ground type.
  wnd.mColorInfo = std::make_unique<RecPanel>("ColorInfo", std::vector<int>{2}, true);
  wnd.mRoughInfo = std::make_unique<RecPanel>("RoughInfo", std::vector<int>{3}, true);
  Enter(2);
  EXPECT_FALSE(Visible("ColorInfo"));
  std::vector<std::string> calls = TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ColorInfo.SetGroundType 2"), calls.end());
  // The panel for ground 3 is also told about ground 2. Each slot gets the type and compares it
  // with its own list.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "RoughInfo.SetGroundType 2"), calls.end());
  Ctl().RefreshColorInfo(1, 2, 3, 4, 5);
  EXPECT_TRUE(Visible("ColorInfo"));
  EXPECT_EQ(Ctl().mMsg.mColorInfoNum5, 5);
  // A push for another ground's panel is dropped by the controller's gate.
  Ctl().RefreshRoughInfo(1, 2, 3);
  EXPECT_FALSE(Visible("RoughInfo"));
  calls = TakeCalls();
  // A single refresh is recorded for the two pushes, so the one for ground 3 did not even reach
  // its slot.
  EXPECT_EQ(calls, std::vector<std::string>{"ColorInfo.Refresh " + std::to_string(static_cast<int>(GroundBaseFunctionWnd::GroundData::Color))});
}

TEST_F(FunctionWndShowTest, ChargeButtonNeedsANextGiftAndGoesAfterThePurchase) {
  Enter(1);
  EXPECT_TRUE(Visible("ChargeInfo"));
  // With the last gift bought the refresh finds no next one, and the button has to go.
  PlayerDataGLOBAL::mPlayerData->mRoleChargeGift.iBuyedID = 1;  // bought the last one
  Ctl().RefreshChargeGiftInfo();
  EXPECT_FALSE(Visible("ChargeInfo"));
}

TEST_F(FunctionWndShowTest, RoughCountsWithoutArgumentsReapplyThePreviousPush) {
  Wnd().mRoughInfo = std::make_unique<RecPanel>("RoughInfo", std::vector<int>{3}, true);
  Enter(3);
  Ctl().RefreshRoughInfo(4, 5, 6);
  // Pushed in between on purpose. The call without arguments must bring back the counts 4 and 6,
  // but must not carry the jackpot's update flag along.
  Ctl().RefreshRoughInfoJackpot(100, 200, true);
  Ctl().RefreshRoughInfo();
  EXPECT_TRUE(Ctl().mMsg.updateRoughInfo);
  EXPECT_FALSE(Ctl().mMsg.updateRoughtInfoJackpot);
  EXPECT_EQ(Ctl().mMsg.mRoughInfoNum1, 4);
  EXPECT_EQ(Ctl().mMsg.mRoughInfoNum3, 6);
}

TEST_F(FunctionWndShowTest, PushesWhileHiddenAreDropped) {
  // The recording slot belongs to ground 2, the type just left, so the ground type does not
  // explain the dropped push. Being hidden does.
  Wnd().mColorInfo = std::make_unique<RecPanel>("ColorInfo", std::vector<int>{2}, true);
  Enter(2);
  Ctl().HideWnd();
  Frames(2);
  TakeCalls();
  Ctl().RefreshColorInfo(1, 1, 1, 1, 1);
  Ctl().RefreshAutoInfo(true);  // no gate of its own; the window drops it
  EXPECT_TRUE(TakeCalls().empty());
  // The hidden window also ignored the push to switch on, so the next stay does not begin with
  // auto fire running.
  EXPECT_FALSE(Wnd().IsAutoFiring());
}

// --- buttons ---

TEST_F(FunctionWndShowTest, WarheadGuideBlocksEveryPanelButtonButChat) {
  Enter(1);
  WarheadManager::Instance().mGuideFlag = true;
  TakeCalls();
  for (const char* path : {"TaskInfo/OpenBtn", "ExchangeInfo/OpenBtn", "CannonChangeInfo/OpenBtn", "SystemInfo/OpenBtn"})
    Click(path);
  EXPECT_TRUE(TakeCalls().empty());
  // The menu button records no call of its own, so its drop-down state is checked to show that the
  // press was blocked.
  EXPECT_EQ(Wnd().mSystemInfo.mInfoStatu, GroundBaseFunctionWnd::DropDown::CLOSED);
  Click("ChatBtn");
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"chat"});
  EXPECT_FALSE(Visible("ChatBtn/RedPoint"));

  WarheadManager::Instance().mGuideFlag = false;
  Click("TaskInfo/OpenBtn");
  // With the guide over, a press first puts the warhead aim away and then runs its command, in
  // this order.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"warhead hide", "task window 1 0"}));
}

TEST_F(FunctionWndShowTest, ChatRedPointFollowsThePreference) {
  Enter(1);
  EXPECT_TRUE(Visible("ChatBtn/RedPoint"));
  Ctl().HideWnd();
  // The key carries the user id, so the mark belongs to one player. It is set while the window is
  // hidden, because the entry is where the point is worked out.
  engine::PlayerPrefs::SetInt(engine::StringFormat::Format(GroundBaseFunctionWnd::SAVEKEY_CHATBTN_REDPOINT, kUserID), 1);
  Enter(1);
  EXPECT_FALSE(Visible("ChatBtn/RedPoint"));
}

TEST_F(FunctionWndShowTest, WarheadButtonsSendTheirCommandOrOfferTheMagicHuntGround) {
  Enter(1);
  Items({{102, 3}});
  Click("BulletInfo/OpenBtn");
  // Gives the bar time to finish opening before a button inside it is pressed.
  Run(0.3);
  TakeCalls();
  Click("BulletInfo/Info/Bullet2Btn");
  // The press hides any earlier aim before showing the new one, and it also starts to close the
  // bar.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"warhead hide", "warhead show 102"}));
  EXPECT_EQ(Wnd().mBulletInfo.mInfoStatu, GroundBaseFunctionWnd::DropDown::CLOSING);
  Run(0.3);

  Click("BulletInfo/OpenBtn");
  Run(0.3);
  TakeCalls();
  Click("BulletInfo/Info/Bullet3Btn");  // none held
  // With none held the old aim is still put away, but no new one is shown; the message box
  // follows.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"warhead hide"});
  Frames(2);
  EXPECT_NE(Dump().find("no warhead 3"), std::string::npos) << Dump();
  SysMessageWndController::Instance().OnOK();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"goto ground 11"});
}

TEST_F(FunctionWndShowTest, SystemMenuDropDownOpensOnlyFromClosedAndClosesItself) {
  Enter(1);
  GroundBaseFunctionWnd::SystemInfo& menu = Wnd().mSystemInfo;
  Click("SystemInfo/OpenBtn");
  EXPECT_EQ(menu.mInfoStatu, GroundBaseFunctionWnd::DropDown::OPENING);
  Run(0.1);
  // After 0.1 s the scale is about half of the final 0.9, which fits an opening of some 0.2 s. The
  // tolerance allows for the frame steps.
  EXPECT_NEAR(menu.mInfo.Get()->GetLocalScale().x, 0.45, 0.05);
  Run(0.2);
  EXPECT_EQ(menu.mInfoStatu, GroundBaseFunctionWnd::DropDown::OPEN);
  EXPECT_FLOAT_EQ(menu.mInfo.Get()->GetLocalScale().x, 0.9f);
  TakeCalls();
  Click("SystemInfo/Info/SetupBtn");
  // A button in the menu does its work and closes the menu in the same press.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"warhead hide", "room setup"}));
  EXPECT_EQ(menu.mInfoStatu, GroundBaseFunctionWnd::DropDown::CLOSING);
  menu.Open();  // closing: the open button does nothing
  EXPECT_EQ(menu.mInfoStatu, GroundBaseFunctionWnd::DropDown::CLOSING);
  Run(0.3);
  EXPECT_EQ(menu.mInfoStatu, GroundBaseFunctionWnd::DropDown::CLOSED);
  EXPECT_FALSE(Visible("SystemInfo/Info"));

  menu.Open();
  Run(0.3);
  // The menu stays open for 5 s. The 5.05 s run goes just past that and catches it closing, before
  // it is closed.
  Run(5.05);  // open for 5 s: closes by itself
  EXPECT_EQ(menu.mInfoStatu, GroundBaseFunctionWnd::DropDown::CLOSING);
  Run(0.3);
  EXPECT_EQ(menu.mInfoStatu, GroundBaseFunctionWnd::DropDown::CLOSED);
}

TEST_F(FunctionWndShowTest, WarheadBarTogglesButNotWhileMoving) {
  Enter(1);
  GroundBaseFunctionWnd::BulletInfo& bar = Wnd().mBulletInfo;
  bar.Open();
  Run(0.1);
  // A press during the movement must not turn it round, so the state has to stay OPENING.
  bar.Open();  // opening: nothing
  EXPECT_EQ(bar.mInfoStatu, GroundBaseFunctionWnd::DropDown::OPENING);
  Run(0.2);
  // Here the bar differs from the system menu: a second press on an open bar closes it.
  bar.Open();  // open: starts closing
  EXPECT_EQ(bar.mInfoStatu, GroundBaseFunctionWnd::DropDown::CLOSING);
  Run(0.3);
  bar.Open();
  // Long enough for the whole cycle: about 0.2 s to open, 5 s open and 0.2 s to close, 5.4 s in
  // all.
  Run(5.7);
  EXPECT_EQ(bar.mInfoStatu, GroundBaseFunctionWnd::DropDown::CLOSED);
  bar.Open();
  Run(0.3);
  // The call names the system menu but closes the warhead bar as well.
  Wnd().ForceCloseSystemInfo();
  EXPECT_EQ(bar.mInfoStatu, GroundBaseFunctionWnd::DropDown::CLOSING);
}

TEST_F(FunctionWndShowTest, WarheadCountsAreShownWithTheirBackgroundsWidened) {
  Items({{101, 7}, {104, 12345}});
  Enter(1);
  const widgets::UILabel* num4 = Wnd().mBulletInfo.mBulletNum[3].Get();
  EXPECT_EQ(num4->GetText(), "12345");
  // The background is the printed width rounded to a whole number plus 10, so a count such as
  // 12345 still fits inside it.
  EXPECT_EQ(Wnd().mBulletInfo.mBulletNumBg[3].Get()->GetWidth(), static_cast<int>(std::lround(num4->GetPrintedWidth())) + 10);
  EXPECT_EQ(Wnd().mBulletInfo.mBulletNum[1].Get()->GetText(), "0");
}

// --- free auto fire ---

class FunctionWndAutoFireTest : public FunctionWndShowTest {
 protected:
  // Call this before Enter, so that the saved seconds are there when the panel starts its stay.
  void FreeLeft(std::int64_t seconds) { GLOBAL::SaveLessFreeTime(seconds); }
  GroundBaseFunctionWnd::AutoInfo& Auto() { return Wnd().mAutoInfo; }
};

TEST_F(FunctionWndAutoFireTest, TheLastFreeSecondSwitchesAutoFireOffAndSavesZero) {
  FreeLeft(1);
  Enter(1);
  Ctl().RefreshAutoInfo(true);
  EXPECT_TRUE(Wnd().IsAutoFiring());
  TakeCalls();
  // A little over one second, enough for one count. It takes the last second from 1 to 0, saves it
  // and ends the counting.
  Run(1.1);
  EXPECT_EQ(Auto().mLessFreeTime, 0);
  EXPECT_EQ(GLOBAL::LessFreeTime(), 0);
  EXPECT_EQ(Auto().mFreeTimeCountStatu, GroundBaseFunctionWnd::AutoInfo::STATU_IDLE);
  const std::vector<std::string> calls = TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "auto fire free end tips"), calls.end());
  EXPECT_EQ(Auto().mAutoFireFreeTipsTime.Get()->GetText(), "00:00");
  // Nothing is counted any more.
  Auto().mFreeTimeCountStatu = GroundBaseFunctionWnd::AutoInfo::STATU_COUNTING;
  Run(2);
  EXPECT_EQ(Auto().mLessFreeTime, 0);
}

TEST_F(FunctionWndAutoFireTest, ALongGapCountsOneSecondAndEachCountIsSaved) {
  FreeLeft(100);
  Enter(1);
  Ctl().RefreshAutoInfo(true);
  // One frame of 30 s takes off a single second, 100 to 99, and not 30. The label writes 99 s as
  // 01:39.
  Frames(1, 30);  // one long frame
  EXPECT_EQ(Auto().mLessFreeTime, 99);
  EXPECT_EQ(GLOBAL::LessFreeTime(), 99);
  EXPECT_EQ(Auto().mAutoFireFreeTipsTime.Get()->GetText(), "01:39");
}

TEST_F(FunctionWndAutoFireTest, ANewServerDayRestoresTheAllowanceFirst) {
  FreeLeft(5);
  Enter(1);
  Ctl().RefreshAutoInfo(true);
  // Moves the server clock one day on while counting. The allowance returns to 600 before the next
  // second is taken, hence 599; in the other order the result would be 600.
  mMain->SetServerTimeStamp(kNow + 24LL * 3600 * 1000);
  Run(1.05);
  EXPECT_EQ(Auto().mLessFreeTime, 599);
}

TEST_F(FunctionWndAutoFireTest, PaidAutoFireCountsNothingAndHidesTheTips) {
  FreeLeft(50);
  // Paid time runs for another hour, so the 3 s of firing must leave the 50 free seconds alone.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lAutoFireEndTime = kNow + 3600 * 1000;
  Enter(1);
  Ctl().RefreshAutoInfo(true);
  Run(3);
  EXPECT_EQ(Auto().mLessFreeTime, 50);
  EXPECT_EQ(Auto().mFreeTimeCountStatu, GroundBaseFunctionWnd::AutoInfo::STATU_PAID);
  EXPECT_FALSE(Visible("AutoInfo/Tips"));
}

// --- the skill hint and the box tips ---

TEST_F(FunctionWndShowTest, SkillHintShowsTheFirstUsableCardOrLock) {
  // One choice of cards and ground id with the hint it should lead to.
  struct Case {
    const char* name;
    int groundID;
    std::map<int, std::int64_t> cards;
    const char* hint;  // null: never shows
  };
  // The second case holds both 12 and 13, so the card that comes first is passed over when its
  // skill cannot be used. The last two hold a usable card, so the ground id alone keeps the hint
  // away.
  const std::vector<Case> cases = {
      {"no cards", 1, {}, "Lock"},
      {"wild card with an open wild skill", 1, {{12, 1}, {13, 2}}, "Wild"},  // frost has no open skill
      {"ground id 0", 0, {{13, 1}}, nullptr},
      {"match ground", 100, {{13, 1}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears all four cards first, since setting a case's own cards does not remove those of the
    // case before.
    Items({{11, 0}, {12, 0}, {13, 0}, {14, 0}});
    Items(c.cards);
    Ground(1);
    // Replaced after Ground and before ShowWnd. The window is still shown as type 1, so the cases
    // differ by the ground id and not by the type.
    RoomPlayPhase::Instance().mGroundID = c.groundID;
    Ctl().ShowWnd(1);
    // The hint waits 5 s after the show: nothing at 4.9 s, and there at 5.1 s.
    Run(4.9);
    EXPECT_FALSE(Visible("UseSkillGuide"));
    Run(0.2);
    if (c.hint) {
      EXPECT_TRUE(Visible("UseSkillGuide"));
      // Looks at all four children, so a second hint shown beside the right one would fail.
      for (const char* h : {"Lock", "Frost", "Wild", "ShadowCopy"})
        EXPECT_EQ(Visible(std::string("UseSkillGuide/") + h), std::string(h) == c.hint) << h;
      // The hint stays for about 5 s, then moves out and is gone within another 0.6 s.
      Run(5.1);
      EXPECT_EQ(Wnd().mUseSkillGuide.mStatu, GroundBaseFunctionWnd::UseSkillGuide::STATU_MOVING_OUT);
      Run(0.6);
    }
    EXPECT_FALSE(Visible("UseSkillGuide"));
    Ctl().HideWnd();
    Frames(2);
  }
}

TEST_F(FunctionWndShowTest, ASkillUsedBeforeTheHintCancelsIt) {
  Enter(1);
  Wnd().UseSkillSuccess({});
  // Runs past the 5 s at which the hint would otherwise have come up.
  Run(6);
  EXPECT_FALSE(Visible("UseSkillGuide"));
  EXPECT_EQ(Wnd().mUseSkillGuide.mStatu, GroundBaseFunctionWnd::UseSkillGuide::STATU_FINISHED);
}

TEST_F(FunctionWndShowTest, BoxIconTogglesTheTipsOfTheNextLevel) {
  ZR_CannonLevelTipsConfig tips;
  // The player stands at level 2 and the row is for level 3, because the tips describe the next
  // level to be opened.
  tips.CannonLv = 3;
  tips.SmallIcon = "box3";
  tips.Name = "Box three";
  tips.Desc = "three";
  Put<ZR_CannonLevelTipsConfigManager>(std::vector<ZR_CannonLevelTipsConfig>{tips});
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 2;
  Enter(1);
  // The icon sits in the level-up box.
  Click("CannonLevelUpInfo/OpenBtn");
  // The icon lies inside the level-up box, so the box has to finish opening before the icon is
  // pressed.
  Run(0.3);
  Click("CannonLevelUpInfo/Info/Tips");
  EXPECT_TRUE(Wnd().IsBoxTipsInfoShowing());
  EXPECT_NE(Dump().find("BoxTips/Name UILabel \"Box three\""), std::string::npos) << Dump();
  Click("CannonLevelUpInfo/Info/Tips");
  EXPECT_FALSE(Wnd().IsBoxTipsInfoShowing());
  // A level without a tips row closes them.
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 7;
  // Level 7 asks for a row 8, which is not in the table, so the press does not open the tips.
  Click("CannonLevelUpInfo/Info/Tips");
  EXPECT_FALSE(Wnd().IsBoxTipsInfoShowing());
}

TEST_F(FunctionWndShowTest, PerFrameWorkResetsWidgetsOnceAndChecksTheDayEveryTenSeconds) {
  PlayerData& player = *PlayerDataGLOBAL::mPlayerData;
  player.mTaskData.lWeekLiveness = 5;
  Enter(1);
  EXPECT_TRUE(Wnd().mResetUIWidgetFlag);
  // The flag drops about 0.3 s after the show and is a one-time step of each show.
  Run(0.31);
  EXPECT_FALSE(Wnd().mResetUIWidgetFlag);
  const std::int64_t checked = player.mFreshDayTime;
  EXPECT_NE(checked, 0);  // the first frame after the show ran the rollover
  // Eight days, so the clock crosses a week as well as a day and the weekly value has to be
  // cleared.
  mMain->SetServerTimeStamp(kNow + 8LL * 24 * 3600 * 1000);  // a week later
  // 5.31 s into the stay the next check is not due yet. The 5.5 s after that lead to 10.81 s, past
  // the ten-second mark.
  Run(5);
  EXPECT_EQ(player.mFreshDayTime, checked);
  Run(5.5);
  EXPECT_NE(player.mFreshDayTime, checked);
  EXPECT_EQ(player.mTaskData.lWeekLiveness, 0);
}

// --- ping and the boss-entry zone ---

TEST_F(FunctionWndShowTest, PingIsSentASecondAfterEachReply) {
  Enter(1);
  // Counts the pings since the last call and drains all other calls with them, so each result
  // covers one stretch of time.
  auto pings = [&] {
    int n = 0;
    for (const std::string& c : TakeCalls()) n += c == "ping 200/604";
    return n;
  };
  EXPECT_EQ(pings(), 1);  // the first frame after the show
  EXPECT_TRUE(Visible("PingStatu"));
  // No further ping goes out while one is unanswered, however long the reply takes.
  Run(3);
  EXPECT_EQ(pings(), 0);  // waits for the reply
  // The reply time comes in seconds and is shown in milliseconds: 0.0425 becomes 42.5.
  Wnd().OnPingClientCallback(0.0425f);
  EXPECT_EQ(Wnd().mClientPingPingValue.Get()->GetText(), "Ping:42.5");
  EXPECT_FALSE(Visible("PingStatu"));
  // The next ping counts from the reply: none after 0.9 s, one after 1.1 s.
  Run(0.9);
  EXPECT_EQ(pings(), 0);
  Run(0.2);
  EXPECT_EQ(pings(), 1);
}

TEST_F(FunctionWndShowTest, APingThatCannotBeSentIsTriedAgainASecondLater) {
  // Set before Enter, because the first ping leaves in the first frame of the show.
  static_cast<RecSocket&>(RoomSocketManager::Instance()).mAccept = false;
  Enter(1);
  auto pings = [&] {
    int n = 0;
    for (const std::string& c : TakeCalls()) n += c == "ping 200/604";
    return n;
  };
  EXPECT_EQ(pings(), 1);
  // A refused ping leaves no reply to wait for, so the waiting sign stays off and the next try
  // comes a second later.
  EXPECT_FALSE(Visible("PingStatu"));
  Run(0.9);
  EXPECT_EQ(pings(), 0);
  Run(0.2);
  EXPECT_EQ(pings(), 1);
}

TEST_F(FunctionWndShowTest, PingReplyWhileHiddenChangesNothing) {
  Enter(1);
  Wnd().OnPingClientCallback(0.1f);
  const std::string shown = Wnd().mClientPingPingValue.Get()->GetText();
  Ctl().HideWnd();
  // Arrives after the window was hidden, with a value other than the first, so a changed label
  // would show.
  Wnd().OnPingClientCallback(0.5f);
  EXPECT_EQ(Wnd().mClientPingPingValue.Get()->GetText(), shown);
}

TEST_F(FunctionWndShowTest, TwoReleasesWithinTwoSecondsSkipTheEntryEffects) {
  Enter(1);
  struct Case {
    double gap;
    bool skipped;
  };
  // The two presses lie 1.9 s and 2.1 s apart, one on each side of the two-second limit.
  for (const Case c : {Case{1.9, true}, Case{2.1, false}}) {
    SCOPED_TRACE(c.gap);
    Wnd().BossEnterEffectPanelShow();
    EXPECT_TRUE(Visible("BossEnterEffectPanel"));
    TakeCalls();
    Run(0.5);
    Click("BossEnterEffectPanel/Zone__");
    Run(c.gap);
    Click("BossEnterEffectPanel/Zone__");
    EXPECT_EQ(TakeCalls().size(), c.skipped ? 1u : 0u);
    EXPECT_EQ(Visible("BossEnterEffectPanel"), !c.skipped);
    // After the late press the count is 1 and not 2 or 0: it starts a new pair, so another press
    // soon after it could still skip.
    EXPECT_EQ(Wnd().mBossEnterEffectPressCount, c.skipped ? 0 : 1);
    // Clears the press count and the panel, so the second case does not begin with a press left
    // from the first.
    Wnd().BossEnterEffectPanelReset();
  }
}

}  // namespace
}  // namespace functionwndtest
