/*
 * Draws the ground showcase and turns its clicks into messages. OnInit looks up the layout's
 * objects and builds one sheet per configuration row, while the fish and play lists start with the
 * layout's own item and grow by copies as a refresh needs them. Showing the window hides the three
 * lists and stops dragging; a refresh brings the lists back with their contents, and OnUpdate
 * allows dragging again after a short delay. Content arrives only through the update message,
 * whose flags choose the parts to redraw. Clicks change nothing here: they go out through Notify,
 * and the look changes with the next refresh.
 */
#include "grounds/GroundShowWnd.h"

#include <algorithm>

#include "tables/ZR_GroundShowConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"

namespace {

// Both the update message coming in and the button message going out carry this major number; cmd
// tells them apart.
constexpr int MSG = static_cast<int>(EGameMsg::GroundShowWnd);

// --- the layout's names ---
constexpr const char* ANI_MOVE = "AniMove";
constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* SHEET_VIEW = "SheetPanel/ScrollView";
constexpr const char* FISH_VIEW = "SpecialFishShow/ScrollView";
constexpr const char* PLAY_VIEW = "SpecialPlayShow/ScrollViewObj/ScrollView";
constexpr const char* LIST_ITEM = "Grid/Item";
constexpr const char* NORMAL = "Normal";
constexpr const char* SELECTED = "Selected";
constexpr const char* LABEL = "Label";
constexpr const char* ICON = "Icon";
// Looked up from the window's root, unlike the other paths, which hang below the moving frame or
// one of its children.
constexpr const char* REWARD_ITEM = "RewardShow/Item{0}";
constexpr const char* FISH_ICON1 = "Bg0/Icon1";
constexpr const char* FISH_ICON2 = "Bg0/Icon2";
constexpr const char* FISH_DESC = "Bg0/Desc";
constexpr const char* PLAY_DESC = "Desc";
constexpr const char* STATE_SHOW = "StateShow";
constexpr const char* NOT_OPEN_FLAG = "State/NotOpenFlag";
constexpr const char* OPEN_FLAG = "State/OpenFlag";
constexpr const char* CONDITION_BG = "Condition/Background";
constexpr const char* CONDITION_LABEL = "Condition/ConditionLabel";
constexpr const char* ENTER_BTN = "EnterBtn";
constexpr const char* OPEN_BTN = "OpenBtn";
constexpr const char* ENTER_EFFECT1 = "EnterBtn/Active/tishi_dianji/tishi_1";
constexpr const char* ENTER_EFFECT2 = "EnterBtn/Active/tishi_dianji/tishi_2";
constexpr const char* LOCK_SHOW = "LockShow";
constexpr const char* SHEET_TITLE = "[b]{0}[/b]";

// The condition background's fixed width while the right side is locked and has no text to
// measure.
constexpr int LOCKED_BACKGROUND_WIDTH = 64;
// Added to the label's width, so a text 120 wide gets a background of 140.
constexpr int CONDITION_MARGIN = 20;

float RealNow() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

// A null parent gives null, so look-ups can be chained and a missing layout node ends as an empty
// reference instead of a crash.
engine::GameObject* At(engine::GameObject* parent, const char* path) {
  return parent ? parent->Find(path) : nullptr;
}

template <class T>
T* ComponentAt(engine::GameObject* parent, const char* path) {
  engine::GameObject* go = At(parent, path);
  return go ? go->GetComponent<T>() : nullptr;
}

// An empty reference is skipped, so callers need not test whether the layout had the object.
void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
  if (engine::GameObject* go = ref.Get()) go->SetActive(active);
}

// For a component it is the whole object carrying it that is switched, together with its children.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  if (T* c = ref.Get()) c->GetGameObject().SetActive(active);
}

// A copy of the first item under the same parent, index steps along the offset from it.
engine::GameObject* CopyOf(engine::GameObject& first, std::size_t index, engine::Vector3 step) {
  // The position is counted from the first item, not from the previous copy: index 2 with a step
  // of -90 lands 180 below the first. The index is also appended to the name, so copy 2 of "Item"
  // becomes "Item2".
  engine::GameObject& copy = engine::Instantiate(first, first.GetParent(), false);
  copy.SetName(first.GetName() + std::to_string(index));
  const engine::Vector3 p = first.GetLocalPosition();
  const float k = static_cast<float>(index);
  copy.SetLocalPosition({p.x + step.x * k, p.y + step.y * k, p.z + step.z * k});
  copy.SetLocalScale(first.GetLocalScale());
  return &copy;
}

