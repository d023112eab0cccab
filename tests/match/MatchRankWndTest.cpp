// The match rank window over a scripted loopback web server: the round it asks for, the rows
// from the configured rewards and the server's records, the player's own line, the replies it
// drops, the fast move and the row drawing.

#include <gtest/gtest.h>

#include "MatchKit.h"
#include "fx/SoundManager.h"
#include "grounds/RankRewardBands.h"
#include "match/MatchRankWnd.h"
#include "net/web/WebRankActions.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace matchtest {
namespace {

// Opens the match rank window through its controller singleton while the test plays the server. A
// typical test caches match 7, sets the server clock with At, scripts a reply for action 43, shows
// the window and steps the engine until mMsg.update turns true. Results are then read both from
// the message the controller filled and from the labels on screen. The update flag outlives an
// opening, so a second opening in the same test needs it cleared first.
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { Calls().push_back("sound " + name); }
};

constexpr const char* kAni = "MatchRankWnd/AniMove/";
constexpr int kAction = 43;
constexpr std::uint32_t kMe = 5005;

// The time and VIP parts are fixed at 50 each, so the total of a row is its base plus 100: a base
// of 900 gives 1000.
MatchRankInfoBase Row(std::uint32_t id, const std::string& name, std::int64_t base) {
  MatchRankInfoBase r;
  r.dwUserID = id;
  r.szNickName = name;
  r.lBaseScore = base;
  r.lTimeScore = 50;
  r.lVipScore = 50;
  return r;
}

class MatchRankWndTest : public MatchKit {
 protected:
  void SetUp() override {
    MatchKit::SetUp();
    SoundManager::Install<RecSound>();
    Player().mUserID = kMe;
    mCtl = &MatchRankWndController::Instance();
  }
  // Match 7: three one-hour rounds a day at 01:00, 02:30 and 04:00; rank 1 wins 500 gold,
  // ranks 2 and 3 win 100.
  void Match(std::vector<Match_Config_RankReward> rewards = {{1, 1, RewardItemBase(1, 500, false)},
                                                             {2, 3, RewardItemBase(1, 100, false)}}) {
    // Rounds of 60 minutes with gaps of 30 start 90 minutes apart: 60, 150 and 240 minutes after
    // midnight.
    Match_Config c = Config(7, 60, 3, 1, 30, 5);
    c.RankRewards = std::move(rewards);
    Cache({c});
  }
  // A missing object or label gives a marker instead of an empty text, so a check against "" also
  // proves that the label exists.
  static std::string Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<missing>";
  }
  // False covers a hidden object, a hidden parent and a path that finds nothing.
  static bool Active(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    return go && go->GetActiveInHierarchy();
  }
  // Ranks count from 1 and Records from 0. The lookup is bounds-checked, so a rank beyond the
  // filled rows throws.
  const MatchRankWndUpdateMsg::RankInfo& RowOf(int rank) { return mCtl->mMsg.Records.at(static_cast<std::size_t>(rank - 1)); }

  MatchRankWndController* mCtl = nullptr;
};

// Opens the window with the reply to the round (day, round) scripted first.
class MatchRankWndRoundTest : public MatchRankWndTest {
 protected:
  // Scripts one reply, shows the window and waits until the reply is drawn. The round is looked up
  // for match 7 whatever matchID says; matchID changes just the id inside the reply, which lets a
  // test answer for a match that was not asked for.
  void Open(const std::vector<MatchRankInfoBase>& records, std::optional<MatchRankInfoBase> mine, int day, int round,
            int matchID = 7) {
    std::int64_t start = 0, end = 0;
    ASSERT_TRUE(M().MatchDayRoundTime(7, day, round, start, end));
    WebResponse_GetMatchRankInfoData r;
    r.Records = records;
    r.MyRankInfo = std::move(mine);
    r.MatchID = matchID;
    r.MatchDayTimestamp = start;
    r.MatchSession = round;
    Script(kAction, {0, WebToJson(r).dump()});
    mCtl->ShowWnd(7, Into("cb"));
    // Requests keeps counting through the test, so the wait is for one more than the earlier
    // openings made.
    ASSERT_TRUE(RunUntil([&] { return Requests(kAction) >= mAsked + 1; }));
    ++mAsked;
    Step();
    // A reply for another match draws nothing: give it a while to arrive.
    const bool drawn = RunUntil([&] { return mCtl->mMsg.update; }, std::chrono::milliseconds(matchID != 7 ? 300 : 4000));
    if (matchID == 7) ASSERT_TRUE(drawn);
  }
  int mAsked = 0;
};

