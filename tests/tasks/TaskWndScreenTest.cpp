// The task window by clicks on its shipped layout with a recording controller: the opening
// 0.3 s, the chests' places, the list rules, the stage tabs, the count-down, the week
// liveness and a chest click's screen position.

#include <gtest/gtest.h>

#include <cmath>

#include "SignInKit.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "fx/ZR_DragoneMat.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_TaskConfig.h"
#include "tasks/TaskWnd.h"
#include "tasks/TaskWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"
#include "windows/WindowManager.h"
#include "game/SceneMain.h"

namespace signintest {
namespace {

constexpr const char* DAY = "TaskWnd/AniObj/DayTaskPanel";
constexpr const char* MAIN = "TaskWnd/AniObj/MainTaskPanel";

// Stands in for the window's controller. Update messages go on to the real handler, so the window
// is filled as in play, while every other command is turned into a text entry and goes no further.
// A click therefore never changes the window through the controller, and a test can compare the
// whole log.
class RecTaskCtl : public TaskWndController {
 public:
  void HandleMessage(Message* msg) override {
    if (msg->cmd == Window::UPDATE_WND) {
      TaskWndController::HandleMessage(msg);
      return;
    }
    std::string note = "cmd " + std::to_string(msg->cmd) + " " + std::to_string(msg->arg1);
    // The pointer form of any_cast gives null when arg3 holds another type or nothing, so commands
    // without a position pass through here and get no " at". The position is kept apart because
    // the tests compare it as floats.
    if (const auto* p = std::any_cast<engine::Vector3>(&msg->arg3)) {
      mPos = *p;
      note += " at";
    }
    Calls().push_back(note);
  }
  engine::Vector3 mPos;
};

using Msg = TaskWndUpdateMsg;

// Drives the window by two routes: data goes in through Deliver as update messages, and clicks
// come out as entries in Calls(). One message object is reused for all deliveries, so a test fills
// the part it needs and raises that part's update flag again before each one.
class TaskWndScreenTest : public SignInTest {
 protected:
  void SetUp() override {
    SignInTest::SetUp();
    // The single table row asks for a value of 1 and the player's count is set to 5 below, so its
    // condition is met before any window opens.
    ZR_TaskConfig claimable;
    claimable.TaskID = 1;
    claimable.TaskType = 1;
    claimable.TaskConditionType = 5;
    claimable.TaskConditionValue = 1;
    mTables[ZR_TaskConfigManager::TABLE_NAME] = ZR_TaskConfig::Schema().EncodeTable({claimable});
    ZR_TaskConfigManager::Instance().LoadTable();
    SetNow(2027, 3, 10);
    Task().lDayAccFish = 5;  // task 1 can be claimed: the day claim-all button is lit
    mCtl = &TaskWndController::Install<RecTaskCtl>();
  }
  TaskWnd& W() { return TaskWnd::Instance(); }
  // The command is set on each call and the message is reset after handling, so nothing from one
  // delivery leaks into the next. References to a part of mMsg stay usable, since mMsg itself is a
  // member that lives as long as the test.
  void Deliver() {
    mMsg.cmd = Window::UPDATE_WND;
    mCtl->HandleMessage(&mMsg);
    mMsg.Reset();
  }
  // Opens the window and picks its sheet in the same frame, without waiting for the opening to
  // end. Tests that click anything held back by the opening must call Ready afterwards.
  void ShowSheet(int sheet, bool mainOffered = true) {
    W().Show();
    mMsg.Reset();
    mMsg.updateSheet = true;
    mMsg.mSheet = sheet;
    mMsg.mMainTaskShowFlag = mainOffered;
    Deliver();
  }
  // State 2 is the one in which the window accepts ordinary clicks. The log is cleared so that
  // later comparisons start from nothing.
  void Ready() {
    ASSERT_TRUE(RunUntil([this] { return W().mStatu == 2; }));
    Calls().clear();
  }
  // Builds n rows that cover the button states: row 0 can be claimed, row 1 is already claimed,
  // and the others are neither, so they offer the goto button. Ids start at 10 and progress is k
  // out of 4, so row 2 has id 12 and reads 2/4. With reset true the list is also asked to go back
  // to its top.
  void DayRows(int n, bool reset) {
    auto& part = mMsg.mDayTaskPanelUpdateMsg;
    part.mTasksInfos.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
      auto& i = part.mTasksInfos[static_cast<std::size_t>(k)];
      i.mID = 10 + k;
      i.mCurBarParma = k;
      i.mMaxBarParma = 4;
      i.mCanGetFlag = k == 0;
      i.mGettedFlag = k == 1;
      i.mItem2ID = k == 2 ? 0 : 5;  // the third row has no reward beside its liveness
    }
    part.mTasksInfoNum = n;
    part.updateTasks = true;
    part.mPosReset = reset;
    Deliver();
  }
  widgets::UIPanel* DayList() { return W().mDayTaskPanel.mList.mScrollViewPanel.Get(); }
  // Looks at the whole parent chain, so an object that is active itself still counts as not shown
  // when its panel is hidden. A missing path gives false as well.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    return go && go->GetActiveInHierarchy();
  }
  RecTaskCtl* mCtl = nullptr;
  Msg mMsg;
};

