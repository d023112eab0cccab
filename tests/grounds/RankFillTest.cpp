// The ground rankings' fills against the local test server on loopback: the player's own score merged
// into today's list, the records placed into the ranked places by their minimums, yesterday's
// list placed as sent, the colour A limits, the place cap, and the magic-hunt records.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RankFillKit.h"
#include "foundation/GLOBAL.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/ColorToplistWndController.h"
#include "grounds/GemStoneInfoWndController.h"
#include "grounds/MagicHuntGroundRoomWndController.h"
#include "grounds/MagicHuntToplistWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "grounds/RoughToplistWndController.h"
#include "net/web/WebGLOBAL.h"
#include "support/HttpTestServer.h"

namespace rankfilltest {
namespace {

using Sheet = GroundRankSheetMsg;
// The user id carried by a place nobody holds, the largest 32-bit value.
constexpr std::uint32_t EMPTY = 0xFFFFFFFFu;

// Drives the colour info window through repeated fills. The window is opened once per test and
// then only refreshed.
class ColourFillTest : public RankFillTest {
 protected:
  void SetUp() override {
    RankFillTest::SetUp();
    Config(13, kBands);
    Config(14, kBands);
  }
  // Opens the colour info window on its rank tab and waits for the fill of one list.
  const Sheet* Fill(int sheet, int day) {
    ColorInfoWndController& c = ColorInfoWndController::Instance();
    // Opening is what loads the configurations, so a Config changed after the first fill does not
    // reach the client through this method. A window a test has already opened, such as the colour
    // A one, is kept in its mode.
    if (!mColorWnd->isShow()) {
      c.ShowWnd(nullptr, false);
      if (!WaitCall("show ColorInfoWnd")) return nullptr;
    }
    c.mMainSheet = 2;
    c.mSheet2InfoSheet = sheet;
    c.mSheet2InfoDayType = day;
    // Pushes pile up over the fills, so a new one is recognised by the growing count and not by
    // the list being non-empty.
    const std::size_t before = mColorWnd->mPushes.size();
    c.RefreshSheet2InfoPanel();
    if (!RunUntil([&] { return mColorWnd->mPushes.size() > before; })) return nullptr;
    // Points into the vector of pushes, so the result holds only until the window gets its next
    // push. Tests finish with one sheet before asking for another.
    return &mColorWnd->mPushes.back().mSheet2InfoPanelUpdateMsg;
  }
};

// The user ids of places 1 to N.
std::vector<std::uint32_t> Holders(const Sheet& s) {
  std::vector<std::uint32_t> ids;
  // Goes by mRankInfoNum and not by the size of mRankInfos, because the slot list may be longer
  // than the current ranking.
  for (int i = 0; i < s.mRankInfoNum; ++i) ids.push_back(s.mRankInfos[i].UserID);
  return ids;
}

TEST_F(ColourFillTest, AnEmptyListBelowTheThresholdLeavesEveryPlaceEmptyAtItsMinimum) {
  // One point below the threshold of 1000, so the score is not merged into the list.
  MyScore(0, 999, 5);
  const Sheet* s = Fill(1, 1);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->update);
  // The sheet is numbered from 1 while the request below names list type 0: sheet 1 is the score
  // ranking and sheet 2 the lucky one. Day 1 is today and day 2 yesterday.
  EXPECT_EQ(s->mRankType, 1);
  EXPECT_EQ(s->mDayType, 1);
  EXPECT_EQ(s->mRankTime, 1700000000000);
  ASSERT_EQ(s->mRankInfoNum, 10);
  const std::int64_t minimums[] = {5000, 3000, 3000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(s->mRankInfos[k].UserID, EMPTY);
    EXPECT_EQ(s->mRankInfos[k].Rank, k + 1);
    // An unheld place shows the score needed to take it.
    EXPECT_EQ(s->mRankInfos[k].TotalScore, minimums[k]);
    EXPECT_EQ(s->mRankInfos[k].ScoreAdded, 0);
    EXPECT_TRUE(s->mRankInfos[k].Name.empty());
  }
  // Rank 0 means not placed; the own score is still reported.
  EXPECT_EQ(s->mMyRankInfo.Rank, 0);
  EXPECT_EQ(s->mMyRankInfo.TotalScore, 999);
  // The waiting indicator went up before the request and came down with its reply.
  const std::vector<std::string> order = {"wait 100 delayed", "unwait", "push ColorInfoWnd"};
  // The search finds the three calls only as one unbroken run, so another call in between would
  // fail it too.
  EXPECT_NE(std::search(Calls().begin(), Calls().end(), order.begin(), order.end()), Calls().end());
  EXPECT_EQ(Steps(), (std::vector<std::string>{"config 13", "config 14", "list 0 today"}));
}

// Each case sets today's list and the own score, then checks the places, the own rank and whose
// copy of the record was placed. The same window serves all cases, so leftovers from an earlier
// fill would show as well.
TEST_F(ColourFillTest, TodaysMergeOfTheOwnScore) {
  struct Case {
    const char* what;
    json records;
    std::int64_t score;
    std::vector<std::uint32_t> holders;  // places 1 to 10; EMPTY for none
    std::int32_t myRank;
    const char* made = "";  // "added" or "raised": the player's placed record as the client made it
  };
  const std::uint32_t E = EMPTY;
  auto many = [](int n, std::int64_t top) {
    // Users 1 to n with scores falling by 100 from the top: many(10, 9000) ends at 8100, many(12,
    // 9000) at 7900.
    json list = json::array();
    for (int i = 0; i < n; ++i) list.push_back(Rec(1 + i, top - 100 * i));
    return list;
  };
  // The list is walked once against the minimums 5000, 3000, 3000 and then 1000. In the place 1
  // case, 4000 misses 5000 but takes place 2, and the others follow behind it. In the trimming
  // cases an own 1000 makes eleven records and sorts last, so it goes itself, while an own 8150
  // pushes out the 8100. In the last case the added 2000 misses places 2 and 3 and lands on place
  // 4, and the listed zero finds no place.
  const Case cases[] = {
      {"an empty list and a score for place 1", json::array(), 6000, {kMe, E, E, E, E, E, E, E, E, E}, 1, "added"},
      {"listed higher than the own score: kept and not sorted",
       json::array({Rec(1, 9000), Rec(kMe, 6000), Rec(2, 8000)}), 4000, {1, kMe, 2, E, E, E, E, E, E, E}, 2},
      {"listed lower than the own score: raised and sorted",
       json::array({Rec(1, 9000), Rec(kMe, 1500), Rec(2, 8000)}), 8500, {1, kMe, 2, E, E, E, E, E, E, E}, 2,
       "raised"},
      {"N + 2 records: only the last one goes", many(12, 9000), 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},
      {"the own record sorting last is the one removed", many(10, 9000), 1000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},
      {"beating the lowest: sorted in, the lowest removed", many(10, 9000), 8150, {1, 2, 3, 4, 5, 6, 7, 8, 9, kMe},
       10, "added"},
      {"place 1 empty: the first record misses its minimum",
       json::array({Rec(1, 4000), Rec(2, 3500), Rec(3, 3200), Rec(4, 1200)}), 0, {E, 1, 2, 3, 4, E, E, E, E, E}, 0},
      {"a record with a score below 1: a second own record is added",
       json::array({Rec(1, 9000), Rec(kMe, 0)}), 2000, {1, E, E, kMe, E, E, E, E, E, E}, 4, "added"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    List(0, true, c.records);
    MyScore(0, c.score, 77);
    const Sheet* s = Fill(1, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(Holders(*s), c.holders);
    EXPECT_EQ(s->mMyRankInfo.Rank, c.myRank);
    EXPECT_EQ(s->mMyRankInfo.TotalScore, c.score);
    if (c.myRank > 0) {
      const GroundRankInfo& mine = s->mRankInfos[c.myRank - 1];
      const std::string made = c.made;
      // An added record carries the player's name; a raised one keeps the server's.
      EXPECT_EQ(mine.Name, made == "added" ? std::string(kMyName) : "P" + std::to_string(kMe));
      // Only one placed case has a record the client did not make: the listed 6000 that beats the
      // own 4000. It keeps the server's score and its addition of 0, while added and raised
      // records take the own score and the 77.
      EXPECT_EQ(mine.TotalScore, made.empty() ? 6000 : c.score);
      EXPECT_EQ(mine.ScoreAdded, made.empty() ? 0 : 77);
    }
  }
}

TEST_F(ColourFillTest, EqualScoresAreBothPlacedInEitherOrder) {
  List(0, true, json::array({Rec(1, 6000), Rec(2, 4000)}));
  MyScore(0, 4000);
  const Sheet* s = Fill(1, 1);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->mRankInfos[0].UserID, 1u);
  const std::vector<std::uint32_t> two = {s->mRankInfos[1].UserID, s->mRankInfos[2].UserID};
  // Both 4000s meet the minimum of 3000 for places 2 and 3. The test does not rely on how the sort
  // orders equal scores; it only asks that the reported rank agrees with the placement.
  EXPECT_TRUE((two == std::vector<std::uint32_t>{2, kMe}) || (two == std::vector<std::uint32_t>{kMe, 2}));
  EXPECT_EQ(s->mMyRankInfo.Rank, two[0] == kMe ? 2 : 3);
}

TEST_F(ColourFillTest, YesterdayIsPlacedAsSentWithoutTheOwnScore) {
  // Unsorted and without the player's current score: no merge, no sort, no trim.
  List(1, false, json::array({Rec(kMe, 2000), Rec(1, 9000), Rec(2, 1500)}), 1690000000000);
  MyScore(1, 99999);
  const Sheet* s = Fill(2, 2);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->mRankType, 2);
  EXPECT_EQ(s->mDayType, 2);
  EXPECT_EQ(s->mRankTime, 1690000000000);
  // The 2000 passes over places 1 to 3 and takes place 4. The 9000 comes next in the list and gets
  // place 5, because places already passed are not offered again.
  EXPECT_EQ(Holders(*s), (std::vector<std::uint32_t>{EMPTY, EMPTY, EMPTY, kMe, 1, 2, EMPTY, EMPTY, EMPTY, EMPTY}));
  EXPECT_EQ(s->mMyRankInfo.Rank, 4);
  // The own score belongs to today, so yesterday's sheet reports 0 and not the 99999 set above.
  EXPECT_EQ(s->mMyRankInfo.TotalScore, 0);
  EXPECT_EQ(Steps().back(), "list 1 yesterday");
}

TEST_F(ColourFillTest, AFailedReplyOrNullRecordsAndOtherSheetValues) {
  // The test server keeps its lists as typed records and never sends a null one: a scripted
  // peer sends this one list.
  ASSERT_TRUE(Fill(2, 1));
  engine::testing::HttpTestServer peer;
  ASSERT_TRUE(peer.Started());
  peer.SetHandler([](const engine::testing::HttpTestRequest&) {
    const json reply = {{"Records", json::array({Rec(1, 9000), nullptr, Rec(2, 8000)})},
                        {"TotalCount", 3},
                        {"Time", 1700000000000}};
    const json envelope = {{"ErrorCode", 0}, {"ServerTime", 1700000000000}, {"Data", reply.dump()}};
    return engine::testing::HttpTestResponse::Text(200, envelope.dump(), "application/json");
  });
  const std::string served = WebGLOBAL::mURL;
  WebGLOBAL::mURL = peer.Url(testserver::TestServer::WEB_API_PATH);
  const Sheet* s = Fill(1, 1);
  // Put back before the assertion, so a failing fill can't leave the client pointing at the local
  // peer.
  WebGLOBAL::mURL = served;
  ASSERT_TRUE(s);
  // A record sent as null takes no place.
  EXPECT_EQ(Holders(*s), (std::vector<std::uint32_t>{1, 2, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}));

  // A failed reply: the indicator comes down, nothing reaches the window.
  ClearAll();
  FailNext("list 0 today");
  const std::size_t pushes = mColorWnd->mPushes.size();
  ColorInfoWndController::Instance().RefreshSheet2InfoPanel();
  ASSERT_TRUE(RunUntil([&] { return !Steps().empty(); }));
  ASSERT_TRUE(WaitCall("unwait"));
  // Extra frames give a wrong push the chance to arrive before the count is compared.
  Frames(20);
  EXPECT_EQ(mColorWnd->mPushes.size(), pushes);

  // Sheet or day values other than 1 and 2, or another main tab, send nothing.
  ClearAll();
  ColorInfoWndController& c = ColorInfoWndController::Instance();
  // Each row is main tab, sheet and day. The first four have one value out of range; the last has
  // a valid sheet and day on the wrong tab.
  const int values[][3] = {{2, 3, 1}, {2, 0, 1}, {2, 1, 3}, {2, 2, 0}, {1, 1, 1}};
  for (const auto& v : values) {
    c.mMainSheet = v[0];
    c.mSheet2InfoSheet = v[1];
    c.mSheet2InfoDayType = v[2];
    c.RefreshSheet2InfoPanel();
  }
  Frames(10);
  EXPECT_TRUE(Steps().empty());
}

TEST_F(ColourFillTest, OnColourAEveryLimitComesFromTheColourAConfiguration) {
  Config(22, R"({"RankRewards":[{"MinRank":1,"MaxRank":2,"ScoreLimit":700},{"MinRank":3,"MaxRank":4,"ScoreLimit":300}]})");
  Config(23, R"({"RankRewards":[{"MinRank":1,"MaxRank":3,"ScoreLimit":50}]})");
  ColorInfoWndController& c = ColorInfoWndController::Instance();
  // Opens the window in colour A mode; the fills below find it shown and so stay in that mode.
  c.ShowWnd(nullptr, true);
  ASSERT_TRUE(WaitCall("show ColorInfoWnd"));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"config 22", "config 23"}));

  List(6, true, json::array({Rec(1, 800), Rec(2, 400)}));
  // The 350 is at or above the colour A threshold of 300 but below the plain one of 1000, so the
  // player is placed only if the right configuration is read. The score of type 0 is set to 0 so
  // that it can't stand in for type 6.
  MyScore(6, 350, 3);
  MyScore(0, 0);
  const Sheet* s = Fill(1, 1);
  ASSERT_TRUE(s);
  EXPECT_EQ(Steps().back(), "list 6 today");
  EXPECT_TRUE(s->mIsA);
  EXPECT_TRUE(mColorWnd->mPushes.back().mIsA);
  ASSERT_EQ(s->mRankInfoNum, 4);
  // The 800 takes place 1, the 400 misses 700 for place 2 and takes place 3, and the own 350
  // follows on place 4.
  EXPECT_EQ(Holders(*s), (std::vector<std::uint32_t>{1, EMPTY, 2, kMe}));
  EXPECT_EQ(s->mRankInfos[1].TotalScore, 700);
  EXPECT_EQ(s->mMyRankInfo.Rank, 4);

  List(7, false, json::array({Rec(1, 60), Rec(2, 10)}));
  s = Fill(2, 2);
  ASSERT_TRUE(s);
  EXPECT_EQ(Steps().back(), "list 7 yesterday");
  EXPECT_EQ(s->mRankInfoNum, 3);
  // The 10 is below the single minimum of 50, so it is dropped even though places are free.
  EXPECT_EQ(Holders(*s), (std::vector<std::uint32_t>{1, EMPTY, EMPTY}));
  EXPECT_EQ(s->mRankInfos[2].TotalScore, 50);
}

