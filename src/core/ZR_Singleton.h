#pragma once
// The one instance of a class, created on first use and registered with the engine's
// registry so a test can reset the process between cases.

#include "engine/Registry.h"

template <class T>
class ZR_Singleton {
 public:
  static T& Instance() {
    if (!ms_instance) {
      ms_instance = new T();
      engine::Registry::AddSingleton(&ms_instance, [] {
        T* p = ms_instance;
        ms_instance = nullptr;
        delete p;
      });
    }
    return *ms_instance;
  }
  static bool HasInstance() { return ms_instance != nullptr; }

 protected:
  ZR_Singleton() = default;
  virtual ~ZR_Singleton() = default;
  ZR_Singleton(const ZR_Singleton&) = delete;
  ZR_Singleton& operator=(const ZR_Singleton&) = delete;

 private:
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
