/*
 * Caches the activity data from the server, answers what is open, claimable or buyable, and turns
 * the answers into updates for the window. Opening starts with a fetch; the window appears only if
 * the reply leaves at least one activity open. Each refresh resets the one shared mMsg, sets an
 * update flag with its fields and pushes it, so two refreshes cannot be filled at the same time.
 * Clicks come back through the same HandleMessage. Claims are sent to the server and noted in the
 * cache, while gift purchases go through the payment choice and then redraw the day's state.
 */
#include "vip/ChargeActivityWndController.h"

#include <algorithm>
#include <any>
#include <limits>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/DateTime.h"
#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "net/web/WebShopActions.h"
#include "platform/ECashPay.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/CashPayDeal.h"
#include "shop/ShopWndNewController.h"
#include "shop/ThirdPayTypeChooseWndController.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "vip/ChargeActivityWnd.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ChargeActivityWnd);
constexpr std::int64_t I64_MAX = std::numeric_limits<std::int64_t>::max();

std::int64_t Now() { return PlayerDataGLOBAL::ServerTimeStamp(); }

// Whether t lies on the server day before today's.
bool IsYesterday(std::int64_t t, std::int64_t now) {
  // A time within one day of the largest 64-bit value would overflow in the next line, which is
  // undefined for signed integers; it counts as not yesterday.
  if (t > I64_MAX - ChargeActivityWndController::DAY_MS) return false;
  // Compares calendar days, not elapsed time: a purchase at 23:50 moved on by a day is 23:50
  // today, so it counts as yesterday's even at 00:10, twenty minutes later.
  return GLOBAL::IsSameDay(t + ChargeActivityWndController::DAY_MS, now);
}

bool SameDate(const engine::DateTime& a, const engine::DateTime& b) {
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

void HideWaiting() { WaitingWndController::Instance().HideWnd(); }

bool FirstIsTrue(const GLOBAL::Params& p) {
  // The type is tested first because any_cast by value throws when the held type differs. An empty
  // list or a first value of another type simply counts as failure.
  return !p.empty() && p[0].type() == typeid(bool) && std::any_cast<bool>(p[0]);
}

// Clears the members the reply sends as an explicit null (the reader keeps their defaults).
bool IsNull(const WebJson& object, const char* key) {
  if (!object.is_object()) return false;
  const WebJson* j = WebJsonReader::FindMember(object, key);
  return j && j->is_null();
}

// Resets the list if its key is an explicit null; otherwise calls f with each present entry and
// the JSON element at the same index. This relies on the reader keeping one slot per array
// element, absent ones included, or entries would be paired with the wrong JSON.
template <class T, class F>
void EachEntry(const WebJson& object, const char* key, std::optional<std::vector<std::optional<T>>>& list, F f) {
  if (IsNull(object, key)) {
    list.reset();
    return;
  }
  const WebJson* j = object.is_object() ? WebJsonReader::FindMember(object, key) : nullptr;
  if (!j || !j->is_array() || !list) return;
  for (std::size_t i = 0; i < list->size() && i < j->size(); ++i)
    if ((*list)[i]) f((*j)[i], *(*list)[i]);
}

// Works from the outside in: a part that was null as a whole is dropped first, and only parts that
// are still there are searched for nulls of their own.
void ClearNulls(const WebJson& json, ActivitysData& d) {
  if (IsNull(json, "ChargeAccumulativeData")) d.ChargeAccumulativeData.reset();
  if (IsNull(json, "DailyGiftData")) d.DailyGiftData.reset();
  if (d.ChargeAccumulativeData) {
    const WebJson* c = WebJsonReader::FindMember(json, "ChargeAccumulativeData");
    if (c && c->is_object()) {
      if (IsNull(*c, "GettedTargetMoneys")) d.ChargeAccumulativeData->GettedTargetMoneys.reset();
      // The visitor is empty because nothing inside an option needs clearing; the call is made for
      // its null test on the list itself.
      EachEntry(*c, "Options", d.ChargeAccumulativeData->Options,
                [](const WebJson&, Activitys_ChargeAccumulativeOption&) {});
    }
  }
  if (d.DailyGiftData) {
    const WebJson* g = WebJsonReader::FindMember(json, "DailyGiftData");
    if (g && g->is_object())
      EachEntry(*g, "Options", d.DailyGiftData->Options, [](const WebJson& o, Activitys_DailyGiftOption& option) {
        EachEntry(o, "DayRewards", option.DayRewards,
                  [](const WebJson&, Activitys_DailyGiftOptionDayRewards&) {});
      });
  }
}

}  // namespace

