/*
 * Turns the visible part of the UI into text. Window roots are collected from the engine's
 * objects, sorted from bottom to top and printed one by one; each print walks down the active
 * children and describes the first widget of an object that shows. Whether a widget shows rests on
 * its own visibility and on the clip regions of the panels above it.
 */
#include "widgets/DumpTree.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/Engine.h"
#include "widgets/UIButton.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/WindowLayers.h"

namespace widgets {

namespace {

// Escaping newlines keeps a text on its widget's line, and escaping quotes and backslashes keeps
// its end clear: a"b becomes "a\"b".
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"')
      out += "\\\"";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return out + "\"";
}

// Two decimals hide small float differences: 0.501 and 0.499 both print as 0.50.
std::string Fixed2(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

std::string Describe(const engine::GameObject& go, const UIWidget& w) {
  std::string kind = w.GetKindName();
  std::string value;
  // The order of these tests is a ranking: a later control overwrites kind and value of an earlier
  // one. A disabled button that is also a toggle prints as UIToggle with its on or off value.
  if (auto* b = go.GetComponent<UIButton>()) {
    kind = "UIButton";
    if (!b->GetIsEnabled()) value = "disabled";
  }
  if (auto* t = go.GetComponent<UIToggle>()) {
    kind = "UIToggle";
    value = std::string("value=") + (t->GetValue() ? "on" : "off");
  }
  if (auto* bar = go.GetComponent<UIProgressBar>()) {
    kind = bar->GetKindName();
    value = "value=" + Fixed2(bar->GetValue());
  }
  if (auto* in = go.GetComponent<UIInput>()) {
    kind = "UIInput";
    value = "value=" + Quote(in->GetShownValue());  // never a password
  }
  std::string line = kind;
  std::string content = w.DescribeContent();
  // An empty label still prints its quotes, while other widgets without content add nothing.
  if (dynamic_cast<const UILabel*>(&w))
    line += " " + Quote(content);
  else if (!content.empty())
    line += " " + content;
  if (!value.empty()) line += " " + value;
  return line;
}

// Whether some of the widget's rectangle lies inside the clip region of every clipping
// panel above it (a widget wholly outside one of them is not drawn).
bool InsideClip(const UIWidget& w) {
  const engine::GameObject& go = w.GetGameObject();
  engine::Vector2 a = w.GetLocalMin(), b = w.GetLocalMax();
  engine::Matrix4x4 toWorld = go.GetLocalToWorldMatrix();
  const engine::Vector3 corners[4] = {
      toWorld.MultiplyPoint({a.x, a.y, 0}), toWorld.MultiplyPoint({a.x, b.y, 0}),
      toWorld.MultiplyPoint({b.x, a.y, 0}), toWorld.MultiplyPoint({b.x, b.y, 0})};
  for (const UIPanel* p = UIPanel::Find(go); p; p = p->GetParentPanel()) {
    engine::Vector2 vmin, vmax;
    // A panel without a view rectangle is skipped, but the panels above it are still tested.
    if (!p->GetViewRect(vmin, vmax)) continue;
    engine::Matrix4x4 toPanel = p->GetGameObject().GetWorldToLocalMatrix();
    engine::Vector3 first = toPanel.MultiplyPoint(corners[0]);
    // The box grows around all four corners in the panel's own space, so a rotated widget is
    // judged by its bounding box.
    engine::Vector2 lo{first.x, first.y}, hi = lo;
    for (const engine::Vector3& c : corners) {
      engine::Vector3 q = toPanel.MultiplyPoint(c);
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // Touching an edge is not enough: in a view from 0 to 100, a widget from 100 to 120 fails lo.x
    // < vmax.x.
    if (!(lo.x < vmax.x && hi.x > vmin.x && lo.y < vmax.y && hi.y > vmin.y)) return false;
  }
  return true;
}

bool Shows(const UIWidget& w) { return w.IsVisible() && InsideClip(w); }

void Walk(const engine::GameObject& go, const std::string& path, int depth, std::string& out) {
  if (!go.GetActiveInHierarchy()) return;
  if (depth > 0)
    for (UIWidget* w : go.GetComponents<UIWidget>())
      if (Shows(*w)) {
        out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + path + " " + Describe(go, *w) + "\n";
        break;
      }
  // Children are walked even when this object printed nothing, since a hidden widget can have
  // visible children.
  for (auto& child : go.GetChildren()) Walk(*child, path + "/" + child->GetName(), depth + 1, out);
}

bool IsWindowRoot(const engine::GameObject& go) {
  auto* panel = go.GetComponent<UIPanel>();
  // A panel with another panel above it is no root; its widgets appear in the outer window's
  // block.
  return panel && panel->IsEnabled() && (!go.GetParent() || !UIPanel::Find(*go.GetParent()));
}

}  // namespace

std::string DumpTree(const engine::GameObject& root) {
  std::string out;
  if (!root.GetActiveInHierarchy()) return out;
  auto* panel = root.GetComponent<UIPanel>();
  if (panel && panel->GetFinalAlpha() < 0.01f) return out;
  out += root.GetName() + " UIPanel layer=" + std::to_string(WindowLayerOf(root.GetLayer())) + "\n";
  if (auto* w = root.GetComponent<UIWidget>(); w && Shows(*w))
    out += "  " + root.GetName() + " " + Describe(root, *w) + "\n";
  for (auto& child : root.GetChildren()) Walk(*child, root.GetName() + "/" + child->GetName(), 1, out);
  return out;
}

std::string DumpTree() {
  std::vector<const engine::GameObject*> windows;
  for (engine::GameObject* r : engine::Engine::Roots())
    r->VisitDepthFirst(false, [&](const engine::GameObject& g) {
      if (IsWindowRoot(g)) windows.push_back(&g);
      return true;
    });
  // Layer/depth pairs 1/5, 0/9 and 1/2 come out as 0/9, 1/2, 1/5, and full ties keep the visiting
  // order. The panel lookups rely on IsWindowRoot having admitted only objects with a UIPanel.
  std::stable_sort(windows.begin(), windows.end(),
                   [](const engine::GameObject* a, const engine::GameObject* b) {
                     int la = WindowLayerOf(a->GetLayer()), lb = WindowLayerOf(b->GetLayer());
                     if (la != lb) return la < lb;
                     return a->GetComponent<UIPanel>()->mDepth < b->GetComponent<UIPanel>()->mDepth;
                   });
  std::string out;
  for (auto* w : windows) out += DumpTree(*w);
  return out;
}

}  // namespace widgets
