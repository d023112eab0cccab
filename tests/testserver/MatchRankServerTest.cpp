// The match rank window against the test server: the round it asks for, the rows from the
// configured rewards and the ranking the server answers, the player's own line, the capped
// largest rank, the fast move and the row drawing.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fx/SoundManager.h"
#include "grounds/RankRewardBands.h"
#include "match/MatchRankWnd.h"
#include "net/web/WebRankActions.h"
#include "testserver/MatchWndServerFixture.h"

namespace testservertest {
namespace {

// The window sounds played, in order.
std::vector<std::string>& Sounds() {
  // One list for the whole test program, so sounds carry over from test to test until someone
  // takes them.
  static std::vector<std::string> sounds;
  return sounds;
}
class RecSound : public SoundManager {
 public:
  // The base method is not called: the name is noted in place of playing the sound.
  void PlayWndSound(const std::string& name) override { Sounds().push_back(name); }
};
// Returns the list and leaves it empty, so a check sees only the sounds since the last take.
std::vector<std::string> TakeSounds() { return std::exchange(Sounds(), {}); }

constexpr const char* kAni = "MatchRankWnd/AniMove/";
constexpr int kAction = 43;

// Totals are base + 100 here too, and the window draws a hundredth, rounded down: base 500 gives
// 600 and reads "6".
MatchRankInfoBase Row(std::uint32_t id, const std::string& name, std::int64_t base) {
  MatchRankInfoBase r;
  r.dwUserID = id;
  r.szNickName = name;
  r.lBaseScore = base;
  r.lTimeScore = 50;
  r.lVipScore = 50;
  return r;
}

class MatchRankServerTest : public MatchWndServerFixture {
 protected:
  MatchRankServerTest() : MatchWndServerFixture("fishmatchrank", "999MATCHRANK") {}
  void SetUp() override {
    MatchWndServerFixture::SetUp();
    mCtl = &MatchRankWndController::Instance();
    SoundManager::Install<RecSound>();
    // Drops whatever an earlier test left in the shared list.
    TakeSounds();
  }
  void TearDown() override {
    // The window is checked too, since a test may end before there is one. Closing runs the
    // callback, which writes to mClosed, so it has to happen while the fixture still exists.
    if (mCtl && mCtl->mWindow && mCtl->mWindow->isShow()) mCtl->OnClose();
    MatchWndServerFixture::TearDown();
  }

  // Match 7 on the server, day 0 startDay days from today: three one-hour rounds a day at
  // 01:00, 02:30 and 04:00; rank 1 wins 500 gold, ranks 2 and 3 win 100; the ranking of
  // round `round` (of day `day`, -1 every day) holds records.
  void Serve(std::vector<MatchRankInfoBase> records, int day, int round, int startDay = 0,
             std::vector<Match_Config_RankReward> rewards = {{1, 1, RewardItemBase(1, 500, false)},
                                                             {2, 3, RewardItemBase(1, 100, false)}}) {
    testserver::LobbyMatch match;
    match.Config = Config(7, 60, 3, 1, 30, 5);
    match.Config.RankRewards = std::move(rewards);
    // Tests that move the clock to day 1 pass -1, so that day 0 stays the day the ranking is
    // stored under.
    match.StartDayFromToday = startDay;
    testserver::LobbyMatchRank rank;
    rank.Day = day;
    rank.MatchSession = round;
    rank.Records = std::move(records);
    match.Ranks.push_back(rank);
    ServeMatches({match});
  }
  // Opens the window and waits for the drawn answer to its request.
  void Open() {
    const std::size_t before = Asked(kAction).size();
    mCtl->mMsg.update = false;
    // Each close adds the first argument to mClosed. A call without arguments counts as false, and
    // an argument of another type than bool would throw.
    mCtl->ShowWnd(7, [this](const GLOBAL::Params& p) { mClosed.push_back(!p.empty() && std::any_cast<bool>(p[0])); });
    // Waits for both the request and the drawn answer, because the window can also set the flag
    // without asking the server, when no round has finished.
    ASSERT_TRUE(RunUntil([&] { return Asked(kAction).size() == before + 1 && mCtl->mMsg.update; }))
        << widgets::DumpTree();
  }
  const MatchRankWndUpdateMsg::RankInfo& RowOf(int rank) {
    // From ranks, which start at 1, to row positions, which start at 0.
    return mCtl->mMsg.Records.at(static_cast<std::size_t>(rank - 1));
  }

