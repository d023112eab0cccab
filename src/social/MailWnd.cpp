/*
 * Runs a mail window with a system list and a friend list, each with a detail panel.
 * MailWnd::OnRefresh takes an update message, switches the visible list and hands the nested
 * messages to the panels, which copy them into widgets. Clicks go the other way: a handler picks
 * up the stored mail id and SendWithId sends it out in the shared mNotifyMsg. mStatu gates tab
 * changes and closing, which count only in STATU_READY. OnShow blanks a panel, so a panel has to
 * be shown before its data arrives. Rows and slots grow by cloning the first one and stay for
 * reuse.
 */
#include "social/MailWnd.h"

#include <algorithm>
#include <string_view>

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "player/LanguageChooseWnd.h"
#include "widgets/FontMetrics.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MailWnd);

// --- fixed texts ---
constexpr int TEXT_SHEET_SYSTEM = 909;
constexpr int TEXT_SHEET_FRIEND = 910;
constexpr int TEXT_DELALL = 911;
constexpr int TEXT_GETALL = 912;
constexpr int TEXT_NO_MAIL = 913;
constexpr int TEXT_LIST_TIPS = 914;
constexpr int TEXT_DETAIL_TITLE = 931;
constexpr int TEXT_DETAIL_GET = 932;
constexpr int TEXT_DETAIL_DEL = 933;

constexpr const char* ANI_OBJ = "AniObj";
constexpr const char* LABEL = "Label";

// An id without a table entry gives an empty string, so a missing text shows as a blank label
// instead of failing.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// A null Ref is skipped silently. The panels rely on this: a child that was not found in the
// layout leaves its Ref empty, and later calls need no check of their own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Null passes straight through, so a failed child lookup can be nested inside this call and ends
// as an empty Ref.
template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

// The text of id into the "Label" under go (or go's own label when it has no "Label").
void SetFixedText(engine::GameObject* go, int id) {
  if (!go) return;
  // Buttons keep their caption in a child, while plain text nodes carry the label themselves;
  // trying the child first lets one helper serve both.
  engine::GameObject* labelGo = Panel::FindChildObj(LABEL, go, true);
  if (widgets::UILabel* label = ComponentOf<widgets::UILabel>(labelGo ? labelGo : go))
    label->SetText(Text(id));
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

// A hidden panel: its root is switched off even when the panel never showed.
void HidePanel(Panel& panel) {
  panel.Hide();
  if (engine::GameObject* node = panel.panelNode()) node->SetActive(false);
}

// The pieces of text between "|", without the empty ones.
std::vector<std::string> Lines(std::string_view text) {
  // "a||b|" gives {"a", "b"}: the gap between the bars and the end after the last bar are both
  // empty pieces and are dropped. An empty text gives an empty vector.
  std::vector<std::string> out;
  std::size_t start = 0;
  // The bound is <= because start may equal the size after a trailing bar; substr accepts that
  // position and returns an empty piece. A larger start would throw, but bar + 1 can never pass
  // the size.
  while (start <= text.size()) {
    const std::size_t bar = text.find('|', start);
    const std::string_view piece =
        text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
    if (!piece.empty()) out.emplace_back(piece);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return out;
}

}  // namespace

// --- SheetItem ---

void SheetItem::Init(engine::GameObject* go, int sheetIndex) {
  mGo.Reset(go);
  mSheetIndex = sheetIndex;
  // The lookups are chained on null: without go there are no Normal and Selected objects, and
  // without those no red points, so a missing tab leaves the whole item empty and its later calls
  // do nothing.
  engine::GameObject* normal = go ? Panel::FindChildObj("Normal", go, false) : nullptr;
  engine::GameObject* selected = go ? Panel::FindChildObj("Selected", go, false) : nullptr;
  mNormal.Reset(normal);
  mSelected.Reset(selected);
  mNormalRedPoint.Reset(normal ? Panel::FindChildObj("RedPoint", normal, true) : nullptr);
  mSelectedRedPoint.Reset(selected ? Panel::FindChildObj("RedPoint", selected, true) : nullptr);
}

// Exactly one of the two looks is on. Since the click button is attached to the Normal object
// alone, the tab that is already selected cannot be pressed again.
void SheetItem::Set(bool selected) {
  SetActive(mSelected, selected);
  SetActive(mNormal, !selected);
}

// The mark is set under both looks, so that a later Set can swap them without having to know
// whether the red point is on.
void SheetItem::SetRedPoint(bool flag) {
  SetActive(mNormalRedPoint, flag);
  SetActive(mSelectedRedPoint, flag);
}

void SheetItem::Destroy() {
  mGo.Reset();
  mNormal.Reset();
  mSelected.Reset();
  mNormalRedPoint.Reset();
  mSelectedRedPoint.Reset();
}

// --- SystemMailListPanel ---

void SystemMailListPanel::OnInit() {
  // The button lookups below hang on this node. If it is missing they become empty Refs, while the
  // scroll list further down is looked up separately and still works.
  engine::GameObject* ani = Child(ANI_OBJ, nullptr, false);
  mDelAllBtn.Reset(ani ? Child("DelAllBtn", ani) : nullptr);
  mGetAllBtn.Reset(ani ? Child("GetAllBtn", ani) : nullptr);
  mDelAllDisable.Reset(ani ? Child("DelAllDisable", ani) : nullptr);
  mGetAllDisable.Reset(ani ? Child("GetAllDisable", ani) : nullptr);
  mNoDate.Reset(ani ? Child("NoDate", ani) : nullptr);
  // The enabled and disabled versions of a button are separate objects that replace each other on
  // screen, so both need the same caption.
  for (engine::GameObject* go : {mDelAllBtn.Get(), mDelAllDisable.Get()}) SetFixedText(go, TEXT_DELALL);
  for (engine::GameObject* go : {mGetAllBtn.Get(), mGetAllDisable.Get()}) SetFixedText(go, TEXT_GETALL);
  SetFixedText(mNoDate.Get(), TEXT_NO_MAIL);
  if (engine::GameObject* tips = ani ? Child("Tips", ani) : nullptr)
    if (widgets::UILabel* label = tips->GetComponent<widgets::UILabel>())
      label->SetText(Text(TEXT_LIST_TIPS));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_SYSTEMMAILLIST_DELALL, {}); },
      mDelAllBtn.Get(), true));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_SYSTEMMAILLIST_GETALL, {}); },
      mGetAllBtn.Get(), true));

  // The path is List, ScrollView, Grid, then the rows. The panel and the scroll view component sit
  // on the same ScrollView object.
  engine::GameObject* list = Child("List", nullptr, false);
  engine::GameObject* view = list ? Child("ScrollView", list, false) : nullptr;
  mScrollViewPanel.Reset(ComponentOf<widgets::UIPanel>(view));
  mUIScrollView.Reset(ComponentOf<widgets::UIScrollView>(view));
  engine::GameObject* grid = view ? Child("Grid", view, false) : nullptr;
  mIteminfos.clear();
  // Rows are numbered from 1 in the layout. A missing number is skipped, and the first row that is
  // found becomes the template for clones in OnRefresh; with no row at all the list stays empty.
  for (int i = 1; i <= LAYOUT_ROWS; ++i)
    if (engine::GameObject* row = grid ? Child("Item" + std::to_string(i), grid, false) : nullptr)
      BindRow(row);
}

