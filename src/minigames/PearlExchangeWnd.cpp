/*
 * Builds and runs two sheets of exchange offers, one sheet shown at a time. On init each sheet
 * filters the table into rows, clones the layout's first row for them and wires their buttons.
 * mCurIndex changes as soon as a move is decided, and OnUpdate then slides the strip after it;
 * until mMoveStatu is back at rest, further steps, new drags, count changes and exchanges are
 * ignored. An exchange leaves the window as a message with the row's ID and the chosen count, and
 * an update message snaps the strip into place and rewrites the header from the player's stock.
 */
#include "minigames/PearlExchangeWnd.h"

#include <algorithm>
#include <string>

#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIPointer.h"
#include "windows/PanelPath.h"

using panelpath::SetActive;
using panelpath::SetText;
using panelpath::Under;

namespace {

template <class T>
T* CompOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

float Now() { return static_cast<float>(engine::Time::time()); }

std::string Num(std::int64_t n) { return engine::StringFormat::Format("{0}", {n}); }

void SetIcon(widgets::UISprite* sprite, int itemType) {
  if (sprite) sprite->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
}

void SetIcon(const engine::Ref<widgets::UISprite>& sprite, int itemType) { SetIcon(sprite.Get(), itemType); }

}  // namespace

// --- a row ---

void PearlExchangeWnd::SheetInfoPanel::ExchangeItem::Init(SheetInfoPanel& sheet, engine::GameObject* go,
                                                          const ZR_PearlExchangeConfig& config, int index) {
  mGo.Reset(go);
  // The row keeps its own copy of the config, so it does not depend on the table's storage later
  // on.
  mExchangeConfig = config;
  mIndex = index;
  mExchangeNum = 1;
  // The hint icons show what a row costs on sheet 1 and what it gives on sheet 2.
  mHintItemType = sheet.mHintShowsReward ? config.RewardItemType : config.ConsumeItemType;
  engine::GameObject* item1 = Under(go, "Item1");
  engine::GameObject* item2 = Under(go, "Item2");
  SetIcon(Under<widgets::UISprite>(item1, "Icon"), config.ConsumeItemType);
  panelpath::SetLabel(Under<widgets::UILabel>(item1, "Num"),
                      engine::StringFormat::Format("X{0}", {config.ConsumeItemNum}));
  SetIcon(Under<widgets::UISprite>(item2, "Icon"), config.RewardItemType);
  panelpath::SetLabel(Under<widgets::UILabel>(item2, "Num"),
                      engine::StringFormat::Format("X{0}", {config.RewardItemNum}));
  mMiniItemLeftObj.Reset(Under(go, "MiniItemLeft"));
  mMiniItemLeftIcon.Reset(Under<widgets::UISprite>(mMiniItemLeftObj.Get(), "Icon"));
  mMiniItemRightObj.Reset(Under(go, "MiniItemRight"));
  mMiniItemRightIcon.Reset(Under<widgets::UISprite>(mMiniItemRightObj.Get(), "Icon"));
  engine::GameObject* chooser = Under(go, "ExchangeNum");
  mExchangeNumLabel.Reset(Under<widgets::UILabel>(chooser, "ShuZi"));
  mNumSubBtn.Reset(Under(chooser, "SubBtn"));
  mNumAddBtn.Reset(Under(chooser, "AddBtn"));
  mNumMaxBtn.Reset(Under(chooser, "MaxBtn"));
  mExchangeBtn.Reset(Under(go, "ExchangeBtn"));
  engine::GameObject* reward = Under(go, "Reward");
  mRewardIcon.Reset(Under<widgets::UISprite>(reward, "Icon"));
  mRewardNumLabel.Reset(Under<widgets::UILabel>(reward, "ShuZi"));
  SetIcon(mRewardIcon, config.RewardItemType);
  Refresh();
}

