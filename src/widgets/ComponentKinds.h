#pragma once
// Component kinds that layout templates may carry, registered by name. The toolkit registers
// its own widgets; higher layers register theirs, so templates carry them without the toolkit
// knowing the game.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace widgets {

// Adds the component described by props to node; on a bad value returns false and says why
// in error (the loader adds the template and node names).
using ComponentReader =
    std::function<bool(engine::GameObject& node, const nlohmann::json& props, std::string& error)>;

void RegisterComponentKind(const std::string& kind, ComponentReader reader);
// Null when no such kind is registered.
const ComponentReader* FindComponentKind(const std::string& kind);
std::vector<std::string> RegisteredComponentKinds();

}  // namespace widgets