// Used for layout rows and for clones alike, so both get the same handles and click handler. Rows
// are appended, which keeps the vector index equal to the position in the list as long as rows are
// bound in order.
void SystemMailListPanel::BindRow(engine::GameObject* go) {
  auto row = std::make_unique<ItemInfo>();
  row->mGO.Reset(go);
  row->mOpen.Reset(FindChildObj("Open", go, true));
  row->mClose.Reset(FindChildObj("Close", go, true));
  row->mDesc.Reset(ComponentOf<widgets::UILabel>(FindChildObj("Desc", go, true)));
  row->mDay.Reset(ComponentOf<widgets::UILabel>(FindChildObj("Day", go, true)));
  row->mAccessoryFlag.Reset(FindChildObj("AccessoryFlag", go, true));
  row->mAccessoryGetted.Reset(FindChildObj("AccessoryGetted", go, true));
  row->mButton = SetupClickButton([this](engine::GameObject& pressed) { OnClickItem(pressed); }, go, true);
  mIteminfos.push_back(std::move(row));
}

// The pressed object is matched by address against the bound rows. The mail id is read at the time
// of the click, so a row that was reused for another mail sends the id it shows now.
void SystemMailListPanel::OnClickItem(engine::GameObject& go) {
  for (const auto& row : mIteminfos)
    if (row->mGO.Get() == &go) {
      mOwner.SendWithId(MailWnd::BUTTON_SYSTEMMAILLIST_ITEM, row->mID);
      return;
    }
}

// The rows and buttons hold handlers that capture this panel, so they are dropped here together
// with the handles.
void SystemMailListPanel::OnDestroy() {
  mDelAllBtn.Reset();
  mGetAllBtn.Reset();
  mDelAllDisable.Reset();
  mGetAllDisable.Reset();
  mNoDate.Reset();
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
  mIteminfos.clear();
  mButtons.clear();
}

// Blanks the panel until a message with updateAll arrives; OnRefresh then decides which button of
// each pair, and which of the list or the empty notice, is switched on.
void SystemMailListPanel::OnShow() {
  for (const auto* go : {&mDelAllBtn, &mGetAllBtn, &mDelAllDisable, &mGetAllDisable, &mNoDate})
    SetActive(*go, false);
  if (widgets::UIPanel* panel = mScrollViewPanel.Get()) panel->GetGameObject().SetActive(false);
  if (widgets::UIScrollView* view = mUIScrollView.Get()) {
    // Scrolling is stopped and locked for SCROLL_LOCK_SECONDS after showing; OnUpdate lifts the
    // lock.
    view->DisableSpring();
    view->SetEnabled(false);
  }
  mShowFlag = true;
  // OnUpdate must compare this deadline with the same clock. The window's own states run on
  // Time::time() instead, so the two kinds of deadline must not be mixed.
  mShowEndTime = engine::Time::realtimeSinceStartup() + SCROLL_LOCK_SECONDS;
}

void SystemMailListPanel::OnUpdate() {
  if (!mShowFlag || engine::Time::realtimeSinceStartup() < mShowEndTime) return;
  // Cleared first so that the unlocking runs once per showing and not on every later update.
  mShowFlag = false;
  if (widgets::UIScrollView* view = mUIScrollView.Get()) {
    view->DisableSpring();
    view->SetEnabled(true);
  }
}

void SystemMailListPanel::OnRefresh() {
  // The cast yields null for a null message as well as for one of another type, so both are
  // ignored here.
  const auto* msg = dynamic_cast<const SystemMailListPanelUpdateMsg*>(mRefreshMsg);
  if (!msg) return;
  if (msg->updateAll) {
    // The announced count is limited by the entries really present: 7 announced with 5 entries
    // gives 5 rows, and a negative count gives 0. The indexing below depends on it.
    const int rows = std::clamp<int>(msg->mItemNum, 0, static_cast<int>(msg->mItemInfos.size()));
    // The first bound row is the template for clones. Without it the loop below does not run at
    // all.
    engine::GameObject* first = mIteminfos.empty() ? nullptr : mIteminfos.front()->mGO.Get();
    for (int i = 0; i < rows && first; ++i) {
      // Only rows beyond those already bound are cloned. With 4 rows bound and 6 needed, i = 4 and
      // i = 5 create clones; a later refresh with 6 mails or fewer reuses them.
      if (static_cast<std::size_t>(i) >= mIteminfos.size()) {
        engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
        copy.SetLocalScale(first->GetLocalScale());
        const engine::Vector3 p = first->GetLocalPosition();
        // The offset is counted from the first row and not from the previous one, so clone i = 4
        // lies four spacings below it. This assumes the layout rows use the same ROW_SPACING.
        copy.SetLocalPosition({p.x, p.y - ROW_SPACING * static_cast<float>(i), p.z});
        copy.SetName(first->GetName() + std::to_string(i));
        // Must come before the row is fetched below, because this call is what makes index i exist
        // in mIteminfos.
        BindRow(&copy);
      }
      ItemInfo& row = *mIteminfos[static_cast<std::size_t>(i)];
      const SystemMailListPanelItemInfo& info = msg->mItemInfos[static_cast<std::size_t>(i)];
      // OnClickItem and the updateRead branch both find the mail through this id.
      row.mID = info.ID;
      SetActive(row.mOpen, info.OpenFlag);
      SetActive(row.mClose, !info.OpenFlag);
      SetText(row.mDesc, info.Desc);
      SetText(row.mDay, info.Day);
      // The two attachment marks exclude each other: waiting when there is something to collect,
      // collected afterwards. A mail without an attachment shows neither, whatever AccessoryGetted
      // says.
      SetActive(row.mAccessoryFlag, info.AccessoryFlag && !info.AccessoryGetted);
      SetActive(row.mAccessoryGetted, info.AccessoryFlag && info.AccessoryGetted);
      SetActive(row.mGO, true);
    }
    // Surplus rows are hidden, not destroyed, so going from 6 mails to 2 hides four rows and going
    // back to 6 needs no new clones.
    for (std::size_t i = static_cast<std::size_t>(rows); i < mIteminfos.size(); ++i)
      SetActive(mIteminfos[i]->mGO, false);
    if (widgets::UIPanel* panel = mScrollViewPanel.Get()) {
      // Position and clip offset are reset as a pair to bring the list back to its top. Setting
      // just one of them would shift the visible area against the rows.
      if (rows > 0) {
        panel->GetGameObject().SetLocalPosition({0, 0, 0});
        panel->SetClipOffset({0, 0});
      }
      panel->GetGameObject().SetActive(rows > 0);
    }
    SetActive(mNoDate, rows == 0);
    // A true flag means the action is not available: the disabled look is shown and the clickable
    // button hidden.
    SetActive(mDelAllDisable, msg->mDelAllFlag);
    SetActive(mDelAllBtn, !msg->mDelAllFlag);
    SetActive(mGetAllDisable, msg->mGetAllFlag);
    SetActive(mGetAllBtn, !msg->mGetAllFlag);
  }
  // Runs after updateAll, so a message with both flags marks the row in the new list. Nothing but
  // the open and closed icons of the first matching row changes; an id that is not listed has no
  // effect.
  if (msg->updateRead) {
    for (const auto& row : mIteminfos)
      if (row->mID == msg->mMailID) {
        SetActive(row->mOpen, true);
        SetActive(row->mClose, false);
        break;
      }
  }
}

// --- SystemMailDetailPanel ---