// Clicks the same row button before and after the opening, so the two results differ by window
// state alone. The claim-all button is clicked in between to show that it is not held back.
TEST_F(TaskWndScreenTest, OnlyTheDayClaimAllActsDuringTheOpeningThenRowsAndCloseDo) {
  ShowSheet(1);
  DayRows(1, true);
  const std::string get = std::string(DAY) + "/Right/Tasks/ScrollView/Grid/Item/GetBtn";
  ASSERT_TRUE(Shown(get)) << widgets::DumpTree();
  ASSERT_TRUE(Click(get));
  EXPECT_EQ(Calls(), Strings{});
  ASSERT_TRUE(Click(std::string(DAY) + "/Right/BtnOk"));
  EXPECT_EQ(Calls(), (Strings{"cmd 13 0"}));
  Ready();
  ASSERT_TRUE(Click(get));
  // 10 is the id DayRows gives its first row, so the command carries the task id and not the row
  // index.
  EXPECT_EQ(Calls(), (Strings{"cmd 11 10"}));
  Calls().clear();
  ASSERT_TRUE(Click("TaskWnd/AniObj/Sheet2Btn/Normal"));
  EXPECT_EQ(Calls(), (Strings{"cmd 3 2"}));
  EXPECT_EQ(W().mWndAniCon->GetCurrentStateName(), "SheetChange");
  Calls().clear();
  ASSERT_TRUE(Click("TaskWnd/AniObj/CloseBtn"));
  EXPECT_EQ(Calls(), (Strings{"cmd 12 0"}));
  EXPECT_EQ(W().mStatu, 4);
  // The first click has already moved the window to state 4, so a second one adds no command and
  // the log stays at one entry.
  ASSERT_TRUE(Click("TaskWnd/AniObj/CloseBtn"));
  EXPECT_EQ(Calls(), (Strings{"cmd 12 0"}));
}