std::optional<ActivitysData> ReadActivitysData(const WebJson& json) {
  ActivitysData data;
  if (!WebFromJson(json, data)) return std::nullopt;
  // Has to run after the reader, which leaves defaults where the server sent null. Without it a
  // null activity would look like one that is present with default values.
  ClearNulls(json, data);
  return data;
}

std::optional<ActivitysData> ReadActivitysData(std::string_view text) {
  std::optional<WebJson> json = WebParseJson(text);
  if (!json) return std::nullopt;
  return ReadActivitysData(*json);
}

ChargeActivityWndUpdateMsg::ChargeActivityWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
  mSheet1InfoUpdateMsg.major = MSG;
  mSheet2InfoUpdateMsg.major = MSG;
}

ChargeActivityWndController::ChargeActivityWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &ChargeActivityWnd::Instance();
}

// --- fetch and claim ----------------------------------------------------------------------------

void ChargeActivityWndController::GetActivitysData(GLOBAL::Callback callback) {
  // Dropped before the request goes out, so until a good reply arrives the queries below report
  // closed activities and empty results. After a failed request it stays that way.
  mActivitysData.reset();
  // Remembers which login asked. A reply that arrives after a logout or another login is ignored
  // below, so one account's data does not end up in another's cache; the callback is not run then
  // either.
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetActivitysData(),
      [session, callback](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(session) || !HasInstance()) return;
        std::optional<ActivitysData> data;
        std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
        // Error code 0 with an empty body is a success with default data, while a body that cannot
        // be read leaves data unset and reports false.
        if (reply && reply->ErrorCode == 0)
          data = reply->Data.empty() ? std::optional<ActivitysData>(ActivitysData{}) : ReadActivitysData(std::string_view(reply->Data));
        const bool ok = data.has_value();
        if (ok) Instance().mActivitysData = std::move(*data);
        // Runs after the cache is filled, since the callbacks passed in this file query the
        // controller instead of reading the data from their arguments.
        if (callback) callback(GLOBAL::Params{ok});
      },
      true);
}

void ChargeActivityWndController::GetChargeAccumulativeReward(std::int64_t targetMoney, GLOBAL::Callback callback) {
  mGetChargeAccumulativeRewardCallback = std::move(callback);
  WebRequest_GetChargeAccumulativeReward request(targetMoney);
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendCommonLogic2(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                              [session](const GLOBAL::Params& Params) {
                                if (!GameEntry::IsSessionOf(session) || !HasInstance()) return;
                                Instance().OnClaimAnswer(Params);
                              });
}

void ChargeActivityWndController::OnClaimAnswer(const GLOBAL::Params& Params) {
  std::optional<WebResponse_GetChargeAccumulativeRewardData> reply =
      WebReplyRecord::ReadRecord<WebResponse_GetChargeAccumulativeRewardData>(Params);
  // A copy, because the callback may start another claim, which assigns the member while the old
  // function would still be running.
  GLOBAL::Callback callback = mGetChargeAccumulativeRewardCallback;
  if (!reply) {
    if (callback) callback(GLOBAL::Params{false});
    return;
  }
  if (!reply->Rewards.empty()) PlayerDataGLOBAL::SetRewardInPlayerData(reply->Rewards);
  // A refetch may have emptied the cache while the claim was under way, so the missing levels are
  // created here and the claim is still recorded.
  if (!mActivitysData) mActivitysData.emplace();
  if (!mActivitysData->ChargeAccumulativeData) mActivitysData->ChargeAccumulativeData.emplace();
  auto& claimed = mActivitysData->ChargeAccumulativeData->GettedTargetMoneys;
  if (!claimed) claimed.emplace();
  // Keeps each claimed amount in the list once, even if the same answer is handled twice.
  if (std::find(claimed->begin(), claimed->end(), reply->TargetMoney) == claimed->end())
    claimed->push_back(reply->TargetMoney);
  // OnSheet1GetReward reads these by position and exact type: the amount as a 64-bit integer in
  // slot 1 and the reward list in slot 2. Changing a type here makes its any_cast return null, and
  // the claim is then treated as failed.
  if (callback) callback(GLOBAL::Params{true, reply->TargetMoney, reply->Rewards});
}

