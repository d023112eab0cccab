#pragma once
// The full-screen background behind the login, loading and lobby windows.

#include "core/ZR_Singleton.h"

class BackgroundWndController : public ZR_Singleton<BackgroundWndController> {
 public:
  // Style 1: login and loading background; style 2: lobby and ground background.
  virtual void ShowWnd(int style) { mStyle = style; }
  // With the festival switch on, the background's festival logo effect; otherwise nothing.
  virtual void CreateLogoEffect() {}
  // Hides the background (a room covers the screen).
  virtual void HideWnd() {}

  int mStyle = 0;  // 0: not shown yet
};
