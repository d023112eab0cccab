#pragma once
// Strict reading of a component's properties in a layout template: every key must be known,
// every value of the right type and range; the first fault is kept as the error text. Every
// component kind reads through it, so a colour, a text or a number means the same in all of
// them. Null properties read as none.
// References name other objects of the template by a path relative to the node ("Label",
// "Bg/Thumb", "..", "../Other", "." for the node itself); while a template loads they are
// resolved once the whole tree and all its components exist.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace widgets {

// Follows a relative path of child names from an object; null when a step is missing.
engine::GameObject* ResolveNodePath(engine::GameObject& from, std::string_view path);

class TemplateProps {
 public:
  TemplateProps(engine::GameObject& node, const nlohmann::json& props, std::string& error);

  // Absent keys leave the value as it is.
  TemplateProps& Bool(const char* key, bool& out);
  TemplateProps& Int(const char* key, int& out, int min = -1000000000, int max = 1000000000);
  TemplateProps& Float(const char* key, float& out, float min = -1e9f, float max = 1e9f);
  TemplateProps& Double(const char* key, double& out, double min = -1e9, double max = 1e9);
  // Any text, the empty one included.
  TemplateProps& String(const char* key, std::string& out);
  TemplateProps& Vec2(const char* key, engine::Vector2& out);
  // [x, y, z], or [x, y] with z = 0.
  TemplateProps& Vec3(const char* key, engine::Vector3& out);
  // A list of points as Vec3 reads them.
  TemplateProps& Vec3List(const char* key, std::vector<engine::Vector3>& out);
  // "RRGGBB", "RRGGBBAA" (with or without "#") or [r, g, b(, a)] in 0..1.
  TemplateProps& Color(const char* key, engine::Color& out);
  template <class E>
  TemplateProps& Enum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    std::string s;
    if (!Take(key)) return *this;
    if (!Get(key).is_string()) return Fail(key, "expected a name");
    s = Get(key).get<std::string>();
    for (auto& [n, v] : names)
      if (s == n) {
        out = v;
        return *this;
      }
    std::string all;
    for (auto& [n, v] : names) all += (all.empty() ? "" : ", ") + std::string(n);
    return Fail(key, "unknown value \"" + s + "\" (one of " + all + ")");
  }
  // A component of type T on the object at the path.
  template <class T>
  TemplateProps& Ref(const char* key, engine::Ref<T>& out) {
    return RefImpl(key, [&out](engine::GameObject& target) {
      T* c = target.GetComponent<T>();
      out.Reset(c);
      return c != nullptr;
    });
  }
  TemplateProps& ObjectRef(const char* key, engine::Ref<engine::GameObject>& out);
  // The raw value of a key the reader walks itself (lists of records, maps), counted as
  // read; null when absent or after a fault.
  const nlohmann::json* Json(const char* key);
  bool Has(const char* key) const { return mProps.is_object() && mProps.contains(key); }
  // Fails on any key not read.
  bool Finish();
  bool Ok() const { return mOk; }
  TemplateProps& Fail(const std::string& key, const std::string& why);
  engine::GameObject& GetNode() const { return mNode; }

 private:
  bool Take(const char* key);
  const nlohmann::json& Get(const char* key) const { return mProps.at(key); }
  bool ReadVec3(const nlohmann::json& v, engine::Vector3& out) const;
  TemplateProps& RefImpl(const char* key, std::function<bool(engine::GameObject&)> bind);
  bool Number(const char* key, double& out);

  engine::GameObject& mNode;
  const nlohmann::json& mProps;
  std::string& mError;
  std::set<std::string> mUsed;
  bool mOk = true;
};

namespace detail {
// While a template loads, references wait here until the tree is complete.
struct PendingRef {
  engine::GameObject* node;
  std::string key;
  std::string path;
  std::function<bool(engine::GameObject&)> bind;
};
// References read while the scope lives wait in pending; the scope before it comes back
// when it ends, however it ends.
class TemplateRefScope {
 public:
  explicit TemplateRefScope(std::vector<PendingRef>* pending);
  ~TemplateRefScope();
  TemplateRefScope(const TemplateRefScope&) = delete;
  TemplateRefScope& operator=(const TemplateRefScope&) = delete;

 private:
  std::vector<PendingRef>* mPrevious;
};
}  // namespace detail

}  // namespace widgets
