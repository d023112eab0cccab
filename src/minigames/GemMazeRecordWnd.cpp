/*
 * Shows the gem maze records in a list that is filled on request. OnInit binds the controls and
 * prepares the row template; OnShow hides the list and starts a short wait, after which OnUpdate
 * asks the controller for the records. The answer comes back as an update message to OnRefresh,
 * which copies the valid entries and resizes the list. The list then gets its rows' contents
 * through FillRow, which reads that copy and not the message.
 */
#include "minigames/GemMazeRecordWnd.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "minigames/GemMazeRecordWndController.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GemMazeRecordWnd);

float Now() { return static_cast<float>(engine::Time::time()); }

// Like SetText below, does nothing when the reference is empty, so a layout that lacks a control
// loses that control and nothing else.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

}  // namespace

GemMazeRecordWndUpdateMsg::GemMazeRecordWndUpdateMsg() {
  // The major number routes the message to the controller; the command is left at 0 here, and the
  // controller's Refresh sets UPDATE_WND before it passes the message on.
  major = MSG;
  cmd = 0;
}

// --- the row ---

void ZR_GemMazeRecordWndScrollViewItem::AttackCompoment() {
  if (mBound) return;
  // Set before the search, so the search runs once even if some control is not found; such a
  // control stays null and Set skips it.
  mBound = true;
  engine::GameObject* type = panelpath::Under(&GetGameObject(), "Type");
  engine::GameObject* label2 = panelpath::Under(type, "Label2");
  mLabel1.Reset(panelpath::Under<widgets::UILabel>(type, "Label1"));
  mLabel2Num.Reset(panelpath::Under<widgets::UILabel>(label2, "Num"));
  widgets::UILabel* num = mLabel2Num.Get();
  // The icon is a child of the number label, so without the label there is nothing to search.
  mLabel2Icon.Reset(num ? panelpath::Under<widgets::UISprite>(&num->GetGameObject(), "Icon") : nullptr);
  mLabel3.Reset(panelpath::Under<widgets::UILabel>(type, "Label3"));
  mLabel4.Reset(panelpath::Under<widgets::UILabel>(type, "Label4"));
}

void ZR_GemMazeRecordWndScrollViewItem::Set(const GemMazeRecordWndUpdateMsg::RecordInfo& rankInfo) {
  AttackCompoment();
  SetText(mLabel1, rankInfo.Count);
  SetText(mLabel2Num, rankInfo.GemNum);
  if (widgets::UISprite* icon = mLabel2Icon.Get()) icon->SetSpriteName(rankInfo.GemIcon);
  SetText(mLabel3, rankInfo.Score);
  SetText(mLabel4, rankInfo.Time);
  // The icon lies below the number label, so its x is relative to the label.
  if (widgets::UILabel* num = mLabel2Num.Get()) {
    const int width = num->GetWidth();
    if (widgets::UISprite* icon = mLabel2Icon.Get()) {
      engine::Vector3 p = icon->GetGameObject().GetLocalPosition();
      // Both positions follow from the width of the text just set, so this must come after
      // SetText. With a width of 40 the icon goes to x = -45 within the label, and the label
      // itself to (40 + 51) / 2 = 45, the half being dropped by the integer division. Moving the
      // label takes the icon along.
      p.x = static_cast<float>(-5 - width);
      icon->GetGameObject().SetLocalPosition(p);
    }
    engine::Vector3 p = num->GetGameObject().GetLocalPosition();
    p.x = static_cast<float>((width + 51) / 2);
    num->GetGameObject().SetLocalPosition(p);
  }
}

// --- the window ---

GemMazeRecordWnd::GemMazeRecordWnd() : Window("GemMazeRecordWnd", EWindowId::GemMazeRecordWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void GemMazeRecordWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniMove", nullptr, false);
  mCloseButton = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      ani ? Child("CloseBtn", ani) : nullptr, true);
  engine::GameObject* super = ani ? Child("SupperScrollView", ani) : nullptr;
  mNoData.Reset(super ? Child("NoRankData", super) : nullptr);
  engine::GameObject* scroll = super ? Child("ScrollView", super, false) : nullptr;
  mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  mScrollPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2 = mScrollPanel;
  engine::GameObject* list = scroll ? Child("Wrapper", scroll) : nullptr;
  wrapper.Reset(list ? list->GetComponent<widgets::UIRecycleList>() : nullptr);
  engine::GameObject* item = super ? Child("Item", super, false) : nullptr;
  mItem.Reset(item);
  // The template carries the row component, so a row cloned from it has one too; the component's
  // copy constructor leaves the clone unbound, and it finds its own labels on its first Set.
  if (item && !item->GetComponent<ZR_GemMazeRecordWndScrollViewItem>())
    item->AddComponent<ZR_GemMazeRecordWndScrollViewItem>();
  if (item) item->SetActive(false);
  if (widgets::UIRecycleList* l = wrapper.Get(); l && item) {
    // The fill handler is in place before Init runs, so that rows asked for during Init or later
    // reach FillRow.
    l->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    l->mOnClickRow = nullptr;
    l->Init(*item, LIST_INITIAL_SIZE, 0);
  }
}

