/*
 * Shows the form in which a player enters name, phone and a four-part address to exchange an item,
 * with a drop-down for the first three parts and a second panel for confirming. OnInit finds the
 * scene nodes once and keeps references; OnRefresh writes the controller's update messages into
 * them. Clicks go back to the controller in the one reused mNotifyMsg. The chosen address parts
 * are held by the controller, while the typed texts live in the input fields until OK is pressed.
 * The drop-down runs through a small state machine driven by OnUpdate.
 */
#include "shop/EntityExctractWnd.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "foundation/GLOBAL.h"
#include "windows/EGameMsg.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "player/WndHelpers.h"
#include "shop/EntityExctractWndController.h"
#include "widgets/FontMetrics.h"
#include "widgets/UIEventListener.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::EntityExctractWnd);

constexpr int TEXT_CAPTION_NAME = 2200;  // 2200..2205: Name, Phone, Address1..Address4
constexpr int TEXT_HINT_NAME = 2206, TEXT_HINT_PHONE = 2207, TEXT_HINT_ADDRESS = 2208,
              TEXT_HINT_ADDRESS4 = 2209;
constexpr int TEXT_OK = 2210, TEXT_TITLE = 2220;
// Node names in the scene, in the order of the caption texts: row i has caption 2200 + i, so
// Address1 at index 2 has 2202.
const char* const kRows[6] = {"Name", "Phone", "Address1", "Address2", "Address3", "Address4"};

float Now() { return static_cast<float>(engine::Time::time()); }

// Does nothing on an empty reference, so a node missing from the scene needs no test at the call.
// The branch must be `if constexpr`, because only the one that fits T has to compile.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  if (T* t = ref.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      t->SetActive(active);
    else
      t->GetGameObject().SetActive(active);
  }
}
void SetText(const engine::Ref<widgets::UILabel>& label, std::string text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(std::move(text));
}
void SetSprite(const engine::Ref<widgets::UISprite>& sprite, std::string name) {
  if (widgets::UISprite* s = sprite.Get()) s->SetSpriteName(std::move(name));
}
widgets::UILabel* LabelOf(engine::GameObject* go) {
  return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}
// Changes the height alone; x and z stay as the scene has them.
void SetY(engine::GameObject* go, float y) {
  if (!go) return;
  engine::Vector3 p = go->GetLocalPosition();
  p.y = y;
  go->SetLocalPosition(p);
}
// What a player typed, shown in bold and never read as markup.
std::string Bold(const std::string& text, bool typed) {
  return "[b]" + (typed ? widgets::FontMetrics::EscapeMarkup(text) : text) + "[/b]";
}

}  // namespace

EntityExctractWndUpdateMsg::EntityExctractWndUpdateMsg() {
  // The same id as mNotifyMsg carries, so both directions belong to one message kind.
  major = MSG;
  cmd = 0;
}

// --- AddressChoosePanel ---

