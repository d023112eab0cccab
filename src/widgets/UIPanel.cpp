/*
 * Combines a panel with the panels above it: alphas are multiplied up the chain, and a point is
 * visible only if no clipping panel on the way up excludes it.
 */
#include "widgets/UIPanel.h"

#include "engine/GameObject.h"

namespace widgets {

UIPanel* UIPanel::Find(const engine::GameObject& go) { return go.GetComponentInParent<UIPanel>(); }

UIPanel* UIPanel::GetParentPanel() const {
  // Starts at the parent object, because a search from the panel's own object would find a panel
  // there first.
  engine::GameObject* parent = GetGameObject().GetParent();
  return parent ? Find(*parent) : nullptr;
}

float UIPanel::GetFinalAlpha() const {
  float a = mAlpha;
  for (UIPanel* p = GetParentPanel(); p; p = p->GetParentPanel()) a *= p->mAlpha;
  return a;
}

bool UIPanel::GetViewRect(engine::Vector2& min, engine::Vector2& max) const {
  if (!mClipping || mClipSize.x <= 0 || mClipSize.y <= 0) return false;
  engine::Vector2 c = mClipCenter + mClipOffset;
  min = {c.x - mClipSize.x / 2, c.y - mClipSize.y / 2};
  max = {c.x + mClipSize.x / 2, c.y + mClipSize.y / 2};
  return true;
}

bool UIPanel::IsVisible(engine::Vector3 worldPoint) const {
  for (const UIPanel* p = this; p; p = p->GetParentPanel()) {
    engine::Vector2 min, max;
    if (!p->GetViewRect(min, max)) continue;
    // Each clip region is in its own panel's space, so the point is converted anew; one on the
    // edge counts as inside.
    engine::Vector3 local = p->GetGameObject().InverseTransformPoint(worldPoint);
    if (local.x < min.x || local.x > max.x || local.y < min.y || local.y > max.y) return false;
  }
  return true;
}

}  // namespace widgets
