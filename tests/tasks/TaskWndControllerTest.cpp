// The task window's controller against a scripted loopback web server and a recording task
// window: the sync on open, the sheets, the lists of both panels, claims one by one and all
// at once, the reply's bookings and popup, an error's re-sync, and go-to with the reopen.

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "SignInKit.h"
#include "player/PlayerDataJson.h"
#include "rewards/BoxTipsWndController.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_TaskConfig.h"
#include "tasks/TaskWnd.h"
#include "tasks/TaskWndController.h"
#include "windows/EGameMsg.h"

namespace signintest {
namespace {

// Action ids. Requests carry them as ActionId and replies repeat them as text in Action.
constexpr int kSync = 1012;
constexpr int kClaim = 1010;

// Stands in for the drawn window: it keeps the shown state the controller asks about and, while
// shown, stores a copy of each update message, so tests read what would have been drawn.
class RecTaskWnd : public TaskWnd {
 public:
  void Show() override {
    mStatus = WND_SHOW;
    mShowState = true;
    Calls().push_back("task shown");
  }
  void Hide() override {
    mStatus = WND_HIDE;
    mShowState = false;
    Calls().push_back("task hidden");
  }
  void Refresh(Message* msg) override {
    if (!isShow()) return;
    if (auto* m = dynamic_cast<TaskWndUpdateMsg*>(msg)) mSeen.push_back(*m);
  }
  std::vector<TaskWndUpdateMsg> mSeen;
};

// Writes the first two rewards in full and adds up the types and the amounts of the other four, so
// "0 0" means that slots 3 to 6 were empty. The position is cut to whole numbers.
class RecBoxTips : public BoxTipsWndController {
 public:
  void ShowWnd(int t1, std::int64_t n1, int t2, std::int64_t n2, int t3, std::int64_t n3, int t4, std::int64_t n4,
               int t5, std::int64_t n5, int t6, std::int64_t n6, engine::Vector3 pos, GLOBAL::Callback cb) override {
    Calls().push_back("tips " + std::to_string(t1) + "x" + std::to_string(n1) + " " + std::to_string(t2) + "x" +
                      std::to_string(n2) + " " + std::to_string(t3 + t4 + t5 + t6) + " " +
                      std::to_string(n3 + n4 + n5 + n6) + " at " + std::to_string(static_cast<int>(pos.x)) + "," +
                      std::to_string(static_cast<int>(pos.y)) + (cb ? " +callback" : ""));
  }
};

// Keeps the close callback instead of running it, so a test decides when the shop closes.
class KeepShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) override {
    Calls().push_back("Shop " + std::to_string(static_cast<int>(shopType)));
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};

// Builds a task or chest row, with stage used by main tasks and liveness by day tasks. For a
// chest, value is the liveness needed.
ZR_TaskConfig Row(int id, int type, int condition, std::int64_t value, int stage = 0, int liveness = 0,
                  int r1 = 0, std::int64_t n1 = 0, int r2 = 0, std::int64_t n2 = 0) {
  ZR_TaskConfig row;
  row.TaskID = id;
  row.TaskType = type;
  row.TaskConditionType = condition;
  row.TaskConditionValue = value;
  row.Stage = stage;
  row.Liveness = liveness;
  row.Reward1ItemType = r1;
  row.Reward1ItemNum = n1;
  row.Reward2ItemType = r2;
  row.Reward2ItemNum = n2;
  row.Desc = "task " + std::to_string(id);
  return row;
}

class TaskCtlTest : public SignInTest {
 protected:
  void SetUp() override {
    SignInTest::SetUp();
    // This row becomes the whole constants table, so it has to carry the time zone as well as the
    // seven days for which main tasks are offered.
    ZR_ConstantConfig constants;
    constants.ID = 1;
    constants.TimeZone = kZone;
    constants.MainTaskShowDay = 7;
    mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({constants});
    ZR_ConstantConfigManager::Instance().LoadTable();
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(
        {ZR_StringCfg{179, "", "R{0}"}, ZR_StringCfg{186, "", "locked 2"}, ZR_StringCfg{187, "", "locked later"}});
    ZR_StringCfgManager::Instance().LoadTable();
    std::vector<ZR_CannonLevelConfig> levels;
    // Condition 6 measures the cannon by these amounts: a task value of 5 gives a bar of 500, and
    // a player at level 7 stands at 700.
    for (int lv = 1; lv <= 10; ++lv) {
      ZR_CannonLevelConfig c;
      c.CannonLv = lv;
      c.Coin = 100 * lv;
      levels.push_back(c);
    }
    mTables[ZR_CannonLevelConfigManager::TABLE_NAME] = ZR_CannonLevelConfig::Schema().EncodeTable(levels);
    ZR_CannonLevelConfigManager::Instance().LoadTable();
    // Day tasks 1 to 3 (fish counts), chests 21 and 22 (day), 31 (week), main stages 1 and 2.
    PutTasks({Row(1, 1, 5, 100, 0, 20, 1, 500), Row(2, 1, 5, 50, 0, 10, 1, 300), Row(3, 1, 6, 5, 0, 5),
              Row(21, 2, 11, 20, 0, 0, 2, 5, 1, 100), Row(22, 2, 11, 60, 0, 0, 2, 9), Row(31, 3, 11, 100, 0, 0, 2, 50),
              Row(101, 4, 5, 50, 1, 0, 1, 100, 2, 1), Row(102, 4, 2, 1, 1, 0, 1, 200), Row(201, 4, 5, 10, 2, 0, 1, 1),
              Row(301, 4, 5, 10, 3, 0, 1, 1)});
    SetNow(2027, 3, 10);
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 8);
    mWnd = &TaskWnd::Install<RecTaskWnd>();
    TaskWndController::Install<TaskWndController>();
    BoxTipsWndController::Install<RecBoxTips>();
    mShopKeep = &ShopWndNewController::Install<KeepShop>();
  }
  // The encoded table is stored first and then loaded, so a call in the middle of a test replaces
  // all task rows.
  void PutTasks(const std::vector<ZR_TaskConfig>& rows) {
    mTables[ZR_TaskConfigManager::TABLE_NAME] = ZR_TaskConfig::Schema().EncodeTable(rows);
    ZR_TaskConfigManager::Instance().LoadTable();
  }
  TaskWndController& Ctl() { return TaskWndController::Instance(); }
  // Data is JSON text inside the JSON envelope, and null for an error code. Replies are queued,
  // one for each request, so a test that causes two requests must queue two in the order they are
  // sent.
  void Reply(int action, std::uint32_t code, const json& data) {
    json envelope = {{"ErrorCode", code},
                     {"Action", std::to_string(action)},
                     {"Message", ""},
                     {"Data", code == 0 ? json(data.dump()) : json(nullptr)}};
    std::lock_guard<std::mutex> lock(mMutex);
    mReplies.push_back(engine::testing::HttpTestResponse::Text(200, envelope.dump(), "application/json"));
  }
  void ReplySync(const TaskData_New& task) { Reply(kSync, 0, {{"TaskData", PlayerDataJson::Write(task)}}); }
  void ReplyClaim(const std::vector<int>& ids, const std::vector<RewardItemBase>& rewards) {
    json list = json::array();
    for (const RewardItemBase& r : rewards)
      list.push_back({{"ItemType", r.ItemType}, {"ItemNum", r.ItemNum}, {"BindFlag", r.BindFlag}});
    Reply(kClaim, 0, {{"TaskID", ids}, {"Rewards", list}});
  }
  // Parsing without exceptions yields a non-object for a body that is not JSON, and such requests
  // are skipped. The result keeps the order of the server's request list.
  std::vector<json> Sent(int action) const {
    std::vector<json> out;
    for (const auto& r : mServer.Requests()) {
      json body = json::parse(r.body, nullptr, false);
      if (body.is_object() && body.value("ActionId", -1) == action) out.push_back(body.value("Data", json()));
    }
    return out;
  }
  // Opens with the server answering the sync with the local record.
  void Open(int sheet = 1, int mainSheet = 0, GLOBAL::Callback cb = nullptr) {
    // The reply must be queued before ShowWnd, which sends the sync. A failed ASSERT below returns
    // from this helper only, not from the calling test, and then Calls is not cleared.
    ReplySync(Task());
    Ctl().ShowWnd(sheet, mainSheet, std::move(cb));
    ASSERT_TRUE(Answered());
    Calls().clear();
  }
  // Searches from the newest message back and gives null when none fits. The pointer leads into
  // mSeen, so another update may make it dangle; fetch it again after each command.
  const TaskWndUpdateMsg* Last(const std::function<bool(const TaskWndUpdateMsg&)>& pred) const {
    for (auto it = mWnd->mSeen.rbegin(); it != mWnd->mSeen.rend(); ++it)
      if (pred(*it)) return &*it;
    return nullptr;
  }
  // The latest day rows as "id:cur/max flags" (C claimable, G claimed).
  std::vector<std::string> DayRows() const {
    // A message may update other parts only, so the newest one that carries tasks is taken.
    // mTasksInfoNum says how many entries count.
    const TaskWndUpdateMsg* m = Last([](const TaskWndUpdateMsg& x) { return x.mDayTaskPanelUpdateMsg.updateTasks; });
    std::vector<std::string> out;
    if (!m) return out;
    const auto& part = m->mDayTaskPanelUpdateMsg;
    for (int k = 0; k < part.mTasksInfoNum; ++k) {
      const auto& i = part.mTasksInfos[static_cast<std::size_t>(k)];
      out.push_back(std::to_string(i.mID) + ":" + std::to_string(i.mCurBarParma) + "/" +
                    std::to_string(i.mMaxBarParma) + (i.mCanGetFlag ? "C" : "") + (i.mGettedFlag ? "G" : ""));
    }
    return out;
  }
  std::vector<std::string> MainRows() const {
    const TaskWndUpdateMsg* m = Last([](const TaskWndUpdateMsg& x) { return x.mMainTaskPanelUpdateMsg.updateTasks; });
    std::vector<std::string> out;
    if (!m) return out;
    const auto& part = m->mMainTaskPanelUpdateMsg;
    for (int k = 0; k < part.mTasksInfoNum; ++k) {
      const auto& i = part.mTasksInfos[static_cast<std::size_t>(k)];
      out.push_back(std::to_string(i.mID) + ":" + std::to_string(i.mCurBarParma) + "/" +
                    std::to_string(i.mMaxBarParma) + (i.mCanGetFlag ? "C" : "") + (i.mGettedFlag ? "G" : "") +
                    (i.mLockedFlag ? "L" : ""));
    }
    return out;
  }
  // Null until a message with a main sheet has arrived; as with Last, the pointer is good until
  // the next update.
  const TaskWndUpdateMsg::MainTaskPanelUpdateMsg* MainSheet() const {
    const TaskWndUpdateMsg* m = Last([](const TaskWndUpdateMsg& x) { return x.mMainTaskPanelUpdateMsg.updateSheet; });
    return m ? &m->mMainTaskPanelUpdateMsg : nullptr;
  }
  // Takes the path of a button press: arg1 carries a task id or a sheet number, arg3 the position
  // of a clicked chest.
  void Command(int cmd, int arg1 = 0, std::any arg3 = {}) {
    Message m;
    m.major = static_cast<int>(EGameMsg::TaskWnd);
    m.cmd = cmd;
    m.arg1 = arg1;
    m.arg3 = std::move(arg3);
    Ctl().HandleMessage(&m);
  }
  // The rewards popups shown.
  static Strings Rewards() {
    Strings out;
    for (const std::string& c : Calls())
      if (c.rfind("Rewards", 0) == 0) out.push_back(c);
    return out;
  }
  RecTaskWnd* mWnd = nullptr;
  KeepShop* mShopKeep = nullptr;
};

