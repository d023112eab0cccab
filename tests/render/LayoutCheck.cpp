/*
 * Turns what the renderer draws into a flat list of records, one for each drawn widget that is not
 * faded out, and judges that list in passes. Check gathers the records first: each gets its
 * window, its alpha and its rectangles, projected to picture pixels and cut by the clipping panels
 * above it. The passes then compare records with each other, and a record's place in the list is
 * its place in the draw order, so a later one lies on top. Windows and buttons are found from the
 * records too, so one that draws nothing is not judged.
 */
#include "render/LayoutCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "render/FrameRenderer.h"
#include "widgets/LayoutMark.h"
#include "widgets/UIButton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "widgets/UIWidget.h"

namespace layoutcheck {

namespace {

using engine::GameObject;
using engine::Vector2;

// Rules 3 and 5 measure against this size, so the coordinates ProjectToPicture gives have to be in
// the same pixels.
constexpr double kScreenW = 1280, kScreenH = 720;
// Overhangs of a pixel or so are rounding, and overlaps of a few pixels the empty margins of
// the glyphs, not faults.
constexpr double kSlack = 1.5;
// An overlap has to exceed this on both axes: 40 wide and 3 high does not count.
constexpr double kOverlap = 3;

// A rectangle whose far side lies before its near side is allowed and stands for "nothing". Test
// Empty before reading meaning into the sides; touching edges count as empty too.
struct Rect {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // picture pixels, y down
  bool Empty() const { return x1 - x0 <= 0 || y1 - y0 <= 0; }
  double W() const { return x1 - x0; }
  double H() const { return y1 - y0; }
};

// Rectangles that do not meet give an inverted result: x from 0 to 10 with x from 20 to 30 gives
// 20 to 10, a width of -10. Cutting again only raises the near side and lowers the far one, so
// empty stays empty.
Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
// Disjoint rectangles need no test of their own, as a negative width or height fails the
// comparison.
bool Overlaps(const Rect& a, const Rect& b) {
  const Rect i = Intersect(a, b);
  return i.W() > kOverlap && i.H() > kOverlap;
}
// The slack applies on each side: within a 1280 wide screen an x1 of 1281 still fits, 1282 does
// not.
bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x0 >= outer.x0 - kSlack && inner.y0 >= outer.y0 - kSlack && inner.x1 <= outer.x1 + kSlack &&
         inner.y1 <= outer.y1 + kSlack;
}
// Rounds for the message only; the rules compare the unrounded values.
std::string Show(const Rect& r) {
  std::ostringstream s;
  s << "(" << std::lround(r.x0) << "," << std::lround(r.y0) << ")-(" << std::lround(r.x1) << "," << std::lround(r.y1)
    << ")";
  return s.str();
}

// The screen bounds of a rectangle of the object's local space.
bool OnScreen(const engine::Camera& cam, const GameObject& go, Vector2 min, Vector2 max, Rect& out) {
  // All four corners are projected because a turned or mirrored object, and the flip to y down,
  // change which corner is the least. The result is the upright box around them, larger than the
  // shape itself when it is turned.
  const engine::Matrix4x4 m = go.GetLocalToWorldMatrix();
  const Vector2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
  for (int i = 0; i < 4; ++i) {
    double x = 0, y = 0;
    // On failure out may hold a box of only some corners, so callers must not use it.
    if (!render::ProjectToPicture(cam, m.MultiplyPoint({corners[i].x, corners[i].y, 0}), x, y)) return false;
    // The first corner seeds the box. Growing it from zeros would stretch a box at 10 to 20 into
    // one at 0 to 20.
    if (i == 0) out = {x, y, x, y};
    out.x0 = std::min(out.x0, x);
    out.y0 = std::min(out.y0, y);
    out.x1 = std::max(out.x1, x);
    out.y1 = std::max(out.y1, y);
  }
  return true;
}

// A clipping panel above a widget: its region on the screen and the axes it scrolls along.
struct Clip {
  Rect rect;
  // Both stay false for a panel without a scroll view, so a cut on either axis counts there.
  bool scrollsX = false, scrollsY = false;
  const widgets::UIPanel* panel = nullptr;
};

// The pointers are borrowed from the live tree, so a record is good only while the tree stands
// unchanged, which holds within one Check.
struct Info {
  const GameObject* go = nullptr;
  const widgets::UIWidget* widget = nullptr;
  const widgets::UILabel* label = nullptr;
  std::size_t order = 0;
  const GameObject* window = nullptr;
  std::string windowName, path;
  Rect rect;                // the widget's rectangle
  Rect shown;               // the part of it its clipping panels let through
  std::vector<Clip> clips;  // innermost first
  // Starts far larger than the picture, so a widget with no clipping panel keeps its whole
  // rectangle.
  Rect clipAll{-1e9, -1e9, 1e9, 1e9};
  float alpha = 0;
  // Means "hides what lies under it". It is set only for sprites and textures, so a label never
  // covers or parts anything.
  bool opaque = false;
  // The two ink rectangles below mean something only when this is set.
  bool hasInk = false;
  Rect ink;       // a label's ink as laid out
  Rect inkShown;  // and the part that shows
  std::string sprite;
};

// The window an object is part of: the child of a window layer's root, else its root.
const GameObject* WindowOf(const GameObject& go) {
  const GameObject* at = &go;
  while (at->GetParent()) {
    const GameObject* parent = at->GetParent();
    // Only a root counts as a layer, by the start of its name: from WindowLayer1/FixtureWnd/OkBtn
    // the climb stops at FixtureWnd. A deeper object with such a name is passed by.
    if (!parent->GetParent() && parent->GetName().rfind("WindowLayer", 0) == 0) return at;
    at = parent;
  }
  return at;
}

// Each step up puts a name in front, so the path reads downwards, as in "/ScrollView/Row". It is
// empty for the window itself.
std::string PathBelow(const GameObject& go, const GameObject& window) {
  std::string path;
  for (const GameObject* at = &go; at && at != &window; at = at->GetParent()) path = "/" + at->GetName() + path;
  return path;
}

bool Blank(const std::string& text) {
  // An empty text is blank as well, since all_of holds on an empty range. The unsigned parameter
  // keeps bytes above 127 from reaching isspace as negative values, which is undefined.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The label's ink in its local space (y up), placed as the renderer places its layout: by
// the pivot, cut at the rectangle for clamping and shrinking labels. Only the band the glyphs
// fill of the first and last line counts (above the caps and below the descenders is empty).
bool LocalInk(const widgets::UILabel& label, Vector2& min, Vector2& max) {
  // A label without ink stays in the list, but rules 1 to 3 pass over it and rules 4 and 6 take it
  // as printing nothing.
  if (Blank(label.GetPrintedText())) return false;
  const Vector2 size = label.GetPrintedSize();
  const Vector2 lo = label.GetLocalMin(), hi = label.GetLocalMax();
  const Vector2 pivot = widgets::UIWidget::PivotOffset(label.GetPivot());
  const float tw = size.x, th = size.y;
  float x0, y0;
  // Text wider than the rectangle runs out on the side away from the pivot, or on both when
  // centred: 140 in a width of 100 sticks out 20 each way.
  if (pivot.x < 0.25f)
    x0 = lo.x;
  else if (pivot.x > 0.75f)
    x0 = hi.x - tw;
  else
    x0 = (lo.x + hi.x - tw) / 2;
  // With y up, a high pivot hangs the text from the top edge.
  if (pivot.y > 0.75f)
    y0 = hi.y - th;
  else if (pivot.y < 0.25f)
    y0 = lo.y;
  else
    y0 = (lo.y + hi.y - th) / 2;
  min = {x0, y0};
  max = {x0 + tw, y0 + th};
  const float fs = static_cast<float>(label.GetFinalFontSize());
  // The two cuts take 0.33 of the font size, so the 0.4 limit keeps the height above zero. At size
  // 22 a block 22 high loses 5.5 at the top and 1.76 at the bottom, leaving 14.74.
  if (max.y - min.y > 0.4f * fs) {
    max.y -= 0.25f * fs;
    min.y += 0.08f * fs;
  }
  // In the other overflow modes the ink may run past the rectangle, and that excess is what rules
  // 2 and 3 need to see.
  if (label.mOverflow == widgets::Overflow::ClampContent || label.mOverflow == widgets::Overflow::ShrinkContent) {
    min = {std::max(min.x, lo.x), std::max(min.y, lo.y)};
    max = {std::min(max.x, hi.x), std::min(max.y, hi.y)};
  }
  return max.x > min.x && max.y > min.y;
}

// Also drops a carriage return left at the end of a line. A string of blanks comes back empty.
std::string Trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

}  // namespace

std::set<std::string> LoadPlainBackgrounds() {
  std::set<std::string> out;
  std::ifstream in(std::string(FISH_SOURCE_DIR) + "/assets/builtin/Windows/PlainBackgrounds.txt");
  std::string line;
  // If the file cannot be opened the loop does not run and the set is empty; rule 4 then takes
  // every sprite for an icon and reports nothing.
  while (std::getline(in, line)) {
    // Without a '#' find returns npos and substr keeps the whole line; a line of comment alone
    // trims to nothing and is skipped.
    line = Trim(line.substr(0, line.find('#')));
    if (!line.empty()) out.insert(line);
  }
  return out;
}

std::vector<Finding> Check(const Options& options) {
  std::vector<Info> infos;
  std::map<const GameObject*, std::vector<std::size_t>> byObject;
  std::size_t order = 0;
  for (const render::CameraDraw& draw : render::DrawOrder()) {
    const engine::Camera& cam = *draw.camera;
    if (cam.mRect.width <= 0 || cam.mRect.height <= 0) continue;
    for (const render::DrawnItem& item : draw.items) {
      if (!item.widget) continue;
      Info in;
      in.go = item.object;
      in.widget = item.widget;
      in.label = dynamic_cast<const widgets::UILabel*>(item.widget);
      in.order = order++;
      in.window = WindowOf(*item.object);
      in.windowName = in.window->GetName();
      in.path = in.windowName + "[" + options.face + "]" + PathBelow(*item.object, *in.window);
      in.alpha = item.widget->GetFinalAlpha();
      // Dropped before it is listed, so a faded widget neither covers a label nor counts as a
      // button's background.
      if (in.alpha < 0.01f) continue;
      if (!OnScreen(cam, *item.object, item.widget->GetLocalMin(), item.widget->GetLocalMax(), in.rect)) continue;
      bool hidden = false;
      // Climbs from the nearest panel outwards, which gives clips its order, and rule 3 names the
      // first one that cuts.
      for (const widgets::UIPanel* p = item.widget->GetPanel(); p; p = p->GetParentPanel()) {
        Vector2 min, max;
        if (!p->mClipping || !p->GetViewRect(min, max)) continue;
        Clip c;
        c.panel = p;
        // A clip that cannot be placed drops the widget, as treating it as unclipped would report
        // ink that may not show.
        if (!OnScreen(cam, p->GetGameObject(), min, max, c.rect)) {
          hidden = true;
          break;
        }
        if (const auto* scroll = p->GetGameObject().GetComponent<widgets::UIScrollView>()) {
          // A movement that is neither vertical nor horizontal sets both flags, and rule 3 then
          // ignores cuts by this panel.
          c.scrollsX = scroll->mMovement != widgets::Movement::Vertical;
          c.scrollsY = scroll->mMovement != widgets::Movement::Horizontal;
        }
        in.clipAll = Intersect(in.clipAll, c.rect);
        in.clips.push_back(c);
      }
      if (hidden) continue;
      in.shown = Intersect(in.rect, in.clipAll);
      if (const auto* s = dynamic_cast<const widgets::UISprite*>(item.widget)) {
        in.sprite = s->GetSpriteName();
        const bool filled = s->mType == widgets::SpriteType::Filled;
        // A sprite filled to 0.6 leaves part of its rectangle bare, so it cannot count as covering
        // all of it.
        in.opaque = !in.sprite.empty() && (!filled || s->GetFillAmount() >= 1);
      } else if (const auto* t = dynamic_cast<const widgets::UITexture*>(item.widget)) {
        in.sprite = t->GetTextureName();
        in.opaque = !in.sprite.empty();
      }
      // Below half alpha the text underneath counts as readable. The sprite name stays, so rule 4
      // still sees the widget.
      in.opaque = in.opaque && in.alpha >= 0.5f;
      if (in.label) {
        Vector2 min, max;
        if (LocalInk(*in.label, min, max) && OnScreen(cam, *item.object, min, max, in.ink)) {
          in.hasInk = true;
          in.inkShown = Intersect(in.ink, in.clipAll);
        }
      }
      byObject[item.object].push_back(infos.size());
      infos.push_back(std::move(in));
    }
  }
  // Limits what is reported, not what is gathered.
  auto wanted = [&](const Info& in) { return options.windows.empty() || options.windows.count(in.windowName) > 0; };
  auto marked = [](const Info& in) {
    // The mark has to be on the widget's own object; one on a parent, or one with an empty reason,
    // does not excuse it.
    const auto* mark = in.go->GetComponent<widgets::LayoutMark>();
    return mark && !mark->mOverlap.empty();
  };
  auto showsInk = [](const Info& in) { return in.hasInk && !in.inkShown.Empty(); };
  std::vector<Finding> out;

  // 1 and 2: what lies over a label's ink.
  for (std::size_t i = 0; i < infos.size(); ++i) {
    const Info& l = infos[i];
    if (!l.label || !showsInk(l) || marked(l)) continue;
    for (std::size_t j = i + 1; j < infos.size(); ++j) {
      const Info& s = infos[j];
      if (!s.opaque || s.window != l.window || marked(s) || !wanted(l)) continue;
      if (Overlaps(l.inkShown, s.shown)) {
        out.push_back({1, l.path, "under " + s.path + " (" + s.sprite + ")"});
        // One cover is enough: the first in draw order is named and the rest are left out.
        break;
      }
    }
    for (std::size_t j = i + 1; j < infos.size(); ++j) {
      const Info& u = infos[j];
      // Unlike rule 1 this also pairs labels of different windows, and one of the two being wanted
      // is enough.
      if (!u.label || !showsInk(u) || marked(u) || (!wanted(l) && !wanted(u))) continue;
      if (!Overlaps(l.inkShown, u.inkShown)) continue;
      const Rect both = Intersect(l.inkShown, u.inkShown);
      bool parted = false;
      // Only a sprite between the two that holds the whole overlap, give or take the slack, parts
      // them; covering half of it does not.
      for (std::size_t k = i + 1; k < j && !parted; ++k)
        parted = infos[k].opaque && Contains(infos[k].shown, both);
      if (!parted)
        out.push_back({2, u.path,
                       "runs into " + l.path + " \"" + l.label->GetPrintedText() + "\" at " + Show(both)});
    }
  }

  // 3: labels off the screen or outside their clip across the axis it does not scroll.
  const Rect screen{0, 0, kScreenW, kScreenH};
  for (const Info& l : infos) {
    if (!l.label || !l.hasInk || !wanted(l)) continue;
    // Wholly outside a clip is a row scrolled or a page moved out of view; partly is cut.
    bool scrolledAway = false;
    for (const Clip& c : l.clips)
      if (Intersect(l.ink, c.rect).Empty()) scrolledAway = true;
    if (scrolledAway) continue;
    // Wholly off the screen is a page not shown (a slide's other pages); partly off is cut.
    const Rect seen = Intersect(l.ink, l.clipAll);
    // Tests the ink left after clipping, so a long row cut inside the screen goes on to the clip
    // test. A label gets one finding of this rule at most.
    if (!seen.Empty() && !Intersect(seen, screen).Empty() && !Contains(screen, seen)) {
      out.push_back({3, l.path, "off the screen at " + Show(l.ink)});
      continue;
    }
    for (const Clip& c : l.clips) {
      // With a clip starting at x 490, ink from 489 passes and ink from 488 is cut.
      const bool outX = !c.scrollsX && (l.ink.x0 < c.rect.x0 - kSlack || l.ink.x1 > c.rect.x1 + kSlack);
      const bool outY = !c.scrollsY && (l.ink.y0 < c.rect.y0 - kSlack || l.ink.y1 > c.rect.y1 + kSlack);
      if (outX || outY) {
        out.push_back({3, l.path,
                       "cut by its clip " + PathBelow(c.panel->GetGameObject(), *l.window) + " " + Show(c.rect) +
                           " at " + Show(l.ink)});
        break;
      }
    }
  }

  // 4: buttons that show nothing but a plain background.
  std::set<const GameObject*> buttons;
  for (const Info& in : infos)
    for (const GameObject* at = in.go; at; at = at->GetParent())
      if (at->GetComponent<widgets::UIButton>()) buttons.insert(at);
  // The set is ordered by address, so the findings of this rule come in no fixed order.
  for (const GameObject* button : buttons) {
    if (!button->GetActiveInHierarchy()) continue;
    // A button nested in a holder of its own name ("NextBtn" in "NextBtn") may have its caption
    // beside it in the holder.
    const GameObject* holder = button->GetParent();
    if (!holder || holder->GetName() != button->GetName()) holder = button;
    bool shown = false, readable = false;
    std::string names;
    const GameObject* window = nullptr;
    for (const Info& in : infos) {
      bool below = false, belowHolder = false;
      // Climbs until the holder and notes whether the button was met on the way. A caption beside
      // the button reaches the holder without it, so belowHolder is set and below is not.
      for (const GameObject* at = in.go; at && !belowHolder; at = at->GetParent()) {
        below = below || at == button;
        belowHolder = at == holder;
      }
      if (!belowHolder || in.shown.Empty()) continue;
      if (in.label) {
        if (showsInk(in)) readable = true;
        continue;
      }
      if (!below) continue;
      window = in.window;
      if (in.sprite.empty()) continue;
      shown = true;
      // A single sprite outside the plain set counts as an icon and clears the button.
      if (!options.plainBackgrounds.count(in.sprite)) readable = true;
      if (names.find(in.sprite) == std::string::npos) names += (names.empty() ? "" : ", ") + in.sprite;
    }
    // A button with no sprite of its own showing is passed by, having no background to stand
    // alone.
    if (!shown || readable || !window) continue;
    if (!options.windows.empty() && !options.windows.count(window->GetName())) continue;
    out.push_back({4, window->GetName() + "[" + options.face + "]" + PathBelow(*button, *window),
                   "a button with only " + names});
  }

  // 5: windows that cover the screen, with a gap.
  std::set<const GameObject*> windows;
  for (const Info& in : infos) windows.insert(in.window);
  for (const GameObject* w : windows) {
    const auto* mark = w->GetComponent<widgets::LayoutMark>();
    const bool full = (mark && mark->mCoversScreen) || options.fullWindows.count(w->GetName()) > 0;
    if (!full || !w->GetActiveInHierarchy()) continue;
    if (!options.windows.empty() && !options.windows.count(w->GetName())) continue;
    // Starts inside out, so it stays empty while all points are covered; a first bare point at
    // (8,8) makes it (0,0)-(16,16).
    Rect gap{1e9, 1e9, -1e9, -1e9};
    // One point is tested at the middle of each cell, 80 by 45 of them, so a seam narrower than a
    // cell can fall between points.
    constexpr double kCell = 16;
    for (double y = kCell / 2; y < kScreenH; y += kCell)
      for (double x = kCell / 2; x < kScreenW; x += kCell) {
        bool covered = false;
        for (const Info& in : infos)
          if (in.window == w && in.opaque && x >= in.shown.x0 && x <= in.shown.x1 && y >= in.shown.y0 &&
              y <= in.shown.y1) {
            covered = true;
            break;
          }
        if (covered) continue;
        gap = {std::min(gap.x0, x - kCell / 2), std::min(gap.y0, y - kCell / 2), std::max(gap.x1, x + kCell / 2),
               std::max(gap.y1, y + kCell / 2)};
      }
    // The gap is one box around all bare cells: a full-height panel 1000 wide in the middle leaves
    // two side strips, reported as the whole screen.
    if (!gap.Empty()) out.push_back({5, w->GetName() + "[" + options.face + "]", "the screen shows through " + Show(gap)});
  }

  // 6: no-data holders that print nothing.
  for (const GameObject* w : windows) {
    if (!options.windows.empty() && !options.windows.count(w->GetName())) continue;
    w->VisitDepthFirst(false, [&](const GameObject& g) {
      const std::string& name = g.GetName();
      // Needs at least one character between "No" and "Data": "NoRankData" fits, "NoData" does
      // not. The length test must come first, as it keeps size() - 4 from wrapping on short names.
      const bool holder = name.size() > 6 && name.rfind("No", 0) == 0 && name.compare(name.size() - 4, 4, "Data") == 0;
      if (!holder) return true;
      bool prints = false;
      for (const Info& in : infos) {
        if (!in.label || !showsInk(in)) continue;
        // The climb starts at the label's own object, so a holder that is itself a label with ink
        // passes.
        for (const GameObject* at = in.go; at && !prints; at = at->GetParent()) prints = at == &g;
      }
      if (!prints) out.push_back({6, w->GetName() + "[" + options.face + "]" + PathBelow(g, *w), "prints nothing"});
      return false;
    });
  }
  return out;
}

std::string Describe(const Finding& f) {
  return "rule " + std::to_string(f.rule) + ": " + f.path + ": " + f.detail;
}

// One line per finding, and an empty string for none.
std::string Describe(const std::vector<Finding>& findings) {
  std::string out;
  for (const Finding& f : findings) out += Describe(f) + "\n";
  return out;
}

}  // namespace layoutcheck
