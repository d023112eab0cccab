/*
 * Registers the two material holders as template kinds through one Reader, whose member pointer
 * tells which field of the holder receives the new material.
 */
#include "fx/ZR_DragoneMat.h"

#include "engine/GameObject.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

namespace {

template <class T>
widgets::ComponentReader Reader(std::shared_ptr<engine::Material> T::*field) {
  return [field](engine::GameObject& node, const nlohmann::json& props, std::string& error) {
    T c;
    auto material = std::make_shared<engine::Material>();
    widgets::TemplateProps p(node, props, error);
    p.Color("color", material->color);
    // A failed read ends here, before the component is added to the node.
    if (!p.Finish()) return false;
    c.*field = material;
    node.AddComponentCopy(c);
    return true;
  };
}

}  // namespace

void ZR_DragoneMat::RegisterKinds() {
  // Kinds already known are skipped, so a repeated call registers nothing twice.
  if (!widgets::FindComponentKind("ZR_DragoneMat"))
    widgets::RegisterComponentKind("ZR_DragoneMat", Reader<ZR_DragoneMat>(&ZR_DragoneMat::material));
  if (!widgets::FindComponentKind("zr_mat")) widgets::RegisterComponentKind("zr_mat", Reader<zr_mat>(&zr_mat::Mat));
}