TEST_F(ColourFillTest, AShorterRankingLeavesTheLongerSlotListInPlace) {
  List(0, true, json::array({Rec(1, 9000), Rec(2, 8000), Rec(3, 7000), Rec(4, 6000), Rec(5, 5000)}));
  const Sheet* s = Fill(1, 1);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->mRankInfos.size(), 10u);
  EXPECT_EQ(s->mRankInfos[4].UserID, 5u);
  Config(14, R"({"RankRewards":[{"MinRank":1,"MaxRank":3,"ScoreLimit":10}]})");
  // The new bands are on the server only until this load fetches them. The limit is polled because
  // no callback is passed.
  ColorInfoWndController::Instance().GetColorLuckyScoreRankRewardConfigs(nullptr);
  ASSERT_TRUE(RunUntil([] { return ColorInfoWndController::Instance().GetColorLuckyScoreRankNumLimit() == 3; }));
  List(1, true, json::array({Rec(7, 100)}));
  s = Fill(2, 1);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->mRankInfoNum, 3);
  // The score and lucky sheets fill the same slots and the list does not shrink. A reader has to
  // stop at mRankInfoNum, or it shows user 5 from the earlier ranking.
  ASSERT_EQ(s->mRankInfos.size(), 10u);
  EXPECT_EQ(Holders(*s), (std::vector<std::uint32_t>{7, EMPTY, EMPTY}));
  EXPECT_EQ(s->mRankInfos[4].UserID, 5u);  // beyond the places: untouched
}

