// The test server's match actions over loopback: the content's match on the server clock
// with the caller's session, sign-ups paid by tier and refused past the limit, a round's
// ranking with the caller's own row, and the caller's records.

#include "testserver/LobbyApiKit.h"

namespace testservertest::lobbyapi {
namespace {

// Sends match actions to the test server through Do and turns each answer into typed data with
// Read. The checks are one sequence on one server state: player mA's sign-ups pile up, so the
// later session count of 3 rests on the calls before it. Player mB is asked once, to show that the
// count belongs to the caller. Reordering or adding a sign-up changes the expected prices and
// counts further down.
class MatchApiTest : public LobbyApiTest {};

TEST_F(MatchApiTest, MatchesSignUpsRanksAndRecords) {
  const auto all = Read<AllMatchsData>(Do(mA, EActionID::GetAllMatchs));
  ASSERT_EQ(all.Datas.size(), 1u);
  ASSERT_TRUE(all.Datas[0] && all.Datas[0]->Config);
  // A reference into `all`, which has to outlive it: the ranking request further down still reads
  // the start day from here.
  const Match_Config& config = *all.Datas[0]->Config;
  EXPECT_EQ(config.MatchID, 1);
  EXPECT_EQ(config.GroundID, 101);
  const std::int64_t now = engine::DateTime::NowUnixMilliseconds();
  EXPECT_LE(config.StartDayTimestamp, now) << "day 0 is today";
  // Together with the check above, this puts the start less than 24 hours (86,400,000 ms) back,
  // whatever the hour the test runs at.
  EXPECT_GT(config.StartDayTimestamp, now - 86400000);
  EXPECT_EQ(all.Datas[0]->Session, 0);

  // Tier 0 is free, tier 1 costs 1,000 gold.
  const std::int64_t gold = Owned(mA, 1);
  auto first = Read<WebResponse_MatchSignInData>(Do(mA, EActionID::MatchSignIn, {{"MatchID", 1}, {"HightestBet", false}}));
  EXPECT_EQ(first.Session, 1);
  EXPECT_EQ(first.SessionMatchCoin, 100000);
  EXPECT_EQ(first.SignConsume, RewardItemBase{});
  auto second = Read<WebResponse_MatchSignInData>(Do(mA, EActionID::MatchSignIn, {{"MatchID", 1}, {"HightestBet", false}}));
  EXPECT_EQ(second.Session, 2);
  EXPECT_EQ(second.SessionTimeAddition, 50);
  EXPECT_EQ(second.SignConsume, RewardItemBase(1, 1000, false));
  // The balance was read before the free sign-up, so this also shows that the first one took
  // nothing.
  EXPECT_EQ(Owned(mA, 1), gold - 1000);
  Read<WebResponse_MatchSignInData>(Do(mA, EActionID::MatchSignIn, {{"MatchID", 1}, {"HightestBet", false}}));
  EXPECT_EQ(Do(mA, EActionID::MatchSignIn, {{"MatchID", 1}, {"HightestBet", false}}).errorCode, NetErrorCode::ParError)
      << "past the sign-up limit";
  EXPECT_EQ(Do(mA, EActionID::MatchSignIn, {{"MatchID", 9}, {"HightestBet", false}}).errorCode, NetErrorCode::ParError);
  // Five sign-ups were sent and two refused, one past the limit and one for match 9. The refused
  // ones must not count, which leaves 3.
  const auto again = Read<AllMatchsData>(Do(mA, EActionID::GetAllMatchs));
  EXPECT_EQ(again.Datas.at(0)->Session, 3);
  EXPECT_EQ(Read<AllMatchsData>(Do(mB, EActionID::GetAllMatchs)).Datas.at(0)->Session, 0) << "per player";

  // The ranking echoes the round asked for.
  auto rank = Read<WebResponse_GetMatchRankInfoData>(
      Do(mA, EActionID::GetMatchRankInfo,
         {{"MatchID", 1}, {"IsNewest", false}, {"RankKey", "k"}, {"MatchDayTimestamp", config.StartDayTimestamp},
          {"MatchSession", 0}}));
  EXPECT_EQ(rank.MatchID, 1);
  EXPECT_EQ(rank.MatchSession, 0);
  EXPECT_EQ(rank.MatchDayTimestamp, config.StartDayTimestamp);
  ASSERT_EQ(rank.Records.size(), 1u);
  EXPECT_EQ(rank.Records[0].szNickName, "Mya|1");
  EXPECT_FALSE(rank.MyRankInfo);
  auto empty = Read<WebResponse_GetMatchRankInfoData>(
      Do(mA, EActionID::GetMatchRankInfo,
         {{"MatchID", 1}, {"IsNewest", true}, {"RankKey", "k"}, {"MatchDayTimestamp", 0}, {"MatchSession", 4}}));
  // A round with no ranking answers with an empty list, not with an error.
  EXPECT_TRUE(empty.Records.empty());

  auto records = Read<WebResponse_GetMatchRecordData>(Do(mA, EActionID::GetMatchRecord, {{"MatchType", 1}}));
  ASSERT_EQ(records.Records.size(), 3u);
  EXPECT_EQ(records.Records[1]->RecordType, 1);
  EXPECT_EQ(records.Records[1]->MatchName, "Gold|Cup");
  // The middle record carries the same 1,000 gold that the second sign-up cost.
  EXPECT_EQ(records.Records[1]->SignConsume, RewardItemBase(1, 1000, false));
  EXPECT_TRUE(Read<WebResponse_GetMatchRecordData>(Do(mA, EActionID::GetMatchRecord, {{"MatchType", 2}})).Records.empty());
}

}  // namespace
}  // namespace testservertest::lobbyapi
