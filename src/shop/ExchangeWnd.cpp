/*
 * Shows the goods of two sheets in a two-row grid, above a three-page strip of exchange records
 * that can be dragged. User commands leave in the shared mNotifyMsg, and results return in an
 * ExchangeWndUpdateMsg whose flags tell OnRefresh which parts to apply. Goods cells are cloned
 * from the first one when needed and reused afterwards. The strip is a state machine held in
 * mRecordMoveStatu: a drag or a page press starts a move and OnUpdate advances it. OnUpdate also
 * asks for new records once their time has run out.
 */
#include "shop/ExchangeWnd.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "foundation/GLOBAL.h"
#include "windows/EGameMsg.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "player/LanguageChooseWnd.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "shop/ExchangeRecordWndController.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIPointer.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ExchangeWnd);
constexpr const char* VIP_TAG = "VIP{0} ရရန္";

// One clock for the record refresh and the strip's glides; the stored start and end times are only
// comparable with values from here.
double Now() { return engine::Time::realtimeSinceStartup(); }

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) { SetActive(go.Get(), active); }
template <class T>
void SetActive(const engine::Ref<T>& widget, bool active) {
  if (T* w = widget.Get()) w->GetGameObject().SetActive(active);
}

void SetText(const engine::Ref<widgets::UILabel>& label, std::string text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(std::move(text));
}

// The width a label prints at, in whole units.
int PrintedWidth(const widgets::UILabel& label) {
  return static_cast<int>(std::lround(label.GetPrintedWidth()));
}

}  // namespace

ExchangeWndUpdateMsg::ExchangeWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// Clears the flags alone. The sheet, goods and record values stay in the message, and OnRefresh
// passes over them while their flag is off.
void ExchangeWndUpdateMsg::Reset() {
  updateSheet = false;
  updateMyCost = false;
  updateItems = false;
  updateRedPoint = false;
  updateShowExchangeCountNotEnoughtPanel = false;
  updateRecordInfo = false;
}

// --- SheetItem ---

void ExchangeWnd::SheetItem::Init(ExchangeWnd& owner, engine::GameObject* go, int index) {
  mIndex = index;
  mObj.Reset(go);
  engine::GameObject* normal = go ? owner.Child("Normal", go, false) : nullptr;
  engine::GameObject* selected = go ? owner.Child("Selected", go, false) : nullptr;
  mNormal.Reset(normal);
  mSelected.Reset(selected);
  mNormalRedPoint.Reset(normal ? owner.Child("RedPoint", normal) : nullptr);
  mSelectedRedPoint.Reset(selected ? owner.Child("RedPoint", selected) : nullptr);
  // The click sits on Normal, which is hidden while the tab is selected. index is captured by
  // value and becomes a SheetType in OnClickSheet.
  owner.mButtons.push_back(owner.SetupClickButton(
      [&owner, index](engine::GameObject&) { owner.OnClickSheet(index); }, normal, true));
}

void ExchangeWnd::SheetItem::Drop() {
  mObj.Reset();
  mNormal.Reset();
  mSelected.Reset();
  mNormalRedPoint.Reset();
  mSelectedRedPoint.Reset();
}

void ExchangeWnd::SheetItem::SetSelected(bool selected) {
  SetActive(mSelected, selected);
  SetActive(mNormal, !selected);
}

// Sets the mark on both faces, so it is still right when the tab is selected or left later.
void ExchangeWnd::SheetItem::SetRedPoint(bool show) {
  SetActive(mNormalRedPoint, show);
  SetActive(mSelectedRedPoint, show);
}

// --- ScrollItem ---

