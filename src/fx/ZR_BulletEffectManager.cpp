/*
 * Lends out bullets by name and takes them back, and passes start, step and clear on to the fire
 * and net managers, so the owner drives only this one.
 */
#include "fx/ZR_BulletEffectManager.h"

#include "fx/EffectKinds.h"
#include "fx/ZR_BulletFireEffectManager.h"
#include "fx/ZR_BulletNetEffectManager.h"

void ZR_BulletEffectManager::Initialize() {
  RegisterEffectKinds();
  mCachObjs.Make();
  ZR_BulletFireEffectManager::Instance().Initialize();
  ZR_BulletNetEffectManager::Instance().Initialize();
}

void ZR_BulletEffectManager::Update() {
  ZR_BulletFireEffectManager::Instance().Update();
  ZR_BulletNetEffectManager::Instance().Update();
}

void ZR_BulletEffectManager::Clear() {
  mCachObjs.Clear();
  ZR_BulletFireEffectManager::Instance().Clear();
  ZR_BulletNetEffectManager::Instance().Clear();
}

engine::GameObject* ZR_BulletEffectManager::GetGameObjObj(const std::string& name) { return mCachObjs.Take(name); }

// The caller's name is the key, not the object's own, so it must match the name later asked for.
void ZR_BulletEffectManager::Recycle(const std::string& name, engine::GameObject* obj) { mCachObjs.Put(name, obj); }
