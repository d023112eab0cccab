/*
 * Draws the shop with its payment tabs, goods tabs, VIP box and five goods panels, and turns
 * presses into messages. OnRefresh takes one update message, switches the sheet if asked and hands
 * each panel its own part. The gift panel fills four fixed cards; the others share the list
 * helpers, which copy a template row as needed and hide what is left over. Presses go the other
 * way: the pressed object is matched to its row, card or tab, and Send passes on the number held
 * there.
 */
#include "shop/ShopWndNew.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "shop/ShopWndNewController.h"
#include "widgets/UIEventListener.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ShopWndNew);

constexpr const char* BOLD_FORMAT = "[b]{0}[-]";
constexpr const char* PERCENT_FORMAT = "{0}%";
constexpr const char* PLUS_FORMAT = "+{0}";
constexpr const char* WARHEAD_FORMAT = "X{0}";
constexpr const char* WARHEAD_PLUS_FORMAT = "+X{0}";
// The label reads the s tags as strike-through, so the old price appears crossed out.
constexpr const char* ORIGINAL_PRICE_FORMAT = "[s]ကုန္က်စရိတ္: {0}Ks[/s]";
constexpr const char* NOW_PRICE_FORMAT = "[b]{0}Ks[/b]";

constexpr int TITLE_TEXT = 1209;
constexpr int SHEET_TEXT_FIRST = 1210;       // sheets 1 to 5: 1210 to 1214
constexpr int GIFT_TITLE_TEXT_FIRST = 1215;  // cards 1 to 4: 1215 to 1218
constexpr int GETTED_TEXT = 1228;

// The rows' grids: gold, diamond and item rows four to a line, cannon rows three.
constexpr int GOODS_COLUMNS = 4;
constexpr float GOODS_STEP_X = 250;
constexpr float GOODS_STEP_Y = 270;
// Up to this many rows the list stays fixed; a fifth makes it draggable.
constexpr int GOODS_VISIBLE = 4;
constexpr int CANNON_COLUMNS = 3;
constexpr float CANNON_STEP_X = 198;
constexpr float CANNON_STEP_Y = 240;
// Two full lines of three; a seventh row makes the list draggable.
constexpr int CANNON_VISIBLE = 6;

// The breakdown box of a gold or diamond row.
constexpr int EXTERN_HEIGHT_SHORT = 58;
// Three lines instead of two: the extra 25 equals the distance between the line positions 8, 33
// and 58 below.
constexpr int EXTERN_HEIGHT_TALL = 83;
constexpr float EXTERN_LINE_TOP = 58;
constexpr float EXTERN_LINE_MIDDLE = 33;
constexpr float EXTERN_LINE_BOTTOM = 8;
constexpr int AMOUNT_CENTRE = -70;
constexpr int ITEM_PRICE_ICON = 46;

// An id without a text gives an empty string, so a missing entry shows as a blank label.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) { SetActive(go.Get(), active); }
// For references to components, which are switched through their game object. References to a game
// object itself take the plain overload above, which C++ prefers over a template when both match.
template <class T>
void SetActive(const engine::Ref<T>& widget, bool active) {
  if (T* w = widget.Get()) w->GetGameObject().SetActive(active);
}

void SetText(const engine::Ref<widgets::UILabel>& label, std::string text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(std::move(text));
}
void SetSprite(const engine::Ref<widgets::UISprite>& sprite, const std::string& name) {
  if (widgets::UISprite* s = sprite.Get()) s->SetSpriteName(name);
}

// Null passes straight through, so lookups can be nested without a check at each level.
template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}
// The T of the child named name anywhere under parent; null when either is missing.
template <class T>
T* Find(const char* name, engine::GameObject* parent) {
  return parent ? ComponentOf<T>(GLOBAL::findChildObj(name, parent, true)) : nullptr;
}
engine::GameObject* FindObj(const char* name, engine::GameObject* parent) {
  return parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
}

// Rounded to the nearest whole unit, 61.6 giving 62, and 0 without a label. The width belongs to
// the text set at that moment, so callers set the text first.
int PrintedWidth(const engine::Ref<widgets::UILabel>& label) {
  const widgets::UILabel* l = label.Get();
  return l ? static_cast<int>(std::lround(l->GetPrintedWidth())) : 0;
}

template <class T>
void SetLocalX(const engine::Ref<T>& ref, float x) {
  if (T* c = ref.Get()) {
    engine::GameObject& go = c->GetGameObject();
    // The position is read, changed in one coordinate and written back, so y and z keep their
    // layout values.
    engine::Vector3 p = go.GetLocalPosition();
    p.x = x;
    go.SetLocalPosition(p);
  }
}
template <class T>
void SetLocalY(const engine::Ref<T>& ref, float y) {
  if (T* c = ref.Get()) {
    engine::GameObject& go = c->GetGameObject();
    engine::Vector3 p = go.GetLocalPosition();
    p.y = y;
    go.SetLocalPosition(p);
  }
}

void SetSorting(const engine::Ref<widgets::UIPanel>& panel, int order) {
  if (widgets::UIPanel* p = panel.Get()) p->SetSortingOrder(order);
}
void SetSorting(const engine::Ref<engine::Armature>& armature, int order) {
  if (engine::Armature* a = armature.Get()) a->SetSortingOrder(order);
}

