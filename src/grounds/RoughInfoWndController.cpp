/*
 * Drives the rough info window: it loads the two rank reward configs, opens the window, answers
 * its button commands and fills one message, mMsg, with the data of the three sheets. Commands and
 * data both pass through HandleMessage, where cmd 0 hands a message to the window and the other
 * handled values are commands from it. The tab fields decide which request goes out, and the reply
 * callbacks write their sheet of mMsg and send it with cmd 0. The reward configs must be loaded
 * before the window is shown, because the rank sheet takes its limits from them.
 */
#include "grounds/RoughInfoWndController.h"

#include "grounds/RankLoads.h"
#include "grounds/RankRewardBands.h"
#include "grounds/RoughMergeWndController.h"
#include "fx/SoundManager.h"
#include "engine/StringFormat.h"
#include "net/web/WebGLOBAL.h"
#include "popups/WaitingWnd.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

#include <charconv>

namespace {

constexpr float MERMAID_WAITING_SECONDS = 100;
constexpr int TEXT_MERMAID_RECORD = 7003;

// Gives a borrowed pointer to the reward bands inside a config, or null while that config is not
// loaded. The pointer does not keep the config alive, so use it at once and do not store it.
template <class Configs>
const auto* Bands(const std::shared_ptr<Configs>& configs) {
  return configs ? &configs->RankRewards : nullptr;
}

using Self = RoughInfoWndController;
using Type = EGroundScoreRankType;

// Shared end of the four rank callbacks. rankType is 1 for the score board and 2 for the lucky
// board, the same numbers as mSheet3InfoSheet. When FillSheet returns false, nothing is sent and
// the window keeps what it shows.
void Fill(const GLOBAL::Params& params, int rankType, bool today) {
  Self& self = Self::Instance();
  const bool lucky = rankType == 2;
  RoughInfoWndUpdateMsg::Sheet3InfoPanelUpdateMsg& sheet = self.mMsg.mSheet3InfoPanelUpdateMsg;
  if (!rankfill::FillSheet(params, sheet, lucky ? Type::RoughLuckScore : Type::RoughScore, today,
                           lucky ? self.LuckyScoreLimits() : self.ScoreLimits(), true))
    return;
  sheet.mRankType = rankType;
  self.mMsg.cmd = 0;
  self.HandleMessage(&self.mMsg);
}

}  // namespace

// mPotChain keeps pointers into mMsg and lambdas that capture this, so the controller must stay at
// one address for its whole life. The chain reads the current key tab, clears the update flags and
// sends the message through these lambdas.
RoughInfoWndController::RoughInfoWndController()
    : mPotChain({&mMsg.mSheet1InfoPanelUpdateMsg, &mMsg.mSheet1InfoPanelUpdateMsg, [this] { return mSheet1InfoSheet; },
                 [this] { mMsg.Reset(); },
                 [this] {
                   mMsg.cmd = 0;
                   HandleMessage(&mMsg);
                 },
                 MY_KEY_LIMIT}) {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::RoughInfoWnd), 0);
}

// Sets every tab back to its first choice, then starts a chain: score configs, lucky score
// configs, and only then the window itself. The callback is kept for OnClose.
void RoughInfoWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mMainSheet = 1;
  mSheet3InfoSheet = 1;
  mSheet3InfoDayType = 1;
  mSheet1InfoSheet = 1;
  GetRoughScoreRankRewardConfigs(
      [](const GLOBAL::Params& p) { Self::Instance().GetRoughScoreRankRewardConfigsForOpen(p); });
}

void RoughInfoWndController::GetRoughScoreRankRewardConfigsForOpen(const GLOBAL::Params& params) {
  // A failed load ends the opening here: the second config is not requested and the window is not
  // shown.
  if (!rankloads::Loaded(params)) return;
  GetRoughLuckyScoreRankRewardConfigs(
      [](const GLOBAL::Params& p) { Self::Instance().GetRoughLuckyScoreRankRewardConfigsForOpen(p); });
}

