#pragma once
// A button trial: its handler destroys the parent object it is given.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class UguiButtonTest : public engine::Cloneable<UguiButtonTest> {
 public:
  void OnClick() {
    if (engine::GameObject* parent = mParentObj.Get()) engine::Destroy(parent);
  }
  void OnCloned(const engine::CloneMap& map) override { mParentObj.Remap(map); }

  engine::Ref<engine::GameObject> mParentObj;
};
