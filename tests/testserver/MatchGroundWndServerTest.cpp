// The match ground overlay against the test server: the running round's ranking it asks for
// on show, the rows with their rewards, the player's place and best score, the ranking panel's
// timed close and reopening, the start effect, the current score the HUD pushes, the name
// split and the buttons.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "match/MatchGroundWndController.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "testserver/MatchWndFakes.h"
#include "testserver/MatchWndServerFixture.h"

namespace testservertest {
namespace {

// Shows the match overlay on a clock set to the middle of a round and checks what it asks for,
// what its controller keeps and what its labels draw. A test first serves match 7 with a ranking,
// then opens the overlay, which sends action 43 and draws from the reply. The controller's message
// holds the rows and the player's place, and the window's labels are filled from there. Serving
// has to come before opening, because the reply is built from what is served at that moment.
constexpr int kAction = 43;
const std::string kWnd = "MatchGroundWnd/";
const std::string kRank = kWnd + "RankInfo/RankInfo/";

// The two fixed additions make each total base + 100: base 1900 gives 2000. The score labels show
// a hundredth of that, rounded down, so 2000 reads "20" and 350 reads "3".
MatchRankInfoBase Row(std::uint32_t id, const std::string& name, std::int64_t base) {
  MatchRankInfoBase r;
  r.dwUserID = id;
  r.szNickName = name;
  r.lBaseScore = base;
  r.lTimeScore = 50;
  r.lVipScore = 50;
  return r;
}

class MatchGroundWndServerTest : public MatchWndServerFixture {
 protected:
  MatchGroundWndServerTest() : MatchWndServerFixture("fishmatchground", "999MATCHGROUND") {}
  void SetUp() override {
    MatchWndServerFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it is checked here.
    // mCtl then stays null, which TearDown allows for.
    if (HasFatalFailure()) return;
    InstallMatchWndFakes();
    mCtl = &MatchGroundWndController::Instance();
    // Day 0 at 02:45: round 1 (02:30 to 03:30) runs.
    At(mBase + 2 * kHour + 45 * kMinute);
  }
  void TearDown() override {
    // The overlay is hidden before the base fixture is torn down, since the controller is reached
    // through a shared instance and not owned by the test.
    if (mCtl && mCtl->mWindow->isShow()) mCtl->HideWnd();
    MatchWndServerFixture::TearDown();
  }
  // Match 7: three one-hour rounds a day from 01:00, 30 minutes apart; round 1 of day 0 ranks
  // these records.
  void Serve(std::vector<MatchRankInfoBase> records,
             std::vector<Match_Config_RankReward> rewards = {{1, 1, RewardItemBase(1, 500, false)},
                                                             {2, 3, RewardItemBase(1, 100, false)}},
             std::optional<MatchRankInfoBase> mine = std::nullopt) {
    testserver::LobbyMatch match;
    // Rounds count from 0: 01:00 to 02:00, 02:30 to 03:30 and 04:00 to 05:00. The default rewards
    // reach rank 3, so the list has three places however many records are served.
    match.Config = Config(7, 60, 3, 1, 30, 5);
    match.Config.Name = "Gold|Cup";
    match.Config.RankRewards = std::move(rewards);
    testserver::LobbyMatchRank rank;
    rank.Day = 0;
    rank.MatchSession = 1;
    rank.Records = std::move(records);
    // The player's own row, sent beside the list for a player whom the list does not contain.
    rank.Mine = std::move(mine);
    match.Ranks.push_back(rank);
    ServeMatches({match});
  }
  // Shows the overlay and waits for the drawn answer to its ranking request.
  void Open() {
    const std::size_t before = Asked(kAction).size();
    // Cleared so that a flag left by an earlier answer cannot end the wait. The request count
    // alone is not enough either, as it rises before the reply is drawn.
    mCtl->mMsg.update = false;
    mCtl->ShowWnd(7);
    ASSERT_TRUE(RunUntil([&] { return Asked(kAction).size() == before + 1 && mCtl->mMsg.update; }))
        << widgets::DumpTree();
  }
  const MatchGroundWndUpdateMsg::RankInfo& RowOf(int rank) {
    // Ranks start at 1 and the rows at 0. Rank 0 or a rank past the last row throws instead of
    // reading outside the list.
    return mCtl->mMsg.Records.at(static_cast<std::size_t>(rank - 1));
  }

