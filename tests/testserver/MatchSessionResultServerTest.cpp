// The match session result window against the test server: the best score against the
// overlay's, the newest ranking and the rank-change effect, the session figures and the next
// sign-up's price, the leave, and the sign-up again with its price prompts.

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "match/MatchGroundWndController.h"
#include "match/MatchSessionResultWndController.h"
#include "match/MatchSignUpFlow.h"
#include "match/MatchWaitResultWndController.h"
#include "popups/WaitingWnd.h"
#include "testserver/MatchWndFakes.h"
#include "testserver/MatchWndServerFixture.h"

namespace testservertest {
namespace {

constexpr int kRankAction = 43;
constexpr int kSignAction = 45;
const std::string kWnd = "MatchSessionResultWnd/";
// Built from kWnd, so it must stay below it: namespace-scope strings in one source file are
// initialised in order of definition.
const std::string kInfo = kWnd + "SessionInfo/AniMove/";
const std::string kBox = "SysMessageWnd/MessageBox/NormalMsg1/";

// Only the id, name and base score are filled in, since these tests use the rows for the player's
// place in the ranking.
MatchRankInfoBase Row(std::uint32_t id, std::int64_t base) {
  MatchRankInfoBase r;
  r.dwUserID = id;
  r.szNickName = "P|1";
  r.lBaseScore = base;
  return r;
}

class MatchSessionResultServerTest : public MatchWndServerFixture {
 protected:
  MatchSessionResultServerTest() : MatchWndServerFixture("fishmatchsession", "999MATCHSESSION") {}
  void SetUp() override {
    MatchWndServerFixture::SetUp();
    if (HasFatalFailure()) return;
    InstallMatchWndFakes();
    mCtl = &MatchSessionResultWndController::Instance();
    // Day 0 at 02:45: round 1 (02:30 to 03:30) runs.
    At(mBase + 2 * kHour + 45 * kMinute);
    // The start of the running round: round 0 ends at 02:00 and the gap is 30 minutes. Tests pass
    // it to ShowWnd and expect it back in the ranking request.
    mStart = mBase + 2 * kHour + 30 * kMinute;
  }
  void TearDown() override {
    if (mCtl && mCtl->IsShow()) mCtl->HideWnd();
    // Leaving and signing up again both move the ground to 1. Resetting it here also covers a test
    // that stops early on a fatal assertion.
    RoomPlayPhase::Instance().mGroundID = 0;
    MatchWndServerFixture::TearDown();
  }
  // Match 7 with three sign-up tiers (2 tickets +5%, 3 tickets +10%, 5000 gold +12.5%);
  // round 1 of day 0 ranks these records.
  void Serve(std::vector<MatchRankInfoBase> records,
             std::vector<Match_Config_Sign> tiers = {{50, RewardItemBase(7, 2, false)},
                                                     {100, RewardItemBase(7, 3, false)},
                                                     {125, RewardItemBase(1, 5000, false)}},
             int signLimit = 3) {
    testserver::LobbyMatch match;
    match.Config = Config(7, 60, 3, 1, 30, 5);
    // Additions are in tenths of a percent: 50 is shown as 5% and 125 as 12.5%.
    match.Config.SignConfigs = std::move(tiers);
    match.Config.SignLimit = signLimit;
    testserver::LobbyMatchRank rank;
    rank.Day = 0;
    rank.MatchSession = 1;
    rank.Records = std::move(records);
    match.Ranks.push_back(rank);
    ServeMatches({match});
  }
  // The player's items on both sides.
  void Hold(int itemType, std::int64_t count) {
    // The client checks its own count before it asks, and the server checks its own when asked.
    // Both are set together so that a test has to make them differ on purpose.
    mServer.Web().SetItemCount(mMe, itemType, count);
    PlayerDataGLOBAL::SetItemNum(itemType, count);
  }
  // Shows the result of a session of base 1000 and addition 500 with that round best, and
  // waits until it is drawn.
  void Open(std::int64_t best, std::int64_t base = 1000, std::int64_t addition = 500) {
    // Cleared first so that an earlier opening cannot satisfy the wait. No request is counted
    // here, because a best above the session draws without one.
    mCtl->mMsg.update = false;
    mCtl->ShowWnd(7, mStart, 1, 125, base, addition, best);
    ASSERT_TRUE(RunUntil([&] { return mCtl->mMsg.update; })) << widgets::DumpTree();
  }
  void TickSeconds(double seconds) {
    // Sixty ticks make a second, and two more carry the clock past the limit: 2 s runs 122 ticks.
    for (int i = 0; i < static_cast<int>(seconds * 60) + 2; ++i) Tick();
  }