void GemMazeRecordWnd::OnDestroy() {
  // The handler captures this window, so it is taken off while wrapper can still reach the list,
  // before the references are dropped below.
  if (widgets::UIRecycleList* l = wrapper.Get()) l->mOnFillRow = nullptr;
  mCloseButton.reset();
  mNoData.Reset();
  mScrollView.Reset();
  mScrollPanel.Reset();
  wrapper.Reset();
  mItem.Reset();
  wrapperMyKeyInfosItemInfos.clear();
  wrapperMyKeyInfosRewardNum = 0;
  mResetDepth1.Reset();
  mResetDepth2.Reset();
}

void GemMazeRecordWnd::SetListShown(bool shown) {
  // The panel sits on the "ScrollView" object that holds the list, so switching that object off
  // hides all the rows.
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->GetGameObject().SetActive(shown);
}

void GemMazeRecordWnd::OnShow() {
  mStatu = 1;
  // Each opening starts the wait anew, with both the list and the empty notice hidden, so no rows
  // of an earlier opening are seen meanwhile.
  mStatuEndTime = Now() + REFRESH_DELAY;
  SetActive(mNoData, false);
  SetListShown(false);
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(d);
  // The scroll panel is drawn one step above the window's own panel: at depth 3 they get 301 and
  // 300.
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(d + 1);
}

void GemMazeRecordWnd::OnUpdate() {
  if (mStatu == 1 && Now() >= mStatuEndTime) {
    // Cleared before the message is sent, so one opening makes one request.
    mStatu = 0;
    mNotifyMsg.cmd = BUTTON_REFRESH;
    SendMessage(&mNotifyMsg);
  }
}

void GemMazeRecordWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const GemMazeRecordWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->update) return;
  // Records can be longer than the valid part, since the controller keeps old entries at its end.
  // RecordNum 4 with 10 entries gives 4 rows; a negative number gives 0, and one above the size is
  // cut to it.
  const int count = std::clamp(msg->RecordNum, 0, static_cast<int>(msg->Records.size()));
  if (count >= 1) {
    // The list goes back to its start. The spring is stopped first so that it does not go on
    // moving the panel, and position and clip offset are reset together because the visible part
    // depends on both.
    if (widgets::UIScrollView* view = mScrollView.Get()) view->DisableSpring();
    if (widgets::UIPanel* p = mScrollPanel.Get()) {
      p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
      p->SetClipOffset(engine::Vector2{0, 0});
    }
    // Filled before Resize, because FillRow takes its data from here.
    wrapperMyKeyInfosItemInfos.assign(msg->Records.begin(), msg->Records.begin() + count);
    wrapperMyKeyInfosRewardNum = count;
    if (widgets::UIRecycleList* l = wrapper.Get()) l->Resize(count);
    SetListShown(true);
    SetActive(mNoData, false);
  } else {
    // The list keeps its old size in this branch, but with the copy empty FillRow ignores any row
    // it still asks for.
    wrapperMyKeyInfosItemInfos.clear();
    wrapperMyKeyInfosRewardNum = 0;
    SetActive(mNoData, true);
    SetListShown(false);
  }
}

void GemMazeRecordWnd::FillRow(engine::GameObject& row, int index) {
  if (index < 0 || index >= static_cast<int>(wrapperMyKeyInfosItemInfos.size())) return;
  auto* item = row.GetComponent<ZR_GemMazeRecordWndScrollViewItem>();
  if (!item) item = &row.AddComponent<ZR_GemMazeRecordWndScrollViewItem>();
  item->Set(wrapperMyKeyInfosItemInfos[static_cast<std::size_t>(index)]);
}
