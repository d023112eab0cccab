/*
 * Opens and closes the magic hunt toplist window and fills it with today's or yesterday's ranking.
 * ShowWnd loads the reward configuration first, and the window shows only once that load succeeds.
 * From then on HandleMessage takes the window's commands; a day request goes out through
 * RefreshTodayToplistInfo or RefreshYesTodayToplistInfo, and its reply comes back through Fill,
 * which writes mMsg and passes it to HandleMessage again as cmd 0. The score limits used in a fill
 * are derived from the held configuration.
 */
#include "grounds/MagicHuntToplistWndController.h"

#include "grounds/RankLoads.h"
#include "grounds/RankRewardBands.h"
#include "fx/SoundManager.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "vip/GroundBoxGiftWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

// Null stands for a configuration that is not loaded or has no entries; the rankbands functions
// then answer 0 or null. The pointer reaches into the held configuration, so it must not be kept
// past the next load, which resets that configuration before asking again.
const std::vector<Http_MagicHuntGroundRankRewardConfigOption>* Bands(
    const std::shared_ptr<Http_MagicHuntGroundRankRewardConfigs>& configs) {
  if (!configs || configs->RewardConfigs.empty()) return nullptr;
  return &configs->RewardConfigs.front().RankRewards;
}

using Self = MagicHuntToplistWndController;
using Type = EGroundScoreRankType;

void Fill(const GLOBAL::Params& params, bool today) {
  Self& self = Self::Instance();
  // On a failed reply mMsg is left untouched and nothing is passed on, so the window keeps what it
  // had.
  if (!rankfill::FillMagicHunt<MagicHuntToplistWndUpdateMsg, true>(params, self.mMsg, today, self.ScoreLimits()))
    return;
  self.mMsg.cmd = 0;
  self.HandleMessage(&self.mMsg);
}

}  // namespace

MagicHuntToplistWndController::MagicHuntToplistWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::MagicHuntToplistWnd), 0);
}

void MagicHuntToplistWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  GetMagicHuntGroundRankRewardConfigs(
      [](const GLOBAL::Params& p) { Self::Instance().GetMagicHuntGroundRankRewardConfigsForOpen(p); });
}

void MagicHuntToplistWndController::GetMagicHuntGroundRankRewardConfigsForOpen(const GLOBAL::Params& params) {
  // After a failed load the window stays closed, and neither mCallback nor the opening sound is
  // triggered.
  if (!rankloads::Loaded(params)) return;
  MagicHuntToplistWnd::Instance().Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void MagicHuntToplistWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case 0:
      MagicHuntToplistWnd::Instance().SetUpdateMsg(msg);
      break;
    case MagicHuntToplistWnd::BUTTON_CLOSE: {
      HideWnd();
      // The callback runs from a copy because it may call ShowWnd, which replaces mCallback while
      // the function is still running.
      if (GLOBAL::Callback callback = mCallback) callback({});
      SoundManager::Instance().PlayWndSound_Close1();
      break;
    }
    case MagicHuntToplistWnd::BUTTON_TIPS:
      GroundInfoTipsWndController::Instance().ShowWnd(10, nullptr);
      break;
    case MagicHuntToplistWnd::BUTTON_GIFT:
      GroundBoxGiftWndController::Instance().ShowWnd(4, nullptr);
      break;
    case 5:
      if (msg->arg1 == 1)
        RefreshTodayToplistInfo();
      else if (msg->arg1 == 2)
        RefreshYesTodayToplistInfo();
      break;
    default:
      break;
  }
}

void MagicHuntToplistWndController::HideWnd() { MagicHuntToplistWnd::Instance().Hide(); }

void MagicHuntToplistWndController::RefreshTodayToplistInfo() {
  rankfill::Request<Self>(Type::MagicHuntScore, true, &Self::GetTodayScoreRankCallback);
}
void MagicHuntToplistWndController::RefreshYesTodayToplistInfo() {
  rankfill::Request<Self>(Type::MagicHuntScore, false, &Self::GetYestodayScoreRankCallback);
}
void MagicHuntToplistWndController::GetTodayScoreRankCallback(const GLOBAL::Params& params) { Fill(params, true); }
void MagicHuntToplistWndController::GetYestodayScoreRankCallback(const GLOBAL::Params& params) {
  Fill(params, false);
}

rankfill::Limits MagicHuntToplistWndController::ScoreLimits() const {
  // The lambda looks the controller up again at each call instead of holding this, so a place's
  // minimum comes from the configuration held at that moment.
  return {GetMagicHuntScoreRankScoreLimit(), GetMagicHuntScoreRankNumLimit(),
          [](std::int32_t r) { return Self::Instance().GetMagicHuntScoreRankScoreLimit(r); }};
}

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

// With two bands, rank 1 at 5000 and ranks 2 to 10 at 1000, the entry threshold is 1000, from the
// last band, while place 1 needs 5000 and place 5 needs 1000.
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