// Lets go of the references only; the game objects themselves are not destroyed here.
void PearlExchangeWnd::SheetInfoPanel::ExchangeItem::Destroy() {
  for (auto* g :
       {&mGo, &mMiniItemLeftObj, &mMiniItemRightObj, &mNumSubBtn, &mNumAddBtn, &mNumMaxBtn, &mExchangeBtn})
    g->Reset();
  mMiniItemLeftIcon.Reset();
  mMiniItemRightIcon.Reset();
  mRewardIcon.Reset();
  mExchangeNumLabel.Reset();
  mRewardNumLabel.Reset();
}

void PearlExchangeWnd::SheetInfoPanel::ExchangeItem::Refresh() {
  const std::int64_t stock = PlayerDataGLOBAL::ItemNum(mExchangeConfig.ConsumeItemType);
  // A count of 1 stands even when the stock cannot pay for it: with 3 in stock and a cost of 5 the
  // row still shows 5.
  if (stock < mExchangeConfig.ConsumeItemNum * mExchangeNum) mExchangeNum = 1;
  RefreshTotals();
}

// The chooser's label shows the items to be paid, not the count itself: at 20 consumed and 3
// rewarded per exchange, a count of 4 writes 80 and 12.
void PearlExchangeWnd::SheetInfoPanel::ExchangeItem::RefreshTotals() {
  SetText(mExchangeNumLabel, Num(mExchangeConfig.ConsumeItemNum * mExchangeNum));
  SetText(mRewardNumLabel, Num(mExchangeConfig.RewardItemNum * mExchangeNum));
}

// Each row off the centre shows the icon on its side nearest the visible row. With row 1 visible,
// row 0 shows its right icon, row 2 its left one, and row 1 neither.
void PearlExchangeWnd::SheetInfoPanel::ExchangeItem::ShowMiniItem(int curIndex) {
  const bool right = mIndex > curIndex;
  const bool left = mIndex < curIndex;
  SetActive(mMiniItemLeftObj, right);
  SetActive(mMiniItemRightObj, left);
  SetIcon(mMiniItemLeftIcon, mHintItemType);
  SetIcon(mMiniItemRightIcon, mHintItemType);
}

void PearlExchangeWnd::SheetInfoPanel::ExchangeItem::NumAdd() {
  // Raises the count first and takes the step back if the stock falls short. With 25 in stock and
  // a cost of 10, 1 becomes 2 (20 needed), but 3 would need 30, so the count stays 2.
  mExchangeNum = std::min(mExchangeNum + 1, MAX_EXCHANGE_NUM);
  const std::int64_t stock = PlayerDataGLOBAL::ItemNum(mExchangeConfig.ConsumeItemType);
  if (stock < mExchangeConfig.ConsumeItemNum * mExchangeNum) mExchangeNum = std::max(mExchangeNum - 1, 1);
  RefreshTotals();
}

void PearlExchangeWnd::SheetInfoPanel::ExchangeItem::NumSub() {
  if (mExchangeNum < 2) return;
  --mExchangeNum;
  RefreshTotals();
}

void PearlExchangeWnd::SheetInfoPanel::ExchangeItem::NumMax() {
  const std::int64_t consume = mExchangeConfig.ConsumeItemNum;
  // A row that costs nothing is not divided by: any stock covers the most.
  const std::int64_t most =
      consume == 0 ? MAX_EXCHANGE_NUM : PlayerDataGLOBAL::ItemNum(mExchangeConfig.ConsumeItemType) / consume;
  // Clamped while still 64 bits wide, so a huge stock cannot overflow the int. At a cost of 10, a
  // stock of 57 gives 5, 7 gives 0 and is raised to 1, and 2000 gives 200 and is cut to 99.
  mExchangeNum = static_cast<int>(std::clamp<std::int64_t>(most, 1, MAX_EXCHANGE_NUM));
  RefreshTotals();
}

// --- a sheet ---

