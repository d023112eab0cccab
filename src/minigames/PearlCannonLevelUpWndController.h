#pragma once
// The pearl cannon level-up window's controller (message major 75): shows the cards, unlocks
// the level right above the player's through the shared pearl upgrade (action 1102, over the
// room socket at a table, else over HTTP), and sends a player short of the cost to the shop's
// diamond sheet, the window coming back when the shop closes.

#include <cstdint>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/PearlCannonLevelUpWnd.h"
#include "windows/Message.h"

class PearlCannonLevelUpWndController : public ZR_Singleton<PearlCannonLevelUpWndController>,
                                        public IMessageHandler {
 public:
  static constexpr float WAITING_TIME = 100;
  static constexpr int TEXT_NOT_NEXT_LEVEL = 3501;
  static constexpr int TEXT_NOT_ENOUGH = 1206;

  PearlCannonLevelUpWndController();

  // Keeps the callback, shows the window with the list placed anew and plays "open2".
  virtual void ShowWnd(GLOBAL::Callback callback);
  // Hides the window; no callback, no sound.
  virtual void HideWnd();
  void Refresh(bool resetPos);
  void HandleMessage(Message* msg) override;
  void OnClose();
  void OnUnLock(int cannonLv);
  void DiamondNotEnoughTipsCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  void ShopWndNewCloseCallback(const GLOBAL::Params& Params);
  void OnUnLockCallback(const GLOBAL::Params& Params);
  void RefreshCannonOpen(int cannonLv);

  GLOBAL::Callback mCallback;
  PearlCannonLevelUpWnd* mWindow = nullptr;
  PearlCannonLevelUpWndUpdateMsg mMsg;
};
