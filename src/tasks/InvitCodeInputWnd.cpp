/*
 * Collects the typed invitation code and hands it to the controller. Both buttons reuse one notify
 * message: the next button adds the text in arg3, the close button sets only the cmd. A sent code
 * is wiped from the input whatever the outcome, so a rejected one has to be typed again.
 */
#include "tasks/InvitCodeInputWnd.h"

#include <string>

#include "windows/EGameMsg.h"

InvitCodeInputWnd::InvitCodeInputWnd() : Window("InvitCodeInputWnd", EWindowId::InvitCodeInputWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::InvitCodeInputWnd);
}

void InvitCodeInputWnd::OnInit() {
  engine::GameObject* ani = Child("AniObj");
  if (!ani) return;
  mCodeInput.Reset(Control<widgets::UIInput>("CodeInput", ani));
  engine::GameObject* nextHolder = Child("NextBtn", ani);
  engine::GameObject* next = nextHolder ? Child("NextBtn", nextHolder) : nullptr;
  mNextButton = SetupClickButton([this](engine::GameObject&) { OnClickNext(); }, next, true);
  mCloseButton =
      SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, Child("CloseBtn", ani), true);
}

void InvitCodeInputWnd::OnDestroy() {
  mCodeInput.Reset();
  mNextButton.reset();
  mCloseButton.reset();
}

void InvitCodeInputWnd::OnShow() {
  if (widgets::UIInput* input = mCodeInput.Get()) input->SetValue(std::string());
}

void InvitCodeInputWnd::OnClickNext() {
  widgets::UIInput* input = mCodeInput.Get();
  mNotifyMsg.cmd = BUTTON_NEXT;
  // With no input control the text is empty, which the controller answers with its no-code tip.
  mNotifyMsg.arg3 = input ? input->GetValue() : std::string();
  SendMessage(&mNotifyMsg);
  // Delivery is synchronous: the controller has the text, and the reused message keeps none.
  mNotifyMsg.arg3.reset();
  // The input is fetched again because the controller has run in between and the earlier pointer
  // may no longer hold.
  if (widgets::UIInput* after = mCodeInput.Get()) after->SetValue(std::string());
}

void InvitCodeInputWnd::OnClickClose() {
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}
