#pragma once
// The cover that tells the player the match result is being worked out: shown when the stay
// in a match ground ends, hidden when the round or session result takes over. It has no
// controls; the player cannot close it.
//
// Layout "MatchWaitResultWnd": the root panel, drawn in the window's depth order.

#include "foundation/ZR_Singleton.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Window.h"

class MatchWaitResultWnd : public Window, public ZR_Singleton<MatchWaitResultWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;

  MatchWaitResultWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
};

class MatchWaitResultWndController : public ZR_Singleton<MatchWaitResultWndController>, public IMessageHandler {
 public:
  MatchWaitResultWndController();

  // Shows the cover with the open sound; a second show keeps the one window.
  virtual void ShowWnd();
  // Hides it, no sound.
  virtual void HideWnd();
  virtual bool IsShow();
  // Command 0 to the window (which ignores it); other commands are ignored.
  void HandleMessage(Message* msg) override;

  MatchWaitResultWnd* mWindow = nullptr;
};
