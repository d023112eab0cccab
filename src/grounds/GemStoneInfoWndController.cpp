/*
 * Drives the ship and ranking window: it opens it, answers its commands and fills both sheets
 * through one shared message. Opening first loads the reward configuration, whose limits the
 * ranking fill needs, and shows the window only after that. Which refresh does anything depends on
 * mMainSheet, so callers run them all and each one checks for itself. The loaded configuration
 * also answers limit and reward queries by rank, and GetGemStoneRankAll loads it together with
 * both days' lists without showing the window.
 */
#include "grounds/GemStoneInfoWndController.h"

#include "grounds/RankLoads.h"
#include "grounds/RankRewardBands.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

// Gives null while no configuration is held. The pointer leads into the shared object, so it is
// good only as long as something keeps that object alive.
const std::vector<Http_GemStoneScoreRankRewardConfig>* Bands(
    const std::shared_ptr<Http_GemStoneScoreRankRewardConfigs>& configs) {
  return configs ? &configs->RankRewards : nullptr;
}

using Self = GemStoneInfoWndController;
using Type = EGroundScoreRankType;

// Shared end of both day callbacks. A rejected answer leaves before anything is sent.
void Fill(const GLOBAL::Params& params, bool today) {
  Self& self = Self::Instance();
  if (!rankfill::FillSheet(params, self.mMsg.mSheet2InfoPanelUpdateMsg, Type::GemStoneScore, today,
                           self.ScoreLimits(), false))
    return;
  // The message still carries the flags of the last ships update. Clearing them keeps this ranking
  // update from setting an old number or choice again.
  self.mMsg.mSheet1InfoPanelUpdateMsg.Reset();
  self.mMsg.cmd = 0;
  self.HandleMessage(&self.mMsg);
}

}  // namespace

GemStoneInfoWndController::GemStoneInfoWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::GemStoneInfoWnd), 0);
}

void GemStoneInfoWndController::ShowWnd(int mainSheet, int mSelectedID, GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  // The wanted sheet is kept apart from mMainSheet, which starts at 1 because the window itself
  // always shows the ships sheet first.
  mStartShowMainSheet = mainSheet;
  mMainSheet = 1;
  mSheet1SelectedID = mSelectedID;
  GetGemStoneScoreRankRewardConfigs(
      [](const GLOBAL::Params& p) { Self::Instance().GetGemStoneScoreRankRewardConfigsForOpen(p); });
}

void GemStoneInfoWndController::GetGemStoneScoreRankRewardConfigsForOpen(const GLOBAL::Params& params) {
  if (!rankloads::Loaded(params)) return;
  // The window has to be showing before the refreshes, since those of the ships sheet return at
  // once while it is hidden.
  GemStoneInfoWnd::Instance().Show();
  RefreshMyGemStoneNum();
  RefreshSelectedIndex();
  RefreshSheet2InfoPanel();
  SoundManager::Instance().PlayWndSound_Open2();
  // As the window's ranking tab does when pressed.
  if (mStartShowMainSheet == 2) GemStoneInfoWnd::Instance().OnClickSheet(2);
}

void GemStoneInfoWndController::HandleMessage(Message* msg) {
  // Command 0 is the controller's own update on its way to the window. The numbers 2 to 5 are the
  // window's BUTTON_ constants and must stay equal to them.
  switch (msg->cmd) {
    case 0:
      GemStoneInfoWnd::Instance().SetUpdateMsg(msg);
      break;
    case 2:
      OnClose();
      break;
    case 3:
      OnMainSheet(msg->arg1);
      break;
    case 4:
      OnSheet1InfoItem(msg->arg1);
      break;
    case 5:
      OnSheet2InfoDayType(msg->arg1);
      break;
    default:
      break;
  }
}

void GemStoneInfoWndController::OnMainSheet(int mainSheet) {
  // A repeated press on the current tab causes no new request.
  if (mainSheet == mMainSheet) return;
  mMainSheet = mainSheet;
  // Entering the ranking starts on today again, whichever day was chosen on the last visit.
  if (mMainSheet == 2) mSheet2InfoDayType = 1;
  // On sheet 1 the first two calls take effect, on sheet 2 only the last.
  RefreshMyGemStoneNum();
  RefreshSelectedIndex();
  RefreshSheet2InfoPanel();
}

void GemStoneInfoWndController::OnSheet1InfoItem(int selectedIndex) {
  // The choice is remembered so that RefreshSelectedIndex can mark the ship again after a return
  // from the ranking, as showing the sheet clears the marks.
  mSheet1SelectedID = selectedIndex;
  GroundBaseFunctionWndController::Instance().RefreshGemStoneInfo(selectedIndex);
}