TEST_F(TaskCtlTest, OpenSyncsAndListsTheDayRowsClaimableOpenThenClaimed) {
  // The server's record differs from the local one, so the fish count and the claimed mark below
  // can come only from the reply.
  TaskData_New server;
  server.lDayAccFish = 60;
  server.DayGettedIDs = {2};
  server.lDayLiveness = 25;
  server.lWeekLiveness = 40;
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 7;  // condition 6's bar: 700 of 500
  ReplySync(server);
  Ctl().ShowWnd(1, 0, nullptr);
  EXPECT_EQ(Calls(), (Strings{"sound open2", "task hidden", "task shown"}));
  EXPECT_TRUE(Waiting());
  ASSERT_TRUE(Answered());
  ASSERT_EQ(Sent(kSync).size(), 1u);
  EXPECT_EQ(Task().lDayAccFish, 60);
  // Bars stop at their maximum: 60 fish read 50/50 for task 2, and the cannon's 700 reads 500/500
  // for task 3. Task 2 is claimed and sinks to the end.
  EXPECT_EQ(DayRows(), (Strings{"1:60/100", "3:500/500", "2:50/50G"}));
  const TaskWndUpdateMsg* day =
      Last([](const TaskWndUpdateMsg& x) { return x.mDayTaskPanelUpdateMsg.updateDayChests; });
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->mDayTaskPanelUpdateMsg.mChestsInfoNum, 2);
  // The largest need among the chests, 60 for the day and 100 for the week, sets each bar's
  // length. At 25 the chest needing 20 can be claimed.
  EXPECT_EQ(day->mDayTaskPanelUpdateMsg.mMaxLiveness, 60);
  EXPECT_EQ(day->mDayTaskPanelUpdateMsg.mCurLiveNess, 25);
  EXPECT_TRUE(day->mDayTaskPanelUpdateMsg.mChestsInfos[0].CanGetFlag);
  const TaskWndUpdateMsg* week =
      Last([](const TaskWndUpdateMsg& x) { return x.mDayTaskPanelUpdateMsg.updateWeekChests; });
  ASSERT_NE(week, nullptr);
  EXPECT_EQ(week->mDayTaskPanelUpdateMsg.mCurLiveNess, 40);
  EXPECT_EQ(week->mDayTaskPanelUpdateMsg.mMaxLiveness, 100);
  const TaskWndUpdateMsg* rows = Last([](const TaskWndUpdateMsg& x) { return x.mDayTaskPanelUpdateMsg.updateTasks; });
  EXPECT_TRUE(rows->mDayTaskPanelUpdateMsg.mPosReset);
  EXPECT_EQ(rows->mDayTaskPanelUpdateMsg.mTasksInfos[0].mItem1Num, "X20");
  EXPECT_EQ(rows->mDayTaskPanelUpdateMsg.mTasksInfos[0].mItem2ID, 1);
  EXPECT_EQ(rows->mDayTaskPanelUpdateMsg.mTasksInfos[1].mItem2ID, 0);  // task 3 has no reward
  EXPECT_EQ(rows->mDayTaskPanelUpdateMsg.mTasksInfos[1].mIcon, "TaskIcon_3");
  const TaskWndUpdateMsg* red = Last([](const TaskWndUpdateMsg& x) { return x.updateSheetRedPoint; });
  ASSERT_NE(red, nullptr);
  // None of the day rows above is claimable, so it is chest 21 that lights sheet 1.
  EXPECT_TRUE(red->mSheet1RedPoint);
  EXPECT_FALSE(red->mSheet2RedPoint);
  EXPECT_TRUE(TaskWndController::IsDayTaskCanGet());
}

