/*
 * Shows a scrolling list of entries, each with a text and either a goto button or a done mark,
 * above the player's current amount of one item. OnInit binds the rows found in the layout, OnShow
 * sets the draw order and the amount and keeps the list hidden, and OnRefresh fills the rows from
 * the update message and reveals the list. Rows are reused between refreshes and cloned from the
 * first when the message holds more. Button presses change nothing here; they go out as commands
 * in the shared mNotifyMsg.
 */
#include "rewards/SourceOfCostWnd.h"

#include <algorithm>
#include <string>

#include "engine/StringFormat.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/SourceOfCostWndUpdateMsg.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::SourceOfCostWnd);
constexpr int TEXT_COST_CAPTION = 2900;
constexpr int TEXT_EXCHANGE = 2901;
constexpr int TEXT_DONE = 2902;
constexpr int ITEM_COST = 3;

// An id without content gives an empty text.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

using panelpath::Comp;
using panelpath::Obj;
using panelpath::SetActive;
using panelpath::SetLabel;

}  // namespace

// Sets the window id and the update command once, so a sender has only the content to fill in.
SourceOfCostWndUpdateMsg::SourceOfCostWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

SourceOfCostWnd::SourceOfCostWnd() : Window("SourceOfCostWnd", EWindowId::SourceOfCostWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// Wraps a row object, from the layout or cloned, and appends it to mScrollItems; its index there
// is the entry index OnRefresh uses.
void SourceOfCostWnd::BindRow(engine::GameObject* go) {
  auto row = std::make_unique<ItemInfo>();
  row->mGo.Reset(go);
  row->mContent.Reset(Comp<widgets::UILabel>(go, "Content"));
  row->mGettedFlag.Reset(Obj(go, "GettedFlag"));
  row->mGotoBtn.Reset(Obj(go, "GotoBtn"));
  row->mGotoBtnLabel.Reset(Comp<widgets::UILabel>(row->mGotoBtn.Get(), "Label"));
  // The click handler keeps this raw pointer. It stays valid when mScrollItems grows, because the
  // vector moves the unique_ptr and not the ItemInfo. The id is read at the press, so a reused row
  // sends the id of its latest entry.
  ItemInfo* self = row.get();
  row->mButton = SetupClickButton([this, self](engine::GameObject&) { OnClickGoto(self->mID); }, row->mGotoBtn.Get(),
                                  true);
  mScrollItems.push_back(std::move(row));
}

void SourceOfCostWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mScrollViewObj.Reset(Child("ScrollViewObj"));
  engine::GameObject* scroll = Obj(mScrollViewObj.Get(), "ScrollView");
  mScrollViewPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  // The scroll panel is held twice: as mResetDepth2 for the draw order and as mScrollViewPanel for
  // the scroll reset.
  mResetDepth2 = mScrollViewPanel;
  engine::GameObject* down = Obj(root, "AniObj/DownBg");
  mCurCost.Reset(Comp<widgets::UILabel>(down, "CurCost/Value"));
  SetLabel(Comp<widgets::UILabel>(down, "CurCost/Label"), Text(TEXT_COST_CAPTION));
  SetLabel(Comp<widgets::UILabel>(down, "ExchangeBtn/Label"), Text(TEXT_EXCHANGE));
  engine::GameObject* grid = Obj(scroll, "Grid");
  for (int k = 0; k < 4; ++k) {
    engine::GameObject* go = Obj(grid, "Item" + std::to_string(k));
    if (!go) continue;
    // Set once per layout row and not in OnRefresh; clones carry it over from the first row.
    SetLabel(Comp<widgets::UILabel>(go, "GettedFlag/Label"), Text(TEXT_DONE));
    BindRow(go);
  }
  mCloseButton = SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, Child("CloseBtn"), true);
  mExchangeButton = SetupClickButton([this](engine::GameObject&) { OnClickExchange(); }, Child("ExchangeBtn"), true);
}

