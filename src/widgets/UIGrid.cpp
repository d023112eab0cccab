/*
 * Lays the direct children of an object out on a grid by writing their local positions, at once
 * through Reposition or on the next Update after mRepositionNow is set.
 */
#include "widgets/UIGrid.h"

#include "engine/GameObject.h"

namespace widgets {

void UIGrid::Reposition() {
  mRepositionNow = false;
  engine::GameObject& go = GetGameObject();
  int i = 0;
  for (std::size_t k = 0; k < go.GetChildCount(); ++k) {
    engine::GameObject* child = go.GetChild(k);
    if (mHideInactive && !child->GetActiveSelf()) continue;
    int line = mMaxPerLine > 0 ? i / mMaxPerLine : 0;
    int cell = mMaxPerLine > 0 ? i % mMaxPerLine : i;
    float z = child->GetLocalPosition().z;
    if (mArrangement == Arrangement::Horizontal)
      child->SetLocalPosition(
          {mCellWidth * static_cast<float>(cell), -mCellHeight * static_cast<float>(line), z});
    else
      child->SetLocalPosition(
          {mCellWidth * static_cast<float>(line), -mCellHeight * static_cast<float>(cell), z});
    ++i;
  }
}

void UIGrid::Update() {
  if (mRepositionNow) Reposition();
}

}  // namespace widgets
