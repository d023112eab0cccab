// The match schedule in a +06:30 server zone: day and round of a moment, round times, listing,
// sign-up and continue, the session reset, prices, additions and rank rewards.

#include <gtest/gtest.h>

#include "MatchKit.h"
#include "player/PlayerDataGLOBAL.h"

namespace matchtest {
namespace {

// Checks the match manager's schedule answers at chosen moments: a test caches configs, sets the
// clock with At and then asks. Times are offsets from kBase, the server's midnight of day 0. The
// records returned by Cache are the manager's own, so a field written through them is seen by the
// next query. Finding the round of a moment is the base of the rest: sign-up, continue and the
// session values depend on it. Reading a session value can also clear a session left from another
// round, so the clock and the session stamp must be set before the read.
class MatchScheduleTest : public MatchKit {
 protected:
  // The -9 start values are no valid day or round, so an output left unwritten shows up in the
  // comparison.
  struct Where {
    bool ok = false;
    int day = -9;
    int round = -9;
    bool operator==(const Where&) const = default;
  };
  Where DayRound(int id, std::int64_t t) {
    Where w;
    w.ok = M().MatchDayAndRound(id, t, w.day, w.round);
    return w;
  }
};

// Rounds 10:00-12:00, 13:00-15:00, 16:00-18:00 on days 0 and 1.
Match_Config ThreeRounds() { return MatchKit::Config(1, 600, 3, 2, 60, 2); }

TEST_F(MatchScheduleTest, DayAndRoundOfAMoment) {
  Match_Config none = Config(2, 600, 0, 2, 60, 2);
  Cache({ThreeRounds(), none});
  struct Case {
    const char* name;
    int id;
    std::int64_t t;
    Where want;
  };
  // The answer is the first round whose end is still later than the moment. At 12:00 sharp round 0
  // is over, so round 1 is given, and the gap until 13:00 belongs to round 1 too. At 18:00 the day
  // has no round left and day 1 round 0 follows. Past the last round the call returns false but
  // still writes day 2, round 0. With no rounds a day, 05:00 on day 0 already gives day 1.
  const Case cases[] = {
      {"before base", 1, kBase - 1, {true, 0, 0}},
      {"base itself", 1, kBase, {true, 0, 0}},
      {"a millisecond later", 1, kBase + 1, {true, 0, 0}},
      {"inside round 0", 1, kBase + 11 * kHour, {true, 0, 0}},
      {"round 0's end", 1, kBase + 12 * kHour, {true, 0, 1}},
      {"between rounds", 1, kBase + 12 * kHour + 30 * kMinute, {true, 0, 1}},
      {"the day's last end", 1, kBase + 18 * kHour, {true, 1, 0}},
      {"day 1 round 2", 1, kBase + kDay + 17 * kHour, {true, 1, 2}},
      {"after the last round", 1, kBase + kDay + 18 * kHour, {false, 2, 0}},
      {"no rounds a day", 2, kBase + 5 * kHour, {true, 1, 0}},
      {"no rounds, last day", 2, kBase + kDay + 5 * kHour, {false, 2, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(DayRound(c.id, c.t), c.want) << c.name;
  EXPECT_FALSE(DayRound(9, kBase).ok) << "no match";
}

TEST_F(MatchScheduleTest, RoundTimesAndMatchDay) {
  Cache({ThreeRounds()});
  std::int64_t start = 0, end = 0;
  // Rounds start 3 hours apart, 2 of play and 1 of pause: day 1 round 2 starts 24 + 10 + 2 * 3 =
  // 40 hours after the base, which is 16:00 on day 1.
  ASSERT_TRUE(M().MatchDayRoundTime(1, 1, 2, start, end));
  EXPECT_EQ(start, kBase + kDay + 16 * kHour);
  EXPECT_EQ(end, kBase + kDay + 18 * kHour);
  // Any round number of an open day is answered; a day past the match is not.
  ASSERT_TRUE(M().MatchDayRoundTime(1, 0, 5, start, end));
  // Round 5 does not exist in a day of three, yet it is computed as 10 + 15 = 25 hours after the
  // base. A caller must check the round number itself.
  EXPECT_EQ(start, kBase + 10 * kHour + 5 * 3 * kHour);
  EXPECT_FALSE(M().MatchDayRoundTime(1, 2, 0, start, end));
  EXPECT_FALSE(M().MatchDayRoundTime(9, 0, 0, start, end));
  // The base moment itself is not yet day 0 here, unlike in MatchDayAndRound, which answers day 0
  // for it. An unknown match also gives -1.
  EXPECT_EQ(M().MatchDay(1, kBase), -1);
  EXPECT_EQ(M().MatchDay(1, kBase + 1), 0);
  EXPECT_EQ(M().MatchDay(1, kBase + kDay + 1), 1);
  EXPECT_EQ(M().MatchDay(9, kBase + 1), -1);
  // A start stamp anywhere in the day counts from that day's server midnight: 23:59 there.
  Match_Config late = ThreeRounds();
  late.StartDayTimestamp = kBase + kDay - kMinute;
  Cache({late});
  EXPECT_EQ(MatchManager::BaseTimestamp(late), kBase);
}

// A round from 20:00 to 02:00: at 01:00 it is the day before's round, running, and open for
// sign-up; the room leaves at its real end.
TEST_F(MatchScheduleTest, RoundPastMidnightBelongsToItsOwnDay) {
  // One round a day of 6 hours without a pause, on 3 days.
  Match_Config night = Config(1, 20 * 60, 1, 6, 0, 3);
  night.SignUpDeadline = 30;
  Cache({night});
  EXPECT_EQ(DayRound(1, kBase + kDay + kHour), (Where{true, 0, 0}));
  EXPECT_EQ(DayRound(1, kBase + kDay + 2 * kHour), (Where{true, 1, 0})) << "at its end: the next day's round";
  // The last day's round runs into the day after the match and is still the last day's.
  EXPECT_EQ(DayRound(1, kBase + 3 * kDay + kHour), (Where{true, 2, 0}));
  EXPECT_FALSE(DayRound(1, kBase + 3 * kDay + 2 * kHour).ok);
  At(kBase + kDay + kHour);
  // With a deadline of 30 minutes before 02:00, sign-up closes at 01:30, so 01:00 is still in
  // time.
  EXPECT_TRUE(M().IsMatchCanSign(1, true));
  EXPECT_FALSE(BoxShows());
  M().GetMatchData(1)->SessionMatchCoin = 10;
  M().GetMatchData(1)->Session = 1;
  // 21:00 falls on the previous calendar day but inside the round running from 20:00 to 02:00.
  // Comparing calendar days instead of round times would wipe this session.
  M().GetMatchData(1)->SessionTimestamp = kBase + 21 * kHour;
  EXPECT_TRUE(M().IsMatchCanContinue(1));
  EXPECT_EQ(M().LessMatchCoin(1), 10) << "the session of the running round is kept";
}

TEST_F(MatchScheduleTest, ListedFromPreShowToLastEnd) {
  Match_Config c = ThreeRounds();
  c.PreShowHour = 5;
  Match_Config noGround = ThreeRounds();
  noGround.MatchID = 2;
  noGround.GroundID = 150;
  Match_Config grand = ThreeRounds();
  grand.MatchID = 3;
  grand.MatchType = EMatchType::GrandPrix;
  grand.OpenDays = 1;
  Cache({c, noGround, grand});
  // Day 1 is the last of two days and its last round ends at 18:00.
  const std::int64_t lastEnd = kBase + kDay + 18 * kHour;
  EXPECT_EQ(MatchManager::LastEndTimestamp(c), lastEnd);
  struct Case {
    std::int64_t now;
    bool listed;
  };
  // Both edges are inclusive. The 5 hours count back from the midnight of day 0, not from the
  // first round at 10:00, so listing starts at 19:00 the evening before.
  for (Case k : {Case{kBase - 5 * kHour - 1, false}, Case{kBase - 5 * kHour, true}, Case{lastEnd, true},
                 Case{lastEnd + 1, false}}) {
    At(k.now);
    EXPECT_EQ(M().IsMatchCanShow(1), k.listed) << k.now - kBase;
  }
  At(kBase + kHour);
  EXPECT_FALSE(M().IsMatchCanShow(2)) << "a ground without a row";
  EXPECT_TRUE(M().IsGoldMatchCanShow());
  EXPECT_TRUE(M().IsGrandPrixMatchCanShow());
  At(kBase + 20 * kHour);  // the grand prix's single day is over
  EXPECT_FALSE(M().IsGrandPrixMatchCanShow());
  // The stamp lies in the future, at 18:00 on day 1 while it is 20:00 on day 0, and still unlists
  // the match at once.
  M().GetMatchData(1)->CancelTimestamp = lastEnd;
  EXPECT_FALSE(M().IsMatchCanShow(1)) << "a cancelled match is never listed";
  // No other gold match can stand in: match 2 has no ground row and match 3 is a grand prix.
  EXPECT_FALSE(M().IsGoldMatchCanShow());
  M().mAllMatchsData.reset();
  EXPECT_FALSE(M().IsGoldMatchCanShow());
}

TEST_F(MatchScheduleTest, SignUpOpensAtTheStartAndClosesAtTheDeadline) {
  Match_Config c = ThreeRounds();
  c.SignUpDeadline = 10;
  c.SignLimit = 2;
  auto list = Cache({c});
  Match_Data& d = *list[0];

  // 3723000 ms is 3600 + 120 + 3 seconds, the 01:02:03 expected in the box.
  At(kBase + 10 * kHour - 3723000);  // 1 h 2 min 3 s before round 0
  EXPECT_FALSE(M().IsMatchCanSign(1, false));
  EXPECT_FALSE(BoxShows()) << "no message unless asked";
  EXPECT_FALSE(M().IsMatchCanSign(1, true));
  Step();
  EXPECT_TRUE(BoxShows());
  EXPECT_EQ(BoxText(), "ပြဲစရန္ခန႔္မွန္းက်န္ခ်ိန္- 01:02:03 ၊ ခဏေစာင့္ေပးပါ");
  // The hours are not wrapped at 24: 30 hours and 5000 ms read 30:00:05.
  EXPECT_EQ(MatchManager::CountdownText(30 * kHour + 5000), "ပြဲစရန္ခန႔္မွန္းက်န္ခ်ိန္- 30:00:05 ၊ ခဏေစာင့္ေပးပါ");

  At(kBase + 10 * kHour);
  EXPECT_TRUE(M().IsMatchCanSign(1, false));
  // The deadline of 10 minutes puts the close at 11:50:00.000. The millisecond before is accepted,
  // that moment itself is refused.
  At(kBase + 12 * kHour - 10 * kMinute - 1);
  EXPECT_TRUE(M().IsMatchCanSign(1, false));
  At(kBase + 12 * kHour - 10 * kMinute);
  EXPECT_FALSE(M().IsMatchCanSign(1, false));
  EXPECT_EQ(MatchManager::MSG_DEADLINE,
            "ဤၿပိဳင္ပြဲအတြက္ စာရင္းေပးသြင္းျခင္းလက္မခံေတာ့ပါ။ ခဏေစာင့္ၿပီး ေနာက္ၿပိဳင္ပြဲတြင္ပါဝင္ေပးပါ။ ");

  // A session with coins left is continued, not signed again; used sign-ups run out.
  At(kBase + 11 * kHour);
  d.Session = 1;
  // The stamp has to lie in the running round, or the session would be reset before the checks
  // below see its coins.
  d.SessionTimestamp = kBase + 10 * kHour + 1;
  d.SessionMatchCoin = 500;
  EXPECT_FALSE(M().IsMatchCanSign(1, true));
  EXPECT_TRUE(M().IsMatchCanContinue(1));
  // Without coins the session cannot be continued, and as 1 sign-up of the limit of 2 is used,
  // another is allowed. At a count of 2 the limit is reached.
  d.SessionMatchCoin = 0;
  EXPECT_TRUE(M().IsMatchCanSign(1, false));
  EXPECT_FALSE(M().IsMatchCanContinue(1));
  d.Session = 2;
  EXPECT_FALSE(M().IsMatchCanSign(1, false));
  EXPECT_EQ(MatchManager::MSG_NO_SIGNUPS_LEFT,
            "ဤပြဲတြင္စာရင္းေပးႏိုင္သည့္အႀကိမ္သည္ 0 ျဖစ္သည္။ ထပ္မံစာရင္းေပးလို႔မရပါ။ ");
  // After the match: refused without a message.
  At(kBase + 3 * kDay);
  EXPECT_FALSE(M().IsMatchCanSign(1, false));
  EXPECT_FALSE(M().IsMatchCanContinue(1));
}

// A server cancel stamp during a running round becomes that round's end after the fetch.
TEST_F(MatchScheduleTest, CancelStampDuringARunningRound) {
  At(kBase + 11 * kHour);
  AllMatchsData all;
  for (int id : {1, 2}) {
    auto d = std::make_shared<Match_Data>();
    d->Config = ThreeRounds();
    d->Config->MatchID = id;
    // Match 2 is the control: a stamp of 0 means not cancelled and stays 0. For match 1 the 1
    // merely marks a cancel, as the fetch replaces it.
    d->CancelTimestamp = id == 1 ? 1 : 0;
    d->Session = 1;
    d->SessionTimestamp = kBase + 10 * kHour + 5;
    d->SessionMatchCoin = 9;
    all.Datas.push_back(d);
  }
  // The records travel as JSON through the fetch because the stamp is rewritten there.
  Script(42, {0, WebToJson(all).dump()});
  M().GetMatchAllData(Into("fetched"));
  ASSERT_TRUE(RunUntil([&] { return !Calls().empty(); }));
  EXPECT_EQ(Take(), std::vector<std::string>{"fetched{true}"});
  EXPECT_EQ(M().GetMatchData(1)->CancelTimestamp, kBase + 12 * kHour);
  EXPECT_EQ(M().GetMatchData(2)->CancelTimestamp, 0);
  // A cancelled match leaves the list at once, but the running round may be finished: its session
  // continues, and a new sign-up is taken until the round's end.
  EXPECT_FALSE(M().IsMatchCanShow(1));
  EXPECT_TRUE(M().IsMatchCanContinue(1));
  M().GetMatchData(1)->SessionMatchCoin = 0;
  EXPECT_TRUE(M().IsMatchCanSign(1, false));
  // 12:00 is both the round's end and the rewritten cancel stamp; from that moment on sign-up is
  // refused with the cancel message.
  At(kBase + 12 * kHour);
  EXPECT_FALSE(M().IsMatchCanSign(1, true));
  Step();
  EXPECT_EQ(BoxText(), MatchManager::MSG_CANCELLED);
  EXPECT_EQ(MatchManager::MSG_CANCELLED,
            "အကြောင်းပြချက်အချို့ကြောင့်ပြိုင်ပွဲပြပွဲကိုခေတ္တပိတ်ထားပြီးဖြစ်သည့်အဆင်မပြေမှုအတွက်တောင်းပန်ပါတယ်။");
}

TEST_F(MatchScheduleTest, CancelRewriteOutsideARoundAndAfterTheMatch) {
  auto list = Cache({ThreeRounds()});
  list[0]->CancelTimestamp = 5;
  At(kBase + 12 * kHour + 1);  // between rounds
  // The rewrite goes to the records built from the reply, not to these, so the stamp in this list
  // is still 5 when it is sent the second time.
  AllMatchsData all = *M().mAllMatchsData;
  Script(42, {0, WebToJson(all).dump()});
  M().GetMatchAllData(nullptr);
  ASSERT_TRUE(RunUntil([&] { return M().mAllMatchsData.has_value(); }));
  // No round is running at 12:00:00.001, so there is no end to wait for and the stamp becomes the
  // current time.
  EXPECT_EQ(M().GetMatchData(1)->CancelTimestamp, kBase + 12 * kHour + 1) << "now";
  At(kBase + 5 * kDay);
  Script(42, {0, WebToJson(all).dump()});
  M().GetMatchAllData(nullptr);
  ASSERT_TRUE(RunUntil([&] { return M().mAllMatchsData.has_value(); }));
  EXPECT_EQ(M().GetMatchData(1)->CancelTimestamp, 5) << "a finished match keeps its stamp";
}

TEST_F(MatchScheduleTest, SessionResetByRound) {
  auto list = Cache({ThreeRounds()});
  Match_Data& d = *list[0];
  // The session and the round's best carry separate stamps and are judged separately. Their fields
  // get different non-zero values, so a group that was cleared by mistake, or not cleared, shows.
  auto fill = [&](std::int64_t sessionStamp, std::int64_t bestStamp, int session) {
    d.Session = session;
    d.SessionTimestamp = sessionStamp;
    d.SessionTimeAddition = d.SessionVIPLevel = d.SessionVIPAddition = 1;
    d.SessionMatchCoin = d.SessionBaseScore = d.SessionTimeScore = d.SessionVipScore = 2;
    d.RoundHighestTimestamp = bestStamp;
    d.RoundHighestTimeAddition = d.RoundHighestVIPLevel = d.RoundHighestVIPAddition = 3;
    d.RoundHighestBaseScore = d.RoundHighestTimeScore = d.RoundHighestVipScore = 4;
  };
  At(kBase + 14 * kHour);  // round 1: 13:00 to 15:00
  // 13:00 is the start of round 1 and counts as inside it; 11:00 belongs to round 0.
  const std::int64_t in = kBase + 13 * kHour, old = kBase + 11 * kHour;

  fill(old, in, 2);
  // This read does the reset, so the checks on the fields must come after it.
  EXPECT_EQ(M().MatchSignedCount(1), 0);
  EXPECT_EQ(d.SessionTimestamp, 0);
  EXPECT_EQ(d.SessionVIPLevel, 0);
  EXPECT_EQ(d.SessionVipScore, 0);
  EXPECT_EQ(d.RoundHighestVipScore, 4) << "the best has its own stamp";

  // The stamps are swapped: now the session survives and the best is cleared.
  fill(in, old, 2);
  EXPECT_EQ(M().LessMatchCoin(1), 2);
  EXPECT_EQ(d.Session, 2);
  EXPECT_EQ(d.RoundHighestTimestamp, 0);
  EXPECT_EQ(d.RoundHighestBaseScore, 0);
  EXPECT_EQ(d.RoundHighestVIPAddition, 0);

  // A negative count in the round: additions, coins and scores 0, stamp and count kept.
  fill(in, in, -1);
  EXPECT_EQ(M().LessMatchCoin(1), 0);
  EXPECT_EQ(d.Session, -1);
  EXPECT_EQ(d.SessionTimestamp, in);
  EXPECT_EQ(d.SessionTimeAddition, 0);
  EXPECT_EQ(d.SessionBaseScore, 0);
  EXPECT_EQ(M().MatchSignedCount(1), -1);
  // It reads tier 0 rather than a place before the list.
  d.Config->SignConfigs = {{10, RewardItemBase(1, 100, false)}, {20, RewardItemBase(7, 1, false)}};
  EXPECT_EQ(M().SignAddition(list[0]), 10);
  EXPECT_EQ(MatchManager::SignConsume(*d.Config, -1), RewardItemBase(1, 100, false));

  // After the match nothing is touched.
  fill(old, old, 2);
  At(kBase + 9 * kDay);
  // The 0 does not mean the record was cleared: the stored count is still 2.
  EXPECT_EQ(M().MatchSignedCount(1), 0);
  EXPECT_EQ(d.Session, 2);
  EXPECT_EQ(d.SessionMatchCoin, 2);
}

TEST_F(MatchScheduleTest, PricesAndAdditionsByTier) {
  Match_Config c = ThreeRounds();
  c.SignConfigs = {{0, std::nullopt}, {50, RewardItemBase(7, 1, false)}, {120, RewardItemBase(1, 5000, false)}};
  c.VIPAdditions = {0, 10, 25};
  auto list = Cache({c});
  Match_Data& d = *list[0];
  At(kBase + 11 * kHour);
  // Kept inside the running round so that the counts set below are not reset to 0 by the reads.
  d.SessionTimestamp = kBase + 10 * kHour + 1;

  struct Case {
    int signedCount;
    int addition;
    std::optional<RewardItemBase> price;
  };
  // The count of sign-ups already made is the index of the tier, held at the last one: 5 sign-ups
  // with three tiers read tier 2, an addition of 120 and a price of 5000.
  for (const Case& k : {Case{0, 0, std::nullopt}, Case{1, 50, RewardItemBase(7, 1, false)},
                        Case{5, 120, RewardItemBase(1, 5000, false)}}) {
    d.Session = k.signedCount;
    EXPECT_EQ(M().SignAddition(list[0]), k.addition) << k.signedCount;
    EXPECT_EQ(MatchManager::SignConsume(c, k.signedCount), k.price) << k.signedCount;
  }
  // The addition is looked up with the level held to the list, 9 giving the last entry 25 and -3
  // the first entry 0, while VIPLevel returns the level as it is.
  for (auto [level, addition] : {std::pair{0, 0}, {2, 25}, {9, 25}, {-3, 0}}) {
    Player().mRoleVIPData.iLevel = level;
    EXPECT_EQ(M().VIPAddition(list[0]), addition) << level;
    EXPECT_EQ(MatchManager::VIPAddition(c, level), addition) << level;
    EXPECT_EQ(M().VIPLevel(list[0]), level);
  }
  // While the session has coins its own values hold.
  d.Session = 1;
  // One coin is enough to switch to the session's values. 77, 4 and 33 occur neither in the config
  // lists nor as the player's level, so they can come from the session alone.
  d.SessionMatchCoin = 1;
  d.SessionTimeAddition = 77;
  d.SessionVIPLevel = 4;
  d.SessionVIPAddition = 33;
  EXPECT_EQ(M().SignAddition(list[0]), 77);
  EXPECT_EQ(M().VIPLevel(list[0]), 4);
  EXPECT_EQ(M().VIPAddition(list[0]), 33);
  // Empty lists: free, no addition.
  Match_Config bare = ThreeRounds();
  EXPECT_EQ(MatchManager::SignConsume(bare, 3), std::nullopt);
  EXPECT_EQ(MatchManager::VIPAddition(bare, 3), 0);
  EXPECT_EQ(M().SignAddition(nullptr), 0);
  EXPECT_EQ(M().VIPLevel(nullptr), 0);
}

TEST_F(MatchScheduleTest, RankPlacesAndRewards) {
  // Both ends of a row are inclusive. Place 4 lies in rows 2 to 5 and 4 to 8, and place 9 in none.
  const std::vector<Match_Config_RankReward> rows = {
      {1, 1, RewardItemBase(1, 1000, false)}, {2, 5, RewardItemBase(1, 500, false)},
      {4, 8, RewardItemBase(7, 2, false)}, {10, 10, RewardItemBase(7, 1, false)}};
  // The highest place named by a row, not a count of rewarded places: the gap at 9 is included.
  EXPECT_EQ(MatchManager::MatchRankNum(rows), 10);
  EXPECT_EQ(MatchManager::MatchRankNum({}), 0);
  // A row that ends below its start cannot make the number negative.
  EXPECT_EQ(MatchManager::MatchRankNum({{1, -5, std::nullopt}}), 0);
  EXPECT_EQ(MatchManager::MatchRankReward(rows, 1), RewardItemBase(1, 1000, false));
  EXPECT_EQ(MatchManager::MatchRankReward(rows, 4), RewardItemBase(1, 500, false)) << "overlap: the first row";
  EXPECT_EQ(MatchManager::MatchRankReward(rows, 9), std::nullopt) << "uncovered";
  EXPECT_EQ(MatchManager::MatchRankReward(rows, 0), std::nullopt);
}

TEST_F(MatchScheduleTest, LookupsByGroundAndStartData) {
  Match_Config a = ThreeRounds();
  a.BulletCoin = 250;
  Match_Config b = ThreeRounds();
  b.MatchID = 2;
  b.GroundID = kGround + 1;
  auto list = Cache({a, b});
  EXPECT_EQ(M().GetMatchIDByGroundID(kGround + 1), 2);
  EXPECT_EQ(M().GetMatchIDByGroundID(170), 0);
  EXPECT_EQ(M().MatchBulletCoin(1), 250);
  EXPECT_EQ(M().MatchBulletCoin(7), 0);
  At(kBase + 11 * kHour);
  list[0]->Session = 1;
  list[0]->SessionTimestamp = kBase + 10 * kHour;
  list[0]->SessionMatchCoin = 900;
  list[0]->SessionBaseScore = 1;
  list[0]->SessionTimeScore = 2;
  list[0]->SessionVipScore = 3;
  // Started at -1 so that values the call does not write are noticed.
  std::int64_t coin = -1, base = -1, time = -1, vip = -1, bullet = -1;
  ASSERT_TRUE(M().GetMatchStartData(kGround, coin, base, time, vip, bullet));
  EXPECT_EQ((std::vector<std::int64_t>{coin, base, time, vip, bullet}), (std::vector<std::int64_t>{900, 1, 2, 3, 250}));
  EXPECT_FALSE(M().GetMatchStartData(170, coin, base, time, vip, bullet));
  // A failed lookup overwrites the outputs of the earlier call: zeros, and 100 for the bullet
  // coin, where MatchBulletCoin answers 0 for an unknown match.
  EXPECT_EQ((std::vector<std::int64_t>{coin, base, time, vip, bullet}), (std::vector<std::int64_t>{0, 0, 0, 0, 100}));
}

// Server numbers far out of range answer no schedule rather than wrapping around.
TEST_F(MatchScheduleTest, HostileNumbersGiveNoSchedule) {
  Match_Config c = ThreeRounds();
  // Half the 64-bit maximum still fits as a number of minutes, but turning it into milliseconds
  // multiplies by 60000 and goes far past the limit.
  c.StartMinuteForEveryDay = std::numeric_limits<std::int64_t>::max() / 2;
  c.CountForDay = std::numeric_limits<std::int32_t>::max();
  Cache({c});
  At(kBase + kHour);
  int day = 0, round = 0;
  std::int64_t start = 0, end = 0;
  // The answer is not checked; the call just has to return with 2147483647 rounds a day.
  M().MatchDayAndRound(1, kBase + kHour, day, round);
  EXPECT_FALSE(M().MatchDayRoundTime(1, 0, 0, start, end));
  EXPECT_FALSE(M().IsMatchCanSign(1, false));
  EXPECT_FALSE(M().IsMatchCanShow(1));
}

}  // namespace
}  // namespace matchtest
