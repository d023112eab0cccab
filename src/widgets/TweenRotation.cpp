/*
 * Reads and writes a quaternion but stores end points as Euler angles, identity standing in when
 * there is no object.
 */
#include "widgets/TweenRotation.h"

#include "engine/GameObject.h"

namespace widgets {

engine::Quaternion TweenRotation::GetValue() const {
  return GetGameObjectPtr() ? GetGameObject().GetLocalRotation() : engine::Quaternion::Identity();
}
void TweenRotation::SetValue(engine::Quaternion q) {
  if (GetGameObjectPtr()) GetGameObject().SetLocalRotation(q);
}
void TweenRotation::SetStartToCurrentValue() { from = GetValue().EulerAngles(); }
void TweenRotation::SetEndToCurrentValue() { to = GetValue().EulerAngles(); }
void TweenRotation::OnUpdate(float factor, bool) {
  // Halfway from 0 to 360 this gives 180; interpolating the two equal quaternions would not turn
  // at all.
  SetValue(engine::Quaternion::Euler(engine::Vector3::Lerp(from, to, factor)));
}

}  // namespace widgets
