#pragma once
// The pooled bullet objects and their fire and net effects.

#include <string>

#include "core/ZR_Singleton.h"

#include "engine/GameObject.h"

class ZR_BulletEffectManager : public ManagerBase<ZR_BulletEffectManager> {
 public:
  void Initialize() override {}
  // Takes the first pooled bullet of that name out of the pool; null when there is none.
  virtual engine::GameObject* GetGameObjObj(const std::string& /*name*/) { return nullptr; }
  // Takes a bullet model back under its cannon type's name. Without a pool it is destroyed.
  virtual void Recycle(const std::string& /*name*/, engine::GameObject* obj) {
    if (obj) engine::Destroy(obj);
  }
};