TEST_F(TaskCtlTest, ASyncFailureShowsTheLocalRecord) {
  Task().lDayAccFish = 100;
  Reply(kSync, 2000000001, nullptr);
  Ctl().ShowWnd(1, 0, nullptr);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(DayRows(), (Strings{"1:100/100C", "2:50/50C", "3:100/500"}));
}

TEST_F(TaskCtlTest, ClaimAllSendsEveryClaimableIdInTableOrderAndMergesTheGold) {
  // 100 fish complete tasks 1 and 2, and a liveness of 20 reaches chest 21 but not chest 22, which
  // needs 60.
  Task().lDayAccFish = 100;
  Task().lDayLiveness = 20;
  Open();
  ReplyClaim({1, 2, 21}, {{1, 500, false}, {1, 300, false}, {2, 5, false}, {1, 100, true}});
  Command(TaskWnd::BUTTON_DAYTASK_FASTGET);
  ASSERT_TRUE(Answered());
  ASSERT_EQ(Sent(kClaim).size(), 1u);
  EXPECT_EQ(Sent(kClaim)[0]["TaskID"], json::array({1, 2, 21}));
  EXPECT_EQ(Task().DayGettedIDs, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Task().DayLivenessGettedIDs, (std::vector<std::int32_t>{21}));
  // Liveness grows by 20 + 10 for the two day tasks, from 20 to 50 for the day and from 0 to 30
  // for the week. Gold is 500 + 300 + 100 = 900, with the entry that has BindFlag set included.
  EXPECT_EQ(Task().lDayLiveness, 50);
  EXPECT_EQ(Task().lWeekLiveness, 30);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 900);
  // Gold summed at its first place; the liveness of both day tasks summed after.
  EXPECT_EQ(Rewards(), (Strings{"Rewards 1x900 2x5 300000x30"}));
  EXPECT_EQ(DayRows(), (Strings{"3:100/500", "1:100/100G", "2:50/50G"}));
  // Nothing left: the panel is redrawn, nothing sent.
  Command(TaskWnd::BUTTON_DAYTASK_FASTGET);
  EXPECT_EQ(Sent(kClaim).size(), 1u);
}

