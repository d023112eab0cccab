#pragma once
// The room of classic ground 5: the room base with the join replay on entry.

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"

class ClassicsGround5Room : public AbstractBaseRoom<ClassicsGround5Room> {
 public:
  ClassicsGround5Room() = default;

  // The base entry, then the join replay.
  void Enter() override;
  void S_CommonLogic(const CMD_S_CommonLogic& cmd) override { BaseRoom::S_CommonLogic(cmd); }
};
