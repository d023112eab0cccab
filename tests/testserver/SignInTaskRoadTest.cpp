// The client in the lobby against the test server: the first day of the seven-day sign-in
// claimed from the lobby's sign-in button, the month card bought through the payment page,
// and a finished day task claimed in the task window opened by the lobby's task button.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/SceneMain.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "tasks/SignIn7DayWnd.h"
#include "tasks/SignIn7DayWndController.h"
#include "tasks/TaskWnd.h"
#include "testserver/PaidRoadFixture.h"
#include "vip/MonthCardWnd.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

constexpr const char* kDevice = "999SIGNINTASKROAD";
constexpr const char* kSignInBtn = "MainWnd/CenterLeft/AniMove/MoveObj/SigninBtn";
constexpr const char* kCardBtn = "MainWnd/TopRight/AniMove/MoveObj/NoblegiftbagBtn";
constexpr const char* kTaskBtn = "MainWnd/CenterRight/AniMove/MoveObj/TaskBtn";
constexpr const char* kChooserOK = "ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn";
constexpr const char* kPayClose = "QX_WebViewCanvas/CashPayRoot/CloseBtn";
constexpr std::int64_t kDay = 86400000;

class SignInTaskRoadTest : public PaidRoadFixture {
 protected:
  SignInTaskRoadTest() : PaidRoadFixture("fishsignintaskroad", kDevice) {}
  // A copy of the server's record at this moment. Without an account it returns a default
  // PlayerData, so the comparisons fail instead of crashing.
  PlayerData Server() {
    auto account = mServer.Web().FindAccount(GLOBAL::GetMachineID());
    return account ? account->player : PlayerData{};
  }
  // Changes only the server's record. The client's copy stays as it was until it next takes data
  // from the server, which the task test uses as proof that it did.
  void EditServer(const std::function<void(PlayerData&)>& edit) {
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(),
                                          [&](testserver::WebApi::Account& a) { edit(a.player); }));
  }
};

TEST_F(SignInTaskRoadTest, DayOneOfTheSevenDaySignInIsClaimedFromTheLobby) {
  ToLobby();
  mServer.SnapshotSignInRules();
  // The account is new, so it stands on day 1 and the sign-in button leads to the seven-day
  // window.
  ASSERT_EQ(SignIn7DayWndController::CurDayNum(), 1);
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  ASSERT_TRUE(ClickWhenShown(kSignInBtn)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return SignIn7DayWnd::Instance().isOpened(); })) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("SignIn7DayWnd/AniObj/GetBtn")) << widgets::DumpTree();
  // The signed list was empty for this new account, so any entry shows that the claim has reached
  // the client's copy.
  ASSERT_TRUE(RunUntil([] { return !PlayerDataGLOBAL::mPlayerData->mRoleSevenDaySignIn.iDaySignedIDs.empty(); }))
      << widgets::DumpTree();
  Settle();
  // Day 1 of the shipped table: id 1, 1,000 gold.
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleSevenDaySignIn.iDaySignedIDs, std::vector<std::int32_t>({1}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + 1000);
  EXPECT_EQ(Server().mRoleSevenDaySignIn.iDaySignedIDs, std::vector<std::int32_t>({1}));
  // The window must show the day as claimed too, not only the data behind it.
  EXPECT_TRUE(SignIn7DayWnd::Instance().mGetted->GetActiveInHierarchy());
  for (const auto& r : mServer.Web().Log()) EXPECT_EQ(r.errorCode, 0u) << r.actionId << " " << r.data.dump();
}

