#include "core/ui/WaitingWndController.h"

#include <utility>

void WaitingWndController::ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) {
  (void)effectDelayShow;
  mTimeOutCallback = std::move(timeOutCallback);
  mTimeOut = timeout;
  mShown = true;
}

void WaitingWndController::HideWnd() {
  mTimeOutCallback = nullptr;
  mShown = false;
}

void WaitingWndController::OnTimeOut() {
  // A copy: the callback may show or hide the indicator again.
  TimeOutCallback callback = mTimeOutCallback;
  if (callback) callback();
}
