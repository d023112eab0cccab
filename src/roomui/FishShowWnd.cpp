/*
 * Fills a scrolling grid of cells from the table rows of a ground. OnShow passes the room's ground
 * to SetGroundID, which on first use takes the layout's own cell as cell 0, clones it when there
 * are more rows than cells, and lets FishInfo::Set write a row into its cell. The cells stay in
 * mFishInfos between shows, so a shorter list hides the surplus. OnDestroy drops them, and the
 * next SetGroundID collects them anew.
 */
#include "roomui/FishShowWnd.h"

#include <string>

#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "engine/StringFormat.h"
#include "room/RoomPlayPhase.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::FishShowWnd);

constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* ANIOBJ = "AniObj";
constexpr const char* SCROLL_VIEW_OBJ = "ScrollViewObj";
constexpr const char* SCROLL_VIEW = "ScrollView";
constexpr const char* ITEM = "Item";
constexpr const char* BACKGROUND = "Background";
constexpr const char* NAME = "Name";
constexpr const char* ICON1 = "Icon1";
constexpr const char* ICON2 = "Icon2";
constexpr const char* MULTIPLE = "Multiple";
constexpr const char* ITEM_ICON = "ItemIcon";

template <class T>
T* ComponentOf(engine::GameObject* go) {
  // Null passes straight through here and in ChildComponent, so a node missing from the layout
  // ends as an empty reference that the later code tests for.
  return go ? go->GetComponent<T>() : nullptr;
}

template <class T>
T* ChildComponent(engine::GameObject* parent, const char* name) {
  return parent ? ComponentOf<T>(Panel::FindChildObj(name, parent, true)) : nullptr;
}

void SetShown(engine::GameObject& go, bool on) { go.SetActive(on); }

void SetX(engine::GameObject& go, int x) {
  engine::Vector3 p = go.GetLocalPosition();
  p.x = static_cast<float>(x);
  go.SetLocalPosition(p);
}

}  // namespace

// --- a cell ---

void FishShowWnd::FishInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  // The other widgets are sought under this node, not under the cell. Without it their references
  // stay empty, and Set then merely shows or hides the cell.
  engine::GameObject* bg = go ? Panel::FindChildObj(BACKGROUND, go, true) : nullptr;
  mBgIcon.Reset(ComponentOf<widgets::UISprite>(bg));
  mName.Reset(ChildComponent<widgets::UILabel>(bg, NAME));
  mIcon1.Reset(ChildComponent<widgets::UISprite>(bg, ICON1));
  mIcon2.Reset(ChildComponent<widgets::UISprite>(bg, ICON2));
  mMultiple.Reset(ChildComponent<widgets::UILabel>(bg, MULTIPLE));
  mItemIcon.Reset(ChildComponent<widgets::UISprite>(bg, ITEM_ICON));
}

void FishShowWnd::FishInfo::Set(const ZR_FishShowCfg* config) {
  engine::GameObject* go = mGo.Get();
  if (!go) return;
  if (!config) {
    SetShown(*go, false);
    return;
  }
  if (widgets::UILabel* name = mName.Get()) name->SetText(config->Name);
  for (auto* icon : {&mIcon1, &mIcon2})
    if (widgets::UISprite* s = icon->Get()) {
      s->SetSpriteName(config->Icon);
      SetShown(s->GetGameObject(), true);
    }
  if (widgets::UISprite* bg = mBgIcon.Get()) bg->SetSpriteName(engine::StringFormat::Format("itembg{0}", config->BgIcon));
  widgets::UILabel* multiple = mMultiple.Get();
  widgets::UISprite* itemIcon = mItemIcon.Get();
  // Without an item type the number stands alone. A label 60 wide is put at x = -30, which centres
  // it when its text starts at its left edge. The text is set first, so that the width read is the
  // one for the new number.
  if (config->ItemType < 1) {
    if (multiple) {
      multiple->SetTextFormat("{0}", config->Multiple);
      SetX(multiple->GetGameObject(), -(multiple->GetWidth() / 2));
    }
    if (itemIcon) SetShown(itemIcon->GetGameObject(), false);
  } else {
    if (multiple) multiple->SetTextFormat(" {0}", config->Multiple);
    if (itemIcon) {
      // The icon ends where the number begins; the pair is centred in the cell.
      const int wI = itemIcon->GetWidth();
      const int wM = multiple ? multiple->GetWidth() : 0;
      // With an icon 40 wide and a number 60 wide, x is 40 - 50 = -10: the icon covers -50 to -10
      // and the number -10 to 50.
      SetX(itemIcon->GetGameObject(), wI - (wI + wM) / 2);
      if (multiple) SetX(multiple->GetGameObject(), static_cast<int>(itemIcon->GetGameObject().GetLocalPosition().x));
      itemIcon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(config->ItemType));
      SetShown(itemIcon->GetGameObject(), true);
    }
  }
  SetShown(*go, true);
}

