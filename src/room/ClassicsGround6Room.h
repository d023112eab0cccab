#pragma once
// The room of classic ground 6: the room base with the join replay on entry.

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"

class ClassicsGround6Room : public AbstractBaseRoom<ClassicsGround6Room> {
 public:
  ClassicsGround6Room() = default;

  // The base entry, then the join replay.
  void Enter() override;
  void S_CommonLogic(const CMD_S_CommonLogic& cmd) override { BaseRoom::S_CommonLogic(cmd); }
};
