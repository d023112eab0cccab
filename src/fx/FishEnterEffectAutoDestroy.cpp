/*
 * Runs the timed show and hide of one entrance effect. Show switches on the parts, the animator
 * and the object and sets an end time; Update compares the clock with it and calls HideShow once,
 * which clears mShowFlag and asks the effect manager to check for the end. The registered kind
 * fills the fields from a template, keeping the part paths as text until the first show.
 */
#include "fx/FishEnterEffectAutoDestroy.h"

#include "engine/Time.h"
#include "fx/ZR_FishEnterEffectManager.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

// The paths are cleared after one pass, so a later call cannot add the same parts twice. A path
// that finds no node is dropped without an error.
void FishEnterEffectAutoDestroy::ResolveShowObjs() {
  if (mShowObjPaths.empty()) return;
  for (const std::string& path : mShowObjPaths)
    if (engine::GameObject* go = widgets::ResolveNodePath(GetGameObject(), path)) ShowObjs.emplace_back(go);
  mShowObjPaths.clear();
}

void FishEnterEffectAutoDestroy::Show() {
  ResolveShowObjs();
  mShowFlag = true;
  // With Time 2.5, a show at clock 10 ends at the first update at or after 12.5. Showing again
  // while it runs starts the time over.
  mEndTime = engine::Time::time() + Time;
  for (auto& ref : ShowObjs)
    if (engine::GameObject* go = ref.Get()) go->SetActive(true);
  if (engine::Animator* ani = RootAnimator.Get()) ani->SetEnabled(true);
  GetGameObject().SetActive(true);
}

void FishEnterEffectAutoDestroy::Hide() {
  if (engine::Animator* ani = RootAnimator.Get()) ani->SetEnabled(false);
  mShowFlag = false;
  GetGameObject().SetActive(false);
}

void FishEnterEffectAutoDestroy::HideShow() {
  if (MusicAudioSource) {
    ResolveShowObjs();
    if (engine::Animator* ani = RootAnimator.Get()) ani->SetEnabled(false);
    // Must be cleared on this branch too: the object stays active, so a flag left true would run
    // HideShow again on every update.
    mShowFlag = false;
    for (auto& ref : ShowObjs)
      if (engine::GameObject* go = ref.Get()) go->SetActive(false);
  } else {
    Hide();
  }
  ZR_FishEnterEffectManager::Instance().CheckShowEndFlag();
}

void FishEnterEffectAutoDestroy::Update() {
  if (mShowFlag && engine::Time::time() >= mEndTime) HideShow();
}

// Points the copy's references at its own nodes. ShowObjs needs it only when the source had
// already resolved its paths.
void FishEnterEffectAutoDestroy::OnCloned(const engine::CloneMap& map) {
  MusicAudioSource.Remap(map);
  SoundAudioSource.Remap(map);
  RootAnimator.Remap(map);
  for (auto& ref : ShowObjs) ref.Remap(map);
}

void FishEnterEffectAutoDestroy::RegisterKind() {
  if (widgets::FindComponentKind("FishEnterEffectAutoDestroy")) return;
  widgets::RegisterComponentKind("FishEnterEffectAutoDestroy", [](engine::GameObject& node,
                                                                  const nlohmann::json& props, std::string& error) {
    // The references resolve once the whole tree is loaded, so the component is added first.
    auto& c = node.AddComponent<FishEnterEffectAutoDestroy>();
    widgets::TemplateProps p(node, props, error);
    p.Float("Time", c.Time, 0).Int("FishID", c.FishID).Bool("IsBig", c.IsBig);
    p.Ref("MusicAudioSource", c.MusicAudioSource).Ref("SoundAudioSource", c.SoundAudioSource);
    p.Ref("RootAnimator", c.RootAnimator);
    if (const nlohmann::json* objs = p.Json("ShowObjs")) {
      if (!objs->is_array()) {
        p.Fail("ShowObjs", "expected a list of paths");
      } else {
        for (const auto& path : *objs) {
          if (!path.is_string()) {
            p.Fail("ShowObjs", "expected a list of paths");
            break;
          }
          // Paths read before a bad entry stay in the list; the failure is reported through p.
          c.mShowObjPaths.push_back(path.get<std::string>());
        }
      }
    }
    return p.Finish();
  });
}
