// The room server's control calls for the awards of a seat: the lottery counters, holding the
// lottery answers back, and a special play.

#include "testserver/RoomServer.h"

namespace testserver {

bool RoomServer::SetLottery(std::uint32_t userID, std::int32_t fish, std::int64_t score) {
  return AtSeat(userID, [fish, score](TableState& table, std::uint16_t chair, std::int64_t, TableOut& out) {
    table.SetLottery(chair, fish, score, out);
  });
}

bool RoomServer::HoldLotteryAnswers(std::uint32_t userID, bool hold) {
  return AtSeat(userID, [hold](TableState& table, std::uint16_t chair, std::int64_t, TableOut& out) {
    table.HoldLotteryAnswers(chair, hold, out);
  });
}

bool RoomServer::AwardSpecialPlay(std::uint32_t userID, const CMD_S_GetSpecialPlay& award) {
  return AtSeat(userID, [award](TableState& table, std::uint16_t chair, std::int64_t now, TableOut& out) {
    table.AwardSpecialPlay(chair, award, now, out);
  });
}

}  // namespace testserver
