#pragma once
// An axis-aligned box in its object's local space that rays can hit. Its tag is the
// object's tag (GameObject::GetTag).

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class BoxCollider : public Cloneable<BoxCollider> {
 public:
  Vector3 mCenter{0, 0, 0};
  Vector3 mSize{1, 1, 1};

  const std::string& GetTag() const;
  Vector3 GetWorldCenter() const;

  void OnEnable() override;
  void OnDisable() override;

  // Colliders that are enabled and active in the hierarchy now.
  static std::vector<BoxCollider*> Enabled();
};

}  // namespace engine
