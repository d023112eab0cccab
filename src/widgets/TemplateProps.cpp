/*
 * Reads typed values out of one JSON object and keeps the message of the first fault. A typed
 * reader first calls Take, which marks the key as known, then checks the value and writes the
 * caller's variable only if it is good; an absent key leaves the variable as it was. Finish comes
 * last and refuses keys that were not taken. References go through RefImpl, which binds them at
 * once or, while a TemplateRefScope is alive, queues them for the scope's owner.
 */
#include "widgets/TemplateProps.h"

#include <cmath>

namespace widgets {

namespace {
// Null means references are bound at once. This is one plain global, so templates must not be read
// on two threads at the same time.
std::vector<detail::PendingRef>* gPending = nullptr;

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
}  // namespace

// Scopes may nest: each puts back the list it found, also on an early return or an exception. The
// list has to outlive its scope.
detail::TemplateRefScope::TemplateRefScope(std::vector<PendingRef>* pending) : mPrevious(gPending) {
  gPending = pending;
}
detail::TemplateRefScope::~TemplateRefScope() { gPending = mPrevious; }

// Walks the path part by part: "../Label/Icon" goes to the parent, its child Label, then Icon.
// Empty parts and "." stay in place, so an empty path gives the start itself, and a leading slash
// does not mean the root. A step that finds nothing ends the walk with null.
engine::GameObject* ResolveNodePath(engine::GameObject& from, std::string_view path) {
  engine::GameObject* cur = &from;
  while (!path.empty() && cur) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (part == "..")
      cur = cur->GetParent();
    else if (!part.empty() && part != ".")
      cur = cur->FindChild(part);
    // Without this the last part would repeat for ever: npos + 1 wraps to 0 and the path would not
    // shrink.
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return cur;
}

TemplateProps::TemplateProps(engine::GameObject& node, const nlohmann::json& props, std::string& error)
    : mNode(node), mProps(props), mError(error) {
  // Null is accepted and counts as an object without properties.
  if (!props.is_object() && !props.is_null()) {
    mOk = false;
    mError = "properties must be a JSON object";
  }
}

// Only the first fault is kept, since later ones may merely follow from it.
TemplateProps& TemplateProps::Fail(const std::string& key, const std::string& why) {
  if (mOk) {
    mOk = false;
    mError = "property \"" + key + "\": " + why;
  }
  return *this;
}

// Answers false after a fault, which turns the rest of a call chain into no-ops. The key is marked
// even if its value then proves bad.
bool TemplateProps::Take(const char* key) {
  if (!mOk || !mProps.is_object() || !mProps.contains(key)) return false;
  mUsed.insert(key);
  return true;
}

bool TemplateProps::Number(const char* key, double& out) {
  const auto& v = Get(key);
  if (!v.is_number()) {
    Fail(key, "expected a number");
    return false;
  }
  out = v.get<double>();
  if (!std::isfinite(out)) {
    Fail(key, "expected a finite number");
    return false;
  }
  return true;
}

TemplateProps& TemplateProps::Bool(const char* key, bool& out) {
  if (!Take(key)) return *this;
  if (!Get(key).is_boolean()) return Fail(key, "expected true or false");
  out = Get(key).get<bool>();
  return *this;
}

TemplateProps& TemplateProps::Int(const char* key, int& out, int min, int max) {
  if (!Take(key)) return *this;
  const auto& v = Get(key);
  // 3 and 3.0 both pass as whole numbers, 3.5 does not.
  if (!v.is_number_integer() && !(v.is_number_float() && std::floor(v.get<double>()) == v.get<double>()))
    return Fail(key, "expected a whole number");
  // The range is tested on the double, which holds every int exactly; casting a value outside
  // int's range would be undefined.
  double d = v.get<double>();
  if (d < min || d > max)
    return Fail(key, "out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
  out = static_cast<int>(d);
  return *this;
}

TemplateProps& TemplateProps::Float(const char* key, float& out, float min, float max) {
  if (!Take(key)) return *this;
  double d;
  if (!Number(key, d)) return *this;
  if (d < min || d > max) return Fail(key, "out of range");
  out = static_cast<float>(d);
  return *this;
}

TemplateProps& TemplateProps::Double(const char* key, double& out, double min, double max) {
  if (!Take(key)) return *this;
  double d;
  if (!Number(key, d)) return *this;
  if (d < min || d > max) return Fail(key, "out of range");
  out = d;
  return *this;
}

TemplateProps& TemplateProps::String(const char* key, std::string& out) {
  if (!Take(key)) return *this;
  if (!Get(key).is_string()) return Fail(key, "expected a text");
  out = Get(key).get<std::string>();
  return *this;
}

TemplateProps& TemplateProps::Vec2(const char* key, engine::Vector2& out) {
  if (!Take(key)) return *this;
  const auto& v = Get(key);
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    return Fail(key, "expected [x, y]");
  engine::Vector2 r{v[0].get<float>(), v[1].get<float>()};
  if (!std::isfinite(r.x) || !std::isfinite(r.y)) return Fail(key, "expected finite numbers");
  out = r;
  return *this;
}

// Two numbers are enough: [3, 4] gives (3, 4, 0). The finite test follows the narrowing to float,
// so 1e300 is refused as well.
bool TemplateProps::ReadVec3(const nlohmann::json& v, engine::Vector3& out) const {
  if (!v.is_array() || (v.size() != 2 && v.size() != 3)) return false;
  float f[3] = {0, 0, 0};
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    f[i] = v[i].get<float>();
    if (!std::isfinite(f[i])) return false;
  }
  out = {f[0], f[1], f[2]};
  return true;
}

TemplateProps& TemplateProps::Vec3(const char* key, engine::Vector3& out) {
  if (!Take(key)) return *this;
  if (!ReadVec3(Get(key), out)) return Fail(key, "expected [x, y, z] (finite numbers)");
  return *this;
}

TemplateProps& TemplateProps::Vec3List(const char* key, std::vector<engine::Vector3>& out) {
  if (!Take(key)) return *this;
  const auto& v = Get(key);
  if (!v.is_array()) return Fail(key, "expected a list of [x, y, z] points");
  // Points gather in a separate list, so one bad point leaves the caller's list untouched.
  std::vector<engine::Vector3> points(v.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!ReadVec3(v[i], points[i]))
      return Fail(key, "point " + std::to_string(i) + ": expected [x, y, z] (finite numbers)");
  out = std::move(points);
  return *this;
}

TemplateProps& TemplateProps::Color(const char* key, engine::Color& out) {
  if (!Take(key)) return *this;
  const auto& v = Get(key);
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    // With only hex digits let through, std::stoi below cannot throw or accept a sign or a space.
    if ((s.size() != 6 && s.size() != 8) || !std::all_of(s.begin(), s.end(), IsHex))
      return Fail(key, "expected a colour \"RRGGBB\" or \"RRGGBBAA\"");
    auto ch = [&](std::size_t i) {
      return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
    };
    // "#FF8000" gives 1, 128/255 (about 0.5), 0, and alpha 1 because no fourth pair is present.
    out = engine::Color(ch(0), ch(2), ch(4), s.size() == 8 ? ch(6) : 1.0f);
    return *this;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    float f[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return Fail(key, "expected colour channels 0 to 1");
      f[i] = v[i].get<float>();
      // Written as a negated range so that a NaN, which fails every comparison, is refused too.
      if (!(f[i] >= 0 && f[i] <= 1)) return Fail(key, "expected colour channels 0 to 1");
    }
    out = engine::Color(f[0], f[1], f[2], f[3]);
    return *this;
  }
  return Fail(key, "expected a colour \"RRGGBB\" or [r, g, b, a]");
}

