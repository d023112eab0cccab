#include "widgets/PresentationKinds.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <utility>

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TweenAlpha.h"
#include "widgets/TweenColor.h"
#include "widgets/TweenPosition.h"
#include "widgets/TweenRotation.h"
#include "widgets/TweenScale.h"

namespace widgets {

namespace {

using nlohmann::json;

std::string Shown(const json& v) {
  std::string s = v.dump();
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

bool FiniteNumber(const json& v, double& out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return std::isfinite(out);
}

// Typed access to one component's properties; each getter leaves out unchanged when the
// key is absent and fails with a message naming the property on a bad value.
class Props {
 public:
  Props(const json& props, std::string& error) : mProps(props), mError(error) {}

  bool IsObject() {
    if (mProps.is_null() || mProps.is_object()) return true;
    return Fail("properties must be a JSON object, got " + Shown(mProps));
  }

  const json* Get(const char* key) const {
    if (!mProps.is_object()) return nullptr;
    auto it = mProps.find(key);
    return it == mProps.end() ? nullptr : &*it;
  }

  bool Fail(std::string message) {
    mError = std::move(message);
    return false;
  }
  bool Bad(const char* key, const std::string& expected, const json& got) {
    return Fail(std::string("property \"") + key + "\": expected " + expected + ", got " + Shown(got));
  }

  bool Number(const char* key, double& out, double lo, double hi, const char* expected) {
    const json* v = Get(key);
    if (!v) return true;
    double d;
    if (!FiniteNumber(*v, d) || d < lo || d > hi) return Bad(key, expected, *v);
    out = d;
    return true;
  }
  bool Float(const char* key, float& out, double lo, double hi, const char* expected) {
    double d = out;
    if (!Number(key, d, lo, hi, expected)) return false;
    out = float(d);
    return true;
  }
  bool Int(const char* key, int& out, int lo, int hi, const char* expected) {
    const json* v = Get(key);
    if (!v) return true;
    double d;
    if (!FiniteNumber(*v, d) || d != std::floor(d) || d < lo || d > hi) return Bad(key, expected, *v);
    out = int(d);
    return true;
  }
  bool Bool(const char* key, bool& out) {
    const json* v = Get(key);
    if (!v) return true;
    if (!v->is_boolean()) return Bad(key, "true or false", *v);
    out = v->get<bool>();
    return true;
  }
  bool String(const char* key, std::string& out) {
    const json* v = Get(key);
    if (!v) return true;
    if (!v->is_string() || v->get_ref<const std::string&>().empty()) return Bad(key, "a non-empty text", *v);
    out = v->get<std::string>();
    return true;
  }
  bool Vec3(const char* key, engine::Vector3& out) {
    const json* v = Get(key);
    if (!v) return true;
    return ParseVec3(*v, out) || Bad(key, "[x, y] or [x, y, z] numbers", *v);
  }
  bool Colour(const char* key, engine::Color& out) {
    const json* v = Get(key);
    if (!v) return true;
    return ParseColour(*v, out) ||
           Bad(key, "[r, g, b] or [r, g, b, a] in 0..1, or \"#RRGGBB\" / \"#RRGGBBAA\"", *v);
  }
  template <class E>
  bool Enum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    const json* v = Get(key);
    if (!v) return true;
    std::string expected = "one of";
    for (auto& [name, value] : names) {
      if (v->is_string() && v->get_ref<const std::string&>() == name) {
        out = value;
        return true;
      }
      expected += std::string(expected.size() > 6 ? ", \"" : " \"") + name + "\"";
    }
    return Bad(key, expected, *v);
  }

  // Fails on the first key that is not among the known ones.
  bool OnlyKnown(std::initializer_list<const char*> known, const std::vector<std::string>& more = {}) {
    if (!mProps.is_object()) return true;
    std::set<std::string> names(known.begin(), known.end());
    names.insert(more.begin(), more.end());
    for (auto& [key, value] : mProps.items())
      if (!names.count(key)) return Fail("unknown property \"" + key + "\"");
    return true;
  }

  static bool ParseVec3(const json& v, engine::Vector3& out) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    double c[3] = {0, 0, 0};
    for (std::size_t i = 0; i < v.size(); ++i)
      if (!FiniteNumber(v[i], c[i]) || std::fabs(c[i]) > 1e9) return false;
    out = {float(c[0]), float(c[1]), float(c[2])};
    return true;
  }

