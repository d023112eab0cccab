/*
 * Keeps two process-wide lists, singletons with their destroy functions and named resets, which
 * ResetAll works through from the newest entry back. A destroyed singleton leaves its list, while
 * resets stay and run again in each round.
 */
#include "engine/Registry.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct Entry {
  const void* key;
  std::function<void()> destroy;
};
std::vector<Entry>& Singletons() {
  static std::vector<Entry> s;
  return s;
}
std::vector<std::pair<std::string, std::function<void()>>>& Resets() {
  static std::vector<std::pair<std::string, std::function<void()>>> r;
  return r;
}
}  // namespace

void Registry::AddSingleton(const void* key, std::function<void()> destroy) {
  Singletons().push_back({key, std::move(destroy)});
}

void Registry::AddReset(std::string name, std::function<void()> reset) {
  for (auto& r : Resets())
    if (r.first == name) {
      r.second = std::move(reset);
      return;
    }
  Resets().emplace_back(std::move(name), std::move(reset));
}

void Registry::ResetAll() {
  // A destructor may touch another singleton and bring it back; repeat a bounded number of
  // rounds until none is left.
  for (int round = 0; round < 8; ++round) {
    auto& resets = Resets();
    for (std::size_t i = resets.size(); i-- > 0;) {
      // Called through a copy, since a reset may register another one and so move the vector's
      // elements.
      auto fn = resets[i].second;
      if (fn) fn();
    }
    auto& s = Singletons();
    if (s.empty()) break;
    while (!s.empty()) {
      // Taken off the list before it is destroyed, so singletons added by destroy are picked up by
      // this same loop.
      Entry e = std::move(s.back());
      s.pop_back();
      if (e.destroy) e.destroy();
    }
  }
}

std::size_t Registry::SingletonCount() { return Singletons().size(); }

}  // namespace engine
