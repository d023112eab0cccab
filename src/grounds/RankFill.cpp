/*
 * Turns the reply to a ranking request into a filled day sheet. FillSheet parses the reply with
 * ReadList, merges the player's own current score in for today through MergeToday, and lets Place
 * assign the records to the configured places. The order matters: the sheet is reset only after
 * the reply has been read, and the merge comes before placing so that the own rank reflects the
 * current score. Yesterday's list is placed without a merge.
 */
#include "grounds/RankFill.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "player/PlayerDataGLOBAL.h"

namespace rankfill {

Me MyValues(EGroundScoreRankType type) {
  Me me;
  me.UserID = PlayerDataGLOBAL::UserID();
  const std::shared_ptr<PlayerData>& player = PlayerDataGLOBAL::mPlayerData;
  if (!player) return me;
  me.NickName = player->mRoleBaseData.szNickName;
  // A negative type turns into a huge index here and fails the size check below, leaving the score
  // at 0.
  const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(type));
  const RoleGroundScore& scores = player->mRoleGroundScore;
  if (index < scores.lScores.size()) {
    me.Score = scores.lScores[index];
    me.Addition = scores.lAdditions[index];
  }
  return me;
}

std::optional<WebResponse_FisheryScoreRankData> ReadList(const GLOBAL::Params& params) {
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
  if (!reply || reply->ErrorCode != 0 || reply->Data.empty()) return std::nullopt;
  std::optional<WebJson> json = WebParseJson(reply->Data);
  if (!json || !json->is_object()) return std::nullopt;
  // A record sent as null would read as a record of user 0 with score 0: leave it out.
  auto records = json->find("Records");
  if (records != json->end() && records->is_array()) {
    WebJson kept = WebJson::array();
    for (WebJson& record : *records)
      if (!record.is_null()) kept.push_back(std::move(record));
    *records = std::move(kept);
  }
  WebResponse_FisheryScoreRankData data;
  if (!WebFromJson(*json, data)) return std::nullopt;
  return data;
}

// For a threshold of 100 and a current score of 500, the list 800, 400, 300 (own) becomes 800, 500
// (own), 400. A listed score of at least 1 that is not below the current one is kept.
void MergeToday(std::vector<WebFisheryScoreRankBase>& records, const Me& me, const Limits& limits,
                bool sortAlways) {
  if (me.Score >= limits.ScoreLimit) {
    auto own = std::find_if(records.begin(), records.end(),
                            [&](const WebFisheryScoreRankBase& r) { return r.dwUserID == me.UserID; });
    const std::int64_t listed = own == records.end() ? 0 : own->lScore;
    bool sort = sortAlways;
    if (listed < 1) {
      WebFisheryScoreRankBase mine;
      mine.dwUserID = me.UserID;
      mine.lScore = me.Score;
      mine.lAddition = me.Addition;
      mine.szNickName = me.NickName;
      records.push_back(std::move(mine));
      sort = true;
    } else if (listed < me.Score) {
      own->lScore = me.Score;
      own->lAddition = me.Addition;
      sort = true;
    }
    if (sort)
      std::sort(records.begin(), records.end(),
                [](const WebFisheryScoreRankBase& a, const WebFisheryScoreRankBase& b) { return a.lScore > b.lScore; });
  }
  // The merge adds at most one record, so one removal makes up for it; after a sort that is the
  // lowest score. A list that is still longer is cut by Place, which stops after NumLimit places.
  if (static_cast<std::int64_t>(records.size()) > limits.NumLimit) records.pop_back();
}

}  // namespace rankfill

namespace rankfill {

// For example, 3000000000 becomes 2147483647 instead of wrapping to a negative number.
std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}

bool FillSheet(const GLOBAL::Params& params, GroundRankDaySheetMsg& sheet, EGroundScoreRankType type, bool today,
               const Limits& limits, bool sortAlways) {
  // Hidden before the reply is checked, so a failed request also takes the indicator away.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebResponse_FisheryScoreRankData> data = ReadList(params);
  if (!data) return false;
  sheet.Reset();
  const Me me = MyValues(type);
  if (today) MergeToday(data->Records, me, limits, sortAlways);
  // With minimums 1000, 500 and 100, a first record of 700 misses place 1 and takes place 2. Place
  // 1 keeps the EMPTY user id and holds 1000 as its score.
  const std::int32_t mine = Place(
      data->Records, sheet.mRankInfos, limits, me.UserID,
      [](GroundRankInfo& slot, std::int32_t place, std::int64_t minimum) {
        slot.UserID = GroundRankInfo::EMPTY;
        slot.Name.clear();
        slot.Rank = place;
        slot.TotalScore = minimum;
        slot.ScoreAdded = 0;
      },
      [](GroundRankInfo& slot, const WebFisheryScoreRankBase& record) {
        slot.UserID = record.dwUserID;
        slot.Name = record.szNickName;
        slot.TotalScore = record.lScore;
        slot.ScoreAdded = record.lAddition;
      });
  sheet.mDayType = today ? 1 : 2;
  sheet.mRankTime = data->Time;
  sheet.mRankInfoNum = limits.NumLimit > 0 ? limits.NumLimit : 0;
  sheet.mMyRankInfo.Rank = mine;
  sheet.mMyRankInfo.TotalScore = today ? me.Score : 0;
  sheet.update = true;
  return true;
}

}  // namespace rankfill