  static bool ParseColour(const json& v, engine::Color& out) {
    if (v.is_string()) {
      const std::string& s = v.get_ref<const std::string&>();
      if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
      float c[4] = {1, 1, 1, 1};
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        int byte = 0;
        for (char ch : {s[i + 1], s[i + 2]}) {
          int d = ch >= '0' && ch <= '9'   ? ch - '0'
                  : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                  : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                           : -1;
          if (d < 0) return false;
          byte = byte * 16 + d;
        }
        c[i / 2] = float(byte) / 255.0f;
      }
      out = {c[0], c[1], c[2], c[3]};
      return true;
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    double c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i)
      if (!FiniteNumber(v[i], c[i]) || c[i] < 0 || c[i] > 1) return false;
    out = {float(c[0]), float(c[1]), float(c[2]), float(c[3])};
    return true;
  }

 private:
  const json& mProps;
  std::string& mError;
};

constexpr double kMaxSeconds = 24 * 3600.0;
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

bool ReadEnabled(Props& p, engine::Component& c) {
  bool enabled = c.IsEnabled();
  if (!p.Bool("enabled", enabled)) return false;
  c.SetEnabled(enabled);
  return true;
}

bool ReadCommon(UITweener& t, Props& p) {
  double duration = t.GetDuration(), delay = t.GetDelay();
  UITweener::Style style = t.GetStyle();
  Ease method = t.GetMethod();
  bool ignore = t.GetIgnoreTimeScale();
  if (!p.IsObject() || !p.Number("duration", duration, 0, kMaxSeconds, "seconds from 0 to 86400") ||
      !p.Number("delay", delay, 0, kMaxSeconds, "seconds from 0 to 86400") ||
      !p.Enum("style", style,
              {{"Once", UITweener::Style::Once},
               {"Loop", UITweener::Style::Loop},
               {"PingPong", UITweener::Style::PingPong}}) ||
      !p.Enum("method", method,
              {{"Linear", Ease::Linear},
               {"EaseIn", Ease::EaseIn},
               {"EaseOut", Ease::EaseOut},
               {"EaseInOut", Ease::EaseInOut}}) ||
      !p.Bool("ignoreTimeScale", ignore) || !ReadEnabled(p, t))
    return false;
  t.SetDuration(duration);
  t.SetDelay(delay);
  t.SetStyle(style);
  t.SetMethod(method);
  t.SetIgnoreTimeScale(ignore);
  return true;
}

template <class T, class ReadOwn>
ComponentReader TweenerReader(std::initializer_list<const char*> own, ReadOwn readOwn) {
  std::vector<std::string> ownKeys(own.begin(), own.end());
  return [ownKeys, readOwn](engine::GameObject& node, const json& props, std::string& error) {
    T t;
    Props p(props, error);
    if (!ReadCommon(t, p) ||
        !p.OnlyKnown({},
                     [&] {
                       auto all = TweenerPropertyNames();
                       all.insert(all.end(), ownKeys.begin(), ownKeys.end());
                       return all;
                     }()) ||
        !readOwn(t, p))
      return false;
    node.AddComponentCopy(t);
    return true;
  };
}

bool ReadRendererProps(engine::Renderer& r, Props& p) {
  int order = r.GetSortingOrder();
  engine::Color color = r.GetSharedMaterial()->color;
  if (!p.Int("sortingOrder", order, kMinInt, kMaxInt, "a whole number") || !p.Colour("color", color) ||
      !ReadEnabled(p, r))
    return false;
  r.SetSortingOrder(order);
  if (p.Get("color")) r.GetMaterial().color = color;
  return true;
}