TEST_F(SignInTaskRoadTest, TheMonthCardIsBoughtByTheTestCashOrder) {
  ToLobby();
  mServer.SnapshotSignInRules();
  ASSERT_TRUE(ClickWhenShown(kCardBtn)) << widgets::DumpTree();
  // Waits for the window's status to reach 2 before looking at its contents.
  ASSERT_TRUE(RunUntil([] { return MonthCardWnd::Instance().mStatu == 2; })) << widgets::DumpTree();
  EXPECT_TRUE(Shows("MonthCardWnd/AniObj/UnActivated"));
  ASSERT_TRUE(ClickWhenShown("MonthCardWnd/AniObj/BuyBtn")) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kChooserOK)) << widgets::DumpTree();
  // Two things must have happened: the server has recorded the order, and the payment page is up
  // with its close button.
  ASSERT_TRUE(RunUntil([&] { return !Orders().empty() && Shows(kPayClose); })) << widgets::DumpTree();
  EXPECT_EQ(Orders()[0].payType, 6);
  // Read before the payment, so it is a lower bound for the moment the card's 30 days start.
  const std::int64_t now = SceneMain::Instance()->ServerTimeStamp();
  // Stands in for the payment itself. It comes before the page is closed, so the order is already
  // paid when the client returns from the page.
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[0].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  // The reward window is the sign that the client has learned of the purchase; the checks below
  // rely on it.
  ASSERT_TRUE(RunUntil([&] { return RewardGettedWndController::Instance().mWindow->isShow(); }))
      << widgets::DumpTree();
  const PlayerData& client = *PlayerDataGLOBAL::mPlayerData;
  EXPECT_FALSE(PlayerDataGLOBAL::PSF_IsNewMonthCard(client.mRoleBaseData.ulStateFlag));
  // The validity must be 30 days from the purchase. Since that happens a little after now was
  // read, up to one minute more is accepted.
  EXPECT_GE(client.mRoleMonthCard.lValidTime, now + 30 * kDay);
  EXPECT_LT(client.mRoleMonthCard.lValidTime, now + 30 * kDay + 60000);
  EXPECT_FALSE(PlayerDataGLOBAL::PSF_IsNewMonthCard(Server().mRoleBaseData.ulStateFlag));
  // A looser bound than the client's: the server's record must hold a card of more than 29 days.
  EXPECT_GT(Server().mRoleMonthCard.lValidTime, now + 29 * kDay);
  EXPECT_TRUE(Shows("MonthCardWnd/AniObj/Activated"));
  EXPECT_EQ(MonthCardWnd::Instance().mLessDay->GetText(), "[i]30[-]");
}

TEST_F(SignInTaskRoadTest, AFinishedDayTaskIsClaimedInTheTaskWindow) {
  ToLobby();
  mServer.SnapshotSignInRules();
  // Task 102 of the shipped table: 50 fish today; the server's record says they were caught.
  EditServer([](PlayerData& p) { p.mTaskData.lDayAccFish = 60; });
  ASSERT_TRUE(ClickWhenShown(kTaskBtn)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return TaskWnd::Instance().mStatu == 2 && TaskWnd::Instance().mDayTaskPanel.mShowState; }))
      << widgets::DumpTree();
  // Only the server's record was set to 60, so seeing it here proves the client fetched its task
  // data.
  ASSERT_TRUE(RunUntil([] { return PlayerDataGLOBAL::mPlayerData->mTaskData.lDayAccFish == 60; }));
  Settle();
  // A reference to the live list, so the search after the claim sees the rows as they are then.
  const auto& rows = TaskWnd::Instance().mDayTaskPanel.mList.mTasksInfos;
  ASSERT_FALSE(rows.empty());
  // The finished task is listed first. The click path below depends on that, because "Item"
  // without a number is the first row.
  ASSERT_EQ(rows[0]->mID, 102) << widgets::DumpTree();
  ASSERT_TRUE(rows[0]->mGetBtn->GetActiveInHierarchy());
  // Kept to show later that the bar moved; the exact value does not matter.
  const float bar = TaskWnd::Instance().mDayTaskPanel.mDayChestsBar->GetValue();
  ASSERT_TRUE(ClickWhenShown("TaskWnd/AniObj/DayTaskPanel/Right/Tasks/ScrollView/Grid/Item/GetBtn"))
      << widgets::DumpTree();
  // Looks for the id in the client's claimed list, reading the player data anew on each frame.
  ASSERT_TRUE(RunUntil([] {
    const auto& ids = PlayerDataGLOBAL::mPlayerData->mTaskData.DayGettedIDs;
    return std::find(ids.begin(), ids.end(), 102) != ids.end();
  })) << widgets::DumpTree();
  Settle();
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mTaskData.lDayLiveness, 10);
  EXPECT_EQ(Server().mTaskData.DayGettedIDs, std::vector<std::int32_t>({102}));
  EXPECT_EQ(Server().mTaskData.lDayLiveness, 10);
  // The row shows as claimed (listed last) and the liveness bar moved.
  bool claimedShown = false;
  // Looks the row up by task id, because claiming moves it to another place in the list. Rows
  // whose object is inactive are passed over.
  for (const auto& r : rows)
    if (r->mID == 102 && r->mGo->GetActiveInHierarchy()) claimedShown = r->mFinished->GetActiveInHierarchy();
  EXPECT_TRUE(claimedShown) << widgets::DumpTree();
  EXPECT_GT(TaskWnd::Instance().mDayTaskPanel.mDayChestsBar->GetValue(), bar);
}

}  // namespace
}  // namespace testservertest
