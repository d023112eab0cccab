/*
 * Shows the backpack's two sheets, items and cannons, from update messages and reports clicks as
 * notify messages. Data comes in through the window's OnRefresh, which switches the sheet when
 * asked and hands each panel its own part of the message; a panel then fills its rows and its tips
 * area. Clicks on tabs and rows pass through a short state lock: they count while the state is
 * STATU_READY, start an animation, and are locked out until OnUpdate sees the time run out. OnInit
 * has to run first, since it finds the controls by name and creates row 0, the template that
 * further rows are copied from.
 */
#include "rewards/BackpackWnd.h"

#include <algorithm>
#include <utility>

#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "widgets/UIEventListener.h"

namespace {

// Major id shared by the update message coming in and the notify message going out.
constexpr int MSG = static_cast<int>(EGameMsg::BackpackWnd);

// An id with no text in the string table gives an empty string, so labels go blank.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) { SetActive(go.Get(), active); }
// For a component this switches the whole object it sits on. A Ref to a GameObject picks the
// overload above, because a plain function wins over a template that matches equally well.
template <class T>
void SetActive(const engine::Ref<T>& c, bool active) {
  if (T* w = c.Get()) w->GetGameObject().SetActive(active);
}
void SetText(const engine::Ref<widgets::UILabel>& label, std::string text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(std::move(text));
}
void SetSprite(const engine::Ref<widgets::UISprite>& sprite, const std::string& name) {
  if (widgets::UISprite* s = sprite.Get()) s->SetSpriteName(name);
}
template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}
// A null parent gives null, so lookups can be chained: if "Tips" is not found, every control
// searched under it is null too and the setters above do nothing.
engine::GameObject* FindObj(const char* name, engine::GameObject* parent) {
  return parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
}
template <class T>
T* Find(const char* name, engine::GameObject* parent) {
  return ComponentOf<T>(FindObj(name, parent));
}
// Puts a text on the "Label" under go.
void SetChildLabel(engine::GameObject* go, const std::string& text) {
  if (widgets::UILabel* l = Find<widgets::UILabel>("Label", go)) l->SetText(text);
}
void SetSorting(const engine::Ref<widgets::UIPanel>& panel, int order) {
  if (widgets::UIPanel* p = panel.Get()) p->SetSortingOrder(order);
}
void SetSorting(const engine::Ref<engine::Armature>& armature, int order) {
  if (engine::Armature* a = armature.Get()) a->SetSortingOrder(order);
}

