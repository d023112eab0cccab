/*
 * Keeps a process-wide table from kind name to reader, where registering a name again replaces its
 * reader.
 */
#include "widgets/ComponentKinds.h"

#include <map>

namespace widgets {

namespace {
std::map<std::string, ComponentReader>& Kinds() {
  // Built on first use, so registration also works during static initialisation. Map entries stay
  // in place when others are added.
  static std::map<std::string, ComponentReader> kinds;
  return kinds;
}
}  // namespace

void RegisterComponentKind(const std::string& kind, ComponentReader reader) {
  Kinds()[kind] = std::move(reader);
}

const ComponentReader* FindComponentKind(const std::string& kind) {
  auto it = Kinds().find(kind);
  return it == Kinds().end() ? nullptr : &it->second;
}

std::vector<std::string> RegisteredComponentKinds() {
  std::vector<std::string> out;
  for (auto& [k, v] : Kinds()) out.push_back(k);
  return out;
}

}  // namespace widgets