TemplateProps& TemplateProps::RefImpl(const char* key, std::function<bool(engine::GameObject&)> bind) {
  if (!Take(key)) return *this;
  if (!Get(key).is_string()) return Fail(key, "expected a path to an object");
  std::string path = Get(key).get<std::string>();
  // A queued reference counts as read. Whether its target exists is found out later by the owner
  // of the list, not by Finish.
  if (gPending) {
    gPending->push_back({&mNode, key, path, std::move(bind)});
    return *this;
  }
  engine::GameObject* target = ResolveNodePath(mNode, path);
  if (!target) return Fail(key, "no object at \"" + path + "\"");
  if (!bind(*target)) return Fail(key, "the object at \"" + path + "\" lacks the component");
  return *this;
}

// Hands out the raw value with its key marked as known; checking its shape is up to the caller.
const nlohmann::json* TemplateProps::Json(const char* key) {
  if (!Take(key)) return nullptr;
  return &Get(key);
}

// The callback holds a reference to out and may run long after this call, so out has to live in
// the component already on the node, not in a local that is copied later.
TemplateProps& TemplateProps::ObjectRef(const char* key, engine::Ref<engine::GameObject>& out) {
  return RefImpl(key, [&out](engine::GameObject& target) {
    out.Reset(&target);
    return true;
  });
}

bool TemplateProps::Finish() {
  if (!mOk) return false;
  if (!mProps.is_object()) return true;
  // Catches misspelt keys, which would otherwise leave a default in place unnoticed. Keys must
  // therefore all be taken before this call.
  for (auto it = mProps.begin(); it != mProps.end(); ++it)
    if (!mUsed.count(it.key())) {
      Fail(it.key(), "unknown property");
      return false;
    }
  return true;
}

}  // namespace widgets