  MatchGroundWndController* mCtl = nullptr;
};

TEST_F(MatchGroundWndServerTest, ShowAsksForTheRunningRoundAndDrawsItsRanking) {
  // The player has the highest total but is served second, and is expected at rank 2: the place
  // comes from the order of the list, not from comparing scores.
  Serve({Row(1, "Ann|1", 900), Row(mMe, "Me|1", 1900), Row(3, "Cid|1", 700)});
  Open();
  const WebJson asked = Asked(kAction).back();
  EXPECT_EQ(asked["MatchID"], 7);
  EXPECT_EQ(asked["IsNewest"], true);
  EXPECT_EQ(asked["MatchSession"], 1);
  EXPECT_EQ(asked["MatchDayTimestamp"], mBase + 2 * kHour + 30 * kMinute) << "the round's start";
  EXPECT_EQ(mCtl->mMatchRound, 1);
  EXPECT_EQ(mCtl->mMatchRoundEndTimestamp, mBase + 3 * kHour + 30 * kMinute);
  EXPECT_EQ(TakeMatchCalls(), std::vector<std::string>{"sound open2"});

  // Rows from the rewards, filled from the records; the player second.
  ASSERT_EQ(mCtl->mMsg.RecordNum, 3);
  EXPECT_EQ(RowOf(1).UserID, 1u);
  EXPECT_EQ(RowOf(1).TotalScore, 1000);
  EXPECT_EQ(RowOf(1).RewardNum, 500);
  // Rank 3 falls into the reward band from 2 to 3.
  EXPECT_EQ(RowOf(3).RewardNum, 100);
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 2);
  EXPECT_EQ(mCtl->mHightestScore, 2000);
  EXPECT_EQ(Label(kWnd + "MyInfo/HightestScore"), "20");
  EXPECT_EQ(Label(kWnd + "MyInfo/MyRank"), "[b]2[/b]");
  EXPECT_TRUE(Active(kWnd + "MyInfo/MyRank"));
  EXPECT_FALSE(Active(kWnd + "MyInfo/MyRankNone"));
  engine::GameObject* rank = widgets::FindUIObject(kWnd + "MyInfo/MyRank");
  engine::GameObject* caption = widgets::FindUIObject(kWnd + "MyInfo/MyRank/Label");
  ASSERT_TRUE(rank && caption);
  const int width = rank->GetComponent<widgets::UILabel>()->GetWidth();
  EXPECT_EQ(caption->GetLocalPosition().x, static_cast<float>(-width));
  // The halving is done on integers before the cast: a width of 21 gives 141 / 2 = 70, then 70 -
  // 129 = -59. Halving as a float would be off by 0.5 for odd widths.
  EXPECT_EQ(rank->GetLocalPosition().x, static_cast<float>((width + 120) / 2 - 129));
  EXPECT_TRUE(Active(kRank + "SupperScrollView/ScrollView"));
  EXPECT_TRUE(Active(kRank + "SupperScrollView/FastMovePanel"));
  // The state names the next jump: 1 to the top, 2 to the player's row, 3 to the end. A ranked
  // player starts with 2.
  EXPECT_EQ(mCtl->mWindow->mFastMove.mStatu, 2);

  // The name on two labels: the second part after the first.
  EXPECT_EQ(Label(kWnd + "UpInfo/MoveObj/Name1"), "Gold");
  EXPECT_EQ(Label(kWnd + "UpInfo/MoveObj/Name1/Label"), "Cup");
  EXPECT_TRUE(Active(kWnd + "UpInfo/MoveObj/Name1"));
  EXPECT_FALSE(Active(kWnd + "UpInfo/MoveObj/Name2"));
  engine::GameObject* name1 = widgets::FindUIObject(kWnd + "UpInfo/MoveObj/Name1");
  engine::GameObject* part2 = widgets::FindUIObject(kWnd + "UpInfo/MoveObj/Name1/Label");
  const float labelX = static_cast<float>(name1->GetComponent<widgets::UILabel>()->GetWidth() + 5);
  EXPECT_EQ(part2->GetLocalPosition().x, labelX);
  // With a first part 75 wide, the second starts at 80 and the pair sits at (80 + 120) * -0.5 - 43
  // = -143.
  EXPECT_FLOAT_EQ(name1->GetLocalPosition().x, (labelX + 120) * -0.5f - 43);

