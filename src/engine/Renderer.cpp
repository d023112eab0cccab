#include "engine/Renderer.h"

namespace engine {

Renderer::Renderer() : mShared(std::make_shared<Material>()) {}

// A copy shares its template's material until it asks for its own.
Renderer::Renderer(const Renderer& other)
    : Cloneable<Renderer>(other), mSortingOrder(other.mSortingOrder), mShared(other.mShared) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  mShared = material ? std::move(material) : std::make_shared<Material>();
  mOwnsMaterial = false;
}

Material& Renderer::GetMaterial() {
  if (!mOwnsMaterial) {
    mShared = std::make_shared<Material>(*mShared);
    mOwnsMaterial = true;
  }
  return *mShared;
}

}  // namespace engine
