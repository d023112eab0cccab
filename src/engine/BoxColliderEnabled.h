#pragma once
// For the ray casts only: the list of colliders whose OnEnable ran and OnDisable has not, read
// in place so that a ray cast, made for every bullet every frame, builds no list of its own.
// A handle in it may be dead (a torn-down world skips the callbacks): the reader skips it and
// then drops the dead ones.
//
// The ray casts keep a tree of what they test (which colliders count, their layers and world
// boxes; ColliderTree.h) while the collider epoch stays the same. The epoch moves whenever any
// of that may have changed: a collider enabled, disabled, destroyed or freed, its box's centre
// or size set, an object with a live collider moved (or anything above it), an object switched
// on or off, a layer set.

#include <cstdint>
#include <vector>

#include "engine/Object.h"

namespace engine {

class BoxCollider;

namespace detail {
std::vector<Ref<BoxCollider>>& LiveColliders();
void DropDeadColliders();
// Moves the collider epoch on.
void TouchColliders();
std::uint64_t ColliderEpoch();
}  // namespace detail

}  // namespace engine
