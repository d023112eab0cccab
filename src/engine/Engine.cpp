#include "engine/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/BoxColliderEnabled.h"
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

namespace {
void LogCurrentException(std::string text) {
  try {
    throw;
  } catch (const std::exception& e) {
    text += " threw: ";
    text += e.what();
  } catch (...) {
    text += " threw an unknown exception";
  }
  LogError(text);
}
}  // namespace

void ReportException(std::string_view what, const GameObject* where) {
  std::string text(what);
  text += where ? " of \"" + where->GetPath() + "\"" : std::string(" of a destroyed object");
  LogCurrentException(std::move(text));
}

void ReportException(std::string_view what) { LogCurrentException(std::string(what)); }

}  // namespace detail

using detail::GetWorld;

// --- the update list ---

void UpdateList::Add(Component& c) {
  if (c.mOnUpdateList) return;
  c.mOnUpdateList = true;
  const std::uint64_t order = c.mWakeOrder;
  if (mEntries.empty() || mEntries.back().order < order) {
    mEntries.push_back({order, &c});
    return;
  }
  auto it = std::lower_bound(mEntries.begin(), mEntries.end(), order,
                             [](const Entry& e, std::uint64_t o) { return e.order < o; });
  if (it != mEntries.end() && it->order == order) {  // its own cleared entry
    it->component = &c;
    --mDead;
    return;
  }
  const std::size_t index = static_cast<std::size_t>(it - mEntries.begin());
  mEntries.insert(it, {order, &c});
  if (mWalking && index <= mCursor) ++mCursor;  // the walk stays on the entry it is at
}

void UpdateList::Remove(Component& c) {
  if (!c.mOnUpdateList) return;
  c.mOnUpdateList = false;
  auto it = std::lower_bound(mEntries.begin(), mEntries.end(), c.mWakeOrder,
                             [](const Entry& e, std::uint64_t o) { return e.order < o; });
  if (it == mEntries.end() || it->component != &c) return;
  it->component = nullptr;
  ++mDead;
  MaybeCompact();
}

void UpdateList::RemoveCurrent() {
  if (Component* c = mEntries[mCursor].component) Remove(*c);
}

void UpdateList::Clear() {
  for (auto& e : mEntries)
    if (e.component) e.component->mOnUpdateList = false;
  mEntries.clear();
  mDead = 0;
  mCursor = 0;
}

void UpdateList::MaybeCompact() {
  if (mWalking || mDead == 0 || mDead * 4 < mEntries.size()) return;
  std::erase_if(mEntries, [](const Entry& e) { return e.component == nullptr; });
  mDead = 0;
}

// --- the frame ---

bool Engine::InFrame() { return GetWorld().inFrame; }
bool Engine::TearingDown() { return GetWorld().tearingDown; }

void Engine::Tick(double dt) {
  auto& w = GetWorld();
  if (w.inFrame) return;  // a frame never runs inside another
  // Whatever happens below, the frame ends: a later Tick must never find it still running.
  struct FrameEnd {
    detail::World& w;
    ~FrameEnd() { w.inFrame = false; }
  } frameEnd{w};
  w.inFrame = true;
  Time::Advance(dt);
  RunPumps();
  RunUpdates();
  detail::RunTasks(false);
  detail::RunTasks(true);
  FlushDestroys();
  w.inFrame = false;
  SceneManager::RunPendingLoad();
}

namespace {

constexpr std::size_t SPARE_PUMPS_KEPT = 64;

// A pump taken off the list: what it holds goes now, and its record is kept for the next
// AddPump. Letting go of the pump's captures may add or remove pumps: the record is off the
// list and not yet kept while that happens.
void Recycle(detail::World& w, std::unique_ptr<detail::Pump> p) {
  p->fn = nullptr;
  p->held.reset();
  p->removed = false;
  if (w.sparePumps.capacity() < SPARE_PUMPS_KEPT) w.sparePumps.reserve(SPARE_PUMPS_KEPT);
  if (w.sparePumps.size() < SPARE_PUMPS_KEPT) w.sparePumps.push_back(std::move(p));
}

}  // namespace

void Engine::RunPumps() {
  auto& w = GetWorld();
  // Pumps added by a pump wait for the next frame; removed ones are erased after the step.
  const std::size_t n = w.pumps.size();
  w.pumpsRunning = true;
  for (std::size_t i = 0; i < n; ++i) {
    detail::Pump& p = *w.pumps[i];
    if (p.removed) continue;
    try {
      p.fn();
    } catch (...) {
      detail::ReportException("pump \"" + p.name + "\"");
    }
  }
  // The removed ones gather behind the others, which keep their order, and are recycled.
  // Until the list is whole again a removal only marks its pump (a next round takes it), and
  // a pump added meanwhile goes behind the recycled ones.
  while (w.pumpsRemoved) {
    w.pumpsRemoved = false;
    const std::size_t count = w.pumps.size();
    std::size_t live = 0;
    for (std::size_t i = 0; i < count; ++i)
      if (!w.pumps[i]->removed) {
        if (live != i) std::swap(w.pumps[live], w.pumps[i]);
        ++live;
      }
    for (std::size_t i = live; i < count; ++i) Recycle(w, std::move(w.pumps[i]));
    w.pumps.erase(w.pumps.begin() + static_cast<std::ptrdiff_t>(live),
                  w.pumps.begin() + static_cast<std::ptrdiff_t>(count));
  }
  w.pumpsRunning = false;
}

