/*
 * Interpolates the local scale and writes it to the object; without an object it reads as one and
 * writes are dropped.
 */
#include "widgets/TweenScale.h"

#include "engine/GameObject.h"

namespace widgets {

engine::Vector3 TweenScale::GetValue() const {
  return GetGameObjectPtr() ? GetGameObject().GetLocalScale() : engine::Vector3::One();
}
void TweenScale::SetValue(engine::Vector3 v) {
  if (GetGameObjectPtr()) GetGameObject().SetLocalScale(v);
}
void TweenScale::OnUpdate(float factor, bool) { SetValue(engine::Vector3::Lerp(from, to, factor)); }

}  // namespace widgets