  MatchRankWndController* mCtl = nullptr;
  std::vector<bool> mClosed;
};

TEST_F(MatchRankServerTest, TheLastFinishedRoundIsAskedForAndItsRankingShown) {
  // Day 0 at 02:45, during round 1: round 0 is the last finished one.
  At(mBase + 2 * kHour + 45 * kMinute);
  Serve({Row(mMe, "Me|1", 100)}, 0, 0);
  Open();
  WebJson asked = Asked(kAction).back();
  EXPECT_EQ(asked["MatchID"], 7);
  EXPECT_EQ(asked["IsNewest"], false);
  EXPECT_EQ(asked["MatchSession"], 0);
  // Round 0 starts at 01:00, one hour into the day.
  EXPECT_EQ(asked["MatchDayTimestamp"], mBase + kHour);
  // The key ends in the round's day, the match ID and the round.
  EXPECT_EQ(asked["RankKey"], "Velmora-MatchRank-20231114-7-0");
  EXPECT_EQ(Label(std::string(kAni) + "RecordTime"), "2023.11.14 01:00~02:00");
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 1) << "the server's row of round 0";
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"open2"});
  mCtl->OnClose();

  // Day 1 at 01:30, during its first round: day 0's last round, whose ranking the server
  // keeps under day 0.
  At(mBase + kDay + kHour + 30 * kMinute);
  // At 01:30 on day 1 the first round is still running, so the last finished one is yesterday's
  // round 2. The search has to step back over midnight.
  Serve({Row(mMe, "Me|1", 100)}, 0, 2, -1);
  Open();
  asked = Asked(kAction).back();
  EXPECT_EQ(asked["MatchSession"], 2);
  // Round 2 starts 60 + 2 * (60 + 30) = 240 minutes into the day, which is 04:00.
  EXPECT_EQ(asked["MatchDayTimestamp"], mBase + 4 * kHour);
  EXPECT_EQ(Label(std::string(kAni) + "RecordTime"), "2023.11.14 04:00~05:00");
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 1) << "day 0's round 2 answered";
  EXPECT_EQ(RowOf(1).UserID, mMe);

  // Close: the callback with false, hidden, the close sound; the callback stays.
  TakeSounds();
  // The close after the first part was recorded as well. Without clearing, the list would hold two
  // entries.
  mClosed.clear();
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "CloseBtn"));
  EXPECT_EQ(mClosed, std::vector<bool>{false});
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"close1"});
  EXPECT_FALSE(mCtl->mWindow->isShow());
  EXPECT_TRUE(mCtl->mCallback);
}

TEST_F(MatchRankServerTest, RecordsFillTheConfiguredRanks) {
  At(mBase + 2 * kHour + 45 * kMinute);
  // More records than ranks: the player is fifth, unranked with the score of its own row.
  Serve({Row(1, "Ann|1", 900), Row(2, "Bob|1", 800), Row(3, "Cid|1", 700), Row(4, "Dee|1", 600), Row(mMe, "Me|1", 500)},
        0, 0);
  Open();
  ASSERT_EQ(mCtl->mMsg.RecordNum, 3);
  EXPECT_EQ(RowOf(1).UserID, 1u);
  EXPECT_EQ(RowOf(1).TotalScore, 1000);
  EXPECT_EQ(RowOf(1).RewardNum, 500);
  EXPECT_EQ(RowOf(3).UserID, 3u);
  EXPECT_EQ(RowOf(3).RewardNum, 100);
  // Rank 0 means no place: fifth of five records, with only three places that win something.
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 0);
  EXPECT_EQ(Label(std::string(kAni) + "MyInfo/Rank/Rank"), "");
  EXPECT_TRUE(Active(std::string(kAni) + "MyInfo/Rank/None"));
  EXPECT_EQ(Label(std::string(kAni) + "MyInfo/Score/Score"), "6");
  EXPECT_TRUE(Active(std::string(kAni) + "MyInfo/Reward/None"));
  EXPECT_FALSE(Active(std::string(kAni) + "SupperScrollView/NoRankData"));
  EXPECT_TRUE(Active(std::string(kAni) + "SupperScrollView/ScrollView"));
  mCtl->OnClose();

  // Fewer records than ranks: the player first, the rest empty places with their rewards.
  Serve({Row(mMe, "Me|1", 1950)}, 0, 0);
  Open();
  ASSERT_EQ(mCtl->mMsg.RecordNum, 3);
  EXPECT_EQ(RowOf(1).UserID, mMe);
  // The ranking has one record, so places 2 and 3 carry the ID that stands for nobody.
  EXPECT_EQ(RowOf(2).UserID, 0xFFFFFFFFu);
  EXPECT_EQ(RowOf(2).Name, "");
  EXPECT_EQ(RowOf(3).RewardNum, 100);
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 1);
  EXPECT_EQ(Label(std::string(kAni) + "MyInfo/Rank/Rank"), "[b]1[/b]");
  // 1950 + 100 = 2050, drawn as 20. The reward below is drawn in full, without the division by
  // 100.
  EXPECT_EQ(Label(std::string(kAni) + "MyInfo/Score/Score"), "20");
  EXPECT_EQ(Label(std::string(kAni) + "MyInfo/Reward/Num"), "X500");
  EXPECT_TRUE(Active(std::string(kAni) + "MyInfo/Reward/Icon"));
}

