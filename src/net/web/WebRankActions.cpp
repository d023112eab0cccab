/*
 * Builds the match ranking request's parameters, deriving the text key from the other values.
 */
#include "net/web/WebRankActions.h"

#include "foundation/GLOBAL.h"

WebRequest_GetMatchRankInfoData::WebRequest_GetMatchRankInfoData(std::int32_t matchID, bool isNewest,
                                                                 std::int64_t matchDayTimestamp,
                                                                 std::int32_t matchSession)
    : MatchID(matchID), IsNewest(isNewest), MatchDayTimestamp(matchDayTimestamp), MatchSession(matchSession) {
  // MatchID 12 and session 3 end the key in "-12-3"; swapping the two names another round.
  RankKey = "Velmora-MatchRank-" + GLOBAL::ToServerTime(matchDayTimestamp).ToString("yyyyMMdd") + "-" +
            std::to_string(matchID) + "-" + std::to_string(matchSession);
}
