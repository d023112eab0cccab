/*
 * Keeps owner and label pairs in one process-wide list that is searched linearly; an owner is
 * compared by address and never dereferenced. A reset registered during static initialisation
 * empties the list.
 */
#include "engine/DebugLabels.h"

#include <algorithm>
#include <utility>

#include "engine/Registry.h"

namespace engine {
namespace {

std::vector<std::pair<const void*, DebugLabel>>& Labels() {
  static std::vector<std::pair<const void*, DebugLabel>> labels;
  return labels;
}

[[maybe_unused]] const bool kLabelsReset =
    (Registry::AddReset("engine.DebugLabels", [] { Labels().clear(); }), true);

}  // namespace

void DebugLabels::Set(const void* owner, DebugLabel label) {
  // Overwriting in place keeps the owner's position; after a Remove, its next Set appends at the
  // end.
  for (auto& [o, l] : Labels())
    if (o == owner) {
      l = std::move(label);
      return;
    }
  Labels().emplace_back(owner, std::move(label));
}

void DebugLabels::Remove(const void* owner) {
  std::erase_if(Labels(), [owner](const auto& e) { return e.first == owner; });
}

std::vector<DebugLabel> DebugLabels::All() {
  std::vector<DebugLabel> out;
  for (const auto& e : Labels()) out.push_back(e.second);
  return out;
}

}  // namespace engine
