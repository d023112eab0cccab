/*
 * Scrolls by moving the panel's object and shifting its clip offset the opposite way, so the
 * content slides behind a window that stays in place. Drags, springs, scroll bars and resets
 * compute a delta from the content bounds and the clip rectangle, both in the panel's space, and
 * pass it to MoveRelative. That call also brings the scroll bars and a recycling list up to date.
 * View and bars drive each other, and mUpdatingBars keeps one direction from setting off the
 * other.
 */
#include "widgets/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "widgets/UIPanel.h"
#include "widgets/UIPointer.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIWidget.h"

namespace widgets {

UIPanel* UIScrollView::GetPanel() const { return GetGameObject().GetComponent<UIPanel>(); }

void UIScrollView::MovePanel(UIPanel& panel, engine::Vector3 delta) {
  engine::GameObject& go = panel.GetGameObject();
  go.SetLocalPosition(go.GetLocalPosition() + delta);
  // The clip offset lives in the panel's own space, which has just moved by delta; without the
  // opposite shift the window would travel along with the content.
  panel.mClipOffset = panel.mClipOffset - engine::Vector2{delta.x, delta.y};
}

void UIScrollView::OnCloned(const engine::CloneMap& map) {
  mHorizontalScrollBar.Remap(map);
  mVerticalScrollBar.Remap(map);
}

void UIScrollView::Start() {
  auto hook = [this](UIProgressBar* bar) {
    if (!bar) return;
    engine::Ref<UIScrollView> self(this);
    // The handler holds a handle because a bar can outlive the view. Handler lists are not copied
    // with a bar, so a cloned view hooks its own bars here, after OnCloned has remapped them.
    bar->mOnChange.push_back([self] {
      if (self) self->OnBarChanged();
    });
  };
  hook(mHorizontalScrollBar.Get());
  hook(mVerticalScrollBar.Get());
  UpdateScrollbars();
}

bool UIScrollView::GetContentBounds(engine::Vector2& min, engine::Vector2& max) const {
  const engine::GameObject& self = GetGameObject();
  // A recycling list has objects only for the rows in view, so measuring widgets would miss the
  // rest; it reports the length of all its data instead.
  if (UIRecycleList* list = self.GetComponentInChildren<UIRecycleList>(false))
    if (list->IsInitialised()) return list->GetContentBounds(min, max);
  bool any = false;
  for (UIWidget* w : self.GetComponentsInChildren<UIWidget>(false)) {
    if (w->GetGameObjectPtr() == &self || !w->IsActiveAndEnabled()) continue;
    engine::Vector2 a = w->GetLocalMin(), b = w->GetLocalMax();
    // All four corners are transformed, since a rotated or mirrored widget can have its extremes
    // at any of them.
    const engine::Vector3 corners[4] = {{a.x, a.y, 0}, {a.x, b.y, 0}, {b.x, a.y, 0}, {b.x, b.y, 0}};
    for (auto& c : corners) {
      engine::Vector3 p = self.InverseTransformPoint(w->GetGameObject().TransformPoint(c));
      if (!any) {
        min = max = {p.x, p.y};
        any = true;
      }
      min = {std::min(min.x, p.x), std::min(min.y, p.y)};
      max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
  }
  return any;
}

// Returns the move that brings the content back to the view's edges, or zero when it already
// covers the view. Content that fits, or leaves a gap at its start, is aligned to the left or top;
// a gap at the far end is closed from that end. With a view from 0 to 100 and content from 20 to
// 300, d.x is -20, and the view then starts at 20 in panel space, flush with the content.
engine::Vector2 UIScrollView::ConstrainOffset() const {
  UIPanel* panel = GetPanel();
  engine::Vector2 vmin, vmax, cmin, cmax;
  if (!panel || !panel->GetViewRect(vmin, vmax) || !GetContentBounds(cmin, cmax)) return {0, 0};
  engine::Vector2 d{0, 0};
  if (mMovement != Movement::Vertical) {
    if (cmax.x - cmin.x <= vmax.x - vmin.x || cmin.x > vmin.x)
      d.x = vmin.x - cmin.x;
    else if (cmax.x < vmax.x)
      d.x = vmax.x - cmax.x;
  }
  if (mMovement != Movement::Horizontal) {
    if (cmax.y - cmin.y <= vmax.y - vmin.y || cmax.y < vmax.y)
      d.y = vmax.y - cmax.y;
    else if (cmin.y > vmin.y)
      d.y = vmin.y - cmin.y;
  }
  return d;
}

bool UIScrollView::ShouldMove() const {
  if (!mDisableDragIfFits) return true;
  UIPanel* panel = GetPanel();
  engine::Vector2 vmin, vmax, cmin, cmax;
  if (!panel || !panel->GetViewRect(vmin, vmax) || !GetContentBounds(cmin, cmax)) return true;
  // Half a unit of slack keeps rounding in the sizes from making fitting content draggable. When
  // nothing can be measured, the drag is allowed.
  bool wider = cmax.x - cmin.x > vmax.x - vmin.x + 0.5f;
  bool taller = cmax.y - cmin.y > vmax.y - vmin.y + 0.5f;
  if (mMovement == Movement::Horizontal) return wider;
  if (mMovement == Movement::Vertical) return taller;
  return wider || taller;
}

void UIScrollView::MoveRelative(engine::Vector3 delta) {
  UIPanel* panel = GetPanel();
  if (!panel) return;
  MovePanel(*panel, delta);
  UpdateScrollbars();
  // The rows follow within the same call, so no frame shows an empty strip while the list waits
  // for its own Update.
  if (UIRecycleList* list = GetGameObject().GetComponentInChildren<UIRecycleList>(false))
    list->UpdateRows(false);
}

void UIScrollView::Press(bool pressed) {
  mPressed = pressed;
  if (pressed) {
    DisableSpring();
    return;
  }
  // On release, MomentumAndSpring glides back to the bounds through Update; the other effects jump
  // there at once.
  if (mRestrictWithinPanel) RestrictWithinBounds(mDragEffect != DragEffect::MomentumAndSpring);
}

void UIScrollView::Drag(engine::Vector2 screenDelta) {
  if (!mDragEnabled || !ShouldMove()) return;
  const engine::GameObject& go = GetGameObject();
  engine::Vector3 world;
  if (engine::Camera* cam = UIPointer::CameraFor(go)) {
    // Two screen points at the panel's depth are unprojected and subtracted, so the camera's
    // position cancels out and the content keeps pace with the pointer.
    float z = cam->WorldToScreenPoint(go.GetPosition()).z;
    engine::Vector3 p0 = cam->ScreenToWorldPoint({0, 0, z});
    engine::Vector3 p1 = cam->ScreenToWorldPoint({screenDelta.x, screenDelta.y, z});
    world = p1 - p0;
  } else {
    float k = static_cast<float>(engine::Camera::DESIGN_HEIGHT) / engine::Camera::ScreenHeight();
    world = {screenDelta.x * k, screenDelta.y * k, 0};
  }
  // MovePanel changes the local position, which is measured in the parent's space, so the world
  // delta is converted to that space.
  engine::Vector3 local =
      go.GetParent() ? go.GetParent()->GetWorldToLocalMatrix().MultiplyVector(world) : world;
  local.z = 0;
  if (mMovement == Movement::Horizontal) local.y = 0;
  if (mMovement == Movement::Vertical) local.x = 0;
  DisableSpring();
  MoveRelative(local);
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  engine::Vector2 d = ConstrainOffset();
  if (std::fabs(d.x) < 1e-3f && std::fabs(d.y) < 1e-3f) return false;
  if (instant) {
    DisableSpring();
    MoveRelative({d.x, d.y, 0});
  } else {
    // The target is a local position fixed now; Update moves towards it without measuring the
    // content again.
    mSpringTarget = GetGameObject().GetLocalPosition() + engine::Vector3{d.x, d.y, 0};
    mSpringing = true;
  }
  return true;
}

void UIScrollView::ResetPosition() {
  DisableSpring();
  UIPanel* panel = GetPanel();
  engine::Vector2 vmin, vmax, cmin, cmax;
  if (!panel || !panel->GetViewRect(vmin, vmax) || !GetContentBounds(cmin, cmax)) return;
  engine::Vector3 d{0, 0, 0};
  if (mMovement != Movement::Vertical) d.x = vmin.x - cmin.x;
  if (mMovement != Movement::Horizontal) d.y = vmax.y - cmax.y;
  MoveRelative(d);
}

void UIScrollView::SetDragAmount(float x, float y) {
  x = engine::Clamp01(x);
  y = engine::Clamp01(y);
  DisableSpring();
  UIPanel* panel = GetPanel();
  engine::Vector2 vmin, vmax, cmin, cmax;
  if (!panel || !panel->GetViewRect(vmin, vmax) || !GetContentBounds(cmin, cmax)) return;
  float rangeX = std::max(0.0f, (cmax.x - cmin.x) - (vmax.x - vmin.x));
  float rangeY = std::max(0.0f, (cmax.y - cmin.y) - (vmax.y - vmin.y));
  engine::Vector3 d{0, 0, 0};
  // Puts the view's left edge x * rangeX past the content's left edge: with a view of 100 and
  // content of 300, x = 0.5 lands at 100. On the y axis 0 is the top, hence the opposite sign.
  if (mMovement != Movement::Vertical) d.x = vmin.x - cmin.x - x * rangeX;
  if (mMovement != Movement::Horizontal) d.y = vmax.y - cmax.y + y * rangeY;
  MoveRelative(d);
}

engine::Vector2 UIScrollView::GetDragAmount() const {
  UIPanel* panel = GetPanel();
  engine::Vector2 vmin, vmax, cmin, cmax;
  if (!panel || !panel->GetViewRect(vmin, vmax) || !GetContentBounds(cmin, cmax)) return {0, 0};
  float rangeX = (cmax.x - cmin.x) - (vmax.x - vmin.x);
  float rangeY = (cmax.y - cmin.y) - (vmax.y - vmin.y);
  // Inverts SetDragAmount: an offset of 100 in a range of 200 gives 0.5. Content that fits has no
  // range and reports 0.
  float x = rangeX > 0 ? engine::Clamp01((vmin.x - cmin.x) / rangeX) : 0;
  float y = rangeY > 0 ? engine::Clamp01((cmax.y - vmax.y) / rangeY) : 0;
  return {x, y};
}

void UIScrollView::UpdateScrollbars() {
  if (mUpdatingBars) return;
  UIProgressBar* hb = mHorizontalScrollBar.Get();
  UIProgressBar* vb = mVerticalScrollBar.Get();
  if (!hb && !vb) return;
  UIPanel* panel = GetPanel();
  engine::Vector2 vmin, vmax, cmin, cmax;
  if (!panel || !panel->GetViewRect(vmin, vmax) || !GetContentBounds(cmin, cmax)) return;
  // Setting a bar's value runs OnBarChanged, which would move the panel again from a value that
  // was just derived from it; the flag makes it return at once.
  mUpdatingBars = true;
  engine::Vector2 amount = GetDragAmount();
  auto sizeOf = [](float view, float content) {
    return content > 0 ? engine::Clamp01(view / content) : 1.0f;
  };
  if (auto* sb = dynamic_cast<UIScrollBar*>(hb)) sb->SetBarSize(sizeOf(vmax.x - vmin.x, cmax.x - cmin.x));
  if (auto* sb = dynamic_cast<UIScrollBar*>(vb)) sb->SetBarSize(sizeOf(vmax.y - vmin.y, cmax.y - cmin.y));
  engine::Ref<UIScrollView> self(this);
  // A bar's handlers may destroy the other bar (or this view): read each through its handle.
  if (UIProgressBar* h = mHorizontalScrollBar.Get()) h->SetValue(amount.x);
  // Once the view is gone its members must not be touched, not even to clear the flag.
  if (!self) return;
  if (UIProgressBar* v = mVerticalScrollBar.Get()) v->SetValue(amount.y);
  if (self) mUpdatingBars = false;
}

void UIScrollView::OnBarChanged() {
  if (mUpdatingBars) return;
  mUpdatingBars = true;
  engine::Vector2 amount = GetDragAmount();
  // An axis without a bar keeps its present amount, so moving one bar does not shift the other
  // axis.
  float x = mHorizontalScrollBar ? mHorizontalScrollBar->GetValue() : amount.x;
  float y = mVerticalScrollBar ? mVerticalScrollBar->GetValue() : amount.y;
  engine::Ref<UIScrollView> self(this);
  // The flag is still set here, so the UpdateScrollbars call inside MoveRelative does nothing and
  // the bar keeps the value it was given.
  SetDragAmount(x, y);
  if (self) mUpdatingBars = false;
}

void UIScrollView::Update() {
  if (!mSpringing) {
    // The content may have grown or shrunk since the last move: the bars follow it.
    if (mHorizontalScrollBar || mVerticalScrollBar) UpdateScrollbars();
    return;
  }
  engine::Vector3 pos = GetGameObject().GetLocalPosition();
  float dt = static_cast<float>(engine::Time::unscaledDeltaTime());
  // Exponential easing depends on elapsed time and not on the frame count: two steps of half the
  // time leave the same remainder as one full step. Unscaled time keeps the spring moving while
  // game time is slowed or stopped.
  float t = 1 - std::exp(-mSpringStrength * dt);
  engine::Vector3 next = engine::Vector3::Lerp(pos, mSpringTarget, t);
  // The easing alone would never quite arrive, so the last half unit is taken in one step and the
  // spring ends.
  if ((mSpringTarget - next).Magnitude() < 0.5f) {
    next = mSpringTarget;
    mSpringing = false;
  }
  MoveRelative(next - pos);
}

}  // namespace widgets