TEST_F(TaskCtlTest, AnErrorReplyResyncsAndRedrawsWithoutAPopup) {
  Task().lDayAccFish = 100;
  Open();
  Reply(kClaim, 2000003001, nullptr);
  TaskData_New server;
  server.lDayAccFish = 100;
  server.DayGettedIDs = {1};
  ReplySync(server);
  Command(TaskWnd::BUTTON_DAYTASK_ITEM_GET, 1);
  // Two syncs are expected, one from opening and one after the error. Waiting for the cover to go
  // could by itself end between the claim's reply and the second sync.
  ASSERT_TRUE(RunUntil([this] { return Sent(kSync).size() == 2 && !Waiting(); }));
  EXPECT_TRUE(Rewards().empty());
  EXPECT_EQ(Task().DayGettedIDs, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(DayRows(), (Strings{"2:50/50C", "3:100/500", "1:100/100G"}));
}

TEST_F(TaskCtlTest, ClaimingOneThatIsNotClaimableRedrawsAndAMissingRowIsLogged) {
  Open();
  const std::size_t seen = mWnd->mSeen.size();
  Command(TaskWnd::BUTTON_DAYTASK_ITEM_GET, 1);
  EXPECT_GT(mWnd->mSeen.size(), seen);
  // A redraw after a refused claim keeps the list's position, unlike the one on opening.
  EXPECT_FALSE(mWnd->mSeen.back().mDayTaskPanelUpdateMsg.mPosReset);
  Command(TaskWnd::BUTTON_DAYTASK_ITEM_GET, 999);
  EXPECT_TRUE(Sent(kClaim).empty());
  EXPECT_FALSE(Waiting());
}

TEST_F(TaskCtlTest, ChestClickClaimsWhenReachedElseShowsItsContents) {
  Open();
  Command(TaskWnd::BUTTON_DAYTASK_CHESTITEM, 21, engine::Vector3{300, 200, 0});
  EXPECT_EQ(Calls(), (Strings{"tips 2x5 1x100 0 0 at 300,200"}));
  EXPECT_TRUE(Rewards().empty());
  EXPECT_TRUE(Sent(kClaim).empty());
  Task().lDayLiveness = 20;
  ReplyClaim({21}, {{2, 5, false}});
  Command(TaskWnd::BUTTON_DAYTASK_CHESTITEM, 21, engine::Vector3{300, 200, 0});
  ASSERT_TRUE(Answered());
  ASSERT_EQ(Sent(kClaim).size(), 1u);
  EXPECT_EQ(Sent(kClaim)[0]["TaskID"], json::array({21}));
  EXPECT_EQ(Task().DayLivenessGettedIDs, (std::vector<std::int32_t>{21}));
}

TEST_F(TaskCtlTest, LastTaskOfStageOneRollsOverSeenFromSheetsOneAndThree) {
  for (int viewed : {1, 3}) {
    SCOPED_TRACE(viewed);
    Task() = TaskData_New{};
    // Task 102 is already claimed, so claiming 101 finishes the first stage. The counters start
    // above 0 to make their clearing visible, and lAccCoin keeps its two entries, both set to 0.
    Task().lAccFish = 60;
    Task().lSignin = 1;
    Task().MainGettedIDs = {102};
    Task().lAccCoin = {5, 6};
    Task().iBuyMonthCardTimes = 2;
    Open(2, viewed);
    ASSERT_NE(MainSheet(), nullptr);
    EXPECT_EQ(MainSheet()->mSheet, viewed);
    // Stage counts finished stages from 0, so the open sheet is Stage + 1: 1 before the claim and
    // 2 after it.
    EXPECT_EQ(MainSheet()->mOpenedSheed, 1);
    if (viewed == 1) {
      EXPECT_EQ(MainRows(), (Strings{"101:50/50C", "102:1/1G"}));
    } else {
      // A locked sheet hides the real bar, 0/10 for task 301, behind 0/1 and replaces the
      // description.
      EXPECT_EQ(MainRows(), (Strings{"301:0/1L"}));
      EXPECT_EQ(mWnd->mSeen.back().mMainTaskPanelUpdateMsg.mTasksInfos[0].mDesc, "locked later");
    }
    ReplyClaim({101}, {{1, 100, false}});
    Command(TaskWnd::BUTTON_MAINTASK_ITEM_GET, 101);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Task().Stage, 1);
    EXPECT_EQ(Task().lAccFish, 0);
    EXPECT_EQ(Task().lSignin, 0);
    EXPECT_EQ(Task().lAccCoin, (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(Task().iBuyMonthCardTimes, 0);
    // A player looking at the finished sheet is carried on to sheet 2, while one looking at sheet
    // 3 stays there.
    EXPECT_EQ(Ctl().mMainTaskSheet, viewed == 1 ? 2 : 3);
    EXPECT_EQ(MainSheet()->mSheet, viewed == 1 ? 2 : 3);
    EXPECT_EQ(MainSheet()->mOpenedSheed, 2);
    if (viewed == 1) EXPECT_EQ(MainRows(), (Strings{"201:0/10"}));
    Ctl().HideWnd();
  }
}

TEST_F(TaskCtlTest, StageFiveWithNoStageSheetShowsSheetFourAndOpenedSix) {
  Task().Stage = 5;
  Open(2, 0);
  ASSERT_NE(MainSheet(), nullptr);
  // The sheet shown is limited to 4, while the opened number is not and reads 5 + 1 = 6.
  EXPECT_EQ(MainSheet()->mSheet, 4);
  EXPECT_EQ(MainSheet()->mOpenedSheed, 6);
  // Stage sheet 3 is done: every row full and claimed; the same sheet again does nothing.
  Command(TaskWnd::BUTTON_MAINTASK_SHEET, 3);
  // Task 301 reads full and claimed although the test put no progress or claim into the record:
  // lying below the current stage is enough.
  EXPECT_EQ(MainRows(), (Strings{"301:10/10G"}));
  const std::size_t seen = mWnd->mSeen.size();
  Command(TaskWnd::BUTTON_MAINTASK_SHEET, 3);
  EXPECT_EQ(mWnd->mSeen.size(), seen);
  const TaskWndUpdateMsg* base =
      Last([](const TaskWndUpdateMsg& x) { return x.mMainTaskPanelUpdateMsg.updateBaseInfo; });
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->mMainTaskPanelUpdateMsg.mPriceValue, "R" + base->mMainTaskPanelUpdateMsg.mTotalNum);
}

// A stage from the server at the end of its range: both sheets open on the last stage sheet, and
// a claim reply naming a main task rolls over without going past the limit.
TEST_F(TaskCtlTest, AStageAtItsLimitOpensBothSheetsAndTakesAClaimReply) {
  // Stage + 1 would overflow at this value, so both the opened number and the rollover must stop
  // at the limit.
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    int stage, sheet, opened;
  } cases[] = {{5, 4, 6}, {kMax, 4, kMax}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Task() = TaskData_New{};
    Task().Stage = c.stage;
    Task().lDayAccFish = 100;
    Task().lAccFish = 60;
    Open(1, 0);
    EXPECT_EQ(DayRows(), (Strings{"1:100/100C", "2:50/50C", "3:100/500"}));
    Command(TaskWnd::BUTTON_SHEET, 2);
    ASSERT_NE(MainSheet(), nullptr);
    EXPECT_EQ(MainSheet()->mSheet, c.sheet);
    EXPECT_EQ(MainSheet()->mOpenedSheed, c.opened);
    // The server grants the day task and, with it, a main task of no stage left.
    Command(TaskWnd::BUTTON_SHEET, 1);
    // The reply names 101 although the request claims task 1: bookings follow the ids in the
    // reply.
    ReplyClaim({1, 101}, {{1, 500, false}});
    Command(TaskWnd::BUTTON_DAYTASK_ITEM_GET, 1);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Task().MainGettedIDs, (std::vector<std::int32_t>{101}));
    // From 5 the stage becomes 6 and the opened number further down 7; at the limit both stay. The
    // fish counter is cleared either way.
    EXPECT_EQ(Task().Stage, c.stage == kMax ? kMax : c.stage + 1);
    EXPECT_EQ(Task().lAccFish, 0);
    Command(TaskWnd::BUTTON_SHEET, 2);
    ASSERT_NE(MainSheet(), nullptr);
    EXPECT_EQ(MainSheet()->mSheet, 4);
    EXPECT_EQ(MainSheet()->mOpenedSheed, c.stage == kMax ? kMax : c.stage + 2);
    Ctl().HideWnd();
  }
}

