/*
 * Shows either a get button or a goto button and reports presses to the controller. OnShow hides
 * both, and the controller's update message then picks one in OnRefresh, which ignores messages
 * while the window is not shown. The presses share one notify message whose cmd is rewritten for
 * each.
 */
#include "tasks/HeroGameRewardWnd.h"

#include <string>

#include "tables/ZR_StringCfg.h"
#include "tasks/HeroGameRewardWndController.h"
#include "windows/EGameMsg.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::HeroGameRewardWnd);

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

bool Opened() { return HeroGameRewardWndController::Opened(); }

}  // namespace

HeroGameRewardWndUpdateMsg::HeroGameRewardWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

HeroGameRewardWnd::HeroGameRewardWnd() : Window("HeroGameRewardWnd", EWindowId::HeroGameRewardWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void HeroGameRewardWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniMove");
  // Builds one click handler per command. The value of cmd is captured by copy because the handler
  // runs after this call has returned, while mNotifyMsg is reached through this.
  auto send = [this](int cmd) {
    return [this, cmd](engine::GameObject&) {
      mNotifyMsg.cmd = cmd;
      SendMessage(&mNotifyMsg);
    };
  };
  // The lookups are chained on null: without AniMove, or without a button's own object, the later
  // steps get null instead of searching elsewhere.
  mGetBtn.Reset(ani ? Child("GetBtn", ani, false) : nullptr);
  mGotoBtn.Reset(ani ? Child("GotoBtn", ani, false) : nullptr);
  mGetBtnLabel.Reset(mGetBtn ? Control<widgets::UILabel>("Label", mGetBtn.Get()) : nullptr);
  mCloseButton = SetupClickButton(send(BUTTON_CLOSE), ani ? Child("CloseBtn", ani, false) : nullptr, true);
  mGetButton = SetupClickButton(send(BUTTON_GET), mGetBtn.Get(), true);
  mGotoButton = SetupClickButton(send(BUTTON_GOTO), mGotoBtn.Get(), true);
  engine::GameObject* titleBg = ani ? Child("TitleBg", ani, false) : nullptr;
  if (widgets::UILabel* l = titleBg ? Control<widgets::UILabel>("Title", titleBg) : nullptr) l->SetText(Text(TEXT_TITLE));
  if (widgets::UILabel* l = mGetBtnLabel.Get()) l->SetText(Text(TEXT_GET));
  if (widgets::UILabel* l = mGotoBtn ? Control<widgets::UILabel>("Label", mGotoBtn.Get()) : nullptr)
    l->SetText(Text(TEXT_GOTO));
}

void HeroGameRewardWnd::OnDestroy() {
  mGetBtn.Reset();
  mGotoBtn.Reset();
  mGetBtnLabel.Reset();
  mPanel.Reset();
  mCloseButton.reset();
  mGetButton.reset();
  mGotoButton.reset();
}

void HeroGameRewardWnd::OnShow() {
  SetActive(mGetBtn.Get(), false);
  SetActive(mGotoBtn.Get(), false);
  // The sorting order follows the window depth in steps of 100, so depth 3 gives 300 and depth 4
  // gives 400.
  if (widgets::UIPanel* p = mPanel.Get()) p->SetSortingOrder(depth() * 100);
}

void HeroGameRewardWnd::OnRefresh() {
  auto* msg = dynamic_cast<HeroGameRewardWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->update) return;
  if (msg->mIsShowGetBtn) {
    SetActive(mGetBtn.Get(), true);
    // Until the app has been opened from here the label reads OPEN_LABEL, since the first press
    // opens it; afterwards it is the text for claiming.
    if (widgets::UILabel* l = mGetBtnLabel.Get()) l->SetText(Opened() ? Text(TEXT_GET) : std::string(OPEN_LABEL));
    SetActive(mGotoBtn.Get(), false);
  } else {
    SetActive(mGetBtn.Get(), false);
    SetActive(mGotoBtn.Get(), true);
  }
}