// A double amount cut to a whole number toward zero; not-a-number gives 0 and amounts past
// the 64-bit range stop at its ends (a plain cast of those is undefined).
std::int64_t Truncate(double value) {
  // A double holds 2^63 exactly, while the largest 64-bit integer would be rounded up to it. That
  // is why the test below is "at or above" this limit.
  constexpr double LIMIT = 9223372036854775808.0;  // 2^63
  // Has to be tested by itself: not-a-number compares false with both limits and would reach the
  // cast.
  if (std::isnan(value)) return 0;
  if (value >= LIMIT) return std::numeric_limits<std::int64_t>::max();
  if (value <= -LIMIT) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// The scroll view object of a goods panel ("ScrollView" under "ScrollViewObj").
engine::GameObject* ScrollViewOf(Panel& panel) {
  engine::GameObject* obj = panel.Child("ScrollViewObj");
  return obj ? panel.Child("ScrollView", obj) : nullptr;
}

// Binds a goods panel's scroll view and starts its row list with the grid's template row
// ("Item" under "Grid"), bound by bind.
template <class Row, class Bind>
void InitGoodsList(Panel& panel, engine::GameObject* view, engine::Ref<widgets::UIPanel>& scrollViewPanel,
                   engine::Ref<widgets::UIScrollView>& scrollView, std::vector<std::unique_ptr<Row>>& rows,
                   Bind bind) {
  scrollViewPanel.Reset(ComponentOf<widgets::UIPanel>(view));
  scrollView.Reset(ComponentOf<widgets::UIScrollView>(view));
  engine::GameObject* grid = view ? panel.Child("Grid", view) : nullptr;
  // The list starts over, so the template is entry 0 again, the place where RowAt looks for it.
  rows.clear();
  // Without a template the list stays empty; RowAt then gives null and the panel draws no rows.
  if (engine::GameObject* templ = grid ? panel.Child("Item", grid) : nullptr) {
    auto row = std::make_unique<Row>();
    row->Init(templ);
    // Runs after Init, because the binders read the objects that Init has just found.
    bind(*row);
    rows.push_back(std::move(row));
  }
}

template <class Row>
void DestroyRows(std::vector<std::unique_ptr<Row>>& rows) {
  for (auto& row : rows)
    if (row) row->Destroy();
  rows.clear();
}

// Grows a panel's row list the way every goods panel does: row n is made from the template
// (entry 0) when the list has none there, under the template's parent, in the grid place of
// n and named the template's name followed by n.
template <class Row, class Bind>
Row* RowAt(std::vector<std::unique_ptr<Row>>& rows, std::size_t n, int columns, float dx, float dy,
           Bind bind) {
  // A row counts as present only while it has its object. One that has lost it is built again in
  // the same place further down.
  if (n < rows.size() && rows[n] && rows[n]->mGO.Get()) return rows[n].get();
  // Entry 0 is the source of all copies and cannot be rebuilt from anything, so without it there
  // is no row to give.
  if (rows.empty() || !rows.front() || !rows.front()->mGO.Get()) return nullptr;
  engine::GameObject* templ = rows.front()->mGO.Get();
  engine::GameObject& copy = engine::Instantiate(*templ, templ->GetParent());
  copy.SetLocalScale(templ->GetLocalScale());
  const engine::Vector3 origin = templ->GetLocalPosition();
  const int i = static_cast<int>(n);
  copy.SetLocalPosition(engine::Vector3{origin.x + static_cast<float>(i % columns) * dx,
                                        origin.y - static_cast<float>(i / columns) * dy, origin.z});
  copy.SetName(templ->GetName() + std::to_string(n));
  auto row = std::make_unique<Row>();
  row->Init(&copy);
  // A copy gets its click handlers here in the same way as the template did in InitGoodsList.
  bind(*row);
  // FillRows asks for rows in order, so n is never past the end, and push_back puts a new row
  // exactly at n.
  if (n < rows.size()) {
    rows[n] = std::move(row);
  } else {
    rows.push_back(std::move(row));
  }
  return rows[n].get();
}

// Draws the record's valid entries into the rows (null entries skipped) and gives the number
// drawn; the rows past it are hidden through hide.
template <class Row, class Entry, class Draw, class Hide, class Bind>
int FillRows(std::vector<std::unique_ptr<Row>>& rows, const std::vector<std::shared_ptr<Entry>>& entries,
             int itemNum, int columns, float dx, float dy, Draw draw, Hide hide, Bind bind) {
  std::size_t n = 0;
  // The announced number is held to the entries present: 8 announced with 5 entries gives 5. Zero
  // and negative numbers are sorted out before the cast, which would turn -1 into a huge unsigned
  // value.
  const std::size_t count =
      itemNum > 0 ? std::min<std::size_t>(static_cast<std::size_t>(itemNum), entries.size()) : 0;
  // j walks through the entries and n through the rows. If the second of three entries is null,
  // the first and third land in rows 0 and 1 with no hole between them.
  for (std::size_t j = 0; j < count; ++j) {
    const Entry* entry = entries[j].get();
    if (!entry) continue;
    Row* row = RowAt(rows, n, columns, dx, dy, bind);
    if (!row) break;
    draw(*row, *entry);
    ++n;
  }
  // Hidden rows are kept for the next refresh. With n = 0 this includes the template, which can
  // still be copied while hidden.
  for (std::size_t k = n; k < rows.size(); ++k)
    if (rows[k]) hide(*rows[k]);
  return static_cast<int>(n);
}

// The list back at its start, scrolling only when the rows do not all fit.
void ResetListPosition(const engine::Ref<widgets::UIScrollView>& view,
                       const engine::Ref<widgets::UIPanel>& panel, int rows, int visible) {
  if (widgets::UIScrollView* v = view.Get()) {
    // A spring left running could move the list again after it has been put back.
    v->DisableSpring();
    v->SetDragEnabled(rows > visible);
  }
  if (widgets::UIPanel* p = panel.Get()) {
    // Scrolling changes the panel's position and its clip offset together; resetting only one
    // would leave the rows shifted against the visible area.
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
}

// Finds the pressed row by comparing objects and sends the ID it holds at that moment, so a row
// reused for another goods sends the right one. An object that belongs to no row sends nothing.
template <class Row>
void ClickRow(const std::vector<std::unique_ptr<Row>>& rows, const engine::GameObject& go,
              const std::function<void(int)>& send) {
  for (const auto& row : rows) {
    if (!row || row->mGO.Get() != &go) continue;
    send(row->mID);
    return;
  }
}

}  // namespace

// --- ShopWndNewUpdateMsg ---

ShopWndNewUpdateMsg::ShopWndNewUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// The panel parts carry flags of their own and have to be reset as well: OnRefresh passes all five
// on each time, and a flag left set would make its panel redraw from old data.
void ShopWndNewUpdateMsg::Reset() {
  updateSheet = false;
  updateThirdTypeExtendGive = false;
  updateBase = false;
  mGiftPanelUpdateMsg.Reset();
  mGoldPanelUpdateMsg.Reset();
  mDiamondPanelUpdateMsg.Reset();
  mItemPanelUpdateMsg.Reset();
  mCannonPanelUpdateMsg.Reset();
}

// --- VIPInfo ---

void ShopWndNew::VIPInfo::Init(engine::GameObject* go) {
  // With a null object the lookups below give null too, and Set then skips those controls.
  mGo.Reset(go);
  mVIPCheckBtn.Reset(FindObj("VIPCheckBtn", go));
  mCurVIPLevel.Reset(Find<widgets::UISprite>("CurVIPLevel", go));
  mNextVIPLevel.Reset(Find<widgets::UISprite>("NextVIPLevel", go));
  mVipExp.Reset(Find<widgets::UIProgressBar>("Progress_bar", go));
  mVIPLevelTips1.Reset(Find<widgets::UILabel>("VIPLevelTips1", go));
  mVIPLevelTips2.Reset(Find<widgets::UILabel>("VIPLevelTips2", go));
  mVIPLevelTips3.Reset(Find<widgets::UILabel>("VIPLevelTips3", go));
  mVIPLevelTipsIcon.Reset(Find<widgets::UISprite>("VIPLevelTipsIcon", go));
  mVIPLevelTips4.Reset(Find<widgets::UILabel>("VIPLevelTips4", go));
  mVIPLevelTips5.Reset(Find<widgets::UILabel>("VIPLevelTips5", go));
  mVIPEXPLabel.Reset(Find<widgets::UILabel>("VIPEXPLabel", go));
  mMaxLevelTips.Reset(FindObj("MaxLevelTips", go));
}

void ShopWndNew::VIPInfo::Set(const std::string& curVIPLevel, const std::string& nextVIPLevel,
                              float progressBar, const std::string& vIPLevelTips,
                              const std::string& vIPEXPLebel, int vIPNextLevel, double vIPUpgradeRecharge) {
  (void)vIPLevelTips;
  SetSprite(mCurVIPLevel, curVIPLevel);
  SetSprite(mNextVIPLevel, nextVIPLevel);
  if (widgets::UIProgressBar* bar = mVipExp.Get()) bar->SetValue(progressBar);
  SetText(mVIPEXPLabel, vIPEXPLebel);
  // A next level below 1 means there is none: the lines about the next level give way to the
  // top-level note.
  const bool top = vIPNextLevel < 1;
  SetActive(mVIPLevelTips1, !top);
  SetActive(mVIPLevelTips2, !top);
  SetActive(mVIPLevelTips3, !top);
  SetActive(mVIPLevelTipsIcon, !top);
  SetActive(mVIPLevelTips4, !top);
  SetActive(mVIPLevelTips5, false);
  SetActive(mMaxLevelTips, top);
  // The texts below describe the next level and are hidden at the top, so they keep their old
  // content.
  if (top) return;
  // The amount is cut, not rounded: 1999.9 becomes 1999 before it is formatted.
  SetText(mVIPLevelTips2,
          engine::StringFormat::Format(BOLD_FORMAT, GLOBAL::NumToShowString(Truncate(vIPUpgradeRecharge))));
  SetText(mVIPLevelTips4, engine::StringFormat::Format(BOLD_FORMAT, vIPNextLevel));
  // The text after the amount follows it.
  if (widgets::UILabel* tips2 = mVIPLevelTips2.Get())
    SetLocalX(mVIPLevelTips3, tips2->GetGameObject().GetLocalPosition().x +
                                  static_cast<float>(PrintedWidth(mVIPLevelTips2)) + 2);
}

// Assigning a fresh object clears all fields at once, including any added later.
void ShopWndNew::VIPInfo::Destroy() { *this = VIPInfo(); }

// --- ThirdTypeItem and ShopTypeItem ---

void ShopWndNew::ThirdTypeItem::Init(engine::GameObject* go, int sheetIndex) {
  mGo.Reset(go);
  mSheetIndex = sheetIndex;
  engine::GameObject* btn = FindObj("SheetBtn", go);
  engine::GameObject* normal = FindObj("Normal", btn);
  engine::GameObject* selected = FindObj("Selected", btn);
  mNormal.Reset(normal);
  mSelected.Reset(selected);
  // The normal and the selected look each have their own bonus flag under the same name, so each
  // is searched for below its own parent.
  engine::GameObject* normalFlag = FindObj("ExtentGiftFlag", normal);
  engine::GameObject* selectedFlag = FindObj("ExtentGiftFlag", selected);
  mNormalExtendGiveFlag.Reset(normalFlag);
  mNormalExtendGiveValue.Reset(Find<widgets::UILabel>("Value", normalFlag));
  mSelectedExtendGiveFlag.Reset(selectedFlag);
  mSelectedExtendGiveValue.Reset(Find<widgets::UILabel>("Value", selectedFlag));
}

// Exactly one of the two looks is active. OnInit binds the click to the normal one only, so a tab
// already selected does not react to another press.
void ShopWndNew::ThirdTypeItem::Set(bool selected) {
  SetActive(mSelected, selected);
  SetActive(mNormal, !selected);
}

// Both looks get the same value, so the flag is right whichever one is active: 15 shows "15%" on
// both, and anything below 1 hides both flags.
void ShopWndNew::ThirdTypeItem::SetExtendGive(int value) {
  const bool shown = value >= 1;
  if (shown) {
    const std::string text = engine::StringFormat::Format(PERCENT_FORMAT, value);
    SetText(mNormalExtendGiveValue, text);
    SetText(mSelectedExtendGiveValue, text);
  }
  SetActive(mNormalExtendGiveFlag, shown);
  SetActive(mSelectedExtendGiveFlag, shown);
}

// As with the other items, a fresh object replaces the old one, which also sets the sheet index
// back to its default.
void ShopWndNew::ThirdTypeItem::Destroy() { *this = ThirdTypeItem(); }

void ShopWndNew::ShopTypeItem::Init(engine::GameObject* go, int sheetIndex) {
  mGo.Reset(go);
  mSheetIndex = sheetIndex;
  engine::GameObject* btn = FindObj("SheetBtn", go);
  mNormal.Reset(FindObj("Normal", btn));
  mSelected.Reset(FindObj("Selected", btn));
}

void ShopWndNew::ShopTypeItem::Set(bool selected) {
  SetActive(mSelected, selected);
  SetActive(mNormal, !selected);
}

void ShopWndNew::ShopTypeItem::Destroy() { *this = ShopTypeItem(); }

// --- GiftPanel ---

void ShopWndNew::GiftPanel::OnInit() {
  engine::GameObject* root = panelNode();
  mPanAniCon.Reset(ComponentOf<engine::Animator>(root));
  for (std::size_t i = 0; i < mItems.size(); ++i) {
    Card& card = mItems[i];
    // Cards are numbered from 1 in the layout, so index 0 is "Item1" and index 3 is "Item4".
    engine::GameObject* item = Child("Item" + std::to_string(i + 1));
    card.mItem.Reset(item);
    card.mBuyBtn.Reset(FindObj("BuyBtn", item));
    // Only the third and fourth cards have a disabled button; OnRefresh shows it in place of the
    // buy button once today's purchase is made.
    card.mBuyDisable.Reset(i >= 2 ? FindObj("BuyDisableBtn", item) : nullptr);
    engine::GameObject* rewards = FindObj("Rewards", item);
    for (std::size_t s = 0; s < 3; ++s) {
      // The reward slots bear the same names as the cards, "Item1" to "Item3", so they are
      // searched for only below "Rewards".
      engine::GameObject* slot =
          rewards ? GLOBAL::findChildObj("Item" + std::to_string(s + 1), rewards, true) : nullptr;
      card.mRewardObj[s].Reset(slot);
      card.mRewardIcon[s].Reset(Find<widgets::UISprite>("Icon", slot));
      card.mRewardNum[s].Reset(Find<widgets::UILabel>("Num", slot));
    }
    card.mIconLabel.Reset(i < 2 ? Find<widgets::UILabel>("LabelNum", FindObj("Icon", item)) : nullptr);
    card.mOriginalPrice.Reset(Find<widgets::UILabel>("OriginalPrice", item));
    card.mNowPrice.Reset(Find<widgets::UILabel>("Label", FindObj("NowPrice", item)));
  }
}

void ShopWndNew::GiftPanel::OnDestroy() {
  mPanAniCon.Reset();
  for (Card& card : mItems) card = Card();
}

void ShopWndNew::GiftPanel::OnShow() {
  // Stays off until OnRefresh has data to show and starts the opening animation.
  if (engine::Animator* ani = mPanAniCon.Get()) ani->SetEnabled(false);
  for (Card& card : mItems) {
    // An ID of 0 marks a card without a gift, and OnBuyClick sends nothing for it.
    card.mGiftID = 0;
    SetActive(card.mItem, false);
  }
  for (std::size_t i = 2; i < mItems.size(); ++i) {
    SetActive(mItems[i].mBuyBtn, false);
    SetActive(mItems[i].mBuyDisable, false);
  }
}

void ShopWndNew::GiftPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const ShopWndNewUpdateMsg::GiftPanelUpdateMsg*>(refreshMsg());
  // The window passes this part on with each refresh; only a set flag means that it holds new
  // data.
  if (!msg || !msg->updateAll) return;
  if (engine::Animator* ani = mPanAniCon.Get()) {
    // Started from time 0, so the opening animation runs from its beginning for each new record.
    ani->Play("Open", 0, 0);
    ani->SetEnabled(true);
  }
  // Cleared before filling, so a card whose gift has no config does not keep the ID of the sheet
  // shown before.
  for (Card& card : mItems) card.mGiftID = 0;
  const int t = msg->mThirdType;
  if (msg->mNewFlag) {
    // Each payment tab t owns four consecutive gift keys, 4t - 3 to 4t. Tab 2 has 5 to 8: 5 and 6
    // fill the first two cards when mNewFlag is set, 7 and 8 the last two when it is not.
    SetActive(mItems[0].mItem, FillCard(mItems[0], 4 * t - 3));
    SetActive(mItems[1].mItem, FillCard(mItems[1], 4 * t - 2));
    SetActive(mItems[2].mItem, false);
    SetActive(mItems[3].mItem, false);
    return;
  }
  const bool third = FillCard(mItems[2], 4 * t - 1);
  const bool fourth = FillCard(mItems[3], 4 * t);
  // One flag serves both cards: after a purchase today both show the disabled button.
  for (std::size_t i = 2; i < mItems.size(); ++i) {
    SetActive(mItems[i].mBuyBtn, !msg->mTodayBuyedFlag);
    SetActive(mItems[i].mBuyDisable, msg->mTodayBuyedFlag);
  }
  SetActive(mItems[0].mItem, false);
  SetActive(mItems[1].mItem, false);
  // A card is shown only if FillCard found both its gift and its price.
  SetActive(mItems[2].mItem, third);
  SetActive(mItems[3].mItem, fourth);
}