TEST_F(MatchRankServerTest, NoRewardsShowNoRankDataWhateverTheServerSent) {
  At(mBase + 2 * kHour + 45 * kMinute);
  // The empty reward list is the point here: the rows are built from the rewards, so the served
  // record has no place to fill.
  Serve({Row(mMe, "Me|1", 100)}, 0, 0, 0, {});
  Open();
  EXPECT_EQ(mCtl->mMsg.RecordNum, 0);
  EXPECT_TRUE(Active(std::string(kAni) + "SupperScrollView/NoRankData"));
  EXPECT_FALSE(Active(std::string(kAni) + "SupperScrollView/ScrollView"));
  EXPECT_FALSE(Active(std::string(kAni) + "SupperScrollView/FastMovePanel"));
}

TEST_F(MatchRankServerTest, AHostileLargestRankIsCappedByTheSetting) {
  At(mBase + 2 * kHour + 45 * kMinute);
  // A single band up to rank 2,000,000,000. Without the cap the window would build a row for each
  // of those ranks.
  Serve({}, 0, 0, 0, {{1, 2000000000, RewardItemBase(1, 10, false)}});
  Open();
  EXPECT_EQ(mCtl->mMsg.RecordNum, GLOBAL::RankPlaceLimit);
  EXPECT_EQ(mCtl->mMsg.Records.size(), 1000u);
  // The last row kept still gets the reward of its band.
  EXPECT_EQ(RowOf(1000).RewardNum, 10);
  EXPECT_EQ(MatchManager::MatchRankNum(MatchManager::MatchRankRewards(*MatchManager::Instance().GetMatchData(7)->Config)),
            2000000000)
      << "the largest rank itself is kept";
  // The ground rankings' place count takes the same cap.
  const std::vector<Match_Config_RankReward> bands = {{1, 5, std::nullopt}, {6, 2000000000, std::nullopt}};
  // The bands end at 2,000,000,000 and are cut to 1000. The smaller set below ends at 40, under
  // the cap, and keeps its own end.
  EXPECT_EQ(rankbands::NumLimit(&bands), 1000);
  const std::vector<Match_Config_RankReward> small = {{1, 40, std::nullopt}};
  EXPECT_EQ(rankbands::NumLimit(&small), 40);
}

TEST_F(MatchRankServerTest, WithoutAFinishedRoundOnlyTheRewardsShow) {
  At(mBase + kHour + 30 * kMinute);  // day 0, round 0
  // Day -1 serves round 0 of every day, so a request sent by mistake would find a record and place
  // the player first.
  Serve({Row(mMe, "Me|1", 100)}, -1, 0);
  mCtl->mMsg.update = false;
  // Open() cannot be used, as it waits for a request that must not come. The window also takes a
  // null callback.
  mCtl->ShowWnd(7, nullptr);
  ASSERT_TRUE(RunUntil([&] { return mCtl->mMsg.update; }));
  // Leaves time for a stray request to reach the server before the list is checked for being
  // empty.
  TickFor(std::chrono::milliseconds(200));
  EXPECT_TRUE(Asked(kAction).empty());
  EXPECT_EQ(mCtl->mMsg.RecordNum, 3);
  EXPECT_EQ(RowOf(2).RewardNum, 100);
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 0);
  EXPECT_EQ(Label(std::string(kAni) + "RecordTime"), "");
}