void SystemMailDetailPanel::OnInit() {
  engine::GameObject* move = Child("AniMove", nullptr, false);
  if (engine::GameObject* background = move ? Child("Background", move) : nullptr)
    SetFixedText(Child("Title", background), TEXT_DETAIL_TITLE);
  mTitle.Reset(move ? ComponentOf<widgets::UILabel>(Child("Title", move, false)) : nullptr);
  mDay.Reset(move ? ComponentOf<widgets::UILabel>(Child("Day", move, false)) : nullptr);
  mContent.Reset(move ? ComponentOf<widgets::UILabel>(Child("Content", move, false)) : nullptr);
  engine::GameObject* sys = move ? Child("SysContent", move, false) : nullptr;
  mSysContent.Reset(sys);
  // The array index starts at 0 but the layout names start at 1, so index 0 is bound to "Line1".
  for (int i = 0; i < CONTENT_LINES; ++i)
    mSysContentLabels[static_cast<std::size_t>(i)].Reset(
        sys ? ComponentOf<widgets::UILabel>(Child("Line" + std::to_string(i + 1), sys)) : nullptr);
  mGetBtn.Reset(move ? Child("GetBtn", move) : nullptr);
  mDelBtn.Reset(move ? Child("DelBtn", move) : nullptr);
  SetFixedText(mGetBtn.Get(), TEXT_DETAIL_GET);
  SetFixedText(mDelBtn.Get(), TEXT_DETAIL_DEL);
  // The handler reads mMailID when it is pressed, so the button set up once here works for
  // whichever mail the last refresh put on the panel.
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_SYSTEMMAIDETAIL_GET, mMailID); },
      mGetBtn.Get(), true));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_SYSTEMMAIDETAIL_DEL, mMailID); },
      mDelBtn.Get(), true));
  // A click on the mask around the content closes the panel through the owner. No message is sent
  // for it.
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { mOwner.ShowSystemMailDetailPanel(false); },
                       Child("Mask", nullptr, false), false));
  mIteminfos.clear();
  // The layout holds a single attachment slot. OnRefresh clones it when a mail brings more.
  if (engine::GameObject* item = move ? Child("Item", move) : nullptr) {
    auto slot = std::make_unique<ItemInfo>();
    slot->mGO.Reset(item);
    slot->mIcon.Reset(ComponentOf<widgets::UISprite>(FindChildObj("Icon", item, true)));
    slot->mCannonIcon.Reset(ComponentOf<widgets::UISprite>(FindChildObj("CannonIcon", item, true)));
    slot->mValue.Reset(ComponentOf<widgets::UILabel>(FindChildObj("Value", item, true)));
    slot->mGettedFlag.Reset(FindChildObj("GettedFlag", item, true));
    slot->Presented.Reset(FindChildObj("Presented", item, true));
    mIteminfos.push_back(std::move(slot));
  }
}

void SystemMailDetailPanel::OnDestroy() {
  mTitle.Reset();
  mDay.Reset();
  mContent.Reset();
  mIteminfos.clear();
  mGetBtn.Reset();
  mDelBtn.Reset();
  mSysContent.Reset();
  for (auto& label : mSysContentLabels) label.Reset();
  mButtons.clear();
}

// An id of 0 marks a slot without an item, in line with OnRefresh, which treats ids below 1 as
// empty.
void SystemMailDetailPanel::ClearSlot(ItemInfo& slot) {
  slot.mID = 0;
  SetActive(slot.mGO, false);
}

// Removes what the previous mail left behind, including its id, so old text or items do not show
// up before the refresh for the new mail.
void SystemMailDetailPanel::OnShow() {
  mMailID.clear();
  SetText(mTitle, {});
  SetText(mDay, {});
  SetText(mContent, {});
  if (widgets::UILabel* content = mContent.Get()) content->GetGameObject().SetActive(false);
  SetActive(mSysContent, false);
  SetActive(mGetBtn, false);
  SetActive(mDelBtn, false);
  for (auto& slot : mIteminfos) ClearSlot(*slot);
}

void SystemMailDetailPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const SystemMailDetailPanelUpdateMsg*>(mRefreshMsg);
  // This panel has no partial update: without updateAll the message is dropped and the shown mail
  // stays as it is.
  if (!msg || !msg->updateAll) return;
  mMailID = msg->mMailID;
  SetText(mTitle, msg->mTitle);
  SetText(mDay, msg->mTime);
  // There are two layouts for the body, and each branch switches the other one off. In the line
  // layout every "|" piece goes to a label of its own; otherwise the text goes unsplit into one
  // label.
  if (msg->mContentType == SystemMailDetailPanelUpdateMsg::CONTENT_LINES) {
    const std::vector<std::string> lines = Lines(msg->mContent);
    // The loop runs over the labels and not over the pieces. Labels without a piece are emptied
    // and hidden, and pieces beyond the last label are not shown.
    for (std::size_t i = 0; i < mSysContentLabels.size(); ++i) {
      widgets::UILabel* label = mSysContentLabels[i].Get();
      if (!label) continue;
      label->GetGameObject().SetActive(i < lines.size());
      label->SetText(i < lines.size() ? lines[i] : std::string());
    }
    if (widgets::UILabel* content = mContent.Get()) content->GetGameObject().SetActive(false);
    SetActive(mSysContent, true);
  } else {
    SetText(mContent, msg->mContent);
    if (widgets::UILabel* content = mContent.Get()) content->GetGameObject().SetActive(true);
    SetActive(mSysContent, false);
  }
  // Exactly one of the two buttons is on, so a mail whose items can still be collected offers no
  // delete button here.
  SetActive(mGetBtn, msg->mIsCanGet);
  SetActive(mDelBtn, !msg->mIsCanGet);

  const int count = std::clamp<int>(msg->mItemNum, 0, static_cast<int>(msg->mItemInfos.size()));
  // Works on a copy because the order may change below while the message is const. The clamped
  // count keeps the end iterator inside mItemInfos.
  std::vector<SystemMailDetailPanelItemInfo> entries(msg->mItemInfos.begin(),
                                                     msg->mItemInfos.begin() + count);
  // A gift mark goes to the second slot.
  if (entries.size() >= 3) {
    auto gift = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.Presented; });
    if (gift != entries.end()) std::swap(*gift, entries[1]);
  }
  engine::GameObject* first = mIteminfos.empty() ? nullptr : mIteminfos.front()->mGO.Get();
  for (std::size_t i = 0; i < entries.size() && first; ++i) {
    // Same growth scheme as the mail rows, but sideways: slot i lies i spacings to the right of
    // the first slot, and clones are kept for later mails.
    if (i >= mIteminfos.size()) {
      engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
      copy.SetLocalScale(first->GetLocalScale());
      const engine::Vector3 p = first->GetLocalPosition();
      copy.SetLocalPosition({p.x + SLOT_SPACING * static_cast<float>(i), p.y, p.z});
      copy.SetName(first->GetName() + std::to_string(i));
      auto slot = std::make_unique<ItemInfo>();
      slot->mGO.Reset(&copy);
      slot->mIcon.Reset(ComponentOf<widgets::UISprite>(FindChildObj("Icon", &copy, true)));
      slot->mCannonIcon.Reset(ComponentOf<widgets::UISprite>(FindChildObj("CannonIcon", &copy, true)));
      slot->mValue.Reset(ComponentOf<widgets::UILabel>(FindChildObj("Value", &copy, true)));
      slot->mGettedFlag.Reset(FindChildObj("GettedFlag", &copy, true));
      slot->Presented.Reset(FindChildObj("Presented", &copy, true));
      mIteminfos.push_back(std::move(slot));
    }
    ItemInfo& slot = *mIteminfos[i];
    const SystemMailDetailPanelItemInfo& e = entries[i];
    // An entry without a valid id still uses up its position, so the slots after it do not move up
    // and a gap remains.
    if (e.ID < 1) {
      ClearSlot(slot);
      continue;
    }
    slot.mID = e.ID;
    slot.mIconType = e.IconType;
    // The slot has two sprites and just one is visible. IconType 1 uses mIcon and any other value
    // uses mCannonIcon; the unused one is switched off because a reused slot may still show it.
    widgets::UISprite* shown = e.IconType == 1 ? slot.mIcon.Get() : slot.mCannonIcon.Get();
    widgets::UISprite* hidden = e.IconType == 1 ? slot.mCannonIcon.Get() : slot.mIcon.Get();
    if (shown) {
      shown->SetSpriteName(e.Icon);
      shown->GetGameObject().SetActive(true);
    }
    if (hidden) hidden->GetGameObject().SetActive(false);
    if (widgets::UILabel* value = slot.mValue.Get()) {
      value->SetText(e.Num);
      // An item without a number text hides the label altogether.
      value->GetGameObject().SetActive(!e.Num.empty());
    }
    // The collected mark depends on the mail as a whole, so the filled slots of one mail agree
    // with each other and with the visible button.
    SetActive(slot.mGettedFlag, !msg->mIsCanGet);
    SetActive(slot.Presented, e.Presented);
    SetActive(slot.mGO, true);
  }
  // Slots left over from a mail with more items are emptied and hidden, but kept for reuse.
  for (std::size_t i = entries.size(); i < mIteminfos.size(); ++i) ClearSlot(*mIteminfos[i]);
}