// The list at its start: no spring, no offset; drag as asked.
void ListToStart(const engine::Ref<widgets::UIScrollView>& view, const engine::Ref<widgets::UIPanel>& panel,
                 bool drag) {
  if (widgets::UIScrollView* v = view.Get()) {
    v->DisableSpring();
    v->SetDragEnabled(drag);
  }
  if (widgets::UIPanel* p = panel.Get()) {
    // Panel position and clip offset go back to zero together; resetting just one would leave the
    // clip window shifted against the rows.
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
}

// Row k of a sheet: the one made before, or a copy of the template (entry 0) named the
// template's name followed by k, in its grid place.
template <class Row, class Bind>
Row* GrowRow(std::vector<std::unique_ptr<Row>>& rows, std::size_t k, int columns, float dx, float dy,
             Bind bind) {
  // A row whose object is gone counts as not made and is built again below.
  if (k < rows.size() && rows[k] && rows[k]->mGO.Get()) return rows[k].get();
  // Without a live template nothing can be copied; the null makes FillRows stop.
  if (rows.empty() || !rows.front() || !rows.front()->mGO.Get()) return nullptr;
  engine::GameObject* templ = rows.front()->mGO.Get();
  engine::GameObject& copy = engine::Instantiate(*templ, templ->GetParent());
  copy.SetLocalScale(templ->GetLocalScale());
  const engine::Vector3 origin = templ->GetLocalPosition();
  const int i = static_cast<int>(k);
  // Places run left to right, then down. With 4 columns, k = 5 gives column 1, row 1: one dx to
  // the right of the template and one dy below it.
  copy.SetLocalPosition(engine::Vector3{origin.x + static_cast<float>(i % columns) * dx,
                                        origin.y - static_cast<float>(i / columns) * dy, origin.z});
  copy.SetName(templ->GetName() + std::to_string(k));
  auto row = std::make_unique<Row>();
  // The copy has the template's child names, so Init finds the copy's own controls by the same
  // lookups.
  row->Init(&copy);
  bind(copy);
  while (rows.size() <= k) rows.push_back(nullptr);
  // The list was padded with nulls so that index k exists. Rows are held by pointer, so growing
  // the vector leaves the row objects where they are.
  rows[k] = std::move(row);
  return rows[k].get();
}

// Draws the first itemNum entries (at most MAX_ITEM) and hides the rest; gives the rows drawn.
template <class Row, class Entry, class Bind>
int FillRows(std::vector<std::unique_ptr<Row>>& rows, const std::vector<std::shared_ptr<Entry>>& entries,
             int itemNum, int columns, float dx, float dy, Bind bind) {
  // A negative itemNum is raised to 0 before the cast, which would otherwise turn it into a huge
  // count. With itemNum 20 and 12 entries, at most 12 are drawn.
  const std::size_t count = std::min<std::size_t>(
      static_cast<std::size_t>(std::max(itemNum, 0)),
      std::min<std::size_t>(entries.size(), static_cast<std::size_t>(BackpackWnd::MAX_ITEM)));
  std::size_t n = 0;
  for (std::size_t j = 0; j < count; ++j) {
    // A null entry leaves no gap in the grid, since n moves on just for drawn rows: entries A,
    // null, B fill rows 0 and 1 and give 2.
    if (!entries[j]) continue;
    Row* row = GrowRow(rows, n, columns, dx, dy, bind);
    if (!row) break;
    row->Set(*entries[j]);
    ++n;
  }
  // Surplus rows are hidden, not destroyed, so a later, longer list can use them again.
  for (std::size_t k = n; k < rows.size(); ++k)
    if (rows[k]) rows[k]->Clear();
  return static_cast<int>(n);
}

// Number of item types the configuration lets the backpack show; 0 when the table gives no rows.
int BackpackTypes() {
  int n = 0;
  if (const auto* rows = ZR_ItemTypeConfigManager::Instance().GetAllItem())
    for (const ZR_ItemTypeConfig& row : *rows)
      if (ZR_ItemTypeConfigManager::IsShowInBackpack(&row)) ++n;
  return n;
}

}  // namespace

BackpackWndUpdateMsg::BackpackWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

void BackpackWnd::SheetItem::Set(bool selected) const {
  SetActive(mNormal, !selected);
  SetActive(mSelected, selected);
}

// --- item sheet ---

void BackpackWnd::ItemPanel::ItemInfo::Init(engine::GameObject* go) {
  mGO.Reset(go);
  mIcon.Reset(Find<widgets::UISprite>("Icon", go));
  mNum.Reset(Find<widgets::UILabel>("Num", go));
  mSelected.Reset(FindObj("Selected", go));
}

void BackpackWnd::ItemPanel::ItemInfo::Set(const BackpackWndUpdateMsg::ItemPanelItemInfo& info) {
  // OnRowClick reports this id, so it has to change together with what the row displays.
  mID = info.ID;
  SetSprite(mIcon, info.Icon);
  SetText(mNum, info.Num);
  SetActive(mSelected, info.Selected);
  SetActive(mGO, true);
}

// Hides the row but keeps its id and texts until the next Set.
void BackpackWnd::ItemPanel::ItemInfo::Clear() { SetActive(mGO, false); }

