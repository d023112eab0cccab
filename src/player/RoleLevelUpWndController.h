#pragma once
// The role level-up popup's controller: fills the popup with the new level's item rewards and
// cannon, runs the caller's callback when it closes, and answers the share button with the
// function-not-open box.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "player/RoleLevelUpWndUpdateMsg.h"
#include "windows/Message.h"

class RoleLevelUpWnd;

class RoleLevelUpWndController : public ZR_Singleton<RoleLevelUpWndController>, public IMessageHandler {
 public:
  RoleLevelUpWndController();

  // Opens the window on the level reached (the room's call: no callback).
  virtual void ShowWnd(int level) { ShowWnd(level, nullptr); }
  // A popup fully shown is hidden first; level and callback replace the earlier ones.
  virtual void ShowWnd(int level, GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void Refresh();
  void OnBack();
  void OnShare();

  GLOBAL::Callback mCallback;
  RoleLevelUpWnd* mWindow = nullptr;
  RoleLevelUpWndUpdateMsg mMsg;
  int mLevel = 0;
};
