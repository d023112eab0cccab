#pragma once
// The in-room function window's controller.

#include <cstdint>

#include "core/ZR_Singleton.h"

class GroundBaseFunctionWndController : public ZR_Singleton<GroundBaseFunctionWndController> {
 public:
  // While the window is shown: the lottery kill count and cumulative amount of the player.
  virtual void RefreshLotteryInfo() {}
  // Recomputes and shows the in-room function bar's red points while it is shown.
  virtual void RefreshRedPoint() {}
  // The charge-gift entry of the function bar after a purchase.
  virtual void RefreshChargeGiftInfo() {}
  // The fish of the room changed (some removed, a group created): the window recounts them.
  virtual void FishChange() {}
  // A fish was created: the window checks whether the summoned pearl boss came in.
  virtual void PearlBossIn(int /*fishID*/, std::uint32_t /*serverID*/) {}
};
