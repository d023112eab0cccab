/*
 * Draws the two box gifts of one special ground and turns taps into messages. OnInit resolves the
 * layout objects and lets the ground panels fill themselves from GroundBoxGiftRows, so a later
 * refresh just switches panels and buy buttons. OnShow blanks the window, and OnRefresh then
 * reveals what the update message asks for. Taps on the close and buy buttons leave through the
 * shared mNotifyMsg, while a tap on an item stays inside the window and opens ItemTips through the
 * singleton.
 */
#include "vip/GroundBoxGiftWnd.h"

#include <string>

#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "vip/GroundBoxGiftRows.h"
#include "widgets/UIEventListener.h"
#include "windows/EGameMsg.h"
#include "windows/ZR_Button.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundBoxGiftWnd);
// Paired by index with PANELS below: entry k is the animation looked up under "Right" of panel k.
// The order is not that of the ground numbers, since ColorGround_A sits at index 1 here but is
// ground 5 in PanelOf. Reorder both arrays together.
constexpr const char* ARMATURES[5] = {"002MechanicalCrab", "006AncientPterosaur", "004SongOfSeaMonster",
                                      "003PirateCaptain", "GoldfishAnimation"};
constexpr const char* PANELS[5] = {"ColorGround", "ColorGround_A", "RoughGround", "GemStoneGround",
                                   "MagicHuntGround"};

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// A null parent gives null, so lookups can be chained and a missing layout node ends as an empty
// reference instead of a crash.
engine::GameObject* Find(engine::GameObject* parent, const std::string& name) {
  return parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
}

template <class T>
T* Comp(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

// The item types whose description takes the amount as a format argument: 400000 to 400009
// inclusive, plus 410000 and 410001. So 400009 is a bonus line and 400010 is not.
bool IsBonusLine(int itemType) {
  return (itemType >= 400000 && itemType <= 400009) || itemType == 410000 || itemType == 410001;
}

}  // namespace

// --- ground panels ------------------------------------------------------------------------------

void GroundBoxGiftWnd::GroundPanel::OnInit() {
  // The side number doubles as the row id: row 1 of the ground's table fills the left column, row
  // 2 the right.
  for (int side = 1; side <= 2; ++side) {
    std::array<Item, 6>& items = side == 1 ? mLeftItems : mRightItems;
    engine::GameObject* column = Child(side == 1 ? "Left" : "Right");
    const std::optional<GroundBoxGiftRows::Row> row = GroundBoxGiftRows::Find(mGround, side);
    if (!row) {
      GLOBAL::LogError(engine::StringFormat::Format(GroundBoxGiftRows::TableName(mGround) + " Not Found!ID:{0}", side));
      continue;  // the side stays as the layout has it
    }
    for (std::size_t k = 0; k < 6; ++k) {
      // Array slot k belongs to layout object "Item" plus k + 1, so slot 0 is "Item1". A slot
      // without a value leaves its Item empty, with no button attached.
      if (!row->Items[k]) continue;
      const GroundBoxGiftRows::Row::Item& it = *row->Items[k];
      engine::GameObject* go = Find(column, "Item" + std::to_string(k + 1));
      Item& item = items[k];
      item.mGo.Reset(go);
      item.mItemType = it.ItemType;
      // Kept for the tips alone. A bonus line of 20 percent stores 20; a reward of 5 pieces stores
      // 0, although its label below still shows the 5.
      item.mAmount = it.Bonus ? it.Amount : 0;
      // With the object absent from the layout, the entry keeps a null reference, which can never
      // equal the address of a tapped object in OnClickItem.
      if (!go) continue;
      item.mButton = SetupClickButton([this](engine::GameObject& g) { OnClickItem(g); }, go, true);
      if (widgets::UISprite* icon = Comp<widgets::UISprite>(Find(go, "Icon")))
        icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(it.ItemType));
      if (widgets::UILabel* value = Comp<widgets::UILabel>(Find(go, "Value")))
        value->SetText(ZR_ItemTypeConfigManager::GetNumString(it.ItemType, it.Amount, false, true));
    }
  }
}

// Assigning a fresh Item drops the object reference and this panel's share of the button together,
// so a later OnInit starts from empty slots.
void GroundBoxGiftWnd::GroundPanel::OnDestroy() {
  for (auto* items : {&mLeftItems, &mRightItems})
    for (Item& item : *items) item = Item{};
}

// Finds the tapped slot by object identity, not by name, because both columns use the same names
// "Item1" to "Item6". An object that matches no slot is ignored.
void GroundBoxGiftWnd::GroundPanel::OnClickItem(engine::GameObject& go) {
  for (const auto* items : {&mLeftItems, &mRightItems})
    for (const Item& item : *items)
      if (item.mGo.Get() == &go) {
        GroundBoxGiftWnd::Instance().ShowItemTips(item.mItemType, go.GetPosition(), item.mAmount);
        return;
      }
}

