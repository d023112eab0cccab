/*
 * Runs a two-tab window of exchange rows that fetches nothing itself. Clicks leave through Send as
 * commands in one reused message, and results come back in an ExchangeRecordWndUpdateMsg that
 * OnRefresh reads. A sheet update selects a tab and blanks the list. An item update for sheet 1 or
 * 2 is taken only while that tab is still selected; its rows are copied to mItemInfos and the
 * recycling list is resized, which gets its rows filled through FillRow. OnInit must have found
 * the widgets before any of this can show.
 */
#include "shop/ExchangeRecordWnd.h"

#include <algorithm>

#include "foundation/GLOBAL.h"
#include "windows/EGameMsg.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "player/LanguageChooseWnd.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ExchangeRecordWnd);

// These helpers do nothing on a missing object, so a layout that lacks one child loses that
// element and the rest still works.
void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) { SetActive(go.Get(), active); }

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

}  // namespace

ExchangeRecordWndUpdateMsg::ExchangeRecordWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- ZR_ExchangeRecordScrollViewItemData ---

void ZR_ExchangeRecordScrollViewItemData::Find() {
  // Set before the lookups, so a row that lacks a child is not searched again on later calls of
  // SetData; that reference stays empty and is skipped.
  mFound = true;
  engine::GameObject& go = GetGameObject();
  auto label = [&go](const char* name) {
    engine::GameObject* c = GLOBAL::findChildObj(name, &go, true);
    return c ? c->GetComponent<widgets::UILabel>() : nullptr;
  };
  mName.Reset(label("Name"));
  mTime.Reset(label("Time"));
  mStatu.Reset(label("Statu"));
  mOrder.Reset(label("Order"));
  engine::GameObject* bg = GLOBAL::findChildObj("Background", &go, true);
  mBackground.Reset(bg ? bg->GetComponent<widgets::UISprite>() : nullptr);
}

void ZR_ExchangeRecordScrollViewItemData::SetData(const std::string& order, const std::string& time,
                                                  const std::string& name, const std::string& statu, int index,
                                                  int sheet) {
  if (!mFound) Find();
  if (widgets::UILabel* label = mOrder.Get()) {
    // On sheet 1 the controller puts a phone number or a fixed text here, not a nickname, so it is
    // written directly and the label is set to ORDER_DEPTH.
    if (sheet == 1) {
      label->SetText(order);
      label->SetDepth(ExchangeRecordWnd::ORDER_DEPTH);
    } else {
      // Another player's name: shown as written, its language tag picking the font.
      LanguageChooseWndController::SetNickName(order, label, false);
    }
  }
  SetText(mTime, time);
  SetText(mName, name);
  SetText(mStatu, statu);
  // The remainder alternates two backgrounds: indexes 0, 1 and 2 give recordinfobg1, recordinfobg2
  // and recordinfobg1. It follows the index, not the row object, so the stripes stay right when
  // the list reuses a row.
  if (widgets::UISprite* bg = mBackground.Get())
    bg->SetSpriteName(engine::StringFormat::Format("recordinfobg{0}", index % 2 + 1));
}

// --- SheetItem ---

void ExchangeRecordWnd::SheetItem::Init(ExchangeRecordWnd& owner, engine::GameObject* go, int sheet) {
  mObj.Reset(go);
  engine::GameObject* normal = go ? owner.Child("Normal", go, false) : nullptr;
  mNormal.Reset(normal);
  mSelected.Reset(go ? owner.Child("Selected", go, false) : nullptr);
  // The click sits on Normal, the face that SetSelected hides for the selected sheet. The handler
  // holds owner by reference, so the button is kept in the owner's mButtons and dropped with it in
  // OnDestroy.
  owner.mButtons.push_back(
      owner.SetupClickButton([&owner, sheet](engine::GameObject&) { owner.Send(BUTTON_SHEET, sheet); }, normal, true));
}

void ExchangeRecordWnd::SheetItem::Drop() {
  mObj.Reset();
  mNormal.Reset();
  mSelected.Reset();
}