TEST_F(ColourFillTest, AHugePlaceCountIsHeldToTheCap) {
  // Set before the first fill, whose opening loads it. Without the cap, the fill would try to make
  // two billion slots.
  Config(13, R"({"RankRewards":[{"MinRank":1,"MaxRank":2000000000,"ScoreLimit":10}]})");
  List(0, true, json::array({Rec(1, 9000)}));
  const Sheet* s = Fill(1, 1);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->mRankInfoNum, 1000);
  EXPECT_EQ(s->mRankInfos.size(), 1000u);
  EXPECT_EQ(s->mRankInfos[999].Rank, 1000);
}

// Here an own score at the threshold causes a sort even when the listed record is higher. With the
// same three records the colour window keeps the order sent and puts the player second; the rough
// windows put the player third.
TEST_F(RankFillTest, TheRoughFillsSortWhenTheScoreReachesTheThreshold) {
  Config(15, kBands);
  Config(16, kBands);
  RoughInfoWndController& r = RoughInfoWndController::Instance();
  r.ShowWnd(nullptr);
  ASSERT_TRUE(WaitCall("show RoughInfoWnd"));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"config 15", "config 16"}));  // main tab 1: no list
  // The server lists the player higher than the score: sorted all the same.
  List(2, true, json::array({Rec(1, 9000), Rec(kMe, 6000), Rec(2, 8000)}));
  MyScore(2, 4000);
  r.mMainSheet = 3;
  r.RefreshSheet3InfoPanel();
  // The jackpot sheet's reads push the window too: wait for the push that carries the ranking.
  auto ranked = [&]() -> const Sheet* {
    for (const auto& push : mRoughWnd->mPushes)
      if (push.mSheet3InfoPanelUpdateMsg.update) return &push.mSheet3InfoPanelUpdateMsg;
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return ranked() != nullptr; }));
  const Sheet& s = *ranked();
  EXPECT_EQ(Holders(s), (std::vector<std::uint32_t>{1, 2, kMe, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}));
  EXPECT_EQ(s.mMyRankInfo.Rank, 3);
  EXPECT_FALSE(s.mIsA);

  // The rough toplist the same, with the lucky ranking of yesterday.
  ClearAll();
  List(3, false, json::array({Rec(kMe, 2000), Rec(1, 9000)}));
  RoughToplistWndController& t = RoughToplistWndController::Instance();
  t.ShowWnd(nullptr);
  ASSERT_TRUE(WaitCall("push RoughToplistWnd"));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"config 15", "config 16", "list 2 today"}));
  t.mCurSheet = 2;
  t.mSheetInfoDayType = 2;
  t.RefreshSheetInfoPanel();
  // Opening the toplist already pushed today's score list, so the lucky list of yesterday is the
  // second push.
  ASSERT_TRUE(RunUntil([&] { return mRoughTopWnd->mPushes.size() == 2; }));
  const Sheet& y = mRoughTopWnd->mPushes.back().mSheetInfoPanelUpdateMsg;
  EXPECT_EQ(y.mRankType, 2);
  EXPECT_EQ(Holders(y), (std::vector<std::uint32_t>{EMPTY, EMPTY, EMPTY, kMe, 1, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}));
}