// --- tips ---------------------------------------------------------------------------------------

void GroundBoxGiftWnd::ItemTips::OnInit() {
  // Reacts to the press, not to the finished click, so the tips go away as soon as a finger
  // touches the mask.
  if (engine::GameObject* mask = Child("Mask__"))
    widgets::UIEventListener::Get(*mask).mOnPress = [this](engine::GameObject& g, bool pressed) {
      OnPressMask(g, pressed);
    };
  engine::GameObject* ani = Child("AniMove");
  mAniMove.Reset(ani);
  mIcon.Reset(Comp<widgets::UISprite>(Find(Find(ani, "Item"), "Icon")));
  mName.Reset(Comp<widgets::UILabel>(Find(ani, "Name")));
  mDesc.Reset(Comp<widgets::UILabel>(Find(ani, "Desc")));
}

void GroundBoxGiftWnd::ItemTips::OnDestroy() {
  mAniMove.Reset();
  mIcon.Reset();
  mName.Reset();
  mDesc.Reset();
}

// Moves the tips to the tapped item and fills them before Panel::Show, so they don't appear with
// the previous item's text. Name and description fall back to an empty string when the table has
// none.
void GroundBoxGiftWnd::ItemTips::Show(int itemType, engine::Vector3 position, std::int64_t amount) {
  if (engine::GameObject* ani = mAniMove.Get()) ani->SetPosition(position);
  if (widgets::UISprite* icon = mIcon.Get()) icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
  if (widgets::UILabel* name = mName.Get())
    name->SetText(ZR_ItemTypeConfigManager::GetItemName(itemType, false, false).value_or(std::string()));
  std::string desc = ZR_ItemTypeConfigManager::GetItemDesc(itemType, false, false).value_or(std::string());
  // Just bonus lines go through Format: their text has a place for the percent. A reward's
  // description is shown as it stands, and its amount of 0 is not used.
  if (IsBonusLine(itemType)) desc = engine::StringFormat::Format(desc, amount);
  if (widgets::UILabel* d = mDesc.Get()) d->SetText(desc);
  Panel::Show();
}

void GroundBoxGiftWnd::ItemTips::OnPressMask(engine::GameObject&, bool pressed) {
  if (pressed) Hide();
}

// --- the window ---------------------------------------------------------------------------------

GroundBoxGiftWnd::GroundBoxGiftWnd() : Window("GroundBoxGiftWnd", EWindowId::GroundBoxGiftWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(COLORGROUND_PANEL_ID, &mColorGround);
  AddPanel(ROUGHGROUND_PANEL_ID, &mRoughGround);
  AddPanel(GEMSTONEGROUND_PANEL_ID, &mGemStoneGround);
  AddPanel(MAGICHUNTGROUND_PANEL_ID, &mMagicHuntGround);
  AddPanel(ITEMTIPS_PANEL_ID, &mItemTips);
  AddPanel(COLORGROUND_PANEL_ID_A, &mColorGround_A);
}

// Maps the ground number of an update message to its panel; null for anything outside 1 to 5,
// which OnRefresh takes as "change no panel".
GroundBoxGiftWnd::GroundPanel* GroundBoxGiftWnd::PanelOf(int ground) {
  switch (ground) {
    case 1:
      return &mColorGround;
    case 2:
      return &mRoughGround;
    case 3:
      return &mGemStoneGround;
    case 4:
      return &mMagicHuntGround;
    case 5:
      return &mColorGround_A;
    default:
      return nullptr;
  }
}

void GroundBoxGiftWnd::OnInit() {
  engine::GameObject* common = Child("Common");
  engine::GameObject* left = Find(common, "Left");
  engine::GameObject* right = Find(common, "Right");
  engine::GameObject* closeOuter = Find(common, "CloseBtn");
  // The buy button references must be set before the SetupClickButton calls below, which read
  // them, and OnClickBuyBtn later compares the tapped object with them.
  mLeftBuyBtn.Reset(Find(left, "BuyBtn"));
  mLeftBuyBtnDisable.Reset(Find(left, "BuyBtnDisable"));
  mRightBuyBtn.Reset(Find(right, "BuyBtn"));
  mRightBuyBtnDisable.Reset(Find(right, "BuyBtnDisable"));
  mCloseBtn = SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Find(closeOuter, "CloseBtn"), true);
  mLeftBuyButton = SetupClickButton([this](engine::GameObject& g) { OnClickBuyBtn(g); }, mLeftBuyBtn.Get(), true);
  mRightBuyButton = SetupClickButton([this](engine::GameObject& g) { OnClickBuyBtn(g); }, mRightBuyBtn.Get(), true);
  mColorGround.Init(Child("ColorGround"));
  mColorGround_A.Init(Child("ColorGround_A"));
  mRoughGround.Init(Child("RoughGround"));
  mGemStoneGround.Init(Child("GemStoneGround"));
  mMagicHuntGround.Init(Child("MagicHuntGround"));
  mItemTips.Init(Child("ItemTips"));
  ResetDepthInit();
}

