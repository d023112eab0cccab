/*
 * Sets the volume of the listed audio sources at each activation; the subclass changes only which
 * volume that is. Template paths are stored by the reader and turned into references in the first
 * OnEnable.
 */
#include "fx/ZR_MusicMatch.h"

#include "engine/GameObject.h"
#include "fx/SoundManager.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

void ZR_MusicMatch::OnEnable() {
  for (const std::string& path : mAudioSourcePaths)
    if (engine::GameObject* go = widgets::ResolveNodePath(GetGameObject(), path))
      if (engine::AudioSource* s = go->GetComponent<engine::AudioSource>()) mAudioSources.emplace_back(s);
  // Cleared so that the next activation does not append the same sources again; a path that found
  // nothing is dropped too.
  mAudioSourcePaths.clear();
  const float volume = Volume();
  for (auto& ref : mAudioSources)
    if (engine::AudioSource* s = ref.Get()) s->SetVolume(volume);
}

void ZR_MusicMatch::OnCloned(const engine::CloneMap& map) {
  // References already resolved are moved to the clone's own sources; otherwise the clone would
  // set the volume of the original's.
  for (auto& ref : mAudioSources) ref.Remap(map);
}

float ZR_MusicMatch::Volume() const { return SoundManager::Instance().mMusicVolume; }

float ZR_SoundMatch::Volume() const { return SoundManager::Instance().mSoundVolume; }

namespace {

template <class T>
widgets::ComponentReader Reader() {
  return [](engine::GameObject& node, const nlohmann::json& props, std::string& error) {
    T c;
    widgets::TemplateProps p(node, props, error);
    if (const nlohmann::json* list = p.Json("mAudioSources")) {
      bool ok = list->is_array();
      for (std::size_t i = 0; ok && i < list->size(); ++i) {
        // The first entry that is not a string ends the loop and reports the whole list as wrong.
        ok = (*list)[i].is_string();
        if (ok) c.mAudioSourcePaths.push_back((*list)[i].template get<std::string>());
      }
      if (!ok) p.Fail("mAudioSources", "expected a list of paths");
    }
    if (!p.Finish()) return false;
    node.AddComponentCopy(c);
    return true;
  };
}

}  // namespace

void ZR_MusicMatch::RegisterKind() {
  if (!widgets::FindComponentKind("ZR_MusicMatch")) widgets::RegisterComponentKind("ZR_MusicMatch", Reader<ZR_MusicMatch>());
}

void ZR_SoundMatch::RegisterKind() {
  if (!widgets::FindComponentKind("ZR_SoundMatch")) widgets::RegisterComponentKind("ZR_SoundMatch", Reader<ZR_SoundMatch>());
}