bool ShopWndNew::GiftPanel::FillCard(Card& card, int giftKey) {
  const ZR_ShopGiftConfig* gift = ZR_ShopGiftConfigManager::Instance().GetItem(giftKey);
  const ZR_PayBaseConfig* pay = gift ? ZR_PayBaseConfigManager::Instance().GetItem(gift->PayID) : nullptr;
  if (!gift || !pay) return false;  // nothing to sell: the card stays hidden
  // The number sent on a press is the config's ShopID, not the key it was looked up with.
  card.mGiftID = gift->ShopID;
  const std::array<std::pair<int, std::int64_t>, 3> rewards = {
      std::pair<int, std::int64_t>{gift->Reward1ItemType, gift->Reward1ItemNum},
      std::pair<int, std::int64_t>{gift->Reward2ItemType, gift->Reward2ItemNum},
      std::pair<int, std::int64_t>{gift->Reward3ItemType, gift->Reward3ItemNum}};
  int shown = 0;
  for (std::size_t s = 0; s < rewards.size(); ++s) {
    const auto [type, num] = rewards[s];
    // A slot needs both an item type and an amount; with either below 1 it is hidden and left out
    // of the count that decides the placing.
    const bool show = type >= 1 && num >= 1;
    SetActive(card.mRewardObj[s], show);
    if (!show) continue;
    ++shown;
    SetSprite(card.mRewardIcon[s], ZR_ItemTypeConfigManager::GetNormalIcon(type));
    SetText(card.mRewardNum[s], ZR_ItemTypeConfigManager::GetNumString(type, num, false, false));
  }
  // The slots are placed by how many show, by slot number, on slot 1's line.
  engine::GameObject* first = card.mRewardObj[0].Get();
  if (first) {
    const engine::Vector3 base = first->GetLocalPosition();
    auto place = [&card, &base](std::size_t s, float x) {
      if (engine::GameObject* slot = card.mRewardObj[s].Get())
        slot->SetLocalPosition(engine::Vector3{x, base.y, base.z});
    };
    if (shown == 2) {
      place(0, 0);
      place(1, 130);
    } else if (shown == 3) {
      // Three slots stand 115 apart, the middle one at 30, which is also where a single slot goes.
      place(0, -85);
      place(1, 30);
      place(2, 145);
    } else {
      // Also reached with no reward at all, where the place does not matter because the slot is
      // hidden.
      place(0, 30);
    }
  }
  // The crossed-out price comes from the gift's config and the real one from its payment entry.
  // Both are divided by 100 for display: a stored 300000 becomes 3000.
  SetText(card.mOriginalPrice,
          engine::StringFormat::Format(ORIGINAL_PRICE_FORMAT,
                                       GLOBAL::NumToShowString(gift->OriginalPrice / 100)));
  SetText(card.mNowPrice,
          engine::StringFormat::Format(NOW_PRICE_FORMAT, GLOBAL::NumToShowString(pay->Price / 100)));
  return true;
}