// --- accumulated charge -------------------------------------------------------------------------

ChargeActivityWndController::Cycle ChargeActivityWndController::CurCycle() {
  if (!mActivitysData || !mActivitysData->ChargeAccumulativeData) return {};
  const Activitys_ChargeAccumulative& c = *mActivitysData->ChargeAccumulativeData;
  const std::int64_t S = c.StartTimestamp;
  const std::int64_t D = c.CycleDay;
  const std::int64_t C = c.CycleCount;
  // Also keeps the division below from dividing by zero. The empty Cycle returned here and on the
  // other early exits is what callers recognise by a start or end below 1.
  if (S < 1 || D < 1 || C < 1) return {};
  const std::int64_t now = Now();
  const std::int64_t L = D * DAY_MS;  // fits: D < 2^31
  // Days times cycles can be too large once turned into milliseconds, so the product sticks at the
  // maximum instead of wrapping to a time in the past.
  const std::int64_t T = SaturatingMul(D * C, DAY_MS);
  if (now < S || now >= SaturatingAdd(S, T) - 1) return {};
  // Whole cycles already finished. With 7-day cycles and now 10 days after S, k is 1, the current
  // cycle starts at S plus 7 days and ends one millisecond before S plus 14 days. The test above
  // ensures now is not before S, so k is not negative.
  const std::int64_t k = (now - S) / L;
  const std::int64_t start = S + k * L;  // <= now
  return {start, SaturatingAdd(start, L) - 1};
}

std::int64_t ChargeActivityWndController::ChargeAccumulativeCurStartTimestamp() { return CurCycle().start; }

std::int64_t ChargeActivityWndController::ChargeAccumulativeCurEndTimestamp() { return CurCycle().end; }

bool ChargeActivityWndController::IsChargeAccumulativeOpen() {
  const Cycle cycle = CurCycle();
  // The first test rejects the empty cycle. The clock is read again here, after CurCycle read it,
  // so a cycle that ended in between counts as closed.
  return cycle.end >= 1 && Now() < cycle.end;
}

// Returns the cached record after rolling it over: if the last charge came before the current
// cycle began, the charged total and the claimed list belong to an earlier cycle and are cleared.
// A plain query can therefore change the cache, so do not hold an iterator into the claimed list
// across calls. Null means that no cycle is running; the same check covers missing data, which
// makes the dereference below valid.
Activitys_ChargeAccumulative* ChargeActivityWndController::CurChargeAccumulative() {
  const std::int64_t start = ChargeAccumulativeCurStartTimestamp();
  if (start < 1) return nullptr;
  Activitys_ChargeAccumulative& c = *mActivitysData->ChargeAccumulativeData;
  if (c.LastChargeTimestamp < start) {
    c.ChargedMoney = 0;
    if (c.GettedTargetMoneys)
      c.GettedTargetMoneys->clear();
    else
      c.GettedTargetMoneys.emplace();
  }
  return &c;
}

std::int64_t ChargeActivityWndController::ChargeAccumulativeCurMoney() {
  const Activitys_ChargeAccumulative* c = CurChargeAccumulative();
  return c ? c->ChargedMoney : 0;
}

bool ChargeActivityWndController::IsChargeAccumulativeGetted(std::int64_t targetMoney) {
  const Activitys_ChargeAccumulative* c = CurChargeAccumulative();
  if (!c || !c->GettedTargetMoneys) return false;
  const auto& list = *c->GettedTargetMoneys;
  return std::find(list.begin(), list.end(), targetMoney) != list.end();
}

// Points into the cache, so the result must not be kept across a GetActivitysData call. The open
// test comes first because it also proves that both optional levels exist.
const std::vector<std::optional<Activitys_ChargeAccumulativeOption>>*
ChargeActivityWndController::ChargeAccumulativeCurOptions() {
  if (!IsChargeAccumulativeOpen()) return nullptr;
  const auto& options = mActivitysData->ChargeAccumulativeData->Options;
  return options ? &*options : nullptr;
}

