#pragma once
// The room of ground 0, the offline novice tutorial. No room server takes part: a bullet that
// reaches a fish is charged and judged here, and a catch or a drop is handed to the room base
// as if the server had sent it. The single row of the novice table decides which catches
// succeed: the first small fish always, big fish only at a locked target.

#include <cstdint>
#include <functional>

#include "room/AbstractBaseRoom.h"

class NoviceGuideRoom : public AbstractBaseRoom<NoviceGuideRoom> {
 public:
  static constexpr int SMALL_FISH_MAX_MULTIPLE = 10;
  static constexpr int LEVEL_UP_ROW = 2;  // the cannon level the scripted level-up opens
  static constexpr int GOLD_ITEM = 1;

  NoviceGuideRoom();

  // The base entry, the join replay (which hides the waiting cover), both totals 0.
  void Enter() override;
  // The scripted cannon level-up: the unlock cost of level 2 paid, the coins set to its reward
  // plus the seat's coins, classic level 2, the seat refreshed. The data is not read.
  void S_CommonLogic(const CMD_S_CommonLogic& cmd) override;
  // The tutorial's own hit rule (the shot charged, then the catch decided here).
  void C_Hit_Fish(ZR_Bullet& bullet, std::uint32_t fishID) override;
  // Seat 0 fires locally with the given bullet id.
  void Fire(std::uint32_t bulletID, bool resetAngle);

  // A whole number drawn uniformly from 0 to 99; the engine's random source unless a test
  // puts its own in place.
  std::function<std::int32_t()> mDraw;

  std::int64_t mSmallFishGettedCoin = 0;
  std::int64_t mBigFishGettedCoin = 0;

 private:
  std::int32_t Draw();
};