  // The panel is open; it closes by itself after 10 s, the start effect after 2 s.
  EXPECT_TRUE(Active(kRank + "CloseBtn"));
  EXPECT_FALSE(Active(kWnd + "RankInfo/OpenBtn"));
  EXPECT_TRUE(Active(kWnd + "StartEffect"));
  // These ticks must pass the effect's 2 s but not the panel's 10 s, and the 480 further down must
  // pass the 10 s. A change of the fixture's tick length moves both checks.
  for (int i = 0; i < 150; ++i) Tick();
  EXPECT_FALSE(Active(kWnd + "StartEffect"));
  EXPECT_TRUE(Active(kRank + "CloseBtn"));
  for (int i = 0; i < 480; ++i) Tick();
  EXPECT_FALSE(Active(kRank + "CloseBtn"));
  EXPECT_TRUE(Active(kWnd + "RankInfo/OpenBtn"));

  // Reopening asks again; closing by the button.
  const std::size_t before = Asked(kAction).size();
  ASSERT_TRUE(widgets::Click(kWnd + "RankInfo/OpenBtn"));
  // The panel opens on the click itself, without waiting for the new reply.
  EXPECT_TRUE(Active(kRank + "CloseBtn"));
  ASSERT_TRUE(RunUntil([&] { return Asked(kAction).size() == before + 1; }));
  ASSERT_TRUE(widgets::Click(kRank + "CloseBtn"));
  EXPECT_FALSE(Active(kRank + "CloseBtn"));
  EXPECT_TRUE(Active(kWnd + "RankInfo/OpenBtn"));

  // The buttons: the rules for the shown match, the tickets with target 0.
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(kWnd + "UpInfo/MoveObj/TipsBtn"));
  ASSERT_TRUE(widgets::Click(kWnd + "MyInfo/MatchTicketBuyBtn"));
  EXPECT_EQ(TakeMatchCalls(), (std::vector<std::string>{"rule 1,7", "ticket 0"}));
}

TEST_F(MatchGroundWndServerTest, TheCurrentScoreIsDrawnOnlyWhileShown) {
  Serve({});
  // A score pushed before the overlay is shown is dropped and not kept for the next show.
  mCtl->RefreshMyCurScore(123456);
  EXPECT_FALSE(mCtl->mMsg.updateMyCurScore);
  Open();
  mCtl->RefreshMyCurScore(123456789);
  EXPECT_EQ(Label(kWnd + "MyInfo/CurScore"), "1,234,567");
  mCtl->RefreshMyCurScore(199);
  // Rounded down: 199 / 100 is 1, not 2.
  EXPECT_EQ(Label(kWnd + "MyInfo/CurScore"), "1");
  // The in-room function bar hides the overlay through its link.
  GroundBaseFunctionWndLinks::Instance().HideMatchGroundWnd();
  EXPECT_FALSE(mCtl->mWindow->isShow());
  mCtl->RefreshMyCurScore(500);
  // The pushed 500 would read "5", so the old "1" shows that a hidden overlay ignores it.
  EXPECT_EQ(mCtl->mWindow->mCurScore->GetText(), "1");
}

TEST_F(MatchGroundWndServerTest, WithoutRankRewardsNoListShowsButTheBestIsTheOwnTotal) {
  Serve({Row(mMe, "Me|1", 4900)}, {});
  Open();
  EXPECT_EQ(mCtl->mMsg.RecordNum, 0);
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 0);
  // 4900 + 100. The player's record is first in the list, yet without reward bands there are no
  // places, so only the total is taken from it.
  EXPECT_EQ(mCtl->mHightestScore, 5000);
  EXPECT_EQ(Label(kWnd + "MyInfo/HightestScore"), "50");
  EXPECT_FALSE(Active(kRank + "SupperScrollView/ScrollView"));
  EXPECT_FALSE(Active(kRank + "SupperScrollView/FastMovePanel"));
  EXPECT_TRUE(Active(kWnd + "MyInfo/MyRankNone"));
}

