#pragma once
// A drawing panel: the widgets below it draw in its depth, sorting order and alpha. A
// clipping panel shows only its clip region, moved by the clip offset (scroll views move the
// panel one way and the offset the other, so the region stays in place on screen).

#include "engine/Component.h"
#include "engine/Math.h"
#include "widgets/IAlphaTarget.h"

namespace widgets {

class UIPanel : public engine::Cloneable<UIPanel>, public IAlphaTarget {
 public:
  int mDepth = 0;
  int mSortingOrder = 0;
  float mAlpha = 1;
  bool mClipping = false;
  // Centre (x, y) and size (z = width, w = height) of the clip region in the panel's space.
  engine::Vector2 mClipCenter{0, 0};
  engine::Vector2 mClipSize{0, 0};
  engine::Vector2 mClipOffset{0, 0};

  int GetDepth() const { return mDepth; }
  void SetDepth(int depth) { mDepth = depth; }
  int GetSortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int order) { mSortingOrder = order; }
  float GetAlpha() const override { return mAlpha; }
  void SetAlpha(float alpha) override { mAlpha = engine::Clamp01(alpha); }
  engine::Vector2 GetClipOffset() const { return mClipOffset; }
  void SetClipOffset(engine::Vector2 offset) { mClipOffset = offset; }

  // This panel's alpha times that of the panels above it.
  float GetFinalAlpha() const;
  // The panel above this one, or null.
  UIPanel* GetParentPanel() const;
  // The visible region in the panel's own space: min (x, y) and max (x, y). Without
  // clipping or with an empty region it is unbounded.
  bool GetViewRect(engine::Vector2& min, engine::Vector2& max) const;
  // Whether a world point lies inside the clip region of this panel and of every clipping
  // panel above it.
  bool IsVisible(engine::Vector3 worldPoint) const;

  // The nearest panel on the object or above it.
  static UIPanel* Find(const engine::GameObject& go);
};

}  // namespace widgets
