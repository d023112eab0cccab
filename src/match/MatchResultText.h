#pragma once
// Small drawing helpers shared by the match windows: null-safe setters, the texts of scores,
// additions and price marks, the name split at "|", the fast move of a ranking list.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "foundation/GLOBAL.h"
#include "foundation/SaturatingMath.h"
#include "match/MatchRankWnd.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "widgets/UILabel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UISprite.h"

namespace matchtext {

inline void Active(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
inline void Active(const engine::Ref<engine::GameObject>& ref, bool on) { Active(ref.Get(), on); }
template <class T>
void Active(const engine::Ref<T>& ref, bool on) {
  if (T* c = ref.Get()) c->GetGameObject().SetActive(on);
}
template <class T>
void Active(T* c, bool on) {
  if (c) c->GetGameObject().SetActive(on);
}
inline void Text(widgets::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}
inline void Text(const engine::Ref<widgets::UILabel>& label, const std::string& text) { Text(label.Get(), text); }
inline void Sprite(widgets::UISprite* sprite, const std::string& name) {
  if (sprite) sprite->SetSpriteName(name);
}
inline void Sprite(const engine::Ref<widgets::UISprite>& sprite, const std::string& name) { Sprite(sprite.Get(), name); }
template <class T>
void SetX(T* c, float x) {
  if (!c) return;
  engine::Vector3 p = c->GetGameObject().GetLocalPosition();
  p.x = x;
  c->GetGameObject().SetLocalPosition(p);
}
template <class T>
int Width(T* c) {
  return c ? c->GetWidth() : 0;
}

inline std::string Bold(std::int64_t n) { return "[b]" + std::to_string(n) + "[/b]"; }
inline std::string BoldText(const std::string& s) { return "[b]" + s + "[/b]"; }

// a + b + c without wrapping (scores come from the server).
inline std::int64_t Total(std::int64_t a, std::int64_t b, std::int64_t c = 0) {
  return SaturatingAdd(SaturatingAdd(a, b), c);
}

// Tenths of a percent as a decimal percentage: 125 -> "12.5%", 120 -> "12%".
inline std::string Percent(std::int64_t tenths) {
  std::string sign = tenths < 0 ? "-" : "";
  const std::uint64_t v = tenths < 0 ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
  std::string out = sign + std::to_string(v / 10);
  if (v % 10 != 0) out += "." + std::to_string(v % 10);
  return out + "%";
}

// The parts of a name split at the vertical bar; none for an empty name.
inline std::vector<std::string> SplitName(std::string_view name) {
  std::vector<std::string> parts;
  if (name.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = name.find('|', start);
    parts.emplace_back(name.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return parts;
}

// A price mark: "[b][i]X{0}[/i][/b]" with the grouped count, the type's icon, the background
// as wide as the label + 56, the icon at (-label width - 50) / 2 and the label 34 right of it.
struct PriceMark {
  engine::Ref<engine::GameObject> mGo;
  engine::Ref<widgets::UISprite> mBackground;
  engine::Ref<widgets::UISprite> mIcon;
  engine::Ref<widgets::UILabel> mLabel;
  // "Background", "GoldIcon" and "Label" under go.
  void Bind(engine::GameObject* go) {
    mGo.Reset(go);
    engine::GameObject* bg = go ? go->FindChild("Background") : nullptr;
    engine::GameObject* icon = go ? go->FindChild("GoldIcon") : nullptr;
    engine::GameObject* label = go ? go->FindChild("Label") : nullptr;
    mBackground.Reset(bg ? bg->GetComponent<widgets::UISprite>() : nullptr);
    mIcon.Reset(icon ? icon->GetComponent<widgets::UISprite>() : nullptr);
    mLabel.Reset(label ? label->GetComponent<widgets::UILabel>() : nullptr);
  }
  void Set(int itemType, std::int64_t itemNum) {
    Text(mLabel, "[b][i]X" + GLOBAL::NumToShowString(itemNum) + "[/i][/b]");
    Sprite(mIcon, ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
    const int width = Width(mLabel.Get());
    if (widgets::UISprite* bg = mBackground.Get()) bg->SetWidth(width + 56);
    const int iconX = (-width - 50) / 2;
    SetX(mIcon.Get(), static_cast<float>(iconX));
    SetX(mLabel.Get(), static_cast<float>(iconX + 34));
  }
};

// A champion's reward: the icon, "{0}" of the plain count, the icon at (-label width - 70) / 2,
// the label 55 right of it, the background as wide as the label + 70.
inline void ChampionReward(widgets::UISprite* bg, widgets::UISprite* icon, widgets::UILabel* label, int itemType,
                           std::int64_t itemNum) {
  Sprite(icon, ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
  Text(label, std::to_string(itemNum));
  const int width = Width(label);
  const int iconX = (-width - 70) / 2;
  SetX(icon, static_cast<float>(iconX));
  SetX(label, static_cast<float>(iconX + 55));
  if (bg) bg->SetWidth(width + 70);
}

// Scrolls a ranking list by a fast-move state (only with 5 or more places).
inline void FastMoveScroll(widgets::UIRecycleList* w, int statu, int myRank, int places) {
  if (!w || places < MatchRankWnd::FAST_MOVE_MIN_ROWS) return;
  switch (statu) {
    case 1:
      w->SetProgress(0);
      break;
    case 3:
      w->SetProgress(1);
      break;
    case 2:
      if (myRank < 1) return;
      if (myRank >= places)
        w->SetProgress(1);
      else if (myRank == 1)
        w->SetProgress(0);
      else
        w->SetProgress(static_cast<float>(myRank - 1) / static_cast<float>(places));
      break;
    default:
      break;
  }
}
// The next state: 3 -> 1, 2 -> 3, 1 -> 2 with a rank, else 3.
inline void FastMoveAdvance(MatchRankWnd::FastMove& f) {
  switch (f.mStatu) {
    case 3:
      f.SetStatu(1);
      break;
    case 2:
      f.SetStatu(3);
      break;
    default:
      f.SetStatu(f.mMyRank >= 1 ? 2 : 3);
      break;
  }
}

}  // namespace matchtext
