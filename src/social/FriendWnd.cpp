/*
 * Draws a friend window with two tabbed pages, each a recycled list, and sends button presses on
 * as commands. OnInit wires the layout and gives each list a fill function; OnRefresh then reads
 * the flags of the update message and redraws what they name. The row data is not copied:
 * DrawSheet1 and DrawSheet2 keep pointers to the vectors inside the message, and the fill
 * functions read through them when the list asks for a row. That message must therefore outlive
 * its use by the rows, and OnDestroy drops the pointers.
 */
#include "social/FriendWnd.h"

#include <string>

#include "foundation/GLOBAL.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EWindowId.h"
#include "engine/StringFormat.h"
#include "player/LanguageChooseWnd.h"
#include "social/AllChatWndRowParts.h"
#include "social/FriendChatManager.h"
#include "social/ZR_FriendWndSheet1ScrollViewItemData.h"

namespace {

using chatrows::Find;
using chatrows::SetActive;
using Msg = FriendWndUpdateMsg;

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetLabel(engine::GameObject* parent, const std::string& name, const std::string& text) {
  if (auto* label = Find<widgets::UILabel>(parent, name)) label->SetText(text);
}

}  // namespace

void FriendWnd::SheetItem::Init(engine::GameObject* go, int sheetIndex) {
  mGo = go;
  mSheetIndex = sheetIndex;
  mNormal = Find(go, "Normal");
  mSelected = Find(go, "Selected");
  mNormalRedPoint = Find(mNormal.Get(), "RedPoint");
}

// Shows exactly one of the two faces. OnInit binds a click only to the normal one, so pressing the
// selected tab sends no command.
void FriendWnd::SheetItem::Set(bool selected) {
  SetActive(mSelected, selected);
  SetActive(mNormal, !selected);
}

void FriendWnd::SheetItem::SetRedPoint(bool isShow) { SetActive(mNormalRedPoint, isShow); }

FriendWnd::FriendWnd() : Window(LAYOUT_NAME, EWindowId::FriendWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::FriendWnd);
  // Both row component types are registered before OnInit sets up the lists, whose fill functions
  // ask each row for them.
  ZR_FriendWndSheet1ScrollViewItemData::RegisterKind();
  ZR_FriendWndSheet2ScrollViewItemData::RegisterKind();
}

void FriendWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  // Written on every send because the message is reused; otherwise the sheet number of an earlier
  // press would go out with the next command.
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void FriendWnd::BindList(ListView& list, engine::GameObject* page,
                         std::function<void(engine::GameObject&, int)> fill) {
  engine::GameObject* scroll = Find(page, "ScrollView");
  list.wrapperUIScrollView = scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr;
  list.wrapperUIPanel = scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr;
  list.wrapper = Find<widgets::UIRecycleList>(scroll, "Wrapper");
  list.mItem = Find(page, "Item");
  list.mNoData = Find(page, "NoRankData");
  widgets::UIRecycleList* w = list.wrapper.Get();
  engine::GameObject* item = list.mItem.Get();
  if (w && item) {
    // The handlers are in place before Init, so a row made there can already be filled. The empty
    // click handler gives a press on the row itself no effect.
    w->mOnFillRow = std::move(fill);
    w->mOnClickRow = [](engine::GameObject&, int) {};
    w->Init(*item, LIST_INITIAL_ROWS, 0);
  }
  SetActive(item, false);
}

void FriendWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = Find(root, "AniMove");
  auto bind = [this](engine::GameObject* go, std::function<void()> onClick) {
    if (go) SetupClickButton([onClick = std::move(onClick)](engine::GameObject&) { onClick(); }, go, true);
  };
  bind(Find(ani, "CloseBtn"), [this] { Send(BUTTON_CLOSE); });
  mSheet1Item.Init(Find(ani, "Sheet1"), 1);
  mSheet2Item.Init(Find(ani, "Sheet2"), 2);
  bind(mSheet1Item.mNormal.Get(), [this] {
    SetDelType(false);
    Send(BUTTON_MAIN_SHEET, 1);
  });
  bind(mSheet2Item.mNormal.Get(), [this] { Send(BUTTON_MAIN_SHEET, 2); });
  for (SheetItem* s : {&mSheet1Item, &mSheet2Item}) {
    const std::string caption = Text(s == &mSheet1Item ? 9501 : 9502);
    SetLabel(s->mNormal.Get(), "Label", caption);
    SetLabel(s->mSelected.Get(), "Label", caption);
  }

  engine::GameObject* page1 = Find(root, "Sheet1_SupperScrollView");
  mSheet1Info = page1;
  engine::GameObject* myGameID = Find(page1, "MyGameID");
  mMyGameIDValue = Find<widgets::UILabel>(myGameID, "Value");
  SetLabel(myGameID, "Word", Text(9503));
  engine::GameObject* myInfo = Find(page1, "MyInfo");
  mMyHeadIcon = Find<widgets::UISprite>(myInfo, "HeadIcon");
  mMyNickName = Find<widgets::UILabel>(myInfo, "Name");
  mMyGoldNum = Find<widgets::UILabel>(Find(myInfo, "GoldItem"), "ShuZi");
  mMyVIPLvIcon = Find<widgets::UISprite>(myInfo, "VIPLv");
  mAddBtn = Find(page1, "AddBtn");
  mDelBtn = Find(page1, "DelBtn");
  mCancelDelBtn = Find(page1, "CancelDelBtn");
  bind(mAddBtn.Get(), [this] { Send(BUTTON_ADD); });
  // Delete mode is local to the window: this button and the cancel button only switch the rows and
  // send nothing to the controller.
  bind(mDelBtn.Get(), [this] { SetDelType(true); });
  bind(mCancelDelBtn.Get(), [this] { SetDelType(false); });
  SetLabel(mAddBtn.Get(), "Word", Text(9504));
  SetLabel(mDelBtn.Get(), "Word", Text(9505));
  SetLabel(mCancelDelBtn.Get(), "Word", Text(9506));
  mSheet1InfoNumTis = Find<widgets::UILabel>(page1, "Tips");
  // The row template's caption first: the list's rows are copies of it.
  SetLabel(Find(Find(page1, "Item"), "DelBtn"), "Word", Text(9507));
  BindList(mSheet1List, page1, [this](engine::GameObject& row, int index) { FillSheet1Row(row, index); });
  SetLabel(mSheet1List.mNoData.Get(), "Label", Text(9509));

  engine::GameObject* page2 = Find(root, "Sheet2_SupperScrollView");
  mSheet2Info = page2;
  mRecordBtn = Find(page2, "RecordBtn");
  bind(mRecordBtn.Get(), [this] { Send(BUTTON_RECORD); });
  BindList(mSheet2List, page2, [this](engine::GameObject& row, int index) { FillSheet2Row(row, index); });
  SetLabel(mSheet2List.mNoData.Get(), "Label", Text(9511));
  SetLabel(page2, "Tips", Text(9512));

  mResetDepth1 = root ? root->GetComponent<widgets::UIPanel>() : nullptr;
  mResetDepth2 = mSheet1List.wrapperUIPanel;
  mResetDepth3 = mSheet2List.wrapperUIPanel;
}

void FriendWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  wrapperMyKeyInfosItemInfos_Sheet1 = nullptr;
  wrapperMyKeyInfosItemInfos_Sheet2 = nullptr;
}

void FriendWnd::OnShow() {
  SetDelType(false);
  mSheet1Item.Set(false);
  mSheet2Item.Set(false);
  SetActive(mSheet1Info, false);
  SetActive(mSheet2Info, false);
  // With depth 3 the root panel gets 300 and the list panels 301 and 302, so the lists sort above
  // their own window, while a window at depth 4 starts at 400.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(base + 2);
}

// Swaps the delete and cancel buttons, then refills the rows, because each row gets the mode as a
// value in FillSheet1Row and would otherwise keep the old one.
void FriendWnd::SetDelType(bool delType) {
  mDelType_Sheet1 = delType;
  SetActive(mDelBtn, !delType);
  SetActive(mCancelDelBtn, delType);
  if (widgets::UIRecycleList* w = mSheet1List.wrapper.Get()) w->RefreshAll();
}

