#pragma once
// The room of classic ground 1 (the beginners' ground): own shots count towards the novice
// task, and the first-entry guide fires through it.

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"

class ClassicsGround1Room : public AbstractBaseRoom<ClassicsGround1Room> {
 public:
  ClassicsGround1Room() = default;

  // The base entry, then the join replay.
  void Enter() override;
  // The base handling, then the own Cost panel.
  void S_CommonLogic(const CMD_S_CommonLogic& cmd) override;
  // The base handling; an own shot runs the day check, counts one ground shot and refreshes the
  // novice task panel.
  void S_Fire(const CMD_S_Fire& cmd) override;
  // The own seat fires one shot with its aim reset.
  void Fire();
};