void ExchangeRecordWnd::SheetItem::SetSelected(bool selected) {
  SetActive(mSelected, selected);
  SetActive(mNormal, !selected);
}

// True only when Selected is on and Normal is off or missing. Without a Selected object the sheet
// never counts as selected, and OnRefresh then drops its rows.
bool ExchangeRecordWnd::SheetItem::IsSelected() const {
  engine::GameObject* selected = mSelected.Get();
  engine::GameObject* normal = mNormal.Get();
  return selected && selected->GetActiveSelf() && !(normal && normal->GetActiveSelf());
}

// --- TipsPanel ---

void ExchangeRecordWnd::TipsPanel::OnInit() {
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  mCloseButton = SetupClickButton(
      [this](engine::GameObject&) {
        SoundManager::Instance().PlayWndSound_Close1();
        Hide();
      },
      ani ? Child("CloseBtn", ani) : nullptr, true);
}

// --- ExchangeRecordWnd ---

ExchangeRecordWnd::ExchangeRecordWnd() : Window("ExchangeRecordWnd", EWindowId::ExchangeRecordWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(TIPS_PANEL_ID, &mTipsPanel);
}

void ExchangeRecordWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE); },
                                      ani ? Child("CloseBtn", ani) : nullptr, true));
  mSheet1.Init(*this, ani ? Child("Sheet1Btn", ani) : nullptr, 1);
  mSheet2.Init(*this, ani ? Child("Sheet2Btn", ani) : nullptr, 2);
  mMenu.Reset(ani ? Child("Menu", ani) : nullptr);
  mMenu2.Reset(ani ? Child("Menu2", ani) : nullptr);

  engine::GameObject* super = ani ? Child("SupperScrollView", ani) : nullptr;
  engine::GameObject* scroll = super ? Child("ScrollView", super, false) : nullptr;
  mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  mScrollPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* wrapper = scroll ? Child("Wrapper", scroll) : nullptr;
  mWrapper.Reset(wrapper ? wrapper->GetComponent<widgets::UIRecycleList>() : nullptr);
  engine::GameObject* item = super ? Child("Item", super, false) : nullptr;
  mItem.Reset(item);
  // Added to the template before list->Init, so that rows cloned from it already carry the
  // component; FillRow adds it to a row that still lacks one.
  if (item && !item->GetComponent<ZR_ExchangeRecordScrollViewItemData>())
    item->AddComponent<ZR_ExchangeRecordScrollViewItemData>();
  if (widgets::UIRecycleList* list = mWrapper.Get(); list && item) {
    item->SetActive(false);
    list->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    list->mOnClickRow = nullptr;
    list->Init(*item, LIST_INITIAL_SIZE, 0);
  }

  engine::GameObject* upper = ani ? Child("UpperPanel", ani) : nullptr;
  mUpperPanel.Reset(upper ? upper->GetComponent<widgets::UIPanel>() : nullptr);
  mNothing.Reset(upper ? Child("Nothing", upper) : nullptr);
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickTips(); },
                                      upper ? Child("TipsBtn", upper) : nullptr, true));
  if (engine::GameObject* tips = Child("TipsPanel")) {
    mTipsPanel.Init(tips);
    mTipsPanelPanel.Reset(tips->GetComponent<widgets::UIPanel>());
  }
}

void ExchangeRecordWnd::OnDestroy() {
  // The callback captures this, so it is taken off while mWrapper still leads to the list; once
  // mWrapper is reset the list can no longer be reached from here.
  if (widgets::UIRecycleList* list = mWrapper.Get()) list->mOnFillRow = nullptr;
  mTipsPanel.Destroy();
  mButtons.clear();
  mSheet1.Drop();
  mSheet2.Drop();
  mNothing.Reset();
  mMenu.Reset();
  mMenu2.Reset();
  mScrollView.Reset();
  mScrollPanel.Reset();
  mItemInfos.clear();
  mWrapper.Reset();
  mItem.Reset();
  mRootPanel.Reset();
  mUpperPanel.Reset();
  mTipsPanelPanel.Reset();
}

