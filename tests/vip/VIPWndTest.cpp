// The VIP window on its shipped layout: the ring of three pages and its turns by buttons and
// drags on the manual real-time clock, the page contents (claim looks, reward slots,
// privilege lines), the own bar, and which clicks act in which state.

#include <gtest/gtest.h>

#include <cmath>

#include "VipKit.h"
#include "engine/GameObject.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "tables/ZR_VIPPrivilegesConfig.h"
#include "vip/VIPWnd.h"
#include "vip/VIPWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"

namespace viptest {
namespace {

using V = std::vector<std::string>;

// The strip that takes the drags. FONT_BTN turns to the previous page and NEXT_BTN to the next.
constexpr const char* ZONE = "VIPWnd/VIPLevelInfoPanel/Zone__";
constexpr const char* FONT_BTN = "VIPWnd/UpPanel/FontBtn/FontBtn";
constexpr const char* NEXT_BTN = "VIPWnd/UpPanel/NextBtn/NextBtn";
constexpr const char* CHARGE_BTN = "VIPWnd/UpPanel/CurVIPInfo/GoToChargeBtn";
constexpr const char* BACK_BTN = "VIPWnd/UpPanel/BackBtn/BackBtn";

// Fixture with the real window and controller on the shipped layout. Three page objects,
// mInfoItems, form a ring: a turn moves them, changes mCenterIndex and gives the page that comes
// round a new level. An index into mInfoItems is therefore no position, and tests use Ring(),
// Centre() or PageOf() to find a page. The window works through states (ready, drag, turn to the
// previous or next page, closed), and the helpers step frames until the wanted one is reached.
class VIPWndTest : public VipKit {
 protected:
  void SetUp() override {
    VipKit::SetUp();
    // The real window in place of the kit's recording one.
    VIPWnd::Install<VIPWnd>();
    VIPWndController::Install<VIPWndController>();
    Table<ZR_ConstantConfig, ZR_ConstantConfigManager>({{.ID = 1, .MoneyToVIPExp = 10, .TimeZone = 650}});
    // {0} is replaced by the page's level, so page 4 gets "VIP4 privileges".
    Table<ZR_StringCfg, ZR_StringCfgManager>({{.ID = 2800, .Content_MW = "VIP{0} privileges"},
                                             {.ID = 2803, .Content_MW = "Claimed"},
                                             {.ID = 2804, .Content_MW = "Claim"},
                                             {.ID = 2805, .Content_MW = "Recharge"},
                                             {.ID = 2806, .Content_MW = "Once a day"}});
    std::vector<ZR_VIPLevelConfig> rows;
    // Levels 0 to 10, where 0 has a row but no page: turning back from 1 leads to 10. The rewards
    // grow with the level, so a count tells which row it came from: level 3 gives 4000 as level
    // reward and 4 as day reward.
    for (int k = 0; k <= 10; ++k) {
      ZR_VIPLevelConfig row{.VIPLv = k, .OpenNeedExp = 100};
      row.OpenReward1ItemType = 1;
      row.OpenReward1ItemNum = 1000 * (k + 1);
      row.DayReward1ItemType = 2;
      row.DayReward1ItemNum = k + 1;
      rows.push_back(row);
    }
    // Level 3: two level rewards, three day rewards; level 4: a pair with count 0 between.
    rows[3].OpenReward2ItemType = 2;
    rows[3].OpenReward2ItemNum = 5;
    rows[3].DayReward2ItemType = 3;
    rows[3].DayReward2ItemNum = 7;
    rows[3].DayReward3ItemType = 4;
    rows[3].DayReward3ItemNum = 9;
    rows[4].OpenReward1ItemNum = 0;
    rows[4].OpenReward2ItemType = 2;
    rows[4].OpenReward2ItemNum = 12;
    Levels(rows);
    Own(5, 0);
  }
  void Levels(const std::vector<ZR_VIPLevelConfig>& rows) { Table<ZR_VIPLevelConfig, ZR_VIPLevelConfigManager>(rows); }
  void Privileges(const std::vector<ZR_VIPPrivilegesConfig>& rows) {
    Table<ZR_VIPPrivilegesConfig, ZR_VIPPrivilegesConfigManager>(rows);
  }
  void Own(int level, std::int64_t exp) {
    Player().mRoleVIPData.iLevel = level;
    Player().mRoleVIPData.lEXP = exp;
  }
  VIPWnd& Wnd() { return VIPWnd::Instance(); }
  VIPWndController& Ctl() { return VIPWndController::Instance(); }

