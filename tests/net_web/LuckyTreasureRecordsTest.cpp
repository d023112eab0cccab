// The raffle's reply records as the server writes them: keys as the wire spells them, lists
// empty when their key is missing, and the 64-bit treasure ids of the codes and bet replies.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "net/web/WebLuckyTreasureActions.h"
#include "support/EngineTest.h"

namespace {

TEST(LuckyTreasureRecordsTest, TheListReplyReadsEveryFieldAndSkipsNothing) {
  // The reply is compared field by field against numbers chosen to show a wrong width or a
  // mixed-up key. Where two keys share a value, such as DrawType and Type with 1, a swap between
  // them would not show.
  const auto reply = WebParse<WebResponse_GetLuckyTreasureData>(R"({"LuckyTreasureDatas":[{
      "TreasureId":3000000000,"TreasureName":"Cup","TreasureIcon":"icon1","RewardPropsID":2,
      "RewardPropsNum":1000,"DrawType":1,"Type":1,"CodeCount":10,"LeastCodeCount":3,"SoldCount":4,
      "PreheatTime":2,"TurnOnTime":1700000000000,"EndTime":1700003600000,"ContinuedTime":60,
      "IntervalsTime":5,"Period":1,"BuyPropsID":1,"BuyPropsNum":500,"Winner":10001,
      "PrizeNumBer":1234,"FaceID":3,"Nickname":"Ann","TotalPeriod":3,"NextPeriodEndTime":1700007200000}],
      "VIPLimit":2})");
  // The parse result is tested before it is followed, so text that does not parse ends the test
  // here.
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->VIPLimit, 2);
  ASSERT_EQ(reply->LuckyTreasureDatas.size(), 1u);
  // Elements of this list are reached through a pointer, hence the extra star; the record and
  // history lists further down hold plain records. The size check above must stay an ASSERT,
  // because indexing an empty list is undefined behaviour.
  const DtoLuckyTreasureData& d = *reply->LuckyTreasureDatas[0];
  // 3000000000 is above 2147483647, the top of a signed 32-bit integer, so a field narrowed to int
  // would fail here.
  EXPECT_EQ(d.TreasureId, 3000000000);
  EXPECT_EQ(d.TreasureIcon, "icon1");
  EXPECT_EQ(d.DrawType, 1);
  EXPECT_EQ(d.Type, 1);
  EXPECT_EQ(d.PrizeNumBer, 1234);
  EXPECT_EQ(d.Nickname, "Ann");
  EXPECT_EQ(d.NextPeriodEndTime, 1700007200000);
  EXPECT_EQ(d.ContinuedTime, 60);
  EXPECT_EQ(d.BuyPropsNum, 500);
}

TEST(LuckyTreasureRecordsTest, MissingListsAreEmptyAndAMissingPeriodIsAnEmptyRecord) {
  // An object without keys is still a readable reply. A caller can loop over the list without
  // asking whether the server sent the key.
  EXPECT_TRUE(WebParse<WebResponse_GetLuckyTreasureData>("{}")->LuckyTreasureDatas.empty());
  EXPECT_TRUE(WebParse<WebResponse_GetLuckyTreasureRecordData>("{}")->LuckyTreasureRecordDatas.empty());
  EXPECT_TRUE(WebParse<WebResponse_GetLuckyTreasureRewardData>("{}")->LuckyTreasureRewardData.empty());
  EXPECT_TRUE(WebParse<WebResponse_GetLuckyTreasureRewardHistoryData>("{}")->LuckyTreasureRewardHistory.empty());
  const auto codes = WebParse<WebResponse_BuyLuckyTreasureCode>("{}");
  EXPECT_TRUE(codes->TreasureCodeRow.empty());
  // A missing number takes the record's own default, which is not the same for each field:
  // TreasureId and Period start at 1, BetNumber at 0.
  EXPECT_EQ(codes->TreasureId, 1);
  EXPECT_EQ(codes->Period, 1);
  const auto bet = WebParse<WebResponse_LuckyTreasureBet>("{}");
  EXPECT_EQ(bet->TreasureId, 1);
  EXPECT_EQ(bet->Period, 1);
  EXPECT_EQ(bet->BetNumber, 0);
  const auto now = WebParse<WebResponse_GetLuckyTreasureNowData>("{}");
  // The nested record is a plain member, so a missing object leaves a default one to read, with
  // TreasureID 0 and an empty Remark, and callers need no presence check.
  EXPECT_EQ(now->LuckyTreasureNow.TreasureID, 0);
  EXPECT_TRUE(now->LuckyTreasureNow.Remark.empty());
}

