/*
 * Opens the colour info window behind two chained configuration loads, routes the commands the
 * window sends, and turns rank replies into update messages for it. One singleton serves both
 * colour grounds: mIsA, set at opening, picks between the plain and the _A member of each pair.
 * The tab handlers store the chosen sheet or day first, because the refresh that follows takes no
 * arguments and reads only those fields. A rank reply comes back through one of four callbacks
 * into Fill, which sends the shared mMsg through HandleMessage as command 0. The look-ups at the
 * end work directly on the loaded configurations and cache nothing.
 */
#include "grounds/ColorInfoWndController.h"

#include "grounds/RankLoads.h"
#include "grounds/RankRewardBands.h"
#include "fx/SoundManager.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

// A template because the score and lucky-score configurations are different record types. The
// pointer is borrowed from the shared object, so it must not outlive it; a configuration that is
// not loaded gives null, which is passed on to the rankbands functions as it is.
template <class Configs>
const auto* Bands(const std::shared_ptr<Configs>& configs) {
  return configs ? &configs->RankRewards : nullptr;
}

using Self = ColorInfoWndController;
using Type = EGroundScoreRankType;

// The rank tab's fill: the sheet, then the colour A flag of the sheet and of the message.
void Fill(const GLOBAL::Params& params, int rankType, bool today) {
  Self& self = Self::Instance();
  // rankType is the rank tab's own sheet number (1 score, 2 lucky score), not an
  // EGroundScoreRankType value.
  const bool lucky = rankType == 2;
  // Sheet 2 on the colour A ground gives Color_A_LuckScore, sheet 1 on the colour ground
  // ColorScore. The limits passed to FillSheet below follow the same two flags, so list and limits
  // belong to one ranking.
  const Type type = lucky ? (self.mIsA ? Type::Color_A_LuckScore : Type::ColorLuckScore)
                          : (self.mIsA ? Type::Color_A_Score : Type::ColorScore);
  // A reference into mMsg: what FillSheet writes here is what the message at the end carries.
  ColorInfoWndUpdateMsg::Sheet2InfoPanelUpdateMsg& sheet = self.mMsg.mSheet2InfoPanelUpdateMsg;
  // On false no message is sent, so this reply brings the window no update.
  if (!rankfill::FillSheet(params, sheet, type, today, lucky ? self.LuckyScoreLimits() : self.ScoreLimits(),
                           false))
    return;
  sheet.mRankType = rankType;
  sheet.mIsA = self.mIsA;
  self.mMsg.mIsA = self.mIsA;
  // Command 0 has to be set here, since HandleMessage passes only that command on to the window;
  // the others are treated as requests to the controller.
  self.mMsg.cmd = 0;
  self.HandleMessage(&self.mMsg);
}

}  // namespace

// The id is the same one that ColorInfoWndUpdateMsg puts in its major field.
ColorInfoWndController::ColorInfoWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::ColorInfoWnd), 0);
}

// The callback is kept for OnClose and is not called when the window appears. The path to the
// window is: score configuration, GetColorScoreRankRewardConfigsForOpen, lucky configuration,
// GetColorLuckyScoreRankRewardConfigsForOpen, Show.
void ColorInfoWndController::ShowWnd(GLOBAL::Callback callback, bool is_A) {
  mCallback = std::move(callback);
  // The whole tab state is set before the first load starts, because the later steps read mIsA and
  // the refreshes read the sheets.
  mMainSheet = 1;
  mSheet2InfoSheet = 1;
  mSheet2InfoDayType = 1;
  mIsA = is_A;
  // The lambda captures nothing and finds the controller again through Instance() when the load
  // answers.
  auto next = [](const GLOBAL::Params& p) { Self::Instance().GetColorScoreRankRewardConfigsForOpen(p); };
  if (mIsA)
    GetColorScoreRankRewardConfigs_A(next);
  else
    GetColorScoreRankRewardConfigs(next);
}

// The middle link of the chain: the lucky configuration is asked for only after the score one has
// loaded, and mIsA picks the same ground again.
void ColorInfoWndController::GetColorScoreRankRewardConfigsForOpen(const GLOBAL::Params& params) {
  if (!rankloads::Loaded(params)) return;
  auto next = [](const GLOBAL::Params& p) { Self::Instance().GetColorLuckyScoreRankRewardConfigsForOpen(p); };
  if (mIsA)
    GetColorLuckyScoreRankRewardConfigs_A(next);
  else
    GetColorLuckyScoreRankRewardConfigs(next);
}

void ColorInfoWndController::GetColorLuckyScoreRankRewardConfigsForOpen(const GLOBAL::Params& params) {
  if (!rankloads::Loaded(params)) return;
  ColorInfoWnd::Instance().Show();
  // Both refreshes are called and each checks mMainSheet itself. With the 1 that ShowWnd set, the
  // exchange tab is filled and the rank call returns without a request.
  RefreshSheet1InfoPanel();
  RefreshSheet2InfoPanel();
  SoundManager::Instance().PlayWndSound_Open2();
}

