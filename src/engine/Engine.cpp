#include "engine/Engine.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace detail {
World& GetWorld() {
  static World world;
  return world;
}
}  // namespace detail

using detail::GetWorld;

bool Engine::InFrame() { return GetWorld().inFrame; }
bool Engine::TearingDown() { return GetWorld().tearingDown; }

void Engine::Tick(double dt) {
  auto& w = GetWorld();
  if (w.inFrame) return;  // a frame never runs inside another
  w.inFrame = true;
  Time::Advance(dt);
  // Pumps may add or remove pumps; run those present when the step began.
  std::vector<int> ids;
  ids.reserve(w.pumps.size());
  for (auto& p : w.pumps) ids.push_back(p.id);
  for (int id : ids) {
    auto it = std::find_if(w.pumps.begin(), w.pumps.end(), [&](auto& p) { return p.id == id; });
    if (it == w.pumps.end()) continue;
    auto fn = it->fn;
    fn();
  }
  RunUpdates();
  detail::RunTasks(false);
  detail::RunTasks(true);
  FlushDestroys();
  w.inFrame = false;
  SceneManager::RunPendingLoad();
}

Engine::PumpId Engine::AddPump(std::string name, std::function<void()> pump) {
  auto& w = GetWorld();
  int id = w.nextPumpId++;
  w.pumps.push_back({id, std::move(name), std::move(pump)});
  return id;
}

void Engine::RemovePump(PumpId id) {
  auto& p = GetWorld().pumps;
  p.erase(std::remove_if(p.begin(), p.end(), [&](auto& e) { return e.id == id; }), p.end());
}

std::vector<GameObject*> Engine::Roots() {
  std::vector<GameObject*> out;
  for (auto& r : GetWorld().roots) out.push_back(r.get());
  return out;
}

std::size_t Engine::LiveComponentCount() {
  auto& w = GetWorld();
  return w.updatables.size() - w.deadSlots;
}

void Engine::RegisterForUpdate(Component& c) {
  auto& w = GetWorld();
  c.mUpdateSlot = static_cast<long>(w.updatables.size());
  w.updatables.push_back(&c);
}

void Engine::UnregisterForUpdate(Component& c) {
  auto& w = GetWorld();
  if (c.mUpdateSlot >= 0 && static_cast<std::size_t>(c.mUpdateSlot) < w.updatables.size() &&
      w.updatables[static_cast<std::size_t>(c.mUpdateSlot)] == &c) {
    w.updatables[static_cast<std::size_t>(c.mUpdateSlot)] = nullptr;
    ++w.deadSlots;
  }
  c.mUpdateSlot = -1;
}

void Engine::RunUpdates() {
  auto& w = GetWorld();
  const std::size_t n = w.updatables.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = w.updatables[i];
    if (!c || c->mDestroyed || c->IsDestroyPending() || !c->mEnabled) continue;
    GameObject* g = c->mGameObject;
    if (!g || !g->mActiveInHierarchy || g->IsDestroyPending()) continue;
    if (!c->mStarted) {
      c->mStarted = true;
      c->Start();
      c = w.updatables[i];  // Start may have destroyed it
      if (!c || !c->IsActiveAndEnabled()) continue;
    }
    c->Update();
  }
  if (w.deadSlots > 0 && w.deadSlots * 4 >= w.updatables.size()) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < w.updatables.size(); ++i) {
      Component* c = w.updatables[i];
      if (!c) continue;
      c->mUpdateSlot = static_cast<long>(out);
      w.updatables[out++] = c;
    }
    w.updatables.resize(out);
    w.deadSlots = 0;
  }
}

namespace {

void CollectSubtree(GameObject& g, std::vector<Ref<GameObject>>& objects) {
  objects.emplace_back(&g);
  for (auto& c : g.GetChildren()) CollectSubtree(*c, objects);
}

}  // namespace

void DestroyImmediate(Component* component) {
  if (!component || !component->IsAlive()) return;
  Ref<Component> alive(component);
  component->mDestroyPending = true;
  component->SetEnabledCallbacks(false);
  if (alive && component->mAwoken && !component->mDestroyed) {
    component->mDestroyed = true;
    if (!Engine::TearingDown()) component->OnDestroy();
  }
  if (!alive) return;
  GameObject* g = component->mGameObject;
  if (!g) return;
  auto& list = g->mComponents;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == component; });
  if (it != list.end()) {
    std::unique_ptr<Component> hold = std::move(*it);
    list.erase(it);
  }
}

void DestroyImmediate(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  std::vector<Ref<GameObject>> subtree;
  CollectSubtree(*object, subtree);
  for (auto& r : subtree) r->mDestroyPending = true;
  std::vector<Ref<Component>> comps;
  for (auto& r : subtree)
    for (auto& c : r->GetAllComponents()) comps.emplace_back(c.get());
  for (auto& c : comps)
    if (c) {
      c->mDestroyPending = true;
      c->SetEnabledCallbacks(false);
    }
  for (auto& c : comps)
    if (c && c->mAwoken && !c->mDestroyed) {
      c->mDestroyed = true;
      if (!Engine::TearingDown()) c->OnDestroy();
    }
  Ref<GameObject> self(object);
  if (!self) return;
  for (auto& r : subtree)
    if (r) r->mActiveInHierarchy = false;
  std::unique_ptr<GameObject> owned = object->DetachFromOwner();
  // A detached template root is owned by its holder, which frees it.
}

