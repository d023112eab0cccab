#pragma once
// The open animation a window's layout may carry on its root: a short pop-scale from
// InitSize past LargeSize that ends at FinishSize and tells the window it is shown (or, run
// backwards, hidden). Layouts carry it as the kind "UIShowAnimation" with the properties
// duration, initSize, finishSize and largeSize.

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "widgets/UIPanel.h"

class UIShowAnimation : public engine::Cloneable<UIShowAnimation> {
 public:
  enum class EStatus { None = 0, Refresh = 1, Open = 2, Close = 3 };
  // Called with true when an open animation ends, false when a close one does.
  using FinishMethod = std::function<void(bool IsOpen)>;

  UIShowAnimation() = default;
  // A copy starts without a finish callback: it belongs to whoever set it on the original.
  UIShowAnimation(const UIShowAnimation& other);

  // Open: scale to InitSize and run open; Close: scale to FinishSize and run close. Asking
  // for the status that runs already keeps its elapsed time. Other statuses do nothing.
  void ChangeStatus(EStatus Status);
  EStatus GetStatus() const { return mStatus; }
  // Ends a running open or close where it stands, without its finish callback: the object
  // takes FinishSize and the panel its alpha. The next ChangeStatus starts afresh.
  void Stop();

  void Awake() override;
  void Update() override;
  // One step of the animation by dt seconds of frame time (what Update does each frame).
  void Step(double dt);
  void OnCloned(const engine::CloneMap& map) override { mPanel.Remap(map); }

  // Adds the "UIShowAnimation" kind to the layout loader. Calling it again does nothing.
  static void RegisterKind();

  EStatus mStatus = EStatus::None;
  float mTime = 0;
  engine::Ref<widgets::UIPanel> mPanel;  // the panel on the same object, taken at wake
  float mAlpha = 1;                      // given to mPanel when an animation ends
  float Duration = 0.3f;
  FinishMethod OnFinish;
  engine::Vector3 InitSize{0.7f, 0.9f, 1};
  engine::Vector3 FinishSize{1, 1, 1};
  engine::Vector3 LargeSize{1.05f, 1.05f, 1};
  engine::Vector3 OffsetSize{1, 1, 1};
};
