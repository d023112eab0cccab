#pragma once
// The bullet-field room window's controller (message major 51): opens the window with the
// lobby's return callback, computes its lock flags, and acts on its entries: the magic-hunt
// ground (or the offer that unlocks it), the pearl ground, the two showcases and the pearl
// small games behind their pearl and VIP gates.

#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "lobby/rooms/BulletFieldRoomWnd.h"

class BulletFieldRoomWndController : public ZR_Singleton<BulletFieldRoomWndController>,
                                     public IMessageHandler {
 public:
  static constexpr int MAGIC_HUNT_GROUND = 11;
  static constexpr int PEARL_GROUND = 21;
  static constexpr int TEXT_GROUND_NOT_OPEN = 3000;
  static constexpr int TEXT_ITEM_SHORT = 3001;
  static constexpr int TEXT_VIP_SHORT = 517;

  BulletFieldRoomWndController();

  // Keeps the return callback (until the next call), opens the window and computes its locks.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  // While shown: recomputes the lock flags of the two grounds and delivers them.
  void RefreshLockFlag();
  void HandleMessage(Message* msg) override;

  void OnClose();
  void OnMagicGoldGround();
  void OnPearlGround();
  void OnPearlSmallGame();

  GLOBAL::Callback mCallback;
  BulletFieldRoomWnd* mWindow = nullptr;
  BulletFieldRoomWndUpdateMsg mMsg;

 private:
  // The answer of the ground-not-open box about ground 11.
  void OnMagicGoldUnlockAnswer(bool OK, const std::shared_ptr<GLOBAL::Params>& Params);
  // The easy-up gift window closed: into the magic-hunt ground when it is open now.
  void OnMagicGoldEasyUpReturn();
};
