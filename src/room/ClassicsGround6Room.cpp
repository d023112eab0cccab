/*
 * Completes the base entry before the base's end-of-sync handling runs.
 */
#include "room/ClassicsGround6Room.h"

void ClassicsGround6Room::Enter() {
  BaseRoom::Enter();
  BaseRoom::S_OnClientEndSync();
}
