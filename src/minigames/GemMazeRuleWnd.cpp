/*
 * Shows the gem maze's rules as three sheets, one open at a time. The controller opens the window
 * and then passes it an update message with an item type; OnRefresh reads that message, swaps the
 * icons and turns on either the gold or the pearl labels. The close button works the other way
 * round: it sends a command, which HandleMessage turns into a hide and a sound. OnInit has to look
 * up the widgets before OnShow and the refresh can fill them, and the filling code checks each
 * reference for null first.
 */
#include "minigames/GemMazeRuleWnd.h"

#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "minigames/GemMazeRuleWndController.h"
#include "minigames/GemMazeWndController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GemMazeRuleWnd);
using K = GemMazeBase::Logic::EnGridObject;

// A null parent gives null, so lookups can be nested: an absent step in the layout carries through
// to the end instead of being dereferenced.
engine::GameObject* Under(engine::GameObject* parent, const std::string& name) {
  return parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
}

template <class T>
T* Own(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

template <class T>
T* At(engine::GameObject* parent, const std::string& name) {
  return Own<T>(Under(parent, name));
}

void Active(const engine::Ref<widgets::UILabel>& l, bool on) {
  if (widgets::UILabel* x = l.Get()) x->GetGameObject().SetActive(on);
}

}  // namespace

GemMazeRuleWndUpdateMsg::GemMazeRuleWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// Exactly one of the two looks is on. The click handler sits on the normal look, so the tab that
// is already open cannot be clicked.
void GemMazeRuleWnd::TypeItem::Select(bool on) {
  if (engine::GameObject* g = mSelected.Get()) g->SetActive(on);
  if (engine::GameObject* g = mNormal.Get()) g->SetActive(!on);
}

GemMazeRuleWnd::GemMazeRuleWnd() : Window("GemMazeRuleWnd", EWindowId::GemMazeRuleWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void GemMazeRuleWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(Own<widgets::UIPanel>(root));
  engine::GameObject* back = Child("BackBtn", nullptr, false);
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      Under(back, "BackBtn"), true));
  engine::GameObject* bg = Child("Background", nullptr, false);
  mResetDepth8.Reset(Own<widgets::UIPanel>(bg));
  engine::GameObject* haicai = Under(bg, "haicai");
  mResetDepth9.Reset(At<engine::Armature>(haicai, "shanhu000002"));
  mResetDepth10.Reset(At<engine::Armature>(haicai, "heisehaicao"));
  mResetDepth11.Reset(At<engine::Armature>(haicai, "shanhu000001"));
  engine::GameObject* types = Child("Types");
  std::array<engine::GameObject*, 3> info{};
  for (int i = 0; i < 3; ++i) {
    TypeItem& t = mTypes[static_cast<std::size_t>(i)];
    engine::GameObject* sheet = Under(types, engine::StringFormat::Format("Sheet{0}", i + 1));
    t.mGo.Reset(sheet);
    engine::GameObject* btn = Under(sheet, "SheetBtn");
    t.mNormal.Reset(Under(btn, "Normal"));
    t.mSelected.Reset(Under(btn, "Selected"));
    // The content is looked up beneath the selected look, so Select shows and hides a sheet's text
    // together with its tab.
    info[static_cast<std::size_t>(i)] = Under(t.mSelected.Get(), "Info");
    // The index is captured by value; a reference to the loop variable would dangle once OnInit
    // returns.
    mButtons.push_back(SetupClickButton([this, i](engine::GameObject&) { SelectSheet(i); }, t.mNormal.Get(), true));
  }
  mSheet1Icon1.Reset(At<widgets::UISprite>(info[0], "Icon1"));
  mSheet1Icon2.Reset(At<widgets::UISprite>(info[0], "Icon2"));
  mSheet1Label7.Reset(At<widgets::UILabel>(info[0], "Label7"));
  mSheet1Label8.Reset(At<widgets::UILabel>(info[0], "Label8"));
  mSheet1Label7_Pearl.Reset(At<widgets::UILabel>(info[0], "Label7_Pearl"));
  mSheet1Label8_Pearl.Reset(At<widgets::UILabel>(info[0], "Label8_Pearl"));
  mSheet2Label3.Reset(At<widgets::UILabel>(info[1], "Label3"));
  mSheet2Label3_Pearl.Reset(At<widgets::UILabel>(info[1], "Label3_Pearl"));
  for (int i = 0; i < 5; ++i)
    mSheet3Icons[static_cast<std::size_t>(i)].Reset(
        At<widgets::UISprite>(info[2], engine::StringFormat::Format("Icon{0}", i + 1)));
  mSheet3Label3.Reset(At<widgets::UILabel>(info[2], "Label3"));
  mSheet3Label3_Pearl.Reset(At<widgets::UILabel>(info[2], "Label3_Pearl"));
  engine::GameObject* count = Under(info[1], "Count");
  for (int k = 4; k <= 15; ++k) {
    engine::GameObject* row = Under(count, engine::StringFormat::Format("Count{0}", k));
    // A row that is absent gets no map entry, so OnShow visits just the rows that were found.
    if (!row) continue;
    Type2CountItem& item = mType2CountItems[k];
    item.mBlue.Reset(At<widgets::UILabel>(row, "Blue"));
    item.mGreen.Reset(At<widgets::UILabel>(row, "Green"));
    item.mPurple.Reset(At<widgets::UILabel>(row, "Purple"));
    item.mYellow.Reset(At<widgets::UILabel>(row, "Yellow"));
    item.mRed.Reset(At<widgets::UILabel>(row, "Red"));
  }
}

