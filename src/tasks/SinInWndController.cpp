/*
 * Turns the sign-in table and the player data into calendar, chest and totals updates, checks
 * clicks, sends claims and books the replies. A click enters through HandleMessage; OnSignIn or
 * OnChests tests it against the calendar rules, SendSignIn sends it, and a reply callback changes
 * the player data and redraws. The refresh methods share one message, mMsg, so each one fills and
 * delivers it before the next begins. ShowWnd, OnSignIn and OnChests run the day rollover before
 * they read the sign-in lists; the refreshes and CheckRedPoint take the lists as they are.
 */
#include "tasks/SinInWndController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "net/web/WebReplyRecord.h"
#include "tables/ZR_SigninConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWnd.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/ShopWndNewController.h"
#include "tasks/SinInWnd.h"
#include "vip/VIPWndController.h"

namespace {

// Used both to register the handler and as the update message's major, so the two stay equal.
constexpr int MSG = static_cast<int>(EGameMsg::SinInWnd);

// The message boxes' texts.
constexpr const char* TEXT_NO_ALLOWANCE = "ျဖည့္ရန္ရက္အႀကိမ္ေရမလုံေလာက္ပါ၊ VIPအဆင့္ျမႇင့္လွ်င္ ျဖည့္ရန္ရက္အႀကိမ္ေရကိုတိုးေစႏိုင္တယ္ေနာ္!";
// Replace0 puts the price in place of {0} in OnSignIn; a changed text must keep that marker or the
// price is not shown.
constexpr const char* TEXT_PRICE = " ရက္ျဖည့္ရန္အတြက္စိန္ {0} လိုအပ္သည္။ လုပ္မွာေသခ်ာလား?";
constexpr const char* TEXT_SHORT = "စိန္နည္းေနသည္,  ေစ်းမွာသြားဝယ္မွာလား ";

// The delayed callbacks look the controller up here when they run instead of capturing this, so
// one that arrives after the singleton is gone finds null and does nothing.
SinInWndController* Self() {
  return SinInWndController::HasInstance() ? &SinInWndController::Instance() : nullptr;
}

// Replaces only the first {0}, whose length is the 3 below; a text without the marker comes back
// unchanged.
std::string Replace0(std::string text, const std::string& value) {
  const std::size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// A missing table reads as an empty one, so callers can loop without a null check. The empty
// vector is static because a reference to it is returned.
const std::vector<ZR_SigninConfig>& Rows() {
  static const std::vector<ZR_SigninConfig> none;
  const std::vector<ZR_SigninConfig>* rows = ZR_SigninConfigManager::Instance().GetAllItem();
  return rows ? *rows : none;
}

const ZR_SigninConfig* Row(int id) { return ZR_SigninConfigManager::Instance().GetItem(id); }

bool IsType(const ZR_SigninConfig& row, ESignInType type) { return row.SignInType == static_cast<int>(type); }

bool Contains(const std::vector<std::int32_t>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Keeps the signed lists free of duplicates. MonthSignedDays counts list entries, so a repeated id
// would raise the total and open chests too early.
void AddOnce(std::vector<std::int32_t>& list, int id) {
  if (!Contains(list, id)) list.push_back(id);
}

// A borrowed pointer, null while no player data is loaded; callers test it before use.
PlayerData* Data() { return PlayerDataGLOBAL::mPlayerData.get(); }

// The VIP row of the player's level, or null (logged).
const ZR_VIPLevelConfig* VipRow() {
  const int level = PlayerDataGLOBAL::VIPLevel();
  const ZR_VIPLevelConfig* row = ZR_VIPLevelConfigManager::Instance().GetItem(level);
  if (!row) GLOBAL::LogError("ZR_VIPLevelConfig Not Found!VIPLevel:" + std::to_string(level));
  return row;
}

// Server time, with the server's zero time standing in while there is no GameEntry.
engine::DateTime Now() {
  GameEntry* main = GameEntry::Instance();
  return main ? main->ServerDateTime() : GLOBAL::ToServerTime(0);
}

void ShowWaiting(int seconds) {
  WaitingWndController::Instance().ShowWnd(static_cast<float>(seconds), true, nullptr);
}

void HideWaiting() { WaitingWndController::Instance().HideWnd(); }

}  // namespace

SinInWndUpdateMsg::SinInWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// The window is a singleton that the controller points to but does not own.
SinInWndController::SinInWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &SinInWnd::Instance();
}

// --- the calendar ---

int SinInWndController::CurDay() { return Now().Day(); }

int SinInWndController::CurMonthDays() { return GLOBAL::DaysInMonth(Now()); }

// Both times are cut to midnight before subtracting, so calendar days count and not spans of 24
// hours: registered at 23:50, the player is on day 2 at 00:10.
int SinInWndController::CurDayNum() {
  const PlayerData* data = Data();
  const std::int64_t registered = data ? data->mRoleBaseData.lRegisterTime : 0;
  const std::int64_t from = GLOBAL::ToServerTime(registered).Date().Ticks();
  const std::int64_t to = Now().Date().Ticks();
  return static_cast<int>((to - from) / engine::DateTime::TICKS_PER_DAY) + 1;
}

int SinInWndController::MonthDaySignID(int dayNum) {
  for (const ZR_SigninConfig& row : Rows())
    if (IsType(row, ESignInType::MonthDay) && row.DayNum == dayNum) return row.SignInID;
  return 0;
}

// Day ids and chest ids are both SignInIDs of one table, so a single test over the two lists
// serves both. Without player data nothing counts as signed.
bool SinInWndController::MonthIsSigned(int signID) {
  const PlayerData* data = Data();
  if (!data) return false;
  return Contains(data->mRoleMonthSignIn.iDaySignedIDs, signID) ||
         Contains(data->mRoleMonthSignIn.iCumulativeSignedIDs, signID);
}

// Catch-ups are stored in the same list as signs made on the day, so they count here and towards
// the chests.
int SinInWndController::MonthSignedDays() {
  const PlayerData* data = Data();
  return data ? static_cast<int>(data->mRoleMonthSignIn.iDaySignedIDs.size()) : 0;
}

int SinInWndController::MonthRestroactiveDays() {
  const ZR_VIPLevelConfig* vip = VipRow();
  const PlayerData* data = Data();
  if (!vip || !data) return 0;
  // With an allowance of 3 and 1 used, 2 are left; with 5 used the difference of -2 becomes 0.
  return std::max(0, vip->MonthSignRestroactiveTime - data->mRoleMonthSignIn.iRetroactivedCount);
}

bool SinInWndController::MonthCumulativeIsCanget(int signID) {
  const ZR_SigninConfig* row = Row(signID);
  if (!row || MonthIsSigned(signID)) return false;
  // A chest row with DayNum 0 asks for the whole month: 30 signed days in a 30-day month, 31 in a
  // longer one.
  const int need = row->DayNum == 0 ? CurMonthDays() : row->DayNum;
  return MonthSignedDays() >= need;
}

int SinInWndController::DayNumForSignID(int id) {
  const ZR_SigninConfig* row = Row(id);
  return row ? row->DayNum : 0;
}

// Grows with the catch-ups already used: with First 20 and Add 10, the first costs 20 and the
// third 2 x 10 + 20 = 40. The factors are widened first so that the product is not computed in
// int.
std::int64_t SinInWndController::RetroactivePrice() {
  const ZR_VIPLevelConfig* vip = VipRow();
  const PlayerData* data = Data();
  if (!vip || !data) return 0;
  return static_cast<std::int64_t>(data->mRoleMonthSignIn.iRetroactivedCount) *
             vip->MonthSignRestroactiveConsumeAddNum +
         static_cast<std::int64_t>(vip->MonthSignRestroactiveFirstConsumeItemNum);
}

bool SinInWndController::CheckRedPoint() {
  const PlayerData* data = Data();
  if (!data) return false;
  const int dayNum = CurDayNum();
  // Up to day 7 after registration only the seven-day sign-in decides the red point; from day 8 on
  // the month does.
  if (dayNum <= 7) {
    const RoleSevenDaySignIn& seven = data->mRoleSevenDaySignIn;
    for (const ZR_SigninConfig& row : Rows()) {
      if (IsType(row, ESignInType::SeventCumulative) && !Contains(seven.iCumulativeSignedIDs, row.SignInID) &&
          static_cast<int>(seven.iDaySignedIDs.size()) >= row.DayNum)
        return true;
      if (IsType(row, ESignInType::SeventDay) && row.DayNum == dayNum &&
          !Contains(seven.iDaySignedIDs, row.SignInID))
        return true;
    }
    // Leaves here so that open month rewards do not light the button during the first seven days.
    return false;
  }
  const int today = CurDay();
  for (const ZR_SigninConfig& row : Rows()) {
    if (IsType(row, ESignInType::MonthCumulative) && MonthCumulativeIsCanget(row.SignInID)) return true;
    // Only today's unsigned day lights the button; a missed day open for catch-up does not.
    if (IsType(row, ESignInType::MonthDay) && row.DayNum == today &&
        !Contains(data->mRoleMonthSignIn.iDaySignedIDs, row.SignInID))
      return true;
  }
  return false;
}

// --- the window ---

void SinInWndController::ShowWnd(GLOBAL::Callback callback) {
  // Runs before the refresh, so that the window is drawn from lists already rolled over.
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
  FullRefresh();
}

void SinInWndController::HideWnd() { mWindow->Hide(); }

// Receives the window's clicks and also the controller's own updates, which Deliver passes in
// directly.
void SinInWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case SinInWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case SinInWnd::BUTTON_CHESTS: {
      // The pointer form of any_cast gives null instead of throwing when arg3 holds no Vector3;
      // the position is then a default one.
      const auto* pos = std::any_cast<engine::Vector3>(&msg->arg3);
      OnChests(msg->arg1, pos ? *pos : engine::Vector3{});
      break;
    }
    case SinInWnd::BUTTON_SIGNIN:
      OnSignIn(msg->arg1);
      break;
    default:
      break;
  }
}

