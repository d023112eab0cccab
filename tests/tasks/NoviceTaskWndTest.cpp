// The novice task window on its shipped layout and its claims against a scripted loopback web
// server: rows by stage and state, progress texts and bars, the scroll hold, the window claim,
// the one-tap claim, the novice-task gift and the buttons.

#include <gtest/gtest.h>

#include "TasksKit.h"
#include "engine/Animator.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tasks/NoviceTaskWnd.h"
#include "tasks/NoviceTaskWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace taskstest {
namespace {

using V = std::vector<std::string>;

// Item is both the template row and the first row on screen, so kFirstGet and kFirstGoto press
// whichever task is sorted to the top, for example task 2 once stage 1 is claimed.
constexpr const char* kGrid = "NoviceTaskWnd/AniObj/ScrollViewObj/ScrollView/Grid";
constexpr const char* kFirstGet = "NoviceTaskWnd/AniObj/ScrollViewObj/ScrollView/Grid/Item/GetBtn";
constexpr const char* kFirstGoto = "NoviceTaskWnd/AniObj/ScrollViewObj/ScrollView/Grid/Item/GotoBtn";
constexpr const char* kClose = "NoviceTaskWnd/AniObj/CloseBtn";
constexpr const char* kAKey = "NoviceTaskWnd/AniObj/AKeyToGetBtn";

RewardItemBase R(int type, std::int64_t num, bool bind = false) { return RewardItemBase(type, num, bind); }

bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->GetActiveInHierarchy(); }

class NoviceTaskTest : public TasksKit {
 protected:
  void SetUp() override {
    TasksKit::SetUp();
    std::vector<ZR_StringCfg> texts;
    // Each text echoes its own id and its argument, so an expected string such as t9002:10 proves
    // both which text the window picked and which number it filled in.
    for (int id = 9001; id <= 9009; ++id) {
      ZR_StringCfg t;
      t.ID = id;
      t.Content_MW = "t" + std::to_string(id) + ":{0}";
      texts.push_back(t);
    }
    ZR_StringCfg getted;
    getted.ID = 2902;
    getted.Content_MW = "claimed";
    texts.push_back(getted);
    Table<ZR_StringCfg, ZR_StringCfgManager>(texts);
    ZR_PayBaseConfig pay;
    pay.PayID = 701;
    // The hint under the list is expected to show 12345, the price divided by 100 with the
    // remainder 99 dropped; rounding would give 12346 and fail the check.
    pay.Price = 1234599;
    Table<ZR_PayBaseConfig, ZR_PayBaseConfigManager>({pay});
    std::vector<ZR_CannonLevelConfig> levels;
    // The bet is ten times the level and the rows stop at 5, so tests use levels such as 9 and 40
    // to reach the case of a level with no row.
    for (int lv = 1; lv <= 5; ++lv) {
      ZR_CannonLevelConfig row;
      row.CannonLv = lv;
      row.Coin = lv * 10;
      levels.push_back(row);
    }
    Table<ZR_CannonLevelConfig, ZR_CannonLevelConfigManager>(levels);
    // Four stages: shots, Lock uses, cannon level 5, fish caught.
    PutNovice({{1, 12, 10, 1}, {2, 13, 3, 2}, {3, 6, 5, 3}, {4, 18, 20, 4}});
  }
  NoviceTaskWndController& Ctl() { return NoviceTaskWndController::Instance(); }
  NoviceTaskWnd& Wnd() { return NoviceTaskWnd::Instance(); }
  // The shown rows, in screen order: "id:state text" with the state G(et) T (goto) L (lock)
  // C (claimed).
  std::vector<std::string> Rows() {
    // Only active rows are listed. The first letter follows the precedence Get, Goto, lock, and C
    // is appended to it, so a claimed row that still showed its Get button would read GC.
    std::vector<std::string> out;
    for (const auto& row : Wnd().mScrollItems) {
      if (!Active(row->mGo)) continue;
      std::string state = Active(row->mGetBtn) ? "G" : Active(row->mGotoBtn) ? "T" : Active(row->mLockFlag) ? "L" : "";
      if (Active(row->mGettedFlag)) state += "C";
      out.push_back(std::to_string(row->mID) + ":" + state + " " + row->mBarLabel->GetText());
    }
    return out;
  }
  NoviceTaskWnd::ItemInfo* Row(int id) {
    for (const auto& row : Wnd().mScrollItems)
      if (Active(row->mGo) && row->mID == id) return row.get();
    return nullptr;
  }
};