void ShopWndNew::GiftPanel::OnBuyClick(engine::GameObject& go) {
  for (const Card& card : mItems) {
    if (card.mBuyBtn.Get() != &go) continue;
    // Only a card that FillCard has filled has an ID above 0.
    if (card.mGiftID > 0) mOwner.Send(BUTTON_GIFTBUY, card.mGiftID);
    return;
  }
}

// --- PackPanel (gold and diamond) ---

void ShopWndNew::PackPanel::ItemInfo::Init(engine::GameObject* go) {
  mGO.Reset(go);
  engine::GameObject* bg = FindObj("Bg", go);
  mIcon.Reset(Find<widgets::UISprite>("Icon", bg));
  mPrice.Reset(Find<widgets::UILabel>("Price", bg));
  engine::GameObject* type1 = FindObj("NumType1", bg);
  mNumType1.Reset(type1);
  // The amount "Value" sits inside "Word", so moving the word label carries the amount along. Set
  // relies on this when it centres the two.
  widgets::UILabel* word = Find<widgets::UILabel>("Word", type1);
  mNumType1Value1.Reset(word);
  mNumType1Value2.Reset(word ? Find<widgets::UILabel>("Value", &word->GetGameObject()) : nullptr);
  engine::GameObject* type2 = FindObj("NumType2", bg);
  mNumType2.Reset(type2);
  mNumType2Value.Reset(Find<widgets::UILabel>("Value", type2));
  engine::GameObject* extra = FindObj("ExtentGiftFlag", go);
  mExtentGiftFlag.Reset(extra);
  mExtentGiftFlagValue.Reset(Find<widgets::UILabel>("Value", extra));
  mFirstFlag.Reset(FindObj("FirstFlag", go));
  engine::GameObject* box = FindObj("Extern", go);
  mExtern.Reset(box);
  // The box has its own "Bg" besides the row's, so the search starts at the box.
  mExternBg.Reset(Find<widgets::UISprite>("Bg", box));
  widgets::UILabel* doubled = Find<widgets::UILabel>("DoubleAdd", box);
  mExternDoubleAdd.Reset(doubled);
  mExternDoubleAddValue.Reset(doubled ? Find<widgets::UILabel>("Value", &doubled->GetGameObject()) : nullptr);
  widgets::UILabel* percent = Find<widgets::UILabel>("PercentAdd", box);
  mExternPercentAdd.Reset(percent);
  mExternPercentAddValue.Reset(percent ? Find<widgets::UILabel>("Value", &percent->GetGameObject())
                                       : nullptr);
  mExternInitNum.Reset(Find<widgets::UILabel>("InitNum", box));
}

