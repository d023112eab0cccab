#pragma once
// A renderer that draws a polyline through its points. Nothing is drawn; the points are kept.

#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class LineRenderer : public Cloneable<LineRenderer, Renderer> {
 public:
  std::size_t GetPositionCount() const { return mPositions.size(); }
  // Grows with points at the origin or drops points from the end.
  void SetPositionCount(std::size_t count) { mPositions.resize(count); }
  // False (and no change) for an index outside the point list.
  bool SetPosition(std::size_t index, Vector3 position);
  // The point at index; the origin outside the list.
  Vector3 GetPosition(std::size_t index) const;
  void SetPositions(std::vector<Vector3> positions) { mPositions = std::move(positions); }
  const std::vector<Vector3>& GetPositions() const { return mPositions; }
  bool GetUseWorldSpace() const { return mUseWorldSpace; }
  void SetUseWorldSpace(bool world) { mUseWorldSpace = world; }

 private:
  std::vector<Vector3> mPositions;
  bool mUseWorldSpace = true;
};

}  // namespace engine
