#pragma once
// A scroll view: drags its clipping panel (on the same object) over the content below it.
// Moving the panel by d moves its clip offset by -d, so the visible region stays in place
// on screen while the content slides. Released out of bounds, it springs back. Its scroll
// bars show the drag amount and the visible part of the content (refreshed as it moves and
// every frame), and moving a bar scrolls the view.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace widgets {

class UIPanel;
class UIProgressBar;

enum class Movement { Horizontal, Vertical, Unrestricted };
enum class DragEffect { None, Momentum, MomentumAndSpring };

class UIScrollView : public engine::Cloneable<UIScrollView> {
 public:
  Movement mMovement = Movement::Vertical;
  DragEffect mDragEffect = DragEffect::MomentumAndSpring;
  bool mRestrictWithinPanel = true;
  bool mDisableDragIfFits = false;
  bool mDragEnabled = true;
  float mSpringStrength = 8;
  engine::Ref<UIProgressBar> mHorizontalScrollBar;
  engine::Ref<UIProgressBar> mVerticalScrollBar;

  UIPanel* GetPanel() const;
  bool IsDragEnabled() const { return mDragEnabled; }
  void SetDragEnabled(bool enabled) { mDragEnabled = enabled; }

  // Pointer: a press stops the spring; the release springs back into bounds.
  void Press(bool pressed);
  // Drags by a screen delta (pixels), along the allowed axes.
  void Drag(engine::Vector2 screenDelta);
  // Moves the panel in its parent's space and the clip offset the other way.
  void MoveRelative(engine::Vector3 delta);
  // Content back to its start: top (vertical) and left (horizontal) edges on the view's.
  void ResetPosition();
  // Stops a running spring where it is.
  void DisableSpring() { mSpringing = false; }
  bool IsSpringing() const { return mSpringing; }
  // Brings the content back into the view, at once or with the spring.
  bool RestrictWithinBounds(bool instant);
  // 0..1 along each axis: 0 shows the start (top, left), 1 the end.
  void SetDragAmount(float x, float y);
  engine::Vector2 GetDragAmount() const;

  // Bounds of the content in the panel's space; false when there is none.
  bool GetContentBounds(engine::Vector2& min, engine::Vector2& max) const;
  bool ShouldMove() const;
  void UpdateScrollbars();

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
  void Start() override;

  // Moves a panel's object by delta and its clip offset by -delta.
  static void MovePanel(UIPanel& panel, engine::Vector3 delta);

 private:
  engine::Vector2 ConstrainOffset() const;
  void OnBarChanged();
  bool mSpringing = false;
  engine::Vector3 mSpringTarget;
  bool mPressed = false;
  bool mUpdatingBars = false;
};

}  // namespace widgets
