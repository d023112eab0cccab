/*
 * Runs a window with two tabs: a sheet for choosing one of three ships and a ranking sheet.
 * Presses change the picture at once, through the tabs, the "Selected" marks and the animator, and
 * are then sent to the controller as a command with one argument. Data comes back the other way as
 * one update message, which OnRefresh splits between the two panels. OnInit looks up the layout
 * nodes that the other methods use, and OnDestroy lets go of them.
 */
#include "grounds/GemStoneInfoWnd.h"

#include <string>

#include "grounds/GemStoneInfoTipsWnd.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "vip/GroundBoxGiftWndController.h"
#include "widgets/UIEventListener.h"
#include "windows/PanelPath.h"

using panelpath::SetActive;
using panelpath::SetText;
using panelpath::Under;

namespace {

// The index is the ship's id minus 1, so item 1 uses the first name. These are lookup keys for
// layout nodes and must match them letter by letter. They serve both the ship's speed in ItemInfo
// and its drawing order.
constexpr const char* SHIPS[3] = {"13JuniorPirateShip", "14IntermediatePirat", "15SeniorPirateShip"};

// Passes a missing node on as null, so lookups can be nested without a check at each step.
template <class T>
T* CompOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// --- the ships sheet ---

void GemStoneInfoWnd::Sheet1InfoPanel::ItemInfo::Set(bool selected) {
  SetActive(mGo1Selected, selected);
  SetActive(mGo2Selected, selected);
  // A chosen ship runs at 1.5 and the others at 0.5, three times slower.
  if (engine::Armature* ship = mShip.Get()) ship->SetTimeScale(selected ? SELECTED_TIME_SCALE : NORMAL_TIME_SCALE);
}

bool GemStoneInfoWnd::Sheet1InfoPanel::ItemInfo::IsSelected() const {
  // Reading one mark is enough, since Set gives both the same state. Without that node the item
  // counts as unselected, so a press on it is accepted each time.
  const engine::GameObject* go = mGo1Selected.Get();
  return go && go->GetActiveSelf();
}

void GemStoneInfoWnd::Sheet1InfoPanel::OnInit() {
  engine::GameObject* root = panelNode();
  mMyGemStoneNumLabel.Reset(CompOf<widgets::UILabel>(Under(Under(root, "MyGemStoneInfo"), "Num")));
  engine::GameObject* top = Under(root, "TopPanel");
  for (int i = 0; i < 3; ++i) {
    ItemInfo& item = mItemInfos[static_cast<std::size_t>(i)];
    const std::string name = "Item" + std::to_string(i + 1);
    item.mID = i + 1;
    // The search takes the sheet's own children first, so this is the ship and not its twin
    // under "TopPanel".
    engine::GameObject* go1 = Child(name);
    item.mGo1.Reset(go1);
    item.mGo2.Reset(Under(top, name.c_str()));
    item.mGo1Selected.Reset(Under(go1, "Selected"));
    item.mGo2Selected.Reset(Under(item.mGo2.Get(), "Selected"));
    item.mShip.Reset(CompOf<engine::Armature>(Under(go1, SHIPS[i])));
    if (go1) {
      // The handler needs its own copy of the id, as the loop variable is gone by the time of a
      // press.
      const int id = i + 1;
      widgets::UIEventListener::Get(*go1).mOnPress = [this, id](engine::GameObject&, bool pressed) {
        if (pressed) OnPressItem(id);
      };
    }
  }
}

void GemStoneInfoWnd::Sheet1InfoPanel::OnDestroy() {
  for (ItemInfo& item : mItemInfos) {
    // The handler captures this panel, so it is removed from the node before the item's references
    // are dropped.
    if (engine::GameObject* go = item.mGo1.Get())
      if (auto* listener = go->GetComponent<widgets::UIEventListener>()) listener->mOnPress = nullptr;
    item = ItemInfo{};
  }
  mMyGemStoneNumLabel.Reset();
}

void GemStoneInfoWnd::Sheet1InfoPanel::OnShow() {
  // No ship is marked after showing until an update with updateSelected arrives or the player
  // presses one.
  for (ItemInfo& item : mItemInfos) item.Set(false);
}

void GemStoneInfoWnd::Sheet1InfoPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const GemStoneInfoWndUpdateMsg::Sheet1InfoPanelUpdateMsg*>(refreshMsg());
  if (!msg) return;
  // Each value has its own flag, so an update of the gem stones leaves the choice of ship alone
  // and the other way round.
  if (msg->updateMyGemStoneNum) SetText(mMyGemStoneNumLabel, std::to_string(msg->mMyGemStoneNum));
  // An index outside 1 to 3 matches no item and clears every mark.
  if (msg->updateSelected)
    for (ItemInfo& item : mItemInfos) item.Set(item.mID == msg->mSelectedIndex);
}