TEST_F(NoviceTaskTest, RowsShowTheirStageAndStateInThreeGroups) {
  // A stage of n marks tasks 1 to n as claimed and makes task n + 1 the current one. Task 1 then
  // reads 10/10 although lGroundFire is still 0, so a claimed row does not take its progress from
  // the counter.
  Task().NoviceStage = 1;  // stage 1 claimed (the id list says nothing of it)
  Task().iLockUseCount = 3;
  Ctl().ShowWnd(nullptr);
  EXPECT_EQ(Take(), V{"sound open2"});
  ASSERT_TRUE(Wnd().isShow());
  // The current stage's row is complete: first; then the running ones; the claimed one last.
  EXPECT_EQ(Rows(), (V{"2:G 3/3", "3:L 0/50", "4:L 0/20", "1:C 10/10"}));
  NoviceTaskWnd::ItemInfo* first = Row(1);
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->mBar->GetValue(), 1.0f);
  EXPECT_EQ(first->mContent->GetText(), "t9002:10");
  EXPECT_EQ(first->mIcon->GetSpriteName(), "icon1");
  EXPECT_EQ(first->mRewardNum->GetText(), "X10");
  EXPECT_EQ(Row(3)->mContent->GetText(), "t9003:50");  // the target level's bet
  EXPECT_EQ(Row(3)->mIcon->GetSpriteName(), "icon2");
  EXPECT_EQ(Row(2)->mIcon->GetSpriteName(), "icon3");
  EXPECT_FLOAT_EQ(Row(4)->mBar->GetValue(), 0.0f);
  // Rows stand 100 apart from the template's place.
  const float y0 = Wnd().mScrollItems[0]->mGo->GetLocalPosition().y;
  EXPECT_EQ(Wnd().mScrollItems[2]->mGo->GetLocalPosition().y, y0 - 200);
  // The fixed texts.
  EXPECT_EQ(widgets::FindUIObject(std::string(kGrid) + "/Item/GettedFlag/Label")->GetComponent<widgets::UILabel>()->GetText(),
            "claimed");
  EXPECT_EQ(widgets::FindUIObject("NoviceTaskWnd/AniObj/DownTips/DownTips")->GetComponent<widgets::UILabel>()->GetText(),
            "t9001:" + GLOBAL::NumToShowString(12345));
  EXPECT_TRUE(Active(Wnd().mAKeyToGetBtn));
}

TEST_F(NoviceTaskTest, ProgressTextsAreCappedAndConditionSixCountsBets) {
  struct Case {
    int stage;
    int level;
    std::int64_t fire;
    std::string text;
    float bar;
  };
  // Stage 0 makes task 1 current and stage 2 makes task 3 current, and the current row comes to
  // the front. 25 shots are capped to 10/10. Level 3 bets 30 of 50. Level 9 is past the target of
  // 5, so the row is claimable with a full bar, yet its text reads 0/50 because level 9 has no
  // bet.
  for (const Case& c : std::vector<Case>{{0, 1, 25, "1:G 10/10", 1.0f},
                                         {0, 1, 4, "1:T 4/10", 0.4f},
                                         {2, 3, 0, "3:T 30/50", 0.6f},
                                         {2, 5, 0, "3:G 50/50", 1.0f},
                                         {2, 9, 0, "3:G 0/50", 1.0f}}) {
    SCOPED_TRACE(c.text);
    Task().NoviceStage = c.stage;
    Task().lGroundFire = c.fire;
    Player().mRoleClassicCannonLevel.iLevel = c.level;
    Ctl().ShowWnd(nullptr);
    EXPECT_EQ(Rows().front(), c.text);
    EXPECT_NEAR(Wnd().mScrollItems[0]->mBar->GetValue(), c.bar, 1e-6);
  }
  // A reached level without a row reads as bet 0; so does a target level without one.
  EXPECT_EQ(NoviceTaskWnd::GetProssContent(6, 4, 5), "40/50");
  EXPECT_EQ(NoviceTaskWnd::GetProssContent(6, 0, 5), "0/50");
  // Level 3 bets 30, but the target level 40 has no row, so the target is 0 and the cap pulls 30
  // down to 0 as well.
  EXPECT_EQ(NoviceTaskWnd::GetProssContent(6, 3, 40), "0/0");
  EXPECT_EQ(NoviceTaskWnd::GetProssContent(17, 7, 3), "3/3");
}

