#pragma once
// The table of the room phase's relay operations with their guards, made in its own file to
// keep each compile small.

#include <functional>
#include <string>
#include <vector>

#include "room/RoomPlayPhase.h"

namespace roomtest {

// Play: only while playing. Room: whenever a room is current. Game: a game record, taken while
// syncing or playing (the room's scene objects exist). Any: a request, whenever a room is current.
enum class Guard { Play, Room, Game, Any };

struct Relay {
  const char* name;
  Guard guard;
  std::string roomCall;
  std::function<void(RoomPlayPhase&)> call;
};

std::vector<Relay> Relays();

}  // namespace roomtest
