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
  // The auto-fire panel shows the flag.
  virtual void RefreshAutoInfo(bool /*flag*/) {}
  // The ground panels' item counts as the room shows them (store count minus what still flies).
  virtual void RefreshColorInfo(std::int64_t /*color1*/, std::int64_t /*color2*/, std::int64_t /*color3*/,
                                std::int64_t /*color4*/, std::int64_t /*color5*/) {}
  virtual void RefreshColorInfo_A(std::int64_t /*color1*/, std::int64_t /*color2*/, std::int64_t /*color3*/,
                                  std::int64_t /*color4*/, std::int64_t /*color5*/) {}
  virtual void RefreshRoughInfo(std::int64_t /*rough1*/, std::int64_t /*rough2*/, std::int64_t /*rough3*/) {}
  virtual void RefreshGemStoneInfo2(std::int64_t /*haveNum*/) {}
  // The colour grounds' summon panels.
  virtual void RefreshColorSummonInfo() {}
  virtual void RefreshColorSummonInfo_A() {}
  // The own Cost count panel.
  virtual void RefreshMyCostInfo() {}
};