// With a target of 0 the task is complete at once. The bar must come out as 0: a plain 0/0 in
// floating point would be NaN, which EXPECT_FLOAT_EQ does not accept.
TEST_F(NoviceTaskTest, ATargetOfZeroDrawsAnEmptyBar) {
  PutNovice({{1, 12, 0, 1}, {2, 12, 10, 2}});
  Ctl().ShowWnd(nullptr);
  ASSERT_NE(Row(1), nullptr);
  EXPECT_FLOAT_EQ(Row(1)->mBar->GetValue(), 0.0f);
  EXPECT_EQ(Rows().front(), "1:G 0/0");
}

TEST_F(NoviceTaskTest, TheListScrollsAboveFourRowsAndAfterTheOneSecondHold) {
  Ctl().ShowWnd(nullptr);
  EXPECT_FALSE(Wnd().mUIScrollView->IsEnabled());  // four rows, within the hold
  Step(0.5);
  EXPECT_FALSE(Wnd().mUIScrollView->IsEnabled());
  Step(0.6);
  EXPECT_TRUE(Wnd().mUIScrollView->IsEnabled());
  EXPECT_FALSE(Wnd().mFlag);
  Ctl().HideWnd();
  PutNovice({{1, 12, 10, 1}, {2, 13, 3, 2}, {3, 6, 5, 3}, {4, 18, 20, 4}, {5, 17, 2, 5}});
  Ctl().ShowWnd(nullptr);
  EXPECT_TRUE(Wnd().mUIScrollView->IsEnabled());  // five rows: at once
}

TEST_F(NoviceTaskTest, WithEveryTaskClaimedOnlyTheCallbackRuns) {
  // NoviceStage stays 0 here, so the id list alone is enough to count every task as claimed. The
  // window then neither opens nor plays its sound.
  Task().NoviceGettedIDs = {1, 2, 3, 4};
  Ctl().ShowWnd(Into("hud"));
  EXPECT_EQ(Take(), V{"hud{}"});
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(NoviceTaskTest, CloseHidesCallsBackAndPlaysTheCloseSound) {
  Ctl().ShowWnd(Into("hud"));
  Take();
  ASSERT_TRUE(widgets::Click(kClose));
  EXPECT_EQ(Take(), (V{"hud{}", "sound close1"}));
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(NoviceTaskTest, GotoSendsThePlayerToGroundOne) {
  Ctl().ShowWnd(nullptr);
  Take();
  ASSERT_TRUE(widgets::Click(kFirstGoto));
  EXPECT_EQ(Take(), V{"goto 1"});
}

TEST_F(NoviceTaskTest, TheWindowClaimCreditsMovesOnAndResetsOnlyTheShotCounter) {
  Task().lGroundFire = 12;
  Task().iLockUseCount = 2;
  Task().lAccNoviceAllFish = 9;
  Ctl().ShowWnd(nullptr);
  Take();
  // Item 3 comes twice, 5 unbound and 7 bound. The popup is expected to merge them into one entry
  // of 12 marked as bound, while item 1 keeps its own entry.
  ReplyClaim({1}, {R(3, 5), R(3, 7, true), R(1, 100)});
  ASSERT_TRUE(widgets::Click(kFirstGet));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Claims(), (std::vector<std::vector<int>>{{1}}));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "waiting hidden", "rewards [3x12b,1x100]", "waiting hidden", "hud cost",
                       "hud novice"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(3), 12);
  EXPECT_EQ(Task().NoviceStage, 1);
  EXPECT_EQ(Task().NoviceGettedIDs, std::vector<int>{1});
  // Only lGroundFire goes back to 0. The two Lock uses must survive, since they are the progress
  // 2/3 that task 2 shows after the rebuild.
  EXPECT_EQ(Task().lGroundFire, 0);
  EXPECT_EQ(Task().iLockUseCount, 2);
  EXPECT_EQ(Task().lAccNoviceAllFish, 9);
  // The list was rebuilt: stage 2 is current and complete (two Lock uses of three: running).
  EXPECT_EQ(Rows(), (V{"2:T 2/3", "3:L 0/50", "4:L 0/20", "1:C 10/10"}));
}

