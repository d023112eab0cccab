#include "room/RoomBattleScene.h"

#include <cmath>
#include <cstdint>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayerGiver.h"
#include "room/AbstractBaseRoom.h"
#include "room/WarheadManager.h"
#include "room/ZR_Bullet.h"
#include "widgets/UISprite.h"
#include "widgets/WindowLayers.h"

namespace RoomBattleScene {

namespace {

// The fish, the bullets, the nets and the cannons share one plane: the field box of the
// bullets (walls at x = +-MAX_WEIGHT, y = +-MAX_HEIGHT) fills the screen at the design size.
// The bullet, scene-effect and cannon cameras show it orthographically; the fish camera looks
// at it in perspective from FISH_CAMERA_DISTANCE, so a point (x, y, 0) of the fish plane lands
// on (x, y) of the bullet plane. The scene-UI camera shows design pixels for the panels.
constexpr float FIELD_HALF_HEIGHT = ZR_Bullet::MAX_HEIGHT;
constexpr float FISH_FIELD_OF_VIEW = 60;
const float FISH_CAMERA_DISTANCE = FIELD_HALF_HEIGHT / std::tan(FISH_FIELD_OF_VIEW * 0.5f * engine::kDeg2Rad);
// The seats' cannons stand in front of that plane (their anchors lie at z = -80 in the seat
// templates): the orthographic cameras, at z = 0, see from this far behind them.
constexpr float FIELD_NEAR_CLIP = -100;

enum class View { Fish, Field, Pixels };

// Each root is drawn by its own camera only: the root gives its layer to everything put under
// it and its camera draws that layer alone, so a fish is drawn once, by the fish camera, and
// the windows over the table stay to the window layers' own cameras. The cameras draw in the
// order of the roots, over the lowest window layer (the seats' HUD) and under the others.
// The cannon camera also draws the default layer: the seats, which stand at the scene's top
// level, and any other scene object put under no root, once, in the field's view.
engine::GameObject& RootWithCamera(engine::GameObject& battle, const char* name, View view, int layer,
                                   std::uint32_t alsoLayers = 0) {
  engine::GameObject& root = engine::GameObject::Create(name, &battle);
  root.SetLayer(layer);
  engine::SetGivesLayer(root, true);
  engine::GameObject& holder = engine::GameObject::Create("Camera", &root);
  engine::Camera& camera = holder.AddComponent<engine::Camera>();
  camera.mDepth = CameraDepth(layer);
  camera.mCullingMask = (1u << layer) | alsoLayers;
  switch (view) {
    case View::Fish:
      camera.mOrthographic = false;
      camera.mFieldOfView = FISH_FIELD_OF_VIEW;
      holder.SetLocalPosition({0, 0, -FISH_CAMERA_DISTANCE});
      break;
    case View::Field:
      camera.mOrthographic = true;
      camera.mOrthographicSize = FIELD_HALF_HEIGHT;
      camera.mNearClipPlane = FIELD_NEAR_CLIP;
      break;
    case View::Pixels:
      camera.mOrthographic = true;
      camera.mOrthographicSize = static_cast<float>(engine::Camera::DESIGN_HEIGHT) / 2;
      break;
  }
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
  others.AddComponent<engine::BoxCollider>().SetSize({80, 80, 0});
  widgets::UISprite& marker = others.AddComponent<widgets::UISprite>();
  marker.SetSpriteName("warhead_target");
  marker.SetWidth(80);
  marker.SetHeight(80);
  marker.SetDepth(1);

  engine::GameObject& fire = engine::GameObject::Create("WarheadFirePanel", &ui);
  fire.SetLocalPosition({0, -300, 0});
  engine::GameObject& warhead = engine::GameObject::Create("Init", &fire);
  warhead.AddComponent<engine::Animator>().AddState("Down",
                                                    static_cast<double>(WarheadManager::FALL_SECONDS));
  engine::GameObject& stretch = engine::GameObject::Create("lashenkongzhi", &warhead);
  engine::GameObject& turn = engine::GameObject::Create("jiaodukongzhi", &stretch);
  engine::GameObject::Create("Texture", &turn).AddComponent<widgets::UISprite>();
}

}  // namespace

void Build() {
  engine::GameObject& battle = engine::GameObject::Create("RoomBattle");
  engine::GameObject::Create("FloorRoot", &battle);
  RootWithCamera(battle, "FishRoot", View::Fish, FISH_LAYER);
  RootWithCamera(battle, "BulletRoot", View::Field, BULLET_LAYER);
  RootWithCamera(battle, "SceneEffectRoot", View::Field, SCENE_EFFECT_LAYER);
  engine::GameObject& ui = RootWithCamera(battle, "SceneUIEffect", View::Pixels, SCENE_UI_LAYER);
  BuildWarheadPanels(ui);
  RootWithCamera(battle, "CannonRoot", View::Field, CANNON_LAYER, 1u << 0);
}

float CameraDepth(int layer) {
  // Between the cameras of window layers 1 and 2 (depth = window layer).
  return static_cast<float>(widgets::WINDOW_LAYER_MIN) + 0.1f * static_cast<float>(layer - FISH_LAYER + 1);
}

void Register() { engine::SceneManager::RegisterScene(BaseRoom::BATTLE_SCENE, Build); }

}  // namespace RoomBattleScene
