/*
 * Builds a card per table row when the window is created and later changes just their locks, the
 * list's position and the diamond count. OnShow hides the list; a full refresh then sets the
 * locks, places the list if asked and shows it, so the player does not see it jump. An unlock
 * refresh instead plays the animation on the matching card and leaves the list where it is.
 * Presses leave as messages through the shared mNotifyMsg, with the level in arg1 for an unlock.
 */
#include "minigames/PearlCannonLevelUpWnd.h"

#include <algorithm>
#include <string>

#include "foundation/GLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PearlCannonLevelUpWnd);
constexpr int ITEM_DIAMOND = 2;
constexpr int FEW_CARDS = 3;      // up to this many cards the list stays where it is
constexpr float CARD_STEP = 244;  // the list's step per card when placed
constexpr float LIST_END = 862;   // the list's right end, for the last cards
constexpr int BG_PADDING = 60;
constexpr int BG_MIN_WIDTH = 130;

using panelpath::Obj;

// A missing node is skipped, and X and Width read it as 0, so a layout lacking a label or icon
// does not stop the setup.
void SetX(engine::GameObject* go, float x) {
  if (!go) return;
  engine::Vector3 at = go->GetLocalPosition();
  at.x = x;
  go->SetLocalPosition(at);
}

float X(const engine::GameObject* go) { return go ? go->GetLocalPosition().x : 0.0f; }

int Width(const widgets::UIWidget* w) { return w ? w->GetWidth() : 0; }

// Three labels side by side, centred on 0 as a whole.
void CentreRow(engine::GameObject* row) {
  // The sums treat x as a label's left edge. Widths 20, 40 and 20 give x = -40, -20 and 20, a row
  // from -40 to 40.
  widgets::UILabel* l1 = panelpath::Comp<widgets::UILabel>(row, "Label1");
  widgets::UILabel* l2 = panelpath::Comp<widgets::UILabel>(row, "Label2");
  widgets::UILabel* l3 = panelpath::Comp<widgets::UILabel>(row, "Label3");
  const int w1 = Width(l1), w2 = Width(l2), w3 = Width(l3);
  engine::GameObject* g1 = l1 ? &l1->GetGameObject() : nullptr;
  engine::GameObject* g2 = l2 ? &l2->GetGameObject() : nullptr;
  SetX(g1, static_cast<float>((-w1 - w2 - w3) / 2));
  SetX(g2, X(g1) + static_cast<float>(w1));
  SetX(l3 ? &l3->GetGameObject() : nullptr, X(g2) + static_cast<float>(w2));
}

// An id without an entry gives an empty text.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(""); }

}  // namespace

PearlCannonLevelUpWndUpdateMsg::PearlCannonLevelUpWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