// Shows one pack by its base amount N, its extra percentage E and its first-purchase flag F. Rows
// are reused, so each of the four branches sets the box and both flags, on or off; a part left out
// would show the state of the goods drawn before.
void ShopWndNew::PackPanel::ItemInfo::Set(const ShopWndNewGoldPanelItemInfo* info, bool goldRow) {
  if (!info) {
    SetActive(mGO, false);
    return;
  }
  const std::int64_t N = info->Num;
  const int E = info->ExtendGive;
  const bool F = info->FirstFlag;
  // Multiplied before dividing, since 15 / 100 alone would be 0 in whole numbers. 1000 at 15
  // percent gives 150; 50 at 15 percent gives 7, the half being cut off.
  const std::int64_t X = N * E / 100;
  // The flag counts on the gold panel only; the diamond panel shares this code and ignores it.
  const bool warhead = goldRow && info->IsWarhead;
  // Plain amounts and totals with a plus differ only in the prefix: 500 is shown as "500" or
  // "+500", and for warheads as "X500" or "+X500".
  auto amount = [warhead](std::int64_t v) {
    const std::string s = GLOBAL::NumToShowString(v);
    return warhead ? engine::StringFormat::Format(WARHEAD_FORMAT, s) : s;
  };
  auto bonus = [warhead](std::int64_t v) {
    return engine::StringFormat::Format(warhead ? WARHEAD_PLUS_FORMAT : PLUS_FORMAT,
                                        GLOBAL::NumToShowString(v));
  };
  // The word label and its amount stay centred together.
  auto showBonus = [this](const std::string& text) {
    SetActive(mNumType1, true);
    SetActive(mNumType2, false);
    SetText(mNumType1Value2, text);
    // The text is set just before, because its width is needed here: an amount 50 wide puts the
    // word at (-70 - 50) / 2 = -60. Each further 2 units of width move it 1 to the left.
    SetLocalX(mNumType1Value1, static_cast<float>((AMOUNT_CENTRE - PrintedWidth(mNumType1Value2)) / 2));
  };
  auto boxHeight = [this](int h) {
    if (widgets::UISprite* bg = mExternBg.Get()) bg->SetHeight(h);
  };

  mID = info->ID;
  SetSprite(mIcon, info->Icon);
  SetText(mPrice, info->Price);
  // With N = 1000 and E = 15 the cases are: neither bonus, 1000 and no box; first purchase only,
  // +2000 from 1000 and +1000; both, +2150 from 1000, +150 and +1000; percentage only, +1150 from
  // 1000 and +150.
  if (E < 1 && !F) {
    SetActive(mNumType2, true);
    SetActive(mNumType1, false);
    SetText(mNumType2Value, amount(N));
    SetActive(mExtern, false);
    SetActive(mFirstFlag, false);
    SetActive(mExtentGiftFlag, false);
  } else if (E < 1) {
    showBonus(bonus(2 * N));
    SetActive(mExtern, true);
    boxHeight(EXTERN_HEIGHT_SHORT);
    SetText(mExternInitNum, amount(N));
    SetLocalY(mExternInitNum, EXTERN_LINE_MIDDLE);
    SetText(mExternDoubleAddValue, bonus(N));
    SetLocalY(mExternDoubleAdd, EXTERN_LINE_BOTTOM);
    SetActive(mExternDoubleAdd, true);
    SetActive(mExternPercentAdd, false);
    SetActive(mFirstFlag, true);
    SetActive(mExtentGiftFlag, false);
  } else if (F) {
    // The percentage applies to the base amount only, not to the doubled one, so X is added once.
    showBonus(bonus(2 * N + X));
    SetActive(mExtern, true);
    boxHeight(EXTERN_HEIGHT_TALL);
    SetText(mExternInitNum, amount(N));
    SetLocalY(mExternInitNum, EXTERN_LINE_TOP);
    SetText(mExternPercentAddValue, bonus(X));
    SetLocalY(mExternPercentAdd, EXTERN_LINE_MIDDLE);
    SetText(mExternDoubleAddValue, bonus(N));
    SetLocalY(mExternDoubleAdd, EXTERN_LINE_BOTTOM);
    SetActive(mExternPercentAdd, true);
    SetActive(mExternDoubleAdd, true);
    SetActive(mFirstFlag, true);
    SetActive(mExtentGiftFlag, true);
    SetText(mExtentGiftFlagValue, engine::StringFormat::Format(PERCENT_FORMAT, E));
  } else {
    showBonus(bonus(N + X));
    SetActive(mExtern, true);
    boxHeight(EXTERN_HEIGHT_SHORT);
    SetText(mExternInitNum, amount(N));
    SetLocalY(mExternInitNum, EXTERN_LINE_MIDDLE);
    SetText(mExternPercentAddValue, bonus(X));
    SetLocalY(mExternPercentAdd, EXTERN_LINE_BOTTOM);
    SetActive(mExternPercentAdd, true);
    SetActive(mExternDoubleAdd, false);
    SetActive(mFirstFlag, false);
    SetActive(mExtentGiftFlag, true);
    SetText(mExtentGiftFlagValue, engine::StringFormat::Format(PERCENT_FORMAT, E));
  }
  // Made visible last, when all parts already show the new goods.
  SetActive(mGO, true);
}

void ShopWndNew::PackPanel::ItemInfo::Destroy() { *this = ItemInfo(); }

void ShopWndNew::PackPanel::OnInit() {
  // Rows copied later do not pass through here; OnRefresh gives FillRows the same handler for
  // them.
  InitGoodsList(*this, ScrollViewOf(*this), mScrollViewPanel, mUIScrollView, mIteminfos, [this](ItemInfo& row) {
    if (engine::GameObject* go = row.mGO.Get())
      widgets::UIEventListener::Get(*go).mOnClick = [this](engine::GameObject& g) { OnItemClick(g); };
  });
}

void ShopWndNew::PackPanel::OnDestroy() {
  DestroyRows(mIteminfos);
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
}

// Hides the rows of the last visit until OnRefresh has filled the list and the message asks for a
// reset.
void ShopWndNew::PackPanel::OnShow() { SetActive(mScrollViewPanel, false); }

void ShopWndNew::PackPanel::OnRefresh() {
  // Gold and diamond share this class, so the diamond part of the update has to be of this type
  // too; any other would give null and draw nothing.
  const auto* msg = dynamic_cast<const ShopWndNewUpdateMsg::GoldPanelUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateAll) return;
  const bool gold = mGold;
  const int n = FillRows(
      mIteminfos, msg->mItemInfos, msg->mItemNum, GOODS_COLUMNS, GOODS_STEP_X, GOODS_STEP_Y,
      [gold](ItemInfo& row, const ShopWndNewGoldPanelItemInfo& e) { row.Set(&e, gold); },
      [gold](ItemInfo& row) { row.Set(nullptr, gold); },
      [this](ItemInfo& row) {
        if (engine::GameObject* go = row.mGO.Get())
          widgets::UIEventListener::Get(*go).mOnClick = [this](engine::GameObject& g) { OnItemClick(g); };
      });
  if (n == 0) {
    SetActive(mScrollViewPanel, false);
  } else if (msg->mResetPos) {
    // Without mResetPos this step is skipped, so a refresh of the amounts leaves the list where
    // the player scrolled it.
    ResetListPosition(mUIScrollView, mScrollViewPanel, n, GOODS_VISIBLE);
    SetActive(mScrollViewPanel, true);
  }
}

void ShopWndNew::PackPanel::OnItemClick(engine::GameObject& go) {
  // The IDs alone do not tell which panel was pressed, so each panel has its own command.
  const int cmd = mGold ? BUTTON_GOLDITEM : BUTTON_DIAMONDITEM;
  ClickRow(mIteminfos, go, [this, cmd](int id) { mOwner.Send(cmd, id); });
}

// --- ItemPanel ---

void ShopWndNew::ItemPanel::ItemInfo::Init(engine::GameObject* go) {
  mGO.Reset(go);
  engine::GameObject* bg = FindObj("Bg", go);
  mIcon.Reset(Find<widgets::UISprite>("Icon", bg));
  mTips.Reset(Find<widgets::UILabel>("Tips", bg));
  widgets::UILabel* price = Find<widgets::UILabel>("Price", bg);
  mPrice.Reset(price);
  // The cost's icon has the same name as the goods picture, so it is searched for below the price
  // label. Being its child, it moves with the label.
  mPriceIcon.Reset(price ? Find<widgets::UISprite>("Icon", &price->GetGameObject()) : nullptr);
}

void ShopWndNew::ItemPanel::ItemInfo::Set(const ShopWndNewItemPanelItemInfo* info) {
  if (!info) {
    SetActive(mGO, false);
    return;
  }
  mID = info->ID;
  SetSprite(mIcon, info->Icon);
  SetText(mTips, info->Desc);
  // Set before the width is read below: a price 40 wide goes to 46 - (40 + 46) / 2 = 3.
  SetText(mPrice, info->Price);
  // The cost and its icon stay centred together.
  SetLocalX(mPrice, static_cast<float>(ITEM_PRICE_ICON - (PrintedWidth(mPrice) + ITEM_PRICE_ICON) / 2));
  SetActive(mGO, true);
}

void ShopWndNew::ItemPanel::ItemInfo::Destroy() { *this = ItemInfo(); }

void ShopWndNew::ItemPanel::OnInit() {
  InitGoodsList(*this, ScrollViewOf(*this), mScrollViewPanel, mUIScrollView, mIteminfos, [this](ItemInfo& row) {
    if (engine::GameObject* go = row.mGO.Get())
      widgets::UIEventListener::Get(*go).mOnClick = [this](engine::GameObject& g) { OnItemClick(g); };
  });
}

void ShopWndNew::ItemPanel::OnDestroy() {
  DestroyRows(mIteminfos);
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
}

void ShopWndNew::ItemPanel::OnShow() { SetActive(mScrollViewPanel, false); }

