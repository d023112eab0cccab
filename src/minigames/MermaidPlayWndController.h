#pragma once
// The controller of the mermaid play window: pauses the room music, plays the award of my
// seat, and on the close brings the music back, shows the coin win on my cannon and tells
// the room phase that the play is over.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/MermaidPlayWndUpdateMsg.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "windows/Message.h"

class MermaidPlayWnd;

class MermaidPlayWndController : public ZR_Singleton<MermaidPlayWndController>, public IMessageHandler {
 public:
  static constexpr int MERMAID_TURNTABLE = 32;

  MermaidPlayWndController();

  // Shown or opening (the sound manager keeps the room music paused while it is).
  virtual bool IsShow();
  // Opens the window for my award, without a callback (the room's way).
  virtual void ShowWnd(const CMD_S_GetSpecialPlay& cmd) { ShowWnd(cmd, GLOBAL::Callback{}); }
  // Pauses the music, keeps the record and the callback (may be empty), shows the play.
  virtual void ShowWnd(const CMD_S_GetSpecialPlay& cmd, GLOBAL::Callback callback);
  // Hides the window only.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnShowFinished() { OnClose(); }
  void OnClose();

  GLOBAL::Callback mCallback;
  MermaidPlayWnd* mWindow = nullptr;
  MermaidPlayWndUpdateMsg mMsg;
  CMD_S_GetSpecialPlay mSpecialPlayData;
};