void GemStoneInfoWndController::RefreshMyGemStoneNum() {
  if (!GemStoneInfoWnd::Instance().isShow() || mMainSheet != 1) return;
  // Clearing first leaves updateSelected false, so only the number of gem stones changes on the
  // ships sheet.
  mMsg.Reset();
  mMsg.mSheet1InfoPanelUpdateMsg.mMyGemStoneNum = PlayerDataGLOBAL::ItemNum(EItemType::GemStone);
  mMsg.mSheet1InfoPanelUpdateMsg.updateMyGemStoneNum = true;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void GemStoneInfoWndController::RefreshSelectedIndex() {
  if (!GemStoneInfoWnd::Instance().isShow() || mMainSheet != 1) return;
  mMsg.Reset();
  mMsg.mSheet1InfoPanelUpdateMsg.mSelectedIndex = mSheet1SelectedID;
  mMsg.mSheet1InfoPanelUpdateMsg.updateSelected = true;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void GemStoneInfoWndController::HideWnd() { GemStoneInfoWnd::Instance().Hide(); }

void GemStoneInfoWndController::OnClose() {
  GemStoneInfoWnd::Instance().Hide();
  if (mCallback) {
    // A copy is called, so a callback that opens the window again can replace mCallback without
    // disturbing the call in progress.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
}

void GemStoneInfoWndController::OnSheet2InfoDayType(int dayType) {
  if (dayType == mSheet2InfoDayType) return;
  // The day is stored before the refresh, which reads it to choose both the request and its
  // callback.
  mSheet2InfoDayType = dayType;
  RefreshSheet2InfoPanel();
}

void GemStoneInfoWndController::RefreshSheet2InfoPanel() {
  if (mMainSheet != 2) return;
  if (mSheet2InfoDayType != 1 && mSheet2InfoDayType != 2) return;
  const bool today = mSheet2InfoDayType == 1;
  // The day goes along twice, as the request's flag and as the callback that later hands the same
  // day to Fill.
  rankfill::Request<Self>(Type::GemStoneScore, today,
                          today ? &Self::GetTodayScoreRankCallback : &Self::GetYestodayScoreRankCallback);
}

void GemStoneInfoWndController::GetTodayScoreRankCallback(const GLOBAL::Params& params) { Fill(params, true); }
void GemStoneInfoWndController::GetYestodayScoreRankCallback(const GLOBAL::Params& params) { Fill(params, false); }

// The first two limits are read at once, while the one for a single rank is looked up through the
// singleton whenever the function is called.
rankfill::Limits GemStoneInfoWndController::ScoreLimits() const {
  return {GetGemStoneScoreRankScoreLimit(), GetGemStoneScoreRankNumLimit(),
          [](std::int32_t r) { return Self::Instance().GetGemStoneScoreRankScoreLimit(r); }};
}

void GemStoneInfoWndController::GetGemStoneRankAll(GLOBAL::Callback callback) {
  // Three steps are handed over, each with the member that receives its result: the reward
  // configuration, today's list and yesterday's list.
  rankloads::RunChain<Self>(
      &Self::mGetGemStoneRankAllCallback, std::move(callback),
      {rankloads::ConfigStep<Self>(EConfigID::S_GemStoneScoreRankRewardConfigs,
                                   &Self::mHttp_GemStoneScoreRankRewardConfigs,
                                   &Self::mGetGemStoneScoreRankRewardConfigsCallback),
       rankloads::ListStep<Self>(Type::GemStoneScore, true, &Self::mTodayScoreRandData),
       rankloads::ListStep<Self>(Type::GemStoneScore, false, &Self::mYesterScoreRandData)});
}

void GemStoneInfoWndController::GetGemStoneScoreRankRewardConfigs(GLOBAL::Callback callback) {
  rankloads::LoadConfig<Self>(EConfigID::S_GemStoneScoreRankRewardConfigs,
                              &Self::mHttp_GemStoneScoreRankRewardConfigs,
                              &Self::mGetGemStoneScoreRankRewardConfigsCallback, std::move(callback));
}

// Without a rank this is the limit over all bands. The overload with a rank asks for the limit
// that belongs to that rank.
std::int32_t GemStoneInfoWndController::GetGemStoneScoreRankScoreLimit() const {
  return rankbands::ScoreLimit(Bands(mHttp_GemStoneScoreRankRewardConfigs));
}
std::int32_t GemStoneInfoWndController::GetGemStoneScoreRankNumLimit() const {
  return rankbands::NumLimit(Bands(mHttp_GemStoneScoreRankRewardConfigs));
}
std::int64_t GemStoneInfoWndController::GetGemStoneScoreRankScoreLimit(std::int32_t rank) const {
  return rankbands::ScoreLimitOf(Bands(mHttp_GemStoneScoreRankRewardConfigs), rank);
}
const Http_GemStoneScoreRankRewardConfig* GemStoneInfoWndController::GetGemStoneScoreRankRewardConfig(
    std::int32_t rank) const {
  // The result points into the held configuration, so it should not be kept beyond a reload.
  return rankbands::BandOf(Bands(mHttp_GemStoneScoreRankRewardConfigs), rank);
}
