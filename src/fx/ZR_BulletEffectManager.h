#pragma once
// The pool of bullet objects by cannon type text; it also starts, steps and clears the pools
// of the muzzle-fire and net effects.

#include <string>

#include "foundation/ZR_Singleton.h"
#include "fx/ZR_ObjectPool.h"

#include "engine/GameObject.h"

class ZR_BulletEffectManager : public ManagerBase<ZR_BulletEffectManager> {
 public:
  // An empty bullet map, then the fire and net pools; registers the recycle behaviours.
  void Initialize() override;
  // The fire and net pools' steps (which do nothing).
  void Update() override;
  // Destroys every pooled bullet at once and drops the map, then clears the fire and net pools.
  // Bullets in flight are not touched; they come back later into a fresh map.
  void Clear() override;
  // Takes the first pooled bullet of that name out of the pool (still inactive); null when
  // there is none.
  virtual engine::GameObject* GetGameObjObj(const std::string& name);
  // Deactivates obj where it is and appends it to the name's list; nothing for null.
  virtual void Recycle(const std::string& name, engine::GameObject* obj);

  ZR_ObjectPool mCachObjs;
};
