#pragma once
// The notice board shown before login.

#include "core/ZR_Singleton.h"

class NoticeWndController : public ZR_Singleton<NoticeWndController> {
 public:
  // Start-up: the board is due to be shown once.
  static void SysInit() { mFirstFlag = true; }

  // Opens the board once per first-show flag (clearing it), fetching the notices first when
  // they are not loaded yet.
  virtual void ShowWnd() {}
  // Whether the downloaded notices hold at least one sheet.
  virtual bool HasNoticeSheet() const { return false; }

  static bool mFirstFlag;
};
