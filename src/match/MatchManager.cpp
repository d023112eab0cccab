/*
 * Holds the match list fetched after login and answers from it when a match is shown, which round
 * is on, whether the player may sign up or continue, and what a place or sign-up tier is worth.
 * Schedule turns a configuration into days, rounds and times, and nearly every rule here rests on
 * it. Session values are cleaned lazily: reading coins or sign-up counts first wipes what belongs
 * to another round. Update drives the reminder and the queue of round results, which is also saved
 * per user. Times are server milliseconds.
 */
#include "match/MatchManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "engine/PlayerPrefs.h"
#include "foundation/GameEntry.h"
#include "match/MatchRemindWndController.h"
#include "match/MatchRoundResultWndController.h"
#include "match/MatchSessionResultWndController.h"
#include "match/MatchWaitResultWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebReplyRecord.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWndController.h"
#include "room/RoomPlayPhase.h"
#include "tables/ZR_GroundCfg.h"

const std::string MatchManager::MSG_CANCELLED = "အကြောင်းပြချက်အချို့ကြောင့်ပြိုင်ပွဲပြပွဲကိုခေတ္တပိတ်ထားပြီးဖြစ်သည့်အဆင်မပြေမှုအတွက်တောင်းပန်ပါတယ်။";
// CountdownText fills the placeholders by plain text search, so they must keep exactly this
// spelling.
const std::string MatchManager::MSG_COUNTDOWN = "ပြဲစရန္ခန႔္မွန္းက်န္ခ်ိန္- {0:D2}:{1:D2}:{2:D2} ၊ ခဏေစာင့္ေပးပါ";
const std::string MatchManager::MSG_NO_SIGNUPS_LEFT = "ဤပြဲတြင္စာရင္းေပးႏိုင္သည့္အႀကိမ္သည္ 0 ျဖစ္သည္။ ထပ္မံစာရင္းေပးလို႔မရပါ။ ";
const std::string MatchManager::MSG_DEADLINE = "ဤၿပိဳင္ပြဲအတြက္ စာရင္းေပးသြင္းျခင္းလက္မခံေတာ့ပါ။ ခဏေစာင့္ၿပီး ေနာက္ၿပိဳင္ပြဲတြင္ပါဝင္ေပးပါ။ ";