void EntityExctractWnd::AddressChoosePanel::OnInit() {
  engine::GameObject* root = panelNode();
  engine::GameObject* background = Child("Background", nullptr, false);
  mTweenScale.Reset(background ? background->GetComponent<widgets::TweenScale>() : nullptr);
  engine::GameObject* list = Child("ScrollView", background);
  mScrollViewPanel.Reset(list ? list->GetComponent<widgets::UIPanel>() : nullptr);
  mUIScrollView.Reset(list ? list->GetComponent<widgets::UIScrollView>() : nullptr);
  engine::GameObject* bar = Child("Bar", background);
  mBarPanel.Reset(bar ? bar->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* cover = Child("CoverObj", nullptr, false);
  mCoverObj.Reset(cover);
  mDefaultLabel.Reset(cover ? Child("DefaultLabel", cover) : nullptr);
  mAddressLabel.Reset(cover ? LabelOf(Child("Label", cover)) : nullptr);
  if (widgets::UILabel* hint = LabelOf(mDefaultLabel.Get())) wndhelpers::SetText(hint, TEXT_HINT_ADDRESS);
  // Starts from an empty list, so that a second initialisation doesn't keep rows of destroyed
  // nodes.
  mItemInfos.clear();
  // The one row in the scene is also the template that Row copies. Without it the list stays
  // empty, and OnRefresh then shows no rows.
  if (engine::GameObject* first = list ? Child("Item", list, false) : nullptr) {
    auto row = std::make_unique<ItemInfo>();
    row->mGo.Reset(first);
    row->mName.Reset(LabelOf(Child("Name", first)));
    widgets::UIEventListener::Get(*first).mOnClick = [this](engine::GameObject&) { OnClickItem(0); };
    mItemInfos.push_back(std::move(row));
  }
  if (engine::GameObject* zone = Child("Zone__", nullptr, false))
    widgets::UIEventListener::Get(*zone).mOnPress = [this](engine::GameObject&, bool pressed) {
      // Reacts to the press and not to the release that follows it.
      if (pressed) OnPressZone();
    };
  (void)root;
}

void EntityExctractWnd::AddressChoosePanel::OnDestroy() {
  mTweenScale.Reset();
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
  mItemInfos.clear();
  mCoverObj.Reset();
  mDefaultLabel.Reset();
  mAddressLabel.Reset();
  mBarPanel.Reset();
  // Closed state, so that OnUpdate does nothing after the references are gone.
  mStatu = 0;
}

void EntityExctractWnd::AddressChoosePanel::StartTween(float fromY, float toY) {
  widgets::TweenScale* tween = mTweenScale.Get();
  if (!tween) return;
  // OnUpdate ends the movement by this time and not by an event from the tween.
  mStatuEndTime = Now() + static_cast<float>(tween->GetDuration());
  tween->from.y = fromY;
  tween->to.y = toY;
  // Only the height is animated: x and z start at their end values.
  tween->from.x = tween->to.x;
  tween->from.z = tween->to.z;
  tween->PlayForward();
  // Rewinds the tween, so that one which has already run plays again from its start values.
  tween->ResetToBeginning();
  tween->GetGameObject().SetActive(true);
}

void EntityExctractWnd::AddressChoosePanel::OnShow() {
  // The list stays off until OnRefresh has filled it, so rows of the previous address level aren't
  // seen.
  if (widgets::UIPanel* list = mScrollViewPanel.Get()) list->GetGameObject().SetActive(false);
  // mStatu is 0 when closed, 1 while unfolding, 2 when open and 3 while folding. Only state 2
  // accepts clicks.
  mStatu = 1;
  // Stands in case there is no tween: StartTween then returns early, and the next OnUpdate goes
  // straight on to the open state.
  mStatuEndTime = Now();
  StartTween(0, 1);
}

void EntityExctractWnd::AddressChoosePanel::OnUpdate() {
  if (mStatu == 1 && Now() >= mStatuEndTime) {
    mStatu = 2;
  } else if (mStatu == 3 && Now() >= mStatuEndTime) {
    // Hidden only now, after the folding has been seen to its end.
    mStatu = 0;
    Hide();
  }
}

// Gives the row at that index and makes the missing ones by copying the first. mItemInfos must not
// be empty; OnRefresh sees to that by counting 0 rows in that case. The rows are held by pointer,
// so the returned reference stays good when the vector grows.
EntityExctractWnd::AddressChoosePanel::ItemInfo& EntityExctractWnd::AddressChoosePanel::Row(
    std::size_t index) {
  while (mItemInfos.size() <= index) {
    engine::GameObject* first = mItemInfos.front()->mGo.Get();
    engine::GameObject& copy = engine::Instantiate(*first, first->GetParent());
    copy.SetLocalScale(first->GetLocalScale());
    engine::Vector3 p = first->GetLocalPosition();
    // Placed from the first row and not from the one before: the row at index 3 sits 3 ×
    // ROW_STEP_Y below the first.
    p.y -= ROW_STEP_Y * static_cast<float>(mItemInfos.size());
    copy.SetLocalPosition(p);
    auto row = std::make_unique<ItemInfo>();
    row->mGo.Reset(&copy);
    row->mName.Reset(LabelOf(GLOBAL::findChildObj("Name", &copy, true)));
    // Taken before push_back, so it is the index the new row is about to get, and the click
    // handler keeps it by value.
    const std::size_t i = mItemInfos.size();
    widgets::UIEventListener::Get(copy).mOnClick = [this, i](engine::GameObject&) { OnClickItem(i); };
    mItemInfos.push_back(std::move(row));
  }
  return *mItemInfos[index];
}

void EntityExctractWnd::AddressChoosePanel::OnRefresh() {
  const auto* msg =
      dynamic_cast<const EntityExctractWndUpdateMsg::AddressChoosePanelUpdateMsg*>(refreshMsg());
  // A message without list data leaves the panel as it is; the window passes every update on to
  // it.
  if (!msg || !msg->updateItemInfos) return;
  mAddressType = msg->mAddressType;
  // One scene panel serves all three levels: level 2 moves the background and the cover down by 2
  // × LEVEL_STEP_Y, to follow the address row being chosen.
  const float level = static_cast<float>(mAddressType);
  if (widgets::TweenScale* tween = mTweenScale.Get())
    SetY(&tween->GetGameObject(), BACKGROUND_Y - LEVEL_STEP_Y * level);
  SetY(mCoverObj.Get(), COVER_Y - LEVEL_STEP_Y * level);
  const EntityExctractWndController& controller = EntityExctractWndController::Instance();
  const std::string& current = mAddressType == 1   ? controller.mAddress1
                               : mAddressType == 2 ? controller.mAddress2
                                                   : controller.mAddress3;
  // Shows the hint while nothing is chosen on this level, and otherwise the current choice.
  SetActive(mDefaultLabel, current.empty());
  SetActive(mAddressLabel, !current.empty());
  SetText(mAddressLabel, current);

  // The count is held between 0 and the entries really there: 5 announced with 3 in the vector
  // gives 3, and -1 gives 0.
  const std::size_t count =
      mItemInfos.empty() ? 0 : std::min<std::size_t>(std::max(0, msg->mItemInfoNum), msg->mItemInfos.size());
  std::size_t shown = 0;
  for (std::size_t i = 0; i < count; ++i) {
    ItemInfo& row = Row(i);
    const EntityExctractWndUpdateMsg::ItemInfo& entry = msg->mItemInfos[i];
    // An entry without text keeps its slot, so it leaves a gap and the rows below don't move up.
    if (entry.Content.empty()) {
      SetActive(row.mGo, false);
      continue;
    }
    // Kept with the row, since a click knows only the row's index.
    row.mID = entry.ID;
    row.mContent = entry.Content;
    SetText(row.mName, entry.Content);
    SetActive(row.mGo, true);
    ++shown;
  }
  // Rows left over from a longer list are hidden and kept for the next one.
  for (std::size_t i = count; i < mItemInfos.size(); ++i) SetActive(mItemInfos[i]->mGo, false);
  widgets::UIPanel* list = mScrollViewPanel.Get();
  if (!list) return;
  if (count > 0) {
    if (widgets::UIScrollView* view = mUIScrollView.Get()) {
      // Stopped before the list is moved, because a spring still running would pull it away from
      // the position set below.
      view->DisableSpring();
      view->SetDragEnabled(true);
    }
    // The position and the clip offset go back together: scrolling shifts both, and the list would
    // otherwise open where the last one was left.
    list->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    list->SetClipOffset(engine::Vector2{0, 0});
    list->GetGameObject().SetActive(true);
  } else {
    list->GetGameObject().SetActive(false);
  }
  (void)shown;
}

// The unfolding backwards, from full height to 0. The panel stays active until OnUpdate sees the
// end time.
void EntityExctractWnd::AddressChoosePanel::Fold() {
  mStatu = 3;
  mStatuEndTime = Now();
  StartTween(1, 0);
}

void EntityExctractWnd::AddressChoosePanel::OnClickItem(std::size_t index) {
  // Clicks during the movement are dropped, so one folding list can't send a second choice.
  if (mStatu != 2 || index >= mItemInfos.size()) return;
  const ItemInfo& row = *mItemInfos[index];
  // Copied before anything is hidden or sent, because the handler of the message may refill these
  // rows and change mAddressType.
  const int level = mAddressType;
  const int id = row.mID;
  const std::string content = row.mContent;
  // The last level folds with its animation; levels 1 and 2 disappear at once.
  if (level == 3)
    Fold();
  else
    Hide();
  // The choice travels as level, id and text in arg1 to arg3.
  mOwner.mNotifyMsg.cmd = BUTTON_ADDRESSCHOOSE;
  mOwner.mNotifyMsg.arg1 = level;
  mOwner.mNotifyMsg.arg2 = id;
  mOwner.mNotifyMsg.arg3 = content;
  mOwner.SendMessage(&mOwner.mNotifyMsg);
}

void EntityExctractWnd::AddressChoosePanel::OnPressZone() {
  // A second press while the panel folds doesn't start the folding again.
  if (mStatu == 2) Fold();
}

// --- SecondSurePanel ---

void EntityExctractWnd::SecondSurePanel::OnInit() {
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  wndhelpers::SetText(LabelOf(Child("Title", ani)), TEXT_TITLE);
  engine::GameObject* infos = Child("Infos", ani);
  // Must keep the order of kRows, as the loop pairs the two by index.
  std::array<engine::Ref<widgets::UILabel>*, 6> values = {&mNameValue,     &mPhoneValue,    &mAddress1Value,
                                                          &mAddress2Value, &mAddress3Value, &mAddress4Value};
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* row = infos ? Child(kRows[i], infos, false) : nullptr;
    wndhelpers::SetText(LabelOf(row), TEXT_CAPTION_NAME + i);
    values[i]->Reset(row ? LabelOf(Child("Value", row)) : nullptr);
  }
  // Going back is handled here alone: the panel hides, the form behind it keeps its texts, and no
  // message is sent.
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { Hide(); }, Child("CloseBtn", ani), true));
  engine::GameObject* ok = Child("OKBtn", ani);
  wndhelpers::SetText(ok ? LabelOf(Child("Label", ok)) : nullptr, TEXT_OK);
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { mOwner.Send(BUTTON_SECONDSURE_OK); }, ok, true));
}

