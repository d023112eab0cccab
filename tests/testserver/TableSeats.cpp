#include "testserver/TableSeats.h"

#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"

namespace testservertest {

namespace {
RoomPlayer* Seat(std::uint16_t chair) {
  auto* room = dynamic_cast<BaseRoom*>(RoomPlayPhase::Instance().mCurrentRoom);
  return room ? room->Player(chair) : nullptr;
}
}  // namespace

bool SeatTaken(std::uint16_t chair) {
  RoomPlayer* seat = Seat(chair);
  return seat && seat->mChair == chair;
}

bool FireOwnSeat() {
  RoomPlayer* seat = Seat(RoomPlayPhase::Instance().mMyChairID);
  return seat && seat->Fire(false);
}

}  // namespace testservertest
