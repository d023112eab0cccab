/*
 * Opens the colour ranking window and supplies its single sheet with records, for whichever of the
 * two grounds mIsA picks. Opening loads two reward configurations one after the other, shows the
 * window and then requests the ranking that mCurSheet and mSheetInfoDayType select. An answer
 * returns through one of four callbacks to Fill, which writes it into the shared mMsg together
 * with limits read from ColorInfoWndController and passes the message to HandleMessage.
 */
#include "grounds/ColorToplistWndController.h"

#include <utility>

#include "fx/SoundManager.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/RankLoads.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {
using Self = ColorToplistWndController;
using Type = EGroundScoreRankType;
}  // namespace

ColorToplistWndController::ColorToplistWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::ColorToplistWnd), 0);
}

// The state is stored before the load starts, because the later steps are reached through lambdas
// without captures and read mIsA from the singleton. With sheet and day both set to 1, the refresh
// at the end of the chain asks for today's score ranking.
void ColorToplistWndController::ShowWnd(GLOBAL::Callback callback, bool is_A) {
  mCallback = std::move(callback);
  mCurSheet = 1;
  mSheetInfoDayType = 1;
  mIsA = is_A;
  auto next = [](const GLOBAL::Params& p) { Self::Instance().GetColorScoreRankRewardConfigsForOpen(p); };
  ColorInfoWndController& colour = ColorInfoWndController::Instance();
  if (mIsA)
    colour.GetColorScoreRankRewardConfigs_A(next);
  else
    colour.GetColorScoreRankRewardConfigs(next);
}

void ColorToplistWndController::GetColorScoreRankRewardConfigsForOpen(const GLOBAL::Params& params) {
  // An answer that Loaded rejects ends the chain here, so the second configuration is not
  // requested and the window does not open.
  if (!rankloads::Loaded(params)) return;
  auto next = [](const GLOBAL::Params& p) { Self::Instance().GetColorLuckyScoreRankRewardConfigsForOpen(p); };
  ColorInfoWndController& colour = ColorInfoWndController::Instance();
  if (mIsA)
    colour.GetColorLuckyScoreRankRewardConfigs_A(next);
  else
    colour.GetColorLuckyScoreRankRewardConfigs(next);
}

void ColorToplistWndController::GetColorLuckyScoreRankRewardConfigsForOpen(const GLOBAL::Params& params) {
  if (!rankloads::Loaded(params)) return;
  ColorToplistWnd::Instance().Show();
  SoundManager::Instance().PlayWndSound_Open2();
  RefreshSheetInfoPanel();
}

void ColorToplistWndController::RefreshSheetInfoPanel() {
  // A sheet or day other than 1 or 2 sends no request at all.
  if (mCurSheet != 1 && mCurSheet != 2) return;
  if (mSheetInfoDayType != 1 && mSheetInfoDayType != 2) return;
  const bool lucky = mCurSheet == 2;
  const bool today = mSheetInfoDayType == 1;
  // The rank type is 0 for score or 1 for lucky, plus 6 for colour A. Lucky on colour A gives 1 +
  // 6 = 7, plain score on the other ground gives 0. Fill repeats this sum, so the two must change
  // together with the enum's numbering.
  const Type type = static_cast<Type>((lucky ? 1 : 0) + (mIsA ? 6 : 0));
  // The choice of callback carries sheet and day to the answer: each of the four passes Fill a
  // fixed rank type and day.
  rankfill::Request<Self>(type, today,
                          lucky ? (today ? &Self::GetTodayLuckyScoreRankCallback : &Self::GetYestodayLuckyScoreRankCallback)
                                : (today ? &Self::GetTodayScoreRankCallback : &Self::GetYestodayScoreRankCallback));
}

void ColorToplistWndController::Fill(const GLOBAL::Params& params, int rankType, bool today) {
  const ColorInfoWndController& colour = ColorInfoWndController::Instance();
  const bool lucky = rankType == 2;
  // The colour A limits when this window runs for colour A, whatever the info window shows.
  rankfill::Limits limits;
  // Each branch takes two overall limits now and a function that looks up the limit of a single
  // rank. The lambdas go through the singleton, so they hold no reference to the local variable.
  if (lucky && mIsA)
    limits = {colour.GetColorLuckyScoreRankScoreLimit_A(), colour.GetColorLuckyScoreRankNumLimit_A(),
              [](std::int32_t r) { return ColorInfoWndController::Instance().GetColorLuckyScoreRankScoreLimit_A(r); }};
  else if (lucky)
    limits = {colour.GetColorLuckyScoreRankScoreLimit(), colour.GetColorLuckyScoreRankNumLimit(),
              [](std::int32_t r) { return ColorInfoWndController::Instance().GetColorLuckyScoreRankScoreLimit(r); }};
  else if (mIsA)
    limits = {colour.GetColorScoreRankScoreLimit_A(), colour.GetColorScoreRankNumLimit_A(),
              [](std::int32_t r) { return ColorInfoWndController::Instance().GetColorScoreRankScoreLimit_A(r); }};
  else
    limits = {colour.GetColorScoreRankScoreLimit(), colour.GetColorScoreRankNumLimit(),
              [](std::int32_t r) { return ColorInfoWndController::Instance().GetColorScoreRankScoreLimit(r); }};
  const Type type = static_cast<Type>((lucky ? 1 : 0) + (mIsA ? 6 : 0));
  auto& sheet = mMsg.mSheetInfoPanelUpdateMsg;
  // When FillSheet returns false, mMsg is not sent and the window gets no update.
  if (!rankfill::FillSheet(params, sheet, type, today, limits, false)) return;
  sheet.mRankType = rankType;
  sheet.mIsA = mIsA;
  mMsg.mIsA = mIsA;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void ColorToplistWndController::GetTodayScoreRankCallback(const GLOBAL::Params& params) { Fill(params, 1, true); }
void ColorToplistWndController::GetYestodayScoreRankCallback(const GLOBAL::Params& params) {
  Fill(params, 1, false);
}
void ColorToplistWndController::GetTodayLuckyScoreRankCallback(const GLOBAL::Params& params) {
  Fill(params, 2, true);
}
void ColorToplistWndController::GetYestodayLuckyScoreRankCallback(const GLOBAL::Params& params) {
  Fill(params, 2, false);
}
