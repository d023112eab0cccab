#pragma once
// A live fish of the room. Only what the room socket's laser-gun hits read is here so far.

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Object.h"

class ZR_Fish {
 public:
  virtual ~ZR_Fish() = default;
  std::int32_t mServerID = 0;
  // The model whose world position a hit reports.
  engine::Ref<engine::GameObject> mModelTransform;
};