  // Opens at a level and gives the opening up to 20 frames. The calls made on the way are dropped,
  // so Take() in a test starts clean.
  void Open(int level) {
    Ctl().ShowWnd(level, nullptr, GLOBAL::Params{});
    for (int k = 0; k < 20 && !Wnd().isOpened(); ++k) Step();
    ASSERT_TRUE(Wnd().isOpened());
    ASSERT_EQ(Wnd().mStatu, VIPWnd::STATU_READY);
    Take();
  }
  // The page levels from left to right: the page at x -900, 0 and 900 of the ring.
  std::vector<int> Ring() {
    std::vector<int> out(3, -1);
    for (const VIPWnd::InfoItem& page : Wnd().mInfoItems) {
      const float x = page.mGo->GetLocalPosition().x;
      const int slot = x < -450 ? 0 : (x > 450 ? 2 : 1);
      out[static_cast<std::size_t>(slot)] = page.mVIPLevel;
    }
    return out;
  }
  // mCenterIndex changes when a turn ends, so during a turn this is still the page being left.
  VIPWnd::InfoItem& Centre() { return Wnd().mInfoItems[static_cast<std::size_t>(Wnd().mCenterIndex)]; }
  // On a miss the failure is recorded and the first page is returned, which gives the caller a
  // valid reference to go on with.
  VIPWnd::InfoItem& PageOf(int level) {
    for (VIPWnd::InfoItem& page : Wnd().mInfoItems)
      if (page.mVIPLevel == level) return page;
    ADD_FAILURE() << "no page shows level " << level;
    return Wnd().mInfoItems[0];
  }
  // Steps until the window is back in its ready state.
  void Settle() {
    // A turn takes half a second; the limit of 40 frames keeps a window that never gets ready from
    // hanging the test.
    for (int k = 0; k < 40 && Wnd().mStatu != VIPWnd::STATU_READY; ++k) Step();
    ASSERT_EQ(Wnd().mStatu, VIPWnd::STATU_READY);
  }
  engine::Vector2 ZonePoint() {
    engine::GameObject* zone = widgets::FindUIObject(ZONE);
    EXPECT_NE(zone, nullptr);
    return zone ? widgets::UIPointer::ScreenPointOf(*zone).value_or(engine::Vector2{}) : engine::Vector2{};
  }
  // Presses on the strip and moves 20 px, which starts the drag there; returns the drag's x.
  float StartDrag(engine::Vector2& at) {
    at = ZonePoint();
    widgets::UIPointer::Press(at);
    at.x += 20;
    widgets::UIPointer::Move(at);
    EXPECT_EQ(Wnd().mStatu, VIPWnd::STATU_DRAG);
    return at.x;
  }
  float MoveX() { return Wnd().mVIPLevelInfoPanelMoveObj->GetLocalPosition().x; }
  static float ScaleOf(const VIPWnd::InfoItem& page) { return page.mGo->GetLocalScale().x; }
  // A missing object counts as inactive. Parents are not looked at.
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->GetActiveSelf(); }
  // "get", "disable" or "getted": the shown look of one reward's claim button.
  static std::string Look(const engine::Ref<engine::GameObject>& get, const engine::Ref<engine::GameObject>& disable,
                          const engine::Ref<engine::GameObject>& getted) {
    std::string out;
    if (Active(get)) out += "get";
    if (Active(disable)) out += "disable";
    if (Active(getted)) out += "getted";
    return out;
  }
  static std::string LevelLook(const VIPWnd::InfoItem& p) {
    return Look(p.mLevelRewardGetBtn, p.mLevelRewardDisable, p.mLevelRewardGetted);
  }
  static std::string DayLook(const VIPWnd::InfoItem& p) {
    return Look(p.mDayRewardGetBtn, p.mDayRewardDisable, p.mDayRewardGetted);
  }
  // The shown slots as "x,y:count" texts.
  static V Slots(const VIPWnd::RewardItem (&slots)[4]) {
    V out;
    for (const VIPWnd::RewardItem& s : slots)
      if (Active(s.mGo)) {
        const engine::Vector3 p = s.mGo->GetLocalPosition();
        out.push_back(std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ":" +
                      s.mNum->GetText());
      }
    return out;
  }
  // Clicks by object instead of by path, for buttons that belong to one page of the ring.
  static void ClickObject(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*go);
    ASSERT_TRUE(at.has_value());
    widgets::UIPointer::Press(*at);
    widgets::UIPointer::Release();
  }
};

