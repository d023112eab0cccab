#pragma once
// The cannon-skin change window's controller. So far the equip, which the window, the
// backpack and the reward bookkeeping share, and the opening the function window asks for.

#include <cstdint>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class CannonChangeWndController : public ZR_Singleton<CannonChangeWndController> {
 public:
  // Equips an owned skin: nothing for the equipped one. The server is told (action 1007) and
  // the skin and the room's own cannon change at once. When the server refuses it with an
  // error code, or the request is answered {false} before the send returns (not sent, or
  // refused while another equip is pending), the previous skin comes back; a {false} later
  // (the link ended) keeps the new skin for the next sync to decide.
  virtual void OnItemEquip(int cannonType);
  // Opens the cannon change window.
  virtual void ShowWnd() {}
  // Rebuilds the list of the window while it shows.
  virtual void RefreshAllItems(bool /*resetPosFlag*/) {}

 private:
  // Puts a skin on: the player's equipped type, the room's own cannon and the list.
  void Wear(int cannonType);
  void OnEquipAnswer(int cannonType, int previous, const GLOBAL::Params& params);

  bool mSending = false;           // inside the send call
  bool mFailedAtOnce = false;      // the send answered {false} before returning
};
