// The match round result window against the test server: the round it asks for in both show
// forms (the stored push removed first), the player's scores, rank and reward, the champion,
// and the close in the lobby and in a room.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "match/MatchRoundResultWndController.h"
#include "popups/WaitingWnd.h"
#include "testserver/MatchWndFakes.h"
#include "testserver/MatchWndServerFixture.h"

namespace testservertest {
namespace {

constexpr int kAction = 43;
// The constants end in a slash, so a test names a widget by appending its child path directly.
const std::string kMy = "MatchRoundResultWnd/MyInfo/";
const std::string kChampion = "MatchRoundResultWnd/AniMove/ChampionInfo/";

// The fixed 250 and 120 add 370 to each base score. Drawn values are hundredths cut to whole
// numbers after summing: base 199 gives 569 / 100 = 5, while cutting each part first would give 1
// + 2 + 1 = 4.
MatchRankInfoBase Row(std::uint32_t id, const std::string& name, std::int64_t base,
                      std::optional<RewardItemBase> reward = std::nullopt) {
  MatchRankInfoBase r;
  r.dwUserID = id;
  r.szNickName = name;
  r.iFaceID = 3;
  r.iVipLevel = 4;
  r.lBaseScore = base;
  r.lTimeScore = 250;
  r.lVipScore = 120;
  r.Reward = std::move(reward);
  return r;
}

class MatchRoundResultServerTest : public MatchWndServerFixture {
 protected:
  MatchRoundResultServerTest() : MatchWndServerFixture("fishmatchround", "999MATCHROUND") {}
  void SetUp() override {
    MatchWndServerFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it has to be checked
    // here. On this early return mCtl stays null, which TearDown allows for.
    if (HasFatalFailure()) return;
    InstallMatchWndFakes();
    mCtl = &MatchRoundResultWndController::Instance();
    // 03:00 of day 0 lies an hour after the end of the default round 0, so its result is already
    // due.
    At(mBase + 3 * kHour);
  }
  void TearDown() override {
    // The controller is a singleton, so a window left open by a failed test would carry over into
    // the next one.
    if (mCtl && mCtl->IsShow()) mCtl->HideWnd();
    MatchWndServerFixture::TearDown();
  }
  // Match 7 with one-hour rounds from `startMinute`, 30 minutes apart; round `round` of day 0
  // ranks these records (and the player's own row, when given apart).
  void Serve(std::vector<MatchRankInfoBase> records, std::optional<MatchRankInfoBase> mine = std::nullopt,
             std::int64_t startMinute = 60, int hours = 1, int round = 0) {
    testserver::LobbyMatch match;
    // With start minute 60 and one hour, round 0 runs 01:00 to 02:00 and round 1 runs 02:30 to
    // 03:30. With 22 * 60 and two hours, round 0 ends exactly at midnight.
    match.Config = Config(7, startMinute, 3, hours, 30, 5);
    testserver::LobbyMatchRank rank;
    rank.Day = 0;
    rank.MatchSession = round;
    rank.Records = std::move(records);
    rank.Mine = std::move(mine);
    match.Ranks.push_back(rank);
    ServeMatches({match});
  }
  // The room form for round 0 (01:00 to 02:00 of day 0); waits for the drawn reply.
  void Open() {
    // Requests pile up when a test opens the window more than once, so the wait looks for one more
    // than before instead of a fixed count.
    const std::size_t before = Asked(kAction).size();
    // Cleared before ShowWnd, because a true left from an earlier opening would end the wait
    // before the new reply is drawn.
    mCtl->mMsg.update = false;
    // The callback writes into the same list as the fakes, so a test can check its order against
    // sounds and room calls. Its first parameter must hold a bool, or any_cast throws.
    mCtl->ShowWnd(7, mBase + kHour, 0, [](const GLOBAL::Params& p) {
      MatchCalls().push_back(std::string("callback ") + (std::any_cast<bool>(p.at(0)) ? "true" : "false"));
    });
    ASSERT_TRUE(RunUntil([&] { return Asked(kAction).size() == before + 1 && mCtl->mMsg.update; }))
        << widgets::DumpTree();
  }

