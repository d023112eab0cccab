// The layout check on small fixture windows: each breaking one rule gives exactly that rule
// and the widget's path; a clean window and a marked overlap give nothing.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "render/LayoutCheck.h"
#include "support/EngineTest.h"
#include "widgets/LayoutMark.h"
#include "widgets/UIButton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "widgets/WindowLayers.h"

namespace {

using engine::GameObject;

// The position is relative to the parent, so a label at (0, 0) in a button at (0, -120) sits on
// the button.
GameObject& Node(GameObject& parent, const char* name, float x, float y) {
  GameObject& go = GameObject::Create(name, &parent);
  go.SetLocalPosition({x, y, 0});
  return go;
}
// The name ends up in a finding's path, while sprite is what Check looks up among the plain
// backgrounds. The depths matter: fixtures use a larger one to have a widget drawn later.
widgets::UISprite& Sprite(GameObject& parent, const char* name, float x, float y, int w, int h, int depth,
                          const char* sprite) {
  auto& s = Node(parent, name, x, y).AddComponent<widgets::UISprite>();
  s.SetAtlas("common");
  s.SetSpriteName(sprite);
  s.SetDimensions(w, h);
  s.SetDepth(depth);
  return s;
}
// Size and overflow stay at the widget's defaults; only the font size, the depth and the text are
// set.
widgets::UILabel& Label(GameObject& parent, const char* name, float x, float y, int depth, const char* text) {
  auto& l = Node(parent, name, x, y).AddComponent<widgets::UILabel>();
  l.SetFontSize(22);
  l.SetDepth(depth);
  l.SetText(text);
  return l;
}
// A button on a plain background (btn_normal), with nothing of its own drawn on it.
GameObject& PlainButton(GameObject& parent, const char* name, float x, float y) {
  GameObject& btn = Node(parent, name, x, y);
  Sprite(btn, "Bg", 0, 0, 120, 60, 3, "btn_normal");
  btn.AddComponent<engine::BoxCollider>();
  btn.AddComponent<widgets::UIButton>();
  return btn;
}

// Window has to be called before Run, since Run works on the layer that Window creates.
class LayoutCheckTest : public engine::testing::EngineTest {
 protected:
  // A window layer with its UI camera and a window "FixtureWnd" under it.
  GameObject& Window(bool coversScreen = false) {
    mLayer = &GameObject::Create("WindowLayer1");
    engine::Camera& cam = GameObject::Create("Camera", mLayer).AddComponent<engine::Camera>();
    cam.SetupForUI();
    // The camera draws this one engine layer only, so the fixture's objects must be moved onto it
    // before the check.
    cam.mCullingMask = 1u << widgets::EngineLayerOf(1);
    GameObject& wnd = GameObject::Create("FixtureWnd", mLayer);
    wnd.AddComponent<widgets::UIPanel>();
    if (coversScreen) wnd.AddComponent<widgets::LayoutMark>().mCoversScreen = true;
    return wnd;
  }
  std::vector<layoutcheck::Finding> Run(std::set<std::string> fullWindows = {}) {
    // Done at each run and not in Window, because the fixture adds its objects after Window
    // returns, and a test may add more between two runs.
    mLayer->SetLayerRecursively(widgets::EngineLayerOf(1));
    // The window filter stays empty, so every window is reported on, and the default face gives
    // the "[main]" in the expected paths.
    layoutcheck::Options options;
    options.plainBackgrounds = {"btn_green", "btn_normal"};
    options.fullWindows = std::move(fullWindows);
    return layoutcheck::Check(options);
  }
  GameObject* mLayer = nullptr;
};

// One fixture window and the single finding expected of it.
struct Case {
  const char* name;
  std::function<void(GameObject& wnd)> build;
  bool coversScreen = false;
  int rule = 0;  // 0: no finding
  const char* path = "";
};

// A background with a caption and a button with its text: everything readable.
void Clean(GameObject& wnd) {
  Sprite(wnd, "Bg", 0, 0, 600, 400, 0, "wnd_bg");
  Label(wnd, "Title", 0, 150, 2, "Daily tasks");
  GameObject& btn = Node(wnd, "OkBtn", 0, -120);
  // btn_green is one of the plain names Run passes, so only the caption below keeps rule 4 from
  // reporting this button.
  Sprite(btn, "Bg", 0, 0, 200, 70, 3, "btn_green");
  Label(btn, "Label", 0, 0, 4, "Collect");
  btn.AddComponent<engine::BoxCollider>();
  btn.AddComponent<widgets::UIButton>();
}

// A vertical list clipped to 300 x 200 at (0, -20), holding one row label at (x, y).
void ListWithRow(GameObject& wnd, float x, float y, const char* text) {
  // The window around the list is readable, so a finding can come only from the row.
  Clean(wnd);
  GameObject& list = Node(wnd, "ScrollView", 0, -20);
  auto& panel = list.AddComponent<widgets::UIPanel>();
  panel.mClipping = true;
  panel.mClipSize = {300, 200};
  panel.SetDepth(1);
  // Vertical movement leaves x as the axis to be judged: a row too wide is cut, a row half above
  // the edge is merely scrolled.
  list.AddComponent<widgets::UIScrollView>().mMovement = widgets::Movement::Vertical;
  Label(list, "Row", x, y, 2, text);
}

// Each fixture starts from Clean and adds only what its rule needs, so a second finding means that
// a rule reaches too far.
const Case kCases[] = {
    {"clean", Clean},
    {"a marked badge over its number",
     [](GameObject& wnd) {
       Clean(wnd);
       // The badge has the greater depth and the same place, so without its mark rule 1 would
       // report the count.
       Label(wnd, "Count", 250, 150, 5, "3");
       Sprite(wnd, "Badge", 250, 150, 40, 40, 6, "red_dot")
           .GetGameObject()
           .AddComponent<widgets::LayoutMark>()
           .mOverlap = "the count sits on its badge";
     }},
    {"a label under an opaque sprite drawn after it",
     [](GameObject& wnd) {
       Clean(wnd);
       // Depth 1 puts it under the button's background at depth 3. That background also parts it
       // from the button's caption at depth 4, so rule 2 stays silent.
       Label(wnd, "Tips", 0, -120, 1, "Tasks");
     },
     false, 1, "FixtureWnd[main]/Tips"},
    {"two labels running together",
     [](GameObject& wnd) {
       Clean(wnd);
       Label(wnd, "Name", -40, 60, 2, "Your costs");
       // Both labels have the same depth; the finding is expected on this one, the later of the
       // two in draw order.
       Label(wnd, "Value", 20, 60, 2, "5000");
     },
     false, 2, "FixtureWnd[main]/Value"},
    {"a label partly off the screen",
     [](GameObject& wnd) {
       Clean(wnd);
       // The right edge is at 640, only 20 from the label's centre, so its end runs over while its
       // start stays in view.
       Label(wnd, "Far", 620, 0, 2, "Off the edge");
     },
     false, 3, "FixtureWnd[main]/Far"},
    {"a row wider than its list, cut across the axis the list does not scroll",
     [](GameObject& wnd) { ListWithRow(wnd, 0, 0, "1st   Bubbly Captain   20,000 gold"); }, false, 3,
     "FixtureWnd[main]/ScrollView/Row"},
    {"a row partly scrolled out along the list's axis",
     [](GameObject& wnd) { ListWithRow(wnd, 0, 95, "2nd"); }},
    {"a button with only a plain background",
     [](GameObject& wnd) {
       Clean(wnd);
       PlainButton(wnd, "SheetBtn", -200, -120);
     },
     false, 4, "FixtureWnd[main]/SheetBtn"},
    {"a nested button captioned beside it in its holder",
     [](GameObject& wnd) {
       Clean(wnd);
       // The holder bears the button's own name, which is what makes Check look for a caption
       // beside the button.
       GameObject& holder = Node(wnd, "NextBtn", -200, -120);
       PlainButton(holder, "NextBtn", 0, 0);
       Label(holder, "LabelNext", 0, 0, 4, "Next");
     }},
    {"a nested button with no caption in its holder",
     [](GameObject& wnd) {
       Clean(wnd);
       GameObject& holder = Node(wnd, "NextBtn", -200, -120);
       PlainButton(holder, "NextBtn", 0, 0);
       // The label is there but has no ink, so it does not count as a caption. The expected path
       // names the inner button, not the holder.
       Label(holder, "LabelNext", 0, 0, 4, "");
     },
     false, 4, "FixtureWnd[main]/NextBtn/NextBtn"},
    {"a full window the screen shows through", Clean, true, 5, "FixtureWnd[main]"},
    {"a no-data holder printing nothing",
     [](GameObject& wnd) {
       Clean(wnd);
       GameObject& holder = Node(wnd, "NoRankData", 0, 40);
       Label(holder, "Label", 0, 0, 2, "");
     },
     false, 6, "FixtureWnd[main]/NoRankData"},
};

TEST_F(LayoutCheckTest, EachFixtureGivesExactlyItsRuleAndPath) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Clears the former fixture first; its window would otherwise be checked along with the new
    // one.
    ResetEverything();
    GameObject& wnd = Window(c.coversScreen);
    c.build(wnd);
    const auto findings = Run();
    if (c.rule == 0) {
      EXPECT_TRUE(findings.empty()) << layoutcheck::Describe(findings);
      continue;
    }
    // Stops here on a wrong count, since reading findings[0] of an empty list is undefined. The
    // fixtures after it are then not run.
    ASSERT_EQ(findings.size(), 1u) << layoutcheck::Describe(findings);
    EXPECT_EQ(findings[0].rule, c.rule) << layoutcheck::Describe(findings);
    EXPECT_EQ(findings[0].path, c.path) << layoutcheck::Describe(findings);
  }
}

