/*
 * Binds the layout's controls, turns the two buttons into messages and resets the input on each
 * show. Both handlers fill the one mNotifyMsg and send it, so each has to set every field the
 * receiver reads.
 */
#include "shop/RealCostExtractWnd.h"

#include "windows/EGameMsg.h"

namespace {
constexpr int MSG = static_cast<int>(EGameMsg::RealCostExtractWnd);
}  // namespace

RealCostExtractWndUpdateMsg::RealCostExtractWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

RealCostExtractWnd::RealCostExtractWnd() : Window("RealCostExtractWnd", EWindowId::RealCostExtractWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void RealCostExtractWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  mPhoneInput.Reset(Control<widgets::UIInput>("PhoneNum_Input", ani));
  mCloseButton = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        // The message is reused, so a number left in arg3 by an earlier OK press is cleared.
        mNotifyMsg.arg3.reset();
        SendMessage(&mNotifyMsg);
      },
      Child("CloseBtn", ani), true);
  engine::GameObject* okOuter = Child("OKBtn", ani, false);
  engine::GameObject* ok = okOuter ? Child("OKBtn", okOuter, false) : nullptr;
  mOKButton = SetupClickButton(
      [this](engine::GameObject&) {
        widgets::UIInput* input = mPhoneInput.Get();
        mNotifyMsg.cmd = BUTTON_OK;
        // arg3 holds a string even without an input; the empty one leads to the controller's
        // no-number tip.
        mNotifyMsg.arg3 = input ? input->GetValue() : std::string();
        SendMessage(&mNotifyMsg);
      },
      ok, true);
}

void RealCostExtractWnd::OnDestroy() {
  mResetDepth1.Reset();
  mPhoneInput.Reset();
  mCloseButton.reset();
  mOKButton.reset();
}

void RealCostExtractWnd::OnShow() {
  // Each depth spans 100 orders: depth 3 gives 300.
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
  if (widgets::UIInput* input = mPhoneInput.Get()) input->SetValue(std::string());
}