// The amount must match a listed option as well as be covered by the charged total: with 500
// charged and options 300 and 1000, 300 can be claimed, while 400 and 1000 cannot.
bool ChargeActivityWndController::IsChargeAccumulativeCanGet(std::int64_t targetMoney) {
  if (!IsChargeAccumulativeOpen()) return false;
  if (IsChargeAccumulativeGetted(targetMoney)) return false;
  const std::int64_t money = ChargeAccumulativeCurMoney();
  // Without this an option with a target of 0 could be claimed by a player who has charged nothing
  // in this cycle.
  if (money < 1) return false;
  const auto* options = ChargeAccumulativeCurOptions();
  if (!options) return false;
  const auto it = std::find_if(options->begin(), options->end(),
                               [targetMoney](const auto& o) { return o && o->TargetMoney == targetMoney; });
  if (it == options->end()) return false;
  return money >= (*it)->TargetMoney;
}

bool ChargeActivityWndController::ChargeAccumulativeRedPoint() {
  if (!IsChargeAccumulativeOpen()) return false;
  const auto* options = ChargeAccumulativeCurOptions();
  if (!options || options->empty()) return false;
  // The targets first: the claimed tests below may reset the cycle's claimed list.
  std::vector<std::int64_t> targets;
  for (const auto& o : *options)
    if (o) targets.push_back(o->TargetMoney);
  return std::any_of(targets.begin(), targets.end(),
                     [this](std::int64_t t) { return IsChargeAccumulativeCanGet(t); });
}

void ChargeActivityWndController::ActivityDataChangeForChargeSuccess(std::int64_t money) {
  if (!IsChargeAccumulativeOpen()) return;
  // Read before the sum because this call clears a total left from an earlier cycle; adding to the
  // raw field would carry the old amount over.
  const std::int64_t cur = ChargeAccumulativeCurMoney();
  Activitys_ChargeAccumulative& c = *mActivitysData->ChargeAccumulativeData;
  // The division drops the remainder, so 1999 adds 19. The sum saturates instead of overflowing.
  c.ChargedMoney = SaturatingAdd(cur, money / 100);
  // Marks the total as belonging to this cycle. With the old time left in place, the next query
  // could take the new amount for an earlier cycle's and clear it.
  c.LastChargeTimestamp = Now();
}

// --- daily gift ---------------------------------------------------------------------------------

bool ChargeActivityWndController::IsDailyGiftOpen() {
  if (!mActivitysData || !mActivitysData->DailyGiftData) return false;
  const Activitys_DailyGift& g = *mActivitysData->DailyGiftData;
  // There is a start but no end: once begun, the gift stays open as long as the cached option list
  // is not empty.
  return g.StartTimestamp <= Now() && g.Options && !g.Options->empty();
}

// With needOpen false an option is found even before the start time, which the price lookup uses.
// The first match wins, and the pointer is valid only until the cache is replaced.
Activitys_DailyGiftOption* ChargeActivityWndController::FindDailyGiftOption(int giftID, bool needOpen) {
  if (needOpen ? !IsDailyGiftOpen() : (!mActivitysData || !mActivitysData->DailyGiftData)) return nullptr;
  auto& options = mActivitysData->DailyGiftData->Options;
  if (!options) return nullptr;
  for (auto& o : *options)
    if (o && o->ID == giftID) return &*o;
  return nullptr;
}

// Gives the day of the buying streak that counts today, or 0 when there is nothing to show. With 7
// rewards and a last purchase on day 3, the result is 3 if that was today, 4 if it was yesterday
// and 1 if it was earlier, because a missed day restarts the streak. After day 7 it stays at 7.
int ChargeActivityWndController::GetDailyGiftDay(int giftID) {
  const Activitys_DailyGiftOption* o = FindDailyGiftOption(giftID, true);
  if (!o || !o->DayRewards || o->DayRewards->empty()) return 0;
  const std::int64_t n = static_cast<std::int64_t>(o->DayRewards->size());
  if (o->LastBuyDay == 0 || o->LastBuyTimestamp == 0) return 1;
  const std::int64_t now = Now();
  if (GLOBAL::IsSameDay(o->LastBuyTimestamp, now)) return static_cast<int>(std::min<std::int64_t>(o->LastBuyDay, n));
  // Widened before adding one, so the largest 32-bit day cannot overflow; the cap at n then brings
  // it back into range.
  if (IsYesterday(o->LastBuyTimestamp, now))
    return static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(o->LastBuyDay) + 1, n));
  return 1;
}