TEST_F(LayoutCheckTest, AFullWindowWithItsOwnBackgroundPasses) {
  GameObject& wnd = Window(true);
  Clean(wnd);
  // At depth -5 it lies behind the rest, so it fills the screen for rule 5 without covering a
  // label for rule 1.
  Sprite(wnd, "FullBg", 0, 0, 1280, 720, -5, "full_bg");
  const auto findings = Run();
  EXPECT_TRUE(findings.empty()) << layoutcheck::Describe(findings);
}

// A window the caller names as full is read as one marked so in its layout.
TEST_F(LayoutCheckTest, AWindowNamedFullIsCheckedAsAMarkedOne) {
  GameObject& wnd = Window(false);
  Clean(wnd);
  auto findings = Run({"FixtureWnd"});
  ASSERT_EQ(findings.size(), 1u) << layoutcheck::Describe(findings);
  EXPECT_EQ(findings[0].rule, 5);
  EXPECT_EQ(findings[0].path, "FixtureWnd[main]");
  // A name that matches no window turns rule 5 off again, which shows that the finding above came
  // from the name alone.
  EXPECT_TRUE(Run({"OtherWnd"}).empty());
  Sprite(wnd, "FullBg", 0, 0, 1280, 720, -5, "full_bg");
  findings = Run({"FixtureWnd"});
  EXPECT_TRUE(findings.empty()) << layoutcheck::Describe(findings);
}

TEST_F(LayoutCheckTest, TheShippedPlainBackgroundsAreRead) {
  // Reads the real list from the source tree, not a fixture.
  const auto plain = layoutcheck::LoadPlainBackgrounds();
  EXPECT_TRUE(plain.count("btn_green"));
  EXPECT_TRUE(plain.count("offer_bg"));
  EXPECT_TRUE(plain.count("btn_ok"));
  EXPECT_TRUE(plain.count("btn_small"));
  // If it were listed, a button showing only this sprite would be reported by rule 4. An empty set
  // would pass this line, so the checks above are needed to show that the file was read.
  EXPECT_FALSE(plain.count("btn_close"));
}

}  // namespace
