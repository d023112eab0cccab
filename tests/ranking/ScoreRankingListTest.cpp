// The list routines: the score places with their minimums and rewards, the merge of the
// player's current score into today's list, the trim, and the gold and warhead rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "RankingKit.h"
#include "engine/DateTime.h"
#include "player/PlayerDataGLOBAL.h"

namespace rankingtest {
namespace {

using Band = Http_ColorLuckyScoreRankRewardConfig;
using Entry = WebFisheryScoreRankBase;

// The score limit holds for each place from minRank to maxRank: MakeBand(1, 3, 1000) gives places
// 1, 2 and 3 a minimum of 1000 apiece. Omitting the rewards leaves the band without one.
Band MakeBand(int minRank, int maxRank, int scoreLimit, std::vector<Http_RewardItemBase> rewards = {}) {
  Band band;
  band.MinRank = minRank;
  band.MaxRank = maxRank;
  band.ScoreLimit = scoreLimit;
  band.ItemRewards = std::move(rewards);
  return band;
}

// Face 1 and VIP level 2 are fixed so that a test can tell another holder's data from the player's
// own kMyFace and kMyVIP. An empty name turns into "U" plus the id, so MakeEntry(9, 900) is called
// "U9".
Entry MakeEntry(std::uint32_t user, std::int64_t score, std::string name = "") {
  Entry e;
  e.dwUserID = user;
  e.lScore = score;
  e.lAddition = static_cast<std::int64_t>(user);
  e.szNickName = name.empty() ? "U" + std::to_string(user) : name;
  e.iFaceID = 1;
  e.iVIPLevel = 2;
  return e;
}

// The time given here comes back as the panel's RankTimestamp. The list is shared with the code
// under test, which merges and trims it in place, so the tests look at the same object again after
// a run.
std::shared_ptr<WebResponse_FisheryScoreRankData> List(std::vector<Entry> entries, std::int64_t time = 0) {
  auto data = std::make_shared<WebResponse_FisheryScoreRankData>();
  data->Records = std::move(entries);
  data->Time = time;
  return data;
}

// Places as "u<id>:<score>" or "-:<minimum>".
std::vector<std::string> Places(const Msg::Type1InfoPanelUpdateMsg& panel) {
  std::vector<std::string> out;
  // RecordNum decides how many places are read, so Records has to hold at least that many.
  for (int i = 0; i < panel.RecordNum; ++i) {
    const Msg::Type1RankInfo& p = panel.Records[static_cast<std::size_t>(i)];
    // An unheld place has NO_PLAYER as its user and its minimum in TotalScore. The "-" keeps such
    // a minimum from passing for a player's score.
    out.push_back((p.UserID == Msg::NO_PLAYER ? std::string("-") : "u" + std::to_string(p.UserID)) + ":" +
                  std::to_string(p.TotalScore));
  }
  return out;
}

// Today's list as "<id>:<score>".
std::vector<std::string> Entries(const WebResponse_FisheryScoreRankData& data) {
  std::vector<std::string> out;
  for (const Entry& e : data.Records)
    out.push_back(std::to_string(e.dwUserID) + ":" + std::to_string(e.lScore));
  return out;
}

// Tests set the configuration, today's list and the player's score first, then trigger a run with
// Open(), a view command or a direct refresh, and read the result from Last() and from the stored
// list.
class ScoreListTest : public RankingTest {
 protected:
  // Index of the colour lucky score in both lScores and lAdditions of the player's ground scores.
  static constexpr std::size_t kLucky = static_cast<std::size_t>(EGroundScoreRankType::ColorLuckScore);

