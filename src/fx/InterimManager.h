#pragma once
// The interim effects between game stages: the stage-change wave. Only what the start-up, the
// login phase and the fish read is here so far.

#include "core/ZR_Singleton.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

class InterimManager : public ManagerBase<InterimManager> {
 public:
  // The room's cameras, once the battle scene is bound.
  virtual void Init(engine::Camera* /*sceneUIEffectCamera*/, engine::Camera* /*fishCamera*/) {}
  // The stage-change wave comes into view; it goes again.
  virtual void Show() { mIsShow = true; }
  virtual void Hide() { mIsShow = false; }
  // True while the stage-change wave shows.
  bool mIsShow = false;
  // Screen position of the wave's front (its x is read), refreshed every frame while it shows.
  engine::Vector3 mEffectFontScreenPos;
};