void BackpackWnd::ItemPanel::OnInit() {
  engine::GameObject* obj = Child("ScrollViewObj");
  engine::GameObject* view = obj ? Child("ScrollView", obj) : nullptr;
  mScrollViewPanel.Reset(ComponentOf<widgets::UIPanel>(view));
  mScrollView.Reset(ComponentOf<widgets::UIScrollView>(view));
  // Row 0 must be the template, so rows from an earlier init are dropped before it is added.
  mItemInfos.clear();
  if (engine::GameObject* templ = view ? Child("Item", view) : nullptr) {
    auto row = std::make_unique<ItemInfo>();
    row->Init(templ);
    // FillRows binds a click handler to new copies alone; the template needs its own here.
    widgets::UIEventListener::Get(*templ).mOnClick = [this](engine::GameObject& g) { OnRowClick(g); };
    mItemInfos.push_back(std::move(row));
  }
  // No entries have arrived yet, so the configured type count decides whether the list can be
  // dragged at first.
  ListToStart(mScrollView, mScrollViewPanel, BackpackTypes() > VISIBLE);
  engine::GameObject* tips = Child("Tips");
  mTips.Reset(tips);
  mTipsName.Reset(Find<widgets::UILabel>("Name", tips));
  mTipsIcon.Reset(Find<widgets::UISprite>("Icon", tips));
  mTipsPrice.Reset(Find<widgets::UILabel>("PriceTips", tips));
  mTipsDesc.Reset(Find<widgets::UILabel>("Desc", tips));
  mGiveBtn.Reset(FindObj("GiveBtn", tips));
  mDisableGiveBtn.Reset(FindObj("DisableGiveBtn", tips));
  SetChildLabel(mGiveBtn.Get(), Text(TEXT_GIVE));
  SetChildLabel(mDisableGiveBtn.Get(), Text(TEXT_GIVE));
  if (engine::GameObject* give = mGiveBtn.Get())
    widgets::UIEventListener::Get(*give).mOnClick = [this](engine::GameObject&) {
      // The message names no item, so the receiver has to know the current selection itself.
      mOwner.Send(BUTTON_ITEMGIVE);
    };
}

void BackpackWnd::ItemPanel::OnDestroy() {
  mItemInfos.clear();
  mScrollViewPanel.Reset();
  mScrollView.Reset();
  mTips.Reset();
  mTipsName.Reset();
  mTipsIcon.Reset();
  mTipsPrice.Reset();
  mTipsDesc.Reset();
  mGiveBtn.Reset();
  mDisableGiveBtn.Reset();
}

// Starts the sheet blank: rows and tips stay hidden until a refresh brings their data.
void BackpackWnd::ItemPanel::OnShow() {
  for (auto& row : mItemInfos)
    if (row) row->Clear();
  SetActive(mTips, false);
}

void BackpackWnd::ItemPanel::OnRefresh() {
  // A message of another type, or none, leaves the panel as it is. The two update flags are
  // independent, so the selection can change without the list being redrawn.
  const auto* msg = dynamic_cast<const BackpackWndUpdateMsg::ItemPanelUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateAll) {
    const int n = FillRows(
        mItemInfos, msg->mItemInfos, msg->mItemNum, COLUMNS, STEP_X, STEP_Y, [this](engine::GameObject& go) {
          widgets::UIEventListener::Get(go).mOnClick = [this](engine::GameObject& g) { OnRowClick(g); };
        });
    // A list longer than the view jumps back to its start on each full update, unlike the cannon
    // list, which can keep its position.
    if (n > VISIBLE) ListToStart(mScrollView, mScrollViewPanel, true);
  }
  if (msg->updateSelectedInfo) {
    mSelectedID = msg->mSelectedID;
    SetText(mTipsName, msg->mName);
    SetSprite(mTipsIcon, msg->mIcon);
    SetText(mTipsPrice, msg->mPriceTips);
    SetText(mTipsDesc, msg->mDesc);
    // At most one of the two buttons shows: neither when giving is not possible, GiveBtn when it
    // is, and DisableGiveBtn when it is possible but disabled for now.
    SetActive(mGiveBtn, msg->mCanGive && !msg->mCanGiveDisable);
    SetActive(mDisableGiveBtn, msg->mCanGive && msg->mCanGiveDisable);
    SetActive(mTips, true);
    // Runs after FillRows, so mSelectedID overrides the Selected flags the entries brought with
    // them.
    for (auto& row : mItemInfos)
      if (row) SetActive(row->mSelected, row->mID == mSelectedID);
  }
}

