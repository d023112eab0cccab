#pragma once
// The cannon-unlock tips window's controller. Only what the seats open is here so far.

#include <cstdint>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class RoomBattleTipsWndController : public ZR_Singleton<RoomBattleTipsWndController> {
 public:
  // Tells the player the cannon level is locked on the ground type.
  virtual void ShowWnd(int /*groundType*/, GLOBAL::Callback /*callback*/) {}
  // The shortage form: the unlock of the next level misses `num` of its cost.
  virtual void ShowWndForCannonLvUnLockTips(int /*type*/, std::int64_t /*num*/, GLOBAL::Callback /*callback*/) {}
};
