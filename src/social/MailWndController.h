#pragma once
// The mail window's controller.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class MailWndController : public ZR_Singleton<MailWndController> {
 public:
  static constexpr int SHEET_SYSTEMMAIL = 1;  // the system-mail list

  // Opens the mail window on a sheet.
  virtual void ShowWnd(int sheetType, GLOBAL::Callback callback) {
    (void)sheetType;
    (void)callback;
  }
  // Sets the mail window's sheet red points while it is shown.
  virtual void RefreshRedPoint() {}
};
