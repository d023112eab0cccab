#pragma once
// Rays and ray casts against the enabled box colliders of the world.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Math.h"

namespace engine {

class BoxCollider;
class GameObject;

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point;
  float distance = 0;
  GameObject* GetGameObject() const;
};

class Physics {
 public:
  static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();
  // The nearest enabled collider (active in the hierarchy) whose layer is in layerMask and
  // that the ray meets within maxDistance, whatever its tag; false when none.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
                      std::uint32_t layerMask = 0xFFFFFFFFu);
  // Every such collider, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                            std::uint32_t layerMask = 0xFFFFFFFFu);
  // Distance along the ray to the collider's box, when the ray meets it.
  static bool Intersect(const Ray& ray, const BoxCollider& box, float& distance);
};

}  // namespace engine