TEST_F(RankFillTest, OpenChainsStopQuietlyAtAFailedLoad) {
  Config(13, kBands);
  Config(14, kBands);
  struct Case {
    const char* what;
    std::function<void()> open;
    std::string fail;
    std::vector<std::string> steps;
  };
  // In each row the failing step is also the last one expected, so a request sent after the
  // failure lengthens the list and fails the case.
  const Case cases[] = {
      {"colour info, score", [] { ColorInfoWndController::Instance().ShowWnd(nullptr, false); }, "config 13",
       {"config 13"}},
      {"colour info, lucky", [] { ColorInfoWndController::Instance().ShowWnd(nullptr, false); }, "config 14",
       {"config 13", "config 14"}},
      {"colour A toplist", [] { ColorToplistWndController::Instance().ShowWnd(nullptr, true); }, "config 23",
       {"config 22", "config 23"}},
      {"rough info", [] { RoughInfoWndController::Instance().ShowWnd(nullptr); }, "config 15", {"config 15"}},
      {"rough toplist", [] { RoughToplistWndController::Instance().ShowWnd(nullptr); }, "config 16",
       {"config 15", "config 16"}},
      {"gem stone", [] { GemStoneInfoWndController::Instance().ShowWnd(2, 1, nullptr); }, "config 17",
       {"config 17"}},
      {"magic-hunt room", [] { MagicHuntGroundRoomWndController::Instance().ShowWnd(nullptr); }, "config 18",
       {"config 18"}},
      {"magic-hunt toplist", [] { MagicHuntToplistWndController::Instance().ShowWnd(nullptr); }, "config 18",
       {"config 18"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearAll();
    // Armed for one request only, so each case sets its own failure and the next one starts with a
    // working server.
    FailNext(c.fail);
    c.open();
    ASSERT_TRUE(RunUntil([&] { return Steps().size() == c.steps.size(); }));
    Frames(20);
    EXPECT_EQ(Steps(), c.steps);
    // Searching backwards from position 0 can match only at the very start, so this rejects calls
    // that begin with "show ": a window must not appear after a failed load.
    for (const std::string& call : Calls()) EXPECT_EQ(call.rfind("show ", 0), std::string::npos) << call;
  }
}

TEST_F(RankFillTest, EachOpenChainEndsAsItsWindowNeeds) {
  Config(13, kBands);
  Config(14, kBands);
  Config(17, kBands);
  ColorToplistWndController::Instance().ShowWnd(nullptr, false);
  ASSERT_TRUE(WaitCall("push ColorToplistWnd"));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"config 13", "config 14", "list 0 today"}));
  // The list is requested only after the window is shown and its sound played, so the player sees
  // the window before its ranking arrives.
  const std::vector<std::string> order = {"show ColorToplistWnd", "sound open2", "wait 100 delayed", "unwait",
                                          "push ColorToplistWnd"};
  EXPECT_NE(std::search(Calls().begin(), Calls().end(), order.begin(), order.end()), Calls().end());

  // The gem stone window asked for its ranking asks for today's list once.
  ClearAll();
  GemStoneInfoWndController::Instance().ShowWnd(2, 3, nullptr);
  // The ships sheet's count and choice come first; then the ranking.
  ASSERT_TRUE(RunUntil(
      [&] { return !mGemWnd->mPushes.empty() && mGemWnd->mPushes.back().mSheet2InfoPanelUpdateMsg.update; }));
  // A second request for the list would turn up in the log during these frames.
  Frames(10);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"config 17", "list 4 today"}));
  EXPECT_EQ(GemStoneInfoWndController::Instance().mMainSheet, 2);
  EXPECT_EQ(mGemWnd->mPushes.back().mSheet2InfoPanelUpdateMsg.mDayType, 1);
  // On the ships it asks for none.
  ClearAll();
  GemStoneInfoWndController::Instance().ShowWnd(1, 3, nullptr);
  ASSERT_TRUE(WaitCall("show GemStoneInfoWnd"));
  Frames(10);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"config 17"}));

  // The magic-hunt room: the other windows leave, then show, sound and music.
  ClearAll();
  Config(18, R"({"RewardConfigs":[{"RankRewards":[{"MinRank":1,"MaxRank":3,"ScoreLimit":100}]}]})");
  MagicHuntGroundRoomWndController::Instance().ShowWnd(nullptr);
  ASSERT_TRUE(WaitCall("show MagicHuntGroundRoomWnd"));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"config 18"}));
  const std::vector<std::string> tail = {"show MagicHuntGroundRoomWnd", "push MagicHuntGroundRoomWnd", "sound open2",
                                         "main music"};
  // The music comes last, after the window is shown, has its first update and has played its
  // sound.
  EXPECT_NE(std::search(Calls().begin(), Calls().end(), tail.begin(), tail.end()), Calls().end());
}