  void Bands(std::vector<Band> bands) {
    auto configs = std::make_shared<Http_ColorLuckyScoreRankRewardConfigs>();
    configs->RankRewards = std::move(bands);
    mColor->mHttp_ColorLuckyScoreRankRewardConfigs = configs;
  }
  // Changes only the player data. The lists and the panel keep their old values until the next run
  // merges the new score.
  void MyScore(std::int64_t score, std::int64_t addition = 0) {
    PlayerDataGLOBAL::mPlayerData->mRoleGroundScore.lScores[kLucky] = score;
    PlayerDataGLOBAL::mPlayerData->mRoleGroundScore.lAdditions[kLucky] = addition;
  }
  // Opens the colour lucky-score ranking and lets its loader answer.
  void Open() {
    Ctl().ShowWnd(Kind::ColorLuckyScore);
    // The request stays held until this answer, and the list is built from the answer on. One
    // Open() is therefore one merge and one trim, which the tests counting entries rely on.
    mColor->mHeld.Answer(true);
  }
  // Gives the newest score panel, or an empty message when nothing was pushed, so that a missing
  // push fails an expectation instead of reading the back of an empty vector. The reference points
  // into the recorded pushes and must not be used after ClearAll().
  const Msg::Type1InfoPanelUpdateMsg& Last() {
    static const Msg none;
    std::vector<const Msg*> pushes = Type1Pushes();
    return pushes.empty() ? none.mType1InfoPanelUpdateMsg : pushes.back()->mType1InfoPanelUpdateMsg;
  }
  // Needs a stored today list, since the pointer is followed without a test. More than 1 means
  // that the merge added the player a second time.
  int OwnCount() const {
    const auto& records = mColor->mTodayLuckyScoreRandData->Records;
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [](const Entry& e) { return e.dwUserID == kMe; }));
  }
};

