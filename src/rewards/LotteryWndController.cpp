/*
 * Turns the player's two lottery counters and the tier table into window updates, and turns button
 * messages into requests to the room server. Updates share one mMsg: a method resets it, fills one
 * part, raises that part's flag and delivers it. A draw runs from OnBegin through SendStart to
 * OnLotteryStart, then OnChoose sends the picked card, OnLotteryResult arranges the reveal and
 * OnDrawEnd reports and cleans up. mIsDrawing ties these steps together: it decides whether a
 * result is revealed in the window or settled without it, and it is cleared whenever the window is
 * opened afresh or hidden.
 */
#include "rewards/LotteryWndController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWnd.h"
#include "rewards/LotteryWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "room/RoomPlayPhase.h"
#include "roomui/FishShowWndController.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_LotteryConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::LotteryWnd);
constexpr int LAST_CARD = 5;

struct Progress {
  std::int32_t fish = 0;
  std::int64_t score = 0;
};

// With no player data both counters read 0, so the callers need no null check of their own.
Progress MyProgress() {
  if (!PlayerDataGLOBAL::mPlayerData) return {};
  const RoleLotteryData& data = PlayerDataGLOBAL::mPlayerData->mLotteryData;
  return {data.iRewardFishNum, data.lCumulativeNum};
}

// A missing constant row gives a need of 0, which a fish count of 0 already meets.
int NeedFish() {
  const ZR_ConstantConfig* constant = ZR_ConstantConfigManager::Instance().Const();
  return constant ? constant->LotteryNeedFishNum : 0;
}

// The static empty list lets a missing table be handled as an empty one, and keeps the returned
// reference valid after the call.
const std::vector<ZR_LotteryConfig>& Rows() {
  static const std::vector<ZR_LotteryConfig> none;
  const auto* rows = ZR_LotteryConfigManager::Instance().GetAllItem();
  return rows ? *rows : none;
}

// The 1-based position of the last row the score reaches, or 1 when it reaches none.
int TierReached(const std::vector<ZR_LotteryConfig>& rows, std::int64_t score) {
  // The scan runs from the top, so it relies on needs that rise with the row. With needs 100, 500
  // and 1000 and a score of 600, row 3 fails and row 2 is returned. A return of 1 is ambiguous, so
  // callers compare the score with that row's need again.
  for (std::size_t i = rows.size(); i > 0; --i)
    if (rows[i - 1].NeedCumulativeNum <= score) return static_cast<int>(i);
  return 1;
}

// A share for a bar: full when the whole is 0 or less.
float Share(std::int64_t part, std::int64_t whole) {
  if (whole <= 0) return 1;
  // The division is done in double because large 64-bit scores lose digits in a float. 150 of 600
  // gives 0.25, and a part beyond the whole is held at 1.
  return std::clamp(static_cast<float>(static_cast<double>(part) / static_cast<double>(whole)), 0.0f, 1.0f);
}

// The missing score as the message box shows it: the difference through single precision,
// as a 32-bit whole number (held inside its range).
std::int32_t Missing(std::int64_t need, std::int64_t score) {
  // Single precision rounds large values: a need of 16777217 against a score of 0 gives 16777216.
  const float diff = std::fabs(static_cast<float>(need) - static_cast<float>(score));
  // The range is tested before the cast, since converting a float that does not fit an int32 is
  // undefined.
  if (!(diff < 2147483648.0f)) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(diff);
}

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// k counts from 0 while the columns count from 1; a k outside 0 to 4 yields the sixth option.
std::pair<int, std::int64_t> Option(const ZR_LotteryConfig& row, int k) {
  switch (k) {
    case 0:
      return {row.Option1ItemType, row.Option1ItemNum};
    case 1:
      return {row.Option2ItemType, row.Option2ItemNum};
    case 2:
      return {row.Option3ItemType, row.Option3ItemNum};
    case 3:
      return {row.Option4ItemType, row.Option4ItemNum};
    case 4:
      return {row.Option5ItemType, row.Option5ItemNum};
    default:
      return {row.Option6ItemType, row.Option6ItemNum};
  }
}

// Card numbers from messages index six-entry arrays later on, so one outside 0 to 5 is replaced
// here by the fallback.
int ValidCard(std::int32_t index, std::int32_t fallback) {
  return index >= 0 && index <= LAST_CARD ? index : fallback;
}

}  // namespace

LotteryWndController::LotteryWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &LotteryWnd::Instance();
}