namespace {

constexpr std::int64_t MINUTE_MS = 60000;
constexpr std::int64_t HOUR_MS = 3600000;

using Wide = __int128;

// Server data may hold any numbers: a time that does not fit 64 bits has no answer.
std::optional<std::int64_t> Fit(Wide v) {
  if (v < std::numeric_limits<std::int64_t>::min() || v > std::numeric_limits<std::int64_t>::max())
    return std::nullopt;
  return static_cast<std::int64_t>(v);
}

std::int64_t Now() {
  const GameEntry* main = GameEntry::Instance();
  // Without a game entry the time is 0, which the schedule treats as lying before any later start
  // day.
  return main ? main->ServerTimeStamp() : 0;
}

// Rounds toward negative infinity, where C++ division rounds toward zero: -40 / 90 gives -1 here,
// not 0. The round search needs this for times before the end of the first round.
Wide FloorDiv(Wide a, Wide b) {
  Wide q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// The schedule of one configuration.
struct Schedule {
  // Keeps a reference to the configuration, which must outlive this object. The base is worked out
  // once and may be empty, so DayStart and the functions built on it need a check of base first.
  explicit Schedule(const Match_Config& config) : c(config), base(MatchManager::BaseTimestamp(config)) {}

  // Start of day d's round 0, the step from one round to the next, a round's length.
  Wide DayStart(Wide day) const { return Wide(*base) + day * MatchManager::DAY_MS + Wide(c.StartMinuteForEveryDay) * MINUTE_MS; }
  // Counts from one start to the next, so it includes the pause: a match of 1 hour with a 30
  // minute interval has a period of 90 minutes.
  Wide Period() const { return Wide(c.MatchHour) * HOUR_MS + Wide(c.IntervalMinutes) * MINUTE_MS; }
  Wide Length() const { return Wide(c.MatchHour) * HOUR_MS; }
  Wide End(Wide day, Wide round) const { return DayStart(day) + round * Period() + Length(); }

  // The first round of the day whose end is after t; none when the day's rounds are over.
  std::optional<int> FirstRoundEndingAfter(Wide day, Wide t) const {
    if (c.CountForDay <= 0) return std::nullopt;
    const Wide period = Period();
    Wide r = 0;
    if (period > 0) {
      // Counts the rounds already over. With a first start at 10:00, rounds of 60 minutes and a
      // period of 90, 11:15 gives floor(15 / 90) + 1 = 1, the round starting at 11:30; 10:20 gives
      // floor(-40 / 90) + 1 = 0. At exactly 11:00 round 0 counts as over.
      r = FloorDiv(t - DayStart(day) - Length(), period) + 1;
      if (r < 0) r = 0;
    }
    // The end is checked again because with a period of zero or less the division is skipped and r
    // is still 0.
    if (r >= c.CountForDay || End(day, r) <= t) return std::nullopt;
    return static_cast<int>(r);
  }

  // Finds the running round, or the next one when t falls in a pause or before the day's start. A
  // true result therefore does not mean that play is on; callers compare the time with the round's
  // start. False comes without a base or past the open days, and in the latter case day and round
  // may have been written.
  bool DayAndRound(std::int64_t t, int& day, int& round) const {
    if (!base) return false;
    if (t <= *base) {
      day = 0;
      round = 0;
      return true;
    }
    // Whole days since the base midnight; t is later than the base here, so this is not negative.
    const Wide d = (Wide(t) - *base) / MatchManager::DAY_MS;
    // A round that started the day before and runs past midnight is still that day's round.
    if (d >= 1) {
      // With a start at 23:00 and a length of 2 hours, 00:30 on day 1 still belongs to round 0 of
      // day 0, which ends at 01:00. Without this step it would be counted as day 1.
      if (std::optional<int> r = FirstRoundEndingAfter(d - 1, t)) {
        day = static_cast<int>(d - 1);
        round = *r;
        return d - 1 < c.OpenDays;
      }
    }
    // When the day has no round left to end, the answer is round 0 of the following day.
    Wide outDay = d;
    int outRound = 0;
    if (std::optional<int> r = FirstRoundEndingAfter(d, t))
      outRound = *r;
    else
      ++outDay;
    // Checked before the cast, since a far-off time could give a day number that does not fit an
    // int.
    if (outDay > std::numeric_limits<int>::max()) return false;
    day = static_cast<int>(outDay);
    round = outRound;
    return outDay < c.OpenDays;
  }

  bool RoundTime(int day, int round, std::int64_t& start, std::int64_t& end) const {
    if (!base || day >= c.OpenDays) return false;
    // Both times are worked out and checked before either output is written, so start and end keep
    // their old values on failure.
    const std::optional<std::int64_t> s = Fit(DayStart(day) + Wide(round) * Period());
    const std::optional<std::int64_t> e = Fit(End(day, round));
    if (!s || !e) return false;
    start = *s;
    end = *e;
    return true;
  }

  // The current round at t and its times.
  bool Current(std::int64_t t, int& day, int& round, std::int64_t& start, std::int64_t& end) const {
    // The order matters: the day and round found by the first call are the input of the second.
    return DayAndRound(t, day, round) && RoundTime(day, round, start, end);
  }

  const Match_Config& c;
  std::optional<std::int64_t> base;
};

bool CancelledAt(const Match_Data& data, std::int64_t now) {
  // A timestamp below 1 means no cancellation. A later one takes effect only when its time comes,
  // so a round under way can be finished.
  return data.CancelTimestamp >= 1 && now >= data.CancelTimestamp;
}

void ShowMsg(const std::string& text) {
  SysMessageWndController::Instance().ShowNormalMsg1(text, nullptr, true, nullptr);
}

// Pads to at least two digits without cutting longer values: 5 becomes 05, 123 stays 123.
std::string Pad2(std::int64_t v) {
  std::string s = std::to_string(v);
  if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
  return s;
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // cannot loop forever.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Accepts the text only if all of it is a number that fits the target type. Empty text, "12a", a
// leading space and an overflowing value all fail.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Keeps empty parts, so "a||b" gives three parts and an empty text gives one empty part. The parts
// are views into the given text and are valid only as long as it is.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(sep, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  return parts;
}

// The session reset on one entry with its own configuration.
bool ResetSession(Match_Data& data, std::int64_t now) {
  if (!data.Config) return false;
  int day = 0, round = 0;
  std::int64_t start = 0, end = 0;
  // Without a current or coming round nothing is cleared, and the false result tells the callers
  // below to answer 0.
  if (!Schedule(*data.Config).Current(now, day, round, start, end)) return false;
  // A stamp outside the round, both ends included, belongs to another round, so the sign-up count
  // and everything won with it start from zero.
  if (data.SessionTimestamp < start || data.SessionTimestamp > end) {
    data.Session = 0;
    data.SessionTimestamp = 0;
    data.SessionTimeAddition = 0;
    data.SessionVIPLevel = 0;
    data.SessionVIPAddition = 0;
    data.SessionMatchCoin = 0;
    data.SessionBaseScore = 0;
    data.SessionTimeScore = 0;
    data.SessionVipScore = 0;
  } else if (data.Session < 1) {
    // The stamp lies within the round but no sign-up is counted, so the leftover session values go
    // while the stamp stays.
    data.SessionTimeAddition = 0;
    data.SessionVIPLevel = 0;
    data.SessionVIPAddition = 0;
    data.SessionMatchCoin = 0;
    data.SessionBaseScore = 0;
    data.SessionTimeScore = 0;
    data.SessionVipScore = 0;
  }
  // The round's best score has a stamp of its own and is judged apart from the session: one can be
  // cleared while the other stays.
  if (data.RoundHighestTimestamp < start || data.RoundHighestTimestamp > end) {
    data.RoundHighestTimestamp = 0;
    data.RoundHighestTimeAddition = 0;
    data.RoundHighestVIPLevel = 0;
    data.RoundHighestVIPAddition = 0;
    data.RoundHighestBaseScore = 0;
    data.RoundHighestTimeScore = 0;
    data.RoundHighestVipScore = 0;
  }
  return true;
}

// Reading changes the entry, because the reset runs first. Code that needs the session's scores
// has to read them after this call.
std::int64_t LessCoinOf(Match_Data& data) { return ResetSession(data, Now()) ? data.SessionMatchCoin : 0; }
int SignedCountOf(Match_Data& data) { return ResetSession(data, Now()) ? data.Session : 0; }

}  // namespace

// --- hooks ---

void MatchManager::Reset() {
  mAllMatchsData.reset();
  mRemindMatchID = 0;
  mRemindTimestamp = 0;
  mResultPushDatas.clear();
}

void MatchManager::Initialize() { Reset(); }

void MatchManager::Clear() { Reset(); }

void MatchManager::Update() {
  // Until a fetch has succeeded neither the reminder nor the result pushes run.
  if (!mAllMatchsData) return;
  RemindMatchUpdate();
  ResultPushDataUpdate();
}

// --- fetch ---

void MatchManager::GetMatchAllData(GLOBAL::Callback callback) {
  // The old list goes before the request is sent, so until the reply arrives lookups answer as if
  // there were no matches.
  mRemindMatchID = 0;
  mRemindTimestamp = 0;
  mAllMatchsData.reset();
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  // Each fetch answers the callback it was given, once.
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetAllMatchs(),
      [session, callback](const GLOBAL::Params& Params) {
        // A reply that belongs to an earlier login, or that finds no manager, is dropped without
        // calling the callback.
        if (!GameEntry::IsSessionOf(session) || !HasInstance()) return;
        MatchManager& self = Instance();
        std::optional<AllMatchsData> data = WebReplyRecord::Read<AllMatchsData>(Params);
        const bool ok = data.has_value();
        if (ok) {
          self.mAllMatchsData = std::move(*data);
          self.AllMatchDataReset();
          self.GetRemindMatch(&*self.mAllMatchsData);
        }
        // Runs after the list is stored, so the callback can already query it. Its parameter tells
        // whether the reply could be read.
        if (callback) callback(GLOBAL::Params{ok});
      },
      true);
}

