#pragma once
// What the ranking rows share: the four rank styles ("Type1" to "Type3" for ranks 1 to 3,
// "Type4" from rank 4 on), the rank mark of a style and the child look-ups.

#include <array>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

namespace rankingrows {

// The child of that name under parent, searched depth first; null when missing.
engine::GameObject* Find(engine::GameObject* parent, const std::string& name);
template <class T>
T* Find(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = Find(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}
void SetActive(engine::GameObject* go, bool active);
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  if (T* c = ref.Get()) SetActive(&c->GetGameObject(), active);
}
void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text);
void SetSprite(const engine::Ref<widgets::UISprite>& sprite, const std::string& name);

// The style index (0 to 3) of a rank; -1 below 1.
int StyleOf(std::int32_t rank);

// The rank mark of one style: the medal icon for ranks 1 to 3, else "[b]rank[/b]".
struct RankMark {
  engine::Ref<widgets::UILabel> mRank;
  engine::Ref<widgets::UISprite> mRankIcon;
  void Bind(engine::GameObject* style);
  void Set(std::int32_t rank, const std::array<const char*, 3>& medals);
};

// The medals of the collection's rows.
inline constexpr std::array<const char*, 3> COLLECTION_MEDALS = {
    "type1_scrollview_itemicon1", "type1_scrollview_itemicon2", "type1_scrollview_itemicon3"};

}  // namespace rankingrows
