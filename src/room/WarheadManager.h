#pragma once
// The warheads chosen and thrown in a room. Only the start-up, login-phase, fish-manager,
// kill and HUD calls are here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/CMD_S_Fire.h"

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
  // A confirmed warhead kill of any seat, and the tutorial's: the warhead flies to the fish and
  // the callback gets the list {record} when it lands.
  virtual void OnCMD_S_UseItemKillFish(const CMD_S_UseItemKillFish& /*record*/,
                                       GLOBAL::Callback /*callback*/) {}
  virtual void OnCMD_S_WarheadGuideKillFish(const CMD_S_WarheadGuideKillFish& /*record*/,
                                            GLOBAL::Callback /*callback*/) {}
  // Opens the targeting for a warhead item (101-104); guideFlag: the warhead guide's throw.
  virtual void Show(int /*itemType*/, bool /*guideFlag*/) {}
  // Closes and resets the targeting.
  virtual void Hide() {}
  // The warhead guide runs: the function bar ignores its panel buttons.
  bool mGuideFlag = false;
};
