#pragma once
// Behaviour attached to a GameObject, with the engine's lifecycle callbacks.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Component;

// Which frame callbacks a component class overrides; the frame calls only those.
struct FrameCallbacks {
  bool mStart = true;
  bool mUpdate = true;
};

namespace detail {
template <class T>
constexpr FrameCallbacks FrameCallbacksOf() {
  // A class that declares neither callback anywhere between Component and T inherits the
  // empty ones of Component, whose member pointers have Component's type.
  return {!std::is_same_v<decltype(&T::Start), void (Component::*)()>,
          !std::is_same_v<decltype(&T::Update), void (Component::*)()>};
}
}  // namespace detail

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  GameObject& GetGameObject() const { return *mGameObject; }
  GameObject* GetGameObjectPtr() const { return mGameObject; }

  bool IsEnabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Each concrete component copies itself for Instantiate (see Cloneable).
  virtual std::unique_ptr<Component> Clone() const = 0;
  // After a whole tree was cloned: point handles into the template at their copies.
  virtual void OnCloned(const CloneMap&) {}
  // The frame callbacks the class overrides (Cloneable answers for its class); a class that
  // does not say is taken to override both.
  virtual FrameCallbacks DeclaredFrameCallbacks() const { return {}; }

  // Lifecycle, all on the main thread. An exception thrown by any of them is caught at the
  // call, logged with the object's path, and the frame goes on.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Application events, sent to every active and enabled component.
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);
  friend void DestroyImmediate(GameObject*);
  friend void DestroyImmediate(Component*);
  friend void DontDestroyOnLoad(GameObject&);
  friend class UpdateList;
  void SetEnabledCallbacks(bool active);  // runs OnEnable/OnDisable when the effective state flips
  void EnsureAwake();
  // On the update list exactly while it is live (enabled, active, awake) and has a Start
  // still to run or an Update.
  bool WantsFrame() const {
    return mLiveEnabled && !mDestroyed && ((!mStarted && mCallbacks.mStart) || mCallbacks.mUpdate);
  }
  void SyncUpdateList();

  GameObject* mGameObject = nullptr;
  bool mEnabled = true;
  bool mAwoken = false;
  bool mStarted = false;
  bool mLiveEnabled = false;  // OnEnable ran and OnDisable has not yet
  bool mDestroyed = false;    // OnDestroy ran
  bool mOnUpdateList = false;
  FrameCallbacks mCallbacks{false, false};  // what the class overrides, known once awake
  std::uint64_t mWakeOrder = 0;             // order of Awake, which is the order of the frame's calls
};

// Gives a component class its Clone through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  FrameCallbacks DeclaredFrameCallbacks() const override { return detail::FrameCallbacksOf<Derived>(); }
};

}  // namespace engine
