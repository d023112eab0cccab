#include "grounds/ColorInfoWndController.h"

#include "grounds/RankLoads.h"
#include "grounds/RankRewardBands.h"

namespace {

template <class Configs>
const auto* Bands(const std::shared_ptr<Configs>& configs) {
  return configs ? &configs->RankRewards : nullptr;
}

using Self = ColorInfoWndController;
using Type = EGroundScoreRankType;

}  // namespace

void ColorInfoWndController::GetColorRankAll(GLOBAL::Callback callback) {
  rankloads::RunChain<Self>(
      &Self::mGetColorRankAllCallback, std::move(callback),
      {rankloads::ConfigStep<Self>(EConfigID::S_ColorScoreRankRewardConfigs,
                                   &Self::mHttp_ColorScoreRankRewardConfigs,
                                   &Self::mGetColorScoreRankRewardConfigsCallback),
       rankloads::ConfigStep<Self>(EConfigID::S_ColorLuckyScoreRankRewardConfigs,
                                   &Self::mHttp_ColorLuckyScoreRankRewardConfigs,
                                   &Self::mGetColorLuckyScoreRankRewardConfigsCallback),
       rankloads::ListStep<Self>(Type::ColorScore, true, &Self::mTodayScoreRandData),
       rankloads::ListStep<Self>(Type::ColorScore, false, &Self::mYesterScoreRandData),
       rankloads::ListStep<Self>(Type::ColorLuckScore, true, &Self::mTodayLuckyScoreRandData),
       rankloads::ListStep<Self>(Type::ColorLuckScore, false, &Self::mYesterLuckyScoreRandData)});
}

void ColorInfoWndController::GetColorRankAll_A(GLOBAL::Callback callback) {
  rankloads::RunChain<Self>(
      &Self::mGetColorRankAllCallback_A, std::move(callback),
      {rankloads::ConfigStep<Self>(EConfigID::S_Color_A_ScoreRankRewardConfigs,
                                   &Self::mHttp_ColorScoreRankRewardConfigs_A,
                                   &Self::mGetColorScoreRankRewardConfigsCallback_A),
       rankloads::ConfigStep<Self>(EConfigID::S_Color_A_LuckyScoreRankRewardConfigs,
                                   &Self::mHttp_ColorLuckyScoreRankRewardConfigs_A,
                                   &Self::mGetColorLuckyScoreRankRewardConfigsCallback_A),
       rankloads::ListStep<Self>(Type::Color_A_Score, true, &Self::mTodayScoreRandData_A),
       rankloads::ListStep<Self>(Type::Color_A_Score, false, &Self::mYesterScoreRandData_A),
       rankloads::ListStep<Self>(Type::Color_A_LuckScore, true, &Self::mTodayLuckyScoreRandData_A),
       rankloads::ListStep<Self>(Type::Color_A_LuckScore, false, &Self::mYesterLuckyScoreRandData_A)});
}

void ColorInfoWndController::GetColorScoreRankRewardConfigs(GLOBAL::Callback callback) {
  rankloads::LoadConfig<Self>(EConfigID::S_ColorScoreRankRewardConfigs,
                              &Self::mHttp_ColorScoreRankRewardConfigs,
                              &Self::mGetColorScoreRankRewardConfigsCallback, std::move(callback));
}
void ColorInfoWndController::GetColorLuckyScoreRankRewardConfigs(GLOBAL::Callback callback) {
  rankloads::LoadConfig<Self>(EConfigID::S_ColorLuckyScoreRankRewardConfigs,
                              &Self::mHttp_ColorLuckyScoreRankRewardConfigs,
                              &Self::mGetColorLuckyScoreRankRewardConfigsCallback, std::move(callback));
}
void ColorInfoWndController::GetColorScoreRankRewardConfigs_A(GLOBAL::Callback callback) {
  rankloads::LoadConfig<Self>(EConfigID::S_Color_A_ScoreRankRewardConfigs,
                              &Self::mHttp_ColorScoreRankRewardConfigs_A,
                              &Self::mGetColorScoreRankRewardConfigsCallback_A, std::move(callback));
}
void ColorInfoWndController::GetColorLuckyScoreRankRewardConfigs_A(GLOBAL::Callback callback) {
  rankloads::LoadConfig<Self>(EConfigID::S_Color_A_LuckyScoreRankRewardConfigs,
                              &Self::mHttp_ColorLuckyScoreRankRewardConfigs_A,
                              &Self::mGetColorLuckyScoreRankRewardConfigsCallback_A, std::move(callback));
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