TEST_F(MatchRankServerTest, TheFastMoveCyclesAndScrollsOnlyFromFiveRows) {
  struct Case {
    int ranks;
    int myRank;
    std::vector<int> states;  // after each press, starting from the drawn one
    std::vector<float> progress;
  };
  // For 10 rows and rank 6, the presses go to the player's row (0.5), the end (1) and the top (0).
  // An unranked player skips state 2 and swaps between 3 and 1. With three rows the state still
  // moves on, but the position stays at 0.
  const std::vector<Case> cases = {
      {3, 2, {2, 3, 1, 2}, {0, 0, 0}},
      {3, 0, {3, 1, 3}, {0, 0}},
      {10, 6, {2, 3, 1, 2}, {0.5f, 1, 0}},
      {10, 10, {2, 3}, {1}},
  };
  At(mBase + 2 * kHour + 45 * kMinute);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ranks) + " rows, rank " + std::to_string(c.myRank));
    std::vector<MatchRankInfoBase> rows;
    for (int i = 1; i <= c.ranks; ++i)
      rows.push_back(i == c.myRank ? Row(mMe, "Me|1", 10000 - i) : Row(static_cast<std::uint32_t>(i), "P|1", 10000 - i));
    // Added behind the last place, so the player is in the ranking but has no rank.
    if (c.myRank == 0) rows.push_back(Row(mMe, "Me|1", 1));
    Serve(rows, 0, 0, 0, {{1, c.ranks, RewardItemBase(1, 10, false)}});
    Open();
    MatchRankWnd& w = *mCtl->mWindow;
    ASSERT_EQ(w.mMyRankNum, c.myRank) << "the server's ranking places the player";
    // Each case starts at the top, so the first expected position is reached by a press and not
    // left over.
    w.mWrapper->SetProgress(0);
    EXPECT_EQ(w.mFastMove.mStatu, c.states[0]);
    for (std::size_t i = 1; i < c.states.size(); ++i) {
      ASSERT_TRUE(widgets::Click(std::string(kAni) + "SupperScrollView/FastMovePanel/FastMoveBtn/FastMoveBtn"));
      EXPECT_EQ(w.mFastMove.mStatu, c.states[i]) << "press " << i;
      // states has one entry more than progress, since it also holds the state before the first
      // press. Press i is therefore matched with progress[i - 1].
      EXPECT_NEAR(w.mWrapper->GetProgress(), c.progress[i - 1], 0.001) << "press " << i;
      EXPECT_EQ(w.mFastMove.mTopObj->GetActiveSelf(), c.states[i] == 1);
      EXPECT_EQ(w.mFastMove.mEndObj->GetActiveSelf(), c.states[i] == 3);
    }
    // Closed so that the next case opens the window afresh, with its own number of rows.
    mCtl->OnClose();
  }
}

TEST_F(MatchRankServerTest, ARowDrawsItsFormAndKeepsItselfForRankZero) {
  At(mBase + 2 * kHour + 45 * kMinute);
  Serve({Row(mMe, "Me|1", 100)}, 0, 0);
  Open();
  engine::GameObject& wrapper = mCtl->mWindow->mWrapper->GetGameObject();
  ASSERT_FALSE(wrapper.GetChildren().empty());
  // Borrows a row the window made itself, so its child objects are already linked when Set() is
  // called on it directly.
  engine::GameObject& clone = *wrapper.GetChildren()[0];
  auto* r = clone.GetComponent<ZR_MatchRankWndScrollViewItem>();
  ASSERT_NE(r, nullptr);
  MatchRankWndUpdateMsg::RankInfo info;
  info.Rank = 2;
  info.UserID = 9;
  info.Name = "Ann|1";
  info.TotalScore = 12345;
  info.RewardType = 1;
  info.RewardNum = 1500;
  r->Set(info);
  EXPECT_TRUE(clone.FindChild("Type2")->GetActiveSelf());
  EXPECT_FALSE(clone.FindChild("Type4")->GetActiveSelf());
  // Rank 2 uses the second form, whose icon shows the place, so the number label is hidden.
  EXPECT_EQ(r->mTypeItems[1].mRankIcon->GetSpriteName(), "type1_scrollview_itemicon2");
  EXPECT_FALSE(r->mTypeItems[1].mRank->GetGameObject().GetActiveSelf());
  // 12345 / 100, rounded down.
  EXPECT_EQ(r->mTypeItems[1].mScore->GetText(), "123");
  EXPECT_EQ(r->mTypeItems[1].mRewardNum->GetText(), "1,500");
  EXPECT_FALSE(r->mTypeItems[1].mNonePlayer->GetActiveSelf());

  // Ranks with no form of their own use the fourth, which writes the number out.
  info.Rank = 12;
  info.UserID = 0xFFFFFFFF;
  r->Set(info);
  EXPECT_TRUE(clone.FindChild("Type4")->GetActiveSelf());
  EXPECT_FALSE(clone.FindChild("Type2")->GetActiveSelf());
  EXPECT_EQ(r->mTypeItems[3].mRank->GetText(), "[b]12[/b]");
  EXPECT_TRUE(r->mTypeItems[3].mNonePlayer->GetActiveSelf());
  EXPECT_FALSE(r->mTypeItems[3].mNickName->GetGameObject().GetActiveSelf());
  // The info still holds 12345 from before; the score is left blank because the place has no
  // player.
  EXPECT_EQ(r->mTypeItems[3].mScore->GetText(), "");
  EXPECT_EQ(r->mTypeItems[3].mRewardNum->GetText(), "1,500") << "the reward of an empty place is drawn";

  info.Rank = 0;
  info.UserID = 3;
  r->Set(info);
  EXPECT_TRUE(clone.FindChild("Type4")->GetActiveSelf()) << "rank 0 leaves the row";
  EXPECT_EQ(r->mTypeItems[3].mRank->GetText(), "[b]12[/b]");
  // The user ID is taken over even for rank 0, while the drawn form and number stay those of rank
  // 12.
  EXPECT_EQ(r->mUserID, 3u);
}

}  // namespace
}  // namespace testservertest
