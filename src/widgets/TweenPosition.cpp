/*
 * Reads and writes go through the same worldSpace choice, so captured end points and updates share
 * one space.
 */
#include "widgets/TweenPosition.h"

#include "engine/GameObject.h"

namespace widgets {

engine::Vector3 TweenPosition::GetValue() const {
  const engine::GameObject* o = GetGameObjectPtr();
  // Without an object the position reads as zero, and SetValue does nothing.
  if (!o) return {};
  const engine::GameObject& g = *o;
  return worldSpace ? g.GetPosition() : g.GetLocalPosition();
}

void TweenPosition::SetValue(engine::Vector3 v) {
  engine::GameObject* o = GetGameObjectPtr();
  if (!o) return;
  engine::GameObject& g = *o;
  if (worldSpace)
    g.SetPosition(v);
  else
    g.SetLocalPosition(v);
}

void TweenPosition::OnUpdate(float factor, bool) { SetValue(engine::Vector3::Lerp(from, to, factor)); }

}  // namespace widgets
