#pragma once
// The click wrapper on every window button: the click fires on release, only when the press
// began on the button and the finger did not drag out; with the effect, the button grows
// while pressed (through its scale tweener when it has one).

#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/TweenScale.h"

class ZR_Button {
 public:
  // The click callback: takes the clicked object.
  using ClickMethod = std::function<void(engine::GameObject&)>;

  // A button on go: its press and drag-out handlers replace any earlier ones on go's event
  // listener, which owns the button from then on (it lives as long as go's listener keeps
  // it). Null for a null go.
  static std::shared_ptr<ZR_Button> Create(ClickMethod callback, engine::GameObject* go, bool buttoneffect);
  // Use Create; a button made directly is not wired to its object.
  ZR_Button(ClickMethod callback, engine::GameObject* go, bool buttoneffect);

  // Shows or hides the button object.
  void SetActive(bool active);

  void OnPress(engine::GameObject& go, bool state);
  void OnDragOut(engine::GameObject& go);

  engine::Ref<engine::GameObject> mGO;
  ClickMethod mCallback;
  bool mButtonEffect = false;
  engine::Ref<engine::GameObject> mGoTransform;  // kept only with the effect
  engine::Ref<widgets::TweenScale> mTweenScale;  // kept only with the effect; may be absent
  bool mFlag = false;                            // armed: pressed here and not cancelled

 private:
  void ResetScale();
};