bool PearlExchangeWnd::SheetInfoPanel::Holds(int id) const {
  return mSheetIndex == 1 ? id >= SHEET1_FIRST_ID : id < SHEET1_FIRST_ID;
}

void PearlExchangeWnd::SheetInfoPanel::ListenDrags(engine::GameObject* go) {
  if (!go) return;
  widgets::UIEventListener& l = widgets::UIEventListener::Get(*go);
  l.mOnDragStart = [this](engine::GameObject&) { OnDragStart(); };
  l.mOnDragEnd = [this](engine::GameObject&) { OnDragEnd(); };
  // The handlers hold a raw pointer to this sheet, so every object that got them is remembered for
  // OnDestroy to unhook.
  mListened.emplace_back(go);
}

void PearlExchangeWnd::SheetInfoPanel::OnInit() {
  engine::GameObject* root = panelNode();
  engine::GameObject* header = Under(root, mHeaderName);
  mMyWarheadIcon.Reset(Under<widgets::UISprite>(header, "Icon"));
  mMyWarheadNum.Reset(Under<widgets::UILabel>(header, "Num"));
  mOptionMoveObj.Reset(panelpath::Obj(root, "OptionPanel/MoveObj"));
  mExchangeItems.clear();
  engine::GameObject* first = Under(mOptionMoveObj.Get(), "Item");
  const std::vector<ZR_PearlExchangeConfig>* rows = ZR_PearlExchangeConfigManager::Instance().GetAllItem();
  std::vector<const ZR_PearlExchangeConfig*> kept;
  if (rows)
    for (const ZR_PearlExchangeConfig& row : *rows)
      if (Holds(row.ID)) kept.push_back(&row);
  // Without the template no row can be built; RowCount() stays 0 and the strip cannot step.
  if (!first) return;
  // A sheet without rows shows no row: the template is not a row of its own.
  first->SetActive(!kept.empty());
  if (kept.empty()) return;
  // Every copy is made from the untouched first row, before any row is wired: a copy takes its
  // original's event handlers along.
  std::vector<engine::GameObject*> objects{first};
  // Starts at 1 because the template itself serves as row 0; objects[n] and kept[n] stay paired by
  // index.
  for (std::size_t n = 1; n < kept.size(); ++n) {
    engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
    copy.SetLocalScale(first->GetLocalScale());
    copy.SetLocalPosition(first->GetLocalPosition());
    objects.push_back(&copy);
  }
  for (std::size_t n = 0; n < kept.size(); ++n) {
    engine::GameObject* go = objects[n];
    const engine::Vector3 at = go->GetLocalPosition();
    // Rows stand at x = 0, 644, 1288 and so on, so a strip at -644 * mCurIndex brings the visible
    // row to 0.
    go->SetLocalPosition({ROW_PITCH * static_cast<float>(n), at.y, at.z});
    auto item = std::make_unique<ExchangeItem>();
    item->Init(*this, go, *kept[n], static_cast<int>(n));
    // The raw pointer stays valid when the unique_ptr moves into mExchangeItems, since the row
    // itself does not move.
    ExchangeItem* row = item.get();
    // Wraps a count operation so that a click during a drag or slide does nothing. The exchange
    // button needs no wrapper, as OnClickExchange makes the same check.
    auto guarded = [this, row](void (ExchangeItem::*op)()) {
      return [this, row, op](engine::GameObject&) {
        if (!IsMoving()) (row->*op)();
      };
    };
    mButtons.push_back(SetupClickButton(guarded(&ExchangeItem::NumAdd), row->mNumAddBtn.Get(), true));
    mButtons.push_back(SetupClickButton(guarded(&ExchangeItem::NumSub), row->mNumSubBtn.Get(), true));
    mButtons.push_back(SetupClickButton(guarded(&ExchangeItem::NumMax), row->mNumMaxBtn.Get(), true));
    mButtons.push_back(SetupClickButton([this, row](engine::GameObject&) { OnClickExchange(*row); },
                                        row->mExchangeBtn.Get(), true));
    // The buttons get the drag handlers as well as the row, so a drag that begins on a button
    // moves the strip too.
    for (engine::GameObject* target :
         {go, row->mNumAddBtn.Get(), row->mNumSubBtn.Get(), row->mNumMaxBtn.Get(), row->mExchangeBtn.Get()})
      ListenDrags(target);
    mExchangeItems.push_back(std::move(item));
  }
}

