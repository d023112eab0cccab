#pragma once
// The pool of the cannons' net effects, by the object's own name (its cannon type text).

#include <string>

#include "foundation/ZR_Singleton.h"
#include "fx/ZR_ObjectPool.h"

namespace engine {
class GameObject;
}

class ZR_BulletNetEffectManager : public ManagerBase<ZR_BulletNetEffectManager> {
 public:
  // An empty map.
  void Initialize() override { mCachObjs.Make(); }
  // Destroys every pooled object at once and drops the map.
  void Clear() override { mCachObjs.Clear(); }
  // Takes the first pooled object of that name out of the pool; null when there is none.
  virtual engine::GameObject* GetGameObjObj(const std::string& name) { return mCachObjs.Take(name); }
  // Deactivates obj and appends it to the list of its own name; nothing for null or a
  // nameless object.
  virtual void Recycle(engine::GameObject* obj);

  ZR_ObjectPool mCachObjs;
};
