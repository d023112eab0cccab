#pragma once
// Points of the table's scene as points of the in-room windows: a world position seen by one of
// the room's cameras goes to the screen and comes back as a world position of a window layer's
// camera, on that layer's plane (z = 0). The coin bursts, the won-coins labels and the drop
// flights all start where the fish stands on screen through this one mapping.

#include "engine/Math.h"

namespace engine {
class Camera;
}

namespace RoomScreenPoint {

// The window layers the room's flights start on.
inline constexpr int HUD_LAYER = 1;
inline constexpr int TURNTABLE_LAYER = 2;
inline constexpr int ITEM_DROP_LAYER = 3;

// pos as seen by `from`, as a point of window layer `layer`. Without either camera (a table
// not loaded yet, a layer not made) the point keeps its x and y.
engine::Vector3 ToWindowLayer(const engine::Camera* from, int layer, engine::Vector3 pos);
// A fish position (the room's fish camera) as a point of window layer `layer`.
engine::Vector3 FishToWindowLayer(int layer, engine::Vector3 pos);

}  // namespace RoomScreenPoint