TEST_F(MatchRankWndRoundTest, TheLastFinishedRoundIsAskedForAndItsSpanShown) {
  Match();
  // Day 0 at 02:45, during round 1: round 0 is the last finished one.
  At(kBase + 2 * kHour + 45 * kMinute);
  Open({}, std::nullopt, 0, 0);
  WebJson asked = LastData(kAction);
  EXPECT_EQ(asked["MatchID"], 7);
  EXPECT_EQ(asked["IsNewest"], false);
  EXPECT_EQ(asked["MatchSession"], 0);
  // The timestamp is the start of the round, 01:00, not the midnight of its day.
  EXPECT_EQ(asked["MatchDayTimestamp"], kBase + kHour);
  EXPECT_EQ(asked["RankKey"], "Velmora-MatchRank-20231114-7-0");
  EXPECT_EQ(Label(std::string(kAni) + "RecordTime"), "2023.11.14 01:00~02:00");
  EXPECT_EQ(Take(), std::vector<std::string>{"sound open2"});

  // Day 1 at 01:30, during its first round: day 0's last round.
  mCtl->mMsg.update = false;
  At(kBase + kDay + kHour + 30 * kMinute);
  // Round 0 of day 1 is still running at 01:30, so the search goes back a day to round 2, which
  // starts 60 + 2 * 90 = 240 minutes after midnight, at 04:00.
  Open({}, std::nullopt, 0, 2);
  asked = LastData(kAction);
  EXPECT_EQ(asked["MatchSession"], 2);
  EXPECT_EQ(asked["MatchDayTimestamp"], kBase + 4 * kHour);
  EXPECT_EQ(Label(std::string(kAni) + "RecordTime"), "2023.11.14 04:00~05:00");

  // Close: the callback with false, hidden, the close sound; the callback stays.
  Take();
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "CloseBtn"));
  EXPECT_EQ(Take(), (std::vector<std::string>{"cb{false}", "sound close1"}));
  EXPECT_FALSE(mCtl->mWindow->isShow());
  EXPECT_TRUE(mCtl->mCallback);
}