TEST_F(RankFillTest, TheMagicHuntFillsUseTheirOwnRecords) {
  // Place 1 asks 500 and places 2 to 4 ask 100. The second entry is bait: using it would give 50
  // places.
  Config(18, R"({"RewardConfigs":[{"RankRewards":[{"MinRank":1,"MaxRank":1,"ScoreLimit":500},)"
             R"({"MinRank":2,"MaxRank":4,"ScoreLimit":100}]},{"RankRewards":[{"MinRank":1,"MaxRank":50,"ScoreLimit":1}]}]})");
  MagicHuntToplistWndController& top = MagicHuntToplistWndController::Instance();
  top.ShowWnd(nullptr);
  ASSERT_TRUE(WaitCall("show MagicHuntToplistWnd"));
  // The server lists the player higher than the score: sorted all the same; the score is a
  // 32-bit field, held at its end rather than wrapped.
  List(5, true, json::array({Rec(1, 300, 4), Rec(kMe, 9000000000, 8), Rec(2, 400)}), 1710000000000);
  // The own 5000000000 is below the listed 9000000000, so the listed record stays, with its
  // addition of 8 and not 9. The list's score field is wide enough for it; only the own score is
  // cut to 2147483647.
  MyScore(5, 5000000000, 9);
  top.RefreshTodayToplistInfo();
  ASSERT_TRUE(WaitCall("push MagicHuntToplistWnd"));
  const MagicHuntToplistWndUpdateMsg& m = mHuntTopWnd->mPushes.back();
  EXPECT_TRUE(m.update);
  EXPECT_EQ(m.mSheet, 1);
  EXPECT_EQ(m.mItemNum, 4);
  EXPECT_EQ(m.mRankTime, 1710000000000);
  EXPECT_EQ(m.mMyRank, 1);
  EXPECT_EQ(m.mMyScore, 2147483647);
  ASSERT_EQ(m.mItemInfos.size(), 4u);
  EXPECT_EQ(m.mItemInfos[0].mUserID, kMe);
  EXPECT_EQ(m.mItemInfos[0].mScore, 9000000000);
  EXPECT_EQ(m.mItemInfos[0].mAdditionScore, 8);
  EXPECT_EQ(m.mItemInfos[1].mUserID, 2u);
  EXPECT_EQ(m.mItemInfos[2].mUserID, 1u);
  EXPECT_EQ(m.mItemInfos[2].mAdditionScore, 4);
  // Three records for four places: the last one stays free and shows its rank and its minimum of
  // 100.
  EXPECT_EQ(m.mItemInfos[3].mUserID, EMPTY);
  EXPECT_EQ(m.mItemInfos[3].mRank, 4);
  EXPECT_EQ(m.mItemInfos[3].mScore, 100);

  // The room window's panel, yesterday: as sent, own score 0.
  List(5, false, json::array({Rec(1, 200), Rec(kMe, 150)}));
  MagicHuntGroundRoomWndController& room = MagicHuntGroundRoomWndController::Instance();
  room.ShowWnd(nullptr);
  ASSERT_TRUE(WaitCall("show MagicHuntGroundRoomWnd"));
  room.OnGetToplistData(2);
  // Day 3 is neither today nor yesterday. Sent after the valid request, it would be the last step
  // in the log if it went out.
  room.OnGetToplistData(3);  // sends nothing
  // The opening's own-info push carries no ranking; wait for the one that does.
  ASSERT_TRUE(RunUntil([&] {
    return !mHuntRoomWnd->mPushes.empty() && mHuntRoomWnd->mPushes.back().mToplistPanelUpdateMsg.update;
  }));
  Frames(10);
  EXPECT_EQ(Steps().back(), "list 5 yesterday");
  const auto& p = mHuntRoomWnd->mPushes.back().mToplistPanelUpdateMsg;
  EXPECT_EQ(p.mSheet, 2);
  EXPECT_EQ(p.mMyScore, 0);
  EXPECT_EQ(p.mMyRank, 3);
  EXPECT_EQ(p.mItemNum, 4);
  // The 200 misses the 500 for place 1 and takes place 2, and the player's 150 takes place 3,
  // which is the rank reported above.
  EXPECT_EQ(p.mItemInfos[0].mUserID, EMPTY);
  EXPECT_EQ(p.mItemInfos[1].mUserID, 1u);
  EXPECT_EQ(p.mItemInfos[2].mUserID, kMe);
}

}  // namespace
}  // namespace rankfilltest