// The command is set again for each delivery, since the same message object is used every time.
void SinInWndController::Deliver() {
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void SinInWndController::FullRefresh() {
  RefreshChests(true);
  RefreshDayRewards(true);
  RefreshBase();
}

void SinInWndController::RefreshForCheckResult() {
  // A hidden window needs no update here, because ShowWnd refreshes everything when it opens.
  if (!mWindow->isShow()) return;
  RefreshChests(false);
  RefreshDayRewards(false);
  RefreshBase();
}

void SinInWndController::RefreshChests(bool resetPos) {
  (void)resetPos;  // the chests have no scroll position
  mMsg.Reset();
  int n = 0;
  for (const ZR_SigninConfig& row : Rows()) {
    if (!IsType(row, ESignInType::MonthCumulative)) continue;
    // Grows the list only when it is too short, so entries already there are reused. The count
    // sent in mChestsInfoNum, not the vector's size, tells how many are current.
    if (static_cast<int>(mMsg.mChestsInfos.size()) <= n) mMsg.mChestsInfos.emplace_back();
    SinInWndUpdateMsg::ChestsInfo& info = mMsg.mChestsInfos[static_cast<std::size_t>(n++)];
    info.ID = row.SignInID;
    info.Day = row.DayNum;
    info.Getted = MonthIsSigned(row.SignInID);
    info.CanGetFlag = MonthCumulativeIsCanget(row.SignInID);
  }
  mMsg.mChestsInfoNum = n;
  mMsg.updateChests = true;
  Deliver();
}

void SinInWndController::RefreshDayRewards(bool resetPos) {
  const int days = CurMonthDays();
  // Read once, so that the flags of all cells and mCurDay refer to the same day.
  const int today = CurDay();
  mMsg.Reset();
  const PlayerData* data = Data();
  int n = 0;
  bool retroactive = false;
  for (const ZR_SigninConfig& row : Rows()) {
    // Stops after as many month-day rows as the month has days, so a table with 31 rows fills 30
    // cells in April.
    if (n >= days) break;
    if (!IsType(row, ESignInType::MonthDay)) continue;
    if (static_cast<int>(mMsg.mDayRewardInfos.size()) <= n) mMsg.mDayRewardInfos.emplace_back();
    SinInWndUpdateMsg::DayRewardInfo& info = mMsg.mDayRewardInfos[static_cast<std::size_t>(n++)];
    info.ID = row.SignInID;
    info.Day = row.DayNum;
    info.Icon = row.ItemReward1Type;
    info.Num = row.ItemReward1Num;
    info.DoubleVIP = row.VIPLevelDouble;
    info.IsSigned = data && Contains(data->mRoleMonthSignIn.iDaySignedIDs, row.SignInID);
    info.IsCanSigned = !info.IsSigned && row.DayNum == today;
    // Marks just the first unsigned past row in table order. With today 5 and days 1, 2 and 4
    // signed, day 3 gets this flag and day 5 gets IsCanSigned. The rows must be in day order to
    // agree with OnSignIn, which searches by day number.
    info.IsRetroactive = !retroactive && row.DayNum < today && !info.IsSigned;
    if (info.IsRetroactive) retroactive = true;
  }
  mMsg.mDayRewardInfoNum = n;
  mMsg.mDayRewardInfosResetPos = resetPos;
  mMsg.mCurDay = today;
  mMsg.updateDayRewards = true;
  Deliver();
}

// Builds the two totals with the label's italic and bold tags around them, such as
// [i][b]12/30[/b][/i].
void SinInWndController::RefreshBase() {
  mMsg.Reset();
  mMsg.mTotalSignInDays =
      "[i][b]" + std::to_string(MonthSignedDays()) + "/" + std::to_string(CurMonthDays()) + "[/b][/i]";
  mMsg.mRetroactiveDays = "[i][b]" + std::to_string(MonthRestroactiveDays()) + "[/b][/i]";
  mMsg.updateBase = true;
  Deliver();
}

// --- signing a day ---

void SinInWndController::SendSignIn(int type, int id, int waitSeconds, bool chest) {
  mSignInID = id;
  // The waiting window goes up before the request leaves; both reply callbacks take it down first.
  ShowWaiting(waitSeconds);
  WebRequest_SignIn request(type, id);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [chest](const GLOBAL::Params& params) {
                               SinInWndController* self = Self();
                               if (!self) return;
                               if (chest)
                                 self->OnChestsSignInCallback(params);
                               else
                                 self->OnSignInSignInCallback(params);
                             });
}

