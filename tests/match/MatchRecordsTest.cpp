// The match records read from the server's JSON, and the match list fetched over loopback.

#include <gtest/gtest.h>

#include "MatchKit.h"
#include "net/web/WebRankActions.h"

namespace matchtest {
namespace {

// Checks what the match records hold after being read from JSON, then how the match manager
// fetches, caches and replaces its list. The parsing tests work on literal text and need no world.
// The fetch tests queue replies for action 42, start GetMatchAllData and step the engine until the
// recorded callbacks arrive. Cached entries are shared pointers, so an entry taken before a
// refetch lives on beside the new list.
TEST(MatchRecords, DefaultsOfMissingKeys) {
  auto reward = WebParse<Match_Config_RankReward>("{}");
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->MinRank, 1);
  EXPECT_EQ(reward->MaxRank, 1);
  EXPECT_EQ(reward->Reward, RewardItemBase(1, 10, false)) << "no Reward key: 10 gold";
  auto partial = WebParse<Match_Config_RankReward>(R"({"MinRank":2,"MaxRank":4})");
  // Giving the two ranks does not disturb the default of the absent reward.
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->Reward, RewardItemBase(1, 10, false));

  auto record = WebParse<MatchRecordBase>(R"({"MatchName":"x"})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->RecordType, 1) << "a sign-up entry";
  EXPECT_EQ(record->MatchType, EMatchType::Gold);
  // An absent price stays empty instead of becoming an amount of 0.
  EXPECT_FALSE(record->SignConsume);

  auto sign = WebParse<Match_Config_Sign>(R"({"Addition":50})");
  ASSERT_TRUE(sign);
  EXPECT_FALSE(sign->Consume) << "free";
}

TEST(MatchRecords, ReadsTheWholeList) {
  auto all = WebParse<AllMatchsData>(R"({"Datas":[
    {"Config":{"MatchID":3,"GroundID":101,"MatchType":2,"Name":"Grand|Prix","StartDayTimestamp":1700000000000,
      "OpenDays":2,"StartMinuteForEveryDay":600,"PushLevel":1,"CountForDay":3,"MatchHour":2,"IntervalMinutes":60,
      "SignLimit":5,"SignConfigs":[{"Addition":0},{"Addition":50,"Consume":{"ItemType":7,"ItemNum":1,"BindFlag":false}}],
      "RankRewards":[{"MinRank":1,"MaxRank":3,"Reward":{"ItemType":1,"ItemNum":900,"BindFlag":true}}],
      "VIPAdditions":[0,10],"InitMatchCoin":100000,"BulletCoin":100,"PreShowHour":12,"SignUpDeadline":10},
     "Session":2,"SessionMatchCoin":9000000000,"RoundHighestVipScore":7,"CancelTimestamp":-1},
    null,
    {"Session":4}]})");
  ASSERT_TRUE(all);
  ASSERT_EQ(all->Datas.size(), 3u);
  ASSERT_TRUE(all->Datas[0] && all->Datas[0]->Config);
  const Match_Config& c = *all->Datas[0]->Config;
  EXPECT_EQ(c.MatchType, EMatchType::GrandPrix);
  EXPECT_EQ(c.Name, "Grand|Prix");
  // Comparing the optional with a value also fails when the price is absent.
  EXPECT_EQ(c.SignConfigs.at(1).Consume, RewardItemBase(7, 1, false));
  EXPECT_EQ(c.RankRewards.at(0).Reward, RewardItemBase(1, 900, true));
  EXPECT_EQ(c.VIPAdditions, (std::vector<std::int32_t>{0, 10}));
  // Nine billion does not fit in 32 bits, so a narrower field would lose it.
  EXPECT_EQ(all->Datas[0]->SessionMatchCoin, 9000000000);
  EXPECT_EQ(all->Datas[0]->CancelTimestamp, -1);
  EXPECT_FALSE(all->Datas[1]) << "a null entry stays none";
  ASSERT_TRUE(all->Datas[2]);
  EXPECT_FALSE(all->Datas[2]->Config);
  // Written back, it reads the same.
  auto again = WebParse<AllMatchsData>(WebToJson(*all).dump());
  ASSERT_TRUE(again);
  // The comparison is made on the written JSON, so the null entry and the entry without a Config
  // have to survive the trip as well.
  EXPECT_EQ(WebToJson(*again), WebToJson(*all));
  // A value of the wrong type fails the whole record.
  EXPECT_FALSE(WebParse<AllMatchsData>(R"({"Datas":[{"Session":"x"}]})"));
}

TEST(MatchRecords, RankAndRecordReplies) {
  auto rank = WebParse<WebResponse_GetMatchRankInfoData>(
      R"({"Records":[{"dwUserID":4294967295,"szNickName":"a|1","lBaseScore":100}],"MatchID":3,"MatchSession":1})");
  ASSERT_TRUE(rank);
  ASSERT_EQ(rank->Records.size(), 1u);
  // The largest unsigned 32-bit id must not turn into -1; the rank window uses it for an empty
  // place.
  EXPECT_EQ(rank->Records[0].dwUserID, 0xFFFFFFFFu);
  EXPECT_FALSE(rank->MyRankInfo) << "absent";
  auto records = WebParse<WebResponse_GetMatchRecordData>(R"({"MatchType":2,"Records":[null,{"RecordType":2}]})");
  ASSERT_TRUE(records);
  // The null entry is kept and counted at this stage; leaving it out is the record window's work.
  ASSERT_EQ(records->Records.size(), 2u);
  EXPECT_FALSE(records->Records[0]);
  EXPECT_EQ(records->Records[1]->RecordType, 2);
}

