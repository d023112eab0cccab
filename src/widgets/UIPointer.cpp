/*
 * Turns screen positions into press, drag, release and click calls on the object under the
 * pointer, and offers helpers that do the same for an object named by its path. Press picks the
 * target with HitTest and stores it, along with the scroll view it may drag, in one static state;
 * Move and Release work from that state. Handlers run in the middle of these steps and may destroy
 * objects or start another gesture. Objects are therefore held through engine::Ref, and the state
 * is read again after handlers have run.
 */
#include "widgets/UIPointer.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Registry.h"
#include "widgets/UIButton.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIInput.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UIWidget.h"
#include "widgets/WindowLayers.h"

namespace widgets {

namespace {

struct PointerState {
  bool down = false;
  bool dragging = false;
  engine::Vector2 position;
  engine::Vector2 start;
  engine::Ref<engine::GameObject> pressed;
  engine::Ref<engine::GameObject> over;
  // The scroll view the press drags, found at press time: it is dragged and released
  // whatever becomes of the pressed object meanwhile.
  engine::Ref<UIScrollView> scroll;
};

PointerState& State() {
  static PointerState state;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("widgets.UIPointer", [] { state = PointerState{}; });
  }
  return state;
}

bool Receives(const engine::GameObject& go) {
  if (!go.GetActiveInHierarchy()) return false;
  // One button that is not enabled blocks the whole object, the handlers of its other components
  // included.
  for (UIButton* b : go.GetComponents<UIButton>())
    if (!b->GetIsEnabled()) return false;
  return true;
}

// Calls fn on every enabled pointer handler of the object, while it still receives.
template <class Fn>
void Deliver(engine::GameObject* go, Fn fn) {
  if (!go || !Receives(*go)) return;
  engine::Ref<engine::GameObject> alive(go);
  // Collected as references before the first call, because a handler may destroy components or the
  // object itself. Before each call the object is checked again, and a component that is gone or
  // disabled is passed over.
  std::vector<engine::Ref<engine::Component>> handlers;
  for (auto* h : go->GetComponents<IPointerHandler>())
    if (auto* c = dynamic_cast<engine::Component*>(h)) handlers.emplace_back(c);
  for (auto& ref : handlers) {
    if (!alive || !Receives(*go)) return;
    engine::Component* c = ref.Get();
    if (!c || !c->IsEnabled()) continue;
    fn(*dynamic_cast<IPointerHandler*>(c));
  }
}

UIScrollView* ScrollViewFor(engine::GameObject* go) {
  if (!go) return nullptr;
  // An object whose own handler takes drags keeps them, so no scroll view above it moves along.
  for (auto* h : go->GetComponents<IPointerHandler>())
    if (h->TakesDrag()) return nullptr;
  return go->GetComponentInParent<UIScrollView>();
}

UIScrollView* Draggable(const engine::Ref<UIScrollView>& ref) {
  UIScrollView* sv = ref.Get();
  return sv && sv->IsActiveAndEnabled() && sv->IsDragEnabled() ? sv : nullptr;
}

// A press anywhere but on the selected input (or inside it) takes its selection away.
void DeselectInputUnless(const engine::GameObject* target) {
  UIInput* selected = UIInput::GetSelected();
  if (!selected) return;
  const engine::GameObject& own = selected->GetGameObject();
  if (target && target->IsChildOf(own)) return;
  selected->SetSelected(false);
}

}  // namespace

std::vector<PointerHit> UIPointer::HitAll(engine::Vector2 screen) {
  std::vector<PointerHit> hits;
  std::vector<const engine::BoxCollider*> seen;
  for (engine::Camera* cam : engine::Camera::AllCameras()) {
    std::uint32_t mask = cam->mCullingMask & WindowLayersMask();
    if (!mask) continue;
    engine::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    for (const engine::RaycastHit& h :
         engine::Physics::RaycastAll(ray, engine::Physics::INFINITE_DISTANCE, mask)) {
      // A collider that several cameras see is listed once at most.
      if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
      seen.push_back(h.collider);
      engine::GameObject* go = h.GetGameObject();
      UIPanel* panel = UIPanel::Find(*go);
      // A collider can reach beyond the clip region of its panel; a point out there is not shown
      // and must not be hit.
      if (panel && !panel->IsVisible(h.point)) continue;
      PointerHit hit;
      hit.object = go;
      hit.point = h.point;
      hit.distance = h.distance;
      hit.windowLayer = WindowLayerOf(go->GetLayer());
      hit.panelDepth = panel ? panel->mDepth : 0;
      if (UIWidget* w = go->GetComponent<UIWidget>()) hit.widgetDepth = w->mDepth;
      hits.push_back(hit);
    }
  }
  // Front objects come first. Window layer outweighs panel depth, panel depth outweighs widget
  // depth, and distance only settles what is left: within one layer, a widget of depth 9 in a
  // panel of depth 1 lies behind one of depth 0 in a panel of depth 2. Full ties keep the order
  // they were found in.
  std::stable_sort(hits.begin(), hits.end(), [](const PointerHit& a, const PointerHit& b) {
    if (a.windowLayer != b.windowLayer) return a.windowLayer > b.windowLayer;
    if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
    if (a.widgetDepth != b.widgetDepth) return a.widgetDepth > b.widgetDepth;
    return a.distance < b.distance;
  });
  return hits;
}