// The rows share this handler, so the clicked one is found by comparing object addresses.
// OnRowChosen receives mSelectedID by reference and updates it.
void BackpackWnd::ItemPanel::OnRowClick(engine::GameObject& go) {
  for (const auto& row : mItemInfos) {
    if (!row || row->mGO.Get() != &go) continue;
    mOwner.OnRowChosen(BUTTON_ITEMITEM, row->mID, mSelectedID);
    return;
  }
}

// --- cannon sheet ---

void BackpackWnd::FortPanel::ItemInfo::Init(engine::GameObject* go) {
  mGO.Reset(go);
  mIcon.Reset(Find<widgets::UISprite>("Icon", go));
  mName.Reset(Find<widgets::UILabel>("Name", go));
  mSelected.Reset(FindObj("Selected", go));
  engine::GameObject* forever = FindObj("ForeverFlag", go);
  mForeverFlag.Reset(forever);
  // The days label is a child of ForeverFlag, so it appears and disappears with it.
  mDays.Reset(Find<widgets::UILabel>("Label", forever));
  engine::GameObject* equip = FindObj("EquipFlag", go);
  mEquipFlag.Reset(equip);
  if (widgets::UILabel* l = ComponentOf<widgets::UILabel>(equip)) l->SetText(Text(TEXT_EQUIPPED));
}

void BackpackWnd::FortPanel::ItemInfo::Set(const BackpackWndUpdateMsg::FortPanelItemInfo& info) {
  mID = info.ID;
  SetSprite(mIcon, info.Icon);
  SetText(mName, info.Name);
  SetActive(mSelected, info.Selected);
  // The flag marks a time limit: 7 shows it with 7 put into the TEXT_DAYS format, while 0 or less
  // hides it and leaves the old label text unseen.
  SetActive(mForeverFlag, info.TimeLimitDay > 0);
  if (info.TimeLimitDay > 0) SetText(mDays, engine::StringFormat::Format(Text(TEXT_DAYS), info.TimeLimitDay));
  SetActive(mEquipFlag, info.EquipFlag);
  SetActive(mGO, true);
}

void BackpackWnd::FortPanel::ItemInfo::Clear() { SetActive(mGO, false); }

void BackpackWnd::FortPanel::OnInit() {
  engine::GameObject* obj = Child("ScrollViewObj");
  mScrollViewObj.Reset(obj);
  engine::GameObject* view = obj ? Child("ScrollView", obj) : nullptr;
  mScrollViewPanel.Reset(ComponentOf<widgets::UIPanel>(view));
  mScrollView.Reset(ComponentOf<widgets::UIScrollView>(view));
  mItemInfos.clear();
  if (engine::GameObject* templ = view ? Child("Item", view) : nullptr) {
    auto row = std::make_unique<ItemInfo>();
    row->Init(templ);
    widgets::UIEventListener::Get(*templ).mOnClick = [this](engine::GameObject& g) { OnRowClick(g); };
    mItemInfos.push_back(std::move(row));
  }
  engine::GameObject* tips = Child("Tips");
  mTips.Reset(tips);
  mTipsName.Reset(Find<widgets::UILabel>("Name", tips));
  mTipsDesc.Reset(Find<widgets::UILabel>("Desc", tips));
  mModel.Reset(Find<widgets::UITexture>("Model", tips));
  mEquipBtn.Reset(FindObj("EquipBtn", tips));
  mDisableEquipBtn.Reset(FindObj("DisableEquipBtn", tips));
  SetChildLabel(mEquipBtn.Get(), Text(TEXT_EQUIP));
  SetChildLabel(mDisableEquipBtn.Get(), Text(TEXT_EQUIP_DISABLED));
  if (engine::GameObject* equip = mEquipBtn.Get())
    widgets::UIEventListener::Get(*equip).mOnClick = [this](engine::GameObject&) {
      mOwner.Send(BUTTON_FORTEQUIP);
    };
}