void FriendWnd::DrawList(ListView& list, int count) {
  // An empty list shows the no-data node in place of the panel and returns without a Resize, so
  // the recycled list keeps its former row count while hidden.
  if (count < 1) {
    SetActive(list.wrapperUIPanel, false);
    SetActive(list.mNoData, true);
    return;
  }
  // The spring is stopped first so that it cannot move the panel again after the reset. Position
  // and clip offset are zeroed as a pair, since the two together decide which part of the list is
  // seen.
  if (widgets::UIScrollView* v = list.wrapperUIScrollView.Get()) v->DisableSpring();
  if (widgets::UIPanel* p = list.wrapperUIPanel.Get()) {
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
  SetActive(list.wrapperUIPanel, true);
  SetActive(list.mNoData, false);
  if (widgets::UIRecycleList* w = list.wrapper.Get()) w->Resize(count);
}

void FriendWnd::DrawSheet1(Msg& msg) {
  wrapperMyKeyInfosRewardNum_Sheet1 = msg.mListNum;
  // The pointer must be set before DrawList, whose Resize can lead to FillSheet1Row; with the old
  // pointer the rows would show old data.
  wrapperMyKeyInfosItemInfos_Sheet1 = &msg.mSheet1ItemInfos;
  DrawList(mSheet1List, msg.mListNum);
  DrawCount(msg.mListNum);
}

void FriendWnd::DrawSheet2(Msg& msg) {
  wrapperMyKeyInfosRewardNum_Sheet2 = msg.mListNum;
  wrapperMyKeyInfosItemInfos_Sheet2 = &msg.mSheet2ItemInfos;
  DrawList(mSheet2List, msg.mListNum);
}

void FriendWnd::DrawCount(int count) {
  if (widgets::UILabel* l = mSheet1InfoNumTis.Get())
    l->SetText(engine::StringFormat::Format(Text(TEXT_COUNT), {count, MAX_FRIENDS}));
}

void FriendWnd::OnRefresh() {
  auto* msg = dynamic_cast<Msg*>(refreshMsg());
  if (!msg || !isShow()) return;
  if (msg->updateWnd) {
    if (msg->mSheet == 1) {
      mSheet1Item.Set(true);
      mSheet2Item.Set(false);
      if (widgets::UILabel* l = mMyGameIDValue.Get()) l->SetText(msg->mMyGameID);
      chatrows::SetSprite(mMyHeadIcon, msg->mMyHeadIcon);
      LanguageChooseWndController::SetNickName(msg->mMyNickName, mMyNickName.Get(), false);
      if (widgets::UILabel* l = mMyGoldNum.Get()) l->SetText(msg->mMyGoldNum);
      chatrows::SetSprite(mMyVIPLvIcon, msg->mMyVIPLvIcon);
      SetDelType(false);
      DrawSheet1(*msg);
      SetActive(mSheet1Info, true);
    } else if (msg->mSheet == 2) {
      mSheet1Item.Set(false);
      mSheet2Item.Set(true);
      DrawSheet2(*msg);
      SetActive(mSheet1Info, false);
    } else {
      // Any other sheet number leaves both tabs unselected and both pages hidden.
      mSheet1Item.Set(false);
      mSheet2Item.Set(false);
      SetActive(mSheet1Info, false);
    }
    SetActive(mSheet2Info, msg->mSheet == 2);
  }
  if (msg->updateSheet1ListData) DrawSheet1(*msg);
  if (msg->updateSheet2ListData) DrawSheet2(*msg);
  if (msg->updateSheet1RedPoint) mSheet1Item.SetRedPoint(msg->mSheet1RedPoint);
  if (msg->updateSheet2RedPoint) mSheet2Item.SetRedPoint(msg->mSheet2RedPoint);
  // Writes the marks into the message's own entries through the kept pointer, so a draw of sheet 1
  // must have come before. Stored marks off, off, on against current marks off, on, on change one
  // entry and cause a single RefreshAll; equal marks cause none.
  if (msg->updateSheet1ListRedPoint && wrapperMyKeyInfosItemInfos_Sheet1) {
    bool changed = false;
    for (auto& info : *wrapperMyKeyInfosItemInfos_Sheet1) {
      const bool mark = FriendChatManager::Instance().IsFriendChatNewRedPoint(info.UserID);
      if (mark != info.IsRedPoint) {
        info.IsRedPoint = mark;
        changed = true;
      }
    }
    if (changed)
      if (widgets::UIRecycleList* w = mSheet1List.wrapper.Get()) w->RefreshAll();
  }
}

void FriendWnd::FillSheet1Row(engine::GameObject& row, int index) {
  const auto* infos = wrapperMyKeyInfosItemInfos_Sheet1;
  // The list can ask for an index that the current data no longer covers, since DrawList does not
  // resize for an empty one. With five entries, 0 to 4 are filled and 5 leaves the row as it is.
  if (!infos || index < 0 || static_cast<std::size_t>(index) >= infos->size()) return;
  auto* item = row.GetComponent<ZR_FriendWndSheet1ScrollViewItemData>();
  if (!item) return;
  const Msg::Sheet1ItemInfo& r = (*infos)[static_cast<std::size_t>(index)];
  item->Set(r.UserID, r.HeadIcon, r.Name, r.GoldNum, mDelType_Sheet1, r.IsRedPoint, r.VIPLvIcon, r.IsOnline);
}

void FriendWnd::FillSheet2Row(engine::GameObject& row, int index) {
  const auto* infos = wrapperMyKeyInfosItemInfos_Sheet2;
  // A null pointer means that no sheet 2 data has been drawn yet or that OnDestroy has run; the
  // row is then left alone.
  if (!infos || index < 0 || static_cast<std::size_t>(index) >= infos->size()) return;
  auto* item = row.GetComponent<ZR_FriendWndSheet2ScrollViewItemData>();
  if (!item) return;
  const Msg::Sheet2ItemInfo& r = (*infos)[static_cast<std::size_t>(index)];
  item->Set(r.RecordID, r.UserID, r.HeadIcon, r.Name);
}
