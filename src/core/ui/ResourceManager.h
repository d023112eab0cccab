#pragma once
// Loads resource bundles from the local resource folder and caches their assets.

#include "core/ZR_Singleton.h"

class ResourceManager : public ManagerBase<ResourceManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}
};
