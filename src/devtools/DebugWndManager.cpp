/*
 * Adds the component on first request and keeps a reference to it, which a registry reset empties.
 */
#include "devtools/DebugWndManager.h"

#include "foundation/GameEntry.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Registry.h"

namespace {
engine::Ref<DebugWndManager> ms_instance;
[[maybe_unused]] const bool kDebugWndReset =
    (engine::Registry::AddReset("DebugWndManager", [] { ms_instance.Reset(); }), true);
}  // namespace

DebugWndManager* DebugWndManager::Instance() {
  if (!ms_instance.Get()) {
    GameEntry* main = GameEntry::Instance();
    // Nothing is stored here, so a later call tries again.
    if (!main) return nullptr;
    ms_instance.Reset(&main->GetGameObject().AddComponent<DebugWndManager>());
  }
  return ms_instance.Get();
}
