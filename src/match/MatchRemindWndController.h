#pragma once
// The match remind banner's controller. Only what the match manager calls is here so far.

#include "foundation/ZR_Singleton.h"

class MatchRemindWndController : public ZR_Singleton<MatchRemindWndController> {
 public:
  // A round of the match starts now: fetch the matches again and show the banner.
  virtual void ShowWnd(int matchID) { (void)matchID; }
};
