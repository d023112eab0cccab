#pragma once
// The laser-gun drill effects: the drill flying to a seat and launched from it, the laser's hit
// sparks, the waiting bomb that follows the stopped laser, and its explosion.

#include <cstdint>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "engine/Math.h"

class DrillEffectManager : public ManagerBase<DrillEffectManager> {
 public:
  void Initialize() override {}

  // The drill flies from startPos (cannon camera world) to the chair's cannon; the callback gets
  // an empty list on arrival.
  virtual void Show(std::uint16_t chair, std::uint16_t myChair, engine::Vector3 startPos,
                    GLOBAL::Callback callback) {
    (void)chair;
    (void)myChair;
    (void)startPos;
    (void)callback;
  }
  // The drill's launch at the chair; the callback gets an empty list when it has finished.
  virtual void Fire(std::uint16_t chair, GLOBAL::Callback callback) {
    (void)chair;
    (void)callback;
  }
  // The laser's hit sparks at a bullet-camera position and rotation (degrees).
  virtual void ShowHitEffect(engine::Vector3 pos, engine::Vector3 angles) {
    (void)pos;
    (void)angles;
  }
  // The waiting bomb of a chair: started, moved with the laser, finished.
  virtual void ShowWaitingBombEffect(std::uint16_t chair, engine::Vector3 pos, engine::Vector3 angles) {
    (void)chair;
    (void)pos;
    (void)angles;
  }
  virtual void UpdateWaitingBombEffect(std::uint16_t chair, engine::Vector3 pos, engine::Vector3 angles) {
    (void)chair;
    (void)pos;
    (void)angles;
  }
  virtual void FinishedWaitingBombEffect(std::uint16_t chair) { (void)chair; }
  // The laser's explosion at a bullet-camera position.
  virtual void ShowDrillBombEffect(engine::Vector3 pos) { (void)pos; }
  // The chair's drill effects go without their callbacks (the seat is left).
  virtual void ClearForPlayerExit(std::uint16_t chair) { (void)chair; }
};