  MatchSessionResultWndController* mCtl = nullptr;
  std::int64_t mStart = 0;
};

TEST_F(MatchSessionResultServerTest, ABestAboveTheSessionFillsAtOnceWithoutARequest) {
  Serve({Row(mMe, 1500)});
  // Shown beforehand so that the check below proves the result window closes it.
  MatchWaitResultWndController::Instance().ShowWnd();
  // The overlay's best (from its last ranking) is above the argument and the session.
  MatchGroundWndController::Instance().mHightestScore = 4999;
  Open(1600);
  EXPECT_TRUE(Asked(kRankAction).empty());
  EXPECT_FALSE(MatchWaitResultWndController::Instance().IsShow());
  const MatchSessionResultWndUpdateMsg& m = mCtl->mMsg;
  EXPECT_EQ(m.mHightestScore, 4999);
  EXPECT_FALSE(m.mShowRankChangeFlag);
  // With no sign-up made yet the first tier sets the next price, 2 of item 7, and the next
  // addition of 50.
  EXPECT_EQ(m.mConsumeItemType, 7);
  EXPECT_EQ(m.mConsumeItemNum, 2);
  EXPECT_EQ(m.mLessSignCount, 3);
  EXPECT_EQ(m.mNextAdditionPercent, 50);
  EXPECT_EQ(Label(kInfo + "Label2/AdditionPercent"), "12.5%");
  EXPECT_EQ(Label(kInfo + "Score1"), "10");
  EXPECT_EQ(Label(kInfo + "Score2"), "5");
  EXPECT_EQ(Label(kInfo + "Score3"), "15");
  EXPECT_EQ(Label(kInfo + "NextAddition/Label/Addition"), "5%");
  // 4999 / 100 is cut to 49, not rounded to 50.
  EXPECT_EQ(Label(kInfo + "HightestScore/Label/Addition"), "49");
  EXPECT_EQ(Label(kInfo + "LessSignInCount/Label"), "3");
  // The caption centred on its value.
  engine::GameObject* value = widgets::FindUIObject(kInfo + "Label2/AdditionPercent");
  engine::GameObject* caption = widgets::FindUIObject(kInfo + "Label2");
  // The value is a child of the caption, so its right edge is its x plus its width. Moving the
  // caption left by half of that centres the pair: x 40 and width 60 give -50.
  EXPECT_FLOAT_EQ(caption->GetLocalPosition().x,
                  -(value->GetLocalPosition().x + static_cast<float>(value->GetComponent<widgets::UILabel>()->GetWidth())) / 2);
  // The over effect for 2 s, then the session figures.
  EXPECT_EQ(mCtl->mWindow->mStatu, 1);
  EXPECT_TRUE(Active(kWnd + "OverEffect"));
  EXPECT_FALSE(Active(kWnd + "SessionInfo"));
  TickSeconds(2);
  EXPECT_EQ(mCtl->mWindow->mStatu, 0);
  EXPECT_FALSE(Active(kWnd + "OverEffect"));
  EXPECT_TRUE(Active(kWnd + "SessionInfo"));
  EXPECT_FALSE(Active(kWnd + "RankChangeEffect"));
  EXPECT_EQ(Label(kInfo + "SignUpBtn/Tips/Label"), "[b][i]X2[/i][/b]");
  EXPECT_TRUE(Active(kInfo + "SignUpBtn/Tips"));
  EXPECT_FALSE(Active(kInfo + "SignUpBtn/FreeTips"));
  // The overlay's controller outlives the test. A leftover 4999 would top the 1500 sessions of
  // other tests and keep them from asking for the ranking.
  MatchGroundWndController::Instance().mHightestScore = 0;
}

TEST_F(MatchSessionResultServerTest, ASessionAtTheBestAsksTheRankingAndPlaysTheRankChange) {
  Serve({Row(1, 9000), Row(mMe, 1500)});
  // Best and session are both 1500, and an equal score is enough to ask for the newest ranking.
  Open(1500);
  const WebJson asked = Asked(kRankAction).back();
  EXPECT_EQ(asked["IsNewest"], true);
  EXPECT_EQ(asked["MatchDayTimestamp"], mStart);
  EXPECT_EQ(asked["MatchSession"], 1);
  EXPECT_TRUE(mCtl->mMsg.mShowRankChangeFlag);
  EXPECT_EQ(mCtl->mMsg.mRank, 2);
  EXPECT_EQ(Label(kWnd + "RankChangeEffect/AniMove/Num"), "2");
  // The reference is read again after HideWnd and further openings, so the test relies on mWindow
  // staying the same object.
  MatchSessionResultWnd& w = *mCtl->mWindow;
  // With a rank change mStatu runs 50 (over effect, 2 s), 51 (session figures, 1 s), 52 (rank
  // change) and then 0. The last step comes from a press or after 3 s.
  EXPECT_EQ(w.mStatu, 50);
  TickSeconds(2);
  EXPECT_EQ(w.mStatu, 51);
  EXPECT_TRUE(Active(kWnd + "SessionInfo"));
  EXPECT_FALSE(Active(kWnd + "RankChangeEffect"));
  TickSeconds(1);
  EXPECT_EQ(w.mStatu, 52);
  EXPECT_TRUE(Active(kWnd + "RankChangeEffect"));
  // A press on the mask ends the effect at once.
  ASSERT_TRUE(widgets::PressAt(kWnd + "RankChangeEffect/Mask"));
  // Lets go of the pointer so that the press does not stay held into the openings below.
  widgets::ReleasePointer();
  EXPECT_EQ(w.mStatu, 0);
  EXPECT_FALSE(Active(kWnd + "RankChangeEffect"));
  mCtl->HideWnd();

  // Not found in the list: no effect, the plain over effect.
  Serve({Row(1, 9000)});
  Open(1500);
  EXPECT_FALSE(mCtl->mMsg.mShowRankChangeFlag);
  EXPECT_EQ(w.mStatu, 1);
  mCtl->HideWnd();

  // The effect ends by itself after 3 s.
  Serve({Row(mMe, 1500)});
  // The argument 1400 lies below the session's 1500, which asks for the ranking just as an equal
  // best does.
  Open(1400);
  ASSERT_TRUE(RunUntil([&] { return w.mStatu == 52; }));
  TickSeconds(3);
  EXPECT_EQ(w.mStatu, 0);
  EXPECT_FALSE(Active(kWnd + "RankChangeEffect"));
}

TEST_F(MatchSessionResultServerTest, PriceAndSignUpsLeftShowAsComputed) {
  struct Case {
    const char* name;
    std::vector<Match_Config_Sign> tiers;
    int signLimit;
    bool free;
    std::string left;
  };
  // The sign-up is free when there is no tier or the tier's count is 0. A limit of 0 does not make
  // it free: the price is still drawn, with 0 sign-ups left.
  const std::vector<Case> cases = {
      {"no tiers", {}, 2, true, "2"},
      {"a tier of no count", {{0, RewardItemBase(7, 0, false)}}, 1, true, "1"},
      {"no sign-ups left", {{0, RewardItemBase(1, 1234567, false)}}, 0, false, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve({}, c.tiers, c.signLimit);
    // A best of 2000 is above the session's 1500, so an empty ranking is enough for these cases.
    Open(2000);
    TickSeconds(2);
    EXPECT_EQ(Active(kInfo + "SignUpBtn/FreeTips"), c.free);
    EXPECT_EQ(Active(kInfo + "SignUpBtn/Tips"), !c.free);
    EXPECT_EQ(Label(kInfo + "LessSignInCount/Label"), c.left);
    if (!c.free) {
      EXPECT_EQ(Label(kInfo + "SignUpBtn/Tips/Label"), "[b][i]X1,234,567[/i][/b]");
    }
    mCtl->HideWnd();
  }
  // A match gone from the list: no addition, no price, no sign-up left.
  Serve({});
  mCtl->mMsg.update = false;
  // Only match 7 is served, so 8 has no data. The best of 500 is above the session's 100, which
  // lets the window draw without a ranking reply.
  mCtl->ShowWnd(8, mStart, 1, 0, 100, 0, 500);
  ASSERT_TRUE(RunUntil([&] { return mCtl->mMsg.update; }));
  EXPECT_EQ(mCtl->mMsg.mNextAdditionPercent, 0);
  EXPECT_EQ(mCtl->mMsg.mConsumeItemType, 0);
  EXPECT_EQ(mCtl->mMsg.mLessSignCount, 0);
}

// Server counts and additions at their limits: a sign-up count of -1 under a limit of 2^31 - 1
// leaves the most sign-ups, and a next addition past the limit stops there.
TEST_F(MatchSessionResultServerTest, SignUpsLeftAndTheNextAdditionStopAtTheirLimits) {
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  // Row one is plain: 3 - 1 = 2 left and 50 + 10 = 60. In the others kMax - (-1) would be 2^31,
  // one more than 32 bits can hold, so it stops at kMax. kMax + kMax stops there too, while kMax -
  // 10 fits and is kept.
  struct Case {
    int signedCount, signLimit, tierAddition, vipAddition;
    int left, next;
  } cases[] = {
      {1, 3, 50, 10, 2, 60},
      {-1, kMax, kMax, -10, kMax, kMax - 10},
      {-1, kMax, kMax, kMax, kMax, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    Serve({Row(mMe, 1500)}, {{c.tierAddition, RewardItemBase(7, 2, false)}}, c.signLimit);
    const MatchManager::MatchDataPtr data = MatchManager::Instance().GetMatchData(7);
    ASSERT_TRUE(data && data->Config);
    // The client's match data is changed after Serve has filled it and before Open, because the
    // window works out its figures when it is shown.
    data->Config->VIPAdditions = {c.vipAddition};
    data->Session = c.signedCount;
    // Just after 02:30, so the count belongs to the running round.
    data->SessionTimestamp = mStart + 1;
    data->SessionMatchCoin = 0;
    Open(1600);
    EXPECT_EQ(mCtl->mMsg.mLessSignCount, c.left);
    EXPECT_EQ(mCtl->mMsg.mNextAdditionPercent, c.next);
    TickSeconds(2);
    EXPECT_EQ(Label(kInfo + "LessSignInCount/Label"), std::to_string(c.left));
    mCtl->HideWnd();
  }
}

TEST_F(MatchSessionResultServerTest, ContinueAndAFailedRankingLeaveTheGround) {
  Serve({Row(mMe, 1500)});
  RoomPlayPhase::Instance().mGroundID = 0;
  Open(2000);
  // The button sits under SessionInfo, which is hidden until the 2 s over effect has passed.
  TickSeconds(2);
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(kInfo + "ContinueBtn"));
  EXPECT_EQ(TakeMatchCalls(), (std::vector<std::string>{"sound close1", "background 2", "exit room from ground 1"}));
  EXPECT_FALSE(mCtl->IsShow());
  EXPECT_TRUE(WaitingWndController::Instance().IsShow());

  RoomPlayPhase::Instance().mGroundID = 0;
  mServer.Web().FailNextRankRequest(EActionID::GetMatchRankInfo, 7);
  MatchWaitResultWndController::Instance().ShowWnd();
  TakeMatchCalls();
  // Base 1500 with no addition equals the best, so the window asks for the ranking, and that
  // request is the one set to fail.
  mCtl->ShowWnd(7, mStart, 1, 0, 1500, 0, 1500);
  ASSERT_TRUE(RunUntil([&] { return !mCtl->IsShow(); }));
  EXPECT_FALSE(MatchWaitResultWndController::Instance().IsShow());
  const std::vector<std::string> calls = TakeMatchCalls();
  // The failure ends in the same room exit as a click on ContinueBtn.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "exit room from ground 1"), calls.end());
}

TEST_F(MatchSessionResultServerTest, AShortBalancePromptsAndOffersTheTicketsOrTheShop) {
  struct Case {
    const char* name;
    std::vector<Match_Config_Sign> tiers;
    // A reference, not a copy, so the string it is bound to must outlive the cases. The matchflow
    // constants do.
    const std::string& text;
    std::string opened;
  };
  const std::vector<Case> cases = {
      {"tickets", {{50, RewardItemBase(7, 5, false)}}, matchflow::TEXT_TICKET_SHORT, "ticket 4"},
      {"gold", {{50, RewardItemBase(1, 900000000, false)}}, matchflow::TEXT_GOLD_SHORT, "shop 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One ticket against a price of 5 leaves 4 missing, the number in the expected "ticket 4".
    Hold(7, 1);
    Serve({}, c.tiers);
    Open(2000);
    TickSeconds(2);
    TakeMatchCalls();
    ASSERT_TRUE(widgets::Click(kInfo + "SignUpBtn"));
    ASSERT_TRUE(RunUntil([&] { return Active(kBox + "BtnOk"); }));
    EXPECT_EQ(Label(kBox + "Content"), c.text);
    ASSERT_TRUE(widgets::Click(kBox + "BtnOk"));
    const std::vector<std::string> calls = TakeMatchCalls();
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), c.opened);
    // The client's own count decides, so a short balance never reaches the server as a sign-up.
    EXPECT_TRUE(Asked(kSignAction).empty());
    mCtl->HideWnd();
  }
  // Another item type blocks without a prompt.
  Hold(7, 0);
  Serve({}, {{50, RewardItemBase(6, 5, false)}});
  Open(2000);
  TickSeconds(2);
  ASSERT_TRUE(widgets::Click(kInfo + "SignUpBtn"));
  // There is no event to wait for when nothing should happen, so a fixed time is given for a
  // prompt to turn up.
  TickFor(std::chrono::milliseconds(200));
  EXPECT_FALSE(Active(kBox + "BtnOk"));
  EXPECT_TRUE(Asked(kSignAction).empty());
}

TEST_F(MatchSessionResultServerTest, ASignUpAgainTakesItsCostAndEntersTheMatchGround) {
  Hold(7, 5);
  Serve({});
  Open(2000);
  TickSeconds(2);
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(kInfo + "SignUpBtn"));
  // Read straight after the click with no ticks between, so the ground changes before the server
  // has replied.
  EXPECT_EQ(RoomPlayPhase::Instance().mGroundID, 1);
  ASSERT_TRUE(RunUntil([&] {
    // MatchCalls is read without taking the entries, so the polling does not empty the list it is
    // searching.
    const std::vector<std::string>& calls = MatchCalls();
    return std::find(calls.begin(), calls.end(), "goto ground 101") != calls.end();
  }));
  const WebJson asked = Asked(kSignAction).back();
  EXPECT_EQ(asked["MatchID"], 7);
  EXPECT_EQ(asked["HightestBet"], false);
  // The first tier costs 2 tickets, so 5 becomes 3. The next check finds the same count on the
  // server.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(7), 3) << "the reply's price taken off";
  EXPECT_EQ(mServer.Web().FindUser(mMe)->player.mRoleItemPackage.drDatas.at(7).lItemCount, 3);
  const MatchManager::MatchDataPtr data = MatchManager::Instance().GetMatchData(7);
  EXPECT_EQ(data->Session, 1);
  EXPECT_EQ(data->SessionTimestamp, mNow.load());
  EXPECT_EQ(MatchManager::Instance().MatchSignedCount(7), 1);
  const std::vector<MatchManager::ResultPushData>& pushes = MatchManager::Instance().mResultPushDatas;
  // The booking also stores a push for round 1 of day 0, timed at the round's end, 03:30.
  EXPECT_NE(std::find(pushes.begin(), pushes.end(), MatchManager::ResultPushData(7, 0, 1, mBase + 3 * kHour + 30 * kMinute)),
            pushes.end());
  EXPECT_FALSE(WaitingWndController::Instance().IsShow());

  // A refused sign-up (the server holds too few tickets) keeps the window and books nothing.
  mCtl->HideWnd();
  Hold(7, 3);
  // Only the server's count drops. The client still holds 3, enough for either ticket tier, so its
  // own check passes and the refusal has to come from the server.
  mServer.Web().SetItemCount(mMe, 7, 0);
  Open(2000);
  TickSeconds(2);
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(kInfo + "SignUpBtn"));
  // The first sign-up made one request, so a size of 2 proves the second was sent. The waiting
  // window closing marks its reply as handled.
  ASSERT_TRUE(RunUntil([&] { return Asked(kSignAction).size() == 2 && !WaitingWndController::Instance().IsShow(); }));
  // Some extra time, so that a late move to the match ground would still be caught by the last
  // check.
  TickFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(mCtl->IsShow());
  EXPECT_EQ(MatchManager::Instance().GetMatchData(7)->Session, 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(7), 3);
  const std::vector<std::string> calls = TakeMatchCalls();
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "goto ground 101"), calls.end());
}

}  // namespace
}  // namespace testservertest
