#pragma once
// An axis-aligned box in its object's local space that rays can hit. Its tag is the
// object's tag (GameObject::GetTag).

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class BoxCollider : public Cloneable<BoxCollider> {
 public:
  // The box's centre and size in its object's local space. They change only through the
  // setters, which tell the ray casts' broad phase (the collider epoch moves).
  Vector3 GetCenter() const { return mCenter; }
  Vector3 GetSize() const { return mSize; }
  void SetCenter(Vector3 center);
  void SetSize(Vector3 size);
  // A number that changes whenever the box's centre or size does (and differs between two
  // colliders), so that what the ray casts keep of a box can tell it is still current.
  std::uint64_t GetShapeStamp() const { return mShapeStamp; }

  const std::string& GetTag() const;
  Vector3 GetWorldCenter() const;
  // A sphere that holds the box in world space (its radius squared on the safe side), kept
  // while the box and its object's world transform stay as they are. Ray casts test it first.
  void GetWorldBounds(Vector3& centre, float& radiusSquared) const;

  ~BoxCollider() override;
  void OnEnable() override;
  void OnDisable() override;

  // Colliders that are enabled and active in the hierarchy now.
  static std::vector<BoxCollider*> Enabled();

 private:
  static std::uint64_t NextShapeStamp();

  Vector3 mCenter{0, 0, 0};
  Vector3 mSize{1, 1, 1};
  std::uint64_t mShapeStamp = NextShapeStamp();
  mutable std::uint64_t mBoundsVersion = 0;
  mutable std::uint64_t mBoundsOfShape = 0;
  mutable Vector3 mBoundsCentre;
  mutable float mBoundsRadius2 = 0;
};

}  // namespace engine
