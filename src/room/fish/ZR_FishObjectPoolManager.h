#pragma once
// The pool of fish model objects, by model path.

#include <string>

#include "core/ZR_Singleton.h"

namespace engine {
class GameObject;
}

class ZR_FishObjectPoolManager : public ZR_Singleton<ZR_FishObjectPoolManager> {
 public:
  // Takes the first idle model of that name off the pool; null when there is none.
  virtual engine::GameObject* GetFishObj(const std::string& /*name*/) { return nullptr; }
  // The template of that name among the built-in resources; null when there is none.
  virtual const engine::GameObject* GetFishObjSource(const std::string& /*name*/) { return nullptr; }
};