void RoughInfoWndController::GetRoughLuckyScoreRankRewardConfigsForOpen(const GLOBAL::Params& params) {
  if (!rankloads::Loaded(params)) return;
  // Show must come before the refreshes, because those of sheets 1 and 2 do nothing while the
  // window is hidden. All three are called, but each returns early unless its own sheet is the
  // main one, so at most one sends requests.
  RoughInfoWnd::Instance().Show();
  RefreshSheet1InfoPanel();
  RefreshSheet2InfoRecords();
  RefreshSheet3InfoPanel();
  SoundManager::Instance().PlayWndSound_Open2();
}

void RoughInfoWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case 0:
      RoughInfoWnd::Instance().SetUpdateMsg(msg);
      break;
    // 2 and 3 are BUTTON_CLOSE and BUTTON_MAIN_SHEET of the window, and 6 and 7 below are its
    // sheet and day type buttons. The window's panel ids use some of the same numbers, so do not
    // mix the two sets.
    case 2:
      OnClose();
      break;
    case 3:
      OnMainSheet(msg->arg1);
      break;
    case RoughInfoWnd::BUTTON_SHEET1INFO_MERGE:
      OnSheet1InfoMerge();
      break;
    case 6:
      OnSheet3InfoSheet(msg->arg1);
      break;
    case 7:
      OnSheet3InfoDayType(msg->arg1);
      break;
    case RoughInfoWnd::BUTTON_SHEET1INFO_MYKEYINFO_SHEET:
      OnSheet1InfoMyKeyInfoSheet(msg->arg1);
      break;
    default:
      break;
  }
}

void RoughInfoWndController::RefreshSheet2InfoRecords() {
  if (!RoughInfoWnd::Instance().isShow() || mMainSheet != 2) return;
  // The waiting window put up here is taken down as the first step of
  // GetKillMermaidRecordsCallback, whether the reply is good or bad.
  WaitingWndController::Instance().ShowWnd(MERMAID_WAITING_SECONDS, true, nullptr);
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetKillMermaidRecords(),
      [](const GLOBAL::Params& p) { Self::Instance().GetKillMermaidRecordsCallback(p); }, true);
}

// Builds the text of one record from the fish name, the reward amount and the item name. Returns
// nullopt, after logging, when the fish is unknown or there is no reward, and the caller then
// leaves the record out.
std::optional<std::string> RoughInfoWndController::MermaidRecordContent(const WebDtoBroadCastInfo& record) {
  const ZR_FishCfg* fish = nullptr;
  if (record.Params.size() >= 2) {
    const std::string& id = record.Params[1];
    int fishID = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), fishID);
    // The whole parameter must be a number: "12" is looked up as 12, while "12a" stops before the
    // letter and is refused, as are an empty text and a value too large for an int. fish then
    // stays null.
    if (ec == std::errc() && end == id.data() + id.size() && !id.empty())
      fish = ZR_FishCfgManager::Instance().GetItem(fishID);
  }
  if (!fish || record.Rewards.empty()) {
    GLOBAL::LogError("RoughInfoWnd: a mermaid record of user " + std::to_string(record.UserID) +
                     " without a known fish or a reward is skipped");
    return std::nullopt;
  }
  // Only the first reward is shown; the check above makes front() valid.
  const RewardItemBase& reward = record.Rewards.front();
  const std::string pattern = ZR_StringCfgManager::Instance().GetContent(TEXT_MERMAID_RECORD).value_or("");
  return engine::StringFormat::Format(
      pattern, {fish->Name, GLOBAL::NumToShowString(reward.ItemNum),
                ZR_ItemTypeConfigManager::GetItemName(reward.ItemType, false, false).value_or("")});
}