TEST_F(NoviceTaskTest, TheWindowClaimEndsTheChainWhenTheNextIdIsNoNoviceRow) {
  // There is no id 3. After the claim of task 2 the next id, 2 + 1, is not found, so the stage
  // becomes 10000, the mark of a finished chain, even though task 4 was not claimed.
  PutNovice({{1, 12, 10, 1}, {2, 12, 10, 2}, {4, 12, 10, 3}});
  Task().NoviceStage = 1;
  Task().lGroundFire = 10;
  Ctl().ShowWnd(nullptr);
  ReplyClaim({2}, {});
  ASSERT_TRUE(widgets::Click(kFirstGet));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Task().NoviceStage, 10000);
  EXPECT_FALSE(Active(Wnd().mAKeyToGetBtn));
}

TEST_F(NoviceTaskTest, AnEmptyTaskIdListCountsAsTheRequestedId) {
  Task().lGroundFire = 10;
  Ctl().ShowWnd(nullptr);
  // The reply names no task, so the client falls back to the id it asked for, 1, and moves on from
  // there.
  ReplyClaim({}, {R(3, 1)});
  ASSERT_TRUE(widgets::Click(kFirstGet));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Task().NoviceGettedIDs, std::vector<int>{1});
  EXPECT_EQ(Task().NoviceStage, 1);
}

TEST_F(NoviceTaskTest, ARefusedWindowClaimOnlyHidesTheCover) {
  Task().lGroundFire = 10;
  Ctl().ShowWnd(nullptr);
  Take();
  ReplyError(2000003001);
  ASSERT_TRUE(widgets::Click(kFirstGet));
  ASSERT_TRUE(Answered());
  Step();
  // The sender shows the error code's text (its sound); the claim hides the cover.
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "sound open8", "waiting hidden"}));
  EXPECT_EQ(Task().NoviceStage, 0);
  EXPECT_EQ(Task().lGroundFire, 10);
  EXPECT_TRUE(Task().NoviceGettedIDs.empty());
}

TEST_F(NoviceTaskTest, AWindowClaimOfATaskNotClaimableSendsNothing) {
  Ctl().ShowWnd(nullptr);
  Take();
  // Neither row shows a Get button, as row 1 has Goto and row 2 is locked, so the controller is
  // called directly. OnGet with an id has to make its own check before it sends.
  Ctl().OnGet(1);  // 0 shots of 10
  Ctl().OnGet(2);  // a later stage
  EXPECT_EQ(Take(), V{});
  EXPECT_TRUE(Claims().empty());
}

TEST_F(NoviceTaskTest, TheOneTapClaimResetsEveryCounterAndShowsNoPopupForTheFirstClaim) {
  // All seven counters start above 0, so one that the claim left standing would show in the
  // comparison further down. OnGet with a callback instead of an id claims the current task, here
  // task 1.
  Task().lGroundFire = 10;
  Task().iLockUseCount = 1;
  Task().iFrostUseCount = 1;
  Task().iWildUseCount = 1;
  Task().iShadowCopyUseCount = 1;
  Task().lAccNoviceGoldFish = 1;
  Task().lAccNoviceAllFish = 1;
  Ctl().ShowWnd(nullptr);
  Take();
  ReplyClaim({1}, {R(3, 10)});
  Ctl().OnGet(Into("hud"));
  ASSERT_TRUE(RunUntil([&] { return Task().NoviceStage == 1; }));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "waiting hidden", "waiting hidden", "hud{true}"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(3), 10);
  const TaskData_New& t = Task();
  EXPECT_EQ(std::vector<std::int64_t>({t.lGroundFire, t.iLockUseCount, t.iFrostUseCount, t.iWildUseCount,
                                       t.iShadowCopyUseCount, t.lAccNoviceGoldFish, t.lAccNoviceAllFish}),
            std::vector<std::int64_t>(7, 0));
  // A later claim shows the popup while the window shows, and not once it is closed.
  Task().iLockUseCount = 3;
  ReplyClaim({2}, {R(3, 20)});
  Ctl().OnGet(Into("hud"));
  ASSERT_TRUE(RunUntil([&] { return Task().NoviceStage == 2; }));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "waiting hidden", "rewards [3x20]", "waiting hidden", "hud{true}"}));
  Ctl().HideWnd();
  // Task 3 looks at the cannon level and not at a counter, so level 5 alone makes it claimable.
  // The window is closed by now, so no popup is expected.
  Player().mRoleClassicCannonLevel.iLevel = 5;
  ReplyClaim({3}, {R(3, 30)});
  Ctl().OnGet(Into("hud"));
  ASSERT_TRUE(RunUntil([&] { return Task().NoviceStage == 3; }));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "waiting hidden", "waiting hidden", "hud{true}"}));
}

