/*
 * Shows two password fields, checks them on confirm and sends the accepted password as a window
 * message. OnInit finds the controls once, OnShow empties the fields and restarts the pop-in each
 * time, and OnDestroy lets the references go. Both buttons reuse one notify message, whose major
 * id leads it to the handler registered for this window. The window does not hide itself; that is
 * left to the handler.
 */
#include "player/NewPasswordWnd.h"

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "player/WndHelpers.h"
#include "player/ZR_Validator.h"
#include "widgets/UILabel.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::NewPasswordWnd);

constexpr int TEXT_TITLE = 2400, TEXT_PASSWORD1 = 2401, TEXT_PASSWORD2 = 2402;
constexpr int TEXT_PASSWORD1_HINT = 2403, TEXT_PASSWORD2_HINT = 2404, TEXT_SURE = 2405;
// The tips of OnClickSure, numbered in the order its checks run.
constexpr int TEXT_NO_PASSWORD1 = 2406, TEXT_NO_PASSWORD2 = 2407, TEXT_PASSWORDS_DIFFER = 2408,
              TEXT_BAD_PASSWORD = 2409;

using wndhelpers::Text;
using wndhelpers::SetText;
using wndhelpers::SetHint;
using wndhelpers::ValueOf;
using wndhelpers::SetValue;

}  // namespace

NewPasswordWndUpdateMsg::NewPasswordWndUpdateMsg() { major = MSG; }

NewPasswordWnd::NewPasswordWnd() : Window("NewPasswordWnd", EWindowId::NewPasswordWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void NewPasswordWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mTweenScale.Reset(root ? root->GetComponent<widgets::TweenScale>() : nullptr);
  mPassword1Input.Reset(Control<widgets::UIInput>("Password1_Input"));
  mPassword2Input.Reset(Control<widgets::UIInput>("Password2_Input"));
  mCloseButton = SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, Child("CloseBtn"), true);
  engine::GameObject* sure = Child("SureBtn");
  mSureButton = SetupClickButton([this](engine::GameObject&) { OnClickSure(); }, sure, true);

  SetText(Control<widgets::UILabel>("Title"), TEXT_TITLE);
  SetText(Control<widgets::UILabel>("Password1"), TEXT_PASSWORD1);
  SetText(Control<widgets::UILabel>("Password2"), TEXT_PASSWORD2);
  SetHint(mPassword1Input.Get(), TEXT_PASSWORD1_HINT);
  SetHint(mPassword2Input.Get(), TEXT_PASSWORD2_HINT);
  if (sure) SetText(Control<widgets::UILabel>("Label", sure), TEXT_SURE);
}

void NewPasswordWnd::OnDestroy() {
  mResetDepth1.Reset();
  mTweenScale.Reset();
  mPassword1Input.Reset();
  mPassword2Input.Reset();
  mCloseButton.reset();
  mSureButton.reset();
}

void NewPasswordWnd::OnShow() {
  // Steps of 100 leave room between windows: depth 3 gives 300 and depth 4 gives 400.
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
  SetValue(mPassword1Input, std::string());
  SetValue(mPassword2Input, std::string());
  if (widgets::TweenScale* tween = mTweenScale.Get()) {
    // A tween that has already played stands at its end, so it is rewound before it plays again.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void NewPasswordWnd::OnClickClose() {
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void NewPasswordWnd::OnClickSure() {
  const std::string password1 = ValueOf(mPassword1Input);
  const std::string password2 = ValueOf(mPassword2Input);
  int fail = 0;
  // The first failure wins: "abc" with an empty second field gives 2407, not 2408. The validator
  // sees only the first field, which is enough because by then both are equal. With 0 left in fail
  // the input is accepted.
  if (password1.empty())
    fail = TEXT_NO_PASSWORD1;
  else if (password2.empty())
    fail = TEXT_NO_PASSWORD2;
  else if (password1 != password2)
    fail = TEXT_PASSWORDS_DIFFER;
  else if (!ZR_Validator::IsAccountPassword(password1))
    fail = TEXT_BAD_PASSWORD;
  if (fail != 0) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, fail);
    return;
  }
  mNotifyMsg.cmd = BUTTON_SURE;
  mNotifyMsg.arg3 = password1;
  SendMessage(&mNotifyMsg);
  // Delivery is synchronous: the password does not stay behind in the reused message.
  mNotifyMsg.arg3.reset();
}
