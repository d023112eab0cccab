#pragma once
// The bolt of a chain lightning: a new jagged line between its two ends every frame, drawn by
// recursive midpoint displacement, and a scrolling texture on the line's material.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class LineRenderer;
}

class UVChainLightning : public engine::Cloneable<UVChainLightning> {
 public:
  // Halvings at most: a detail of 0, below 0 or tiny would otherwise never stop subdividing.
  static constexpr int MAX_DEPTH = 10;

  // Smallest displacement that is still subdivided.
  float detail = 1.0f;
  // Size of the first midpoint's random offset (each axis moves by up to half of it).
  float displacement = 15.0f;
  engine::Vector3 mStartPos;
  engine::Vector3 mEndPos;
  // Texture units per second (set on the template).
  float TextureOffsetSpeed = 0;
  engine::LineRenderer* _lineRender = nullptr;
  std::vector<engine::Vector3> _linePosList;
  bool mPlayFlag = false;
  // Frame-clock seconds at which the animation stops.
  double mPlayEndTime = 0;
  engine::Vector2 mOffset;
  // Uniform draws in [0, 1]; the engine's cosmetic source unless a test sets its own.
  std::function<float()> mRandom;

  void StartPlay(engine::Vector3 start, engine::Vector3 end, float showTime);
  void CollectLinPos(engine::Vector3 start, engine::Vector3 dest, float displace);
  void Update() override;

  // The template kind "UVChainLightning" {"detail", "displacement", "TextureOffsetSpeed"}.
  static void RegisterKind();

 private:
  void Collect(engine::Vector3 start, engine::Vector3 dest, float displace, int depth);
  float Draw();
};
