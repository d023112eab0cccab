#include "room/RoomBattleScene.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"
#include "room/WarheadManager.h"
#include "widgets/UISprite.h"
#include "widgets/WindowLayers.h"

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

// The warhead targeting panel: its background sound, the launchers of the left and right side
// and the first target marker; and the flight panel with the first warhead, whose icon sits on
// "lashenkongzhi/jiaodukongzhi/Texture" and whose fall is the animation "Down". Touches reach
// only the window layers: the marker lies on the lowest one, above the seat's fire box there.
void BuildWarheadPanels(engine::GameObject& ui) {
  engine::GameObject& locking = engine::GameObject::Create("WarheadLockingPanel", &ui);
  engine::GameObject::Create("sound_bg", &locking).AddComponent<engine::AudioSource>();
  engine::GameObject::Create("Cannon1", &locking).SetLocalPosition({-500, -300, 0});
  engine::GameObject::Create("Cannon2", &locking).SetLocalPosition({500, -300, 0});
  engine::GameObject& others = engine::GameObject::Create("Others", &locking);
  others.SetLayer(widgets::EngineLayerOf(widgets::WINDOW_LAYER_MIN));
  others.AddComponent<engine::BoxCollider>().mSize = {80, 80, 0};
  widgets::UISprite& marker = others.AddComponent<widgets::UISprite>();
  marker.SetSpriteName("warhead_target");
  marker.SetWidth(80);
  marker.SetHeight(80);
  marker.SetDepth(1);

  engine::GameObject& fire = engine::GameObject::Create("WarheadFirePanel", &ui);
  fire.SetLocalPosition({0, -300, 0});
  engine::GameObject& warhead = engine::GameObject::Create("Init", &fire);
  warhead.AddComponent<engine::Animator>().AddState(
      "Down", static_cast<double>(WarheadManager::FALL_SECONDS));
  engine::GameObject& stretch = engine::GameObject::Create("lashenkongzhi", &warhead);
  engine::GameObject& turn = engine::GameObject::Create("jiaodukongzhi", &stretch);
  engine::GameObject::Create("Texture", &turn).AddComponent<widgets::UISprite>();
}

}  // namespace

void Build() {
  engine::GameObject& battle = engine::GameObject::Create("RoomBattle");
  engine::GameObject::Create("FloorRoot", &battle);
  RootWithCamera(battle, "FishRoot", false, 1);
  RootWithCamera(battle, "BulletRoot", true, 2);
  RootWithCamera(battle, "SceneEffectRoot", true, 3);
  engine::GameObject& ui = RootWithCamera(battle, "SceneUIEffect", true, 5);
  BuildWarheadPanels(ui);
  RootWithCamera(battle, "CannonRoot", true, 4);
}

void Register() { engine::SceneManager::RegisterScene(BaseRoom::BATTLE_SCENE, Build); }

}  // namespace RoomBattleScene