PearlCannonLevelUpWnd::PearlCannonLevelUpWnd() : Window("PearlCannonLevelUpWnd", EWindowId::PearlCannonLevelUpWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

float PearlCannonLevelUpWnd::ListX(int cardCount, int level) {
  // A short list fits without scrolling.
  if (cardCount <= FEW_CARDS) return 0;
  // Near the end the list is aligned by its right end instead, so no gap opens after the last
  // card: 10 cards at level 8 give 862 - 2440 = -1578.
  if (cardCount - level < FEW_CARDS) return LIST_END - CARD_STEP * static_cast<float>(cardCount);
  // Levels count from 1 here: level 1 gives 0, and level 4 of 10 gives 244 - 976 = -732, three
  // steps to the left.
  return CARD_STEP - CARD_STEP * static_cast<float>(level);
}

// The padding takes over from the minimum at a label width of 70: 40 gives 130, 100 gives 160.
int PearlCannonLevelUpWnd::DiamondBgWidth(int labelWidth) { return std::max(labelWidth + BG_PADDING, BG_MIN_WIDTH); }

void PearlCannonLevelUpWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = Obj(root, "AniMove");
  mCloseBtn = SetupClickButton(
      [this](engine::GameObject&) {
        // The one message object serves all buttons, so each handler sets cmd right before
        // sending.
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      Obj(ani, "CloseBtn"), true);
  mMyDiamondNum.Reset(panelpath::Comp<widgets::UILabel>(ani, "MyDiamond/Num"));
  mMyDiamondNumBg.Reset(panelpath::Comp<widgets::UISprite>(ani, "MyDiamond/NumBg"));
  panelpath::SetLabel(panelpath::Comp<widgets::UILabel>(ani, "MyDiamond/WoDeDanTouWenZi"), Text(TEXT_MY_DIAMOND));
  panelpath::SetLabel(panelpath::Comp<widgets::UILabel>(ani, "JieSuoPaoTai/WenZi"), Text(TEXT_UNLOCK_TITLE));
  engine::GameObject* view = Obj(ani, "ScrollViewObj/ScrollView");
  mScrollViewPanel.Reset(view ? view->GetComponent<widgets::UIPanel>() : nullptr);
  mUIScrollView.Reset(view ? view->GetComponent<widgets::UIScrollView>() : nullptr);
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  // The same panel as mScrollViewPanel, kept a second time for the sorting order in OnShow.
  mResetDepth2.Reset(mScrollViewPanel.Get());
  BuildCards(Obj(view, "Grid/Item"));
}

// Uses the layout's own card for the first row and copies it for the others. Without a first card
// or a table the list stays empty, which the other methods accept.
void PearlCannonLevelUpWnd::BuildCards(engine::GameObject* first) {
  mScrollItems.clear();
  const auto* rows = ZR_PearlGroundCannonLevelConfigManager::Instance().GetAllItem();
  if (!first || !rows) return;
  // The copies are made before any card is set up, so none inherits another's button.
  std::vector<engine::GameObject*> cards{first};
  const engine::Vector3 at = first->GetLocalPosition();
  for (std::size_t i = 1; i < rows->size(); ++i) {
    engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
    copy.SetLocalScale(first->GetLocalScale());
    // Offsets are taken from the first card, so the fourth (i = 3) sits 780 to its right.
    copy.SetLocalPosition({at.x + CARD_SPACING * static_cast<float>(i), at.y, at.z});
    cards.push_back(&copy);
  }
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const ZR_PearlGroundCannonLevelConfig& row = (*rows)[i];
    engine::GameObject* card = cards[i];
    ItemInfo item;
    // Cards are matched by this level later on, not by their place in the list, so the table's
    // levels need not be free of gaps.
    item.mCannonLv = row.CannonLv;
    item.mGo.Reset(card);
    engine::GameObject* lock = Obj(card, "Obj");
    item.mObj.Reset(lock);
    item.mAnimator.Reset(lock ? lock->GetComponent<engine::Animator>() : nullptr);
    const std::string bet = GLOBAL::NumToShowString(row.Coin);
    // The bet stands on both the open card and the lock that covers it, so both rows are filled
    // and centred.
    for (const char* textRow : {"Active/UnLocked", "Obj/Locked"}) {
      engine::GameObject* labels = Obj(card, textRow);
      panelpath::SetLabel(panelpath::Comp<widgets::UILabel>(labels, "Label2"), bet);
      // Has to follow the text, because the row is laid out from the labels' current widths.
      CentreRow(labels);
    }
    engine::GameObject* button = Obj(card, "Obj/Locked/UnLockBtn");
    widgets::UILabel* cost = panelpath::Comp<widgets::UILabel>(button, "Num");
    widgets::UISprite* icon = panelpath::Comp<widgets::UISprite>(button, "Icon");
    panelpath::SetLabel(cost, GLOBAL::NumToShowString(row.OpenConsumeItemNum));
    engine::GameObject* iconGo = icon ? &icon->GetGameObject() : nullptr;
    // Centres icon and cost as a pair, again after the cost text is set: widths 30 and 50 put the
    // icon at -40 and the cost at -10.
    SetX(iconGo, static_cast<float>((-Width(icon) - Width(cost)) / 2));
    SetX(cost ? &cost->GetGameObject() : nullptr, X(iconGo) + static_cast<float>(Width(icon)));
    // Copied into the handler by value, since the row reference ends with this loop pass while the
    // button lives on.
    const int level = row.CannonLv;
    item.mUnLockBtn = SetupClickButton(
        [this, level](engine::GameObject&) {
          mNotifyMsg.cmd = BUTTON_UNLOCK;
          mNotifyMsg.arg1 = level;
          SendMessage(&mNotifyMsg);
        },
        button, true);
    mScrollItems.push_back(std::move(item));
  }
}