void BackpackWnd::FortPanel::OnDestroy() {
  mItemInfos.clear();
  mScrollViewObj.Reset();
  mScrollViewPanel.Reset();
  mScrollView.Reset();
  mTips.Reset();
  mTipsName.Reset();
  mTipsDesc.Reset();
  mModel.Reset();
  mEquipBtn.Reset();
  mDisableEquipBtn.Reset();
  // Stops the shot timer, which would otherwise keep sending from OnUpdate.
  mFireFlag = false;
}

// Hides list and tips and stops the shots; they start again when a refresh brings a model.
void BackpackWnd::FortPanel::OnShow() {
  SetActive(mScrollViewObj, false);
  SetActive(mTips, false);
  mFireFlag = false;
}

// Sends BUTTON_FORTFIRE at random intervals while a model is shown. The next time counts from now
// rather than from the missed time, so a long frame causes one shot, not a burst. If Range gives 2
// at time 10, the next shot is due at 12.
void BackpackWnd::FortPanel::OnUpdate() {
  if (!mFireFlag) return;
  const double now = engine::Time::time();
  if (now < mFireTime) return;
  mFireTime = now + engine::Random::Range(NEXT_FIRE_MIN, NEXT_FIRE_MAX);
  mOwner.Send(BUTTON_FORTFIRE);
}

void BackpackWnd::FortPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const BackpackWndUpdateMsg::FortPanelUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateAll) {
    const int n = FillRows(
        mItemInfos, msg->mItemInfos, msg->mItemNum, COLUMNS, STEP_X, STEP_Y, [this](engine::GameObject& go) {
          widgets::UIEventListener::Get(go).mOnClick = [this](engine::GameObject& g) { OnRowClick(g); };
        });
    // Three cases: an empty list is hidden whole; one that fits the view goes to its start with
    // dragging off; a longer one keeps its scroll position unless mResetPos is set.
    if (n == 0) {
      SetActive(mScrollViewObj, false);
    } else if (n <= VISIBLE) {
      ListToStart(mScrollView, mScrollViewPanel, false);
      SetActive(mScrollViewObj, true);
    } else {
      if (msg->mResetPos) ListToStart(mScrollView, mScrollViewPanel, true);
      SetActive(mScrollViewObj, true);
    }
  }
  if (msg->updateSelectedInfo) {
    mSelectedID = msg->mSelectedID;
    SetText(mTipsName, msg->mName);
    SetText(mTipsDesc, msg->mDesc);
    // Exactly one button is on: EquipBtn for a cannon not in use, DisableEquipBtn for the equipped
    // one.
    SetActive(mEquipBtn, !msg->mEquipFlag);
    SetActive(mDisableEquipBtn, msg->mEquipFlag);
    SetActive(mTips, true);
    for (auto& row : mItemInfos)
      if (row) SetActive(row->mSelected, row->mID == mSelectedID);
  }
  if (msg->updateModule) {
    // A message without a texture clears the model's texture name, so the previous cannon does not
    // stay on view.
    if (widgets::UITexture* model = mModel.Get())
      model->SetTextureName(msg->mTexture ? msg->mTexture->GetName() : std::string());
    mFireFlag = true;
    // Each model update restarts the wait, with its own range for the first shot.
    mFireTime = engine::Time::time() + engine::Random::Range(FIRST_FIRE_MIN, FIRST_FIRE_MAX);
  }
}

void BackpackWnd::FortPanel::OnRowClick(engine::GameObject& go) {
  for (const auto& row : mItemInfos) {
    if (!row || row->mGO.Get() != &go) continue;
    mOwner.OnRowChosen(BUTTON_FORTITEM, row->mID, mSelectedID);
    return;
  }
}

// --- the window ---

BackpackWnd::BackpackWnd()
    : Window("BackpackWnd", EWindowId::BackpackWnd), mItemPanel(*this), mFortPanel(*this) {
  SetLayer(WINDOW_LAYER);
  // Set once here; Send fills in just the command and its argument.
  mNotifyMsg.major = MSG;
  AddPanel(ITEM_PANEL_ID, &mItemPanel);
  AddPanel(FORT_PANEL_ID, &mFortPanel);
}

// One message object is reused for every notification and passed by pointer, so its contents hold
// only until the next Send.
void BackpackWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

