/*
 * Puts a two-button question on screen and turns the click into one callback with true or false. A
 * button handler only sets the command of the window's single reused message and sends it; the
 * controller, registered for the same message id, picks it up in HandleMessage and runs OnClose or
 * OnOK. Both finish by hiding the window. Callback and list stay stored until the next ShowWnd
 * replaces them.
 */
#include "shop/PayCancelSureWnd.h"

#include <utility>

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"
#include "widgets/UILabel.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PayCancelSureWnd);

// An id without an entry in the string table gives an empty text, and a label the layout lacks is
// skipped.
void SetText(widgets::UILabel* label, int stringID) {
  if (label) label->SetText(ZR_StringCfgManager::Instance().GetContent(stringID).value_or(std::string()));
}

}  // namespace

// --- PayCancelSureWnd ---

PayCancelSureWnd::PayCancelSureWnd() : Window("PayCancelSureWnd", EWindowId::PayCancelSureWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void PayCancelSureWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  // Each button sits inside a parent of the same name, so the outer object is found first and the
  // inner one searched below it. A missing parent makes every lookup under it null.
  engine::GameObject* ani = Child("AniObj");
  engine::GameObject* cancelOuter = ani ? Child("CancelBtn", ani, false) : nullptr;
  engine::GameObject* cancel = cancelOuter ? Child("CancelBtn", cancelOuter, false) : nullptr;
  engine::GameObject* continueOuter = ani ? Child("ContinueBtn", ani, false) : nullptr;
  engine::GameObject* cont = continueOuter ? Child("ContinueBtn", continueOuter, false) : nullptr;
  mCancelBtn = SetupClickButton([this](engine::GameObject&) { OnClickCancel(); }, cancel, true);
  mContinueBtn = SetupClickButton([this](engine::GameObject&) { OnClickContinue(); }, cont, true);
  SetText(ani ? Control<widgets::UILabel>("Content", ani) : nullptr, STRING_CONTENT);
  SetText(cancel ? Control<widgets::UILabel>("ZaiKanKanWenZi", cancel) : nullptr, STRING_CANCEL);
  SetText(cont ? Control<widgets::UILabel>("JiXuZhiFuWenZi", cont) : nullptr, STRING_CONTINUE);
  mResetDepth2.Reset(ani ? Control<engine::Armature>("OrangeFishdong", ani) : nullptr);
}

void PayCancelSureWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mCancelBtn.reset();
  mContinueBtn.reset();
}

// The window depth is spread by 100, so a depth of 3 gives the panel order 300 and the animation
// 301, still below a window at depth 4.
void PayCancelSureWnd::OnShow() { ResetDepthShow(depth() * 100); }

void PayCancelSureWnd::ResetDepthShow(int depth) {
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth);
  if (engine::Armature* fish = mResetDepth2.Get()) fish->SetSortingOrder(depth + 1);
}

void PayCancelSureWnd::OnClickCancel() {
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void PayCancelSureWnd::OnClickContinue() {
  mNotifyMsg.cmd = BUTTON_OK;
  SendMessage(&mNotifyMsg);
}

// --- PayCancelSureWndController ---

PayCancelSureWndController::PayCancelSureWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &PayCancelSureWnd::Instance();
}

void PayCancelSureWndController::ShowWnd(Callback callback, std::shared_ptr<GLOBAL::Params> Params) {
  // Stored before the window shows, so that a click finds the new caller's answer function and
  // list.
  mCallback = std::move(callback);
  mParams = std::move(Params);
  SoundManager::Instance().PlayWndSound_Open2();
  mWindow->Show();
}

void PayCancelSureWndController::HideWnd() { mWindow->Hide(); }

void PayCancelSureWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case PayCancelSureWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case PayCancelSureWnd::BUTTON_OK:
      OnOK();
      break;
    default:
      break;
  }
}

void PayCancelSureWndController::OnClose() {
  SoundManager::Instance().PlayWndSound_Close1();
  if (mCallback) {
    Callback callback = mCallback;  // kept: the callback may show the window again
    callback(false, mParams);
  }
  HideWnd();
}

void PayCancelSureWndController::OnOK() {
  if (mCallback) {
    // The local copy keeps the running function alive: a ShowWnd from inside it overwrites
    // mCallback.
    Callback callback = mCallback;
    callback(true, mParams);
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
  HideWnd();
}
