#include "grounds/RoughInfoWndController.h"

#include "grounds/RankLoads.h"
#include "grounds/RankRewardBands.h"

namespace {

template <class Configs>
const auto* Bands(const std::shared_ptr<Configs>& configs) {
  return configs ? &configs->RankRewards : nullptr;
}

using Self = RoughInfoWndController;
using Type = EGroundScoreRankType;

}  // namespace

void RoughInfoWndController::GetRoughRankAll(GLOBAL::Callback callback) {
  rankloads::RunChain<Self>(
      &Self::mGetRoughRankAllCallback, std::move(callback),
      {rankloads::ConfigStep<Self>(EConfigID::S_RoughScoreRankRewardConfigs,
                                   &Self::mHttp_RoughScoreRankRewardConfigs,
                                   &Self::mGetRoughScoreRankRewardConfigsCallback),
       rankloads::ConfigStep<Self>(EConfigID::S_RoughLuckyScoreRankRewardConfigs,
                                   &Self::mHttp_RoughLuckyScoreRankRewardConfigs,
                                   &Self::mGetRoughLuckyScoreRankRewardConfigsCallback),
       rankloads::ListStep<Self>(Type::RoughScore, true, &Self::mTodayScoreRandData),
       rankloads::ListStep<Self>(Type::RoughScore, false, &Self::mYesterScoreRandData),
       rankloads::ListStep<Self>(Type::RoughLuckScore, true, &Self::mTodayLuckyScoreRandData),
       rankloads::ListStep<Self>(Type::RoughLuckScore, false, &Self::mYesterLuckyScoreRandData)});
}

void RoughInfoWndController::GetRoughScoreRankRewardConfigs(GLOBAL::Callback callback) {
  rankloads::LoadConfig<Self>(EConfigID::S_RoughScoreRankRewardConfigs,
                              &Self::mHttp_RoughScoreRankRewardConfigs,
                              &Self::mGetRoughScoreRankRewardConfigsCallback, std::move(callback));
}
void RoughInfoWndController::GetRoughLuckyScoreRankRewardConfigs(GLOBAL::Callback callback) {
  rankloads::LoadConfig<Self>(EConfigID::S_RoughLuckyScoreRankRewardConfigs,
                              &Self::mHttp_RoughLuckyScoreRankRewardConfigs,
                              &Self::mGetRoughLuckyScoreRankRewardConfigsCallback, std::move(callback));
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
