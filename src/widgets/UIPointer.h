#pragma once
// The one pointer (finger or mouse) of the UI: press, move and release at screen points.
//
// A press hit-tests the box colliders of the window layers through every camera that draws
// them (see WindowLayers.h). Hits are ranked by window layer (4 over 3 over 2 over 1), then
// by panel depth, then by widget depth, then by nearness; the first one receives the press,
// whatever its alpha (a touch mask at alpha 0.005 blocks like any widget). A point outside a
// clipping panel's region does not hit what that panel clips. An object whose UIButton is
// disabled receives nothing.
//
// Events go to the components of the hit object that implement IPointerHandler: press on
// press; drag start once the pointer has moved DRAG_THRESHOLD pixels, then drag; drag out to
// the object the pointer leaves while pressed; on release drag end (after a drag), release,
// and a click when the pointer did not drag and is still over the pressed object. Drags also
// move the nearest scroll view above the pressed object, unless a handler there takes the
// drag itself (sliders, scroll bars); that scroll view is found at the press and keeps the
// drag and gets the release even when the pressed object is destroyed or recycled meanwhile.
// A press that does not land on the selected input (see UIInput) deselects it.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

namespace widgets {

struct PointerHit {
  engine::GameObject* object = nullptr;
  engine::Vector3 point;
  float distance = 0;
  int windowLayer = 0;
  int panelDepth = 0;
  int widgetDepth = 0;
};

class UIPointer {
 public:
  static constexpr float DRAG_THRESHOLD = 10;  // screen pixels

  // Everything under the screen point, front first.
  static std::vector<PointerHit> HitAll(engine::Vector2 screen);
  // The object that a press at the point would reach, or null.
  static engine::GameObject* HitTest(engine::Vector2 screen);

  static void Press(engine::Vector2 screen);
  static void Move(engine::Vector2 screen);
  static void Release();

  static bool IsDown();
  static bool IsDragging();
  static engine::Vector2 GetPosition();
  static engine::GameObject* GetPressed();

  // The camera with the highest depth that draws the object's layer, or null.
  static engine::Camera* CameraFor(const engine::GameObject& go);
  // Where an object shows on screen: its collider's centre (else its widget's centre, else
  // its position) through CameraFor.
  static std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& go);
};

// Scripted input by path: "WindowName/Path/To/Object", where WindowName is the name of an
// active object (a window root) anywhere in the world, and the rest a path of child names.
engine::GameObject* FindUIObject(std::string_view path);
// Press and release at the object's screen point. True when both reached that object and
// it was clicked; false when it is missing, inactive, disabled or covered (the touch then
// goes to whatever covers it, as a real one would).
bool Click(std::string_view path);
// Press at the object's screen point; true when the press reached that object.
bool PressAt(std::string_view path);
// Moves the pressed pointer by a screen delta in steps.
void DragBy(engine::Vector2 screenDelta, int steps = 4);
void ReleasePointer();
// PressAt, DragBy, ReleasePointer; true when the press reached the object.
bool Drag(std::string_view path, engine::Vector2 screenDelta, int steps = 4);

}  // namespace widgets
