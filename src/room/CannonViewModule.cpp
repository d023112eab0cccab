/*
 * Builds a small stage far from the origin, with a holder node and an orthographic camera, and
 * stands one cannon model on it at a time. The constructor makes the nodes, RefreshCannon swaps
 * the model by ID, and CannonPlayFire uses the animator found during that swap. Clear drops the
 * model, animator and ID together but leaves the stage standing.
 */
#include "room/CannonViewModule.h"

#include <utility>

#include "tables/ZR_CannonTypeConfig.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

CannonViewModule::CannonViewModule(std::string roleViewRoot, float posX)
    : RoleViewRoot(std::move(roleViewRoot)) {
  if (!mRenderTexture)
    mRenderTexture = std::make_shared<engine::Texture>(RoleViewRoot, TEXTURE_SIZE, TEXTURE_SIZE);
  if (mViewRoot) return;
  engine::GameObject& root = engine::GameObject::Create(RoleViewRoot);
  engine::DontDestroyOnLoad(root);
  root.SetPosition({posX, 10000, 10000});
  root.SetLayer(0);
  mViewRoot = &root;

  engine::GameObject& place = engine::GameObject::Create(ShowPlaceName, &root);
  place.SetLocalPosition({0, -12, 0});
  place.SetLocalEulerAngles({0, 0, 90});
  place.SetLayer(0);
  mShowPlace = &place;

  engine::GameObject& cameraObj = engine::GameObject::Create(ShowCameraName, &root);
  cameraObj.SetLocalPosition({0, 0, 0});
  cameraObj.SetLocalEulerAngles({0, 0, 0});
  engine::Camera& camera = cameraObj.AddComponent<engine::Camera>();
  camera.mOrthographic = true;
  camera.mOrthographicSize = 20;
  camera.mNearClipPlane = -100;
  camera.mFarClipPlane = 100;
  // Only objects on this layer are drawn, so a model on another layer stays invisible here.
  camera.mCullingMask = 1u << LAYER_CANNON;
  mShowCamera = &camera;
}

void CannonViewModule::Show() {
  if (mViewRoot) mViewRoot->SetActive(true);
}

void CannonViewModule::Hide() {
  if (mViewRoot) mViewRoot->SetActive(false);
}

void CannonViewModule::RefreshCannon(int cannonId, const std::string&) {
  if (cannonId == mCannonId) return;
  Clear();
  // Stored before the lookup, so an ID without a model is not looked up again on each refresh.
  mCannonId = cannonId;
  engine::GameObject* model = ZR_CannonTypeConfigManager::GetUIShowObj(cannonId);
  if (!model) return;
  // The model's own scale is put back after the move under the holder.
  const engine::Vector3 scale = model->GetLocalScale();
  if (mShowPlace) model->SetParent(mShowPlace.Get(), false);
  model->SetLocalPosition({0, 0, 0});
  model->SetLocalEulerAngles({0, 0, 0});
  model->SetLocalScale(scale);
  mShowCannon = model;
  if (engine::GameObject* first = model->GetChild(0)) mCannonAnim = first->GetComponent<engine::Animator>();
}

void CannonViewModule::CannonPlayFire() {
  // Start time 0 restarts the shot even if one is still playing.
  if (mCannonAnim) mCannonAnim->Play("Fire", 0, 0);
}

void CannonViewModule::Clear() {
  if (mShowCannon) engine::Destroy(mShowCannon.Get());
  mShowCannon = nullptr;
  mCannonAnim = nullptr;
  // Lets the same ID be loaded again after a clear.
  mCannonId = -1;
}
