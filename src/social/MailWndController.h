#pragma once
// The mail window's controller.

#include "core/ZR_Singleton.h"

class MailWndController : public ZR_Singleton<MailWndController> {
 public:
  // Sets the mail window's sheet red points while it is shown.
  virtual void RefreshRedPoint() {}
};