// --- FriendMailListPanel ---

namespace {

constexpr int TEXT_FRIEND_SHEET1 = 915;
constexpr int TEXT_FRIEND_SHEET2 = 916;
constexpr int TEXT_FRIEND_DELALL = 917;
constexpr int TEXT_FRIEND_GETALL = 918;
constexpr int TEXT_FRIEND_NO_MAIL = 919;
constexpr int TEXT_FRIEND_TIPS = 920;
constexpr int TEXT_RECORD_DELALL = 921;
constexpr int TEXT_RECORD_NONE = 922;
constexpr int TEXT_RECORD_TIPS = 923;
constexpr int TEXT_RECORD_MENU1 = 924;
constexpr int TEXT_RECORD_GIVEN = 929;
constexpr int TEXT_RECORD_RECEIVED = 930;
constexpr int TEXT_FRIEND_DETAIL_TITLE = 934;
constexpr int TEXT_FRIEND_DETAIL_GET = 935;
constexpr int TEXT_FRIEND_DETAIL_DEL = 936;
constexpr int TEXT_FRIEND_DETAIL_GETTED = 937;
constexpr int TEXT_SENDER_LANGUAGE1 = 985;
constexpr int TEXT_SENDER_OTHER = 986;
constexpr int TEXT_TITLE_SENDER_LANGUAGE1 = 987;
constexpr int TEXT_TITLE_SENDER_OTHER = 988;

// Unlike SetFixedText, this looks at the component on go itself and never searches for a "Label"
// child.
void SetLabelText(engine::GameObject* go, int id) {
  if (widgets::UILabel* label = ComponentOf<widgets::UILabel>(go)) label->SetText(Text(id));
}

// A tagged player name through a table text with one placeholder: the label takes the font of
// the name's language and shows the name (escaped, never read as markup) in the text of
// language1Id for language 1, otherId for any other.
void SetTaggedName(widgets::UILabel* label, const std::string& tagged, int language1Id, int otherId) {
  if (!label) return;
  int language = 1;
  // GetString also reports the language of the name through its second argument. Both the font and
  // the text below depend on it, so this call has to come first.
  const std::string name = LanguageChooseWndController::GetString(tagged, language);
  // Any language except 0 uses the font for 1, while the text choice below separates 1 from the
  // rest. Language 2, for example, gets the font of 1 together with the text of otherId.
  label->SetFont(LanguageChooseWndController::SystemFontName(language != 0 ? 1 : 0));
  label->SetText(engine::StringFormat::Format(Text(language == 1 ? language1Id : otherId),
                                              {widgets::FontMetrics::EscapeMarkup(name)}));
}

}  // namespace

void FriendMailListPanel::OnInit() {
  engine::GameObject* ani = Child(ANI_OBJ, nullptr, false);
  // The order here fixes the tab indexes: 0 is the mail list and 1 the records, and OnClickSheet
  // and OnRefresh depend on that.
  const std::array<const char*, 2> sheets = {"Sheet1", "Sheet2"};
  const std::array<int, 2> sheetTexts = {TEXT_FRIEND_SHEET1, TEXT_FRIEND_SHEET2};
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    mSheetItems[i].Init(ani ? Child(sheets[i], ani, false) : nullptr, static_cast<int>(i));
    SetFixedText(mSheetItems[i].mNormal.Get(), sheetTexts[i]);
    SetFixedText(mSheetItems[i].mSelected.Get(), sheetTexts[i]);
    mButtons.push_back(SetupClickButton([this](engine::GameObject& go) { OnClickSheet(go); },
                                        mSheetItems[i].mNormal.Get(), true));
  }

  engine::GameObject* s1 = ani ? Child("Sheet1Data", ani, false) : nullptr;
  Sheet1Data& d1 = mSheet1Data;
  d1.mGo.Reset(s1);
  d1.mGetAllBtn.Reset(s1 ? Child("GetAllBtn", s1) : nullptr);
  d1.mGetAllDisable.Reset(s1 ? Child("GetAllDisable", s1) : nullptr);
  d1.mDelAllBtn.Reset(s1 ? Child("DelAllBtn", s1) : nullptr);
  d1.mDelAllDisable.Reset(s1 ? Child("DelAllDisable", s1) : nullptr);
  d1.mNoDate.Reset(s1 ? Child("NoDate", s1) : nullptr);
  for (engine::GameObject* go : {d1.mDelAllBtn.Get(), d1.mDelAllDisable.Get()}) SetFixedText(go, TEXT_FRIEND_DELALL);
  for (engine::GameObject* go : {d1.mGetAllBtn.Get(), d1.mGetAllDisable.Get()}) SetFixedText(go, TEXT_FRIEND_GETALL);
  SetFixedText(d1.mNoDate.Get(), TEXT_FRIEND_NO_MAIL);
  SetLabelText(s1 ? Child("Tips", s1) : nullptr, TEXT_FRIEND_TIPS);
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_FRIENDMAILLIST_DELALL, {}); },
      d1.mDelAllBtn.Get(), true));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_FRIENDMAILLIST_GETALL, {}); },
      d1.mGetAllBtn.Get(), true));
  // The scroll area of the first sheet is not a child of Sheet1Data but a separate node, which is
  // why ShowSheet1 has to switch two objects.
  engine::GameObject* scroll = Child("Sheet1ScrollView", nullptr, false);
  d1.mScrollViewObj.Reset(scroll);
  engine::GameObject* view = scroll ? Child("ScrollView", scroll, false) : nullptr;
  d1.mScrollViewPanel.Reset(ComponentOf<widgets::UIPanel>(view));
  d1.mUIScrollView.Reset(ComponentOf<widgets::UIScrollView>(view));
  engine::GameObject* grid = view ? Child("Grid", view, false) : nullptr;
  d1.mIteminfos.clear();
  for (int i = 1; i <= LAYOUT_ROWS; ++i)
    if (engine::GameObject* row = grid ? Child("Item" + std::to_string(i), grid, false) : nullptr) BindRow(row);

  engine::GameObject* s2 = ani ? Child("Sheet2Data", ani, false) : nullptr;
  Sheet2Data& d2 = mSheet2Data;
  d2.mGo.Reset(s2);
  engine::GameObject* background = s2 ? Child("Background", s2, false) : nullptr;
  engine::GameObject* records = s2 ? Child("Records", s2, false) : nullptr;
  d2.mDelAllBtn.Reset(background ? Child("DelAllBtn", background) : nullptr);
  d2.mDelAllDisable.Reset(background ? Child("DelAllDisable", background) : nullptr);
  d2.mNoData.Reset(records ? Child("NoDate", records, false) : nullptr);
  for (engine::GameObject* go : {d2.mDelAllBtn.Get(), d2.mDelAllDisable.Get()}) SetFixedText(go, TEXT_RECORD_DELALL);
  SetFixedText(d2.mNoData.Get(), TEXT_RECORD_NONE);
  SetLabelText(background ? Child("Tips", background) : nullptr, TEXT_RECORD_TIPS);
  // The headings use consecutive text ids, 924 to 928. The next id, 929, is already
  // TEXT_RECORD_GIVEN, so a sixth heading could not simply continue the count.
  for (int i = 0; i < 5; ++i)
    SetLabelText(background ? Child("Menu" + std::to_string(i + 1), background) : nullptr, TEXT_RECORD_MENU1 + i);
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_FRIENDRECORD_DELALL, {}); },
      d2.mDelAllBtn.Get(), true));
  // Record rows are numbered from 0, unlike the mail rows, and their number is fixed: they are
  // never cloned. A missing row keeps its entry with empty handles.
  for (int i = 0; i < RECORD_ROWS; ++i) {
    Sheet2Data::ItemInfo& row = d2.mItemInfo[static_cast<std::size_t>(i)];
    engine::GameObject* go = records ? Child("Item" + std::to_string(i), records, false) : nullptr;
    row.mGo.Reset(go);
    row.mID.Reset(go ? ComponentOf<widgets::UILabel>(FindChildObj("ID", go, true)) : nullptr);
    row.mNickName.Reset(go ? ComponentOf<widgets::UILabel>(FindChildObj("NickName", go, true)) : nullptr);
    row.mItemName.Reset(go ? ComponentOf<widgets::UILabel>(FindChildObj("ItemName", go, true)) : nullptr);
    row.mTime.Reset(go ? ComponentOf<widgets::UILabel>(FindChildObj("Time", go, true)) : nullptr);
    row.mStatu1.Reset(go ? FindChildObj("Statu1", go, true) : nullptr);
    row.mStatu2.Reset(go ? FindChildObj("Statu2", go, true) : nullptr);
    // The status captions never change, so they are set once here; RefreshSheet2 merely chooses
    // which of the two is visible.
    SetFixedText(row.mStatu1.Get(), TEXT_RECORD_RECEIVED);
    SetFixedText(row.mStatu2.Get(), TEXT_RECORD_GIVEN);
  }
}

