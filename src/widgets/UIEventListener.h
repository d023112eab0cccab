#pragma once
// Pointer events delivered to the components of the object the pointer hit
// (IPointerHandler), and the listener component that turns them into callbacks.

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace widgets {

// Implemented by components that react to the pointer on their own object.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnPointerPress(bool /*pressed*/) {}
  virtual void OnPointerClick() {}
  virtual void OnPointerDragStart() {}
  virtual void OnPointerDrag(engine::Vector2 /*screenDelta*/) {}
  virtual void OnPointerDragEnd() {}
  // The pointer left this object while pressed on it.
  virtual void OnPointerDragOut() {}
  // A handler that takes the drag keeps it from scrolling the scroll view above.
  virtual bool TakesDrag() const { return false; }
};

// Callbacks for one object. Each handler is a single function: assigning one replaces the
// previous one. Handlers are not copied by Instantiate (a copy starts without them).
class UIEventListener : public engine::Cloneable<UIEventListener>, public IPointerHandler {
 public:
  using ObjectHandler = std::function<void(engine::GameObject&)>;
  using BoolHandler = std::function<void(engine::GameObject&, bool)>;
  using DragHandler = std::function<void(engine::GameObject&, engine::Vector2)>;

  ObjectHandler mOnClick;
  BoolHandler mOnPress;
  ObjectHandler mOnDragStart;
  DragHandler mOnDrag;
  ObjectHandler mOnDragEnd;
  ObjectHandler mOnDragOut;

  UIEventListener() = default;
  UIEventListener(const UIEventListener& other) : engine::Cloneable<UIEventListener>(other) {}

  // The listener of an object, added when it has none.
  static UIEventListener& Get(engine::GameObject& go) { return go.GetOrAddComponent<UIEventListener>(); }

  void OnPointerPress(bool pressed) override;
  void OnPointerClick() override;
  void OnPointerDragStart() override;
  void OnPointerDrag(engine::Vector2 delta) override;
  void OnPointerDragEnd() override;
  void OnPointerDragOut() override;
};

}  // namespace widgets
