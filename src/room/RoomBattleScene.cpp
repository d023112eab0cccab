#include "room/RoomBattleScene.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"

namespace RoomBattleScene {

namespace {

engine::GameObject& RootWithCamera(engine::GameObject& battle, const char* name, bool orthographic,
                                   float depth) {
  engine::GameObject& root = engine::GameObject::Create(name, &battle);
  engine::Camera& camera = engine::GameObject::Create("Camera", &root).AddComponent<engine::Camera>();
  camera.mOrthographic = orthographic;
  camera.mDepth = depth;
  if (orthographic) camera.mOrthographicSize = static_cast<float>(engine::Camera::DESIGN_HEIGHT) / 2;
  return root;
}

}  // namespace

void Build() {
  engine::GameObject& battle = engine::GameObject::Create("RoomBattle");
  engine::GameObject::Create("FloorRoot", &battle);
  RootWithCamera(battle, "FishRoot", false, 1);
  RootWithCamera(battle, "BulletRoot", true, 2);
  RootWithCamera(battle, "SceneEffectRoot", true, 3);
  engine::GameObject& ui = RootWithCamera(battle, "SceneUIEffect", true, 5);
  engine::GameObject::Create("WarheadLockingPanel", &ui);
  engine::GameObject::Create("WarheadFirePanel", &ui);
  RootWithCamera(battle, "CannonRoot", true, 4);
}

void Register() { engine::SceneManager::RegisterScene(BaseRoom::BATTLE_SCENE, Build); }

}  // namespace RoomBattleScene