void ExchangeWnd::ScrollItem::Init(engine::GameObject* go) {
  mObj.Reset(go);
  if (!go) return;
  auto label = [go](const char* name) {
    engine::GameObject* c = GLOBAL::findChildObj(name, go, true);
    return c ? c->GetComponent<widgets::UILabel>() : nullptr;
  };
  // Takes a parent that may be null, because the price icon is looked up under Price, which the
  // layout may lack.
  auto sprite = [](engine::GameObject* parent, const char* name) {
    engine::GameObject* c = parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
    return c ? c->GetComponent<widgets::UISprite>() : nullptr;
  };
  mExchangeBtn.Reset(GLOBAL::findChildObj("ExchangeBtn", go, true));
  engine::GameObject* tips = GLOBAL::findChildObj("TipsIcon", go, true);
  mTipsIcon.Reset(tips);
  engine::GameObject* tipsValue = tips ? GLOBAL::findChildObj("Value", tips, true) : nullptr;
  mTipsValue.Reset(tipsValue ? tipsValue->GetComponent<widgets::UILabel>() : nullptr);
  mName.Reset(label("Name"));
  mLessTips.Reset(label("LessTips"));
  engine::GameObject* price = GLOBAL::findChildObj("Price", go, true);
  mPrice.Reset(price ? price->GetComponent<widgets::UILabel>() : nullptr);
  mPriceIcon.Reset(sprite(price, "Icon"));
  mDisable.Reset(GLOBAL::findChildObj("Disable", go, true));
  mNumZeroTips.Reset(GLOBAL::findChildObj("NumZeroTips", go, true));
  mInGameIcon.Reset(sprite(go, "InGameIcon"));
  mEntityIcon.Reset(sprite(go, "EntityIcon"));
  engine::GameObject* realCost = GLOBAL::findChildObj("RealCostIcon", go, true);
  mRealCostIcon.Reset(realCost ? realCost->GetComponent<widgets::UISprite>() : nullptr);
  // Num1 to Num7 lie under RealCostIcon and go to mNums[0] to mNums[6]; ShowRewardPicture shows
  // one of them at a time.
  for (std::size_t i = 0; i < mNums.size(); ++i) {
    engine::GameObject* num =
        realCost ? GLOBAL::findChildObj(engine::StringFormat::Format("Num{0}", i + 1), realCost, true)
                 : nullptr;
    mNums[i].Reset(num ? num->GetComponent<widgets::UILabel>() : nullptr);
  }
}

void ExchangeWnd::ScrollItem::Refresh(const ExchangeScrollItemInfo& info) {
  // The exchange button's handler reads mID at click time, so this assignment is what points a
  // reused cell at its new goods.
  mID = info.ID;
  SetActive(mTipsIcon, info.LimitVIPLevel >= 1);
  if (info.LimitVIPLevel >= 1) SetText(mTipsValue, engine::StringFormat::Format(VIP_TAG, info.LimitVIPLevel));
  SetText(mName, info.Name);
  SetText(mLessTips, info.LessNumTips);
  if (widgets::UILabel* price = mPrice.Get()) {
    price->GetGameObject().SetActive(!info.Price.empty());
    if (!info.Price.empty()) {
      price->SetText(info.Price);
      if (widgets::UISprite* icon = mPriceIcon.Get()) icon->SetSpriteName(info.PriceIcon);
      engine::Vector3 p = price->GetGameObject().GetLocalPosition();
      // Centres the price and its icon as one group, so a text 20 units wider starts 10 units
      // further left. The text must be set before this line, since the width is measured from it.
      p.x = static_cast<float>(PRICE_CENTRE_X - (PrintedWidth(*price) + PRICE_ICON_WIDTH) / 2);
      price->GetGameObject().SetLocalPosition(p);
    }
  }
  SetActive(mDisable, info.Disable);
  SetActive(mNumZeroTips, info.Disable);
  ShowRewardPicture(mInGameIcon, mRealCostIcon, mEntityIcon, mNums, info.RewardUseType, info.IconType,
                    info.RewardNum);
}