void GemStoneInfoWnd::Sheet1InfoPanel::OnPressItem(int id) {
  if (id < 1 || id > 3) return;
  ItemInfo& pressed = mItemInfos[static_cast<std::size_t>(id - 1)];
  // Pressing the ship already chosen neither restarts its animation nor sends the command again.
  if (pressed.IsSelected()) return;
  for (ItemInfo& item : mItemInfos) item.Set(item.mID == id);
  // The state name is built from the id: a press on ship 2 plays "Sheet1Item2" and sends 2.
  mOwner.Play("Sheet1Item" + std::to_string(id));
  mOwner.Send(BUTTON_SHEET1INFO_ITEM, id);
}

// --- the window ---

GemStoneInfoWnd::GemStoneInfoWnd()
    : Window("GemStoneInfoWnd", EWindowId::GemStoneInfoWnd), mSheet1InfoPanel(*this), mSheet2InfoPanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::GemStoneInfoWnd);
  AddPanel(SHEET1INFO_PANEL_ID, &mSheet1InfoPanel);
  AddPanel(SHEET2INFO_PANEL_ID, &mSheet2InfoPanel);
}

// One message object is reused for every send and is also handed to the ranking panel, so command
// and argument are both written each time. A close sends 0, which keeps an earlier sheet or ship
// number from travelling along.
void GemStoneInfoWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void GemStoneInfoWnd::Play(const std::string& state) {
  if (engine::Animator* animator = mWndAniCon.Get()) animator->Play(state, 0, 0);
}

void GemStoneInfoWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(CompOf<engine::Animator>(root));
  engine::GameObject* ani = Under(root, "AniMove");
  engine::GameObject* close = Under(ani, "CloseBtn");
  // The button may sit in a child of the same name. The inner node is used when present, otherwise
  // the outer one stays.
  if (engine::GameObject* inner = Under(close, "CloseBtn")) close = inner;
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE, 0); }, close, true));
  mSheet1Item.Bind(Under(Under(ani, "Sheet1"), "Sheet1Btn"), 1);
  mSheet2Item.Bind(Under(Under(ani, "Sheet2"), "Sheet2Btn"), 2);
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickSheet(1); }, mSheet1Item.mNormal.Get(), true));
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickSheet(2); }, mSheet2Item.mNormal.Get(), true));
  engine::GameObject* sheet1 = Under(root, "Sheet1Info");
  engine::GameObject* sheet2 = Under(root, "Sheet2Info");
  mButtons.push_back(SetupClickButton(
      [](engine::GameObject&) { GemStoneInfoTipsWndController::Instance().ShowWnd(nullptr); },
      Under(sheet1, "TipsBtn", false), true));
  mButtons.push_back(
      SetupClickButton([](engine::GameObject&) { GroundInfoTipsWndController::Instance().ShowWnd(5, nullptr); },
                       Under(sheet2, "TipsBtn", false), true));
  mButtons.push_back(
      SetupClickButton([](engine::GameObject&) { GroundBoxGiftWndController::Instance().ShowWnd(3, nullptr); },
                       Under(sheet2, "GiftBoxBtn", false), true));
  mSheet1InfoPanel.Init(sheet1);
  mSheet2InfoPanel.Init(sheet2);

  // Each entry pairs a component with its offset from the window's base order. The ships get 1 and
  // "TopPanel" 2, so the second set of items there sorts after the ships. Missing components are
  // stored as well and skipped in OnShow.
  mResetPanels.clear();
  mResetArmatures.clear();
  mResetPanels.emplace_back(CompOf<widgets::UIPanel>(root), 0);
  for (int i = 0; i < 3; ++i)
    mResetArmatures.emplace_back(
        CompOf<engine::Armature>(Under(Under(sheet1, ("Item" + std::to_string(i + 1)).c_str(), false), SHIPS[i])), 1);
  mResetPanels.emplace_back(CompOf<widgets::UIPanel>(Under(sheet1, "TopPanel")), 2);
  mResetArmatures.emplace_back(CompOf<engine::Armature>(Under(ani, "10PirateFishAnimatio")), 3);
  mResetArmatures.emplace_back(CompOf<engine::Armature>(Under(sheet1, "09GemIconAnimation")), 4);
  mResetPanels.emplace_back(CompOf<widgets::UIPanel>(Under(Under(sheet2, "ScrollViewObj"), "FastMovePanel")), 2);
  mResetPanels.emplace_back(CompOf<widgets::UIPanel>(Under(Under(sheet2, "SupperScrollView"), "ScrollView")), 1);
}