void MatchManager::AllMatchDataReset() {
  if (!mAllMatchsData) return;
  for (const MatchDataPtr& data : mAllMatchsData->Datas)
    if (data) MatchDataReset(*data);
}

// Replaces the received cancellation time with the moment it takes effect. In a round from 10:00
// to 11:00, a cancelled match seen at 10:20 gets 11:00 and can be played out; seen at 11:10, in
// the pause, it gets 11:10 and is closed at once.
void MatchManager::MatchDataReset(Match_Data& data) {
  if (!data.Config || data.CancelTimestamp < 1) return;
  const std::int64_t now = Now();
  int day = 0, round = 0;
  std::int64_t start = 0, end = 0;
  if (!Schedule(*data.Config).Current(now, day, round, start, end)) return;
  data.CancelTimestamp = start <= now && now < end ? end : now;
}

// --- the list ---

const std::vector<MatchManager::MatchDataPtr>* MatchManager::GetMatchDataList() const {
  // Null until the list has arrived. The pointer leads into the manager's own data, so it must not
  // be kept across a new fetch, which discards them.
  return mAllMatchsData ? &mAllMatchsData->Datas : nullptr;
}

MatchManager::MatchDataPtr MatchManager::GetMatchData(int matchID) const {
  if (!mAllMatchsData) return nullptr;
  // Entries without a configuration are passed over, so a non-null result carries one. Callers in
  // this class rely on that and use Config unchecked.
  for (const MatchDataPtr& data : mAllMatchsData->Datas)
    if (data && data->Config && data->Config->MatchID == matchID) return data;
  return nullptr;
}

