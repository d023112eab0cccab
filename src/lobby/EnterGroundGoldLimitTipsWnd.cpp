/*
 * Tells the player how much gold a ground's entry still lacks and offers the shop. ShowWnd
 * computes the shortfall, opens the window and sends it a filled message, whose two texts
 * OnRefresh copies into the labels. Button presses travel the other way: Notify puts the command
 * into one reused message with the major number the controller registered for, and HandleMessage
 * picks OnOK or OnCancel. HandleMessage carries both directions, so the button commands must
 * differ from UPDATE_WND.
 */
#include "lobby/EnterGroundGoldLimitTipsWnd.h"

#include <cstdint>
#include <optional>

#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/ShopWndNewController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::EnterGroundGoldLimitTipsWnd);

// --- the layout's names ---
constexpr const char* ANI_MOVE = "AniMove";
constexpr const char* BTN_OK = "BtnOk";
constexpr const char* CANCEL = "Cancel";
constexpr const char* LABEL1 = "Word/Label1";
constexpr const char* LABEL2 = "Word/Label2";

constexpr int TEXT_NEED = 8001;
constexpr int TEXT_SHORTFALL = 8002;
constexpr int ITEM_GOLD = 1;

// An id without a text formats the empty string, so a missing row does not stop the box from
// opening.
std::string Text(int id, std::initializer_list<engine::FormatArg> args) {
  return engine::StringFormat::Format(ZR_StringCfgManager::Instance().GetContent(id).value_or(""), args);
}

}  // namespace

// --- EnterGroundGoldLimitTipsWndUpdateMsg ---

EnterGroundGoldLimitTipsWndUpdateMsg::EnterGroundGoldLimitTipsWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- EnterGroundGoldLimitTipsWnd ---

EnterGroundGoldLimitTipsWnd::EnterGroundGoldLimitTipsWnd()
    : Window("EnterGroundGoldLimitTipsWnd", EWindowId::EnterGroundGoldLimitTipsWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void EnterGroundGoldLimitTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  // Buttons and labels all hang from this object. Without it the label handles stay empty, and
  // OnRefresh skips them.
  engine::GameObject* move = Child(ANI_MOVE);
  mOkBtn = SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_OK); },
                            move ? Child(BTN_OK, move) : nullptr, true);
  mCancelBtn = SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_CANCEL); },
                                move ? Child(CANCEL, move) : nullptr, true);
  engine::GameObject* l1 = move ? move->Find(LABEL1) : nullptr;
  engine::GameObject* l2 = move ? move->Find(LABEL2) : nullptr;
  mLabel1.Reset(l1 ? l1->GetComponent<widgets::UILabel>() : nullptr);
  mLabel2.Reset(l2 ? l2->GetComponent<widgets::UILabel>() : nullptr);
}

void EnterGroundGoldLimitTipsWnd::OnDestroy() {
  mRootPanel.Reset();
  mOkBtn.reset();
  mCancelBtn.reset();
  mLabel1.Reset();
  mLabel2.Reset();
}

void EnterGroundGoldLimitTipsWnd::OnShow() {
  // The order grows by 100 for each step of depth: a window at depth 3 sorts at 300, which leaves
  // 99 orders free below the next one.
  if (widgets::UIPanel* panel = mRootPanel.Get()) panel->SetSortingOrder(depth() * 100);
}

void EnterGroundGoldLimitTipsWnd::OnRefresh() {
  auto* msg = dynamic_cast<EnterGroundGoldLimitTipsWndUpdateMsg*>(updateMsg());
  // The texts are written only while the window shows, which is why ShowWnd calls Show before it
  // sends the message.
  if (!msg || !isShow() || !msg->updateWnd) return;
  if (widgets::UILabel* label = mLabel1.Get()) label->SetText(msg->mLabel1);
  if (widgets::UILabel* label = mLabel2.Get()) label->SetText(msg->mLabel2);
}

void EnterGroundGoldLimitTipsWnd::Notify(int cmd) {
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

// --- EnterGroundGoldLimitTipsWndController ---

EnterGroundGoldLimitTipsWndController::EnterGroundGoldLimitTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &EnterGroundGoldLimitTipsWnd::Instance();
}

void EnterGroundGoldLimitTipsWndController::ShowWnd(int groundID) {
  const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(groundID);
  if (!row || row->NeedItemType != ITEM_GOLD) return;
  // With a need of 5000 and 4200 gold held the shortfall is 800 and the box opens; with 5000 or
  // more held it is zero or negative and the method returns.
  const std::int64_t shortfall = row->NeedItemNum - PlayerDataGLOBAL::ItemNum(ITEM_GOLD);
  if (shortfall < 1) return;
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  mMsg.Reset();
  // The first text gets the ground's name and its full need, the second only the missing amount. A
  // ground without a name is shown with an empty one.
  mMsg.mLabel1 = Text(
      TEXT_NEED, {ZR_GroundCfgManager::Name(row->GroundID).value_or(""), std::to_string(row->NeedItemNum)});
  mMsg.mLabel2 = Text(TEXT_SHORTFALL, {std::to_string(shortfall)});
  mMsg.updateWnd = true;
  HandleMessage(&mMsg);
}

void EnterGroundGoldLimitTipsWndController::HideWnd() { mWindow->Hide(); }

void EnterGroundGoldLimitTipsWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case EnterGroundGoldLimitTipsWnd::BUTTON_OK:
      OnOK();
      break;
    case EnterGroundGoldLimitTipsWnd::BUTTON_CANCEL:
      OnCancel();
      break;
    default:
      break;
  }
}

void EnterGroundGoldLimitTipsWndController::OnOK() {
  // The box is gone before the shop opens. Unlike OnCancel, this path plays no close sound of its
  // own.
  HideWnd();
  ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gold, nullptr);
}

void EnterGroundGoldLimitTipsWndController::OnCancel() {
  SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}
