#pragma once
// The waiting indicator: a cover on the top layer while the client waits for a server reply.
// Only the calls of the room socket are here so far; the window itself lands with its own work.

#include <functional>

#include "core/ZR_Singleton.h"

class WaitingWndController : public ZR_Singleton<WaitingWndController> {
 public:
  using TimeOutCallback = std::function<void()>;

  // Shows the cover for up to `timeout` seconds; the spinner waits a moment when
  // effectDelayShow is set. The callback (replacing any earlier one) runs once the time is up.
  virtual void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback);
  // Drops the time-out callback and closes the cover.
  virtual void HideWnd();
  virtual bool IsShow() const { return mShown; }
  // The time is up: calls the time-out callback if one is stored.
  virtual void OnTimeOut();

 protected:
  bool mShown = false;
  float mTimeOut = 0;
  TimeOutCallback mTimeOutCallback;
};
