/*
 * Builds the rule page and routes its close button through the message system. A tap sets cmd on
 * mNotifyMsg and sends it; the controller, registered for the same major number, takes it in
 * HandleMessage, hides the page and plays the close sound. The registration happens in the
 * controller's constructor, so the controller has to exist before a close tap can have an effect.
 */
#include "rewards/LuckyTreasureRuleWnd.h"

#include "fx/SoundManager.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/PanelPath.h"

namespace {
constexpr int MSG = static_cast<int>(EGameMsg::LuckyTreasureRuleWnd);
}  // namespace

LuckyTreasureRuleWnd::LuckyTreasureRuleWnd() : Window("LuckyTreasureRuleWnd", EWindowId::LuckyTreasureRuleWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void LuckyTreasureRuleWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = panelpath::Under(root, "AniMove");
  mCloseBtn = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      panelpath::Under(ani, "CloseBtn"), true);
  mResetDepth2.Reset(panelpath::Comp<widgets::UIPanel>(ani, "ScrollViewObj/ScrollView"));
}

void LuckyTreasureRuleWnd::OnDestroy() {
  mCloseBtn.reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
}

void LuckyTreasureRuleWnd::OnShow() {
  // Each depth step spans 100 sorting orders: depth 3 gives 300 for the root panel and 301 for the
  // scroll panel, which must stay above it.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
}

LuckyTreasureRuleWndController::LuckyTreasureRuleWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &LuckyTreasureRuleWnd::Instance();
}

void LuckyTreasureRuleWndController::ShowWnd() {
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void LuckyTreasureRuleWndController::HideWnd() { mWindow->Hide(); }

void LuckyTreasureRuleWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case LuckyTreasureRuleWnd::BUTTON_CLOSE:
      HideWnd();
      SoundManager::Instance().PlayWndSound_Close1();
      break;
    default:
      break;
  }
}
