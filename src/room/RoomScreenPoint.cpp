/*
 * Carries a point between two cameras by way of the screen, with the fish variant merely supplying
 * the room's fish camera.
 */
#include "room/RoomScreenPoint.h"

#include "windows/WindowManager.h"
#include "engine/Camera.h"
#include "room/RoomPlayPhase.h"

namespace RoomScreenPoint {

engine::Vector3 ToWindowLayer(const engine::Camera* from, int layer, engine::Vector3 pos) {
  const engine::Camera* to = WindowManager::Instance().WndCamera(layer);
  if (!from || !to) return {pos.x, pos.y, 0};
  engine::Vector3 screen = from->WorldToScreenPoint(pos);
  // Depth seen by the first camera means nothing to the second, so it is dropped before projecting
  // back.
  screen.z = 0;
  engine::Vector3 world = to->ScreenToWorldPoint(screen);
  world.z = 0;
  return world;
}

engine::Vector3 FishToWindowLayer(int layer, engine::Vector3 pos) {
  return ToWindowLayer(RoomPlayPhase::Instance().FishCamera(), layer, pos);
}

}  // namespace RoomScreenPoint