void EntityExctractWnd::SecondSurePanel::OnDestroy() {
  mNameValue.Reset();
  mPhoneValue.Reset();
  mAddress1Value.Reset();
  mAddress2Value.Reset();
  mAddress3Value.Reset();
  mAddress4Value.Reset();
  mButtons.clear();
}

void EntityExctractWnd::SecondSurePanel::Show(const std::string& name, const std::string& phone,
                                              const std::string& address1, const std::string& address2,
                                              const std::string& address3, const std::string& address4) {
  // Named in full because this overload hides the base class's Show.
  Panel::Show();
  // Name, phone and the fourth address part were typed by the player and are escaped. The other
  // three were chosen from the list and go in unchanged.
  SetText(mNameValue, Bold(name, true));
  SetText(mPhoneValue, Bold(phone, true));
  SetText(mAddress1Value, Bold(address1, false));
  SetText(mAddress2Value, Bold(address2, false));
  SetText(mAddress3Value, Bold(address3, false));
  SetText(mAddress4Value, Bold(address4, true));
}

// --- EntityExctractWnd ---

EntityExctractWnd::EntityExctractWnd()
    : Window("EntityExctractWnd", EWindowId::EntityExctractWnd),
      mAddressChoosePanel(*this),
      mSecondSurePanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(ADDRESSCHOOSE_PANEL_ID, &mAddressChoosePanel);
  AddPanel(SECONDSURE_PANEL_ID, &mSecondSurePanel);
}

void EntityExctractWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE); }, Child("CloseBtn", ani), true));
  // Two nested nodes share this name: the outer one holds the label, the inner one takes the
  // click.
  engine::GameObject* okOuter = Child("OKBtn", ani, false);
  engine::GameObject* ok = okOuter ? Child("OKBtn", okOuter, false) : nullptr;
  mOKBtn.Reset(ok);
  wndhelpers::SetText(okOuter ? LabelOf(Child("Label", okOuter)) : nullptr, TEXT_OK);
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickOK(); }, ok, true));

  engine::GameObject* left = Child("Left", ani);
  engine::GameObject* item = left ? Child("Item", left) : nullptr;
  engine::GameObject* icon = item ? Child("Icon", item, false) : nullptr;
  mItemIcon.Reset(icon ? icon->GetComponent<widgets::UISprite>() : nullptr);
  mItemLessCount.Reset(item ? LabelOf(Child("LessCount", item)) : nullptr);
  mItemName.Reset(item ? LabelOf(Child("Name", item)) : nullptr);
  engine::GameObject* price = item ? Child("Price", item) : nullptr;
  mItemPrice.Reset(LabelOf(price));
  // A child of the price label, so it moves along when OnRefresh centres the label.
  engine::GameObject* priceIcon = price ? Child("Icon", price) : nullptr;
  mItemPriceIcon.Reset(priceIcon ? priceIcon->GetComponent<widgets::UISprite>() : nullptr);

  engine::GameObject* right = Child("Right", ani);
  mConsumeValue.Reset(right ? LabelOf(Child("ConsumeValue", right)) : nullptr);
  mLessValue.Reset(right ? LabelOf(Child("LessValue", right)) : nullptr);
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* row = right ? Child(kRows[i], right, false) : nullptr;
    wndhelpers::SetText(LabelOf(row), TEXT_CAPTION_NAME + i);
  }
  // Returns null when the row, its Input node or the component is missing; the reference then
  // stays empty, and OnClickOK reads an empty text.
  auto input = [&](const char* rowName, int hint) -> widgets::UIInput* {
    engine::GameObject* row = right ? Child(rowName, right, false) : nullptr;
    engine::GameObject* in = row ? Child("Input", row, false) : nullptr;
    widgets::UIInput* ui = in ? in->GetComponent<widgets::UIInput>() : nullptr;
    wndhelpers::SetHint(ui, hint);
    return ui;
  };
  mNameInput.Reset(input("Name", TEXT_HINT_NAME));
  mPhoneInput.Reset(input("Phone", TEXT_HINT_PHONE));
  mAddress4Input.Reset(input("Address4", TEXT_HINT_ADDRESS4));
  for (int level = 1; level <= 3; ++level) {
    // Level 1 is "Address1" at index 2 of kRows, hence level + 1, while the arrays of this window
    // start at 0, hence level - 1.
    engine::GameObject* row = right ? Child(kRows[level + 1], right, false) : nullptr;
    engine::GameObject* hint = row ? Child("DefaultLabel", row, false) : nullptr;
    mAddressDefaultValues[level - 1].Reset(hint);
    wndhelpers::SetText(LabelOf(hint), TEXT_HINT_ADDRESS);
    mAddressValues[level - 1].Reset(row ? LabelOf(Child("Label", row, false)) : nullptr);
    engine::GameObject* down = row ? Child("DownBtn", row, false) : nullptr;
    mAddressChooseBtns[level - 1].Reset(down);
    mButtons.push_back(
        SetupClickButton([this, level](engine::GameObject&) { OnClickDownBtn(level); }, down, true));
  }

  if (engine::GameObject* chooser = Child("AddressChoosePanel", nullptr, false)) {
    mResetDepth2.Reset(chooser->GetComponent<widgets::UIPanel>());
    // Has to come before the next two lines, which copy references that the panel finds during its
    // own initialisation.
    mAddressChoosePanel.Init(chooser);
    mResetDepth3 = mAddressChoosePanel.mScrollViewPanel;
    mResetDepth4 = mAddressChoosePanel.mBarPanel;
  }
  if (engine::GameObject* sure = Child("SecondSurePanel", nullptr, false)) {
    mResetDepth5.Reset(sure->GetComponent<widgets::UIPanel>());
    mSecondSurePanel.Init(sure);
  }
}

