// The seven-day sign-in by clicks on its shipped layout against a scripted loopback web
// server, with the server clock in a +06:30 zone: which day is claimable, the bar and the
// chests, the bar's animation, the hand-over to the monthly sign-in from day 8 on.

#include <gtest/gtest.h>

#include <cmath>

#include "SignInKit.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "engine/Engine.h"
#include "tasks/SignIn7DayWnd.h"
#include "tasks/SignIn7DayWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace signintest {
namespace {

constexpr const char* GET_BTN = "SignIn7DayWnd/AniObj/GetBtn";

// Builds one table row. SignInType 1 is a daily row and 2 a chest that needs DayNum signed days; a
// second reward left at 0 means none.
ZR_SigninConfig Row(int id, int type, int day, int t1, std::int64_t n1, int t2 = 0, std::int64_t n2 = 0,
                    int cannon = 0) {
  ZR_SigninConfig row;
  row.SignInID = id;
  row.SignInType = type;
  row.DayNum = day;
  row.ItemReward1Type = t1;
  row.ItemReward1Num = n1;
  row.ItemReward2Type = t2;
  row.ItemReward2Num = n2;
  row.CannonRewardType = cannon;
  return row;
}

class SignIn7DayTest : public SignInTest {
 protected:
  void SetUp() override {
    SignInTest::SetUp();
    ZR_StringCfg day{3101, "", "Day {0}"}, chestDay{3103, "", "{0} days"}, chestNum{3104, "", "X{0}"},
        get{230, "", "Claim"}, got{231, "", "Claimed"};
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable({day, chestDay, chestNum, get, got});
    ZR_StringCfgManager::Instance().LoadTable();
  }
  // Days 1 to days (ids 1 ...; gold 1000 x day) and chests 11 ... needing these days.
  void PutSeven(int days = 7, const std::vector<int>& chests = {3, 5, 7}) {
    // Chest ids start at 11, so days must stay at 10 or below when chests are added, or two rows
    // would share an id. The default chests 11, 12 and 13 need 3, 5 and 7 days and give 10, 20 and
    // 30 of item 2.
    std::vector<ZR_SigninConfig> rows;
    for (int d = 1; d <= days; ++d) rows.push_back(Row(d, 1, d, 1, 1000 * d));
    for (std::size_t k = 0; k < chests.size(); ++k)
      rows.push_back(Row(11 + static_cast<int>(k), 2, chests[k], 2, 10 * (static_cast<int>(k) + 1)));
    PutRows(rows);
  }
  RoleSevenDaySignIn& Seven() { return PlayerDataGLOBAL::mPlayerData->mRoleSevenDaySignIn; }
  SignIn7DayWnd& W7() { return SignIn7DayWnd::Instance(); }
  SignIn7DayWndController& C7() { return SignIn7DayWndController::Instance(); }
  void Open7(GLOBAL::Callback cb = nullptr) {
    // Waits until the window is fully open, since tests click right away, and then drops the calls
    // recorded so far, so that later comparisons hold only what the test itself causes.
    C7().ShowWnd(std::move(cb));
    ASSERT_TRUE(RunUntil([this] { return W7().isOpened(); }));
    Calls().clear();
  }
  static std::string Text(const engine::Ref<widgets::UILabel>& l) { return l ? l->GetText() : "<none>"; }
  // A cell's look: T today's group, O another day's, C cover, G claimed, M moving.
  std::string CellLook(int k) {
    // The letters come in the fixed order T, O, C, G, M. TM is today and unsigned, TCG today and
    // signed, OC a missed day, OCG an earlier signed one. k is the day minus 1 and must lie within
    // mDayRewards.
    SignIn7DayWnd::DayReward& c = W7().mDayRewards[static_cast<std::size_t>(k)];
    if (!Active(c.mGO)) return "hidden";
    std::string m;
    if (Active(c.mType2)) m += "T";
    if (Active(c.mType1)) m += "O";
    if (Active(c.mCover)) m += "C";
    if (Active(c.mGettedFlag)) m += "G";
    if (c.mTweenPos && c.mTweenPos->IsEnabled()) m += "M";
    return m;
  }
  // A chest's look: L claimable effect, G claimed, 1/2 the day background shown.
  std::string ChestLook(int k) {
    // A chest counts as hidden when either of its two objects is inactive. 1 is a chest not yet
    // reached, L2 one that can be claimed, G2 a claimed one.
    SignIn7DayWnd::ChestsInfo& c = W7().mChestsInfos[static_cast<std::size_t>(k)];
    if (!Active(c.mGO) || !Active(c.mGo2)) return "hidden";
    std::string m;
    if (Active(c.mCanGetFlag)) m += "L";
    if (Active(c.mGettedFlag)) m += "G";
    if (Active(c.mDay1)) m += "1";
    if (Active(c.mDay2)) m += "2";
    return m;
  }
  // The rewards popups shown.
  static Strings Rewards() {
    Strings out;
    for (const std::string& c : Calls())
      if (c.rfind("Rewards", 0) == 0) out.push_back(c);
    return out;
  }
  float Bar() { return W7().mBar ? W7().mBar->GetValue() : -1; }
};

TEST_F(SignIn7DayTest, RegisteredAtMidnightMinusOneSignsDayTwoAMinuteLater) {
  PutSeven();
  // The day number counts calendar days in the server's zone and not spans of 24 hours: registered
  // at 23:59, the player is on day 2 one minute later, and day 1 already counts as missed.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3, 23, 59);
  SetNow(2027, 3, 3, 23, 59);
  EXPECT_EQ(SignIn7DayWndController::CurDayNum(), 1);
  SetNow(2027, 3, 4, 0, 0);
  EXPECT_EQ(SignIn7DayWndController::CurDayNum(), 2);
  Open7();
  EXPECT_EQ(CellLook(0), "OC");  // day 1: missed, covered, not moving
  EXPECT_EQ(CellLook(1), "TM");  // today
  EXPECT_EQ(CellLook(2), "O");
  EXPECT_EQ(Text(W7().mDayRewards[1].mType2Day), "Day 2");
  EXPECT_EQ(Text(W7().mDayRewards[1].mType2Num), "X2000");
  EXPECT_TRUE(Active(W7().mGetBtn));
  EXPECT_FALSE(Active(W7().mGetted));
  EXPECT_EQ(Text(engine::Ref<widgets::UILabel>(
                widgets::FindUIObject("SignIn7DayWnd/AniObj/GetBtn/Label")->GetComponent<widgets::UILabel>())),
            "Claim");
  ReplySignIn(2, {{1, 2000, false}});
  ASSERT_TRUE(Click(GET_BTN));
  ASSERT_TRUE(Answered());
  const std::vector<json> sent = SignInRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["SignInType"], 1);
  EXPECT_EQ(sent[0]["SignInID"], 2);
  EXPECT_EQ(Seven().iDaySignedIDs, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(Task().lDaySignin, 1);
  EXPECT_EQ(Task().lSignin, 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 2000);
  EXPECT_EQ(Rewards(), (Strings{"Rewards 1x2000"}));
  EXPECT_EQ(CellLook(1), "TCG");
  EXPECT_FALSE(Active(W7().mGetBtn));
  EXPECT_TRUE(Active(W7().mGetted));
  // Signed today: a second claim sends nothing.
  C7().OnGet();
  // The button is hidden by now, so the controller was called directly and its own check must stop
  // the claim. The request list covers the whole test, so a size still at 1 proves that nothing
  // more was sent.
  EXPECT_EQ(SignInRequests().size(), 1u);
  EXPECT_FALSE(Waiting());
}

TEST_F(SignIn7DayTest, ThreeOfFiveDaysSignedFillTheBarAndOpenTheThirdDayChest) {
  // The chests get ids 11 to 14 in list order, so the id 14 entered as claimed below is the last
  // one, which needs 2 days.
  PutSeven(7, {3, 5, 7, 2});
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3, 9);
  SetNow(2027, 3, 7);  // day 5
  Seven().iDaySignedIDs = {1, 3, 4};
  Seven().iCumulativeSignedIDs = {14};
  Open7();
  // The bar counts signed days and not elapsed ones: on day 5 with three days signed it stands at
  // 3 of 7, and the chest for 3 days is open while the one for 5 is not.
  EXPECT_FLOAT_EQ(Bar(), 3.0f / 7.0f);
  EXPECT_EQ(ChestLook(0), "L2");    // 3 days: claimable
  EXPECT_EQ(ChestLook(1), "1");     // 5 days: not yet
  EXPECT_EQ(ChestLook(2), "1");
  EXPECT_EQ(ChestLook(3), "G2");    // claimed
  EXPECT_EQ(Text(W7().mChestsInfos[0].mDay1Label), "3 days");
  EXPECT_EQ(Text(W7().mChestsInfos[0].mType1Num), "X10");
  EXPECT_EQ(W7().mChestsInfos[0].mType1Icon->GetSpriteName(), ZR_ItemTypeConfigManager::GetNormalIcon(2));
  EXPECT_EQ(CellLook(1), "OC");   // day 2 missed
  EXPECT_EQ(CellLook(2), "OCG");  // day 3 signed
  EXPECT_EQ(CellLook(4), "TM");   // day 5 today
  // Sorting orders are offsets from the window's depth times 100. The part at +1 draws below the
  // ChestsUp panel at +2 and the parts at +3 draw above it, so these offsets have to change
  // together.
  const int d = W7().depth() * 100;
  EXPECT_EQ(W7().mChestsInfos[0].mResetDepth[0]->GetSortingOrder(), d + 3);
  EXPECT_EQ(W7().mChestsInfos[0].mResetDepth[1]->GetSortingOrder(), d + 1);
  EXPECT_EQ(W7().mChestsInfos[0].mResetDepth[9]->GetSortingOrder(), d + 3);
  EXPECT_EQ(W7().mChestsUpPanel->GetSortingOrder(), d + 2);
  // A chest not reached and a chest claimed send nothing; the reached one does.
  ASSERT_TRUE(Click("SignIn7DayWnd/ChestsUp/AniObj/Chests1/Item"));
  ASSERT_TRUE(Click("SignIn7DayWnd/ChestsUp/AniObj/Chests3/Item"));
  EXPECT_TRUE(SignInRequests().empty());
  ReplySignIn(11, {{2, 10, false}});
  ASSERT_TRUE(Click("SignIn7DayWnd/ChestsUp/AniObj/Chests0/Item"));
  ASSERT_TRUE(Answered());
  ASSERT_EQ(SignInRequests().size(), 1u);
  EXPECT_EQ(SignInRequests()[0]["SignInType"], 2);
  EXPECT_EQ(SignInRequests()[0]["SignInID"], 11);
  EXPECT_EQ(Seven().iCumulativeSignedIDs, (std::vector<std::int32_t>{14, 11}));
  EXPECT_EQ(ChestLook(0), "G2");
  EXPECT_EQ(Rewards(), (Strings{"Rewards 2x10"}));
}

