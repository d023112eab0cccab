#pragma once
// For the ray casts only: the colliders that are enabled and active in the hierarchy now, as
// BoxCollider::Enabled gives them, written into the caller's list (cleared first) so that a
// caller asking for every ray keeps the list's room.

#include <vector>

namespace engine {

class BoxCollider;

namespace detail {
void EnabledColliders(std::vector<BoxCollider*>& out);
}  // namespace detail

}  // namespace engine
