#pragma once
// The slot machine window's controller. Only what the lobby calls is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class KingKongMainWndController : public ZR_Singleton<KingKongMainWndController> {
 public:
  // Redraws the head and the count while the window shows.
  virtual void UpdateBaseInfo() {}
};
