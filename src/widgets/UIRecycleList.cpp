/*
 * Works out from the panel's clip rectangle which data indices show, and hands row objects that
 * left that range to the indices that entered it. Init, Resize, SetProgress, RefreshAll and the
 * per-frame Update all end in UpdateRows, which runs LayoutRows until no callback asks for another
 * pass. Positions come from Measure on each call, so the list follows a panel that something else
 * has moved. Fill, activation and destruction callbacks may change or destroy the list, which is
 * why handles and flags are checked after them.
 */
#include "widgets/UIRecycleList.h"

#include <algorithm>
#include <cmath>

#include "widgets/UIEventListener.h"
#include "widgets/UIPanel.h"
#include "widgets/UIWidget.h"

namespace widgets {

UIRecycleList::UIRecycleList(const UIRecycleList& o)
    : engine::Cloneable<UIRecycleList>(o),
      mMovement(o.mMovement),
      mItemSize(o.mItemSize),
      mTemplate(o.mTemplate),
      mRows(o.mRows),
      mDataSize(o.mDataSize) {}

// The copied rows still refer to the source list's objects until they are remapped, and a click
// handler captures one list and one row, so the clone's rows need handlers of their own.
void UIRecycleList::OnCloned(const engine::CloneMap& map) {
  mTemplate.Remap(map);
  for (auto& r : mRows) r.go.Remap(map);
  for (auto& r : mRows)
    if (r.go) HookClick(*r.go);
  // VisibleRange never yields a first index below 0, so this pair matches no real range and the
  // next UpdateRows cannot skip its layout.
  mLastFirst = -1;
  mLastLast = -2;
}

bool UIRecycleList::Vertical() const { return mMovement != Movement::Horizontal; }

float UIRecycleList::GetItemSize() const {
  if (mItemSize > 0) return mItemSize;
  if (engine::GameObject* t = mTemplate.Get())
    if (UIWidget* w = t->GetComponent<UIWidget>()) {
      int s = Vertical() ? w->GetHeight() : w->GetWidth();
      if (s > 0) return static_cast<float>(s);
    }
  // The result is above zero on every path, because VisibleRange divides by it.
  return 100;
}

// Works in the panel's space, where the clip rectangle shifts as the list scrolls. The scroll is
// the distance from the start edge of row 0, half a row before the object's origin, to the start
// edge of the view; it is negative when the list is pulled past its start.
bool UIRecycleList::Measure(float& scroll, float& view) const {
  const engine::GameObject& self = GetGameObject();
  UIPanel* panel = UIPanel::Find(self);
  engine::Vector2 vmin, vmax;
  if (!panel || !panel->GetViewRect(vmin, vmax)) return false;
  engine::Vector3 origin = panel->GetGameObject().InverseTransformPoint(self.GetPosition());
  float h = GetItemSize();
  if (Vertical()) {
    scroll = (origin.y + h / 2) - vmax.y;
    view = vmax.y - vmin.y;
  } else {
    scroll = vmin.x - (origin.x - h / 2);
    view = vmax.x - vmin.x;
  }
  return true;
}

float UIRecycleList::MaxScroll() const {
  float scroll, view;
  if (!Measure(scroll, view)) return 0;
  return std::max(0.0f, static_cast<float>(mDataSize) * GetItemSize() - view);
}

void UIRecycleList::VisibleRange(int& first, int& last) const {
  first = 0;
  last = -1;
  if (mDataSize <= 0) return;
  float scroll, view;
  if (!Measure(scroll, view)) {
    last = mDataSize - 1;  // nothing clips: every row shows
    return;
  }
  // The epsilon keeps a row that merely touches the view's edge out of the range. With rows of 100
  // and a view of 300, scroll 0 gives rows 0 to 2, scroll 50 gives 0 to 3 and scroll 100 gives 1
  // to 3.
  const float eps = 1e-3f;
  float h = GetItemSize();
  first = std::max(0, static_cast<int>(std::floor((scroll + eps) / h)));
  last = std::min(mDataSize - 1, static_cast<int>(std::ceil((scroll + view - eps) / h)) - 1);
}

std::vector<int> UIRecycleList::GetVisibleIndices() const {
  int first, last;
  VisibleRange(first, last);
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

engine::GameObject* UIRecycleList::GetRowObject(int index) const {
  for (auto& r : mRows)
    if (r.index == index && r.go) return r.go.Get();
  return nullptr;
}

bool UIRecycleList::GetContentBounds(engine::Vector2& min, engine::Vector2& max) const {
  const engine::GameObject& self = GetGameObject();
  UIPanel* panel = UIPanel::Find(self);
  if (!panel) return false;
  engine::Vector2 vmin, vmax;
  bool clipped = panel->GetViewRect(vmin, vmax);
  engine::Vector3 origin = panel->GetGameObject().InverseTransformPoint(self.GetPosition());
  float h = GetItemSize();
  // The length counts rows that have no object: 50 rows of 80 make 4000. Across the axis the
  // bounds equal the view when it clips, so the content has nothing to scroll that way.
  float length = static_cast<float>(std::max(0, mDataSize)) * h;
  if (Vertical()) {
    float top = origin.y + h / 2;
    min = {clipped ? vmin.x : origin.x, top - length};
    max = {clipped ? vmax.x : origin.x, top};
  } else {
    float left = origin.x - h / 2;
    min = {left, clipped ? vmin.y : origin.y};
    max = {left + length, clipped ? vmax.y : origin.y};
  }
  return true;
}

void UIRecycleList::HookClick(engine::GameObject& row) {
  engine::Ref<UIRecycleList> self(this);
  engine::Ref<engine::GameObject> rowRef(&row);
  // The index is looked up at the click because a recycled row shows other data later. The loop
  // must end after the call, since the handler may change mRows.
  UIEventListener::Get(row).mOnClick = [self, rowRef](engine::GameObject&) {
    if (!self || !rowRef) return;
    for (auto& r : self->mRows)
      if (r.go == rowRef.Get() && r.index >= 0) {
        if (auto h = self->mOnClickRow) h(*rowRef, r.index);
        return;
      }
  };
}

engine::GameObject* UIRecycleList::MakeRow() {
  engine::GameObject* tmpl = mTemplate.Get();
  if (!tmpl) return nullptr;
  engine::GameObject& row = engine::Instantiate(*tmpl, &GetGameObject(), false);
  row.SetLocalScale(tmpl->GetLocalScale());
  row.SetLocalRotation(tmpl->GetLocalRotation());
  // Hidden until LayoutRows has given it an index and a place, so the activation callbacks run on
  // a placed row.
  row.SetActive(false);
  HookClick(row);
  mRows.push_back({engine::Ref<engine::GameObject>(&row), -1});
  return &row;
}

namespace {
// A fill callback that changes the list on every call would lay it out for ever: after this
// many layouts in a row the rows are placed for the last range without filling them again.
constexpr int MAX_LAYOUTS = 8;
}  // namespace

void UIRecycleList::UpdateRows(bool refillAll) {
  if (!IsInitialised() || !GetGameObjectPtr()) return;
  if (mLayingOut) {
    // A nested call with an unchanged range asks for nothing; without this test a callback that
    // merely touches the scroll view would cause another pass.
    if (!refillAll) {
      int first, last;
      VisibleRange(first, last);
      if (first == mLastFirst && last == mLastLast) return;
    }
    mRelayout = true;
    mRelayoutRefill = mRelayoutRefill || refillAll;
    return;
  }
  engine::Ref<UIRecycleList> self(this);
  for (int pass = 0;; ++pass) {
    mRelayout = false;
    mRelayoutRefill = false;
    mLayingOut = true;
    bool done = LayoutRows(refillAll, pass < MAX_LAYOUTS, self);
    if (!self) return;
    mLayingOut = false;
    // Passes 0 to 7 fill rows, later ones only place them, and pass 16 is the last even if
    // callbacks still ask for more.
    if (done || !mRelayout || pass >= 2 * MAX_LAYOUTS) return;
    refillAll = refillAll || mRelayoutRefill;
  }
}

bool UIRecycleList::LayoutRows(bool refillAll, bool fill, const engine::Ref<UIRecycleList>& self) {
  // Rows that died (or are on their way out) are dropped; one that held an index is laid out again.
  auto dead = [](const Row& r) { return !r.go || r.go->IsDestroyPending(); };
  // Must be found before the erase: a lost row leaves the range unchanged, so the comparison below
  // would otherwise skip the layout and leave a gap.
  bool lost = false;
  for (const Row& r : mRows) lost = lost || (dead(r) && r.index >= 0);
  mRows.erase(std::remove_if(mRows.begin(), mRows.end(), dead), mRows.end());
  int first, last;
  VisibleRange(first, last);
  if (!refillAll && !lost && first == mLastFirst && last == mLastLast) return true;
  // Stored before any callback runs, so that nested UpdateRows calls compare with the range now
  // being laid out.
  mLastFirst = first;
  mLastLast = last;
  // By index: a callback of a row going inactive may change the list (then we stop).
  for (std::size_t k = 0; k < mRows.size(); ++k) {
    Row& r = mRows[k];
    if (r.index < 0 || (r.index >= first && r.index <= last)) continue;
    // Rows are released before new indices are served, so they can be used again at once: going
    // from 0..3 to 1..4, the object of row 0 becomes row 4.
    r.index = -1;
    if (engine::GameObject* go = r.go.Get()) go->SetActive(false);
    if (!self || mRelayout) return false;
  }
  float h = GetItemSize();
  for (int i = first; i <= last; ++i) {
    engine::GameObject* go = GetRowObject(i);
    bool fresh = go == nullptr;
    if (fresh) {
      for (auto& r : mRows)
        if (r.index < 0 && r.go) {
          go = r.go.Get();
          r.index = i;
          break;
        }
      if (!go) {
        go = MakeRow();
        if (!go) return true;
        mRows.back().index = i;
      }
    }
    go->SetLocalPosition(Vertical() ? engine::Vector3{0, -h * static_cast<float>(i), 0}
                                    : engine::Vector3{h * static_cast<float>(i), 0, 0});
    // Activation runs the row's own callbacks, which may destroy it: such a row is never
    // filled, and the range is laid out again with a live one.
    engine::Ref<engine::GameObject> row(go);
    go->SetActive(true);
    if (!self) return false;
    if (!row || row->IsDestroyPending()) {
      mRelayout = true;
      return false;
    }
    if (mRelayout) return false;
    if (fill && (fresh || refillAll)) {
      // The handler is called through a copy, because it may replace mOnFillRow or destroy the
      // list while it runs.
      if (auto onFill = mOnFillRow) onFill(*go, i);
      if (!self || mRelayout) return false;
    }
  }
  return true;
}

void UIRecycleList::Init(engine::GameObject& rowTemplate, int dataSize, float progress) {
  engine::Ref<UIRecycleList> self(this);
  // The rows are moved out first, so callbacks run by their destruction find a list without rows
  // instead of one being walked.
  std::vector<Row> old = std::move(mRows);
  mRows.clear();
  bool layingOut = mLayingOut;
  for (auto& r : old) {
    engine::GameObject* go = r.go.Get();
    if (!go) continue;
    if (layingOut) {
      // A fill callback may be running on one of these rows: they go at the end of the frame.
      go->SetActive(false);
      engine::Destroy(go);
    } else {
      engine::DestroyImmediate(go);
    }
    if (!self) return;
  }
  mTemplate.Reset(&rowTemplate);
  // The size and the template have to be set before ScrollTo, whose MaxScroll depends on both.
  mDataSize = std::max(0, dataSize);
  mLastFirst = -1;
  mLastLast = -2;
  ScrollTo(progress);
  UpdateRows(true);
}

void UIRecycleList::Resize(int dataSize) {
  mDataSize = std::max(0, dataSize);
  float scroll, view;
  if (Measure(scroll, view)) {
    // MaxScroll already uses the new size. With rows of 50 and a view of 500, going from 100 rows
    // at scroll 4500 to 20 rows lowers the maximum to 500, so the list ends at progress 1.
    float max = MaxScroll();
    float target = std::clamp(scroll, 0.0f, max);
    if (std::fabs(target - scroll) > 1e-4f) ScrollTo(max > 0 ? target / max : 0);
  }
  UpdateRows(true);
}

void UIRecycleList::RefreshAll() { UpdateRows(true); }

float UIRecycleList::GetProgress() const {
  float scroll, view;
  if (!Measure(scroll, view)) return 0;
  float max = MaxScroll();
  return max > 0 ? engine::Clamp01(scroll / max) : 0;
}

void UIRecycleList::SetProgress(float progress) {
  ScrollTo(progress);
  UpdateRows(false);
}

void UIRecycleList::ScrollTo(float progress) {
  if (std::isnan(progress)) progress = 0;
  progress = engine::Clamp01(progress);
  float scroll, view;
  if (!Measure(scroll, view)) return;
  float delta = progress * MaxScroll() - scroll;
  if (std::fabs(delta) < 1e-4f) return;
  engine::Vector3 move = Vertical() ? engine::Vector3{0, delta, 0} : engine::Vector3{-delta, 0, 0};
  UIPanel* panel = UIPanel::Find(GetGameObject());
  // MovePanel is used instead of MoveRelative, which would update the rows here; the callers do
  // that themselves afterwards. The panel is not null, since Measure succeeded.
  UIScrollView::MovePanel(*panel, move);
  if (UIScrollView* sv = panel->GetGameObject().GetComponent<UIScrollView>()) {
    // A spring still running would pull the panel back to its old target.
    sv->DisableSpring();
    sv->UpdateScrollbars();
  }
}

}  // namespace widgets
