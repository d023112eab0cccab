#pragma once
// The waiting indicator: a cover on the top layer while the client waits for a server reply.
// The cover takes the touches from the first frame; the spinner shows at once or, delayed,
// only when the wait lasts longer than SPINNER_DELAY, so quick replies show no animation.
// Once the time-out has passed the caller's time-out callback runs every frame until the
// cover goes; without a callback the cover ends itself, so no wait with a time-out is
// left without an end.
//
// Layout "WaitingWnd": a touch mask "__Mask__" over the screen and the spinner "AniObj"
// with its animator (state "Close", the closing animation).

#include <functional>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Animator.h"

class WaitingWndUpdateMsg : public Message {
 public:
  WaitingWndUpdateMsg();
  void Reset();

  bool updateWnd = false;
  float mTimeOut = 0;  // seconds; 0 or less: no delayed spinner and no time-out
  bool mEffectDelayShow = false;
};

class WaitingWnd : public Window, public ZR_Singleton<WaitingWnd> {
 public:
  static constexpr int WINDOW_LAYER = 4;
  static constexpr int WND_TIMEOUT = 2;
  static constexpr int STATU_WAITING = 0;
  static constexpr int STATU_CLOSING = 1;
  static constexpr int STATU_SPINNER = 3;
  static constexpr float SPINNER_DELAY = 1.5f;
  static constexpr float CLOSE_TIME = 0.3f;
  static constexpr float SHOW_TIMEOUT = 10;  // until the controller's refresh gives the caller's

  WaitingWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override { mStatu = STATU_WAITING; }
  void OnRefresh() override;
  void OnUpdate() override;
  // Ends the wait: at once while the spinner is not visible, else after its close animation.
  void HideWnd();

  Message mNotifyMsg;
  float mTimeOut = 0;
  float mTimeOutInit = 0;  // game clock (s) when the current wait began
  engine::Ref<engine::GameObject> mCoverEffect;
  engine::Ref<engine::Animator> mWndAniCon;
  int mStatu = STATU_WAITING;
  float mStatuEndTime = 0;

 private:
  void SetSpinner(bool visible);
};

class WaitingWndController : public ZR_Singleton<WaitingWndController>, public IMessageHandler {
 public:
  using TimeOutCallback = std::function<void()>;

  WaitingWndController();

  // Shows the cover for up to `timeout` seconds; the spinner waits a moment when
  // effectDelayShow is set. The callback (replacing any earlier one) runs once the time is
  // up. A new call while the cover is up restarts the wait.
  virtual void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback);
  // Drops the time-out callback and closes the cover.
  virtual void HideWnd();
  // Drops the time-out callback and hides the cover at once, without the close animation.
  virtual void ForceHideWnd();
  // Shown or opening (also while the close animation plays).
  virtual bool IsShow() const;
  void HandleMessage(Message* msg) override;
  // The time is up: calls the time-out callback if one is stored, else ends the cover.
  virtual void OnTimeOut();

  WaitingWnd* mWindow = nullptr;
  WaitingWndUpdateMsg mMsg;
  TimeOutCallback mTimeOutCallback;
};