// Sorts a click into today, future or past. A click that the rules refuse sends nothing and
// redraws instead, as the window may still show an older state, for example after midnight.
void SinInWndController::OnSignIn(int signID) {
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  const ZR_SigninConfig* row = Row(signID);
  if (!row) {
    GLOBAL::LogError("ZR_SigninConfig Not Found!signID:" + std::to_string(signID));
    FullRefresh();
    return;
  }
  if (!IsType(*row, ESignInType::MonthDay)) {
    FullRefresh();
    return;
  }
  const int today = CurDay();
  if (row->DayNum == today) {
    if (MonthIsSigned(MonthDaySignID(today))) {
      FullRefresh();
      return;
    }
    SendSignIn(static_cast<int>(ESignInType::MonthDay), signID, WAIT_SIGNIN_SECONDS, false);
    return;
  }
  if (row->DayNum > today) {
    FullRefresh();
    return;
  }
  // A past day: only the earliest unsigned day of the month may be caught up.
  int earliest = 0;
  // With today 10 and days 1 to 3 and 5 signed, the search stops at 4, so a click on day 6 is
  // refused. When every past day is signed, earliest stays 0.
  for (int d = 1; d < today; ++d) {
    if (!MonthIsSigned(MonthDaySignID(d))) {
      earliest = d;
      break;
    }
  }
  if (row->DayNum != earliest) {
    FullRefresh();
    return;
  }
  const PlayerData* data = Data();
  const ZR_VIPLevelConfig* vip = VipRow();
  const int allowance = vip ? vip->MonthSignRestroactiveTime : 0;
  const int used = data ? data->mRoleMonthSignIn.iRetroactivedCount : 0;
  // With an allowance of 3, used 2 still passes and used 3 leads to the VIP offer. A missing VIP
  // row gives allowance 0 and ends here too, which is why vip can be dereferenced below.
  if (used >= allowance) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_NO_ALLOWANCE,
        [](bool OK, std::shared_ptr<GLOBAL::Params> Params) {
          if (SinInWndController* self = Self()) self->GoToRaiseVIPCallback(OK, std::move(Params));
        },
        true, nullptr);
    return;
  }
  const std::int64_t price = RetroactivePrice();
  // RetroactiveSecondSureCallback reads these by position and exact type: int id, int item type,
  // 64-bit price. Change both places together.
  auto params = std::make_shared<GLOBAL::Params>(
      GLOBAL::Params{signID, vip->MonthSignRestroactiveFirstConsumeItemType, price});
  SysMessageWndController::Instance().ShowNormalMsg1(
      Replace0(TEXT_PRICE, std::to_string(price)),
      [](bool OK, std::shared_ptr<GLOBAL::Params> Params) {
        if (SinInWndController* self = Self()) self->RetroactiveSecondSureCallback(OK, std::move(Params));
      },
      true, std::move(params));
}

