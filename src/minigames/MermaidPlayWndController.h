#pragma once
// The controller of the mermaid-play window. Only what the sound manager and the room ask is here so far.

#include "foundation/ZR_Singleton.h"
#include "net/cmd/CMD_S_BossSummon.h"

class MermaidPlayWndController : public ZR_Singleton<MermaidPlayWndController> {
 public:
  // Whether the mermaid-play window is shown.
  virtual bool IsShow() { return false; }
  // Opens the window for my award.
  virtual void ShowWnd(const CMD_S_GetSpecialPlay& /*cmd*/) {}
};
