#pragma once
// A frame animation on a 2D sprite: while its object is active the sprite cycles through the
// names at mFrame frames per second of the frame clock, looping.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "widgets/UISprite.h"

class ZR_UISpriteEffect : public engine::Cloneable<ZR_UISpriteEffect> {
 public:
  float mFrame = 1;
  std::vector<std::string> mSprites;
  bool mPlayingFlag = false;
  int mPlayingIndex = 0;
  double mDistanceTime = 0;
  double mChangeTime = 0;
  engine::Ref<widgets::UISprite> mSprite;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { mSprite.Remap(map); }
  // The template kind "ZR_UISpriteEffect" {"mFrame": per second, "mSprites": [names]}.
  static void RegisterKind();
};