bool ReadAnimator(engine::GameObject& node, const json& props, std::string& error) {
  engine::Animator a;
  Props p(props, error);
  if (!p.IsObject() || !p.OnlyKnown({"states", "defaultState", "speed", "bools", "enabled"})) return false;
  if (const json* states = p.Get("states")) {
    if (!states->is_array()) return p.Bad("states", "a list of {\"name\", \"length\", \"loop\"}", *states);
    for (const json& s : *states) {
      std::string name;
      double length = 0;
      bool loop = false;
      Props sp(s, error);
      if (!s.is_object() || !s.contains("name"))
        return p.Bad("states", "entries with a \"name\" and a \"length\"", s);
      if (!sp.OnlyKnown({"name", "length", "loop"}) || !sp.String("name", name) ||
          !sp.Number("length", length, 0, kMaxSeconds, "seconds from 0 to 86400") || !sp.Bool("loop", loop)) {
        error = "state " + Shown(s.value("name", json())) + ": " + error;
        return false;
      }
      if (!s.contains("length")) return p.Fail("state \"" + name + "\": missing \"length\"");
      if (a.HasState(name)) return p.Fail("state \"" + name + "\" appears twice");
      a.AddState(name, length, loop);
    }
  }
  std::string def;
  double speed = a.GetSpeed();
  if (!p.String("defaultState", def) ||
      !p.Number("speed", speed, -1000, 1000, "a number from -1000 to 1000") || !ReadEnabled(p, a))
    return false;
  if (!def.empty() && !a.HasState(def))
    return p.Fail("defaultState \"" + def + "\" is not one of the states");
  a.SetDefaultState(def);
  a.SetSpeed(speed);
  if (const json* bools = p.Get("bools")) {
    if (!bools->is_object()) return p.Bad("bools", "an object of name: true/false", *bools);
    for (auto& [name, value] : bools->items()) {
      if (!value.is_boolean()) return p.Bad("bools", "true or false for \"" + name + "\"", value);
      a.SetBool(name, value.get<bool>());
    }
  }
  node.AddComponentCopy(a);
  return true;
}

bool ReadArmature(engine::GameObject& node, const json& props, std::string& error) {
  engine::Armature a;
  Props p(props, error);
  if (!p.IsObject() || !p.OnlyKnown({"animations", "defaultAnimation", "playTimes", "timeScale",
                                     "sortingOrder", "color", "enabled"}))
    return false;
  if (const json* anims = p.Get("animations")) {
    if (!anims->is_array()) return p.Bad("animations", "a list of {\"name\", \"length\"}", *anims);
    for (const json& s : *anims) {
      std::string name;
      double length = 0;
      Props sp(s, error);
      if (!s.is_object() || !s.contains("name") || !s.contains("length"))
        return p.Bad("animations", "entries with a \"name\" and a \"length\"", s);
      if (!sp.OnlyKnown({"name", "length"}) || !sp.String("name", name) ||
          !sp.Number("length", length, 0, kMaxSeconds, "seconds from 0 to 86400")) {
        error = "animation " + Shown(s["name"]) + ": " + error;
        return false;
      }
      if (a.HasAnimation(name)) return p.Fail("animation \"" + name + "\" appears twice");
      a.AddAnimation(name, length);
    }
  }
  std::string def;
  int playTimes = 0, order = 0;
  double timeScale = 1;
  engine::Color color;
  if (!p.String("defaultAnimation", def) ||
      !p.Int("playTimes", playTimes, 0, kMaxInt, "a whole number from 0 (loop) up") ||
      !p.Number("timeScale", timeScale, 0, 1000, "a number from 0 to 1000") ||
      !p.Int("sortingOrder", order, kMinInt, kMaxInt, "a whole number") || !p.Colour("color", color) ||
      !ReadEnabled(p, a))
    return false;
  if (!def.empty() && !a.HasAnimation(def))
    return p.Fail("defaultAnimation \"" + def + "\" is not one of the animations");
  if (!def.empty()) a.SetDefaultAnimation(def, playTimes);
  a.SetTimeScale(timeScale);
  a.SetSortingOrder(order);
  a.SetColor(color);
  node.AddComponentCopy(a);
  return true;
}

bool ReadAudioSource(engine::GameObject& node, const json& props, std::string& error) {
  engine::AudioSource a;
  Props p(props, error);
  if (!p.IsObject() || !p.OnlyKnown({"clip", "clipLength", "volume", "loop", "playOnAwake", "enabled"}))
    return false;
  std::string clip;
  double length = 0;
  float volume = a.GetVolume();
  bool loop = false, playOnAwake = false;
  if (!p.String("clip", clip) || !p.Number("clipLength", length, 0, kMaxSeconds, "seconds from 0 to 86400") ||
      !p.Float("volume", volume, 0, 1, "a number from 0 to 1") || !p.Bool("loop", loop) ||
      !p.Bool("playOnAwake", playOnAwake) || !ReadEnabled(p, a))
    return false;
  if (p.Get("clipLength") && clip.empty()) return p.Fail("property \"clipLength\" needs a \"clip\"");
  if (!clip.empty() && !p.Get("clipLength")) return p.Fail("clip \"" + clip + "\" needs its \"clipLength\"");
  if (!clip.empty()) a.SetClip(clip, length);
  a.SetVolume(volume);
  a.SetLoop(loop);
  a.SetPlayOnAwake(playOnAwake);
  node.AddComponentCopy(a);
  return true;
}

