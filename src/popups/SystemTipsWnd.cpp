/*
 * Puts a short text on screen, holds it for a given time, fades it out and then hides its window.
 * The controller shows the window, fills its one reused message and hands it over through
 * HandleMessage, and the window's OnRefresh passes text and time to the panel. From there the
 * panel's OnUpdate drives the phases by the game clock, and at the end it calls back into the
 * controller to hide the window.
 */
#include "popups/SystemTipsWnd.h"

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/WaitingWndController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/SoundService.h"

namespace {
constexpr int MSG = static_cast<int>(EGameMsg::SystemTipsWnd);
float Now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

// --- SystemTipsWndUpdateMsg ---

SystemTipsWndUpdateMsg::SystemTipsWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

void SystemTipsWndUpdateMsg::Reset() {
  updateWnd = false;
  content.clear();
}

// --- CenterWordPanel ---

void CenterWordPanel::OnInit() {
  engine::GameObject* node = panelNode();
  mTweenAlpha.Reset(node ? node->GetComponent<widgets::TweenAlpha>() : nullptr);
  mContent.Reset(Control<widgets::UILabel>("Label"));
}

void CenterWordPanel::OnDestroy() {
  mTweenAlpha.Reset();
  mContent.Reset();
}

void CenterWordPanel::Show(float t, const std::string& content) {
  mStatu = STATU_SHOWING;
  mLifeTime = Now() + t;
  if (widgets::TweenAlpha* fade = mTweenAlpha.Get()) {
    fade->ResetToBeginning();
    // Keeps the fade from running while the text is held; OnUpdate starts it once mLifeTime is
    // reached.
    fade->SetEnabled(false);
  }
  if (widgets::UILabel* label = mContent.Get()) label->SetText(content);
  Show();
}

void CenterWordPanel::OnUpdate() {
  const float now = Now();
  if (mStatu == STATU_SHOWING && now >= mLifeTime) {
    widgets::TweenAlpha* fade = mTweenAlpha.Get();
    if (fade) {
      fade->ResetToBeginning();
      fade->PlayForward();
    }
    mStatu = STATU_FADING;
    // Without a tweener the duration is 0, so the next update already finds the phase over and
    // hides the window.
    mLifeTime = now + static_cast<float>(fade ? fade->GetDuration() : 0);
  } else if (mStatu == STATU_FADING && now >= mLifeTime) {
    mStatu = STATU_DONE;
    SystemTipsWndController::Instance().HideWnd();
  }
}

// --- SystemTipsWnd ---

SystemTipsWnd::SystemTipsWnd() : Window("SystemTipsWnd", EWindowId::SystemTipsWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(CENTERWORD_PANEL_ID, &mCenterWordPanel);
}

void SystemTipsWnd::OnInit() { mCenterWordPanel.Init(Child("CenterWordPanel")); }

void SystemTipsWnd::OnDestroy() { mCenterWordPanel.Destroy(); }

void SystemTipsWnd::OnRefresh() {
  auto* msg = dynamic_cast<SystemTipsWndUpdateMsg*>(updateMsg());
  if (!msg || !isShow() || !msg->updateWnd || msg->style != 1) return;
  mCenterWordPanel.Show(msg->showTime, msg->content);
}

// --- SystemTipsWndController ---

SystemTipsWndController::SystemTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &SystemTipsWnd::Instance();
}

void SystemTipsWndController::ShowCenterWordTips(float showTime, const std::string& content) {
  if (content.empty()) return;
  // The window must be up before the message goes out: OnRefresh ignores a message while isShow()
  // is false, and OnShow hides the text panel.
  ShowWnd();
  // Reset leaves style and showTime as the last notice set them, so both are assigned again below.
  mMsg.Reset();
  mMsg.updateWnd = true;
  mMsg.style = 1;
  mMsg.content = content;
  mMsg.showTime = showTime;
  HandleMessage(&mMsg);
}

void SystemTipsWndController::ShowCenterWordTips(float showTime, int stringID) {
  ShowCenterWordTips(showTime, ZR_StringCfgManager::Instance().GetContent(stringID).value_or(std::string()));
}

void SystemTipsWndController::ShowWnd() {
  SoundService::PlayWndSound(SoundService::WndSound::Open8);
  // Shown again even when up: the notice comes above whatever was shown since.
  mWindow->Show();
  WaitingWndController::Instance().HideWnd();
}

void SystemTipsWndController::HideWnd() { mWindow->Hide(); }

void SystemTipsWndController::HandleMessage(Message* msg) {
  if (msg->cmd == Window::UPDATE_WND) mWindow->SetUpdateMsg(msg);
}
