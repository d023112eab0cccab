/*
 * Shows the list of answered friend requests or, when there are none, a no-data notice. OnInit
 * binds the layout and wires the recycling list to FillRow; OnShow hides both views until
 * OnRefresh reads the controller's message and picks one. OnRefresh keeps only a pointer to the
 * message's rows, so that message must outlive the list's use of it. The close button sends a
 * message and leaves the hiding to the controller.
 */
#include "social/FriendAddRecordWnd.h"

#include <string>

#include "foundation/GLOBAL.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "social/AllChatWndRowParts.h"
#include "social/ZR_FriendAddRecordWndScrollViewItemData.h"

namespace {

using chatrows::Find;
using chatrows::SetActive;

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetLabel(engine::GameObject* parent, const std::string& name, const std::string& text) {
  if (auto* label = Find<widgets::UILabel>(parent, name)) label->SetText(text);
}

}  // namespace

FriendAddRecordWndUpdateMsg::FriendAddRecordWndUpdateMsg() {
  major = static_cast<int>(EGameMsg::FriendAddRecordWnd);
  cmd = 0;
}

FriendAddRecordWnd::FriendAddRecordWnd() : Window(LAYOUT_NAME, EWindowId::FriendAddRecordWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::FriendAddRecordWnd);
  ZR_FriendAddRecordWndScrollViewItemData::RegisterKind();
}

void FriendAddRecordWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = Find(root, "AniMove");
  if (engine::GameObject* close = Find(ani, "CloseBtn"))
    SetupClickButton(
        [this](engine::GameObject&) {
          // The major id was set in the constructor, so cmd is all that is needed for the
          // controller to end up in OnClose.
          mNotifyMsg.cmd = BUTTON_CLOSE;
          SendMessage(&mNotifyMsg);
        },
        close, true);
  engine::GameObject* super = Find(ani, "SupperScrollView");
  mNoData = Find(super, "NoRankData");
  SetLabel(mNoData.Get(), "Label", Text(TEXT_NO_DATA));
  engine::GameObject* scroll = Find(super, "ScrollView");
  wrapperUIScrollView = scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr;
  wrapperUIPanel = scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr;
  wrapper = Find<widgets::UIRecycleList>(scroll, "Wrapper");
  mItem = Find(super, "Item");
  if (widgets::UIRecycleList* w = wrapper.Get()) {
    w->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    w->mOnClickRow = nullptr;
    if (engine::GameObject* item = mItem.Get()) w->Init(*item, LIST_INITIAL_ROWS, 0);
  }
  SetActive(mItem, false);
  SetLabel(ani, "Title", Text(TEXT_TITLE));
  SetLabel(ani, "Tips", Text(TEXT_TIPS));
  mResetDepth1 = root ? root->GetComponent<widgets::UIPanel>() : nullptr;
  mResetDepth2 = wrapperUIPanel;
}

void FriendAddRecordWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  // With the pointer null, a late FillRow returns at once and does not read the controller's list.
  wrapperMyKeyInfosItemInfos = nullptr;
}

void FriendAddRecordWnd::OnShow() {
  SetActive(wrapperUIPanel, false);
  SetActive(mNoData, false);
  // The list panel sorts one above the root panel: a depth of 3 gives 300 and 301.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
}

void FriendAddRecordWnd::OnRefresh() {
  auto* msg = dynamic_cast<FriendAddRecordWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateWnd || !isShow()) return;
  if (msg->mListNum < 1) {
    SetActive(wrapperUIPanel, false);
    SetActive(mNoData, true);
    return;
  }
  // Stops a running spring and puts the panel and its clip offset back to zero, so the new rows do
  // not start at the last scroll position.
  if (widgets::UIScrollView* v = wrapperUIScrollView.Get()) v->DisableSpring();
  if (widgets::UIPanel* p = wrapperUIPanel.Get()) {
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
  // FillRow reads these members, so they are set before the list is resized and asks for rows.
  wrapperMyKeyInfosRewardNum = msg->mListNum;
  wrapperMyKeyInfosItemInfos = &msg->mItemInfos;
  wrapperCount = msg->mListNum;
  SetActive(wrapperUIPanel, true);
  SetActive(mNoData, false);
  if (widgets::UIRecycleList* w = wrapper.Get()) w->Resize(msg->mListNum);
}

void FriendAddRecordWnd::FillRow(engine::GameObject& row, int index) {
  const auto* records = wrapperMyKeyInfosItemInfos;
  // Both upper bounds count, as the vector may be longer than the update's row count. With 8
  // entries and a count of 5, index 5 is stale and its row is left untouched.
  if (!records || index < 0 || index >= wrapperMyKeyInfosRewardNum ||
      static_cast<std::size_t>(index) >= records->size())
    return;
  auto* item = row.GetComponent<ZR_FriendAddRecordWndScrollViewItemData>();
  if (!item) return;
  const FriendAddRecordWndUpdateMsg::ItemInfo& r = (*records)[static_cast<std::size_t>(index)];
  item->Set(r.UserID, r.HeadIcon, r.Name, r.Content, r.Time);
}
