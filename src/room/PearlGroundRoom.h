#pragma once
// The room of the pearl ground: the room base with the join replay on entry.

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"

class PearlGroundRoom : public AbstractBaseRoom<PearlGroundRoom> {
 public:
  PearlGroundRoom() = default;

  // The base entry, then the join replay.
  void Enter() override;
};