engine::GameObject* UIPointer::HitTest(engine::Vector2 screen) {
  auto hits = HitAll(screen);
  return hits.empty() ? nullptr : hits.front().object;
}

void UIPointer::Press(engine::Vector2 screen) {
  // A press while the pointer is down first ends the earlier gesture, so the earlier target still
  // gets its release.
  if (State().down) Release();
  PointerState& s = State();
  s.down = true;
  s.dragging = false;
  s.position = s.start = screen;
  engine::GameObject* target = HitTest(screen);
  // The target becomes none, not the next hit, so a disabled button still covers what lies behind
  // it.
  if (target && !Receives(*target)) target = nullptr;
  s.pressed.Reset(target);
  s.over.Reset(target);
  s.scroll.Reset(ScrollViewFor(target));
  if (!Draggable(s.scroll)) s.scroll.Reset();
  DeselectInputUnless(target);
  if (!State().pressed) return;
  Deliver(State().pressed.Get(), [](IPointerHandler& h) { h.OnPointerPress(true); });
  // A handler may have called Release meanwhile; that empties the reference, and the view then
  // gets no press that nothing would end.
  if (UIScrollView* sv = State().scroll.Get()) sv->Press(true);
}

void UIPointer::Move(engine::Vector2 screen) {
  PointerState& s = State();
  engine::Vector2 delta = screen - s.position;
  // Updated even while nothing is pressed, so the next delta starts from here.
  s.position = screen;
  if (!s.down || (!s.pressed && !s.scroll)) return;
  // Measured from the press point and not from the last position, so slow movement adds up: ten
  // moves of one pixel in a line count as ten. Once set, dragging lasts until the release, even if
  // the pointer returns to its start.
  if (!s.dragging && (screen - s.start).Magnitude() >= DRAG_THRESHOLD) {
    s.dragging = true;
    Deliver(s.pressed.Get(), [](IPointerHandler& h) { h.OnPointerDragStart(); });
  }
  // Read again, because a drag start handler may have released the pointer.
  if (State().dragging) {
    Deliver(State().pressed.Get(), [&](IPointerHandler& h) { h.OnPointerDrag(delta); });
    if (UIScrollView* sv = Draggable(State().scroll)) sv->Drag(delta);
  }
  if (!State().pressed) return;
  engine::GameObject* now = HitTest(screen);
  if (now != State().over.Get()) {
    engine::GameObject* left = State().over.Get();
    // Stored before the call, so a handler that moves the pointer does not cause the same exit to
    // be reported twice.
    State().over.Reset(now);
    if (left) Deliver(left, [](IPointerHandler& h) { h.OnPointerDragOut(); });
  }
}

void UIPointer::Release() {
  PointerState& s = State();
  if (!s.down) return;
  s.down = false;
  bool dragged = s.dragging;
  s.dragging = false;
  // The gesture is copied out and the state cleared before any handler runs. A handler can then
  // start a new press without it being wiped here, and a nested Release finds nothing to do.
  engine::Ref<engine::GameObject> pressed = s.pressed;
  engine::Ref<UIScrollView> scroll = s.scroll;
  engine::Vector2 at = s.position;
  s.pressed.Reset();
  s.over.Reset();
  s.scroll.Reset();
  if (pressed && dragged) Deliver(pressed.Get(), [](IPointerHandler& h) { h.OnPointerDragEnd(); });
  if (pressed) Deliver(pressed.Get(), [](IPointerHandler& h) { h.OnPointerPress(false); });
  if (UIScrollView* sv = scroll.Get(); sv && sv->IsActiveAndEnabled()) sv->Press(false);
  // The click comes last and needs a press without a drag, a target that still exists, and that
  // same target in front at the last position; the calls above may have changed the latter two.
  if (!dragged && pressed && HitTest(at) == pressed.Get())
    Deliver(pressed.Get(), [](IPointerHandler& h) { h.OnPointerClick(); });
}