TEST_F(MatchRankWndRoundTest, RecordsFillTheConfiguredRanks) {
  Match();
  At(kBase + 2 * kHour + 45 * kMinute);
  // More records than ranks: the player is fifth, unranked with the score of its own row.
  Open({Row(1, "Ann|1", 900), Row(2, "Bob|1", 800), Row(3, "Cid|1", 700), Row(4, "Dee|1", 600), Row(kMe, "Me|1", 500)},
       Row(kMe, "Me|1", 500), 0, 0);
  // The largest MaxRank is 3, so five records are cut to three places.
  ASSERT_EQ(mCtl->mMsg.RecordNum, 3);
  EXPECT_EQ(RowOf(1).UserID, 1u);
  EXPECT_EQ(RowOf(1).TotalScore, 1000);
  EXPECT_EQ(RowOf(1).RewardNum, 500);
  EXPECT_EQ(RowOf(3).UserID, 3u);
  EXPECT_EQ(RowOf(3).RewardNum, 100);
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 0);
  EXPECT_EQ(Label(std::string(kAni) + "MyInfo/Rank/Rank"), "");
  EXPECT_TRUE(Active(std::string(kAni) + "MyInfo/Rank/None"));
  // The total of 500 + 50 + 50 = 600 is drawn in hundreds, as 6.
  EXPECT_EQ(Label(std::string(kAni) + "MyInfo/Score/Score"), "6");
  EXPECT_TRUE(Active(std::string(kAni) + "MyInfo/Reward/None"));
  EXPECT_FALSE(Active(std::string(kAni) + "SupperScrollView/NoRankData"));
  EXPECT_TRUE(Active(std::string(kAni) + "SupperScrollView/ScrollView"));

  // Fewer records than ranks: the player first, the rest empty places with their rewards.
  mCtl->mMsg.update = false;
  Open({Row(kMe, "Me|1", 1950)}, Row(kMe, "Me|1", 1950), 0, 0);
  ASSERT_EQ(mCtl->mMsg.RecordNum, 3);
  EXPECT_EQ(RowOf(1).UserID, kMe);
  // The id with all 32 bits set marks a place that nobody holds.
  EXPECT_EQ(RowOf(2).UserID, 0xFFFFFFFFu);
  EXPECT_EQ(RowOf(2).Name, "");
  EXPECT_EQ(RowOf(3).RewardNum, 100);
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 1);
  EXPECT_EQ(Label(std::string(kAni) + "MyInfo/Rank/Rank"), "[b]1[/b]");
  // A total of 2050 is drawn as 20; what is left below a hundred is not shown.
  EXPECT_EQ(Label(std::string(kAni) + "MyInfo/Score/Score"), "20");
  EXPECT_EQ(Label(std::string(kAni) + "MyInfo/Reward/Num"), "X500");
  EXPECT_TRUE(Active(std::string(kAni) + "MyInfo/Reward/Icon"));
}

TEST_F(MatchRankWndRoundTest, NoRewardsShowNoRankDataWhateverTheServerSent) {
  // The explicit empty list replaces the default rewards. Without a largest rank there are no
  // places, so even the player's own record has no row.
  Match({});
  At(kBase + 2 * kHour + 45 * kMinute);
  Open({Row(kMe, "Me|1", 100)}, Row(kMe, "Me|1", 100), 0, 0);
  EXPECT_EQ(mCtl->mMsg.RecordNum, 0);
  EXPECT_TRUE(Active(std::string(kAni) + "SupperScrollView/NoRankData"));
  EXPECT_FALSE(Active(std::string(kAni) + "SupperScrollView/ScrollView"));
  EXPECT_FALSE(Active(std::string(kAni) + "SupperScrollView/FastMovePanel"));
}

TEST_F(MatchRankWndRoundTest, AHostileLargestRankIsCappedByTheSetting) {
  // Two billion still fits a signed 32-bit number, so the value arrives as it stands and the limit
  // has to come from the window's own cap.
  Match({{1, 2000000000, RewardItemBase(1, 10, false)}});
  At(kBase + 2 * kHour + 45 * kMinute);
  Open({}, std::nullopt, 0, 0);
  EXPECT_EQ(mCtl->mMsg.RecordNum, GLOBAL::RankPlaceLimit);
  EXPECT_EQ(mCtl->mMsg.Records.size(), 1000u);
  // The band reaches past the cap, so the last kept place still has its reward.
  EXPECT_EQ(RowOf(1000).RewardNum, 10);
  EXPECT_EQ(MatchManager::MatchRankNum(MatchManager::MatchRankRewards(*M().GetMatchData(7)->Config)), 2000000000)
      << "the largest rank itself is kept";
  // The ground rankings' place count takes the same cap.
  const std::vector<Match_Config_RankReward> bands = {{1, 5, std::nullopt}, {6, 2000000000, std::nullopt}};
  EXPECT_EQ(rankbands::NumLimit(&bands), 1000);
  const std::vector<Match_Config_RankReward> small = {{1, 40, std::nullopt}};
  // A count below the cap comes back unchanged.
  EXPECT_EQ(rankbands::NumLimit(&small), 40);
}

