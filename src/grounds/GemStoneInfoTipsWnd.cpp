/*
 * Shows a rules window with two pages and closes it again. The page tabs are handled inside the
 * window by playing an animator state, while the close button sends a message that the controller
 * answers with OnClose. The controller registers for that message id in its constructor, so its
 * instance has to exist before a close press can reach it.
 */
#include "grounds/GemStoneInfoTipsWnd.h"

#include <utility>

#include "fx/SoundManager.h"
#include "widgets/UIEventListener.h"
#include "windows/MessageManager.h"
#include "windows/PanelPath.h"

using panelpath::Under;

GemStoneInfoTipsWnd::GemStoneInfoTipsWnd() : Window("GemStoneInfoTipsWnd", EWindowId::GemStoneInfoTipsWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::GemStoneInfoTipsWnd);
}

void GemStoneInfoTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(root ? root->GetComponent<engine::Animator>() : nullptr);
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      Under(Under(root, "AniMove"), "CloseBtn"), true));
  engine::GameObject* info = Under(root, "Sheet1Info");
  const char* tabs[2][2] = {{"Sheet1", "Sheet1Btn"}, {"Sheet2", "Sheet2Btn"}};
  for (const auto& tab : tabs) {
    engine::GameObject* normal = Under(Under(Under(info, tab[0]), tab[1]), "Normal");
    // A tab whose node is missing is skipped, and the other one still gets its handler.
    if (!normal) continue;
    const std::string state = tab[0];
    // The handler outlives OnInit, so it keeps its own copy of the state name. It is told of the
    // release too and ignores it, otherwise one touch would start the animation twice.
    widgets::UIEventListener::Get(*normal).mOnPress = [this, state](engine::GameObject&, bool pressed) {
      if (!pressed) return;
      if (engine::Animator* animator = mWndAniCon.Get()) animator->Play(state, 0, 0);
    };
  }
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* scroll = Under(Under(info, "ScrollViewObj"), "ScrollView");
  mResetDepth2.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
}

void GemStoneInfoTipsWnd::OnDestroy() {
  mButtons.clear();
  mWndAniCon.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
}

void GemStoneInfoTipsWnd::OnShow() {
  // One step of depth is worth 100 sorting orders: at depth 3 the root panel gets 300 and the
  // scroll view 301, which stays below the 400 where depth 4 begins.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(d + 1);
}

GemStoneInfoTipsWndController::GemStoneInfoTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::GemStoneInfoTipsWnd), 0);
}

void GemStoneInfoTipsWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  GemStoneInfoTipsWnd::Instance().Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void GemStoneInfoTipsWndController::HideWnd() { GemStoneInfoTipsWnd::Instance().Hide(); }

void GemStoneInfoTipsWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case 0:
      GemStoneInfoTipsWnd::Instance().SetUpdateMsg(msg);
      break;
    case 2:
      OnClose();
      break;
    default:
      break;
  }
}

void GemStoneInfoTipsWndController::OnClose() {
  GemStoneInfoTipsWnd::Instance().Hide();
  if (mCallback) {
    // The call runs on a local copy, because the callback may open this window again, and ShowWnd
    // would then replace mCallback while it is still running.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
}
