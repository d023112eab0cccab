#pragma once
// A classic room that no ground kind chooses; it keeps every behaviour of the room base.

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"

class ClassicsRoom : public AbstractBaseRoom<ClassicsRoom> {
 public:
  ClassicsRoom() = default;
};