TEST_F(NoviceTaskTest, TheOneTapClaimEndsTheChainWhenAllAreClaimedOrTheServerSaysZero) {
  PutNovice({{1, 12, 10, 1}, {2, 12, 10, 2}});
  Task().NoviceStage = 1;
  Task().NoviceGettedIDs = {1};
  Task().lGroundFire = 10;
  ReplyClaim({2}, {});
  Ctl().OnGet(Into("hud"));
  ASSERT_TRUE(RunUntil([&] { return Task().NoviceStage != 1; }));
  EXPECT_EQ(Task().NoviceStage, 10000);

  // Task id 0: the whole chain is done, and the popup shows (the window is open).
  Task() = TaskData_New{};
  Task().lGroundFire = 10;
  Ctl().ShowWnd(nullptr);
  Take();
  // Id 0 names no single task: every id of the table is entered as claimed. This is also a first
  // claim, and still the popup shows, unlike after a first claim that names its task.
  ReplyClaim({0}, {R(3, 5)});
  Ctl().OnGet(Into("hud"));
  ASSERT_TRUE(RunUntil([&] { return Task().NoviceStage == 10000; }));
  EXPECT_EQ(Task().NoviceGettedIDs, (std::vector<int>{1, 2}));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "waiting hidden", "rewards [3x5]", "waiting hidden", "hud{true}"}));
}

TEST_F(NoviceTaskTest, TheOneTapClaimAnswersFalseOnFailureAndNothingWithoutATask) {
  // Task 1 has 0 of 10 shots, so nothing is claimable: no request goes out, and the callback is
  // not run either.
  Ctl().OnGet(Into("hud"));
  EXPECT_EQ(Take(), V{});
  Task().lGroundFire = 10;
  ReplyError(2000003001);
  Ctl().OnGet(Into("hud"));
  // A failure changes no task data that could be waited on, so the wait watches for the callback's
  // own entry.
  ASSERT_TRUE(RunUntil([&] { return !Calls().empty() && Calls().back() == "hud{false}"; }));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "sound open8", "waiting hidden", "hud{false}"}));
  EXPECT_EQ(Task().NoviceStage, 0);
  EXPECT_EQ(Task().lGroundFire, 10);
}

TEST_F(NoviceTaskTest, TheOneKeyButtonOpensTheGiftAndItsPurchaseRebuildsTheList) {
  Ctl().ShowWnd(nullptr);
  Take();
  ASSERT_TRUE(widgets::Click(kAKey));
  EXPECT_EQ(Take(), V{"novice gift"});
  ASSERT_TRUE(mChargeGift->mCallback);
  // Cancelled: nothing. Bought: the stage is 10000 and the list shows it.
  Task().NoviceStage = 10000;
  // The stage is already 10000 for both calls, so only the flag differs. The button still being
  // active after false shows that a cancelled purchase does not rebuild the list.
  mChargeGift->mCallback(GLOBAL::Params{false});
  EXPECT_TRUE(Active(Wnd().mAKeyToGetBtn));
  mChargeGift->mCallback(GLOBAL::Params{true});
  EXPECT_FALSE(Active(Wnd().mAKeyToGetBtn));
  // A stage of 10000 lies above every id, so all rows read as claimed and full, in id order,
  // although no id was added to the list.
  EXPECT_EQ(Rows(), (V{"1:C 10/10", "2:C 3/3", "3:C 50/50", "4:C 20/20"}));
  // With every task finished the one-key command does nothing.
  Ctl().OnAKeyToGet();
  EXPECT_EQ(Take(), V{});
}

TEST_F(NoviceTaskTest, AMovingRefreshPlaysDataChange) {
  Ctl().ShowWnd(nullptr);
  ASSERT_NE(Wnd().mWndAniCon.Get(), nullptr);
  // The state is checked beforehand, or the later match would prove nothing if opening had already
  // played the same animation.
  EXPECT_NE(Wnd().mWndAniCon->GetCurrentStateName(), NoviceTaskWnd::ANI_DATA_CHANGE);
  Ctl().RefreshTaskDatas(true);
  EXPECT_EQ(Wnd().mWndAniCon->GetCurrentStateName(), NoviceTaskWnd::ANI_DATA_CHANGE);
  // A hidden window ignores refreshes.
  Ctl().HideWnd();
  Task().NoviceStage = 2;
  Ctl().RefreshTaskDatas(false);
  EXPECT_FALSE(Wnd().isShow());
}

}  // namespace
}  // namespace taskstest
