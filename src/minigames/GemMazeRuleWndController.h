#pragma once
// The gem maze's rule window's controller (message major 117).

#include "foundation/ZR_Singleton.h"
#include "minigames/GemMazeRuleWnd.h"
#include "windows/Message.h"

class GemMazeRuleWndController : public ZR_Singleton<GemMazeRuleWndController>, public IMessageHandler {
 public:
  GemMazeRuleWndController();
  // Opens the rules for bet item 1 (gold) or 6 (pearls).
  virtual void ShowWnd(int itemType);
  virtual void HideWnd();
  void OnClose();
  void HandleMessage(Message* msg) override;

  GemMazeRuleWnd* mWindow = nullptr;
  GemMazeRuleWndUpdateMsg mMsg;
};
