#pragma once
// The slot machine's pay table's controller (message major 126): keeps the bet the slot window
// passes and shows the pay table worked out for it.

#include <cstdint>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"

class KingKongTipsWnd;

class KingKongTipsWndController : public ZR_Singleton<KingKongTipsWndController>, public IMessageHandler {
 public:
  KingKongTipsWndController();

  // Shows the pay table with every line win worked out for this bet, and plays "open2".
  virtual void ShowWnd(std::int64_t bet);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  // Hides the window, then plays "close1".
  void OnClose();

  KingKongTipsWnd* mWindow = nullptr;
  std::int64_t mBetValue = 0;
};