void ExchangeWnd::ShowRewardPicture(const engine::Ref<widgets::UISprite>& inGameIcon,
                                    const engine::Ref<widgets::UISprite>& realCostIcon,
                                    const engine::Ref<widgets::UISprite>& entityIcon,
                                    const std::array<engine::Ref<widgets::UILabel>, 7>& realCostNums,
                                    int rewardUseType, int iconType, std::int64_t rewardNum) {
  // The three pictures exclude each other: use type 1, 2 or 3 shows its own and hides the other
  // two, and any other value hides all three. Hiding matters because a reused cell may still show
  // the picture of its former goods.
  SetActive(inGameIcon, rewardUseType == 1);
  SetActive(realCostIcon, rewardUseType == 2);
  SetActive(entityIcon, rewardUseType == 3);
  switch (rewardUseType) {
    case 1:
      if (widgets::UISprite* s = inGameIcon.Get())
        s->SetSpriteName(engine::StringFormat::Format("ingameicon_{0}", iconType));
      break;
    case 2: {
      if (widgets::UISprite* s = realCostIcon.Get())
        s->SetSpriteName(engine::StringFormat::Format("costicon_{0}", iconType));
      // All amount labels are hidden first; otherwise a cell that changes from icon type 2 to 5
      // would show Num2 and Num5 together.
      for (const auto& num : realCostNums) SetActive(num, false);
      // Icon types 1 to 6 map to indexes 0 to 5, and everything else, such as 0 or 9, falls to
      // index 6, the label Num7. The index therefore always stays inside the array of 7.
      const std::size_t index = iconType >= 1 && iconType <= 6 ? static_cast<std::size_t>(iconType - 1) : 6;
      SetText(realCostNums[index], GLOBAL::NumToShowString(rewardNum) + "Ks");
      SetActive(realCostNums[index], true);
      break;
    }
    case 3:
      if (widgets::UISprite* s = entityIcon.Get())
        s->SetSpriteName(engine::StringFormat::Format("entity_{0}", iconType));
      break;
    default:
      break;
  }
}

// --- RecordInfoItem ---

void ExchangeWnd::RecordInfoItem::Init(engine::GameObject* go) {
  mObj.Reset(go);
  if (!go) return;
  auto label = [go](const char* name) {
    engine::GameObject* c = GLOBAL::findChildObj(name, go, true);
    return c ? c->GetComponent<widgets::UILabel>() : nullptr;
  };
  mNickName.Reset(label("NickName"));
  mNickNameMore.Reset(label("NickNameMore"));
  mShopName.Reset(label("ShopName"));
  mShopNameMore.Reset(label("ShopNameMore"));
  mExchangeWord.Reset(GLOBAL::findChildObj("ExchangeWord", go, true));
}

void ExchangeWnd::RecordInfoItem::Set(const std::string& nickName, const std::string& shopName) {
  SetActive(mObj, true);
  // An empty nickname means an empty place: the texts and the word between them are cleared, while
  // the item object itself stays active. OnShow and ApplyRecords use this to blank places without
  // a record.
  if (nickName.empty()) {
    SetText(mNickName, "");
    SetText(mNickNameMore, "");
    SetText(mShopName, "");
    SetText(mShopNameMore, "");
    SetActive(mExchangeWord, false);
    return;
  }
  // A name too wide for its place is cut and followed by "......".
  auto fit = [](widgets::UILabel* label, widgets::UILabel* more, int width, int shortWidth) {
    if (!label || !more) return;
    // The "more" label does two jobs. The caller first writes the full name into it to be
    // measured, and it then ends up holding either the dots or nothing. The name label gets a
    // width in both cases, because an earlier long name may have left it shortened.
    if (PrintedWidth(*more) > width) {
      label->SetWidth(shortWidth);
      more->SetText(MORE_TEXT);
    } else {
      label->SetWidth(width);
      more->SetText("");
    }
  };
  // Both labels get the nickname the same way, so that the width measured on the second matches
  // the text shown in the first.
  LanguageChooseWndController::SetNickName(nickName, mNickName.Get(), false);
  LanguageChooseWndController::SetNickName(nickName, mNickNameMore.Get(), false);
  fit(mNickName.Get(), mNickNameMore.Get(), NICKNAME_WIDTH, NICKNAME_SHORT_WIDTH);
  SetText(mShopName, shopName);
  SetText(mShopNameMore, shopName);
  fit(mShopName.Get(), mShopNameMore.Get(), SHOPNAME_WIDTH, SHOPNAME_SHORT_WIDTH);
  SetActive(mExchangeWord, true);
}

// --- ExchangeCountNotEngouhtPanel ---