TEST_F(VIPWndTest, OpeningAtLevelOneShowsTheHighestOnTheLeft) {
  Open(1);
  EXPECT_EQ(Wnd().mMaxVIPLevel, 10);
  EXPECT_EQ(Wnd().mCenterIndex, 1);
  // Level 1 has no lower page, so the highest level, 10, stands on its left.
  EXPECT_EQ(Ring(), (std::vector<int>{10, 1, 2}));
  EXPECT_FLOAT_EQ(ScaleOf(Centre()), 1.0f);
  // Side pages open at half size.
  EXPECT_FLOAT_EQ(ScaleOf(Wnd().mInfoItems[0]), 0.5f);
  EXPECT_TRUE(Wnd().mVIPLevelInfoPanelMoveObj->GetActiveSelf());
  // The fixed texts reached every page, copies included.
  for (const VIPWnd::InfoItem& page : Wnd().mInfoItems) {
    engine::GameObject* getted = page.mLevelRewardGetted.Get();
    ASSERT_NE(getted, nullptr);
    EXPECT_EQ(Panel::FindChildObj("Label", getted, false)->GetComponent<widgets::UILabel>()->GetText(), "Claimed");
    EXPECT_EQ(page.mTitle->GetText(), "[b][i]VIP" + std::to_string(page.mVIPLevel) + "[/i][/b]");
  }
}

TEST_F(VIPWndTest, PagingButtonsTurnRoundTheRing) {
  Open(1);
  ASSERT_TRUE(widgets::Click(FONT_BTN));
  EXPECT_EQ(Wnd().mStatu, VIPWnd::STATU_TURN_PREV);
  // A turn covers 900 units in 0.5 s, a speed of 1800 a second, so 0.25 s moves 450.
  Step(0.25);  // half way: 450 units
  EXPECT_NEAR(MoveX(), 450, 0.5);
  Settle();
  EXPECT_EQ(Wnd().mVIPLevel, 10);
  // The left page becomes the centre, so the index goes from 1 to 0. The old right page comes
  // round to the left with level 9, and the moving parent is back at 0.
  EXPECT_EQ(Wnd().mCenterIndex, 0);
  EXPECT_EQ(Ring(), (std::vector<int>{9, 10, 1}));
  EXPECT_FLOAT_EQ(MoveX(), 0);
  EXPECT_FLOAT_EQ(ScaleOf(Centre()), 1.0f);
  // Page 1 has just left the centre and ends a button turn at scale 0, not at the 0.5 a side page
  // has after opening.
  EXPECT_FLOAT_EQ(ScaleOf(Wnd().mInfoItems[1]), 0.0f);
  ASSERT_TRUE(widgets::Click(FONT_BTN));
  Settle();
  EXPECT_EQ(Wnd().mVIPLevel, 9);
  // The index wraps as well: one before 0 is 2.
  EXPECT_EQ(Wnd().mCenterIndex, 2);
  EXPECT_EQ(Ring(), (std::vector<int>{8, 9, 10}));
  ASSERT_TRUE(widgets::Click(NEXT_BTN));
  Settle();
  ASSERT_TRUE(widgets::Click(NEXT_BTN));
  Settle();
  EXPECT_EQ(Wnd().mVIPLevel, 1);  // forward from 10 wraps to 1
  EXPECT_EQ(Wnd().mCenterIndex, 1);
  EXPECT_EQ(Ring(), (std::vector<int>{10, 1, 2}));
}

TEST_F(VIPWndTest, DragReleasedInPlaceTurnsNothing) {
  Open(5);
  engine::Vector2 at;
  StartDrag(at);
  widgets::UIPointer::Move({at.x + 100, at.y});
  Step();
  EXPECT_NEAR(MoveX(), 100, 0.01);
  // Back at the starting point the offset is 0, which has no direction, so the release goes
  // straight to the ready state.
  widgets::UIPointer::Move(at);
  widgets::UIPointer::Release();
  EXPECT_EQ(Wnd().mStatu, VIPWnd::STATU_READY);
  for (int k = 0; k < 5; ++k) Step();
  EXPECT_EQ(Wnd().mVIPLevel, 5);
  EXPECT_EQ(Ring(), (std::vector<int>{4, 5, 6}));
}

