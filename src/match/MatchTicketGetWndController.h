#pragma once
// The match-ticket window's controller. Only what the lobby calls is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class MatchTicketGetWndController : public ZR_Singleton<MatchTicketGetWndController> {
 public:
  virtual void ShowWnd(int targetMatchTicketNum, GLOBAL::Callback callback) {
    (void)targetMatchTicketNum;
    (void)callback;
  }
};