void ExchangeWnd::ExchangeCountNotEngouhtPanel::OnInit() {
  engine::GameObject* ani = Child("AniMove");
  // OK only sends the command and leaves the panel open here; Cancel below hides it without
  // telling the controller.
  mOkButton =
      SetupClickButton([this](engine::GameObject&) { mOwner.Send(BUTTON_EXCHANGECOUNTNOTENGOUHTPANEL_OK); },
                       ani ? Child("BtnOk", ani) : nullptr, true);
  mCancelButton =
      SetupClickButton([this](engine::GameObject&) { Hide(); }, ani ? Child("Cancel", ani) : nullptr, true);
}

void ExchangeWnd::ExchangeCountNotEngouhtPanel::OnDestroy() {
  mOkButton.reset();
  mCancelButton.reset();
}

// --- ExchangeWnd ---

ExchangeWnd::ExchangeWnd()
    : Window("ExchangeWnd", EWindowId::ExchangeWnd), mExchangeCountNotEngouhtPanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(EXCHANGECOUNTNOTENGOUHT_PANEL_ID, &mExchangeCountNotEngouhtPanel);
}

void ExchangeWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  // Makes a click handler for a plain command. cmd is copied into the inner lambda, which lives on
  // long after this call has returned.
  auto button = [this](int cmd) { return [this, cmd](engine::GameObject&) { Send(cmd); }; };
  mButtons.push_back(SetupClickButton(button(BUTTON_CLOSE), Child("CloseBtn", ani), true));
  mButtons.push_back(SetupClickButton(button(BUTTON_FREEGET), Child("FreeGetBtn", ani), true));
  mButtons.push_back(SetupClickButton(button(BUTTON_RECORD), Child("RecordBtn", ani), true));
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickRule(); }, Child("RuleBtn", ani), true));
  mSheetCost.Init(*this, Child("Sheet1Btn", ani), 0);
  mSheetGold.Init(*this, Child("Sheet2Btn", ani), 1);

  engine::GameObject* myCost = Child("MyCost", ani);
  mMyCost.Reset(myCost ? Control<widgets::UILabel>("Label", myCost) : nullptr);
  engine::GameObject* count = Child("ExchangeCount", ani);
  engine::GameObject* countObj = count ? Child("Obj", count) : nullptr;
  mMyExchangeCount.Reset(countObj ? Control<widgets::UILabel>("Count", countObj) : nullptr);

  engine::GameObject* goods = Child("GoodsPanel", ani);
  mGoodsPanel.Reset(goods ? goods->GetComponent<widgets::UIPanel>() : nullptr);
  mGoodsScrollView.Reset(goods ? goods->GetComponent<widgets::UIScrollView>() : nullptr);
  engine::GameObject* grid = goods ? Child("Grid", goods) : nullptr;
  mGoodsGrid.Reset(grid);
  mScrollItems.clear();
  // The layout's first cell is both the template and the first goods place. If it is missing,
  // mScrollItems stays empty and ApplyItems returns at once.
  if (engine::GameObject* first = grid ? Child("Item", grid, false) : nullptr) {
    mScrollItems.push_back(std::make_unique<ScrollItem>());
    mScrollItems.back()->Init(first);
    // The handler keeps this raw pointer. It stays valid when the vector grows, because the vector
    // moves the unique_ptr and not the ScrollItem it owns.
    ScrollItem* item = mScrollItems.back().get();
    item->mButton =
        SetupClickButton([this, item](engine::GameObject&) { Send(BUTTON_ITEM_EXCHANGE, item->mID); },
                         item->mExchangeBtn.Get(), true);
  }

  engine::GameObject* info = Child("InfoPanel", ani);
  mInfoPanel.Reset(info ? info->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* drop = info ? Child("DropObj", info) : nullptr;
  mDropObj.Reset(drop);
  // The strip's clicks and drags come through DropObj, while MoveObj is the part that moves.
  if (drop) {
    widgets::UIEventListener& listener = widgets::UIEventListener::Get(*drop);
    listener.mOnClick = [this](engine::GameObject&) { OnClickRecordStrip(); };
    listener.mOnDragStart = [this](engine::GameObject&) { OnRecordDragStart(); };
    listener.mOnDrag = [this](engine::GameObject&, engine::Vector2) { OnRecordDrag(); };
    listener.mOnDragEnd = [this](engine::GameObject&) { OnRecordDragEnd(); };
  }
  engine::GameObject* move = info ? Child("MoveObj", info) : nullptr;
  mMoveObj.Reset(move);
  // Pages lie one after the other in mRecordItems: the first item of the second page has index
  // RECORD_PAGE_ITEMS. ApplyRecords can so fill them with a single running index.
  for (int page = 0; page < 3; ++page) {
    engine::GameObject* pageObj =
        move ? Child(engine::StringFormat::Format("Page{0}", page + 1), move, false) : nullptr;
    for (int i = 0; i < RECORD_PAGE_ITEMS; ++i)
      mRecordItems[page * RECORD_PAGE_ITEMS + i].Init(
          pageObj ? Child(engine::StringFormat::Format("Item{0}", i + 1), pageObj, false) : nullptr);
    engine::GameObject* btn =
        info ? Child(engine::StringFormat::Format("Num{0}Btn", page + 1), info) : nullptr;
    if (btn)
      widgets::UIEventListener::Get(*btn).mOnPress = [this, page](engine::GameObject&, bool pressed) {
        // Reacts to the press and ignores the release, so one tap starts one move. page counts
        // from 0 here and from 1 in OnRecordPagePress.
        if (pressed) OnRecordPagePress(page + 1);
      };
    engine::GameObject* dot = info ? Child(engine::StringFormat::Format("Num{0}", page + 1), info) : nullptr;
    mRecordNums[page].Reset(dot ? dot->GetComponent<widgets::UISprite>() : nullptr);
  }
  mBlueFish.Reset(Control<engine::Armature>("BlueFishWithPearls", ani));
  if (engine::GameObject* panel = Child("ExchangeCountNotEngouhtPanel", ani))
    mExchangeCountNotEngouhtPanel.Init(panel);
}

