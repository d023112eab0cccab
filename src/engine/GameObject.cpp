/*
 * Implements the tree of scene objects, in which a parent's child list, the world's root list or
 * the holder of a template owns each object. Creating in the world, instantiating and reparenting
 * meet in AttachTo, which sets the parent, the in-world flag and then the activity.
 * PropagateActive turns activity changes into component callbacks and allows for callbacks that
 * change the tree under it. Local transform setters only mark the kept world values stale, and
 * UpdateWorld rebuilds them from the root down on a read. A process-wide set of layer givers
 * passes layers to what is attached below them.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>

#include "engine/BoxColliderEnabled.h"
#include "engine/LayerGiver.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

using detail::GetWorld;

namespace {

// Handles taken before callbacks run, kept inline for the few components and children most
// objects have, so that switching an effect on or off each frame allocates nothing.
template <class T>
class HandleList {
 public:
  // Up to 8 handles sit in the inline array; with 9 all of them are in mHeap and the array goes
  // unused.
  static constexpr std::size_t INLINE = 8;
  explicit HandleList(std::size_t n) : mSize(n) {
    if (n > INLINE) mHeap.resize(n);
  }
  Ref<T>* begin() { return mSize > INLINE ? mHeap.data() : mInline.data(); }
  Ref<T>* end() { return begin() + mSize; }
  Ref<T>& operator[](std::size_t i) { return begin()[i]; }

 private:
  std::size_t mSize;
  std::array<Ref<T>, INLINE> mInline;
  std::vector<Ref<T>> mHeap;
};

}  // namespace

GameObject::GameObject(std::string name) { mName = std::move(name); }

namespace layergiver {

// The objects that give their layer (SetGivesLayer) and the layers they give.
struct Givers {
  std::unordered_set<const GameObject*> objects;
  // Bit n stands for layer n. Bits are added but not removed when a giver stops, so layers handed
  // out earlier remain replaceable.
  std::uint32_t layers = 0;
};

// Kept to the end of the program: objects of the world destroyed at its exit still ask.
Givers& Get() {
  static Givers* givers = new Givers;
  return *givers;
}

void Forget(const GameObject* go) {
  Givers& g = Get();
  if (!g.objects.empty()) g.objects.erase(go);
}

// Replaces a layer only where its bit is set in replaceable, but descends either way. If layer 5
// is the only one given, the mask is 1 | 32 = 33: an object on layer 0 or 5 changes, while one on
// layer 3 keeps its own and its children are still checked.
void Take(GameObject& go, int layer, std::uint32_t replaceable) {
  const int own = go.GetLayer();
  if (own != layer && own >= 0 && own < 32 && ((replaceable >> own) & 1u)) go.SetLayer(layer);
  for (std::size_t i = 0, n = go.GetChildCount(); i < n; ++i)
    if (GameObject* c = go.GetChild(i)) Take(*c, layer, replaceable);
}

void TakeGivenLayer(GameObject& go) {
  Givers& g = Get();
  if (g.objects.empty()) return;
  const GameObject* giver = go.GetParent();
  while (giver && !g.objects.count(giver)) giver = giver->GetParent();
  if (giver) Take(go, giver->GetLayer(), 1u | g.layers);
}

}  // namespace layergiver

// Turning it on pushes the current layer down at once. A later SetLayer on the giver does not, so
// calling this again is what spreads a changed layer. Turning it off leaves layers already taken
// in place.
void SetGivesLayer(GameObject& go, bool gives) {
  layergiver::Givers& g = layergiver::Get();
  if (!gives) {
    g.objects.erase(&go);
    return;
  }
  g.objects.insert(&go);
  const int layer = go.GetLayer();
  if (layer >= 0 && layer < 32) g.layers |= 1u << layer;
  for (std::size_t i = 0, n = go.GetChildCount(); i < n; ++i)
    if (GameObject* c = go.GetChild(i)) layergiver::Take(*c, layer, 1u | g.layers);
}

bool GivesLayer(const GameObject& go) { return layergiver::Get().objects.count(&go) != 0; }

GameObject::~GameObject() {
  // Without this, a later object allocated at the same address would count as a giver.
  layergiver::Forget(this);
  // Children first, latest first, then the components.
  while (!mChildren.empty()) mChildren.pop_back();
  while (!mComponents.empty()) mComponents.pop_back();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *go;
  ref.AttachTo(parent, std::move(go));
  return ref;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  return std::make_unique<GameObject>(std::move(name));
}

void GameObject::SetActive(bool active) {
  if (mActiveSelf == active) return;
  mActiveSelf = active;
  // A root has no parent to ask, so being in the world stands in for an active parent.
  PropagateActive(mParent ? mParent->mActiveInHierarchy : mInWorld);
}

void GameObject::PropagateActive(bool parentActive) {
  bool now = mInWorld && parentActive && mActiveSelf && !Engine::TearingDown();
  if (now == mActiveInHierarchy) return;
  mActiveInHierarchy = now;
  detail::TouchColliders();
  Ref<GameObject> self(this);
  // The callbacks may destroy, add or move components and children: walk handles taken
  // first, skip what died or left on the way, and stop once a callback destroyed this object
  // or flipped it again (that nested change has then done the rest).
  auto changed = [&] { return !self || mActiveInHierarchy != now; };
  if (!mComponents.empty()) {
    HandleList<Component> components(mComponents.size());
    for (std::size_t i = 0; i < mComponents.size(); ++i) components[i].Reset(mComponents[i].get());
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c || c->mDestroyed || c->mGameObject != this) continue;
      if (now) {
        c->EnsureAwake();
        if (changed()) return;
        // Awake code may have destroyed or disabled this component alone, which changed() does not
        // notice, so the handle and the flag are read again.
        if (ref && ref->mEnabled) ref->SetEnabledCallbacks(true);
      } else {
        c->SetEnabledCallbacks(false);
      }
      if (changed()) return;
    }
  }
  if (!mChildren.empty()) {
    HandleList<GameObject> children(mChildren.size());
    for (std::size_t i = 0; i < mChildren.size(); ++i) children[i].Reset(mChildren[i].get());
    for (auto& ref : children) {
      GameObject* child = ref.Get();
      if (!child || child->mParent != this) continue;
      child->PropagateActive(mActiveInHierarchy);
      if (changed()) return;
    }
  }
}

// Only sets flags and fires nothing. It has to run before PropagateActive, which reads mInWorld in
// each object it reaches.
void GameObject::MarkInWorld(bool inWorld) {
  mInWorld = inWorld;
  for (auto& c : mChildren) c->MarkInWorld(inWorld);
}

GameObject& GameObject::GetRoot() {
  GameObject* g = this;
  while (g->mParent) g = g->mParent;
  return *g;
}

GameObject* GameObject::GetChild(std::size_t index) const {
  return index < mChildren.size() ? mChildren[index].get() : nullptr;
}

// Hands ownership to the caller, and dropping the result destroys the object. mInWorld and the
// activity stay as they were, so AttachTo under a parent of equal activity fires no callbacks. A
// detached root sits in no list and gives null.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (mParent)
    list = &mParent->mChildren;
  else if (mInWorld)
    list = &GetWorld().roots;
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == this; });
  if (it == list->end()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(*it);
  list->erase(it);
  mParent = nullptr;
  InvalidateWorld();
  return self;
}

void GameObject::AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index) {
  std::vector<std::unique_ptr<GameObject>>* list;
  if (parent) {
    list = &parent->mChildren;
    mParent = parent;
    MarkInWorld(parent->mInWorld);
  } else {
    list = &GetWorld().roots;
    mParent = nullptr;
    MarkInWorld(true);
  }
  InvalidateWorld();
  if (index < 0 || static_cast<std::size_t>(index) > list->size())
    list->push_back(std::move(self));
  else
    list->insert(list->begin() + index, std::move(self));
  if (parent) mKeepOnLoad = false;
  PropagateActive(parent ? parent->mActiveInHierarchy : true);
  if (parent) layergiver::TakeGivenLayer(*this);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* g = this; g; g = g->mParent)
    if (g == &ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == mParent && (parent || mInWorld)) return;
  if (parent && parent->IsChildOf(*this)) {
    LogError("SetParent: an object cannot become a child of itself or of its descendants");
    return;
  }
  if (!mParent && !mInWorld) {
    LogError("SetParent: a detached template root is owned by its holder and cannot move");
    return;
  }
  // Read before detaching, because mParent is cleared there and the old world values could not be
  // worked out afterwards.
  Vector3 worldPos = GetPosition();
  Quaternion worldRot = GetRotation();
  Vector3 worldScale = GetLossyScale();
  std::unique_ptr<GameObject> self = DetachFromOwner();
  if (!self) return;
  AttachTo(parent, std::move(self));
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent ? parent->GetLossyScale() : Vector3::One();
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    // Divides axis by axis: a world scale of 6 under a parent scale of 2 becomes a local 3. Under
    // a parent scale near zero the world value is stored undivided, which avoids infinities.
    SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
}

int GameObject::GetSiblingIndex() const {
  const auto& list = mParent ? mParent->mChildren : GetWorld().roots;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = mParent ? mParent->mChildren : GetWorld().roots;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  // Clamped against the list without this object: of four siblings three remain, so 1 << 30
  // becomes 3, the end.
  std::size_t at = index < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(index), list.size());
  list.insert(list.begin() + static_cast<long>(at), std::move(self));
}

// A live child wins over one of the same name awaiting destruction; the second pass can return the
// latter only when no live one matches.
GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto& c : mChildren)
    if (c->mName == name && !c->IsDestroyPending()) return c.get();
  for (auto& c : mChildren)
    if (c->mName == name) return c.get();
  return nullptr;
}

// Walks one name per step and ignores empty parts, so "a//b" finds the same as "a/b". A path
// without names, such as "" or "/", leaves cur at this and gives null, as does a name that is not
// found.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) cur = cur->FindChild(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
  for (auto& c : mChildren) {
    if (c->mName == name) return c.get();
    if (GameObject* g = c->FindDeep(name)) return g;
  }
  return nullptr;
}

std::string GameObject::GetPath() const {
  if (!mParent) return mName;
  return mParent->GetPath() + "/" + mName;
}

void GameObject::InvalidateWorld() {
  if (mWorldStale) return;
  mWorldStale = true;
  mInverseStale = true;
  if (mLiveColliders) detail::TouchColliders();
  for (auto& c : mChildren) c->InvalidateWorld();
}

void GameObject::UpdateWorld() const {
  if (!mWorldStale) return;
  Matrix4x4 local = Matrix4x4::TRS(mLocalPosition, mLocalRotation, mLocalScale);
  if (mParent) {
    // The parent is made fresh first, so a fresh object never has a stale ancestor;
    // InvalidateWorld relies on this when it stops early.
    mParent->UpdateWorld();
    mLocalToWorld = mParent->mLocalToWorld * local;
    mWorldRotation = mParent->mWorldRotation * mLocalRotation;
    mLossyScale = Vector3::Scale(mParent->mLossyScale, mLocalScale);
  } else {
    mLocalToWorld = local;
    mWorldRotation = mLocalRotation;
    mLossyScale = mLocalScale;
  }
  static std::uint64_t versions = 0;  // only ever compared for equality
  // All objects draw from one counter, so no two computations share a number, and 0 is left for
  // never computed.
  mWorldVersion = ++versions;
  mWorldStale = false;
  mInverseStale = true;
}

std::uint64_t GameObject::GetWorldVersion() const {
  UpdateWorld();
  return mWorldVersion;
}

Matrix4x4 GameObject::GetLocalToWorldMatrix() const {
  UpdateWorld();
  return mLocalToWorld;
}

Matrix4x4 GameObject::GetWorldToLocalMatrix() const {
  UpdateWorld();
  if (mInverseStale) {
    mWorldToLocal = mLocalToWorld.InverseAffine();
    mInverseStale = false;
  }
  return mWorldToLocal;
}

Vector3 GameObject::GetPosition() const {
  if (!mParent) return mLocalPosition;
  mParent->UpdateWorld();
  return mParent->mLocalToWorld.MultiplyPoint(mLocalPosition);
}

void GameObject::SetPosition(Vector3 world) {
  // Undoes the parent's transform: with an unrotated parent at x = 10 and scale 2, world x = 14
  // gives local (14 - 10) / 2 = 2.
  SetLocalPosition(mParent ? mParent->GetWorldToLocalMatrix().MultiplyPoint(world) : world);
}

Quaternion GameObject::GetRotation() const {
  UpdateWorld();
  return mWorldRotation;
}

void GameObject::SetRotation(Quaternion world) {
  SetLocalRotation(mParent ? mParent->GetRotation().Inverse() * world : world);
}

Vector3 GameObject::GetLossyScale() const {
  UpdateWorld();
  return mLossyScale;
}

void GameObject::SetLayer(int layer) {
  mLayer = layer;
  detail::TouchColliders();
}

void GameObject::SetLayerRecursively(int layer) {
  mLayer = layer;
  detail::TouchColliders();
  for (auto& c : mChildren) c->SetLayerRecursively(layer);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, FrameCallbacks declared) {
  Component* raw = c.get();
  raw->mGameObject = this;
  raw->mCallbacks = {raw->mCallbacks.mStart || declared.mStart, raw->mCallbacks.mUpdate || declared.mUpdate};
  mComponents.push_back(std::move(c));
  if (!mActiveInHierarchy) return;
  Ref<Component> alive(raw);
  raw->EnsureAwake();
  // Awake code may have removed the component, disabled it or deactivated this object; alive is
  // tested first because raw may dangle.
  if (alive && raw->mEnabled && mActiveInHierarchy) raw->SetEnabledCallbacks(true);
}

Component& GameObject::AddComponentCopy(const Component& source) {
  std::unique_ptr<Component> c = source.Clone();
  Component& ref = *c;
  AttachComponent(std::move(c));
  return ref;
}

bool GameObject::VisitDepthFirst(bool includeInactive,
                                 const std::function<bool(const GameObject&)>& visit) const {
  // Returning true for a skipped subtree lets the walk go on with the siblings; false would end
  // the whole walk.
  if (!includeInactive && !mActiveInHierarchy && mInWorld) return true;
  // Objects outside the world are never active in the hierarchy, so their own flag decides here.
  if (!includeInactive && !mInWorld && !mActiveSelf) return true;
  if (!visit(*this)) return false;
  for (auto& c : mChildren)
    if (!c->VisitDepthFirst(includeInactive, visit)) return false;
  return true;
}

// Links the copies directly rather than through AttachTo, so the result stays outside the world
// and no activity callbacks run. The map gains an entry from each copied object and component to
// its copy, for OnCloned to use. Components awaiting destruction, or whose Clone gives null, are
// left out, and the keep-on-load flag is not carried over.
std::unique_ptr<GameObject> GameObject::CloneTree(CloneMap& map) const {
  auto copy = std::make_unique<GameObject>(mName);
  map[this] = copy.get();
  copy->mActiveSelf = mActiveSelf;
  copy->mLocalPosition = mLocalPosition;
  copy->mLocalRotation = mLocalRotation;
  copy->mLocalScale = mLocalScale;
  copy->mLayer = mLayer;
  copy->mTag = mTag;
  for (auto& c : mComponents) {
    if (c->IsDestroyPending()) continue;
    std::unique_ptr<Component> cc = c->Clone();
    if (!cc) continue;
    map[c.get()] = cc.get();
    cc->mGameObject = copy.get();
    copy->mComponents.push_back(std::move(cc));
  }
  for (auto& child : mChildren) {
    auto cc = child->CloneTree(map);
    cc->mParent = copy.get();
    copy->mChildren.push_back(std::move(cc));
  }
  return copy;
}

GameObject& Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  CloneMap map;
  std::unique_ptr<GameObject> copy = original.CloneTree(map);
  // Runs once the whole tree is copied, so the map is complete, and before AttachTo can start
  // callbacks on the copy.
  for (auto& [from, to] : map)
    if (auto* c = dynamic_cast<Component*>(to)) c->OnCloned(map);
  GameObject& ref = *copy;
  Vector3 worldPos = original.GetPosition();
  ref.AttachTo(parent, std::move(copy));
  if (worldPositionStays) ref.SetPosition(worldPos);
  return ref;
}

}  // namespace engine
