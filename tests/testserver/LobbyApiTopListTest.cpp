// The web API's lobby: top lists and the rank-reward configurations.

#include "testserver/LobbyApiKit.h"

namespace testservertest {
namespace {

using namespace lobbyapi;

TEST_F(LobbyApiTest, TopListsAndRankRewardConfigurations) {
  auto gold = Read<WebResponse_GetGoldRankData>(Do(mA, EActionID::GetGoldRank));
  // The list holds the content's rows plus two more, the same number that the bullet list below
  // has in all.
  ASSERT_EQ(gold.Records.size(), mContent.GoldRank.size() + 2);
  for (std::size_t i = 0; i < gold.Records.size(); ++i) {
    EXPECT_EQ(gold.Records[i].Link, static_cast<int>(i + 1));
    // The first row has no predecessor to compare with. Equal amounts may stand side by side, but
    // Link still counts on without gaps: index 0 is place 1, index 1 is place 2.
    if (i) {
      EXPECT_GE(gold.Records[i - 1].Gold, gold.Records[i].Gold);
    }
  }
  EXPECT_EQ(Read<WebResponse_GetBulletRankData>(Do(mA, EActionID::GetBulletRank)).Records.size(), 2u);
  // The two days have different leaders, 9001 and 9002, so an answer that ignored IsToday would
  // fail one of the passes.
  for (bool today : {true, false}) {
    auto score = Read<WebResponse_FisheryScoreRankData>(
        Do(mA, EActionID::FisheryScoreRank, {{"RankType", 0}, {"IsToday", today}}));
    ASSERT_EQ(score.Records.size(), 1u);
    EXPECT_EQ(score.Records[0].dwUserID, today ? 9001u : 9002u);
    EXPECT_GT(score.Time, 0);
  }

  // Checks that the answer echoes the requested id, then returns the configuration, which is
  // itself JSON text and is parsed by the caller into the record type for that id.
  auto config = [&](int id) {
    auto r = Read<WebResponse_GetConfigData>(Do(mA, EActionID::GetConfig, {{"ConfigID", id}}));
    EXPECT_EQ(static_cast<int>(r.ConfigID), id);
    return r.ConfigJson;
  };
  for (int id : {13, 22}) {
    auto set = WebParse<Http_ColorScoreRankRewardConfigs>(config(id));
    ASSERT_TRUE(set) << id;
    EXPECT_FALSE(set->RankRewards.empty());
  }
  for (int id : {14, 23}) EXPECT_TRUE(WebParse<Http_ColorLuckyScoreRankRewardConfigs>(config(id))) << id;
  EXPECT_TRUE(WebParse<Http_RoughScoreRankRewardConfigs>(config(15)));
  EXPECT_TRUE(WebParse<Http_RoughLuckyScoreRankRewardConfigs>(config(16)));
  EXPECT_TRUE(WebParse<Http_GemStoneScoreRankRewardConfigs>(config(17)));
  auto hunt = WebParse<Http_MagicHuntGroundRankRewardConfigs>(config(18));
  ASSERT_TRUE(hunt);
  ASSERT_EQ(hunt->RewardConfigs.size(), 1u);
  EXPECT_EQ(hunt->RewardConfigs[0].RankRewards.size(), 1u);
  // An id without a configuration is refused with an error instead of an empty document.
  EXPECT_EQ(Do(mA, EActionID::GetConfig, {{"ConfigID", 19}}).errorCode, NetErrorCode::ParError);
}

}  // namespace
}  // namespace testservertest
