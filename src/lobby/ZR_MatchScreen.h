#pragma once
// Fits a full-screen picture to the screen: at start its object takes the background
// window's screen-fit scale.

#include "engine/Component.h"

class ZR_MatchScreen : public engine::Cloneable<ZR_MatchScreen> {
 public:
  void Start() override;
};