class MatchFetchTest : public MatchKit {};

TEST_F(MatchFetchTest, EntryWithoutConfigIsInvisible) {
  // The first entry has no Config and the second has the id 0, so a lookup that took a missing
  // Config for id 0 would stop at the wrong entry.
  Script(42, {0, R"({"Datas":[{"Session":1,"CancelTimestamp":0},{"Config":{"MatchID":0,"GroundID":101}}]})"});
  M().GetMatchAllData(Into("fetch"));
  ASSERT_TRUE(RunUntil([] { return !Calls().empty(); }));
  EXPECT_EQ(Take(), std::vector<std::string>{"fetch{true}"});
  ASSERT_TRUE(M().GetMatchDataList());
  EXPECT_EQ(M().GetMatchDataList()->size(), 2u);
  // Id 0 and the ground find the entry with a config only.
  ASSERT_TRUE(M().GetMatchData(0));
  // Compares pointers: the lookup returns the cached object itself.
  EXPECT_EQ(M().GetMatchData(0), (*M().GetMatchDataList())[1]);
  EXPECT_EQ(M().GetMatchIDByGroundID(0), 0);
  EXPECT_EQ(M().GetMatchIDByGroundID(101), 0);
}

TEST_F(MatchFetchTest, FailureLeavesNothingCached) {
  Script(42, {0, R"({"Datas":[{"Config":{"MatchID":1}}]})"});
  M().GetMatchAllData(Into("first"));
  ASSERT_TRUE(RunUntil([] { return !Calls().empty(); }));
  ASSERT_TRUE(M().GetMatchData(1));
  // Set by hand to show that starting a fetch also clears a pending reminder.
  M().mRemindMatchID = 1;
  Script(42, {7, ""});
  M().GetMatchAllData(Into("second"));
  // Checked before another step, so the old list is gone without waiting for the reply.
  EXPECT_FALSE(M().GetMatchDataList()) << "dropped when the fetch starts";
  EXPECT_EQ(M().mRemindMatchID, 0);
  ASSERT_TRUE(RunUntil([] { return Calls().size() == 2; }));
  EXPECT_EQ(Take(), (std::vector<std::string>{"first{true}", "second{false}"}));
  EXPECT_FALSE(M().GetMatchData(1));
  EXPECT_FALSE(M().IsMatchCanSign(1, false));
  std::int64_t coin = 0, base = 0, time = 0, vip = 0, bullet = 0;
  EXPECT_FALSE(M().GetMatchStartData(kGround, coin, base, time, vip, bullet));
  // The value began at 0, so the call fills in 100 even though it returns false.
  EXPECT_EQ(bullet, 100);
}

// Two fetches at once: each caller hears its own answer, once; a window holding an entry
// across the refetch keeps a valid object.
TEST_F(MatchFetchTest, OverlappingFetchesAndHeldEntries) {
  Script(42, {0, R"({"Datas":[{"Config":{"MatchID":1,"Name":"old"}}]})"});
  M().GetMatchAllData(nullptr);
  ASSERT_TRUE(RunUntil([&] { return M().GetMatchData(1) != nullptr; }));
  // A second owner of the entry, as a window would be while the list is replaced.
  std::shared_ptr<Match_Data> held = M().GetMatchData(1);

  Script(42, {0, R"({"Datas":[{"Config":{"MatchID":1,"Name":"slow"}}]})", true});
  Script(42, {0, R"({"Datas":[{"Config":{"MatchID":1,"Name":"fast"}}]})"});
  M().GetMatchAllData(Into("A"));
  // The slow reply is first in the queue. Request A has to reach the server before B starts, or B
  // could take the held reply.
  ASSERT_TRUE(RunUntil([&] { return Requests(42) == 2; }));
  M().GetMatchAllData(Into("B"));
  ASSERT_TRUE(RunUntil([] { return !Calls().empty(); }));
  // B is answered while A is still held, so the answers come in reply order and not in call order.
  EXPECT_EQ(Take(), std::vector<std::string>{"B{true}"});
  Release();
  ASSERT_TRUE(RunUntil([] { return !Calls().empty(); }));
  // Further steps give a repeated callback the chance to show up in the list below.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"A{true}"});
  EXPECT_EQ(held->Config->Name, "old") << "the held entry is still whole";
  // Writing to the old entry must not reach the new list, which holds a different object for match
  // 1.
  held->Session = 3;
  EXPECT_NE(M().GetMatchData(1), held);
  M().Clear();
  EXPECT_FALSE(M().GetMatchDataList());
  EXPECT_EQ(held->Config->MatchID, 1);
}

}  // namespace
}  // namespace matchtest