// Enters a timed state. OnUpdate ends STATU_OPENING and STATU_SWITCHING once the end time is
// reached.
void BackpackWnd::SetStatu(int statu) {
  mStatu = statu;
  mStatuEndTime = engine::Time::time() + STATU_SECONDS;
}

void BackpackWnd::OnInit() {
  mButtons.clear();
  // Makes a click handler that sends a fixed command. The command is captured by value, so the
  // handler outlives this function's locals.
  auto button = [this](int cmd) { return [this, cmd](engine::GameObject&) { Send(cmd); }; };
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        // Back waits until the opening or switching state is over; the add buttons for gold and
        // diamonds send in any state.
        if (mStatu == STATU_READY) Send(BUTTON_CLOSE);
      },
      Child("BackBtn"), true));
  engine::GameObject* gold = Child("Gold");
  mButtons.push_back(SetupClickButton(button(BUTTON_GOLDADD), FindObj("AddBtn", gold), true));
  mGoldValue.Reset(Find<widgets::UILabel>("Value", gold));
  engine::GameObject* diamond = Child("Diamond");
  mButtons.push_back(SetupClickButton(button(BUTTON_DIAMONDADD), FindObj("AddBtn", diamond), true));
  mDiamondValue.Reset(Find<widgets::UILabel>("Value", diamond));
  mAnimator.Reset(ComponentOf<engine::Animator>(wndNode()));
  mSoundBg.Reset(Find<engine::AudioSource>("sound_bg", wndNode()));

  engine::GameObject* upLeft = Child("UpLeft");
  const int texts[2] = {TEXT_ITEM_SHEET, TEXT_FORT_SHEET};
  for (std::size_t i = 0; i < mSheetItems.size(); ++i) {
    SheetItem& tab = mSheetItems[i];
    tab.mSheetIndex = static_cast<int>(i);
    // Tab objects are numbered from 1 and the index from 0: index 0 is "Sheet1". The messages use
    // the same numbering from 1.
    tab.mGo.Reset(FindObj(("Sheet" + std::to_string(i + 1)).c_str(), upLeft));
    tab.mNormal.Reset(FindObj("Normal", tab.mGo.Get()));
    tab.mSelected.Reset(FindObj("Selected", tab.mGo.Get()));
    SetChildLabel(tab.mNormal.Get(), Text(texts[i]));
    SetChildLabel(tab.mSelected.Get(), Text(texts[i]));
    mButtons.push_back(
        SetupClickButton([this](engine::GameObject& go) { OnTabClick(go); }, tab.mGo.Get(), true));
  }
  if (engine::GameObject* go = FindObj("ItemPanel", upLeft)) mItemPanel.Init(go);
  if (engine::GameObject* go = FindObj("CannonPanel", upLeft)) mFortPanel.Init(go);

  if (widgets::UILabel* title = Control<widgets::UILabel>("Title")) title->SetText(Text(TEXT_TITLE));

  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(wndNode()));
  // Taken from the panels' own references, so both panels must be initialised before this point.
  mResetDepth2.Reset(mItemPanel.mScrollViewPanel.Get());
  mResetDepth3.Reset(mFortPanel.mScrollViewPanel.Get());
  engine::GameObject* background = Child("Background");
  mResetDepth4.Reset(ComponentOf<widgets::UIPanel>(background));
  mResetDepth5.Reset(Find<engine::Armature>("shanhu000002", background));
  mResetDepth6.Reset(Find<engine::Armature>("heisehaicao", background));
  mResetDepth7.Reset(Find<engine::Armature>("shanhu000001", background));
}

void BackpackWnd::OnDestroy() {
  mItemPanel.Destroy();
  mFortPanel.Destroy();
  mButtons.clear();
  // Assigning a fresh SheetItem drops the tab's references and index; OnInit sets them again.
  for (SheetItem& tab : mSheetItems) tab = SheetItem();
  mGoldValue.Reset();
  mDiamondValue.Reset();
  mAnimator.Reset();
  mSoundBg.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mResetDepth5.Reset();
  mResetDepth6.Reset();
  mResetDepth7.Reset();
}