// Drops the buttons and references taken in OnInit. Clearing mScrollItems also releases the cells'
// own exchange buttons, which are not in mButtons.
void ExchangeWnd::OnDestroy() {
  mExchangeCountNotEngouhtPanel.Destroy();
  mButtons.clear();
  mSheetCost.Drop();
  mSheetGold.Drop();
  mRootPanel.Reset();
  mMyCost.Reset();
  mMyExchangeCount.Reset();
  mGoodsPanel.Reset();
  mGoodsScrollView.Reset();
  mGoodsGrid.Reset();
  mScrollItems.clear();
  mInfoPanel.Reset();
  mBlueFish.Reset();
  mMoveObj.Reset();
  mDropObj.Reset();
  for (auto& item : mRecordItems) item = RecordInfoItem();
  for (auto& dot : mRecordNums) dot.Reset();
}

void ExchangeWnd::OnShow() {
  // Blanks the places left from the last showing, and the next line stops the refresh timer; it
  // runs again when ApplyRecords receives records.
  for (auto& item : mRecordItems) item.Set("", "");
  mRecordGetStatu = 0;
  // Gives each depth a step of 100 for its layers: at depth 2 the root gets 200, the goods 201,
  // the record strip 202, the fish 203 and the message panel 204.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mRootPanel.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mGoodsPanel.Get()) p->SetSortingOrder(d + 1);
  if (widgets::UIPanel* p = mInfoPanel.Get()) p->SetSortingOrder(d + 2);
  if (engine::Armature* a = mBlueFish.Get()) a->SetSortingOrder(d + 3);
  if (engine::GameObject* panel = mExchangeCountNotEngouhtPanel.panelNode())
    if (widgets::UIPanel* p = panel->GetComponent<widgets::UIPanel>()) p->SetSortingOrder(d + 4);
  mSheetCost.SetSelected(false);
  mSheetGold.SetSelected(false);
  SetActive(mGoodsGrid, false);
  mExchangeCountNotEngouhtPanel.Hide();
  // The position, the move state and the dots describe one thing and are reset together: the strip
  // at +RECORD_PAGE_X, no move running, page 1 marked.
  SetRecordStripX(RECORD_PAGE_X);
  mRecordMoveStatu = 0;
  SetRecordNum(1);
}

void ExchangeWnd::OnUpdate() {
  if (mRecordGetStatu == 1 && Now() >= mRecordGetStatuEndTime) {
    // Cleared before Send, so one deadline gives one request, and a new deadline set while the
    // command is handled is not wiped out afterwards.
    mRecordGetStatu = 0;
    Send(BUTTON_RECORDGET);
  }
  RunRecordMove();
}

void ExchangeWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const ExchangeWndUpdateMsg*>(refreshMsg());
  if (!msg) return;
  // Runs before the goods are applied, because ApplySheet hides the grid; in a message with both
  // flags the goods part then decides whether it is shown.
  if (msg->updateSheet) ApplySheet(msg->mSheetType);
  if (msg->updateMyCost) {
    SetText(mMyCost, msg->mMyCost);
    SetText(mMyExchangeCount, GLOBAL::NumToShowString(msg->mMyExchagneCount));
  }
  if (msg->updateItems) ApplyItems(*msg);
  if (msg->updateRedPoint) mSheetCost.SetRedPoint(msg->mSheetCostRedPoint);
  if (msg->updateShowExchangeCountNotEnoughtPanel) mExchangeCountNotEngouhtPanel.Show();
  if (msg->updateRecordInfo) ApplyRecords(*msg);
}

// Clears arg3, which OnClickSheet leaves set in the same mNotifyMsg.
void ExchangeWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  mNotifyMsg.arg3.reset();
  SendMessage(&mNotifyMsg);
}

// Needs its own sending code because the sheet travels as a SheetType in arg3, which Send would
// clear.
void ExchangeWnd::OnClickSheet(int index) {
  mNotifyMsg.cmd = BUTTON_SHEET;
  mNotifyMsg.arg1 = 0;
  mNotifyMsg.arg3 = index == 0 ? SheetType::Cost : SheetType::Gold;
  SendMessage(&mNotifyMsg);
}

void ExchangeWnd::OnClickRule() { GroundInfoTipsWndController::Instance().ShowWnd(RULE_TIPS_TYPE, nullptr); }

void ExchangeWnd::OnClickRecordStrip() { ExchangeRecordWndController::Instance().ShowWnd(2, nullptr); }

void ExchangeWnd::ApplySheet(SheetType sheet) {
  mSheetCost.SetSelected(sheet == SheetType::Cost);
  mSheetGold.SetSelected(sheet == SheetType::Gold);
  // Hidden until ApplyItems brings goods, so those of the other sheet do not appear under the new
  // tab.
  SetActive(mGoodsGrid, false);
}

// Returns the cell at index and clones the first one until there are enough: with 1 cell, index 3
// adds 3. The caller must make sure that the first cell and its object exist, as ApplyItems does.
ExchangeWnd::ScrollItem& ExchangeWnd::CellAt(std::size_t index) {
  while (mScrollItems.size() <= index) {
    engine::GameObject* first = mScrollItems.front()->mObj.Get();
    engine::GameObject& copy = engine::Instantiate(*first, first->GetParent());
    // The scale is taken over from the first cell, so that the copy matches it in size whatever
    // the cloning under the parent leaves set.
    copy.SetLocalScale(first->GetLocalScale());
    mScrollItems.push_back(std::make_unique<ScrollItem>());
    ScrollItem* item = mScrollItems.back().get();
    item->Init(&copy);
    item->mButton =
        SetupClickButton([this, item](engine::GameObject&) { Send(BUTTON_ITEM_EXCHANGE, item->mID); },
                         item->mExchangeBtn.Get(), true);
  }
  return *mScrollItems[index];
}