void SourceOfCostWnd::OnDestroy() {
  // BindRow only appends, so rows left here would stand before those of a later OnInit and take
  // its entries.
  mScrollItems.clear();
  mScrollViewObj.Reset();
  mScrollViewPanel.Reset();
  mScrollView.Reset();
  mCurCost.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mCloseButton.reset();
  mExchangeButton.reset();
}

void SourceOfCostWnd::OnShow() {
  // Each depth step spans 100 orders: at depth 3 the window draws at 300 and the list just above
  // it at 301.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
  // Keeps rows of an earlier showing out of sight until OnRefresh has filled them.
  SetActive(mScrollViewObj.Get(), false);
  SetLabel(mCurCost.Get(), engine::StringFormat::Format("[b]{0}[/b]", PlayerDataGLOBAL::ItemNum(ITEM_COST)));
}

void SourceOfCostWnd::OnRefresh() {
  auto* msg = dynamic_cast<SourceOfCostWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->updateItems) return;
  // Bounded by the array, so a larger mItemNum cannot read past its end.
  const int count = std::min<int>(msg->mItemNum, static_cast<int>(msg->mItemInfos.size()));
  for (int i = 0; i < count; ++i) {
    // Rows are added one at a time, so a new one always gets index i. It hangs i spacings below
    // the first: entry 4 sits four spacings down. Without a first row to copy, the filling stops.
    if (static_cast<std::size_t>(i) >= mScrollItems.size()) {
      engine::GameObject* first = mScrollItems.empty() ? nullptr : mScrollItems.front()->mGo.Get();
      if (!first) break;
      engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
      copy.SetLocalScale(first->GetLocalScale());
      const engine::Vector3 p = first->GetLocalPosition();
      copy.SetLocalPosition({p.x, p.y - ROW_SPACING * static_cast<float>(i), p.z});
      BindRow(&copy);
    }
    ItemInfo& row = *mScrollItems[static_cast<std::size_t>(i)];
    const SourceOfCostWndUpdateMsg::ItemInfo& info = msg->mItemInfos[static_cast<std::size_t>(i)];
    row.mID = info.ID;
    SetLabel(row.mContent.Get(), info.Content);
    // A finished row keeps its old button text, which is not seen because the button is hidden
    // next.
    if (!info.Finished) SetLabel(row.mGotoBtnLabel.Get(), info.Gotoword);
    SetActive(row.mGotoBtn.Get(), !info.Finished);
    SetActive(row.mGettedFlag.Get(), info.Finished);
    SetActive(row.mGo.Get(), true);
  }
  // Hides the rows left from a longer list: with 2 entries and 4 rows, rows 2 and 3 go. A negative
  // count is taken as 0 and hides them all.
  for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < mScrollItems.size(); ++i)
    SetActive(mScrollItems[i]->mGo.Get(), false);
  if (widgets::UIScrollView* view = mScrollView.Get()) {
    // Stops a spring movement still running, which could otherwise shift the list after the reset
    // to the top below.
    view->DisableSpring();
    view->SetDragEnabled(count > ONEPAGE_ITEMNUM);
  }
  if (widgets::UIPanel* panel = mScrollViewPanel.Get()) {
    // Panel position and clip offset go back to zero together, since scrolling moves both in
    // opposite directions.
    panel->GetGameObject().SetLocalPosition({0, 0, 0});
    panel->SetClipOffset({0, 0});
  }
  if (count >= 1) SetActive(mScrollViewObj.Get(), true);
}

void SourceOfCostWnd::OnClickClose() {
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void SourceOfCostWnd::OnClickExchange() {
  mNotifyMsg.cmd = BUTTON_EXCHANGE;
  SendMessage(&mNotifyMsg);
}

// arg1 is written only here and keeps its value in the shared message, so it has a meaning only
// with the goto command.
void SourceOfCostWnd::OnClickGoto(int id) {
  mNotifyMsg.cmd = BUTTON_SCROLLITEM_GOTO;
  mNotifyMsg.arg1 = id;
  SendMessage(&mNotifyMsg);
}
