// The slot machine's records as they cross the wire: the request data of actions 65 and 66,
// and both replies with the area as six arrays (one per reel) of three rows.

#include <gtest/gtest.h>

#include "net/web/WebKingKongActions.h"
#include "support/EngineTest.h"

namespace {

class KingKongRequestTest : public engine::testing::EngineTest {};

TEST_F(KingKongRequestTest, RequestsCarryTheirActionAndData) {
  WebRequest_GetKingKongData data(6);
  EXPECT_EQ(data.ActionId, EActionID::GetKingKongData);
  EXPECT_EQ(WebToJson(data.Data).dump(), R"({"ItemType":6})");
  WebRequest_KingKongBet bet(3, 1);
  EXPECT_EQ(bet.ActionId, EActionID::KingKongBet);
  EXPECT_EQ(WebToJson(bet.Data).dump(), R"({"BetIndex":3,"ItemType":1})");
}

TEST(KingKongRecordsTest, TheDataReplyKeepsEveryFieldAndItsItemTypeDefaultsToGold) {
  const auto reply = WebParse<WebResponse_GetKingKongData>(
      R"({"GameConfig":{"Bets":[100,1000,5000000000]},"CumulateBet":77,"LastBetNum":1000,)"
      R"("LastBetTimestamp":1700000000000,"FreeTimes":4})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->GameConfig.Bets, (std::vector<std::int64_t>{100, 1000, 5000000000}));
  EXPECT_EQ(reply->CumulateBet, 77);
  EXPECT_EQ(reply->LastBetNum, 1000);
  EXPECT_EQ(reply->LastBetTimestamp, 1700000000000);
  EXPECT_EQ(reply->FreeTimes, 4);
  EXPECT_EQ(reply->ItemType, 1);
  EXPECT_EQ(WebParse<WebResponse_GetKingKongData>(R"({"ItemType":6})")->ItemType, 6);
}

TEST(KingKongRecordsTest, TheBetReplyReadsTheAreaReelByReel) {
  const auto reply = WebParse<WebResponse_KingKongBetData>(
      R"({"Game_Bet":1000,"Game_CumulateBet":9000,"Game_CumulateRound":9,"RemainAmount":123456,)"
      R"("Bets":[100,1000],"ItemType":6,"BetResult":{"BetRt":{"Area":[[0,1,2],[3,4,5],[6,7,8],)"
      R"([9,10,0],[1,2,3],[4,5,6]],"GKKX":2,"GKKY":0,"Multiple":1500},"FreeBetIx":1,)"
      R"("FreeRt":[{"Area":[[1,1,1],[1,1,1],[1,1,1],[1,1,1],[1,1,1],[1,1,1]],"Multiple":-20}]}})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->Game_Bet, 1000);
  EXPECT_EQ(reply->Game_CumulateBet, 9000);
  EXPECT_EQ(reply->Game_CumulateRound, 9);
  EXPECT_EQ(reply->RemainAmount, 123456);
  EXPECT_EQ(reply->ItemType, 6);
  const TurnResult& r = reply->BetResult;
  EXPECT_EQ(r.BetRt.Area[0][2], 2);
  EXPECT_EQ(r.BetRt.Area[3][1], 10);
  EXPECT_EQ(r.BetRt.Area[5][0], 4);
  EXPECT_EQ(r.BetRt.GKKX, 2);
  EXPECT_EQ(r.BetRt.GKKY, 0);
  EXPECT_EQ(r.BetRt.Multiple, 1500);
  EXPECT_EQ(r.FreeBetIx, 1);
  ASSERT_EQ(r.FreeRt.size(), 1u);
  EXPECT_EQ(r.FreeRt[0].Multiple, -20);
  // A free spin without giant fields has none.
  EXPECT_EQ(r.FreeRt[0].GKKX, -1);
  EXPECT_EQ(r.FreeRt[0].GKKY, -1);
  // An empty reply: no free spins, item type gold.
  const auto empty = WebParse<WebResponse_KingKongBetData>("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->ItemType, 1);
  EXPECT_EQ(empty->BetResult.FreeBetIx, -1);
  EXPECT_TRUE(empty->BetResult.FreeRt.empty());
  // A cell that is not a number fails the record.
  EXPECT_FALSE(WebParse<WebResponse_KingKongBetData>(R"({"BetResult":{"BetRt":{"Area":[["x"]]}}})"));
}

}  // namespace
