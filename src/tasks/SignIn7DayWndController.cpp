/*
 * Builds the seven-day window's content from the sign-in table and the player's signed IDs, and
 * carries claims to the server and back. Each refresh method clears the flags of the one shared
 * message, fills its own part and delivers it straight to the window. A click arrives in
 * HandleMessage, is checked against local data and becomes a web request; the reply callback
 * updates the player data first and refreshes afterwards, because the refresh methods read that
 * data. Once the day number passes 7, showing or claiming is passed on to SinInWndController.
 */
#include "tasks/SignIn7DayWndController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/WaitingWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_SigninConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tasks/SignIn7DayWnd.h"
#include "tasks/SinInWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::SignIn7DayWnd);
constexpr int STRING_CELL_DAY = 3101;
constexpr int STRING_CHEST_DAY = 3103;
constexpr int STRING_CHEST_NUM = 3104;

// Reply callbacks look the controller up through this instead of capturing it, so a reply that
// arrives after the instance is gone is dropped.
SignIn7DayWndController* Self() {
  return SignIn7DayWndController::HasInstance() ? &SignIn7DayWndController::Instance() : nullptr;
}

// The static empty list lets callers loop without a null check and keeps the returned reference
// valid when the table has no rows.
const std::vector<ZR_SigninConfig>& Rows() {
  static const std::vector<ZR_SigninConfig> none;
  const std::vector<ZR_SigninConfig>* rows = ZR_SigninConfigManager::Instance().GetAllItem();
  return rows ? *rows : none;
}

bool IsType(const ZR_SigninConfig& row, ESignInType type) { return row.SignInType == static_cast<int>(type); }

bool Contains(const std::vector<std::int32_t>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Keeps the signed lists free of duplicates. SignedDays is the size of such a list, so a repeated
// ID would push the bar too far and make chests claimable early.
void AddOnce(std::vector<std::int32_t>& list, int id) {
  if (!Contains(list, id)) list.push_back(id);
}

PlayerData* Data() { return PlayerDataGLOBAL::mPlayerData.get(); }

// Without player data this acts as a player who has signed nothing: zero days and no claimed
// chests.
const RoleSevenDaySignIn& Seven() {
  static const RoleSevenDaySignIn none;
  const PlayerData* data = Data();
  return data ? data->mRoleSevenDaySignIn : none;
}

int SignedDays() { return static_cast<int>(Seven().iDaySignedIDs.size()); }

std::string Text(int id, const engine::FormatArg& arg) {
  return engine::StringFormat::Format(ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()),
                                      {arg});
}

// Joins name and amount with an X: an item named Gold with 500 gives "GoldX500". An unknown item
// leaves the name part empty.
std::string ItemText(int type, std::int64_t num) {
  return engine::StringFormat::Format(
      "{0}X{1}", ZR_ItemTypeConfigManager::GetItemName(type, false, false).value_or(std::string()), num);
}

}  // namespace

SignIn7DayWndUpdateMsg::SignIn7DayWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// Registering for MSG brings the window's button messages here, since the window stamps its
// messages with the same major. mWindow points at the window singleton and is not owned.
SignIn7DayWndController::SignIn7DayWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &SignIn7DayWnd::Instance();
}

int SignIn7DayWndController::CurDayNum() { return SinInWndController::CurDayNum(); }

int SignIn7DayWndController::DayNumForSignID(int id) {
  const ZR_SigninConfig* row = ZR_SigninConfigManager::Instance().GetItem(id);
  return row ? row->DayNum : 0;
}

void SignIn7DayWndController::ShowWnd(GLOBAL::Callback callback) {
  // Past day 7 the callback moves on to the monthly controller, and mCallback here stays
  // unchanged.
  if (CurDayNum() > DAYS) {
    SinInWndController::Instance().ShowWnd(std::move(callback));
    return;
  }
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  // Show has to come before the refreshes: the window ignores messages while hidden, and its
  // OnShow blanks the places that the refreshes then fill.
  mWindow->Show();
  RefreshBase();
  RefreshChests();
  RefreshDayRewards();
}

void SignIn7DayWndController::HideWnd() { mWindow->Hide(); }

void SignIn7DayWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case SignIn7DayWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case SignIn7DayWnd::BUTTON_GET:
      OnGet();
      break;
    case SignIn7DayWnd::BUTTON_CHESTS:
      OnChests(msg->arg1);
      break;
    default:
      break;
  }
}