void ShopWndNew::ItemPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const ShopWndNewUpdateMsg::ItemPanelUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateAll) return;
  // The rows stand in the same grid as gold and diamond; only the content of a row differs.
  const int n = FillRows(
      mIteminfos, msg->mItemInfos, msg->mItemNum, GOODS_COLUMNS, GOODS_STEP_X, GOODS_STEP_Y,
      [](ItemInfo& row, const ShopWndNewItemPanelItemInfo& e) { row.Set(&e); },
      [](ItemInfo& row) { SetActive(row.mGO, false); },
      [this](ItemInfo& row) {
        if (engine::GameObject* go = row.mGO.Get())
          widgets::UIEventListener::Get(*go).mOnClick = [this](engine::GameObject& g) { OnItemClick(g); };
      });
  if (n == 0) {
    SetActive(mScrollViewPanel, false);
  } else if (msg->mResetPos) {
    // Position and visibility change together, on a reset only, as in the gold and diamond panel.
    ResetListPosition(mUIScrollView, mScrollViewPanel, n, GOODS_VISIBLE);
    SetActive(mScrollViewPanel, true);
  }
}

void ShopWndNew::ItemPanel::OnItemClick(engine::GameObject& go) {
  ClickRow(mIteminfos, go, [this](int id) { mOwner.Send(BUTTON_ITEMITEM, id); });
}

// --- CannonPanel ---

void ShopWndNew::CannonPanel::ItemInfo::Init(engine::GameObject* go) {
  mGO.Reset(go);
  mForeverFlag.Reset(FindObj("ForeverFlag", go));
  mIcon.Reset(Find<widgets::UISprite>("Icon", go));
  mName.Reset(Find<widgets::UILabel>("Name", go));
  mPrice.Reset(Find<widgets::UILabel>("Price1", go));
  mBuyBtn.Reset(FindObj("BuyBtn", go));
  engine::GameObject* getted = FindObj("GettedFlag", go);
  mGettedFlag.Reset(getted);
  // A fixed text, set once for each row, copies included, because RowAt runs Init on them too.
  if (widgets::UILabel* label = ComponentOf<widgets::UILabel>(getted)) label->SetText(Text(GETTED_TEXT));
  mSelected.Reset(FindObj("Selected", go));
  engine::GameObject* exter = FindObj("ExterGold", go);
  mExterGold.Reset(exter);
  mExterGoldNum.Reset(Find<widgets::UILabel>("Num", exter));
}

void ShopWndNew::CannonPanel::ItemInfo::Set(const ShopWndNewCannonPanelItemInfo* info) {
  if (!info) {
    SetActive(mGO, false);
    return;
  }
  mID = info->ID;
  SetActive(mForeverFlag, info->ForeverFlag);
  SetText(mName, info->Name);
  SetSprite(mIcon, info->Icon);
  // An owned cannon shows its flag in the place of the price and the buy button, so it offers
  // nothing to press for buying.
  SetActive(mBuyBtn, !info->IsGetted);
  SetActive(mPrice, !info->IsGetted);
  SetActive(mGettedFlag, info->IsGetted);
  if (!info->IsGetted) SetText(mPrice, info->Price);
  Select(info->Selected);
  // The gold bonus belongs to the purchase, so it is shown only for a cannon not yet owned and an
  // amount of at least 1.
  const bool bonus = !info->IsGetted && info->ExterGold >= 1;
  SetActive(mExterGold, bonus);
  if (bonus)
    SetText(mExterGoldNum,
            engine::StringFormat::Format(PLUS_FORMAT, GLOBAL::NumToShowString(info->ExterGold)));
  SetActive(mGO, true);
}

void ShopWndNew::CannonPanel::ItemInfo::Select(bool flag) { SetActive(mSelected, flag); }

void ShopWndNew::CannonPanel::ItemInfo::Destroy() { *this = ItemInfo(); }

void ShopWndNew::CannonPanel::BindRow(ItemInfo& row) {
  if (engine::GameObject* go = row.mGO.Get())
    widgets::UIEventListener::Get(*go).mOnClick = [this](engine::GameObject& g) { OnItemClick(g); };
  // The row and its button are separate click targets: the row selects the cannon, the button buys
  // it.
  if (engine::GameObject* buy = row.mBuyBtn.Get())
    widgets::UIEventListener::Get(*buy).mOnClick = [this](engine::GameObject& g) { OnBuyClick(g); };
}

void ShopWndNew::CannonPanel::OnInit() {
  engine::GameObject* obj = Child("ScrollViewObj");
  mScrollViewObj.Reset(obj);
  engine::GameObject* view = obj ? Child("ScrollView", obj) : nullptr;
  InitGoodsList(*this, view, mScrollViewPanel, mUIScrollView, mIteminfos, [this](ItemInfo& row) { BindRow(row); });
  engine::GameObject* tips = Child("Tips");
  mTips.Reset(tips);
  mTipsAniCon.Reset(ComponentOf<engine::Animator>(tips));
  mTipsName.Reset(Find<widgets::UILabel>("Name", tips));
  mTipsDesc.Reset(Find<widgets::UILabel>("Desc", tips));
  mModel.Reset(Find<widgets::UITexture>("Model", tips));
}

void ShopWndNew::CannonPanel::OnDestroy() {
  DestroyRows(mIteminfos);
  mScrollViewObj.Reset();
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
  mTips.Reset();
  mTipsAniCon.Reset();
  mTipsName.Reset();
  mTipsDesc.Reset();
  mModel.Reset();
  // Stops the firing clock, so OnUpdate sends nothing after the controls are gone.
  mFireFlag = false;
}

void ShopWndNew::CannonPanel::OnShow() {
  // This panel switches the whole "ScrollViewObj", while the other list panels switch only the
  // view inside it.
  SetActive(mScrollViewObj, false);
  SetActive(mTips, false);
  mFireFlag = false;
}

void ShopWndNew::CannonPanel::OnUpdate() {
  // The clock runs only after a model update, since OnRefresh sets the flag there and OnShow
  // clears it.
  if (!mFireFlag) return;
  const double now = engine::Time::time();
  if (now < mFireTime) return;
  // The next shot is counted from the present moment, not from the time that was due, so a long
  // pause is followed by one shot and not by a burst.
  mFireTime = static_cast<float>(now) + engine::Random::Range(NEXT_FIRE_MIN, NEXT_FIRE_MAX);
  mOwner.Send(BUTTON_CANNONFIRE);
}

// The list, the selection and the model have separate flags and can come in one message or in
// several. The list goes first, so that a selection in the same message finds the new rows.
void ShopWndNew::CannonPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const ShopWndNewUpdateMsg::CannonPanelUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateAll) {
    const int n = FillRows(
        mIteminfos, msg->mItemInfos, msg->mItemNum, CANNON_COLUMNS, CANNON_STEP_X, CANNON_STEP_Y,
        [](ItemInfo& row, const ShopWndNewCannonPanelItemInfo& e) { row.Set(&e); },
        [](ItemInfo& row) { row.Set(nullptr); }, [this](ItemInfo& row) { BindRow(row); });
    if (n == 0) {
      SetActive(mScrollViewObj, false);
    } else {
      // Only the position depends on the reset flag; unlike the other lists, this one is shown
      // whenever it has rows.
      if (msg->mResetPos) ResetListPosition(mUIScrollView, mScrollViewPanel, n, CANNON_VISIBLE);
      SetActive(mScrollViewObj, true);
    }
  }
  if (msg->updateSelectedInfo) {
    // Each row is set on or off by its ID, which also clears the mark of the cannon selected
    // before.
    for (auto& row : mIteminfos)
      if (row) row->Select(row->mID == msg->mSelectedID);
    SetText(mTipsName, msg->mName);
    SetText(mTipsDesc, msg->mDesc);
    if (engine::Animator* ani = mTipsAniCon.Get()) ani->Play("Open", 0, 0);
    SetActive(mTips, true);
  }
  if (msg->updateModule) {
    // Without a texture the name is emptied, so the picture of the previous cannon does not stay.
    if (widgets::UITexture* model = mModel.Get())
      model->SetTextureName(msg->mTexture ? msg->mTexture->GetName() : std::string());
    // Each new model starts the wait again. The first shot has its own range of delays; OnUpdate
    // uses another for those that follow.
    mFireFlag = true;
    mFireTime =
        static_cast<float>(engine::Time::time()) + engine::Random::Range(FIRST_FIRE_MIN, FIRST_FIRE_MAX);
  }
}

