#pragma once
// The novice task window's controller. Only what the payment windows call is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class NoviceTaskWndController : public ZR_Singleton<NoviceTaskWndController> {
 public:
  // While the novice task window shows: its task rows again; moveFlag also scrolls the list.
  virtual void RefreshTaskDatas(bool moveFlag) { (void)moveFlag; }
  // Opens the novice task window; claims the current novice task. The callback runs after.
  virtual void ShowWnd(GLOBAL::Callback /*callback*/) {}
  virtual void OnGet(GLOBAL::Callback /*callback*/) {}
};
