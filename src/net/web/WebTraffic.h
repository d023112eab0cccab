#pragma once
// What the web API sender (WebGLOBAL) has on its way: the HTTP requests still waiting for
// their reply, and, counted from the start, those that ended without one (a transport
// failure, a reply that is not an envelope, a reply of an earlier login, a request ended
// unanswered), by action id. A soak's view of the player's record names them as on their way
// or lost.

#include <cstdint>
#include <map>

namespace WebTraffic {

const std::map<std::int32_t, int>& Waiting();
const std::map<std::int32_t, int>& Unanswered();

}  // namespace WebTraffic
