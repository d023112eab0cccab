#pragma once
// Base of everything the engine can destroy, and the weak handle that reads null afterwards.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;
class Component;

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

  const std::string& GetName() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  // Copies the name into the one the object keeps, reusing its room.
  void SetNameCopy(std::string_view name) { mName.assign(name); }
  std::int64_t GetInstanceID() const { return mInstanceId; }
  // True until the object is destroyed (or once Destroy was asked for and the frame ended).
  bool IsAlive() const { return *mAlive; }
  // True from the Destroy call on, before the end-of-frame destruction.
  bool IsDestroyPending() const { return mDestroyPending; }

  // For pools that reuse an object as a new one: every handle taken so far reads null from
  // now on, as if the object had been destroyed, and it gets a new instance id; the object
  // itself stays as it is. Flags no handle holds any more are reused, so a pool in steady
  // use allocates nothing here. Main thread only.
  void RenewHandles();

  // Shared flag that turns false when the object dies; read by Ref.
  const std::shared_ptr<bool>& AliveFlag() const { return mAlive; }

 protected:
  std::string mName;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Component;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);
  friend void DestroyImmediate(GameObject*);
  friend void DestroyImmediate(Component*);
  friend void DontDestroyOnLoad(GameObject&);
  std::int64_t mInstanceId;
  std::shared_ptr<bool> mAlive;
  bool mDestroyPending = false;
};

// Maps objects of a template tree to their copies while Instantiate runs.
using CloneMap = std::unordered_map<const Object*, Object*>;

// A weak handle to an engine object: reads as null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  Ref(T& p) { Reset(&p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {
    Reset(o.Get());
  }

  void Reset(T* p = nullptr) {
    mPtr = p;
    if (p)
      mAlive = static_cast<const Object*>(p)->AliveFlag();
    else
      mAlive.reset();
  }
  T* Get() const { return (mPtr && mAlive && *mAlive) ? mPtr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

  // Points a handle into a cloned tree at the copy of its target, if the target was cloned.
  void Remap(const CloneMap& map) {
    if (!mPtr) return;
    auto it = map.find(static_cast<const Object*>(mPtr));
    if (it != map.end()) Reset(dynamic_cast<T*>(it->second));
  }

 private:
  T* mPtr = nullptr;
  std::shared_ptr<bool> mAlive;
};

}  // namespace engine
