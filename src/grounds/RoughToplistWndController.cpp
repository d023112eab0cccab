/*
 * Opens a ranking window through a chain of loads and fills its sheet on request. ShowWnd asks for
 * the score rewards, their callback asks for the lucky-score rewards, and the callback of those
 * shows the window and requests the first ranking. RefreshSheetInfoPanel turns the current sheet
 * and day into one request with a matching callback, and the callbacks meet again in Fill, which
 * writes the sheet message and hands it to HandleMessage. The loads come first because Fill takes
 * its score limits from RoughInfoWndController.
 */
#include "grounds/RoughToplistWndController.h"

#include <utility>

#include "fx/SoundManager.h"
#include "grounds/RankLoads.h"
#include "grounds/RoughInfoWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {
using Self = RoughToplistWndController;
using Type = EGroundScoreRankType;
}  // namespace

RoughToplistWndController::RoughToplistWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::RoughToplistWnd), 0);
}

void RoughToplistWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mCurSheet = 1;
  mSheetInfoDayType = 1;
  RoughInfoWndController::Instance().GetRoughScoreRankRewardConfigs(
      [](const GLOBAL::Params& p) { Self::Instance().GetRoughScoreRankRewardConfigsForOpen(p); });
}

void RoughToplistWndController::GetRoughScoreRankRewardConfigsForOpen(const GLOBAL::Params& params) {
  // A failed load ends the chain here: no second request, no window and no sound.
  if (!rankloads::Loaded(params)) return;
  RoughInfoWndController::Instance().GetRoughLuckyScoreRankRewardConfigs(
      [](const GLOBAL::Params& p) { Self::Instance().GetRoughLuckyScoreRankRewardConfigsForOpen(p); });
}

void RoughToplistWndController::GetRoughLuckyScoreRankRewardConfigsForOpen(const GLOBAL::Params& params) {
  if (!rankloads::Loaded(params)) return;
  RoughToplistWnd::Instance().Show();
  SoundManager::Instance().PlayWndSound_Open2();
  RefreshSheetInfoPanel();
}

void RoughToplistWndController::RefreshSheetInfoPanel() {
  // Sheet and day each take 1 or 2, and another value sends no request. Sheet 2 with day 1, for
  // example, asks for RoughLuckScore of today.
  if (mCurSheet != 1 && mCurSheet != 2) return;
  if (mSheetInfoDayType != 1 && mSheetInfoDayType != 2) return;
  const bool lucky = mCurSheet == 2;
  const bool today = mSheetInfoDayType == 1;
  rankfill::Request<Self>(lucky ? Type::RoughLuckScore : Type::RoughScore, today,
                          lucky ? (today ? &Self::GetTodayLuckyScoreRankCallback : &Self::GetYestodayLuckyScoreRankCallback)
                                : (today ? &Self::GetTodayScoreRankCallback : &Self::GetYestodayScoreRankCallback));
}

void RoughToplistWndController::Fill(const GLOBAL::Params& params, int rankType, bool today) {
  const RoughInfoWndController& rough = RoughInfoWndController::Instance();
  const bool lucky = rankType == 2;
  auto& sheet = mMsg.mSheetInfoPanelUpdateMsg;
  // On a false result no message goes out. Sheet type and limits both follow rankType, so a
  // callback must pass the type its request was made for.
  if (!rankfill::FillSheet(params, sheet, lucky ? Type::RoughLuckScore : Type::RoughScore, today,
                           lucky ? rough.LuckyScoreLimits() : rough.ScoreLimits(), true))
    return;
  sheet.mRankType = rankType;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void RoughToplistWndController::GetTodayScoreRankCallback(const GLOBAL::Params& params) { Fill(params, 1, true); }
void RoughToplistWndController::GetYestodayScoreRankCallback(const GLOBAL::Params& params) {
  Fill(params, 1, false);
}
void RoughToplistWndController::GetTodayLuckyScoreRankCallback(const GLOBAL::Params& params) {
  Fill(params, 2, true);
}
void RoughToplistWndController::GetYestodayLuckyScoreRankCallback(const GLOBAL::Params& params) {
  Fill(params, 2, false);
}