// Messages pass in two directions here: command 0 goes out to the window, while 2 to 7 come in and
// match the BUTTON_ constants of ColorInfoWnd. arg1 holds a sheet, a day or an exchange id,
// depending on the command. msg is read without a test, so it must not be null.
void ColorInfoWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case 0:
      ColorInfoWnd::Instance().SetUpdateMsg(msg);
      break;
    case 2:
      OnClose();
      break;
    case 3:
      OnMainSheet(msg->arg1);
      break;
    case 4:
      OnSheet2InfoSheet(msg->arg1);
      break;
    case 6:
      OnSheet1InfoExchange(msg->arg1);
      break;
    case 7:
      OnSheet1InfoFastExchange(msg->arg1);
      break;
    case 5:
      OnSheet2InfoDayType(msg->arg1);
      break;
    default:
      break;
  }
}

void ColorInfoWndController::OnSheet2InfoSheet(int sheet) {
  // Choosing the sheet already on show sends no second request and leaves the day as it is.
  if (sheet == mSheet2InfoSheet) return;
  mSheet2InfoSheet = sheet;
  // For example, from yesterday's lucky list (sheet 2, day 2) a change to sheet 1 ends at sheet 1,
  // day 1.
  mSheet2InfoDayType = 1;
  RefreshSheet2InfoPanel();
}

// The ranking is kept: from today's lucky list (sheet 2, day 1), day 2 requests yesterday's lucky
// list.
void ColorInfoWndController::OnSheet2InfoDayType(int dayType) {
  if (dayType == mSheet2InfoDayType) return;
  mSheet2InfoDayType = dayType;
  RefreshSheet2InfoPanel();
}

void ColorInfoWndController::RefreshSheet2InfoPanel() {
  if (mMainSheet != 2) return;
  // The handlers store arg1 unchecked, so the range is tested here. Without these tests a sheet 3
  // would pass as the score ranking and a day 3 as yesterday.
  if (mSheet2InfoSheet != 1 && mSheet2InfoSheet != 2) return;
  if (mSheet2InfoDayType != 1 && mSheet2InfoDayType != 2) return;
  const bool lucky = mSheet2InfoSheet == 2;
  const bool today = mSheet2InfoDayType == 1;
  // Score is 0 and lucky score 1, with 6 added for colour A, so lucky score on colour A gives 7.
  // These numbers have to stay in step with the EGroundScoreRankType names that Fill uses for the
  // same four cases.
  const Type type = static_cast<Type>((lucky ? 1 : 0) + (mIsA ? 6 : 0));
  // The callback is chosen by the same flags as the request, since it alone tells Fill which sheet
  // and day a reply is for.
  rankfill::Request<Self>(type, today,
                          lucky ? (today ? &Self::GetTodayLuckyScoreRankCallback : &Self::GetYestodayLuckyScoreRankCallback)
                                : (today ? &Self::GetTodayScoreRankCallback : &Self::GetYestodayScoreRankCallback));
}

// Four small callbacks instead of one, because each fixes the sheet number and the day that Fill
// cannot read from its other arguments.
void ColorInfoWndController::GetTodayScoreRankCallback(const GLOBAL::Params& params) { Fill(params, 1, true); }
void ColorInfoWndController::GetYestodayScoreRankCallback(const GLOBAL::Params& params) { Fill(params, 1, false); }
void ColorInfoWndController::GetTodayLuckyScoreRankCallback(const GLOBAL::Params& params) { Fill(params, 2, true); }
void ColorInfoWndController::GetYestodayLuckyScoreRankCallback(const GLOBAL::Params& params) {
  Fill(params, 2, false);
}

// The first two values are worked out now, but the function for a single rank reads the
// configuration each time it is called. It names its ground outright, so a later change of mIsA
// does not redirect it.
rankfill::Limits ColorInfoWndController::ScoreLimits() const {
  if (mIsA)
    return {GetColorScoreRankScoreLimit_A(), GetColorScoreRankNumLimit_A(),
            [](std::int32_t r) { return Self::Instance().GetColorScoreRankScoreLimit_A(r); }};
  return {GetColorScoreRankScoreLimit(), GetColorScoreRankNumLimit(),
          [](std::int32_t r) { return Self::Instance().GetColorScoreRankScoreLimit(r); }};
}

rankfill::Limits ColorInfoWndController::LuckyScoreLimits() const {
  if (mIsA)
    return {GetColorLuckyScoreRankScoreLimit_A(), GetColorLuckyScoreRankNumLimit_A(),
            [](std::int32_t r) { return Self::Instance().GetColorLuckyScoreRankScoreLimit_A(r); }};
  return {GetColorLuckyScoreRankScoreLimit(), GetColorLuckyScoreRankNumLimit(),
          [](std::int32_t r) { return Self::Instance().GetColorLuckyScoreRankScoreLimit(r); }};
}

// Works on the colour ground whatever mIsA says. The flag of each ListStep means today, and must
// agree with the mToday or mYester member beside it.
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

// Both grounds share the same record types, so the compiler would accept a plain member among
// these. Id, store and callback must all be the _A ones, or one ground's data would land in the
// other's fields.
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

// This loader and the three after it differ only in the configuration id, the member filled and
// the slot that holds the waiting callback.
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

// The limits without a rank cover the whole ranking.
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
// An overload by rank of the limit above, and in 64 bits where the other returns 32, so the
// argument also decides the result's width.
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
// The result is a raw pointer that owns nothing. A reload clears the configuration, so look the
// band up again instead of keeping it.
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