void PearlExchangeWnd::SheetInfoPanel::OnDestroy() {
  for (engine::Ref<engine::GameObject>& ref : mListened)
    if (engine::GameObject* go = ref.Get()) {
      widgets::UIEventListener& l = widgets::UIEventListener::Get(*go);
      l.mOnDragStart = nullptr;
      l.mOnDragEnd = nullptr;
    }
  mListened.clear();
  // The buttons go before the rows, because their handlers hold raw pointers to them.
  mButtons.clear();
  for (auto& item : mExchangeItems) item->Destroy();
  mExchangeItems.clear();
  mOptionMoveObj.Reset();
  mMyWarheadIcon.Reset();
  mMyWarheadNum.Reset();
  mMoveStatu = MOVE_REST;
}

void PearlExchangeWnd::SheetInfoPanel::SetStripX(float x) {
  if (engine::GameObject* strip = mOptionMoveObj.Get()) {
    const engine::Vector3 at = strip->GetLocalPosition();
    strip->SetLocalPosition({x, at.y, at.z});
  }
}

void PearlExchangeWnd::SheetInfoPanel::OnShow() {
  mCurIndex = 0;
  mMoveStatu = MOVE_REST;
  SetStripX(0);
  Refresh();
}

// Header and hints follow mCurIndex; the rows' counts and totals are left as they are. A sheet
// without rows finds no match and leaves its header untouched.
void PearlExchangeWnd::SheetInfoPanel::Refresh() {
  for (const auto& item : mExchangeItems) {
    if (item->mIndex != mCurIndex) continue;
    SetIcon(mMyWarheadIcon, item->mExchangeConfig.ConsumeItemType);
    SetText(mMyWarheadNum, Num(PlayerDataGLOBAL::ItemNum(item->mExchangeConfig.ConsumeItemType)));
  }
  for (const auto& item : mExchangeItems) item->ShowMiniItem(mCurIndex);
}

void PearlExchangeWnd::SheetInfoPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const PearlExchangeWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateWnd) return;
  // Cuts short a slide or a drag; the drag's later end then finds the strip at rest and is
  // ignored. As mCurIndex moves ahead of the strip, an update during a slide from row 1 to row 2
  // jumps straight to -1288, the slide's goal.
  mMoveStatu = MOVE_REST;
  SetStripX(-ROW_PITCH * static_cast<float>(mCurIndex));
  Refresh();
}

// Records where and when a motion begins. OnUpdate works out each position from this start instead
// of adding up frame steps, so the frame rate does not change the path.
void PearlExchangeWnd::SheetInfoPanel::StartMotion(int statu) {
  mMoveStatu = statu;
  mMoveStatuStartTime = Now();
  if (engine::GameObject* strip = mOptionMoveObj.Get()) mMoveStartPos = strip->GetLocalPosition();
}

void PearlExchangeWnd::SheetInfoPanel::OnFont() {
  if (mMoveStatu != MOVE_REST || mCurIndex <= 0) return;
  // The index changes before the slide, so header and hints already describe the row that is
  // coming in.
  --mCurIndex;
  StartMotion(MOVE_FONT);
  Refresh();
}

void PearlExchangeWnd::SheetInfoPanel::OnNext() {
  if (mMoveStatu != MOVE_REST || mCurIndex >= RowCount() - 1) return;
  ++mCurIndex;
  StartMotion(MOVE_NEXT);
  Refresh();
}

