#pragma once
// The offline tutorial.

#include "foundation/ZR_Singleton.h"

class NoviceGuideManager : public ManagerBase<NoviceGuideManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}
  // Starts the offline tutorial room.
  virtual void Start() {}
  // The guide's own fire step (the lock skill on the novice ground).
  virtual void Fire(bool /*resetAngle*/) {}
};
