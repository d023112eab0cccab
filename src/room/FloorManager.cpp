/*
 * Turns a ground number into a floor number, loads the matching layout and places an instance
 * under the room's floor node. Init has to supply that node before Show is called, and Clear
 * destroys it together with the floor.
 */
#include "room/FloorManager.h"

#include <string>

#include "foundation/GLOBAL.h"
#include "resources/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "lobby/BackgroundWnd.h"

void FloorManager::Init(engine::GameObject* floorRoot) {
  // Clear comes before the assignment, because it destroys whatever node mFloorRoot holds.
  Clear();
  mFloorRoot = floorRoot;
}

void FloorManager::Show(int curFloor, int, bool, bool) {
  int floor = curFloor;
  if (GLOBAL::IsMatchGround(floor)) floor = 4;
  // Ground 150 has become 4 by now, while 0 or 1 gives 1. The result is at least 1, so it cannot
  // equal the -1 left by Clear and the next Show gets past the check below.
  if (floor < 2) floor = 1;
  if (floor == mCurFloor) return;
  const std::string name = "floor" + std::to_string(floor);
  auto asset = ResourceManager::Instance().Load<engine::LayoutTemplate>(name);
  const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
  if (!source) {
    GLOBAL::LogError(name + " Not Found!");
    return;
  }
  engine::GameObject& obj = engine::Instantiate(*source, mFloorRoot.Get(), false);
  obj.SetPosition({0, 0, 0});
  obj.SetLocalScale(BackgroundWnd::mWndScale);
  mFloorObj = &obj;
  // Recorded only once the model exists, so a failed load leaves the old number.
  mCurFloor = floor;
}

void FloorManager::Clear() {
  if (mFloorRoot) engine::Destroy(mFloorRoot.Get());
  if (mFloorObj) engine::Destroy(mFloorObj.Get());
  mFloorRoot = nullptr;
  mFloorObj = nullptr;
  mCurFloor = -1;
}