TEST_F(SignIn7DayTest, OneDaysStepOfTheBarTakesAboutThreeQuartersOfASecondAndThenLightsTheChest) {
  PutSeven(7, {3});
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3, 9);
  SetNow(2027, 3, 5);  // day 3
  Seven().iDaySignedIDs = {1, 2};
  Open7();
  EXPECT_EQ(ChestLook(0), "1");
  ReplySignIn(3);
  ASSERT_TRUE(Click(GET_BTN));
  ASSERT_TRUE(Answered());
  ASSERT_TRUE(W7().mBarMoveFlag);
  // The chest does not light before the bar arrives.
  EXPECT_EQ(ChestLook(0), "1");
  const float start = W7().mBarMoveStartTime;
  float arrived = -1;
  // 120 frames of 0.01 seconds allow 1.2 seconds. If the bar does not arrive in that time, arrived
  // stays at -1 and the check below fails.
  for (int frame = 0; frame < 120 && arrived < 0; ++frame) {
    engine::Engine::Tick(1.0 / 100);
    if (!W7().mBarMoveFlag) arrived = static_cast<float>(engine::Time::time()) - start;
    else EXPECT_EQ(ChestLook(0), "1");
  }
  // The expected time comes from distance = 0.25 x time squared. One day moves the bar by 1/7, and
  // 1/7 divided by 0.25 is 0.571, whose root is 0.756. The tolerance is two frames.
  EXPECT_NEAR(arrived, std::sqrt((1.0f / 7.0f) / 0.25f), 0.02f);  // 0.756 s
  EXPECT_FLOAT_EQ(Bar(), 3.0f / 7.0f);
  EXPECT_EQ(ChestLook(0), "L2");
}

