#pragma once
// The full-screen background behind the login, loading and lobby windows.

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "lobby/BackgroundWnd.h"

class BackgroundWndController : public ZR_Singleton<BackgroundWndController>, public IMessageHandler {
 public:
  BackgroundWndController();

  // Style 1: login and loading background; style 2: lobby and ground background. Showing
  // the style already shown sends nothing.
  virtual void ShowWnd(int style);
  // Hides the background; the next ShowWnd applies its style whatever it is.
  virtual void HideWnd();
  // With the festival switch on, the background's festival logo effect; otherwise nothing.
  virtual void CreateLogoEffect();
  // Command 0 hands msg to the window; other commands are ignored.
  void HandleMessage(Message* msg) override;

  BackgroundWnd* mWindow = nullptr;
  BackgroundWndUpdateMsg mMsg;
  int mStyle = -1;  // the style shown; -1 while hidden
};
