/*
 * Completes the base entry with an immediate end-of-sync call.
 */
#include "room/PearlGroundRoom.h"

void PearlGroundRoom::Enter() {
  BaseRoom::Enter();
  BaseRoom::S_OnClientEndSync();
}
