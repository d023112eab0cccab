#include "grounds/GemStoneInfoWndController.h"

#include "grounds/RankRewardBands.h"

namespace {

const std::vector<Http_GemStoneScoreRankRewardConfig>* Bands(
    const std::shared_ptr<Http_GemStoneScoreRankRewardConfigs>& configs) {
  return configs ? &configs->RankRewards : nullptr;
}

}  // namespace

void GemStoneInfoWndController::GetGemStoneRankAll(GLOBAL::Callback callback) {
  if (callback) callback(GLOBAL::Params{false});
}

std::int32_t GemStoneInfoWndController::GetGemStoneScoreRankScoreLimit() const {
  return rankbands::ScoreLimit(Bands(mHttp_GemStoneScoreRankRewardConfigs));
}
std::int32_t GemStoneInfoWndController::GetGemStoneScoreRankNumLimit() const {
  return rankbands::NumLimit(Bands(mHttp_GemStoneScoreRankRewardConfigs));
}
std::int64_t GemStoneInfoWndController::GetGemStoneScoreRankScoreLimit(std::int32_t rank) const {
  return rankbands::ScoreLimitOf(Bands(mHttp_GemStoneScoreRankRewardConfigs), rank);
}
const Http_GemStoneScoreRankRewardConfig* GemStoneInfoWndController::GetGemStoneScoreRankRewardConfig(
    std::int32_t rank) const {
  return rankbands::BandOf(Bands(mHttp_GemStoneScoreRankRewardConfigs), rank);
}
