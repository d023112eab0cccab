#include "roomui/FreeFireEndTipsWnd.h"

#include "core/ui/EGameMsg.h"
#include "core/ui/MessageManager.h"
#include "fx/SoundManager.h"
#include "vip/MonthCardWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::FreeFireEndTipsWnd);
constexpr const char* ANIMOVE = "AniMove";
constexpr const char* OK_BTN = "BtnOk";
constexpr const char* CANCEL_BTN = "Cancel";

}  // namespace

// --- FreeFireEndTipsWnd ---

FreeFireEndTipsWnd::FreeFireEndTipsWnd() : Window("FreeFireEndTipsWnd", EWindowId::FreeFireEndTipsWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void FreeFireEndTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* move = Child(ANIMOVE);
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  auto send = [this](int cmd) {
    return [this, cmd](engine::GameObject&) {
      mNotifyMsg.cmd = cmd;
      SendMessage(&mNotifyMsg);
    };
  };
  mOkBtn = SetupClickButton(send(BUTTON_OK), move ? Child(OK_BTN, move) : nullptr, true);
  mCancelBtn = SetupClickButton(send(BUTTON_CANCEL), move ? Child(CANCEL_BTN, move) : nullptr, true);
}

void FreeFireEndTipsWnd::OnDestroy() {
  mResetDepth1.Reset();
  mOkBtn.reset();
  mCancelBtn.reset();
}

void FreeFireEndTipsWnd::OnShow() {
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth() * 100);
}

// --- FreeFireEndTipsWndController ---

FreeFireEndTipsWndController::FreeFireEndTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &FreeFireEndTipsWnd::Instance();
}

void FreeFireEndTipsWndController::ShowWnd(GLOBAL::Callback /*callback*/) {
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void FreeFireEndTipsWndController::HideWnd() { mWindow->Hide(); }

void FreeFireEndTipsWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case FreeFireEndTipsWnd::BUTTON_OK:
      OnOK();
      break;
    case FreeFireEndTipsWnd::BUTTON_CANCEL:
      OnCancel();
      break;
    default:
      break;
  }
}

void FreeFireEndTipsWndController::OnOK() {
  MonthCardWndController::Instance().ShowWnd(nullptr);
  HideWnd();
}

void FreeFireEndTipsWndController::OnCancel() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}
