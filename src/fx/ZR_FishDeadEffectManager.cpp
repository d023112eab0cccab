/*
 * Shows effects from two lists of reusable entries, one for dying fish and one for used skills.
 * Both show methods ask Entry for a free entry first and load the template only when there is
 * none; then they place the object, activate it and set its end time. Update hides what is due,
 * which makes the entry free again. The lists shrink only in Clear.
 */
#include "fx/ZR_FishDeadEffectManager.h"

#include "foundation/GLOBAL.h"
#include "tables/ZR_FishCfg.h"
#include "resources/ResourceManager.h"
#include "engine/AsciiCase.h"
#include "engine/Camera.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "fx/AutoDestroy.h"
#include "fx/EffectKinds.h"
#include "fx/SoundManager.h"
#include "room/RoomPlayPhase.h"

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = engine::AsciiLower(c);
  return s;
}

// The template's display time; the copy's own destroying is switched off, since the pool
// keeps the copy and hides it itself.
float TakeShowTime(engine::GameObject& copy) {
  float time = 0;
  bool found = false;
  for (AutoDestroy* a : copy.GetComponentsInChildren<AutoDestroy>(true)) {
    // Only the first AutoDestroy sets the time, but all of them are switched off. With none found
    // the time stays 0 and the effect is hidden at the next Update.
    if (!found) time = a->Time;
    found = true;
    a->mDestroyEnabled = false;
  }
  return time;
}

void EndDue(std::optional<std::vector<ZR_FishDeadEffectManager::DeadEffect>>& list, double now) {
  if (!list) return;
  for (auto& e : *list) {
    // An effect shown at 10.0 for 1.5 seconds is passed over until now reaches 11.5.
    if (e.mStatu != 1 || now < e.mStatuStartTime) continue;
    e.mStatu = 0;
    if (engine::GameObject* obj = e.mEffectObj.Get()) obj->SetActive(false);
  }
}

void DestroyAll(std::optional<std::vector<ZR_FishDeadEffectManager::DeadEffect>>& list) {
  if (!list) return;
  for (auto& e : *list) {
    e.mStatu = 0;
    if (engine::GameObject* obj = e.mEffectObj.Get()) engine::DestroyImmediate(obj);
  }
  list.reset();
}

}  // namespace

void ZR_FishDeadEffectManager::Initialize() {
  RegisterEffectKinds();
}

void ZR_FishDeadEffectManager::Update() {
  const double now = engine::Time::realtimeSinceStartup();
  EndDue(mDeadEffects, now);
  EndDue(mSkillUseEffects, now);
}

void ZR_FishDeadEffectManager::Clear() {
  DestroyAll(mDeadEffects);
  DestroyAll(mSkillUseEffects);
}

// The returned pointer points into the vector, so it holds only until the next push_back or until
// Clear drops the list.
ZR_FishDeadEffectManager::DeadEffect* ZR_FishDeadEffectManager::Entry(std::vector<DeadEffect>& list,
                                                                      const std::string& name,
                                                                      const engine::GameObject* source,
                                                                      engine::GameObject* parent) {
  // An entry whose object is gone keeps its name but is not handed out again.
  for (DeadEffect& e : list)
    if (e.mStatu == 0 && e.mEffectName == name && e.mEffectObj) return &e;
  // Without a source this is a pure search, which is how the callers try for a free entry before
  // loading.
  if (!source) return nullptr;
  engine::GameObject& copy = engine::Instantiate(*source, parent);
  DeadEffect e;
  e.mEffectName = name;
  e.mShowTime = TakeShowTime(copy);
  copy.SetLocalScale(source->GetLocalScale());
  copy.SetLocalRotation(engine::Quaternion::Identity());
  copy.SetActive(false);
  e.mEffectObj.Reset(&copy);
  list.push_back(std::move(e));
  return &list.back();
}

