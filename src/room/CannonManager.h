#pragma once
// The room's cannon node, set by the room's loading routine.

#include "foundation/ZR_Singleton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class CannonManager : public ManagerBase<CannonManager> {
 public:
  void Initialize() override { mRoot = nullptr; }
  void Init(engine::GameObject* root) { mRoot = root; }
  // Destroys the node's object and forgets it.
  void Clear() override {
    if (mRoot) engine::Destroy(mRoot.Get());
    mRoot = nullptr;
  }

  engine::Ref<engine::GameObject> mRoot;
};
