/*
 * Feeds JSON properties to the registered component readers and checks the component that results,
 * or the error message when a value is bad. Each check goes through the fixture's Read, which
 * looks the reader up by kind name, runs it on a new object and leaves that object and the message
 * in node and error. The tests cover tweeners, animation, audio and rendering kinds, a tweener
 * kind defined here, and the colour forms that sprites and colour tweens share. A failed read must
 * leave its object without components.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "support/EngineTest.h"
#include "widgets/ComponentKinds.h"
#include "widgets/LayoutLoader.h"
#include "widgets/PresentationKinds.h"
#include "widgets/TemplateProps.h"
#include "widgets/TweenAlpha.h"
#include "widgets/TweenColor.h"
#include "widgets/TweenPosition.h"
#include "widgets/TweenRotation.h"
#include "widgets/TweenScale.h"
#include "widgets/UISprite.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

// node and error always belong to the latest Read. A test has to finish its checks on one
// component before it reads the next, since node then moves on to another object.
class PresentationKindsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Must come before the first Read, which finds readers only by their registered name.
    widgets::RegisterPresentationKinds();
  }
  // Runs the registered reader of kind on a fresh object; error holds its message.
  bool Read(const std::string& kind, const json& props) {
    const widgets::ComponentReader* reader = widgets::FindComponentKind(kind);
    // An ASSERT macro returns without a value and would not compile in a function that returns
    // bool, so the check is an EXPECT followed by an explicit return.
    EXPECT_NE(reader, nullptr) << kind;
    if (!reader) return false;
    node = &GameObject::Create("Node");
    // Cleared so that a message from an earlier failed read can't satisfy a later check.
    error.clear();
    return (*reader)(*node, props, error);
  }
  GameObject* node = nullptr;
  std::string error;
};

TEST_F(PresentationKindsTest, TweenersReadTheirSettings) {
  ASSERT_TRUE(Read("TweenPosition", json::parse(R"({"from": [0, -100], "to": [0, 0, 1], "duration": 0.3,
      "delay": 0.1, "style": "PingPong", "method": "EaseOut", "ignoreTimeScale": false, "enabled": false,
      "worldSpace": true})")))
      << error;
  auto* p = node->GetComponent<widgets::TweenPosition>();
  ASSERT_NE(p, nullptr);
  // The JSON gives two numbers for this vector; the missing z becomes 0.
  EXPECT_EQ(p->from, Vector3(0, -100, 0));
  EXPECT_EQ(p->to, Vector3(0, 0, 1));
  EXPECT_DOUBLE_EQ(p->GetDuration(), 0.3);
  EXPECT_DOUBLE_EQ(p->GetDelay(), 0.1);
  EXPECT_EQ(p->GetStyle(), widgets::UITweener::Style::PingPong);
  EXPECT_EQ(p->GetMethod(), widgets::Ease::EaseOut);
  EXPECT_FALSE(p->GetIgnoreTimeScale());
  EXPECT_FALSE(p->IsEnabled());
  EXPECT_TRUE(p->worldSpace);

  // The nested braces build a JSON object, because every inner pair starts with a string. Lists
  // that start with a number, such as {0, 1, 0} below, become arrays.
  ASSERT_TRUE(Read("TweenAlpha", {{"from", 0}, {"to", 1}})) << error;
  EXPECT_FLOAT_EQ(node->GetComponent<widgets::TweenAlpha>()->to, 1);
  EXPECT_TRUE(node->GetComponent<widgets::TweenAlpha>()->GetIgnoreTimeScale());  // default: real time
  ASSERT_TRUE(Read("TweenColor", {{"from", "#FF000080"}, {"to", {0, 1, 0}}})) << error;
  auto* c = node->GetComponent<widgets::TweenColor>();
  // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255.
  EXPECT_EQ(c->from, Color(1, 0, 0, 128 / 255.0f));
  // Three components leave the alpha at 1.
  EXPECT_EQ(c->to, Color(0, 1, 0, 1));
  ASSERT_TRUE(Read("TweenScale", {{"from", {0.7, 0.9, 1}}})) << error;
  // Only "from" was given, so this is the default end scale.
  EXPECT_EQ(node->GetComponent<widgets::TweenScale>()->to, Vector3(1, 1, 1));
  ASSERT_TRUE(Read("TweenRotation", {{"to", {0, 0, 360}}})) << error;
  // A full turn must stay 360. Reduced to 0, it would leave the tween nothing to rotate.
  EXPECT_EQ(node->GetComponent<widgets::TweenRotation>()->to, Vector3(0, 0, 360));
  // A default-made json is null, not an empty object, and the readers take it as no properties. An
  // array is refused, as the bad-value table shows.
  ASSERT_TRUE(Read("TweenAlpha", json())) << error;  // no properties: defaults
}

TEST_F(PresentationKindsTest, PresentationComponentsReadTheirSettings) {
  ASSERT_TRUE(Read("Animator", json::parse(R"({"states": [{"name": "Open", "length": 0.3},
      {"name": "Idle", "length": 2, "loop": true}, {"name": "Close", "length": 0.5}],
      "defaultState": "Open", "speed": 1.5, "bools": {"Fly": true}})")))
      << error;
  auto* an = node->GetComponent<engine::Animator>();
  EXPECT_DOUBLE_EQ(an->GetStateLength("Close"), 0.5);
  EXPECT_TRUE(an->FindState("Idle")->loop);
  EXPECT_EQ(an->GetCurrentStateName(), "Open");  // entered when enabled
  EXPECT_DOUBLE_EQ(an->GetSpeed(), 1.5);
  EXPECT_TRUE(an->GetBool("Fly"));
  // A state's clip: position keys [time, x, y(, z)] and alpha keys [time, alpha].
  ASSERT_TRUE(Read("Animator", json::parse(R"({"states": [{"name": "MoveOut", "length": 0.3, "clip": [
      {"path": "MoveObj", "property": "position", "keys": [[0, 0, 0], [0.3, 0, 160, 1]]},
      {"property": "alpha", "keys": [[0.3, 0], [0, 1]]}]}]})")))
      << error;
  // Binds to the clip stored in the animator's state, so the checks below see the parsed keys
  // themselves.
  const auto& clip = node->GetComponents<engine::Animator>().back()->FindState("MoveOut")->clip;
  ASSERT_EQ(clip.size(), 2u);
  EXPECT_EQ(clip[0].path, "MoveObj");
  // The fourth number is the z. The first key leaves it out, so both lengths are accepted within
  // one track.
  EXPECT_EQ(clip[0].keys[1].value, Vector3(0, 160, 1));
  EXPECT_EQ(clip[1].property, engine::Animator::Property::Alpha);
  // The JSON lists the key at 0.3 before the key at 0; after sorting, index 0 holds time 0 with
  // alpha 1.
  EXPECT_DOUBLE_EQ(clip[1].keys[0].time, 0) << "keys sorted by time";
  // An alpha key keeps its single number in the x of the value vector.
  EXPECT_FLOAT_EQ(clip[1].keys[0].value.x, 1);

  ASSERT_TRUE(Read("Armature", json::parse(R"({"animations": [{"name": "newAnimation", "length": 1.5}],
      "defaultAnimation": "newAnimation", "playTimes": 0, "timeScale": 0.5, "sortingOrder": 3,
      "color": [1, 1, 1, 1]})")))
      << error;
  auto* ar = node->GetComponent<engine::Armature>();
  // Nothing here calls play: naming a default animation is enough to start it, and a "playTimes"
  // of 0 is valid.
  EXPECT_TRUE(ar->IsPlaying());
  EXPECT_DOUBLE_EQ(ar->GetAnimationLength("newAnimation"), 1.5);
  EXPECT_DOUBLE_EQ(ar->GetTimeScale(), 0.5);
  EXPECT_EQ(ar->GetSortingOrder(), 3);

  ASSERT_TRUE(Read(
      "AudioSource",
      {{"clip", "sound_bg"}, {"clipLength", 4.5}, {"volume", 0.8}, {"loop", true}, {"playOnAwake", true}}))
      << error;
  auto* au = node->GetComponent<engine::AudioSource>();
  EXPECT_EQ(au->GetClipName(), "sound_bg");
  EXPECT_DOUBLE_EQ(au->GetClipLength(), 4.5);
  EXPECT_FLOAT_EQ(au->GetVolume(), 0.8f);
  // The clip already plays when Read returns, because "playOnAwake" is set and the object is
  // active.
  EXPECT_TRUE(au->IsClipPlaying());

  ASSERT_TRUE(Read("Renderer", {{"sortingOrder", -2}, {"color", "#336699"}})) << error;
  // Negative orders are valid, unlike negative durations or play counts.
  EXPECT_EQ(node->GetComponent<engine::Renderer>()->GetSortingOrder(), -2);
  EXPECT_EQ(node->GetComponent<engine::Renderer>()->GetSharedMaterial()->color,
            Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1));
  ASSERT_TRUE(Read("LineRenderer", {{"positions", {{0, 0, 0}, {1, 2, 3}}}, {"useWorldSpace", false}}))
      << error;
  EXPECT_EQ(node->GetComponent<engine::LineRenderer>()->GetPosition(1), Vector3(1, 2, 3));
  ASSERT_TRUE(Read("ParticleSystem", {{"duration", 2}, {"loop", true}, {"sortingOrder", 7}})) << error;
  auto* ps = node->GetComponent<engine::ParticleSystem>();
  EXPECT_DOUBLE_EQ(ps->GetDuration(), 2);
  // Plays without any property asking for it.
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(ps->GetSortingOrder(), 7);
}

// Every case is valid JSON that a reader must refuse. The message is searched for a fragment,
// usually the quoted property name, so its wording may change as long as it still names the
// culprit.
TEST_F(PresentationKindsTest, BadValuesFailWithTheirPropertyNamedAndAddNothing) {
  struct Case {
    const char* kind;
    const char* props;
    const char* mentions;
  };
  // Covers wrong types, values out of range, misspelt keys and references to undeclared names.
  // Some limits depend on other values: a key at time 2 fails because its state lasts 1. The
  // sorting order 3000000000 is a whole number but exceeds 2147483647, the largest 32-bit signed
  // integer.
  const Case cases[] = {
      {"TweenAlpha", R"({"duration": -1})", "\"duration\""},
      {"TweenAlpha", R"({"duration": "fast"})", "\"duration\""},
      {"TweenAlpha", R"({"to": 2})", "\"to\""},
      {"TweenAlpha", R"({"style": "Bounce"})", "\"style\""},
      {"TweenAlpha", R"({"method": 3})", "\"method\""},
      {"TweenAlpha", R"({"enabled": 1})", "\"enabled\""},
      {"TweenAlpha", R"({"druation": 1})", "\"druation\": unknown property"},
      {"TweenAlpha", R"([1, 2])", "JSON object"},
      {"TweenPosition", R"({"from": [1]})", "\"from\""},
      {"TweenPosition", R"({"to": [1, "a", 3]})", "\"to\""},
      {"TweenColor", R"({"to": "#GG0000"})", "\"to\""},
      {"TweenColor", R"({"from": [1, 0, 2]})", "\"from\""},
      {"TweenScale", R"({"worldSpace": true})", "unknown property"},
      {"Animator", R"({"states": [{"name": "Close"}]})", "\"length\""},
      {"Animator", R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})", "twice"},
      {"Animator", R"({"states": [{"name": "A", "length": -0.5}]})", "\"length\""},
      {"Animator", R"({"states": {"name": "A"}})", "\"states\""},
      {"Animator", R"({"states": [], "defaultState": "Open"})", "\"defaultState\": \"Open\""},
      {"Animator", R"({"bools": {"Fly": "yes"}})", "\"Fly\""},
      {"Animator", R"({"states": [{"name": "A", "length": 1, "clip": {}}]})", "\"clip\""},
      {"Animator", R"({"states": [{"name": "A", "length": 1, "clip": [{"property": "rotation", "keys": [[0, 1, 1]]}]}]})",
       "rotation"},
      {"Animator", R"({"states": [{"name": "A", "length": 1, "clip": [{"property": "alpha", "keys": [[0, 1, 1]]}]}]})",
       "[time, alpha]"},
      {"Animator", R"({"states": [{"name": "A", "length": 1, "clip": [{"property": "position", "keys": [[2, 1, 1]]}]}]})",
       "outside the state's length"},
      {"Animator", R"({"states": [{"name": "A", "length": 1, "clip": [{"property": "scale", "keys": []}]}]})",
       "\"keys\""},
      {"Animator", R"({"states": [{"name": "A", "length": 1, "clip": [{"property": "scale", "curve": 1}]}]})",
       "unknown key"},
      {"Armature", R"({"animations": [{"name": "a", "length": 1}], "playTimes": -1})", "\"playTimes\""},
      {"Armature", R"({"animations": [{"name": "a", "length": 1}], "playTimes": 1.5})", "\"playTimes\""},
      {"Armature", R"({"defaultAnimation": "idle"})", "\"defaultAnimation\": \"idle\""},
      {"Armature", R"({"sortingOrder": 3000000000})", "\"sortingOrder\""},
      {"AudioSource", R"({"clip": "bgm"})", "\"clipLength\""},
      {"AudioSource", R"({"clip": "", "clipLength": 1})", "\"clip\""},
      {"AudioSource", R"({"volume": 1.5})", "\"volume\""},
      {"Renderer", R"({"sortingOrder": "1"})", "\"sortingOrder\""},
      {"LineRenderer", R"({"positions": [[0, 0, 0], 5]})", "\"positions\""},
      {"ParticleSystem", R"({"duration": null})", "\"duration\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.props);
    EXPECT_FALSE(Read(c.kind, json::parse(c.props)));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    // Holds only if a reader checks all its properties before it adds the component. Read supplies
    // a new object each time, so nothing from an earlier case can be on it.
    EXPECT_TRUE(node->GetAllComponents().empty());
  }
}

// A tweener kind made elsewhere (a number on a label, say) reads the shared settings and its
// own keys through the same TemplateProps, so one pass checks every key.
struct TweenNumber : engine::Cloneable<TweenNumber, widgets::UITweener> {
  // These defaults stay in force for keys the JSON leaves out.
  float from = 0, to = 1;
  // Empty because the test only looks at the settings and never at an animated value.
  void OnUpdate(float, bool) override {}
};

// Fills a local tweener first and touches the node only once all properties have passed, so a
// failure leaves the node as it was.
bool ReadTweenNumber(GameObject& node, const json& props, std::string& error) {
  TweenNumber t;
  widgets::TemplateProps p(node, props, error);
  // The shared reader returns the same TemplateProps, which lets the kind's own keys follow in the
  // chain. Every key must be read before Finish, which reports the ones nobody asked for, such as
  // "form" in the cases below.
  widgets::ReadTweenerProperties(t, p).Float("from", t.from).Float("to", t.to);
  if (!p.Finish()) return false;
  // The node needs a copy of its own, as t ends with this function.
  node.AddComponentCopy(t);
  return true;
}

TEST_F(PresentationKindsTest, AHigherLayersTweenerReadsThroughTemplateProps) {
  widgets::RegisterComponentKind("TestTweenNumber", ReadTweenNumber);
  ASSERT_TRUE(Read("TestTweenNumber", json::parse(R"({"duration": 2, "from": 5, "to": -3, "style": "Loop",
      "method": "EaseIn", "delay": 0.5, "ignoreTimeScale": false, "enabled": false})")))
      << error;
  auto* t = node->GetComponent<TweenNumber>();
  ASSERT_NE(t, nullptr);
  EXPECT_DOUBLE_EQ(t->GetDuration(), 2);
  EXPECT_DOUBLE_EQ(t->GetDelay(), 0.5);
  EXPECT_EQ(t->GetStyle(), widgets::UITweener::Style::Loop);
  EXPECT_EQ(t->GetMethod(), widgets::Ease::EaseIn);
  EXPECT_FALSE(t->GetIgnoreTimeScale());
  EXPECT_FALSE(t->IsEnabled());
  EXPECT_FLOAT_EQ(t->from, 5);
  EXPECT_FLOAT_EQ(t->to, -3);

  struct Case {
    const char* props;
    const char* message;
  };
  // Whole messages are compared here, not fragments. The last case has two faults, a bad "style"
  // and an unknown "colour", and expects just the first: an unknown key must not replace an error
  // already found.
  const Case cases[] = {
      {R"({"delay": -3})", R"(property "delay": out of range)"},
      {R"({"from": "1"})", R"(property "from": expected a number)"},
      {R"({"form": 1})", R"(property "form": unknown property)"},
      {R"({"style": "Bounce", "colour": 1})",
       R"(property "style": unknown value "Bounce" (one of Once, Loop, PingPong))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.props);
    EXPECT_FALSE(Read("TestTweenNumber", json::parse(c.props)));
    EXPECT_EQ(error, c.message);
    EXPECT_TRUE(node->GetAllComponents().empty());
  }
  // The JSON at the top of this test sets eight keys: "from" and "to" are the kind's own, the
  // other six are the shared ones.
  EXPECT_EQ(widgets::TweenerPropertyNames().size(), 6u);
}

// One colour rule for every kind: what a sprite's colour takes, a colour tween takes too.
TEST_F(PresentationKindsTest, TweenColorAndUISpriteAcceptTheSameColours) {
  // The fixture registers the presentation kinds only; UISprite and UILabel need this call before
  // Read can find them.
  widgets::RegisterWidgetKinds();
  struct Case {
    json colour;
    bool ok;
    Color value;
  };
  // Hex colours take six or eight digits in either case, with or without the #, and arrays take
  // three or four numbers from 0 to 1. So "FF00" fails for its length, {1, 0, 2} for its range,
  // and 12 for being neither text nor array. 0x40 is 64, which gives the alpha 64 / 255.
  const Case cases[] = {
      {"FF0000", true, Color(1, 0, 0, 1)},
      {"#FF0000", true, Color(1, 0, 0, 1)},
      {"00ff0080", true, Color(0, 1, 0, 128 / 255.0f)},
      {"#0000FF40", true, Color(0, 0, 1, 64 / 255.0f)},
      {{1, 0.5, 0}, true, Color(1, 0.5f, 0, 1)},
      {{0, 0, 0, 0.25}, true, Color(0, 0, 0, 0.25f)},
      {"#GG0000", false, {}},
      {"FF00", false, {}},
      {"red", false, {}},
      {{1, 0, 2}, false, {}},
      {{1, 0}, false, {}},
      {12, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour.dump());
    bool sprite = Read("UISprite", {{"color", c.colour}});
    EXPECT_EQ(sprite, c.ok) << error;
    // Without this guard a refused colour would end in a call through a null component. The
    // mismatch itself is already reported above.
    if (sprite && c.ok) {
      EXPECT_EQ(node->GetComponent<widgets::UISprite>()->GetColor(), c.value);
    }
    // This read replaces node, so the sprite's colour has to be compared before it.
    bool tween = Read("TweenColor", {{"from", c.colour}, {"to", c.colour}});
    EXPECT_EQ(tween, c.ok) << error;
    if (tween && c.ok) {
      EXPECT_EQ(node->GetComponent<widgets::TweenColor>()->from, c.value);
      EXPECT_EQ(node->GetComponent<widgets::TweenColor>()->to, c.value);
    }
  }
  // Empty texts are texts everywhere.
  EXPECT_TRUE(Read("UILabel", {{"text", ""}, {"font", ""}})) << error;
  EXPECT_TRUE(Read("Animator", {{"defaultState", ""}})) << error;
}

}  // namespace