void SinInWndController::GoToRaiseVIPCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  (void)Params;
  if (!OK) return;
  // Opens the VIP window at the level after the player's own, so level 3 leads to 4; the
  // saturating add keeps the highest int from overflowing.
  VIPWndController::Instance().ShowWnd(SaturatingAdd(PlayerDataGLOBAL::VIPLevel(), 1), nullptr, GLOBAL::Params{});
}

// Runs when the price box is answered. A refusal, a short list or a value of another type ends it
// without sending.
void SinInWndController::RetroactiveSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  if (!OK || !Params || Params->size() < 3) return;
  const int* id = std::any_cast<int>(&(*Params)[0]);
  const int* itemType = std::any_cast<int>(&(*Params)[1]);
  const std::int64_t* price = std::any_cast<std::int64_t>(&(*Params)[2]);
  if (!id || !itemType || !price) return;
  // Compares the balance with the price shown in the box, not a newly computed one. A balance
  // equal to the price is enough; a smaller one leads to the shop offer.
  if (PlayerDataGLOBAL::ItemNum(*itemType) < *price) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_SHORT,
        [](bool ok, std::shared_ptr<GLOBAL::Params> p) {
          if (SinInWndController* self = Self()) self->GoToRaiseDiamondCallback(ok, std::move(p));
        },
        true, nullptr);
    return;
  }
  // A catch-up is sent with the same type as today's sign; the reply callback tells them apart by
  // the row's day. Nothing is deducted until the reply arrives.
  SendSignIn(static_cast<int>(ESignInType::MonthDay), *id, WAIT_SIGNIN_SECONDS, false);
}