void PearlExchangeWnd::SheetInfoPanel::OnDragStart() {
  if (mMoveStatu != MOVE_REST) return;
  StartMotion(MOVE_DRAG);
  // The pointer's start is kept beside the strip's start from StartMotion; OnUpdate needs both to
  // make the strip follow the pointer.
  const engine::Vector2 pointer = widgets::UIPointer::GetPosition();
  mMoveStartMousePos = {pointer.x, pointer.y, 0};
}

// Decides whether a released drag turns to a neighbour or falls back. From row 1 (strip at -644),
// a drag of +30 selects row 0 and slides right from -614 to 0, while +5 keeps row 1 and slides
// left from -639 back to -644. On the first row a drag to the right falls back whatever its
// length, as does one to the left on the last row.
void PearlExchangeWnd::SheetInfoPanel::OnDragEnd() {
  if (mMoveStatu != MOVE_DRAG) return;
  const float dx = widgets::UIPointer::GetPosition().x - mMoveStartMousePos.x;
  int statu;
  if (dx >= 0) {
    if (dx >= DRAG_THRESHOLD && mCurIndex >= 1) {
      --mCurIndex;
      Refresh();
      // The step buttons refresh themselves in the window's click handlers; a drag does not pass
      // through those, so it has to ask for it.
      mOwner.RefreshMoveBtns();
      statu = MOVE_TO_FONT;
    } else {
      statu = MOVE_BACK_FROM_RIGHT;
    }
  } else if (dx <= -DRAG_THRESHOLD && mCurIndex < RowCount() - 1) {
    ++mCurIndex;
    Refresh();
    mOwner.RefreshMoveBtns();
    statu = MOVE_TO_NEXT;
  } else {
    statu = MOVE_BACK_FROM_LEFT;
  }
  StartMotion(statu);
  // Taken from mCurIndex after the choice above, so it is the new row's place on a turn and the
  // old row's on a fall back.
  mMoveTargetPosX = -ROW_PITCH * static_cast<float>(mCurIndex);
}

void PearlExchangeWnd::SheetInfoPanel::OnUpdate() {
  if (mMoveStatu == MOVE_REST) return;
  const float x0 = mMoveStartPos.x;
  if (mMoveStatu == MOVE_DRAG) {
    SetStripX(x0 + (widgets::UIPointer::GetPosition().x - mMoveStartMousePos.x));
    return;
  }
  // The slide speeds up as it goes: 225 units after 0.1 s and 500 after 0.2 s, so a full step of
  // 644 takes just under a quarter of a second.
  const float d = MoveDistance(Now() - mMoveStatuStartTime);
  switch (mMoveStatu) {
    case MOVE_FONT:
    case MOVE_NEXT: {
      const float sign = mMoveStatu == MOVE_FONT ? 1.0f : -1.0f;
      // The last frame usually overshoots (0.25 s gives 656.25), so the strip is set exactly one
      // pitch from its start; otherwise the error would carry into the next step.
      if (d >= ROW_PITCH) {
        SetStripX(x0 + sign * ROW_PITCH);
        mMoveStatu = MOVE_REST;
      } else {
        SetStripX(x0 + sign * d);
      }
      break;
    }
    case MOVE_BACK_FROM_RIGHT:
    case MOVE_TO_NEXT:
      // These two slide left, and the next two right, until the target is reached or passed. A
      // strip dragged beyond its target before release meets the test on the first update and
      // snaps to it.
      if (x0 - d <= mMoveTargetPosX) {
        SetStripX(mMoveTargetPosX);
        mMoveStatu = MOVE_REST;
      } else {
        SetStripX(x0 - d);
      }
      break;
    case MOVE_TO_FONT:
    case MOVE_BACK_FROM_LEFT:
      if (x0 + d >= mMoveTargetPosX) {
        SetStripX(mMoveTargetPosX);
        mMoveStatu = MOVE_REST;
      } else {
        SetStripX(x0 + d);
      }
      break;
    default:
      break;
  }
}

