/*
 * Drives an object's scale by frame time through a small state machine. ChangeStatus starts an
 * open or close, Step advances it, sets the end size and calls OnFinish, and one further step in
 * Refresh gives the panel its alpha. Stop leaves a run early and skips the callback.
 */
#include "windows/UIShowAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

UIShowAnimation::UIShowAnimation(const UIShowAnimation& other)
    : engine::Cloneable<UIShowAnimation>(other),
      mStatus(other.mStatus),
      mTime(other.mTime),
      mPanel(other.mPanel),
      mAlpha(other.mAlpha),
      Duration(other.Duration),
      InitSize(other.InitSize),
      FinishSize(other.FinishSize),
      LargeSize(other.LargeSize),
      OffsetSize(other.OffsetSize) {}

void UIShowAnimation::Awake() { mPanel.Reset(GetGameObject().GetComponent<widgets::UIPanel>()); }

void UIShowAnimation::ChangeStatus(EStatus Status) {
  if (Status == EStatus::Open)
    GetGameObject().SetLocalScale(InitSize);
  else if (Status == EStatus::Close)
    GetGameObject().SetLocalScale(FinishSize);
  else
    return;
  // The scale was already set back above, even for a repeated request; the next Step places it
  // again by the elapsed time.
  if (Status == mStatus) return;
  mStatus = Status;
  mTime = 0;
  // With the default sizes x is 1.05 - 0.7 = 0.35. An open moves x from 0.7 towards 1.05 and then
  // drops to 1; a close moves it from 1 towards 0.65 and ends at 0.7.
  OffsetSize = LargeSize - InitSize;
}

void UIShowAnimation::Stop() {
  if (mStatus != EStatus::Open && mStatus != EStatus::Close) return;
  mStatus = EStatus::None;
  mTime = 0;
  GetGameObject().SetLocalScale(FinishSize);
  if (widgets::UIPanel* panel = mPanel.Get()) panel->SetAlpha(mAlpha);
}

void UIShowAnimation::Update() { Step(engine::Time::deltaTime()); }

void UIShowAnimation::Step(double dt) {
  switch (mStatus) {
    case EStatus::Open:
    case EStatus::Close: {
      const bool open = mStatus == EStatus::Open;
      mTime += static_cast<float>(dt);
      // A zero duration ends at once.
      const float t = Duration > 0 ? mTime / Duration : 1;
      // At 0.15 s of the default 0.3 s, t is 0.5 and an opening x stands at 0.875.
      if (t < 1) {
        GetGameObject().SetLocalScale(open ? InitSize + OffsetSize * t : FinishSize - OffsetSize * t);
        return;
      }
      GetGameObject().SetLocalScale(open ? FinishSize : InitSize);
      // Changed before the callback, so an animation that the callback starts with ChangeStatus is
      // not overwritten.
      mStatus = EStatus::Refresh;
      if (OnFinish) {
        FinishMethod finish = OnFinish;  // the callback may replace itself
        finish(open);
      }
      return;
    }
    case EStatus::Refresh:
      if (widgets::UIPanel* panel = mPanel.Get()) panel->SetAlpha(mAlpha);
      mStatus = EStatus::None;
      return;
    case EStatus::None:
      return;
  }
}

void UIShowAnimation::RegisterKind() {
  if (widgets::FindComponentKind("UIShowAnimation")) return;
  widgets::RegisterComponentKind("UIShowAnimation", [](engine::GameObject& node, const nlohmann::json& props,
                                                       std::string& error) {
    auto& c = node.AddComponent<UIShowAnimation>();
    widgets::TemplateProps p(node, props, error);
    p.Float("duration", c.Duration, 0, 86400).Vec3("initSize", c.InitSize).Vec3("finishSize", c.FinishSize);
    p.Vec3("largeSize", c.LargeSize);
    return p.Finish();
  });
}
