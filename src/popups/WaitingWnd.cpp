#include "popups/WaitingWnd.h"

#include <utility>

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {
constexpr int MSG = static_cast<int>(EGameMsg::WaitingWnd);
float Now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

// --- WaitingWndUpdateMsg ---

WaitingWndUpdateMsg::WaitingWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

void WaitingWndUpdateMsg::Reset() {
  updateWnd = false;
  mTimeOut = 0;
}

// --- WaitingWnd ---

WaitingWnd::WaitingWnd() : Window("WaitingWnd", EWindowId::WaitingWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void WaitingWnd::OnInit() {
  mCoverEffect.Reset(Child("AniObj"));
  engine::GameObject* spinner = mCoverEffect.Get();
  mWndAniCon.Reset(spinner ? spinner->GetComponent<engine::Animator>() : nullptr);
}

void WaitingWnd::OnDestroy() {
  mCoverEffect.Reset();
  mWndAniCon.Reset();
}

void WaitingWnd::SetSpinner(bool visible) {
  if (engine::GameObject* spinner = mCoverEffect.Get()) spinner->SetActive(visible);
}

void WaitingWnd::OnShow() {
  mStatu = STATU_WAITING;
  mTimeOut = SHOW_TIMEOUT;
  mTimeOutInit = Now();
  SetSpinner(false);
}

void WaitingWnd::OnRefresh() {
  auto* msg = dynamic_cast<WaitingWndUpdateMsg*>(updateMsg());
  if (!msg || !isShow() || !msg->updateWnd) return;
  mTimeOut = msg->mTimeOut;
  mTimeOutInit = Now();
  // Also cancels a close animation that is playing: the cover stays for the new wait.
  mStatu = msg->mEffectDelayShow ? STATU_WAITING : STATU_SPINNER;
  SetSpinner(mStatu == STATU_SPINNER);
}

void WaitingWnd::OnUpdate() {
  const float now = Now();
  // A closing cover only waits for its close to end: the time-out that may have started it
  // must not come again and cut the close short.
  if (mStatu == STATU_CLOSING) {
    if (now >= mStatuEndTime) Hide();
    return;
  }
  if (mTimeOut <= 0) return;
  const float elapsed = now - mTimeOutInit;
  if (elapsed > SPINNER_DELAY && mStatu == STATU_WAITING) {
    mStatu = STATU_SPINNER;
    SetSpinner(true);
  }
  if (elapsed > mTimeOut) {
    mNotifyMsg.cmd = WND_TIMEOUT;
    SendMessage(&mNotifyMsg);
  }
}

void WaitingWnd::HideWnd() {
  if (mStatu == STATU_CLOSING) return;  // the close that runs keeps its time
  if (mStatu != STATU_SPINNER) {
    Hide();
    return;
  }
  mStatu = STATU_CLOSING;
  mStatuEndTime = Now() + CLOSE_TIME;
  if (engine::Animator* animator = mWndAniCon.Get()) animator->Play("Close", 0, 0);
}

// --- WaitingWndController ---

WaitingWndController::WaitingWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &WaitingWnd::Instance();
}

void WaitingWndController::ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) {
  mTimeOutCallback = std::move(timeOutCallback);
  // Shown again even when up: the cover comes above whatever was shown since.
  mWindow->Show();
  mMsg.Reset();
  mMsg.mEffectDelayShow = effectDelayShow;
  mMsg.mTimeOut = timeout;
  mMsg.updateWnd = true;
  HandleMessage(&mMsg);
}

void WaitingWndController::HideWnd() {
  mTimeOutCallback = nullptr;
  if (mWindow->isShow()) mWindow->HideWnd();
}

void WaitingWndController::ForceHideWnd() {
  mTimeOutCallback = nullptr;
  mWindow->Hide();
}

bool WaitingWndController::IsShow() const { return mWindow->isShow(); }

void WaitingWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case WaitingWnd::WND_TIMEOUT:
      OnTimeOut();
      break;
    default:
      break;
  }
}

void WaitingWndController::OnTimeOut() {
  // A copy: the callback may show or hide the indicator again.
  TimeOutCallback callback = mTimeOutCallback;
  if (callback)
    callback();
  else
    HideWnd();
}
