/*
 * Feeds JSON window layouts to LoadTemplate and checks what comes back: either a template object,
 * or null with an error text that says where the layout is wrong. A good template is then copied
 * into the scene with Instantiate, and the checks read the copy's components, so a value has to
 * survive both the reading and the cloning. References between nodes are paths that the loader
 * resolves once the whole tree exists, and several tests check that order when a load fails, nests
 * or is skipped. The remaining tests compare DumpTree's text with scenes whose drawing order,
 * visibility and clipping can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UITestScene.h"
#include "widgets/ComponentKinds.h"
#include "widgets/DumpTree.h"
#include "widgets/LayoutLoader.h"
#include "widgets/TemplateProps.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIGrid.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"

using engine::GameObject;
using namespace widgets;

namespace {

// Every component kind of the toolkit, with references between nodes.
const char* const kEveryKind = R"({
  "name": "KitWnd", "layer": 10, "position": [10, 20, 0], "scale": [2, 2, 1],
  "components": [
    {"kind": "UIPanel", "depth": 3, "sortingOrder": 7, "alpha": 0.5, "clipping": true,
     "clipCenter": [1, 2], "clipSize": [400, 300], "clipOffset": [0, -5]}
  ],
  "children": [
    {"name": "Title", "tag": "Caption", "rotation": [0, 0, 90], "components": [
      {"kind": "UILabel", "text": "[b]Hi[/b]", "font": "Unicode_New", "fontSize": 30, "color": "FF8000",
       "pivot": "Left", "overflow": "ResizeHeight", "width": 200, "spacingY": 2, "maxLineCount": 3}]},
    {"name": "Bg", "active": false, "components": [
      {"kind": "UISprite", "atlas": "common", "sprite": "frame", "type": "Filled", "fillDirection": "Radial360",
       "fillAmount": 0.25, "invert": true, "width": 50, "height": 60, "depth": 4, "alpha": 0.5},
      {"kind": "BoxCollider", "center": [1, 2, 3], "size": [50, 60, 0]},
      {"kind": "UIButton", "effect": "PressScale", "pressedScale": 1.2, "tweenTarget": ".",
       "pressedColor": [0.5, 0.5, 0.5, 1], "enabled": false},
      {"kind": "UIEventListener"}]},
    {"name": "Pic", "components": [{"kind": "UITexture", "texture": "bg_main"}, {"kind": "UIWidget", "depth": 9}]},
    {"name": "List", "components": [
      {"kind": "UIScrollView", "movement": "Horizontal", "dragEffect": "None", "dragEnabled": false,
       "verticalScrollBar": "../Bar"}],
     "children": [
      {"name": "Wrapper", "components": [{"kind": "UIRecycleList", "movement": "Horizontal", "itemSize": 120}]},
      {"name": "Cells", "components": [{"kind": "UIGrid", "cellWidth": 10, "cellHeight": 20, "maxPerLine": 3,
                                         "arrangement": "Vertical", "hideInactive": false}]}]},
    {"name": "Bar", "components": [
      {"kind": "UISprite", "sprite": "track"},
      {"kind": "UIScrollBar", "value": 0.3, "barSize": 0.4, "fillDirection": "TopToBottom", "foreground": "Thumb"}],
     "children": [{"name": "Thumb", "components": [{"kind": "UISprite", "sprite": "thumb"}]}]},
    {"name": "Hp", "components": [{"kind": "UIProgressBar", "value": 0.6, "numberOfSteps": 4, "foreground": "Fill",
                                    "thumb": "Fill"}],
     "children": [{"name": "Fill", "components": [{"kind": "UISprite"}]}]},
    {"name": "Volume", "components": [{"kind": "UISlider", "value": 0.1, "background": "../Bg"}]},
    {"name": "Name", "components": [
      {"kind": "UIInput", "value": "abc", "label": "Text", "defaultText": "nick", "characterLimit": 12,
       "inputType": "Password", "multiLine": true}],
     "children": [{"name": "Text", "components": [{"kind": "UILabel"}]}]},
    {"name": "Tab", "components": [{"kind": "UIToggle", "value": true, "group": 2, "optionCanBeNone": true,
                                     "checkmark": "../Title", "activeObject": "../Pic"}]},
    {"name": "Camera", "components": [{"kind": "Camera", "orthographic": true, "orthographicSize": 360,
                                        "cullingMask": [8, 10], "depth": 3, "fieldOfView": 40}]}
  ]
})";

class TemplateTest : public widgets::testing::UITest {};

// Each property is given a value that can be recognised in the copy, so a reader that drops one,
// or a clone that forgets a field, shows up as a mismatch in the block for that node.
TEST_F(TemplateTest, EveryKindRoundTripsThroughInstantiate) {
  std::string error;
  auto tmpl = LoadTemplate(kEveryKind, "KitWnd", error);
  ASSERT_NE(tmpl, nullptr) << error;
  // A loaded template is not active in the hierarchy, although its layout does not switch the root
  // off. The copy is active straight after Instantiate, with no further call.
  EXPECT_FALSE(tmpl->GetActiveInHierarchy());
  GameObject& w = engine::Instantiate(*tmpl);
  EXPECT_TRUE(w.GetActiveInHierarchy());

  EXPECT_EQ(w.GetName(), "KitWnd");
  EXPECT_EQ(w.GetLayer(), 10);
  EXPECT_EQ(w.GetLocalPosition(), engine::Vector3(10, 20, 0));
  EXPECT_EQ(w.GetLocalScale(), engine::Vector3(2, 2, 1));
  auto* panel = w.GetComponent<UIPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->mDepth, 3);
  EXPECT_EQ(panel->mSortingOrder, 7);
  EXPECT_FLOAT_EQ(panel->mAlpha, 0.5f);
  EXPECT_TRUE(panel->mClipping);
  EXPECT_EQ(panel->mClipSize, engine::Vector2(400, 300));
  EXPECT_EQ(panel->mClipOffset, engine::Vector2(0, -5));

  // Find takes a path relative to the object it is called on, so the root's own name is left out;
  // deeper nodes are reached as "List/Wrapper".
  GameObject* title = w.Find("Title");
  EXPECT_EQ(title->GetTag(), "Caption");
  EXPECT_NEAR(title->GetLocalEulerAngles().z, 90, 1e-3);
  auto* label = title->GetComponent<UILabel>();
  // GetText hands back the text with its markup tags. DumpTree strips them, as the small window
  // test further down shows.
  EXPECT_EQ(label->GetText(), "[b]Hi[/b]");
  EXPECT_EQ(label->GetFont(), "Unicode_New");
  EXPECT_EQ(label->GetFontSize(), 30);
  // The hex string holds three bytes: FF gives 1, 80 is 128 and gives 128/255, and 00 gives 0.
  // With no fourth byte the alpha is 1.
  EXPECT_EQ(label->GetColor(), engine::Color(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(label->GetPivot(), Pivot::Left);
  EXPECT_EQ(label->mOverflow, Overflow::ResizeHeight);
  // The layout gives a width but no height. With ResizeHeight the height follows the text: one
  // line at font size 30 makes 30, and spacingY adds nothing because there is no second line.
  EXPECT_EQ(label->GetHeight(), 30);
  EXPECT_EQ(label->mMaxLineCount, 3);

  GameObject* bg = w.Find("Bg");
  // Find reaches inactive children too. The node keeps its own inactive flag in the copy even
  // though the root above it is active.
  EXPECT_FALSE(bg->GetActiveSelf());
  auto* sprite = bg->GetComponent<UISprite>();
  EXPECT_EQ(sprite->GetAtlas(), "common");
  EXPECT_EQ(sprite->GetSpriteName(), "frame");
  EXPECT_EQ(sprite->mType, SpriteType::Filled);
  EXPECT_EQ(sprite->mFillDirection, FillDirection::Radial360);
  EXPECT_FLOAT_EQ(sprite->GetFillAmount(), 0.25f);
  EXPECT_TRUE(sprite->mInvert);
  EXPECT_EQ(sprite->GetWidth(), 50);
  EXPECT_EQ(sprite->GetDepth(), 4);
  EXPECT_FLOAT_EQ(sprite->GetAlpha(), 0.5f);
  auto* box = bg->GetComponent<engine::BoxCollider>();
  EXPECT_EQ(box->GetCenter(), engine::Vector3(1, 2, 3));
  auto* button = bg->GetComponent<UIButton>();
  // "enabled": false applies to the button component alone; whether its node is active is the
  // separate flag checked above.
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_EQ(button->mEffect, ButtonEffect::PressScale);
  EXPECT_FLOAT_EQ(button->mPressedScale, 1.2f);
  EXPECT_EQ(button->mTweenTarget.Get(), sprite);  // points into the copy, not the template
  EXPECT_NE(bg->GetComponent<UIEventListener>(), nullptr);

  EXPECT_EQ(w.Find("Pic")->GetComponent<UITexture>()->GetTextureName(), "bg_main");
  // The lookup by base type counts the UITexture as a UIWidget, so this node yields two: the
  // texture and the plain widget beside it.
  EXPECT_EQ(w.Find("Pic")->GetComponents<UIWidget>().size(), 2u);

  auto* sv = w.Find("List")->GetComponent<UIScrollView>();
  EXPECT_EQ(sv->mMovement, Movement::Horizontal);
  EXPECT_EQ(sv->mDragEffect, DragEffect::None);
  EXPECT_FALSE(sv->IsDragEnabled());
  // "../Bar" climbs from List to the root and down again. Bar stands after List in the document,
  // so the path can't be resolved while List is being read.
  EXPECT_EQ(sv->mVerticalScrollBar.Get(), w.Find("Bar")->GetComponent<UIScrollBar>());
  auto* list = w.Find("List/Wrapper")->GetComponent<UIRecycleList>();
  EXPECT_EQ(list->mMovement, Movement::Horizontal);
  EXPECT_FLOAT_EQ(list->mItemSize, 120);
  auto* grid = w.Find("List/Cells")->GetComponent<UIGrid>();
  EXPECT_EQ(grid->mArrangement, UIGrid::Arrangement::Vertical);
  EXPECT_EQ(grid->mMaxPerLine, 3);
  EXPECT_FALSE(grid->mHideInactive);

  auto* bar = w.Find("Bar")->GetComponent<UIScrollBar>();
  EXPECT_FLOAT_EQ(bar->GetBarSize(), 0.4f);
  EXPECT_EQ(bar->mFillDirection, ProgressFill::TopToBottom);
  EXPECT_EQ(bar->mForeground.Get(), w.Find("Bar/Thumb")->GetComponent<UISprite>());
  auto* hp = w.Find("Hp")->GetComponent<UIProgressBar>();
  EXPECT_FLOAT_EQ(hp->GetValue(), 0.6f);
  EXPECT_EQ(hp->mNumberOfSteps, 4);
  // The same path "Fill" serves two kinds of reference: the thumb holds the node itself, while a
  // foreground, as in the scroll bar above, holds a component on the node.
  EXPECT_EQ(hp->mThumb.Get(), w.Find("Hp/Fill"));
  auto* slider = w.Find("Volume")->GetComponent<UISlider>();
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.1f);
  // A reference to an inactive node resolves like any other: Bg is switched off, yet the slider
  // gets its sprite.
  EXPECT_EQ(slider->mBackground.Get(), sprite);

  auto* input = w.Find("Name")->GetComponent<UIInput>();
  EXPECT_EQ(input->GetValue(), "abc");
  EXPECT_EQ(input->mLabel.Get(), w.Find("Name/Text")->GetComponent<UILabel>());
  EXPECT_EQ(input->mDefaultText, "nick");
  EXPECT_EQ(input->mCharacterLimit, 12);
  EXPECT_EQ(input->mInputType, InputType::Password);
  EXPECT_TRUE(input->mMultiLine);
  // The input has already passed its value on to the label. For a password each character is
  // masked, so "abc" shows as "***" while GetValue still returns the real text.
  EXPECT_EQ(input->mLabel->GetText(), "***");

  auto* toggle = w.Find("Tab")->GetComponent<UIToggle>();
  EXPECT_TRUE(toggle->GetValue());
  EXPECT_EQ(toggle->mGroup, 2);
  EXPECT_TRUE(toggle->mOptionCanBeNone);
  // The checkmark is not tied to sprites: Title carries a label, and the path resolves to that
  // label.
  EXPECT_EQ(toggle->mCheckmark.Get(), label);
  EXPECT_EQ(toggle->mActiveObject.Get(), w.Find("Pic"));

  auto* cam = w.Find("Camera")->GetComponent<engine::Camera>();
  EXPECT_TRUE(cam->mOrthographic);
  EXPECT_FLOAT_EQ(cam->mOrthographicSize, 360);
  // The list names layer numbers, not mask values: 8 and 10 set bits 8 and 10, which is 256 + 1024
  // = 1280.
  EXPECT_EQ(cam->mCullingMask, (1u << 8) | (1u << 10));
  EXPECT_FLOAT_EQ(cam->mDepth, 3);

  // A second copy is independent of the first.
  GameObject& again = engine::Instantiate(*tmpl);
  // The first copy is still alive here, so a reference that was not remapped per copy would point
  // at its sprite, or at the template's, and fail this comparison.
  EXPECT_EQ(again.Find("Bg")->GetComponent<UIButton>()->mTweenTarget.Get(),
            again.Find("Bg")->GetComponent<UISprite>());
}

// Every layout here has one defect and the error must match word for word. The quoted template
// name is the one passed to LoadTemplate, not the root's name, and the node is given as a path
// from the root.
TEST_F(TemplateTest, ABadTemplateFailsNamingItsNode) {
  struct Case {
    const char* json;
    // The complete error text, not a fragment, so any change of wording in the loader has to be
    // repeated here.
    const char* message;
  };
  // The prefix depends on the stage that fails. A bad value inside a component names the
  // component, as in "component UISprite: property", while a bad node property or an unresolved
  // reference names just the node and the property, since references are looked up after the
  // components have been read.
  const Case cases[] = {
      {R"({"name": "W", "children": [{"name": "Btn", "components": [{"kind": "UIButon"}]}]})",
       R"(template "LoginWnd", node "W/Btn": unknown component kind "UIButon")"},
      {R"({"name": "W", "children": [{"name": "A", "children": [{"name": "T", "components": [
          {"kind": "UILabel", "fontSize": "big"}]}]}]})",
       R"(template "LoginWnd", node "W/A/T": component UILabel: property "fontSize": expected a whole number)"},
      {R"({"name": "W", "components": [{"kind": "UISprite", "fillAmount": 2}]})",
       R"(template "LoginWnd", node "W": component UISprite: property "fillAmount": out of range)"},
      {R"({"name": "W", "components": [{"kind": "UISprite", "spriteName": "x"}]})",
       R"(template "LoginWnd", node "W": component UISprite: property "spriteName": unknown property)"},
      {R"({"name": "W", "components": [{"kind": "UIPanel", "clipping": 1}]})",
       R"(template "LoginWnd", node "W": component UIPanel: property "clipping": expected true or false)"},
      {R"({"name": "W", "children": [{"name": "In", "components": [{"kind": "UIInput", "label": "Missing"}]}]})",
       R"(template "LoginWnd", node "W/In": property "label": no object at "Missing")"},
      {R"({"name": "W", "children": [{"name": "In", "components": [{"kind": "UIInput", "label": "."}]}]})",
       R"(template "LoginWnd", node "W/In": property "label": the object at "." lacks the component it needs)"},
      {R"({"name": "W", "children": [{"name": "P", "components": [{"kind": "UISprite", "pivot": "Middle"}]}]})",
       R"(template "LoginWnd", node "W/P": component UISprite: property "pivot": unknown value "Middle" (one of TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight))"},
      {R"({"name": "W", "children": [{"name": "X", "layer": 40}]})",
       R"(template "LoginWnd", node "W/X": property "layer": out of range (0 to 31))"},
      {R"({"name": "W", "children": [{"name": "X", "colour": "red"}]})",
       R"(template "LoginWnd", node "W/X": property "colour": unknown property)"},
      {R"({"name": "W", "children": [{"name": "a/b"}]})",
       R"(template "LoginWnd", node "W/a/b": a node name must be non-empty and without "/")"},
      {R"({"name": "W", "children": {"name": "X"}})",
       R"(template "LoginWnd", node "W": "children" must be a list)"},
      {R"({"name": "W", "components": [{"text": "no kind"}]})",
       R"(template "LoginWnd", node "W": a component needs a "kind" name)"},
  };
  // Both signals are checked for each case: a null result and the message. The error string is new
  // in every round, so a message left by an earlier case can't satisfy the comparison.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(LoadTemplate(c.json, "LoginWnd", error), nullptr) << c.json;
    EXPECT_EQ(error, c.message);
  }
  std::string error;
  EXPECT_EQ(LoadTemplate("{\"name\": ", "LoginWnd", error), nullptr);
  // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
  // rest of the message is left open, and it is printed if the test fails.
  EXPECT_EQ(error.rfind("template \"LoginWnd\": not valid JSON", 0), 0u) << error;
  std::string deep;
  for (int i = 0; i < 100; ++i) deep += R"({"name": "n", "children": [)";
  EXPECT_EQ(LoadTemplate(deep + "{\"name\":\"leaf\"}" + std::string(100, ']'), "Deep", error), nullptr);
}

// A row data component of a higher layer.
struct RowData : engine::Cloneable<RowData> {
  // The template reader fills this in, and Cloneable has to carry it over to the instance, which
  // is where the test reads it.
  int mIndex = 0;
};

TEST_F(TemplateTest, OtherLayersRegisterTheirOwnKinds) {
  // A reader adds its component to the node first and then fills it through TemplateProps. What it
  // returns decides whether the load goes on, and the text it leaves in error becomes part of the
  // loader's message.
  RegisterComponentKind("TestRowData", [](GameObject& node, const nlohmann::json& props, std::string& error) {
    auto& c = node.AddComponent<RowData>();
    TemplateProps p(node, props, error);
    // The last two arguments are the allowed limits, and they reappear in the message: 7 is
    // accepted, 700 gives "out of range (0 to 100)".
    p.Int("index", c.mIndex, 0, 100);
    return p.Finish();
  });
  std::string error;
  auto tmpl =
      LoadTemplate(R"({"name": "Row", "components": [{"kind": "TestRowData", "index": 7}]})", "Row", error);
  ASSERT_NE(tmpl, nullptr) << error;
  // The 7 is read from the copy, so it has passed through the reader and through the clone.
  EXPECT_EQ(engine::Instantiate(*tmpl).GetComponent<RowData>()->mIndex, 7);
  EXPECT_EQ(
      LoadTemplate(R"({"name": "Row", "components": [{"kind": "TestRowData", "index": 700}]})", "Row", error),
      nullptr);
  // A kind registered from outside gets the same template, node and component prefix as the kinds
  // of the toolkit.
  EXPECT_EQ(
      error,
      R"(template "Row", node "Row": component TestRowData: property "index": out of range (0 to 100))");
}

// A small window loaded from a template, attached to layer 4 the way the window framework does.
TEST_F(TemplateTest, DumpTreeOfASmallWindow) {
  // The layout mixes nodes that must be printed with nodes that must not: a mask with alpha 0.005,
  // an inactive label, and the plain groups MessageBox and NormalMsg1, which have no components at
  // all.
  const char* json = R"({
    "name": "SysMessageWnd",
    "components": [{"kind": "UIPanel", "depth": 1}],
    "children": [
      {"name": "__Mask__", "components": [
        {"kind": "UISprite", "sprite": "black", "width": 1280, "height": 720, "alpha": 0.005},
        {"kind": "BoxCollider", "size": [1280, 720, 0]}]},
      {"name": "MessageBox", "children": [
        {"name": "Bg", "components": [{"kind": "UISprite", "atlas": "common", "sprite": "frame_big"}]},
        {"name": "CloseBtn", "position": [200, 120, 0], "components": [
          {"kind": "UISprite", "sprite": "btn_close", "depth": 2},
          {"kind": "BoxCollider", "size": [60, 60, 0]}, {"kind": "UIButton"}]},
        {"name": "NormalMsg1", "children": [
          {"name": "Content", "components": [{"kind": "UILabel", "text": "[b]Not enough gold[/b]\nBuy more?", "depth": 3}]},
          {"name": "Hidden", "active": false, "components": [{"kind": "UILabel", "text": "never shown"}]},
          {"name": "BtnOk", "position": [0, -100, 0], "components": [
            {"kind": "UISprite", "sprite": "btn_green", "depth": 2},
            {"kind": "BoxCollider", "size": [160, 60, 0]}, {"kind": "UIButton"}],
           "children": [{"name": "Label", "components": [{"kind": "UILabel", "text": "OK", "depth": 3}]}]},
          {"name": "Agree", "components": [
            {"kind": "UISprite", "sprite": "box"}, {"kind": "UIToggle", "value": true}]},
          {"name": "Level", "components": [{"kind": "UISprite", "sprite": "bar"}, {"kind": "UISlider", "value": 0.5}]},
          {"name": "Gift", "components": [
            {"kind": "UISprite", "sprite": "input_bg"}, {"kind": "UIInput", "value": "A\"1"}]}]}]}]})";
  std::string error;
  auto tmpl = LoadTemplate(json, "SysMessageWnd", error);
  ASSERT_NE(tmpl, nullptr) << error;
  // The window hangs below the root of layer 4, yet the paths printed by DumpTree start at the
  // window's own name.
  GameObject& wnd = engine::Instantiate(*tmpl, &LayerRoot(4));
  // The layout sets no "layer" on any node, so the whole tree gets its engine layer here, children
  // included.
  wnd.SetLayerRecursively(EngineLayerOf(4));
  // Disabled on the instance after loading. This is what puts "disabled" into the dump and makes
  // the click at the end fail.
  wnd.Find("MessageBox/CloseBtn")->GetComponent<UIButton>()->SetIsEnabled(false);
  // The lobby is created after the message window but sits on the lower layer 1. It must still be
  // printed first, so the dump is ordered by layer and not by creation.
  GameObject& lobby = Window("MainWnd", 1);
  GameObject& title = GameObject::Create("Title", &lobby);
  title.AddComponent<UILabel>().SetText("Lobby");

  // Indentation is two spaces per level of the real tree, counting levels that are not printed: Bg
  // lies two levels below its window and gets four spaces although MessageBox has no line. A node
  // with a control and a sprite takes one line, named after the control and followed by the sprite
  // name. Markup is stripped from labels, and newlines and quotes are escaped so that each node
  // stays on one line. The slider's value has two decimals, and the toggle's reads "on".
  EXPECT_EQ(DumpTree(),
            "MainWnd UIPanel layer=1\n"
            "  MainWnd/Title UILabel \"Lobby\"\n"
            "SysMessageWnd UIPanel layer=4\n"
            "    SysMessageWnd/MessageBox/Bg UISprite frame_big\n"
            "    SysMessageWnd/MessageBox/CloseBtn UIButton btn_close disabled\n"
            "      SysMessageWnd/MessageBox/NormalMsg1/Content UILabel \"Not enough gold\\nBuy more?\"\n"
            "      SysMessageWnd/MessageBox/NormalMsg1/BtnOk UIButton btn_green\n"
            "        SysMessageWnd/MessageBox/NormalMsg1/BtnOk/Label UILabel \"OK\"\n"
            "      SysMessageWnd/MessageBox/NormalMsg1/Agree UIToggle box value=on\n"
            "      SysMessageWnd/MessageBox/NormalMsg1/Level UISlider bar value=0.50\n"
            "      SysMessageWnd/MessageBox/NormalMsg1/Gift UIInput input_bg value=\"A\\\"1\"\n");

  // The mask is not drawn, but it blocks: the lobby below gets no touches.
  EXPECT_EQ(UIPointer::HitTest(Screen(-500, 300))->GetName(), "__Mask__");
  // The mask's collider covers both buttons as well, so the click on BtnOk must get past it.
  // CloseBtn has its own box too, but it was disabled above and the click is refused.
  EXPECT_TRUE(Click("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
  EXPECT_FALSE(Click("SysMessageWnd/MessageBox/CloseBtn"));
}

}  // namespace

namespace {

// A document nested past the bound is refused while it is parsed, whichever part nests.
TEST_F(TemplateTest, ADocumentNestedTooDeepFailsNamingTheTemplate) {
  // 300 is a little past the bound of 256. 200000 is so far past it that a parser recursing
  // without a bound could use up the stack.
  for (int depth : {300, 200000}) {
    // Adds the depth to any failure message, since both rounds run the same checks.
    SCOPED_TRACE(depth);
    const auto n = static_cast<std::size_t>(depth);
    // The nesting sits in a component property rather than in "children", so a bound that merely
    // counted nodes would miss it. The brackets balance, which leaves the depth as the sole reason
    // to refuse the text.
    std::string deep = R"({"name": "W", "components": [{"kind": "LineRenderer", "positions": )" +
                       std::string(n, '[') + std::string(n, ']') + "}]}";
    std::string error;
    EXPECT_EQ(LoadTemplate(deep, "DeepWnd", error), nullptr);
    // No node is named, because the text is refused before there is a tree to name one from.
    EXPECT_EQ(error, R"(template "DeepWnd": nested deeper than 256 levels)");
  }
  // Sixty nodes deep, each with a property list, stays within it.
  std::string nodes;
  // Each round opens two levels, an object and its "children" list, so 60 rounds make 120. The
  // leaf adds its object, the components list, the component and the colour list: 124 levels, well
  // below 256. The position lists close again at once and don't add up.
  for (int i = 0; i < 60; ++i) nodes += R"({"name": "n", "position": [1, 2, 3], "children": [)";
  nodes += R"({"name": "leaf", "components": [{"kind": "UISprite", "color": [1, 1, 1]}]})";
  for (int i = 0; i < 60; ++i) nodes += "]}";
  std::string error;
  EXPECT_NE(LoadTemplate(nodes, "TallWnd", error), nullptr) << error;
}

// A reader that throws: the load fails naming the node, and the references of later loads
// still wait for their tree.
TEST_F(TemplateTest, AThrowingReaderFailsTheLoadAndLaterReferencesStillResolve) {
  // The return type is spelled out because the body has no return statement; without it the lambda
  // would be deduced to return void and would not fit a reader that reports success.
  RegisterComponentKind("TestThrowing", [](GameObject& node, const nlohmann::json& props,
                                           std::string& error) -> bool {
    auto& c = node.AddComponent<UIInput>();
    TemplateProps p(node, props, error);
    p.Ref("label", c.mLabel);  // waits in the loader's list...
    throw std::runtime_error("bad data");  // ...which the throw leaves behind
  });
  std::string error;
  EXPECT_EQ(LoadTemplate(R"({"name": "W", "children": [{"name": "In",
      "components": [{"kind": "TestThrowing", "label": "../Text"}]}, {"name": "Text"}]})",
                         "BrokenWnd", error),
            nullptr);
  // The exception does not leave LoadTemplate. It becomes an ordinary failure with a null result,
  // and the exception's own text ends up in the parentheses.
  EXPECT_EQ(error,
            R"(template "BrokenWnd", node "W/In": component TestThrowing: its reader failed (bad data))");

  // A later template's reference to a node read after it resolves once the tree is built.
  auto tmpl = LoadTemplate(R"({"name": "W", "children": [
      {"name": "In", "components": [{"kind": "UIInput", "label": "../Text"}]},
      {"name": "Text", "components": [{"kind": "UILabel"}]}]})",
                           "GoodWnd", error);
  // This load must deal with its own references alone: the one queued by the failed load belongs
  // to a tree that was never handed out.
  ASSERT_NE(tmpl, nullptr) << error;
  GameObject& w = engine::Instantiate(*tmpl);
  EXPECT_EQ(w.Find("In")->GetComponent<UIInput>()->mLabel.Get(), w.Find("Text")->GetComponent<UILabel>());

  // Outside a load a reference resolves at once.
  GameObject& node = GameObject::Create("Node");
  // The child has to exist before Ref is called below, because with no load running there is no
  // later moment at which the path could be looked up.
  GameObject::Create("Label", &node).AddComponent<UILabel>();
  engine::Ref<UILabel> label;
  // The doubled braces make a JSON object with one key: a list of pairs that start with a string
  // is read by nlohmann::json as an object, not as an array.
  const nlohmann::json props = {{"label", "Label"}};
  TemplateProps p(node, props, error);
  // Ref returns the props object, so Finish can be chained to it. Finish reports whether
  // everything went well, and the resolved pointer is checked separately below.
  EXPECT_TRUE(p.Ref("label", label).Finish()) << error;
  EXPECT_NE(label.Get(), nullptr);
}

// A reader may load a template of its own; the outer template's references still wait for
// the outer tree.
TEST_F(TemplateTest, AReaderThatLoadsATemplateKeepsTheOuterReferences) {
  // This reader starts a complete load while the outer one is still in the middle of its tree, so
  // two sets of waiting references exist at the same time.
  RegisterComponentKind("TestNested", [](GameObject& node, const nlohmann::json& props, std::string& error) {
    std::string inner;
    // The inner layout has a node called "Text" of its own. Its reference is a plain child path
    // and must be resolved within "Sub", without touching what the outer load has waiting.
    auto sub = LoadTemplate(R"({"name": "Sub", "components": [{"kind": "UIInput", "label": "Text"}],
        "children": [{"name": "Text", "components": [{"kind": "UILabel"}]}]})",
                            "Sub", inner);
    // A failed inner load is passed on as this reader's failure, with the inner message as the
    // reason.
    if (!sub) {
      error = inner;
      return false;
    }
    auto& c = node.AddComponent<UIInput>();
    TemplateProps p(node, props, error);
    // The reference is queued after the inner load has ended. It must land in the outer load's
    // list, as the outer "Text" node has not been read yet.
    return p.Ref("label", c.mLabel).Finish();
  });
  std::string error;
  auto tmpl = LoadTemplate(R"({"name": "W", "children": [
      {"name": "In", "components": [{"kind": "TestNested", "label": "../Text"}]},
      {"name": "Text", "components": [{"kind": "UILabel"}]}]})",
                           "OuterWnd", error);
  ASSERT_NE(tmpl, nullptr) << error;
  // Checked on the template itself, without a copy: the references are already resolved when
  // LoadTemplate returns.
  EXPECT_EQ(tmpl->Find("In")->GetComponent<UIInput>()->mLabel.Get(),
            tmpl->Find("Text")->GetComponent<UILabel>());
}

// Five cells of a clipped 100-high view: those wholly outside the region are not printed,
// those partly inside are.
TEST_F(TemplateTest, DumpTreeOfAClippedScrollViewListsOnlyWhatShows) {
  GameObject& wnd = Window("MailWnd", 3);
  GameObject& view = GameObject::Create("View", &wnd);
  auto& panel = view.AddComponent<UIPanel>();
  panel.mClipping = true;
  // No clip centre or offset is set, so the region is centred on the view and reaches from -50 to
  // 50 vertically.
  panel.mClipSize = {200, 100};
  auto& sv = view.AddComponent<UIScrollView>();
  for (int i = 0; i < 5; ++i) {
    GameObject& cell = GameObject::Create("Cell" + std::to_string(i), &view);
    // The cells are stacked downwards 40 apart, with centres at 40, 0, -40, -80 and -120. Each is
    // 40 high and covers 20 to either side, so cell 1 spans -20..20.
    cell.SetLocalPosition({0, 40.0f - 40.0f * static_cast<float>(i), 0});
    auto& label = cell.AddComponent<UILabel>();
    // The arithmetic depends on boxes of exactly 180 by 40, so the overflow mode must not let the
    // text change the size set on the next line.
    label.mOverflow = Overflow::ClampContent;
    label.SetDimensions(180, 40);
    label.SetText("mail " + std::to_string(i));
  }
  // Cell 0 spans 20..60 and cell 2 -60..-20 of the -50..50 region; cells 3 and 4 lie below.
  EXPECT_EQ(DumpTree(),
            "MailWnd UIPanel layer=3\n"
            "    MailWnd/View/Cell0 UILabel \"mail 0\"\n"
            "    MailWnd/View/Cell1 UILabel \"mail 1\"\n"
            "    MailWnd/View/Cell2 UILabel \"mail 2\"\n");
  // Scrolled up by 60, the region covers -110..-10 of the content: cell 0 goes out, cell 1
  // is partly in and cell 4 (-140..-100) too.
  sv.MoveRelative({0, 60, 0});
  // Cells 2 (-60..-20) and 3 (-100..-60) now lie wholly inside the region, so four of the five
  // cells are listed.
  EXPECT_EQ(DumpTree(),
            "MailWnd UIPanel layer=3\n"
            "    MailWnd/View/Cell1 UILabel \"mail 1\"\n"
            "    MailWnd/View/Cell2 UILabel \"mail 2\"\n"
            "    MailWnd/View/Cell3 UILabel \"mail 3\"\n"
            "    MailWnd/View/Cell4 UILabel \"mail 4\"\n");
  // A cell exactly on the edge of the region is outside it.
  sv.MoveRelative({0, 10, 0});  // the region's top is cell 1's bottom, -20
  // The moves add up to 70, which puts the region at -120..-20. Cell 1 spans -20..20 and shares
  // just that edge, so no part of it shows.
  EXPECT_EQ(DumpTree().find("Cell1"), std::string::npos);
}

}  // namespace