// Panel and scroll view are both taken from the object at the path. When the path is missing all
// three references stay empty, and the helpers below then do nothing for that list.
GroundShowWnd::ScrollList ListAt(engine::GameObject* parent, const char* path) {
  GroundShowWnd::ScrollList list;
  engine::GameObject* go = At(parent, path);
  list.mGo.Reset(go);
  list.mPanel.Reset(go ? go->GetComponent<widgets::UIPanel>() : nullptr);
  list.mView.Reset(go ? go->GetComponent<widgets::UIScrollView>() : nullptr);
  return list;
}

// Puts the list's view at a scroll offset: local y the offset, clip offset y its negative.
void ScrollTo(const GroundShowWnd::ScrollList& list, float offset, bool resetX) {
  // Object and clip offset move by opposite amounts, so the visible area stays in place while the
  // contents slide. At offset 90 the object sits at y 90 and the clip at y -90; changing only one
  // would shift the visible area itself.
  if (engine::GameObject* go = list.mGo.Get()) {
    engine::Vector3 p = go->GetLocalPosition();
    if (resetX) p.x = 0;
    go->SetLocalPosition({p.x, offset, p.z});
  }
  if (widgets::UIPanel* panel = list.mPanel.Get()) {
    engine::Vector2 clip = panel->GetClipOffset();
    panel->SetClipOffset({resetX ? 0 : clip.x, -offset});
  }
  // Done last, because a spring still running could pull the list away from the offset just set.
  if (widgets::UIScrollView* view = list.mView.Get()) view->DisableSpring();
}

void SetDrag(const GroundShowWnd::ScrollList& list, bool enabled) {
  if (widgets::UIScrollView* view = list.mView.Get()) view->SetDragEnabled(enabled);
}

void SetSortingOrder(const engine::Ref<widgets::UIPanel>& ref, int order) {
  if (widgets::UIPanel* panel = ref.Get()) panel->SetSortingOrder(order);
}

}  // namespace

// --- GroundShowWndUpdateMsg ---

GroundShowWndUpdateMsg::GroundShowWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// The selected id, the position and right-side flags, the open state and the condition text keep
// their old values, so set them anew before raising the flag of a part that reads them.
void GroundShowWndUpdateMsg::Reset() {
  updateSheet = false;
  updateRightInfo = false;
  updateStateShow = false;
  mRewardShowItemInfoNum = 0;
  mSpecialFishShowItemInfoNum = 0;
  mSpecialPlayShowItemInfoNum = 0;
}

void GroundShowWndUpdateMsg::AddReward(int itemType) {
  // The old count is the slot to write. With a count of 2 and four entries kept from before, slot
  // 2 is overwritten, the count becomes 3 and the list stays four long; entries from the count
  // onwards are stale and must not be read.
  const auto n = static_cast<std::size_t>(mRewardShowItemInfoNum++);
  if (n >= mRewardShowItemInfos.size()) mRewardShowItemInfos.resize(n + 1);
  mRewardShowItemInfos[n].ItemType = itemType;
}

// An entry with an empty icon still takes a slot, but the window hides that slot.
void GroundShowWndUpdateMsg::AddSpecialFish(const std::string& icon, const std::string& desc) {
  const auto n = static_cast<std::size_t>(mSpecialFishShowItemInfoNum++);
  if (n >= mSpecialFishShowItemInfos.size()) mSpecialFishShowItemInfos.resize(n + 1);
  mSpecialFishShowItemInfos[n] = {icon, desc};
}

// An empty text counts as well; its line is hidden and the later ones do not move up.
void GroundShowWndUpdateMsg::AddSpecialPlay(const std::string& text) {
  const auto n = static_cast<std::size_t>(mSpecialPlayShowItemInfoNum++);
  if (n >= mSpecialPlayShowItemInfos.size()) mSpecialPlayShowItemInfos.resize(n + 1);
  mSpecialPlayShowItemInfos[n] = text;
}

// --- GroundShowWnd ---

float GroundShowWnd::SheetScrollOffset(int n, int N) {
  // n counts from 0 and the first five sheets need no scrolling. With ten sheets, n = 5 gives 450
  // - 360 = 90 and n = 8 gives 360, while the last, n = 9, gives 810 - 428 = 382, a shorter step
  // than the usual 90.
  if (n < 5) return 0;
  if (n < N - 1) return SHEET_SPACE * static_cast<float>(n) - 360;
  return SHEET_SPACE * static_cast<float>(n) - 428;
}