TEST_F(MatchRankWndRoundTest, RepliesForAnotherMatchOrAfterClosingAreDropped) {
  Match();
  At(kBase + 2 * kHour + 45 * kMinute);
  Open({Row(kMe, "Me|1", 100)}, std::nullopt, 0, 0, 8);
  Step();
  EXPECT_FALSE(mCtl->mMsg.update) << "another match";

  WebResponse_GetMatchRankInfoData held;
  held.MatchID = 7;
  held.Records = {Row(kMe, "Me|1", 100)};
  // The third value holds the reply at the server until Release, so the window can be closed while
  // its request is still open.
  Script(kAction, {0, WebToJson(held).dump(), true});
  mCtl->ShowWnd(7, nullptr);
  // The request made inside Open is counted too, hence 2.
  ASSERT_TRUE(RunUntil([&] { return Requests(kAction) == 2; }));
  Step();
  // Read here because the flag is cleared below, before the checks run.
  const bool drawn = mCtl->mMsg.update;
  mCtl->OnClose();
  mCtl->mMsg.update = false;
  Release();
  // The reply crosses a real socket, so the loop gives it at least 40 ms while the engine keeps
  // stepping.
  for (int i = 0; i < 20; ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(drawn) << "held";
  EXPECT_FALSE(mCtl->mMsg.update) << "closed";
}

TEST_F(MatchRankWndTest, WithoutAFinishedRoundOnlyTheRewardsShow) {
  Match();
  At(kBase + kHour + 30 * kMinute);  // day 0, round 0
  mCtl->ShowWnd(7, nullptr);
  Step();
  // Round 0 of the first day ends at 02:00, so at 01:30 there is no finished round to ask for and
  // the window draws from the configuration alone.
  EXPECT_EQ(Requests(kAction), 0);
  ASSERT_TRUE(mCtl->mMsg.update);
  EXPECT_EQ(mCtl->mMsg.RecordNum, 3);
  EXPECT_EQ(RowOf(2).RewardNum, 100);
  EXPECT_EQ(Label(std::string(kAni) + "RecordTime"), "");
  // A failed request keeps the span asked for.
  At(kBase + 2 * kHour + 45 * kMinute);
  Script(kAction, {7, ""});
  mCtl->mMsg.update = false;
  mCtl->ShowWnd(7, nullptr);
  ASSERT_TRUE(RunUntil([&] { return mCtl->mMsg.update; }));
  EXPECT_EQ(mCtl->mMsg.RecordMyRank, 0);
  EXPECT_EQ(Label(std::string(kAni) + "RecordTime"), "2023.11.14 01:00~02:00");
  // An unknown match is not redrawn.
  mCtl->mMsg.update = false;
  mCtl->ShowWnd(99, nullptr);
  Step();
  EXPECT_FALSE(mCtl->mMsg.update);
  // The one request is the failed one above; match 99 adds none.
  EXPECT_EQ(Requests(kAction), 1);
}

TEST_F(MatchRankWndTest, TheFastMoveCyclesAndScrollsOnlyFromFiveRows) {
  struct Case {
    int ranks;
    // Zero stands for a player without a rank.
    int myRank;
    std::vector<int> states;  // after each press, starting from the drawn one
    std::vector<float> progress;
  };
  // The state tells where the next press goes: 1 to the top, 2 to the player's row, 3 to the end.
  // With 10 rows and rank 6 the presses give 0.5, then 1, then 0. Without a rank state 2 is
  // skipped, and three rows stay at 0. The progress list is one shorter than the states, because
  // the first state exists before a press.
  const std::vector<Case> cases = {
      {3, 2, {2, 3, 1, 2}, {0, 0, 0}},
      {3, 0, {3, 1, 3}, {0, 0}},
      {10, 6, {2, 3, 1, 2}, {0.5f, 1, 0}},
      {10, 10, {2, 3}, {1}},
  };
  for (const Case& c : cases) {
    Match({{1, c.ranks, RewardItemBase(1, 10, false)}});
    mCtl->ShowWnd(7, nullptr);
    Step();
    MatchRankWnd& w = *mCtl->mWindow;
    // No reply supplies a rank here, so it is put into the window and the fast move directly.
    w.mMyRankNum = c.myRank;
    w.mFastMove.Set(c.myRank);
    w.mWrapper->SetProgress(0);
    EXPECT_EQ(w.mFastMove.mStatu, c.states[0]);
    for (std::size_t i = 1; i < c.states.size(); ++i) {
      ASSERT_TRUE(widgets::Click(std::string(kAni) + "SupperScrollView/FastMovePanel/FastMoveBtn/FastMoveBtn"));
      EXPECT_EQ(w.mFastMove.mStatu, c.states[i]) << c.ranks << " rows, rank " << c.myRank << ", press " << i;
      EXPECT_NEAR(w.mWrapper->GetProgress(), c.progress[i - 1], 0.001) << c.ranks << " rows, press " << i;
      EXPECT_EQ(w.mFastMove.mTopObj->GetActiveSelf(), c.states[i] == 1);
      EXPECT_EQ(w.mFastMove.mEndObj->GetActiveSelf(), c.states[i] == 3);
    }
    mCtl->OnClose();
  }
}

TEST_F(MatchRankWndTest, ARowDrawsItsFormAndKeepsItselfForRankZero) {
  Match();
  mCtl->ShowWnd(7, nullptr);
  Step();
  engine::GameObject& wrapper = mCtl->mWindow->mWrapper->GetGameObject();
  ASSERT_FALSE(wrapper.GetChildren().empty());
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
  // Form N sits at index N - 1. Rank 2 shows an icon, so its number label is hidden.
  EXPECT_EQ(r->mTypeItems[1].mRankIcon->GetSpriteName(), "type1_scrollview_itemicon2");
  EXPECT_FALSE(r->mTypeItems[1].mRank->GetGameObject().GetActiveSelf());
  EXPECT_EQ(r->mTypeItems[1].mScore->GetText(), "123");
  EXPECT_EQ(r->mTypeItems[1].mRewardNum->GetText(), "1,500");
  EXPECT_FALSE(r->mTypeItems[1].mNonePlayer->GetActiveSelf());

  info.Rank = 12;
  info.UserID = 0xFFFFFFFF;
  // The same row is drawn again, so this call must also switch the earlier form off. The info
  // still holds 12345, yet an empty place shows no score.
  r->Set(info);
  EXPECT_TRUE(clone.FindChild("Type4")->GetActiveSelf());
  EXPECT_FALSE(clone.FindChild("Type2")->GetActiveSelf());
  EXPECT_EQ(r->mTypeItems[3].mRank->GetText(), "[b]12[/b]");
  EXPECT_TRUE(r->mTypeItems[3].mNonePlayer->GetActiveSelf());
  EXPECT_FALSE(r->mTypeItems[3].mNickName->GetGameObject().GetActiveSelf());
  EXPECT_EQ(r->mTypeItems[3].mScore->GetText(), "");
  EXPECT_EQ(r->mTypeItems[3].mRewardNum->GetText(), "1,500") << "the reward of an empty place is drawn";

  info.Rank = 0;
  info.UserID = 3;
  // Rank 0 skips the drawing but still takes over the user id: the row keeps showing 12 while
  // mUserID becomes 3.
  r->Set(info);
  EXPECT_TRUE(clone.FindChild("Type4")->GetActiveSelf()) << "rank 0 leaves the row";
  EXPECT_EQ(r->mTypeItems[3].mRank->GetText(), "[b]12[/b]");
  EXPECT_EQ(r->mUserID, 3u);
}

}  // namespace
}  // namespace matchtest
