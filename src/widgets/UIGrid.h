#pragma once
// A grid layout of an object's children.

#include "engine/Component.h"

namespace widgets {

// Places its active children on a grid, row by row (Horizontal: mMaxPerLine cells per row)
// or column by column (Vertical), the first cell at the object's origin, rows going down.
class UIGrid : public engine::Cloneable<UIGrid> {
 public:
  enum class Arrangement { Horizontal, Vertical };
  Arrangement mArrangement = Arrangement::Horizontal;
  float mCellWidth = 200;
  float mCellHeight = 200;
  int mMaxPerLine = 0;  // 0: one line
  bool mHideInactive = true;
  bool mRepositionNow = false;  // reposition on the next frame

  void Reposition();
  void Start() override { Reposition(); }
  void Update() override;
};

}  // namespace widgets
