#pragma once
// Parameter lists whose room is handed on: a flight or any other holder of a list that ends
// gives the list back, and the next sender takes it, so that lists made again and again
// allocate nothing once a few exist. Main thread only.

#include "foundation/GLOBAL.h"

namespace spareparams {

// An empty list, with room when one was given back.
GLOBAL::Params Take();
// Takes the list out of from and leaves from an empty list with room in its place.
GLOBAL::Params TakeOut(GLOBAL::Params& from);
// Keeps a list's room for the next Take (a list without room, or beyond the few kept, is
// just dropped).
void Give(GLOBAL::Params&& params);

}  // namespace spareparams