// The button list has to be emptied because OnInit appends to it.
void GemMazeRuleWnd::OnDestroy() {
  mButtons.clear();
  mType2CountItems.clear();
  mTypes = {};
}

// An index outside 0 to 2 deselects all three tabs.
void GemMazeRuleWnd::SelectSheet(int index) {
  for (int i = 0; i < 3; ++i) mTypes[static_cast<std::size_t>(i)].Select(i == index);
}

void GemMazeRuleWnd::OnShow() {
  // The multiple comes in thousandths: 2500 is divided to 2.5. The cast to float comes before the
  // division, which would otherwise drop the fraction.
  auto put = [](const engine::Ref<widgets::UILabel>& label, int count, K kind) {
    if (widgets::UILabel* l = label.Get())
      l->SetText(engine::StringFormat::Format(
          "{0}", static_cast<float>(GemMazeWndController::GetGemMazeMultiple(count, kind)) / 1000.0f));
  };
  // The map key is both the number in the row's name and the count that is looked up.
  for (auto& [k, item] : mType2CountItems) {
    put(item.mBlue, k, K::Blue);
    put(item.mGreen, k, K::Green);
    put(item.mPurple, k, K::Purple);
    put(item.mYellow, k, K::Yellow);
    put(item.mRed, k, K::Red);
  }
  SelectSheet(0);
  // Each depth gets a band of 100 sorting orders. At depth 3 the background is 300, "shanhu000001"
  // 301, the other two animations 302 and the root panel 310, above them all.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base + 10);
  if (widgets::UIPanel* p = mResetDepth8.Get()) p->SetSortingOrder(base);
  if (engine::Armature* a = mResetDepth9.Get()) a->SetSortingOrder(base + 2);
  if (engine::Armature* a = mResetDepth10.Get()) a->SetSortingOrder(base + 2);
  if (engine::Armature* a = mResetDepth11.Get()) a->SetSortingOrder(base + 1);
}

void GemMazeRuleWnd::OnRefresh() {
  // The cast gives null for a message of another type, which is then ignored.
  const auto* msg = dynamic_cast<const GemMazeRuleWndUpdateMsg*>(refreshMsg());
  if (msg && msg->update) RefreshForItemType(msg->mItemType);
}

void GemMazeRuleWnd::RefreshForItemType(int itemType) {
  const std::string icon = ZR_ItemTypeConfigManager::GetNormalIcon(itemType);
  for (auto* s : {&mSheet1Icon1, &mSheet1Icon2})
    if (widgets::UISprite* x = s->Get()) x->SetSpriteName(icon);
  for (auto& s : mSheet3Icons)
    if (widgets::UISprite* x = s.Get()) x->SetSpriteName(icon);
  // The icons follow whatever type is given, but the labels change only for 1 and 6; with another
  // type they stay as they were.
  if (itemType != 1 && itemType != 6) return;
  const bool gold = itemType == 1;
  for (auto* l : {&mSheet1Label7, &mSheet1Label8, &mSheet2Label3, &mSheet3Label3}) Active(*l, gold);
  for (auto* l : {&mSheet1Label7_Pearl, &mSheet1Label8_Pearl, &mSheet2Label3_Pearl, &mSheet3Label3_Pearl})
    Active(*l, !gold);
}

// --- the controller ---

GemMazeRuleWndController::GemMazeRuleWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GemMazeRuleWnd::Instance();
}

// The update goes straight to HandleMessage, so the window has been handed the message by the time
// this returns. The message is a member, which keeps the pointer valid afterwards.
void GemMazeRuleWndController::ShowWnd(int itemType) {
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  mMsg.update = true;
  mMsg.mItemType = itemType;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void GemMazeRuleWndController::HideWnd() { mWindow->Hide(); }

// Only this path plays the closing sound; a direct call of HideWnd is silent.
void GemMazeRuleWndController::OnClose() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

void GemMazeRuleWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GemMazeRuleWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}
