#include "grounds/MagicHuntToplistWndController.h"

#include "grounds/RankLoads.h"
#include "grounds/RankRewardBands.h"

namespace {

const std::vector<Http_MagicHuntGroundRankRewardConfigOption>* Bands(
    const std::shared_ptr<Http_MagicHuntGroundRankRewardConfigs>& configs) {
  if (!configs || configs->RewardConfigs.empty()) return nullptr;
  return &configs->RewardConfigs.front().RankRewards;
}

using Self = MagicHuntToplistWndController;
using Type = EGroundScoreRankType;

}  // namespace

void MagicHuntToplistWndController::GetRankAll(GLOBAL::Callback callback) {
  rankloads::RunChain<Self>(
      &Self::mGetRankAllCallback, std::move(callback),
      {rankloads::ConfigStep<Self>(EConfigID::S_MagicHuntGroundRankRewardConfigs,
                                   &Self::mHttp_MagicHuntGroundRankRewardConfigs,
                                   &Self::mGetMagicHuntGroundRankRewardConfigsCallback),
       rankloads::ListStep<Self>(Type::MagicHuntScore, true, &Self::mTodayScoreRandData),
       rankloads::ListStep<Self>(Type::MagicHuntScore, false, &Self::mYesterScoreRandData)});
}

void MagicHuntToplistWndController::GetMagicHuntGroundRankRewardConfigs(GLOBAL::Callback callback) {
  rankloads::LoadConfig<Self>(EConfigID::S_MagicHuntGroundRankRewardConfigs,
                              &Self::mHttp_MagicHuntGroundRankRewardConfigs,
                              &Self::mGetMagicHuntGroundRankRewardConfigsCallback, std::move(callback));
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
