// A table on a match ground: the seats' match state at a join and the session over.

#include "net/cmd/NetRoomCmdMapping.h"
#include "testserver/TableState.h"

namespace testserver {

namespace {

using Map = NetRoomCmdMapping;

bool IsMatchGround(std::int32_t groundID) { return groundID >= 100 && groundID <= 199; }

}  // namespace

void TableState::MatchJoin(std::uint16_t chair, TableOut& out) {
  if (!IsMatchGround(mSettings.groundID)) return;
  CMD_S_Match_AllUserDataSync all;
  for (std::uint16_t c = 0; c < CHAIRS; ++c)
    if (mSeats[c].used) all.stUserGameMatchData[c].lCurMatchCoin = mSettings.matchCoin;
  To(chair, all, Map::MDM_GF_GAME, Map::SUB_S_MATCH_ALL_USERDATA_SYNC, out);
}

void TableState::SessionOver(std::uint16_t chair, const CMD_S_Match_SessionOver& over, TableOut& out) {
  if (chair >= CHAIRS || !mSeats[chair].used || !IsMatchGround(mSettings.groundID)) return;
  To(chair, over, Map::MDM_GF_GAME, Map::SUB_S_MATCH_SESSION_OVER, out);
}

}  // namespace testserver