int MatchManager::GetMatchIDByGroundID(int groundID) {
  if (!mAllMatchsData) return 0;
  for (const MatchDataPtr& data : mAllMatchsData->Datas)
    if (data && data->Config && data->Config->GroundID == groundID) return data->Config->MatchID;
  // 0 means that no match uses this ground; if several do, the first in the list counts.
  return 0;
}

std::int64_t MatchManager::MatchBulletCoin(int matchID) {
  const MatchDataPtr data = GetMatchData(matchID);
  return data ? data->Config->BulletCoin : 0;
}

bool MatchManager::GetMatchStartData(int groundID, std::int64_t& matchCoin, std::int64_t& baseScore,
                                     std::int64_t& timeScore, std::int64_t& vipScore, std::int64_t& bulletCoin) {
  if (mAllMatchsData) {
    for (const MatchDataPtr& data : mAllMatchsData->Datas) {
      if (!data || !data->Config || data->Config->GroundID != groundID) continue;
      bulletCoin = data->Config->BulletCoin;
      // Has to come before the three scores are read, because it clears values that belong to
      // another round.
      matchCoin = LessCoinOf(*data);
      baseScore = data->SessionBaseScore;
      timeScore = data->SessionTimeScore;
      vipScore = data->SessionVipScore;
      return true;
    }
  }
  // The outputs are set even when no match is found: no coins, no scores and a bullet coin of 100.
  matchCoin = baseScore = timeScore = vipScore = 0;
  bulletCoin = 100;
  return false;
}

// --- the schedule ---

std::optional<std::int64_t> MatchManager::BaseTimestamp(const Match_Config& config) {
  // Cuts the start day down to its midnight in server time; the days and rounds of the schedule
  // are counted from there.
  const engine::DateTime day = GLOBAL::ToServerTime(config.StartDayTimestamp).Date();
  return GLOBAL::ToTimeSpan(day);
}

std::optional<std::int64_t> MatchManager::LastEndTimestamp(const Match_Config& config) {
  const std::optional<std::int64_t> base = BaseTimestamp(config);
  if (!base) return std::nullopt;
  // End of the last round on the last open day. With 3 days, 4 rounds of 1 hour and pauses of 30
  // minutes this is the third day's first start plus 4 h and 3 * 30 min, so 5.5 hours after it.
  // There is one pause fewer than there are rounds.
  return Fit(Wide(*base) + Wide(config.StartMinuteForEveryDay) * MINUTE_MS + (Wide(config.OpenDays) - 1) * DAY_MS +
             Wide(config.CountForDay) * config.MatchHour * HOUR_MS +
             (Wide(config.CountForDay) - 1) * config.IntervalMinutes * MINUTE_MS);
}

