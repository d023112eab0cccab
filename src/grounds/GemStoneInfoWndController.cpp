#include "grounds/GemStoneInfoWndController.h"

#include "grounds/RankLoads.h"
#include "grounds/RankRewardBands.h"

namespace {

const std::vector<Http_GemStoneScoreRankRewardConfig>* Bands(
    const std::shared_ptr<Http_GemStoneScoreRankRewardConfigs>& configs) {
  return configs ? &configs->RankRewards : nullptr;
}

using Self = GemStoneInfoWndController;
using Type = EGroundScoreRankType;

}  // namespace

void GemStoneInfoWndController::GetGemStoneRankAll(GLOBAL::Callback callback) {
  rankloads::RunChain<Self>(
      &Self::mGetGemStoneRankAllCallback, std::move(callback),
      {rankloads::ConfigStep<Self>(EConfigID::S_GemStoneScoreRankRewardConfigs,
                                   &Self::mHttp_GemStoneScoreRankRewardConfigs,
                                   &Self::mGetGemStoneScoreRankRewardConfigsCallback),
       rankloads::ListStep<Self>(Type::GemStoneScore, true, &Self::mTodayScoreRandData),
       rankloads::ListStep<Self>(Type::GemStoneScore, false, &Self::mYesterScoreRandData)});
}

void GemStoneInfoWndController::GetGemStoneScoreRankRewardConfigs(GLOBAL::Callback callback) {
  rankloads::LoadConfig<Self>(EConfigID::S_GemStoneScoreRankRewardConfigs,
                              &Self::mHttp_GemStoneScoreRankRewardConfigs,
                              &Self::mGetGemStoneScoreRankRewardConfigsCallback, std::move(callback));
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