TEST_F(VIPWndTest, ShortDragsTurnByTheirDirection) {
  struct Case {
    float dx;
    int statu;
    int level;
    float afterStep;
  };
  // The sign of the offset picks the direction: moving right brings the previous page, moving left
  // the next. 60 px are already enough for a turn.
  for (const Case& c : {Case{60, VIPWnd::STATU_TURN_PREV, 4, 150}, Case{-60, VIPWnd::STATU_TURN_NEXT, 6, -150}}) {
    SCOPED_TRACE(c.dx);
    Open(5);
    engine::Vector2 at;
    StartDrag(at);
    widgets::UIPointer::Move({at.x + c.dx, at.y});
    widgets::UIPointer::Release();
    EXPECT_EQ(Wnd().mStatu, c.statu);
    // After the release this field holds the offset from which the turn goes on, so the pages do
    // not jump back to 0 first.
    EXPECT_FLOAT_EQ(Wnd().mVIPLevelInfoPanelZoneDragStartX, c.dx);
    // At 1800 units a second 0.05 s adds 90: 60 + 90 = 150, or -150 to the other side.
    Step(0.05);  // 90 more units from the release offset
    EXPECT_NEAR(MoveX(), c.afterStep, 0.5);
    Settle();
    EXPECT_EQ(Wnd().mVIPLevel, c.level);
    // The window is closed and one frame run, so the next case opens it anew at level 5.
    Ctl().HideWnd();
    Step();
  }
}

TEST_F(VIPWndTest, DragReachingAFullPageEndsByItselfAndTurnsNextFrame) {
  Open(5);
  engine::Vector2 at;
  StartDrag(at);
  widgets::UIPointer::Move({at.x - 900, at.y});
  Step();  // the drag frame reaches 900: released as if lifted
  EXPECT_EQ(Wnd().mStatu, VIPWnd::STATU_TURN_NEXT);
  // The whole distance is already covered, so the first frame of the turn also ends it.
  Step();
  EXPECT_EQ(Wnd().mStatu, VIPWnd::STATU_READY);
  EXPECT_EQ(Wnd().mVIPLevel, 6);
  // The finger lifting later changes nothing.
  widgets::UIPointer::Release();
  EXPECT_EQ(Wnd().mStatu, VIPWnd::STATU_READY);
  EXPECT_EQ(Ring(), (std::vector<int>{5, 6, 7}));
}

TEST_F(VIPWndTest, DragScalesByTheCentrePage) {
  Open(5);
  engine::Vector2 at;
  StartDrag(at);
  widgets::UIPointer::Move({at.x + 575, at.y});
  Step();
  // The centre page shrinks from 1 towards 0.5 as the drag approaches 900, and the page coming in
  // grows the other way: 575/900 is 0.639, which gives about 0.68 and 0.82.
  EXPECT_NEAR(ScaleOf(Centre()), (1 - 575.0f / 900) * 0.5f + 0.5f, 1e-4);  // about 0.68
  EXPECT_NEAR(ScaleOf(Wnd().mInfoItems[0]), 575.0f / 900 * 0.5f + 0.5f, 1e-4);
  // Returning to the starting point before the release keeps the drag from turning a page, so
  // level and index stay as they were.
  widgets::UIPointer::Move(at);
  widgets::UIPointer::Release();
  // With page 2 in the centre the span is 1150.
  ASSERT_TRUE(widgets::Click(NEXT_BTN));
  Settle();
  ASSERT_EQ(Wnd().mCenterIndex, 2);
  StartDrag(at);
  widgets::UIPointer::Move({at.x - 575, at.y});
  Step();
  // 575 is half of 1150, so the scale is 0.5 * 0.5 + 0.5 = 0.75.
  EXPECT_NEAR(ScaleOf(Centre()), 0.75f, 1e-4);
  widgets::UIPointer::Move(at);
  widgets::UIPointer::Release();
}