TEST_F(TaskWndScreenTest, DayChestsSitByTheirThresholdsAndAChestClickGivesItsScreenPosition) {
  ShowSheet(1);
  Ready();
  auto& part = mMsg.mDayTaskPanelUpdateMsg;
  part.mChestsInfos.clear();
  // Places run linearly from x 181 for zero to 887 for the maximum of 150. A threshold of 60 gives
  // 181 + 706 * 60 / 150 = 463.4, and 150 lands on the right end. Uneven steps are used so that
  // evenly spaced chests would fail.
  const std::int64_t thresholds[4] = {20, 60, 100, 150};
  // The third value marks a chest as claimed and the fourth as claimable: chest 30 shows its open
  // picture, chest 31 is lit, and the last two are neither.
  for (int k = 0; k < 4; ++k) part.mChestsInfos.push_back({30 + k, thresholds[k], k == 0, k == 1});
  part.mChestsInfoNum = 4;
  part.mCurLiveNess = 75;
  part.mMaxLiveness = 150;
  part.updateDayChests = true;
  Deliver();
  const float expected[4] = {275.13f, 463.4f, 651.67f, 887.0f};
  for (int k = 0; k < 4; ++k) {
    const TaskWnd::ChestsInfo& c = W().mDayTaskPanel.mDayChestsInfos[static_cast<std::size_t>(k)];
    EXPECT_NEAR(c.mGo->GetLocalPosition().x, expected[k], 0.01f) << k;
    EXPECT_NEAR(c.mGo2->GetLocalPosition().x, expected[k], 0.01f) << k;
  }
  EXPECT_FLOAT_EQ(W().mDayTaskPanel.mDayChestsBar->GetValue(), 0.5f);
  const TaskWnd::ChestsInfo& claimed = W().mDayTaskPanel.mDayChestsInfos[0];
  EXPECT_TRUE(claimed.mOpen->GetActiveSelf());
  EXPECT_FALSE(claimed.mClose->GetActiveSelf());
  const TaskWnd::ChestsInfo& lit = W().mDayTaskPanel.mDayChestsInfos[1];
  EXPECT_TRUE(lit.mCanGetFlag->GetActiveSelf());
  // Sorting orders are counted from the window's depth times 100, so the chest's layers move
  // together with the window when its depth changes.
  const int d = W().depth() * 100;
  EXPECT_EQ(lit.mResetDepth[0]->GetSortingOrder(), d + 4);
  EXPECT_EQ(lit.mResetDepth[1]->GetSortingOrder(), d + 2);
  EXPECT_EQ(lit.mLiveNess->GetText(), "[b][i]60[-][-]");
  // A click sends the chest id and its place as the layer-2 window camera sees it.
  ASSERT_TRUE(Click(std::string(DAY) + "/Right/DayReward/UpPanel/Item2"));
  ASSERT_EQ(Calls(), (Strings{"cmd 9 32 at"}));
  engine::Camera* camera = WindowManager::Instance().WndCamera(2);
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 want = camera->WorldToScreenPoint(W().mDayTaskPanel.mDayChestsInfos[2].mGo2->GetPosition());
  EXPECT_FLOAT_EQ(mCtl->mPos.x, want.x);
  EXPECT_FLOAT_EQ(mCtl->mPos.y, want.y);
}

// A maximum of zero would make both the bar and the chest's place a division by zero. The bar must
// fall back to 0 although the liveness is 10, and the chest to 181, the left end of the bar.
TEST_F(TaskWndScreenTest, NoDayChestRowsGiveAnEmptyBarAndNoNaNPlaces) {
  ShowSheet(1);
  auto& part = mMsg.mDayTaskPanelUpdateMsg;
  part.mChestsInfos = {{30, 0, false, false}};
  part.mChestsInfoNum = 1;
  part.mCurLiveNess = 10;
  part.mMaxLiveness = 0;
  part.updateDayChests = true;
  Deliver();
  EXPECT_EQ(W().mDayTaskPanel.mDayChestsBar->GetValue(), 0.0f);
  const float x = W().mDayTaskPanel.mDayChestsInfos[0].mGo->GetLocalPosition().x;
  EXPECT_FALSE(std::isnan(x));
  EXPECT_EQ(x, 181.0f);
  // One row was sent, so the other three chest slots have to be hidden and not left with old
  // contents.
  for (int k = 1; k < 4; ++k) EXPECT_FALSE(W().mDayTaskPanel.mDayChestsInfos[static_cast<std::size_t>(k)].mGo->GetActiveSelf());
  part.mChestsInfoNum = 0;
  part.updateDayChests = true;
  Deliver();
  EXPECT_FALSE(W().mDayTaskPanel.mDayChestsInfos[0].mGo->GetActiveSelf());
}

