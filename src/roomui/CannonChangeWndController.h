#pragma once
// The cannon-skin change window's controller. Only what the player data store calls is here
// so far.

#include "core/ZR_Singleton.h"

class CannonChangeWndController : public ZR_Singleton<CannonChangeWndController> {
 public:
  // Equips a skin the player was just given, unless it is already equipped.
  virtual void OnItemEquip(int /*cannonType*/) {}
  // Opens the cannon change window.
  virtual void ShowWnd() {}
};