TEST_F(VIPWndTest, ShopAndPagingActOnlyWhenReady) {
  Open(5);
  ASSERT_TRUE(widgets::Click(NEXT_BTN));
  ASSERT_EQ(Wnd().mStatu, VIPWnd::STATU_TURN_NEXT);
  EXPECT_TRUE(widgets::Click(CHARGE_BTN));
  EXPECT_TRUE(widgets::Click(FONT_BTN));  // ignored: the turn goes on
  EXPECT_EQ(Wnd().mStatu, VIPWnd::STATU_TURN_NEXT);
  EXPECT_EQ(Take(), V{});
  // A claim button acts in any state: the level reward of the centre's level.
  Script(1008, {0, R"({"VIPLevel":5,"rewards":[{"ItemType":1,"ItemNum":6000,"BindFlag":false}]})"});
  // The turn from 5 to 6 is still running, so the centre page is level 5 and the claim is sent for
  // that level.
  ClickObject(Centre().mLevelRewardGetBtn.Get());
  EXPECT_EQ(Take(), V{"waiting 100 delayed"});
  ASSERT_TRUE(RunUntil([this] { return Calls().size() >= 2; }));
  Settle();
  EXPECT_EQ(Wnd().mVIPLevel, 6);
  // The reply reaches the page by its level, although page 5 has moved to the side by now.
  EXPECT_EQ(LevelLook(PageOf(5)), "getted");
  Take();
  ASSERT_TRUE(widgets::Click(CHARGE_BTN));
  // Opened without a callback, the window has none to hand on, hence no "+callback" here.
  EXPECT_EQ(Take(), (V{"shop 3"}));
}

TEST_F(VIPWndTest, BackButtonClosesFromAnyState) {
  Open(5);
  ASSERT_TRUE(widgets::Click(NEXT_BTN));
  // The turn is still running when the click comes; closing ends it at once instead of waiting for
  // the ready state.
  ASSERT_TRUE(widgets::Click(BACK_BTN));
  EXPECT_EQ(Wnd().mStatu, VIPWnd::STATU_CLOSED);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Take(), (V{"sound close2"}));
}

TEST_F(VIPWndTest, ClaimLooksFollowTheOwnLevel) {
  Player().mRoleVIPData.iLevelRewardGettedLevels = {4};
  Player().mRoleVIPData.lDayRewardGettedTime = kNow - 1000;  // today
  Open(5);
  EXPECT_EQ(LevelLook(PageOf(4)), "getted");
  // The day reward can be claimed on the own level's page alone, so page 4 shows it disabled
  // though level 4 is passed. Its level reward has been claimed and shows so.
  EXPECT_EQ(DayLook(PageOf(4)), "disable");
  EXPECT_EQ(LevelLook(PageOf(5)), "get");
  EXPECT_EQ(DayLook(PageOf(5)), "getted");
  EXPECT_EQ(LevelLook(PageOf(6)), "disable");
  EXPECT_EQ(DayLook(PageOf(6)), "disable");
  // The looks are set when the window opens, so it is closed and opened again to show the changed
  // claim time.
  Ctl().HideWnd();
  Player().mRoleVIPData.lDayRewardGettedTime = kNow - kDay;  // yesterday
  Open(5);
  EXPECT_EQ(DayLook(PageOf(5)), "get");
}

TEST_F(VIPWndTest, RewardSlotsArePackedAndPlaced) {
  Open(4);  // pages 3, 4, 5
  EXPECT_EQ(Slots(PageOf(3).mLevelRewardItems), (V{"-60,-100:X4000", "60,-100:X5"}));
  // Three rewards take two slots above and one centred below. A single one sits in the middle: y
  // -70 is half way between the rows at -20 and -120.
  EXPECT_EQ(Slots(PageOf(3).mDayRewardItems), (V{"-55,-20:X4", "55,-20:X7", "0,-120:X9"}));
  // A pair with count 0 takes no slot: the next one moves up into the first place.
  EXPECT_EQ(Slots(PageOf(4).mLevelRewardItems), (V{"0,-100:X12"}));
  EXPECT_EQ(Slots(PageOf(5).mDayRewardItems), (V{"0,-70:X6"}));
  // The count's background follows the label's width.
  const VIPWnd::RewardItem& slot = PageOf(3).mLevelRewardItems[0];
  EXPECT_EQ(slot.mNumBg->GetWidth(), slot.mNum->GetWidth() + 8);
}

