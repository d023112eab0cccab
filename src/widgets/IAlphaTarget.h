#pragma once
// What alpha and colour tweeners drive: a component on the tweened object that has an alpha
// or a colour (widgets and panels implement these).

#include "engine/Math.h"

namespace widgets {

class IAlphaTarget {
 public:
  virtual ~IAlphaTarget() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

class IColorTarget {
 public:
  virtual ~IColorTarget() = default;
  virtual engine::Color GetColor() const = 0;
  virtual void SetColor(engine::Color color) = 0;
};

}  // namespace widgets