bool MatchManager::MatchDayAndRound(int matchID, std::int64_t timestamp, int& day, int& round) const {
  const MatchDataPtr data = GetMatchData(matchID);
  return data && Schedule(*data->Config).DayAndRound(timestamp, day, round);
}

bool MatchManager::MatchDayRoundTime(int matchID, int day, int round, std::int64_t& startTimestamp,
                                     std::int64_t& endTimestamp) const {
  const MatchDataPtr data = GetMatchData(matchID);
  return data && Schedule(*data->Config).RoundTime(day, round, startTimestamp, endTimestamp);
}

int MatchManager::MatchDay(int matchID, std::int64_t timestamp) const {
  const MatchDataPtr data = GetMatchData(matchID);
  if (!data) return -1;
  const std::optional<std::int64_t> base = BaseTimestamp(*data->Config);
  // Up to and including the base midnight the answer is -1; a day and a half later it is 1. Unlike
  // DayAndRound, this counts plain days: it does not assign a round past midnight to the day
  // before, nor stop at the last open day.
  if (!base || timestamp <= *base) return -1;
  const Wide days = (Wide(timestamp) - *base) / DAY_MS;
  return days > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(days);
}

// --- sign-up rules ---

int MatchManager::MatchSignedCount(int matchID) {
  const MatchDataPtr data = GetMatchData(matchID);
  return data ? SignedCountOf(*data) : 0;
}

std::int64_t MatchManager::LessMatchCoin(int matchID) {
  const MatchDataPtr data = GetMatchData(matchID);
  return data ? LessCoinOf(*data) : 0;
}

bool MatchManager::IsMatchCanShow(int matchID) {
  const MatchDataPtr data = GetMatchData(matchID);
  // Any cancellation mark hides the match at once, even while a round under way may still be
  // finished.
  if (!data || data->CancelTimestamp >= 1) return false;
  const Match_Config& config = *data->Config;
  if (!ZR_GroundCfgManager::Instance().GetItem(config.GroundID)) return false;
  const std::optional<std::int64_t> base = BaseTimestamp(config);
  const std::optional<std::int64_t> last = LastEndTimestamp(config);
  if (!base || !last) return false;
  const Wide now = Now();
  // The early hours count back from the midnight of the start day, not from the first round: with
  // a PreShowHour of 24 the match appears at midnight one day before. The end of the last round is
  // still included.
  return now >= Wide(*base) - Wide(config.PreShowHour) * HOUR_MS && now <= *last;
}

namespace {

bool AnyListed(MatchManager& self, EMatchType type) {
  const auto* list = self.GetMatchDataList();
  if (!list) return false;
  for (const MatchManager::MatchDataPtr& data : *list)
    if (data && data->Config && data->Config->MatchType == type && self.IsMatchCanShow(data->Config->MatchID))
      return true;
  return false;
}

}  // namespace

bool MatchManager::IsGoldMatchCanShow() { return AnyListed(*this, EMatchType::Gold); }

bool MatchManager::IsGrandPrixMatchCanShow() { return AnyListed(*this, EMatchType::GrandPrix); }

std::string MatchManager::CountdownText(std::int64_t milliseconds) {
  // Partial seconds are dropped: 3725999 ms is 3725 s and reads 01:02:05. Hours are not wrapped
  // into days, so 100 hours reads 100.
  const std::int64_t s = milliseconds / 1000;
  std::string text = MSG_COUNTDOWN;
  ReplaceAll(text, "{0:D2}", Pad2(s / 3600));
  ReplaceAll(text, "{1:D2}", Pad2(s % 3600 / 60));
  ReplaceAll(text, "{2:D2}", Pad2(s % 60));
  return text;
}

