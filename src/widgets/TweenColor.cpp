/*
 * Each update blends the two colours and passes the result through SetValue, which looks the
 * target up anew.
 */
#include "widgets/TweenColor.h"

#include "engine/GameObject.h"
#include "widgets/IAlphaTarget.h"

namespace widgets {

IColorTarget* TweenColor::Target() const {
  return GetGameObjectPtr() ? GetGameObject().GetComponent<IColorTarget>() : nullptr;
}

engine::Color TweenColor::GetValue() const {
  if (const IColorTarget* t = Target()) return t->GetColor();
  return mValue;
}

void TweenColor::SetValue(engine::Color c) {
  // Kept alongside the target's colour as the fallback GetValue returns without one.
  mValue = c;
  if (IColorTarget* t = Target()) t->SetColor(c);
}

void TweenColor::OnUpdate(float factor, bool) { SetValue(engine::Color::Lerp(from, to, factor)); }

}  // namespace widgets