TEST_F(ScoreListTest, ThePartsCases) {
  // Two minimums show that a score can skip places: 1200 takes place 1, but 800 is below the 1000
  // of places 2 and 3 and lands on place 4, where 500 is enough. 700 and 600 follow on 5 and 6,
  // and places 7 to 10 stay empty.
  const std::vector<Band> tiers = {MakeBand(1, 3, 1000, {{1, 10, false}}),
                                   MakeBand(4, 10, 500, {{2, 5, false}})};
  // With one minimum of 100 for all ten places, the outcome of these cases depends on the merge
  // alone. An own score of 900 qualifies, while 50 does not and leaves the list unsorted, with 300
  // still ahead of 500.
  const std::vector<Band> flat = {MakeBand(1, 10, 100, {{1, 50000, false}})};
  struct Case {
    std::string name;
    std::vector<Band> bands;
    std::vector<Entry> today;
    std::int64_t myScore;
    std::vector<std::string> places;
    // The expected RecordMyRank, where 0 means that the player holds no place.
    int myRank;
    // The stored list after the run, which shows what the merge and the trim wrote back.
    std::vector<std::string> todayAfter;
  };
  const Case cases[] = {
      {"minimums 1000 and 500",
       tiers,
       {MakeEntry(1, 1200), MakeEntry(2, 800), MakeEntry(3, 700), MakeEntry(4, 600)},
       0,
       {"u1:1200", "-:1000", "-:1000", "u2:800", "u3:700", "u4:600", "-:500", "-:500", "-:500", "-:500"},
       0,
       {"1:1200", "2:800", "3:700", "4:600"}},
      {"own 900 appended, the 11th removed",
       flat,
       {MakeEntry(1, 1000), MakeEntry(2, 950), MakeEntry(3, 920), MakeEntry(4, 880), MakeEntry(5, 860),
        MakeEntry(6, 840), MakeEntry(7, 820), MakeEntry(8, 800), MakeEntry(9, 780), MakeEntry(10, 760)},
       900,
       {"u1:1000", "u2:950", "u3:920", "u1000:900", "u4:880", "u5:860", "u6:840", "u7:820", "u8:800",
        "u9:780"},
       4,
       {"1:1000", "2:950", "3:920", "1000:900", "4:880", "5:860", "6:840", "7:820", "8:800", "9:780"}},
      {"own 700 raised to 900",
       flat,
       {MakeEntry(1, 1000), MakeEntry(2, 800), MakeEntry(kMe, 700)},
       900,
       {"u1:1000", "u1000:900", "u2:800", "-:100", "-:100", "-:100", "-:100", "-:100", "-:100", "-:100"},
       2,
       {"1:1000", "1000:900", "2:800"}},
      {"own 950 kept over 900",
       flat,
       {MakeEntry(1, 1000), MakeEntry(kMe, 950), MakeEntry(2, 800)},
       900,
       {"u1:1000", "u1000:950", "u2:800", "-:100", "-:100", "-:100", "-:100", "-:100", "-:100", "-:100"},
       2,
       {"1:1000", "1000:950", "2:800"}},
      {"own listed at 0 raised, not listed twice",
       flat,
       {MakeEntry(1, 1000), MakeEntry(kMe, 0)},
       900,
       {"u1:1000", "u1000:900", "-:100", "-:100", "-:100", "-:100", "-:100", "-:100", "-:100", "-:100"},
       2,
       {"1:1000", "1000:900"}},
      {"own 50 below the threshold keeps the order received",
       flat,
       {MakeEntry(1, 300), MakeEntry(2, 500), MakeEntry(3, 200)},
       50,
       {"u1:300", "u2:500", "u3:200", "-:100", "-:100", "-:100", "-:100", "-:100", "-:100", "-:100"},
       0,
       {"1:300", "2:500", "3:200"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the pushes of the case before, so that Last() cannot return an older panel.
    ClearAll();
    Bands(c.bands);
    mColor->mTodayLuckyScoreRandData = List(c.today, 77);
    mColor->mYesterLuckyScoreRandData = nullptr;
    // The 33 here and the 77 above differ from each other and from the scores, so a mix-up of
    // addition and timestamp would show.
    MyScore(c.myScore, 33);
    Open();
    const Msg::Type1InfoPanelUpdateMsg& panel = Last();
    EXPECT_EQ(Places(panel), c.places);
    EXPECT_EQ(panel.RecordMyRank, c.myRank);
    // The place is reported in RecordMyRank, and MyRank stays 0 even when the player is listed.
    EXPECT_EQ(panel.MyRank, 0);
    EXPECT_EQ(panel.RecordNum, 10);
    EXPECT_EQ(panel.RankTimestamp, 77);
    // This is the player's current score, not the listed one. With 950 listed and 900 current, the
    // place shows 950 and this field 900.
    EXPECT_EQ(panel.MyTotalScore, c.myScore);
    EXPECT_EQ(panel.MyScoreAdded, 33);
    EXPECT_TRUE(panel.IsToday);
    EXPECT_EQ(Entries(*mColor->mTodayLuckyScoreRandData), c.todayAfter);
  }
}

TEST_F(ScoreListTest, PlacesCarryTheirBandRewardsAndThePlayerTodaysOnly) {
  // Each place has its own band, so minimums and rewards can be checked place by place: 1000, 500,
  // 400 and 300.
  Bands({MakeBand(1, 1, 1000, {{1, 100, false}, {2, 7, false}}),
         MakeBand(2, 2, 500, {{1, 0, false}, {2, 7, false}}), MakeBand(3, 3, 400, {{0, 9, false}}),
         MakeBand(4, 4, 300, {{3, 8, false}, {2, 0, false}})});
  mColor->mTodayLuckyScoreRandData = List({MakeEntry(1, 2000)}, 5);
  mColor->mYesterLuckyScoreRandData = List({MakeEntry(1, 3000), MakeEntry(kMe, 600)});
  MyScore(600, 12);
  Open();  // today: the player at 2 (500), whose band gives no reward at all
  const Msg::Type1InfoPanelUpdateMsg& today = Last();
  ASSERT_EQ(today.RecordNum, 4);
  const auto rewards = [](const Msg::Type1RankInfo& p) {
    return std::to_string(p.Reward1Type) + "x" + std::to_string(p.Reward1Num) + "," +
           std::to_string(p.Reward2Type) + "x" + std::to_string(p.Reward2Num);
  };
  EXPECT_EQ(rewards(today.Records[0]), "1x100,2x7");
  EXPECT_EQ(rewards(today.Records[1]), "0x0,0x0");  // item 0 of count 0: no second either
  // The band's one reward names item 0, so its count of 9 is not shown either.
  EXPECT_EQ(rewards(today.Records[2]), "0x0,0x0");
  // A count of 0 in the second reward blanks that slot only, and the first reward stays.
  EXPECT_EQ(rewards(today.Records[3]), "3x8,0x0");
  EXPECT_EQ(today.RecordMyRank, 2);
  EXPECT_EQ(today.MyReward1Type, 0);
  EXPECT_EQ(today.MyReward2Type, 0);

  // Yesterday: the place comes from yesterday's list, rewards stay 0, today's values stay.
  ClearAll();
  Command(RankingCollectionWnd::BUTTON_TYPE1INFO_YESTERDAY, Kind::ColorLuckyScore);
  const Msg::Type1InfoPanelUpdateMsg& yesterday = Last();
  EXPECT_FALSE(yesterday.IsToday);
  // The same bands are applied to yesterday's entries: 3000 reaches the 1000 of place 1 and 600
  // the 500 of place 2, which leaves places 3 and 4 at their minimums.
  EXPECT_EQ(Places(yesterday), (std::vector<std::string>{"u1:3000", "u1000:600", "-:400", "-:300"}));
  EXPECT_EQ(yesterday.RecordMyRank, 2);
  EXPECT_EQ(yesterday.MyReward1Type, 0);
  EXPECT_EQ(yesterday.MyReward1Num, 0);
  EXPECT_EQ(yesterday.MyTotalScore, 600);
  EXPECT_EQ(yesterday.MyScoreAdded, 12);
  // The 5 is the time of today's list. Yesterday's list was made with time 0, so the timestamp
  // does not follow the view.
  EXPECT_EQ(yesterday.RankTimestamp, 5);

  // Today with the player on place 1: its rewards, and the first block is the player's own.
  ClearAll();
  // The earlier run put the player into today's list at 600. The merge now raises that entry to
  // 2500, past the 2000 of user 1, and sorts it to the front.
  MyScore(2500, 1);
  Command(RankingCollectionWnd::BUTTON_TYPE1INFO_TODAY, Kind::ColorLuckyScore);
  const Msg::Type1InfoPanelUpdateMsg& first = Last();
  EXPECT_EQ(first.RecordMyRank, 1);
  EXPECT_EQ(first.MyReward1Type, 1);
  EXPECT_EQ(first.MyReward1Num, 100);
  EXPECT_EQ(first.MyReward2Type, 2);
  EXPECT_EQ(first.MyReward2Num, 7);
  EXPECT_EQ(first.FirstNickName, kMyName);
  EXPECT_EQ(first.FirstHeadIcon, kMyFace);
  EXPECT_EQ(first.FirstVIPLevel, kMyVIP);
  // The merged entry in the stored list has the player's own face and VIP level, so index 0 also
  // proves that the new order was stored.
  EXPECT_EQ(mColor->mTodayLuckyScoreRandData->Records[0].iFaceID, kMyFace);
  EXPECT_EQ(mColor->mTodayLuckyScoreRandData->Records[0].iVIPLevel, kMyVIP);
}

TEST_F(ScoreListTest, FirstBlockOfAnotherHolderAndOfAnEmptyPlaceOne) {
  Bands({MakeBand(1, 3, 1000)});
  // The bar in the name checks that a nickname reaches the panel unchanged.
  mColor->mTodayLuckyScoreRandData = List({MakeEntry(9, 1500, "Nine|1")});
  Open();
  EXPECT_EQ(Last().FirstNickName, "Nine|1");
  EXPECT_EQ(Last().FirstHeadIcon, 1);
  EXPECT_EQ(Last().FirstVIPLevel, 2);
  ClearAll();
  mColor->mTodayLuckyScoreRandData = List({MakeEntry(9, 900)});  // below place 1's minimum
  // Rebuilds straight from the replaced list, without opening the window again or waiting for the
  // loader.
  Ctl().RefreshColorRank();
  EXPECT_EQ(Places(Last()), (std::vector<std::string>{"-:1000", "-:1000", "-:1000"}));
  EXPECT_EQ(Last().FirstNickName, "");
  EXPECT_EQ(Last().FirstHeadIcon, 0);
}

TEST_F(ScoreListTest, AMissingTodayListIsEmptyAtServerTimeAndNotStored) {
  Bands({MakeBand(1, 2, 10)});
  MyScore(500);
  Open();
  // The merge works on a temporary list here: the player gets place 1 with 500, yet the stored
  // pointer stays null.
  EXPECT_EQ(mColor->mTodayLuckyScoreRandData, nullptr);
  EXPECT_EQ(Last().RankTimestamp, PlayerDataGLOBAL::ServerTimeStamp());
  EXPECT_EQ(Places(Last()), (std::vector<std::string>{"u1000:500", "-:10"}));
  EXPECT_EQ(Last().RecordMyRank, 1);
}

TEST_F(ScoreListTest, WithoutAConfigurationThereAreNoPlacesAndStillOneTrimPerRun) {
  mColor->mTodayLuckyScoreRandData = List({MakeEntry(1, 5), MakeEntry(2, 4)});
  MyScore(-1);  // below the threshold 0: nothing merged
  Open();
  EXPECT_EQ(Last().RecordNum, 0);
  EXPECT_EQ(Last().RecordMyRank, 0);
  EXPECT_EQ(Last().FirstNickName, "");
  // With no places, both entries are too many, but a run removes just one from the end: 2:4 goes
  // and 1:5 stays.
  EXPECT_EQ(Entries(*mColor->mTodayLuckyScoreRandData), std::vector<std::string>{"1:5"});
}

TEST_F(ScoreListTest, TenViewSwitchesTrimTwelveEntriesToTenAndNeverListThePlayerTwice) {
  Bands({MakeBand(1, 10, 100)});
  std::vector<Entry> twelve;
  // The scores run from 1900 for user 1 down to 800 for user 12 in steps of 100. The own 1450 fits
  // between user 5 with 1500 and user 6 with 1400, hence place 6.
  for (std::uint32_t u = 1; u <= 12; ++u) twelve.push_back(MakeEntry(u, 2000 - 100 * u));
  mColor->mTodayLuckyScoreRandData = List(twelve);
  MyScore(1450);
  Open();
  EXPECT_EQ(mColor->mTodayLuckyScoreRandData->Records.size(), 12u);  // 12 + own - 1
  // Even steps show yesterday and odd ones today, so the last step, 9, ends on today's view. The
  // player is counted after each switch because a duplicate could be trimmed away again before the
  // end.
  for (int k = 0; k < 10; ++k) {
    Command(k % 2 == 0 ? RankingCollectionWnd::BUTTON_TYPE1INFO_YESTERDAY
                       : RankingCollectionWnd::BUTTON_TYPE1INFO_TODAY,
            Kind::ColorLuckyScore);
    EXPECT_EQ(OwnCount(), 1);
  }
  // The surplus shrinks by at most one entry per run and the trimming stops at the ten configured
  // places, so further switches remove nothing more.
  EXPECT_EQ(mColor->mTodayLuckyScoreRandData->Records.size(), 10u);
  EXPECT_TRUE(Last().IsToday);
  EXPECT_EQ(Last().RecordMyRank, 6);
}

// A score of 0 meets a minimum of 0 and is merged. On later runs the listed 0 must still count as
// an entry of the player, or each run would add another.
TEST_F(ScoreListTest, ThresholdZeroWithScoreZeroNeverDoublesThePlayer) {
  // Five places for two entries leave the trim nothing to do, so it cannot hide a duplicate.
  Bands({MakeBand(1, 5, 0)});
  mColor->mTodayLuckyScoreRandData = List({MakeEntry(1, 10)});
  MyScore(0);
  Open();
  for (int k = 0; k < 4; ++k)
    Command(k % 2 == 0 ? RankingCollectionWnd::BUTTON_TYPE1INFO_YESTERDAY
                       : RankingCollectionWnd::BUTTON_TYPE1INFO_TODAY,
            Kind::ColorLuckyScore);
  EXPECT_EQ(OwnCount(), 1);
  EXPECT_EQ(Entries(*mColor->mTodayLuckyScoreRandData), (std::vector<std::string>{"1:10", "1000:0"}));
}

TEST_F(ScoreListTest, EachRoutineReadsItsRankingByTheSelection) {
  const std::size_t score = static_cast<std::size_t>(EGroundScoreRankType::ColorScore);
  // Stored under the index of another ranking, so 4321 in the panel proves that the score was read
  // by the selected kind.
  PlayerDataGLOBAL::mPlayerData->mRoleGroundScore.lScores[score] = 4321;
  auto configs = std::make_shared<Http_ColorScoreRankRewardConfigs>();
  Http_ColorScoreRankRewardConfig band;
  band.MinRank = 1;
  band.MaxRank = 2;
  configs->RankRewards = {band};
  mColor->mHttp_ColorScoreRankRewardConfigs = configs;
  Ctl().ShowWnd(Kind::ColorScore);
  mColor->mHeld.Answer(true);
  EXPECT_EQ(Last().mCurRankType, Kind::ColorScore);
  EXPECT_EQ(Last().MyTotalScore, 4321);
  EXPECT_EQ(Last().RecordNum, 2);

  // A late colour reply while gold is selected builds the lucky-score list and shows the
  // score panel; the gem stone routine then only switches the panel.
  Ctl().ShowWnd(Kind::ColorLuckyScore);
  Command(RankingCollectionWnd::BUTTON_SHEETTYPES, Kind::RoleGold);
  ClearAll();
  // The answer is false and gold is selected, and the list is built all the same. Gold matches
  // neither colour ranking, and the lucky score is the one built.
  mColor->mHeld.Answer(false);
  ASSERT_EQ(Pushes(&Msg::updateShowTypeInfo).size(), 1u);
  EXPECT_EQ(Pushes(&Msg::updateShowTypeInfo)[0]->mTypeInfoType, 1);
  EXPECT_EQ(Last().mCurRankType, Kind::ColorLuckyScore);
  ClearAll();
  Ctl().GetRankDataGemStoneCallback(GLOBAL::Params{true});
  // One push followed by the end of the waiting state: the panel is switched and no list is sent.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"push", "unwait"}));
  EXPECT_TRUE(Type1Pushes().empty());
  EXPECT_EQ(mWnd->mPushes[0].mTypeInfoType, 1);
  ClearAll();
  Ctl().GetRankDataMagicHuntCallback(GLOBAL::Params{true});
  EXPECT_TRUE(Type1Pushes().empty());

  const std::pair<Kind, Kind> others[] = {
      {Kind::RoughScore, Kind::RoughScore},       {Kind::RoughLuckyScore, Kind::RoughLuckyScore},
      {Kind::Color_A_Score, Kind::Color_A_Score}, {Kind::Color_A_LuckyScore, Kind::Color_A_LuckyScore},
      {Kind::GemStoneScore, Kind::GemStoneScore}, {Kind::MagicHuntScore, Kind::MagicHuntScore}};
  for (const auto& [selected, built] : others) {
    SCOPED_TRACE(static_cast<int>(selected));
    ClearAll();
    Ctl().ShowWnd(selected);
    // All four loaders are answered, so the table need not say which of them serves which kind.
    mRough->mHeld.Answer(true);
    mColor->mHeld.Answer(true);
    mGem->mHeld.Answer(true);
    mHunt->mHeld.Answer(true);
    EXPECT_EQ(Last().mCurRankType, built);
  }
}

// --- gold and warhead rows ---

class RowsTest : public RankingTest {
 protected:
  // The window is shown directly, which lets the tests call the refresh routines without a loader.
  // Clearing afterwards removes what the showing recorded, so push counts start at zero.
  void SetUp() override {
    RankingTest::SetUp();
    mWnd->Show();
    ClearAll();
  }
};

TEST_F(RowsTest, GoldRowsSkipMissingNamesAndNumberAsShown) {
  // The refresh compares this selection with its own kind before it pushes, so it must be set
  // first.
  Ctl().mSelectedRankType = Kind::RoleGold;
  // Item 1 is the player's gold. It differs from the 300 in the player's row below, which tells
  // the own block's source from the row's.
  PlayerDataGLOBAL::SetItemNum(1, 123456);
  WebResponse_GetGoldRankData data;
  data.Records.resize(3);
  data.Records[0].UserID = 11;
  data.Records[0].Nickname = "A";
  data.Records[0].FaceID = 3;
  data.Records[0].Gold = 500;
  // This row gets no nickname and is left out. The third record then moves up to rank 2, since
  // ranks count the rows shown and not the records received.
  data.Records[1].UserID = 12;
  data.Records[1].Gold = 400;
  data.Records[2].UserID = kMe;
  data.Records[2].Nickname = "C";
  data.Records[2].FaceID = 6;
  data.Records[2].Gold = 300;
  Ctl().RefreshRoleGoldRank(&data);
  ASSERT_EQ(Type2Pushes().size(), 1u);
  const Msg::Type2InfoPanelUpdateMsg& p = Type2Pushes()[0]->mType2InfoPanelUpdateMsg;
  EXPECT_EQ(p.RecordNum, 2);
  EXPECT_EQ(p.Records[0].Rank, 1);
  EXPECT_EQ(p.Records[0].Name, "A");
  EXPECT_EQ(p.Records[0].HeadIcon, 3);
  EXPECT_EQ(p.Records[1].Rank, 2);
  EXPECT_EQ(p.Records[1].Name, kMyName);  // the player's own row shows the player's own data
  EXPECT_EQ(p.Records[1].HeadIcon, kMyFace);
  // The value still comes from the reply, although name and icon on this row are the player's own.
  EXPECT_EQ(p.Records[1].Value1, 300);
  EXPECT_EQ(p.mTop1InfoNickName, "A");
  EXPECT_EQ(p.mTop2InfoNickName, kMyName);
  EXPECT_EQ(p.mTop3InfoNickName, "");
  EXPECT_EQ(p.mTop3InfoHeadIcon, 0);
  EXPECT_EQ(p.mMyInfoRank, 2);
  EXPECT_EQ(p.RecordMyRank, 2);
  EXPECT_EQ(p.mMyInfoValue1, 123456);
  EXPECT_EQ(p.mMyInfoNickName, kMyName);
  EXPECT_EQ(p.mMyInfoHeadIcon, kMyFace);
  EXPECT_EQ(p.mCurRankType, Kind::RoleGold);

  // A missing reply: no rows, an empty top three, the own block still filled.
  ClearAll();
  Ctl().RefreshRoleGoldRank(nullptr);
  const Msg::Type2InfoPanelUpdateMsg& none = Type2Pushes()[0]->mType2InfoPanelUpdateMsg;
  EXPECT_EQ(none.RecordNum, 0);
  EXPECT_EQ(none.mTop1InfoNickName, "");
  EXPECT_EQ(none.mMyInfoRank, 0);
  // The own value is read from the item count, so it does not depend on a reply.
  EXPECT_EQ(none.mMyInfoValue1, 123456);

  // Another kind selected: a late reply is dropped.
  ClearAll();
  Ctl().mSelectedRankType = Kind::RoleWarhead;
  Ctl().RefreshRoleGoldRank(&data);
  EXPECT_TRUE(mWnd->mPushes.empty());
}

TEST_F(RowsTest, WarheadRowsAndTheOwnCountsInOrder104To102) {
  Ctl().mSelectedRankType = Kind::RoleWarhead;
  // The three counts differ, so a swapped order would show: 104 fills the first own value, 103 the
  // second and 102 the third.
  PlayerDataGLOBAL::SetItemNum(104, 4);
  PlayerDataGLOBAL::SetItemNum(103, 3);
  PlayerDataGLOBAL::SetItemNum(102, 2);
  WebResponse_GetBulletRankData data;
  data.Records.resize(1);
  data.Records[0].UserID = 9;
  data.Records[0].Nickname = "W";
  data.Records[0].Bullet1 = 7;
  data.Records[0].Bullet2 = 8;
  data.Records[0].Bullet3 = 9;
  Ctl().RefreshRoleWarheadRank(&data);
  const Msg::Type2InfoPanelUpdateMsg& p = Type2Pushes().at(0)->mType2InfoPanelUpdateMsg;
  EXPECT_EQ(p.RecordNum, 1);
  EXPECT_EQ(p.Records[0].Value1, 7);
  EXPECT_EQ(p.Records[0].Value2, 8);
  EXPECT_EQ(p.Records[0].Value3, 9);
  EXPECT_EQ(p.mMyInfoValue1, 4);
  EXPECT_EQ(p.mMyInfoValue2, 3);
  EXPECT_EQ(p.mMyInfoValue3, 2);
  EXPECT_EQ(p.mCurRankType, Kind::RoleWarhead);
  ClearAll();
  Ctl().mSelectedRankType = Kind::RoleGold;
  Ctl().RefreshRoleWarheadRank(&data);
  EXPECT_TRUE(mWnd->mPushes.empty());
}

TEST_F(RowsTest, LessRankTimeIsTheSecondsToTheNextFullServerHour) {
  struct Case {
    std::int64_t stamp;
    std::int64_t seconds;
  };
  // At 12:15:30 there are 44 minutes and 30 seconds left, which is 2670. Half a second before the
  // hour still gives 1, and exactly on the hour a full 3600 starts instead of 0.
  const Case cases[] = {{Utc(2026, 5, 10, 12, 15, 30), 2670},
                        {Utc(2026, 5, 10, 12, 59, 59, 500), 1},
                        {Utc(2026, 5, 10, 13, 0, 0), 3600}};
  Ctl().mSelectedRankType = Kind::RoleGold;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    ClearAll();
    mMain->SetServerTimeStamp(c.stamp);
    // A null reply is enough, because the remaining time is filled in from the server clock even
    // without rows.
    Ctl().RefreshRoleGoldRank(nullptr);
    EXPECT_EQ(Type2Pushes().at(0)->mType2InfoPanelUpdateMsg.LessRankTime, c.seconds);
  }
}

}  // namespace
}  // namespace rankingtest
