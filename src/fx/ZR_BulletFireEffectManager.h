#pragma once
// The pool of the cannons' muzzle-fire effects.

#include <string>

#include "core/ZR_Singleton.h"

namespace engine {
class GameObject;
}

class ZR_BulletFireEffectManager : public ZR_Singleton<ZR_BulletFireEffectManager> {
 public:
  // Takes the first pooled object of that name out of the pool; null when there is none.
  virtual engine::GameObject* GetGameObjObj(const std::string& /*name*/) { return nullptr; }
};
