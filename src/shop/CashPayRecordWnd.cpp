/*
 * Turns one update message into a list of read-only order rows. OnInit finds the widgets and
 * registers the row filler, OnShow puts the window back to its covered, empty look, and OnRefresh
 * copies the rows out of the message, chooses between the list and the empty notice and lifts the
 * cover. The list then asks FillRow for rows by index, and FillRow reads the copy, so the sender
 * may rebuild its message meanwhile. A missing child object leaves its reference empty, and the
 * steps that need it are skipped.
 */
#include "shop/CashPayRecordWnd.h"

#include <algorithm>

#include "foundation/GLOBAL.h"
#include "windows/EGameMsg.h"
#include "engine/GameObject.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::CashPayRecordWnd);

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

}  // namespace

CashPayRecordWndUpdateMsg::CashPayRecordWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- ZR_CashPayRecordWndScrollViewItem ---

void ZR_CashPayRecordWndScrollViewItem::Find() {
  engine::GameObject& go = GetGameObject();
  auto child = [&go](const char* name) { return GLOBAL::findChildObj(name, &go, true); };
  auto label = [&child](const char* name) {
    engine::GameObject* c = child(name);
    return c ? c->GetComponent<widgets::UILabel>() : nullptr;
  };
  engine::GameObject* bg = child("Background");
  Background.Reset(bg ? bg->GetComponent<widgets::UISprite>() : nullptr);
  Order.Reset(label("Order"));
  Name.Reset(label("Name"));
  PayType.Reset(label("PayType"));
  Price.Reset(label("Price"));
  Time.Reset(label("Time"));
  Statu1.Reset(child("Statu1"));
  Statu2.Reset(child("Statu2"));
}

void ZR_CashPayRecordWndScrollViewItem::SetData(const CashPayRecordWndUpdateMsg::OrderInfo& info) {
  // Background doubles as the mark that the children were found: a row without that sprite
  // searches again on each fill.
  if (!Background.Get()) Find();
  // The stripe follows the record's index, not the row object, so it stays right when a row is
  // reused: records 0 and 2 get BottomBox1, 1 and 3 get BottomBox2.
  if (widgets::UISprite* bg = Background.Get())
    bg->SetSpriteName(info.mIndex % 2 == 0 ? "BottomBox1" : "BottomBox2");
  SetText(Order, info.mOrder);
  SetText(Name, info.mName);
  SetText(PayType, info.mPayType);
  SetText(Price, info.mPrice);
  SetText(Time, info.mTime);
  // Status 2: the order is paid.
  SetActive(Statu1, info.mStatu == 2);
  // Exactly one of the two marks shows; any status other than 2, also the default 0, shows Statu2.
  SetActive(Statu2, info.mStatu != 2);
}

// --- CashPayRecordWnd ---

CashPayRecordWnd::CashPayRecordWnd() : Window("CashPayRecordWnd", EWindowId::CashPayRecordWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void CashPayRecordWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniMove", nullptr, false);
  mCloseButton = SetupClickButton(
      [this](engine::GameObject&) {
        // The window does not hide itself here. It sends BUTTON_CLOSE, and the controller answers
        // its caller and hides it.
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      ani ? Child("CloseBtn", ani) : nullptr, true);
  mCover.Reset(root ? Child("Cover", root, false) : nullptr);
  engine::GameObject* super = ani ? Child("SupperScrollView", ani) : nullptr;
  mNoRecordData.Reset(super ? Child("NoRecordData", super) : nullptr);
  engine::GameObject* scroll = super ? Child("ScrollView", super, false) : nullptr;
  mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  mScrollPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* wrapper = scroll ? Child("Wrapper", scroll) : nullptr;
  mWrapper.Reset(wrapper ? wrapper->GetComponent<widgets::UIRecycleList>() : nullptr);
  engine::GameObject* item = super ? Child("Item", super, false) : nullptr;
  mItem.Reset(item);
  // The component is put on the template before Init receives it, so that copies can carry it;
  // FillRow adds one to a row that still lacks it.
  if (item && !item->GetComponent<ZR_CashPayRecordWndScrollViewItem>())
    item->AddComponent<ZR_CashPayRecordWndScrollViewItem>();
  if (item) item->SetActive(false);
  if (widgets::UIRecycleList* list = mWrapper.Get(); list && item) {
    list->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    list->mOnClickRow = nullptr;
    list->Init(*item, LIST_INITIAL_SIZE, 0);
  }
}

void CashPayRecordWnd::OnDestroy() {
  // The filler captures this window, so it is taken off the list before the data it reads is
  // cleared.
  if (widgets::UIRecycleList* list = mWrapper.Get()) list->mOnFillRow = nullptr;
  mCloseButton.reset();
  mCover.Reset();
  mNoRecordData.Reset();
  mScrollView.Reset();
  mScrollPanel.Reset();
  mWrapper.Reset();
  mItem.Reset();
  mOrderInfos.clear();
  mOrderInfosCount = 0;
  mRootPanel.Reset();
}

void CashPayRecordWnd::OnShow() {
  SetActive(mCover, true);
  SetActive(mNoRecordData, false);
  SetListShown(false);
  // Each depth step spans 100 sorting orders, and the scroll panel sits one above the root panel:
  // depth 3 gives 300 and 301.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mRootPanel.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->SetSortingOrder(d + 1);
}

void CashPayRecordWnd::SetListShown(bool shown) {
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->GetGameObject().SetActive(shown);
}

void CashPayRecordWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const CashPayRecordWndUpdateMsg*>(refreshMsg());
  // A message of another type, or one with update unset, changes nothing, and the cover stays as
  // it was.
  if (!msg || !msg->update) return;
  // The message's vector can be longer than its valid part, and the count must not run past its
  // end: a count of 3 with 10 entries takes 3, a count of 12 with 10 entries takes 10.
  const int count = std::min<int>(msg->mOrderInfosCount, static_cast<int>(msg->mOrderInfos.size()));
  if (count > 0) {
    // The list goes back to its start. The spring is stopped first, as it could go on moving the
    // panel, and position and clip offset are reset together so that the visible area matches the
    // rows.
    if (widgets::UIScrollView* view = mScrollView.Get()) view->DisableSpring();
    if (widgets::UIPanel* p = mScrollPanel.Get()) {
      p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
      p->SetClipOffset(engine::Vector2{0, 0});
    }
    // The copy is made before Resize, because rows the list asks for from then on are read from
    // it.
    mOrderInfos.assign(msg->mOrderInfos.begin(), msg->mOrderInfos.begin() + count);
    mOrderInfosCount = count;
    SetListShown(true);
    SetActive(mNoRecordData, false);
    if (widgets::UIRecycleList* list = mWrapper.Get()) list->Resize(count);
  } else {
    mOrderInfos.clear();
    mOrderInfosCount = 0;
    SetListShown(false);
    SetActive(mNoRecordData, true);
  }
  // The cover is lifted for an empty result too, so a failed load ends at the notice and not under
  // the cover.
  SetActive(mCover, false);
}

void CashPayRecordWnd::FillRow(engine::GameObject& row, int index) {
  // A row asked for while no data is held, or past the last record, is left as it is.
  if (index < 0 || index >= static_cast<int>(mOrderInfos.size())) return;
  ZR_CashPayRecordWndScrollViewItem* data = row.GetComponent<ZR_CashPayRecordWndScrollViewItem>();
  if (!data) data = &row.AddComponent<ZR_CashPayRecordWndScrollViewItem>();
  data->SetData(mOrderInfos[index]);
}