// --- the window ---

FishShowWnd::FishShowWnd() : Window("FishShowWnd", EWindowId::FishShowWnd) {
  SetLayer(WINDOW_LAYER);
  // The controller registers its handler under this same number, which is how a click sent from
  // here reaches it.
  mNotifyMsg.major = MSG;
}

void FishShowWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = Child(ANIOBJ);
  engine::GameObject* viewObj = ani ? Child(SCROLL_VIEW_OBJ, ani) : nullptr;
  engine::GameObject* view = viewObj ? Child(SCROLL_VIEW, viewObj) : nullptr;
  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(root));
  mResetDepth2.Reset(ComponentOf<widgets::UIPanel>(view));
  mCloseBtn = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      Child(CLOSE_BTN), true);
}

void FishShowWnd::OnDestroy() {
  mFishInfos.reset();
  mScrollViewPanel.Reset();
  mFishScrollView.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mCloseBtn.reset();
}

void FishShowWnd::OnShow() {
  SetGroundID(RoomPlayPhase::Instance().mGroundID);
  // At depth 3 the root panel gets order 300 and the list 301, so the list is drawn above its own
  // window but below a window of depth 4.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
}

void FishShowWnd::SetGroundID(int groundID) {
  // An earlier call that found no template leaves the list empty, so the search is repeated until
  // a cell exists. Past this block there is at least cell 0.
  if (!mFishInfos || mFishInfos->empty()) {
    engine::GameObject* ani = Child(ANIOBJ);
    engine::GameObject* viewObj = ani ? Child(SCROLL_VIEW_OBJ, ani) : nullptr;
    engine::GameObject* view = viewObj ? Child(SCROLL_VIEW, viewObj) : nullptr;
    mScrollViewPanel.Reset(ComponentOf<widgets::UIPanel>(view));
    mFishScrollView.Reset(ComponentOf<widgets::UIScrollView>(view));
    mFishInfos = std::make_unique<std::vector<FishInfo>>();
    engine::GameObject* item = view ? Child(ITEM, view, false) : nullptr;
    if (!item) return;  // a layout without the cell template shows nothing
    mFishInfos->emplace_back().Init(item);
  }

  const ZR_FishShowCfgManager& table = ZR_FishShowCfgManager::Instance();
  const ZR_FishShowCfgManager::Group* rows = table.GetCollection(groundID);
  // A group that exists but is empty counts the same as a missing one. If ground 100 has no rows
  // either, count stays 0 and the list is hidden.
  if ((!rows || rows->empty()) && GLOBAL::IsMatchGround(groundID)) rows = table.GetCollection(MATCH_GROUND_ID);
  const std::size_t count = rows ? rows->size() : 0;

  engine::GameObject* first = (*mFishInfos)[0].mGo.Get();
  for (std::size_t a = 0; a < count && first; ++a) {
    if (a >= mFishInfos->size()) {
      engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
      copy.SetLocalScale(first->GetLocalScale());
      const engine::Vector3 p0 = first->GetLocalPosition();
      const int column = static_cast<int>(a % COLUMNS);
      const int line = static_cast<int>(a / COLUMNS);
      copy.SetLocalPosition({p0.x + static_cast<float>(column) * CELL_WIDTH,
                             p0.y - static_cast<float>(line) * CELL_HEIGHT, p0.z});
      copy.SetName(first->GetName() + std::to_string(a));
      mFishInfos->emplace_back().Init(&copy);
    }
    (*mFishInfos)[a].Set((*rows)[a]);
  }
  // With 10 cells from an earlier ground and 7 rows now, cells 7 to 9 are hidden and wait for a
  // longer list.
  for (std::size_t a = count; a < mFishInfos->size(); ++a) (*mFishInfos)[a].Set(nullptr);

  widgets::UIScrollView* view = mFishScrollView.Get();
  if (count == 0) {
    if (view) view->GetGameObject().SetActive(false);
    return;
  }
  // A spring left over from an earlier drag would go on moving the panel after the reset below, so
  // it is stopped first. Scrolling shifts the panel and its clip offset against each other, hence
  // both return to zero together.
  if (view) view->DisableSpring();
  if (widgets::UIPanel* panel = mScrollViewPanel.Get()) {
    panel->GetGameObject().SetLocalPosition({0, 0, 0});
    panel->SetClipOffset({0, 0});
  }
  if (view) view->GetGameObject().SetActive(true);
}