void GroundBoxGiftWnd::ResetDepthInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(Comp<widgets::UIPanel>(root));
  for (std::size_t k = 0; k < 5; ++k) {
    engine::GameObject* panel = Child(PANELS[k]);
    engine::GameObject* right = Find(panel, "Right");
    mResetDepth2to6[k].Reset(Comp<engine::Armature>(Find(right, ARMATURES[k])));
  }
}

// The armatures sort one step above the window's own panel. OnShow passes depth() * 100, so a
// window at depth 3 gets 300 for the panel and 301 for the animations.
void GroundBoxGiftWnd::ResetDepthShow(int depth) {
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth);
  for (auto& a : mResetDepth2to6)
    if (engine::Armature* arm = a.Get()) arm->SetSortingOrder(depth + 1);
}

void GroundBoxGiftWnd::ResetDepthDestory() {
  mResetDepth1.Reset();
  for (auto& a : mResetDepth2to6) a.Reset();
}

void GroundBoxGiftWnd::OnDestroy() {
  mColorGround.Destroy();
  mColorGround_A.Destroy();
  mRoughGround.Destroy();
  mGemStoneGround.Destroy();
  mMagicHuntGround.Destroy();
  mItemTips.Destroy();
  mLeftBuyBtn.Reset();
  mLeftBuyBtnDisable.Reset();
  mRightBuyBtn.Reset();
  mRightBuyBtnDisable.Reset();
  mCloseBtn.reset();
  mLeftBuyButton.reset();
  mRightBuyButton.reset();
  ResetDepthDestory();
}

// Starts from a blank window: both twins of each buy button and the ground panels are hidden until
// an update message says which to show. Without this, a reopened window could show the previous
// ground.
void GroundBoxGiftWnd::OnShow() {
  SetActive(mLeftBuyBtn, false);
  SetActive(mLeftBuyBtnDisable, false);
  SetActive(mRightBuyBtn, false);
  SetActive(mRightBuyBtnDisable, false);
  mColorGround.Hide();
  mColorGround_A.Hide();
  mRoughGround.Hide();
  mGemStoneGround.Hide();
  mMagicHuntGround.Hide();
  mItemTips.Hide();
  ResetDepthShow(depth() * 100);
}

void GroundBoxGiftWnd::OnHide() {
  // The magic-hunt panel keeps its state; the next show hides it.
  mColorGround.Hide();
  mColorGround_A.Hide();
  mRoughGround.Hide();
  mGemStoneGround.Hide();
  mItemTips.Hide();
}

void GroundBoxGiftWnd::OnRefresh() {
  auto* msg = dynamic_cast<GroundBoxGiftWndUpdateMsg*>(refreshMsg());
  // Messages of another type are dropped, and so are those that come while the window is hidden;
  // the controller therefore shows the window before it pushes anything.
  if (!msg || !isShow()) return;
  // The two flags are independent: a refresh after a purchase sets updateBuyFlag alone and leaves
  // the visible panel as it is.
  if (msg->updateWnd) {
    if (GroundPanel* shown = PanelOf(msg->mGroundType)) {
      for (int g = 1; g <= 5; ++g)
        if (GroundPanel* p = PanelOf(g); p != shown) p->Hide();
      mItemTips.Hide();
      shown->Show();
    }
  }
  if (msg->updateBuyFlag) {
    SetActive(mLeftBuyBtn, !msg->mLeftBuyed);
    SetActive(mLeftBuyBtnDisable, msg->mLeftBuyed);
    SetActive(mRightBuyBtn, !msg->mRightBuyed);
    SetActive(mRightBuyBtnDisable, msg->mRightBuyed);
  }
}

void GroundBoxGiftWnd::OnClickCloseBtn() {
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void GroundBoxGiftWnd::OnClickBuyBtn(engine::GameObject& go) {
  // Gift ids start at 1, so 0 can stand for "neither buy button" and no message is sent. The id
  // travels in arg1 and is the table row the controller looks up.
  int id = 0;
  if (&go == mLeftBuyBtn.Get())
    id = 1;
  else if (&go == mRightBuyBtn.Get())
    id = 2;
  if (id == 0) return;
  mNotifyMsg.cmd = BUTTON_BUY;
  mNotifyMsg.arg1 = id;
  SendMessage(&mNotifyMsg);
}

void GroundBoxGiftWnd::ShowItemTips(int itemType, engine::Vector3 position, std::int64_t amount) {
  mItemTips.Show(itemType, position, amount);
}