void EntityExctractWnd::OnDestroy() {
  mAddressChoosePanel.Destroy();
  mSecondSurePanel.Destroy();
  mButtons.clear();
  for (auto* r : {&mResetDepth1, &mResetDepth2, &mResetDepth3, &mResetDepth4, &mResetDepth5}) r->Reset();
  mItemIcon.Reset();
  mItemLessCount.Reset();
  mItemName.Reset();
  mItemPrice.Reset();
  mItemPriceIcon.Reset();
  mConsumeValue.Reset();
  mLessValue.Reset();
  mNameInput.Reset();
  mPhoneInput.Reset();
  mAddress4Input.Reset();
  for (auto& r : mAddressDefaultValues) r.Reset();
  for (auto& r : mAddressValues) r.Reset();
  for (auto& r : mAddressChooseBtns) r.Reset();
  mOKBtn.Reset();
}

void EntityExctractWnd::OnShow() {
  // At depth 3 the panels get the orders 300 to 304: the window, the drop-down, its list, its bar,
  // and the confirming panel on top. The factor 100 leaves room between windows of neighbouring
  // depths.
  const int d = depth() * 100;
  const std::array<widgets::UIPanel*, 5> panels = {mResetDepth1.Get(), mResetDepth2.Get(), mResetDepth3.Get(),
                                                   mResetDepth4.Get(), mResetDepth5.Get()};
  for (int i = 0; i < 5; ++i)
    if (panels[i]) panels[i]->SetSortingOrder(d + i);
  // Each opening starts with an empty form, whatever was typed the last time.
  for (auto* in : {&mNameInput, &mPhoneInput, &mAddress4Input})
    if (widgets::UIInput* ui = in->Get()) ui->SetValue(std::string());
  for (auto& label : mAddressValues) SetText(label, "");
  mAddressChoosePanel.Hide();
  // Set along with the hiding, so that a movement cut off when the window closed doesn't go on in
  // this opening.
  mAddressChoosePanel.mStatu = 0;
  mSecondSurePanel.Hide();
}

void EntityExctractWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const EntityExctractWndUpdateMsg*>(refreshMsg());
  if (!msg) return;
  // A message meant only for the drop-down leaves the item and the address texts alone.
  if (msg->updateBase) {
    mItemID = msg->ItemID;
    SetSprite(mItemIcon, msg->ItemIcon);
    SetText(mItemLessCount, msg->ItemLessCount);
    SetText(mItemName, msg->ItemName);
    if (widgets::UILabel* price = mItemPrice.Get()) {
      price->SetText(msg->ItemPrice);
      // Measured after the new text is set, since the printed width depends on it.
      engine::Vector3 p = price->GetGameObject().GetLocalPosition();
      const int width = static_cast<int>(std::lround(price->GetPrintedWidth()));
      // Centres text and icon as one block. With a text 60 wide and an icon 40 wide, the label
      // starts 50 to the left of PRICE_CENTRE_X.
      p.x = static_cast<float>(PRICE_CENTRE_X - (width + PRICE_ICON_WIDTH) / 2);
      price->GetGameObject().SetLocalPosition(p);
    }
    SetSprite(mItemPriceIcon, msg->ItemPriceIcon);
    SetText(mConsumeValue, msg->ConsumeValue);
    SetText(mLessValue, msg->LessValue);
    const std::array<const std::string*, 3> addresses = {&msg->Address1, &msg->Address2, &msg->Address3};
    for (int i = 0; i < 3; ++i) {
      // The hint and the value take turns, so exactly one of the two is visible in each row.
      const bool empty = addresses[i]->empty();
      SetActive(mAddressDefaultValues[i], empty);
      SetActive(mAddressValues[i], !empty);
      if (!empty) SetText(mAddressValues[i], *addresses[i]);
    }
  }
  mAddressChoosePanel.Refresh(const_cast<EntityExctractWndUpdateMsg::AddressChoosePanelUpdateMsg*>(
      &msg->mAddressChoosePanelUpdateMsg));
}

// For commands without data. The message object is reused, so the fields are emptied, or they
// would still hold the last choice or the typed texts.
void EntityExctractWnd::Send(int cmd) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = 0;
  mNotifyMsg.arg2 = 0;
  mNotifyMsg.arg3.reset();
  mNotifyMsg.arg4.reset();
  mNotifyMsg.arg5.reset();
  SendMessage(&mNotifyMsg);
}

void EntityExctractWnd::OnClickDownBtn(int level) {
  EntityExctractWndController& controller = EntityExctractWndController::Instance();
  // An id of 0 means not chosen yet. A press on a lower level opens the first one still missing:
  // level 3 leads to level 1 with no first part, and to level 2 with only the first.
  if (level >= 2 && controller.mAddress1ID == 0) level = 1;
  if (level == 3 && controller.mAddress2ID == 0) level = 2;
  // Comes before the refresh: OnShow switches the list off, and the refresh switches it on again
  // with the new rows.
  mAddressChoosePanel.Show();
  if (level == 1)
    controller.RefreshAddress1ChoosePanel();
  else if (level == 2)
    controller.RefreshAddress2ChoosePanel();
  else
    controller.RefreshAddress3ChoosePanel();
}

void EntityExctractWnd::OnClickOK() {
  auto value = [](const engine::Ref<widgets::UIInput>& in) {
    widgets::UIInput* ui = in.Get();
    return ui ? ui->GetValue() : std::string();
  };
  // Only the typed texts are sent, unchecked; the three chosen parts are already with the
  // controller.
  mNotifyMsg.cmd = BUTTON_SURE;
  mNotifyMsg.arg3 = value(mNameInput);
  mNotifyMsg.arg4 = value(mPhoneInput);
  mNotifyMsg.arg5 = value(mAddress4Input);
  SendMessage(&mNotifyMsg);
}

void EntityExctractWnd::ShowSecondSurePanel(const std::string& name, const std::string& phone,
                                            const std::string& address1, const std::string& address2,
                                            const std::string& address3, const std::string& address4) {
  // Shows the values for a last look; the exchange goes on only with that panel's OK button.
  mSecondSurePanel.Show(name, phone, address1, address2, address3, address4);
}
