#pragma once
// On each net template: after ShowTime seconds of real time in view the object hides
// itself and returns to the net pool.

#include <limits>

#include "engine/Component.h"

class ZR_BulletNetRecycle : public engine::Cloneable<ZR_BulletNetRecycle> {
 public:
  // Seconds in view (set in the template).
  float ShowTime = 0;
  // Real seconds since start-up when it returns; never before its first activation.
  double mEndTime = std::numeric_limits<float>::max();

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // The template kind "ZR_BulletNetRecycle" {"ShowTime": seconds}.
  static void RegisterKind();
};