Engine::PumpId Engine::AddPump(std::string name, std::function<void()> pump, std::shared_ptr<void> held) {
  auto& w = GetWorld();
  int id = w.nextPumpId++;
  std::unique_ptr<detail::Pump> p;
  if (!w.sparePumps.empty()) {
    p = std::move(w.sparePumps.back());
    w.sparePumps.pop_back();
  } else {
    p = std::make_unique<detail::Pump>();
  }
  p->id = id;
  p->name = std::move(name);
  p->fn = std::move(pump);
  p->held = std::move(held);
  p->removed = false;
  w.pumps.push_back(std::move(p));
  return id;
}

void Engine::RemovePump(PumpId id) {
  auto& w = GetWorld();
  if (w.pumpsRunning) {
    // A running pump may be removing itself: it must not be destroyed under its own call.
    for (auto& p : w.pumps)
      if (p && p->id == id) {
        p->removed = true;
        w.pumpsRemoved = true;
      }
    return;
  }
  for (std::size_t i = 0; i < w.pumps.size(); ++i)
    if (w.pumps[i] && w.pumps[i]->id == id) {
      std::unique_ptr<detail::Pump> p = std::move(w.pumps[i]);
      w.pumps.erase(w.pumps.begin() + static_cast<std::ptrdiff_t>(i));
      Recycle(w, std::move(p));
      return;
    }
}

bool detail::PumpRegistered(Engine::PumpId id) {
  for (const auto& p : GetWorld().pumps)
    if (p && p->id == id && !p->removed) return true;
  return false;
}

std::vector<GameObject*> Engine::Roots() {
  std::vector<GameObject*> out;
  for (auto& r : GetWorld().roots) out.push_back(r.get());
  return out;
}

std::size_t Engine::LiveComponentCount() { return GetWorld().awakeComponents; }

std::size_t Engine::UpdatingComponentCount() { return GetWorld().updates.LiveCount(); }

namespace {

// Calls a frame callback of the component the walk is at; an exception is logged with the
// path of its object, if the call left the component alive.
template <class F>
void CallAtCursor(const UpdateList& list, const char* what, F&& call) {
  detail::Guarded(what, call, [&]() -> const GameObject* {
    Component* now = list.Current();
    return now ? now->GetGameObjectPtr() : nullptr;
  });
}

}  // namespace

void Engine::RunUpdates() {
  auto& w = GetWorld();
  UpdateList& list = w.updates;
  // Components that wake during this step get their first frame next time.
  const std::uint64_t limit = w.nextWakeOrder;
  list.Walk(limit, [&](Component* c) {
    if (!c->mLiveEnabled || c->IsDestroyPending() || c->mGameObject->IsDestroyPending()) return;
    if (!c->mStarted) {
      c->mStarted = true;
      if (c->mCallbacks.mStart) CallAtCursor(list, "Start", [c] { c->Start(); });
      c = list.Current();  // Start may have disabled or destroyed it
      if (!c) return;
      if (!c->mCallbacks.mUpdate) {
        list.RemoveCurrent();
        return;
      }
      if (!c->mLiveEnabled || c->IsDestroyPending()) return;
    }
    CallAtCursor(list, "Update", [c] { c->Update(); });
  });
}