void PearlExchangeWnd::SheetInfoPanel::OnClickExchange(const ExchangeItem& item) {
  if (IsMoving()) return;
  mOwner.SendExchange(item.mExchangeConfig.ID, item.mExchangeNum);
}

// --- the window ---

PearlExchangeWnd::PearlExchangeWnd()
    : Window("PearlExchangeWnd", EWindowId::PearlExchangeWnd),
      mSheet1InfoPanel(*this),
      mSheet2InfoPanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::PearlExchangeWnd);
  AddPanel(SHEET1INFO_PANEL_ID, &mSheet1InfoPanel);
  AddPanel(SHEET2INFO_PANEL_ID, &mSheet2InfoPanel);
}

void PearlExchangeWnd::SendExchange(int exchangeID, int exchangeCount) {
  // The close button sends this same message object and sets only cmd, so arg1 and arg2 have a
  // meaning only with BUTTON_EXCHANGE.
  mNotifyMsg.cmd = BUTTON_EXCHANGE;
  mNotifyMsg.arg1 = exchangeID;
  mNotifyMsg.arg2 = exchangeCount;
  SendMessage(&mNotifyMsg);
}

void PearlExchangeWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = Under(root, "AniMove", false);
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      Under(ani, "CloseBtn"), true));
  // The tabs are bound before their clicks are wired, because mNormal is read from them right
  // below.
  mSheet1Item.Bind(panelpath::Obj(ani, "Sheet1/Sheet1Btn"), 1);
  mSheet2Item.Bind(panelpath::Obj(ani, "Sheet2/Sheet2Btn"), 2);
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickSheet1Btn(); }, mSheet1Item.mNormal.Get(), true));
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickSheet2Btn(); }, mSheet2Item.mNormal.Get(), true));
  engine::GameObject* font = Under(ani, "FontPanel", false);
  mFontMoveBtn.Reset(panelpath::Obj(font, "FontMoveBtn/FontMoveBtn"));
  mFontMoveDisable.Reset(panelpath::Obj(font, "FontMoveBtn/FontMoveDisable"));
  mNextMoveBtn.Reset(panelpath::Obj(font, "NextMoveBtn/NextMoveBtn"));
  mNextMoveDisable.Reset(panelpath::Obj(font, "NextMoveBtn/NextMoveDisable"));
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickFontMoveBtn(); }, mFontMoveBtn.Get(), true));
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickNextMoveBtn(); }, mNextMoveBtn.Get(), true));
  engine::GameObject* sheet1 = Under(ani, "Sheet1Info", false);
  engine::GameObject* sheet2 = Under(ani, "Sheet2Info", false);
  mSheet1InfoPanel.Init(sheet1);
  mSheet2InfoPanel.Init(sheet2);
  // Gathers the parts whose drawing order OnShow sets from the window's depth.
  mResetDepth1.Reset(CompOf<widgets::UIPanel>(root));
  mResetDepth2.Reset(CompOf<engine::Armature>(panelpath::Obj(ani, "Background/BlueFishAnimation")));
  mResetDepth3.Reset(CompOf<widgets::UIPanel>(Under(sheet1, "OptionPanel", false)));
  mResetDepth4.Reset(CompOf<widgets::UIPanel>(Under(sheet2, "OptionPanel", false)));
  mResetDepth5.Reset(CompOf<widgets::UIPanel>(font));
}

void PearlExchangeWnd::OnDestroy() {
  mSheet1InfoPanel.Destroy();
  mSheet2InfoPanel.Destroy();
  mButtons.clear();
  mSheet1Item = {};
  mSheet2Item = {};
  for (auto* g : {&mFontMoveBtn, &mFontMoveDisable, &mNextMoveBtn, &mNextMoveDisable}) g->Reset();
  for (auto* p : {&mResetDepth1, &mResetDepth3, &mResetDepth4, &mResetDepth5}) p->Reset();
  mResetDepth2.Reset();
}