void RoughInfoWndController::GetKillMermaidRecordsCallback(const GLOBAL::Params& params) {
  WaitingWndController::Instance().HideWnd();
  // Clears the flags of all sheets so that this message updates the second sheet alone.
  mMsg.Reset();
  Sheet2InfoPanelUpdateMsg& sheet = mMsg.mSheet2InfoPanelUpdateMsg;
  sheet.mRecordNum = 0;
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
  std::optional<WebResponse_GetKillMermaidRecordsData> data;
  // A missing reply, an error code or empty data leaves data unset. The message is still sent,
  // with a record count of 0, so old rows do not stay counted.
  if (reply && reply->ErrorCode == 0 && !reply->Data.empty())
    data = WebParse<WebResponse_GetKillMermaidRecordsData>(reply->Data);
  if (data) {
    int n = 0;
    for (const WebDtoBroadCastInfo& record : data->Records) {
      std::optional<std::string> content = MermaidRecordContent(record);
      if (!content) continue;
      // The list only grows here and is reused between replies, so mRecordNum, not size(), tells
      // how many rows are valid. After a reply with 5 good records and then one with 2, the size
      // is still 5 and the count is 2. Skipped records leave no gap, since n moves on only for a
      // kept one.
      if (static_cast<int>(sheet.mRecordInfos.size()) <= n) sheet.mRecordInfos.resize(n + 1);
      Sheet2InfoPanelUpdateMsg::RecordInfo& row = sheet.mRecordInfos[n++];
      // Wipes what an earlier reply left in the reused row, including the fields that are not set
      // below.
      row = {};
      row.UserID = record.UserID;
      row.NickName = record.Nickname;
      row.Content = std::move(*content);
    }
    sheet.mRecordNum = n;
  }
  sheet.updateRecord = true;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void RoughInfoWndController::HideWnd() { RoughInfoWnd::Instance().Hide(); }

void RoughInfoWndController::OnClose() {
  RoughInfoWnd::Instance().Hide();
  if (mCallback) {
    // Runs a copy because the callback may call ShowWnd, which assigns mCallback and would replace
    // the function while it is running.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  } else {
    // The close sound is played only when no callback takes over.
    SoundManager::Instance().PlayWndSound_Close1();
  }
}

// Choosing the open tab again does nothing. Moving to sheet 1 or 3 puts its inner tabs back to the
// first choice before the refreshes read them.
void RoughInfoWndController::OnMainSheet(int sheet) {
  if (sheet == mMainSheet) return;
  mMainSheet = sheet;
  if (sheet == 1) mSheet1InfoSheet = 1;
  if (sheet == 3) {
    mSheet3InfoSheet = 1;
    mSheet3InfoDayType = 1;
  }
  RefreshSheet1InfoPanel();
  RefreshSheet2InfoRecords();
  RefreshSheet3InfoPanel();
}

void RoughInfoWndController::OnSheet3InfoSheet(int sheet) {
  if (sheet == mSheet3InfoSheet) return;
  mSheet3InfoSheet = sheet;
  // A change of board always starts again at today's list, which is day type 1.
  mSheet3InfoDayType = 1;
  RefreshSheet3InfoPanel();
}

void RoughInfoWndController::OnSheet3InfoDayType(int dayType) {
  if (dayType == mSheet3InfoDayType) return;
  mSheet3InfoDayType = dayType;
  RefreshSheet3InfoPanel();
}

void RoughInfoWndController::OnSheet1InfoMerge() {
  // Closing the merge window reopens this one from the start, with the callback it had.
  RoughMergeWndController::Instance().ShowWnd([](const GLOBAL::Params&) {
    Self& self = Self::Instance();
    // ShowWnd takes its callback by value, so mCallback is copied before ShowWnd overwrites it.
    self.ShowWnd(self.mCallback);
  });
  // Hides the window directly instead of through OnClose, so the stored callback does not run on
  // the way to the merge window.
  RoughInfoWnd::Instance().Hide();
}

void RoughInfoWndController::RefreshSheet3InfoPanel() {
  if (mMainSheet != 3) return;
  // Tab values come from window messages; anything but 1 or 2 sends no request.
  if (mSheet3InfoSheet != 1 && mSheet3InfoSheet != 2) return;
  if (mSheet3InfoDayType != 1 && mSheet3InfoDayType != 2) return;
  const bool lucky = mSheet3InfoSheet == 2;
  const bool today = mSheet3InfoDayType == 1;
  // Picks the board, the day and the matching callback together. Sheet 2 with day type 2, for
  // example, asks for yesterday's RoughLuckScore list and ends in Fill(params, 2, false). The
  // callback carries the board and day itself, so they must agree with the request.
  rankfill::Request<Self>(lucky ? Type::RoughLuckScore : Type::RoughScore, today,
                          lucky ? (today ? &Self::GetTodayLuckyScoreRankCallback : &Self::GetYestodayLuckyScoreRankCallback)
                                : (today ? &Self::GetTodayScoreRankCallback : &Self::GetYestodayScoreRankCallback));
}

void RoughInfoWndController::GetTodayScoreRankCallback(const GLOBAL::Params& params) { Fill(params, 1, true); }
void RoughInfoWndController::GetYestodayScoreRankCallback(const GLOBAL::Params& params) { Fill(params, 1, false); }
void RoughInfoWndController::GetTodayLuckyScoreRankCallback(const GLOBAL::Params& params) { Fill(params, 2, true); }
void RoughInfoWndController::GetYestodayLuckyScoreRankCallback(const GLOBAL::Params& params) {
  Fill(params, 2, false);
}

// Two limits for the whole board plus a lookup by rank, all read from the score config. The lookup
// goes through Instance() and captures nothing, so it can outlive this call.
rankfill::Limits RoughInfoWndController::ScoreLimits() const {
  return {GetRoughScoreRankScoreLimit(), GetRoughScoreRankNumLimit(),
          [](std::int32_t r) { return Self::Instance().GetRoughScoreRankScoreLimit(r); }};
}

rankfill::Limits RoughInfoWndController::LuckyScoreLimits() const {
  return {GetRoughLuckyScoreRankScoreLimit(), GetRoughLuckyScoreRankNumLimit(),
          [](std::int32_t r) { return Self::Instance().GetRoughLuckyScoreRankScoreLimit(r); }};
}

// Lists the two config steps ahead of the four rank lists: today and yesterday for the score
// board, then the same for the lucky one. The config steps name the same members as the two
// loaders below, so both routes fill the configs that the limit getters read.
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
  roughpot::ReadCurRoughPotInfo(std::move(callback));
}