int ChargeActivityWndController::GetDailyGiftTotalDay(int giftID) {
  const Activitys_DailyGiftOption* o = FindDailyGiftOption(giftID, true);
  if (!o || !o->DayRewards) return 0;
  return static_cast<int>(std::min<std::size_t>(o->DayRewards->size(), std::numeric_limits<int>::max()));
}

const Activitys_DailyGiftOptionDayRewards* ChargeActivityWndController::GetDailyGiftOptionDayReward(int giftID,
                                                                                                   int day) {
  const Activitys_DailyGiftOption* o = FindDailyGiftOption(giftID, true);
  if (!o || !o->DayRewards) return nullptr;
  // Searches by the entry's Day value, not by position, so the order of the list does not matter
  // and absent entries are skipped.
  for (const auto& d : *o->DayRewards)
    if (d && d->Day == day) return &*d;
  return nullptr;
}

// Returns 0 for a day without a reward entry, 1 for today's day while it can be bought, 2 for any
// other day, past or future, and 3 for today's day once bought. The sheet's day cards use the same
// numbers, so change both together.
int ChargeActivityWndController::GetDailyGiftState(int giftID, int day) {
  if (!GetDailyGiftOptionDayReward(giftID, day)) return 0;
  if (day != GetDailyGiftDay(giftID)) return 2;
  const Activitys_DailyGiftOption* o = FindDailyGiftOption(giftID, true);
  if (o->LastBuyTimestamp == 0 || !GLOBAL::IsSameDay(o->LastBuyTimestamp, Now())) return 1;
  return 3;
}

bool ChargeActivityWndController::IsDailyGiftCanBuyToday(int giftID) {
  const int day = GetDailyGiftDay(giftID);
  return day >= 1 && GetDailyGiftState(giftID, day) == 1;
}

bool ChargeActivityWndController::IsDailyGiftBuyedToday(int giftID) {
  const int day = GetDailyGiftDay(giftID);
  return day >= 1 && GetDailyGiftState(giftID, day) == 3;
}

// Does not need the activity to be open; an unknown gift gives 0.
int ChargeActivityWndController::GetDailyGiftPrice(int giftID) {
  const Activitys_DailyGiftOption* o = FindDailyGiftOption(giftID, false);
  return o ? static_cast<std::int32_t>(o->Price) : 0;
}

void ChargeActivityWndController::BuyDailyGiftSuccess(int giftID) {
  if (!mActivitysData || !mActivitysData->DailyGiftData || !mActivitysData->DailyGiftData->Options) return;
  const std::int64_t now = Now();
  const engine::DateTime today = GLOBAL::ToServerTime(now);
  // Goes through the whole list without stopping, so if an ID occurs twice both entries advance,
  // although the lookups above read only the first.
  for (auto& o : *mActivitysData->DailyGiftData->Options) {
    if (!o || o->ID != giftID) continue;
    const std::int64_t n = o->DayRewards ? static_cast<std::int64_t>(o->DayRewards->size()) : 0;
    bool next = false;
    if (o->LastBuyDay != 0 && o->LastBuyTimestamp != 0 && o->LastBuyTimestamp <= I64_MAX - DAY_MS)
      next = SameDate(GLOBAL::ToServerTime(o->LastBuyTimestamp + DAY_MS), today);
    if (next) {
      const std::int64_t day = static_cast<std::int64_t>(o->LastBuyDay) + 1;
      // Stays on the last day once the streak is complete: after day 7 of 7, buying on the next
      // day computes 8 and stores 7.
      o->LastBuyDay = static_cast<std::int32_t>(day > n ? n : day);
    } else {
      o->LastBuyDay = 1;
    }
    // Written last, since the streak test above needs the time of the previous purchase.
    o->LastBuyTimestamp = now;
  }
}

// --- the window ---------------------------------------------------------------------------------

void ChargeActivityWndController::Push() {
  // The handler is called directly, so the window has been given the message by the time Push
  // returns and the caller can go on to fill mMsg for the next update.
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

// Serves both directions under one major: UPDATE_WND goes on to the window, while the button
// commands come from it.
void ChargeActivityWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case ChargeActivityWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case ChargeActivityWnd::BUTTON_SHEETBTN:
      OnSheet(msg->arg1);
      break;
    case ChargeActivityWnd::BUTTON_SHEET2INFO_TYPE:
      OnSheet2InfoType(msg->arg1);
      break;
    case ChargeActivityWnd::BUTTON_SHEET2INFO_BUY:
      OnSheet2InfoBuy(msg->arg1, msg->arg2);
      break;
    default:
      break;
  }
}