// Leaves the window blank with neither tab selected, so rows for sheet 1 or 2 are refused until an
// update with updateSheet picks a tab.
void ExchangeRecordWnd::OnShow() {
  SetActive(mMenu, false);
  SetActive(mMenu2, false);
  // A step of 100 per depth leaves room for the window's own layers: at depth 3 the root gets 300,
  // the list 301, the upper panel 302 and the tips 303, on top of the others.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mRootPanel.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->SetSortingOrder(d + 1);
  if (widgets::UIPanel* p = mUpperPanel.Get()) p->SetSortingOrder(d + 2);
  if (widgets::UIPanel* p = mTipsPanelPanel.Get()) p->SetSortingOrder(d + 3);
  mTipsPanel.Hide();
  mSheet1.SetSelected(false);
  mSheet2.SetSelected(false);
  SetListShown(false);
  SetActive(mNothing, false);
}

void ExchangeRecordWnd::SetListShown(bool shown) {
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->GetGameObject().SetActive(shown);
}

// One message may carry both parts. The sheet part has to run first: the item part tests the tab
// it has just set, and shows the list it has just hidden.
void ExchangeRecordWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const ExchangeRecordWndUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateSheet) {
    mSheet1.SetSelected(msg->mSheetType == 1);
    mSheet2.SetSelected(msg->mSheetType == 2);
    SetListShown(false);
    SetActive(mNothing, false);
  }
  if (!msg->updateItems) return;
  // An answer for a sheet the player has left.
  if ((msg->mSheet == 1 && !mSheet1.IsSelected()) || (msg->mSheet == 2 && !mSheet2.IsSelected())) return;
  SetActive(mMenu, msg->mSheet != 2);
  SetActive(mMenu2, msg->mSheet == 2);
  // Kept for FillRow, which runs later and must know whether Order holds a nickname.
  mItemSheet = msg->mSheet;
  // The sender reuses its entries, so the vector can be longer than the result: mItemNum 3 with 8
  // entries shows 3 rows. Taking the smaller number also keeps the copy below inside the vector.
  const int count = std::min<int>(msg->mItemNum, static_cast<int>(msg->mItemInfos.size()));
  if (count < 1) {
    SetListShown(false);
    SetActive(mNothing, true);
    return;
  }
  // A spring still running from the last scroll could move the view after the reset, so it is
  // stopped before position and clip offset go back to the start.
  if (widgets::UIScrollView* view = mScrollView.Get()) view->DisableSpring();
  if (widgets::UIPanel* p = mScrollPanel.Get()) {
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
  // Must come before Resize, because FillRow reads mItemInfos and leaves a row untouched when its
  // index lies outside it.
  mItemInfos.assign(msg->mItemInfos.begin(), msg->mItemInfos.begin() + count);
  SetListShown(true);
  SetActive(mNothing, false);
  if (widgets::UIRecycleList* list = mWrapper.Get()) list->Resize(count);
}

void ExchangeRecordWnd::FillRow(engine::GameObject& row, int index) {
  if (index < 0 || index >= static_cast<int>(mItemInfos.size())) return;
  ZR_ExchangeRecordScrollViewItemData* data = row.GetComponent<ZR_ExchangeRecordScrollViewItemData>();
  if (!data) data = &row.AddComponent<ZR_ExchangeRecordScrollViewItemData>();
  const ExchangeRecordWndUpdateMsg::ScrollItemInfo& info = mItemInfos[index];
  data->SetData(info.Order, info.Time, info.Name, info.Statu, index, mItemSheet);
}

// The same mNotifyMsg serves every command, so arg1 is rewritten and arg3 cleared on each call to
// keep values of an earlier command from going along.
void ExchangeRecordWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  mNotifyMsg.arg3.reset();
  SendMessage(&mNotifyMsg);
}

void ExchangeRecordWnd::OnClickTips() {
  SoundManager::Instance().PlayWndSound_Open2();
  mTipsPanel.Show();
}
