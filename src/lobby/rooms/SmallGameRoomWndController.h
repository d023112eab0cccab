#pragma once
// The small-game room window's controller (message major 114): opens the window with the
// lobby's return callback behind the cover of a match data reload, and lets the player into
// the gem maze or the slot machine when gold and classic cannon level reach the game's limits.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "lobby/rooms/SmallGameRoomWnd.h"

class SmallGameRoomWndController : public ZR_Singleton<SmallGameRoomWndController>, public IMessageHandler {
 public:
  static constexpr float MATCH_RELOAD_WAITING_TIME = 1000;

  SmallGameRoomWndController();

  // Keeps the return callback, opens the window and reloads the match data behind the
  // waiting cover.
  virtual void ShowWnd(GLOBAL::Callback callback);
  // Drops the callback and hides.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void OnClose();
  // Gold before cannon level; the game opens over this window.
  void OnEnter(int cmd);

  GLOBAL::Callback mCallback;
  SmallGameRoomWnd* mWindow = nullptr;
};
