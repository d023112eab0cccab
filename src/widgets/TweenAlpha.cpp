/*
 * Each update interpolates the alpha and sends it through SetValue, looking the target up anew.
 */
#include "widgets/TweenAlpha.h"

#include "engine/GameObject.h"
#include "widgets/IAlphaTarget.h"

namespace widgets {

IAlphaTarget* TweenAlpha::Target() const {
  return GetGameObjectPtr() ? GetGameObject().GetComponent<IAlphaTarget>() : nullptr;
}

float TweenAlpha::GetValue() const {
  if (const IAlphaTarget* t = Target()) return t->GetAlpha();
  return mValue;
}

void TweenAlpha::SetValue(float alpha) {
  // Stored even with a target, so GetValue has an answer if that component goes away.
  mValue = alpha;
  if (IAlphaTarget* t = Target()) t->SetAlpha(alpha);
}

void TweenAlpha::OnUpdate(float factor, bool) { SetValue(engine::Lerp(from, to, factor)); }

}  // namespace widgets
