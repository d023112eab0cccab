#pragma once
// A particle trial: big particles and a texture that scrolls left, wrapping around.

#include "engine/Component.h"

class ParticleTest : public engine::Cloneable<ParticleTest> {
 public:
  void Start() override;
  void Update() override;
};