void FriendMailListPanel::BindRow(engine::GameObject* go) {
  auto row = std::make_unique<Sheet1Data::ItemInfo>();
  row->mGo.Reset(go);
  row->mDesc.Reset(ComponentOf<widgets::UILabel>(FindChildObj("Desc", go, true)));
  row->mNickName.Reset(ComponentOf<widgets::UILabel>(FindChildObj("NickName", go, true)));
  row->mDay.Reset(ComponentOf<widgets::UILabel>(FindChildObj("Day", go, true)));
  row->mOpen.Reset(FindChildObj("Open", go, true));
  row->mClose.Reset(FindChildObj("Close", go, true));
  row->mAccessoryGetted.Reset(FindChildObj("AccessoryGetted", go, true));
  // One handler serves layout rows and clones, because OnClickItem identifies the row by the
  // pressed object.
  row->mButton = SetupClickButton([this](engine::GameObject& pressed) { OnClickItem(pressed); }, go, true);
  mSheet1Data.mIteminfos.push_back(std::move(row));
}

void FriendMailListPanel::OnDestroy() {
  for (SheetItem& item : mSheetItems) item.Destroy();
  // Assigning a fresh struct drops the handles, rows and scroll lock together, so a field added to
  // the struct later is reset without a change here.
  mSheet1Data = Sheet1Data{};
  mSheet2Data = Sheet2Data{};
  mButtons.clear();
}

// Neither tabs nor sheets are visible after showing. They appear with the first message that has
// updateSheet set.
void FriendMailListPanel::OnShow() {
  for (SheetItem& item : mSheetItems) SetActive(item.mGo, false);
  ShowSheet1(false);
  ShowSheet2(false);
}

void FriendMailListPanel::OnUpdate() {
  Sheet1Data& d1 = mSheet1Data;
  if (!d1.mShowFlag || engine::Time::realtimeSinceStartup() < d1.mShowEndTime) return;
  // Ends the scroll lock that ShowSheet1 started, once per showing of that sheet.
  d1.mShowFlag = false;
  if (widgets::UIScrollView* view = d1.mUIScrollView.Get()) {
    view->DisableSpring();
    view->SetEnabled(true);
  }
}

void FriendMailListPanel::ShowSheet1(bool show) {
  Sheet1Data& d1 = mSheet1Data;
  if (!show) {
    SetActive(d1.mGo, false);
    SetActive(d1.mScrollViewObj, false);
    return;
  }
  // The contents are hidden before the sheet itself is switched on, so it appears empty until
  // RefreshSheet1 chooses what to show.
  for (const auto* go : {&d1.mGetAllBtn, &d1.mGetAllDisable, &d1.mDelAllBtn, &d1.mDelAllDisable, &d1.mNoDate})
    SetActive(*go, false);
  if (widgets::UIPanel* panel = d1.mScrollViewPanel.Get()) panel->GetGameObject().SetActive(false);
  SetActive(d1.mGo, true);
  SetActive(d1.mScrollViewObj, true);
  if (widgets::UIScrollView* view = d1.mUIScrollView.Get()) {
    view->DisableSpring();
    view->SetEnabled(false);
  }
  d1.mShowFlag = true;
  d1.mShowEndTime = engine::Time::realtimeSinceStartup() + SCROLL_LOCK_SECONDS;
}

void FriendMailListPanel::ShowSheet2(bool show) {
  Sheet2Data& d2 = mSheet2Data;
  if (!show) {
    SetActive(d2.mGo, false);
    return;
  }
  // Old records are wiped before the sheet becomes visible. Both delete buttons stay off until
  // RefreshSheet2 knows whether there is anything to delete.
  for (Sheet2Data::ItemInfo& row : d2.mItemInfo) ClearRecord(row);
  SetActive(d2.mDelAllBtn, false);
  SetActive(d2.mDelAllDisable, false);
  SetActive(d2.mGo, true);
}

// Empties the texts and the status marks but leaves the row object itself untouched.
void FriendMailListPanel::ClearRecord(Sheet2Data::ItemInfo& row) {
  row.mRecordID.clear();
  for (const auto* label : {&row.mID, &row.mNickName, &row.mItemName, &row.mTime}) SetText(*label, {});
  SetActive(row.mStatu1, false);
  SetActive(row.mStatu2, false);
}

void FriendMailListPanel::OnClickSheet(engine::GameObject& go) {
  FriendSheetType sheet;
  if (&go == mSheetItems[0].mNormal.Get())
    sheet = FriendSheetType::MailList;
  else if (&go == mSheetItems[1].mNormal.Get())
    sheet = FriendSheetType::Record;
  else
    return;
  // Asked only after the tab is recognised, because a successful call also puts the window into
  // its sheet-change state. On refusal nothing is selected and nothing is sent.
  if (!mOwner.PlayFriendSheetChangeAni()) return;
  mSheetItems[0].Set(sheet == FriendSheetType::MailList);
  mSheetItems[1].Set(sheet == FriendSheetType::Record);
  // The chosen sheet travels in arg1, with an empty id. Here only the tab looks change; the sheet
  // contents are switched in OnRefresh when a message with updateSheet comes back.
  mOwner.SendWithId(MailWnd::BUTTON_FRIENDMAIL_SHEET, {}, static_cast<int>(sheet));
}

void FriendMailListPanel::OnClickItem(engine::GameObject& go) {
  for (const auto& row : mSheet1Data.mIteminfos)
    if (row->mGo.Get() == &go) {
      mOwner.SendWithId(MailWnd::BUTTON_FRIENDMAILLIST_ITEM, row->mMailID);
      return;
    }
}

void FriendMailListPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const FriendMailListPanelUpdateMsg*>(mRefreshMsg);
  if (!msg) return;
  // The sheet has to be switched before the data is filled in: ShowSheet1 hides the list and
  // buttons and ShowSheet2 clears the records, so the other order would wipe what the refresh just
  // wrote.
  if (msg->updateSheet) {
    const bool list = msg->mSheet == FriendSheetType::MailList;
    mSheetItems[0].Set(list);
    mSheetItems[1].Set(!list);
    ShowSheet1(list);
    ShowSheet2(!list);
    for (SheetItem& item : mSheetItems) SetActive(item.mGo, true);
  }
  if (msg->updateSheet1Data) RefreshSheet1(*msg);
  if (msg->updateSheet2Data) RefreshSheet2(*msg);
}