void LotteryWndController::FillItems(const ZR_LotteryConfig& row,
                                     std::array<LotteryWndUpdateMsg::ItemInfo, 6>& items) {
  // The entries are reused between updates, so all four fields are rewritten; a type without a
  // name gets an empty one instead of keeping the last.
  for (int k = 0; k < 6; ++k) {
    const auto [type, num] = Option(row, k);
    LotteryWndUpdateMsg::ItemInfo& info = items[static_cast<std::size_t>(k)];
    info.ItemType = type;
    info.Name = ZR_ItemTypeConfigManager::GetItemName(type, true, false).value_or(std::string());
    info.Icon = ZR_ItemTypeConfigManager::GetNormalIcon(type);
    info.Num = ZR_ItemTypeConfigManager::GetNumString(type, num, false, false);
  }
}

// Updates pass through the same switch as button clicks, so cmd has to be set each time. Callers
// reset and refill mMsg right after this returns, which relies on the window having taken up the
// content by then.
void LotteryWndController::Deliver() {
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void LotteryWndController::ShowWnd(GLOBAL::Callback callback) {
  mIsDrawing = false;
  SoundManager::Instance().PlayWndSound_Open2();
  // An old result left here would be reported to the room again by the next OnDrawEnd.
  mLotteryResult.reset();
  mNormalPanelSheet = 1;
  mLotteryType = 0;
  const std::vector<ZR_LotteryConfig>& rows = Rows();
  const Progress progress = MyProgress();
  if (!rows.empty() && progress.fish >= NeedFish()) {
    mLotteryType = rows.front().LotteryType;
    // The same downward scan as TierReached, but a score below all rows keeps sheet 1 and the
    // first row's type set above.
    for (std::size_t i = rows.size(); i > 0; --i) {
      if (rows[i - 1].NeedCumulativeNum <= progress.score) {
        mNormalPanelSheet = static_cast<std::int32_t>(i);
        mLotteryType = rows[i - 1].LotteryType;
        break;
      }
    }
  }
  mCallback = std::move(callback);
  // Show comes before the refreshes because RefreshNormalPanelBase returns at once while the
  // window is hidden.
  mWindow->Show();
  mWindow->ShowNormalPanel();
  RefreshSheets();
  RefreshNormalPanelBase();
  RefreshNormalItems();
}

// mCallback and mLotteryResult outlive the hiding; OnCheckFish needs the callback to reopen the
// window later.
void LotteryWndController::HideWnd() {
  mIsDrawing = false;
  mWindow->Hide();
}

void LotteryWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case LotteryWnd::BUTTON_NORMALPANEL_CLOSE:
      OnClose();
      break;
    case LotteryWnd::BUTTON_NORMALPANEL_SHEET:
      OnSheet(msg->arg1);
      break;
    case LotteryWnd::BUTTON_NORMALPANEL_BEGIN:
      OnBegin();
      break;
    case LotteryWnd::BUTTON_NORMALPANEL_CHECK:
      OnCheckFish();
      break;
    case LotteryWnd::BUTTON_DRAWPANEL_CLOSE:
      OnDrawEnd();
      break;
    case LotteryWnd::BUTTON_DRAWPANEL_CHOOSE:
      OnChoose(msg->arg1);
      break;
    default:
      break;
  }
}

void LotteryWndController::RefreshSheets() {
  mMsg.Reset();
  mMsg.mNormalPanelUpdateMsg.updateSheet = true;
  mMsg.mNormalPanelUpdateMsg.mSheet = mNormalPanelSheet;
  Deliver();
}

void LotteryWndController::RefreshNormalItems() {
  mMsg.Reset();
  // The sheet number is the row's key in the table. Without such a row no update is sent.
  if (const ZR_LotteryConfig* row = ZR_LotteryConfigManager::Instance().GetItem(mNormalPanelSheet)) {
    FillItems(*row, mMsg.mNormalPanelUpdateMsg.ItemInfos);
    mMsg.mNormalPanelUpdateMsg.updateItems = true;
    Deliver();
  }
}

void LotteryWndController::RefreshNormalPanelBase() {
  if (!mWindow->isShow()) return;
  const std::vector<ZR_LotteryConfig>& rows = Rows();
  const Progress progress = MyProgress();
  const int need = NeedFish();
  mMsg.Reset();
  auto& normal = mMsg.mNormalPanelUpdateMsg;
  normal.updateBase = true;
  normal.mJackpotValue = engine::StringFormat::Format("[b]{0}[/b]", progress.score);
  // Reset clears flags but not values, so a field that is not wanted has to be emptied by hand.
  normal.mJackpotIcon.clear();
  normal.mActivedFlag = !rows.empty() && progress.fish >= need;
  if (!normal.mActivedFlag) {
    normal.mActivedLotteryType = 0;
    normal.mBarProgress = Share(progress.fish, need);
    normal.mBarValue = engine::StringFormat::Format("[i]{0}/{1}[/i]", progress.fish, need);
  } else {
    // The bar aims at the next tier once the current one is reached. With needs 100 and 500, a
    // score of 40 shows 40/100, a score of 100 shows 100/500, and a score of 700 stays on the last
    // row with a full bar. Since a counts from 1, rows[a] is the row after it.
    const int a = TierReached(rows, progress.score);
    std::int64_t target = rows[static_cast<std::size_t>(a - 1)].NeedCumulativeNum;
    if (a < static_cast<int>(rows.size()) && progress.score >= target)
      target = rows[static_cast<std::size_t>(a)].NeedCumulativeNum;
    normal.mActivedLotteryType = a;
    normal.mBarProgress = Share(progress.score, target);
    normal.mBarValue = engine::StringFormat::Format("[i]{0}/{1}[/i]", progress.score, target);
  }
  Deliver();
}