void ExchangeWnd::ApplyItems(const ExchangeWndUpdateMsg& msg) {
  if (mScrollItems.empty() || !mScrollItems.front()->mObj.Get()) return;
  // Cell 0 is put back exactly here by the loop, so reading the origin from it gives the same
  // place on every refresh.
  const engine::Vector3 origin = mScrollItems.front()->mObj.Get()->GetLocalPosition();
  // Limited by both the stated number and the vector, and a negative number counts as 0, which the
  // cast to an unsigned type would otherwise turn into a huge count.
  const std::size_t count =
      static_cast<std::size_t>(std::max(0, std::min<int>(msg.mItemNum, msg.mItemInfos.size())));
  for (std::size_t i = 0; i < count; ++i) {
    ScrollItem& item = CellAt(i);
    engine::GameObject* go = item.mObj.Get();
    if (!go) continue;
    engine::Vector3 p = origin;
    // Fills downwards in columns of two: index 0 is top left, 1 lies below it, 2 starts the next
    // column, and 5 lands in the third column, lower row.
    p.x = origin.x + static_cast<float>(i / 2) * CELL_STEP_X;
    p.y = origin.y - static_cast<float>(i % 2) * CELL_STEP_Y;
    go->SetLocalPosition(p);
    go->SetActive(true);
    item.Refresh(msg.mItemInfos[i]);
  }
  // Cells beyond the count are kept for reuse and only hidden. After 8 goods, a sheet with 3 hides
  // cells 3 to 7.
  for (std::size_t i = count; i < mScrollItems.size(); ++i) SetActive(mScrollItems[i]->mObj, false);
  if (msg.mPosReset) {
    if (widgets::UIScrollView* view = mGoodsScrollView.Get()) {
      // The spring is stopped first so that it cannot pull the view away again. Position and clip
      // offset then return to 0 together, since the clipping would otherwise not match the place
      // of the content.
      view->DisableSpring();
      view->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
      if (widgets::UIPanel* panel = mGoodsPanel.Get()) panel->SetClipOffset(engine::Vector2{0, 0});
      view->SetDragEnabled(static_cast<int>(count) > DRAGGABLE_ABOVE_ROWS);
    }
  }
  SetActive(mGoodsGrid, count > 0);
}

void ExchangeWnd::ApplyRecords(const ExchangeWndUpdateMsg& msg) {
  // The smaller of the stated number and the vector's size, so no record is read past the end.
  // Places from count on are blanked, and a count of 0 blanks the whole strip.
  const int count = std::min<int>(msg.mRecordInfoNum, msg.mRecordInfos.size());
  for (int i = 0; i < RECORD_ITEM_COUNT; ++i) {
    if (i < count)
      mRecordItems[i].Set(msg.mRecordInfos[i].nickName, msg.mRecordInfos[i].shopName);
    else
      mRecordItems[i].Set("", "");
  }
  // Starts the wait for the next request, which OnUpdate sends after RECORD_REFRESH_SECONDS.
  // Without new records nothing restarts it.
  mRecordGetStatu = 1;
  mRecordGetStatuEndTime = Now() + RECORD_REFRESH_SECONDS;
}

// --- the ticker's paging ---

float ExchangeWnd::RecordStripX() const {
  engine::GameObject* move = mMoveObj.Get();
  return move ? move->GetLocalPosition().x : 0;
}

void ExchangeWnd::SetRecordStripX(float x) {
  if (engine::GameObject* move = mMoveObj.Get()) {
    engine::Vector3 p = move->GetLocalPosition();
    p.x = x;
    move->SetLocalPosition(p);
  }
}

// Begins a state and notes when and where it started. 0 is rest, 1 follows the pointer, and 2 to 7
// are glides that index kGlides in RunRecordMove. The strip rests at +RECORD_PAGE_X for page 1, at
// 0 for page 2 and at -RECORD_PAGE_X for page 3.
void ExchangeWnd::StartRecordMove(int statu) {
  mRecordMoveStatu = statu;
  mRecordMoveStartTime = Now();
  mRecordMoveStartX = RecordStripX();
}

void ExchangeWnd::SetRecordNum(int page) {
  for (int i = 0; i < 3; ++i) {
    widgets::UISprite* dot = mRecordNums[i].Get();
    if (!dot) continue;
    // page counts from 1 and the dots from 0, so page 2 marks mRecordNums[1] with full size and
    // opacity while the others are smaller and fainter.
    const bool current = i + 1 == page;
    dot->SetAlpha(current ? 1.0f : 0.6f);
    const float s = current ? 1.0f : 0.85f;
    dot->GetGameObject().SetLocalScale(engine::Vector3{s, s, s});
  }
}

void ExchangeWnd::OnRecordDragStart() {
  // A drag that begins during a glide is ignored, as taking it over would lose the glide's target
  // and leave the strip between pages.
  if (mRecordMoveStatu != 0) return;
  StartRecordMove(1);
  mRecordMoveStartPointerX = widgets::UIPointer::GetPosition().x;
}

