/*
 * Derives a widget's geometry from its size and pivot: local corners, world centre and, where
 * wanted, the shape of a box collider. Alpha and panel depth combine the widget's own fields with
 * those of the panel found at the time of the call, with defaults of 1 and 0 when there is none.
 */
#include "widgets/UIWidget.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "widgets/UIPanel.h"

namespace widgets {

// The pivot as a fraction of the rectangle, measured from its bottom-left corner with y upwards.
engine::Vector2 UIWidget::PivotOffset(Pivot p) {
  switch (p) {
    case Pivot::TopLeft:
      return {0, 1};
    case Pivot::Top:
      return {0.5f, 1};
    case Pivot::TopRight:
      return {1, 1};
    case Pivot::Left:
      return {0, 0.5f};
    case Pivot::Center:
      return {0.5f, 0.5f};
    case Pivot::Right:
      return {1, 0.5f};
    case Pivot::BottomLeft:
      return {0, 0};
    case Pivot::Bottom:
      return {0.5f, 0};
    case Pivot::BottomRight:
      return {1, 0};
  }
  return {0.5f, 0.5f};
}

void UIWidget::SetWidth(int w) {
  mWidth = std::max(0, w);
  if (mAutoResizeBoxCollider) ResizeCollider();
}

void UIWidget::SetHeight(int h) {
  mHeight = std::max(0, h);
  if (mAutoResizeBoxCollider) ResizeCollider();
}

// Goes through the virtual setters, so a subclass that overrides them sees both changes.
void UIWidget::SetDimensions(int w, int h) {
  SetWidth(w);
  SetHeight(h);
}

UIPanel* UIWidget::GetPanel() const { return UIPanel::Find(GetGameObject()); }

float UIWidget::GetFinalAlpha() const {
  UIPanel* p = GetPanel();
  return mColor.a * (p ? p->GetFinalAlpha() : 1.0f);
}

int UIWidget::GetPanelDepth() const {
  UIPanel* p = GetPanel();
  return p ? p->mDepth : 0;
}

// A 100 x 40 widget with pivot TopLeft, offset (0, 1), runs from (0, -40) to (100, 0).
engine::Vector2 UIWidget::GetLocalMin() const {
  engine::Vector2 o = PivotOffset(mPivot);
  return {-o.x * static_cast<float>(mWidth), -o.y * static_cast<float>(mHeight)};
}

engine::Vector2 UIWidget::GetLocalMax() const {
  engine::Vector2 o = PivotOffset(mPivot);
  return {(1 - o.x) * static_cast<float>(mWidth), (1 - o.y) * static_cast<float>(mHeight)};
}

engine::Vector3 UIWidget::GetWorldCenter() const {
  engine::Vector2 a = GetLocalMin(), b = GetLocalMax();
  return GetGameObject().TransformPoint({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
}

bool UIWidget::IsVisible() const { return IsActiveAndEnabled() && GetFinalAlpha() >= 0.01f; }

void UIWidget::ResizeCollider() {
  // Sizes may be set before the widget has an object; then there is no collider to look for.
  if (!GetGameObjectPtr()) return;
  auto* box = GetGameObject().GetComponent<engine::BoxCollider>();
  if (!box) return;
  engine::Vector2 a = GetLocalMin(), b = GetLocalMax();
  // The rectangle is flat, so the collider keeps its own z centre and depth.
  box->SetCenter({(a.x + b.x) / 2, (a.y + b.y) / 2, box->GetCenter().z});
  box->SetSize({b.x - a.x, b.y - a.y, box->GetSize().z});
}

void UIWidget::Awake() {
  if (mAutoResizeBoxCollider) ResizeCollider();
}

}  // namespace widgets
