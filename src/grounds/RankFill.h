#pragma once
// The fills every ground score ranking shares: reading a day's list out of a reply, merging
// the player's own current score into today's list, and placing the records into the ranked
// places whose minimum scores come from the ranking's reward configuration.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "grounds/GroundRankRecords.h"
#include "net/web/EGroundScoreRankType.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "popups/WaitingWndController.h"

namespace rankfill {

// The limits of one fill: the entry threshold E, the place count N and the least score of
// each place.
struct Limits {
  std::int32_t ScoreLimit = 0;
  std::int32_t NumLimit = 0;
  std::function<std::int64_t(std::int32_t)> ScoreLimitOf;
};

// The player's own values on one rank type.
struct Me {
  std::uint32_t UserID = 0;
  std::string NickName;
  std::int64_t Score = 0;
  std::int64_t Addition = 0;
};

// A score in a 32-bit field: held at the field's ends rather than wrapped.
std::int32_t ClampToInt32(std::int64_t value);

// The player's user id, nickname and today's score and addition on the rank type.
Me MyValues(EGroundScoreRankType type);

// A day's list out of the reply: nullopt for a failed request, a non-zero error code or a
// Data that is absent or does not read. An absent Records is an empty list; records sent as
// null are left out.
std::optional<WebResponse_FisheryScoreRankData> ReadList(const GLOBAL::Params& params);

// Today's merge: with a score of at least the entry threshold the player's record is added
// (no record, or one below 1) or raised (one below the score) and the list sorted by score,
// highest first; with sortAlways the list is sorted whenever the score reaches the
// threshold. Then one record goes when the list holds more than numLimit.
void MergeToday(std::vector<WebFisheryScoreRankBase>& records, const Me& me, const Limits& limits,
                bool sortAlways);

// Places the records into the places 1 to N of slots, growing it as needed (places beyond N
// are left as they are). prepare(slot, place, minimum) empties a place; put(slot, record)
// gives it a record. A record is placed only where its score reaches the place's minimum,
// else it is tried on the next place. Returns the last place the player's record took, 0 for
// none.
template <class Slot, class Prepare, class Put>
std::int32_t Place(const std::vector<WebFisheryScoreRankBase>& records, std::vector<Slot>& slots,
                   const Limits& limits, std::uint32_t me, Prepare prepare, Put put) {
  const std::int32_t n = limits.NumLimit > 0 ? limits.NumLimit : 0;
  if (slots.size() < static_cast<std::size_t>(n)) slots.resize(static_cast<std::size_t>(n));
  std::vector<std::int64_t> minimum(static_cast<std::size_t>(n));
  for (std::int32_t k = 1; k <= n; ++k) {
    minimum[k - 1] = limits.ScoreLimitOf ? limits.ScoreLimitOf(k) : 0;
    prepare(slots[k - 1], k, minimum[k - 1]);
  }
  std::int32_t mine = 0;
  std::size_t r = 0;
  for (std::int32_t k = 1; k <= n && r < records.size(); ++k) {
    const WebFisheryScoreRankBase& record = records[r];
    if (record.lScore < minimum[k - 1]) continue;  // the same record tries the next place
    put(slots[k - 1], record);
    if (record.dwUserID == me) mine = k;
    ++r;
  }
  return mine;
}

}  // namespace rankfill

namespace rankfill {

// Shows the waiting indicator (100 s, delayed spinner) and asks for a day's list; the reply
// goes to handler of the controller there is then.
template <class Owner>
void Request(EGroundScoreRankType type, bool today, void (Owner::*handler)(const GLOBAL::Params&)) {
  WaitingWndController::Instance().ShowWnd(100.0f, true, nullptr);
  WebGLOBAL::SendActionInLogined(
      WebRequest_FisheryScoreRank(type, today),
      [handler](const GLOBAL::Params& params) {
        if (Owner::HasInstance()) (Owner::Instance().*handler)(params);
      },
      true);
}

// Hides the waiting indicator and, for a reply that reads, fills the sheet with today's
// (merged) or yesterday's (as sent) places; false, the sheet untouched, for a failed reply.
bool FillSheet(const GLOBAL::Params& params, GroundRankDaySheetMsg& sheet, EGroundScoreRankType type, bool today,
               const Limits& limits, bool sortAlways);

// The same for a magic-hunt record (Msg: the room panel's or the toplist's record). With
// withExtras the record also takes the additions and the ranking's time.
template <class Msg, bool withExtras>
bool FillMagicHunt(const GLOBAL::Params& params, Msg& msg, bool today, const Limits& limits) {
  WaitingWndController::Instance().HideWnd();
  std::optional<WebResponse_FisheryScoreRankData> data = ReadList(params);
  if (!data) return false;
  msg.Reset();
  const Me me = MyValues(EGroundScoreRankType::MagicHuntScore);
  if (today) MergeToday(data->Records, me, limits, true);
  using Item = typename decltype(msg.mItemInfos)::value_type;
  const std::int32_t mine = Place(
      data->Records, msg.mItemInfos, limits, me.UserID,
      [](Item& item, std::int32_t place, std::int64_t minimum) {
        item.mUserID = GroundRankInfo::EMPTY;
        item.mNickName.clear();
        item.mRank = place;
        item.mScore = minimum;
        if constexpr (withExtras) item.mAdditionScore = 0;
      },
      [](Item& item, const WebFisheryScoreRankBase& record) {
        item.mUserID = record.dwUserID;
        item.mNickName = record.szNickName;
        item.mScore = record.lScore;
        if constexpr (withExtras) item.mAdditionScore = record.lAddition;
      });
  msg.mSheet = today ? 1 : 2;
  msg.mMyRank = mine;
  msg.mMyScore = today ? ClampToInt32(me.Score) : 0;
  msg.mItemNum = limits.NumLimit > 0 ? limits.NumLimit : 0;
  if constexpr (withExtras) msg.mRankTime = data->Time;
  msg.update = true;
  return true;
}

}  // namespace rankfill
