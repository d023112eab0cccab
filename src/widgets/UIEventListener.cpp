#include "widgets/UIEventListener.h"

namespace widgets {

// Each call works on a copy of the handler, so a handler may replace itself safely.
void UIEventListener::OnPointerPress(bool pressed) {
  if (auto h = mOnPress) h(GetGameObject(), pressed);
}
void UIEventListener::OnPointerClick() {
  if (auto h = mOnClick) h(GetGameObject());
}
void UIEventListener::OnPointerDragStart() {
  if (auto h = mOnDragStart) h(GetGameObject());
}
void UIEventListener::OnPointerDrag(engine::Vector2 delta) {
  if (auto h = mOnDrag) h(GetGameObject(), delta);
}
void UIEventListener::OnPointerDragEnd() {
  if (auto h = mOnDragEnd) h(GetGameObject());
}
void UIEventListener::OnPointerDragOut() {
  if (auto h = mOnDragOut) h(GetGameObject());
}

}  // namespace widgets
