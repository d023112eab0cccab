#pragma once
// On-screen debug labels: each owner shows at most one text in a screen rectangle until it
// removes it. Nothing is drawn; tests and the text dump read them.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct DebugLabel {
  float x = 0, y = 0, width = 0, height = 0;  // screen pixels
  std::string text;
  Color color;
};

class DebugLabels {
 public:
  static void Set(const void* owner, DebugLabel label);
  static void Remove(const void* owner);
  // The labels shown, in the order their owners first set them.
  static std::vector<DebugLabel> All();
};

}  // namespace engine
