/*
 * Files muzzle-fire objects under their own name, ignoring null or unnamed ones.
 */
#include "fx/ZR_BulletFireEffectManager.h"

#include "engine/GameObject.h"

void ZR_BulletFireEffectManager::Recycle(engine::GameObject* obj) {
  if (!obj || obj->GetName().empty()) return;
  mCachObjs.Put(obj->GetName(), obj);
}
