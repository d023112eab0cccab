#pragma once
// The pooled bullet objects and their fire and net effects.

#include <string>

#include "core/ZR_Singleton.h"

namespace engine {
class GameObject;
}

class ZR_BulletEffectManager : public ManagerBase<ZR_BulletEffectManager> {
 public:
  void Initialize() override {}
  // Takes the first pooled bullet of that name out of the pool; null when there is none.
  virtual engine::GameObject* GetGameObjObj(const std::string& /*name*/) { return nullptr; }
};