TEST_F(SignIn7DayTest, LeftOpenIntoDayEightTheButtonsOpenTheMonthlySignIn) {
  PutSeven();
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3, 9);
  SetNow(2027, 3, 9, 23, 59);  // day 7
  Seven().iDaySignedIDs = {1, 2, 3};
  int closed = 0;
  Open7([&](const GLOBAL::Params&) { ++closed; });
  // The clock passes midnight while the window is open, so what it shows is out of date. The click
  // must check the day again: on day 8 it closes this window, opens the monthly one and sends no
  // claim.
  SetNow(2027, 3, 10, 0, 1);  // day 8
  ASSERT_TRUE(Click(GET_BTN));
  EXPECT_FALSE(W7().isShow());
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_TRUE(SignInRequests().empty());
  EXPECT_FALSE(Waiting());
  // The monthly window carries the stored callback.
  ASSERT_TRUE(RunUntil([this] { return Wnd().isOpened(); }));
  ASSERT_TRUE(Click("SinInWnd/AniMove/CloseBtn"));
  // One run in total, counted after the monthly window has closed: the callback is neither lost in
  // the hand-over nor run twice.
  EXPECT_EQ(closed, 1);
  // The chests hand over the same way.
  SetNow(2027, 3, 9, 12);
  Open7();
  SetNow(2027, 3, 10, 12);
  ASSERT_TRUE(Click("SignIn7DayWnd/ChestsUp/AniObj/Chests0/Item"));
  EXPECT_FALSE(W7().isShow());
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_TRUE(SignInRequests().empty());
}

