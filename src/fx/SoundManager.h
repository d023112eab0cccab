#pragma once
// Music and sound sources, volumes and the clip caches.

#include "core/ZR_Singleton.h"

class SoundManager : public ManagerBase<SoundManager> {
 public:
  void Initialize() override {}
  void Update() override {}
};
