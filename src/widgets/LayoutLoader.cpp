/*
 * Turns the text of a JSON template into a detached object tree in three passes. Nodes come first,
 * with their names, flags and transforms; then components, through readers looked up by kind; last
 * the references between objects, queued during the second pass and bound once every component
 * exists. The first fault abandons the tree and leaves a message with the template's name. The
 * component lists are kept as pointers into the parsed document, so it has to stay alive and
 * unchanged until the build is over.
 */
#include "widgets/LayoutLoader.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

namespace widgets {

namespace {

// The root has depth 0 and only a greater depth is refused, so a chain of 65 nodes passes and one
// of 66 does not.
constexpr int MAX_DEPTH = 64;
constexpr int MAX_NODES = 20000;
// Nesting of the JSON document itself (nodes take two levels each); deeper documents are
// refused while parsing, before anything copies or walks them.
constexpr int MAX_JSON_DEPTH = 256;

using nlohmann::json;

struct Loader {
  Loader(const std::string& name, std::string& err) : templateName(name), error(err) {}
  const std::string& templateName;
  std::string& error;
  int nodes = 0;
  // Filled by ReadNode with parents before children, so components are read in that order too.
  std::vector<std::pair<engine::GameObject*, const json*>> componentLists;

  // Returns false so that a caller can report and leave in one statement. A null node leaves the
  // node out of the message.
  bool Fail(const engine::GameObject* node, const std::string& why) {
    error = "template \"" + templateName + "\"";
    if (node) error += ", node \"" + node->GetPath() + "\"";
    error += ": " + why;
    return false;
  }

  // Name, flags and transform; components wait until the whole tree exists.
  bool ReadNode(engine::GameObject& node, const json& j, int depth) {
    if (!j.is_object()) return Fail(&node, "a node must be an object");
    // One Loader serves a whole tree, so this counts all nodes together and not those of one
    // parent.
    if (++nodes > MAX_NODES) return Fail(&node, "too many nodes");
    if (depth > MAX_DEPTH) return Fail(&node, "nodes nested too deep");
    std::string err;
    // Only the node's own keys are copied. Finish would refuse the two lists as unknown
    // properties, and copying them would duplicate the whole subtree at each level.
    json rest = json::object();
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "components" && it.key() != "children") rest[it.key()] = it.value();
    TemplateProps p(node, rest, err);
    std::string name = node.GetName();
    bool active = true;
    int layer = 0;
    std::string tag = node.GetTag();
    engine::Vector3 pos{0, 0, 0}, rot{0, 0, 0}, scale{1, 1, 1};
    // An absent key leaves the value set above, so a child without a name stays "?" and the root
    // keeps the name Build gave it.
    p.String("name", name).Bool("active", active).Int("layer", layer, 0, 31).String("tag", tag);
    p.Vec3("position", pos).Vec3("rotation", rot).Vec3("scale", scale);
    if (!p.Finish()) return Fail(&node, err);
    // ResolveNodePath splits paths at "/", so a name containing one could not be reached by a
    // reference.
    if (name.empty() || name.find('/') != std::string::npos)
      return Fail(&node, "a node name must be non-empty and without \"/\"");
    node.SetName(name);
    node.SetActive(active);
    node.SetLayer(layer);
    node.SetTag(tag);
    node.SetLocalPosition(pos);
    node.SetLocalEulerAngles(rot);
    node.SetLocalScale(scale);
    if (j.contains("components")) {
      if (!j["components"].is_array()) return Fail(&node, "\"components\" must be a list");
      // The pointer goes to the list in the document and not to the local copy, which ends with
      // this call.
      componentLists.emplace_back(&node, &j["components"]);
    }
    if (j.contains("children")) {
      const json& children = j["children"];
      if (!children.is_array()) return Fail(&node, "\"children\" must be a list");
      for (const json& c : children) {
        engine::GameObject& child = engine::GameObject::Create("?", &node);
        // Named ahead of its own reading, so that a fault inside the child is reported under its
        // real path and not under "?".
        if (c.is_object() && c.contains("name") && c["name"].is_string())
          child.SetName(c["name"].get<std::string>());
        if (!ReadNode(child, c, depth + 1)) return false;
      }
    }
    return true;
  }