TEST_F(SignIn7DayTest, GoldAndDiamondsShowThePictureAndDiamondsAloneTheirIcon) {
  // Item 1 is gold and item 2 diamonds. Day 1 gives both, day 2 diamonds alone, and day 3 diamonds
  // with a gold entry of amount 0. Day 3 separates the rule for the picture, which goes by type,
  // from the rule for the number, which goes by amount.
  PutRows({Row(1, 1, 1, 1, 5000, 2, 20), Row(2, 1, 2, 2, 30), Row(3, 1, 3, 2, 30, 1, 0)});
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3, 9);
  SetNow(2027, 3, 3);
  Open7();
  SignIn7DayWnd::DayReward& both = W7().mDayRewards[0];
  EXPECT_TRUE(Active(both.mGoldAndDiamondIcon));
  EXPECT_FALSE(both.mIcon->GetGameObject().GetActiveInHierarchy());
  EXPECT_EQ(Text(both.mType2Num2).find("X20") != std::string::npos, true);
  // Today's cell uses the mType2 labels and the other days the mType1 ones, which is why day 1 and
  // day 2 are checked on different labels. GetActiveSelf asks for the label's own flag, whatever
  // its parents are.
  EXPECT_TRUE(both.mType2Num2->GetGameObject().GetActiveSelf());
  SignIn7DayWnd::DayReward& diamonds = W7().mDayRewards[1];
  EXPECT_FALSE(Active(diamonds.mGoldAndDiamondIcon));
  EXPECT_TRUE(diamonds.mIcon->GetGameObject().GetActiveInHierarchy());
  EXPECT_EQ(diamonds.mIcon->GetSpriteName(), ZR_ItemTypeConfigManager::GetNormalIcon(2));
  EXPECT_FALSE(diamonds.mType1Num2->GetGameObject().GetActiveSelf());  // no second reward
  // A second reward of amount 0 is not shown, but its type still counts for the picture.
  SignIn7DayWnd::DayReward& zero = W7().mDayRewards[2];
  EXPECT_TRUE(Active(zero.mGoldAndDiamondIcon));
  EXPECT_FALSE(zero.mType1Num2->GetGameObject().GetActiveSelf());
}

TEST_F(SignIn7DayTest, FewerThanSevenRowsHideTheRestAndMoreThanSevenAreCut) {
  PutSeven(5, {});
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3, 9);
  SetNow(2027, 3, 3);
  Open7();
  for (int k = 0; k < 5; ++k) EXPECT_NE(CellLook(k), "hidden") << k;
  EXPECT_EQ(CellLook(5), "hidden");
  EXPECT_EQ(CellLook(6), "hidden");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(ChestLook(k), "hidden") << k;
  // A day with no row: pressing claim sends nothing.
  SetNow(2027, 3, 9);  // day 7
  C7().RefreshForCheckResult();
  // Day 5 was still to come at the first drawing; the refresh with the new clock turns it into a
  // missed day.
  EXPECT_EQ(CellLook(4), "OC");
  ASSERT_TRUE(Click(GET_BTN));
  EXPECT_TRUE(SignInRequests().empty());
  EXPECT_FALSE(Waiting());
}

TEST_F(SignIn7DayTest, AnErrorReplyChangesNothingAndCanBeRetried) {
  PutSeven();
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3, 9);
  SetNow(2027, 3, 3);
  Open7();
  ReplyError(2000003001);
  ASSERT_TRUE(Click(GET_BTN));
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(Seven().iDaySignedIDs.empty());
  EXPECT_EQ(Task().lSignin, 0);
  EXPECT_EQ(CellLook(0), "TM");
  // The sender's error tips cover the window for a while; then the player presses again.
  ReplySignIn(1);
  // The click itself is the condition: it fails while the tips cover the button and ends the wait
  // with the first press that lands. On a timeout the widget tree is printed.
  ASSERT_TRUE(RunUntil([] { return widgets::Click(GET_BTN); })) << widgets::DumpTree();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Seven().iDaySignedIDs, (std::vector<std::int32_t>{1}));
}

TEST_F(SignIn7DayTest, CloseRunsTheCallbackElsePlaysClose1) {
  PutSeven();
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3, 9);
  SetNow(2027, 3, 3);
  int closed = 0;
  Open7([&](const GLOBAL::Params&) { ++closed; });
  ASSERT_TRUE(Click("SignIn7DayWnd/AniObj/CloseBtn"));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(W7().isShow());
  // With a callback the window runs it and plays nothing; close1 sounds only when there is none,
  // as in the second half.
  EXPECT_EQ(Calls(), Strings{});
  Open7();
  ASSERT_TRUE(Click("SignIn7DayWnd/AniObj/CloseBtn"));
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
}

}  // namespace
}  // namespace signintest