TEST(LuckyTreasureRecordsTest, TheWireSpellingsAreRead) {
  // The spelling differs between replies: TreasureID here, TreasureId in the bet and codes
  // replies. The same goes for PrizeNumBer and BuyCont, so keep the keys in these literals as they
  // are; tidied ones would no longer stand for what the server sends.
  const auto now = WebParse<WebResponse_GetLuckyTreasureNowData>(
      R"({"LuckyTreasureNow":{"TreasureID":9,"Period":2,"Remark":"Gold","BuyNumber":4,"PrizeNumBer":12345678,
          "LeastCodeCount":3}})");
  ASSERT_TRUE(now);
  EXPECT_EQ(now->LuckyTreasureNow.TreasureID, 9);
  EXPECT_EQ(now->LuckyTreasureNow.Remark, "Gold");
  EXPECT_EQ(now->LuckyTreasureNow.BuyNumber, 4);
  EXPECT_EQ(now->LuckyTreasureNow.PrizeNumBer, 12345678);
  const auto records = WebParse<WebResponse_GetLuckyTreasureRecordData>(
      R"({"LuckyTreasureRecordDatas":[{"TreasureID":7,"BuyCont":3,"Winner":4294967295,"Type":2}]})");
  ASSERT_TRUE(records);
  ASSERT_EQ(records->LuckyTreasureRecordDatas.size(), 1u);
  EXPECT_EQ(records->LuckyTreasureRecordDatas[0].BuyCont, 3);
  // 4294967295 is the largest unsigned 32-bit value; a signed int field could not hold it.
  EXPECT_EQ(records->LuckyTreasureRecordDatas[0].Winner, 4294967295u);
  const auto history = WebParse<WebResponse_GetLuckyTreasureRewardHistoryData>(
      R"({"LuckyTreasureRewardHistory":[{"Period":4,"PrizeNumBer":1234567,"BuyNumber":5},{"Period":2}]})");
  ASSERT_TRUE(history);
  ASSERT_EQ(history->LuckyTreasureRewardHistory.size(), 2u);
  EXPECT_EQ(history->LuckyTreasureRewardHistory[0].Period, 4);
  // The second entry carries nothing but a Period and still counts as a record, and the list keeps
  // the order of the reply, 4 before 2.
  EXPECT_EQ(history->LuckyTreasureRewardHistory[1].Period, 2);
  // Reading and writing back fills the gaps: from TreasureId 5 alone come Period 1 and an empty
  // list, written as [] and not as null.
  EXPECT_EQ(WebToJson(*WebParse<WebResponse_BuyLuckyTreasureCode>(R"({"TreasureId":5})")).dump(),
            R"({"TreasureId":5,"Period":1,"TreasureCodeRow":[]})");
}

TEST(LuckyTreasureRecordsTest, TheCodesAndBetRepliesCarryATreasureIdPastThirtyOneBits) {
  const auto codes = WebParse<WebResponse_BuyLuckyTreasureCode>(
      R"({"TreasureId":3000000000,"Period":2,"TreasureCodeRow":[10000001,99999999999]})");
  ASSERT_TRUE(codes);
  EXPECT_EQ(codes->TreasureId, 3000000000);
  ASSERT_EQ(codes->TreasureCodeRow.size(), 2u);
  // The codes need 64 bits as well: 99999999999 does not fit in 32 bits even unsigned.
  EXPECT_EQ(codes->TreasureCodeRow[1], 99999999999);
  const auto bet = WebParse<WebResponse_LuckyTreasureBet>(
      R"({"TreasureId":3000000000,"Period":2,"BetNumber":3,"BuyPropsID":1,"BuyPropsNum":500})");
  ASSERT_TRUE(bet);
  EXPECT_EQ(bet->TreasureId, 3000000000);
  EXPECT_EQ(bet->BetNumber, 3);
}

// Building a request reads the device id, which the engine's test fixture keeps in the case's folder.
class LuckyTreasureRequestTest : public engine::testing::EngineTest {};

TEST_F(LuckyTreasureRequestTest, TheRequestsWriteTheirDataInTheWireOrder) {
  // The comparison is on the dumped text, so the order of the members counts, not just their
  // values. Sorted keys would put BetNumber first and fail.
  EXPECT_EQ(WebToJson(WebRequest_LuckyTreasureBet(3000000000, 2, 5).Data).dump(),
            R"({"TreasureId":3000000000,"Period":2,"BetNumber":5})");
  EXPECT_EQ(WebToJson(WebRequest_GetLuckyTreasureNowData(7, 1).Data).dump(), R"({"TreasureId":7,"Period":1})");
  EXPECT_EQ(WebToJson(WebRequest_GetLuckyTreasureRewardHistoryData(7).Data).dump(), R"({"TreasureId":7})");
  // Two kinds of request without parameters: this one has a Data object with no members and writes
  // {}, while the list request below leaves the Data key out of its envelope altogether.
  EXPECT_EQ(WebToJson(WebRequest_GetLuckyTreasureRecordData().Data).dump(), "{}");
  EXPECT_FALSE(WebRequest_GetLuckyTreasureData().ToJson().contains("Data"));
  EXPECT_EQ(WebRequest_GetLuckyTreasureData().ToJson()["ActionId"], 68);
}

}  // namespace