// Checks in a fixed order: cancellation, start, deadline, coins left, sign-up limit. With msgShow
// set, a refusal shows its reason, except where the match is unknown, its schedule is over or
// coins are left; those return false silently.
bool MatchManager::IsMatchCanSign(int matchID, bool msgShow) {
  const MatchDataPtr data = GetMatchData(matchID);
  if (!data) return false;
  const std::int64_t now = Now();
  if (CancelledAt(*data, now)) {
    if (msgShow) ShowMsg(MSG_CANCELLED);
    return false;
  }
  int day = 0, round = 0;
  std::int64_t start = 0, end = 0;
  const Match_Config& config = *data->Config;
  if (!Schedule(config).Current(now, day, round, start, end)) return false;
  // The schedule also returns a round still to come, and its start is what the countdown runs to.
  if (now < start) {
    if (msgShow) ShowMsg(CountdownText(start - now));
    return false;
  }
  // Sign-up closes SignUpDeadline minutes before the end: for a round ending at 11:00 with a
  // deadline of 10, the last moment is just before 10:50.
  if (Wide(now) < Wide(end) - Wide(config.SignUpDeadline) * MINUTE_MS) {
    // Coins left from a sign-up mean the player continues that session, which IsMatchCanContinue
    // answers, and does not pay for another.
    if (LessCoinOf(*data) > 0) return false;
    if (SignedCountOf(*data) < config.SignLimit) return true;
    if (msgShow) ShowMsg(MSG_NO_SIGNUPS_LEFT);
    return false;
  }
  if (msgShow) ShowMsg(MSG_DEADLINE);
  return false;
}

bool MatchManager::IsMatchCanContinue(int matchID) {
  const MatchDataPtr data = GetMatchData(matchID);
  if (!data) return false;
  const std::int64_t now = Now();
  if (CancelledAt(*data, now)) return false;
  int day = 0, round = 0;
  std::int64_t start = 0, end = 0;
  if (!Schedule(*data->Config).Current(now, day, round, start, end)) return false;
  if (now < start) return false;
  // The sign-up deadline plays no part here: a player with coins left may go on until the round
  // ends.
  return now < end && LessCoinOf(*data) > 0;
}

// Picks the list entry for a count, with the last entry serving all higher counts: in a list of 5,
// 0 gives 0, 2 gives 2 and 7 gives 4. A size of 0 also gives 0, which is no valid index, so
// callers check for an empty list first.
std::size_t MatchManager::Tier(std::int64_t count, std::size_t size) {
  if (count <= 0 || size == 0) return 0;
  return std::min(static_cast<std::size_t>(count), size - 1);
}

std::optional<RewardItemBase> MatchManager::SignConsume(const Match_Config& config, int signedCount) {
  if (config.SignConfigs.empty()) return std::nullopt;
  // The count is of sign-ups already made, so this is the price of the next one.
  return config.SignConfigs[Tier(signedCount, config.SignConfigs.size())].Consume;
}

int MatchManager::SignAddition(const MatchDataPtr& matchData) {
  if (!matchData || !matchData->Config || matchData->Config->SignConfigs.empty()) return 0;
  // While coins are left, the addition recorded with the session applies. Otherwise the result is
  // what the next sign-up would bring.
  if (LessCoinOf(*matchData) > 0) return matchData->SessionTimeAddition;
  const auto& tiers = matchData->Config->SignConfigs;
  return tiers[Tier(SignedCountOf(*matchData), tiers.size())].Addition;
}

int MatchManager::VIPLevel(const MatchDataPtr& matchData) {
  if (!matchData || !matchData->Config) return 0;
  // The level stays at the session's recorded value while its coins last, so a change of the
  // player's level in between does not show here.
  if (LessCoinOf(*matchData) >= 1) return matchData->SessionVIPLevel;
  return PlayerDataGLOBAL::VIPLevel();
}

int MatchManager::VIPAddition(const MatchDataPtr& matchData) {
  if (!matchData || !matchData->Config || matchData->Config->VIPAdditions.empty()) return 0;
  if (LessCoinOf(*matchData) > 0) return matchData->SessionVIPAddition;
  return VIPAddition(*matchData->Config, PlayerDataGLOBAL::VIPLevel());
}

int MatchManager::VIPAddition(const Match_Config& config, int vipLevel) {
  if (config.VIPAdditions.empty()) return 0;
  return config.VIPAdditions[Tier(vipLevel, config.VIPAdditions.size())];
}

const std::vector<Match_Config_RankReward>& MatchManager::MatchRankRewards(const Match_Config& config) {
  return config.RankRewards;
}