bool ReadRenderer(engine::GameObject& node, const json& props, std::string& error) {
  engine::Renderer r;
  Props p(props, error);
  if (!p.IsObject() || !p.OnlyKnown({"sortingOrder", "color", "enabled"}) || !ReadRendererProps(r, p))
    return false;
  node.AddComponentCopy(r);
  return true;
}

bool ReadLineRenderer(engine::GameObject& node, const json& props, std::string& error) {
  engine::LineRenderer r;
  Props p(props, error);
  if (!p.IsObject() || !p.OnlyKnown({"sortingOrder", "color", "enabled", "positions", "useWorldSpace"}) ||
      !ReadRendererProps(r, p))
    return false;
  bool world = r.GetUseWorldSpace();
  if (!p.Bool("useWorldSpace", world)) return false;
  r.SetUseWorldSpace(world);
  if (const json* pts = p.Get("positions")) {
    if (!pts->is_array()) return p.Bad("positions", "a list of [x, y, z] points", *pts);
    std::vector<engine::Vector3> points;
    for (const json& v : *pts) {
      engine::Vector3 pt;
      if (!Props::ParseVec3(v, pt)) return p.Bad("positions", "[x, y] or [x, y, z] points", v);
      points.push_back(pt);
    }
    r.SetPositions(std::move(points));
  }
  node.AddComponentCopy(r);
  return true;
}

bool ReadParticleSystem(engine::GameObject& node, const json& props, std::string& error) {
  engine::ParticleSystem ps;
  Props p(props, error);
  if (!p.IsObject() ||
      !p.OnlyKnown({"sortingOrder", "color", "enabled", "duration", "loop", "playOnAwake"}) ||
      !ReadRendererProps(ps, p))
    return false;
  double duration = ps.GetDuration();
  bool loop = ps.GetLoop(), playOnAwake = ps.GetPlayOnAwake();
  if (!p.Number("duration", duration, 0, kMaxSeconds, "seconds from 0 to 86400") || !p.Bool("loop", loop) ||
      !p.Bool("playOnAwake", playOnAwake))
    return false;
  ps.SetDuration(duration);
  ps.SetLoop(loop);
  ps.SetPlayOnAwake(playOnAwake);
  node.AddComponentCopy(ps);
  return true;
}

}  // namespace

const std::vector<std::string>& TweenerPropertyNames() {
  static const std::vector<std::string> names = {"duration", "delay",           "style",
                                                 "method",   "ignoreTimeScale", "enabled"};
  return names;
}

bool ReadTweenerProperties(UITweener& tweener, const nlohmann::json& props, std::string& error) {
  Props p(props, error);
  return ReadCommon(tweener, p);
}

void RegisterPresentationKinds() {
  RegisterComponentKind(
      "TweenPosition",
      TweenerReader<TweenPosition>({"from", "to", "worldSpace"}, [](TweenPosition& t, Props& p) {
        return p.Vec3("from", t.from) && p.Vec3("to", t.to) && p.Bool("worldSpace", t.worldSpace);
      }));
  RegisterComponentKind("TweenScale", TweenerReader<TweenScale>({"from", "to"}, [](TweenScale& t, Props& p) {
                          return p.Vec3("from", t.from) && p.Vec3("to", t.to);
                        }));
  RegisterComponentKind("TweenRotation",
                        TweenerReader<TweenRotation>({"from", "to"}, [](TweenRotation& t, Props& p) {
                          return p.Vec3("from", t.from) && p.Vec3("to", t.to);
                        }));
  RegisterComponentKind("TweenAlpha", TweenerReader<TweenAlpha>({"from", "to"}, [](TweenAlpha& t, Props& p) {
                          return p.Float("from", t.from, 0, 1, "an alpha from 0 to 1") &&
                                 p.Float("to", t.to, 0, 1, "an alpha from 0 to 1");
                        }));
  RegisterComponentKind("TweenColor", TweenerReader<TweenColor>({"from", "to"}, [](TweenColor& t, Props& p) {
                          return p.Colour("from", t.from) && p.Colour("to", t.to);
                        }));
  RegisterComponentKind("Animator", ReadAnimator);
  RegisterComponentKind("Armature", ReadArmature);
  RegisterComponentKind("AudioSource", ReadAudioSource);
  RegisterComponentKind("Renderer", ReadRenderer);
  RegisterComponentKind("LineRenderer", ReadLineRenderer);
  RegisterComponentKind("ParticleSystem", ReadParticleSystem);
}

}  // namespace widgets
