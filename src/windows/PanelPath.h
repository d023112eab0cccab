#pragma once
// Small lookups for windows that find their objects by name paths instead of the control
// registry.

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "windows/Panel.h"

namespace panelpath {

// The object at a slash-separated path of names below parent (each looked up with
// Panel::FindChildObj inside the one before it), or null.
inline engine::GameObject* Obj(engine::GameObject* parent, const std::string& path, bool recursion = false) {
  engine::GameObject* go = parent;
  std::size_t start = 0;
  while (go) {
    const std::size_t slash = path.find('/', start);
    go = Panel::FindChildObj(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start), go,
                             recursion);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return go;
}

// The T component of the object at path, or null.
template <class T>
T* Comp(engine::GameObject* parent, const std::string& path, bool recursion = false) {
  engine::GameObject* go = Obj(parent, path, recursion);
  return go ? go->GetComponent<T>() : nullptr;
}

// The child called name below parent (through its whole subtree unless recursive is false), or
// null, also for a null parent.
inline engine::GameObject* Under(engine::GameObject* parent, const char* name, bool recursive = true) {
  return parent ? Panel::FindChildObj(name, parent, recursive) : nullptr;
}

template <class T>
T* Under(engine::GameObject* parent, const char* name) {
  engine::GameObject* go = Under(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}

// The setters below do nothing for a missing object.
inline void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

inline void SetLabel(widgets::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

inline void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  // Copied into the label's kept text: nothing allocated when the text is unchanged.
  if (widgets::UILabel* l = label.Get()) l->SetTextCopy(text);
}

}  // namespace panelpath