int MatchManager::MatchRankNum(const std::vector<Match_Config_RankReward>& rankConfig) {
  int most = 0;
  // Takes the highest MaxRank, so the rows need not be sorted; an empty list gives 0.
  for (const Match_Config_RankReward& row : rankConfig) most = std::max(most, row.MaxRank);
  return most;
}

int MatchManager::MatchRankRows(const std::vector<Match_Config_RankReward>& rankConfig) {
  // Never negative, even if the limit is, so callers can use it as a size.
  return std::min(MatchRankNum(rankConfig), std::max(GLOBAL::RankPlaceLimit, 0));
}

// Both ends of a row's range count, and where ranges overlap the first row wins. A rank in a gap
// between rows has no reward.
std::optional<RewardItemBase> MatchManager::MatchRankReward(const std::vector<Match_Config_RankReward>& rankConfig,
                                                            int rank) {
  for (const Match_Config_RankReward& row : rankConfig)
    if (row.MinRank <= rank && rank <= row.MaxRank) return row.Reward;
  return std::nullopt;
}

// --- reminder ---

void MatchManager::GetRemindMatch(const AllMatchsData* allMatchData) {
  mRemindMatchID = 0;
  mRemindTimestamp = 0;
  if (!allMatchData || allMatchData->Datas.empty()) return;
  const std::int64_t now = Now();
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  int bestLevel = 0;
  int bestMatch = 0;
  for (const MatchDataPtr& data : allMatchData->Datas) {
    if (!data || !data->Config) continue;
    const Match_Config& config = *data->Config;
    const Schedule schedule(config);
    int day = 0, round = 0;
    std::int64_t start = 0, end = 0;
    if (!schedule.Current(now, day, round, start, end)) continue;
    std::int64_t candidate = start;
    // The current round has already begun, so the candidate is the one after it: the next round of
    // the day or, after the last, round 0 of the next day. A match past its final round drops out.
    if (start < now) {
      int nextDay = day, nextRound = round + 1;
      if (round + 1 >= config.CountForDay) {
        nextDay = day + 1;
        nextRound = 0;
      }
      if (nextDay >= config.OpenDays) continue;
      if (!schedule.RoundTime(nextDay, nextRound, candidate, end)) continue;
      if (candidate > best || candidate < now) continue;
    } else if (candidate > best) {
      continue;
    }
    // Of two matches starting at the same time the lower PushLevel wins; on equal levels the one
    // earlier in the list stays.
    if (candidate == best && !(config.PushLevel < bestLevel)) continue;
    best = candidate;
    bestLevel = config.PushLevel;
    bestMatch = config.MatchID;
  }
  mRemindMatchID = bestMatch;
  mRemindTimestamp = bestMatch ? best : 0;
}

namespace {

// The reminder and the pushes wait while a result window or the waiting cover (a sign-up or a
// fetch under way) is up.
bool ResultWindowsUp() {
  return MatchWaitResultWndController::Instance().IsShow() || MatchSessionResultWndController::Instance().IsShow() ||
         MatchRoundResultWndController::Instance().IsShow() || WaitingWndController::Instance().IsShow();
}

}  // namespace

void MatchManager::RemindMatchUpdate() {
  // These returns leave the reminder stored, so it is only put off while a window is up or the
  // player is on a match ground, and appears afterwards.
  if (ResultWindowsUp() || mRemindMatchID < 1) return;
  if (GLOBAL::IsMatchGround(RoomPlayPhase::Instance().mGroundID)) return;
  if (Now() < mRemindTimestamp) return;
  const int matchID = mRemindMatchID;
  // Cleared before the window opens, so each reminder is shown once. The next one needs a new run
  // of GetRemindMatch.
  mRemindMatchID = 0;
  MatchRemindWndController::Instance().ShowWnd(matchID);
}

// --- result pushes ---

void MatchManager::ResultPushDataUpdate() {
  // Results wait while the player is on any ground, whereas the reminder waits only on match
  // grounds.
  if (RoomPlayPhase::Instance().mGroundID >= 1 || ResultWindowsUp() || mResultPushDatas.empty()) return;
  const std::int64_t now = Now();
  for (const ResultPushData& push : mResultPushDatas) {
    // A result is due only once the round's end has passed; pushes still running are skipped, so
    // their order in the list does not hold back one that is due.
    if (push.mMatchRoundEndTimestamp >= now) continue;
    const ResultPushData due = push;  // the window removes it from the list
    MatchRoundResultWndController::Instance().ShowWnd(due.mMatchID, due.mMatchDay, due.mMatchRound,
                                                      due.mMatchRoundEndTimestamp, nullptr);
    // One window per call; the others wait until it has closed.
    return;
  }
}