void FriendMailListPanel::RefreshSheet1(const FriendMailListPanelUpdateMsg& msg) {
  Sheet1Data& d1 = mSheet1Data;
  const int rows = std::clamp<int>(msg.mSheet1DataItemNum, 0, static_cast<int>(msg.mSheet1DataItemInfos.size()));
  engine::GameObject* first = d1.mIteminfos.empty() ? nullptr : d1.mIteminfos.front()->mGo.Get();
  for (int i = 0; i < rows && first; ++i) {
    if (static_cast<std::size_t>(i) >= d1.mIteminfos.size()) {
      engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
      copy.SetLocalScale(first->GetLocalScale());
      const engine::Vector3 p = first->GetLocalPosition();
      copy.SetLocalPosition({p.x, p.y - ROW_SPACING * static_cast<float>(i), p.z});
      copy.SetName(first->GetName() + std::to_string(i));
      BindRow(&copy);
    }
    Sheet1Data::ItemInfo& row = *d1.mIteminfos[static_cast<std::size_t>(i)];
    const SystemMailListPanelItemInfo& info = msg.mSheet1DataItemInfos[static_cast<std::size_t>(i)];
    row.mMailID = info.ID;
    // A blank id hides the row but still takes up its place, so the rows below do not move up.
    if (info.ID.empty()) {
      SetActive(row.mGo, false);
      continue;
    }
    SetTaggedName(row.mNickName.Get(), info.NickName, TEXT_SENDER_LANGUAGE1, TEXT_SENDER_OTHER);
    SetText(row.mDay, info.Day);
    SetActive(row.mOpen, true);
    SetActive(row.mClose, false);
    SetActive(row.mAccessoryGetted, !info.AccessoryGetted);
    SetActive(row.mGo, true);
  }
  for (std::size_t i = static_cast<std::size_t>(rows); i < d1.mIteminfos.size(); ++i) {
    d1.mIteminfos[i]->mMailID.clear();
    SetActive(d1.mIteminfos[i]->mGo, false);
  }
  widgets::UIPanel* panel = d1.mScrollViewPanel.Get();
  if (rows > 0) {
    // Only a list longer than the four layout rows (a row index above 3) goes back to the top.
    if (rows > LAYOUT_ROWS && msg.mSheet1DataResetPos && panel) {
      // A spring movement still in progress could pull the list away again after the reset, so it
      // is stopped first.
      if (widgets::UIScrollView* view = d1.mUIScrollView.Get()) view->DisableSpring();
      panel->GetGameObject().SetLocalPosition({0, 0, 0});
      panel->SetClipOffset({0, 0});
    }
    // Without a reset the list keeps its scroll position, so a refresh while the player is reading
    // further down does not jump.
    if (panel) panel->GetGameObject().SetActive(true);
    SetActive(d1.mNoDate, false);
  } else {
    if (panel) panel->GetGameObject().SetActive(false);
    SetActive(d1.mNoDate, true);
  }
  SetActive(d1.mGetAllDisable, msg.mSheet1DataGetAllFlag);
  SetActive(d1.mGetAllBtn, !msg.mSheet1DataGetAllFlag);
  SetActive(d1.mDelAllDisable, msg.mSheet1DataDelAllFlag);
  SetActive(d1.mDelAllBtn, !msg.mSheet1DataDelAllFlag);
}

void FriendMailListPanel::RefreshSheet2(const FriendMailListPanelUpdateMsg& msg) {
  Sheet2Data& d2 = mSheet2Data;
  // The records have a fixed number of rows, so the count is limited by RECORD_ROWS and anything
  // beyond it is not shown.
  const int rows = std::clamp<int>(msg.mSheet2DataItemNum, 0, RECORD_ROWS);
  SetActive(d2.mNoData, rows == 0);
  for (int i = 0; i < RECORD_ROWS; ++i) {
    Sheet2Data::ItemInfo& row = d2.mItemInfo[static_cast<std::size_t>(i)];
    // Indexed for all RECORD_ROWS positions, also those past rows, so mSheet2DataItemInfos must
    // hold at least that many entries.
    const FriendMailListPanelRecordInfo& info = msg.mSheet2DataItemInfos[static_cast<std::size_t>(i)];
    // A blank record clears its own row but still counts in rows: with 3 announced and the second
    // blank, rows one and three are filled and the delete button stays on.
    if (i >= rows || info.RecordID.empty()) {
      ClearRecord(row);
      continue;
    }
    row.mRecordID = info.RecordID;
    SetText(row.mID, info.UserID);
    if (widgets::UILabel* label = row.mNickName.Get()) {
      int language = 1;
      const std::string name = LanguageChooseWndController::GetString(info.NickName, language);
      label->SetText(widgets::FontMetrics::EscapeMarkup(name));
      // Depth and font are changed for languages 0 and 1; for any other value the label keeps
      // those it has. The name itself is escaped and set in every case.
      if (language == 1 || language == 0) {
        label->SetDepth(language == 1 ? LanguageChooseWndController::DEPTH_OTHER
                                      : LanguageChooseWndController::DEPTH_UNICODE);
        label->SetFont(LanguageChooseWndController::SystemFontName(language));
      }
    }
    SetText(row.mItemName, info.ItemName);
    SetText(row.mTime, info.Time);
    // The mark with the received text is for items from the other player, the one with the given
    // text for items this player sent.
    SetActive(row.mStatu1, !info.IsMeGive);
    SetActive(row.mStatu2, info.IsMeGive);
  }
  SetActive(d2.mDelAllBtn, rows > 0);
  SetActive(d2.mDelAllDisable, rows == 0);
}

// --- FriendMailDetailPanel ---

void FriendMailDetailPanel::OnInit() {
  engine::GameObject* move = Child("AniMove", nullptr, false);
  if (engine::GameObject* background = move ? Child("Background", move) : nullptr)
    SetFixedText(Child("Title", background), TEXT_FRIEND_DETAIL_TITLE);
  mTitle.Reset(move ? ComponentOf<widgets::UILabel>(Child("Title", move, false)) : nullptr);
  mTitleNickName.Reset(move ? ComponentOf<widgets::UILabel>(Child("TitleNickName", move, false)) : nullptr);
  mDay.Reset(move ? ComponentOf<widgets::UILabel>(Child("Day", move, false)) : nullptr);
  mContent.Reset(move ? ComponentOf<widgets::UILabel>(Child("Content", move, false)) : nullptr);
  mContentNickName.Reset(move ? ComponentOf<widgets::UILabel>(Child("ContentNickName", move, false)) : nullptr);
  mGetBtn.Reset(move ? Child("GetBtn", move) : nullptr);
  mDelBtn.Reset(move ? Child("DelBtn", move) : nullptr);
  SetFixedText(mGetBtn.Get(), TEXT_FRIEND_DETAIL_GET);
  SetFixedText(mDelBtn.Get(), TEXT_FRIEND_DETAIL_DEL);
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_FRIENDMAILDETAIL_GET, mMailID); },
      mGetBtn.Get(), true));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_FRIENDMAILDETAIL_DEL, mMailID); },
      mDelBtn.Get(), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { mOwner.ShowFriendMailDetailPanel(false); },
                                      Child("Mask", nullptr, false), false));
  mIteminfos.clear();
  if (engine::GameObject* item = move ? Child("Item", move) : nullptr) {
    AddSlot(item);
    // AddSlot does not set this caption, so slots cloned later get it from the copied first slot.
    // It therefore has to be in place before OnRefresh makes clones.
    SetFixedText(FindChildObj("GettedFlag", item, true), TEXT_FRIEND_DETAIL_GETTED);
  }
}