void ChargeActivityWndController::ShowWnd(int sheet, GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  // Only a wish: RefreshSheetShow moves to another sheet if this one is not available.
  mCurSheet = sheet;
  mSheet2InfoType = 0;
  WaitingWndController::Instance().ShowWnd(OPEN_WAITING_SECONDS, true, nullptr);
  // The result flag can be ignored because a failed fetch leaves the cache empty; both open tests
  // then fail and the player gets the no-activity tip.
  GetActivitysData([](const GLOBAL::Params&) {
    if (HasInstance()) Instance().OnOpenData();
  });
}

void ChargeActivityWndController::OnOpenData() {
  HideWaiting();
  if (IsChargeAccumulativeOpen() || IsDailyGiftOpen()) {
    // Must come before the refreshes, as RefreshSheet1InfoAll does nothing while the window is
    // hidden. RefreshSheetShow in turn comes before RefreshSheetSelect because it settles which
    // sheet gets selected.
    mWindow->Show();
    SoundManager::Instance().PlayWndSound_Open2();
    RefreshSheetShow();
    RefreshSheetSelect();
    return;
  }
  if (mCallback) {
    // Run from a copy, since the callback may call ShowWnd, which replaces mCallback.
    GLOBAL::Callback keep = mCallback;
    keep(GLOBAL::Params{});
  }
  SystemTipsWndController::Instance().ShowCenterWordTips(NO_ACTIVITY_TIPS_SECONDS, STRING_NO_ACTIVITY);
}

void ChargeActivityWndController::HideWnd() { mWindow->Hide(); }

void ChargeActivityWndController::RefreshSheetShow() {
  const bool A = IsChargeAccumulativeOpen();
  const bool G = IsDailyGiftOpen();
  // Moves away from a sheet that cannot be shown. Asking for the daily gift while only the charge
  // activity is open ends on the charge sheet; the sea-god sheet is always redirected, as its tab
  // is hidden below. If neither activity is open, the result is the daily gift.
  if (mCurSheet == SHEET_CHARGEACCUMULATIVE) {
    if (!A) mCurSheet = SHEET_DAILYGIFT;
  } else if (mCurSheet == SHEET_DAILYGIFT) {
    if (!G) mCurSheet = A ? SHEET_CHARGEACCUMULATIVE : SHEET_DAILYGIFT;
  } else if (mCurSheet == SHEET_SEAGODREWARD) {
    mCurSheet = A ? SHEET_CHARGEACCUMULATIVE : SHEET_DAILYGIFT;
  }
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mSheet1Show = A;
  mMsg.mSheet2Show = G;
  mMsg.mSheet3Show = false;
  Push();
  // Has to follow Push, because it resets mMsg and would wipe the tab flags set above.
  RefreshSheetRedPoint();
}

void ChargeActivityWndController::RefreshSheetSelect() {
  mMsg.Reset();
  mMsg.updateSheetSelect = true;
  mMsg.mSelectedSheet = mCurSheet;
  Push();
  RefreshSheet1InfoAll();
}

void ChargeActivityWndController::RefreshSheetRedPoint() {
  mMsg.Reset();
  mMsg.updateSheetRedPoint = true;
  // In this message the mSheetNShow fields mean red points, not tab visibility; the update flag
  // decides how they are read.
  mMsg.mSheet1Show = ChargeAccumulativeRedPoint();
  mMsg.mSheet2Show = false;
  mMsg.mSheet3Show = false;
  Push();
}