void Destroy(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  auto& w = GetWorld();
  std::vector<Ref<GameObject>> subtree;
  CollectSubtree(*object, subtree);
  for (auto& r : subtree) r->mDestroyPending = true;
  w.pendingObjects.emplace_back(object);
}

void Destroy(Component* component) {
  if (!component || !component->IsAlive()) return;
  component->mDestroyPending = true;
  GetWorld().pendingComponents.emplace_back(component);
}

void Engine::FlushDestroys() {
  auto& w = GetWorld();
  // Destroying may ask for more destruction; take rounds until none is left.
  for (int round = 0; round < 16 && (!w.pendingObjects.empty() || !w.pendingComponents.empty()); ++round) {
    auto comps = std::move(w.pendingComponents);
    w.pendingComponents.clear();
    for (auto& c : comps)
      if (c) DestroyImmediate(c.Get());
    auto objs = std::move(w.pendingObjects);
    w.pendingObjects.clear();
    for (auto& o : objs)
      if (o) DestroyImmediate(o.Get());
  }
}

void DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.GetRoot();
  root.mKeepOnLoad = true;
}

void Engine::Reset() {
  auto& w = GetWorld();
  w.tearingDown = true;
  detail::ResetTasks();
  while (!w.roots.empty()) {
    std::unique_ptr<GameObject> last = std::move(w.roots.back());
    w.roots.pop_back();
    last.reset();
  }
  w.updatables.clear();
  w.deadSlots = 0;
  w.pendingObjects.clear();
  w.pendingComponents.clear();
  w.pumps.clear();
  w.sceneName.clear();
  w.sceneBuilders.clear();
  w.pendingLoad.reset();
  w.inFrame = false;
  w.tearingDown = false;
  Time::Reset();
  Application::ResetSettings();
}

void Engine::SendApplicationFocus(bool focused) {
  for (Component* c : std::vector<Component*>(GetWorld().updatables))
    if (c && c->IsActiveAndEnabled()) c->OnApplicationFocus(focused);
}

void Engine::SendApplicationPause(bool paused) {
  for (Component* c : std::vector<Component*>(GetWorld().updatables))
    if (c && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Engine::SendApplicationQuit() {
  for (Component* c : std::vector<Component*>(GetWorld().updatables))
    if (c && c->IsActiveAndEnabled()) c->OnApplicationQuit();
}

// --- scenes ---

void SceneManager::RegisterScene(std::string name, std::function<void()> builder) {
  GetWorld().sceneBuilders[std::move(name)] = std::move(builder);
}

bool SceneManager::LoadScene(const std::string& name) {
  auto& w = GetWorld();
  if (!w.sceneBuilders.count(name)) {
    LogError("LoadScene: no scene named " + name);
    return false;
  }
  if (w.inFrame)
    w.pendingLoad = name;
  else
    DoLoad(name);
  return true;
}

void SceneManager::RunPendingLoad() {
  auto& w = GetWorld();
  if (!w.pendingLoad) return;
  std::string name = *w.pendingLoad;
  w.pendingLoad.reset();
  DoLoad(name);
}

void SceneManager::DoLoad(const std::string& name) {
  auto& w = GetWorld();
  std::vector<Ref<GameObject>> doomed;
  for (auto& r : w.roots)
    if (!r->mKeepOnLoad) doomed.emplace_back(r.get());
  for (auto& d : doomed)
    if (d) DestroyImmediate(d.Get());
  w.sceneName = name;
  auto builder = w.sceneBuilders[name];
  if (builder) builder();
}

const std::string& SceneManager::GetActiveSceneName() { return GetWorld().sceneName; }

GameObject* SceneManager::FindObject(const std::string& nameOrPath) {
  auto& w = GetWorld();
  std::string_view path = nameOrPath;
  std::size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    std::string_view first = path.substr(0, slash);
    for (auto& r : w.roots)
      if (r->GetName() == first && !r->IsDestroyPending())
        if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
    return nullptr;
  }
  for (auto& r : w.roots)
    if (r->GetName() == nameOrPath && !r->IsDestroyPending()) return r.get();
  for (auto& r : w.roots)
    if (GameObject* g = r->FindDeep(nameOrPath)) return g;
  return nullptr;
}

// --- application settings ---

int Application::qualityLevel = 0;
int Application::maximumLODLevel = 0;
int Application::vSyncCount = 1;
int Application::targetFrameRate = -1;
bool Application::screenNeverSleeps = false;
int Application::screenWidth = 1280;
int Application::screenHeight = 720;
bool Application::isPlaying = true;
bool Application::quitRequested = false;
std::string Application::platform = "Linux";

void Application::ResetSettings() {
  qualityLevel = 0;
  maximumLODLevel = 0;
  vSyncCount = 1;
  targetFrameRate = -1;
  screenNeverSleeps = false;
  screenWidth = 1280;
  screenHeight = 720;
  isPlaying = true;
  quitRequested = false;
  platform = "Linux";
}

}  // namespace engine