void LotteryWndController::OnSheet(int sheet) {
  if (sheet < 1 || sheet > LotteryWnd::SHEET_NUM || sheet == mNormalPanelSheet) return;
  mNormalPanelSheet = sheet;
  RefreshSheets();
  RefreshNormalItems();
}

// The waiting popup raised here is taken down by OnLotteryStart when the server answers.
void LotteryWndController::SendStart() {
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  RoomSocketManager::Instance().Request_CMD_C_LotteryStart();
}

void LotteryWndController::OnBegin() {
  const std::vector<ZR_LotteryConfig>& rows = Rows();
  const Progress progress = MyProgress();
  // The same condition as mActivedFlag, tested again because the counters may have changed since
  // the panel was last refreshed.
  if (rows.empty() || progress.fish < NeedFish()) return;
  const int a = TierReached(rows, progress.score);
  const int n = static_cast<int>(rows.size());
  // No row lies above the last one, so there is no better tier to mention and the start goes out
  // unasked. Returning here also keeps rows[a] below inside the table.
  if (a == n) {
    SendStart();
    return;
  }
  const ZR_LotteryConfig& row = rows[static_cast<std::size_t>(a - 1)];
  // TierReached fell back to 1 without the score meeting that row, so the player is told how much
  // is missing and nothing is sent.
  if (progress.score < row.NeedCumulativeNum) {
    const ZR_LotteryConfig& first = rows.front();
    SysMessageWndController::Instance().ShowNormalMsg1(
        engine::StringFormat::Format(Text(TEXT_NO_TIER), Missing(first.NeedCumulativeNum, progress.score),
                                     ZR_LotteryConfigManager::GetTypeName(first.LotteryType)),
        nullptr, true, nullptr);
    return;
  }
  // With needs 100, 500 and 1000 and a score of 600, a is 2, next is the 1000 row and the box
  // names 400 as missing. The draw starts only if the player accepts the present tier.
  const ZR_LotteryConfig& next = rows[static_cast<std::size_t>(a)];
  SysMessageWndController::Instance().ShowNormalMsg1(
      engine::StringFormat::Format(Text(TEXT_NEXT_TIER), Missing(next.NeedCumulativeNum, progress.score),
                                   ZR_LotteryConfigManager::GetTypeName(next.LotteryType),
                                   ZR_LotteryConfigManager::GetTypeName(row.LotteryType)),
      [](bool ok, std::shared_ptr<GLOBAL::Params>) {
        if (ok && HasInstance()) Instance().SendStart();
      },
      true, nullptr);
}

void LotteryWndController::OnCheckFish() {
  // ShowWnd moves the selection back to the tier reached, so the tab being viewed is captured here
  // and chosen again afterwards.
  const std::int32_t sheet = mNormalPanelSheet;
  FishShowWndController::Instance().ShowWnd([sheet](const GLOBAL::Params&) {
    if (!HasInstance()) return;
    LotteryWndController& self = Instance();
    self.ShowWnd(self.mCallback);
    self.OnSheet(sheet);
  });
  HideWnd();
}

void LotteryWndController::OnClose() {
  HideWnd();
  // The callback runs from a copy, so one that reopens the window and replaces mCallback does not
  // destroy itself during the call.
  if (GLOBAL::Callback callback = mCallback)
    callback(GLOBAL::Params{});
  else
    SoundManager::Instance().PlayWndSound_Close1();
}

void LotteryWndController::OnLotteryStart(const CMD_S_LotteryStart& cmd) {
  // A start for a window closed meanwhile opens it, so that its close ends the draw.
  if (!mWindow->isShow()) ShowWnd(GLOBAL::Callback{});
  // Set after the possible ShowWnd above, which clears the flag.
  mIsDrawing = true;
  SoundManager::Instance().PauseBGM();
  mLotteryType = cmd.iLotteryType;
  mWindow->ShowDrawPanel();
  mMsg.Reset();
  if (const ZR_LotteryConfig* row = ZR_LotteryConfigManager::Instance().GetItem(mLotteryType)) {
    FillItems(*row, mMsg.mDrawPanelUpdateMsg.ItemInfos);
    mMsg.mDrawPanelUpdateMsg.updateItems = true;
    Deliver();
  }
  WaitingWndController::Instance().HideWnd();
}