void ChargeActivityWndController::RefreshSheet1InfoAll() {
  if (!mWindow->isShow() || mCurSheet != SHEET_CHARGEACCUMULATIVE) return;
  mMsg.Reset();
  auto& s1 = mMsg.mSheet1InfoUpdateMsg;
  s1.mStartTimestamp = ChargeAccumulativeCurStartTimestamp();
  s1.mEndTimestamp = ChargeAccumulativeCurEndTimestamp();
  s1.mCurMoney = ChargeAccumulativeCurMoney();
  // A copy: the claimed tests below reset the cached lists of a new cycle.
  std::vector<Activitys_ChargeAccumulativeOption> options;
  if (const auto* list = ChargeAccumulativeCurOptions())
    for (const auto& o : *list)
      if (o) options.push_back(*o);  // an absent entry has no row
  std::size_t i = 0;
  for (const Activitys_ChargeAccumulativeOption& o : options) {
    // Rows from earlier updates are reused and the list only grows here, so mItemInfoNum below,
    // not the list's size, tells how many rows are valid.
    if (i >= s1.mItemInfos.size()) s1.mItemInfos.emplace_back();
    ChargeActivityWndUpdateMsg::Sheet1InfoItem& row = s1.mItemInfos[i++];
    row.TargetMoney = o.TargetMoney;
    row.CurMoney = s1.mCurMoney;
    row.IsGetted = IsChargeAccumulativeGetted(o.TargetMoney);
    // Needed because of that reuse: an option with one reward would otherwise keep the second
    // reward of whatever filled this row before.
    row.ItemType1 = row.ItemType2 = 0;
    row.ItemNum1 = row.ItemNum2 = 0;
    if (!o.Rewards.empty()) {
      row.ItemType1 = o.Rewards[0].ItemType;
      row.ItemNum1 = o.Rewards[0].ItemNum;
      if (o.Rewards.size() > 1) {
        row.ItemType2 = o.Rewards[1].ItemType;
        row.ItemNum2 = o.Rewards[1].ItemNum;
      }
    }
  }
  s1.mItemInfoNum = static_cast<std::int32_t>(options.size());
  s1.updateAll = true;
  Push();
}

void ChargeActivityWndController::OnSheet(int sheet) {
  if (sheet == mCurSheet) return;
  mCurSheet = sheet;
  // Forgets the chosen gift type, so that after a tab change a click on the same type is not
  // dropped as a repeat by OnSheet2InfoType.
  mSheet2InfoType = 0;
  RefreshSheetSelect();
}

void ChargeActivityWndController::OnSheet1GetReward(std::int64_t targetMoney) {
  if (!mWindow->isShow()) return;
  // The row may show an old state, for example after the cycle has ended, so the claim is tested
  // again. If it fails, the data is fetched anew instead of sending a request.
  if (!IsChargeAccumulativeCanGet(targetMoney)) {
    SyncDataForDealError();
    return;
  }
  WaitingWndController::Instance().ShowWnd(CLAIM_WAITING_SECONDS, true, nullptr);
  GetChargeAccumulativeReward(targetMoney, [](const GLOBAL::Params& Params) {
    if (!HasInstance()) return;
    ChargeActivityWndController& self = Instance();
    if (!self.mWindow->isShow()) {
      HideWaiting();  // the window closed meanwhile: nothing to redraw, but no cover left behind
      return;
    }
    // The pointer form of any_cast gives null on a wrong type instead of throwing. A failed claim
    // delivers a single value, so the size is tested before slot 1 is touched.
    const auto* target = Params.size() >= 3 ? std::any_cast<std::int64_t>(&Params[1]) : nullptr;
    if (!FirstIsTrue(Params) || !target) {
      self.SyncDataForDealError();
      return;
    }
    const auto* rewards = std::any_cast<std::vector<RewardItemBase>>(&Params[2]);
    if (rewards && !rewards->empty()) RewardGettedWndController::Instance().ShowWnd(*rewards, nullptr);
    self.mMsg.Reset();
    // Updates just the row with this amount instead of refilling the list. The red points are
    // worked out again afterwards, which works because OnClaimAnswer has already recorded the
    // claim.
    self.mMsg.mSheet1InfoUpdateMsg.updateItemInfo = true;
    self.mMsg.mSheet1InfoUpdateMsg.mTargetMoney = *target;
    self.mMsg.mSheet1InfoUpdateMsg.mIsGetted = true;
    self.Push();
    self.RefreshSheetRedPoint();
    MainWndController::Instance().RefreshRedPoint();
    HideWaiting();
  });
}

void ChargeActivityWndController::SyncDataForDealError() {
  GetActivitysData([](const GLOBAL::Params&) {
    if (!HasInstance()) return;
    ChargeActivityWndController& self = Instance();
    if (self.mWindow->isShow()) {
      self.RefreshSheetShow();
      self.RefreshSheetSelect();
    }
    // Outside the test above so that the cover raised by a claim also goes away if the window was
    // closed during the fetch.
    HideWaiting();
  });
}

void ChargeActivityWndController::OnSheet1GotoCharge(std::int64_t) {
  if (!mWindow->isShow()) return;
  // Hides without OnClose, which would run mCallback now; the callback is handed to the shop
  // window instead.
  HideWnd();
  ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Diamond, mCallback);
}