// Walks the same list through 3, 4, 2 and 0 rows. The order matters: the later steps rely on the
// clones made by the earlier ones.
TEST_F(TaskWndScreenTest, ThreeRowsStayFixedFourScrollAndResetBringsThemBack) {
  ShowSheet(1);
  Ready();
  DayRows(3, false);
  widgets::UIPanel* list = DayList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->GetGameObject().GetActiveSelf());
  EXPECT_FALSE(W().mDayTaskPanel.mList.mUIScrollView->IsDragEnabled());
  // A reference to the window's own list, not a copy, so the size checks after later deliveries
  // see the current rows.
  const auto& rows = W().mDayTaskPanel.mList.mTasksInfos;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FLOAT_EQ(rows[1]->mGo->GetLocalPosition().y, rows[0]->mGo->GetLocalPosition().y - 96);
  EXPECT_TRUE(rows[0]->mGetBtn->GetActiveSelf());
  EXPECT_TRUE(rows[1]->mFinished->GetActiveSelf());
  EXPECT_TRUE(rows[2]->mGotoBtn->GetActiveSelf());
  EXPECT_EQ(rows[2]->mBarLabel->GetText(), "[b]2/4[-]");
  // A row without a second reward shows no empty slot for it.
  EXPECT_TRUE(rows[0]->mItem2->GetActiveSelf());
  EXPECT_FALSE(rows[2]->mItem2->GetActiveSelf());
  DayRows(4, true);
  EXPECT_TRUE(W().mDayTaskPanel.mList.mUIScrollView->IsDragEnabled());
  ASSERT_EQ(rows.size(), 4u);
  // Scrolled down, a refresh without reset leaves it; with reset it is back at the top.
  engine::GameObject& go = list->GetGameObject();
  // Panel and clip offset are moved by opposite amounts, +150 and -150, which keeps the visible
  // area in place while the rows move up, as a real scroll does. A reset has to bring back both.
  go.SetLocalPosition({0, 150, 0});
  list->SetClipOffset({0, -150});
  DayRows(4, false);
  EXPECT_EQ(go.GetLocalPosition().y, 150);
  DayRows(4, true);
  EXPECT_EQ(go.GetLocalPosition().y, 0);
  EXPECT_EQ(list->GetClipOffset().y, 0);
  // Fewer rows again: the clones are kept, the rest hidden.
  DayRows(2, true);
  EXPECT_EQ(rows.size(), 4u);
  EXPECT_FALSE(rows[2]->mGo->GetActiveSelf());
  // With no rows the list panel itself is hidden, not just its rows.
  DayRows(0, true);
  EXPECT_FALSE(go.GetActiveSelf());
}

// Two opened stages and the first selected give three kinds of tab: selected, opened but not
// selected, and not yet opened. Colour follows opened, while scale, collider and animation speed
// follow selected.
TEST_F(TaskWndScreenTest, StageTabsForOpenedTwoWithSheetOneSelected) {
  ShowSheet(2);
  auto& part = mMsg.mMainTaskPanelUpdateMsg;
  part.updateSheet = true;
  part.mSheet = 1;
  part.mOpenedSheed = 2;
  Deliver();
  auto& p = W().mMainTaskPanel;
  const engine::Color white{1, 1, 1, 1};
  const engine::Color grey{200.0f / 255, 200.0f / 255, 200.0f / 255, 1};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    const std::size_t i = static_cast<std::size_t>(k);
    ASSERT_TRUE(p.mSheetCartoonMats[i] && p.mSheetCartoonMats[i]->Mat);
    EXPECT_EQ(p.mSheetCartoonMats[i]->Mat->color, k < 2 ? white : grey);
    EXPECT_FLOAT_EQ(p.mSheetBtns[i]->GetLocalScale().x, k == 0 ? 1.2f : 1.0f);
    // The selected tab's collider is off, so it cannot be clicked again.
    EXPECT_EQ(p.mSheetBtnsCollider[i]->IsEnabled(), k != 0);
    EXPECT_DOUBLE_EQ(p.mSheetCartoons[i]->GetTimeScale(), k == 0 ? 1.0 : 0.3);
  }
  EXPECT_TRUE(p.mPointOpenFlags[0]->GetActiveSelf());
  EXPECT_FALSE(p.mPointOpenFlags[1]->GetActiveSelf());
  EXPECT_FALSE(p.mPointOpenFlags[2]->GetActiveSelf());
  EXPECT_TRUE(p.mSheetSelectedObj->GetActiveSelf());
  EXPECT_EQ(p.mSheetSelectedObj->GetLocalPosition().x, p.mSheetObjs[0]->GetLocalPosition().x);
  const int d = W().depth() * 100;
  EXPECT_EQ(p.mSheetCartoons[3]->GetSortingOrder(), d + 6);
  EXPECT_EQ(p.mResetDepth[2]->GetSortingOrder(), d + 7);
  // A tab click plays its animation before the command.
  Ready();
  ASSERT_TRUE(Click(std::string(MAIN) + "/Right/SheetPanel/AniObj/Sheet2/SheetBtn"));
  EXPECT_EQ(Calls(), (Strings{"cmd 4 2"}));
  EXPECT_EQ(W().mWndAniCon->GetCurrentStateName(), "MainTaskSheetChange");
}

