/*
 * Turns the JSON properties of tweeners, animators, armatures, sounds and renderers into
 * components. Each reader fills a local component through a TemplateProps, lets Finish refuse
 * leftover keys, and only then adds a copy to the node. Lists of states and animations go through
 * ReadNamedList, which gives every entry a TemplateProps of its own and passes its fault up to the
 * outer one. RegisterPresentationKinds binds the readers to their kind names and must have run
 * before a template using them is read.
 */
#include "widgets/PresentationKinds.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "widgets/ComponentKinds.h"
#include "widgets/IAlphaTarget.h"
#include "widgets/TemplateProps.h"
#include "widgets/TweenAlpha.h"
#include "widgets/TweenColor.h"
#include "widgets/TweenPosition.h"
#include "widgets/TweenRotation.h"
#include "widgets/TweenScale.h"

namespace widgets {

namespace {

using nlohmann::json;

// Keeps a large value from flooding a message: a dump of 61 bytes or more becomes its first 57 and
// three dots, 60 in all.
std::string Shown(const json& v) {
  std::string s = v.dump();
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

// One day, 86400 seconds, is the upper bound for the durations, delays and lengths read here.
constexpr double kMaxSeconds = 24 * 3600.0;
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

// Starts from the component's present state, so an absent key changes nothing, and an earlier
// fault in the props leaves it alone. The template loader removes "enabled" from an entry and
// applies it itself, so the key is found here only when a reader is called with props that still
// hold it.
void ReadEnabled(TemplateProps& p, engine::Component& c) {
  bool enabled = c.IsEnabled();
  p.Bool("enabled", enabled);
  if (p.Ok()) c.SetEnabled(enabled);
}

// These kinds read into a detached copy and add it only when every property was good, so a
// bad template adds nothing; they take no references to other objects.
template <class T, class ReadOwn>
ComponentReader TweenerReader(ReadOwn readOwn) {
  // The reader outlives this call, so it holds its own copy of readOwn. Neither step needs a test
  // for faults between them: after the first one no further key is taken, and Finish reports it.
  return [readOwn](engine::GameObject& node, const json& props, std::string& error) {
    T t;
    TemplateProps p(node, props, error);
    ReadTweenerProperties(t, p);
    readOwn(t, p);
    if (!p.Finish()) return false;
    node.AddComponentCopy(t);
    return true;
  };
}

// Reads what all three renderer kinds share. Finish is left to the caller, which may have more
// keys to take.
void ReadRendererProps(engine::Renderer& r, TemplateProps& p) {
  int order = r.GetSortingOrder();
  engine::Color color = r.GetSharedMaterial()->color;
  p.Int("sortingOrder", order, kMinInt, kMaxInt).Color("color", color);
  ReadEnabled(p, r);
  if (!p.Ok()) return;
  r.SetSortingOrder(order);
  // The material is touched only when the template names a colour; otherwise the renderer keeps
  // the one it has.
  if (p.Has("color")) r.GetMaterial().color = color;
}

// A list of named entries ("states", "animations"): each entry is read by readEntry with
// its own properties; a fault names the list and the entry.
template <class ReadEntry>
void ReadNamedList(TemplateProps& p, const char* key, const char* what, ReadEntry readEntry) {
  // An absent list is no fault and simply adds no entries. readEntry may return false for one
  // reason only, a name that is already taken, because the message below says so.
  const json* list = p.Json(key);
  if (!list) return;
  if (!list->is_array()) {
    p.Fail(key, std::string("expected a list of ") + what + "s with a \"name\" and a \"length\"");
    return;
  }
  for (const json& entry : *list) {
    std::string name, why;
    double length = -1;
    // The entry's fault goes into its own text first, so that the list and entry can be put before
    // it, as in: property "states": state "idle": property "length": missing.
    TemplateProps ep(p.GetNode(), entry, why);
    ep.String("name", name).Double("length", length, 0, kMaxSeconds);
    std::string label = std::string(what) + " " +
                        (entry.is_object() && entry.contains("name") ? Shown(entry["name"]) : Shown(entry));
    if (ep.Ok() && name.empty()) ep.Fail("name", "a non-empty name is needed");
    // Zero is a legal length, so a missing one is found by asking for the key and not by its
    // value.
    if (ep.Ok() && !ep.Has("length")) ep.Fail("length", "missing");
    if (ep.Ok() && !readEntry(ep, name, length)) ep.Fail("name", "\"" + name + "\" appears twice");
    // Comes after readEntry, so the keys it took ("loop", "clip") count as known and only real
    // strangers are refused.
    if (!ep.Finish()) {
      p.Fail(key, label + ": " + why);
      return;
    }
  }
}

// A state's clip: a list of {"path", "property" (position, scale, alpha), "keys"}, each key
// [time, x, y(, z)] for a position or scale and [time, alpha] for an alpha.
void ReadClip(TemplateProps& ep, double length, std::vector<engine::Animator::Curve>& clip) {
  // Faults are recorded in ep and not returned, so the caller has to ask ep.Ok() before using the
  // clip; it may hold the curves read before the fault.
  const json* list = ep.Json("clip");
  if (!list) return;
  if (!list->is_array()) {
    ep.Fail("clip", "expected a list of {\"path\", \"property\", \"keys\"}");
    return;
  }
  for (const json& entry : *list) {
    if (!entry.is_object()) {
      ep.Fail("clip", "expected {\"path\", \"property\", \"keys\"}, not " + Shown(entry));
      return;
    }
    engine::Animator::Curve c;
    // Entries are plain JSON here, without a TemplateProps to notice stray keys, so misspelt ones
    // are caught by hand.
    for (auto& [key, value] : entry.items())
      if (key != "path" && key != "property" && key != "keys") {
        ep.Fail("clip", "unknown key \"" + key + "\"");
        return;
      }
    if (entry.contains("path")) {
      if (!entry["path"].is_string()) {
        ep.Fail("clip", "\"path\" is a text");
        return;
      }
      c.path = entry["path"].get<std::string>();
    }
    const std::string property = entry.value("property", std::string());
    // How many numbers may follow the time in a key: up to three for a position or scale, exactly
    // one for an alpha.
    std::size_t values = 3;
    if (property == "position") {
      c.property = engine::Animator::Property::Position;
    } else if (property == "scale") {
      c.property = engine::Animator::Property::Scale;
    } else if (property == "alpha") {
      c.property = engine::Animator::Property::Alpha;
      values = 1;
    } else {
      ep.Fail("clip", "\"property\" is one of position, scale, alpha, not " + Shown(entry.value("property", json())));
      return;
    }
    const json keys = entry.value("keys", json());
    if (!keys.is_array() || keys.empty()) {
      ep.Fail("clip", "\"keys\" is a non-empty list of [time, values...]");
      return;
    }
    for (const json& k : keys) {
      // For a position, [0.5, 10, 20] and [0.5, 10, 20, 5] both fit and [0.5, 10] does not; for an
      // alpha only a pair such as [0.5, 1] does. A key that is no list fails here, before its
      // elements are looked at.
      const bool sized = k.is_array() && (k.size() == values + 1 || (values == 3 && k.size() == 3));
      bool numbers = sized;
      for (std::size_t i = 0; numbers && i < k.size(); ++i) numbers = k[i].is_number() && std::isfinite(k[i].get<double>());
      if (!numbers) {
        ep.Fail("clip", "key " + Shown(k) + ": expected [time, " + (values == 1 ? "alpha]" : "x, y(, z)]"));
        return;
      }
      engine::Animator::Key key;
      key.time = k[0].get<double>();
      // The small margin lets a key meant for the very end of the state pass despite rounding.
      if (key.time < 0 || key.time > length + 1e-9) {
        ep.Fail("clip", "key " + Shown(k) + ": its time lies outside the state's length");
        return;
      }
      // An alpha travels in x alone. For a position or scale without a third number, z becomes 0.
      key.value.x = k[1].get<float>();
      if (values == 3) {
        key.value.y = k[2].get<float>();
        key.value.z = k.size() > 3 ? k[3].get<float>() : 0.0f;
      }
      c.keys.push_back(key);
    }
    clip.push_back(std::move(c));
  }
}

// States are read before the default is checked, whatever the order of keys in the template,
// because the reader asks for keys in its own order.
bool ReadAnimator(engine::GameObject& node, const json& props, std::string& error) {
  engine::Animator a;
  TemplateProps p(node, props, error);
  ReadNamedList(p, "states", "state", [&a](TemplateProps& ep, const std::string& name, double length) {
    bool loop = false;
    ep.Bool("loop", loop);
    std::vector<engine::Animator::Curve> clip;
    ReadClip(ep, length, clip);
    // False reports a duplicate name. A fault in the clip needs no answer here: it stays in ep,
    // the state is not added, and ReadNamedList finds it through Finish.
    if (a.HasState(name)) return false;
    if (ep.Ok()) {
      a.AddState(name, length, loop);
      a.SetClip(name, std::move(clip));
    }
    return true;
  });
  std::string def;
  double speed = a.GetSpeed();
  p.String("defaultState", def).Double("speed", speed, -1000, 1000);
  ReadEnabled(p, a);
  if (const json* bools = p.Json("bools")) {
    // Fail hands back the props, now faulty, so Ok() on the result is false: one expression
    // records the message and returns failure.
    if (!bools->is_object()) return p.Fail("bools", "expected an object of name: true/false").Ok();
    for (auto& [name, value] : bools->items()) {
      if (!value.is_boolean()) return p.Fail("bools", "expected true or false for \"" + name + "\"").Ok();
      a.SetBool(name, value.get<bool>());
    }
  }
  if (!p.Finish()) return false;
  // Without a default the empty name is passed on below; any other must be among the states added
  // above.
  if (!def.empty() && !a.HasState(def))
    return p.Fail("defaultState", "\"" + def + "\" is not one of the states").Ok();
  a.SetDefaultState(def);
  a.SetSpeed(speed);
  node.AddComponentCopy(a);
  return true;
}

bool ReadArmature(engine::GameObject& node, const json& props, std::string& error) {
  engine::Armature a;
  TemplateProps p(node, props, error);
  ReadNamedList(p, "animations", "animation", [&a](TemplateProps&, const std::string& name, double length) {
    if (a.HasAnimation(name)) return false;
    a.AddAnimation(name, length);
    return true;
  });
  std::string def;
  // These start from values given here, not from the armature's own, and apart from playTimes they
  // are set even when their keys are absent. playTimes counts only together with a default
  // animation.
  int playTimes = 0, order = 0;
  double timeScale = 1;
  engine::Color color;
  p.String("defaultAnimation", def).Int("playTimes", playTimes, 0, kMaxInt);
  p.Double("timeScale", timeScale, 0, 1000)
      .Int("sortingOrder", order, kMinInt, kMaxInt)
      .Color("color", color);
  ReadEnabled(p, a);
  if (!p.Finish()) return false;
  if (!def.empty() && !a.HasAnimation(def))
    return p.Fail("defaultAnimation", "\"" + def + "\" is not one of the animations").Ok();
  if (!def.empty()) a.SetDefaultAnimation(def, playTimes);
  a.SetTimeScale(timeScale);
  a.SetSortingOrder(order);
  a.SetColor(color);
  node.AddComponentCopy(a);
  return true;
}

bool ReadAudioSource(engine::GameObject& node, const json& props, std::string& error) {
  engine::AudioSource a;
  TemplateProps p(node, props, error);
  std::string clip;
  double length = 0;
  float volume = a.GetVolume();
  bool loop = false, playOnAwake = false;
  p.String("clip", clip).Double("clipLength", length, 0, kMaxSeconds).Float("volume", volume, 0, 1);
  p.Bool("loop", loop).Bool("playOnAwake", playOnAwake);
  ReadEnabled(p, a);
  if (!p.Finish()) return false;
  // A clip and its length come as a pair. Has tells a given length of 0 from a missing one, and an
  // empty clip text counts as no clip.
  if (p.Has("clipLength") && clip.empty()) return p.Fail("clipLength", "needs a \"clip\"").Ok();
  if (!clip.empty() && !p.Has("clipLength"))
    return p.Fail("clip", "\"" + clip + "\" needs its \"clipLength\"").Ok();
  if (!clip.empty()) a.SetClip(clip, length);
  a.SetVolume(volume);
  a.SetLoop(loop);
  a.SetPlayOnAwake(playOnAwake);
  node.AddComponentCopy(a);
  return true;
}

bool ReadRenderer(engine::GameObject& node, const json& props, std::string& error) {
  engine::Renderer r;
  TemplateProps p(node, props, error);
  ReadRendererProps(r, p);
  if (!p.Finish()) return false;
  node.AddComponentCopy(r);
  return true;
}

bool ReadLineRenderer(engine::GameObject& node, const json& props, std::string& error) {
  engine::LineRenderer r;
  TemplateProps p(node, props, error);
  ReadRendererProps(r, p);
  bool world = r.GetUseWorldSpace();
  std::vector<engine::Vector3> points;
  p.Bool("useWorldSpace", world).Vec3List("positions", points);
  if (!p.Finish()) return false;
  r.SetUseWorldSpace(world);
  // An empty list does replace the points, with none; only an absent key leaves the renderer's
  // own.
  if (p.Has("positions")) r.SetPositions(std::move(points));
  node.AddComponentCopy(r);
  return true;
}

bool ReadParticleSystem(engine::GameObject& node, const json& props, std::string& error) {
  engine::ParticleSystem ps;
  TemplateProps p(node, props, error);
  ReadRendererProps(ps, p);
  double duration = ps.GetDuration();
  bool loop = ps.GetLoop(), playOnAwake = ps.GetPlayOnAwake();
  p.Double("duration", duration, 0, kMaxSeconds).Bool("loop", loop).Bool("playOnAwake", playOnAwake);
  if (!p.Finish()) return false;
  ps.SetDuration(duration);
  ps.SetLoop(loop);
  ps.SetPlayOnAwake(playOnAwake);
  node.AddComponentCopy(ps);
  return true;
}

}  // namespace

// Has to match the keys that ReadTweenerProperties takes, as nothing here ties the two together: a
// key added there belongs in this list too.
const std::vector<std::string>& TweenerPropertyNames() {
  static const std::vector<std::string> names = {"duration", "delay",           "style",
                                                 "method",   "ignoreTimeScale", "enabled"};
  return names;
}

// Reads into locals that start from the tweener's own settings, so absent keys keep them, and
// stores them together only if no fault has occurred so far. It does not call Finish, because the
// caller still has its own keys to take from the same props.
TemplateProps& ReadTweenerProperties(UITweener& t, TemplateProps& p) {
  double duration = t.GetDuration(), delay = t.GetDelay();
  UITweener::Style style = t.GetStyle();
  Ease method = t.GetMethod();
  bool ignore = t.GetIgnoreTimeScale();
  p.Double("duration", duration, 0, kMaxSeconds).Double("delay", delay, 0, kMaxSeconds);
  p.Enum("style", style,
         {{"Once", UITweener::Style::Once},
          {"Loop", UITweener::Style::Loop},
          {"PingPong", UITweener::Style::PingPong}});
  p.Enum("method", method,
         {{"Linear", Ease::Linear},
          {"EaseIn", Ease::EaseIn},
          {"EaseOut", Ease::EaseOut},
          {"EaseInOut", Ease::EaseInOut}});
  p.Bool("ignoreTimeScale", ignore);
  ReadEnabled(p, t);
  if (!p.Ok()) return p;
  t.SetDuration(duration);
  t.SetDelay(delay);
  t.SetStyle(style);
  t.SetMethod(method);
  t.SetIgnoreTimeScale(ignore);
  return p;
}

void RegisterPresentationKinds() {
  // "from" and "to" are read straight into the tweener, so its own defaults stand for absent keys.
  RegisterComponentKind("TweenPosition", TweenerReader<TweenPosition>([](TweenPosition& t, TemplateProps& p) {
                          p.Vec3("from", t.from).Vec3("to", t.to).Bool("worldSpace", t.worldSpace);
                        }));
  RegisterComponentKind("TweenScale", TweenerReader<TweenScale>([](TweenScale& t, TemplateProps& p) {
                          p.Vec3("from", t.from).Vec3("to", t.to);
                        }));
  RegisterComponentKind("TweenRotation", TweenerReader<TweenRotation>([](TweenRotation& t, TemplateProps& p) {
                          p.Vec3("from", t.from).Vec3("to", t.to);
                        }));
  RegisterComponentKind("TweenAlpha", TweenerReader<TweenAlpha>([](TweenAlpha& t, TemplateProps& p) {
                          p.Float("from", t.from, 0, 1).Float("to", t.to, 0, 1);
                        }));
  RegisterComponentKind("TweenColor", TweenerReader<TweenColor>([](TweenColor& t, TemplateProps& p) {
                          p.Color("from", t.from).Color("to", t.to);
                        }));
  RegisterComponentKind("Animator", ReadAnimator);
  // An animator's alpha keys set the alpha of the object's panel or widget.
  engine::Animator::SetAlphaWriter([](engine::GameObject& go, float alpha) {
    if (IAlphaTarget* t = go.GetComponent<IAlphaTarget>()) t->SetAlpha(alpha);
  });
  RegisterComponentKind("Armature", ReadArmature);
  RegisterComponentKind("AudioSource", ReadAudioSource);
  RegisterComponentKind("Renderer", ReadRenderer);
  RegisterComponentKind("LineRenderer", ReadLineRenderer);
  RegisterComponentKind("ParticleSystem", ReadParticleSystem);
}

}  // namespace widgets