void ChargeActivityWndController::OnSheet2InfoType(int shopID) {
  if (shopID == mSheet2InfoType) return;
  mSheet2InfoType = shopID;
  mMsg.Reset();
  mMsg.mSheet2InfoUpdateMsg.updateTypeSelected = true;
  mMsg.mSheet2InfoUpdateMsg.mSelectedShopID = shopID;
  Push();
}

// Tells the sheet to redraw the day states of the selected gift. It is used when a purchase is
// refused, abandoned or finished, so the buttons match the cache again.
void ChargeActivityWndController::RefreshSheet2DayInfoState() {
  mMsg.Reset();
  mMsg.mSheet2InfoUpdateMsg.updateDayInfoState = true;
  mMsg.mSheet2InfoUpdateMsg.mSelectedShopID = mSheet2InfoType;
  Push();
}

void ChargeActivityWndController::OnSheet2InfoBuy(int shopID, int day) {
  if (!IsDailyGiftOpen() || !IsDailyGiftCanBuyToday(shopID)) {
    RefreshSheet2DayInfoState();
    return;
  }
  // Kept in a member because the payment choice is answered later, when this function's arguments
  // are gone.
  mSheet2InfoBuyShopID = shopID;
  mSheet2InfoBuyDay = day;
  const ZR_ConstantConfig* k = ZR_ConstantConfigManager::Instance().Const();
  // Default percentages for when the constants are not loaded. Declared outside the if so that k
  // still points to a living object during the call below.
  ZR_ConstantConfig none;
  if (!k) k = &none;
  ThirdPayTypeChooseWndController::Instance().ShowWnd(
      DAILYGIFT_TIPS_TYPE, k->DailyGiftWayPayGoldPercent, k->DailyGiftCodaPayGoldPercent,
      k->DailyGiftKBZPayGoldPercent, k->DailyGiftBluePlanetGoldPercent, k->DailyGiftOKDollarGoldPercent,
      k->DailyGiftGooglePayGoldPercent,
      [](bool OK, int ThirdPayType, const GLOBAL::Params&) {
        if (!HasInstance()) return;
        ChargeActivityWndController& self = Instance();
        // Anything but a confirmed choice with a positive payment type counts as backing out: no
        // payment starts and only the day state is redrawn.
        if (OK && ThirdPayType > 0) {
          CashPayDeal::CashPay(
              ECashPay::DailyGift, self.mSheet2InfoBuyShopID,
              [](const GLOBAL::Params& p) {
                if (HasInstance()) Instance().OnCashPayCallback(p);
              },
              ThirdPayType);
          return;
        }
        self.RefreshSheet2DayInfoState();
      },
      GLOBAL::Params{});
}

std::vector<RewardItemBase> ChargeActivityWndController::GoldSecond(std::vector<RewardItemBase> rewards) {
  // Moves a gold entry from the end to second place and keeps the others in order: A, B, C, Gold
  // becomes A, Gold, B, C. With two entries nothing moves, and the size test keeps begin() + 1
  // valid. The list is taken by value, so the caller's stays as it was.
  if (rewards.size() >= 2 && rewards.back().ItemType == static_cast<int>(EItemType::Gold))
    std::rotate(rewards.begin() + 1, rewards.end() - 1, rewards.end());
  return rewards;
}

void ChargeActivityWndController::OnCashPayCallback(const GLOBAL::Params& Params) {
  if (FirstIsTrue(Params) && Params.size() > 3) {
    // Three things can be missing here: the slot may hold another type, the pointer in it may be
    // null, or the list may be empty. In each case the reward window is skipped.
    if (const auto* list = std::any_cast<CashPayDeal::Rewards>(&Params[3]); list && *list && !(*list)->empty())
      RewardGettedWndController::Instance().ShowWndForEasyUpGiftReward(GoldSecond(**list), nullptr);
  }
  // Runs after failed payments too, so the day state is redrawn whatever the outcome.
  RefreshSheet2DayInfoState();
}

void ChargeActivityWndController::OnClose() {
  // Hidden before the callback runs; the other way round, a window reopened by the callback would
  // be closed again at once.
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
  if (mCallback) {
    GLOBAL::Callback keep = mCallback;  // the callback may open this window again
    keep(GLOBAL::Params{});
  }
}
