// The window of where cost items come from, by clicks on its shipped layout: the rows of the
// table (prebuilt and cloned), the done mark, the scroll allowance, and where each button
// leads (the mall exchange, a ground, the seven-day sign-in and back).

#include <gtest/gtest.h>

#include <memory>

#include "RewardsKit.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SystemTipsWnd.h"
#include "rewards/SourceOfCostWnd.h"
#include "rewards/SourceOfCostWndController.h"
#include "room/RoomPlayPhase.h"
#include "shop/ExchangeWndController.h"
#include "tables/TableParser.h"
#include "tables/ZR_SourceOfCostConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_TaskConfig.h"
#include "tasks/SignIn7DayWndController.h"
#include "tasks/TaskWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace rewardstest {
namespace {

// The log lives in a function-local static, so the four recorders below write to one list without
// holding a reference to the fixture. It outlives each test, which is why SetUp clears it.
Strings& Calls() {
  static Strings calls;
  return calls;
}

class RecExchange : public ExchangeWndController {
 public:
  // Logs the sheet as its enum number and opens nothing, so "exchange 1" stands for the sheet with
  // value 1.
  void ShowWnd(ExchangeWnd::SheetType sheet) override {
    Calls().push_back("exchange " + std::to_string(static_cast<int>(sheet)));
  }
};

class RecSignIn : public SignIn7DayWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    // The suffix is worked out before the move on the next line, because a moved-from callback no
    // longer tells whether one was passed.
    Calls().push_back(std::string("signin") + (callback ? "+callback" : ""));
    mCallback = std::move(callback);
  }
  // Held so a test can play the end of the sign-in by calling it by hand.
  GLOBAL::Callback mCallback;
};

class RecTask : public TaskWndController {
 public:
  // Logs the target and whether a callback came with it; the callback is not run, so no ground
  // change follows.
  void GotoGround(int groundID, GLOBAL::Callback callback) override {
    Calls().push_back("ground " + std::to_string(groundID) + (callback ? "+callback" : ""));
  }
};

class RecTips : public SystemTipsWndController {
 public:
  void ShowCenterWordTips(float showTime, const std::string& content) override {
    // The cast cuts the fraction of the show time, so 2.0 is logged as "2".
    Calls().push_back("tips " + std::to_string(static_cast<int>(showTime)) + " " + content);
  }
};

// These paths start at the window's root object and serve both Shows and widgets::Click.
constexpr const char* CLOSE = "SourceOfCostWnd/CloseBtn";
constexpr const char* EXCHANGE = "SourceOfCostWnd/AniObj/DownBg/ExchangeBtn";
constexpr const char* LIST = "SourceOfCostWnd/ScrollViewObj";