TEST_F(TaskCtlTest, AfterTheMainTaskDaysSheetTwoIsRefused) {
  // Whole 24-hour days since registration decide here, not calendar days: noon to noon is exactly
  // 7 and refuses sheet 2, while registering one minute later leaves less than 7 and offers it.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3);  // exactly 7 days
  Open(2, 1);
  EXPECT_EQ(Ctl().mCurSheet, 1);
  const TaskWndUpdateMsg* sheet = Last([](const TaskWndUpdateMsg& x) { return x.updateSheet; });
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->mSheet, 1);
  EXPECT_FALSE(sheet->mMainTaskShowFlag);
  Command(TaskWnd::BUTTON_SHEET, 2);
  EXPECT_EQ(Ctl().mCurSheet, 1);
  EXPECT_EQ(MainSheet(), nullptr);
  // A day less: offered.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3, 12, 1);
  Open(2, 1);
  EXPECT_EQ(Ctl().mCurSheet, 2);
}

TEST_F(TaskCtlTest, GoToTheShopHidesAndItsCloseReopensOnTheSameSheets) {
  // Condition 7 sends go-to to the shop, so task 1 is given it here.
  PutTasks({Row(1, 1, 7, 1, 0, 5), Row(101, 4, 5, 50, 1)});
  int closed = 0;
  Open(2, 1, [&](const GLOBAL::Params&) { ++closed; });
  Command(TaskWnd::BUTTON_DAYTASK_ITEM_GOTO, 1);
  EXPECT_EQ(Calls(), (Strings{"Shop 3", "task hidden"}));
  ASSERT_TRUE(mShopKeep->mCallback);
  // Reopening syncs again, so its answer is queued before the shop's callback runs.
  ReplySync(Task());
  GLOBAL::Callback back = mShopKeep->mCallback;
  back(GLOBAL::Params{});
  EXPECT_TRUE(mWnd->isShow());
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Ctl().mCurSheet, 2);
  EXPECT_EQ(Ctl().mMainTaskSheet, 1);
  EXPECT_EQ(Sent(kSync).size(), 2u);
  // The opener's callback came back with it.
  Calls().clear();
  Command(TaskWnd::BUTTON_START_CLOSE);
  // One run in total: hiding for the shop must not use up the opener's callback.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(mWnd->isShow());
}

}  // namespace
}  // namespace signintest
