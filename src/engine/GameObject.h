#pragma once
// The engine's scene object: hierarchy, transform, layer, tag and components.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
void DontDestroyOnLoad(GameObject& object);
GameObject& Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays);

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  // A new object in the world: a root of the active scene, or a child of parent.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  // A new object outside the world (a template): never active in the hierarchy.
  static std::unique_ptr<GameObject> CreateDetached(std::string name);

  // --- activity ---
  bool GetActiveSelf() const { return mActiveSelf; }
  bool GetActiveInHierarchy() const { return mActiveInHierarchy; }
  void SetActive(bool active);
  bool IsInWorld() const { return mInWorld; }

  // --- hierarchy ---
  GameObject* GetParent() const { return mParent; }
  GameObject& GetRoot();
  std::size_t GetChildCount() const { return mChildren.size(); }
  GameObject* GetChild(std::size_t index) const;
  const std::vector<std::unique_ptr<GameObject>>& GetChildren() const { return mChildren; }
  // Reparents this object; with keepWorld its world position, rotation and scale stay.
  // A null parent makes it a root of the world (or keeps it detached if it is a template).
  void SetParent(GameObject* parent, bool keepWorld = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsChildOf(const GameObject& ancestor) const;
  // Direct child by name.
  GameObject* FindChild(std::string_view name) const;
  // Descendant by a "a/b/c" path of child names.
  GameObject* Find(std::string_view path) const;
  // First descendant (depth first, this excluded) with the name.
  GameObject* FindDeep(std::string_view name) const;
  // The "root/child/leaf" path of names from the top of the tree.
  std::string GetPath() const;

  // --- transform ---
  // The world transform is worked out when first read and kept until the local transform
  // of this object or of an object above it, or the parent, changes.
  Vector3 GetLocalPosition() const { return mLocalPosition; }
  void SetLocalPosition(Vector3 p) {
    mLocalPosition = p;
    InvalidateWorld();
  }
  Quaternion GetLocalRotation() const { return mLocalRotation; }
  void SetLocalRotation(Quaternion q) {
    mLocalRotation = q;
    InvalidateWorld();
  }
  Vector3 GetLocalEulerAngles() const { return mLocalRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  Vector3 GetLocalScale() const { return mLocalScale; }
  void SetLocalScale(Vector3 s) {
    mLocalScale = s;
    InvalidateWorld();
  }
  Vector3 GetPosition() const;
  void SetPosition(Vector3 world);
  Quaternion GetRotation() const;
  void SetRotation(Quaternion world);
  Vector3 GetLossyScale() const;
  Matrix4x4 GetLocalToWorldMatrix() const;
  Matrix4x4 GetWorldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 local) const { return GetLocalToWorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return GetWorldToLocalMatrix().MultiplyPoint(world); }
  // A number that changes each time the world transform is worked out anew, so what others
  // derive from it can be kept while it stays the same.
  std::uint64_t GetWorldVersion() const;

  int GetLayer() const { return mLayer; }
  void SetLayer(int layer);
  // Sets the layer of this object and every descendant.
  void SetLayerRecursively(int layer);
  const std::string& GetTag() const { return mTag; }
  void SetTag(std::string tag) { mTag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return mTag == tag; }

  // --- components ---
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AttachComponent(std::move(c), detail::FrameCallbacksOf<T>());
    return ref;
  }
  Component& AddComponentCopy(const Component& source);
  template <class T>
  T* GetComponent() const {
    for (auto& c : mComponents)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return *t;
    return AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : mComponents)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](const GameObject& g) {
      if (!found) found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitDepthFirst(includeInactive, [&](const GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->mParent)
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return mComponents; }

  // Visits this object and its descendants depth first (inactive ones only when asked);
  // the visitor returns false to stop.
  bool VisitDepthFirst(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

  bool IsKeptOnLoad() const { return mKeepOnLoad; }

 private:
  friend class Engine;
  friend class Component;
  friend class BoxCollider;
  friend class SceneManager;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);
  friend void DestroyImmediate(GameObject*);
  friend void DestroyImmediate(Component*);
  friend void DontDestroyOnLoad(GameObject&);
  friend GameObject& Instantiate(const GameObject&, GameObject*, bool);
  // declared: the frame callbacks the component's own type overrides, when the caller knows it.
  void AttachComponent(std::unique_ptr<Component> c, FrameCallbacks declared = {false, false});
  void PropagateActive(bool parentActive);
  std::unique_ptr<GameObject> DetachFromOwner();
  void AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index = -1);
  std::unique_ptr<GameObject> CloneTree(CloneMap& map) const;
  void MarkInWorld(bool inWorld);
  // Marks the kept world transform of this object and its descendants as stale. A stale
  // object's descendants are always stale too, so the walk stops at one already stale.
  void InvalidateWorld();
  void UpdateWorld() const;

  bool mActiveSelf = true;
  bool mActiveInHierarchy = false;
  bool mInWorld = false;
  bool mKeepOnLoad = false;
  GameObject* mParent = nullptr;
  std::vector<std::unique_ptr<GameObject>> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;
  Vector3 mLocalPosition{};
  Quaternion mLocalRotation{};
  Vector3 mLocalScale{1, 1, 1};
  mutable Matrix4x4 mLocalToWorld{};
  mutable Matrix4x4 mWorldToLocal{};
  mutable Quaternion mWorldRotation{};
  mutable Vector3 mLossyScale{1, 1, 1};
  mutable bool mWorldStale = true;
  mutable bool mInverseStale = true;
  mutable std::uint64_t mWorldVersion = 0;
  int mLayer = 0;
  // Colliders of this object whose OnEnable ran and OnDisable has not: a move of this object
  // then tells the ray casts (BoxColliderEnabled.h).
  int mLiveColliders = 0;
  std::string mTag = "Untagged";
};

// Deep copy of a tree with its components; the copy lands under parent (or as a root).
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr,
                        bool worldPositionStays = false);
// Takes effect at the end of the current frame (or of the next one, outside a frame).
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Keeps a root object across scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
