#pragma once
// The pool of the cannons' net effects.

#include <string>

#include "core/ZR_Singleton.h"

namespace engine {
class GameObject;
}

class ZR_BulletNetEffectManager : public ZR_Singleton<ZR_BulletNetEffectManager> {
 public:
  // Takes the first pooled object of that name out of the pool; null when there is none.
  virtual engine::GameObject* GetGameObjObj(const std::string& /*name*/) { return nullptr; }
};
