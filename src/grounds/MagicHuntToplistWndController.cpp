#include "grounds/MagicHuntToplistWndController.h"

#include "grounds/RankRewardBands.h"

namespace {

const std::vector<Http_MagicHuntGroundRankRewardConfigOption>* Bands(
    const std::shared_ptr<Http_MagicHuntGroundRankRewardConfigs>& configs) {
  if (!configs || configs->RewardConfigs.empty()) return nullptr;
  return &configs->RewardConfigs.front().RankRewards;
}

}  // namespace

void MagicHuntToplistWndController::GetRankAll(GLOBAL::Callback callback) {
  if (callback) callback(GLOBAL::Params{false});
}

std::int32_t MagicHuntToplistWndController::GetMagicHuntScoreRankScoreLimit() const {
  return rankbands::ScoreLimit(Bands(mHttp_MagicHuntGroundRankRewardConfigs));
}
std::int32_t MagicHuntToplistWndController::GetMagicHuntScoreRankNumLimit() const {
  return rankbands::NumLimit(Bands(mHttp_MagicHuntGroundRankRewardConfigs));
}
std::int64_t MagicHuntToplistWndController::GetMagicHuntScoreRankScoreLimit(std::int32_t rank) const {
  return rankbands::ScoreLimitOf(Bands(mHttp_MagicHuntGroundRankRewardConfigs), rank);
}
const Http_MagicHuntGroundRankRewardConfigOption*
MagicHuntToplistWndController::GetMagicHuntGroundRankRewardConfigOption(std::int32_t rank) const {
  return rankbands::BandOf(Bands(mHttp_MagicHuntGroundRankRewardConfigs), rank);
}