void DestroyImmediate(Component* component) {
  if (!component || !component->IsAlive()) return;
  Ref<Component> alive(component);
  component->mDestroyPending = true;
  detail::TouchColliders();
  component->SetEnabledCallbacks(false);
  if (!alive) return;
  detail::EndTasksHostedBy(*component);
  if (alive && component->mAwoken && !component->mDestroyed) {
    component->mDestroyed = true;
    component->SyncUpdateList();
    if (!Engine::TearingDown())
      detail::Guarded(
          "OnDestroy", [component] { component->OnDestroy(); },
          [&] { return alive ? alive->mGameObject : nullptr; });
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

namespace {

void CollectSubtree(GameObject& g, std::vector<Ref<GameObject>>& objects) {
  objects.emplace_back(&g);
  for (auto& c : g.GetChildren()) CollectSubtree(*c, objects);
}

// A list taken from kept ones for the length of a scope and given back empty with its room,
// so that destroying objects frame after frame allocates no lists. Scopes nest (an
// OnDestroy may destroy more): each takes a list of its own. Main thread only.
template <class T>
class ScratchList {
 public:
  ScratchList() {
    auto& kept = Kept();
    if (!kept.empty()) {
      mList = std::move(kept.back());
      kept.pop_back();
    }
  }
  ~ScratchList() {
    mList.clear();
    auto& kept = Kept();
    if (kept.size() < MAX_KEPT && mList.capacity() > 0) kept.push_back(std::move(mList));
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;
  std::vector<T>& operator*() { return mList; }
  std::vector<T>* operator->() { return &mList; }

 private:
  static constexpr std::size_t MAX_KEPT = 16;
  static std::vector<std::vector<T>>& Kept() {
    static auto* kept = new std::vector<std::vector<T>>();
    return *kept;
  }
  std::vector<T> mList;
};

}  // namespace

void DestroyImmediate(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  ScratchList<Ref<GameObject>> subtreeList;
  std::vector<Ref<GameObject>>& subtree = *subtreeList;
  CollectSubtree(*object, subtree);
  for (auto& r : subtree) r->mDestroyPending = true;
  ScratchList<Ref<Component>> compList;
  std::vector<Ref<Component>>& comps = *compList;
  for (auto& r : subtree)
    for (auto& c : r->GetAllComponents()) comps.emplace_back(c.get());
  for (auto& c : comps)
    if (c) {
      c->mDestroyPending = true;
      detail::TouchColliders();
      c->SetEnabledCallbacks(false);
    }
  Ref<GameObject> self(object);
  // The coroutine frames of the subtree's tasks go while everything they may touch stands.
  if (self) detail::EndTasksHostedIn(*object);
  for (auto& c : comps)
    if (c && c->mAwoken && !c->mDestroyed) {
      c->mDestroyed = true;
      c->SyncUpdateList();
      if (!Engine::TearingDown()) {
        Component* raw = c.Get();
        detail::Guarded(
            "OnDestroy", [raw] { raw->OnDestroy(); }, [&] { return c ? c->mGameObject : nullptr; });
      }
    }
  if (!self) return;
  for (auto& r : subtree)
    if (r) r->mActiveInHierarchy = false;
  detail::TouchColliders();
  std::unique_ptr<GameObject> owned = object->DetachFromOwner();
  // A detached template root is owned by its holder, which frees it.
}

void Destroy(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  auto& w = GetWorld();
  // Marked in place: a list of the subtree would be allocated for every destroy.
  auto mark = [](auto& self, GameObject& g) -> void {
    g.mDestroyPending = true;
    for (auto& c : g.GetChildren()) self(self, *c);
  };
  mark(mark, *object);
  w.pendingObjects.emplace_back(object);
}

void Destroy(Component* component) {
  if (!component || !component->IsAlive()) return;
  component->mDestroyPending = true;
  detail::TouchColliders();
  GetWorld().pendingComponents.emplace_back(component);
}

void Engine::FlushDestroys() {
  auto& w = GetWorld();
  // Destroying may ask for more destruction; take rounds until none is left.
  for (int round = 0; round < 16 && (!w.pendingObjects.empty() || !w.pendingComponents.empty()); ++round) {
    // Swapped with kept lists, so that the world's lists keep room for the next frame.
    ScratchList<Ref<Component>> compList;
    compList->swap(w.pendingComponents);
    for (auto& c : *compList)
      if (c) DestroyImmediate(c.Get());
    ScratchList<Ref<GameObject>> objList;
    objList->swap(w.pendingObjects);
    for (auto& o : *objList)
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
  w.updates.Clear();
  w.nextWakeOrder = 1;
  w.awakeComponents = 0;
  w.pendingObjects.clear();
  w.pendingComponents.clear();
  {
    // Taken off first: letting go of what a pump holds may add or remove pumps.
    std::vector<std::unique_ptr<detail::Pump>> pumps = std::move(w.pumps);
    w.pumps.clear();
    w.pumpsRunning = false;
    w.pumpsRemoved = false;
    for (auto& p : pumps)
      if (p) Recycle(w, std::move(p));
  }
  w.sceneName.clear();
  w.sceneBuilders.clear();
  w.pendingLoad.reset();
  w.inFrame = false;
  w.tearingDown = false;
  Time::Reset();
  Application::ResetSettings();
}

void Engine::SendToLiveComponents(std::string_view what, const std::function<void(Component&)>& deliver) {
  // Receivers are taken first and reached through handles: one that an earlier receiver
  // destroyed or disabled gets nothing.
  std::vector<std::pair<std::uint64_t, Ref<Component>>> receivers;
  for (auto& root : GetWorld().roots)
    root->VisitDepthFirst(false, [&](const GameObject& g) {
      for (auto& c : g.mComponents)
        if (c->mLiveEnabled && !c->IsDestroyPending()) receivers.emplace_back(c->mWakeOrder, c.get());
      return true;
    });
  std::sort(receivers.begin(), receivers.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [order, ref] : receivers) {
    Component* c = ref.Get();
    if (!c || !c->mLiveEnabled || c->IsDestroyPending()) continue;
    detail::Guarded(
        what, [&] { deliver(*c); }, [&] { return ref ? ref->mGameObject : nullptr; });
  }
}

void Engine::SendApplicationFocus(bool focused) {
  SendToLiveComponents("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationPause(bool paused) {
  SendToLiveComponents("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationQuit() {
  SendToLiveComponents("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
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
  if (builder) detail::Guarded("scene builder \"" + name + "\"", builder);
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