TEST_F(MatchGroundWndServerTest, APlayerBelowThePlacesKeepsNoRankWithItsOwnTotal) {
  MatchRankInfoBase mine = Row(mMe, "Me|1", 250);
  // Four records for three places: the fourth is cut off. The player is in none of them, so the
  // 350 below can only come from the separate own row.
  Serve({Row(1, "A|1", 900), Row(2, "B|1", 800), Row(3, "C|1", 700), Row(4, "D|1", 600)}, {{1, 3, RewardItemBase(1, 10, false)}},
        mine);
  Open();
  EXPECT_EQ(mCtl->mMsg.RecordNum, 3);
  EXPECT_EQ(RowOf(3).UserID, 3u);
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 0);
  EXPECT_EQ(mCtl->mMsg.RecordMyScore, 350);
  EXPECT_EQ(mCtl->mHightestScore, 350);
  EXPECT_EQ(Label(kWnd + "MyInfo/HightestScore"), "3");
  EXPECT_TRUE(Active(kWnd + "MyInfo/MyRankNone"));
  EXPECT_FALSE(Active(kWnd + "MyInfo/MyRank"));
  // Without a row of the player's own to jump to, the first jump is to the end.
  EXPECT_EQ(mCtl->mWindow->mFastMove.mStatu, 3);
}

TEST_F(MatchGroundWndServerTest, AReplyAfterTheOverlayHidChangesNothing) {
  Serve({Row(mMe, "Me|1", 9900)});
  mCtl->mMsg.update = false;
  mCtl->ShowWnd(7);
  // Hidden before any frame runs, so the reply finds the overlay closed.
  mCtl->HideWnd();
  ASSERT_TRUE(RunUntil([&] { return Asked(kAction).size() == 1; }));
  // Nothing signals that a reply was ignored, so the test gives it time to arrive before checking
  // that nothing changed.
  TickFor(std::chrono::milliseconds(300));
  EXPECT_FALSE(mCtl->mMsg.update);
  EXPECT_EQ(mCtl->mHightestScore, 0);
  EXPECT_EQ(mCtl->mWindow->mHightestScore->GetText(), "");
}

TEST_F(MatchGroundWndServerTest, AFailedReplyShowsEveryPlaceEmptyAndNoBest) {
  Serve({Row(mMe, "Me|1", 9900)});
  // Has to be set before the overlay opens, as it applies to the next ranking request for match 7.
  mServer.Web().FailNextRankRequest(EActionID::GetMatchRankInfo, 7);
  Open();
  EXPECT_EQ(mCtl->mMsg.RecordNum, 3);
  // This id marks a place without a player. The places and their rewards come from the match's
  // configuration, so they survive a failed reply.
  EXPECT_EQ(RowOf(1).UserID, 0xFFFFFFFFu);
  EXPECT_EQ(RowOf(1).RewardNum, 500);
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 0);
  EXPECT_EQ(mCtl->mHightestScore, 0);
  EXPECT_EQ(Label(kWnd + "MyInfo/HightestScore"), "0");
}

TEST_F(MatchGroundWndServerTest, TheFastMoveScrollsFromFivePlaces) {
  std::vector<MatchRankInfoBase> rows;
  // Bases fall from 9999 to 9990, with the player sixth.
  for (std::uint32_t i = 1; i <= 10; ++i) rows.push_back(i == 6 ? Row(mMe, "Me|1", 10000 - i) : Row(i, "P|1", 10000 - i));
  Serve(rows, {{1, 10, RewardItemBase(1, 10, false)}});
  Open();
  MatchGroundWnd& w = *mCtl->mWindow;
  ASSERT_EQ(w.mMyRankNum, 6);
  // Starts from a known position, so that the jump to 0.5 is the work of the press.
  w.mWrapper->SetProgress(0);
  const std::string btn = kRank + "SupperScrollView/FastMovePanel/FastMoveBtn/FastMoveBtn";
  ASSERT_TRUE(widgets::Click(btn));
  EXPECT_NEAR(w.mWrapper->GetProgress(), 0.5, 0.001);
  EXPECT_EQ(w.mFastMove.mStatu, 3);
  ASSERT_TRUE(widgets::Click(btn));
  EXPECT_NEAR(w.mWrapper->GetProgress(), 1, 0.001);
  EXPECT_EQ(w.mFastMove.mStatu, 1);
}

}  // namespace
}  // namespace testservertest