void RoughInfoWndController::GetRoughPotHistoryReward(GLOBAL::Callback callback) {
  roughpot::ReadRoughPotHistoryReward(std::move(callback));
}

void RoughInfoWndController::GetRoughPotRoleNums(std::int64_t phase, GLOBAL::Callback callback) {
  roughpot::ReadRoughPotRoleNums(phase, std::move(callback));
}

// The pot requests are made only for a visible window whose first tab is open.
bool RoughInfoWndController::CanRefreshSheet1InfoPanel() {
  return RoughInfoWnd::Instance().isShow() && mMainSheet == 1;
}

void RoughInfoWndController::RefreshSheet1InfoPanel() {
  if (CanRefreshSheet1InfoPanel()) mPotChain.RefreshSheet1InfoPanel();
}

void RoughInfoWndController::OnSheet1InfoMyKeyInfoSheet(int sheet) {
  if (sheet == mSheet1InfoSheet) return;
  // Must be set before the two calls, since mPotChain reads the tab back through the lambda given
  // in the constructor. Only the key part of the sheet is refreshed, not the whole sheet.
  mSheet1InfoSheet = sheet;
  mPotChain.RefreshSheet1InfoPanelMyKeyInfoSheetInfo();
  mPotChain.RefreshSheet1InfoPanelMyKeyInfoItemInfos();
}

// Without a rank this gives one limit for the whole board; the overload that takes a rank gives
// the limit of that rank, in 64 bits. Before the config is loaded, the helpers receive null bands.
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
// The raw pointer returned has no share in the config, so it does not keep it alive.
const Http_RoughScoreRankRewardConfig* RoughInfoWndController::GetRoughScoreRankRewardConfig(
    std::int32_t rank) const {
  return rankbands::BandOf(Bands(mHttp_RoughScoreRankRewardConfigs), rank);
}
const Http_RoughLuckyScoreRankRewardConfig* RoughInfoWndController::GetRoughLuckyScoreRankRewardConfig(
    std::int32_t rank) const {
  return rankbands::BandOf(Bands(mHttp_RoughLuckyScoreRankRewardConfigs), rank);
}