// Calls HandleMessage directly with the shared message. Callers must have reset the flags first,
// or parts from the previous refresh would be drawn again.
void SignIn7DayWndController::Deliver() {
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void SignIn7DayWndController::RefreshForCheckResult() {
  if (!mWindow->isShow()) return;
  RefreshBase();
  RefreshChests();
  RefreshDayRewards();
}

// --- the totals ---

void SignIn7DayWndController::FillBase() {
  const int day = CurDayNum();
  bool today = false;
  // Signed IDs are table IDs, not day numbers, so each is translated through its row before it is
  // compared with today. An ID without a row translates to 0.
  for (int id : Seven().iDaySignedIDs)
    if (DayNumForSignID(id) == day) today = true;
  mMsg.mIsCurDayGetted = today;
  // The bar counts days actually signed, not days passed: on day 5 with three signed it stands at
  // 3/7, about 0.43.
  mMsg.mBarValue = static_cast<float>(SignedDays()) / static_cast<float>(DAYS);
}

void SignIn7DayWndController::RefreshBase() {
  if (CurDayNum() > DAYS) return;
  mMsg.Reset();
  FillBase();
  mMsg.updateBase = true;
  Deliver();
}

void SignIn7DayWndController::RefreshBaseForDayGetted() {
  mMsg.Reset();
  if (CurDayNum() > DAYS) return;
  FillBase();
  mMsg.updateBaseForDayGetted = true;
  Deliver();
}

// --- the chests and the day cells ---

void SignIn7DayWndController::RefreshChests() {
  mMsg.Reset();
  const RoleSevenDaySignIn& seven = Seven();
  int n = 0;
  for (const ZR_SigninConfig& row : Rows()) {
    if (!IsType(row, ESignInType::SeventCumulative)) continue;
    // Entries are reused between refreshes, so each pass has to assign every field the window
    // reads, or an old value would show through.
    if (static_cast<int>(mMsg.mChestsInfos.size()) <= n) mMsg.mChestsInfos.emplace_back();
    SignIn7DayWndUpdateMsg::ChestsInfo& info = mMsg.mChestsInfos[static_cast<std::size_t>(n++)];
    info.ID = row.SignInID;
    info.DayNum = row.DayNum;
    if (row.CannonRewardType < 1) {
      info.Icon = ZR_ItemTypeConfigManager::GetNormalIcon(row.ItemReward1Type);
      info.Num = Text(STRING_CHEST_NUM, row.ItemReward1Num);
    } else {
      info.Icon = ZR_CannonTypeConfigManager::GetIcon(row.CannonRewardType);
      // Clearing is required, not cosmetic: the entry may hold an old amount, and an empty Num is
      // what makes the window pick the cannon layout.
      info.Num.clear();
    }
    info.Day = Text(STRING_CHEST_DAY, row.DayNum);
    info.GettedFlag = Contains(seven.iCumulativeSignedIDs, row.SignInID);
    // With three days signed, an unclaimed chest with DayNum 3 can be claimed and one with DayNum
    // 5 cannot. GettedFlag and CanGetFlag are never both true.
    info.CanGetFlag = !info.GettedFlag && SignedDays() >= row.DayNum;
  }
  mMsg.mChestsInfoNum = n;
  mMsg.updateChests = true;
  Deliver();
}

void SignIn7DayWndController::RefreshDayRewards() {
  mMsg.Reset();
  const RoleSevenDaySignIn& seven = Seven();
  const int d = CurDayNum();
  constexpr int gold = static_cast<int>(EItemType::Gold);
  constexpr int diamond = static_cast<int>(EItemType::Diamond);
  int n = 0;
  for (const ZR_SigninConfig& row : Rows()) {
    // Stops at seven cells even if the table holds more matching rows. Cells follow table order,
    // not DayNum.
    if (n >= DAYS) break;
    if (row.SignInID < 1 || !IsType(row, ESignInType::SeventDay)) continue;
    if (static_cast<int>(mMsg.mDayRewardInfos.size()) <= n) mMsg.mDayRewardInfos.emplace_back();
    SignIn7DayWndUpdateMsg::DayRewardInfo& info = mMsg.mDayRewardInfos[static_cast<std::size_t>(n++)];
    info.ID = row.SignInID;
    const int types[3] = {row.ItemReward1Type, row.ItemReward2Type, row.ItemReward3Type};
    const bool hasGold = std::find(std::begin(types), std::end(types), gold) != std::end(types);
    const bool hasDiamond = std::find(std::begin(types), std::end(types), diamond) != std::end(types);
    // Gold and diamond may sit in any two of the three reward slots; together they switch to the
    // combined picture. Otherwise the icon comes from the first reward alone.
    if (hasGold && hasDiamond) {
      info.IconType = 2;
      info.Icon.clear();
    } else {
      info.IconType = 1;
      info.Icon = ZR_ItemTypeConfigManager::GetNormalIcon(row.ItemReward1Type);
    }
    info.Day = Text(STRING_CELL_DAY, row.DayNum);
    info.Num = ItemText(row.ItemReward1Type, row.ItemReward1Num);
    // An absent second reward gives empty text, which makes the window hide that label.
    info.Num2 = row.ItemReward2Type >= 1 && row.ItemReward2Num >= 1
                    ? ItemText(row.ItemReward2Type, row.ItemReward2Num)
                    : std::string();
    info.GettedFlag = Contains(seven.iDaySignedIDs, row.SignInID);
    // With d = 3, day 2 is covered whether or not it was signed, day 3 is claimable until signed
    // and covered afterwards, and day 4 has neither flag. There is no claiming of missed days
    // here.
    info.CanGetFlag = row.DayNum == d && !info.GettedFlag;
    info.CoverFlag = row.DayNum < d || (row.DayNum == d && info.GettedFlag);
    info.CurDay = row.DayNum == d;
  }
  mMsg.mDayRewardInfoNum = n;
  mMsg.updateDayRewards = true;
  Deliver();
}

// --- claims ---

bool SignIn7DayWndController::HandOverToMonth() {
  // Covers a window left open while the day number moves past 7. It uses HideWnd rather than
  // OnClose, so the callback is not answered here but handed to the monthly window.
  if (CurDayNum() <= DAYS) return false;
  HideWnd();
  SinInWndController::Instance().ShowWnd(mCallback);
  return true;
}

void SignIn7DayWndController::OnGet() {
  if (HandOverToMonth()) return;
  const int day = CurDayNum();
  const ZR_SigninConfig* today = nullptr;
  for (const ZR_SigninConfig& row : Rows())
    if (IsType(row, ESignInType::SeventDay) && row.DayNum == day) {
      today = &row;
      break;
    }
  // Nothing is sent when today has no row, its ID is below 1 or it is already signed.
  if (!today || today->SignInID < 1 || Contains(Seven().iDaySignedIDs, today->SignInID)) return;
  mOnGetID = today->SignInID;
  WaitingWndController::Instance().ShowWnd(static_cast<float>(WAIT_SECONDS), true, nullptr);
  WebRequest_SignIn request(static_cast<int>(ESignInType::SeventDay), mOnGetID);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               if (SignIn7DayWndController* self = Self()) self->OnGetSignInCallback(params);
                             });
}

