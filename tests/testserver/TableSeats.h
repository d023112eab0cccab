#pragma once
// The seats of the client's current room, for the table road: kept apart from the server's
// headers, whose web records name a ground type of their own.

#include <cstdint>
#include <map>

#include "engine/Math.h"
#include "net/cmd/CMD_S_GameScene.h"

namespace testservertest {

// Whether the chair of the current room holds a player.
bool SeatTaken(std::uint16_t chair);
// One shot of the own seat as the fire box makes it; false when the seat may not shoot now.
bool FireOwnSeat();
// The own seat's cannon price per shot.
std::int64_t OwnShotPrice();
// The fish of a join sync placed as a client in that chair shows them at the room clock now,
// by the client's own fish and group code, under the current room's fish root: server id ->
// world position. Nothing of the client's own fish changes.
std::map<std::uint32_t, engine::Vector3> FishSeenFrom(std::uint16_t chair, const CMD_S_FishSync& sync);

}  // namespace testservertest
