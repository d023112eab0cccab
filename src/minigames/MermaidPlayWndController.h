#pragma once
// The controller of the mermaid-play window. Only what the sound manager asks is here so far.

#include "core/ZR_Singleton.h"

class MermaidPlayWndController : public ZR_Singleton<MermaidPlayWndController> {
 public:
  // Whether the mermaid-play window is shown.
  virtual bool IsShow() { return false; }
};