  bool ReadComponents(engine::GameObject& node, const json& list) {
    for (const json& entry : list) {
      if (!entry.is_object() || !entry.contains("kind") || !entry["kind"].is_string())
        return Fail(&node, "a component needs a \"kind\" name");
      std::string kind = entry["kind"].get<std::string>();
      const ComponentReader* reader = FindComponentKind(kind);
      if (!reader) return Fail(&node, "unknown component kind \"" + kind + "\"");
      bool enabled = true;
      if (entry.contains("enabled")) {
        if (!entry["enabled"].is_boolean())
          return Fail(&node, "component " + kind + ": \"enabled\" must be true or false");
        enabled = entry["enabled"].get<bool>();
      }
      // The reader gets a copy without the two keys handled here; one that finishes its
      // TemplateProps would refuse "kind" as unknown.
      json props = entry;
      props.erase("kind");
      props.erase("enabled");
      // A reader may add several components. With 2 on the node before and 3 after, only index 2
      // is switched off below.
      std::size_t before = node.GetAllComponents().size();
      std::string err;
      bool read = false;
      // Caught here and not only in LoadTemplate, because the node and the kind are still known
      // for the message.
      try {
        read = (*reader)(node, props, err);
      } catch (const std::exception& e) {
        return Fail(&node, "component " + kind + ": its reader failed (" + e.what() + ")");
      } catch (...) {
        return Fail(&node, "component " + kind + ": its reader failed");
      }
      if (!read) return Fail(&node, "component " + kind + ": " + (err.empty() ? "bad properties" : err));
      if (!enabled)
        for (std::size_t i = before; i < node.GetAllComponents().size(); ++i)
          node.GetAllComponents()[i]->SetEnabled(false);
    }
    return true;
  }
};

// The tree of a parsed document; null on a fault, with error set.
std::unique_ptr<engine::GameObject> Build(const json& doc, const std::string& templateName,
                                          std::string& error) {
  auto root = engine::GameObject::CreateDetached(templateName.empty() ? "Template" : templateName);
  Loader loader(templateName, error);
  std::vector<detail::PendingRef> pending;
  if (doc.is_object() && doc.contains("name") && doc["name"].is_string())
    root->SetName(doc["name"].get<std::string>());
  if (!loader.ReadNode(*root, doc, 0)) return nullptr;
  {
    // While the scope lives, references are queued instead of bound, since a target may be a later
    // node or may still lack its component.
    detail::TemplateRefScope scope(&pending);
    for (auto& [node, list] : loader.componentLists)
      if (!loader.ReadComponents(*node, *list)) return nullptr;
  }
  // The scope has ended and all names are final, so paths may point forwards, backwards or in a
  // circle.
  for (auto& ref : pending) {
    engine::GameObject* target = ResolveNodePath(*ref.node, ref.path);
    if (!target) {
      loader.Fail(ref.node, "property \"" + ref.key + "\": no object at \"" + ref.path + "\"");
      return nullptr;
    }
    if (!ref.bind(*target)) {
      loader.Fail(ref.node, "property \"" + ref.key + "\": the object at \"" + ref.path +
                                "\" lacks the component it needs");
      return nullptr;
    }
  }
  return root;
}

}  // namespace

std::unique_ptr<engine::GameObject> LoadTemplate(std::string_view text, const std::string& templateName,
                                                 std::string& error) {
  RegisterWidgetKinds();
  error.clear();
  json doc;
  bool tooDeep = false;
  // Returning false makes the parser drop values, not stop. The flag stays set, so nothing later
  // is kept either, and it has to be tested after the parse.
  json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t, json&) {
    if (depth > MAX_JSON_DEPTH) tooDeep = true;
    return !tooDeep;
  };
  try {
    doc = json::parse(text, limit);
  } catch (const json::exception& e) {
    error = "template \"" + templateName + "\": not valid JSON (" + e.what() + ")";
    return nullptr;
  }
  if (tooDeep) {
    error =
        "template \"" + templateName + "\": nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
    return nullptr;
  }
  try {
    return Build(doc, templateName, error);
  } catch (const std::exception& e) {
    error = "template \"" + templateName + "\": " + e.what();
    return nullptr;
  }
}

}  // namespace widgets
