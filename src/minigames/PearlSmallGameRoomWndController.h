#pragma once
// The pearl small-game room window's controller (message major 129): opens the chooser with
// the bullet-field room's return callback behind the cover of a match data reload, and lets
// the player into the gem maze or the slot machine with pearls as the bet once pearls and VIP
// level reach the game's limits.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/PearlSmallGameRoomWnd.h"
#include "windows/Message.h"

class PearlSmallGameRoomWndController : public ZR_Singleton<PearlSmallGameRoomWndController>,
                                        public IMessageHandler {
 public:
  static constexpr float MATCH_RELOAD_WAITING_TIME = 1000;
  static constexpr int TEXT_VIP_SHORT = 517;

  PearlSmallGameRoomWndController();

  // Keeps the callback it hands back to the bullet-field room window, opens the chooser and
  // reloads the match data behind the waiting cover.
  virtual void ShowWnd(GLOBAL::Callback callback);
  // Drops the callback and hides.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // Back to the bullet-field room window with the kept callback.
  void OnClose();
  void OnItem1();
  void OnItem2();

  GLOBAL::Callback mCallback;
  PearlSmallGameRoomWnd* mWindow = nullptr;

 private:
  // Pearls before VIP level; the game opens over the chooser.
  void Enter(bool gemMaze, std::int64_t P, int V);
};
