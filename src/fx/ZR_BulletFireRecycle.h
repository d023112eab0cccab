#pragma once
// On each muzzle-fire template: after ShowTime seconds of real time in view the object hides
// itself and returns to the muzzle-fire pool.

#include <limits>

#include "engine/Component.h"

class ZR_BulletFireRecycle : public engine::Cloneable<ZR_BulletFireRecycle> {
 public:
  // Seconds in view (set in the template).
  float ShowTime = 0;
  // Real seconds since start-up when it returns; never before its first activation.
  double mEndTime = std::numeric_limits<float>::max();

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // The template kind "ZR_BulletFireRecycle" {"ShowTime": seconds}.
  static void RegisterKind();
};
