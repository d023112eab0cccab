// The match actions of the test server's web API: the content's matches with day 0 placed on
// the server clock, the caller's session in each (a sign-up is paid from the caller's items by
// the tier its count reached), the ranked rows of a round, and the caller's match records.

#include <algorithm>
#include <limits>
#include <utility>

#include "net/web/NetErrorCode.h"
#include "net/web/WebRankActions.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

// Serves the matches in mSettings.content together with the sessions and records kept in each
// caller's account. Every action that depends on the calendar first passes the match through
// Placed, which sets day 0 from the request's time, and then counts days from BaseOf. A sign-up
// finds the round with Running, pays through Count, and updates the session that the match list
// later returns. It also adds the record that GetMatchRecord filters. DispatchMatch takes no lock
// and uses references into the shared content, so mMutex must be held around it.
constexpr std::int64_t DAY_MS = 86400000;
constexpr std::int64_t MINUTE_MS = 60000;
constexpr std::int64_t HOUR_MS = 3600000;
// The rounds of a day the server looks through.
constexpr std::int32_t MAX_ROUNDS = 1000;

// Rounds toward minus infinity where plain division rounds toward zero: -1 over DAY_MS gives -1,
// not 0. Times before the base thus fall on a negative day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The configuration as served: day 0 is the request's server day plus StartDayFromToday.
Match_Config Placed(const LobbyMatch& match, std::int64_t nowMs, std::int64_t zoneMs) {
  Match_Config c = match.Config;
  // The zone is added before the division and taken off after it, giving local midnight in server
  // time. With a zone of 28800000 and now at 100000000, the sum lies in day 1 and today is
  // 57600000.
  const std::int64_t today = FloorDiv(nowMs + zoneMs, DAY_MS) * DAY_MS - zoneMs;
  c.StartDayTimestamp = today + static_cast<std::int64_t>(match.StartDayFromToday) * DAY_MS;
  return c;
}

// Brings the start day down to its local midnight; a start that Placed has set is there already
// and stays unchanged.
std::int64_t BaseOf(const Match_Config& c, std::int64_t zoneMs) {
  return FloorDiv(c.StartDayTimestamp + zoneMs, DAY_MS) * DAY_MS - zoneMs;
}

// A round's place in the calendar, both day and round counted from 0; end is the first millisecond
// after it.
struct Round {
  std::int32_t day = 0;
  std::int32_t round = 0;
  std::int64_t start = 0;
  std::int64_t end = 0;
};

// The round running at now (start <= now < end), if any.
std::optional<Round> Running(const Match_Config& c, std::int64_t nowMs, std::int64_t zoneMs) {
  if (c.MatchHour <= 0 || c.CountForDay <= 0) return std::nullopt;
  const std::int64_t base = BaseOf(c, zoneMs);
  if (nowMs < base) return std::nullopt;
  const std::int64_t today = (nowMs - base) / DAY_MS;
  // Yesterday is searched too, because a round may pass midnight: one starting at 23:00 for two
  // hours still runs at 00:30. It comes first, so it wins if rounds overlap.
  for (std::int64_t day = std::max<std::int64_t>(today - 1, 0); day <= today && day < c.OpenDays; ++day) {
    for (std::int32_t r = 0; r < std::min(c.CountForDay, MAX_ROUNDS); ++r) {
      // The interval lies between one round's end and the next start. With StartMinuteForEveryDay
      // 600, MatchHour 2 and IntervalMinutes 30, round 1 starts at minute 750, or 12:30, and ends
      // at 14:30.
      const std::int64_t start = base + day * DAY_MS + c.StartMinuteForEveryDay * MINUTE_MS +
                                 r * (c.MatchHour * HOUR_MS + c.IntervalMinutes * MINUTE_MS);
      const std::int64_t end = start + c.MatchHour * HOUR_MS;
      if (start <= nowMs && nowMs < end) return Round{static_cast<std::int32_t>(day), r, start, end};
    }
  }
  return std::nullopt;
}

// Returns a reference to the stored count, so the caller pays by subtracting from it; an item not
// yet held gets an entry.
std::int64_t& Count(PlayerData& player, std::int32_t type) {
  RoleItemBase& item = player.mRoleItemPackage.drDatas[type];
  item.iItemType = type;
  return item.lItemCount;
}

}  // namespace

