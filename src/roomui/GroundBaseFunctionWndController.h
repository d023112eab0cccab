#pragma once
// The in-room function window's controller.

#include <cstdint>

#include "core/ZR_Singleton.h"
#include "net/cmd/CMD_S_Fire.h"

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
  // Opens the window with the panels of the ground type; hides it.
  virtual void ShowWnd(int /*groundType*/) {}
  virtual void HideWnd() {}
  // The table is up: the window starts its per-ground work.
  virtual void GroundStart() {}
  // The own coin and item counts changed: the bullet panel shows them again.
  virtual void RefreshBulletInfo() {}
  // The novice task panel shows the task counters again.
  virtual void RefreshNoviceTaskInfo() {}
  // The cannon-level box tips of the level; level 0 (no tips row) closes them.
  virtual void ShowBoxTipsInfo(int /*cannonLevel*/) {}
  // The cannon level-up panel's buttons; 3 unlocks the next classic level (the cost checked
  // again, the upgrade request, on success the level stored and the room told).
  virtual void OnCannonLevelUpInfoBtn(int /*btnType*/) {}
  // The auto-fire panel shows the flag.
  virtual void RefreshAutoInfo(bool /*flag*/) {}
  // Items dropped to the own seat.
  virtual void DropItem(const CMD_S_DropItem& /*data*/) {}
  // The own cannon level or coins changed: the level-up panel shows them again.
  virtual void RefreshCannonLevelUpInfo() {}
  // The rough panel's jackpot; moveFlag: the shown number rolls to it.
  virtual void RefreshRoughInfoJackpot(std::int64_t /*jackpot*/, std::int64_t /*other*/, bool /*moveFlag*/) {}
};
