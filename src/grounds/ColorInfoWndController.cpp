#include "grounds/ColorInfoWndController.h"

#include "grounds/RankRewardBands.h"

namespace {

template <class Configs>
const auto* Bands(const std::shared_ptr<Configs>& configs) {
  return configs ? &configs->RankRewards : nullptr;
}

}  // namespace

void ColorInfoWndController::GetColorRankAll(GLOBAL::Callback callback) {
  if (callback) callback(GLOBAL::Params{false});
}

void ColorInfoWndController::GetColorRankAll_A(GLOBAL::Callback callback) {
  if (callback) callback(GLOBAL::Params{false});
}

std::int32_t ColorInfoWndController::GetColorScoreRankScoreLimit() const {
  return rankbands::ScoreLimit(Bands(mHttp_ColorScoreRankRewardConfigs));
}
std::int32_t ColorInfoWndController::GetColorLuckyScoreRankScoreLimit() const {
  return rankbands::ScoreLimit(Bands(mHttp_ColorLuckyScoreRankRewardConfigs));
}
std::int32_t ColorInfoWndController::GetColorScoreRankScoreLimit_A() const {
  return rankbands::ScoreLimit(Bands(mHttp_ColorScoreRankRewardConfigs_A));
}
std::int32_t ColorInfoWndController::GetColorLuckyScoreRankScoreLimit_A() const {
  return rankbands::ScoreLimit(Bands(mHttp_ColorLuckyScoreRankRewardConfigs_A));
}
std::int32_t ColorInfoWndController::GetColorScoreRankNumLimit() const {
  return rankbands::NumLimit(Bands(mHttp_ColorScoreRankRewardConfigs));
}
std::int32_t ColorInfoWndController::GetColorLuckyScoreRankNumLimit() const {
  return rankbands::NumLimit(Bands(mHttp_ColorLuckyScoreRankRewardConfigs));
}
std::int32_t ColorInfoWndController::GetColorScoreRankNumLimit_A() const {
  return rankbands::NumLimit(Bands(mHttp_ColorScoreRankRewardConfigs_A));
}
std::int32_t ColorInfoWndController::GetColorLuckyScoreRankNumLimit_A() const {
  return rankbands::NumLimit(Bands(mHttp_ColorLuckyScoreRankRewardConfigs_A));
}
std::int64_t ColorInfoWndController::GetColorScoreRankScoreLimit(std::int32_t rank) const {
  return rankbands::ScoreLimitOf(Bands(mHttp_ColorScoreRankRewardConfigs), rank);
}
std::int64_t ColorInfoWndController::GetColorLuckyScoreRankScoreLimit(std::int32_t rank) const {
  return rankbands::ScoreLimitOf(Bands(mHttp_ColorLuckyScoreRankRewardConfigs), rank);
}
std::int64_t ColorInfoWndController::GetColorScoreRankScoreLimit_A(std::int32_t rank) const {
  return rankbands::ScoreLimitOf(Bands(mHttp_ColorScoreRankRewardConfigs_A), rank);
}
std::int64_t ColorInfoWndController::GetColorLuckyScoreRankScoreLimit_A(std::int32_t rank) const {
  return rankbands::ScoreLimitOf(Bands(mHttp_ColorLuckyScoreRankRewardConfigs_A), rank);
}
const Http_ColorScoreRankRewardConfig* ColorInfoWndController::GetColorScoreRankRewardConfig(
    std::int32_t rank) const {
  return rankbands::BandOf(Bands(mHttp_ColorScoreRankRewardConfigs), rank);
}
const Http_ColorLuckyScoreRankRewardConfig* ColorInfoWndController::GetColorLuckyScoreRankRewardConfig(
    std::int32_t rank) const {
  return rankbands::BandOf(Bands(mHttp_ColorLuckyScoreRankRewardConfigs), rank);
}
const Http_ColorScoreRankRewardConfig* ColorInfoWndController::GetColorScoreRankRewardConfig_A(
    std::int32_t rank) const {
  return rankbands::BandOf(Bands(mHttp_ColorScoreRankRewardConfigs_A), rank);
}
const Http_ColorLuckyScoreRankRewardConfig* ColorInfoWndController::GetColorLuckyScoreRankRewardConfig_A(
    std::int32_t rank) const {
  return rankbands::BandOf(Bands(mHttp_ColorLuckyScoreRankRewardConfigs_A), rank);
}