void ZR_FishDeadEffectManager::ShowDeadEffect(int fishID, const engine::Vector3& fishPos) {
  const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(fishID);
  if (!row) {
    GLOBAL::LogError("ZR_FishCfg Not Found! fishID:" + std::to_string(fishID));
    return;
  }
  // An empty name means the fish has no death effect, so nothing is logged.
  if (row->DeadEffect.empty()) return;
  RoomPlayPhase& room = RoomPlayPhase::Instance();
  std::string name = row->DeadEffect;
  // The ground PEARL_GROUND_ID has its own variant, a separate name and so separate entries.
  if (room.mGroundID == PEARL_GROUND_ID) name += "_zhenzhu";
  if (!mDeadEffects) mDeadEffects.emplace();
  // The template is looked up only when no free entry of the name is there.
  DeadEffect* entry = Entry(*mDeadEffects, name, nullptr, nullptr);
  if (!entry) {
    // Only the load uses the lower-case name; entries are kept and matched under the name as the
    // table spells it.
    auto asset = ResourceManager::Instance().Load<engine::LayoutTemplate>(Lower(name));
    const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
    if (!source) {
      GLOBAL::LogError(name + " Not Found!");
      return;
    }
    entry = Entry(*mDeadEffects, name, source, room.SceneUIEffectRoot());
  }
  engine::Vector3 pos = fishPos;
  engine::Camera* fishCamera = room.FishCamera();
  engine::Camera* uiCamera = room.SceneUIEffectCamera();
  // The point goes through the screen, so the effect seen by the UI camera lines up with the fish
  // seen by the other. If either camera is missing, fishPos is used as it is.
  if (fishCamera && uiCamera) {
    engine::Vector3 screen = fishCamera->WorldToScreenPoint(fishPos);
    screen.z = 0;
    pos = uiCamera->ScreenToWorldPoint(screen);
  }
  engine::GameObject* obj = entry->mEffectObj.Get();
  obj->SetPosition(pos);
  obj->SetActive(true);
  entry->mStatu = 1;
  entry->mStatuStartTime = engine::Time::realtimeSinceStartup() + entry->mShowTime;
}

const char* ZR_FishDeadEffectManager::SkillUseEffectName(int skillType) {
  switch (skillType) {
    case 1: return "SuoDingUseEffect1";
    case 2: return "BingDongUseEffect1";
    case 3: return "KuangBaoUseEffect1";
    default: return "JiaSuUseEffect1";
  }
}

int ZR_FishDeadEffectManager::SkillUseSoundType(int skillType) {
  return skillType >= 1 && skillType <= 3 ? skillType : 4;
}

void ZR_FishDeadEffectManager::ShowSkillUseEffect(std::uint32_t chair, int skillType, engine::GameObject* parent) {
  const std::string name = SkillUseEffectName(skillType);
  if (!mSkillUseEffects) mSkillUseEffects.emplace();
  DeadEffect* entry = Entry(*mSkillUseEffects, name, nullptr, nullptr);
  if (!entry) {
    const std::string path = SKILL_USE_EFFECT_FOLDER + name;
    auto asset = engine::Resources::Load<engine::LayoutTemplate>(path);
    const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
    if (!source) {
      GLOBAL::LogError(path + " Not Found!");
    } else {
      entry = Entry(*mSkillUseEffects, name, source, nullptr);
    }
  }
  // A reused object may still hang under another seat, so parent and local transform are set at
  // each showing.
  if (entry) {
    engine::GameObject* obj = entry->mEffectObj.Get();
    obj->SetParent(parent, false);
    obj->SetLocalPosition({0, 0, 0});
    obj->SetLocalScale({0, 0, 0});
    obj->SetLocalRotation(engine::Quaternion::Identity());
    obj->SetActive(true);
    entry->mStatu = 1;
    entry->mStatuStartTime = engine::Time::realtimeSinceStartup() + entry->mShowTime;
  }
  // Outside the block above: the player's own skill is heard even when its effect template is
  // missing.
  if (chair == RoomPlayPhase::Instance().mMyChairID) SoundManager::Instance().PlaySkillUseSound(SkillUseSoundType(skillType));
}