// Sessions stay in the accounts under their MatchID, so a new match with an old id takes them
// over.
void WebApi::SetMatches(std::vector<LobbyMatch> matches) {
  std::lock_guard<std::mutex> lock(mMutex);
  mSettings.content.Matches = std::move(matches);
}

std::optional<WebApi::Answer> WebApi::DispatchMatch(EActionID action, const WebJson& data, Account& caller,
                                                    std::int64_t nowMs) {
  const std::int64_t zone = mSignIn.zoneMs;
  const std::vector<LobbyMatch>& matches = mSettings.content.Matches;
  auto find = [&](std::int32_t id) -> const LobbyMatch* {
    for (const LobbyMatch& m : matches)
      if (m.Config.MatchID == id) return &m;
    return nullptr;
  };
  switch (action) {
    case EActionID::GetAllMatchs: {
      // The exchange clears the code as it reads it, so one request fails and the next is served.
      if (const std::uint32_t code = std::exchange(mFailMatchListCode, 0u)) return Answer{code, std::nullopt};
      AllMatchsData reply;
      for (const LobbyMatch& m : matches) {
        auto entry = std::make_shared<Match_Data>();
        auto it = caller.matches.find(m.Config.MatchID);
        if (it != caller.matches.end()) *entry = it->second;
        // Config is set after the session is copied, since the copy would otherwise overwrite it
        // with the account's own Config.
        entry->Config = Placed(m, nowMs, zone);
        reply.Datas.push_back(entry);
      }
      return Answer{0, Dump(reply)};
    }
    case EActionID::MatchSignIn: {
      auto request = ReadData<WebRequest_MatchSignInData>(data);
      const LobbyMatch* match = request ? find(request->MatchID) : nullptr;
      if (!match) return Answer{NetErrorCode::ParError, std::nullopt};
      const Match_Config config = Placed(*match, nowMs, zone);
      const std::optional<Round> round = Running(config, nowMs, zone);
      if (!round) return Answer{NetErrorCode::ParError, std::nullopt};
      Match_Data& state = caller.matches[config.MatchID];
      // A session last signed outside the running round belongs to another round and is cleared,
      // so the limit and the tiers start again at 0.
      if (state.SessionTimestamp < round->start || state.SessionTimestamp >= round->end) state = Match_Data{};
      // The room server ends sessions; here only the round's sign-up limit is kept.
      if (state.Session >= config.SignLimit) return Answer{NetErrorCode::ParError, std::nullopt};
      const auto& tiers = config.SignConfigs;
      // Session is the index of the next tier, held at the last one: with three tiers, a Session
      // of 5 pays tier 2 again.
      const std::size_t from = tiers.empty() ? 0 : std::min<std::size_t>(std::max(state.Session, 0), tiers.size() - 1);
      // The highest sign-up buys every tier left at once, in the last tier's item.
      const std::size_t to = request->HightestBet && !tiers.empty() ? tiers.size() - 1 : from;
      // Stays empty when no tier bought has a price; the sign-up is then free and nothing is
      // taken.
      std::optional<RewardItemBase> cost;
      std::int32_t addition = 0;
      if (!tiers.empty()) {
        addition = tiers[to].Addition;
        for (std::size_t k = from; k <= to; ++k) {
          const std::optional<RewardItemBase>& c = tiers[k].Consume;
          if (!c || c->ItemType < 1 || c->ItemNum < 1) continue;
          // The amounts are summed under one item type: tiers of 100 and 200 cost 300 of the last
          // tier's item. If the last tier names no price, the first priced tier gives the type.
          if (!cost) cost = RewardItemBase(tiers[to].Consume ? tiers[to].Consume->ItemType : c->ItemType, 0, false);
          cost->ItemNum += c->ItemNum;
        }
      }
      if (cost) {
        std::int64_t& have = Count(caller.player, cost->ItemType);
        // Payment comes before the session and record changes below, so a shortage adds neither a
        // sign-up nor a record.
        if (have < cost->ItemNum) return Answer{NetErrorCode::PackageChangeError, std::nullopt};
        have -= cost->ItemNum;
      }
      const std::int32_t vip = caller.player.mRoleVIPData.iLevel;
      const auto& vips = config.VIPAdditions;
      // Counts every tier bought: from 1 to 2 adds 2. Without tiers both are 0 and the sign-up
      // counts as 1.
      state.Session += static_cast<std::int32_t>(to - from + 1);
      // The reset test above reads this time on the next sign-up to tell whether the session is of
      // the same round.
      state.SessionTimestamp = nowMs;
      state.SessionTimeAddition = addition;
      state.SessionVIPLevel = vip;
      // Levels beyond the table use its last entry, so level 9 with five entries reads index 4; a
      // negative level reads index 0.
      state.SessionVIPAddition =
          vips.empty() ? 0 : vips[std::min<std::size_t>(std::max(vip, 0), vips.size() - 1)];
      state.SessionMatchCoin = config.InitMatchCoin;
      state.SessionBaseScore = state.SessionTimeScore = state.SessionVipScore = 0;

      MatchRecordBase record;
      record.Timestamp = nowMs;
      record.MatchRoundStartTimestamp = round->start;
      record.MatchRoundEndTimestamp = round->end;
      record.RecordType = 1;
      record.MatchType = config.MatchType;
      record.MatchName = config.Name;
      record.SignConsume = cost;
      record.MatchIconType = static_cast<std::int32_t>(config.MatchType);
      caller.matchRecords.push_back(record);

      WebResponse_MatchSignInData reply;
      reply.MatchID = config.MatchID;
      reply.Session = state.Session;
      reply.SessionTimestamp = state.SessionTimestamp;
      reply.SessionTimeAddition = state.SessionTimeAddition;
      reply.SessionVIPLevel = state.SessionVIPLevel;
      reply.SessionVIPAddition = state.SessionVIPAddition;
      reply.SessionMatchCoin = state.SessionMatchCoin;
      if (cost) reply.SignConsume = *cost;
      return Answer{0, Dump(reply)};
    }
    case EActionID::GetMatchRankInfo: {
      auto request = ReadData<WebRequest_GetMatchRankInfoData>(data);
      if (!request) return Answer{NetErrorCode::ParError, std::nullopt};
      // Matches only a failure set for this MatchID with today true, and uses it up.
      if (TakeRankFailure(EActionID::GetMatchRankInfo, request->MatchID, true))
        return Answer{NetErrorCode::ParError, std::nullopt};
      WebResponse_GetMatchRankInfoData reply;
      reply.MatchID = request->MatchID;
      reply.MatchDayTimestamp = request->MatchDayTimestamp;
      reply.MatchSession = request->MatchSession;
      reply.Time = nowMs;
      if (const LobbyMatch* match = find(request->MatchID)) {
        const std::int64_t base = BaseOf(Placed(*match, nowMs, zone), zone);
        // Rounding down keeps a timestamp just before the base on day -1, so it cannot match a
        // list for day 0.
        const std::int64_t day = FloorDiv(request->MatchDayTimestamp - base, DAY_MS);
        for (const LobbyMatchRank& rank : match->Ranks) {
          // A negative rank.Day fits any day. The first fitting list is taken, so such a list
          // hides a dated one of the same session behind it.
          if (rank.MatchSession != request->MatchSession || (rank.Day >= 0 && rank.Day != day)) continue;
          reply.Records = rank.Records;
          reply.MyRankInfo = rank.Mine;
          break;
        }
      }
      reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
      // The list's own Mine comes first; the rows are searched for the caller only when it is
      // absent.
      for (const MatchRankInfoBase& row : reply.Records)
        if (!reply.MyRankInfo && row.dwUserID == caller.player.mUserID) {
          reply.MyRankInfo = row;
          break;
        }
      return Answer{0, Dump(reply)};
    }
    case EActionID::GetMatchRecord: {
      auto request = ReadData<WebRequest_GetMatchRecordData>(data);
      if (!request) return Answer{NetErrorCode::ParError, std::nullopt};
      WebResponse_GetMatchRecordData reply;
      reply.MatchType = request->MatchType;
      // Records keep their stored order, in which sign-ups are appended, so the newest sign-up
      // comes last.
      for (const MatchRecordBase& r : caller.matchRecords)
        if (r.MatchType == request->MatchType) reply.Records.push_back(r);
      reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
      return Answer{0, Dump(reply)};
    }
    default:
      // No value means the action is not a match action; a refused match request is an Answer with
      // an error code.
      return std::nullopt;
  }
}

}  // namespace testserver
