/*
 * Shows a scrolling grid of cannon cells and reports clicks on them. A refresh message fills the
 * cells in order; the first comes from the window's own node tree, and further ones are cloned
 * from it when a longer list arrives. Cells stay in mIteminfos between refreshes, and those not
 * needed are hidden. A click sends the window's notify message with the id its cell holds at that
 * moment. Showing the window hides the list and locks scrolling; a refresh with entries brings the
 * list back, and the update unlocks scrolling after a delay.
 */
#include "roomui/CannonChangeWnd.h"

#include <algorithm>
#include <cmath>

#include "windows/EGameMsg.h"
#include "engine/Time.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::CannonChangeWnd);

// Node names looked up in OnInit and ItemInfo::Init; they must match the window's node tree, since
// a node not found leaves its reference empty and its part is skipped.
constexpr const char* MOVE_ANI = "MoveAni";
constexpr const char* SCROLL_VIEW_OBJ = "ScrollViewObj";
constexpr const char* SCROLL_VIEW = "ScrollView";
constexpr const char* GRID = "Grid";
constexpr const char* ITEM = "Item";
constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* OBJ = "Obj";
constexpr const char* ICON = "Icon";
constexpr const char* NAME = "Name";
constexpr const char* TIME_LIMIT = "TimeLimit";
constexpr const char* DAY = "Day";
constexpr const char* ACTIVATED_NORMAL = "Activated_Normal";
constexpr const char* EQUIP_BTN = "EquipBtn";
constexpr const char* ACTIVATED_EQUIP = "Activated_Equip";
constexpr const char* UN_ACTIVATED = "UnActivated";
constexpr const char* ACTIVATE_BTN = "ActivateBtn";

// A null parent gives null, so lookups can be nested without a check at every level.
engine::GameObject* Under(engine::GameObject* parent, const char* name) {
  return parent ? Panel::FindChildObj(name, parent, true) : nullptr;
}

