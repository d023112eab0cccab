#pragma once
// The one instance of a class, created on first use and registered with the engine's
// registry so a test can reset the process between cases.

#include <type_traits>
#include <utility>

#include "engine/Registry.h"

template <class T>
class ZR_Singleton {
 public:
  static T& Instance() {
    if (!ms_instance) {
      ms_instance = new T();
      Register();
    }
    return *ms_instance;
  }
  static bool HasInstance() { return ms_instance != nullptr; }

  // Puts a U (T itself or a class derived from it) in place of the instance, destroying the
  // one there was. Tests use it to stand a recording or scripted fake in for a singleton.
  template <class U = T, class... Args>
  static U& Install(Args&&... args) {
    static_assert(std::is_base_of_v<T, U>, "Install needs T or a class derived from it");
    U* fresh = new U(std::forward<Args>(args)...);
    T* old = ms_instance;
    ms_instance = fresh;
    if (old)
      delete old;
    else
      Register();
    return *fresh;
  }

 protected:
  ZR_Singleton() = default;
  virtual ~ZR_Singleton() = default;
  ZR_Singleton(const ZR_Singleton&) = delete;
  ZR_Singleton& operator=(const ZR_Singleton&) = delete;

 private:
  static void Register() {
    engine::Registry::AddSingleton(&ms_instance, [] {
      T* p = ms_instance;
      ms_instance = nullptr;
      delete p;
    });
  }

  static inline T* ms_instance = nullptr;
};

// A singleton the entry object initialises, clears and updates.
template <class T>
class ManagerBase : public ZR_Singleton<T> {
 public:
  virtual void Initialize() {}
  virtual void Clear() {}
  virtual void Update() {}
};
