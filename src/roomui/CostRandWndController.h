#pragma once
// The controller of the cost roll window: shows it with the amount of an own Cost drop, pauses
// the room's music meanwhile, and when the roll has been shown books the amount through the room
// phase and refreshes the Cost panel.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "roomui/CostRandWnd.h"

class CostRandWndController : public ZR_Singleton<CostRandWndController>, public IMessageHandler {
 public:
  CostRandWndController();

  // Shows the roll of costNum; the callback (may be null) runs with an empty list on close.
  virtual void ShowWnd(std::int64_t costNum, GLOBAL::Callback callback = nullptr);
  virtual void HideWnd();
  // Whether the cost roll window is shown (or opening).
  virtual bool IsShow();
  void HandleMessage(Message* msg) override;

  // Hides the window, runs the callback and lets the music go on.
  void OnClose();
  // The roll was shown: closes, books the amount and refreshes the Cost panel.
  void OnShowFinished();

  GLOBAL::Callback mCallback;
  CostRandWnd* mWindow = nullptr;
  CostRandWndUpdateMsg mMsg;
  std::int64_t mCostNum = 0;
};