void PearlCannonLevelUpWnd::OnDestroy() {
  mCloseBtn.reset();
  mScrollItems.clear();
  mMyDiamondNum.Reset();
  mMyDiamondNumBg.Reset();
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
}

void PearlCannonLevelUpWnd::OnShow() {
  // The scroll view's panel gets the next order above the root, so the cards are drawn over the
  // window's background.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
  // The refresh that follows shows the list again, already in place.
  if (widgets::UIPanel* p = mScrollViewPanel.Get()) p->GetGameObject().SetActive(false);
}

void PearlCannonLevelUpWnd::RefreshDiamond() {
  // Reads the player's current count rather than the message's mMyDiamondNum. The text goes first
  // because the background is sized from the label's width.
  panelpath::SetText(mMyDiamondNum, GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(ITEM_DIAMOND)));
  if (widgets::UISprite* bg = mMyDiamondNumBg.Get()) bg->SetWidth(DiamondBgWidth(Width(mMyDiamondNum.Get())));
}

void PearlCannonLevelUpWnd::PlaceList(int level) {
  widgets::UIScrollView* view = mUIScrollView.Get();
  if (view) {
    // A spring still running or an enabled scroll view could move the panel away from the position
    // set below.
    view->DisableSpring();
    view->SetEnabled(false);
  }
  const int count = static_cast<int>(mScrollItems.size());
  const float x = ListX(count, level);
  if (widgets::UIPanel* p = mScrollViewPanel.Get()) {
    p->GetGameObject().SetLocalPosition({x, 0, 0});
    // The clip area shifts by the opposite amount, so the visible frame stays in place while the
    // cards move: x = -732 goes with an offset of 732.
    p->SetClipOffset({-x, 0});
  }
  // A list of up to 3 cards is left disabled here, as it has nothing to scroll.
  if (view && count > FEW_CARDS) view->SetEnabled(true);
}

void PearlCannonLevelUpWnd::OnRefresh() {
  auto* msg = dynamic_cast<PearlCannonLevelUpWndUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateCannonLv) {
    RefreshDiamond();
    // The player's own level counts as open: at level 4 the locks show from level 5 up.
    for (const ItemInfo& item : mScrollItems) panelpath::SetActive(item.mObj, msg->mCurCannonLv < item.mCannonLv);
    if (msg->mResetScrollviewPos) PlaceList(msg->mCurCannonLv);
    // Comes after the locks and the placing, so the list appears in its final state.
    if (widgets::UIPanel* p = mScrollViewPanel.Get()) p->GetGameObject().SetActive(true);
  }
  if (msg->updateCannonLvOpen) {
    // An unlock costs diamonds, so the count is read again here too.
    RefreshDiamond();
    widgets::UIScrollView* view = mUIScrollView.Get();
    if (view) {
      // Holds the list still while the animation is started; this branch does not place the list,
      // so it stays where the player scrolled it.
      view->DisableSpring();
      view->SetEnabled(false);
    }
    // The locks are left as they are: the "Open" state uncovers the card.
    for (const ItemInfo& item : mScrollItems)
      if (item.mCannonLv == msg->mCannonLvOpenLv)
        if (engine::Animator* a = item.mAnimator.Get()) a->Play(OPEN_STATE, 0, 0);
    if (view) {
      view->DisableSpring();
      view->SetEnabled(true);
    }
  }
}
