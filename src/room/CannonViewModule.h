#pragma once
// A live preview of one cannon model for lobby windows: the model stands under its own root,
// far from the table, and a camera that sees only the cannon layer renders it into a square
// texture the window shows.

#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
}  // namespace engine

class CannonViewModule {
 public:
  static constexpr const char* ShowPlaceName = "CannonViewShowPlayer";
  static constexpr const char* ShowCameraName = "CannonViewShowCamera";
  static constexpr int TEXTURE_SIZE = 512;
  static constexpr int TEXTURE_DEPTH_BITS = 16;
  // The layer the preview camera renders.
  static constexpr int LAYER_CANNON = 9;

  explicit CannonViewModule(std::string roleViewRoot = "CannonViewRoot", float posX = 10000);
  virtual ~CannonViewModule() = default;

  virtual void Show();
  virtual void Hide();
  std::shared_ptr<engine::Texture> GetTexture() const { return mRenderTexture; }
  // Shows the cannon type; the one already shown is kept (modeName is not used).
  virtual void RefreshCannon(int cannonId, const std::string& modeName);
  virtual void CannonPlayFire();
  virtual void Clear();

  std::string RoleViewRoot;
  std::shared_ptr<engine::Texture> mRenderTexture;
  engine::Ref<engine::GameObject> mViewRoot;
  engine::Ref<engine::GameObject> mShowPlace;
  engine::Ref<engine::Camera> mShowCamera;
  engine::Ref<engine::GameObject> mShowCannon;
  engine::Ref<engine::Animator> mCannonAnim;
  int mCannonId = -1;
};