template <class T>
T* Under(engine::GameObject* parent, const char* name) {
  engine::GameObject* go = Under(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

CannonChangeWndUpdateMsg::CannonChangeWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- a cell ---

void CannonChangeWnd::ItemInfo::Init(engine::GameObject* go) {
  // Everything is searched below this cell's own node, so a clone binds its own children and not
  // those of the cell it was copied from.
  mGO.Reset(go);
  engine::GameObject* obj = Under(go, OBJ);
  mIcon.Reset(Under<widgets::UISprite>(obj, ICON));
  mName.Reset(Under<widgets::UILabel>(obj, NAME));
  engine::GameObject* timeLimit = Under(obj, TIME_LIMIT);
  mTimeLimit.Reset(timeLimit);
  mTimeLimitDay.Reset(Under<widgets::UILabel>(timeLimit, DAY));
  engine::GameObject* normal = Under(obj, ACTIVATED_NORMAL);
  mActivatedNormal.Reset(normal);
  mActivatedNormalEquipBtn.Reset(Under(normal, EQUIP_BTN));
  mActivatedEquip.Reset(Under(obj, ACTIVATED_EQUIP));
  engine::GameObject* unActivated = Under(obj, UN_ACTIVATED);
  mUnActivated.Reset(unActivated);
  mUnActivatedActivateBtn.Reset(Under(unActivated, ACTIVATE_BTN));
}

// At 0 days or less the whole time limit node is hidden and the label keeps its old text.
void CannonChangeWnd::ItemInfo::ShowDays(int days) {
  SetActive(mTimeLimit, days > 0);
  if (days > 0)
    if (widgets::UILabel* l = mTimeLimitDay.Get()) l->SetText(std::to_string(days));
}

void CannonChangeWnd::ItemInfo::TimeLimit(float days) {
  // Part of a day left counts as a whole one.
  const float up = std::ceil(days);
  // 2.1 days shows 3; zero, negative and NaN give 0, which hides the limit. The float constant
  // rounds to 2^31, so the strict comparison keeps the cast within int.
  ShowDays(up > 0 && up < 2147483647.0f ? static_cast<int>(up) : 0);
}

// Hides the cell but keeps its bindings and mID; the next Set fills it and shows it again.
void CannonChangeWnd::ItemInfo::Clear() { SetActive(mGO, false); }

void CannonChangeWnd::ItemInfo::Set(const CannonChangeWndUpdateMsg::ItemInfo& info) {
  mID = info.ID;
  if (widgets::UISprite* s = mIcon.Get()) s->SetSpriteName(info.Icon);
  if (widgets::UILabel* l = mName.Get()) l->SetText(info.Name);
  ShowDays(info.TimeLimitDay);
  // Exactly one of the three state nodes is switched on: equipped, activated but not equipped, or
  // not activated. The equipped flag counts for nothing while the cell is not activated.
  SetActive(mActivatedEquip, info.ActivatedFlag && info.EquipedFlag);
  SetActive(mActivatedNormal, info.ActivatedFlag && !info.EquipedFlag);
  SetActive(mActivatedNormalEquipBtn, info.ActivatedFlag && !info.EquipedFlag);
  SetActive(mUnActivated, !info.ActivatedFlag);
  SetActive(mUnActivatedActivateBtn, !info.ActivatedFlag);
  SetActive(mGO, true);
}

// --- the window ---

CannonChangeWnd::CannonChangeWnd() : Window("CannonChangeWnd", EWindowId::CannonChangeWnd) {
  SetLayer(WINDOW_LAYER);
  // Set once here; Send changes just cmd and arg1.
  mNotifyMsg.major = MSG;
}

void CannonChangeWnd::BindItem(engine::GameObject* go) {
  auto item = std::make_unique<ItemInfo>();
  item->Init(go);
  // Taken before the push, so it is the cell's own position in mIteminfos. The handlers capture
  // this index and not an id, because a refresh can put another cannon into the same cell.
  const std::size_t index = mIteminfos.size();
  SetupClickButton([this, index](engine::GameObject&) { OnClickEquip(index); },
                   item->mActivatedNormalEquipBtn.Get(), true);
  SetupClickButton([this, index](engine::GameObject&) { OnClickActivate(index); },
                   item->mUnActivatedActivateBtn.Get(), true);
  mIteminfos.push_back(std::move(item));
}

void CannonChangeWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* moveAni = Child(MOVE_ANI);
  engine::GameObject* scrollView = Under(Under(moveAni, SCROLL_VIEW_OBJ), SCROLL_VIEW);
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mScrollViewPanel.Reset(scrollView ? scrollView->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2 = mScrollViewPanel;
  mScrollView.Reset(scrollView ? scrollView->GetComponent<widgets::UIScrollView>() : nullptr);
  // Emptied first so that the cell from the node tree gets index 0, which CellAt relies on as its
  // model.
  mIteminfos.clear();
  if (engine::GameObject* item = Under(Under(scrollView, GRID), ITEM)) BindItem(item);
  SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE, 0); }, Under(moveAni, CLOSE_BTN), true);
}

void CannonChangeWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mScrollViewPanel.Reset();
  mScrollView.Reset();
  mIteminfos.clear();
  mShowFlag = false;
}

void CannonChangeWnd::OnShow() {
  // Leaves room between windows of different depth: depth 3 gives 300 for the window and 301 for
  // the list, which therefore sorts above its own window.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
  if (widgets::UIScrollView* view = mScrollView.Get()) {
    view->DisableSpring();
    view->SetEnabled(false);
  }
  // The list stays hidden until OnRefresh has entries to show, so cells from an earlier showing do
  // not appear.
  if (widgets::UIPanel* p = mScrollViewPanel.Get()) p->GetGameObject().SetActive(false);
  mShowFlag = true;
  mShowEndTime = engine::Time::realtimeSinceStartup() + SCROLL_LOCK_SECONDS;
}

void CannonChangeWnd::OnUpdate() {
  // Runs its unlock once per showing; clearing mShowFlag makes later frames return here.
  if (!mShowFlag || engine::Time::realtimeSinceStartup() < mShowEndTime) return;
  mShowFlag = false;
  if (widgets::UIScrollView* view = mScrollView.Get()) {
    view->DisableSpring();
    view->SetEnabled(true);
  }
}

