#pragma once
// The interim effect between game stages: the wave that sweeps the remaining fish off the
// table. While it shows, the room refuses firing, the bullets drop their locks and hit no fish,
// and the fish escape once the wave's front reaches them.

#include <cstdint>

#include "foundation/ZR_Singleton.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class InterimManager : public ManagerBase<InterimManager> {
 public:
  static constexpr const char* FOLDER = "OldEffects/Ef_GuoChang/";
  static constexpr const char* WAVE_RIGHT_TO_LEFT = "Ef_hailan_Right2Left";
  static constexpr const char* WAVE_LEFT_TO_RIGHT = "Ef_hailan_Left2Right";
  static constexpr const char* SOUND_TEMPLATE = "OldEffects/Ef_GuoChang/ShoalGoing";

  // Clears, then keeps both cameras and the own chair of the room phase.
  virtual void Init(engine::Camera* sceneUIEffectCamera, engine::Camera* fishCamera);
  // Starts the wave (an earlier wave still showing is destroyed first).
  virtual void Show();
  virtual void Hide() { Clear(); }
  // Follows the wave's front on the screen.
  void Update() override;
  // Destroys the wave; the flag goes off.
  void Clear() override;

  // True while the stage-change wave shows.
  bool mIsShow = false;
  engine::Ref<engine::Camera> mSceneUIEffectCamera;
  engine::Ref<engine::Camera> mFishCamera;
  std::uint16_t mMyChairID = 0;
  engine::Ref<engine::GameObject> mEffectTran;
  engine::Ref<engine::GameObject> mEffectFontTran;
  // Screen position of the wave's front in the scene-UI effect camera's view (its x is read).
  engine::Vector3 mEffectFontScreenPos;

 private:
  void TakeFrontPos();
};