GroundShowWnd::GroundShowWnd() : Window("GroundShowWnd", EWindowId::GroundShowWnd) {
  SetLayer(WINDOW_LAYER);
  // Set once here; Notify fills in only the command and the arguments.
  mNotifyMsg.major = MSG;
}

void GroundShowWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* move = Child(ANI_MOVE);
  mCloseBtn =
      SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_CLOSE); }, At(move, CLOSE_BTN), true);
  InitSheets(move);

  // The number of reward slots is fixed, so nothing is copied here; a slot missing from the layout
  // keeps empty references.
  for (int i = 0; i < REWARD_NUM; ++i) {
    const std::string path = engine::StringFormat::Format(REWARD_ITEM, {i});
    engine::GameObject* go = root ? root->Find(path) : nullptr;
    mRewardItemInfos[i].mGo.Reset(go);
    mRewardItemInfos[i].mItemIcon.Reset(ComponentAt<widgets::UISprite>(go, ICON));
  }

  mFishList = ListAt(move, FISH_VIEW);
  // Entry 0 is put in even when the layout's item is missing. FishItem uses it as the pattern for
  // copies, so it must stay first and must not be removed while the window lives.
  mSpecialFishShowItemInfos.clear();
  mSpecialFishShowItemInfos.emplace_back();
  engine::GameObject* fish = At(mFishList.mGo.Get(), LIST_ITEM);
  mSpecialFishShowItemInfos[0].mGo.Reset(fish);
  mSpecialFishShowItemInfos[0].mIcon1.Reset(ComponentAt<widgets::UISprite>(fish, FISH_ICON1));
  mSpecialFishShowItemInfos[0].mIcon2.Reset(ComponentAt<widgets::UISprite>(fish, FISH_ICON2));
  mSpecialFishShowItemInfos[0].mDesc.Reset(ComponentAt<widgets::UILabel>(fish, FISH_DESC));

  mPlayList = ListAt(move, PLAY_VIEW);
  // The same arrangement as for the fish: entry 0 is the layout's item and PlayItem copies it.
  mSpecialPlayShowItemInfos.clear();
  mSpecialPlayShowItemInfos.emplace_back();
  engine::GameObject* play = At(mPlayList.mGo.Get(), LIST_ITEM);
  mSpecialPlayShowItemInfos[0].mGo.Reset(play);
  mSpecialPlayShowItemInfos[0].mDesc.Reset(ComponentAt<widgets::UILabel>(play, PLAY_DESC));

  engine::GameObject* state = At(move, STATE_SHOW);
  mNotOpenFlag.Reset(At(state, NOT_OPEN_FLAG));
  mOpenFlag.Reset(At(state, OPEN_FLAG));
  mConditionBackground.Reset(ComponentAt<widgets::UISprite>(state, CONDITION_BG));
  mConditionLabel.Reset(ComponentAt<widgets::UILabel>(state, CONDITION_LABEL));
  mEnterBtn.Reset(At(state, ENTER_BTN));
  mOpenBtn.Reset(At(state, OPEN_BTN));
  // The handler sits on the same object that RefreshStateShow shows or hides, so the state decides
  // which of the two buttons is there to click.
  mEnterButton =
      SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_ENTER); }, mEnterBtn.Get(), true);
  mOpenButton = SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_OPEN); }, mOpenBtn.Get(), true);
  mEffects[0].Reset(ComponentAt<engine::Renderer>(state, ENTER_EFFECT1));
  mEffects[1].Reset(ComponentAt<engine::Renderer>(state, ENTER_EFFECT2));
  mLockShow.Reset(At(move, LOCK_SHOW));
}