void PearlExchangeWnd::OnShow() {
  for (auto* g : {&mFontMoveBtn, &mFontMoveDisable, &mNextMoveBtn, &mNextMoveDisable}) SetActive(*g, false);
  mSheet1Item.Set(true);
  mSheet2Item.Set(false);
  mSheet1InfoPanel.Show();
  mSheet2InfoPanel.Hide();
  // Needs the tabs set and the sheet shown first: it reads the selected sheet and that sheet's
  // mCurIndex, which showing puts back to 0. It then turns on one object of each pair switched off
  // above.
  RefreshMoveBtns();
  // Each depth step leaves room for 100 orders. At depth 7 the root gets 700, the rows' panels
  // 701, the animation 702 and the step buttons' panel 703, so the buttons draw over the animation
  // and the animation over the rows.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (engine::Armature* a = mResetDepth2.Get()) a->SetSortingOrder(base + 2);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(base + 1);
  if (widgets::UIPanel* p = mResetDepth4.Get()) p->SetSortingOrder(base + 1);
  if (widgets::UIPanel* p = mResetDepth5.Get()) p->SetSortingOrder(base + 3);
}

void PearlExchangeWnd::OnHide() {
  mSheet1InfoPanel.Hide();
  mSheet2InfoPanel.Hide();
}

void PearlExchangeWnd::OnUpdate() {
  mSheet1InfoPanel.Update();
  mSheet2InfoPanel.Update();
}

void PearlExchangeWnd::OnRefresh() {
  // A hidden window can skip the update, since showing it reads the stock again.
  if (!isShow()) return;
  Message* msg = refreshMsg();
  if (!dynamic_cast<PearlExchangeWndUpdateMsg*>(msg)) return;
  mSheet1InfoPanel.Refresh(msg);
  mSheet2InfoPanel.Refresh(msg);
}

// The tabs are set first because RefreshMoveBtns finds its sheet through them. Changing sheets
// starts the new one at its first row, as showing a hidden sheet resets it.
void PearlExchangeWnd::SelectSheet(int sheet) {
  mSheet1Item.Set(sheet == 1);
  mSheet2Item.Set(sheet == 2);
  if (sheet == 1) {
    mSheet2InfoPanel.Hide();
    mSheet1InfoPanel.Show();
  } else {
    mSheet1InfoPanel.Hide();
    mSheet2InfoPanel.Show();
  }
  RefreshMoveBtns();
}

PearlExchangeWnd::SheetInfoPanel& PearlExchangeWnd::SelectedSheet() {
  if (mSheet2Item.IsSelected()) return mSheet2InfoPanel;
  return mSheet1InfoPanel;
}

void PearlExchangeWnd::OnClickFontMoveBtn() {
  SheetInfoPanel& sheet = SelectedSheet();
  // While the strip moves, the click is dropped; the buttons were already refreshed when that move
  // was decided.
  if (sheet.IsMoving()) return;
  sheet.OnFont();
  RefreshMoveBtns();
}

void PearlExchangeWnd::OnClickNextMoveBtn() {
  SheetInfoPanel& sheet = SelectedSheet();
  if (sheet.IsMoving()) return;
  sheet.OnNext();
  RefreshMoveBtns();
}

void PearlExchangeWnd::RefreshMoveBtns() {
  const SheetInfoPanel& sheet = SelectedSheet();
  const bool font = sheet.mCurIndex > 0;
  // RowCount() is signed, so an empty sheet compares 0 < -1 and shows both buttons disabled, as a
  // single row does. With three rows, index 0 allows only next, 1 both, and 2 only previous.
  const bool next = sheet.mCurIndex < sheet.RowCount() - 1;
  SetActive(mFontMoveBtn, font);
  SetActive(mFontMoveDisable, !font);
  SetActive(mNextMoveBtn, next);
  SetActive(mNextMoveDisable, !next);
}
