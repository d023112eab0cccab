/*
 * Null-tolerant helpers find a row's children and change them, and RankMark builds on them: Bind
 * fills its two refs from a style object before Set can show a rank there.
 */
#include "ranking/RankingRowParts.h"

#include "foundation/GLOBAL.h"
#include "engine/StringFormat.h"

namespace rankingrows {

engine::GameObject* Find(engine::GameObject* parent, const std::string& name) {
  return parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
}

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

void SetSprite(const engine::Ref<widgets::UISprite>& sprite, const std::string& name) {
  if (widgets::UISprite* s = sprite.Get()) s->SetSpriteName(name);
}

int StyleOf(std::int32_t rank) {
  if (rank < 1) return -1;
  // Ranks from 4 on share the last style: rank 3 gives 2, while ranks 4 and 50 both give 3.
  return rank >= 4 ? 3 : rank - 1;
}

void RankMark::Bind(engine::GameObject* style) {
  mRank = Find<widgets::UILabel>(style, "Rank");
  mRankIcon = Find<widgets::UISprite>(style, "RankIcon");
}

void RankMark::Set(std::int32_t rank, const std::array<const char*, 3>& medals) {
  if (rank >= 1 && rank <= 3) {
    // The medals count from 0, so rank 1 takes medals[0]; the test above keeps the index within 0
    // to 2.
    SetSprite(mRankIcon, medals[static_cast<std::size_t>(rank - 1)]);
    SetActive(mRankIcon, true);
    SetActive(mRank, false);
  } else {
    SetText(mRank, engine::StringFormat::Format("[b]{0}[/b]", rank));
    SetActive(mRankIcon, false);
    SetActive(mRank, true);
  }
}

}  // namespace rankingrows
