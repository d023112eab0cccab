/*
 * Hands out fish models and their templates by template name. A removed model enters its name's
 * queue at the back and is reused from the front, and templates are loaded once, either ahead by
 * the coroutine that Start launches or on the first request. Clear empties both maps and raises
 * the generation that a running preload compares itself with.
 */
#include "room/fish/ZR_FishObjectPoolManager.h"

#include "foundation/GameEntry.h"
#include "tables/ZR_FishTypeCfg.h"
#include "tables/ZR_GroundFishTypeConfig.h"
#include "engine/Resources.h"
#include "fx/ZR_FishEnterEffectManager.h"
#include "room/RoomPlayPhase.h"

// Clear comes first: it raises the generation handed to Preload, and it also clears the entrance
// effects, which are started again at the end.
void ZR_FishObjectPoolManager::Start() {
  Clear();
  const int groundID = RoomPlayPhase::Instance().mGroundID;
  if (groundID <= 0) return;
  if (GameEntry* main = GameEntry::Instance()) main->StartInnerTask(Preload(groundID, mGeneration));
  ZR_FishEnterEffectManager::Instance().Start(groundID);
}

engine::Task ZR_FishObjectPoolManager::Preload(int groundID, std::uint64_t generation) {
  const auto* rows = ZR_GroundFishTypeConfigManager::Instance().GetCollection(groundID);
  if (!rows || rows->empty()) co_return;
  const std::uint16_t chair = RoomPlayPhase::Instance().mMyChairID;
  const bool invFlag = chair == 2 || chair == 3;
  for (const ZR_GroundFishTypeConfig* row : *rows) {
    const std::optional<std::string> name =
        ZR_FishTypeCfgManager::GetGroundFishTemplateName(row->FishType, invFlag, false);
    if (!name) continue;
    std::shared_ptr<engine::Asset> asset =
        co_await engine::Resources::LoadAsync(*name, engine::AssetType::LayoutTemplate);
    // The room or this manager may have gone during the wait. The instance is tested before
    // mGeneration, since that member cannot be read once this object is gone.
    if (!HasInstance() || &Instance() != this || generation != mGeneration) co_return;
    if (!mFishObjSourceDic.count(*name))
      mFishObjSourceDic.emplace(*name, std::static_pointer_cast<engine::LayoutTemplate>(asset));
  }
}

engine::GameObject* ZR_FishObjectPoolManager::GetFishObj(const std::string& name) {
  auto it = mFishObjDic.find(name);
  if (it == mFishObjDic.end()) return nullptr;
  auto& list = it->second;
  while (!list.empty()) {
    engine::GameObject* obj = list.front().Get();
    list.pop_front();
    if (obj && !obj->IsDestroyPending()) return obj;
  }
  return nullptr;
}

const engine::GameObject* ZR_FishObjectPoolManager::GetFishObjSource(const std::string& name) {
  auto it = mFishObjSourceDic.find(name);
  // A failed load is stored as null too, so a missing template costs one load attempt until the
  // next Clear.
  if (it == mFishObjSourceDic.end())
    it = mFishObjSourceDic.emplace(name, engine::Resources::Load<engine::LayoutTemplate>(name)).first;
  return it->second ? it->second->GetTemplate() : nullptr;
}

void ZR_FishObjectPoolManager::FishRecycle(const std::string& name, engine::GameObject* obj) {
  if (!obj) return;
  obj->SetActive(false);
  mFishObjDic[name].emplace_back(obj);
}

void ZR_FishObjectPoolManager::Clear() {
  for (auto& [name, list] : mFishObjDic)
    list.ForEach([](engine::Ref<engine::GameObject>& ref) {
      if (engine::GameObject* obj = ref.Get()) engine::DestroyImmediate(obj);
    });
  mFishObjDic.clear();
  mFishObjSourceDic.clear();
  ++mGeneration;
  ZR_FishEnterEffectManager::Instance().Clear();
}

// Counts queue entries, including those whose model has since been destroyed.
std::size_t ZR_FishObjectPoolManager::PooledCount(const std::string& name) const {
  auto it = mFishObjDic.find(name);
  return it == mFishObjDic.end() ? 0 : it->second.size();
}