void ShopWndNew::CannonPanel::OnItemClick(engine::GameObject& go) {
  ClickRow(mIteminfos, go, [this](int id) { mOwner.Send(BUTTON_CANNONITEM, id); });
}

void ShopWndNew::CannonPanel::OnBuyClick(engine::GameObject& go) {
  // ClickRow compares row objects and would not find a button, so the search is done here against
  // the buttons.
  for (const auto& row : mIteminfos) {
    if (!row || row->mBuyBtn.Get() != &go) continue;
    mOwner.Send(BUTTON_CANNONITEMBUY, row->mID);
    return;
  }
}

// --- ShopWndNew ---

ShopWndNew::ShopWndNew()
    : Window("ShopWnd", EWindowId::ShopWndNew),
      mGiftPanel(*this),
      mGoldPanel(*this),
      mDiamondPanel(*this),
      mItemPanel(*this),
      mCannonPanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  // The panels are members and only their addresses are handed over; each ID has to belong to its
  // own panel.
  AddPanel(GIFT_PANEL_ID, &mGiftPanel);
  AddPanel(GOLD_PANEL_ID, &mGoldPanel);
  AddPanel(DIAMOND_PANEL_ID, &mDiamondPanel);
  AddPanel(ITEM_PANEL_ID, &mItemPanel);
  AddPanel(CANNON_PANEL_ID, &mCannonPanel);
}

void ShopWndNew::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void ShopWndNew::OnInit() {
  // The list is built anew, so handlers of an earlier initialisation do not remain.
  mButtons.clear();
  // Makes a handler for buttons that need to send nothing but their command.
  auto button = [this](int cmd) { return [this, cmd](engine::GameObject&) { Send(cmd); }; };
  engine::GameObject* back = Child("BackBtn", nullptr, false);
  // The clickable object is the inner "BackBtn"; the outer one of the same name only holds it.
  mButtons.push_back(SetupClickButton(button(BUTTON_CLOSE), back ? Child("BackBtn", back) : nullptr, true));

  engine::GameObject* gold = Child("Gold");
  mButtons.push_back(SetupClickButton(button(BUTTON_GOLDADD), FindObj("AddBtn", gold), true));
  mGoldValue.Reset(Find<widgets::UILabel>("Value", gold));
  engine::GameObject* diamond = Child("Diamond");
  mButtons.push_back(SetupClickButton(button(BUTTON_DIAMONDADD), FindObj("AddBtn", diamond), true));
  mDiamondValue.Reset(Find<widgets::UILabel>("Value", diamond));

  mVIPInfo.Init(Child("VIPInfo"));
  mButtons.push_back(SetupClickButton(button(BUTTON_VIPCHECK), mVIPInfo.mVIPCheckBtn.Get(), true));

  engine::GameObject* thirdTypes = Child("ThirdTypes");
  for (std::size_t i = 0; i < mThirdTypeItems.size(); ++i) {
    ThirdTypeItem& item = mThirdTypeItems[i];
    // The sheet index counts from 1, one more than the array index. OnShow, OnRefresh and
    // ApplySheet all rely on this numbering.
    item.Init(FindObj(("Sheet" + std::to_string(i + 1)).c_str(), thirdTypes), static_cast<int>(i) + 1);
    mButtons.push_back(
        SetupClickButton([this](engine::GameObject& go) { OnThirdTypeClick(go); }, item.mNormal.Get(), true));
  }
  engine::GameObject* shopTypes = Child("ShopTypes");
  for (std::size_t i = 0; i < mShopTypeItems.size(); ++i) {
    ShopTypeItem& item = mShopTypeItems[i];
    item.Init(FindObj(("Sheet" + std::to_string(i + 1)).c_str(), shopTypes), static_cast<int>(i) + 1);
    mButtons.push_back(
        SetupClickButton([this](engine::GameObject& go) { OnShopTypeClick(go); }, item.mNormal.Get(), true));
    // Both looks of a tab carry a label, so both get the text: the first tab takes text 1210, the
    // fifth 1214.
    const std::string label = Text(SHEET_TEXT_FIRST + static_cast<int>(i));
    if (widgets::UILabel* l = Find<widgets::UILabel>("Label", item.mNormal.Get())) l->SetText(label);
    if (widgets::UILabel* l = Find<widgets::UILabel>("Label", item.mSelected.Get())) l->SetText(label);
  }

  engine::GameObject* giftPanel = Child("GiftPanel");
  // Has to come before the loop below, which uses the buy buttons that the panel finds while it
  // initialises.
  if (giftPanel) mGiftPanel.Init(giftPanel);
  for (GiftPanel::Card& card : mGiftPanel.mItems)
    mButtons.push_back(SetupClickButton([this](engine::GameObject& go) { mGiftPanel.OnBuyClick(go); },
                                        card.mBuyBtn.Get(), true));
  if (engine::GameObject* go = Child("GoldPanel")) mGoldPanel.Init(go);
  if (engine::GameObject* go = Child("DiamondPanel")) mDiamondPanel.Init(go);
  if (engine::GameObject* go = Child("ItemPanel")) mItemPanel.Init(go);
  if (engine::GameObject* go = Child("CannonPanel")) mCannonPanel.Init(go);

  // Needs the panels initialised, because the scroll views are reached through their nodes.
  ResetDepthInit();

  if (widgets::UILabel* title = Control<widgets::UILabel>("Title")) title->SetText(Text(TITLE_TEXT));
  // The titles sit inside the cards, so this too relies on the gift panel being ready. The first
  // card takes text 1215, the fourth 1218.
  for (std::size_t i = 0; i < mGiftPanel.mItems.size(); ++i) {
    engine::GameObject* cardTitle = FindObj("Title", mGiftPanel.mItems[i].mItem.Get());
    if (widgets::UILabel* l = Find<widgets::UILabel>("Value", cardTitle))
      l->SetText(Text(GIFT_TITLE_TEXT_FIRST + static_cast<int>(i)));
  }
  mButtons.push_back(SetupClickButton(button(BUTTON_CHARGERECORD), Child("ChargeRecordBtn"), true));
}

void ShopWndNew::ResetDepthInit() {
  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(wndNode()));
  // A panel absent from the layout has no node; its view is then not searched for, and
  // ResetDepthShow skips the empty reference.
  mResetDepth2.Reset(
      ComponentOf<widgets::UIPanel>(mGoldPanel.panelNode() ? ScrollViewOf(mGoldPanel) : nullptr));
  mResetDepth3.Reset(
      ComponentOf<widgets::UIPanel>(mDiamondPanel.panelNode() ? ScrollViewOf(mDiamondPanel) : nullptr));
  mResetDepth4.Reset(
      ComponentOf<widgets::UIPanel>(mItemPanel.panelNode() ? ScrollViewOf(mItemPanel) : nullptr));
  mResetDepth5.Reset(
      ComponentOf<widgets::UIPanel>(mCannonPanel.panelNode() ? ScrollViewOf(mCannonPanel) : nullptr));
  mResetDepth6.Reset(Control<widgets::UIPanel>("BuySecondSurePanel"));
  engine::GameObject* background = Child("Background");
  mResetDepth8.Reset(ComponentOf<widgets::UIPanel>(background));
  engine::GameObject* haicai = FindObj("haicai", background);
  mResetDepth9.Reset(Find<engine::Armature>("shanhu000002", haicai));
  mResetDepth10.Reset(Find<engine::Armature>("heisehaicao", haicai));
  mResetDepth11.Reset(Find<engine::Armature>("shanhu000001", haicai));
}