void SignIn7DayWndController::OnGetSignInCallback(const GLOBAL::Params& params) {
  // The waiting window is closed before the reply is examined, so an unreadable reply doesn't
  // leave it up. Such a reply changes no player data.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebResponse_SignInData> reply = WebReplyRecord::Read<WebResponse_SignInData>(params);
  PlayerData* data = Data();
  if (!reply || !data) return;
  data->mTaskData.lDaySignin += 1;
  data->mTaskData.lSignin += 1;
  // The ID has to be in the list before the refreshes below, since the claimed state, bar value
  // and cell flags are all worked out from it.
  AddOnce(data->mRoleSevenDaySignIn.iDaySignedIDs, reply->SignInID);
  PlayerDataGLOBAL::SetRewardInPlayerData(reply->rewards);
  RewardGettedWndController::Instance().ShowWnd(reply->rewards, nullptr);
  // The chests follow once the window's bar has arrived.
  RefreshBaseForDayGetted();
  RefreshDayRewards();
}

void SignIn7DayWndController::OnChests(int ID) {
  if (HandOverToMonth()) return;
  const ZR_SigninConfig* row = ZR_SigninConfigManager::Instance().GetItem(ID);
  // The ID comes from the clicked place, so the row's type is checked here too; a day row's ID
  // can't be claimed as a chest.
  if (!row || !IsType(*row, ESignInType::SeventCumulative)) return;
  // The same conditions that set CanGetFlag are tested again against current data, because a chest
  // can be clicked in any state.
  if (Contains(Seven().iCumulativeSignedIDs, ID) || SignedDays() < row->DayNum) return;
  mOnChestsID = ID;
  WaitingWndController::Instance().ShowWnd(static_cast<float>(WAIT_SECONDS), true, nullptr);
  WebRequest_SignIn request(static_cast<int>(ESignInType::SeventCumulative), ID);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               if (SignIn7DayWndController* self = Self()) self->OnChestsSignInCallback(params);
                             });
}

void SignIn7DayWndController::OnChestsSignInCallback(const GLOBAL::Params& params) {
  WaitingWndController::Instance().HideWnd();
  std::optional<WebResponse_SignInData> reply = WebReplyRecord::Read<WebResponse_SignInData>(params);
  PlayerData* data = Data();
  if (!reply || !data) return;
  PlayerDataGLOBAL::SetRewardInPlayerData(reply->rewards);
  AddOnce(data->mRoleSevenDaySignIn.iCumulativeSignedIDs, reply->SignInID);
  RewardGettedWndController::Instance().ShowWnd(reply->rewards, nullptr);
  // A chest claim doesn't change the number of signed days, so the bar stays put and the chests
  // can be redrawn at once, unlike after a day claim.
  RefreshChests();
}

void SignIn7DayWndController::OnClose() {
  // The window is hidden first, and only then is the kept callback passed on.
  HideWnd();
  GLOBAL::AnswerClosed(mCallback);
}