void LotteryWndController::OnChoose(int index) {
  // Kept so that OnLotteryResult can fall back on it.
  mSentIndex = ValidCard(index, 0);
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, [] {
    WaitingWndController::Instance().HideWnd();
    if (!HasInstance()) return;
    LotteryWndController& self = Instance();
    // No answer to the pick: the draw ends as by its close button, with nothing to show.
    if (!self.mIsDrawing || self.mWindow->mDrawPanel.mStatu != LotteryWnd::DrawPanel::CHOSEN) return;
    if (GLOBAL::Callback callback = self.mCallback) callback(GLOBAL::Params{});
    // Hiding clears mIsDrawing, which has to happen before the music resumes because the sound
    // manager holds it paused while IsShow() is true.
    self.HideWnd();
    SoundManager::Instance().UnPauseBGM();
  });
  CMD_C_Lottery pick;
  pick.iSelectedIndex = mSentIndex;
  RoomSocketManager::Instance().Request_CMD_C_Lottery(pick);
}

void LotteryWndController::OnLotteryResult(const CMD_S_Lottery& received) {
  CMD_S_Lottery cmd = received;
  cmd.iSelectedIndex = ValidCard(cmd.iSelectedIndex, mSentIndex);
  cmd.iResultIndex = ValidCard(cmd.iResultIndex, LAST_CARD);
  WaitingWndController::Instance().HideWnd();
  // The draw uses up the progress, so the local counters go to 0 before RefreshRedPoint is called,
  // whether or not the reveal can be seen.
  if (PlayerDataGLOBAL::mPlayerData) {
    PlayerDataGLOBAL::mPlayerData->mLotteryData.iRewardFishNum = 0;
    PlayerDataGLOBAL::mPlayerData->mLotteryData.lCumulativeNum = 0;
  }
  if (!mIsDrawing || !mWindow->isShow()) {
    EndUnseen(cmd);
    GroundBaseFunctionWndController::Instance().RefreshRedPoint();
    return;
  }
  mLotteryResult = cmd;
  mLotteryType = cmd.iLotteryType;
  mMsg.Reset();
  if (const ZR_LotteryConfig* row = ZR_LotteryConfigManager::Instance().GetItem(mLotteryType)) {
    auto& items = mMsg.mDrawPanelUpdateMsg.ItemInfos;
    FillItems(*row, items);
    const std::size_t picked = static_cast<std::size_t>(cmd.iSelectedIndex);
    // The prize won is moved under the picked card. With card 2 picked and result 5, entry 2 now
    // holds prize 5 and entry 5 holds prize 2.
    std::swap(items[picked], items[static_cast<std::size_t>(cmd.iResultIndex)]);
    // The other five prizes are shuffled for show. The picked slot is skipped on both sides of a
    // swap, so the prize won stays where it is.
    for (int pass = 0; pass < 5; ++pass) {
      for (std::size_t j = 0; j < items.size(); ++j) {
        if (j == picked) continue;
        const std::size_t c = static_cast<std::size_t>(engine::Random::Range(0, LotteryWnd::CARD_NUM));
        if (c != picked) std::swap(items[j], items[c]);
      }
    }
  }
  mMsg.mDrawPanelUpdateMsg.mChooseIndex = cmd.iSelectedIndex;
  mMsg.mDrawPanelUpdateMsg.updateResult = true;
  Deliver();
  GroundBaseFunctionWndController::Instance().RefreshRedPoint();
}

void LotteryWndController::EndUnseen(const CMD_S_Lottery& cmd) {
  RoomPlayPhase::Instance().C_LotteryEnd(cmd);
  ShowPrize(cmd);
}

void LotteryWndController::ShowPrize(const CMD_S_Lottery& cmd) {
  const ZR_LotteryConfig* row = ZR_LotteryConfigManager::Instance().GetItem(cmd.iLotteryType);
  if (!row) return;
  const auto [type, num] = Option(*row, cmd.iResultIndex);
  // A prize of this type opens no rewards popup.
  if (type == COST_ITEM) return;
  RewardGettedWndController::Instance().ShowWnd(type, num, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
}

void LotteryWndController::OnDrawEnd() {
  // Copied first, because the callback may reopen the window and ShowWnd resets mLotteryResult.
  // Without a result the room is told nothing and no prize is shown.
  const std::optional<CMD_S_Lottery> result = mLotteryResult;
  if (result) RoomPlayPhase::Instance().C_LotteryEnd(*result);
  if (GLOBAL::Callback callback = mCallback) callback(GLOBAL::Params{});
  HideWnd();
  SoundManager::Instance().UnPauseBGM();
  if (result) ShowPrize(*result);
}