bool UIPointer::IsDown() { return State().down; }
bool UIPointer::IsDragging() { return State().dragging; }
engine::Vector2 UIPointer::GetPosition() { return State().position; }
engine::GameObject* UIPointer::GetPressed() { return State().pressed.Get(); }

engine::Camera* UIPointer::CameraFor(const engine::GameObject& go) {
  auto cams = engine::Camera::AllCameras();
  // Walks the list from its end, so of several cameras for which CullsLayer holds, the last one is
  // taken.
  for (auto it = cams.rbegin(); it != cams.rend(); ++it)
    if ((*it)->CullsLayer(go.GetLayer())) return *it;
  return nullptr;
}

std::optional<engine::Vector2> UIPointer::ScreenPointOf(const engine::GameObject& go) {
  engine::Camera* cam = CameraFor(go);
  if (!cam) return std::nullopt;
  // The collider's centre is preferred because hit tests run against colliders; the widget's
  // centre comes next and the object's own position last.
  engine::Vector3 world = go.GetPosition();
  if (auto* box = go.GetComponent<engine::BoxCollider>())
    world = box->GetWorldCenter();
  else if (auto* w = go.GetComponent<UIWidget>())
    world = w->GetWorldCenter();
  engine::Vector3 p = cam->WorldToScreenPoint(world);
  return engine::Vector2{p.x, p.y};
}

engine::GameObject* FindUIObject(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  engine::GameObject* found = nullptr;
  for (engine::GameObject* root : engine::Engine::Roots()) {
    root->VisitDepthFirst(false, [&](const engine::GameObject& g) {
      if (g.GetName() != first) return true;
      auto* self = const_cast<engine::GameObject*>(&g);
      // Only the first part of the path is matched by the walk; the rest is looked up below each
      // object of that name. For "Menu/Ok", a "Menu" without an "Ok" is passed over and the search
      // goes on to the next "Menu".
      engine::GameObject* target = rest.empty() ? self : self->Find(rest);
      if (target) found = target;
      return found == nullptr;
    });
    if (found) break;
  }
  return found;
}

bool PressAt(std::string_view path) {
  engine::GameObject* go = FindUIObject(path);
  if (!go || !go->GetActiveInHierarchy()) return false;
  auto p = UIPointer::ScreenPointOf(*go);
  if (!p) return false;
  UIPointer::Press(*p);
  // False when something else lies in front at that point, although that object has then been
  // pressed. The pointer is left down for the caller to release.
  return UIPointer::GetPressed() == go;
}

void DragBy(engine::Vector2 delta, int steps) {
  steps = std::max(1, steps);
  engine::Vector2 from = UIPointer::GetPosition();
  for (int i = 1; i <= steps; ++i) {
    // Each position is worked out from the start, so rounding does not add up and the last step
    // has t = 1: a delta of 90 in 3 steps moves to 30, 60 and 90.
    float t = static_cast<float>(i) / static_cast<float>(steps);
    UIPointer::Move(from + delta * t);
  }
}

void ReleasePointer() { UIPointer::Release(); }

bool Click(std::string_view path) {
  engine::GameObject* go = FindUIObject(path);
  if (!go || !go->GetActiveInHierarchy()) return false;
  auto p = UIPointer::ScreenPointOf(*go);
  if (!p) return false;
  UIPointer::Press(*p);
  engine::Ref<engine::GameObject> target(go);
  bool reached = UIPointer::GetPressed() == go;
  // Tested before Release, whose click handlers may hide or move the object and so change the
  // answer.
  bool stillOver = reached && UIPointer::HitTest(*p) == go;
  UIPointer::Release();
  return reached && stillOver && target;
}

bool Drag(std::string_view path, engine::Vector2 delta, int steps) {
  // The drag and the release follow whatever the result, so a press that landed on another object
  // drags that one and is still ended; the result only tells whether the named object was pressed.
  bool reached = PressAt(path);
  DragBy(delta, steps);
  ReleasePointer();
  return reached;
}

}  // namespace widgets
