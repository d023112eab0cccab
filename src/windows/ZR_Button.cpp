/*
 * Turns press, release and drag-out events into one click. Create hooks OnPress and OnDragOut to
 * the object's listener; a press arms mFlag, and whichever comes first, release or drag-out,
 * disarms it and restores the scale, but only the release runs the callback.
 */
#include "windows/ZR_Button.h"

#include <utility>

#include "widgets/UIEventListener.h"

ZR_Button::ZR_Button(ClickMethod callback, engine::GameObject* go, bool buttoneffect)
    : mGO(go), mCallback(std::move(callback)), mButtonEffect(buttoneffect) {
  if (!go) return;
  if (mButtonEffect) {
    mGoTransform.Reset(go);
    mTweenScale.Reset(go->GetComponent<widgets::TweenScale>());
  }
}

std::shared_ptr<ZR_Button> ZR_Button::Create(ClickMethod callback, engine::GameObject* go,
                                             bool buttoneffect) {
  if (!go) return nullptr;
  auto button = std::make_shared<ZR_Button>(std::move(callback), go, buttoneffect);
  widgets::UIEventListener& listener = widgets::UIEventListener::Get(*go);
  // Each handler holds a shared pointer, which keeps the button alive after the caller drops its
  // own.
  listener.mOnPress = [button](engine::GameObject& g, bool state) { button->OnPress(g, state); };
  listener.mOnDragOut = [button](engine::GameObject& g) { button->OnDragOut(g); };
  return button;
}

void ZR_Button::SetActive(bool active) {
  if (engine::GameObject* go = mGO.Get()) go->SetActive(active);
}

void ZR_Button::OnPress(engine::GameObject& go, bool state) {
  if (state) {
    mFlag = true;
    if (!mButtonEffect) return;
    if (widgets::TweenScale* tween = mTweenScale.Get()) {
      // Rewinds first, so a quick second press grows from the start again.
      tween->ResetToBeginning();
      tween->PlayForward();
    } else if (engine::GameObject* t = mGoTransform.Get()) {
      t->SetLocalScale({1.1f, 1.1f, 1.1f});
    }
    return;
  }
  // After a drag-out the flag is down, so the later release ends here without a click.
  if (!mFlag) return;
  mFlag = false;
  // The click may hide or destroy the button; the scale is put back all the same.
  if (mCallback) {
    // Runs a copy, so a click that assigns mCallback does not destroy the function being executed.
    // The flag is already down, so a release or drag-out raised inside the click does nothing.
    ClickMethod callback = mCallback;
    callback(go);
  }
  ResetScale();
}

void ZR_Button::OnDragOut(engine::GameObject&) {
  if (!mFlag) return;
  mFlag = false;
  ResetScale();
}

void ZR_Button::ResetScale() {
  if (!mButtonEffect) return;
  // The tween is stopped before the scale is set, or it could go on writing its own value over it.
  // The scale returns to 1, whatever it was before the press.
  if (widgets::TweenScale* tween = mTweenScale.Get()) tween->SetEnabled(false);
  if (engine::GameObject* t = mGoTransform.Get()) t->SetLocalScale({1, 1, 1});
}
