/*
 * Enters through the base, then runs its end-of-sync handling at once.
 */
#include "room/ClassicsGround5Room.h"

void ClassicsGround5Room::Enter() {
  BaseRoom::Enter();
  BaseRoom::S_OnClientEndSync();
}