// Returns the existing cell or adds one at the end. Callers must ask in rising order without gaps:
// a new cell is named and placed by i but stored at the end of the list, and the two agree only
// when i equals the current size.
CannonChangeWnd::ItemInfo* CannonChangeWnd::CellAt(int i) {
  const auto index = static_cast<std::size_t>(i);
  if (index < mIteminfos.size()) return mIteminfos[index].get();
  engine::GameObject* first = mIteminfos.empty() ? nullptr : mIteminfos.front()->mGO.Get();
  if (!first) return nullptr;
  engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
  copy.SetLocalScale(first->GetLocalScale());
  const engine::Vector3 p = first->GetLocalPosition();
  // Counted from the first cell, row by row and downward. If COLUMNS were 4, cell 5 would stand
  // one column right and one row down.
  copy.SetLocalPosition({p.x + CELL_WIDTH * static_cast<float>(i % COLUMNS),
                         p.y - CELL_HEIGHT * static_cast<float>(i / COLUMNS), p.z});
  copy.SetName(first->GetName() + std::to_string(i));
  BindItem(&copy);
  return mIteminfos.back().get();
}

void CannonChangeWnd::ScrollToTop() {
  widgets::UIPanel* panel = mScrollViewPanel.Get();
  if (!panel) return;
  // A spring still running would move the panel away again after the reset.
  if (widgets::UIScrollView* view = mScrollView.Get()) view->DisableSpring();
  // Clip offset and panel position are reset together, as scrolling shifts both; resetting one
  // alone would leave the visible area out of step with the cells.
  panel->SetClipOffset({0, 0});
  panel->GetGameObject().SetLocalPosition({0, 0, 0});
}

void CannonChangeWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const CannonChangeWndUpdateMsg*>(refreshMsg());
  // A message without updateAll changes nothing, not even the scroll position.
  if (!msg || !isShow() || !msg->updateAll) return;
  // The announced count is not taken beyond the entries present: 5 announced with 3 present gives
  // 3, and -1 gives 0.
  const int entries = std::clamp<int>(msg->mItemNum, 0, static_cast<int>(msg->mItemInfos.size()));
  int filled = 0;
  for (int k = 0; k < entries && filled < MAX_ITEM; ++k) {
    ItemInfo* cell = CellAt(filled);
    // Without a first cell there is nothing to clone, so filling ends.
    if (!cell) break;
    cell->Set(msg->mItemInfos[static_cast<std::size_t>(k)]);
    ++filled;
  }
  // Cells left from a longer list are hidden and kept for reuse.
  for (std::size_t i = static_cast<std::size_t>(filled); i < mIteminfos.size(); ++i) mIteminfos[i]->Clear();
  widgets::UIPanel* panel = mScrollViewPanel.Get();
  if (filled > 0) {
    // A list shorter than KEEP_SCROLL_FROM goes back to the top on every refresh; a longer one
    // keeps the player's place unless the message asks for a reset.
    if (filled < KEEP_SCROLL_FROM || msg->mResetPosFlag) ScrollToTop();
    if (panel) panel->GetGameObject().SetActive(true);
  } else if (panel) {
    panel->GetGameObject().SetActive(false);
  }
}

// The same message object serves every notice, so both fields are written each time; otherwise a
// close could carry the id of an earlier click.
void CannonChangeWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void CannonChangeWnd::OnClickEquip(std::size_t cell) {
  // The id is read at the click, after any refresh. The bound check makes a click do nothing once
  // OnDestroy has emptied the list.
  if (cell < mIteminfos.size()) Send(BUTTON_EQUIP, mIteminfos[cell]->mID);
}

void CannonChangeWnd::OnClickActivate(std::size_t cell) {
  if (cell < mIteminfos.size()) Send(BUTTON_ACTIVATE, mIteminfos[cell]->mID);
}
