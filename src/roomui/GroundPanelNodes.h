#pragma once
// Small node helpers the function window and its ground panels share.

#include <string>
#include <string_view>

#include "foundation/GLOBAL.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"

namespace groundpanel {

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

inline bool IsActive(const engine::Ref<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g && g->GetActiveSelf();
}

// A node by name anywhere under parent; "A/B" is B anywhere under the first A.
inline engine::GameObject* Find(engine::GameObject* parent, std::string_view path) {
  while (parent && !path.empty()) {
    const std::size_t slash = path.find('/');
    parent = GLOBAL::findChildObj(path.substr(0, slash), parent, true);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parent;
}

template <class T>
T* FindComponent(engine::GameObject* parent, std::string_view path) {
  engine::GameObject* go = Find(parent, path);
  return go ? go->GetComponent<T>() : nullptr;
}

// Copied into the text the label keeps, so that a changed value reuses its room.
inline void SetText(const engine::Ref<widgets::UILabel>& label, std::string_view text) {
  if (widgets::UILabel* l = label.Get()) l->SetTextCopy(text);
}

// Formatted into the label's kept text.
template <class... Args>
void SetTextFormat(const engine::Ref<widgets::UILabel>& label, std::string_view pattern, const Args&... args) {
  if (widgets::UILabel* l = label.Get()) l->SetTextFormat(pattern, args...);
}

}  // namespace groundpanel