void SinInWndController::GoToRaiseDiamondCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  (void)Params;
  if (OK) ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Diamond, nullptr);
}

void SinInWndController::OnRetroactiveErrorCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  (void)OK;
  (void)Params;
}

void SinInWndController::OnSignInSignInCallback(const GLOBAL::Params& params) {
  // Comes before the checks, so that an unreadable reply also ends the waiting.
  HideWaiting();
  std::optional<WebResponse_SignInData> reply = WebReplyRecord::Read<WebResponse_SignInData>(params);
  PlayerData* data = Data();
  if (!reply || !data) return;
  const ZR_SigninConfig* row = Row(reply->SignInID);
  if (!row) {
    GLOBAL::LogError("ZR_SigninConfig Not Found!SignInID:" + std::to_string(reply->SignInID));
    return;
  }
  if (!IsType(*row, ESignInType::MonthDay))
    GLOBAL::LogError(
        "OnSignInSignInCallback  signinConfig.SignInType != (int)ESignInType.MonthDay!SignInID:" +
        std::to_string(reply->SignInID));
  data->mTaskData.lDaySignin += 1;
  data->mTaskData.lSignin += 1;
  AddOnce(data->mRoleMonthSignIn.iDaySignedIDs, reply->SignInID);
  if (row->DayNum < CurDay()) {
    // A catch-up: charged at the price before this sign. Without a VIP row nothing is
    // charged, but the sign still counts.
    if (const ZR_VIPLevelConfig* vip = VipRow()) {
      // Must be read before the count goes up below: with First 20, Add 10 and 2 used the charge
      // is 40, while after the increment it would be 50.
      const std::int64_t price = RetroactivePrice();
      if (price >= 1) PlayerDataGLOBAL::SubItemNum(vip->MonthSignRestroactiveFirstConsumeItemType, price);
    }
    data->mRoleMonthSignIn.iRetroactivedCount += 1;
  }
  PlayerDataGLOBAL::SetRewardInPlayerData(reply->rewards);
  RewardGettedWndController::Instance().ShowWnd(reply->rewards, nullptr);
  // Redraws all three parts, since a new signed day can open a chest, changes its cell and alters
  // the totals. False leaves the calendar where the player scrolled it.
  RefreshChests(false);
  RefreshDayRewards(false);
  RefreshBase();
  MainWndController::Instance().RefreshBase();
}