void GemStoneInfoWnd::OnDestroy() {
  mSheet1InfoPanel.Destroy();
  mSheet2InfoPanel.Destroy();
  mButtons.clear();
  mSheet1Item = {};
  mSheet2Item = {};
  mWndAniCon.Reset();
  mResetPanels.clear();
  mResetArmatures.clear();
}

void GemStoneInfoWnd::OnShow() {
  // Offsets run from 0 to 4, so a window at depth 3 uses orders 300 to 304 and stays clear of
  // depth 4, which starts at 400.
  const int d = depth() * 100;
  for (auto& [panel, offset] : mResetPanels)
    if (widgets::UIPanel* p = panel.Get()) p->SetSortingOrder(d + offset);
  for (auto& [armature, offset] : mResetArmatures)
    if (engine::Armature* a = armature.Get()) a->SetSortingOrder(d + offset);
  // The window starts on the ships sheet without sending a command. This agrees with the
  // controller, which sets its own sheet to 1 before showing the window.
  mSheet1Item.Set(true);
  mSheet2Item.Set(false);
  mSheet1InfoPanel.Show();
  mSheet2InfoPanel.Hide();
}

void GemStoneInfoWnd::OnHide() {
  mSheet1InfoPanel.Hide();
  mSheet2InfoPanel.Hide();
}

void GemStoneInfoWnd::OnRefresh() {
  auto* msg = dynamic_cast<GemStoneInfoWndUpdateMsg*>(refreshMsg());
  // An update that arrives while the window is hidden is dropped, so the window must be shown
  // before it is filled.
  if (!msg || !isShow()) return;
  mSheet1InfoPanel.Refresh(&msg->mSheet1InfoPanelUpdateMsg);
  mSheet2InfoPanel.Refresh(&msg->mSheet2InfoPanelUpdateMsg);
}

// Serves the tab presses and also the controller, which calls it to open directly on the ranking.
void GemStoneInfoWnd::OnClickSheet(int sheet) {
  mSheet1Item.Set(sheet == 1);
  mSheet2Item.Set(sheet == 2);
  mSheet2InfoPanel.ShowTodayInfoBtn(false);
  Play(sheet == 1 ? "Sheet1" : "Sheet2");
  if (sheet == 1) {
    mSheet1InfoPanel.Show();
    mSheet2InfoPanel.Hide();
  } else {
    mSheet1InfoPanel.Hide();
    mSheet2InfoPanel.Show();
  }
  // The command goes out last, when the panel of the new sheet is already showing and can take the
  // refresh that the controller starts in reply.
  Send(BUTTON_MAIN_SHEET, sheet);
}