// The rows are read once per OnInit, so a later change to them does not reach sheets already
// built. Entries keep the row order, and RefreshSheets uses an entry's index as its place for
// scrolling.
void GroundShowWnd::InitSheets(engine::GameObject* move) {
  mSheetList = ListAt(move, SHEET_VIEW);
  mSheetItemInfos.clear();
  engine::GameObject* first = At(mSheetList.mGo.Get(), LIST_ITEM);
  const std::vector<ZR_GroundShowConfig>* rows = ZR_GroundShowConfigManager::Instance().GetAllItem();
  if (!first) return;
  // Without rows the layout's sample item would stay visible as an empty sheet, so it is hidden.
  if (!rows || rows->empty()) {
    first->SetActive(false);
    return;
  }
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const ZR_GroundShowConfig& row = (*rows)[i];
    // Row 0 takes the layout's own item and later rows are copies below it, so row 3 sits 270
    // lower.
    engine::GameObject* go = i == 0 ? first : CopyOf(*first, i, {0, -SHEET_SPACE, 0});
    SheetItemInfo info;
    info.mGo.Reset(go);
    info.mShowID = row.ShowID;
    info.mGroundID = row.GroundID;
    engine::GameObject* normal = go->Find(NORMAL);
    engine::GameObject* selected = go->Find(SELECTED);
    info.mNormal.Reset(normal);
    info.mSelected.Reset(selected);
    const std::string title = engine::StringFormat::Format(SHEET_TITLE, {row.SheetDesc});
    // Both sides get the same title, since a refresh shows just one of them at a time.
    for (engine::GameObject* side : {normal, selected})
      if (widgets::UILabel* label = ComponentAt<widgets::UILabel>(side, LABEL)) label->SetText(title);
    if (widgets::UISprite* icon = ComponentAt<widgets::UISprite>(normal, ICON))
      icon->SetSpriteName(row.NormalSmallIcon);
    if (widgets::UISprite* icon = ComponentAt<widgets::UISprite>(selected, ICON))
      icon->SetSpriteName(row.SelectSmallIcon);
    // Copied to locals so the click handler holds the ids by value; the row reference ends with
    // this pass of the loop.
    const int showID = row.ShowID, groundID = row.GroundID;
    // The click belongs to the normal side only, which is hidden on the selected sheet.
    info.mButton = SetupClickButton(
        [this, showID, groundID](engine::GameObject&) { Notify(BUTTON_SHEET, showID, groundID); }, normal,
        true);
    mSheetItemInfos.push_back(std::move(info));
  }
}

// Releases the references and buttons that OnInit fills. With the item lists empty, FishItem and
// PlayItem return null until OnInit puts the first entries back.
void GroundShowWnd::OnDestroy() {
  mRootPanel.Reset();
  mCloseBtn.reset();
  mSheetList = {};
  mFishList = {};
  mPlayList = {};
  mSheetItemInfos.clear();
  mRewardItemInfos = {};
  mSpecialFishShowItemInfos.clear();
  mSpecialPlayShowItemInfos.clear();
  mNotOpenFlag.Reset();
  mOpenFlag.Reset();
  mConditionBackground.Reset();
  mConditionLabel.Reset();
  mEnterBtn.Reset();
  mOpenBtn.Reset();
  mEnterButton.reset();
  mOpenButton.reset();
  mLockShow.Reset();
  mEffects = {};
}

void GroundShowWnd::OnShow() {
  // The lists stay hidden until a refresh fills them, so contents from the previous showing do not
  // appear.
  for (const ScrollList* list : {&mSheetList, &mFishList, &mPlayList}) {
    SetActive(list->mGo, false);
    SetDrag(*list, false);
  }
  // Each depth has a band of 100 orders. At depth 2 the root draws at 200, plays at 201, fish at
  // 202, sheets at 203 and the button effects at 206 and 207, above the lists.
  const int order = depth() * 100;
  SetSortingOrder(mRootPanel, order);
  SetSortingOrder(mSheetList.mPanel, order + 3);
  SetSortingOrder(mFishList.mPanel, order + 2);
  SetSortingOrder(mPlayList.mPanel, order + 1);
  for (int i = 0; i < 2; ++i)
    if (engine::Renderer* effect = mEffects[i].Get()) effect->SetSortingOrder(order + 6 + i);
  // Starts the wait that OnUpdate ends; shown at 10.0 seconds, the lists can be dragged from 10.6.
  mScrollFlag = true;
  mScrollFlagEndTime = RealNow() + DRAG_DELAY;
}

void GroundShowWnd::OnUpdate() {
  // After the wait the flag is cleared, so dragging is switched on once per showing and later
  // frames return here.
  if (!mScrollFlag || RealNow() < mScrollFlagEndTime) return;
  mScrollFlag = false;
  for (const ScrollList* list : {&mSheetList, &mFishList, &mPlayList}) SetDrag(*list, true);
}

void GroundShowWnd::OnRefresh() {
  auto* msg = dynamic_cast<GroundShowWndUpdateMsg*>(updateMsg());
  // A message of another type, or one arriving while the window is hidden, is dropped and not kept
  // for the next showing.
  if (!msg || !isShow()) return;
  if (msg->updateSheet) RefreshSheets(*msg);
  if (msg->updateRightInfo) RefreshRightInfo(*msg);
  // RefreshRightInfo already ends by refreshing the state, so this flag serves updates that change
  // the state alone.
  if (msg->updateStateShow) RefreshStateShow(*msg);
}

