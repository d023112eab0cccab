#pragma once
// The warheads chosen and thrown in a room. Only the start-up, login-phase and fish-manager
// calls are here so far.

#include "core/ZR_Singleton.h"

class ZR_Fish;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class WarheadManager : public ManagerBase<WarheadManager> {
 public:
  // A new fish appeared: while targeting, a reward fish gets a marker.
  virtual void FishAdd(ZR_Fish* /*fish*/) {}
  // True while the player aims a warhead: the own seat does not fire.
  virtual bool IsAiming() const { return false; }
  // The room's targeting panel, cameras and fire panel, once the battle scene is bound.
  virtual void Init(engine::GameObject* /*lockingPanel*/, engine::Camera* /*sceneUIEffectCamera*/,
                    engine::Camera* /*fishCamera*/, engine::GameObject* /*firePanel*/) {}
};