// Shared by OnInit and the cloning in OnRefresh. The slot goes to the end of mIteminfos, which is
// how a clone gets the index it was made for.
void FriendMailDetailPanel::AddSlot(engine::GameObject* go) {
  auto slot = std::make_unique<ItemInfo>();
  slot->mGO.Reset(go);
  slot->mIcon.Reset(ComponentOf<widgets::UISprite>(FindChildObj("Icon", go, true)));
  slot->mValue.Reset(ComponentOf<widgets::UILabel>(FindChildObj("Value", go, true)));
  slot->mGettedFlag.Reset(FindChildObj("GettedFlag", go, true));
  mIteminfos.push_back(std::move(slot));
}

void FriendMailDetailPanel::OnDestroy() {
  mTitle.Reset();
  mTitleNickName.Reset();
  mDay.Reset();
  mContent.Reset();
  mContentNickName.Reset();
  mIteminfos.clear();
  mGetBtn.Reset();
  mDelBtn.Reset();
  mButtons.clear();
}

// Same purpose as in the system detail panel: with the id, texts, buttons and slots cleared,
// nothing of the previous mail is left before the refresh.
void FriendMailDetailPanel::OnShow() {
  mMailID.clear();
  for (const auto* label : {&mTitle, &mTitleNickName, &mDay, &mContent, &mContentNickName}) SetText(*label, {});
  SetActive(mGetBtn, false);
  SetActive(mDelBtn, false);
  for (auto& slot : mIteminfos) {
    slot->mID = 0;
    SetActive(slot->mGO, false);
  }
}

void FriendMailDetailPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const FriendMailDetailPanelUpdateMsg*>(mRefreshMsg);
  if (!msg) return;
  if (msg->updateAll) {
    mMailID = msg->mMailID;
    // The sender appears twice: here as the bare name, and in the title inside a table text, for
    // which SetTaggedName is used.
    if (widgets::UILabel* label = mContentNickName.Get()) {
      int language = 1;
      const std::string name = LanguageChooseWndController::GetString(msg->mNickName, language);
      label->SetFont(LanguageChooseWndController::SystemFontName(language != 0 ? 1 : 0));
      label->SetText(widgets::FontMetrics::EscapeMarkup(name));
    }
    SetTaggedName(mTitleNickName.Get(), msg->mNickName, TEXT_TITLE_SENDER_LANGUAGE1, TEXT_TITLE_SENDER_OTHER);
    SetText(mDay, msg->mTime);
    SetText(mContent, msg->mContent);
    // The title line is made by mTitleNickName alone, so the plain title label is kept empty.
    SetText(mTitle, {});
    SetActive(mGetBtn, msg->mIsCanGet);
    SetActive(mDelBtn, !msg->mIsCanGet);
    const int count = std::clamp<int>(msg->mItemNum, 0, static_cast<int>(msg->mItemInfos.size()));
    engine::GameObject* first = mIteminfos.empty() ? nullptr : mIteminfos.front()->mGO.Get();
    for (int i = 0; i < count && first; ++i) {
      // Clones are made only when the mail has more items than slots so far. Their x offset is
      // measured from the first slot, so slot 2 lies two spacings to its right.
      if (static_cast<std::size_t>(i) >= mIteminfos.size()) {
        engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
        copy.SetLocalScale(first->GetLocalScale());
        const engine::Vector3 p = first->GetLocalPosition();
        copy.SetLocalPosition({p.x + SLOT_SPACING * static_cast<float>(i), p.y, p.z});
        copy.SetName(first->GetName() + std::to_string(i));
        AddSlot(&copy);
      }
      ItemInfo& slot = *mIteminfos[static_cast<std::size_t>(i)];
      const SystemMailDetailPanelItemInfo& e = msg->mItemInfos[static_cast<std::size_t>(i)];
      slot.mID = e.ID;
      if (e.ID < 1) {
        SetActive(slot.mGO, false);
        continue;
      }
      if (widgets::UISprite* icon = slot.mIcon.Get()) icon->SetSpriteName(e.Icon);
      SetText(slot.mValue, e.Num);
      SetActive(slot.mGettedFlag, !msg->mIsCanGet);
      SetActive(slot.mGO, true);
    }
    // Leftover slots from an earlier mail with more items; they are hidden and their id goes back
    // to 0.
    for (std::size_t i = static_cast<std::size_t>(count); i < mIteminfos.size(); ++i) {
      mIteminfos[i]->mID = 0;
      SetActive(mIteminfos[i]->mGO, false);
    }
  }
  // Lets a collected mail be updated in place, without sending its contents again: get gives way
  // to delete and the slots take the collected mark. It comes after updateAll so that it has the
  // last word when both flags are set.
  if (msg->updateGetted) {
    SetActive(mGetBtn, false);
    SetActive(mDelBtn, true);
    for (auto& slot : mIteminfos) SetActive(slot->mGettedFlag, true);
  }
}

// --- MailWnd ---

MailWnd::MailWnd()
    : Window("MailWnd", EWindowId::MailWnd),
      mSystemMailListPanel(*this),
      mFriendMailListPanel(*this),
      mSystemMailDetailPanel(*this),
      mFriendMailDetailPanel(*this) {
  SetLayer(WINDOW_LAYER);
  // The major part is the same for every message of this window, so it is set once; the senders
  // below fill in the command and arguments.
  mNotifyMsg.major = MSG;
  // The panels are members registered by address, so they share the lifetime of the window and
  // must not be deleted separately.
  AddPanel(SYSTEMMAILLIST_PANEL_ID, &mSystemMailListPanel);
  AddPanel(FRIENDMAILLIST_PANEL_ID, &mFriendMailListPanel);
  AddPanel(SYSTEMMAILDETAIL_PANEL_ID, &mSystemMailDetailPanel);
  AddPanel(FRIENDMAILDETAIL_PANEL_ID, &mFriendMailDetailPanel);
}

void MailWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(ComponentOf<engine::Animator>(root));
  engine::GameObject* ani = Child(ANI_OBJ, nullptr, false);
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickClose(); },
                                      ani ? Child("CloseBtn", ani) : nullptr, true));
  const std::array<const char*, 2> sheets = {"Sheet1", "Sheet2"};
  const std::array<int, 2> sheetTexts = {TEXT_SHEET_SYSTEM, TEXT_SHEET_FRIEND};
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    engine::GameObject* tab = ani ? Child(sheets[i], ani) : nullptr;
    mSheetItems[i].Init(tab, static_cast<int>(i));
    SetFixedText(mSheetItems[i].mNormal.Get(), sheetTexts[i]);
    SetFixedText(mSheetItems[i].mSelected.Get(), sheetTexts[i]);
    // Attached to the Normal look only, which SheetItem::Set hides for the current tab.
    mButtons.push_back(SetupClickButton([this](engine::GameObject& go) { OnClickSheet(go); },
                                        mSheetItems[i].mNormal.Get(), true));
  }
  engine::GameObject* systemList = Child("SystemMailListPanel");
  engine::GameObject* friendList = Child("FriendMailListPanel");
  engine::GameObject* systemDetail = Child("SystemMailDetailPanel");
  engine::GameObject* friendDetail = Child("FriendMailDetailPanel");
  // A panel whose node is missing from the layout is not initialised, and the window goes on with
  // the others.
  if (systemList) mSystemMailListPanel.Init(systemList);
  if (friendList) mFriendMailListPanel.Init(friendList);
  if (systemDetail) mSystemMailDetailPanel.Init(systemDetail);
  if (friendDetail) mFriendMailDetailPanel.Init(friendDetail);

  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(root));
  mResetDepth2.Reset(ComponentOf<widgets::UIPanel>(systemDetail));
  mResetDepth3.Reset(ComponentOf<widgets::UIPanel>(friendDetail));
  engine::GameObject* list = systemList ? Child("List", systemList, false) : nullptr;
  // The scroll areas have panels of their own that need their own sorting order, so they are
  // fetched separately from the list nodes that contain them.
  mResetDepth4.Reset(list ? ComponentOf<widgets::UIPanel>(Child("ScrollView", list, false)) : nullptr);
  engine::GameObject* friendView = friendList ? Child("Sheet1ScrollView", friendList, false) : nullptr;
  mResetDepth5.Reset(friendView ? ComponentOf<widgets::UIPanel>(Child("ScrollView", friendView, false))
                                : nullptr);
}

void MailWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mResetDepth5.Reset();
  mWndAniCon.Reset();
  for (SheetItem& item : mSheetItems) item.Destroy();
  mSystemMailListPanel.Destroy();
  mFriendMailListPanel.Destroy();
  mSystemMailDetailPanel.Destroy();
  mFriendMailDetailPanel.Destroy();
  mButtons.clear();
}

void MailWnd::OnShow() {
  // Each depth step gives the window a range of 100 orders. At depth 2 the root gets 200, the
  // scroll areas 201 and the detail panels 210, so details lie above the lists and a window of
  // depth 3 above both. New offsets must stay below 100.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(d + 10);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(d + 10);
  if (widgets::UIPanel* p = mResetDepth4.Get()) p->SetSortingOrder(d + 1);
  if (widgets::UIPanel* p = mResetDepth5.Get()) p->SetSortingOrder(d + 1);
  for (SheetItem& item : mSheetItems) {
    SetActive(item.mGo, false);
    item.SetRedPoint(false);
  }
  // All four panels start hidden; a list appears with the first updateSheet message, a detail
  // panel when it is asked for.
  HidePanel(mSystemMailListPanel);
  HidePanel(mFriendMailListPanel);
  HidePanel(mSystemMailDetailPanel);
  HidePanel(mFriendMailDetailPanel);
  // Tabs and the close button ignore clicks until OnUpdate has seen OPENING_SECONDS pass.
  mStatu = STATU_OPENING;
  mStatuEndTime = engine::Time::time() + OPENING_SECONDS;
}

void MailWnd::OnUpdate() {
  if (mStatu == STATU_OPENING && engine::Time::time() >= mStatuEndTime) {
    mStatu = STATU_READY;
    // The root is put at full scale when the opening time is over, whatever scale it had reached
    // by then.
    if (engine::GameObject* root = wndNode()) root->SetLocalScale({1, 1, 1});
  } else if (mStatu == STATU_SHEET_CHANGE && engine::Time::time() >= mStatuEndTime) {
    mStatu = STATU_READY;
  }
  // The lists need the update to end their scroll lock. The detail panels have no timed work and
  // are left out.
  mSystemMailListPanel.Update();
  mFriendMailListPanel.Update();
}

void MailWnd::OnRefresh() {
  auto* msg = dynamic_cast<MailWndUpdateMsg*>(refreshMsg());
  // While the window is hidden, messages are dropped and not kept, so the data must be sent again
  // after showing.
  if (!msg || !isShow()) return;
  // Done ahead of the panel refreshes below because showing a list blanks it; the same message can
  // then switch the tab and fill the list.
  if (msg->updateSheet) {
    const bool system = msg->mSheetType == SheetType::SystemMailList;
    mSheetItems[0].Set(system);
    mSheetItems[1].Set(!system);
    if (system) {
      mSystemMailListPanel.Show();
      HidePanel(mFriendMailListPanel);
    } else {
      HidePanel(mSystemMailListPanel);
      mFriendMailListPanel.Show();
    }
    for (SheetItem& item : mSheetItems) SetActive(item.mGo, true);
  }
  if (msg->updateSheetRedPoint) {
    mSheetItems[0].SetRedPoint(msg->mSheet1RedPoint);
    mSheetItems[1].SetRedPoint(msg->mSheet2RedPoint);
  }
  // The nested messages are passed on every time. Their own update flags decide whether a panel
  // changes, so parts that are not meant must leave the flags off.
  mSystemMailListPanel.Refresh(&msg->mSystemMailListPanelUpdateMsg);
  mSystemMailDetailPanel.Refresh(&msg->mSystemMailDetailPanelUpdateMsg);
  mFriendMailListPanel.Refresh(&msg->mFriendMailListPanelUpdateMsg);
  mFriendMailDetailPanel.Refresh(&msg->mFriendMailDetailPanelUpdateMsg);
}

// Must be called before the detail data is sent, since OnRefresh never opens this panel and
// opening it clears its contents.
void MailWnd::ShowSystemMailDetailPanel(bool show) {
  if (show)
    mSystemMailDetailPanel.Show();
  else
    HidePanel(mSystemMailDetailPanel);
}

void MailWnd::ShowFriendMailDetailPanel(bool show) {
  if (show)
    mFriendMailDetailPanel.Show();
  else
    HidePanel(mFriendMailDetailPanel);
}

bool MailWnd::PlayFriendSheetChangeAni() {
  // Uses the same state as the main tabs, so a running change of either kind blocks the other, and
  // closing as well, until SHEET_CHANGE_SECONDS have passed.
  if (mStatu != STATU_READY) return false;
  mStatu = STATU_SHEET_CHANGE;
  mStatuEndTime = engine::Time::time() + SHEET_CHANGE_SECONDS;
  if (engine::Animator* ani = mWndAniCon.Get()) ani->Play("FriendSheetChange");
  return true;
}

// There is one message object for all sends, and the next click overwrites it. A receiver that
// needs the values later has to copy them.
void MailWnd::SendWithId(int cmd, const std::string& id, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  // What arg3 holds depends on cmd: a mail id here, a SheetType from OnClickSheet and nothing from
  // OnClickClose, so a receiver must check cmd before reading it.
  mNotifyMsg.arg3 = id;
  SendMessage(&mNotifyMsg);
}

void MailWnd::OnClickClose() {
  if (mStatu != STATU_READY) return;
  // OnUpdate has no way out of this state, so further clicks on close or a tab are ignored until
  // OnShow starts a new opening.
  mStatu = STATU_CLOSING;
  mNotifyMsg.cmd = BUTTON_CLOSE;
  mNotifyMsg.arg3.reset();
  SendMessage(&mNotifyMsg);
}

void MailWnd::OnClickSheet(engine::GameObject& go) {
  if (mStatu != STATU_READY) return;
  SheetType sheet;
  if (&go == mSheetItems[0].mNormal.Get())
    sheet = SheetType::SystemMailList;
  else if (&go == mSheetItems[1].mNormal.Get())
    sheet = SheetType::FriendMailList;
  else
    return;
  // Set only after the tab is recognised, so an unknown object does not lock the window for the
  // length of the animation.
  mStatu = STATU_SHEET_CHANGE;
  mStatuEndTime = engine::Time::time() + SHEET_CHANGE_SECONDS;
  if (engine::Animator* ani = mWndAniCon.Get()) ani->Play("SheetChange");
  const bool system = sheet == SheetType::SystemMailList;
  mSheetItems[0].Set(system);
  mSheetItems[1].Set(!system);
  // In contrast to the friend sheets, the panels are switched right here without waiting for an
  // answer. The newly shown list stays blank until its data comes in.
  if (system) {
    mSystemMailListPanel.Show();
    HidePanel(mFriendMailListPanel);
  } else {
    HidePanel(mSystemMailListPanel);
    mFriendMailListPanel.Show();
  }
  // Sent last, so if the receiver answers at once with new data, the list is already shown and the
  // data is not wiped by Show.
  mNotifyMsg.cmd = BUTTON_SHEET;
  mNotifyMsg.arg3 = sheet;
  SendMessage(&mNotifyMsg);
}
