// The component kinds of the toolkit and of the engine's camera and collider, as layout
// templates name them.

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "widgets/ComponentKinds.h"
#include "widgets/LayoutLoader.h"
#include "widgets/LayoutMark.h"
#include "widgets/TemplateProps.h"
#include "widgets/UIButton.h"
#include "widgets/UICanvasScaler.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIGrid.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

namespace widgets {

namespace {

using engine::GameObject;
using nlohmann::json;

// Reads the properties shared by the widget kinds straight into the fields. Returns p, so that a
// kind can chain its own properties after these and call Finish once at the end.
TemplateProps& ReadWidget(TemplateProps& p, UIWidget& w) {
  // "alpha" overrides the alpha of "color" (which keeps its own when "alpha" is absent).
  p.Int("depth", w.mDepth).Color("color", w.mColor);
  // Copied after "color" has been read, so that a missing "alpha" falls back to the colour's
  // alpha. With a colour alpha of 0.5, "alpha" 0.2 gives 0.2 and no "alpha" leaves 0.5. Taking the
  // copy earlier would bring back the old alpha when it is written at the end.
  float alpha = w.mColor.a;
  p.Float("alpha", alpha, 0, 1);
  // The fields are written directly, so the clamp and collider resize in SetWidth and SetHeight
  // don't run here; the lower bound of 0 matches that clamp.
  p.Int("width", w.mWidth, 0, 100000).Int("height", w.mHeight, 0, 100000);
  p.Enum("pivot", w.mPivot,
         {{"TopLeft", Pivot::TopLeft},
          {"Top", Pivot::Top},
          {"TopRight", Pivot::TopRight},
          {"Left", Pivot::Left},
          {"Center", Pivot::Center},
          {"Right", Pivot::Right},
          {"BottomLeft", Pivot::BottomLeft},
          {"Bottom", Pivot::Bottom},
          {"BottomRight", Pivot::BottomRight}});
  p.Bool("autoResizeBoxCollider", w.mAutoResizeBoxCollider);
  w.mColor.a = alpha;
  return p;
}

// Common part of UIProgressBar, UISlider and UIScrollBar. Like ReadWidget it leaves Finish to the
// caller, which lets the scroll bar add its own property first.
TemplateProps& ReadBar(TemplateProps& p, UIProgressBar& b) {
  p.Float("value", b.mValue, 0, 1).Int("numberOfSteps", b.mNumberOfSteps, 0, 10000);
  p.Enum("fillDirection", b.mFillDirection,
         {{"LeftToRight", ProgressFill::LeftToRight},
          {"RightToLeft", ProgressFill::RightToLeft},
          {"BottomToTop", ProgressFill::BottomToTop},
          {"TopToBottom", ProgressFill::TopToBottom}});
  p.Ref("foreground", b.mForeground).Ref("background", b.mBackground).ObjectRef("thumb", b.mThumb);
  return p;
}

// The array behind an initializer_list lives as long as the list object it initialises, so this
// namespace-scope list is still valid when a reader runs long after registration.
const std::initializer_list<std::pair<const char*, Movement>> kMovements = {
    {"Horizontal", Movement::Horizontal},
    {"Vertical", Movement::Vertical},
    {"Unrestricted", Movement::Unrestricted}};

void Register(const char* kind, ComponentReader reader) { RegisterComponentKind(kind, std::move(reader)); }

}  // namespace

// Binds each kind name to a reader that adds the component to the node, reads the JSON properties
// into it and returns whether that worked, with the message in error. The component is added
// before its properties are read, so a reader that returns false leaves it on the node. To add a
// kind, follow the same order and end with Finish.
void RegisterWidgetKinds() {
  // UIWidget stands for the whole table: once it is known, a repeated call does nothing. Its name
  // must therefore not be registered elsewhere before this function has run.
  if (FindComponentKind("UIWidget")) return;

  Register("UIPanel", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UIPanel>();
    TemplateProps p(node, props, error);
    p.Int("depth", c.mDepth).Int("sortingOrder", c.mSortingOrder).Float("alpha", c.mAlpha, 0, 1);
    p.Bool("clipping", c.mClipping).Vec2("clipCenter", c.mClipCenter).Vec2("clipSize", c.mClipSize);
    p.Vec2("clipOffset", c.mClipOffset);
    return p.Finish();
  });
  Register("UIWidget", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UIWidget>();
    TemplateProps p(node, props, error);
    return ReadWidget(p, c).Finish();
  });
  Register("UILabel", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UILabel>();
    TemplateProps p(node, props, error);
    ReadWidget(p, c).String("text", c.mText).String("font", c.mFont).Int("fontSize", c.mFontSize, 1, 1000);
    p.Bool("supportEncoding", c.mSupportEncoding).Bool("multiLine", c.mMultiLine);
    p.Int("maxLineCount", c.mMaxLineCount, 0, 100000).Int("spacingX", c.mSpacingX, -1000, 1000);
    p.Int("spacingY", c.mSpacingY, -1000, 1000);
    p.Enum("overflow", c.mOverflow,
           {{"ShrinkContent", Overflow::ShrinkContent},
            {"ClampContent", Overflow::ClampContent},
            {"ResizeFreely", Overflow::ResizeFreely},
            {"ResizeHeight", Overflow::ResizeHeight}});
    // The text is processed last because it depends on the font, size, spacing and overflow, which
    // were written to the fields without setters. A failed read skips it.
    if (!p.Finish()) return false;
    c.ProcessText();
    return true;
  });
  Register("UISprite", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UISprite>();
    TemplateProps p(node, props, error);
    // Naming a sprite doesn't apply its native size here; the width and height read by ReadWidget
    // stand until MakePixelPerfect is called.
    ReadWidget(p, c).String("atlas", c.mAtlas).String("sprite", c.mSpriteName);
    p.Enum("type", c.mType,
           {{"Simple", SpriteType::Simple},
            {"Sliced", SpriteType::Sliced},
            {"Tiled", SpriteType::Tiled},
            {"Filled", SpriteType::Filled}});
    p.Enum("fillDirection", c.mFillDirection,
           {{"Horizontal", FillDirection::Horizontal},
            {"Vertical", FillDirection::Vertical},
            {"Radial90", FillDirection::Radial90},
            {"Radial180", FillDirection::Radial180},
            {"Radial360", FillDirection::Radial360}});
    // Bounds of 0 to 1 repeat the clamp of SetFillAmount, which a direct write to the field passes
    // by.
    p.Float("fillAmount", c.mFillAmount, 0, 1).Bool("invert", c.mInvert);
    return p.Finish();
  });
  Register("UITexture", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UITexture>();
    TemplateProps p(node, props, error);
    return ReadWidget(p, c).String("texture", c.mTextureName).Finish();
  });
  Register("LayoutMark", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<LayoutMark>();
    TemplateProps p(node, props, error);
    p.String("overlap", c.mOverlap).Bool("coversScreen", c.mCoversScreen);
    return p.Finish();
  });
  Register("UIButton", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UIButton>();
    TemplateProps p(node, props, error);
    p.Enum("effect", c.mEffect,
           {{"None", ButtonEffect::None},
            {"ColorTint", ButtonEffect::ColorTint},
            {"PressScale", ButtonEffect::PressScale}});
    p.Ref("tweenTarget", c.mTweenTarget).Color("pressedColor", c.mPressedColor);
    p.Color("disabledColor", c.mDisabledColor).Float("pressedScale", c.mPressedScale, 0, 100);
    return p.Finish();
  });
  Register("UIEventListener", [](GameObject& node, const json& props, std::string& error) {
    node.AddComponent<UIEventListener>();
    // There are no properties to read, yet Finish still decides the result, as for the other
    // kinds.
    TemplateProps p(node, props, error);
    return p.Finish();
  });
  Register("UIScrollView", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UIScrollView>();
    TemplateProps p(node, props, error);
    p.Enum("movement", c.mMovement, kMovements);
    p.Enum("dragEffect", c.mDragEffect,
           {{"None", DragEffect::None},
            {"Momentum", DragEffect::Momentum},
            {"MomentumAndSpring", DragEffect::MomentumAndSpring}});
    p.Bool("restrictWithinPanel", c.mRestrictWithinPanel).Bool("disableDragIfFits", c.mDisableDragIfFits);
    p.Bool("dragEnabled", c.mDragEnabled).Float("springStrength", c.mSpringStrength, 0, 1000);
    p.Ref("horizontalScrollBar", c.mHorizontalScrollBar).Ref("verticalScrollBar", c.mVerticalScrollBar);
    return p.Finish();
  });
  Register("UIRecycleList", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UIRecycleList>();
    TemplateProps p(node, props, error);
    // Uses its own list instead of kMovements: a recycled list runs along one axis, so
    // "Unrestricted" is not among the names offered.
    p.Enum("movement", c.mMovement, {{"Horizontal", Movement::Horizontal}, {"Vertical", Movement::Vertical}});
    p.Float("itemSize", c.mItemSize, 0, 100000);
    return p.Finish();
  });
  Register("UIGrid", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UIGrid>();
    TemplateProps p(node, props, error);
    p.Enum("arrangement", c.mArrangement,
           {{"Horizontal", UIGrid::Arrangement::Horizontal}, {"Vertical", UIGrid::Arrangement::Vertical}});
    // Cell sizes may be negative, unlike a widget's width and height.
    p.Float("cellWidth", c.mCellWidth, -100000, 100000).Float("cellHeight", c.mCellHeight, -100000, 100000);
    p.Int("maxPerLine", c.mMaxPerLine, 0, 100000).Bool("hideInactive", c.mHideInactive);
    return p.Finish();
  });
  Register("UIProgressBar", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UIProgressBar>();
    TemplateProps p(node, props, error);
    return ReadBar(p, c).Finish();
  });
  Register("UISlider", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UISlider>();
    TemplateProps p(node, props, error);
    return ReadBar(p, c).Finish();
  });
  Register("UIScrollBar", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UIScrollBar>();
    TemplateProps p(node, props, error);
    // ReadBar must come before Finish in the chain, and "barSize" between them, so that one Finish
    // covers the shared and the added properties.
    return ReadBar(p, c).Float("barSize", c.mBarSize, 0, 1).Finish();
  });
  Register("UIInput", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UIInput>();
    TemplateProps p(node, props, error);
    p.String("value", c.mValue).Ref("label", c.mLabel).String("defaultText", c.mDefaultText);
    p.Int("characterLimit", c.mCharacterLimit, 0, 1000000);
    p.Enum("inputType", c.mInputType, {{"Standard", InputType::Standard}, {"Password", InputType::Password}});
    p.Bool("multiLine", c.mMultiLine);
    return p.Finish();
  });
  Register("UIToggle", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UIToggle>();
    TemplateProps p(node, props, error);
    p.Bool("value", c.mValue).Int("group", c.mGroup).Bool("optionCanBeNone", c.mOptionCanBeNone);
    p.Ref("checkmark", c.mCheckmark).ObjectRef("activeObject", c.mActiveObject);
    return p.Finish();
  });
  Register("BoxCollider", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<engine::BoxCollider>();
    TemplateProps p(node, props, error);
    // The collider is reached through getters and setters, so the values are read into locals.
    // They start from the current centre and size, which a missing property leaves as they are.
    engine::Vector3 center = c.GetCenter(), size = c.GetSize();
    p.Vec3("center", center).Vec3("size", size);
    c.SetCenter(center);
    c.SetSize(size);
    return p.Finish();
  });
  Register("UICanvasScaler", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<UICanvasScaler>();
    TemplateProps p(node, props, error);
    // Read through a local because this value has a setter; the reference resolution goes directly
    // into its field. The local starts from the present value, so a missing property sets the same
    // one again.
    float match = c.mMatchWidthOrHeight;
    p.Vec2("referenceResolution", c.mReferenceResolution).Float("matchWidthOrHeight", match, 0, 1);
    c.SetMatchWidthOrHeight(match);
    return p.Finish();
  });
  Register("Camera", [](GameObject& node, const json& props, std::string& error) {
    auto& c = node.AddComponent<engine::Camera>();
    // A copy, since props is const and "cullingMask", parsed by hand below, has to be taken out
    // before TemplateProps sees the rest.
    json rest = props;
    // The key is checked first because operator[] on a const json must not be used with a missing
    // key. Props that are not an object skip this block and go to TemplateProps unchanged.
    if (props.is_object() && props.contains("cullingMask")) {
      // A list of layer numbers, or the mask as a number.
      const json& m = props["cullingMask"];
      std::uint32_t mask = 0;
      if (m.is_array()) {
        for (const json& l : m) {
          // The type is tested before get<int>, which throws on a string, for example. A bad entry
          // ends the reader at once, before the other camera properties are read.
          if (!l.is_number_integer() || l.get<int>() < 0 || l.get<int>() > 31) {
            error = "property \"cullingMask\": expected layer numbers 0 to 31";
            return false;
          }
          // [0, 5] gives 1 | 32 = 33. A repeated layer changes nothing, and an empty list gives
          // mask 0, no layers. The unsigned 1u keeps the shift by 31 well defined.
          mask |= 1u << l.get<int>();
        }
      } else if (m.is_number_unsigned() && m.get<std::uint64_t>() <= 0xFFFFFFFFull) {
        mask = static_cast<std::uint32_t>(m.get<std::uint64_t>());
      } else {
        error = "property \"cullingMask\": expected a list of layers or a mask";
        return false;
      }
      // Assigned after the whole property has been checked, so a bad entry leaves the camera's
      // mask as it was.
      c.mCullingMask = mask;
      rest.erase("cullingMask");
    }
    TemplateProps p(node, rest, error);
    // The lower bounds keep the orthographic size and the field of view above 0, and the upper
    // bound keeps the angle below 180 degrees; at those limits a projection degenerates. The clip
    // planes and depth are read without bounds.
    p.Bool("orthographic", c.mOrthographic).Float("orthographicSize", c.mOrthographicSize, 1e-6f, 1e9f);
    p.Float("fieldOfView", c.mFieldOfView, 1e-3f, 179.9f).Float("nearClipPlane", c.mNearClipPlane);
    p.Float("farClipPlane", c.mFarClipPlane).Float("depth", c.mDepth);
    return p.Finish();
  });
}

}  // namespace widgets
