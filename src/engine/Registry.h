#pragma once
// One registry of every singleton and every other piece of static state, so tests can
// reset the whole process between cases.

#include <functional>
#include <string>

namespace engine {

class Registry {
 public:
  // A singleton instance: destroy is called by ResetAll (latest registered first).
  static void AddSingleton(const void* key, std::function<void()> destroy);
  // Any other static state: reset is called by ResetAll, and stays registered.
  static void AddReset(std::string name, std::function<void()> reset);
  // Destroys every singleton (also those created while destroying) and runs every reset.
  static void ResetAll();
  static std::size_t SingletonCount();
};

}  // namespace engine