class SourceOfCostTest : public RewardsTest {
 protected:
  void SetUp() override {
    // The base runs first because mRoot, used by the copy below, belongs to it and is not set
    // here.
    RewardsTest::SetUp();
    // The tests run on the shipped prefab, so a renamed or moved object in the layout shows up as
    // a failure here. Overwriting keeps the copy from failing when the file is already in place.
    fs::copy(fs::path(FISH_SOURCE_DIR) / "assets/builtin/Windows/SourceOfCostWnd.prefab",
             mRoot / "builtin/Windows/SourceOfCostWnd.prefab", fs::copy_options::overwrite_existing);
    Calls().clear();
    // The recorders take the places of the windows the goto buttons lead to, while the tested
    // window and its controller are installed as themselves.
    ExchangeWndController::Install<RecExchange>();
    mSignIn = &SignIn7DayWndController::Install<RecSignIn>();
    TaskWndController::Install<RecTask>();
    SystemTipsWndController::Install<RecTips>();
    SourceOfCostWnd::Install<SourceOfCostWnd>();
    SourceOfCostWndController::Install<SourceOfCostWndController>();
    Put<ZR_StringCfg, ZR_StringCfgManager>({{.ID = 2900, .Content_MW = "You have"},
                                            {.ID = 2901, .Content_MW = "Exchange"},
                                            {.ID = 2902, .Content_MW = "Done"},
                                            {.ID = 2903, .Content_MW = "Already here"}});
    // The player data must exist before the item count is written. Item 3 is the cost item whose
    // number the window shows.
    PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
    PlayerDataGLOBAL::SetItemNum(3, 1234);
    // Ground 0 differs from the ground 2 the rows lead to, so a ground row leads away unless a
    // test sets another ground.
    RoomPlayPhase::Instance().mGroundID = 0;
  }
  void TearDown() override {
    // The pointer is static and would otherwise carry this test's items into the next one.
    PlayerDataGLOBAL::mPlayerData.reset();
    RewardsTest::TearDown();
  }
  template <class Row, class Manager>
  void Put(const std::vector<Row>& rows) {
    // The rows are encoded under the manager's table name and loaded at once. A second Put in the
    // same test therefore replaces the earlier rows, which the tests use to show a changed table.
    mTables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    Manager::Instance().LoadTable();
  }
  // n rows: ids 1 ... n, ground 2 for odd ids, the sign-in for even ones.
  void Rows(int n, int finishedType = 0) {
    std::vector<ZR_SourceOfCostConfig> rows;
    // With n = 2 this gives "way 1" to ground 2 and "way 2" to the sign-in; with n = 0 an empty
    // table is loaded.
    for (int id = 1; id <= n; ++id)
      rows.push_back({.ID = id,
                      .Content = "way " + std::to_string(id),
                      .GotoBtnWord = "Go " + std::to_string(id),
                      .GotoType = id % 2 ? 2 : 1,
                      .GotoTypeParam = id % 2 ? 2 : 0,
                      .FinishedType = finishedType});
    Put<ZR_SourceOfCostConfig, ZR_SourceOfCostConfigManager>(rows);
  }
  SourceOfCostWnd& Wnd() { return SourceOfCostWnd::Instance(); }
  SourceOfCostWndController& Ctl() { return SourceOfCostWndController::Instance(); }
  // Opens without a callback, lets a second pass for the opening to end, then empties both logs so
  // that a test sees just what its own clicks cause.
  void Open() {
    Ctl().ShowWnd(nullptr);
    StepFor(1);
    ASSERT_TRUE(Wnd().isOpened());
    mSound->mSounds.clear();
    Calls().clear();
  }
  // The shown rows as "content|goto label" or "content|done".
  Strings Listed() {
    Strings out;
    for (const auto& row : Wnd().mScrollItems) {
      // Surplus rows stay in the list but inactive, so they have to be skipped here.
      if (!row->mGo->GetActiveSelf()) continue;
      out.push_back(row->mContent->GetText() + "|" +
                    (row->mGettedFlag->GetActiveSelf() ? std::string("done") : row->mGotoBtnLabel->GetText()));
    }
    return out;
  }
  static void ClickObject(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    // Clones are reached by pointer instead of by path, so the click is made at the object's own
    // place on the screen.
    std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*go);
    ASSERT_TRUE(at.has_value());
    widgets::UIPointer::Press(*at);
    widgets::UIPointer::Release();
  }
  // The row counts from zero, so ClickGoto(0) presses the button of id 1; at() throws when there
  // is no such row.
  void ClickGoto(std::size_t row) { ClickObject(Wnd().mScrollItems.at(row)->mGotoBtn.Get()); }
  RecSignIn* mSignIn = nullptr;
};

TEST_F(SourceOfCostTest, AnEmptyTableShowsOnlyTheCountAndButtons) {
  Rows(0);
  Open();
  EXPECT_EQ(mSound->mSounds, Strings{});
  EXPECT_FALSE(Shows(LIST));
  EXPECT_EQ(Wnd().mCurCost->GetText(), "[b]1234[/b]");
  EXPECT_TRUE(Shows(CLOSE));
  EXPECT_TRUE(Shows(EXCHANGE));
  ASSERT_TRUE(widgets::Click(EXCHANGE));
  // Leaving for the exchange closes this window, and does so without a close sound.
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Calls(), Strings{"exchange 1"});
  EXPECT_EQ(mSound->mSounds, Strings{});
}

TEST_F(SourceOfCostTest, FiveRowsCloneTheFifthAndScroll) {
  Rows(5);
  Ctl().ShowWnd(nullptr);
  // Checked before any frame passes: the open sound comes from ShowWnd itself.
  EXPECT_EQ(mSound->mSounds, Strings{"open2"});
  StepFor(1);
  ASSERT_TRUE(Shows(LIST));
  EXPECT_EQ(Listed(), (Strings{"way 1|Go 1", "way 2|Go 2", "way 3|Go 3", "way 4|Go 4", "way 5|Go 5"}));
  ASSERT_EQ(Wnd().mScrollItems.size(), 5u);
  const engine::Vector3 first = Wnd().mScrollItems[0]->mGo->GetLocalPosition();
  const engine::Vector3 fifth = Wnd().mScrollItems[4]->mGo->GetLocalPosition();
  EXPECT_FLOAT_EQ(fifth.x, first.x);
  // Rows lie 94 units apart going down, so the fifth sits 376 below the first.
  EXPECT_FLOAT_EQ(fifth.y, first.y - 94 * 4);
  EXPECT_TRUE(Wnd().mScrollView->mDragEnabled);
  // The clone's button answers with its own row.
  Calls().clear();
  // Id 5 is odd, so its row leads to ground 2. The handler is called directly with the clone's id,
  // which would give another answer if the clone had kept the id of the row it was copied from.
  Wnd().OnClickGoto(Wnd().mScrollItems[4]->mID);
  EXPECT_EQ(Calls(), Strings{"ground 2"});
  // Shown again with three rows: the surplus hides and the list no longer scrolls.
  Rows(3);
  Ctl().ShowWnd(nullptr);
  StepFor(1);
  EXPECT_EQ(Listed(), (Strings{"way 1|Go 1", "way 2|Go 2", "way 3|Go 3"}));
  // The clones are kept for a later, longer table.
  EXPECT_EQ(Wnd().mScrollItems.size(), 5u);
  EXPECT_FALSE(Wnd().mScrollView->mDragEnabled);
  // A list that cannot be dragged must stand at its top, or its first rows could stay out of view.
  EXPECT_EQ(Wnd().mScrollViewPanel->GetClipOffset().y, 0);
}