  MatchRoundResultWndController* mCtl = nullptr;
};

TEST_F(MatchRoundResultServerTest, TheRoundsRankingFillsScoresRankRewardAndChampion) {
  // The order of the records is the ranking: the player comes second and so gets rank 2. The two
  // rewards differ in type and count, so a mix-up between the own and champion panels shows.
  Serve({Row(1, "Ann|1", 9000, RewardItemBase(1, 12345, false)), Row(mMe, "Me|1", 199, RewardItemBase(7, 2, false))});
  Open();
  const WebJson asked = Asked(kAction).back();
  EXPECT_EQ(asked["IsNewest"], false);
  EXPECT_EQ(asked["MatchDayTimestamp"], mBase + kHour);
  EXPECT_EQ(asked["MatchSession"], 0);
  // The whole list is compared, so this also proves that the callback does not run on opening.
  EXPECT_EQ(TakeMatchCalls(), std::vector<std::string>{"sound open2"});
  const MatchRoundResultWndUpdateMsg& m = mCtl->mMsg;
  EXPECT_EQ(m.mTotalScore, 5) << "(199 + 250 + 120) / 100";
  EXPECT_EQ(m.mVIPScore, 1);
  EXPECT_EQ(m.mTimeScore, 2);
  EXPECT_EQ(Label(kMy + "HightestScore/Num"), "5");
  EXPECT_EQ(Label(kMy + "VIPScore/Num"), "1");
  EXPECT_EQ(Label(kMy + "TimeScore/Num"), "2");
  EXPECT_EQ(Label(kMy + "Rank/Rank"), "[b]2[/b]");
  EXPECT_FALSE(Active(kMy + "Rank/None"));
  EXPECT_EQ(Label(kMy + "Reward/Item/Num"), "X2");
  EXPECT_TRUE(Active(kMy + "Reward/Item"));
  EXPECT_FALSE(Active(kMy + "Reward/None"));
  // The champion with its plain reward count and the layout around it.
  EXPECT_EQ(m.mFirstUserID, 1u);
  EXPECT_EQ(Label(kChampion + "VIPLevel"), "VIP4");
  EXPECT_TRUE(Active(kChampion + "NickName"));
  EXPECT_TRUE(Active(kChampion + "HeadIcon"));
  EXPECT_FALSE(Active(kChampion + "None"));
  EXPECT_EQ(Label(kChampion + "Reward/Label"), "12345");
  engine::GameObject* label = widgets::FindUIObject(kChampion + "Reward/Label");
  engine::GameObject* icon = widgets::FindUIObject(kChampion + "Reward/GoldIcon");
  engine::GameObject* bg = widgets::FindUIObject(kChampion + "Reward/Bg");
  // The width is read from the drawn label because the layout follows the text and not a fixed
  // size.
  const int width = label->GetComponent<widgets::UILabel>()->GetWidth();
  // Icon and label are placed as one strip of width + 70 centred on zero. For a width of 60 the
  // icon sits at -65, the label 55 further right at -10, and the background is 130 wide. The
  // halving is done in integers before the cast, so a width of 61 also gives -65.
  EXPECT_EQ(icon->GetLocalPosition().x, static_cast<float>((-width - 70) / 2));
  EXPECT_EQ(label->GetLocalPosition().x, static_cast<float>((-width - 70) / 2 + 55));
  EXPECT_EQ(bg->GetComponent<widgets::UISprite>()->GetWidth(), width + 70);
}

// Rank and champion come from the records alone, while the scores can also come from the separate
// own row. A player with an own row but no place in the records therefore has scores and rank 0.
TEST_F(MatchRoundResultServerTest, RecordsDecideRankAndChampion) {
  struct Case {
    const char* name;
    std::vector<MatchRankInfoBase> records;
    std::optional<MatchRankInfoBase> mine;
    bool champion;
    int myRank;
    std::int64_t total;
    std::string championReward;
  };
  // Totals include Row's fixed 370: 1370 / 100 = 13, 470 / 100 = 4 and 9370 / 100 = 93. With no
  // own row anywhere the total stays 0. In the third case the player is also the champion, and the
  // row found in the records supplies the scores.
  const std::vector<Case> cases = {
      {"empty records: scores from the own row only", {}, Row(mMe, "Me|1", 1000), false, 0, 13, "0"},
      {"player absent", {Row(1, "Ann|1", 9000, RewardItemBase(1, 50, false))}, Row(mMe, "Me|1", 100), true, 0, 4, "50"},
      {"champion without reward", {Row(mMe, "Me|1", 9000)}, std::nullopt, true, 1, 93, "0"},
      {"no own row at all", {Row(1, "Ann|1", 9000)}, std::nullopt, true, 0, 0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(c.records, c.mine);
    Open();
    EXPECT_EQ(mCtl->mMsg.mMyRank, c.myRank);
    EXPECT_EQ(mCtl->mMsg.mTotalScore, c.total);
    EXPECT_EQ(Active(kChampion + "None"), !c.champion);
    EXPECT_EQ(Active(kChampion + "NickName"), c.champion);
    EXPECT_EQ(Active(kChampion + "VIPLevel"), c.champion);
    EXPECT_EQ(Label(kChampion + "Reward/Label"), c.championReward);
    EXPECT_EQ(Active(kMy + "Rank/None"), c.myRank == 0);
    // No case gives the player a reward, so the champion's 50 must not appear in the player's own
    // panel.
    EXPECT_TRUE(Active(kMy + "Reward/None"));
    EXPECT_FALSE(Active(kMy + "Reward/Item"));
    mCtl->HideWnd();
  }
}

TEST_F(MatchRoundResultServerTest, CloseInTheLobbyOnlyClosesAndInARoomLeavesIt) {
  Serve({Row(mMe, "Me|1", 100)});
  // Ground 0 stands for the lobby here, and the 3 set further down for a room.
  RoomPlayPhase::Instance().mGroundID = 0;
  Open();
  // Drops the opening sound, so the exact list after the click holds only what the close did.
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(kMy + "OKBtn"));
  EXPECT_EQ(TakeMatchCalls(), (std::vector<std::string>{"callback false", "sound close1"}));
  EXPECT_FALSE(mCtl->IsShow());
  EXPECT_EQ(RoomPlayPhase::Instance().mGroundID, 0);

  RoomPlayPhase::Instance().mGroundID = 3;
  Open();
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click("MatchRoundResultWnd/AniMove/CloseBtn"));
  // The order matters: the callback runs before the room is left. The exit entry names ground 1
  // and not the 3 set above.
  EXPECT_EQ(TakeMatchCalls(), (std::vector<std::string>{"callback false", "sound close1", "background 2",
                                                        "exit room from ground 1"}));
  EXPECT_FALSE(mCtl->IsShow());
  EXPECT_TRUE(WaitingWndController::Instance().IsShow());
  EXPECT_EQ(RoomPlayPhase::Instance().mGroundID, 1);
  // The phase is a singleton and this class's own TearDown does not reset the ground, so it is put
  // back here.
  RoomPlayPhase::Instance().mGroundID = 0;
}

TEST_F(MatchRoundResultServerTest, AFailedRequestClosesAsThePlayerWould) {
  Serve({Row(mMe, "Me|1", 100)});
  mServer.Web().FailNextRankRequest(EActionID::GetMatchRankInfo, 7);
  // ShowWnd is called directly because Open waits for a drawn reply, and here the request fails.
  mCtl->ShowWnd(7, mBase + kHour, 0, [](const GLOBAL::Params&) { MatchCalls().push_back("callback"); });
  ASSERT_TRUE(RunUntil([&] { return !mCtl->IsShow(); }));
  const std::vector<std::string> calls = TakeMatchCalls();
  // Searched instead of compared as a whole, since the list also holds entries from the opening.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "callback"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "sound close1"), calls.end());
}

TEST_F(MatchRoundResultServerTest, TheRoomFormRemovesTheStoredPushAlsoOnDayZero) {
  // A round starting exactly at day 0's midnight.
  Serve({Row(mMe, "Me|1", 100)}, std::nullopt, 0);
  MatchManager& m = MatchManager::Instance();
  // Both pushes belong to match 7 and day 0 and differ in round and time, so removing by match or
  // day alone would also lose the second.
  m.mResultPushDatas = {MatchManager::ResultPushData(7, 0, 0, mBase + kHour), MatchManager::ResultPushData(7, 0, 1, mBase + 2 * kHour)};
  mCtl->mMsg.update = false;
  mCtl->ShowWnd(7, mBase, 0, nullptr);
  ASSERT_TRUE(RunUntil([&] { return mCtl->mMsg.update; }));
  ASSERT_EQ(m.mResultPushDatas.size(), 1u);
  EXPECT_EQ(m.mResultPushDatas[0].mMatchRound, 1);
  EXPECT_EQ(Asked(kAction).back()["MatchDayTimestamp"], mBase);
}

TEST_F(MatchRoundResultServerTest, ThePushFormAsksByTheRoundsStartDay) {
  // Day 0's round 0 runs 22:00 to 24:00: its end is day 1's midnight.
  At(mBase + kDay + kHour);
  // Start minute 1320 plus two hours ends at 24:00, so taking the day from the end time would give
  // day 1 instead of day 0.
  Serve({Row(mMe, "Me|1", 100)}, std::nullopt, 22 * 60, 2);
  MatchManager& m = MatchManager::Instance();
  // The server placed day 0 on today: put the push on the client's day 0.
  const std::int64_t base = *MatchManager::BaseTimestamp(*m.GetMatchData(7)->Config);
  m.mResultPushDatas = {MatchManager::ResultPushData(7, 0, 0, base + kDay)};
  mCtl->mMsg.update = false;
  // This overload takes the day index, the round and the round's end, where the room form takes
  // the start time.
  mCtl->ShowWnd(7, 0, 0, base + kDay, nullptr);
  ASSERT_TRUE(RunUntil([&] { return mCtl->mMsg.update; }));
  EXPECT_TRUE(m.mResultPushDatas.empty());
  const WebJson asked = Asked(kAction).back();
  // The request carries the start, two hours back from the end at midnight, which falls on day 0
  // at 22:00.
  EXPECT_EQ(asked["MatchDayTimestamp"], base + 22 * kHour);
  EXPECT_EQ(asked["MatchSession"], 0);
  // One hour past the base is a moment well inside day 0, used only to get that day's date for the
  // key.
  const engine::DateTime day0 = GLOBAL::ToServerTime(base + kHour);
  EXPECT_EQ(asked["RankKey"], "Velmora-MatchRank-" + day0.ToString("yyyyMMdd") + "-7-0");
  EXPECT_EQ(mCtl->mMsg.mMyRank, 1) << "the server's day-0 ranking answered";
}

}  // namespace
}  // namespace testservertest
