/*
 * Hands a net to mCachObjs, keyed by the object's current name.
 */
#include "fx/ZR_BulletNetEffectManager.h"

#include "engine/GameObject.h"

void ZR_BulletNetEffectManager::Recycle(engine::GameObject* obj) {
  if (!obj || obj->GetName().empty()) return;
  mCachObjs.Put(obj->GetName(), obj);
}
