/*
 * Indexed point access checks bounds first, so a bad index never touches the vector or grows it.
 */
#include "engine/LineRenderer.h"

namespace engine {

bool LineRenderer::SetPosition(std::size_t index, Vector3 position) {
  if (index >= mPositions.size()) return false;
  mPositions[index] = position;
  return true;
}

Vector3 LineRenderer::GetPosition(std::size_t index) const {
  return index < mPositions.size() ? mPositions[index] : Vector3{};
}

}  // namespace engine
