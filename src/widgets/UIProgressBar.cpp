/*
 * Converts a value from 0 to 1 into widget sizes and positions along a track, and screen points
 * back into values. SetValue stores a changed value, redraws through the virtual ForceUpdate and
 * only then runs the handlers. Pointer events go the other way, from ValueAt through the
 * subclass's arithmetic into SetValue. The scroll bar draws and reads the pointer with one formula
 * for the bar's centre, so both sides have to change together.
 */
#include "widgets/UIProgressBar.h"

#include <cmath>

#include "engine/Camera.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"

namespace widgets {

// mFullSize is copied because the foreground may already be shrunk: a 200 wide bar cloned at value
// 0.25 is 50 wide, and measuring it afresh would take 50 as full.
UIProgressBar::UIProgressBar(const UIProgressBar& o)
    : engine::Cloneable<UIProgressBar>(o),
      mValue(o.mValue),
      mNumberOfSteps(o.mNumberOfSteps),
      mFillDirection(o.mFillDirection),
      mForeground(o.mForeground),
      mBackground(o.mBackground),
      mThumb(o.mThumb),
      mFullSize(o.mFullSize) {}

void UIProgressBar::OnCloned(const engine::CloneMap& map) {
  mForeground.Remap(map);
  mBackground.Remap(map);
  mThumb.Remap(map);
}

UIWidget* UIProgressBar::Track() const {
  if (UIWidget* w = mBackground.Get()) return w;
  return GetGameObjectPtr() ? GetGameObject().GetComponent<UIWidget>() : nullptr;
}

void UIProgressBar::SetValue(float value) {
  if (std::isnan(value)) return;
  value = engine::Clamp01(value);
  // Five steps make four intervals: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5.
  if (mNumberOfSteps > 1) {
    float steps = static_cast<float>(mNumberOfSteps - 1);
    value = std::round(value * steps) / steps;
  }
  if (std::fabs(value - mValue) < 1e-6f) return;
  mValue = value;
  ForceUpdate();
  engine::Ref<engine::Component> self(this);
  // A copy is walked because a handler may change the list; the handle tells when one has
  // destroyed the bar.
  auto handlers = mOnChange;
  for (auto& h : handlers) {
    if (!self) return;
    if (h) h();
  }
}

void UIProgressBar::PlaceThumb(float at) {
  engine::GameObject* thumb = mThumb.Get();
  UIWidget* track = Track();
  if (!thumb || !track) return;
  engine::Vector2 a = track->GetLocalMin(), b = track->GetLocalMax();
  float t = Inverted() ? 1 - at : at;
  engine::Vector3 local = Horizontal() ? engine::Vector3{a.x + (b.x - a.x) * t, (a.y + b.y) / 2, 0}
                                       : engine::Vector3{(a.x + b.x) / 2, a.y + (b.y - a.y) * t, 0};
  thumb->SetPosition(track->GetGameObject().TransformPoint(local));
}

void UIProgressBar::ForceUpdate() {
  if (UIWidget* fg = mForeground.Get()) {
    auto* sprite = dynamic_cast<UISprite*>(fg);
    if (sprite && sprite->mType == SpriteType::Filled) {
      sprite->SetFillAmount(mValue);
      sprite->mInvert = Inverted();
    } else {
      if (mFullSize < 0) mFullSize = Horizontal() ? fg->GetWidth() : fg->GetHeight();
      int size = static_cast<int>(std::lround(static_cast<float>(mFullSize) * mValue));
      if (Horizontal())
        fg->SetWidth(size);
      else
        fg->SetHeight(size);
    }
  }
  PlaceThumb(mValue);
}

bool UIProgressBar::ValueAt(engine::Vector2 screen, float& value) const {
  UIWidget* track = Track();
  if (!track) return false;
  const engine::GameObject& go = track->GetGameObject();
  engine::Camera* cam = UIPointer::CameraFor(go);
  if (!cam) return false;
  float z = cam->WorldToScreenPoint(go.GetPosition()).z;
  engine::Vector3 local = go.InverseTransformPoint(cam->ScreenToWorldPoint({screen.x, screen.y, z}));
  engine::Vector2 a = track->GetLocalMin(), b = track->GetLocalMax();
  float t = Horizontal() ? (b.x > a.x ? (local.x - a.x) / (b.x - a.x) : 0)
                         : (b.y > a.y ? (local.y - a.y) / (b.y - a.y) : 0);
  // Not clamped: a point past an end of the track gives a value below 0 or above 1, which SetValue
  // clamps.
  value = Inverted() ? 1 - t : t;
  return true;
}

void UISlider::OnPointerPress(bool pressed) {
  float v;
  if (pressed && ValueAt(UIPointer::GetPosition(), v)) SetValue(v);
}

// The delta is ignored: reading the absolute position keeps the value under the pointer even after
// it ran past an end and came back.
void UISlider::OnPointerDrag(engine::Vector2) {
  float v;
  if (ValueAt(UIPointer::GetPosition(), v)) SetValue(v);
}

void UIScrollBar::SetBarSize(float size) {
  size = engine::Clamp01(size);
  if (std::fabs(size - mBarSize) < 1e-6f) return;
  mBarSize = size;
  ForceUpdate();
}

void UIScrollBar::ForceUpdate() {
  UIWidget* fg = mForeground.Get();
  UIWidget* track = Track();
  // When the foreground is itself the track, resizing it would change the length it is measured
  // from.
  if (fg && track && fg != track) {
    // The bar covers mBarSize of the track, centred at the value's place along the rest.
    int full = Horizontal() ? track->GetWidth() : track->GetHeight();
    int size = static_cast<int>(std::lround(static_cast<float>(full) * mBarSize));
    if (Horizontal())
      fg->SetWidth(size);
    else
      fg->SetHeight(size);
    float half = mBarSize / 2;
    // With size 0.25, value 0 puts the centre at 0.125 and value 1 at 0.875, so the bar stays
    // within the track.
    float at = half + (1 - mBarSize) * mValue;
    engine::Vector2 a = track->GetLocalMin(), b = track->GetLocalMax();
    float t = Inverted() ? 1 - at : at;
    engine::Vector3 local = Horizontal() ? engine::Vector3{a.x + (b.x - a.x) * t, (a.y + b.y) / 2, 0}
                                         : engine::Vector3{(a.x + b.x) / 2, a.y + (b.y - a.y) * t, 0};
    engine::Vector2 pivot = UIWidget::PivotOffset(fg->GetPivot());
    engine::Vector3 offset{(0.5f - pivot.x) * static_cast<float>(fg->GetWidth()),
                           (0.5f - pivot.y) * static_cast<float>(fg->GetHeight()), 0};
    fg->GetGameObject().SetPosition(track->GetGameObject().TransformPoint(local - offset));
  }
  PlaceThumb(mValue);
}

void UIScrollBar::OnPointerPress(bool pressed) {
  float at;
  if (!pressed || !ValueAt(UIPointer::GetPosition(), at)) return;
  float half = mBarSize / 2;
  float barAt = half + (1 - mBarSize) * mValue;
  if (std::fabs(at - barAt) <= half) {
    mGrab = at - barAt;  // pressed on the bar: keep the grab point under the pointer
  } else {
    mGrab = 0;
    // Solves ForceUpdate's formula for the value, which centres the bar on the pointer. A bar of
    // size 1 has no room to move and would divide by zero.
    if (mBarSize < 1) SetValue((at - half) / (1 - mBarSize));
  }
}

void UIScrollBar::OnPointerDrag(engine::Vector2) {
  float at;
  if (mBarSize >= 1 || !ValueAt(UIPointer::GetPosition(), at)) return;
  // A bar of size 0.25 centred at 0.5 and pressed at 0.55 has a grab of 0.05; dragged to 0.7 it
  // gives (0.7 - 0.05 - 0.125) / 0.75 = 0.7.
  SetValue((at - mGrab - mBarSize / 2) / (1 - mBarSize));
}

}  // namespace widgets