// Places the strip by the whole distance since the drag began, not by steps. Calls from both the
// drag event and OnUpdate in one frame therefore do not move it twice. Returns true once the
// pointer is a full page width away in either direction.
bool ExchangeWnd::FollowPointer() {
  const float moved = widgets::UIPointer::GetPosition().x - mRecordMoveStartPointerX;
  SetRecordStripX(mRecordMoveStartX + moved);
  return std::fabs(moved) >= RECORD_PAGE_X;
}

void ExchangeWnd::OnRecordDrag() {
  // After a full page width the drag ends by itself. The state is then no longer 1, so further
  // drag events and the final release do nothing.
  if (mRecordMoveStatu == 1 && FollowPointer()) RecordDragEndChoice();
}

void ExchangeWnd::OnRecordDragEnd() {
  if (mRecordMoveStatu != 1) return;
  // Takes in the last pointer position before the choice, which depends on where the strip stands;
  // the result is not needed, as the drag ends either way.
  FollowPointer();
  RecordDragEndChoice();
}

// Picks the glide that brings the strip to rest. Past either end it returns to page 1 or 3.
// Otherwise the side of the pointer relative to its start decides: dragged left from page 1 by a
// quarter page, the strip stands at 0.75 of RECORD_PAGE_X, so state 4 takes it on to 0, page 2. A
// short drag is enough to turn the page.
void ExchangeWnd::RecordDragEndChoice() {
  const float x = RecordStripX();
  const bool left = widgets::UIPointer::GetPosition().x < mRecordMoveStartPointerX;
  if (x >= RECORD_PAGE_X)
    StartRecordMove(2);
  else if (x <= -RECORD_PAGE_X)
    StartRecordMove(3);
  else if (left)
    StartRecordMove(x >= 0 ? 4 : 5);
  else
    StartRecordMove(x <= 0 ? 6 : 7);
}

void ExchangeWnd::OnRecordPagePress(int page) {
  // Presses are ignored while a drag or glide runs, so the start position noted by StartRecordMove
  // is that of a resting strip.
  if (mRecordMoveStatu != 0) return;
  if (page == 1)
    StartRecordMove(7);
  else if (page == 2)
    StartRecordMove(RecordStripX() > 0 ? 4 : 6);
  else
    StartRecordMove(5);
}

void ExchangeWnd::RunRecordMove() {
  if (mRecordMoveStatu == 0) return;
  if (mRecordMoveStatu == 1) {
    // Follows the pointer on updates too, so the strip keeps up between drag events.
    if (FollowPointer()) RecordDragEndChoice();
    return;
  }
  const float t = static_cast<float>(Now() - mRecordMoveStartTime);
  struct Glide {
    float direction;  // -1 left, +1 right
    float target;
    int page;
  };
  // Indexed by mRecordMoveStatu. Entries 0 and 1 only fill the places, since both states have
  // returned above. The signs and targets must agree with the choices in RecordDragEndChoice and
  // OnRecordPagePress.
  static constexpr Glide kGlides[8] = {{0, 0, 0},
                                       {0, 0, 0},
                                       {-1, RECORD_PAGE_X, 1},
                                       {1, -RECORD_PAGE_X, 3},
                                       {-1, 0, 2},
                                       {-1, -RECORD_PAGE_X, 3},
                                       {1, 0, 2},
                                       {1, RECORD_PAGE_X, 1}};
  const Glide& g = kGlides[mRecordMoveStatu];
  // Computed from the start position and the elapsed time, so the speed does not depend on the
  // frame rate. Going from page 1 to page 2 takes RECORD_PAGE_X / RECORD_SPEED seconds.
  const float x = mRecordMoveStartX + g.direction * RECORD_SPEED * t;
  // The comparison follows the direction, so a long frame that jumps past the target still counts
  // as arrived, and so does a glide that starts on its target.
  const bool arrived = g.direction < 0 ? x <= g.target : x >= g.target;
  if (!arrived) {
    SetRecordStripX(x);
    return;
  }
  // Sets the exact target, because x may have run past it and the rest positions are compared with
  // RECORD_PAGE_X and 0 later. The dots change only now, on arrival.
  SetRecordStripX(g.target);
  mRecordMoveStatu = 0;
  SetRecordNum(g.page);
}