TEST_F(SourceOfCostTest, AFinishedRowShowsTheDoneMark) {
  // Finished type 1 ties both rows to the novice tasks, so they change together.
  Rows(2, 1);
  // Novice tasks still open: rows not done.
  Put<ZR_TaskConfig, ZR_TaskConfigManager>({{.TaskID = 9, .TaskType = ZR_TaskConfigManager::TASKTYPE_NOVICE}});
  Open();
  EXPECT_EQ(Listed(), (Strings{"way 1|Go 1", "way 2|Go 2"}));
  // The stage is written straight into the player data, and the rows take it up in the Refresh
  // that follows.
  PlayerDataGLOBAL::mPlayerData->mTaskData.NoviceStage = ZR_TaskConfigManager::NOVICE_STAGE_FINISHED;
  Ctl().Refresh();
  EXPECT_EQ(Listed(), (Strings{"way 1|done", "way 2|done"}));
  EXPECT_FALSE(Wnd().mScrollItems[0]->mGotoBtn->GetActiveSelf());
  EXPECT_EQ(Panel::FindChildObj("Label", Wnd().mScrollItems[0]->mGettedFlag.Get(), false)
                ->GetComponent<widgets::UILabel>()
                ->GetText(),
            "Done");
}

TEST_F(SourceOfCostTest, AGroundRowForTheCurrentGroundTipsAndStays) {
  Rows(2);
  Open();
  // Set after the window has opened, which shows that the ground is compared at the click and not
  // when the rows are filled.
  RoomPlayPhase::Instance().mGroundID = 2;
  ClickGoto(0);
  EXPECT_EQ(Calls(), Strings{"tips 2 Already here"});
  EXPECT_TRUE(Wnd().isShow());
  Calls().clear();
  RoomPlayPhase::Instance().mGroundID = 3;
  ClickGoto(0);
  EXPECT_EQ(Calls(), Strings{"ground 2"});
  EXPECT_FALSE(Wnd().isShow());
}

// The opener counts how often the first callback runs. Going to the sign-in drops it, and the
// window that comes back has no callback, so its close plays a sound instead.
TEST_F(SourceOfCostTest, TheSignInDetourReopensWithoutTheFirstCallback) {
  Rows(2);
  int opener = 0;
  Ctl().ShowWnd([&opener](const GLOBAL::Params&) { ++opener; });
  StepFor(1);
  Calls().clear();
  mSound->mSounds.clear();
  // The second row has the even id 2 and so leads to the sign-in.
  ClickGoto(1);
  EXPECT_EQ(Calls(), Strings{"signin+callback"});
  EXPECT_FALSE(Wnd().isShow());
  ASSERT_TRUE(mSignIn->mCallback);
  // Stands for the player closing the sign-in; the window is back at once, before a frame passes.
  mSignIn->mCallback(GLOBAL::Params{});
  EXPECT_TRUE(Wnd().isShow());
  StepFor(1);
  // Removes the sounds of the reopening, leaving the close sound alone to be compared.
  mSound->mSounds.clear();
  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_EQ(opener, 0);
  EXPECT_EQ(mSound->mSounds, Strings{"close1"});
  // Opened with a callback, the close answers it without a sound.
  Ctl().ShowWnd([&opener](const GLOBAL::Params&) { ++opener; });
  StepFor(1);
  mSound->mSounds.clear();
  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_EQ(opener, 1);
  EXPECT_EQ(mSound->mSounds, Strings{});
}

TEST_F(SourceOfCostTest, UnknownRowsAndOtherTypes) {
  // Type 0 is neither the sign-in nor a ground, so the click ends in a message box and the window
  // stays open.
  Put<ZR_SourceOfCostConfig, ZR_SourceOfCostConfigManager>(
      {{.ID = 7, .Content = "elsewhere", .GotoBtnWord = "Go", .GotoType = 0}});
  Open();
  Ctl().OnScrollItemGoto(99);  // no such row: only logged
  EXPECT_EQ(Calls(), Strings{});
  EXPECT_TRUE(Wnd().isShow());
  ClickGoto(0);
  // The function-not-open box: its sound, then the box's own.
  ASSERT_FALSE(mSound->mSounds.empty());
  // Just the first sound is compared, since the box adds its own after it.
  EXPECT_EQ(mSound->mSounds.front(), "open6");
  EXPECT_TRUE(Wnd().isShow());
}

}  // namespace
}  // namespace rewardstest