TEST_F(TaskWndScreenTest, CountDownShowsDaysAndClockAndTheMainSheetHidesWhenNotOffered) {
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit, so a mix-up between days, hours, minutes and
  // seconds would show in the text.
  EXPECT_EQ(TaskWnd::MainTaskPanel::CountDownText(90061), "ရက္ 1 01:01:01");
  EXPECT_EQ(TaskWnd::MainTaskPanel::CountDownText(0), "ရက္ 0 00:00:00");
  ZR_ConstantConfig constants;
  constants.ID = 1;
  constants.TimeZone = kZone;
  constants.MainTaskShowDay = 7;
  mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({constants});
  ZR_ConstantConfigManager::Instance().LoadTable();
  // Time stamps are in milliseconds. The player registered 7 days less 90061 s ago, which leaves
  // exactly 90061 s of the 7 main-task days.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime =
      SceneMain::Instance()->ServerTimeStamp() - (7LL * 86400 - 90061) * 1000;
  ShowSheet(2);
  EXPECT_EQ(W().mMainTaskPanel.mShowCountDownTime->GetText(), "ရက္ 1 01:01:01");
  EXPECT_TRUE(Shown("TaskWnd/AniObj/Sheet2Btn"));
  // Once a real second it goes down by one.
  ASSERT_TRUE(RunUntil([this] { return W().mStatu == 2; }));
  // 61 frames of 1/60 s are about 1.017 s. Together with the 0.3 s opening that passes one whole
  // second but not two, so the count drops by exactly one.
  for (int k = 0; k < 61; ++k) engine::Engine::Tick(1.0 / 60);
  EXPECT_EQ(W().mMainTaskPanel.mShowCountDownLessSecond, 90060);
  // Past the main-task days: the day sheet, the main button hidden.
  ShowSheet(2, false);
  EXPECT_FALSE(Shown("TaskWnd/AniObj/Sheet2Btn"));
  // Sheet 2 was asked for, but with the main tasks not offered the window falls back to the day
  // sheet.
  EXPECT_TRUE(Shown(DAY));
  EXPECT_FALSE(Shown(MAIN));
}

// Week chests use the same message fields as the day chests, and the update flag decides which set
// is filled. Their labels carry an X before the number, which the day labels lack.
TEST_F(TaskWndScreenTest, WeekLivenessReadsX35AndWeekChestsShowTheirThresholds) {
  ShowSheet(1);
  auto& part = mMsg.mDayTaskPanelUpdateMsg;
  part.mChestsInfos = {{41, 100, false, false}, {42, 300, false, true}};
  part.mChestsInfoNum = 2;
  part.mCurLiveNess = 35;
  part.mMaxLiveness = 300;
  part.updateWeekChests = true;
  Deliver();
  EXPECT_EQ(W().mDayTaskPanel.mCurWeekLiveness->GetText(), "X35");
  EXPECT_NE(widgets::DumpTree().find("\"X35\""), std::string::npos);
  EXPECT_EQ(W().mDayTaskPanel.mWeekChestsInfos[0].mLiveNess->GetText(), "[b][i]X100[-][-]");
  EXPECT_TRUE(W().mDayTaskPanel.mWeekChestsInfos[1].mCanGetFlag->GetActiveSelf());
  EXPECT_TRUE(W().mDayTaskPanel.mWeekChestsInfos[0].mClose->GetActiveSelf());
}

}  // namespace
}  // namespace signintest
