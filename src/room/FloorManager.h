#pragma once
// The floor model of the current ground under the room's floor node.

#include "foundation/ZR_Singleton.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class FloorManager : public ManagerBase<FloorManager> {
 public:
  // Forgets any earlier floor, then keeps the room's floor node.
  virtual void Init(engine::GameObject* floorRoot);
  // Shows the floor of the number (a match ground's 100..199 shows 4, below 2 shows 1); the
  // floor already shown is kept. A number without a model changes nothing, so a later Show of
  // it tries again. The other arguments are not used.
  virtual void Show(int curFloor, int preFloor, bool interimFlag, bool toLeft);
  void Show(int curFloor, bool interimFlag, bool toLeft) { Show(curFloor, curFloor, interimFlag, toLeft); }
  void Clear() override;

  engine::Ref<engine::GameObject> mFloorRoot;
  int mCurFloor = -1;
  engine::Ref<engine::GameObject> mFloorObj;
};
