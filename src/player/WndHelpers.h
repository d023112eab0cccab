#pragma once
// Small null-safe helpers the player windows share: texts of the text table, a weakly held
// object's visibility and a weakly held input's value. Each does nothing (or yields the empty
// text) where the object is gone.

#include <string>

#include "tables/ZR_StringCfg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"

namespace wndhelpers {

// The text of the text table under id, or "" where it has none.
inline std::string Text(int id) {
  return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string());
}

inline void SetText(widgets::UILabel* label, int id) {
  if (label) label->SetText(Text(id));
}

// The grey text an empty input shows.
inline void SetHint(widgets::UIInput* input, int id) {
  if (!input) return;
  input->mDefaultText = Text(id);
  input->UpdateLabel();
}

// A short tip with the text under id.
inline void Tip(int id) { RoleInfoTipsWndController::Instance().ShowWnd(1, id); }

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

inline std::string ValueOf(const engine::Ref<widgets::UIInput>& input) {
  widgets::UIInput* in = input.Get();
  return in ? in->GetValue() : std::string();
}

inline void SetValue(const engine::Ref<widgets::UIInput>& input, const std::string& value) {
  if (widgets::UIInput* in = input.Get()) in->SetValue(value);
}

}  // namespace wndhelpers
