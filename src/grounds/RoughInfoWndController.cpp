#include "grounds/RoughInfoWndController.h"

#include "grounds/RankRewardBands.h"

namespace {

template <class Configs>
const auto* Bands(const std::shared_ptr<Configs>& configs) {
  return configs ? &configs->RankRewards : nullptr;
}

}  // namespace

void RoughInfoWndController::GetRoughRankAll(GLOBAL::Callback callback) {
  if (callback) callback(GLOBAL::Params{false});
}

void RoughInfoWndController::GetCurRoughPotInfo(GLOBAL::Callback callback) {
  if (callback) callback(GLOBAL::Params{false});
}

void RoughInfoWndController::GetRoughPotRoleNums(std::int64_t, GLOBAL::Callback callback) {
  if (callback) callback(GLOBAL::Params{false});
}

std::int32_t RoughInfoWndController::GetRoughScoreRankScoreLimit() const {
  return rankbands::ScoreLimit(Bands(mHttp_RoughScoreRankRewardConfigs));
}
std::int32_t RoughInfoWndController::GetRoughLuckyScoreRankScoreLimit() const {
  return rankbands::ScoreLimit(Bands(mHttp_RoughLuckyScoreRankRewardConfigs));
}
std::int32_t RoughInfoWndController::GetRoughScoreRankNumLimit() const {
  return rankbands::NumLimit(Bands(mHttp_RoughScoreRankRewardConfigs));
}
std::int32_t RoughInfoWndController::GetRoughLuckyScoreRankNumLimit() const {
  return rankbands::NumLimit(Bands(mHttp_RoughLuckyScoreRankRewardConfigs));
}
std::int64_t RoughInfoWndController::GetRoughScoreRankScoreLimit(std::int32_t rank) const {
  return rankbands::ScoreLimitOf(Bands(mHttp_RoughScoreRankRewardConfigs), rank);
}
std::int64_t RoughInfoWndController::GetRoughLuckyScoreRankScoreLimit(std::int32_t rank) const {
  return rankbands::ScoreLimitOf(Bands(mHttp_RoughLuckyScoreRankRewardConfigs), rank);
}
const Http_RoughScoreRankRewardConfig* RoughInfoWndController::GetRoughScoreRankRewardConfig(
    std::int32_t rank) const {
  return rankbands::BandOf(Bands(mHttp_RoughScoreRankRewardConfigs), rank);
}
const Http_RoughLuckyScoreRankRewardConfig* RoughInfoWndController::GetRoughLuckyScoreRankRewardConfig(
    std::int32_t rank) const {
  return rankbands::BandOf(Bands(mHttp_RoughLuckyScoreRankRewardConfigs), rank);
}