void GroundShowWnd::RefreshSheets(const GroundShowWndUpdateMsg& msg) {
  // Stays 0 when no sheet has the message's id; no sheet is then marked, and a position reset goes
  // to the top.
  int selected = 0;
  for (std::size_t i = 0; i < mSheetItemInfos.size(); ++i) {
    const SheetItemInfo& info = mSheetItemInfos[i];
    const bool on = info.mShowID == msg.mShowID;
    if (on) selected = static_cast<int>(i);
    SetActive(info.mSelected, on);
    SetActive(info.mNormal, !on);
  }
  // Without the reset the list stays where the player scrolled it. Only the vertical offset
  // changes; x keeps its value.
  if (msg.mResetPos)
    ScrollTo(mSheetList, SheetScrollOffset(selected, static_cast<int>(mSheetItemInfos.size())), false);
  SetActive(mSheetList.mGo, true);
}

// Adds copies until the index exists. The pointer leads into the vector, and a later call that
// grows it may move the entries, so finish with one item before asking for the next.
GroundShowWnd::SpecialFishShowItemInfo* GroundShowWnd::FishItem(std::size_t index) {
  if (mSpecialFishShowItemInfos.empty()) return nullptr;
  engine::GameObject* first = mSpecialFishShowItemInfos[0].mGo.Get();
  while (index >= mSpecialFishShowItemInfos.size()) {
    // Nothing to copy from. Index 0 does not get here and is returned even with empty references.
    if (!first) return nullptr;
    // The size before the push is the new item's index: with one entry present, the copy is number
    // 1 and stands 150 to the right of the first.
    engine::GameObject* go = CopyOf(*first, mSpecialFishShowItemInfos.size(), {FISH_SPACE, 0, 0});
    SpecialFishShowItemInfo info;
    info.mGo.Reset(go);
    info.mIcon1.Reset(ComponentAt<widgets::UISprite>(go, FISH_ICON1));
    info.mIcon2.Reset(ComponentAt<widgets::UISprite>(go, FISH_ICON2));
    info.mDesc.Reset(ComponentAt<widgets::UILabel>(go, FISH_DESC));
    mSpecialFishShowItemInfos.push_back(std::move(info));
  }
  return &mSpecialFishShowItemInfos[index];
}

// Works as FishItem does, but downwards: item 2 stands 54 below the first. The returned pointer is
// likewise good only until the vector grows.
GroundShowWnd::SpecialPlayShowItemInfo* GroundShowWnd::PlayItem(std::size_t index) {
  if (mSpecialPlayShowItemInfos.empty()) return nullptr;
  engine::GameObject* first = mSpecialPlayShowItemInfos[0].mGo.Get();
  while (index >= mSpecialPlayShowItemInfos.size()) {
    if (!first) return nullptr;
    engine::GameObject* go = CopyOf(*first, mSpecialPlayShowItemInfos.size(), {0, -PLAY_SPACE, 0});
    SpecialPlayShowItemInfo info;
    info.mGo.Reset(go);
    info.mDesc.Reset(ComponentAt<widgets::UILabel>(go, PLAY_DESC));
    mSpecialPlayShowItemInfos.push_back(std::move(info));
  }
  return &mSpecialPlayShowItemInfos[index];
}

