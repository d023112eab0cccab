#pragma once
// A recycling list: shows dataSize rows of one template in a scroll view but makes only as
// many row objects as the clipped view can show at once, re-using them as the list scrolls.
// The component sits on an object below the scroll view's panel ("Wrapper"); row i is
// placed at (0, -i * itemSize) (vertical) or (i * itemSize, 0) (horizontal) from it, so the
// object marks the centre of row 0 at the start of the list.
//
// The fill callback may itself call Init, Resize, RefreshAll or SetProgress: the rows are
// then laid out again for the list as the callback left it, once the callback returns, so
// exactly the rows of the new range show and no index at or past the data size is filled.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UIScrollView.h"

namespace widgets {

class UIRecycleList : public engine::Cloneable<UIRecycleList> {
 public:
  using RowHandler = std::function<void(engine::GameObject& row, int index)>;

  Movement mMovement = Movement::Vertical;  // Vertical or Horizontal
  float mItemSize = 0;                      // row pitch; 0 takes the template's widget height (width)
  RowHandler mOnFillRow;                    // not copied by Instantiate
  RowHandler mOnClickRow;                   // not copied by Instantiate

  UIRecycleList() = default;
  UIRecycleList(const UIRecycleList& other);

  // Builds the list from a row template (usually kept hidden) with a data size and a start
  // progress, filling the rows then visible.
  void Init(engine::GameObject& rowTemplate, int dataSize, float progress);
  bool IsInitialised() const { return mTemplate.Get() != nullptr; }
  // New data size: the position is kept within the new range and every visible row is filled again.
  void Resize(int dataSize);
  int GetDataSize() const { return mDataSize; }
  // Fills every visible row again.
  void RefreshAll();
  // 0 shows the first rows, 1 the last.
  void SetProgress(float progress);
  float GetProgress() const;
  float GetItemSize() const;

  // Visible data indices, first to last (empty when nothing shows).
  std::vector<int> GetVisibleIndices() const;
  // Row objects made so far, and the data index each shows (-1: unused, hidden).
  std::size_t GetRowObjectCount() const { return mRows.size(); }
  engine::GameObject* GetRowObject(int index) const;
  // Content of all rows in the panel's space (for the scroll view's bounds).
  bool GetContentBounds(engine::Vector2& min, engine::Vector2& max) const;

  // Re-assigns rows when the visible range changed since the last look (or a row object
  // was destroyed).
  void UpdateRows(bool refillAll = false);
  void Update() override { UpdateRows(false); }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  struct Row {
    engine::Ref<engine::GameObject> go;
    int index = -1;
  };
  bool Vertical() const;
  // Scroll distance from the start and the view's length along the axis.
  bool Measure(float& scroll, float& view) const;
  float MaxScroll() const;
  // Moves the panel to a progress without touching the rows.
  void ScrollTo(float progress);
  void VisibleRange(int& first, int& last) const;
  engine::GameObject* MakeRow();
  void HookClick(engine::GameObject& row);
  // One layout of the rows; false when a callback asked for another or the list is gone.
  bool LayoutRows(bool refillAll, bool fill, const engine::Ref<UIRecycleList>& self);

  engine::Ref<engine::GameObject> mTemplate;
  std::vector<Row> mRows;
  int mDataSize = 0;
  int mLastFirst = -1, mLastLast = -2;
  // While rows are laid out (fill callbacks, rows waking up), a call that changes the list
  // only asks for another layout.
  bool mLayingOut = false;
  bool mRelayout = false;
  bool mRelayoutRefill = false;
};

}  // namespace widgets
