#pragma once
// Layout templates: JSON documents describing an object tree (see docs/layouts.md).

#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"

namespace widgets {

// Builds the tree of a template as a detached object (never active; engine::Instantiate
// makes live copies). On a fault returns null and sets error to a message naming the
// template and the node.
std::unique_ptr<engine::GameObject> LoadTemplate(std::string_view json, const std::string& templateName,
                                                 std::string& error);

// Registers the toolkit's component kinds (and the engine's camera and box collider) with
// the template loader; LoadTemplate does it on first use. Calling it again does nothing.
void RegisterWidgetKinds();

}  // namespace widgets
