#pragma once
// A seat's lock mark on the locked fish and the aim line back to its cannon, in the seat's
// colour (fixed when the mark is first made).

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "widgets/UISprite.h"

class ZR_SkillLockEffect {
 public:
  static constexpr const char* TEMPLATE = "SkillLock/SkillLockFish";
  static constexpr float SCALE = 0.25f;

  // Shows or moves the mark: startPos the cannon, endPos the fish (the bullet camera's world),
  // angle the aim in degrees, parent the seat's lock panel. Returns angle.
  float Show(std::uint16_t chair, engine::Vector3 startPos, engine::Vector3 endPos, float angle,
             engine::GameObject* parent);
  // Chairs other than 0 to 2 take chair 3's colours.
  static engine::Color GetIconColor(std::uint16_t chair);
  static engine::Color GetLineColor(std::uint16_t chair);
  void Hide();
  void Destroy();

  engine::Ref<engine::GameObject> mRoot;
  engine::Ref<engine::GameObject> mLineObj;
  engine::Ref<widgets::UISprite> mLineSprite;
};
