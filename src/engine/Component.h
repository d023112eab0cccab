#pragma once
// Behaviour attached to a GameObject, with the engine's lifecycle callbacks.

#include <memory>

#include "engine/Object.h"

namespace engine {

class GameObject;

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

  // Lifecycle, all on the main thread.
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
  void SetEnabledCallbacks(bool active);  // runs OnEnable/OnDisable when the effective state flips
  void EnsureAwake();

  GameObject* mGameObject = nullptr;
  bool mEnabled = true;
  bool mAwoken = false;
  bool mStarted = false;
  bool mLiveEnabled = false;  // OnEnable ran and OnDisable has not yet
  bool mDestroyed = false;    // OnDestroy ran
  long mUpdateSlot = -1;
};

// Gives a component class its Clone through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
