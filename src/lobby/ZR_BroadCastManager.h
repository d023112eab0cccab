#pragma once
// The scrolling system and player broadcasts and their polling.

#include "core/ZR_Singleton.h"

class ZR_BroadCastManager : public ManagerBase<ZR_BroadCastManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}
  // Clears, marks started and makes both polls due at once.
  virtual void Start() {}
};