void BackpackWnd::OnShow() {
  // Read at each show, so a volume changed while the window was closed takes effect.
  if (engine::AudioSource* sound = mSoundBg.Get()) sound->SetVolume(SoundManager::Instance().SoundVolume());
  // Each window depth has a block of 100 sorting orders. Depth 3 puts the background at 300, its
  // armatures at 301 and 302, the window's panel at 310 and the two lists at 311, above the rest.
  const int base = depth() * 100;
  SetSorting(mResetDepth1, base + 10);
  SetSorting(mResetDepth2, base + 11);
  SetSorting(mResetDepth3, base + 11);
  SetSorting(mResetDepth4, base);
  SetSorting(mResetDepth5, base + 2);
  SetSorting(mResetDepth6, base + 2);
  SetSorting(mResetDepth7, base + 1);
  // Tabs and panels stay hidden until a message with updateSheetChange picks a sheet.
  for (SheetItem& tab : mSheetItems) SetActive(tab.mGo, false);
  mItemPanel.Hide();
  mFortPanel.Hide();
  SetStatu(STATU_OPENING);
}

void BackpackWnd::OnUpdate() {
  // Runs before the panels update, so they already see the window as ready in the frame where the
  // time runs out.
  if ((mStatu == STATU_OPENING || mStatu == STATU_SWITCHING) && engine::Time::time() >= mStatuEndTime)
    mStatu = STATU_READY;
  mItemPanel.Update();
  mFortPanel.Update();
}

void BackpackWnd::OnRefresh() {
  auto* msg = dynamic_cast<BackpackWndUpdateMsg*>(refreshMsg());
  // An update that comes while the window is not shown is ignored.
  if (!msg || !isShow()) return;
  if (msg->updateSheetChange) {
    const int sheet = static_cast<int>(msg->mSheetType);
    for (SheetItem& tab : mSheetItems) {
      SetActive(tab.mGo, true);
      // The sheet type counts from 1, so type 2 selects the tab with index 1.
      tab.Set(tab.mSheetIndex + 1 == sheet);
    }
    if (msg->mSheetType == SheetType::Item) {
      mFortPanel.Hide();
      mItemPanel.Show();
    } else {
      mItemPanel.Hide();
      mFortPanel.Show();
    }
  }
  if (msg->updateBase) {
    SetText(mGoldValue, msg->mGoldValue);
    SetText(mDiamondValue, msg->mDiamondValue);
  }
  // Comes after the sheet switch because a panel's OnShow hides its rows and tips; filled earlier,
  // they would be blanked again. Both panels get their part, whichever sheet is showing.
  mItemPanel.Refresh(&msg->mItemPanelUpdateMsg);
  mFortPanel.Refresh(&msg->mFortPanelUpdateMsg);
}

// The tab highlight moves at once, but the panels are swapped later, when OnRefresh gets a message
// with updateSheetChange.
void BackpackWnd::OnTabClick(engine::GameObject& go) {
  if (mStatu != STATU_READY) return;
  for (SheetItem& tab : mSheetItems) {
    if (tab.mGo.Get() != &go) continue;
    SetStatu(STATU_SWITCHING);
    if (engine::Animator* ani = mAnimator.Get()) ani->Play("SheetChange", 0, 0);
    for (SheetItem& other : mSheetItems) other.Set(&other == &tab);
    // Sends the sheet number counted from 1, matching the comparison in OnRefresh.
    Send(BUTTON_SHEET, tab.mSheetIndex + 1);
    return;
  }
}

// Shared by both panels; currentChoice is the calling panel's mSelectedID. With 3 selected, a
// click on row id 5 stores 5, locks further choices, plays the animation and sends 5. A click on
// the selected row does nothing. The row highlight and tips change on the next refresh.
void BackpackWnd::OnRowChosen(int cmd, int type, int& currentChoice) {
  if (mStatu != STATU_READY || type == currentChoice) return;
  currentChoice = type;
  SetStatu(STATU_SWITCHING);
  if (engine::Animator* ani = mAnimator.Get()) ani->Play("ItemChange", 0, 0);
  Send(cmd, type);
}