void GroundShowWnd::RefreshRightInfo(const GroundShowWndUpdateMsg& msg) {
  // Nothing may be shown for this sheet: rewards and both lists disappear, and the state takes its
  // locked look.
  if (!msg.mRightInfoFlag) {
    for (RewardItemInfo& reward : mRewardItemInfos) SetActive(reward.mGo, false);
    SetActive(mFishList.mGo, false);
    SetActive(mPlayList.mGo, false);
    RefreshStateShow(msg);
    return;
  }
  for (int j = 0; j < REWARD_NUM; ++j) {
    RewardItemInfo& reward = mRewardItemInfos[j];
    // Slots past the count get type 0 and are hidden, as is a type below 1. With two rewards slots
    // 2 and 3 go dark; rewards beyond the fourth are not shown.
    const int type = j < msg.mRewardShowItemInfoNum ? msg.mRewardShowItemInfos[j].ItemType : 0;
    reward.mItemType = type;
    if (type >= 1)
      if (widgets::UISprite* icon = reward.mItemIcon.Get())
        icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(type));
    SetActive(reward.mGo, type >= 1);
  }

  // A negative count is raised to 0 first, since converting it to an unsigned size would give a
  // huge number.
  const auto fishNum = static_cast<std::size_t>(std::max(0, msg.mSpecialFishShowItemInfoNum));
  // Runs over the longer of message and existing items, so leftovers are hidden too: two fish with
  // four items hide items 2 and 3, while five fish with four items create a fifth.
  for (std::size_t j = 0; j < std::max(fishNum, mSpecialFishShowItemInfos.size()); ++j) {
    // The count is tested first, because entries beyond it are stale or do not exist.
    const bool used = j < fishNum && !msg.mSpecialFishShowItemInfos[j].Icon.empty();
    if (!used) {
      if (j < mSpecialFishShowItemInfos.size()) SetActive(mSpecialFishShowItemInfos[j].mGo, false);
      continue;
    }
    SpecialFishShowItemInfo* item = FishItem(j);
    if (!item) continue;
    const GroundShowWndUpdateMsg::SpecialFishShowItemInfo& info = msg.mSpecialFishShowItemInfos[j];
    if (widgets::UISprite* icon = item->mIcon1.Get()) icon->SetSpriteName(info.Icon);
    if (widgets::UISprite* icon = item->mIcon2.Get()) icon->SetSpriteName(info.Icon);
    if (widgets::UILabel* desc = item->mDesc.Get()) desc->SetText(info.Desc);
    SetActive(item->mGo, true);
  }
  // A new selection starts from the beginning; x is reset too because the fish run sideways.
  ScrollTo(mFishList, 0, true);
  // Goes by the count, so the list is shown even when its entries have empty icons.
  SetActive(mFishList.mGo, fishNum >= 1);

  const auto playNum = static_cast<std::size_t>(std::max(0, msg.mSpecialPlayShowItemInfoNum));
  // The same pass as for the fish, with an empty text in the part of the empty icon.
  for (std::size_t j = 0; j < std::max(playNum, mSpecialPlayShowItemInfos.size()); ++j) {
    const bool used = j < playNum && !msg.mSpecialPlayShowItemInfos[j].empty();
    if (!used) {
      if (j < mSpecialPlayShowItemInfos.size()) SetActive(mSpecialPlayShowItemInfos[j].mGo, false);
      continue;
    }
    SpecialPlayShowItemInfo* item = PlayItem(j);
    if (!item) continue;
    if (widgets::UILabel* desc = item->mDesc.Get()) desc->SetText(msg.mSpecialPlayShowItemInfos[j]);
    SetActive(item->mGo, true);
  }
  ScrollTo(mPlayList, 0, true);
  SetActive(mPlayList.mGo, playNum >= 1);

  RefreshStateShow(msg);
}

void GroundShowWnd::RefreshStateShow(const GroundShowWndUpdateMsg& msg) {
  widgets::UISprite* background = mConditionBackground.Get();
  widgets::UILabel* label = mConditionLabel.Get();
  // Locked look: neither button nor condition text is shown, just the not-open flag and the lock.
  if (!msg.mRightInfoFlag) {
    SetActive(mOpenFlag, false);
    SetActive(mEnterBtn, false);
    SetActive(mOpenBtn, false);
    SetActive(mConditionLabel, false);
    SetActive(mNotOpenFlag, true);
    if (background) background->SetWidth(LOCKED_BACKGROUND_WIDTH);
    SetActive(mLockShow, true);
    return;
  }
  // One flag drives both pairs, so either the open flag with the enter button or the not-open flag
  // with the open button is visible.
  const bool open = msg.mStateShowIsOpened;
  SetActive(mNotOpenFlag, !open);
  SetActive(mOpenFlag, open);
  SetActive(mEnterBtn, open);
  SetActive(mOpenBtn, !open);
  if (label) {
    // The text must be set before the width is read below, or the background would be sized for
    // the previous text. The label is switched on again because a locked refresh may have hidden
    // it.
    label->SetText(msg.mStateShowConditionTips);
    label->GetGameObject().SetActive(true);
  }
  if (background) background->SetWidth((label ? label->GetWidth() : 0) + CONDITION_MARGIN);
  SetActive(mLockShow, false);
}

// One message object serves every button and is overwritten by the next click. The arguments
// default to 0, so ids from an earlier sheet click do not linger in a close, open or enter
// message; a sheet click sends its ShowID and then its GroundID.
void GroundShowWnd::Notify(int cmd, int arg1, int arg2) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  mNotifyMsg.arg2 = arg2;
  SendMessage(&mNotifyMsg);
}