// Sets the layers from the window's depth. Depth 3 gives 300 for the background, 301 and 302 for
// its armatures, 310 for the window, 311 for the lists and 312 for the confirmation panel. The
// four lists can share a number because one panel at most is shown at a time.
void ShopWndNew::ResetDepthShow() {
  const int base = depth() * 100;
  SetSorting(mResetDepth1, base + 10);
  SetSorting(mResetDepth2, base + 11);
  SetSorting(mResetDepth3, base + 11);
  SetSorting(mResetDepth4, base + 11);
  SetSorting(mResetDepth5, base + 11);
  SetSorting(mResetDepth6, base + 12);
  SetSorting(mResetDepth8, base + 0);
  SetSorting(mResetDepth9, base + 2);
  SetSorting(mResetDepth10, base + 2);
  SetSorting(mResetDepth11, base + 1);
}

void ShopWndNew::OnDestroy() {
  // The panels go first, while the window's own controls still exist.
  mGiftPanel.Destroy();
  mGoldPanel.Destroy();
  mDiamondPanel.Destroy();
  mItemPanel.Destroy();
  mCannonPanel.Destroy();
  mButtons.clear();
  mVIPInfo.Destroy();
  for (ThirdTypeItem& item : mThirdTypeItems) item.Destroy();
  for (ShopTypeItem& item : mShopTypeItems) item.Destroy();
  mGoldValue.Reset();
  mDiamondValue.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mResetDepth5.Reset();
  mResetDepth6.Reset();
  mResetDepth8.Reset();
  mResetDepth9.Reset();
  mResetDepth10.Reset();
  mResetDepth11.Reset();
}

void ShopWndNew::OnShow() {
  // The open channels stand one under the other from the top, in this order; the closed
  // ones take no place.
  struct Channel {
    int type;
    bool open;
  };
  // The type is the tab's number, one more than its array index, and the order of the entries is
  // the order on the screen. Adding or moving a channel here changes its place, not its number.
  const std::array<Channel, 6> order = {{{1, ShopWndNewController::WAVEPAY_OPEN},
                                         {3, ShopWndNewController::KBZPAY_OPEN},
                                         {5, ShopWndNewController::OKDOLLAR_OPEN},
                                         {6, ShopWndNewController::GOOGLEPAY_OPEN},
                                         {2, ShopWndNewController::CODAPAY_OPEN},
                                         {4, ShopWndNewController::BLUEPLANET_OPEN}}};
  // Only y is worked out here; x and z come from the first tab, or are 0 without it. The tab is
  // read even if its channel is closed.
  engine::GameObject* wave = mThirdTypeItems[0].mGo.Get();
  const engine::Vector3 origin = wave ? wave->GetLocalPosition() : engine::Vector3{0, 0, 0};
  float y = THIRDTYPE_TOP_Y;
  for (const Channel& channel : order) {
    engine::GameObject* go = mThirdTypeItems[channel.type - 1].mGo.Get();
    if (!go) continue;
    go->SetActive(channel.open);
    if (!channel.open) continue;
    go->SetLocalPosition(engine::Vector3{origin.x, y, origin.z});
    // Reached for open channels only: if the second channel in the list is closed, the third takes
    // the place one step below the first.
    y -= THIRDTYPE_STEP_Y;
  }
  // No goods panel shows until an update message names a sheet.
  HideAllPanels();
  ResetDepthShow();
}

// The panels get their updates through the window; without this the cannon panel's firing clock
// would stand still.
void ShopWndNew::OnUpdate() {
  mGiftPanel.Update();
  mGoldPanel.Update();
  mDiamondPanel.Update();
  mItemPanel.Update();
  mCannonPanel.Update();
}

void ShopWndNew::HideAllPanels() {
  mGiftPanel.Hide();
  mGoldPanel.Hide();
  mDiamondPanel.Hide();
  mItemPanel.Hide();
  mCannonPanel.Hide();
}

void ShopWndNew::ApplySheet(int thirdType, int shopType) {
  for (ThirdTypeItem& item : mThirdTypeItems) item.Set(item.mSheetIndex == thirdType);
  for (ShopTypeItem& item : mShopTypeItems) item.Set(item.mSheetIndex == shopType);
  // Hiding all panels first, the chosen one included, leaves at most one on the screen. A number
  // outside the known sheets leaves none.
  HideAllPanels();
  switch (static_cast<SheetType>(shopType)) {
    case SheetType::Gift:
      mGiftPanel.Show();
      break;
    case SheetType::Gold:
      mGoldPanel.Show();
      break;
    case SheetType::Diamond:
      mDiamondPanel.Show();
      break;
    case SheetType::Item:
      mItemPanel.Show();
      break;
    case SheetType::Cannon:
      mCannonPanel.Show();
      break;
    default:
      break;
  }
  // The VIP box gives way on the cannon sheet and returns on the others.
  SetActive(mVIPInfo.mGo, shopType != static_cast<int>(SheetType::Cannon));
}

void ShopWndNew::OnRefresh() {
  auto* msg = dynamic_cast<ShopWndNewUpdateMsg*>(refreshMsg());
  // A message of another type, or one that comes while the window is hidden, changes nothing.
  if (!msg || !isShow()) return;
  if (msg->updateBase) {
    SetText(mGoldValue, msg->mGoldValue);
    SetText(mDiamondValue, msg->mDiamondValue);
    mVIPInfo.Set(msg->mCurVIPLevel, msg->mNextVIPLevel, msg->mProgressBar, msg->mVIPLevelTips,
                 msg->mVIPEXPLebel, msg->mVIPNextLevel, msg->mVIPUpgradeRecharge);
  }
  // Has to run before the panels are refreshed: showing a panel empties or hides its content, and
  // the refresh below fills it and brings it back. The other way round the new goods would vanish.
  if (msg->updateSheet) ApplySheet(msg->mThirdType, msg->mShopType);
  if (msg->updateThirdTypeExtendGive) {
    // Listed by tab number, 1 to 6, and not in the screen order of OnShow, because entry i goes to
    // the tab with index i.
    const std::array<int, 6> percents = {msg->mWavePayExtendGive,  msg->mCodaPayExtendGive,
                                         msg->mKBZPayExtendGive,   msg->mBluePlanetExtendGive,
                                         msg->mOKDollarExtendGive, msg->mGooglePayExtendGive};
    for (std::size_t i = 0; i < mThirdTypeItems.size(); ++i) mThirdTypeItems[i].SetExtendGive(percents[i]);
  }
  // All five panels get their part, shown or not; one whose flags are clear leaves its panel as it
  // is.
  mGiftPanel.Refresh(&msg->mGiftPanelUpdateMsg);
  mGoldPanel.Refresh(&msg->mGoldPanelUpdateMsg);
  mDiamondPanel.Refresh(&msg->mDiamondPanelUpdateMsg);
  mItemPanel.Refresh(&msg->mItemPanelUpdateMsg);
  mCannonPanel.Refresh(&msg->mCannonPanelUpdateMsg);
}

void ShopWndNew::OnThirdTypeClick(engine::GameObject& go) {
  for (ThirdTypeItem& item : mThirdTypeItems) {
    if (item.mNormal.Get() != &go) continue;
    // The tabs change at once, before the message is answered; a later sheet update sets them
    // again in ApplySheet.
    for (ThirdTypeItem& other : mThirdTypeItems) other.Set(&other == &item);
    Send(BUTTON_THIRDTYPE, item.mSheetIndex);
    return;
  }
}

// Works like the payment tabs: the goods tabs switch here, while the panel itself changes only
// when a sheet update arrives.
void ShopWndNew::OnShopTypeClick(engine::GameObject& go) {
  for (ShopTypeItem& item : mShopTypeItems) {
    if (item.mNormal.Get() != &go) continue;
    for (ShopTypeItem& other : mShopTypeItems) other.Set(&other == &item);
    Send(BUTTON_SHOPTYPE, item.mSheetIndex);
    return;
  }
}
