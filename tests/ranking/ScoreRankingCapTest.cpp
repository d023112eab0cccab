// The ranking collection sizes a ground's score places by the place count its configuration
// gives, held to the global cap however large the server's MaxRank.

#include <gtest/gtest.h>

#include <memory>

#include "RankingKit.h"
#include "foundation/GLOBAL.h"
#include "player/PlayerDataGLOBAL.h"

namespace rankingtest {
namespace {

class ScoreRankingCapTest : public RankingTest {};

TEST_F(ScoreRankingCapTest, AHugeMaxRankGivesAtMostTheCapOfPlaces) {
  Http_ColorLuckyScoreRankRewardConfig band;
  band.MinRank = 1;
  band.MaxRank = 2000000000;
  band.ScoreLimit = 100;
  auto configs = std::make_shared<Http_ColorLuckyScoreRankRewardConfigs>();
  configs->RankRewards = {band};
  mColor->mHttp_ColorLuckyScoreRankRewardConfigs = configs;
  Ctl().ShowWnd(Kind::ColorLuckyScore);
  mColor->mHeld.Answer(true);
  std::vector<const Msg*> pushes = Type1Pushes();
  ASSERT_FALSE(pushes.empty());
  const Msg::Type1InfoPanelUpdateMsg& panel = pushes.back()->mType1InfoPanelUpdateMsg;
  EXPECT_EQ(panel.RecordNum, 1000);
  EXPECT_LE(panel.Records.size(), 1000u);
}

}  // namespace
}  // namespace rankingtest
