#pragma once
// For the ray casts only: the list of colliders whose OnEnable ran and OnDisable has not, read
// in place so that a ray cast, made for every bullet every frame, builds no list of its own.
// A handle in it may be dead (a torn-down world skips the callbacks): the reader skips it and
// then drops the dead ones.

#include <vector>

#include "engine/Object.h"

namespace engine {

class BoxCollider;

namespace detail {
std::vector<Ref<BoxCollider>>& LiveColliders();
void DropDeadColliders();
}  // namespace detail

}  // namespace engine
