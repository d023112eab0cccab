#pragma once
// The seats of the client's current room, for the table road: kept apart from the server's
// headers, whose web records name a ground type of their own.

#include <cstdint>

namespace testservertest {

// Whether the chair of the current room holds a player.
bool SeatTaken(std::uint16_t chair);
// One shot of the own seat as the fire box makes it; false when the seat may not shoot now.
bool FireOwnSeat();

}  // namespace testservertest
