/*
 * Keeps one hidden entrance effect for each fish id of the ground and plays it on request. Start
 * clears the old set and loads the new one, through a task when a GameEntry exists.
 * PlayFishEnterEffect pauses the background music if the effect brings its own, and FishDisapear
 * hides the effect and lets that music go on. The volume and pause methods reach active effects
 * only, through ForActive; the skip panel follows mShowFlag and IsBig.
 */
#include "fx/ZR_FishEnterEffectManager.h"

#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishEnterEffectConfig.h"
#include "resources/ResourceManager.h"
#include "engine/LayoutTemplate.h"
#include "fx/SoundManager.h"
#include "roomui/GroundBaseFunctionWnd.h"

void ZR_FishEnterEffectManager::Start(int groundID) {
  Clear();
  if (GameEntry* main = GameEntry::Instance()) {
    // Clear has just raised mGeneration, so the task carries the number of this very load.
    main->StartInnerTask(LoadTask(groundID, mGeneration));
    return;
  }
  LoadEffects(groundID);
}

engine::Task ZR_FishEnterEffectManager::LoadTask(int groundID, std::uint64_t generation) {
  // The instance test comes first, so mGeneration is read only if this manager is still the live
  // one. If Start runs twice before the first task does, that task carries 1 while the member is
  // already 2, and it loads nothing.
  if (HasInstance() && &Instance() == this && generation == mGeneration) LoadEffects(groundID);
  co_return;
}

void ZR_FishEnterEffectManager::LoadEffects(int groundID) {
  const auto* rows = ZR_FishEnterEffectConfigManager::Instance().GetCollection(groundID);
  if (!rows) return;
  for (const ZR_FishEnterEffectConfig* row : *rows) {
    auto asset = ResourceManager::Instance().Load<engine::LayoutTemplate>(row->EnterEffectPrefabName);
    const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
    if (!source) {
      GLOBAL::LogError(row->EnterEffectPrefabName + " Not Found!");
      continue;
    }
    engine::GameObject& copy = engine::Instantiate(*source);
    copy.SetActive(false);
    copy.SetName(row->EnterEffectPrefabName);
    FishEnterEffectAutoDestroy* effect = copy.GetComponent<FishEnterEffectAutoDestroy>();
    // The copy already exists when it turns out to lack the component or to repeat a fish id, so
    // it must be destroyed, not just skipped.
    if (!effect || Find(effect->FishID)) {
      engine::DestroyImmediate(&copy);
      continue;
    }
    effect->Hide();
    mFishEnterEffectAutoDestroys[effect->FishID].Reset(effect);
  }
}

void ZR_FishEnterEffectManager::Clear() {
  ++mGeneration;
  for (auto& [id, ref] : mFishEnterEffectAutoDestroys)
    if (FishEnterEffectAutoDestroy* effect = ref.Get()) engine::DestroyImmediate(effect->GetGameObjectPtr());
  mFishEnterEffectAutoDestroys.clear();
}

FishEnterEffectAutoDestroy* ZR_FishEnterEffectManager::Find(int fishID) const {
  auto it = mFishEnterEffectAutoDestroys.find(fishID);
  return it == mFishEnterEffectAutoDestroys.end() ? nullptr : it->second.Get();
}

bool ZR_FishEnterEffectManager::PlayFishEnterEffect(int fishID) {
  const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(fishID);
  if (!row) {
    GLOBAL::LogError("ZR_FishCfg Not Found!fishID:" + std::to_string(fishID));
    return false;
  }
  // A loaded effect is not enough: the fish's row must also name one.
  FishEnterEffectAutoDestroy* effect = row->EnterEffect.empty() ? nullptr : Find(row->FishID);
  if (!effect) return false;
  SoundManager& sound = SoundManager::Instance();
  engine::AudioSource* music = effect->MusicAudioSource.Get();
  if (music) {
    sound.PauseBGM();
    // Volumes are set at each showing, because changes made while the effect was inactive did not
    // reach it.
    music->SetVolume(sound.mMusicVolume);
  }
  if (engine::AudioSource* s = effect->SoundAudioSource.Get()) s->SetVolume(sound.mSoundVolume);
  // An effect already active is not started again, yet the call still counts as shown.
  if (!effect->GetGameObject().GetActiveSelf()) effect->Show();
  // Paused once the object is active: a source that starts with its object would otherwise
  // play over the mysterious-box window.
  if (music && SoundManager::BgMusicPauseFlag()) music->Pause();
  if (effect->IsBig) GroundBaseFunctionWnd::Instance().BossEnterEffectPanelShow();
  return true;
}

void ZR_FishEnterEffectManager::FishDisapear(int fishID) {
  FishEnterEffectAutoDestroy* effect = Find(fishID);
  if (!effect) return;
  effect->Hide();
  // Only an effect with its own music paused the background music, so only such a one resumes it.
  if (effect->MusicAudioSource) SoundManager::Instance().UnPauseBGM();
  CheckShowEndFlag();
}

void ZR_FishEnterEffectManager::HideAllEffects() {
  for (auto& [id, ref] : mFishEnterEffectAutoDestroys)
    if (FishEnterEffectAutoDestroy* effect = ref.Get(); effect && effect->mShowFlag) effect->HideShow();
}

void ZR_FishEnterEffectManager::CheckShowEndFlag() {
  for (auto& [id, ref] : mFishEnterEffectAutoDestroys) {
    FishEnterEffectAutoDestroy* effect = ref.Get();
    // One big effect still showing is enough to keep the panel; the reset is reached only when the
    // loop finds none.
    if (effect && effect->mShowFlag && effect->IsBig) {
      GroundBaseFunctionWnd::Instance().BossEnterEffectPanelShow();
      return;
    }
  }
  GroundBaseFunctionWnd::Instance().BossEnterEffectPanelReset();
}

namespace {

// Calls f with the music (or sound) source of every effect whose object is active.
template <class F>
void ForActive(const std::map<int, engine::Ref<FishEnterEffectAutoDestroy>>& effects, bool music, F f) {
  for (auto& [id, ref] : effects) {
    FishEnterEffectAutoDestroy* effect = ref.Get();
    if (!effect || !effect->GetGameObject().GetActiveSelf()) continue;
    if (engine::AudioSource* s = (music ? effect->MusicAudioSource : effect->SoundAudioSource).Get()) f(*s);
  }
}

}  // namespace

bool ZR_FishEnterEffectManager::IsBossing() {
  bool bossing = false;
  ForActive(mFishEnterEffectAutoDestroys, true, [&](engine::AudioSource&) { bossing = true; });
  return bossing;
}

void ZR_FishEnterEffectManager::PauseBgMusic() {
  ForActive(mFishEnterEffectAutoDestroys, true, [](engine::AudioSource& s) { s.Pause(); });
}

void ZR_FishEnterEffectManager::UnPauseBgMusic() {
  ForActive(mFishEnterEffectAutoDestroys, true, [](engine::AudioSource& s) { s.UnPause(); });
}

void ZR_FishEnterEffectManager::SetMusicVolume(float volume) {
  ForActive(mFishEnterEffectAutoDestroys, true, [volume](engine::AudioSource& s) { s.SetVolume(volume); });
}

void ZR_FishEnterEffectManager::SetSoundVolume(float volume) {
  ForActive(mFishEnterEffectAutoDestroys, false, [volume](engine::AudioSource& s) { s.SetVolume(volume); });
}
