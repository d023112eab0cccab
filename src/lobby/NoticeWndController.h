#pragma once
// The notice board shown before login.

#include "core/ZR_Singleton.h"

class NoticeWndController : public ZR_Singleton<NoticeWndController> {
 public:
  // Start-up: the board is due to be shown once.
  static void SysInit() { mFirstFlag = true; }

  static bool mFirstFlag;
};
