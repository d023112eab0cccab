/*
 * Sets the particle size once, then shifts the texture on each update.
 */
#include "devtools/ParticleTest.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

void ParticleTest::Start() {
  if (auto* ps = GetGameObject().GetComponent<engine::ParticleSystem>()) ps->SetStartSize(100);
}

void ParticleTest::Update() {
  auto* ps = GetGameObject().GetComponent<engine::ParticleSystem>();
  if (!ps) return;
  engine::Vector2& offset = ps->GetMaterial().mainTextureOffset;
  offset.x -= 0.01f;
  // Steps of 0.01 take about a hundred updates to pass -1.
  if (offset.x < -1) offset.x = 0;
}