// Queues the result window for the current round. Signing up again in the same round adds nothing,
// since match, day and round together identify an entry.
void MatchManager::SignUpSuccess2ResultPush(int matchID) {
  int day = 0, round = 0;
  std::int64_t start = 0, end = 0;
  if (!MatchDayAndRound(matchID, Now(), day, round) || !MatchDayRoundTime(matchID, day, round, start, end)) return;
  for (const ResultPushData& push : mResultPushDatas)
    if (push.mMatchID == matchID && push.mMatchDay == day && push.mMatchRound == round) return;
  mResultPushDatas.emplace_back(matchID, day, round, end);
  SaveResultPushDatas();
}

void MatchManager::RemoveResultPushData(int matchID, int day, int round) {
  for (auto it = mResultPushDatas.begin(); it != mResultPushDatas.end(); ++it) {
    if (it->mMatchID == matchID && it->mMatchDay == day && it->mMatchRound == round) {
      mResultPushDatas.erase(it);
      SaveResultPushDatas();
      // Leaves at once because erasing has made the iterator invalid.
      return;
    }
  }
}

void MatchManager::SaveResultPushDatas() {
  // Before the first entry into the game there is no user to store them for.
  if (mResultPushDatasSaveKey.empty()) return;
  engine::PlayerPrefs::SetString(mResultPushDatasSaveKey, ResultData2SaveString(mResultPushDatas));
  engine::PlayerPrefs::Save();
}

void MatchManager::EnterGameSuccess() { LoadResultPushDataForLoginSuccess(); }

void MatchManager::LoadResultPushDataForLoginSuccess() {
  // The key holds the user's id, so accounts on one device keep separate lists. It must be set
  // before anything can be saved, and the id must be known by now.
  mResultPushDatasSaveKey = SAVEKEY_FORMAT;
  ReplaceAll(mResultPushDatasSaveKey, "{0}", std::to_string(PlayerDataGLOBAL::UserID()));
  // Emptied even when nothing is stored, so that entries of a previous user do not carry over.
  mResultPushDatas.clear();
  const std::string stored = engine::PlayerPrefs::GetString(mResultPushDatasSaveKey, "");
  if (stored.empty()) return;
  mResultPushDatas = SaveString2ResultPushDatas(stored);
}

// Reads entries of the form matchID_day_round_end joined by '|', such as "7_0_2_5000|7_1_0_9000".
// An entry with fewer than four pieces or a piece that is not a whole number is skipped and the
// rest still load; pieces after the fourth are ignored.
std::vector<MatchManager::ResultPushData> MatchManager::SaveString2ResultPushDatas(std::string_view text) {
  std::vector<ResultPushData> out;
  for (std::string_view part : Split(text, '|')) {
    if (part.empty()) continue;
    const std::vector<std::string_view> pieces = Split(part, '_');
    if (pieces.size() < 4) continue;
    ResultPushData push;
    if (!ParseWhole(pieces[0], push.mMatchID) || !ParseWhole(pieces[1], push.mMatchDay) ||
        !ParseWhole(pieces[2], push.mMatchRound) || !ParseWhole(pieces[3], push.mMatchRoundEndTimestamp))
      continue;
    out.push_back(push);
  }
  return out;
}

// Writes the format that SaveString2ResultPushDatas reads, so the separators and the order of the
// four numbers must change in both together. An empty list gives an empty string, which loads as
// no entries.
std::string MatchManager::ResultData2SaveString(const std::vector<ResultPushData>& list) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += '|';
    const ResultPushData& p = list[i];
    out += std::to_string(p.mMatchID) + "_" + std::to_string(p.mMatchDay) + "_" + std::to_string(p.mMatchRound) +
           "_" + std::to_string(p.mMatchRoundEndTimestamp);
  }
  return out;
}