TEST_F(VIPWndTest, PrivilegeLinesStepDownAndBoundTheBackground) {
  std::vector<ZR_VIPPrivilegesConfig> rows;
  rows.push_back({.VIPLv = 4, .PointFlag = 1, .Content = "one", .Height = 30});
  rows.push_back({.VIPLv = 4, .PointFlag = 0, .Content = "two", .Height = 30});
  for (int k = 0; k < 5; ++k) rows.push_back({.VIPLv = 5, .PointFlag = 1, .Content = "long", .Height = 80});
  // The rows have to be in place before Open(), which fills the pages.
  Privileges(rows);
  Open(4);  // pages 3, 4, 5
  const VIPWnd::InfoItem& four = PageOf(4);
  ASSERT_GE(four.mPrivilegeItems.size(), 2u);
  const float y0 = four.mPrivilegeItems[0].mGo->GetLocalPosition().y;
  EXPECT_EQ(four.mPrivilegeItems[0].mLabel->GetText(), "one");
  EXPECT_TRUE(Active(four.mPrivilegeItems[0].mPoint));
  EXPECT_FALSE(Active(four.mPrivilegeItems[1].mPoint));
  // A line is moved down by the height of the line before it, here 30. A line without a point has
  // its label at x -120.
  EXPECT_FLOAT_EQ(four.mPrivilegeItems[1].mGo->GetLocalPosition().y, y0 - 30);
  EXPECT_FLOAT_EQ(four.mPrivilegeItems[1].mLabel->GetGameObject().GetLocalPosition().x, -120);
  // The background reaches from 150 down to the end of the last line, which is 30 + 30 = 60 below
  // the first line's y, and the height is rounded down.
  EXPECT_EQ(four.mPrivilegeBg->GetHeight(), static_cast<int>(std::floor(150 - (y0 - 60))));
  EXPECT_EQ(four.mPrivilegeLabel->GetText(), "VIP4 privileges");
  // Five lines of 80: the page grew copies of its first line, the background stops at 444.
  const VIPWnd::InfoItem& five = PageOf(5);
  EXPECT_EQ(five.mPrivilegeItems.size(), 5u);
  EXPECT_EQ(five.mPrivilegeBg->GetHeight(), 444);
  // Without rows every line is hidden and the background is 200.
  const VIPWnd::InfoItem& three = PageOf(3);
  for (const VIPWnd::PrivilegeItem& line : three.mPrivilegeItems) EXPECT_FALSE(Active(line.mGo));
  EXPECT_EQ(three.mPrivilegeBg->GetHeight(), 200);
}

TEST_F(VIPWndTest, OwnBarCentresItsTipsOrShowsTheTopNote) {
  Own(5, 40);
  Open(5);
  widgets::UILabel* tips[4] = {Wnd().mVIPLevelTips1.Get(), Wnd().mVIPLevelTips2.Get(), Wnd().mVIPLevelTips3.Get(),
                               Wnd().mVIPLevelTips4.Get()};
  EXPECT_EQ(tips[0]->GetText(), "[b]6[/b]");
  EXPECT_EQ(tips[2]->GetText(), "[b]6[/b]");  // (100 - 40) / 10
  int total = 0;
  for (widgets::UILabel* l : tips) total += l->GetWidth();
  // The four labels stand side by side as one centred row: it starts at minus half the total
  // width, and a label begins where the one before it ends. The halving is done in integers, so a
  // total of 301 starts at -150.
  int x = -total / 2;
  for (widgets::UILabel* l : tips) {
    EXPECT_FLOAT_EQ(l->GetGameObject().GetLocalPosition().x, static_cast<float>(x));
    x += l->GetWidth();
  }
  EXPECT_TRUE(Active(Wnd().mVIPLevelTips));
  EXPECT_FALSE(Active(Wnd().mMaxLevelTips));
  EXPECT_EQ(Wnd().mCurVIPLevel->GetSpriteName(), "v5word");
  Ctl().HideWnd();
  // Level 10 is the highest row, so there is no next level to name and the note replaces the four
  // labels.
  Own(10, 0);
  Open(10);
  EXPECT_FALSE(Active(Wnd().mVIPLevelTips));
  EXPECT_TRUE(Active(Wnd().mMaxLevelTips));
}

TEST_F(VIPWndTest, EmptyLevelTableShowsEmptyPages) {
  Levels({});
  // Both are installed anew after the table is emptied, so nothing read from the rows of SetUp()
  // remains.
  VIPWnd::Install<VIPWnd>();
  VIPWndController::Install<VIPWndController>();
  Ctl().ShowWnd(3, nullptr, GLOBAL::Params{});
  for (int k = 0; k < 20 && !Wnd().isOpened(); ++k) Step();
  ASSERT_TRUE(Wnd().isOpened());
  EXPECT_EQ(Wnd().mMaxVIPLevel, 0);
  EXPECT_EQ(Wnd().mStatu, VIPWnd::STATU_READY);
  // Turning still ends in the ready state.
  ASSERT_TRUE(widgets::Click(NEXT_BTN));
  // With a highest level of 0 the step to the next page has no level to go to, yet the turn must
  // still finish, or the buttons would stay without effect.
  Settle();
}

}  // namespace
}  // namespace viptest