// --- chests ---

void SinInWndController::OnChests(int ID, engine::Vector3 screenPos) {
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  if (MonthCumulativeIsCanget(ID)) {
    SendSignIn(static_cast<int>(ESignInType::MonthCumulative), ID, WAIT_CHESTS_SECONDS, true);
    return;
  }
  const ZR_SigninConfig* row = Row(ID);
  if (!row) return;
  // Two deliveries through one message: the first sets updateBoxTipsPanel, the second carries the
  // rewards and the position. The first has to be handed over before the second Reset.
  mMsg.Reset();
  mMsg.updateBoxTipsPanel = true;
  Deliver();
  mMsg.Reset();
  BoxTipsPanelUpdateMsg& tips = mMsg.mBoxTipsPanelUpdateMsg;
  tips.update = true;
  tips.mItem1Type = row->ItemReward1Type;
  tips.mItem1Num = row->ItemReward1Num;
  tips.mItem2Type = row->ItemReward2Type;
  tips.mItem2Num = row->ItemReward2Num;
  tips.mItem3Type = row->ItemReward3Type;
  tips.mItem3Num = row->ItemReward3Num;
  tips.mPos = screenPos;
  Deliver();
}

void SinInWndController::OnChestsSignInCallback(const GLOBAL::Params& params) {
  HideWaiting();
  std::optional<WebResponse_SignInData> reply = WebReplyRecord::Read<WebResponse_SignInData>(params);
  PlayerData* data = Data();
  if (!reply || !data) return;
  PlayerDataGLOBAL::SetRewardInPlayerData(reply->rewards);
  AddOnce(data->mRoleMonthSignIn.iCumulativeSignedIDs, reply->SignInID);
  RewardGettedWndController::Instance().ShowWnd(reply->rewards, nullptr);
  // A claimed chest changes neither the signed days nor the catch-ups used, so the calendar and
  // the totals are left alone.
  RefreshChests(false);
}

void SinInWndController::OnClose() {
  // The window is hidden before the opener's callback is answered.
  HideWnd();
  GLOBAL::AnswerClosed(mCallback);
}
